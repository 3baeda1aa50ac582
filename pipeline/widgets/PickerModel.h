// The position picker's state without widgets: the 256 values and defaults of a point, line,
// curve, colour or geometry parameter, the rules that constrain a moved point, the built-in
// curves and their combo index, the mirrors and the curve files ("spline.ini" and files the user
// chooses). The picker widget (PositionPicker.h) and the parameter pages show and edit this.
// Interface thread only.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

enum EPickerMode : int32_t {
    ePickPoint = 0,
    ePickLine = 1,
    ePickTriangle = 2,
    ePickCurve = 3,
    ePickColor = 4,
    ePickGeometry = 5,
};

constexpr int kPickerValues = 256;
using PickerValues = std::array<float, kPickerValues>;

// A built-in curve: its combo text (context "ZyrPositionPicker") and points 0..5 as x, y pairs.
struct SCurvePreset {
    const char* key;
    float points[12];
};
// The twelve combo entries of a preset kind (0 gradation, 1 effect); entry 0 is the custom one
// and loads nothing. Any other kind has no presets (null).
const SCurvePreset* CurvePresets(int kind);
constexpr int kCurvePresetCount = 12;

class CPickerModel {
public:
    explicit CPickerModel(int mode, int presetKind = 0);

    int Mode() const { return m_mode; }
    const PickerValues& Values() const { return m_values; }
    const PickerValues& Defaults() const { return m_defaults; }
    void SetValues(const PickerValues& v) { m_values = v; }
    float X(int i) const { return m_values[size_t(2 * i)]; }
    float Y(int i) const { return m_values[size_t(2 * i + 1)]; }

    // Point i (0..127) = (x, y); in colour mode the wheel position with its colour. No constraint.
    void SetPoint(float x, float y, int i);
    // The move rules: colour onto the wheel, line and triangle ends kept 0.05 apart, curve x
    // between its neighbours (0.02 apart), first and last curve x at 0 and 1.
    void ConstrainPoint(float& x, float& y, int i) const;
    // ConstrainPoint, then SetPoint.
    void MovePoint(float x, float y, int i);

    // Colour mode: wheel position and R, G, B as 255ths (components truncated to whole numbers).
    void SetColorRGB(int r, int g, int b);
    void SetColor(float r, float g, float b);
    int Red() const { return m_rgb[0]; }
    int Green() const { return m_rgb[1]; }
    int Blue() const { return m_rgb[2]; }

    // Defaults, as the page builder sets them.
    void SetDefaultPoint(float x, float y, int i);
    void SetDefaultColor(float r, float g, float b);
    void SetDefaults(const PickerValues& d) { m_defaults = d; }
    // The handles to the defaults (curve mode: the default preset).
    void SetPointsFromValues();

    // Curve mode: the default preset of a kind; selects it in the combo, loads it and makes the
    // loaded curve the defaults.
    void SetCurvePreset(int kind, int index);
    int PresetKind() const { return m_presetKind; }
    bool HasPresetCombo() const { return m_mode == ePickCurve && CurvePresets(m_presetKind) != nullptr; }
    int ComboIndex() const { return m_comboIndex; }
    // A combo choice: index n > 0 loads preset n and answers true (the widget emits); 0 only
    // selects the custom entry and answers false. The same index as before changes nothing.
    bool ChooseComboIndex(int n);
    // The combo index that matches the current curve (every point within 0.05), 0 for none; sets
    // the combo to it without loading anything.
    int SyncPresetCombo();

    // Curve mirrors: left-right (point k from 5 - k, x reflected) and up-down (y reflected);
    // both select the custom entry.
    void MirrorHorizontal();
    void MirrorVertical();

    // Point mode: the X and Y spin boxes in pixels of the full-size picture.
    void AdaptToImage(int fullWidth, int fullHeight);
    int SpinX() const;
    int SpinY() const;
    int SpinMaxX() const { return m_spinMax[0]; }
    int SpinMaxY() const { return m_spinMax[1]; }
    // A number typed into a spin box (clamped to its range) moves the point.
    void TypeSpinX(int v);
    void TypeSpinY(int v);

    // Geometry: set g (0..31) is points 4g..4g+3 (values 8g..8g+7); a later set writes nothing.
    void SetGroup(int g, const float v[8]);
    void GetGroup(int g, float v[8]) const;

    // Drag protocol of the view: hover test, press (point and colour modes), drag, release.
    // Release answers whether the widget emits.
    int HoverIndex() const { return m_hover; }
    void Hover(float fx, float fy, float toleranceX, float toleranceY);
    void Press(float fx, float fy, float toleranceX, float toleranceY);
    void Drag(float fx, float fy);
    bool Release() const { return m_hover >= 0; }

private:
    int m_mode;
    int m_presetKind;
    int m_presetIndex = 1;
    int m_comboIndex = 0;
    int m_hover = -1;
    int m_rgb[3] = {};
    int m_defaultRgb[3] = {};
    int m_spinMax[2] = {255, 255};
    PickerValues m_values{};
    PickerValues m_defaults{};
    void LoadPreset(int n);
};

// The curve file: keys "x1", "y1" .. "x6", "y6" at top level of an INI file; other keys stay.
// Values are written as plain numbers; the file is replaced through a temporary file. False when
// it cannot be written.
bool SaveCurveFile(const QString& path, const CPickerModel& picker);
// Reads the pairs present into the picker's curve points: a pair is taken only when both keys
// hold numbers (plain numbers and the older variant-wrapped floats), clamped to 0..1, with its x
// at least 0.02 from its neighbours'; the first and last x stay 0 and 1. Selects the custom
// combo entry. Answers how many pairs were taken (a missing file: 0).
int LoadCurveFile(const QString& path, CPickerModel& picker);

// A pick on the main preview while a pick button is down: a left press on the preview picks and
// is swallowed together with its release; any other press ends the pick and reaches its target.
class CPickSession {
public:
    enum EAnswer { eSwallow, eEndAndPass };
    EAnswer Press(bool leftButton, bool onPreview);
    EAnswer Release();
    void Reset() { m_pressPending = false; }
    bool PressPending() const { return m_pressPending; }

private:
    bool m_pressPending = false;
};

// The pipette's colour: the mean of the 5 x 5 block around (px, py) over the samples that lie in
// the picture (r, g, b 0..255). False when none does.
class QImage;
bool PipetteAverage(const QImage& image, int px, int py, int& r, int& g, int& b);
