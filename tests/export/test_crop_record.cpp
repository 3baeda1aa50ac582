// The crop record, its aspect presets, and the caption painter's layout.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "batch/crop/CaptionPainter.h"
#include "batch/crop/CropData.h"
#include "output/OutputTestSupport.h"

TEST(CropRecord, DefaultsAndReset) {
    SCropData d;
    EXPECT_FALSE(d.bCropUsed);
    // The default crop rectangle spans the whole picture in the 0..1 range used for its edges, and
    // -1 marks the ratio, helper and size fields as unset.
    EXPECT_EQ(d.CropRect.Left(), 0.0f);
    EXPECT_EQ(d.CropRect.Top(), 0.0f);
    EXPECT_EQ(d.CropRect.Right(), 1.0f);
    EXPECT_EQ(d.CropRect.Bottom(), 1.0f);
    EXPECT_EQ(d.fAspectRatio, -1.0f);
    EXPECT_EQ(d.fHelperRatio, -1.0f);
    EXPECT_EQ(d.iHelperLines, 0);
    EXPECT_EQ(d.AspectRatio.m_eRatio, CAspectRatio::eFree);
    EXPECT_EQ(d.AspectRatio.m_fA, 1.0f);
    EXPECT_EQ(d.AspectRatio.m_fB, 1.0f);
    EXPECT_TRUE(d.bSubtitleBottom);
    EXPECT_FALSE(d.bSubtitleBackground);
    EXPECT_EQ(d.iSubtitleSize, 1);
    EXPECT_TRUE(d.strText.isEmpty());
    EXPECT_EQ(d.strFontFamily, "Arial");
    EXPECT_EQ(d.fScaleFactor, 1.0f);
    for (int v : {d.iScalePreset, d.iSourceWidth, d.iSourceHeight, d.iTargetWidth, d.iTargetHeight,
                  d.iLastTargetWidth, d.iLastTargetHeight})
        EXPECT_EQ(v, -1);
    // Reset keeps the picture pair; a copy is independent.
    d.AspectRatio.m_fPictureA = 1.5f;
    // These changes give Reset and the copy something to act on; the picture pair is the one value
    // Reset is expected to leave alone.
    d.strText = "Gipfel";
    d.iTargetWidth = 800;
    d.CropRect.SetRect(-0.5f, 0.2f, 1.5f, 0.9f);  // edges outside 0..1 take the nearest bound
    EXPECT_EQ(d.CropRect.Left(), 0.0f);
    EXPECT_EQ(d.CropRect.Right(), 1.0f);
    SCropData copy = d;
    d.Reset();
    EXPECT_EQ(d.AspectRatio.m_fPictureA, 1.5f);
    EXPECT_TRUE(d.strText.isEmpty());
    EXPECT_EQ(d.iTargetWidth, -1);
    EXPECT_EQ(copy.strText, "Gipfel");
    EXPECT_EQ(copy.iTargetWidth, 800);
}

TEST(CropRecord, AspectValuesAndPresets) {
    CAspectRatio a;
    // The expectations show both values clamped into 1 .. 999.99: 0.5 is raised to 1 and 1500 is
    // lowered to 999.99.
    a.SetValues(0.5f, 1500.0f, CAspectRatio::ERatios(7));
    EXPECT_EQ(a.m_fA, 1.0f);
    EXPECT_EQ(a.m_fB, 999.99f);
    EXPECT_EQ(a.m_eRatio, 7);
    // Preset 1 takes the picture pair: 3000 x 2000 gives 1.5 : 1, 2000 x 3000 1 : 1.5.
    a.m_fPictureA = 1.5f;
    a.m_fPictureB = 1.0f;
    a.SetRatio(CAspectRatio::ePicture);
    EXPECT_EQ(a.m_fA, 1.5f);
    EXPECT_EQ(a.m_fB, 1.0f);
    a.m_fPictureA = 1.0f;
    a.m_fPictureB = 1.5f;
    a.SetRatio(CAspectRatio::ePicture);
    EXPECT_EQ(a.m_fA, 1.0f);
    EXPECT_EQ(a.m_fB, 1.5f);
    // Each row pairs a preset number with the A : B pair that SetRatio must load for it.
    struct { int number; float a, b; } rows[] = {
        {0, 1, 1}, {2, 1, 1}, {3, 10, 7}, {28, 28, 28}, {29, 24, 24}, {38, 29.7f, 21}, {46, 16.18f, 10},
        {57, 2, 3}, {71, 16, 25},
    };
    for (const auto& r : rows) {
        a.SetRatio(CAspectRatio::ERatios(r.number));
        EXPECT_EQ(a.m_fA, r.a) << r.number;
        EXPECT_EQ(a.m_fB, r.b) << r.number;
        EXPECT_EQ(a.m_eRatio, r.number);
    }
    a.SetRatio(CAspectRatio::ERatios(3));
    // The effective ratio is A divided by B, so preset 3 gives 10 / 7.
    EXPECT_FLOAT_EQ(a.EffectiveRatio(), 10.0f / 7.0f);
    // Above 71: -1 : -1, the number unchanged, free.
    a.SetRatio(CAspectRatio::ERatios(72));
    EXPECT_EQ(a.m_fA, -1.0f);
    EXPECT_EQ(a.m_fB, -1.0f);
    EXPECT_EQ(a.m_eRatio, 3);
    EXPECT_EQ(a.EffectiveRatio(), -1.0f);
    // A free ratio has no effective value and also reports -1.
    a.SetRatio(CAspectRatio::eFree);
    EXPECT_EQ(a.EffectiveRatio(), -1.0f);
}

