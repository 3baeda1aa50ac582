// The colour module as the program opens it: the main window's part over a real photograph
// (the picture, the radar and the histogram appear; with no layer the result is the picture
// itself), no opening without a picture, and the mask writer.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "ColorModuleTestSupport.h"
#include "colormodule/ImageView.h"
#include "colormodule/Sections.h"
#include "common/SamplePhotos.h"
#include "mainwindow/ColorModulePart.h"

using namespace ColorModule;

TEST(ColorModuleProgram, OpensOnACopyOfARealPhotograph) {
    ColorModuleApplication();
    const std::string path = quietra_test::SamplePhoto("coffee.png");
    if (path.empty()) GTEST_SKIP() << "python3-skimage's coffee.png is not installed";
    const QImage photo = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(photo.size(), QSize(600, 400));
    std::vector<uint16_t> rgb48(size_t(600) * 400 * 3);
    Helper::CopyARGB32ToRGB48(photo.size(), rgb48.data(), reinterpret_cast<const uint32_t*>(photo.constBits()));
    QWidget window;
    CColorModulePart part(&window, [&] { return Helper::SImageData(rgb48.data(), QSize(600, 400)); });
    CColorModule* dialog = part.Dialog();
    dialog->Worker().SetInline(true);
    ASSERT_TRUE(dialog->Prepare());
    // The module works on its copy: the program's picture may change meanwhile.
    const uint16_t first = rgb48[0];
    rgb48[0] = uint16_t(first ^ 0xFFFF);
    dialog->show();
    dialog->OnUpdate(0xFF);
    const QImage& shown = dialog->ImageView()->DisplayedImage();
    ASSERT_EQ(shown.size(), QSize(600, 400));
    EXPECT_EQ(qRed(shown.pixel(0, 0)), first >> 8);
    for (const QPoint p : {QPoint(300, 200), QPoint(599, 399), QPoint(17, 321)})
        EXPECT_EQ(shown.pixel(p) & 0xFFFFFF, photo.pixel(p) & 0xFFFFFF) << p.x() << "," << p.y();
    const CRadarImage* radar = dialog->RadarControls()->Radar();
    EXPECT_FALSE(radar->Image().isNull());
    EXPECT_TRUE(radar->contentsRect().contains(radar->DrawRect().toRect()));
    EXPECT_NEAR(radar->DrawRect().width() / radar->DrawRect().height(), 1.5, 0.02);
    EXPECT_FALSE(dialog->HistogramControls()->Histogram()->Image().isNull());
    dialog->OnClose();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST(ColorModuleProgram, WithoutAPictureNothingOpens) {
    ColorModuleApplication();
    QWidget window;
    CColorModulePart part(&window, [] { return Helper::SImageData(); });
    EXPECT_FALSE(part.Dialog()->Prepare());
    part.Open();  // returns at once: no picture, no modal loop
    EXPECT_FALSE(part.Dialog()->isVisible());
}

TEST(ColorModuleProgram, MaskWriterKeepsSixteenBits) {
    ColorModuleApplication();
    QTemporaryDir dir;
    QImage mask(5, 3, QImage::Format_Grayscale16);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) reinterpret_cast<uint16_t*>(mask.scanLine(y))[x] = uint16_t(x * 16000 + y);
    for (const char* name : {"mask.png", "mask"}) {  // PNG whatever the name says
        const QString path = dir.filePath(name);
        ASSERT_TRUE(CColorModulePart::WriteMask(path, mask)) << name;
        const QImage back = QImage(path).convertToFormat(QImage::Format_Grayscale16);
        ASSERT_EQ(back.size(), QSize(5, 3)) << name;
        EXPECT_EQ(reinterpret_cast<const uint16_t*>(back.constScanLine(2))[4], 4 * 16000 + 2) << name;
    }
    EXPECT_FALSE(CColorModulePart::WriteMask(dir.filePath("no/such/folder/mask.png"), mask));
    EXPECT_FALSE(QDir(dir.path()).exists("no"));
}
