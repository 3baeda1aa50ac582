// The options window on a screen, for screenshots under xvfb-run: each of the four tabs, the
// export tab with a prefix typed. Uses HOME's options.ini. Built with the tests, never run by them.
// Usage: options_demo SHOTDIR
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

#include "app/widgets/Editors.h"
#include "presets/options/OptionsWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    ZyrOptionsWindow window(nullptr);
    int step = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const int tab = step / 2;
        if (tab >= 4) {
            window.reject();
            return;
        }
        if (step % 2 == 0) {
            window.Tabs()->setCurrentIndex(tab);
            if (tab == 1) window.PrefixEdit()->setText("a/b:c");
        } else {
            window.grab().save(dir + QString("/options_tab%1.png").arg(tab));
        }
        ++step;
    });
    timer.start(300);
    window.Open();
    return 0;
}
