/*
 * Turns fixed tables into the description sets of the RAW module's sliders, white-balance spin
 * boxes and check boxes, and derives a default SRawModuleData from those sets. Each constructor
 * walks its rows in order, looks up the caption, end labels and tool tip through
 * QCoreApplication::translate, and appends one description per row, so container order equals row
 * order. The RawModuleRelative pair converts between an integer control position and the stored
 * float, and DefaultData uses that conversion on every integer default. The two Activate
 * specializations record a value key in one of two static lists of CRawModuleContentManagement,
 * one for floats and one for flags.
 */
#include "raw/module/RawModuleDescriptors.h"

#include <QColor>
#include <QCoreApplication>

#include "app/widgets/HelperDraw.h"
#include "engine/core/Helper.h"
#include "raw/module/RawModuleContent.h"

using V = SRawModuleData;

// For the float-valued specialization, activation appends the key to the static float list shared
// through CRawModuleContentManagement. The bool specialization below does the same with the bool
// list, so which list a key lands in depends only on the template argument, not on the key itself.
template <>
void SRawModuleValueDesc<false>::Activate() {
    CRawModuleContentManagement::m_ActiveFloatValues.Append(eValue);
}
// Bool-valued counterpart: the key goes to the static m_ActiveBoolValues list instead of the float
// list. Neither specialization looks at the list first, so whether a key may appear twice is left
// to Append.
template <>
void SRawModuleValueDesc<true>::Activate() {
    CRawModuleContentManagement::m_ActiveBoolValues.Append(eValue);
}

namespace RawModuleRelative {
// Maps an integer control position inside minimum..maximum to the float kept in SRawModuleData,
// through Helper::ToRelative. DefaultData passes each description's iMin, iMax and iDefault here
// and then clamps the result between 0 and 1, so stored values are treated as lying in that
// interval.
float ToStored(int minimum, int maximum, int value) { return Helper::ToRelative(minimum, maximum, value); }
// Opposite direction: Helper::InterpolateInt turns a stored float back into an integer control
// position for the given bounds. Pass the same bounds that went into ToStored for that value, e.g.
// 1000 and 14500 for the temperature row, because the float carries no record of the range it came
// from.
int ToControl(int minimum, int maximum, float stored) {
    return Helper::InterpolateInt(minimum, maximum, stored);
}
}  // namespace RawModuleRelative

