// online_demo PICTURE OUT.tiff SHOTDIR: the main window on a screen (xvfb-run) with a server on
// 127.0.0.1 offering build 3499. Screenshots of the update box at the start and again from
// "Updateprüfung"; then PICTURE is loaded, "Ergebnisbild in die Zwischenablage..." copies the
// shown picture (checked with `xclip -o -selection clipboard -t image/png`) and the result is
// saved as OUT.tiff. Built with the tests, never run by them.
#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <iostream>

#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/online/OnlineTexts.h"
#include "views/PreviewLabel.h"
#include "../../common/DemoSupport.h"
#include "ShotPrompts.h"
#include "../../online/LocalServer.h"

namespace {

using quietra_demo::Shot;

// The real boxes; each one is photographed and closed once it is up.
using quietra_demo::CShotPrompts;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: online_demo PICTURE OUT.tiff SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    quietra_demo::CDemoCatalogue catalogue;  // the program's name in titles and keys
    CVersionsServer server;
    const QByteArray p = Online::ProgramUsageName().toUtf8();
    server.bodyFor["versions.ini"] = p + "_major=3\n" + p + "_minor=32\n" + p + "_build=3499\n" + p +
                                     "_win_url=https://127.0.0.1/quietra-3.32.03499.tar\n" + p +
                                     "_de_DE=Neue Rauschfilter <b>jetzt</b> verfügbar\n";
    const QString home = QDir::tempPath() + "/quietra-online-demo-home/";
    QDir(home).removeRecursively();
    QDir().mkpath(home);
    QSettings(home + "options.ini", QSettings::IniFormat).setValue("online/server", server.Server());
    QSettings(home + "graindefaultmode.ini", QSettings::IniFormat).setValue("graindefault", 1);

    CShotPrompts prompts;
    prompts.open = QString::fromLocal8Bit(argv[1]);
    prompts.save = QString::fromLocal8Bit(argv[2]);
    prompts.shots = QString::fromLocal8Bit(argv[3]);
    prompts.names = {"01_update_box_at_start", "02_update_box_from_menu", "03_news"};
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = home;
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    CWidgetPrompts widgets(window);
    prompts.widgets = &widgets;
    window->show();

    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        QTimer::singleShot(1000, [&] {
            window->Action("clipboardResultImageAct")->trigger();
            Shot(prompts.shots + "/04_loaded.png");
            // Another X client reads the clipboard while this program serves it.
            auto* xclip = new QProcess(window);
            QObject::connect(xclip, &QProcess::finished, [&, xclip] {
                QImage pasted;
                pasted.loadFromData(xclip->readAllStandardOutput(), "PNG");
                const QImage shown = _QPreviewLabel::Instance()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
                std::cout << "xclip image " << pasted.width() << " x " << pasted.height() << ", shown "
                          << shown.width() << " x " << shown.height() << ", same pixels: "
                          << (pasted.convertToFormat(QImage::Format_RGB32) == shown ? "yes" : "no") << std::endl;
                pasted.save(prompts.shots + "/05_clipboard.png");
                window->Action("saveResultImageAct")->trigger();
            });
            xclip->start("xclip", {"-o", "-selection", "clipboard", "-t", "image/png"});
        });
    });
    QObject::connect(window, &ZyrMainWindow::resultSaved, [&](const QString& path, bool ok) {
        std::cout << (ok ? "saved " : "not saved ") << path.toStdString() << std::endl;
        QTimer::singleShot(500, &app, &QApplication::quit);
    });
    QTimer::singleShot(4000, [&] {
        // The start's box was shown and closed; the menu command shows it again, then the news.
        window->Action("updateCheckAct")->trigger();
        QTimer::singleShot(2500, [&] {
            if (auto* news = window->findChild<QAbstractButton*>("m_pNewsButton")) news->click();
            QTimer::singleShot(2500, [&] { window->Action("loadImageAct")->trigger(); });
        });
    });
    const int rc = app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
