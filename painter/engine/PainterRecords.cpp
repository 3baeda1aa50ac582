// Plain records of the selective painter and their settings-file keys.
#include "PainterRecords.h"

#include <QSettings>
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/blocks/Blend.h"
#include "engine/core/EngineState.h"
#include "engine/core/Helper.h"

namespace {

// Slot counts per mask kind, in enum order. sGetSlotCount, sSlotNumber, sFromSlotNumber and
// SePa_MakePaintParams all walk this table, so its sum must stay SEPA_MASK_SLOTS (49).
const int kSlotCounts[SEPA_MASK_KINDS] = {15, 4, 16, 1, 8, 5};
// Type names in mask-kind order. SePa_GroupName picks one with (groupKind - 1) % 6, so the order
// must match ESePa_MaskKind.
const char* const kTypeNames[SEPA_MASK_KINDS] = {"Standard", "Composite", "Texture",
                                                 "3D", "Colorfilter", "Colorize"};

// Values read from a settings file: a value that is missing or not a number keeps the current
// one; relative floats are kept inside 0..1.
float ReadRel(QSettings& s, const char* key, float current) {
    // The current value is passed as the QVariant default, so a missing key converts back to the
    // current value rather than to 0.
    bool ok = false;
    const float v = s.value(key, current).toFloat(&ok);
    if (!ok || std::isnan(v)) return current;
    return std::clamp(v, 0.0f, 1.0f);
}
int ReadInt(QSettings& s, const char* key, int current, int minimum, int maximum) {
    bool ok = false;
    // Read as 64-bit before clamping, so a stored number beyond int range clamps to the bound
    // instead of wrapping.
    const qlonglong v = s.value(key, current).toLongLong(&ok);
    if (!ok) return current;
    return int(std::clamp<qlonglong>(v, minimum, maximum));
}
bool ReadBool(QSettings& s, const char* key, bool current) {
    return s.value(key, current).toBool();
}

}  // namespace

// ---- Mask kinds ----

int CSePa_MaskDescription::sGetSlotCount(int kind) {
    // Any kind outside 0..5, including -1 from an empty description, has no slots.
    return kind >= 0 && kind < SEPA_MASK_KINDS ? kSlotCounts[kind] : 0;
}

// Adds the slot counts of all earlier kinds to the index, e.g. kind 2 (texture), index 3 gives 15
// + 4 + 3 = 22.
int CSePa_MaskDescription::sSlotNumber(int kind, int index) {
    if (kind < 0 || kind >= SEPA_MASK_KINDS || index < 0 || index >= kSlotCounts[kind]) return -1;
    int slot = index;
    for (int k = 0; k < kind; ++k) slot += kSlotCounts[k];
    return slot;
}

// Subtracts each kind's count until the remainder fits, e.g. slot 22: 22 - 15 = 7, 7 - 4 = 3,
// giving {2, 3}. A negative slot or one of 49 or more falls through to the empty description {-1,
// -1}.
CSePa_MaskDescription CSePa_MaskDescription::sFromSlotNumber(int slot) {
    for (int k = 0; k < SEPA_MASK_KINDS && slot >= 0; ++k) {
        if (slot < kSlotCounts[k]) return {k, slot};
        slot -= kSlotCounts[k];
    }
    return {};
}

namespace {
// Composite slot ids by composite index; sGetId and sGetIndex translate through this table in both
// directions.
const int kCompositeIds[4] = {100, 101, 102, 103};
// Standard ids offered without the developer switch; 0 and 5..7 are left out.
const int kEnabledStandardIds[] = {1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14};
}  // namespace

int CSePa_MaskDescription::sGetId(int kind, int index) {
    // A standard slot's id equals its index, so any index outside 0..14 has no id.
    if (kind == eMK_Standard) return index >= 0 && index < kSlotCounts[0] ? index : -1;
    // Only composite indices 0..3 map, to 100..103.
    if (kind == eMK_Composite) return index >= 0 && index < 4 ? kCompositeIds[index] : -1;
    return -1;
}

