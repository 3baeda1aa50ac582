/*
 * Implements the picker model: 256 values and as many defaults, read as up to 128 x, y points, or
 * in colour mode as a wheel position plus R, G, B. Every move goes through MovePoint, which
 * applies ConstrainPoint's per-mode rule and then SetPoint. The view drives it with Hover, Press,
 * Drag and Release, and the handle Hover picks is the one Drag moves. Curve mode adds two tables
 * of built-in curves tied to the combo index, mirrors that fall back to the custom entry, and INI
 * curve files. A press/release session for picking on the preview and a 5 x 5 pipette average
 * complete it.
 */
#include "pipeline/widgets/PickerModel.h"

#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/imaging/ColorWheel.h"
#include "engine/imaging/View.h"

namespace {

// Twelve gradation curves of six x, y points each; entry 0 is the custom one and is never loaded,
// since LoadPreset refuses index 0.
const SCurvePreset kGradation[kCurvePresetCount] = {
    {"eSplGradation custom", {}},
    {"eSplGradation linear", {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
    {"eSplGradation over exposed", {0, 0, 0.2f, 0.27f, 0.4f, 0.52f, 0.6f, 0.74f, 0.8f, 0.9f, 1, 1}},
    {"eSplGradation under exposed", {0, 0, 0.2f, 0.08f, 0.4f, 0.2f, 0.6f, 0.39f, 0.8f, 0.7f, 1, 1}},
    {"eSplGradation compress", {0, 0, 0.2f, 0.26f, 0.4f, 0.45f, 0.6f, 0.55f, 0.8f, 0.75f, 1, 1}},
    {"eSplGradation expand", {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1}},
    {"eSplGradation compress intense", {0, 0, 0.2f, 0.4f, 0.4f, 0.49f, 0.6f, 0.51f, 0.8f, 0.6f, 1, 1}},
    {"eSplGradation overexpand", {0, 0.2f, 0.2f, 0, 0.4f, 0.3f, 0.6f, 0.7f, 0.8f, 1, 1, 0.8f}},
    {"eSplGradation bright light", {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.65f, 0.8f, 0.88f, 1, 1}},
    {"eSplGradation deep shadow", {0, 0, 0.2f, 0.12f, 0.4f, 0.35f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
    {"eSplGradation Artwork", {0, 0, 0.2f, 0.16f, 0.27f, 0.33f, 0.73f, 0.67f, 0.8f, 0.84f, 1, 1}},
    {"eSplGradation inverted", {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0}},
};

// The effect curves, laid out as the gradation table.
const SCurvePreset kEffect[kCurvePresetCount] = {
    {"eSplEffect custom", {}},
    {"eSplEffect flat", {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}},
    {"eSplEffect lights", {0, 0, 0.2f, 0.02f, 0.4f, 0.04f, 0.6f, 0.2f, 0.8f, 0.8f, 1, 1}},
    {"eSplEffect midtones", {0, 0, 0.2f, 0.15f, 0.4f, 0.85f, 0.6f, 0.85f, 0.8f, 0.15f, 1, 0}},
    {"eSplEffect shadows", {0, 1, 0.2f, 0.8f, 0.4f, 0.2f, 0.6f, 0.04f, 0.8f, 0.02f, 1, 0}},
    {"eSplEffect extremes", {0, 1, 0.15f, 0.8f, 0.3f, 0.3f, 0.7f, 0.3f, 0.85f, 0.8f, 1, 1}},
    {"eSplEffect constant low", {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1}},
    {"eSplEffect cut extremes", {0, 1, 0.2f, 0.9f, 0.4f, 0.65f, 0.6f, 0.35f, 0.8f, 0.1f, 1, 0}},
    {"eSplEffect protect light", {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0}},
    {"eSplEffect protect shadow", {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}},
    {"eSplEffect protect light&shadow", {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0}},
    {"eSplEffect centered", {0, 0.5f, 0.2f, 0.9f, 0.4f, 1, 0.6f, 1, 0.8f, 0.9f, 1, 0.5f}},
};

// The shortest text that reads back as the same float.
QString FloatText(float v) {
    char buf[32];
    // to_chars without a format gives the shortest round-tripping text and ignores the locale, so
    // the decimal separator is a point; the buffer is not terminated, hence the explicit length.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

float Distance(float x0, float y0, float x1, float y1) {
    const float dx = x0 - x1, dy = y0 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

const SCurvePreset* CurvePresets(int kind) {
    // Kinds 0 and 1 are the only kinds with presets; any other answers null, which also turns off
    // the preset combo.
    if (kind == 0) return kGradation;
    if (kind == 1) return kEffect;
    return nullptr;
}

CPickerModel::CPickerModel(int mode, int presetKind) : m_mode(mode), m_presetKind(presetKind) {}

void CPickerModel::SetPoint(float x, float y, int i) {
    // In colour mode i is ignored: the wheel position is turned into a colour truncated to whole
    // 255ths, and values 0..4 hold x, y and those truncated components; example: a red of 0.5
    // becomes 127 and is stored as 127/255.
    if (m_mode == ePickColor) {
        float r = 0, g = 0, b = 0;
        MP_ColorWheelToRGB(x, y, &r, &g, &b);
        m_rgb[0] = int(r * 255.0f);
        m_rgb[1] = int(g * 255.0f);
        m_rgb[2] = int(b * 255.0f);
        m_values[0] = x;
        m_values[1] = y;
        for (int c = 0; c < 3; ++c) m_values[size_t(2 + c)] = float(m_rgb[c]) / 255.0f;
        return;
    }
    // Points outside 0..127 are ignored silently.
    if (i < 0 || i >= kPickerValues / 2) return;
    m_values[size_t(2 * i)] = x;
    m_values[size_t(2 * i + 1)] = y;
}

void CPickerModel::ConstrainPoint(float& x, float& y, int i) const {
    switch (m_mode) {
    case ePickColor: {
        // A colour outside the wheel (radius 0.5 around the centre) is pulled back onto its rim
        // along the same direction; example: (1.5, 0.5) lies 1 from the centre and becomes (1,
        // 0.5).
        const float d = Distance(x, y, 0.5f, 0.5f);
        if (d > 0.5f) {
            x = 0.5f + 0.5f * (x - 0.5f) / d;
            y = 0.5f + 0.5f * (y - 0.5f) / d;
        }
        break;
    }
    case ePickLine:
    case ePickTriangle: {
        const int n = m_mode == ePickLine ? 2 : 3;
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            // A move that brings an end within 0.05 of another end is cancelled whole: x and y
            // return to point i's current position.
            if (Distance(x, y, X(j), Y(j)) <= 0.05f) {
                x = X(i);
                y = Y(i);
                return;
            }
        }
        break;
    }
    case ePickCurve:
        // A curve x within 0.02 of a neighbour reverts to its current value while y still moves;
        // example: neighbours at 0.2 and 0.6, x 0.59 exceeds 0.58 and is refused. The ends are
        // then pinned to 0 and 1.
        if (i < 0 || i > 5) return;
        if (i > 0 && x < X(i - 1) + 0.02f) x = X(i);
        if (i < 5 && x > X(i + 1) - 0.02f) x = X(i);
        if (i == 0) x = 0.0f;
        if (i == 5) x = 1.0f;
        break;
    // Point and geometry moves are not constrained.
    default:
        break;
    }
}

void CPickerModel::MovePoint(float x, float y, int i) {
    ConstrainPoint(x, y, i);
    SetPoint(x, y, i);
}

void CPickerModel::SetColorRGB(int r, int g, int b) {
    if (m_mode != ePickColor) return;
    // Clamping here also bounds SetColor; example: SetColor(1.2, 0, 0) gives a red of 306, clamped
    // to 255.
    r = std::clamp(r, 0, 255), g = std::clamp(g, 0, 255), b = std::clamp(b, 0, 255);
    float x = 0.5f, y = 0.5f;
    // The wheel position is found from the clamped colour, so values 0..4 describe the same colour
    // as Red, Green and Blue.
    MP_FindColorWheelPosition(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, &x, &y);
    m_values[0] = x;
    m_values[1] = y;
    m_rgb[0] = r, m_rgb[1] = g, m_rgb[2] = b;
    for (int c = 0; c < 3; ++c) m_values[size_t(2 + c)] = float(m_rgb[c]) / 255.0f;
}

void CPickerModel::SetColor(float r, float g, float b) {
    SetColorRGB(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f));
}

void CPickerModel::SetDefaultPoint(float x, float y, int i) {
    if (i < 0 || i >= kPickerValues / 2) return;
    m_defaults[size_t(2 * i)] = x;
    m_defaults[size_t(2 * i + 1)] = y;
}

void CPickerModel::SetDefaultColor(float r, float g, float b) {
    if (m_mode != ePickColor) return;
    // Clamped here, as defaults do not pass through SetColorRGB.
    const int rgb[3] = {std::clamp(int(r * 255.0f), 0, 255), std::clamp(int(g * 255.0f), 0, 255),
                        std::clamp(int(b * 255.0f), 0, 255)};
    float x = 0.5f, y = 0.5f;
    MP_FindColorWheelPosition(float(rgb[0]) / 255.0f, float(rgb[1]) / 255.0f, float(rgb[2]) / 255.0f, &x, &y);
    m_defaults[0] = x;
    m_defaults[1] = y;
    for (int c = 0; c < 3; ++c) {
        m_defaultRgb[c] = rgb[c];
        m_defaults[size_t(2 + c)] = float(rgb[c]) / 255.0f;
    }
}

// Copies the defaults into the values.
void CPickerModel::SetPointsFromValues() {
    switch (m_mode) {
    case ePickCurve:
        // Reloads the stored kind and index; SetCurvePreset then also makes the resulting values
        // the defaults.
        SetCurvePreset(m_presetKind, m_presetIndex);
        return;
    case ePickColor:
        for (int k = 0; k < 5; ++k) m_values[size_t(k)] = m_defaults[size_t(k)];
        for (int c = 0; c < 3; ++c) m_rgb[c] = m_defaultRgb[c];
        return;
    default: {
        // Any mode other than point, line and triangle copies all 128 points; SetPoint applies no
        // constraint.
        const int n = m_mode == ePickPoint ? 1 : m_mode == ePickLine ? 2 : m_mode == ePickTriangle ? 3 : 128;
        for (int i = 0; i < n; ++i) SetPoint(m_defaults[size_t(2 * i)], m_defaults[size_t(2 * i + 1)], i);
        return;
    }
    }
}

void CPickerModel::LoadPreset(int n) {
    const SCurvePreset* presets = CurvePresets(m_presetKind);
    // Index 0 (custom) and out-of-range indices load nothing.
    if (!presets || n <= 0 || n >= kCurvePresetCount) return;
    // Clearing all 256 values first leaves everything past the six curve points at zero, which is
    // what SyncPresetCombo compares against.
    m_values.fill(0.0f);
    for (int k = 0; k < 12; ++k) m_values[size_t(k)] = presets[n].points[k];
}

void CPickerModel::SetCurvePreset(int kind, int index) {
    m_presetKind = kind;
    m_presetIndex = index;
    if (m_mode == ePickCurve && CurvePresets(kind)) {
        // The index is clamped to the combo; a combo already at that index reloads nothing, so the
        // curve keeps its current values.
        const int n = std::clamp(index, 0, kCurvePresetCount - 1);
        if (n != m_comboIndex) ChooseComboIndex(n);
    }
    // Runs in every mode, whether or not anything loaded: the values as they now stand become the
    // defaults.
    m_defaults = m_values;
}

bool CPickerModel::ChooseComboIndex(int n) {
    // Non-curve pickers, kinds without presets, bad indices and the current index answer false and
    // change nothing.
    if (!HasPresetCombo() || n < 0 || n >= kCurvePresetCount || n == m_comboIndex) return false;
    m_comboIndex = n;
    // Index 0 only marks the curve as custom; the values stay.
    if (n == 0) return false;
    LoadPreset(n);
    return true;
}

int CPickerModel::SyncPresetCombo() {
    const SCurvePreset* presets = CurvePresets(m_presetKind);
    if (m_mode != ePickCurve || !presets) return 0;
    int found = 0;
    // The first preset from index 1 up wins when its twelve curve values, and zero for all other
    // values, lie within 0.05 of the current values.
    for (int n = 1; n < kCurvePresetCount && !found; ++n) {
        bool all = true;
        for (int k = 0; k < kPickerValues && all; ++k) {
            const float p = k < 12 ? presets[n].points[k] : 0.0f;
            all = std::fabs(m_values[size_t(k)] - p) <= 0.05f;
        }
        if (all) found = n;
    }
    // Sets the combo without loading, unlike ChooseComboIndex.
    m_comboIndex = found;
    return found;
}

void CPickerModel::MirrorHorizontal() {
    // Copied first because point k reads point 5 - k, which an in-place loop would already have
    // overwritten; example: x values 0, 0.2, ..., 1 map onto the same set, point 1 taking 1 - 0.8
    // = 0.2 from point 4.
    float old[12];
    std::copy_n(m_values.begin(), 12, old);
    for (int k = 0; k < 6; ++k) {
        m_values[size_t(2 * k)] = 1.0f - old[2 * (5 - k)];
        m_values[size_t(2 * k + 1)] = old[2 * (5 - k) + 1];
    }
    m_comboIndex = 0;
}

void CPickerModel::MirrorVertical() {
    // Only the y values of the six curve points are reflected.
    for (int k = 0; k < 6; ++k) m_values[size_t(2 * k + 1)] = 1.0f - m_values[size_t(2 * k + 1)];
    m_comboIndex = 0;
}

void CPickerModel::AdaptToImage(int fullWidth, int fullHeight) {
    // Only point pickers have spin boxes; negative sizes become 0.
    if (m_mode != ePickPoint) return;
    m_spinMax[0] = std::max(0, fullWidth);
    m_spinMax[1] = std::max(0, fullHeight);
}

// Fraction to pixel is int((max + 1) * x) clamped to 0..max; example: max 1000 and x 0.5 give 500,
// while x 1 gives 1001 and is clamped to 1000.
int CPickerModel::SpinX() const { return std::clamp(int(float(m_spinMax[0] + 1) * X(0)), 0, m_spinMax[0]); }
int CPickerModel::SpinY() const { return std::clamp(int(float(m_spinMax[1] + 1) * Y(0)), 0, m_spinMax[1]); }

void CPickerModel::TypeSpinX(int v) {
    // A range of 0 would divide by zero below, so typing is then ignored; otherwise pixel v
    // becomes v / max, example 500 of 1000 gives 0.5.
    if (m_spinMax[0] <= 0) return;
    MovePoint(float(std::clamp(v, 0, m_spinMax[0])) / float(m_spinMax[0]), Y(0), 0);
}

void CPickerModel::TypeSpinY(int v) {
    if (m_spinMax[1] <= 0) return;
    MovePoint(X(0), float(std::clamp(v, 0, m_spinMax[1])) / float(m_spinMax[1]), 0);
}

void CPickerModel::SetGroup(int g, const float v[8]) {
    // Group g covers points 4g..4g+3, so groups 0..31 span all 128 points; other groups are
    // ignored.
    if (g < 0 || g > 31) return;
    for (int k = 0; k < 4; ++k) SetPoint(v[2 * k], v[2 * k + 1], 4 * g + k);
}

void CPickerModel::GetGroup(int g, float v[8]) const {
    // An out-of-range group reads as eight zeros.
    for (int k = 0; k < 8; ++k) v[k] = (g >= 0 && g <= 31) ? m_values[size_t(8 * g + k)] : 0.0f;
}

void CPickerModel::Hover(float fx, float fy, float tx, float ty) {
    // Cleared first, so a miss leaves no handle chosen.
    m_hover = -1;
    int first = 0, last = -1;
    // Handles per mode: one for point and colour, two for line, three for triangle, six for curve,
    // 128 otherwise.
    switch (m_mode) {
    case ePickPoint:
    case ePickColor: last = 0; break;
    case ePickLine: last = 1; break;
    case ePickTriangle: last = 2; break;
    case ePickCurve: last = 5; break;
    default: last = 127; break;
    }
    for (int i = first; i <= last; ++i) {
        const float px = X(i);
        // Curve handles are tested with y flipped; Drag flips it back before moving.
        const float py = m_mode == ePickCurve ? 1.0f - Y(i) : Y(i);
        // A strict box of half-width tx and half-height ty; where handles overlap, the lowest
        // index wins.
        if (px - tx < fx && fx < px + tx && py - ty < fy && fy < py + ty) {
            m_hover = i;
            return;
        }
    }
}

void CPickerModel::Press(float fx, float fy, float tx, float ty) {
    // Other modes move only from a hovered handle; a press alone does not move them.
    if (m_mode != ePickPoint && m_mode != ePickColor) return;
    // Point 0 jumps to the press, then the hover test lets the following drag move it.
    MovePoint(fx, fy, 0);
    Hover(fx, fy, tx, ty);
    // Keeps a colour drag going even when the constraint put the handle on the rim away from the
    // cursor.
    if (m_mode == ePickColor) m_hover = 0;
}

void CPickerModel::Drag(float fx, float fy) {
    if (m_hover < 0) return;
    const int i = m_hover;
    const float oldX = X(i), oldY = Y(i);
    // Converts view y back to stored curve y.
    if (m_mode == ePickCurve) fy = 1.0f - fy;
    const float wantX = fx, wantY = fy;
    MovePoint(fx, fy, i);
    // Compared with the wanted position before the constraint, so even a refused curve move marks
    // the curve as custom.
    if (m_mode == ePickCurve && (wantX != oldX || wantY != oldY)) m_comboIndex = 0;
}

bool SaveCurveFile(const QString& path, const CPickerModel& picker) {
    if (path.isEmpty()) return false;
    // The settings library writes through a temporary file it renames; a failed write shows in
    // its status after the sync.
    QSettings ini(path, QSettings::IniFormat);
    // Points 0..5 go to keys x1, y1 .. x6, y6.
    for (int k = 1; k <= 6; ++k) {
        ini.setValue(QStringLiteral("x%1").arg(k), FloatText(picker.X(k - 1)));
        ini.setValue(QStringLiteral("y%1").arg(k), FloatText(picker.Y(k - 1)));
    }
    ini.sync();
    // Success needs both a clean sync and the file present afterwards.
    return ini.status() == QSettings::NoError && QFileInfo::exists(path);
}

int LoadCurveFile(const QString& path, CPickerModel& picker) {
    // The pairs the file holds, clamped; NaN and unreadable pairs are left out.
    bool have[6] = {};
    float px[6] = {}, py[6] = {};
    // A missing file or one the settings library reports an error on gives no pairs; the combo
    // still switches to custom below.
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        QSettings ini(path, QSettings::IniFormat);
        if (ini.status() == QSettings::NoError) {
            for (int i = 0; i < 6; ++i) {
                const QVariant vx = ini.value(QStringLiteral("x%1").arg(i + 1));
                const QVariant vy = ini.value(QStringLiteral("y%1").arg(i + 1));
                // A pair is read only when both keys exist and both parse as numbers other than
                // NaN.
                if (!vx.isValid() || !vy.isValid()) continue;
                bool okX = false, okY = false;
                const float x = vx.toFloat(&okX);
                const float y = vy.toFloat(&okY);
                if (!okX || !okY || std::isnan(x) || std::isnan(y)) continue;
                have[i] = true;
                // The ends keep x 0 and 1 whatever the file says; all other values are clamped to
                // 0..1.
                px[i] = i == 0 ? 0.0f : i == 5 ? 1.0f : std::clamp(x, 0.0f, 1.0f);
                py[i] = std::clamp(y, 0.0f, 1.0f);
            }
        }
    }
    // The curve as it would be with every pair taken; a pair whose x comes closer than 0.02 to a
    // neighbour's is refused, and the test repeats until no pair is refused.
    int taken = 0;
    // Each pass refuses at most one pair, the lowest-indexed offender, and rechecks with that
    // point's current x back in place, so the loop ends within seven passes. Example: file x 0.3
    // for point 1 and 0.31 for point 2: point 1 is refused first, then point 2 is tested against
    // point 1's current x.
    for (bool refused = true; refused;) {
        refused = false;
        float cx[6];
        for (int i = 0; i < 6; ++i) cx[i] = have[i] ? px[i] : picker.X(i);
        for (int i = 0; i < 6; ++i) {
            if (!have[i]) continue;
            if ((i > 0 && cx[i] < cx[i - 1] + 0.02f) || (i < 5 && cx[i] > cx[i + 1] - 0.02f)) {
                have[i] = false;
                refused = true;
                break;
            }
        }
    }
    for (int i = 0; i < 6; ++i) {
        if (!have[i]) continue;
        // Written without the move constraint, as the spacing was checked above.
        picker.SetPoint(px[i], py[i], i);
        ++taken;
    }
    // Marks the curve as custom; index 0 loads nothing.
    picker.ChooseComboIndex(0);
    return taken;
}

CPickSession::EAnswer CPickSession::Press(bool leftButton, bool onPreview) {
    // A press other than left, or off the preview, ends the pick and passes the event on.
    if (!leftButton || !onPreview) return eEndAndPass;
    m_pressPending = true;
    return eSwallow;
}

CPickSession::EAnswer CPickSession::Release() {
    // Only the release of a swallowed press is swallowed; an unmatched release ends the pick.
    if (!m_pressPending) return eEndAndPass;
    m_pressPending = false;
    return eSwallow;
}

bool PipetteAverage(const QImage& image, int px, int py, int& r, int& g, int& b) {
    int sum[3] = {}, n = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int x = px + dx, y = py + dy;
            // Samples outside the picture are skipped, so the mean covers fewer pixels at the
            // edges; example: at corner (0, 0) nine samples count.
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
            const QRgb c = image.pixel(x, y);
            sum[0] += qRed(c), sum[1] += qGreen(c), sum[2] += qBlue(c);
            ++n;
        }
    // Happens only when the whole block lies outside; r, g and b are then left untouched.
    if (n == 0) return false;
    // Integer division truncates each mean.
    r = sum[0] / n, g = sum[1] / n, b = sum[2] / n;
    return true;
}
