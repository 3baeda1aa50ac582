/*
 * Works out the target size of a saved result from a source size (the crop in pixels), always
 * keeping the source's aspect and staying below the source size. It writes everything into the
 * shared SCropData record it is given. SetSourceSize resets that record and calls BuildList, which
 * keeps only the presets that fit the current source. After that, SelectIndex applies a list
 * entry, and TypePercent, TypeWidth and TypeHeight apply typed values. Every path stores a scale
 * factor that ClampScaleFactor has raised to the minimum size, sets the two target sides, and
 * refreshes bScaleUsed.
 */
#include "batch/crop/ScaleModel.h"

#include <algorithm>
#include <cmath>

namespace {

// Area presets store a linear factor: 1/sqrt(n) on both sides gives 1/n of the area, e.g. n = 4
// gives 0.5, so 4000 x 3000 becomes 2000 x 1500.
float InvSqrt(float a) { return 1.0f / std::sqrt(a); }

}  // namespace

const std::vector<CScaleModel::SPreset>& CScaleModel::Presets() {
    static const std::vector<SPreset> kPresets = {
        {0, "ScalePresetNone", eKindNone, 0},
        {1, "ScalePresetUser", eKindUser, 0},
        {37, "ScalePreset_Area_2", eKindArea, InvSqrt(2)},
        {38, "ScalePreset_Area_4", eKindArea, InvSqrt(4)},
        {39, "ScalePreset_Area_9", eKindArea, InvSqrt(9)},
        {40, "ScalePreset_Area_16", eKindArea, InvSqrt(16)},
        {41, "ScalePreset_Area_25", eKindArea, InvSqrt(25)},
        {42, "ScalePreset_Area_100", eKindArea, InvSqrt(100)},
        {2, "ScalePresetWidth_Facebook_1200", eKindWidth, 1200},
        {3, "ScalePresteWidth_Facebook_820", eKindWidth, 820},
        {4, "ScalePresetWidth_Flicker_2048", eKindWidth, 2048},
        {5, "ScalePresetWidth_Flicker_1600", eKindWidth, 1600},
        {6, "ScalePresetWidth_Instagram_1080", eKindWidth, 1080},
        {7, "ScalePresteWidth_Instagram_600", eKindWidth, 600},
        {8, "ScalePresetWidth_LinkedIn1_1536", eKindWidth, 1536},
        {9, "ScalePresetWidth_LinkedIn_974", eKindWidth, 974},
        {10, "ScalePresetWidth_LinkedIn_646", eKindWidth, 646},
        {11, "ScalePresteWidth_LinkedIn_550", eKindWidth, 550},
        {12, "ScalePresetWidth_Pinterest_1000", eKindWidth, 1000},
        {13, "ScalePresetWidth_Pinterest_600", eKindWidth, 600},
        // The key keeps its old name; the width is 1500 and the translated label says so.
        {14, "ScalePresetWidth_Twitter_600", eKindWidth, 1500},
        {15, "ScalePresteWidth_Twitter_1024", eKindWidth, 1024},
        {16, "ScalePresetWidth_Twitter_400", eKindWidth, 400},
        {17, "ScalePresetWidth_Xing_1280", eKindWidth, 1280},
        {18, "ScalePresetWidth_Xing_984", eKindWidth, 984},
        {19, "ScalePresteWidth_Youtube_2560", eKindWidth, 2560},
        {20, "ScalePresetWidth_Youtube_800", eKindWidth, 800},
        {21, "ScalePresetWidth_Monitor_3840", eKindWidth, 3840},
        {22, "ScalePresetWidth_Monitor_2560", eKindWidth, 2560},
        {23, "ScalePresteWidth_Monitor_1920", eKindWidth, 1920},
        {24, "ScalePresetWidth_Monitor_1600", eKindWidth, 1600},
        {25, "ScalePresetWidth_Monitor_1280", eKindWidth, 1280},
        {26, "ScalePresetWidth_Monitor_1024", eKindWidth, 1024},
        {27, "ScalePresetWidth_Monitor_800", eKindWidth, 800},
        {28, "ScalePresteWidth_Monitor_640", eKindWidth, 640},
        {29, "ScalePresetHeight_Monitor_2160", eKindHeight, 2160},
        {30, "ScalePresetHeight_Monitor_1440", eKindHeight, 1440},
        {31, "ScalePresetHeight_Monitor_1200", eKindHeight, 1200},
        {32, "ScalePresetHeight_Monitor_1080", eKindHeight, 1080},
        {33, "ScalePresetHeight_Monitor_1024", eKindHeight, 1024},
        {34, "ScalePresetHeight_Monitor_768", eKindHeight, 768},
        {35, "ScalePresetHeight_Monitor_600", eKindHeight, 600},
        {36, "ScalePresetHeight_Monitor_480", eKindHeight, 480},
        {43, "ScalePreset_Area2_50", eKindPixels, 50e6},
        {44, "ScalePreset_Area2_20", eKindPixels, 20e6},
        {45, "ScalePreset_Area2_10", eKindPixels, 10e6},
        {46, "ScalePreset_Area2_5", eKindPixels, 5e6},
        {47, "ScalePreset_Area2_2", eKindPixels, 2e6},
        {48, "ScalePreset_Area2_1", eKindPixels, 1e6},
    };
    // List order is display order, so entries are not sorted by value; FindPreset and
    // FillPresetBox search by value.
    return kPresets;
}

