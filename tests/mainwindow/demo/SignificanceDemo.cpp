// significance_demo P1:P2:P3 SHOTDIR: the significance check of a series on a screen (xvfb-run):
// the series is loaded, the check started as the exposure dock starts it, and each of its boxes
// is photographed with ImageMagick's import and answered with its first button. Built with the
// tests, never run by them.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <iostream>

#include "common/DemoSupport.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: significance_demo P1:P2:P3 SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    const QStringList pictures = QString::fromLocal8Bit(argv[1]).split(':');
    const QString shots = QString::fromLocal8Bit(argv[2]);
    SMainWindowOptions options;
    options.homePath = QDir::tempPath() + "/quietra-significance-demo/";
    QDir().mkpath(options.homePath);
    // The grain default is chosen, so the first-start question does not come up.
    QSettings(options.homePath + "graindefaultmode.ini", QSettings::IniFormat).setValue("graindefault", 0);
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->show();
    // Every box of the check: photographed, then its first button clicked.
    int box = 0;
    auto* answer = new QTimer(window);
    QObject::connect(answer, &QTimer::timeout, [&] {
        auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!message || !message->isVisible()) return;
        answer->stop();
        QTimer::singleShot(600, [&, message] {
            quietra_demo::Shot(QString("%1/significance_%2.png").arg(shots).arg(++box));
            // Content-based, remove, reload; any other box (the "none found" note) closes.
            static const QStringList kChoices = {"Inhaltsbasiert", "Entfernen", "Neu Laden"};
            QAbstractButton* chosen = nullptr;
            for (QAbstractButton* b : message->buttons())
                if (kChoices.contains(b->text().trimmed())) chosen = b;
            if (chosen) chosen->click();
            else message->close();
            answer->start(200);
        });
    });
    bool started = false;
    QObject::connect(window, &ZyrMainWindow::loadFinished, [&](bool loaded) {
        if (!loaded || started) return;
        started = true;
        QTimer::singleShot(1500, [&] {
            quietra_demo::Shot(shots + "/significance_0_series.png");
            const Significance::SResult r = window->CheckSeriesSignificance();
            std::cout << "counted " << r.counted << ", threshold " << r.threshold << ", unused "
                      << r.unused.size() << ", removed " << r.removed.size() << std::endl;
            QTimer::singleShot(3000, [&] {
                quietra_demo::Shot(shots + "/significance_9_after.png");
                app.quit();
            });
        });
    });
    QTimer::singleShot(1500, [&] { window->loadExposureLatitude(pictures, true); });
    answer->start(200);
    const int rc = app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
