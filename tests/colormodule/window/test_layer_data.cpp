// The colour layer record: defaults, the source range around a picked colour, the destination
// pick, the effective-part comparison. Expected values worked out by hand from the rules:
// a picked colour gives hue -0.05..+0.05 (wrapped into [0, 1)) and saturation -0.2..+0.2
// (each bound limited to 0.1..1), the source hue and saturation are the range centres.
#include <gtest/gtest.h>

#include <QColor>

#include "colormodule/LayerData.h"

using ColorModule::SLayerData;

namespace {
constexpr float kTol = 1e-6f;  // single-precision rounding of a few additions
}

TEST(ColorLayerData, DefaultsSelectRedsWithTheDestinationEqualToTheSource) {
    const SLayerData d;
    EXPECT_FALSE(d.active);
    EXPECT_TRUE(d.srcNotSet);
    EXPECT_TRUE(d.dstNotSet);
    EXPECT_FALSE(d.showModifiedMask || d.srcSectionOpen || d.invert);
    EXPECT_EQ(d.srcPos, QPointF(-1, -1));
    EXPECT_EQ(d.dstPos, QPointF(-1, -1));
    EXPECT_NEAR(d.hueStart, 0.95f, kTol);
    EXPECT_NEAR(d.hueEnd, 0.05f, kTol);
    EXPECT_NEAR(d.srcHue, 0.0f, kTol);  // wrap((0.05 + 1 + 0.95) / 2) = wrap(1) = 0
    EXPECT_NEAR(d.satMin, 0.8f, kTol);
    EXPECT_NEAR(d.satMax, 1.0f, kTol);
    EXPECT_NEAR(d.srcSat, 0.9f, kTol);
    EXPECT_EQ(d.srcVal, 1.0f);
    EXPECT_EQ(d.softness, 0.5f);
    EXPECT_EQ(d.satGain, 0.5f);
    EXPECT_EQ(d.contrast, 0.5f);
    // Destination and every reset value copy the source centre.
    for (float v : {d.srcHueReset, d.dstHue, d.dstHueReset}) EXPECT_NEAR(v, 0.0f, kTol);
    for (float v : {d.srcSatReset, d.dstSat, d.dstSatReset}) EXPECT_NEAR(v, 0.9f, kTol);
    for (float v : {d.srcValReset, d.dstVal, d.dstValReset}) EXPECT_EQ(v, 1.0f);
}

struct SourceCase {
    const char* name;
    QColor colour;  // picked colour (or, with useHsv, ignored)
    bool useHsv;
    float h, s, v;  // SetSrcHsv arguments with offsets -0.05, +0.05, -0.2, +0.2
    float hueStart, hueEnd, srcHue, satMin, satMax, srcSat, srcVal;
};

TEST(ColorLayerData, SourceRangeAroundAPickedColour) {
    const SourceCase cases[] = {
        // A hue near red: the range wraps through 0 and its centre is the hue again.
        {"hsv near red", {}, true, 0.02f, 0.5f, 0.5f, 0.97f, 0.07f, 0.02f, 0.3f, 0.7f, 0.5f, 0.5f},
        // Saturation 0 (grey): both bounds limited at 0.1 below and 0.2 above, centre 0.15.
        {"grey", QColor(128, 128, 128), false, 0, 0, 0, 0.95f, 0.05f, 0.0f, 0.1f, 0.2f, 0.15f,
         128.0f / 255.0f},
        // White has no hue (hsvHueF -1) and counts as hue 0; value 1.
        {"white", QColor(255, 255, 255), false, 0, 0, 0, 0.95f, 0.05f, 0.0f, 0.1f, 0.2f, 0.15f,
         1.0f},
        // Pure green: hue 1/3, saturation 1 -> range 0.8..1 (upper bound limited at 1).
        {"green", QColor(0, 255, 0), false, 0, 0, 0, 1.0f / 3 - 0.05f, 1.0f / 3 + 0.05f,
         1.0f / 3, 0.8f, 1.0f, 0.9f, 1.0f},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.name);
        SLayerData d;
        if (c.useHsv)
            d.SetSrcHsv(c.h, c.s, c.v, -0.05f, 0.05f, -0.2f, 0.2f);
        else
            d.SetSrcColor(c.colour, QPointF(0.25, 0.75));
        EXPECT_NEAR(d.hueStart, c.hueStart, 1e-5f);
        EXPECT_NEAR(d.hueEnd, c.hueEnd, 1e-5f);
        EXPECT_NEAR(d.srcHue, c.srcHue, 1e-5f);
        EXPECT_NEAR(d.satMin, c.satMin, 1e-5f);
        EXPECT_NEAR(d.satMax, c.satMax, 1e-5f);
        EXPECT_NEAR(d.srcSat, c.srcSat, 1e-5f);
        EXPECT_NEAR(d.srcVal, c.srcVal, 1e-5f);
        if (!c.useHsv) {
            EXPECT_EQ(d.srcPos, QPointF(0.25, 0.75));
        }
        // The destination is not touched by a source pick.
        EXPECT_NEAR(d.dstSat, 0.9f, kTol);
    }
}

TEST(ColorLayerData, DestinationPickKeepsTheDestinationValue) {
    SLayerData d;
    d.dstVal = 0.4f;
    d.SetDstColor(QColor(100, 100, 100), QPointF(0.5, 0.5));  // grey: no hue, no saturation
    EXPECT_EQ(d.dstHue, 0.0f);
    EXPECT_EQ(d.dstSat, 0.0f);
    EXPECT_EQ(d.dstVal, 0.4f);
    EXPECT_EQ(d.dstPos, QPointF(0.5, 0.5));
    d.SetDstColor(QColor::fromHsvF(0.5f, 0.25f, 0.9f), QPointF());
    EXPECT_NEAR(d.dstHue, 0.5f, 1e-4f);
    EXPECT_NEAR(d.dstSat, 0.25f, 1e-4f);
    EXPECT_EQ(d.dstVal, 0.4f);
}

TEST(ColorLayerData, EffectiveEqualityIgnoresFlagsAndPositions) {
    SLayerData a, b;
    b.active = true;
    b.srcNotSet = b.dstNotSet = false;
    b.showModifiedMask = b.srcSectionOpen = true;
    b.srcPos = QPointF(0.1, 0.2);
    b.dstPos = QPointF(0.3, 0.4);
    EXPECT_TRUE(a.IsEffectiveEqual(b));
    b.invert = true;
    EXPECT_FALSE(a.IsEffectiveEqual(b));
    // Every one of the 19 floats counts: change each in turn.
    float SLayerData::*floats[] = {
        &SLayerData::srcHue,   &SLayerData::hueStart,    &SLayerData::hueEnd,
        &SLayerData::srcHueReset, &SLayerData::srcSat,   &SLayerData::satMin,
        &SLayerData::satMax,   &SLayerData::srcSatReset, &SLayerData::srcVal,
        &SLayerData::srcValReset, &SLayerData::softness, &SLayerData::dstHue,
        &SLayerData::dstHueReset, &SLayerData::dstSat,   &SLayerData::dstSatReset,
        &SLayerData::dstVal,   &SLayerData::dstValReset, &SLayerData::satGain,
        &SLayerData::contrast};
    for (auto f : floats) {
        SLayerData c;
        c.*f += 1e-7f + 0.001f;
        EXPECT_FALSE(a.IsEffectiveEqual(c));
    }
}