bool CScaleModel::IsSeparatorPreset(int32_t value) {
    // Values that a separator line stands before; BuildList moves the line onto the next kept
    // preset when this one is dropped.
    static constexpr int32_t kSeparators[] = {2, 4, 6, 8, 12, 14, 17, 19, 21, 29, 37, 43};
    return std::find(std::begin(kSeparators), std::end(kSeparators), value) !=
           std::end(kSeparators);
}

// Linear search by value; nullptr for a value not in the table, which SelectIndex then ignores.
static const CScaleModel::SPreset* FindPreset(int32_t value) {
    for (const CScaleModel::SPreset& p : CScaleModel::Presets())
        if (p.value == value) return &p;
    return nullptr;
}

bool CScaleModel::SetSourceSize(int width, int height) {
    // An unchanged size keeps the current choice and list, so repeated status updates during a
    // drag do not reset what the user picked.
    if (width == m_d->iSourceWidth && height == m_d->iSourceHeight) return false;
    // Reset sets the source to -1 first, so the assignments below are what make the new size take
    // effect.
    Reset();
    m_d->iSourceWidth = m_d->iTargetWidth = width;
    m_d->iSourceHeight = m_d->iTargetHeight = height;
    // BuildList also sets iScalePreset to 0 through the None entry, so a new size always starts at
    // no scaling.
    BuildList();
    return true;
}

void CScaleModel::Reset() {
    m_d->fScaleFactor = 1.0f;
    m_d->bScaleUsed = false;
    m_d->iScalePreset = m_d->iSourceWidth = m_d->iSourceHeight = -1;
    m_d->iTargetWidth = m_d->iTargetHeight = -1;
    m_d->iLastTargetWidth = m_d->iLastTargetHeight = -1;
}

// One percent of the source side but never under 32 pixels, e.g. 6000 gives 60 and 2000 gives 32.
int CScaleModel::MinWidth() const {
    return std::max(32, Helper::RoundToInt(float(m_d->iSourceWidth) * 0.01f));
}
int CScaleModel::MinHeight() const {
    return std::max(32, Helper::RoundToInt(float(m_d->iSourceHeight) * 0.01f));
}
// Strictly below the source: an equal width is not a scaling and a larger one would upscale.
bool CScaleModel::IsWidthAllowed(int w) const { return w >= MinWidth() && w < m_d->iSourceWidth; }
bool CScaleModel::IsHeightAllowed(int h) const {
    return h >= MinHeight() && h < m_d->iSourceHeight;
}
bool CScaleModel::IsFactorAllowed(float f) const {
    // Both rounded sides must pass as well, because a factor in range can still round a short side
    // below its minimum.
    return f >= 0.01f && f < 1.0f && IsWidthAllowed(ScaledWidth(f)) &&
           IsHeightAllowed(ScaledHeight(f));
}

// Raises x to the smallest factor that keeps both sides at their minimum, and never lowers it. For
// 2000 x 1000, fw = 32/2000 = 0.016 and fh = 32/1000 = 0.032, so 0.01 becomes 0.032. With no
// source set, the floor is 1.
float CScaleModel::ClampScaleFactor(float x) const {
    float fw = 1.0f, fh = 1.0f;
    if (m_d->iSourceWidth > 0 && m_d->iSourceHeight > 0) {
        fw = float(MinWidth()) / float(m_d->iSourceWidth);
        fh = float(MinHeight()) / float(m_d->iSourceHeight);
    }
    return std::max({x, fw, fh});
}

