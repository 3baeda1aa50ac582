// The choosers on a screen, for screenshots under xvfb-run: the three picture-button pickers,
// the interface style window and the texture selector on the program's textures. Built with the
// tests, never run by them. Usage: pickers_demo SHOTDIR
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "engine/core/EngineStartup.h"
#include "engine/textures/TextureGenerator.h"
#include "presets/pickers/PictureButtonPicker.h"
#include "presets/pickers/StyleSelectWindow.h"
#include "presets/pickers/TextureSelector.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MP_UI_InitEngine("", 2);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    ZyrGradientWindow gradient(nullptr);
    ZyrGrainDefaultWindow grain(nullptr);
    ZyrTMStyleWindow style(nullptr);
    ZyrStyleSelectWindow custom(nullptr);
    custom.SetStyle(0x5F5F67, true);
    const std::pair<QDialog*, const char*> shots[] = {{&gradient, "picker_gradient.png"},
                                                      {&grain, "picker_graindefault.png"},
                                                      {&style, "picker_tmstyle.png"},
                                                      {&custom, "style_window.png"}};
    for (const auto& [dialog, name] : shots) {
        dialog->show();
        QApplication::processEvents();
        // The grain and tone-mapping pictures arrive from their worker.
        if (auto* picker = qobject_cast<ZyrPictureButtonPicker*>(dialog))
            while (!picker->PicturesDrawn()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        dialog->grab().save(dir + "/" + name);
        dialog->hide();
    }
    MP_FillSystemTextures();
    CTextureSelector textures(nullptr);
    QTimer::singleShot(200, &textures, [&] {
        textures.grab().save(dir + "/texture_selector.png");
        textures.reject();
    });
    textures.SelectTexture(1, 40, 7);
    return 0;
}
