// rawmodule_profile_demo PICTURE HOME SHOTDIR: the main window on HOME (xvfb-run) with the
// picture loaded; the RAW adjust window opened: the profile bar with the camera profile, the
// distortion group with the grid on, a horizon line being drawn, then a pipette pick and a
// user profile "Mein Profil" added. Screenshots with ImageMagick's import. Built with the
// tests, never run by them.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <iostream>

#include "engine/core/EngineStartup.h"
#include "mainwindow/MainWindow.h"
#include "raw/module/RawModule.h"
#include "raw/module/RawModuleCustomControls.h"
#include "../../common/DemoSupport.h"
#include "RawModuleDemoWindow.h"

using quietra_demo::Shot;

// Waits for the first result shown, opens the RAW adjust window, then drives it through nested
// single-shot timers, each step waiting for the window to settle before the next; the result of
// the event loop becomes the exit code.
int main(int argc, char** argv) {
    // With fewer than three arguments it prints the usage and returns 2 before any Qt object is
    // built.
    if (argc < 4) {
        std::cerr << "usage: rawmodule_profile_demo PICTURE HOME SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString shots = QString::fromLocal8Bit(argv[3]);
    ZyrMainWindow* window = StartRawDemoWindow(QString::fromLocal8Bit(argv[2]));
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        // The result can be shown more than once; only the first time starts the steps.
        static bool started = false;
        if (started) return;
        started = true;
        CRawModule* raw = RawModuleInstance();
        // Without a RAW adjust window the event loop ends with exit code 1.
        if (!raw) {
            app.exit(1);
            return;
        }
        // Every yes/no question is printed and answered yes, so no modal box stops the timers.
        raw->SetQuestion([](QWidget*, const QString& title, const QString&) {
            std::cout << "asked: " << title.toStdString() << " -> yes" << std::endl;
            return true;
        });
        QTimer::singleShot(1500, [&, raw] {
            // This inner delay is scheduled before the window is opened below, so its 1500 ms
            // count from opening the window.
            QTimer::singleShot(1500, [&, raw] {
                CRawModuleProfileControls& bar = *raw->m_pProfileControls;
                std::cout << "profiles: " << bar.m_pLabel->text().toStdString() << " current "
                          << bar.m_pProfileComboBox->currentText().toStdString() << std::endl;
                // The selector's button index is the group number plus one, so button 9 opens
                // group 8.
                raw->m_pSelector->m_Buttons[9]->click();  // group 8 "Verzeichnung"
                auto* grid = dynamic_cast<CRawModuleGridControl*>(raw->m_pControls->GetControl(68));
                grid->m_pGridButton->click();
                // A horizon line part way drawn: started by its button, then anchored and moved.
                dynamic_cast<CRawModuleRotatePicker*>(raw->m_pControls->GetControl(72))->m_pPickButton->click();
                CRawModuleImage& image = *raw->m_pImage;
                // For a worked example, take an image rectangle 800 wide: the anchor sits a
                // quarter across and 70% down, and the line's end lies 400 to the right and 48
                // higher.
                const QRectF r = image.UpdateImageRect();
                const QPointF a(r.left() + 0.25 * r.width(), r.top() + 0.7 * r.height());
                image.PickRotate(a);
                image.m_lineRotate.setP2(a + QPointF(0.5 * r.width(), -0.06 * r.width()));
                image.m_iRotateNew = image.CalcRotateFromLine();
                // The angle from the line only counts as valid when its size stays within the
                // image's rotation maximum.
                image.m_bRotateValid = std::abs(image.m_iRotateNew) <= image.m_iRotateMax;
                image.m_bMouseOnImage = true;
                image.repaint();
                std::cout << "line gives " << image.m_iRotateNew << " minutes of arc" << std::endl;
                QTimer::singleShot(800, [&, raw] {
                    Shot(shots + "/raw_profile_grid_horizon.png");
                    CRawModuleImage& image = *raw->m_pImage;
                    // Slider 71 is read afterwards to print the rotation this gave.
                    image.PickRotate(image.m_lineRotate.p2());  // released: applied
                    auto* slider = dynamic_cast<GUI::CSlider*>(raw->m_pControls->GetControl(71));
                    std::cout << "Drehung: " << slider->GetValue() << std::endl;
                    dynamic_cast<CRawModuleColorPicker*>(raw->m_pControls->GetControl(4))->m_pPickButton->click();
                    image.PickColorAt(QPointF(0.5, 0.5));
                    // The red channel spin box (item 1) shows what the pick set.
                    auto* red = dynamic_cast<GUI::CSpinBoxExt*>(raw->m_pControls->GetControl(1));
                    std::cout << "red channel: " << red->value() << std::endl;
                    // The name prompt is replaced by a callback that returns the offered text
                    // unchanged, so adding a profile waits for no typing.
                    raw->m_pProfileControls->SetNameInput(
                        [](QWidget*, const QString&, const QString& text) -> std::optional<QString> { return text; });
                    raw->m_pProfileControls->AddUserProfile();
                    raw->m_pSelector->m_Buttons[1]->click();  // group 0 "Weißabgleich"
                    QTimer::singleShot(2500, [&, raw] {
                        Shot(shots + "/raw_profile_user_added.png");
                        raw->reject();
                        app.quit();
                    });
                });
            });
            window->Action("rawModuleAct")->trigger();
        });
    });
    // The notices timer lives until the end of main, so notices are answered during the whole
    // event loop.
    QTimer notices;
    AnswerDemoNotices(notices);
    window->loadImage(picture, true);
    const int rc = app.exec();
    // The window is deleted after the event loop ends and before the engine is released.
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