int CSePa_MaskDescription::sGetIndex(int kind, int id) {
    // The inverse of sGetId: a standard id is its own index, and a composite id is searched in
    // kCompositeIds.
    if (kind == eMK_Standard) return id >= 0 && id < kSlotCounts[0] ? id : -1;
    if (kind == eMK_Composite)
        for (int i = 0; i < 4; ++i)
            if (kCompositeIds[i] == id) return i;
    return -1;
}

// The environment is read on every call, so changing the variable while running takes effect at
// the next check.
bool SePa_AllSlotsEnabled() { return qEnvironmentVariable("QUIETRA_PAINTER_ALL_SLOTS") == QLatin1String("1"); }

bool CSePa_MaskDescription::sIsEnabled(int kind, int id) {
    // With the switch on, any kind 0..5 passes whatever the id; an out-of-range kind still falls
    // through to the refusal.
    if (SePa_AllSlotsEnabled() && kind >= 0 && kind < SEPA_MASK_KINDS) return true;
    // The id alone decides (ids are unique across kinds).
    bool found = false;
    if (kind >= 0 && kind < SEPA_MASK_KINDS) {
        // The kind only has to be in range; an id listed in either table is accepted for any kind.
        for (int e : kEnabledStandardIds) found = found || e == id;
        for (int e : kCompositeIds) found = found || e == id;
    }
    // Refusals, including those for out-of-range kinds, write a trace line.
    if (!found) qInfo("CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: %d / %d", kind, id);
    return found;
}

bool CSePa_MaskDescription::sIsSlotEnabled(int slot) {
    const CSePa_MaskDescription d = sFromSlotNumber(slot);
    // An empty description (slot outside 0..48) stays disabled even with the switch on.
    if (d.kind >= 0 && SePa_AllSlotsEnabled()) return true;
    // All four composite slots are offered. Among the others, only standard slots can be enabled,
    // by index, since a standard id equals its index.
    if (d.kind == eMK_Composite) return true;
    if (d.kind != eMK_Standard) return false;
    for (int e : kEnabledStandardIds)
        if (e == d.index) return true;
    return false;
}

// Example: kind 8, index 3 gives section 7 / 6 = 1 "PaintParam", type 7 % 6 = 1 "Composite", so
// "PaintParam_Composite_03". Kind 13 gives "Mask_Standard". Kind 0, which the fallback brush
// record uses, gives an empty name.
QString SePa_GroupName(int groupKind, int index) {
    if (groupKind < 1 || groupKind > 19) return QString();
    QString section, type;
    if (groupKind == 19) {
        section = QStringLiteral("Image");
        type = QStringLiteral("Composite");
    } else {
        static const char* const kSections[3] = {"Type", "PaintParam", "Mask"};
        section = QString::fromLatin1(kSections[(groupKind - 1) / 6]);
        type = QString::fromLatin1(kTypeNames[(groupKind - 1) % 6]);
    }
    if (index == -1) return QStringLiteral("%1_%2").arg(section, type);
    // The index is zero-padded to two digits, so index 5 becomes "05" and index 12 stays "12".
    return QStringLiteral("%1_%2_%3").arg(section, type).arg(index, 2, 10, QLatin1Char('0'));
}

float SePa_GetRelativeValue(float minimum, float maximum, float value) {
    // The negated comparison also catches a NaN bound, since every comparison with NaN is false.
    if (!(maximum > minimum) || std::isnan(value)) return 0.0f;
    return std::clamp((value - minimum) / (maximum - minimum), 0.0f, 1.0f);
}

float SePa_AbsoluteValue(float minimum, float maximum, float relative) {
    if (std::isnan(relative)) return minimum;
    // The result is clamped, so a relative value outside 0..1 still lands inside the range.
    return std::clamp(minimum + (maximum - minimum) * relative, minimum, maximum);
}