// Linear factor for a wanted pixel count, e.g. 1e6 on 4000 x 3000 gives sqrt(1/12) ≈ 0.289, about
// 1155 x 866. It returns 0 when there is no source size, and IsFactorAllowed rejects 0.
float CScaleModel::FactorForPixelCount(double n) const {
    const double area = double(m_d->iSourceWidth) * double(m_d->iSourceHeight);
    if (area <= 0.0 || m_d->iSourceWidth <= 0 || m_d->iSourceHeight <= 0) return 0.0f;
    return std::sqrt(float(n / area));
}

int CScaleModel::ScaledWidth(float f) const {
    return Helper::RoundToInt(float(m_d->iSourceWidth) * f);
}
int CScaleModel::ScaledHeight(float f) const {
    return Helper::RoundToInt(float(m_d->iSourceHeight) * f);
}

// Scaling counts as used only when a target side differs from the source; both Store methods call
// this after each write.
void CScaleModel::UpdateUsed() {
    m_d->bScaleUsed =
        m_d->iTargetWidth != m_d->iSourceWidth || m_d->iTargetHeight != m_d->iSourceHeight;
}
void CScaleModel::StoreTargetWidth(int w) {
    m_d->iTargetWidth = w;
    UpdateUsed();
}
void CScaleModel::StoreTargetHeight(int h) {
    m_d->iTargetHeight = h;
    UpdateUsed();
}

// Walks the table once, keeping only the presets that fit. A separator belonging to a dropped
// preset passes on to the next kept one through pending. Example: for a 1000 x 800 source, 1200
// (value 2) fails IsWidthAllowed, so its line moves to 820.
std::vector<CScaleModel::SEntry> CScaleModel::BuildList() {
    m_list.clear();
    bool pending = false;
    for (const SPreset& p : Presets()) {
        bool flag = pending || IsSeparatorPreset(p.value);
        bool add = false;
        switch (p.kind) {
        case eKindNone:
            // None and User are always added, at entries 0 and 1, and they never consume a pending
            // separator.
            m_list.push_back({p.value, false});
            // New list, so the choice falls back to the None entry.
            m_d->iScalePreset = 0;
            break;
        case eKindUser:
            m_list.push_back({p.value, false});
            break;
        case eKindArea: add = IsFactorAllowed(float(p.amount)); break;
        case eKindWidth: add = IsWidthAllowed(int(p.amount)); break;
        case eKindHeight: add = IsHeightAllowed(int(p.amount)); break;
        case eKindPixels: add = IsFactorAllowed(FactorForPixelCount(p.amount)); break;
        }
        if (add) {
            m_list.push_back({p.value, flag});
            // The line has been placed, so it does not carry on to the next preset.
            flag = false;
        }
        pending = flag;
    }
    return m_list;
}

// The target height follows the unclamped ratio w / source width; only the stored factor goes
// through ClampScaleFactor.
void CScaleModel::ApplyTargetWidth(int w) {
    const float f = float(w) / float(m_d->iSourceWidth);
    m_d->fScaleFactor = ClampScaleFactor(f);
    StoreTargetWidth(w);
    StoreTargetHeight(Helper::RoundToInt(float(m_d->iSourceHeight) * f));
}

void CScaleModel::ApplyTargetHeight(int h) {
    const float f = float(h) / float(m_d->iSourceHeight);
    m_d->fScaleFactor = ClampScaleFactor(f);
    StoreTargetWidth(Helper::RoundToInt(float(m_d->iSourceWidth) * f));
    StoreTargetHeight(h);
}

// The width is written before StoreTargetHeight, so the UpdateUsed call inside it compares both
// new sides.
void CScaleModel::ApplyScaleFactor(float x) {
    m_d->fScaleFactor = ClampScaleFactor(x);
    m_d->iTargetWidth = ScaledWidth(m_d->fScaleFactor);
    StoreTargetHeight(ScaledHeight(m_d->fScaleFactor));
}

// Replays the last typed size for the User entry: the height for a portrait size, otherwise the
// width. It does nothing before anything was typed, when both are -1.
void CScaleModel::ApplyLastUserSize() {
    const int a = m_d->iLastTargetWidth, b = m_d->iLastTargetHeight;
    if (a <= 0 || b <= 0) return;
    if (a < b)
        ApplyTargetHeight(b);
    else
        ApplyTargetWidth(a);
}

