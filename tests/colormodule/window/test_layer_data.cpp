// The colour layer record: defaults, the source range around a picked colour, the destination
// pick, the effective-part comparison. Expected values worked out by hand from the rules:
// a picked colour gives hue -0.05..+0.05 (wrapped into [0, 1)) and saturation -0.2..+0.2
// (each bound limited to 0.1..1), the source hue and saturation are the range centres.
#include <gtest/gtest.h>

#include <QColor>
#include <functional>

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

// The record's rules as one table: each row acts on a fresh record and lists the ranges, the
// source and the destination it must have afterwards, and whether its effective part still
// equals a fresh record's.
struct SLayerCase {
    const char* name;
    std::function<void(SLayerData&)> act;
    float hueStart, hueEnd, srcHue, satMin, satMax, srcSat, srcVal;
    float dstHue, dstSat, dstVal;
    bool effectiveDefault;
};

TEST(ColorLayerData, RulesAsOneTable) {
    const float g = 128.0f / 255.0f;
    const SLayerCase cases[] = {
        // A fresh record selects reds: a range wrapping through 0, centre wrap(1) = 0.
        {"fresh record", [](SLayerData&) {}, 0.95f, 0.05f, 0.0f, 0.8f, 1.0f, 0.9f, 1.0f, 0.0f, 0.9f, 1.0f, true},
        // Near red: the range wraps and its centre is the hue again.
        {"SetSrcHsv(0.02, 0.5, 0.5)", [](SLayerData& d) { d.SetSrcHsv(0.02f, 0.5f, 0.5f, -0.05f, 0.05f, -0.2f, 0.2f); },
         0.97f, 0.07f, 0.02f, 0.3f, 0.7f, 0.5f, 0.5f, 0.0f, 0.9f, 1.0f, false},
        // Saturation 0: both bounds held at 0.1 below and 0.2 above, centre 0.15.
        {"grey picked", [](SLayerData& d) { d.SetSrcColor(QColor(128, 128, 128), QPointF(0.25, 0.75)); },
         0.95f, 0.05f, 0.0f, 0.1f, 0.2f, 0.15f, g, 0.0f, 0.9f, 1.0f, false},
        // White has no hue (hsvHueF -1): hue 0; value 1.
        {"white picked", [](SLayerData& d) { d.SetSrcColor(QColor(255, 255, 255), QPointF(0.25, 0.75)); },
         0.95f, 0.05f, 0.0f, 0.1f, 0.2f, 0.15f, 1.0f, 0.0f, 0.9f, 1.0f, false},
        // Pure green: hue 1/3, saturation range 0.8..1 (upper bound held at 1).
        {"green picked", [](SLayerData& d) { d.SetSrcColor(QColor(0, 255, 0), QPointF(0.25, 0.75)); },
         1.0f / 3 - 0.05f, 1.0f / 3 + 0.05f, 1.0f / 3, 0.8f, 1.0f, 0.9f, 1.0f, 0.0f, 0.9f, 1.0f, false},
        // A grey destination: hue 0, saturation 0, the destination value kept.
        {"grey destination", [](SLayerData& d) { d.dstVal = 0.4f; d.SetDstColor(QColor(100, 100, 100), QPointF(0.5, 0.5)); },
         0.95f, 0.05f, 0.0f, 0.8f, 1.0f, 0.9f, 1.0f, 0.0f, 0.0f, 0.4f, false},
        // A coloured destination: its hue and saturation, the value still kept.
        {"cyan destination", [](SLayerData& d) { d.SetDstColor(QColor::fromHsvF(0.5f, 0.25f, 0.9f), QPointF()); },
         0.95f, 0.05f, 0.0f, 0.8f, 1.0f, 0.9f, 1.0f, 0.5f, 0.25f, 1.0f, false},
        // Flags and positions are not part of the effective record.
        {"flags and positions only", [](SLayerData& d) {
             d.active = d.showModifiedMask = d.srcSectionOpen = true;
             d.srcNotSet = d.dstNotSet = false;
             d.srcPos = QPointF(0.1, 0.2);
             d.dstPos = QPointF(0.3, 0.4);
         }, 0.95f, 0.05f, 0.0f, 0.8f, 1.0f, 0.9f, 1.0f, 0.0f, 0.9f, 1.0f, true},
    };
    const SLayerData fresh;
    for (const SLayerCase& c : cases) {
        SCOPED_TRACE(c.name);
        SLayerData d;
        c.act(d);
        const float tol = 1e-5f;  // single precision, QColor's 16-bit channels
        EXPECT_NEAR(d.hueStart, c.hueStart, tol);
        EXPECT_NEAR(d.hueEnd, c.hueEnd, tol);
        EXPECT_NEAR(d.srcHue, c.srcHue, tol);
        EXPECT_NEAR(d.satMin, c.satMin, tol);
        EXPECT_NEAR(d.satMax, c.satMax, tol);
        EXPECT_NEAR(d.srcSat, c.srcSat, tol);
        EXPECT_NEAR(d.srcVal, c.srcVal, tol);
        EXPECT_NEAR(d.dstHue, c.dstHue, 1e-4f);
        EXPECT_NEAR(d.dstSat, c.dstSat, 1e-4f);
        EXPECT_NEAR(d.dstVal, c.dstVal, tol);
        EXPECT_EQ(d.IsEffectiveEqual(fresh), c.effectiveDefault);
    }
    // A picked colour's position is kept with it.
    SLayerData d;
    d.SetSrcColor(QColor(0, 255, 0), QPointF(0.25, 0.75));
    EXPECT_EQ(d.srcPos, QPointF(0.25, 0.75));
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
