// Plain records of the selective painter: the per-slot mask buffer parameters, the slot type's
// layer settings, the brush settings with their presets and ranges, the last brush stroke, and
// the names under which they are stored in "SelectivePainter.ini". Float settings are kept as
// relative values 0..1 of fixed ranges; the engine record gets min + (max - min) x relative.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <exception>
#include <vector>

class QSettings;

// ---- Mask kinds and slots ----

enum ESePa_MaskKind : int {
    eMK_Standard = 0,
    eMK_Composite = 1,
    eMK_Texture = 2,
    eMK_3D = 3,
    eMK_Colorfilter = 4,
    eMK_Colorize = 5,
};
constexpr int SEPA_MASK_KINDS = 6;
constexpr int SEPA_MASK_SLOTS = 49;  // 15 + 4 + 16 + 1 + 8 + 5

struct CSePa_MaskDescription {
    int kind = -1;
    int index = -1;
    // 15, 4, 16, 1, 8, 5 for kinds 0..5; 0 for any other kind.
    static int sGetSlotCount(int kind);
    // The position of (kind, index) among all 49 slots (standard first), -1 when invalid.
    static int sSlotNumber(int kind, int index);
    static CSePa_MaskDescription sFromSlotNumber(int slot);
    // Slot ids: a standard slot's id is its index (0..14, the compositor's effect id); the
    // composite slots have the ids 100..103; textures, 3D, colour filters and colourisations
    // have none. The id of (kind, index), -1 when it has none.
    static int sGetId(int kind, int index);
    // The index of the slot with that id within its kind, -1 when there is none.
    static int sGetIndex(int kind, int id);
    // Whether the product offers the slot with that id: the standard ids 1, 2, 3, 4 and 8..14
    // and the four composite ids; every slot while the developer switch is on
    // (QUIETRA_PAINTER_ALL_SLOTS=1). A refusal writes a trace line.
    static bool sIsEnabled(int kind, int id);
    // The same by position among all 49 slots, without a trace.
    static bool sIsSlotEnabled(int slot);
    bool operator==(const CSePa_MaskDescription&) const = default;
};

// The developer switch: the environment variable QUIETRA_PAINTER_ALL_SLOTS is "1".
bool SePa_AllSlotsEnabled();

// ---- Group names ----

// Group kinds 1..6 "Type", 7..12 "PaintParam", 13..18 "Mask" (each with the six type names),
// 19 "Image_Composite". "%1_%2_%3" with a two-digit index, "%1_%2" for index -1; empty for a
// kind outside 1..19 (such a record is neither written nor read).
QString SePa_GroupName(int groupKind, int index);

// (value - min) / (max - min) clamped to 0..1; 0 when max <= min or for NaN.
float SePa_GetRelativeValue(float minimum, float maximum, float value);
// min + (max - min) x relative, clamped to the range (NaN gives min).
float SePa_AbsoluteValue(float minimum, float maximum, float relative);

// ---- Buffer parameters ----

struct SSePa_ParamBase {
    int iGroupKind = 0;
    int iIndex = -1;
    SSePa_ParamBase() = default;
    SSePa_ParamBase(int groupKind, int index) : iGroupKind(groupKind), iIndex(index) {}
    virtual ~SSePa_ParamBase() = default;
    virtual void Reset() = 0;
    virtual void Save(QSettings& settings) const = 0;
    virtual void Load(QSettings& settings) = 0;
};

struct SSePa_BufferParam : SSePa_ParamBase {
    bool bOccupied = false;
    using SSePa_ParamBase::SSePa_ParamBase;
    void Reset() override { bOccupied = false; }
    void Save(QSettings& settings) const override;  // "bOccupied"
    void Load(QSettings& settings) override;        // "bOccupied", current value as default
};