TEST(CaptionPainter, Layout) {
    SCropData d;
    QRect area;
    area.setCoords(0, 0, 4000, 3000);
    // At size class 1, 4000 x 3000 gives a point size of min(4000, 3000) / 30 = 100 and a margin
    // of 3000 / 20 = 150; the text box keeps the full width and is inset by the margin at the top
    // and bottom, so it is 3000 - 2 * 150 = 2700 high.
    SCaptionLayout l = CaptionLayout(area, QSize(4000, 3000), d);
    ASSERT_TRUE(l.valid);
    EXPECT_FLOAT_EQ(l.pointSize, 100.0f);
    EXPECT_EQ(l.margin, 150);
    EXPECT_EQ(l.textBox, QRect(0, 150, 4000, 2700));
    EXPECT_EQ(l.alignment, Qt::AlignHCenter | Qt::AlignBottom);
    d.iSubtitleSize = 0;
    d.bSubtitleBottom = false;
    l = CaptionLayout(area, QSize(4000, 3000), d);
    // Class 0 divides by 40 instead: 3000 / 40 = 75.
    EXPECT_FLOAT_EQ(l.pointSize, 75.0f);
    EXPECT_EQ(l.alignment, Qt::AlignHCenter | Qt::AlignTop);
    d.iSubtitleSize = 3;
    // Only classes 0 to 2 give a valid layout.
    EXPECT_FALSE(CaptionLayout(area, QSize(4000, 3000), d).valid);
    d.iSubtitleSize = 2;
    area.setCoords(10, 10, 10, 50);  // no width
    EXPECT_FALSE(CaptionLayout(area, QSize(100, 100), d).valid);
    area.setCoords(0, 0, 10, 10);     // tiny: margin at least 1
    // 10 / 20 would give a margin of 0, and it is raised to 1.
    EXPECT_EQ(CaptionLayout(area, QSize(10, 10), d).margin, 1);
}

namespace {

// Rows and columns of the lit pixels of a black 400 x 300 picture after painting.
QRect PaintedBounds(const SCropData& d) {
    // 2835 dots per metre is about 72 dpi, so a point size matches pixels and the expected
    // positions can be counted in pixels.
    QImage image(400, 300, QImage::Format_RGB32);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(Qt::black);
    {
        // The painter sits in its own scope so it is destroyed, and painting ends, before the
        // pixels are read.
        QPainter painter(&image);
        PaintSubtitleOnDevice(painter, d);
    }
    QRect bounds;
    // Each pixel that is not black widens the bounds; a picture with nothing painted leaves the
    // rectangle empty.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(0, 0, 0)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace

TEST(CaptionPainter, TextSitsCentredAtItsEdgeWithoutABox) {
    EnsureTestApp();
    SCropData d;
    d.strText = "Quietra";
    d.bSubtitleBackground = true;  // never a box on this entry
    // 400 x 300 at class 1: point size 10 (10 pixels at 72 dpi), margin 15.
    const QRect bottom = PaintedBounds(d);
    ASSERT_FALSE(bottom.isEmpty());
    // The text box ends 15 pixels above the bottom edge, so bottom-aligned text of about 10 pixels
    // lies well below row 240.
    EXPECT_GE(bottom.top(), 240);
    EXPECT_LE(bottom.bottom(), 300 - 15);
    EXPECT_NEAR(bottom.center().x(), 200, 6);
    EXPECT_LT(bottom.width(), 120);  // a text, not a box across the picture
    d.bSubtitleBottom = false;
    const QRect top = PaintedBounds(d);
    ASSERT_FALSE(top.isEmpty());
    // With top alignment the text starts at the margin of 15 and ends near it.
    EXPECT_GE(top.top(), 15);
    EXPECT_LE(top.bottom(), 60);
    // Empty text and a size class outside 0..2 must both leave the picture black.
    d.strText.clear();
    EXPECT_TRUE(PaintedBounds(d).isEmpty());
    d.strText = "Quietra";
    d.iSubtitleSize = -1;
    EXPECT_TRUE(PaintedBounds(d).isEmpty());
}
