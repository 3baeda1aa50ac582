// The compare dock: the split line's geometry and mouse rules, the luminance handles, and the
// dock driven offscreen over a fake main window's pictures.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "ViewsTestSupport.h"
#include "views/CompareDock.h"

namespace {

// A split line over a picture of the given inclusive right and bottom edge at (0, 0).
SCompareSplitLine LineOver(int right, int bottom, int orientation, float position) {
    SCompareSplitLine s;
    s.Reset();
    Helper::SRangedRect r(0, right + 1, 0, bottom + 1);
    r.Set(0, 0, right + 1, bottom + 1);  // exclusive edges, as the letterbox gives them
    s.SetImageRect(r);
    s.orientation = orientation;
    s.position.SetValue(position);
    return s;
}

}  // namespace

TEST(CompareSplitLine, SegmentByOrientationAndPosition) {
    struct Case {
        int right, bottom, orientation;
        float position;
        QLine expected;
    };
    const Case cases[] = {
        // 281 columns (0..280): the middle column is 140; the ends stop 10 pixels inside.
        {280, 100, 1, 0.5f, QLine(140, 0, 140, 100)},
        {280, 100, 1, 0.0f, QLine(10, 0, 10, 100)},
        {280, 100, 1, 1.0f, QLine(270, 0, 270, 100)},
        // Horizontal: position 0 at the bottom, growing upwards.
        {280, 100, 2, 0.0f, QLine(0, 90, 280, 90)},
        {280, 100, 2, 0.75f, QLine(0, 25, 280, 25)},
        {280, 100, 2, 1.0f, QLine(0, 10, 280, 10)},
        // Travel 20 (vertical) or 39.6 (diagonal of 28 x 28): always through the centre.
        {20, 100, 1, 0.0f, QLine(10, 0, 10, 100)},
        {20, 100, 1, 1.0f, QLine(10, 0, 10, 100)},
        {30, 100, 1, 1.0f, QLine(20, 0, 20, 100)},  // travel 30: 10 from the right edge
        {28, 28, 4, 0.0f, QLine(0, 0, 28, 28)},
        // Diagonals through the middle of a square.
        {100, 100, 4, 0.5f, QLine(0, 0, 100, 100)},
        {100, 100, 3, 0.5f, QLine(100, 0, 0, 100)},
    };
    for (const Case& c : cases) {
        const SCompareSplitLine s = LineOver(c.right, c.bottom, c.orientation, c.position);
        EXPECT_EQ(s.Segment(), c.expected) << c.right << "x" << c.bottom << " o" << c.orientation << " p"
                                           << c.position;
    }
    // Diagonal 4 at position 0 crosses the path 20 pixels from the bottom-left corner (0, 100):
    // at (14.1, 85.9), so the clipped line runs from (0, 72) to (28, 100).
    const SCompareSplitLine low = LineOver(100, 100, 4, 0.0f);
    EXPECT_EQ(low.SegmentCentre(), QPoint(14, 86));
    EXPECT_EQ(low.Segment(), QLine(0, 72, 28, 100));
}

TEST(CompareSplitLine, NoPictureNoLine) {
    SCompareSplitLine s = LineOver(280, 8, 1, 0.5f);  // 9 rows: under 10
    EXPECT_FALSE(s.HasImageRect());
    EXPECT_EQ(s.TravelLength(), 0.0f);
    Helper::SRangedPointF a, b;
    s.RelativeEndPoints(a, b);
    EXPECT_EQ(a.X().Value() + a.Y().Value() + b.X().Value() + b.Y().Value(), 0.0f);
    s.MousePress(QPoint(3, 3), true);
    EXPECT_FALSE(s.dragging);
    EXPECT_EQ(s.position.Value(), 0.5f);
}

TEST(CompareSplitLine, ClickJumpsAndDragsInOnePress) {
    SCompareSplitLine s = LineOver(280, 100, 1, 0.5f);
    Helper::SRangedPointF a, b;
    s.RelativeEndPoints(a, b);
    EXPECT_FLOAT_EQ(a.X().Value(), 0.5f);
    EXPECT_FLOAT_EQ(b.Y().Value(), 1.0f);

    s.MouseMove(QPoint(200, 50), false);  // 60 pixels away: not grabbed
    EXPECT_FALSE(s.hover);
    s.MousePress(QPoint(200, 50), true);
    EXPECT_TRUE(s.dragging);
    EXPECT_EQ(s.Segment().x1(), 200);
    EXPECT_NEAR(s.position.Value(), 200.0f / 280.0f, 1e-5f);
    s.MouseMove(QPoint(220, 70), true);
    EXPECT_EQ(s.Segment().x1(), 220);
    s.MouseRelease(QPoint(220, 70), true);
    EXPECT_FALSE(s.dragging);
    EXPECT_TRUE(s.hover);  // the line ended under the mouse

    // Within 12 pixels the line is grabbed where it is: the offset keeps it from jumping.
    s.MouseMove(QPoint(230, 40), false);
    EXPECT_TRUE(s.hover);
    s.MousePress(QPoint(230, 40), true);
    EXPECT_EQ(s.dragOffsetX, 10);
    s.MouseMove(QPoint(240, 40), true);
    EXPECT_EQ(s.Segment().x1(), 230);
    s.Leave();
    EXPECT_FALSE(s.dragging || s.hover);

    // A held button outside a drag changes neither hover nor position.
    s.MouseMove(QPoint(231, 40), true);
    EXPECT_FALSE(s.hover);
    EXPECT_EQ(s.Segment().x1(), 230);
    // Other buttons are ignored.
    s.MousePress(QPoint(100, 40), false);
    EXPECT_EQ(s.Segment().x1(), 230);
}