// ---- Buffer parameters ----

void SSePa_BufferParam::Save(QSettings& s) const { s.setValue("bOccupied", bOccupied); }
// The current value is the default, so a missing key leaves bOccupied unchanged.
void SSePa_BufferParam::Load(QSettings& s) { bOccupied = ReadBool(s, "bOccupied", bOccupied); }

void SSePa_MaskBufferParam::Reset() {
    bOccupied = false;
    bActive = false;
    // Maps full intensity 1 on the range 0..1, which gives relative 1.
    fIntensityRel = SePa_GetRelativeValue(0.0f, 1.0f, 1.0f);
    iLayerFX = 0;
}

// Writes at the settings' current position; unlike LoadData, it opens no group itself.
void SSePa_MaskBufferParam::Save(QSettings& s) const {
    SSePa_BufferParam::Save(s);
    s.setValue("bActive", bActive);
    s.setValue("fIntensityRel", double(fIntensityRel));
    s.setValue("iLayerFX", iLayerFX);
}

void SSePa_MaskBufferParam::LoadData(QSettings& s, int versionMajor, const QString* typeGroup) {
    // The group name comes from this record's own kind and index, so records whose kind is outside
    // 1..19 read nothing.
    const QString group = SePa_GroupName(iGroupKind, iIndex);
    if (group.isEmpty()) return;
    s.beginGroup(group);
    // bOccupied is always read from the Mask group, even when the remaining keys come from a
    // version 1 Type group.
    SSePa_BufferParam::Load(s);
    const bool fromType = versionMajor == 1 && typeGroup && !typeGroup->isEmpty();
    if (fromType) {
        // Leaving the Mask group first puts the position back at the outer level, so typeGroup is
        // resolved from there rather than nested inside the Mask group.
        s.endGroup();
        qInfo("SSePa_MaskBufferParam::LoadData() -> Converting saved data from V1.x to V2.x...");
        s.beginGroup(*typeGroup);
    }
    bActive = ReadBool(s, "bActive", bActive);
    fIntensityRel = ReadRel(s, "fIntensityRel", fIntensityRel);
    // A blend id the catalogue does not know reads as plain mixing.
    iLayerFX = ReadInt(s, "iLayerFX", iLayerFX, INT_MIN, INT_MAX);
    // A value from INT_MIN..INT_MAX passes ReadInt unchanged; only this check limits it to
    // 0..MP_LAYER_MODE_COUNT.
    if (iLayerFX < 0 || iLayerFX > MP_LAYER_MODE_COUNT) iLayerFX = 0;
    s.endGroup();
}

// ---- Type parameters ----

void SSePa_TypeParam::Reset() {
    using namespace sepa_range;
    // Zoom 1.0 on 0.5..1.5 gives 0.5. Scroll 0 on -1..1 gives 0.5, and vertical scroll copies it.
    fZoomRel = SePa_GetRelativeValue(Zoom.minimum, Zoom.maximum, 1.0f);
    fScrollHRel = SePa_GetRelativeValue(Scroll.minimum, Scroll.maximum, 0.0f);
    fScrollVRel = fScrollHRel;
    // Luminance 1.0 on 0.1..1.9 gives 0.5; aspect below uses the same range and also gives 0.5.
    fLuminanceRel = SePa_GetRelativeValue(Luminance.minimum, Luminance.maximum, 1.0f);
    fContrastRel = 0.5f;
    fSaturationRel = 0.5f;
    fAspectRel = SePa_GetRelativeValue(Aspect.minimum, Aspect.maximum, 1.0f);
    iTextureQuality = 0;
    // Texture scale 1 on 1..20 is the range minimum, so relative 0. Specularity 1 on 1..256 also
    // gives 0.
    fTxtScaleRel = SePa_GetRelativeValue(TxtScale.minimum, TxtScale.maximum, 1.0f);
    fTxtScaleHRel = fTxtScaleVRel = 0.5f;
    fTxtOffsetHRel = fTxtOffsetVRel = 0.5f;
    fTxtPerspectiveHRel = fTxtPerspectiveVRel = 0.5f;
    fTxtSpecularityRel = SePa_GetRelativeValue(Specularity.minimum, Specularity.maximum, 1.0f);
    // Texture luminance 1 on 0..2 and contrast 0 on -1..1 both give 0.5. Structure 0.4 on 0..2
    // gives 0.2, the same as the member default.
    fTxtLuminanceRel = SePa_GetRelativeValue(TxtLuminance.minimum, TxtLuminance.maximum, 1.0f);
    fTxtContrastRel = SePa_GetRelativeValue(Signed.minimum, Signed.maximum, 0.0f);
    fTxtGammaRRel = fTxtGammaGRel = fTxtGammaBRel = 0.5f;
    fTxtImageStructureRel = SePa_GetRelativeValue(Structure.minimum, Structure.maximum, 0.4f);
    fTxtDistortHRel = fTxtDistortVRel = 0.5f;
    fTxtColorSourceRel = 0.5f;
}