namespace {
// One row of the slider table; texts are translation sources of the slider container.
struct SSliderRow {
    // eValue is the SRawModuleData key the slider edits and iId its item number. Slider ids run
    // from 0 to 105 but skip 1 to 3 (the spin boxes), 4, 68 and 72 (the colour picker, grid and
    // rotation picker kItem values) and 83 and 97 (the check boxes), so every number from 0 to 105
    // is used once across all controls; 71 is the rotation picker's kSliderItem. iMinImageSize is
    // -1 on most rows and forwarded unchanged. iMin, iMax and iDefault are integer control
    // positions, and each row's default lies inside its range, e.g. 5700 within 1000..14500.
    int eValue, iId, iMinImageSize, iMin, iMax, iDefault;
    // Unit text for the value display; it contains non-ASCII signs such as the per-mille and
    // degree characters, which is why the constructor reads it with QString::fromUtf8 rather than
    // as Latin-1.
    const char* unit;
    // Translation source of the slider title, only marked by QT_TRANSLATE_NOOP in the table and
    // translated when the container is built. Titles such as Schatten, Lichter and Cyan/Rot occur
    // in several groups; with the same context and text and no disambiguation they share one
    // translation entry.
    const char* caption;
    // Source texts for the labels at the two ends of the slider, this field and the next. Rows
    // that use only - and + still go through the translator like every other label.
    const char* left;
    const char* right;
    // Tool tip source; these are key-like texts built from window, group and slider words,
    // translated like the captions.
    const char* toolTip;
    // Gradient as Qt style-sheet stops, position and colour pairs with positions from 0 to 1. The
    // constructor copies it with QString::fromLatin1, which suffices because the stops are plain
    // ASCII. Hard steps are written as two stops a hair apart, as in the clarity row's 0.2 and
    // 0.201.
    const char* gradient;
};

// Groups 0, 1, 2, 3, 4, 6, 7, 8, 9, 5 in this order; each group's rows in screen order.
const SSliderRow kSliders[] = {
    {V::eWHITEBALANCE_TEMPERATURE, 0, -1, 1000, 14500, 5700, "K", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Temperatur"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kalt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "warm"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Weißabgleich Temperatur"),
     "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002"},
    {V::eDENOISE_QUALITY, 5, 10, 1, 10, 3, "", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Qualität"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch "),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Qualität"),
     "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f"},
    {V::eDENOISE_NOISE, 6, 10, 0, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Entrauschen"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen"),
     "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f"},
    {V::eDENOISE_COLOR, 7, 50, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbrauschen"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbe"),
     "stop:0 #bf4f4f, stop:0.25 #5faf5f, stop:0.50 #6f6f9f, stop:0.75 #7e7e7e, stop:1 #ffffff"},
    {V::eDENOISE_COLORCLOUDS, 8, 250, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwolken"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken"),
     "stop:0 #3f3f3f, stop:1 #bfbfbf"},
    {V::eDENOISE_BANDING, 9, 500, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Banding"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Banding"),
     "stop:0 #3f3f3f, stop:1 #bfbfbf"},
    {V::eDENOISE_SMOOTH, 10, 50, 0, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Glätten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "glatt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Glätten"),
     "stop:0 #7f7f7f, stop:1 #ffffff"},
    {V::eDENOISE_HOTPIXEL, 11, -1, 0, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Hotpixel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "scharf"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel"),
     "stop:0 #efefef, stop:1 #7f7f7f"},
    {V::eDENOISE_SHARPEN, 12, 10, 0, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schärfen"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Schärfen"),
     "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f"},
    {V::eCOLORBALANCE_CR, 13, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance CyanRot"),
     "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000"},
    {V::eCOLORBALANCE_MG, 14, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance MagentaGrün"),
     "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00"},
    {V::eCOLORBALANCE_YB, 15, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance GelbBlau"),
     "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff"},
    {V::eCOLORBALANCE_WHITE, 16, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weiß"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß"),
     "stop:0 #9f9f9f, stop:1 #ffffff"},
    {V::eCOLORBALANCE_WHITE_CR, 17, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß CyanRot"),
     "stop:0 #7fdfdf, stop:1 #df7f7f"},
    {V::eCOLORBALANCE_WHITE_MG, 18, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün"),
     "stop:0 #df7fdf, stop:1 #7fdf7f"},
    {V::eCOLORBALANCE_WHITE_YB, 19, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß GelbBlau"),
     "stop:0 #dfdf7f, stop:1 #7f7fdf"},
    {V::eCOLORBALANCE_BLACK, 20, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarz"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz"),
     "stop:0 #000000, stop:1 #5f5f5f"},
    {V::eCOLORBALANCE_BLACK_CR, 21, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz CyanRot"),
     "stop:0 #1f5f5f, stop:1 #5f1f1f"},
    {V::eCOLORBALANCE_BLACK_MG, 22, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün"),
     "stop:0 #5f1f5f, stop:1 #1f5f1f"},
    {V::eCOLORBALANCE_BLACK_YB, 23, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau"),
     "stop:0 #5f5f1f, stop:1 #1f1f5f"},
    {V::eEXPOSE_EV, 24, -1, -10, 10, 0, "", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "EV"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-10 EV"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "10 EV"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung EV"),
     "stop:0 #0f0f0f, stop:1 #ffffff"},
    {V::eEXPOSE_EV_FINE, 25, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "EV Feinheit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-1 EV"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "1 EV"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung EV Feinheit"),
     "stop:0 #5f5f5f, stop:1 #9f9f9f"},
    {V::eEXPOSE_BRILLIANCE, 26, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Brillianz"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "normal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "brilliant"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Brillianz"),
     "stop:0 #7f7f7f, stop:1 #ffffff"},
    {V::eEXPOSE_GAMMA, 27, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Helligkeit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Helligkeit"),
     "stop:0 #0f0f0f, stop:1 #efefef"},
    {V::eEXPOSE_DYN_BRIGHTNESS, 28, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dynamische Helligkeit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Dynamische Helligkeit"),
     "stop:0 #2f2f2f, stop:1 #cfcfcf"},
    {V::eEXPOSE_CONTRAST, 29, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kontrast"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Kontrast"),
     "stop:0 #7f7f7f, stop:1 #ffffff"},
    {V::eEXPOSE_SHADOWS, 30, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten"),
     "stop:0 #000000, stop:1 #bfbfbf"},
    {V::eEXPOSE_BALANCE_SHADOWS, 33, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten normalisieren"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten Normalisieren"),
     "stop:0 #3f3f3f, stop:1 #000000"},
    {V::eEXPOSE_BALANCE_LIGHTS, 34, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter normalisieren"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter Normalisieren"),
     "stop:0 #c0c0c0, stop:1 #ffffff"},
    {V::eEXPOSE_LIGHTS, 31, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter"),
     "stop:0 #404040, stop:1 #ffffff"},
    {V::eEXPOSE_SOFTCONTRAST, 32, 500, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weicher Kontrast"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Weicher Kontrast"),
     "stop:0 #0f0f0f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef"},
    {V::eEXPOSE_BLACKPOINT, 35, -1, 0, 50, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarzpunkt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwarz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schwarzpunkt"),
     "stop:0 #000000, stop:1 #7f7f7f"},
    {V::eEXPOSE_WHITEPOINT, 36, -1, 50, 100, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weißpunkt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weiß"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Weißpunkt"),
     "stop:0 #808080, stop:1 #ffffff"},
    {V::eDETAIL_CLARITY, 37, 500, -100, 300, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Klarheit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "klar"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit"),
     "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f"},
    {V::eDETAIL_CLARITY_SHADOWS, 38, 500, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Schatten"),
     "stop:0 #1f1f1f, stop:1 #3f3f3f"},
    {V::eDETAIL_CLARITY_MIDTONES, 39, 500, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Mitteltöne"),
     "stop:0 #3f3f3f, stop:1 #bfbfbf"},
    {V::eDETAIL_CLARITY_LIGHTS, 40, 500, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Lichter"),
     "stop:0 #bfbfbf, stop:1 #efefef"},
    {V::eDETAIL_MICRODETAIL, 41, 50, -100, 300, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mikrodetails"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails"),
     "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf"},
    {V::eDETAIL_MICRODETAIL_SHADOWS, 42, 50, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Schatten"),
     "stop:0 #1f1f1f, stop:1 #3f3f3f"},
    {V::eDETAIL_MICRODETAIL_MIDTONES, 43, 50, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne"),
     "stop:0 #3f3f3f, stop:1 #bfbfbf"},
    {V::eDETAIL_MICRODETAIL_LIGHTS, 44, 50, 0, 200, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Lichter"),
     "stop:0 #bfbfbf, stop:1 #efefef"},
    {V::eDETAIL_SOFTDETAIL, 45, 500, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weiche Details"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "details"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Weiche Details"),
     "stop:0 #7f7f7f, stop:0.05 #878787, stop:0.11 #6f6f6f, stop:0.18 #8f8f8f, stop:0.26 #676767, stop:0.35 #979797, stop:0.45 #5f5f5f, stop:0.56 #9f9f9f, stop:0.68 #575757, stop:0.82 #a7a7a7, stop:1 #4f4f4f"},
    {V::eCOLOR_CA_GREEN, 46, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Grün"),
     "stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f"},
    {V::eCOLOR_CA_BLUE, 47, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Blau"),
     "stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf"},
    {V::eCOLOR_CA_RED, 48, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Rot"),
     "stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f"},
    {V::eCOLOR_ABERRATION, 49, 30, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aberrationsk."),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Aberrationskorrektur"),
     "stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff"},
    {V::eCOLOR_DYNAMIC, 50, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbdynamik"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Farbdynamik"),
     "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f"},
    {V::eCOLOR_INTENSITY, 51, -1, -100, 300, 100, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Leuchtkraft"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Leuchtkraft"),
     "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000"},
    {V::eCOLOR_SHADOWS, 52, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Schatten"),
     "stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f"},
    {V::eCOLOR_LIGHTS, 53, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Lichter"),
     "stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f"},
    {V::eCOLOR_PASTELL, 54, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Pastell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Pastell"),
     "stop:0 #3f3fdf, stop:0.25 #8fdf8f, stop:0.75 #df7f7f, stop:1 #efefef"},
    {V::eCOLOR_BLEACHBYPASS, 55, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Bleichen"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Bleichen"),
     "stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757"},
    {V::eCOLOR_GAMMA_RED, 56, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Rot"),
     "stop:0 #7f7f7f, stop:1 #ef3f3f"},
    {V::eCOLOR_GAMMA_GREEN, 57, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Grün"),
     "stop:0 #7f7f7f, stop:1 #3fef3f"},
    {V::eCOLOR_GAMMA_BLUE, 58, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Blau"),
     "stop:0 #7f7f7f, stop:1 #3f3fef"},
    {V::eCOLOR_HUE, 59, -1, -180, 180, 0, "°", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwinkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-180"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "180"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Farbwinkel"),
     "stop:0.0 #5f9f9f, stop:0.16 #5f5f9f, stop:0.33 #9f5f9f, stop:0.5 #9f5f5f, stop:0.66 #9f9f5f, stop:0.83 #5f9f5f, stop:1.0 #5f5f9f"},
    {V::ePALETTE_RED, 60, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Rot"),
     "stop:0 #7f7f7f, stop:1 #ff0000"},
    {V::ePALETTE_ORANGE, 61, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Orange"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Orange"),
     "stop:0 #7f7f7f, stop:1 #ff7f00"},
    {V::ePALETTE_YELLOW, 62, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Gelb"),
     "stop:0 #7f7f7f, stop:1 #ffff00"},
    {V::ePALETTE_GREEN, 63, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Grün"),
     "stop:0 #7f7f7f, stop:1 #00ff00"},
    {V::ePALETTE_CYAN, 64, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Himmelblau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Himmelblau"),
     "stop:0 #7f7f7f, stop:1 #007fff"},
    {V::ePALETTE_BLUE, 65, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Königsblau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Königsblau"),
     "stop:0 #7f7f7f, stop:1 #0000ff"},
    {V::ePALETTE_PURPLE, 66, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Violett"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Violett"),
     "stop:0 #7f7f7f, stop:1 #7f00ff"},
    {V::ePALETTE_MAGENTA, 67, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Magenta"),
     "stop:0 #7f7f7f, stop:1 #ff00ff"},
    {V::eDISTORTION_VIGNETTE, 69, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Randlicht"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Randlicht"),
     "stop:0 #0f0f0f, stop:1 #efefef"},
    {V::eDISTORTION_LENS, 70, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Linsenkorrektur"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Tonne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kissen"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Linsenkorrektur"),
     "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf"},
    {V::eDISTORTION_ROTATE, 71, -1, -1200, 1200, 0, "'", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Drehung"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Drehung"),
     "stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f"},
    {V::eDISTORTION_VERTICAL, 73, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Vertikal"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "vorn"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hinten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Vertikal"),
     "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f"},
    {V::eDISTORTION_HORIZONTAL, 74, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Horizontal"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Horizontal"),
     "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f"},
    {V::eDISTORTION_ZOOM, 75, -1, 500, 1500, 1000, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Zoom"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kleiner"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "größer"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Zoom"),
     "stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef"},
    {V::eDISTORTION_TRAPEZV, 76, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez L-R"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Vertikal"),
     "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f"},
    {V::eDISTORTION_TRAPEZH, 77, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez O-U"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Horizontal"),
     "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f"},
    {V::eDISTORTION_STRETCHH, 78, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken L-R"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Horizontal"),
     "stop:0 #2f2f2f, stop:1 #dfdfdf"},
    {V::eDISTORTION_STRETCHV, 79, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken O-U"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Vertikal"),
     "stop:0 #2f2f2f, stop:1 #dfdfdf"},
    {V::eDISTORTION_ASPECT, 80, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aspekt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schmal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "breit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Aspekt"),
     "stop:0 #7f7f7f, stop:1 #7f7f7f"},
    {V::eDISTORTION_SCROLLH, 81, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung L-R"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts "),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung L-R"),
     "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf"},
    {V::eDISTORTION_SCROLLV, 82, -1, -1000, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung O-U"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung O-U"),
     "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf"},
    {V::eFX_FOG, 84, 250, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dunst & Nebel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX DunstNebel"),
     "stop:0 #8f8f8f, stop:1 #5f5f5f"},
    {V::eFX_HIGHLIGHTS, 85, 20, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Spitzlichter retten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Spitzlichter Retten"),
     "stop:0 #dfdfdf, stop:1 #7f7f7f"},
    {V::eFX_VEILINGGLARE, 86, 500, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Streulicht reduzieren"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Streulicht reduzieren"),
     "stop:0 #afafaf, stop:1 #3f3f3f"},
    {V::eFX_POLFILTER, 87, 500, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Polfilter"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Polfilter"),
     "stop:0 #5f5f5f, stop:0.25 #9f9f9f, stop:0.50 #6f6f6f, stop:0.75 #8f8f8f, stop:1 #7f7f7f"},
    {V::eFX_GAUSS_BLUR, 88, 50, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gauss-Blur"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Gauss-Blur"),
     "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #4f4f4f, stop:0.18 #afafaf, stop:0.26 #5f5f5f, stop:0.35 #9f9f9f, stop:0.45 #6f6f6f, stop:0.56 #8f8f8f, stop:0.68 #777777, stop:0.82 #878787, stop:1 #7f7f7f"},
    {V::eFX_AURA, 89, 50, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aura"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "keine"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Aura"),
     "stop:0 #7f7f7f, stop:1 #efefef"},
    {V::eFX_SEPIA, 90, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Sepia"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Sepia"),
     "stop:0 #7f7f7f, stop:1 #af976f"},
    {V::eFX_GRAIN, 91, 20, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Filmkorn"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Filmkorn"),
     "stop:0 #7f7f7f, stop:0.18 #8f8f8f, stop:0.32 #6f6f6f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #afafaf, stop:0.74 #4f4f4f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #cfcfcf, stop:1 #2f2f2f"},
    {V::eFX_FRACTALGRAIN, 92, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Alterung"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "normal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "alt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Alterung"),
     "stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757"},
    {V::eFX_ND_TOP, 93, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf oben"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Oben"),
     "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"},
    {V::eFX_ND_BOTTOM, 94, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf unten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Unten"),
     "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"},
    {V::eFX_ND_LEFT, 95, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf links"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Links"),
     "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"},
    {V::eFX_ND_RIGHT, 96, -1, -100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf rechts"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Rechts"),
     "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"},
    {V::eCOLORFILTER_RED, 98, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Rot"),
     "stop:0 #7f7f7f, stop:1 #ff2f2f"},
    {V::eCOLORFILTER_ORANGE, 99, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Orange"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Orange"),
     "stop:0 #7f7f7f, stop:1 #ff9f2f"},
    {V::eCOLORFILTER_YELLOW, 100, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Gelb"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Gelb"),
     "stop:0 #7f7f7f, stop:1 #ffff2f"},
    {V::eCOLORFILTER_YELLOGREEN, 101, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Gelb-Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Gelb-Grün"),
     "stop:0 #7f7f7f, stop:1 #9fff2f"},
    {V::eCOLORFILTER_GREEN, 102, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Grün"),
     "stop:0 #7f7f7f, stop:1 #2fff2f"},
    {V::eCOLORFILTER_CYAN, 103, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Cyan"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Cyan"),
     "stop:0 #7f7f7f, stop:1 #2fffff"},
    {V::eCOLORFILTER_BLUE, 104, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Blau"),
     "stop:0 #7f7f7f, stop:1 #2f2fff"},
    {V::eCOLORFILTER_PURPLE, 105, -1, 0, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Violett"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Violett"),
     "stop:0 #7f7f7f, stop:1 #ff2fff"},
};

