// The colour wheel's geometry, hit tests, editing rules and drags as plain functions, with
// values worked out by hand for the 322 x 322 wheel: centre (161, 161), outer radius 155, hub
// radius 50, so a saturation s lies at radius 50 + (s - 0.1) / 0.9 x 105.
#include <gtest/gtest.h>

#include <QSize>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "colormodule/layers/WheelGeometry.h"

using namespace ColorModule::Wheel;

namespace {

const SGeometry kWheel = SGeometry::ForSize(QSize(322, 322));

// The point at a hue and a distance from the centre (hue 0 straight up, growing clockwise).
QPointF At(float hue, float radius) {
    const double a = (90.0 - 360.0 * double(hue)) * std::numbers::pi / 180.0;
    return QPointF(161.0 + radius * std::cos(a), 161.0 - radius * std::sin(a));
}

float SatRadius(float s) { return 50.0f + (s - 0.1f) / 0.9f * 105.0f; }

SRange Range(float hs, float he, float smin, float smax) { return SRange{hs, he, smin, smax}; }

// Hues compare around the circle: 0.9999999 lies next to 0.
float HueGap(float a, float b) {
    const float d = std::fabs(a - b);
    return std::min(d, 1.0f - d);
}

void ExpectRange(const SRange& r, float hs, float he, float smin, float smax, float tol) {
    EXPECT_NEAR(HueGap(r.hueStart, hs), 0.0f, tol) << r.hueStart << " for " << hs;
    EXPECT_NEAR(HueGap(r.hueEnd, he), 0.0f, tol) << r.hueEnd << " for " << he;
    EXPECT_NEAR(r.satMin, smin, tol);
    EXPECT_NEAR(r.satMax, smax, tol);
}

}  // namespace

TEST(ColorWheelGeometry, CentreAndRadiusFollowTheWidgetSize) {
    struct Case { QSize size; QPointF centre; float radius; } cases[] = {
        {QSize(322, 322), QPointF(161, 161), 155.0f},
        {QSize(321, 321), QPointF(160, 160), 155.0f},  // round(160.5) - 6
        {QSize(300, 200), QPointF(150, 100), 94.0f},   // the shorter side counts
    };
    for (const Case& c : cases) {
        const SGeometry g = SGeometry::ForSize(c.size);
        EXPECT_EQ(g.centre, c.centre) << c.size.width();
        EXPECT_EQ(g.radius, c.radius) << c.size.width();
    }
}

TEST(ColorWheelGeometry, SaturationAndRadiusMapBothWaysWithinTheRing) {
    struct Case { float saturation; float radius; } toRadius[] = {
        {0.1f, 50.0f}, {0.55f, 102.5f}, {1.0f, 155.0f}, {0.0f, 50.0f}, {1.5f, 155.0f}, {-1.0f, 50.0f},
    };
    for (const Case& c : toRadius) EXPECT_NEAR(RadiusOfSat(kWheel, c.saturation), c.radius, 1e-4f) << c.saturation;
    struct Back { float radius; float saturation; } toSat[] = {
        {102.5f, 0.55f}, {50.0f, 0.1f}, {20.0f, 0.1f}, {155.0f, 1.0f}, {400.0f, 1.0f}, {120.0f, 0.7f},
    };
    for (const Back& c : toSat) EXPECT_NEAR(SatOfRadius(kWheel, c.radius), c.saturation, 1e-5f) << c.radius;
}

TEST(ColorWheelGeometry, HueRunsClockwiseFromRedAtTheTop) {
    struct Case { QPointF point; float hue; } cases[] = {
        {QPointF(161, 61), 0.0f},    // above
        {QPointF(261, 161), 0.25f},  // right
        {QPointF(161, 261), 0.5f},   // below
        {QPointF(61, 161), 0.75f},   // left
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(HueOfAngle(AngleAt(kWheel, c.point)), c.hue, 1e-6f) << c.hue;
        EXPECT_NEAR(AngleOfHue(c.hue), AngleAt(kWheel, c.point), 1e-4f) << c.hue;
    }
}