// Reset alone leaves the image path, flags, original size, texture index and wheel colour as they
// are; Clear sets those too.
void SSePa_TypeParam::Clear() {
    strImagePath.clear();
    bTiling = false;
    bAutoAspect = false;
    iOriginalWidth = 0;
    iOriginalHeight = 0;
    iTextureIdx = -1;
    iWheelColor = -1;
    Reset();
}

// Compares only the 24 relative floats and the texture quality, exactly. Path, flags, original
// size, texture index and wheel colour are not compared, so records differing only there compare
// equal.
bool SSePa_TypeParam::operator!=(const SSePa_TypeParam& o) const {
    const float a[] = {fZoomRel, fScrollHRel, fScrollVRel, fLuminanceRel, fContrastRel,
                       fSaturationRel, fAspectRel, fTxtScaleRel, fTxtScaleHRel, fTxtScaleVRel,
                       fTxtOffsetHRel, fTxtOffsetVRel, fTxtPerspectiveHRel, fTxtPerspectiveVRel,
                       fTxtSpecularityRel, fTxtLuminanceRel, fTxtContrastRel, fTxtGammaRRel,
                       fTxtGammaGRel, fTxtGammaBRel, fTxtImageStructureRel, fTxtDistortHRel,
                       fTxtDistortVRel, fTxtColorSourceRel};
    const float b[] = {o.fZoomRel, o.fScrollHRel, o.fScrollVRel, o.fLuminanceRel, o.fContrastRel,
                       o.fSaturationRel, o.fAspectRel, o.fTxtScaleRel, o.fTxtScaleHRel,
                       o.fTxtScaleVRel, o.fTxtOffsetHRel, o.fTxtOffsetVRel,
                       o.fTxtPerspectiveHRel, o.fTxtPerspectiveVRel, o.fTxtSpecularityRel,
                       o.fTxtLuminanceRel, o.fTxtContrastRel, o.fTxtGammaRRel, o.fTxtGammaGRel,
                       o.fTxtGammaBRel, o.fTxtImageStructureRel, o.fTxtDistortHRel,
                       o.fTxtDistortVRel, o.fTxtColorSourceRel};
    // Both arrays list the fields in the same order; a field added to one list must be added to
    // the other at the same position.
    for (size_t i = 0; i < std::size(a); ++i)
        if (a[i] != b[i]) return true;
    return iTextureQuality != o.iTextureQuality;
}