TEST(LuminanceHandles, GeometryPushAndLimits) {
    // Strip of 230 pixels: levels over 222 pixels from x = 4.
    EXPECT_EQ(SLuminanceHandles::LevelToX(230, 0.0f), 4);
    EXPECT_EQ(SLuminanceHandles::LevelToX(230, 1.0f), 225);
    EXPECT_EQ(SLuminanceHandles::LevelToX(230, 0.5f), 115);
    EXPECT_FLOAT_EQ(SLuminanceHandles::XToLevel(230, 115), 111.0f / 222.0f);
    // The last column a handle reaches is w - 5: level 221 / 222.
    EXPECT_FLOAT_EQ(SLuminanceHandles::XToLevel(230, 500), 221.0f / 222.0f);
    for (int x : {-5, 0, 4, 8, 100}) EXPECT_EQ(SLuminanceHandles::XToLevel(8, x), 0.0f) << x;

    SLuminanceHandles h;
    EXPECT_FLOAT_EQ(h.Value(0).Value(), 1.0f / 22.0f);
    EXPECT_FLOAT_EQ(h.Value(1).Value(), 21.0f / 22.0f);
    h.SetValue(0, 0.4f);
    h.SetValue(1, 0.6f);
    // Dragging handle 1 (x 137) down to 0.3 (x 71) pushes handle 0 from 0.4 to 0.25.
    h.MouseMove(137, 230, false);
    EXPECT_TRUE(h.hover[1]);
    h.MousePress(137, 230, true);
    h.MouseMove(71, 230, true);
    EXPECT_NEAR(h.Value(1).Value(), 0.3f, 1.0f / 222.0f);
    EXPECT_NEAR(h.Value(0).Value(), h.Value(1).Value() - 0.05f, 1e-6f);
    // Handle 1 cannot go below 0.05; handle 0 then sits at 0.
    h.MouseMove(-300, 230, true);
    EXPECT_FLOAT_EQ(h.Value(1).Value(), 0.05f);
    EXPECT_FLOAT_EQ(h.Value(0).Value(), 0.0f);
    h.MouseRelease(-300, 230, true);

    // Handle 0 cannot go above 0.95 (handle 1 pushed to 1).
    h.SetValue(0, 0.5f);
    h.MouseMove(115, 230, false);
    ASSERT_TRUE(h.hover[0]);
    h.MousePress(115, 230, true);
    h.MouseMove(900, 230, true);
    EXPECT_FLOAT_EQ(h.Value(0).Value(), 0.95f);
    EXPECT_FLOAT_EQ(h.Value(1).Value(), 1.0f);
    h.MouseRelease(900, 230, true);

    // Double click on the hovered handle 0: back to 1/22; handle 1 stays where it is.
    h.SetValue(0, 0.5f);
    h.SetValue(1, 0.8f);
    h.MouseMove(115, 230, false);
    EXPECT_TRUE(h.DoubleClick());
    EXPECT_FLOAT_EQ(h.Value(0).Value(), 1.0f / 22.0f);
    EXPECT_FLOAT_EQ(h.Value(1).Value(), 0.8f);
    h.MouseMove(60, 230, false);
    EXPECT_FALSE(h.DoubleClick());
}

namespace {

class CFakeCompareHost : public ICompareDockHost {
public:
    std::vector<uint16_t> before, after;
    int width = 0, height = 0, afterWidth = 0;
    int calls = 0;
    void Fill(int w, int h) {
        width = afterWidth = w;
        height = h;
        before.assign(size_t(w) * h * 3, 10000);
        after.assign(size_t(w) * h * 3, 50000);
    }
    SCompareDockPictures ComparePictures() const override {
        ++const_cast<CFakeCompareHost*>(this)->calls;
        SCompareDockPictures p;
        if (width <= 0) return p;
        p.before = before.data();
        p.beforeWidth = width;
        p.beforeHeight = height;
        p.after = after.data();
        p.afterWidth = afterWidth;
        p.afterHeight = height;
        return p;
    }
};

}  // namespace