TEST(ColorWheelGeometry, HueDistanceIsTheForwardWidthAndTheCentreFollowsAWrappedRange) {
    struct Case { float a, b, width; } widths[] = {
        {0.95f, 0.05f, 0.1f}, {0.2f, 0.5f, 0.3f}, {0.5f, 0.2f, 0.7f}, {0.3f, 0.3f, 0.0f},
        {-0.2f, 0.1f, 0.1f},  // the start is first limited to 0
    };
    for (const Case& c : widths) EXPECT_NEAR(HueDistance(c.a, c.b), c.width, 1e-6f) << c.a << " " << c.b;
    EXPECT_NEAR(HueCentre(Range(0.95f, 0.05f, 0.8f, 1.0f)), 0.0f, 1e-6f);
    EXPECT_NEAR(HueCentre(Range(0.2f, 0.4f, 0.8f, 1.0f)), 0.3f, 1e-6f);
    EXPECT_NEAR(HueCentre(Range(0.9f, 0.2f, 0.8f, 1.0f)), 0.05f, 1e-6f);
    // The centre handle of the default red selection: straight up at the radius of 0.9.
    const QPointF k = CentreHandle(kWheel, Range(0.95f, 0.05f, 0.8f, 1.0f));
    EXPECT_NEAR(k.x(), 161.0, 1e-3);
    EXPECT_NEAR(k.y(), 161.0 - SatRadius(0.9f), 1e-3);
}

TEST(ColorWheelGeometry, HueSpokeCoversTheRingFromTheHubToBeyondTheEdge) {
    struct Case { QPointF point; bool on; } cases[] = {
        {QPointF(161, 61), true},      // on the spoke of hue 0
        {QPointF(168, 61), true},      // 7 pixels beside it
        {QPointF(170, 61), false},     // 9 pixels beside it
        {QPointF(161, 121), false},    // over the hub (distance 40)
        {QPointF(161, 110), true},     // just outside the hub (distance 51)
        {QPointF(161, -1), true},      // 7 pixels beyond the outer edge
        {QPointF(161, -4), false},     // 10 pixels beyond
        {QPointF(161, 261), false},    // the opposite side
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsOnHueHandle(kWheel, c.point, 7.5f, 0.0f), c.on) << c.point.x() << "," << c.point.y();
    // The same spoke turned to hue 0.25 lies on the right.
    EXPECT_TRUE(IsOnHueHandle(kWheel, QPointF(261, 161), 7.5f, 0.25f));
    EXPECT_FALSE(IsOnHueHandle(kWheel, QPointF(161, 61), 7.5f, 0.25f));
}

TEST(ColorWheelGeometry, SectorAndBandOfAWrappedAndAPlainRange) {
    const SRange red = Range(0.95f, 0.05f, 0.8f, 1.0f);  // through red, radius 131.67..155
    const SRange green = Range(0.3f, 0.4f, 0.1f, 0.5f);  // radius 50..96.67
    struct Case { const SRange* range; float hue; float radius; bool sector; bool selection; } cases[] = {
        {&red, 0.0f, 140.0f, true, true},     {&red, 0.04f, 140.0f, true, true},
        {&red, 0.96f, 140.0f, true, true},    {&red, 0.06f, 140.0f, false, false},
        {&red, 0.94f, 140.0f, false, false},  {&red, 0.0f, 120.0f, true, false},
        {&red, 0.5f, 140.0f, false, false},   {&green, 0.35f, 80.0f, true, true},
        {&green, 0.35f, 100.0f, true, false}, {&green, 0.0f, 80.0f, false, false},
        {&green, 0.45f, 80.0f, false, false},
    };
    for (const Case& c : cases) {
        const QPointF p = At(c.hue, c.radius);
        EXPECT_EQ(IsInHueSector(kWheel, *c.range, p), c.sector) << c.hue << " " << c.radius;
        EXPECT_EQ(IsInSelection(kWheel, *c.range, p), c.selection) << c.hue << " " << c.radius;
    }
}

TEST(ColorWheelGeometry, PartUnderTheMouseTakesArcsBeforeSpokesBeforeTheSelection) {
    const SRange r = Range(0.95f, 0.05f, 0.8f, 1.0f);  // arcs at 131.67 and 155
    struct Case { float hue; float radius; int part; } cases[] = {
        {0.0f, 131.0f, eSAT_MIN},    {0.0f, 137.0f, eSAT_MIN},  {0.0f, 152.0f, eSAT_MAX},
        {0.95f, 100.0f, eHUE_START}, {0.05f, 100.0f, eHUE_END}, {0.0f, 143.0f, eSELECTION},
        {0.5f, 100.0f, eNONE},       {0.0f, 40.0f, eNONE},
        // Where an arc meets a spoke the spoke wins: the arcs ignore a mouse on a spoke.
        {0.95f, 131.67f, eHUE_START},
        // An arc outside the hue sector is no grip.
        {0.25f, 131.67f, eNONE},
    };
    for (const Case& c : cases) EXPECT_EQ(PartAt(kWheel, r, At(c.hue, c.radius)), c.part) << c.hue << " " << c.radius;
}