void SSePa_TypeParam::Save(QSettings& s) const {
    const QString group = SePa_GroupName(iGroupKind, iIndex);
    if (group.isEmpty()) return;
    s.beginGroup(group);
    // Kind 2 is "Type_Composite": image path, tiling, aspect and the seven COM floats.
    if (iGroupKind == 2) {
        s.setValue("strCOM_ImagePath", strImagePath);
        s.setValue("bCOM_Tiling", bTiling);
        s.setValue("bCOM_AutoAspect", bAutoAspect);
        s.setValue("iCOM_OriginalWidth", iOriginalWidth);
        s.setValue("iCOM_OriginalHeight", iOriginalHeight);
        s.setValue("fCOM_ZoomRel", double(fZoomRel));
        s.setValue("fCOM_ScrollHRel", double(fScrollHRel));
        s.setValue("fCOM_ScrollVRel", double(fScrollVRel));
        s.setValue("fCOM_LuminanceRel", double(fLuminanceRel));
        s.setValue("fCOM_ContrastRel", double(fContrastRel));
        s.setValue("fCOM_SaturationRel", double(fSaturationRel));
        s.setValue("fCOM_AspectRel", double(fAspectRel));
    } else if (iGroupKind == 3) {
        s.setValue("iTXT_TextureIdx", iTextureIdx);
        s.setValue("iTXT_TextureQuality", iTextureQuality);
        const std::pair<const char*, float> floats[] = {
            {"fTXT_ScaleRel", fTxtScaleRel},
            {"fTXT_ScaleHRel", fTxtScaleHRel},
            {"fTXT_ScaleVRel", fTxtScaleVRel},
            {"fTXT_OffsetHRel", fTxtOffsetHRel},
            {"fTXT_OffsetVRel", fTxtOffsetVRel},
            {"fTXT_PerspectiveHRel", fTxtPerspectiveHRel},
            {"fTXT_PerspectiveVRel", fTxtPerspectiveVRel},
            {"fTXT_SpecularityRel", fTxtSpecularityRel},
            {"fTXT_LuminanceRel", fTxtLuminanceRel},
            {"fTXT_ContrastRel", fTxtContrastRel},
            {"fTXT_GammaRRel", fTxtGammaRRel},
            {"fTXT_GammaGRel", fTxtGammaGRel},
            {"fTXT_GammaBRel", fTxtGammaBRel},
            {"fTXT_ImageStructureRel", fTxtImageStructureRel},
            {"fTXT_DistortHRel", fTxtDistortHRel},
            {"fTXT_DistortVRel", fTxtDistortVRel},
            {"fTXT_ColorSourceRel", fTxtColorSourceRel}};
        for (const auto& [key, value] : floats) s.setValue(key, double(value));
    } else if (iGroupKind == 5 || iGroupKind == 6) {
        s.setValue("iWheelColor", iWheelColor);
    }
    s.endGroup();
}