struct SSePa_MaskBufferParam : SSePa_BufferParam {
    bool bActive = false;
    float fIntensityRel = 1.0f;
    int iLayerFX = 0;
    using SSePa_BufferParam::SSePa_BufferParam;
    void Reset() override;
    void Save(QSettings& settings) const override;
    void Load(QSettings& settings) override { LoadData(settings, 2, nullptr); }
    // Reads the Mask group of the slot. Version 1 files kept "bActive", "fIntensityRel" and
    // "iLayerFX" of the standard, composite and texture slots in the Type group: pass that
    // group's settings position as typeGroup (the settings must not be inside a group).
    void LoadData(QSettings& settings, int versionMajor, const QString* typeGroup);
};

// ---- Type parameters (layer settings of a slot) ----

struct SSePa_TypeParam {
    int iGroupKind = 0;
    int iIndex = -1;
    QString strImagePath;
    bool bTiling = false;
    bool bAutoAspect = false;
    int iOriginalWidth = 0;
    int iOriginalHeight = 0;
    float fZoomRel = 0.5f;
    float fScrollHRel = 0.5f;
    float fScrollVRel = 0.5f;
    float fLuminanceRel = 0.5f;
    float fContrastRel = 0.5f;
    float fSaturationRel = 0.5f;
    float fAspectRel = 0.5f;
    int iTextureIdx = -1;
    int iTextureQuality = 0;
    float fTxtScaleRel = 0.0f;
    float fTxtScaleHRel = 0.5f;
    float fTxtScaleVRel = 0.5f;
    float fTxtOffsetHRel = 0.5f;
    float fTxtOffsetVRel = 0.5f;
    float fTxtPerspectiveHRel = 0.5f;
    float fTxtPerspectiveVRel = 0.5f;
    float fTxtSpecularityRel = 0.0f;
    float fTxtLuminanceRel = 0.5f;
    float fTxtContrastRel = 0.5f;
    float fTxtGammaRRel = 0.5f;
    float fTxtGammaGRel = 0.5f;
    float fTxtGammaBRel = 0.5f;
    float fTxtImageStructureRel = 0.2f;
    float fTxtDistortHRel = 0.5f;
    float fTxtDistortVRel = 0.5f;
    float fTxtColorSourceRel = 0.5f;
    // Colour filter and colourize slots: the colour picked on the colour wheel (0xRRGGBB, -1
    // none). Kept with the slot and the project; the compositor does not read it.
    int iWheelColor = -1;

    SSePa_TypeParam() = default;
    SSePa_TypeParam(int groupKind, int index) : iGroupKind(groupKind), iIndex(index) { Clear(); }
    // Every float and the quality back to the relative value of the neutral setting.
    void Reset();
    // Path empty, flags false, original size 0, texture index -1, then Reset.
    void Clear();
    // Any of the seven COM floats, the quality or the seventeen TXT floats differs.
    bool operator!=(const SSePa_TypeParam& other) const;
    void Save(QSettings& settings) const;
    // Clears, then reads each key with the cleared value as default; quality at most 2.
    void Load(QSettings& settings);
};

// Ranges of the relative settings (absolute min, max).
struct SSePa_Range {
    float minimum;
    float maximum;
};
namespace sepa_range {
constexpr SSePa_Range Zoom{0.5f, 1.5f}, Scroll{-1.0f, 1.0f}, Luminance{0.1f, 1.9f},
    Unit{0.0f, 1.0f}, Aspect{0.1f, 1.9f}, TxtScale{1.0f, 20.0f}, Signed{-1.0f, 1.0f},
    Specularity{1.0f, 256.0f}, TxtLuminance{0.0f, 2.0f}, Structure{0.0f, 2.0f};
}

// ---- Brush settings ----

struct SSePa_PaintPreset {
    bool bRaycast = false;
    bool bLuminance = false;
    float fSizeRel = 0.0f;
    float fOpacityRel = 0.0f;
    float fEdgeDetectRel = 0.0f;
    float fSoftnessRel = 0.0f;
    float fToleranceRel = 0.0f;
    // The five values clamped to 0..1.
    static SSePa_PaintPreset Make(bool raycast, bool luminance, float size, float opacity,
                                  float edge, float softness, float tolerance);
    static SSePa_PaintPreset Default();
    static SSePa_PaintPreset RedEye();
    static SSePa_PaintPreset Beauty();
    static SSePa_PaintPreset Composite();
};

