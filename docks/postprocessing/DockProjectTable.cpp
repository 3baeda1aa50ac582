/*
 * Stores the dock's project state in QSettings through one table of rows, built once. Each row
 * pairs a key with a getter, a setter and a read rule. Save walks every row and writes its value
 * under the group. Load walks the same rows in the same order and applies each by its rule: Never
 * skips it, Always sets it even from a missing key, and Present sets it only when the key exists.
 * The circles row goes to the stencil painter instead of the state. After the rows,
 * Expert::FinishLoad sets the expert values that the table reads as Never.
 */
#include "docks/postprocessing/DockProjectTable.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

#include "mainwindow/StandIns.h"

namespace DockProject {
namespace {

using S = SDockProjectState;

// Prefixes the group, e.g. "Radar" becomes kGroup + "/Radar".
QString Key(const QString& name) { return kGroup + QLatin1Char('/') + name; }

SRow BoolRow(const QString& key, std::function<bool&(S&)> ref, ERead read) {
    // The getter casts away const only because the field accessor takes a non-const state; it just
    // reads through it. The setter always succeeds: a missing key gives an invalid QVariant, and
    // its toBool is false, which is how Always rows switch a field off.
    return {key, EType::Bool, [ref](const S& s) { return QVariant(ref(const_cast<S&>(s))); },
            [ref](S& s, const QVariant& v) {
                ref(s) = v.toBool();
                return true;
            },
            read};
}

SRow IntRow(const QString& key, std::function<int&(S&)> ref, ERead read) {
    // As BoolRow; a missing or non-numeric value reads as 0.
    return {key, EType::Int, [ref](const S& s) { return QVariant(ref(const_cast<S&>(s))); },
            [ref](S& s, const QVariant& v) {
                ref(s) = v.toInt();
                return true;
            },
            read};
}

// A float row; relative values must lie in 0..1, any value must be a number.
SRow FloatRow(const QString& key, std::function<float&(S&)> ref, ERead read, bool relative = true) {
    // The setter refuses non-numbers, infinity and NaN, answers false and leaves the field
    // unchanged. A relative value is clamped, e.g. 1.3 becomes 1.0 and -0.2 becomes 0.0; an
    // absolute one (relative false) is stored as read.
    return {key, EType::Float, [ref](const S& s) { return QVariant(ref(const_cast<S&>(s))); },
            [ref, relative](S& s, const QVariant& v) {
                bool ok = false;
                const float f = v.toFloat(&ok);
                if (!ok || !std::isfinite(f)) return false;
                ref(s) = relative ? std::clamp(f, 0.0f, 1.0f) : f;
                return true;
            },
            read};
}

// The reset and random buttons are not checkable: their checked state is written (always
// false) and setting it back changes nothing.
SRow PlainButtonRow(const QString& key) {
    // Every save writes false whatever the state holds, and the setter touches nothing.
    return {key, EType::Bool, [](const S&) { return QVariant(false); }, [](S&, const QVariant&) { return true; },
            ERead::Present};
}

// The row has neither getter nor setter; Save and Load check its type and branch before they would
// call either.
SRow CirclesRow() { return {QStringLiteral("StencilAmount"), EType::Circles, nullptr, nullptr, ERead::Present}; }

// Rows 4 to 39: category switches, panorama and radius switches, grey conversion, film type,
// light effects, structure and optimizer assistants. A missing category key leaves its
// category as it was (on after construction), so a project without the group keeps every
// operator listed. Rows read as Never are set by Expert::FinishLoad or keep their state.
void AddExpertRows(std::vector<SRow>& t) {
    // These six keys fill category indexes 1 to 6 (i + 1), and MaskButton fills index 7; no row
    // here writes index 0.
    static const char* const categories[6] = {"EnhanceButton", "GeometryButton", "ExposureButton",
                                              "ColorizeButton", "SmoothButton", "ArtisticButton"};
    for (int i = 0; i < 6; ++i)
        t.push_back(BoolRow(categories[i], [i](S& s) -> bool& { return s.expert.category[size_t(i + 1)]; }, ERead::Present));
    t.push_back(BoolRow("MaskButton", [](S& s) -> bool& { return s.expert.category[7]; }, ERead::Present));
    // unchecked first, then set from a present key
    t.push_back(BoolRow("PanoramaButton", [](S& s) -> bool& { return s.expert.panorama; }, ERead::Always));
    t.push_back(BoolRow("ParnoramaMode", [](S& s) -> bool& { return s.expert.panoramaMode; }, ERead::Always));
    t.push_back(BoolRow("RadiusDisplay", [](S& s) -> bool& { return s.expert.radiusDisplay; }, ERead::Always));
    // Never rows are still written on save; Load skips them and leaves them to Expert::FinishLoad.
    t.push_back(FloatRow("GreyScaleColor", [](S& s) -> float& { return s.expert.greyColor.rel; }, ERead::Never));
    t.push_back(FloatRow("GreyScaleSaturation", [](S& s) -> float& { return s.expert.greySaturation.rel; }, ERead::Never));
    t.push_back(IntRow("FilmTyp", [](S& s) -> int& { return s.expert.filmType; }, ERead::Never));
    t.push_back(IntRow("FilmTypPrePost", [](S& s) -> int& { return s.expert.filmTypePrePost; }, ERead::Never));
    t.push_back(FloatRow("FilmTypIntensitySlider", [](S& s) -> float& { return s.expert.filmIntensity.rel; }, ERead::Never));
    t.push_back(FloatRow("FilmTypGrainingSlider", [](S& s) -> float& { return s.expert.filmGraining.rel; }, ERead::Never));
    t.push_back(IntRow("TonemappingMultipleMode", [](S& s) -> int& { return s.expert.toneMappingMultiple; }, ERead::Never));
    t.push_back(FloatRow("TonemappingEdgeProtectExponent", [](S& s) -> float& { return s.expert.edgeProtect.rel; },
                         ERead::Never));
    t.push_back(IntRow("StructureDetectionTyp", [](S& s) -> int& { return s.expert.structureType; }, ERead::Never));
    t.push_back(FloatRow("StructureDetectionValueSmooth", [](S& s) -> float& { return s.expert.structureSmooth.rel; },
                         ERead::Never));
    // Keys are numbered from 1: StructureDetectionValue1 to StructureDetectionValue4.
    for (int v = 0; v < 4; ++v)
        t.push_back(FloatRow(QStringLiteral("StructureDetectionValue%1").arg(v + 1),
                             [v](S& s) -> float& { return s.expert.structureValues[size_t(v)]; }, ERead::Never));
    // One row per structure type and strength, with types counted from 0 and values from 1, e.g. i
    // = 2, v = 0 gives "StructureDetectionRecoverTyp2/Value1".
    for (int i = 0; i < Expert::kStructureTypes; ++i)
        for (int v = 0; v < 4; ++v)
            t.push_back(FloatRow(QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(i).arg(v + 1),
                                 [i, v](S& s) -> float& { return s.expert.structureTypeValues[size_t(i)][size_t(v)]; },
                                 ERead::Never));
    t.push_back(FloatRow("m_pOptimizeOpacitySlider", [](S& s) -> float& { return s.expert.optimizeOpacity.rel; },
                         ERead::Never));
    // Each optimizer gets a Checked key and a Trend key, e.g. "OptimizerGammaChecked" and
    // "OptimizerGammaTrend".
    static const char* const optimizers[5] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};
    for (int i = 0; i < 5; ++i)
        t.push_back(BoolRow(QStringLiteral("Optimizer%1Checked").arg(QLatin1String(optimizers[i])),
                            [i](S& s) -> bool& { return s.expert.optimizeChecked[size_t(i)]; }, ERead::Never));
    // Trends are absolute (relative false), so they are stored unclamped.
    for (int i = 0; i < 5; ++i)
        t.push_back(FloatRow(QStringLiteral("Optimizer%1Trend").arg(QLatin1String(optimizers[i])),
                             [i](S& s) -> float& { return s.expert.optimizeOffset[size_t(i)]; }, ERead::Never, false));
}

// The order of the rows is both the write order and the load order.
std::vector<SRow> BuildTable() {
    std::vector<SRow> t;
    // the magnifier's collapsible area
    // the two operator-list areas: a missing key closes them
    t.push_back(BoolRow("ToneMapping", [](S& s) -> bool& { return s.expert.toneMappingOpen; }, ERead::Always));
    t.push_back(BoolRow("PostProcess", [](S& s) -> bool& { return s.expert.postProcessOpen; }, ERead::Always));
    // The magnifier's open state is saved, but loading leaves it as it is.
    t.push_back(BoolRow("Radar", [](S& s) -> bool& { return s.magnifier.open; }, ERead::Never));
    AddExpertRows(t);
    // the stencil painter's circles and the two painter switches
    t.push_back(CirclesRow());
    // This row comes after the circles row, so the circles are loaded before this switch is set.
    t.push_back(BoolRow("StencilActive", [](S& s) -> bool& { return s.painters.stencilActive; }, ERead::Present));
    t.push_back(BoolRow("SelectivePainterActive", [](S& s) -> bool& { return s.painters.selectivePainterActive; },
                        ERead::Present));
    // the magnifier
    t.push_back(FloatRow("RadarActualX", [](S& s) -> float& { return s.magnifier.actualX; }, ERead::Never, false));
    t.push_back(FloatRow("RadarActualY", [](S& s) -> float& { return s.magnifier.actualY; }, ERead::Never, false));
    t.push_back(IntRow("RadarMode", [](S& s) -> int& { return s.magnifier.mode; }, ERead::Never));
    t.push_back(FloatRow("RadarLastX", [](S& s) -> float& { return s.magnifier.lastX; }, ERead::Never, false));
    t.push_back(FloatRow("RadarLastY", [](S& s) -> float& { return s.magnifier.lastY; }, ERead::Never, false));
    t.push_back(BoolRow("RadarLocked", [](S& s) -> bool& { return s.magnifier.locked; }, ERead::Never));
    // the denoise controls
    static bool& (*const rgb[10])(S&) = {
        [](S& s) -> bool& { return s.denoise.colorSpace[0]; }, [](S& s) -> bool& { return s.denoise.colorSpace[1]; },
        [](S& s) -> bool& { return s.denoise.colorSpace[2]; }, [](S& s) -> bool& { return s.denoise.colorSpace[3]; },
        [](S& s) -> bool& { return s.denoise.colorSpace[4]; }, [](S& s) -> bool& { return s.denoise.colorSpace[5]; },
        [](S& s) -> bool& { return s.denoise.colorSpace[6]; }, [](S& s) -> bool& { return s.denoise.colorSpace[7]; },
        [](S& s) -> bool& { return s.denoise.colorSpace[8]; }, [](S& s) -> bool& { return s.denoise.colorSpace[9]; }};
    // These keys are numbered from 0 (DeNoiseRGBButton0 to 9), unlike the grain form and mask
    // keys, which start at 1.
    for (int i = 0; i < 10; ++i) t.push_back(BoolRow(QStringLiteral("DeNoiseRGBButton%1").arg(i), rgb[i], ERead::Present));
    t.push_back(BoolRow("DeNoiseDarkButton", [](S& s) -> bool& { return s.denoise.dark; }, ERead::Present));
    t.push_back(BoolRow("DeNoiseFlatButton", [](S& s) -> bool& { return s.denoise.flat; }, ERead::Present));
    static bool& (*const prime[3])(S&) = {[](S& s) -> bool& { return s.denoise.prime[0]; },
                                          [](S& s) -> bool& { return s.denoise.prime[1]; },
                                          [](S& s) -> bool& { return s.denoise.prime[2]; }};
    for (int i = 0; i < 3; ++i)
        t.push_back(BoolRow(QStringLiteral("m_pDeNoisePrime%1Button").arg(i), prime[i], ERead::Present));
    static bool& (*const level[5])(S&) = {
        [](S& s) -> bool& { return s.denoise.level[0]; }, [](S& s) -> bool& { return s.denoise.level[1]; },
        [](S& s) -> bool& { return s.denoise.level[2]; }, [](S& s) -> bool& { return s.denoise.level[3]; },
        [](S& s) -> bool& { return s.denoise.level[4]; }};
    for (int i = 0; i < 5; ++i)
        t.push_back(BoolRow(QStringLiteral("DeNoiseAutoLevel%1Button").arg(i), level[i], ERead::Present));
    t.push_back(BoolRow("DeNoiseShowButton", [](S& s) -> bool& { return s.denoise.showAreas; }, ERead::Present));
    t.push_back(BoolRow("DeNoiseAutoButton", [](S& s) -> bool& { return s.denoise.modeAuto; }, ERead::Present));
    t.push_back(BoolRow("DeNoiseSharpenAutoButton", [](S& s) -> bool& { return s.denoise.modeSharpenAuto; },
                        ERead::Present));
    t.push_back(BoolRow("DeNoiseOriginalButton", [](S& s) -> bool& { return s.denoise.modeOriginal; }, ERead::Present));
    // The source ISO is absolute, so it is not clamped to 0..1.
    t.push_back(FloatRow("DeNoiseBeforeIso", [](S& s) -> float& { return s.sourceIso; }, ERead::Present, false));
    // the correction-frame sliders
    t.push_back(FloatRow("DeNoiseDarkFlatIterationSlider", [](S& s) -> float& { return s.darkFlat.iteration.rel; },
                         ERead::Present));
    t.push_back(FloatRow("DeNoiseDarkFlatSigmaSlider", [](S& s) -> float& { return s.darkFlat.sigma.rel; },
                         ERead::Present));
    t.push_back(FloatRow("DeNoiseDarkFlatCloudSlider", [](S& s) -> float& { return s.darkFlat.cloud.rel; },
                         ERead::Present));
    t.push_back(FloatRow("DeNoiseDarkFlatMatrixSlider", [](S& s) -> float& { return s.darkFlat.matrix.rel; },
                         ERead::Present));
    t.push_back(FloatRow("DeNoiseDarkFlatIntensitySlider", [](S& s) -> float& { return s.darkFlat.intensity.rel; },
                         ERead::Present));
    // natural grain
    t.push_back(PlainButtonRow("m_pGrainAnalogResetButton"));
    // Between the reset and random button rows, which always save false.
    t.push_back(BoolRow("m_pGrainAnalogButton", [](S& s) -> bool& { return s.grain.analogOn; }, ERead::Present));
    t.push_back(PlainButtonRow("m_pGrainAnalogRandomButton"));
    // The random value is a relative row, so it is clamped to 0..1 on load.
    t.push_back(FloatRow("m_pGrainAnalogRandomValue", [](S& s) -> float& { return s.grain.analogRandom; }, ERead::Present));
    static bool& (*const form[6])(S&) = {
        [](S& s) -> bool& { return s.grain.form[0]; }, [](S& s) -> bool& { return s.grain.form[1]; },
        [](S& s) -> bool& { return s.grain.form[2]; }, [](S& s) -> bool& { return s.grain.form[3]; },
        [](S& s) -> bool& { return s.grain.form[4]; }, [](S& s) -> bool& { return s.grain.form[5]; }};
    for (int i = 0; i < 6; ++i)
        t.push_back(BoolRow(QStringLiteral("m_pGrainAnalogFormButton%1").arg(i + 1), form[i], ERead::Present));
    // The centre slider stores the ISO's defaultRel, and the next row stores its current rel.
    t.push_back(FloatRow("m_pGrainAnalogCenterISOSlider", [](S& s) -> float& { return s.grain.analogIso.defaultRel; },
                         ERead::Present));
    t.push_back(FloatRow("m_pGrainAnalogISOSlider", [](S& s) -> float& { return s.grain.analogIso.rel; }, ERead::Present));
    t.push_back(FloatRow("m_pGrainAnalogSizeSlider", [](S& s) -> float& { return s.grain.analogSize.rel; }, ERead::Present));
    static bool& (*const mask[4])(S&) = {
        [](S& s) -> bool& { return s.grain.mask[0]; }, [](S& s) -> bool& { return s.grain.mask[1]; },
        [](S& s) -> bool& { return s.grain.mask[2]; }, [](S& s) -> bool& { return s.grain.mask[3]; }};
    for (int i = 0; i < 4; ++i)
        t.push_back(BoolRow(QStringLiteral("m_pGrainAnalogMaskButton%1").arg(i + 1), mask[i], ERead::Present));
    // fractal grain
    t.push_back(PlainButtonRow("m_pGrainFraktalResetButton"));
    t.push_back(BoolRow("m_pGrainFraktalButton", [](S& s) -> bool& { return s.grain.fractalOn; }, ERead::Present));
    t.push_back(PlainButtonRow("m_pGrainFraktalRandomButton"));
    t.push_back(FloatRow("m_pGrainFraktalRandomValue", [](S& s) -> float& { return s.grain.fractalRandom; },
                         ERead::Present));
    t.push_back(FloatRow("m_pGrainFraktalISOSlider", [](S& s) -> float& { return s.grain.fractalIso.rel; }, ERead::Present));
    // The fractal rows write ISO before centre ISO, the reverse of the natural grain rows.
    t.push_back(FloatRow("m_pGrainFraktalCenterISOSlider", [](S& s) -> float& { return s.grain.fractalIso.defaultRel; },
                         ERead::Present));
    t.push_back(FloatRow("m_pGrainFraktalIterationSlider", [](S& s) -> float& { return s.grain.fractalIteration.rel; },
                         ERead::Present));
    return t;
}

void SaveCircles(QSettings& settings, const IStencilPainter* stencil) {
    // With no painter, 0 circles are written. The painter's count is kept within 0..kMaxCircles,
    // so Load never sees more circles than it accepts.
    const int count = stencil ? std::clamp(stencil->GetStencilCount(), 0, kMaxCircles) : 0;
    settings.setValue(Key(QStringLiteral("StencilAmount")), QVariant(static_cast<uint>(count)));
    for (int i = 0; i < count; ++i) {
        const SStencilCircleData c = stencil->GetStencil(i);
        // Circle subgroups use this literal prefix rather than Key(); LoadCircles builds the same
        // string, and the two must stay identical.
        const QString g = QStringLiteral("PostProcessingDock/Stencil%1/").arg(i);
        settings.setValue(g + "srcx", c.srcx);
        settings.setValue(g + "srcy", c.srcy);
        settings.setValue(g + "radius", c.radius);
        settings.setValue(g + "opacity", c.opacity);
        settings.setValue(g + "dstx", c.dstx);
        settings.setValue(g + "dsty", c.dsty);
        // The painter's integer flag is written as a bool.
        settings.setValue(g + "findbestmatch", c.findbestmatch != 0);
    }
}

// A missing key or a non-number leaves out unchanged, so the FreshCircle default stays. The value
// is read as a double and then cast to the field's type.
template <typename T>
void ReadNumber(QSettings& settings, const QString& key, T& out) {
    if (!settings.contains(key)) return;
    bool ok = false;
    const double v = settings.value(key).toDouble(&ok);
    if (ok && std::isfinite(v)) out = static_cast<T>(v);
}

void LoadCircles(QSettings& settings, IStencilPainter* stencil) {
    if (!stencil) return;
    // The painter is reset first, so a project without StencilAmount ends with no circles instead
    // of keeping the previous project's.
    stencil->Reset();
    const QString amountKey = Key(QStringLiteral("StencilAmount"));
    if (!settings.contains(amountKey)) return;
    // A non-numeric amount reads as 0, and a larger one is capped at kMaxCircles.
    const uint n = std::min<uint>(settings.value(amountKey).toUInt(), kMaxCircles);
    for (uint i = 0; i < n; ++i) {
        // Each circle starts from the defaults, so a missing subkey falls back to them.
        SStencilCircleData c = FreshCircle();
        const QString g = QStringLiteral("PostProcessingDock/Stencil%1/").arg(i);
        // Coordinates are read back as doubles, at the precision they were written with.
        ReadNumber(settings, g + "srcx", c.srcx);
        ReadNumber(settings, g + "srcy", c.srcy);
        ReadNumber(settings, g + "radius", c.radius);
        ReadNumber(settings, g + "opacity", c.opacity);
        ReadNumber(settings, g + "dstx", c.dstx);
        ReadNumber(settings, g + "dsty", c.dsty);
        // The flag changes only when its key exists; any true value becomes 1.
        if (settings.contains(g + "findbestmatch")) c.findbestmatch = settings.value(g + "findbestmatch").toBool() ? 1 : 0;
        // Circles are set at their saved index, 0..n-1.
        stencil->SetStencil(static_cast<int>(i), c);
    }
}

}  // namespace

