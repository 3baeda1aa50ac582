// The colour module with its real layer list on a photograph, for screenshots under xvfb-run:
//   colorlayers_demo PHOTO SHOTDIR
// Adds a layer, picks the reddest colour of the photograph with the pipette (pointer over the
// view, loupe shown), turns the target hue to blue, widens the selection on the wheel by dragging
// its end spoke, shows the layer's mask and saves it as a 16-bit grey PNG. Writes screenshots and
// the mask into SHOTDIR and prints how many pixels changed inside and outside the mask.
// Built with the tests, never run by them.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "app/widgets/Sliders.h"
#include "colormodule/ColorModuleDialog.h"
#include "colormodule/ImageView.h"
#include "colormodule/ModuleData.h"
#include "colormodule/layers/ColorControls.h"
#include "colormodule/layers/ColorImage.h"
#include "colormodule/layers/ColorLayer.h"
#include "engine/colormodule/ColorModule.h"

namespace {

class CPhotoServices : public ColorModule::IColorModuleServices {
public:
    std::vector<uint16_t> picture;
    int width = 0, height = 0;
    QString maskFile;

    Helper::SImageData GetResultImage() override {
        return picture.empty() ? Helper::SImageData() : Helper::SImageData(picture.data(), QSize(width, height));
    }
    void SaveMask(int w, int h, const uint16_t* mask) override {
        QImage image(w, h, QImage::Format_Grayscale16);
        for (int y = 0; y < h; ++y)
            std::copy(mask + size_t(y) * size_t(w), mask + size_t(y + 1) * size_t(w),
                      reinterpret_cast<uint16_t*>(image.scanLine(y)));
        std::printf("mask %dx%d saved: %s\n", w, h, image.save(maskFile, "PNG") ? "yes" : "no");
    }
};

void Wait(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Shot(QWidget* window, const QString& file) {
    Wait(400);
    window->grab().save(file);
    std::printf("shot %s\n", qPrintable(file));
}

void Mouse(QWidget* w, QEvent::Type type, const QPointF& p, Qt::MouseButtons buttons) {
    QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QPointF WheelPoint(float hue, float radius) {
    const double a = (90.0 - 360.0 * double(hue)) * std::numbers::pi / 180.0;
    return QPointF(161.0 + radius * std::cos(a), 161.0 - radius * std::sin(a));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: colorlayers_demo PHOTO SHOTDIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(dir);
    QImage photo(QString::fromLocal8Bit(argv[1]));
    if (photo.isNull()) return 1;
    photo = photo.convertToFormat(QImage::Format_RGB32);
    CPhotoServices services;
    services.maskFile = dir + "/mask16.png";
    services.width = photo.width();
    services.height = photo.height();
    services.picture.resize(size_t(photo.width()) * size_t(photo.height()) * 3);
    QPoint reddest;
    int best = -1;
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) {
            const QRgb p = photo.pixel(x, y);
            uint16_t* q = &services.picture[(size_t(y) * size_t(photo.width()) + size_t(x)) * 3];
            q[0] = uint16_t(qRed(p) * 257);
            q[1] = uint16_t(qGreen(p) * 257);
            q[2] = uint16_t(qBlue(p) * 257);
            const int redness = qRed(p) - std::max(qGreen(p), qBlue(p));
            if (redness > best && qRed(p) > 120) {
                best = redness;
                reddest = QPoint(x, y);
            }
        }

    CColorModule dialog(&services);
    if (!dialog.Prepare()) return 1;
    dialog.resize(1500, 1000);
    dialog.show();
    Wait(500);
    auto* list = static_cast<ColorModule::CColorControls*>(dialog.LayerList());
    list->OnAddLayer();
    ColorModule::CColorLayer* layer = list->Layer(0);
    Shot(&dialog, dir + "/1_new_layer.png");

    // The pipette over the reddest pixel: pointer moves over the view show the loupe.
    layer->OnPickSrcColor(true);
    ColorModule::CImage* view = dialog.ImageView();
    const QPointF rel(double(reddest.x()) / photo.width(), double(reddest.y()) / photo.height());
    const QPointF at(rel.x() * view->width(), rel.y() * view->height());
    for (int i = 0; i < 3; ++i) Mouse(view, QEvent::MouseMove, at + QPointF(i, 0), Qt::NoButton);
    QScreen* screen = QGuiApplication::primaryScreen();
    Wait(400);
    screen->grabWindow(0).save(dir + "/2_picking_screen.png");
    Shot(&dialog, dir + "/2_picking.png");
    const QRgb red = photo.pixel(reddest);
    emit view->SigSetSrcColor(QColor(red), rel);
    std::printf("picked (%d, %d) rgb(%d, %d, %d)\n", reddest.x(), reddest.y(), qRed(red), qGreen(red), qBlue(red));

    // Target hue blue (240 degrees), a narrow soft edge, then the start spoke dragged 0.05
    // counter-clockwise (towards magenta): the sector grows on the side away from the wood.
    layer->Widgets().dstSliders->Hue()->SetValue(240, false);
    layer->Widgets().softness->SetValue(15, false);
    ColorModule::CColorImage* wheel = layer->Wheel();
    const ColorModule::SLayerData before = layer->Data();
    const QPointF grip = WheelPoint(before.hueStart, 100.0f);
    Mouse(wheel, QEvent::MouseMove, grip, Qt::NoButton);
    Mouse(wheel, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    for (int i = 1; i <= 5; ++i)
        Mouse(wheel, QEvent::MouseMove, WheelPoint(before.hueStart - 0.01f * float(i), 100.0f), Qt::LeftButton);
    Mouse(wheel, QEvent::MouseButtonRelease, WheelPoint(before.hueStart - 0.05f, 100.0f), Qt::NoButton);
    const ColorModule::SLayerData& d = layer->Data();
    std::printf("range %.3f..%.3f -> %.3f..%.3f, saturation %.2f..%.2f, target hue %.3f\n", before.hueStart,
                before.hueEnd, d.hueStart, d.hueEnd, d.satMin, d.satMax, d.dstHue);
    Shot(&dialog, dir + "/3_blue.png");

    // Where the result differs from the picture, against the layer's selection mask.
    const Helper::SImageData base = dialog.Data().GetBaseImage();
    const uint16_t* result = dialog.Data().result->GetData();
    std::vector<uint16_t> mask(size_t(base.width) * size_t(base.height));
    MP_CM_CreateGrey16MaskBySelection(d.hueStart, d.hueEnd, d.satMin, d.satMax, d.srcVal, d.softness,
                                      d.invert ? 1 : 0, base.data, mask.data(), base.width, base.height);
    long inside = 0, insideChanged = 0, outside = 0, outsideChanged = 0;
    for (size_t i = 0; i < mask.size(); ++i) {
        const bool changed = base.data[3 * i] != result[3 * i] || base.data[3 * i + 1] != result[3 * i + 1] ||
                             base.data[3 * i + 2] != result[3 * i + 2];
        if (mask[i] > 0) {
            ++inside;
            insideChanged += changed;
        } else {
            ++outside;
            outsideChanged += changed;
        }
    }
    std::printf("inside the mask %ld pixels, %ld changed; outside %ld pixels, %ld changed\n", inside,
                insideChanged, outside, outsideChanged);
    const uint16_t* r = result + (size_t(reddest.y()) * size_t(base.width) + size_t(reddest.x())) * 3;
    std::printf("picked pixel now rgb(%d, %d, %d)\n", r[0] >> 8, r[1] >> 8, r[2] >> 8);

    layer->OnShowModifiedMask(true);
    Shot(&dialog, dir + "/4_mask.png");
    layer->OnSaveModifiedMask();
    Wait(500);
    const QImage saved(services.maskFile);
    std::printf("mask file format %s, %dx%d\n", saved.format() == QImage::Format_Grayscale16 ? "grey16" : "other",
                saved.width(), saved.height());
    // Three layers in the list, the second one open.
    list->OnAddLayer();
    list->OnAddLayer();
    list->Layer(1)->Open();
    Shot(&dialog, dir + "/5_three_layers.png");
    dialog.hide();
    return 0;
}
