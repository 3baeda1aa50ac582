// style_demo SHOTDIR: the choosers of the main window on a screen (xvfb-run), in a fresh per-user
// folder: the first start's grain question answered "on", the custom style window with a colour
// picked and applied (the window redrawn in it), "StyleSheet 4", then the gradient, tone-mapping
// style and texture choosers once each. Built with the tests, never run by them.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <iostream>

#include "engine/textures/TextureGenerator.h"
#include "mainwindow/MainWindow.h"
#include "presets/pickers/PictureButtonPicker.h"
#include "presets/pickers/StyleSelectWindow.h"
#include "../../common/DemoSupport.h"
#include "DemoSteps.h"

namespace {

using quietra_demo::CDemoPrompts;
using quietra_demo::Shot;
using quietra_demo::Steps;

// Shoots the screen once the modal chooser is up, then closes it.
void ShootModal(const QString& file) {
    QTimer::singleShot(600, [file] {
        Shot(file);
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: style_demo SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    MP_FillSystemTextures();
    CDemoPrompts prompts;
    const QString shots = QString::fromLocal8Bit(argv[1]);
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-style-demo/";
    QDir(options.homePath).removeRecursively();
    ZyrMainWindow* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->showMaximized();
    Steps({
        {1600, [&] {
             Shot(shots + "/e2e_01_grain_question.png");
             if (auto* grain = qobject_cast<ZyrPictureButtonPicker*>(QApplication::activeModalWidget()))
                 grain->Button(1)->click();  // film grain on
         }},
        {800, [&] { Shot(shots + "/e2e_02_default_style.png"); }},
        {0, [&] {
             auto* custom = dynamic_cast<ZyrStyleSelectWindow*>(window->Parts().styleSelectWindow);
             QTimer::singleShot(600, [custom, shots] {
                 custom->styleColorSelected(0.62f, 0.25f);
                 QTimer::singleShot(300, [custom, shots] {
                     Shot(shots + "/e2e_03_style_window.png");
                     custom->ApplyButton()->click();
                 });
             });
             window->Action("styleSheetActs[7]")->trigger();
         }},
        {800, [&] { Shot(shots + "/e2e_04_custom_style.png"); }},
        {0, [&] { window->Action("styleSheetActs[3]")->trigger(); }},
        {800, [&] { Shot(shots + "/e2e_05_stylesheet4.png"); }},
        {0, [&] {
             ShootModal(shots + "/e2e_06_gradient.png");
             window->Parts().gradientWindow->Open();
         }},
        {0, [&] {
             ShootModal(shots + "/e2e_07_tmstyle.png");
             window->Parts().tmStyleWindow->Open();
         }},
        {0, [&] {
             ShootModal(shots + "/e2e_08_textures.png");
             std::cout << "Texture chosen: " << window->Parts().textureSelector->SelectTexture(1, 50, 12) << std::endl;
             app.quit();
         }},
    });
    return app.exec();
}