TEST(CompareDock, LockingDrawsNothingAndOneUnlockEndsIt) {
    ViewsApplication();
    CFakeCompareHost host;
    host.Fill(97, 61);
    CCompareDockWidget dock(host);
    dock.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    const int drawn = dock.RedrawCount();
    EXPECT_GT(drawn, 0);
    EXPECT_TRUE(dock.OrientationButton(0)->isEnabled());

    dock.SetUpdateLocked(true, false);
    dock.SetUpdateLocked(true, false);
    dock.OnFlipSide(true);
    EXPECT_TRUE(dock.IsFlipped());
    EXPECT_FALSE(dock.UpdateIfVisible() && dock.RedrawCount() != drawn);
    EXPECT_EQ(dock.RedrawCount(), drawn);
    dock.SetUpdateLocked(false, false);  // one unlock ends both locks, and draws nothing
    EXPECT_FALSE(dock.IsUpdateLocked());
    EXPECT_EQ(dock.RedrawCount(), drawn);
    dock.OnLuminanceEnable(false);
    EXPECT_EQ(dock.RedrawCount(), drawn + 1);
}

TEST(CompareDock, LuminanceModesCycleAndResetRestores) {
    ViewsApplication();
    CFakeCompareHost host;
    host.Fill(97, 61);
    CCompareDockWidget dock(host);
    dock.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    EXPECT_FALSE(dock.LuminanceModeButton()->isEnabled());
    EXPECT_EQ(dock.LuminanceMode(), 0);
    QTest::mouseClick(dock.LuminanceToggle(), Qt::LeftButton);
    ASSERT_TRUE(dock.LuminanceModeButton()->isEnabled());
    std::vector<int> modes{dock.LuminanceMode()};
    std::vector<QString> icons;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(dock.LuminanceModeButton(), Qt::LeftButton);
        modes.push_back(dock.LuminanceMode());
        icons.push_back(dock.LuminanceModeButton()->property("iconName").toString());
    }
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(icons.back(), "CompareLuminanceSelect1");
    EXPECT_EQ(icons.front(), "CompareLuminanceSelect2");

    // Diagonal, flipped, handles moved; a reset puts everything back.
    QTest::mousePress(dock.OrientationButton(2), Qt::LeftButton);
    QTest::mouseRelease(dock.OrientationButton(2), Qt::LeftButton);
    EXPECT_EQ(dock.SplitLabel()->SplitLine().orientation, 3);
    QTest::mouseClick(dock.FlipButton(), Qt::LeftButton);
    EXPECT_EQ(dock.OrientationButton(0)->property("iconName").toString(), "CompareVertikalFlipped");
    dock.LuminanceLabel()->SetHandleValue(0, 0.5f);
    dock.Reset();
    const SCompareSplitLine& s = dock.SplitLabel()->SplitLine();
    EXPECT_EQ(s.orientation, 1);
    EXPECT_EQ(s.position.Value(), 0.5f);
    EXPECT_FALSE(dock.IsFlipped());
    EXPECT_FALSE(dock.FlipButton()->isChecked());
    EXPECT_TRUE(dock.OrientationButton(0)->isChecked());
    EXPECT_EQ(dock.OrientationButton(0)->property("iconName").toString(), "CompareVertikal");
    EXPECT_EQ(dock.LuminanceModeIndex(), 0);
    EXPECT_FLOAT_EQ(dock.LuminanceLabel()->GetHandleValue(0).Value(), 1.0f / 22.0f);
}

TEST(CompareDock, SplitViewKeepsItsPixmapForUnequalPicturesAndDragsTheLine) {
    ViewsApplication();
    CFakeCompareHost host;
    host.Fill(97, 61);
    CCompareDockWidget dock(host);
    dock.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    CCompareLabel* label = dock.SplitLabel();
    const qint64 key = label->pixmap().cacheKey();
    const QImage shown = label->pixmap().toImage();
    const QRect picture = label->SplitLine().imageRect.ToQRect();
    ASSERT_GT(picture.width(), 100);
    // Before (dark) left of the vertical line, after (bright) right of it.
    const int midY = picture.center().y();
    EXPECT_LT(qGray(shown.pixel(picture.left() + 20, midY)), qGray(shown.pixel(picture.right() - 20, midY)));

    host.afterWidth = 96;  // a series half loaded
    dock.UpdateView();
    EXPECT_EQ(label->pixmap().cacheKey(), key);

    host.afterWidth = 97;
    const int x = picture.left() + picture.width() / 4;
    QTest::mouseMove(label, QPoint(x, midY));
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(x, midY));
    EXPECT_TRUE(label->SplitLine().dragging);
    EXPECT_EQ(label->SplitLine().Segment().x1(), x);
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(x, midY));

    // A picture too flat for a line: no line, orientation buttons off.
    host.Fill(1000, 10);
    dock.UpdateView();
    EXPECT_FALSE(label->SplitLine().HasImageRect());
    EXPECT_FALSE(dock.OrientationButton(1)->isEnabled());
}
