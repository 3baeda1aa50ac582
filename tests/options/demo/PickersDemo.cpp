// The three picture-button pickers on a screen, for screenshots under xvfb-run. Built with the
// tests, never run by them. Usage: pickers_demo SHOTDIR
#include <QApplication>
#include <QDir>

#include "presets/pickers/PictureButtonPicker.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    ZyrGradientWindow gradient(nullptr);
    ZyrGrainDefaultWindow grain(nullptr);
    ZyrTMStyleWindow style(nullptr);
    const std::pair<QDialog*, const char*> shots[] = {
        {&gradient, "picker_gradient.png"}, {&grain, "picker_graindefault.png"}, {&style, "picker_tmstyle.png"}};
    for (const auto& [dialog, name] : shots) {
        dialog->show();
        QApplication::processEvents();
        dialog->grab().save(dir + "/" + name);
        dialog->hide();
    }
    return 0;
}