// Thin wrapper around QCoreApplication::translate with no disambiguation and no plural count. The
// context must equal the one named in the matching QT_TRANSLATE_NOOP and the source must match the
// marked text exactly, whitespace included, or the lookup finds no entry.
QString Tr(const char* context, const char* source) {
    // When no installed translator has an entry, translate returns the source text, so an
    // untranslated run shows the German sources and the raw tool tip keys.
    return QCoreApplication::translate(context, source);
}
}  // namespace

// Builds one slider description per kSliders row, in table order. Texts are translated once, here,
// so a translator has to be installed before the container is created for its descriptions to
// carry translated strings; installing one later does not reach them through this constructor.
CRawModuleSliderDescContainer::CRawModuleSliderDescContainer(QObject* parent)
    : CRawModuleDescContainer(parent) {
    // Must stay equal to the context literal inside every QT_TRANSLATE_NOOP of the table: the
    // extraction tools file the strings under that literal, while this constant is what the
    // runtime lookup uses.
    static constexpr const char* kContext = "CRawModuleSliderDescContainer";
    // Range-for over the fixed array, so adding or removing a row needs no count to be kept in
    // step here.
    for (const SSliderRow& r : kSliders) {
        // SSliderRow's field order differs from the parameter order here: range and default come
        // first, then caption and the two end texts, then unit, gradient and tool tip last, while
        // eValue moves into the value description as its third argument after iId and
        // iMinImageSize. A new field must be wired in at the matching parameter position.
        const SRawModuleSliderDesc desc(
            SRawModuleValueFloatDesc(r.iId, r.iMinImageSize, r.eValue), r.iMin, r.iMax, r.iDefault,
            Tr(kContext, r.caption), Tr(kContext, r.left), Tr(kContext, r.right),
            QString::fromUtf8(r.unit), QString::fromLatin1(r.gradient), Tr(kContext, r.toolTip));
        // The description's index in the container equals its row's index in kSliders, and
        // DefaultData visits the sliders in that same order.
        Append(desc);
    }
}

