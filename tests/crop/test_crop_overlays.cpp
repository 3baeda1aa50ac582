// What the crop view draws over the picture, painted into a black image: helper lines at their
// columns and rows, the centre marking's size limit, and the golden spiral's orientation and
// flips.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "batch/crop/CropData.h"
#include "batch/crop/CropFrame.h"

namespace {

SBoundedRect Area(int w, int h) {
    SBoundedRect a;
    a.right = a.hMax = w;
    a.bottom = a.vMax = h;
    return a;
}

void Prepare(CCropFrame& f, int w, int h) {
    f.settings.unit = 4;
    f.Reset();
    f.SetImageRect(Area(w + 1, h + 1));
    f.UpdateHandles();
}

void SetCrop(CCropFrame& f, float l, float t, float r, float b) {
    Helper::SRangedRectF rel(0, 1, 0, 1);
    rel.SetRect(l, t, r, b);
    f.SetRelativeCropRect(rel);
    f.UpdateHandles();
}

QImage Paint(CCropFrame& f, const SCropData& d, int w, int h) {
    QImage image(w + 1, h + 1, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    f.Paint(p, d, Qt::red);
    p.end();
    return image;
}

bool IsLightGrey(QRgb c) { return qRed(c) == 192 && qGreen(c) == 192 && qBlue(c) == 192; }
bool IsWhiteish(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; }

int LightGreyInColumn(const QImage& im, int x, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) n += IsLightGrey(im.pixel(x, y));
    return n;
}
int LightGreyInRow(const QImage& im, int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += IsLightGrey(im.pixel(x, y));
    return n;
}
bool WhiteNear(const QImage& im, int cx, int cy, int radius) {
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if (IsWhiteish(im.pixel(x, y))) return true;
    return false;
}

}  // namespace

TEST(CropOverlays, HelperLinesAtRoundedFractions) {
    // Picture 300 x 200, crop the whole picture.
    struct SCase {
        float ratio;
        int x1, x2, y1, y2;
    } cases[] = {
        {0.33333334f, 100, 200, 67, 133},   // 300/3, 200/3 = 66.67, 133.33
        {0.38196602f, 115, 185, 76, 124},   // 114.59, 185.41, 76.39, 123.61
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.ratio);
        CCropFrame f;
        Prepare(f, 300, 200);
        SCropData d;
        d.iHelperLines = 1;
        d.fHelperRatio = c.ratio;
        const QImage im = Paint(f, d, 300, 200);
        for (int x : {c.x1, c.x2}) {
            EXPECT_GT(LightGreyInColumn(im, x, 20, 180), 40) << x;
            // Beside the line only the two crossing horizontal lines (the shadow is dark grey).
            EXPECT_LE(LightGreyInColumn(im, x - 1, 20, 180), 2) << x;
            EXPECT_LE(LightGreyInColumn(im, x + 1, 20, 180), 2) << x;
        }
        for (int y : {c.y1, c.y2}) {
            EXPECT_GT(LightGreyInRow(im, y, 20, 280), 60) << y;
            EXPECT_LE(LightGreyInRow(im, y - 1, 20, 280), 2) << y;
        }
    }
    // No ratio: no lines.
    CCropFrame f;
    Prepare(f, 300, 200);
    SCropData d;
    d.iHelperLines = 1;
    d.fHelperRatio = -1.0f;
    const QImage im = Paint(f, d, 300, 200);
    EXPECT_EQ(LightGreyInColumn(im, 100, 20, 180), 0);
}