void SSePa_TypeParam::Load(QSettings& s) {
    const QString group = SePa_GroupName(iGroupKind, iIndex);
    if (group.isEmpty()) return;
    // Clearing first means a missing key falls back to the cleared default, not to whatever the
    // record held before. Fields belonging to other kinds are cleared too.
    Clear();
    s.beginGroup(group);
    if (iGroupKind == 2) {
        strImagePath = s.value("strCOM_ImagePath", strImagePath).toString();
        bTiling = ReadBool(s, "bCOM_Tiling", bTiling);
        bAutoAspect = ReadBool(s, "bCOM_AutoAspect", bAutoAspect);
        // Stored sizes are clamped to 0..2^30.
        iOriginalWidth = ReadInt(s, "iCOM_OriginalWidth", iOriginalWidth, 0, 1 << 30);
        iOriginalHeight = ReadInt(s, "iCOM_OriginalHeight", iOriginalHeight, 0, 1 << 30);
        fZoomRel = ReadRel(s, "fCOM_ZoomRel", fZoomRel);
        fScrollHRel = ReadRel(s, "fCOM_ScrollHRel", fScrollHRel);
        fScrollVRel = ReadRel(s, "fCOM_ScrollVRel", fScrollVRel);
        fLuminanceRel = ReadRel(s, "fCOM_LuminanceRel", fLuminanceRel);
        fContrastRel = ReadRel(s, "fCOM_ContrastRel", fContrastRel);
        fSaturationRel = ReadRel(s, "fCOM_SaturationRel", fSaturationRel);
        fAspectRel = ReadRel(s, "fCOM_AspectRel", fAspectRel);
    } else if (iGroupKind == 3) {
        // The painter's textures are the user texture slots 800..863; any other index: none.
        const int idx = ReadInt(s, "iTXT_TextureIdx", iTextureIdx, INT_MIN, INT_MAX);
        // Read with full int range first, so an out-of-range index becomes -1 instead of being
        // clamped to 800 or 863.
        iTextureIdx = idx >= 800 && idx <= 863 ? idx : -1;
        // Stored qualities above 2 load as 2 (the finest that loads); negatives as 0.
        iTextureQuality = ReadInt(s, "iTXT_TextureQuality", iTextureQuality, 0, 2);
        std::pair<const char*, float*> floats[] = {
            {"fTXT_ScaleRel", &fTxtScaleRel},
            {"fTXT_ScaleHRel", &fTxtScaleHRel},
            {"fTXT_ScaleVRel", &fTxtScaleVRel},
            {"fTXT_OffsetHRel", &fTxtOffsetHRel},
            {"fTXT_OffsetVRel", &fTxtOffsetVRel},
            {"fTXT_PerspectiveHRel", &fTxtPerspectiveHRel},
            {"fTXT_PerspectiveVRel", &fTxtPerspectiveVRel},
            {"fTXT_SpecularityRel", &fTxtSpecularityRel},
            {"fTXT_LuminanceRel", &fTxtLuminanceRel},
            {"fTXT_ContrastRel", &fTxtContrastRel},
            {"fTXT_GammaRRel", &fTxtGammaRRel},
            {"fTXT_GammaGRel", &fTxtGammaGRel},
            {"fTXT_GammaBRel", &fTxtGammaBRel},
            {"fTXT_ImageStructureRel", &fTxtImageStructureRel},
            {"fTXT_DistortHRel", &fTxtDistortHRel},
            {"fTXT_DistortVRel", &fTxtDistortVRel},
            {"fTXT_ColorSourceRel", &fTxtColorSourceRel}};
        // The same key list as Save but holding pointers, so each read writes straight into its
        // member; the two lists must be kept in step.
        for (auto& [key, value] : floats) *value = ReadRel(s, key, *value);
    } else if (iGroupKind == 5 || iGroupKind == 6) {
        // Clamped to -1 (none) up to 0xFFFFFF, the largest 0xRRGGBB value.
        iWheelColor = ReadInt(s, "iWheelColor", iWheelColor, -1, 0xFFFFFF);
    }
    s.endGroup();
}

// ---- Brush settings ----

SSePa_PaintPreset SSePa_PaintPreset::Make(bool raycast, bool luminance, float size, float opacity,
                                          float edge, float softness, float tolerance) {
    // NaN becomes 0, and values just above 1, such as the composite preset's size 1.000101, clamp
    // to 1.
    auto unit = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); };
    SSePa_PaintPreset p;
    p.bRaycast = raycast;
    p.bLuminance = luminance;
    p.fSizeRel = unit(size);
    p.fOpacityRel = unit(opacity);
    p.fEdgeDetectRel = unit(edge);
    p.fSoftnessRel = unit(softness);
    p.fToleranceRel = unit(tolerance);
    return p;
}
SSePa_PaintPreset SSePa_PaintPreset::Default() {
    return Make(false, false, 0.4950505f, 0.5f, 0.5f, 0.5f, 0.5f);
}
SSePa_PaintPreset SSePa_PaintPreset::RedEye() {
    return Make(false, false, 0.14151515f, 0.75f, 0.0f, 0.5f, 0.505f);
}
SSePa_PaintPreset SSePa_PaintPreset::Beauty() {
    return Make(false, false, 0.74757576f, 0.5f, 0.65f, 1.0f, 0.5f);
}
SSePa_PaintPreset SSePa_PaintPreset::Composite() {
    return Make(false, false, 1.000101f, 1.0f, 0.5f, 0.75f, 0.5f);
}