// index is the entry index in m_list, which counts no separator lines; it is stored in
// iScalePreset and mapped back to a combo row by the dialog.
void CScaleModel::SelectIndex(int index) {
    if (index < 0 || index >= int(m_list.size())) return;
    m_d->iScalePreset = index;
    const SPreset* p = FindPreset(m_list[size_t(index)].value);
    if (!p) return;
    switch (p->kind) {
    case eKindNone:
        m_d->fScaleFactor = 1.0f;
        m_d->bScaleUsed = false;
        // None stores -1, so the dialog leaves its combo box as it is instead of selecting a row.
        m_d->iScalePreset = -1;
        m_d->iTargetWidth = m_d->iSourceWidth;
        m_d->iTargetHeight = m_d->iSourceHeight;
        break;
    case eKindUser: ApplyLastUserSize(); break;
    case eKindWidth: ApplyTargetWidth(int(p->amount)); break;
    case eKindHeight: ApplyTargetHeight(int(p->amount)); break;
    case eKindArea: ApplyScaleFactor(float(p->amount)); break;
    case eKindPixels: ApplyScaleFactor(FactorForPixelCount(p->amount)); break;
    }
}

// Kept for ApplyLastUserSize, so picking User again later restores this size.
void CScaleModel::StoreLastTyped() {
    m_d->iLastTargetWidth = m_d->iTargetWidth;
    m_d->iLastTargetHeight = m_d->iTargetHeight;
}

// Values below 1 count as 1, and 100 or more means the full source size. Any typed value switches
// the choice to the User entry (1).
void CScaleModel::TypePercent(int percent) {
    const int v = std::max(1, percent);
    m_d->iScalePreset = 1;
    if (v >= 100) {
        m_d->fScaleFactor = ClampScaleFactor(1.0f);
        m_d->iTargetWidth = m_d->iSourceWidth;
        StoreTargetHeight(m_d->iSourceHeight);
    } else {
        m_d->fScaleFactor = ClampScaleFactor(float(v) / 100.0f);
        m_d->iTargetWidth = ScaledWidth(m_d->fScaleFactor);
        StoreTargetHeight(ScaledHeight(m_d->fScaleFactor));
    }
    StoreLastTyped();
}

// The clamp bounds go through min and max so the range stays valid when the source is narrower
// than MinWidth. The method returns early while no source is set (-1).
void CScaleModel::TypeWidth(int width) {
    const int sw = m_d->iSourceWidth;
    const int minW = MinWidth();
    const int b = std::clamp(width, std::min(minW, sw), std::max(minW, sw));
    if (b <= 0 || sw <= 0) return;
    m_d->iScalePreset = 1;
    if (b < sw) {
        StoreTargetWidth(b);
        const float f = float(b) / float(sw);
        m_d->fScaleFactor = ClampScaleFactor(f);
        // When the clamp raised the factor because the height would drop below its minimum, the
        // width follows the factor. For example, on 3000 x 100, typing 300 gives f = 0.1, which
        // the clamp raises to 0.32, so the result is 960 x 32.
        if (m_d->fScaleFactor != f) StoreTargetWidth(ScaledWidth(m_d->fScaleFactor));
        StoreTargetHeight(ScaledHeight(m_d->fScaleFactor));
    } else {
        m_d->fScaleFactor = ClampScaleFactor(1.0f);
        m_d->iTargetWidth = sw;
        StoreTargetHeight(m_d->iSourceHeight);
    }
    StoreLastTyped();
}

// Mirrors TypeWidth with the roles of the sides swapped.
void CScaleModel::TypeHeight(int height) {
    const int sh = m_d->iSourceHeight;
    const int minH = MinHeight();
    const int b = std::clamp(height, std::min(minH, sh), std::max(minH, sh));
    if (b <= 0 || sh <= 0) return;
    m_d->iScalePreset = 1;
    if (b < sh) {
        StoreTargetHeight(b);
        const float f = float(b) / float(sh);
        m_d->fScaleFactor = ClampScaleFactor(f);
        StoreTargetWidth(ScaledWidth(m_d->fScaleFactor));
        if (m_d->fScaleFactor != f) StoreTargetHeight(ScaledHeight(m_d->fScaleFactor));
    } else {
        m_d->fScaleFactor = ClampScaleFactor(1.0f);
        m_d->iTargetWidth = m_d->iSourceWidth;
        StoreTargetHeight(sh);
    }
    StoreLastTyped();
}