struct SSePa_PaintRanges {
    bool bValid = false;
    int iMinSizePx = 2;
    int iMaxSizePx = 2;
    SSePa_Range opacity{0.0f, 1.0f};
    SSePa_Range edgeDetect{0.0f, 1.0f};
    SSePa_Range softness{0.0f, 1.0f};
    SSePa_Range tolerance{0.0f, 1.0f};
    // Valid, 2..round(factor x 1414) pixels (kept within 2..1414), float ranges (0, 1).
    void Init(float factor);
    void Invalidate() { *this = SSePa_PaintRanges(); }
};

struct SSePa_BrushData {
    int iPickMode = 1;      // 1 from colour, 2 from luminance
    int iBrushMode = 1;     // 1 raycast, 2 fill
    int iSizePx = 2;
    float fSizeRel = 0.0f;  // size / 1414, 0..1
    float fOpacity = 0.0f;
    float fEdgeDetect = 0.0f;
    float fSoftness = 0.0f;
    float fTolerance = 0.0f;
};

class CSePa_PaintParam {
public:
    int iType = 0;   // 7 standard .. 12 colourize, 0 fallback (also the group kind)
    int iIndex = -1;
    int iFlag = 1;
    SSePa_PaintRanges ranges;
    bool bRaycast = false;
    bool bLuminance = false;
    float fSizeRel = 0.0f;
    float fOpacityRel = 0.0f;
    float fEdgeDetectRel = 0.0f;
    float fSoftnessRel = 0.0f;
    float fToleranceRel = 0.0f;
    SSePa_PaintPreset defaults;

    CSePa_PaintParam() : CSePa_PaintParam(0, -1, SSePa_PaintPreset::Default()) {}
    CSePa_PaintParam(int type, int index, const SSePa_PaintPreset& preset);
    // Ranges invalid (2..2 pixels, float ranges (0, 1)); flags and values from the preset.
    void Reset();
    void SetBrushSizeRel(float value);  // clamped to 0..1 (NaN gives 0)
    SSePa_BrushData GetBrushData() const;
    void Save(QSettings& settings) const;  // the seven keys of its group
    void Load(QSettings& settings);        // each key with the current value as default
};

// Brush size factor for a picture: min(1, sqrt(w x h / 24 000 000)); 0.5 without a picture.
float SePa_BrushRangeFactor(int width, int height);

// The 50 brush records: standard 0..14 (red-eye preset at 12, beauty at 13), composite 0..3,
// texture 0..15, 3D, colour filter 0..7, colourize 0..4, fallback.
std::vector<CSePa_PaintParam> SePa_MakePaintParams();

// ---- Last brush stroke ----

constexpr int SEPA_BRUSH_FOOTPRINT = 1414;

struct SSePa_BrushArea {
    int iSize = 0;
    float fRadius = 0.0f;
    QPoint ptView{-1, -1};
    QPoint ptImage{-1, -1};
    std::vector<uint32_t> footprint;  // ARGB32, SEPA_BRUSH_FOOTPRINT squared when set
    bool bValid = false;

    SSePa_BrushArea() { Reset(); }
    void Reset();
    void Set(const QPoint& view, const QPoint& image, int size, float radius,
             std::vector<uint32_t> image32);
    bool IsValid() const;
};

// ---- Exceptions ----

class CSePa_ExceptionMasksNotAvailable : public std::exception {
public:
    const char* what() const noexcept override { return "Masks are not available"; }
};
class CSePa_ExceptionImagesNotAvailable : public std::exception {
public:
    const char* what() const noexcept override { return "Images are not available"; }
};
