// The settings of one colour layer: which colours it selects (a hue range that may wrap through
// red, a saturation range, a minimum brightness and a soft edge) and the colour it moves them
// towards, with saturation gain and contrast; the values the sliders restore on a double click;
// the flags the layer widget shows. Plain data and pure logic: no widgets, no engine calls.
//
// Colours are floats 0..1 in QColor's HSV model (hue = HSV hue / 360). The record is copied as
// a block; the field order is fixed.
#pragma once

#include <QColor>
#include <QPointF>

namespace ColorModule {

struct SLayerData {
    bool active;
    bool srcNotSet;         // no source colour picked yet
    bool dstNotSet;         // no destination colour picked or copied yet
    bool showModifiedMask;  // the image view shows this layer's mask
    bool srcSectionOpen;    // the source sliders are shown
    QPointF srcPos;         // relative image position of the last picked source colour
    QPointF dstPos;         // relative image position of the last picked destination colour
    bool invert;            // the selection is inverted
    // The effective part: invert and the 19 floats below.
    float srcHue;       // centre of the hue range (derived)
    float hueStart;     // first hue of the range
    float hueEnd;       // last hue; below hueStart the range wraps through 0
    float srcHueReset;  // restored by a double click on the source hue slider
    float srcSat;       // centre of the saturation range (derived)
    float satMin;       // 0.1..1
    float satMax;       // 0.1..1
    float srcSatReset;
    float srcVal;  // minimum brightness of the selection
    float srcValReset;
    float softness;
    float dstHue;
    float dstHueReset;
    float dstSat;
    float dstSatReset;
    float dstVal;
    float dstValReset;
    float satGain;   // 0.5 = unchanged
    float contrast;  // 0.5 = unchanged

    // A record at its defaults (pure red selected, destination equal to the source).
    SLayerData() { SetDefaults(); }

    void SetDefaults();
    // Source hue and saturation become the centres of their ranges.
    void UpdateCenters();
    // Sets the source colour and the range around it by the four offsets (negative for the
    // starts); the saturation bounds are kept in 0.1..1.
    void SetSrcHsv(float hue, float saturation, float value, float hueStartOffset,
                   float hueEndOffset, float satMinOffset, float satMaxOffset);
    // A picked source colour: hue -0.05..+0.05, saturation -0.2..+0.2 around it.
    void SetSrcColor(const QColor& colour, const QPointF& position);
    // A picked destination colour: hue and saturation; the destination value stays.
    void SetDstColor(const QColor& colour, const QPointF& position);
    // Invert and the 19 floats equal (exact float comparison).
    bool IsEffectiveEqual(const SLayerData& other) const;
    // The reset values taken from the current source (destination) values, each limited to
    // 0..1. The layer widget's SetSrcResetValues / SetDstResetValues call these.
    void TakeSrcResetValues();
    void TakeDstResetValues();
};

}  // namespace ColorModule
