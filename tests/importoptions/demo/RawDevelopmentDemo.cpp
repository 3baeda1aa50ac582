// The import options dialog on a screen, for screenshots under xvfb-run: as it opens, then with
// "Weißabgleich" on and "Kerzenschein" chosen. Uses HOME/Quietra/rawdev.ini. Built with the
// tests, never run by them.
// Usage: rawdevelopment_demo SHOTDIR [TRANSLATION.qm]
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QTimer>
#include <QTranslator>

#include "raw/importoptions/RawDevelopmentWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // The program's German texts (the build's translations folder, when given).
    QTranslator translator;
    if (argc > 2 && translator.load(QString::fromLocal8Bit(argv[2]))) app.installTranslator(&translator);
    ZyrRAWDevelopmentWindow window(nullptr);
    int step = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        switch (step++) {
        case 0: window.grab().save(dir + "/rawdevelopment_open.png"); break;
        case 1:
            window.WhiteBalanceGroup()->setChecked(true);
            window.WhiteBalanceList()->setCurrentRow(1);
            break;
        case 2: window.grab().save(dir + "/rawdevelopment_candle.png"); break;
        default: window.reject();
        }
    });
    timer.start(300);
    window.Open();
    return 0;
}