// Sets up the three white-balance channel spin boxes, items 1 to 3, numbered just before the
// colour picker's kItem of 4. Each row pairs an SRawModuleData key with the colour that frames its
// channel.
CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer(QObject* parent)
    : CRawModuleDescContainer(parent) {
    // Local row type; the table below is a plain local array of it, built on each construction
    // rather than kept at namespace scope like kSliders.
    struct SRow {
        int eValue, iId;
        // Frame colour of the channel's spin box; QColor::name turns it into #rrggbb, e.g.
        // QColor(191, 47, 47) gives #bf2f2f.
        QColor border;
    };
    // Ids 1, 2 and 3 with red, green and blue frames in that order, which is also their order in
    // the container and in DefaultData's walk.
    const SRow rows[] = {{V::eWHITEBALANCE_RED, 1, QColor(191, 47, 47)},
                         {V::eWHITEBALANCE_GREEN, 2, QColor(31, 111, 31)},
                         {V::eWHITEBALANCE_BLUE, 3, QColor(63, 63, 223)}};
    for (const SRow& r : rows) {
        // Same tool tip for all three channels; the lookup sits in the loop body and so runs once
        // per row, each time with the same context and source.
        const QString toolTip = Tr("CRawModuleSpinBoxDescContainer",
                                   QT_TRANSLATE_NOOP("CRawModuleSpinBoxDescContainer",
                                                     "tooltip Raw Adjust Window Weißabgleich Farbe"));
        // Style sheet giving the spin box a solid 2-pixel border in the row's colour. The arg call
        // uses field width 0, so the colour name goes in with no padding; for the green row
        // QColor(31, 111, 31) the result reads border-color: #1f6f1f.
        const QString style =
            QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                .arg(r.border.name(), 0, QLatin1Char(' '));
        // Range 0 to 255 with default 255 for each channel, so all three start at the top of their
        // range; the value description passes -1 as its second argument, as most slider rows do.
        Append(SRawModuleSpinBoxDesc(SRawModuleValueFloatDesc(r.iId, -1, r.eValue), 0, 255, 255,
                                     style, toolTip));
    }
}

