// info_windows_demo PICTURE HOME SHOTDIR: the main window started twice on HOME (xvfb-run),
// the picture loaded, then "Statistik", "Rawformat Window..." (Canon, "im Browser öffnen" to a
// recording opener) and "Shortcut Window..." chosen from the "Information" menu, each
// screenshot with ImageMagick's import. Built with the tests, never run by them.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <iostream>

#include "app/Style.h"
#include "engine/core/EngineStartup.h"
#include "info/InfoPages.h"
#include "info/InfoWindows.h"
#include "mainwindow/MainWindow.h"
#include "../../common/DemoSupport.h"

namespace {

using quietra_demo::Shot;

class CPrintingOpener : public Info::IUrlOpener {
public:
    bool Open(const QUrl& url) override {
        std::cout << "opener: " << url.toString().toStdString() << std::endl;
        return true;
    }
};

QDialog* VisibleDialog() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(top); d && d->isVisible()) return d;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: info_windows_demo PICTURE HOME SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    // The German texts of the translation keys, as the program loads them.
    QTranslator translator;
    if (translator.load(QCoreApplication::applicationDirPath() +
                        "/../../app/translations/zyrvantix_de_DE.qm"))
        QCoreApplication::installTranslator(&translator);
    CPrintingOpener opener;
    Info::SetUrlOpener(&opener);
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString shots = QString::fromLocal8Bit(argv[3]);
    SMainWindowOptions options;
    options.homePath = QString::fromLocal8Bit(argv[2]) + "/";
    options.programFolder = QCoreApplication::applicationDirPath() + "/../../app";
    delete new ZyrMainWindow(-1, QString(), "Linux", options);  // the first start
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->show();
    // Each step opens one dialog modally; a timer started before takes the screenshot and
    // closes it.
    auto open = [&](const char* action, const QString& shot, std::function<void(QDialog*)> before) {
        QTimer::singleShot(1200, [=] {
            QDialog* dialog = VisibleDialog();
            if (dialog && before) before(dialog);
            QTimer::singleShot(600, [=] {
                Shot(shots + "/" + shot);
                if (QDialog* d = VisibleDialog()) d->close();
            });
        });
        window->Action(action)->trigger();
    };
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        QTimer::singleShot(500, [&] {
            open("statisticAct", "info_e2e_statistic.png", nullptr);
            open("rawFormatWindowAct", "info_e2e_rawformat.png", [](QDialog* d) {
                if (auto* raw = qobject_cast<ZyrRawformatWindow*>(d)) {
                    raw->ProducerComboBox()->setCurrentIndex(raw->ProducerComboBox()->findText("Canon"));
                    raw->BrowserButton()->click();
                }
            });
            open("shortcutWindowAct", "info_e2e_shortcuts.png", nullptr);
            app.quit();
        });
    });
    window->loadImage(picture, true);
    const int rc = app.exec();
    delete window;
    Info::SetUrlOpener(nullptr);
    MP_UI_ReleaseEngine();
    return rc;
}