// Every float range is set back to 0..1, so brush opacity, edge detect, softness and tolerance
// come out equal to their relative values.
void SSePa_PaintRanges::Init(float factor) {
    opacity = edgeDetect = softness = tolerance = SSePa_Range{0.0f, 1.0f};
    iMinSizePx = 2;
    const float f = std::isnan(factor) ? 0.0f : std::clamp(factor, 0.0f, 1.0f);
    // Example: factor 0.5 gives lround(707.0) = 707 pixels, and factor 0 gives 0, raised to the
    // 2-pixel minimum.
    const int n = int(std::lround(f * float(SEPA_BRUSH_FOOTPRINT)));
    iMaxSizePx = n < 2 ? 2 : (n > SEPA_BRUSH_FOOTPRINT ? SEPA_BRUSH_FOOTPRINT : n);
    bValid = true;
}

CSePa_PaintParam::CSePa_PaintParam(int type, int index, const SSePa_PaintPreset& preset)
    : iType(type), iIndex(index), defaults(preset) {
    // Reset invalidates the ranges, so until Init runs the size range is 2..2.
    Reset();
}

void CSePa_PaintParam::Reset() {
    ranges.Invalidate();
    bRaycast = defaults.bRaycast;
    bLuminance = defaults.bLuminance;
    fSizeRel = defaults.fSizeRel;
    fOpacityRel = defaults.fOpacityRel;
    fEdgeDetectRel = defaults.fEdgeDetectRel;
    fSoftnessRel = defaults.fSoftnessRel;
    fToleranceRel = defaults.fToleranceRel;
}

