// The RAW adjust window on a screen, for screenshots under xvfb-run: all groups with exposure
// and palette changes, then group "Belichtung" alone. Built with the tests, never run by them.
// Usage: rawmodule_demo SHOTDIR
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "raw/module/RawModule.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    CRawModule dialog(nullptr, [] { return std::optional(SRawModuleSeriesFacts{1, QSize(6000, 4000)}); });
    int step = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        CRawModuleControls& controls = *dialog.m_pControls;
        const auto slider = [&](int item) { return dynamic_cast<CRawModuleSlider*>(controls.GetControl(item)); };
        switch (step++) {
            case 0:
                slider(24)->SetValue(1, false);   // EV +1
                slider(62)->SetValue(35, false);  // palette yellow
                break;
            case 1: dialog.grab().save(dir + "/raw_adjust_all_groups.png"); break;
            case 2: dialog.m_pSelector->m_Buttons[4]->click(); break;  // group 3 "Belichtung"
            case 3: dialog.grab().save(dir + "/raw_adjust_exposure_group.png"); break;
            default: dialog.reject();
        }
    });
    timer.start(300);
    dialog.Show();
    return 0;
}
