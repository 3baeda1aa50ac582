/*
 * Keeps a colour layer's settings consistent: a picked source colour becomes a hue range and a
 * saturation range around it, and the stored hue and saturation are then replaced by the centres
 * of those ranges. Values are clamped to 0..1, and hues wrap around the colour circle. SetDefaults
 * builds a red selection whose destination equals its source, with reset values taken from both.
 */
#include "colormodule/LayerData.h"

#include "engine/core/Helper.h"

namespace ColorModule {

namespace {
float Clamp01(float x) { return Helper::Clamp(0.0f, x, 1.0f); }
float Wrap01(float x) { return Helper::Wrap(x, 0.0f, 1.0f, true); }
}  // namespace

void SLayerData::UpdateCenters() {
    // A wrapped range passes through 0. For example, a start of 0.9 and an end of 0.2 give (0.2 +
    // 1 + 0.9) / 2 = 1.05, which wraps to 0.05.
    srcHue = hueEnd >= hueStart ? (hueStart + hueEnd) / 2.0f : Wrap01((hueEnd + 1.0f + hueStart) / 2.0f);
    srcSat = (satMin + satMax) / 2.0f;
}

void SLayerData::SetSrcHsv(float hue, float saturation, float value, float hueStartOffset,
                           float hueEndOffset, float satMinOffset, float satMaxOffset) {
    // QColor gives an achromatic colour a hue of -1, so the clamp turns it into 0.
    srcHue = Clamp01(hue);
    srcSat = Clamp01(saturation);
    srcVal = Clamp01(value);
    hueStart = Clamp01(Wrap01(srcHue + hueStartOffset));
    hueEnd = Clamp01(Wrap01(srcHue + hueEndOffset));
    // Example: a saturation of 1 with offsets of -0.2 and +0.2 gives a range of 0.8..1 (clamped),
    // so UpdateCenters makes srcSat 0.9.
    satMin = Helper::Clamp(0.1f, srcSat + satMinOffset, 1.0f);
    satMax = Helper::Clamp(0.1f, srcSat + satMaxOffset, 1.0f);
    // Overwrites srcHue and srcSat with the centres of the ranges just set.
    UpdateCenters();
}

void SLayerData::SetSrcColor(const QColor& colour, const QPointF& position) {
    SetSrcHsv(colour.hsvHueF(), colour.hsvSaturationF(), colour.valueF(), -0.05f, 0.05f, -0.2f,
              0.2f);
    srcPos = position;
}

void SLayerData::SetDstColor(const QColor& colour, const QPointF& position) {
    dstHue = Clamp01(colour.hsvHueF());
    dstSat = Clamp01(colour.hsvSaturationF());
    dstPos = position;
}

void SLayerData::TakeSrcResetValues() {
    srcHueReset = Clamp01(srcHue);
    srcSatReset = Clamp01(srcSat);
    srcValReset = Clamp01(srcVal);
}

void SLayerData::TakeDstResetValues() {
    dstHueReset = Clamp01(dstHue);
    dstSatReset = Clamp01(dstSat);
    dstValReset = Clamp01(dstVal);
}

void SLayerData::SetDefaults() {
    active = showModifiedMask = srcSectionOpen = invert = false;
    srcNotSet = dstNotSet = true;
    srcPos = dstPos = QPointF(-1.0, -1.0);
    srcHue = hueStart = hueEnd = srcHueReset = srcSat = satMin = satMax = srcSatReset = 0.0f;
    srcVal = srcValReset = softness = dstHue = dstHueReset = dstSat = dstSatReset = 0.0f;
    dstVal = dstValReset = satGain = contrast = 0.0f;
    // Softness, saturation gain and contrast start at the neutral 0.5.
    softness = satGain = contrast = 0.5f;
    SetSrcColor(QColor(255, 0, 0, 255), QPointF(-1.0, -1.0));
    TakeSrcResetValues();
    dstHue = Clamp01(srcHue);
    dstSat = Clamp01(srcSat);
    dstVal = Clamp01(srcVal);
    TakeDstResetValues();
}

bool SLayerData::IsEffectiveEqual(const SLayerData& o) const {
    // Flags and picked positions are not compared, so re-picking at another spot without changing
    // a value still counts as equal.
    return invert == o.invert && srcHue == o.srcHue && hueStart == o.hueStart &&
           hueEnd == o.hueEnd && srcHueReset == o.srcHueReset && srcSat == o.srcSat &&
           satMin == o.satMin && satMax == o.satMax && srcSatReset == o.srcSatReset &&
           srcVal == o.srcVal && srcValReset == o.srcValReset && softness == o.softness &&
           dstHue == o.dstHue && dstHueReset == o.dstHueReset && dstSat == o.dstSat &&
           dstSatReset == o.dstSatReset && dstVal == o.dstVal && dstValReset == o.dstValReset &&
           satGain == o.satGain && contrast == o.contrast;
}

}  // namespace ColorModule