TEST(CropOverlays, CentreMarkingNeeds120PixelsWithHelperLines) {
    struct SCase {
        int side, helperLines;
        bool circle, diagonals;
    } cases[] = {
        {119, 1, false, false},
        {119, 0, true, false},
        {120, 1, true, true},
        {120, 0, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.helperLines);
        CCropFrame f;
        Prepare(f, 400, 400);
        SetCrop(f, 0.25f, 0.25f, (100.0f + float(c.side)) / 400.0f, (100.0f + float(c.side)) / 400.0f);
        ASSERT_EQ(f.CropRect().right, 100 + c.side);
        SCropData d;
        d.bCenterMarking = true;
        d.iHelperLines = c.helperLines;
        d.fHelperRatio = c.helperLines ? 0.33333334f : -1.0f;
        const QImage im = Paint(f, d, 400, 400);
        const int centre = Helper::RoundToInt(float(200 + c.side) / 2.0f);
        EXPECT_EQ(WhiteNear(im, centre + 6, centre, 1), c.circle);
        // A diagonal line (white over its shadow at half opacity: about 80 grey) 30 pixels from the top-left corner.
        bool diagonal = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QRgb p = im.pixel(130 + dx, 130 + dy);
                diagonal |= qRed(p) > 60 && qRed(p) == qGreen(p);
            }
        EXPECT_EQ(diagonal, c.diagonals);
    }
}

TEST(CropOverlays, SpiralOrientationKeepsItsSideNearSquare) {
    CCropFrame f;
    Prepare(f, 1000, 1000);
    SCropData d;
    d.iHelperLines = 2;
    d.fHelperRatio = 0.38196602f;
    // Height 500; widths give the aspect 1.02, 0.97, 0.94, 1.04, 1.06, 0.97.
    struct SStep {
        int width, orientation;
    } steps[] = {{510, 0}, {485, 0}, {470, 1}, {520, 1}, {530, 0}, {485, 0}};
    for (const SStep& s : steps) {
        SCOPED_TRACE(s.width);
        SetCrop(f, 0.1f, 0.25f, (100.0f + float(s.width)) / 1000.0f, 0.75f);
        ASSERT_EQ(f.CropRect().Width(), s.width);
        f.GoldenSpiral(d);
        EXPECT_EQ(f.spiralOrientation, s.orientation);
    }
    // A reset forgets the side: 0.97 then starts tall.
    f.Reset();
    Prepare(f, 1000, 1000);
    SetCrop(f, 0.1f, 0.25f, 0.585f, 0.75f);
    f.GoldenSpiral(d);
    EXPECT_EQ(f.spiralOrientation, 1);
}

TEST(CropOverlays, SpiralPiecesAndBothFlips) {
    CCropFrame f;
    Prepare(f, 800, 500);
    SCropData d;
    d.iHelperLines = 2;
    d.fHelperRatio = 0.38196602f;
    const std::vector<CCropFrame::SSpiralArc> plain = f.GoldenSpiral(d);
    ASSERT_GE(plain.size(), 6u);
    // Wide crop: kind 0 keeps the left 61.8 % (cut at 0 + round(800 x 0.618) = 494), then a
    // top piece of the rest, then a right piece, then a bottom piece.
    EXPECT_EQ(plain[0].piece, QRect(QPoint(0, 0), QPoint(494, 500)));
    for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(plain[i].kind, int(i % 4)) << i;
    d.bHelperFlipX = d.bHelperFlipY = true;
    const std::vector<CCropFrame::SSpiralArc> flipped = f.GoldenSpiral(d);
    ASSERT_EQ(flipped.size(), plain.size());
    // Cut at round(800 x 0.382) = 306: the same 61.8 % piece, now on the right.
    EXPECT_EQ(flipped[0].piece, QRect(QPoint(306, 0), QPoint(800, 500)));
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(flipped[i].kind, (plain[i].kind + 2) % 4) << i;
        EXPECT_NEAR(flipped[i].piece.width(), plain[i].piece.width(), 1) << i;
        EXPECT_NEAR(flipped[i].piece.height(), plain[i].piece.height(), 1) << i;
    }
    // A crop without positive size: no spiral.
    CCropFrame empty;
    EXPECT_TRUE(empty.GoldenSpiral(d).empty());
}