// Two check boxes with fixed ids 83 and 97, the two numbers the slider table leaves out. Auto-fit
// starts on and panorama mode off; DefaultData copies these defaults into the flags of a fresh
// SRawModuleData.
CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer(QObject* parent)
    : CRawModuleDescContainer(parent) {
    // Context shared by both lookups below; each QT_TRANSLATE_NOOP still repeats the literal
    // because the macro needs it written out as text for extraction.
    static constexpr const char* kContext = "CRawModuleCheckBoxDescContainer";
    // Distortion auto-fit flag, default true; the check box description takes the value
    // description, the default, the caption and the tool tip in that order.
    Append(SRawModuleCheckBoxDesc(
        SRawModuleValueBoolDesc(83, -1, V::eDISTORTION_AUTOFIT), true,
        Tr(kContext, QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "Automatisch einpassen")),
        Tr(kContext, QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer",
                                       "tooltip Raw Adjust Window DistortionAutofit"))));
    // Panorama-mode flag with default false; its id 97 sits just before the colour filter sliders,
    // which take 98 to 105.
    Append(SRawModuleCheckBoxDesc(
        SRawModuleValueBoolDesc(97, -1, V::ePANORAMA_MODE), false,
        Tr(kContext, QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "360-Grad Panorama-Modus")),
        Tr(kContext, QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer",
                                       "tooltip Raw Adjust Window PanoramaMode"))));
}

