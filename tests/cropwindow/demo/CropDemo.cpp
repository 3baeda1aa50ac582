// The crop window on a real photograph, for screenshots under xvfb-run: 3:2 preset, an edge
// dragged, thirds, a caption, then the scale-and-save dialog at 50 %.
// Usage: crop_demo PICTURE SHOTDIR
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <vector>

#include "batch/crop/window/CropWindow.h"
#include "engine/core/EngineStartup.h"

// Loads the picture named by the first argument and converts it to interleaved 16-bit RGB. It then
// opens the crop window over that buffer and drives it from timers: the preset box, a drag of the
// right handle, a helper button, the caption, a screenshot, then the scale dialog at 50 % with its
// own screenshot and the save click. After the window closes it prints the accepted flag, the crop
// size in pixels, the target size and the caption. It returns 2 when arguments are missing and 3
// when the picture cannot be read.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    MP_UI_InitEngine("", 2);
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return 3;
    const QString shots = QString::fromLocal8Bit(argv[2]);
    // Three samples per pixel, row after row. Multiplying by 257 maps 8-bit 255 to the full 16-bit
    // 65535.
    std::vector<uint16_t> pixels(size_t(image.width()) * size_t(image.height()) * 3);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            uint16_t* p = &pixels[(size_t(y) * size_t(image.width()) + size_t(x)) * 3];
            p[0] = uint16_t(qRed(c) * 257);
            p[1] = uint16_t(qGreen(c) * 257);
            p[2] = uint16_t(qBlue(c) * 257);
        }
    // The callback hands out a pointer into pixels, not a copy, so pixels must stay alive until
    // Show returns.
    CCropWindow window(nullptr, QSize(1920, 1080), [&] {
        return SCropPicture{pixels.data(), image.width(), image.height(), 0, 0};
    });
    QTimer::singleShot(300, &window, [&] {
        CCropTopControls* top = window.TopControls();
        QComboBox* box = top->PresetBox();
        for (int i = 0; i < box->count(); ++i)
            if (box->itemData(i).toInt() == 34) box->setCurrentIndex(i);  // 3:2
        CCropLabel* label = window.Label();
        const CCropHandle& right = label->Frame().Handle(CCropFrame::eRightH);
        const QPoint from(right.x, right.y), to(right.x - 250, right.y);
        // A hand-built move event carries the held buttons, so the label sees a drag. The first
        // move with no button hovers the handle before the press.
        auto move = [&](QPoint p, Qt::MouseButtons held) {
            QMouseEvent e(QEvent::MouseMove, QPointF(p), label->mapToGlobal(QPointF(p)), Qt::NoButton, held, Qt::NoModifier);
            QApplication::sendEvent(label, &e);
        };
        move(from, Qt::NoButton);
        QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, from);
        move(to, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, to);
        QTest::mouseClick(top->HelperButton(2), Qt::LeftButton);
        window.CaptionControls()->CaptionField()->setText(QStringLiteral("Kaffee am Morgen"));
        QApplication::processEvents();
        window.grab().save(shots + "/crop_window.png");
        // This is armed before the click that opens the dialog, so it fires while that dialog is
        // showing.
        QTimer::singleShot(300, window.ScaleWindow(), [&] {
            CScaleAndSaveWindow* s = window.ScaleWindow();
            s->PercentBox()->setValue(50);
            // setValue does not emit editingFinished, so it is emitted here for the typed
            // percentage to be taken.
            emit s->PercentBox()->editingFinished();
            QApplication::processEvents();
            s->grab().save(shots + "/scale_and_save.png");
            QTest::mouseClick(s->SaveButton(), Qt::LeftButton);
        });
        QTest::mouseClick(window.BottomControls()->ScaleAndSaveButton(), Qt::LeftButton);
    });
    // The timers above run inside this call, which returns the window's result once it closes.
    const SCropResult r = window.Show(0);
    const SCropPixels px = CalcCropRect(r.m_Data, image.width(), image.height());
    std::printf("accepted %d crop %d x %d target %d x %d caption %s\n", int(!r.m_bRejected), px.Width(), px.Height(),
                r.m_Data.iTargetWidth, r.m_Data.iTargetHeight, r.m_Data.strText.toUtf8().constData());
    return 0;
}