TEST(ColorWheelRules, HueRangeStaysBetweenOneTwentiethAndHalfTheCircle) {
    struct Case { bool start; float x; bool changed; float hs, he; } cases[] = {
        {true, 0.8f, true, 0.8f, 0.1f},     // 0.3 wide: taken as it is
        {true, 0.5f, true, 0.6f, 0.1f},     // would be 0.6 wide: 0.5
        {true, 0.15f, true, 0.05f, 0.1f},   // past the end: 0.05 wide, ending at the old end
        {true, 0.9f, false, 0.9f, 0.1f},    // unchanged
        {false, 0.3f, true, 0.9f, 0.3f},    // 0.4 wide
        {false, 0.5f, true, 0.9f, 0.4f},    // would be 0.6 wide: 0.5
        {false, 0.85f, true, 0.9f, 0.95f},  // back past the start: 0.05 after it
        {false, 0.1f, false, 0.9f, 0.1f},
    };
    for (const Case& c : cases) {
        SRange r = Range(0.9f, 0.1f, 0.3f, 0.7f);
        EXPECT_EQ(c.start ? SetHueStart(r, c.x) : SetHueEnd(r, c.x), c.changed) << c.start << " " << c.x;
        ExpectRange(r, c.hs, c.he, 0.3f, 0.7f, 1e-5f);
    }
}

TEST(ColorWheelRules, SaturationRangeStaysAtLeastOneFifthWideWithinTheRing) {
    struct Case { bool minimum; float smin, smax, x; bool changed; float rmin, rmax; } cases[] = {
        {true, 0.3f, 1.0f, 0.9f, true, 0.8f, 1.0f},    // 0.2 below the maximum at most
        {true, 0.3f, 1.0f, 0.05f, true, 0.1f, 1.0f},   // not below 0.1
        {true, 0.3f, 1.0f, 0.5f, true, 0.5f, 1.0f},
        {true, 0.8f, 1.0f, 0.9f, false, 0.8f, 1.0f},   // already at its limit
        {false, 0.1f, 0.8f, 0.05f, true, 0.1f, 0.3f},  // 0.2 above the minimum at least
        {false, 0.1f, 0.8f, 1.2f, true, 0.1f, 1.0f},   // not above 1
        {false, 0.9f, 1.0f, 0.95f, false, 0.9f, 1.0f}, // the minimum + 0.2 is cut at 1
    };
    for (const Case& c : cases) {
        SRange r = Range(0.95f, 0.05f, c.smin, c.smax);
        EXPECT_EQ(c.minimum ? SetSatMin(r, c.x) : SetSatMax(r, c.x), c.changed) << c.minimum << " " << c.x;
        ExpectRange(r, 0.95f, 0.05f, c.rmin, c.rmax, 1e-6f);
    }
}

TEST(ColorWheelRules, MovingTheSelectionKeepsBothWidths) {
    struct Case { float h, s; float hs, he, smin, smax; } cases[] = {
        {0.05f, 0.05f, 0.0f, 0.1f, 0.1f, 0.5f},    // the saturation centre cannot fall below 0.3
        {0.5f, 0.3f, 0.45f, 0.55f, 0.1f, 0.5f},
        {0.0f, 0.95f, 0.95f, 0.05f, 0.6f, 1.0f},   // nor rise above 0.8; the hue wraps
        {0.98f, 0.6f, 0.93f, 0.03f, 0.4f, 0.8f},
    };
    for (const Case& c : cases) {
        SRange r = Range(0.95f, 0.05f, 0.1f, 0.5f);
        MoveSelection(r, c.h, c.s);
        ExpectRange(r, c.hs, c.he, c.smin, c.smax, 1e-5f);
    }
}

