// The colour wheel widget of an open, active layer driven by scripted mouse sequences (events
// sent straight to the 322 x 322 wheel; the list's update runs on every SigUpdate as in the
// dialog), its grey look while inactive and the shared pictures that the last wheel frees.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "LayerTestSupport.h"
#include "colormodule/layers/ColorImage.h"
#include "colormodule/layers/ColorLayer.h"

using namespace ColorModule;

namespace {

using Flags = std::vector<unsigned>;

// The point at a hue and a distance from the wheel's centre (161, 161).
QPointF At(float hue, float radius) {
    const double a = (90.0 - 360.0 * double(hue)) * std::numbers::pi / 180.0;
    return QPointF(161.0 + radius * std::cos(a), 161.0 - radius * std::sin(a));
}

struct SWheelRig : SListRig {
    CColorLayer* layer = nullptr;
    CColorImage* wheel = nullptr;
    SWheelRig() {
        list.OnAddLayer();
        layer = Layer(0);
        layer->OnLayerActive(true);
        wheel = layer->Wheel();
        flags.clear();
    }
    const SLayerData& Data() const { return layer->Data(); }
};

}  // namespace

TEST(ColorWheelWidget, SpokeDragWithRealTimeOffAsksForTheWheelOnlyUntilRelease) {
    SWheelRig rig;
    ASSERT_EQ(rig.wheel->size(), QSize(322, 322));
    MoveTo(rig.wheel, At(0.95f, 100.0f));
    EXPECT_EQ(rig.wheel->HoverPart(), 1);  // the start spoke
    Press(rig.wheel, At(0.95f, 100.0f));
    EXPECT_EQ(rig.wheel->DragPart(), 1);
    MoveTo(rig.wheel, At(0.9f, 100.0f), true);
    EXPECT_NEAR(rig.Data().hueStart, 0.9f, 1e-4f);
    EXPECT_NEAR(rig.Data().srcHue, 0.975f, 1e-4f);  // the centre follows
    MoveTo(rig.wheel, At(0.8f, 30.0f), true);      // over the hub: nothing
    EXPECT_NEAR(rig.Data().hueStart, 0.9f, 1e-4f);
    Release(rig.wheel, At(0.8f, 30.0f));
    EXPECT_EQ(rig.wheel->DragPart(), 0);
    EXPECT_EQ(rig.flags, (Flags{0, 0, 16, 16, 115}));
    // The spoke dragged clockwise past the end: 0.05 wide, ending at the old end.
    MoveTo(rig.wheel, At(0.9f, 100.0f));
    Press(rig.wheel, At(0.9f, 100.0f));
    MoveTo(rig.wheel, At(0.1f, 100.0f), true);
    Release(rig.wheel, At(0.1f, 100.0f));
    const float start = rig.Data().hueStart;  // 0, or just below 1 from the wrap
    EXPECT_LT(std::min(start, 1.0f - start), 1e-4f) << start;
    EXPECT_NEAR(rig.Data().hueEnd, 0.05f, 1e-4f);
}

TEST(ColorWheelWidget, SelectionDragWithRealTimeOnRecalculatesOnEveryMove) {
    SWheelRig rig;
    rig.host.realtime = true;
    MoveTo(rig.wheel, At(0.0f, 143.0f));
    EXPECT_EQ(rig.wheel->HoverPart(), 5);
    Press(rig.wheel, At(0.0f, 143.0f));
    MoveTo(rig.wheel, At(0.25f, 143.0f), true);
    MoveTo(rig.wheel, At(0.5f, 143.0f), true);
    Release(rig.wheel, At(0.5f, 143.0f));
    EXPECT_EQ(rig.flags, (Flags{0, 0, 115, 115, 115}));
    EXPECT_NEAR(rig.Data().hueStart, 0.45f, 1e-4f);
    EXPECT_NEAR(rig.Data().hueEnd, 0.55f, 1e-4f);
    EXPECT_NEAR(rig.Data().satMin, 0.8f, 1e-4f);
    EXPECT_NEAR(rig.Data().satMax, 1.0f, 1e-4f);
}