void CSePa_PaintParam::SetBrushSizeRel(float value) {
    fSizeRel = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

SSePa_BrushData CSePa_PaintParam::GetBrushData() const {
    SSePa_BrushData d;
    // Luminance picking maps to mode 2, colour to 1; raycast brushing maps to mode 1, fill to 2.
    d.iPickMode = bLuminance ? 2 : 1;
    d.iBrushMode = bRaycast ? 1 : 2;
    d.iSizePx = Helper::InterpolateInt(ranges.iMinSizePx, ranges.iMaxSizePx, fSizeRel);
    // The relative size is recomputed from the pixel size, e.g. 707 px / 1414 gives 0.5, not the
    // stored fSizeRel.
    d.fSizeRel = std::clamp(float(d.iSizePx) / float(SEPA_BRUSH_FOOTPRINT), 0.0f, 1.0f);
    d.fOpacity = SePa_AbsoluteValue(ranges.opacity.minimum, ranges.opacity.maximum, fOpacityRel);
    d.fEdgeDetect =
        SePa_AbsoluteValue(ranges.edgeDetect.minimum, ranges.edgeDetect.maximum, fEdgeDetectRel);
    d.fSoftness = SePa_AbsoluteValue(ranges.softness.minimum, ranges.softness.maximum, fSoftnessRel);
    d.fTolerance =
        SePa_AbsoluteValue(ranges.tolerance.minimum, ranges.tolerance.maximum, fToleranceRel);
    return d;
}

void CSePa_PaintParam::Save(QSettings& s) const {
    // iType doubles as the group kind: 7..12 name the "PaintParam" groups, and the fallback's 0
    // gives an empty name, so it is never written or read.
    const QString group = SePa_GroupName(iType, iIndex);
    if (group.isEmpty()) return;
    s.beginGroup(group);
    s.setValue("m_bRayCastEnabled", bRaycast);
    s.setValue("m_bPickLuminanceEnabled", bLuminance);
    s.setValue("m_fBrushSizeRel", double(fSizeRel));
    s.setValue("m_fOpacityRel", double(fOpacityRel));
    s.setValue("m_fEdgeDetectRel", double(fEdgeDetectRel));
    s.setValue("m_fSoftnessRel", double(fSoftnessRel));
    s.setValue("m_fToleranceRel", double(fToleranceRel));
    s.endGroup();
}

void CSePa_PaintParam::Load(QSettings& s) {
    const QString group = SePa_GroupName(iType, iIndex);
    if (group.isEmpty()) return;
    s.beginGroup(group);
    // Each key defaults to the current value, so unlike SSePa_TypeParam::Load nothing is cleared
    // first and missing keys keep what the record held.
    bRaycast = ReadBool(s, "m_bRayCastEnabled", bRaycast);
    bLuminance = ReadBool(s, "m_bPickLuminanceEnabled", bLuminance);
    fSizeRel = ReadRel(s, "m_fBrushSizeRel", fSizeRel);
    fOpacityRel = ReadRel(s, "m_fOpacityRel", fOpacityRel);
    fEdgeDetectRel = ReadRel(s, "m_fEdgeDetectRel", fEdgeDetectRel);
    fSoftnessRel = ReadRel(s, "m_fSoftnessRel", fSoftnessRel);
    fToleranceRel = ReadRel(s, "m_fToleranceRel", fToleranceRel);
    s.endGroup();
}

float SePa_BrushRangeFactor(int width, int height) {
    // Without a picture size the factor is 0.5, which Init turns into a 707-pixel maximum.
    if (width <= 0 || height <= 0) return 0.5f;
    // Example: 3000 x 2000 gives sqrt(6 000 000 / 24 000 000) = 0.5. Sizes of 24 000 000 pixels or
    // more cap at 1.
    return std::min(1.0f, float(std::sqrt(double(width) * double(height) / 24000000.0)));
}

std::vector<CSePa_PaintParam> SePa_MakePaintParams() {
    std::vector<CSePa_PaintParam> v;
    // 49 slot records plus the fallback.
    v.reserve(SEPA_MASK_SLOTS + 1);
    // Kinds then indices, in the same order as sSlotNumber, so the record for slot number n sits
    // at position n and the fallback is last at 49.
    for (int kind = 0; kind < SEPA_MASK_KINDS; ++kind) {
        for (int i = 0; i < CSePa_MaskDescription::sGetSlotCount(kind); ++i) {
            SSePa_PaintPreset preset = SSePa_PaintPreset::Default();
            if (kind == eMK_Standard && i == 12) preset = SSePa_PaintPreset::RedEye();
            if (kind == eMK_Standard && i == 13) preset = SSePa_PaintPreset::Beauty();
            if (kind == eMK_Composite) preset = SSePa_PaintPreset::Composite();
            // Type 7 + kind gives the PaintParam group kinds 7..12.
            v.emplace_back(7 + kind, i, preset);
        }
    }
    v.emplace_back(0, -1, SSePa_PaintPreset::Default());
    return v;
}

// ---- Last brush stroke ----

void SSePa_BrushArea::Reset() {
    iSize = 0;
    fRadius = 0.0f;
    // -1 coordinates mark no stroke; IsValid rejects any negative coordinate.
    ptView = QPoint(-1, -1);
    ptImage = QPoint(-1, -1);
    footprint.clear();
    bValid = false;
}

void SSePa_BrushArea::Set(const QPoint& view, const QPoint& image, int size, float radius,
                          std::vector<uint32_t> image32) {
    ptView = view;
    ptImage = image;
    iSize = size;
    fRadius = radius;
    footprint = std::move(image32);
    // The footprint size is not checked here; IsValid only requires it to be non-empty.
    bValid = true;
}

bool SSePa_BrushArea::IsValid() const {
    // Valid only when Set has run with a positive size and radius, non-negative points and a
    // non-empty footprint. Reset clears all of these.
    return bValid && iSize > 0 && fRadius > 0.0f && ptView.x() >= 0 && ptView.y() >= 0 &&
           ptImage.x() >= 0 && ptImage.y() >= 0 && !footprint.empty();
}
