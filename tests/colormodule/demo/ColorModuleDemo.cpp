// colormodule_demo PICTURE SHOTDIR: the program on a screen (xvfb-run) with a photograph
// loaded, the colour module opened through "Bearbeiten -> Farbmodul...", the wheel turned over
// the picture, 1:1 and back, the pointer moved over two places; then the module on its own with
// a given layer: source pick, layer mask, destination pick. Screenshots with ImageMagick's
// import at each step. Built with the tests, never run by them.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTimer>
#include <QWheelEvent>
#include <iostream>

#include "app/Style.h"
#include "colormodule/ColorModuleDialog.h"
#include "colormodule/ImageView.h"
#include "colormodule/Sections.h"
#include "colormodule/StaticLayerList.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "../../common/DemoSupport.h"

namespace {

using quietra_demo::CDemoPrompts;

// Directory for screenshots, set from the second argument before any step calls Shot.
QString g_shots;
QString g_picture;

// Pending events are processed first so the screen shows the latest state; QProcess::execute
// blocks until ImageMagick's import has grabbed the whole root window.
void Shot(const QString& name) {
    QApplication::processEvents();
    QProcess::execute("import", {"-window", "root", g_shots + "/" + name});
    std::cout << "screenshot " << name.toStdString() << std::endl;
}

// A real wheel event at a widget position (as the pointer over the view would send).
void Wheel(QWidget* widget, const QPointF& at, int delta) {
    // One wheel step of `delta` in angleDelta's y, no pixel delta, not inverted; 120 is one notch
    // of a standard mouse wheel.
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// A plain move with no button held, delivered synchronously to the widget at a widget-local
// position.
void Move(QWidget* widget, const QPointF& at) {
    QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The module on its own with a list of given layers (the real list is not built yet): a
// source pick with the unpickable colours covered and the loupe, the open layer's mask in its
// marker colour, and a destination pick on the colour wheel.
struct SPictureServices : ColorModule::IColorModuleServices {
    // Interleaved 16-bit RGB, three values per pixel, w * h * 3 entries; GetResultImage hands out
    // this vector's data pointer, so the vector must not be resized while the module may read it.
    // SaveMask discards what it is given.
    std::vector<uint16_t> rgb48;
    int w = 0, h = 0;
    Helper::SImageData GetResultImage() override { return Helper::SImageData(rgb48.data(), QSize(w, h)); }
    void SaveMask(int, int, const uint16_t*) override {}
};

void ShowMasks(ZyrMainWindow* window, QApplication* app) {
    // Static because the module keeps the address of these services after ShowMasks returns.
    static SPictureServices services;
    const QImage photo = QImage(g_picture).convertToFormat(QImage::Format_RGB32);
    services.w = photo.width();
    services.h = photo.height();
    // The size_t casts keep w * h * 3 from overflowing int on large pictures.
    services.rgb48.resize(size_t(services.w) * size_t(services.h) * 3);
    Helper::CopyARGB32ToRGB48(photo.size(), services.rgb48.data(),
                              reinterpret_cast<const uint32_t*>(photo.constBits()));
    // Static so the captureless factory lambda can store the list it builds; it is dereferenced
    // right after the constructor, so the factory has to have run by then.
    static ColorModule::CStaticLayerList* list = nullptr;
    auto* module = new CColorModule(&services, window, [](ColorModule::IColorModuleHost&, bool, QWidget* parent) {
        return list = new ColorModule::CStaticLayerList(parent, QStringLiteral("(given layers)"));
    });
    ColorModule::SLayerData reds;
    reds.active = true;
    reds.SetSrcColor(QColor(170, 60, 30), QPointF());
    reds.dstHue = 0.58f;
    reds.dstSat = 0.7f;
    list->layers = {reds};
    // Prepare comes before show, as in the test fixture.
    module->Prepare();
    module->show();
    // Each step changes the list's state, asks for a result-mask update and then waits before the
    // screenshot so the view can repaint.
    QTimer::singleShot(1500, [module, app] {
        ColorModule::CImage* view = module->ImageView();
        // Layer 0 picks its source; the move over the view then shows the loupe there.
        list->srcPicking = 0;
        module->OnUpdate(ColorModule::kUpdateResultMask);
        Move(view, QPointF(view->width() * 0.45, view->height() * 0.62));
        QTimer::singleShot(800, [module, app, view] {
            Shot("08_source_pick_mask_and_loupe.png");
            // -1 ends the source pick; layer 0 is opened with its modified mask shown in marker
            // colour 5.
            list->srcPicking = -1;
            list->open = 0;
            list->layers[0].showModifiedMask = true;
            module->DisplayControls()->OnMMColorChanged(5);
            module->OnUpdate(ColorModule::kUpdateResultMask);
            QTimer::singleShot(800, [module, app, view] {
                Shot("09_open_layer_mask_marker_colour.png");
                list->layers[0].showModifiedMask = false;
                list->open = -1;
                // The list and the view are switched to destination picking together, and the move
                // places the pointer for the wheel pick.
                list->dstPicking = 0;
                module->SetViewPicksDestination(true);
                module->OnUpdate(ColorModule::kUpdateResultMask);
                Move(view, QPointF(view->width() * 0.6, view->height() * 0.4));
                QTimer::singleShot(800, [module, app] {
                    Shot("10_destination_pick_wheel.png");
                    // All picking is off here, so the last shot shows the plain result with the
                    // layer; quitting ends app.exec in main.
                    list->dstPicking = -1;
                    module->SetViewPicksDestination(false);
                    module->OnUpdate(ColorModule::kUpdateResultMask);
                    QTimer::singleShot(800, [app] {
                        Shot("11_result_with_the_layer.png");
                        app->quit();
                    });
                });
            });
        });
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Both PICTURE and SHOTDIR are needed; a missing one exits with code 2.
    if (argc < 3) {
        std::cerr << "usage: colormodule_demo PICTURE SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    CDemoPrompts prompts;
    // The picture path goes into the demo prompts for the load action triggered later, and into
    // g_picture for ShowMasks.
    prompts.open = QString::fromLocal8Bit(argv[1]);
    g_shots = QString::fromLocal8Bit(argv[2]);
    g_picture = QString::fromLocal8Bit(argv[1]);
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-colormodule-demo-home/";
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->show();
    // The lambdas below capture these locals by reference; that is valid because main's frame
    // outlives app.exec.
    auto* module = qobject_cast<CColorModule*>(window->Parts().colorModule->Widget());
    ColorModule::CImage* view = module->ImageView();
    bool opened = false;
    // The flag limits the sequence to the first resultShown signal.
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        if (opened) return;
        opened = true;
        QTimer::singleShot(1500, [&] {
            QMenu* edit = window->Menu("editMenu");
            // The menu pops up 60 pixels along the menu bar, just under its bottom edge.
            edit->popup(window->menuBar()->mapToGlobal(QPoint(60, window->menuBar()->height())));
            QTimer::singleShot(600, [&, edit] {
                Shot("01_edit_menu.png");
                edit->close();
                // The steps inside the modal dialog run from its own event loop.
                QTimer::singleShot(2000, [&] {
                    Shot("02_module_opened.png");
                    const QPointF at(view->width() * 0.35, view->height() * 0.4);
                    // Twelve notches at one point zoom in there, and the move gives the view a
                    // pointer position.
                    for (int i = 0; i < 12; ++i) Wheel(view, at, 120);
                    Move(view, at);
                    QTimer::singleShot(600, [&] {
                        Shot("03_wheel_zoomed_radar_follows.png");
                        module->RadarControls()->OneToOneButton()->click();
                        QTimer::singleShot(600, [&] {
                            Shot("04_one_to_one.png");
                            const QPointF centre(view->width() / 2.0, view->height() / 2.0);
                            // The double click at the centre returns to the fitted view.
                            view->OnDoubleClick(centre);
                            QTimer::singleShot(600, [&] {
                                Shot("05_back_to_fitted.png");
                                Move(view, QPointF(view->width() * 0.3, view->height() * 0.3));
                                QTimer::singleShot(400, [&] {
                                    Shot("06_pointer_colour_a.png");
                                    Move(view, QPointF(view->width() * 0.7, view->height() * 0.75));
                                    QTimer::singleShot(400, [&] {
                                        Shot("07_pointer_colour_b.png");
                                        // Closing the module lets the trigger return; ShowMasks
                                        // then runs the second sequence from the main loop.
                                        module->OnClose();
                                        QTimer::singleShot(300, [&] { ShowMasks(window, &app); });
                                    });
                                });
                            });
                        });
                    });
                });
                window->Action("colorModuleAct")->trigger();
            });
        });
    });
    // Loading starts after the window has been shown; its resultShown signal starts the sequence
    // above.
    QTimer::singleShot(1500, [&] { window->Action("loadImageAct")->trigger(); });
    const int rc = app.exec();
    // The window is deleted before the engine is released.
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