// Only forwards the parent to QObject. DefaultData later reads m_SliderDescs, m_SpinBoxDescs and
// m_CheckBoxDescs; when they are empty it returns an SRawModuleData left exactly as
// default-constructed.
CRawModuleValueContainer::CRawModuleValueContainer(QObject* parent) : QObject(parent) {}

// Derives development defaults from the descriptions themselves, so changing a row's iDefault or a
// check box's default changes what this returns. Keys for which the fresh data has no slot, where
// GetValuePtr or GetFlagPtr gives null, are skipped without notice.
SRawModuleData CRawModuleValueContainer::DefaultData() const {
    // Starts from a default-constructed SRawModuleData; any key that no description covers keeps
    // whatever that constructor gives it.
    SRawModuleData data;
    // Generic lambda, so one loop serves both the slider set and the spin box set; it needs only
    // Count, At and each entry's eValue, iMin, iMax and iDefault, and writes into data through the
    // reference capture.
    const auto floats = [&data](const auto& container) {
        for (int i = 0; i < container.Count(); ++i) {
            const auto& d = container.At(i);
            // A key is written only when the fresh data exposes a float slot for it. The integer
            // default becomes the stored float through RawModuleRelative::ToStored and is then
            // clamped between 0 and 1. For zoom the default 1000 lies midway between 500 and 1500;
            // for the spin boxes 255 is the top of 0..255.
            if (data.GetValuePtr(d.eValue))
                data.Set(d.eValue, Helper::Clamp(0.0f, RawModuleRelative::ToStored(d.iMin, d.iMax, d.iDefault), 1.0f));
        }
    };
    // Sliders first, spin boxes second; if both sets named the same key, the spin box value would
    // be the one left in data.
    floats(m_SliderDescs);
    floats(m_SpinBoxDescs);
    // Flags get their own loop because they are set with SetFlag from the bool bDefault, with no
    // range conversion or clamping.
    for (int i = 0; i < m_CheckBoxDescs.Count(); ++i) {
        const SRawModuleCheckBoxDesc& d = m_CheckBoxDescs.At(i);
        // Same guard as for floats: a flag is written only where GetFlagPtr finds a slot, so
        // auto-fit ends up true and panorama false whenever both keys exist in SRawModuleData.
        if (data.GetFlagPtr(d.eValue)) data.SetFlag(d.eValue, d.bDefault);
    }
    // Each call builds a new local SRawModuleData, so the result reflects the descriptions as they
    // stand at the time of the call.
    return data;
}