const std::vector<SRow>& Table() {
    // A function-local static, built on first use; C++ makes that first build happen once, even
    // across threads.
    static const std::vector<SRow> table = BuildTable();
    return table;
}

SStencilCircleData FreshCircle() {
    SStencilCircleData c;
    // Defaults: centred at 0.5 for both source and destination, radius 0.1, full opacity,
    // best-match search on.
    c.findbestmatch = 1;
    c.radius = 0.1f;
    c.opacity = 1.0f;
    c.dstx = c.dsty = c.srcx = c.srcy = 0.5;
    return c;
}

void Save(QSettings& settings, const SDockProjectState& state, const IStencilPainter* stencil) {
    for (const SRow& row : Table()) {
        // The circles row writes through the painter, not the state.
        if (row.type == EType::Circles) {
            SaveCircles(settings, stencil);
            continue;
        }
        settings.setValue(Key(row.key), row.get(state));
    }
}

void Load(QSettings& settings, SDockProjectState& state, IStencilPainter* stencil) {
    for (const SRow& row : Table()) {
        if (row.type == EType::Circles) {
            LoadCircles(settings, stencil);
            continue;
        }
        const QString key = Key(row.key);
        switch (row.read) {
            // Never rows are not read here; the values they saved stay in the file.
            case ERead::Never: break;
            case ERead::Always: row.set(state, settings.value(key)); break;
            case ERead::Present:
                // Present rows keep their current value when the key is missing.
                if (settings.contains(key)) row.set(state, settings.value(key));
                break;
        }
    }
    // Runs after every row, so it sees the categories, switches and other fields already loaded.
    Expert::FinishLoad(settings, kGroup, state.expert);
}

}  // namespace DockProject
