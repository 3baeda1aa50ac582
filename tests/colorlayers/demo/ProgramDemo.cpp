// colorlayers_program_demo PICTURE SHOTDIR: the program on a screen (xvfb-run) with a photograph
// loaded and the colour module opened through "Bearbeiten -> Farbmodul..."; inside it a layer is
// added with its button, the reddest place of the picture picked with the pipette (the pointer
// over the view shows the loupe, a click picks), the target hue turned to blue, the selection
// widened by dragging a spoke on the wheel, the mask shown and saved as a 16-bit PNG through the
// file dialog. Screenshots with ImageMagick's import at each step; the result is compared with the
// picture inside and outside the layer's mask. Built with the tests, never run by them.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <QProcess>
#include <QTimer>
#include <cmath>
#include <functional>
#include <iostream>
#include <numbers>

#include "app/Style.h"
#include "app/widgets/Sliders.h"
#include "colormodule/ColorModuleDialog.h"
#include "colormodule/ImageView.h"
#include "colormodule/ModuleData.h"
#include "colormodule/layers/ColorControls.h"
#include "colormodule/layers/ColorImage.h"
#include "colormodule/layers/ColorLayer.h"
#include "engine/colormodule/ColorModule.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "../../common/DemoSupport.h"

namespace {

using quietra_demo::CDemoPrompts;

QString g_shots;

// Runs pending events first so the last step's repaints reach the screen, then captures the whole
// root window with ImageMagick's import. QProcess::execute blocks until import exits, so no
// further timer step runs during the capture.
void Shot(const QString& name) {
    QApplication::processEvents();
    QProcess::execute("import", {"-window", "root", g_shots + "/" + name});
    std::cout << "screenshot " << name.toStdString() << std::endl;
}

// Delivers a synthetic mouse event with sendEvent, so the widget's handler has run when this
// returns. Moves carry NoButton as the changing button, while presses and releases carry
// LeftButton. The buttons argument is the held state: LeftButton during a drag, NoButton after the
// release.
void Mouse(QWidget* w, QEvent::Type type, const QPointF& p, Qt::MouseButtons buttons) {
    QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Maps a hue on the wheel widget around the fixed centre (161, 161) in the wheel's coordinates,
// with hue 0 straight up and hue growing clockwise on screen. For example, hue 0 gives (161, 161 −
// r) and hue 0.25 gives angle 0, so (161 + r, 161). Negative hues wrap through cos and sin, so
// −0.02 lands just left of the top.
QPointF WheelPoint(float hue, float radius) {
    const double a = (90.0 - 360.0 * double(hue)) * std::numbers::pi / 180.0;
    return QPointF(161.0 + radius * std::cos(a), 161.0 - radius * std::sin(a));
}

// The reddest place of what the view shows, in view coordinates.
QPoint Reddest(QWidget* view) {
    // Grabs what the view paints, so the result is already in view coordinates. Every second pixel
    // is sampled, a 4-pixel border is skipped, and only pixels with red above 120 count. The score
    // is red minus the larger of green and blue, and the strict comparison keeps the first of
    // equal scores. If no pixel qualifies, the result stays QPoint(), which is (0, 0).
    const QImage shown = view->grab().toImage();
    QPoint best;
    int score = -1;
    for (int y = 4; y < shown.height() - 4; y += 2)
        for (int x = 4; x < shown.width() - 4; x += 2) {
            const QRgb p = shown.pixel(x, y);
            const int s = qRed(p) - std::max(qGreen(p), qBlue(p));
            if (qRed(p) > 120 && s > score) {
                score = s;
                best = QPoint(x, y);
            }
        }
    return best;
}

// Steps one after the other, each after a pause, inside the modal dialog's event loop.
void Steps(std::vector<std::pair<int, std::function<void()>>> steps) {
    // The steps move into a shared vector that outlives this call. next holds a function that can
    // reach itself, so each timer callback runs its step and then arms the following one. Each
    // delay therefore counts from the previous step, not from the start. Because the chain only
    // uses QTimer, it keeps running inside a modal dialog's nested event loop.
    auto shared = std::make_shared<std::vector<std::pair<int, std::function<void()>>>>(std::move(steps));
    auto next = std::make_shared<std::function<void(size_t)>>();
    *next = [shared, next](size_t i) {
        if (i >= shared->size()) return;
        QTimer::singleShot((*shared)[i].first, [shared, next, i] {
            (*shared)[i].second();
            (*next)(i + 1);
        });
    };
    (*next)(0);
}

}  // namespace

int main(int argc, char** argv) {
    // The arguments are checked before QApplication is built, so a wrong call exits with 2 without
    // creating the application.
    if (argc < 3) {
        std::cerr << "usage: colorlayers_program_demo PICTURE SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    CDemoPrompts prompts;
    prompts.open = QString::fromLocal8Bit(argv[1]);
    g_shots = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_shots);
    SMainWindowOptions options;
    options.prompts = &prompts;
    // A fixed folder under the temporary directory serves as the program's home path.
    options.homePath = QDir::tempPath() + "/quietra-colorlayers-demo-home/";
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->show();
    // The module widget already exists before its menu action is triggered, so the view and layer
    // list can be fetched here.
    auto* module = qobject_cast<CColorModule*>(window->Parts().colorModule->Widget());
    ColorModule::CImage* view = module->ImageView();
    auto* list = static_cast<ColorModule::CColorControls*>(module->LayerList());
    // Only the first resultShown starts the sequence; any later emission returns at once. red and
    // before live in main's frame, which outlives app.exec, so the steps can capture them by
    // reference.
    bool opened = false;
    QPoint red;
    ColorModule::SLayerData before;
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        if (opened) return;
        opened = true;
        QTimer::singleShot(1500, [&] {
            // The steps are armed before colorModuleAct is triggered because they have to run
            // inside the module's event loop once it opens.
            Steps({
                {2000, [&] { Shot("01_module_opened.png"); }},
                {100, [&] { list->NewLayerButton()->click(); }},
                {600, [&] { Shot("02_layer_added.png"); }},
                {100, [&] {
                     list->Layer(0)->Widgets().pickSrc->click();
                     red = Reddest(view);
                     // Starting two pixels left of the target gives the view several pointer moves
                     // ending on the reddest point, which is what makes the loupe appear.
                     for (int i = -2; i <= 0; ++i) Mouse(view, QEvent::MouseMove, QPointF(red + QPoint(i, 0)), Qt::NoButton);
                 }},
                {600, [&] { Shot("03_pipette_and_loupe.png"); }},
                {100, [&] {
                     // A press and release at the same place makes the click that picks; the
                     // record then shows the picked hue and ranges.
                     Mouse(view, QEvent::MouseButtonPress, QPointF(red), Qt::LeftButton);
                     Mouse(view, QEvent::MouseButtonRelease, QPointF(red), Qt::NoButton);
                     const ColorModule::SLayerData& d = list->Layer(0)->Data();
                     std::cout << "picked at view (" << red.x() << ", " << red.y() << "): hue " << d.srcHue
                               << ", range " << d.hueStart << ".." << d.hueEnd << ", saturation " << d.satMin
                               << ".." << d.satMax << std::endl;
                 }},
                {600, [&] { Shot("04_picked.png"); }},
                {100, [&] {
                     ColorModule::CColorLayer* layer = list->Layer(0);
                     layer->Widgets().dstSliders->Hue()->SetValue(240, false);
                     layer->Widgets().softness->SetValue(15, false);
                 }},
                {800, [&] { Shot("05_target_blue.png"); }},
                {100, [&] {
                     ColorModule::CColorLayer* layer = list->Layer(0);
                     ColorModule::CColorImage* wheel = layer->Wheel();
                     // before is a copy, so it keeps the range from before the drag for the
                     // printed comparison.
                     before = layer->Data();
                     // The grip is on the start spoke at radius 100. Five moves of 0.01 take it to
                     // hueStart − 0.05, which is counter-clockwise on the wheel; for example, a
                     // start of 0.95 ends at 0.90.
                     const QPointF grip = WheelPoint(before.hueStart, 100.0f);
                     Mouse(wheel, QEvent::MouseMove, grip, Qt::NoButton);
                     Mouse(wheel, QEvent::MouseButtonPress, grip, Qt::LeftButton);
                     for (int i = 1; i <= 5; ++i)
                         Mouse(wheel, QEvent::MouseMove, WheelPoint(before.hueStart - 0.01f * float(i), 100.0f),
                               Qt::LeftButton);
                     Mouse(wheel, QEvent::MouseButtonRelease, WheelPoint(before.hueStart - 0.05f, 100.0f), Qt::NoButton);
                     const ColorModule::SLayerData& d = layer->Data();
                     std::cout << "wheel: range " << before.hueStart << ".." << before.hueEnd << " -> " << d.hueStart
                               << ".." << d.hueEnd << std::endl;
                 }},
                {1200, [&] {
                     Shot("06_sector_widened.png");
                     const ColorModule::SLayerData& d = list->Layer(0)->Data();
                     const Helper::SImageData base = module->Data().GetBaseImage();
                     const uint16_t* result = module->Data().result->GetData();
                     // The mask is rebuilt from the layer's current selection fields over the base
                     // image, one value per pixel. Base and result hold three interleaved uint16
                     // channels, so pixel i begins at 3 * i. Any mask value above 0, soft edges
                     // included, counts as inside, and a pixel counts as changed when any of its
                     // channels differs.
                     std::vector<uint16_t> mask(size_t(base.width) * size_t(base.height));
                     MP_CM_CreateGrey16MaskBySelection(d.hueStart, d.hueEnd, d.satMin, d.satMax, d.srcVal,
                                                       d.softness, d.invert ? 1 : 0, base.data, mask.data(),
                                                       base.width, base.height);
                     long in = 0, inChanged = 0, out = 0, outChanged = 0;
                     for (size_t i = 0; i < mask.size(); ++i) {
                         bool changed = false;
                         for (int c = 0; c < 3; ++c) changed = changed || base.data[3 * i + c] != result[3 * i + c];
                         if (mask[i] > 0) {
                             ++in;
                             inChanged += changed;
                         } else {
                             ++out;
                             outChanged += changed;
                         }
                     }
                     std::cout << "result " << base.width << "x" << base.height << ": inside the mask " << in
                               << " pixels, " << inChanged << " changed; outside " << out << " pixels, "
                               << outChanged << " changed" << std::endl;
                 }},
                {100, [&] { list->Layer(0)->Widgets().showMask->click(); }},
                {800, [&] { Shot("07_mask_shown.png"); }},
                {100, [&] {
                     // The file dialog of the mask save, answered with a path in the shot folder.
                     QTimer::singleShot(800, [&] {
                         if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                             Shot("08_save_dialog.png");
                             if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit"))
                                 edit->setText(g_shots + "/mask_from_program.png");
                             std::cout << "file dialog: " << dialog->selectedFiles().join(",").toStdString()
                                       << std::endl;
                             if (auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox"))
                                 if (QPushButton* save = box->button(QDialogButtonBox::Save)) save->click();
                         }
                     });
                     list->Layer(0)->Widgets().saveMask->click();
                 }},
                {2500, [&] {
                     // The file is read back to report its size and whether it came out as 16-bit
                     // grey.
                     const QImage saved(g_shots + "/mask_from_program.png");
                     std::cout << "saved mask: " << saved.width() << "x" << saved.height() << " "
                               << (saved.format() == QImage::Format_Grayscale16 ? "grey16" : "other") << std::endl;
                     // Closing the module returns control to the program, which the last step
                     // captures before quit ends app.exec.
                     module->OnClose();
                 }},
                {800, [&] {
                     Shot("09_back_in_program.png");
                     app.quit();
                 }},
            });
            window->Action("colorModuleAct")->trigger();
        });
    });
    // Loading the picture is what leads to resultShown, and that starts the whole sequence.
    QTimer::singleShot(1500, [&] { window->Action("loadImageAct")->trigger(); });
    const int rc = app.exec();
    // The window is deleted before the engine is released.
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