TEST(ColorWheelDrag, SpokeDragMovesOneEndAndSnapsWhenItPassesTheOther) {
    const SRange start = Range(0.95f, 0.05f, 0.8f, 1.0f);
    const SDrag drag = StartDrag(kWheel, start, eHUE_START, At(0.95f, 140.0f));
    EXPECT_NEAR(drag.angleOffset, 18.0f, 1e-3f);   // the start spoke lies 18 degrees left of red
    EXPECT_NEAR(drag.halfHueWidth, 18.0f, 1e-3f);
    struct Case { float hue, radius; bool applied; float hs, he; } cases[] = {
        {0.9f, 140.0f, true, 0.9f, 0.05f},
        {0.9f, 60.0f, true, 0.9f, 0.05f},   // the radius does not matter outside the hub
        {0.9f, 30.0f, false, 0.95f, 0.05f}, // over the hub: nothing
        {0.1f, 140.0f, true, 0.0f, 0.05f},  // dragged clockwise past the end: 0.05 wide
    };
    for (const Case& c : cases) {
        SRange r = start;
        EXPECT_EQ(ApplyDrag(kWheel, r, drag, At(c.hue, c.radius)), c.applied) << c.hue;
        ExpectRange(r, c.hs, c.he, 0.8f, 1.0f, 1e-4f);
    }
    // The end spoke the other way.
    const SDrag end = StartDrag(kWheel, start, eHUE_END, At(0.05f, 140.0f));
    SRange r = start;
    EXPECT_TRUE(ApplyDrag(kWheel, r, end, At(0.2f, 100.0f)));
    ExpectRange(r, 0.95f, 0.2f, 0.8f, 1.0f, 1e-4f);
}

TEST(ColorWheelDrag, ArcDragChangesOneSaturationOnlyNearTheSector) {
    const SRange start = Range(0.95f, 0.05f, 0.3f, 1.0f);
    // Pressed on the maximum arc; the mouse then moves inwards to radius 120 (saturation 0.7).
    const SDrag drag = StartDrag(kWheel, start, eSAT_MAX, At(0.0f, 155.0f));
    EXPECT_NEAR(drag.radiusOffset, 155.0f - SatRadius(0.65f), 1e-3f);
    EXPECT_NEAR(drag.halfSatWidth, 0.35f / 0.9f * 105.0f, 1e-3f);
    struct Case { float hue, radius; bool applied; float smin, smax; } cases[] = {
        {0.0f, 120.0f, true, 0.3f, 0.7f},
        {0.08f, 120.0f, true, 0.3f, 0.7f},   // 28.8 degrees aside: below 18 + 20
        {0.25f, 120.0f, false, 0.3f, 1.0f},  // 90 degrees aside: no change
        {0.0f, 60.0f, true, 0.3f, 0.5f},     // not closer than 0.2 to the minimum
    };
    for (const Case& c : cases) {
        SRange r = start;
        EXPECT_EQ(ApplyDrag(kWheel, r, drag, At(c.hue, c.radius)), c.applied) << c.hue << " " << c.radius;
        ExpectRange(r, 0.95f, 0.05f, c.smin, c.smax, 1e-4f);
    }
    // Pressed on the minimum arc and pulled outwards to radius 120.
    const SDrag lower = StartDrag(kWheel, start, eSAT_MIN, At(0.0f, SatRadius(0.3f)));
    SRange r = start;
    EXPECT_TRUE(ApplyDrag(kWheel, r, lower, At(0.0f, 120.0f)));
    ExpectRange(r, 0.95f, 0.05f, 0.7f, 1.0f, 1e-4f);
}

TEST(ColorWheelDrag, SelectionDragMovesTheWholeSelectionButNotOverTheHub) {
    const SRange start = Range(0.95f, 0.05f, 0.3f, 0.7f);
    // Pressed 10 degrees and 10 pixels off the centre handle: the offsets keep that distance.
    const QPointF k = CentreHandle(kWheel, start);
    EXPECT_NEAR(k.y(), 161.0 - SatRadius(0.5f), 1e-3);
    const SDrag drag = StartDrag(kWheel, start, eSELECTION, At(-10.0f / 360.0f, SatRadius(0.5f) + 10.0f));
    struct Case { float hue, radius; bool applied; float hs, he, smin, smax; } cases[] = {
        {0.5f - 10.0f / 360.0f, SatRadius(0.5f) + 10.0f, true, 0.45f, 0.55f, 0.3f, 0.7f},
        {0.25f - 10.0f / 360.0f, SatRadius(0.6f) + 10.0f, true, 0.2f, 0.3f, 0.4f, 0.8f},
        {0.25f, 45.0f, false, 0.95f, 0.05f, 0.3f, 0.7f},  // over the hub
    };
    for (const Case& c : cases) {
        SRange r = start;
        EXPECT_EQ(ApplyDrag(kWheel, r, drag, At(c.hue, c.radius)), c.applied) << c.hue;
        ExpectRange(r, c.hs, c.he, c.smin, c.smax, 1e-4f);
    }
    SRange r = start;
    EXPECT_FALSE(ApplyDrag(kWheel, r, SDrag{}, At(0.5f, 100.0f)));  // no drag running
}
