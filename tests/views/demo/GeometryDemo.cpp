// geometry_demo PHOTO SHOTDIR: the geometry painter over a photograph on a screen (xvfb-run):
// a positive shape added, moved, resized and sharpened with the mouse and the sliders, a
// negative one added, the mask shown; a screenshot after each step.
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <vector>

#include "app/widgets/ZyrSlider.h"
#include "../GeometryTestPicker.h"
#include "views/GeometryPainter.h"

namespace {

// Hands the painter a pointer into pixels, not a copy, so pixels must keep its size while the
// painter may read it.
class CPhoto : public IGeometryImageSource {
public:
    std::vector<uint16_t> pixels;
    int width = 0, height = 0;
    SGeometryPicture CurrentPicture() const override { return {pixels.data(), width, height, false}; }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Exit codes: 2 for too few arguments, 3 for a photo Qt cannot read, otherwise 0 or 1 from the
    // dialog's Show.
    if (argc < 3) return 2;
    const QImage photo = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB888);
    if (photo.isNull()) return 3;
    CPhoto source;
    source.width = photo.width();
    source.height = photo.height();
    source.pixels.resize(size_t(photo.width()) * size_t(photo.height()) * 3);
    for (int y = 0; y < photo.height(); ++y) {
        const uchar* line = photo.constScanLine(y);
        // x counts bytes of a row, width * 3. Multiplying by 257 maps 0..255 exactly onto 0..65535
        // (255 * 257 = 65535).
        for (int x = 0; x < photo.width() * 3; ++x)
            source.pixels[size_t(y) * size_t(photo.width()) * 3 + size_t(x)] = uint16_t(line[x] * 257);
    }
    const QString dir = QString::fromLocal8Bit(argv[2]);
    CGeometryTestPicker picker;
    CGeometryPainter dialog(&source, nullptr, QSize(1200, 800));
    // The timer is queued before Show, so the scripted steps only run once Show processes events
    // with the dialog up. The accept at the end closes the dialog so Show can return. The lambda
    // captures by reference, which works because source, picker and dialog outlive that call.
    QTimer::singleShot(300, &dialog, [&] {
        auto shot = [&](const char* name) {
            // Processing events first lets pending repaints land before the grab.
            QApplication::processEvents();
            dialog.grab().save(dir + "/" + name + ".png");
        };
        dialog.SetPointerInside(true);
        CGeometryLabel* label = dialog.Label();
        dialog.Bottom()->Button(CGePaBottomControls::eShowAll)->click();
        dialog.Bottom()->Button(CGePaBottomControls::eAddPos)->click();
        dialog.OnUpdate();
        shot("1_added");
        // This is a reference, so the centre and rect read later already include the drag.
        CGeometry& g = label->Sets().Slot(0);
        const QPoint c = g.GetCenter();
        // The press lands 2 px off the centre, inside the shape, and the release is at c + (-150,
        // -60). The pointer therefore travels (-152, -62).
        QTest::mouseMove(label, c + QPoint(2, 2));
        QTest::mousePress(label, Qt::LeftButton, {}, c + QPoint(2, 2));
        QTest::mouseMove(label, c + QPoint(-150, -60));
        QTest::mouseRelease(label, Qt::LeftButton, {}, c + QPoint(-150, -60));
        shot("2_moved");
        const QRect r = g.GetRect().ToQRect();
        // This point is the right edge of the shape's rect at the centre's height. Dragging it 80
        // px left narrows the shape.
        const QPoint right(r.right(), g.GetCenter().y());
        QTest::mouseMove(label, right);
        QTest::mousePress(label, Qt::LeftButton, {}, right);
        QTest::mouseMove(label, right + QPoint(-80, 0));
        QTest::mouseRelease(label, Qt::LeftButton, {}, right + QPoint(-80, 0));
        dialog.Top()->Sharpness()->setValueRel(0.9f);
        emit dialog.Top()->Sharpness()->controlFinished();
        dialog.OnUpdate();
        shot("3_resized_sharpened");
        dialog.Bottom()->Button(CGePaBottomControls::eAddNeg)->click();
        // The negative shape is sized and centred directly on the set, not with the mouse: 60 x
        // 60, on the positive shape's centre.
        label->Sets().Slot(1).SetSize(QPoint(60, 60));
        label->Sets().Slot(1).SetCenter(label->Sets().Slot(0).GetCenter());
        dialog.OnUpdate();
        shot("4_negative");
        // Each slot takes eight floats, values[8 * slot .. 8 * slot + 7]. So indices 1, 3, 6 and 7
        // belong to slot 0, and index 8 is the first float of slot 1.
        std::printf("sets %d, slot0 %.3f %.3f %.3f %.3f, slot1 dir %.0f\n", label->Sets().CountActive(), picker.values[1],
                    picker.values[3], picker.values[6], picker.values[7], picker.values[8]);
        dialog.accept();
    });
    // Show drives the event loop in which the timer's steps run.
    return dialog.Show(&picker, QStringLiteral("Vignette")) ? 0 : 1;
}