TEST(ColorWheelWidget, DoubleClicksRestoreTheSaturationBounds) {
    SWheelRig rig;
    SLayerData& d = rig.layer->Data();
    d.satMin = 0.3f;
    d.satMax = 0.6f;  // arcs at radius 73.3 and 108.3
    d.UpdateCenters();
    struct Case { float radius; int part; float smin, smax; bool signal; } cases[] = {
        {90.0f, 5, 0.1f, 1.0f, true},    // the selection: both
        {73.3f, 3, 0.1f, 0.6f, true},    // the minimum arc
        {108.3f, 4, 0.3f, 1.0f, true},   // the maximum arc
        {140.0f, 0, 0.3f, 0.6f, false},  // outside every grip
    };
    for (const Case& c : cases) {
        d.satMin = 0.3f;
        d.satMax = 0.6f;
        d.UpdateCenters();
        MoveTo(rig.wheel, At(0.0f, c.radius));
        ASSERT_EQ(rig.wheel->HoverPart(), c.part) << c.radius;
        rig.flags.clear();
        // The double click says 115 when it changed something; its base handler then starts a
        // drag as a press does (0), which the release ends.
        DoubleClick(rig.wheel, At(0.0f, c.radius));
        EXPECT_NEAR(d.satMin, c.smin, 1e-6f) << c.radius;
        EXPECT_NEAR(d.satMax, c.smax, 1e-6f) << c.radius;
        EXPECT_EQ(rig.flags, c.signal ? (Flags{115, 0}) : Flags{0}) << c.radius;
        Release(rig.wheel, At(0.0f, c.radius));
    }
    // A second double click keeps the full range.
    MoveTo(rig.wheel, At(0.0f, 90.0f));
    for (int i = 0; i < 2; ++i) {
        DoubleClick(rig.wheel, At(0.0f, 90.0f));
        Release(rig.wheel, At(0.0f, 90.0f));
        EXPECT_NEAR(d.satMin, 0.1f, 1e-5f);
        EXPECT_NEAR(d.satMax, 1.0f, 1e-5f);
    }
    // Leaving drops the hover.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(rig.wheel, &leave);
    EXPECT_FALSE(rig.wheel->IsMouseInside());
    EXPECT_EQ(rig.wheel->HoverPart(), 0);
}

TEST(ColorWheelWidget, InactiveWheelIsGreyAndTurnsColouredWhenActivated) {
    SWheelRig rig;
    rig.list.Update(kUpdateResultWheel);  // build the pictures
    const QPoint green = At(0.33f, 100.0f).toPoint();
    const QImage coloured = rig.wheel->grab().toImage();
    const QColor c = coloured.pixelColor(green);
    EXPECT_GT(c.green(), c.red() + 40) << c.name().toStdString();
    rig.layer->OnLayerActive(false);
    const QImage grey = rig.wheel->grab().toImage();
    const QColor g = grey.pixelColor(green);
    EXPECT_EQ(g.red(), g.green());
    EXPECT_EQ(g.green(), g.blue());
    EXPECT_GT(g.red(), 10);
    EXPECT_TRUE(rig.wheel->IsGreyPictureValid());
    rig.layer->OnLayerActive(true);
    const QColor again = rig.wheel->grab().toImage().pixelColor(green);
    EXPECT_EQ(again, c);
    EXPECT_FALSE(rig.wheel->IsGreyPictureValid());
}

TEST(ColorWheelWidget, TheLastWheelFreesTheSharedPictures) {
    ASSERT_EQ(CColorImage::InitCount(), 0);
    {
        SListRig rig;
        rig.list.AddLayer();
        rig.list.OnAddLayer();
        EXPECT_EQ(CColorImage::InitCount(), 2);
        rig.list.Update(kUpdateResultWheel);
        EXPECT_TRUE(CColorImage::HasSharedResources());
        EXPECT_EQ(CColorImage::SharedBaseRing().size(), QSize(322, 322));
        EXPECT_EQ(CColorImage::SharedBackground().size(), QSize(322, 322));
        testing::internal::CaptureStdout();
        rig.list.OnRemoveLayer(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("ColorModule::CColorImage::~CColorImage() - Init count: 1"), std::string::npos) << out;
        EXPECT_EQ(out.find("Shared resources destroyed."), std::string::npos) << out;
        EXPECT_TRUE(CColorImage::HasSharedResources());
        testing::internal::CaptureStdout();
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ColorModule::CColorImage::~CColorImage() - Init count: 0"), std::string::npos) << out;
    EXPECT_NE(out.find("ColorModule::CColorImage::CleanUp() -> Shared resources destroyed."), std::string::npos)
        << out;
    EXPECT_FALSE(CColorImage::HasSharedResources());
    EXPECT_EQ(CColorImage::InitCount(), 0);
    // A wheel that goes when nothing is shared says so.
    testing::internal::CaptureStdout();
    { SListRig rig; rig.list.AddLayer(); }
    const std::string none = testing::internal::GetCapturedStdout();
    EXPECT_NE(none.find("Didn't find any shared resources."), std::string::npos) << none;
}
