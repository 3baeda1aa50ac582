/*
 * Moves the import options between plain state, the rawdev.ini file and the loaders' record. One
 * visitor template walks every stored key in a fixed order. A key lister, a writer and a reader
 * each supply Bool, Int, Float and Double handlers, so the written keys, the read keys and
 * StoredKeys stay the same set. Writing goes through a temporary file that is renamed over the
 * target. Reading only overwrites values that parse and fall in range.
 */
#include "raw/importoptions/ImportOptionsState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cmath>

#include "app/SettingsWriter.h"
#include "engine/core/EngineState.h"

namespace RawImport {
namespace {

// Visits every stored key in file order with a reference to its value. An int key carries
// the size of its list, a float or double key its range.
template <class State, class Visitor>
void VisitKeys(State& s, Visitor&& v) {
    static const char* const kTypes[9] = {"Typ1Button", "Typ2Button", "Typ3Button", "Typ4Button", "Typ5Button",
                                          "Typ6Button", "Typ7Button", "Typ8Button", "Typ9Button"};
    // Nine image-type flags come first, then 43 single keys: 52 in all, the size SKeyLister and
    // StoredKeys rely on.
    for (int i = 0; i < 9; ++i) v.Bool(kTypes[i], s.imageType[i]);
    v.Bool("m_pColorspaceGroupBox", s.colorspaceGroup);
    v.Int("m_pColorspaceComboBox", s.colorspaceIndex, 24);
    v.Bool("m_pOrientationCheckBox", s.orientation);
    v.Bool("m_pRAWjpgprvlumCheckBox", s.cameraDisplay);
    v.Bool("m_pRAWOptimizeCheckBox", s.rawOptimize);
    v.Bool("m_pRAWNormalizeCheckBox", s.rawNormalize);
    v.Double("m_pScaleSpinBox", s.scalePercent, 10.0, 900.0);
    v.Int("m_pScaleComboBox", s.scaleMethod, 6);
    v.Bool("m_pWhiteBalanceGroupBox", s.whiteBalanceGroup);
    v.Bool("m_pDenoiseGroupBox", s.denoiseGroup);
    v.Bool("m_pDenoiseQualityButton1", s.denoiseQuality[0]);
    v.Bool("m_pDenoiseQualityButton2", s.denoiseQuality[1]);
    v.Bool("m_pDenoiseQualityButton3", s.denoiseQuality[2]);
    v.Float("m_pDenoiseSlider", s.denoiseSlider);
    v.Bool("m_pDenoiseDarkCheckBox", s.denoiseDark);
    v.Bool("m_pDenoiseHotPixelCheckBox", s.denoiseHotPixel);
    v.Bool("m_pOptimizeGroupBox", s.optimizeGroup);
    v.Bool("m_pOptimizeExposureCheckBox", s.optimizeExposure);
    v.Bool("m_pOptimizeDarkGreyCheckBox", s.optimizeDarkGrey);
    v.Bool("m_pOptimizeLightsCheckBox", s.optimizeLights);
    v.Bool("m_pOptimizeUseSensorDataCheckBox", s.optimizeUseSensorData);
    v.Bool("m_pAlignmentGroupBox", s.alignmentGroup);
    v.Bool("m_pAlignmentQualityButton1", s.alignQuality[0]);
    v.Bool("m_pAlignmentQualityButton2", s.alignQuality[1]);
    v.Bool("m_pAlignmentQualityButton3", s.alignQuality[2]);
    v.Bool("m_pAlignmentQualityButton4", s.alignQuality[3]);
    v.Bool("m_pAlignmentQualityButton5", s.alignQuality[4]);
    v.Int("m_pAlignmentMTBsizeComboBox", s.mtbIndex, 3);
    v.Bool("m_pAlignmentAutoCropCheckBox", s.alignAutoCrop);
    v.Int("m_pAlignmentReduceArtifactsComboBox", s.alignInterpolation, 7);
    v.Bool("m_pAlignmentDisplacementCheckBox", s.alignDisplacement);
    v.Bool("m_pAlignmentRotateCheckBox", s.alignRotate);
    v.Bool("m_pAlignmentZoomCheckBox", s.alignZoom);
    v.Bool("m_pAlignmentDetailCheckBox", s.alignDetail);
    v.Bool("m_pAlignmentMicroDetailsCheckBox", s.alignMicroDetails);
    v.Bool("m_pAlignmentAlignGeneticCheckBox", s.alignGenetic);
    v.Bool("m_pDeGhostGroupBox", s.deGhost.groupChecked);
    v.Bool("m_pDeGhostLocalCheckBox", s.deGhost.localMtb);
    v.Int("m_pDeGhostLocalComboBox", s.deGhost.localMethod, 4);
    v.Float("m_pDeGhostBlendSlider", s.deGhost.blend);
    v.Float("m_pDeGhostSlider", s.deGhost.strength);
    v.Bool("m_pDeGhostPanoramaCheckBox", s.deGhost.panorama);
    v.Bool("m_pShowAgainCheckBox", s.showAgain);
}

// Records key names only; its 52 slots must equal the number VisitKeys visits, so adding a key
// means raising both array sizes.
struct SKeyLister {
    std::array<const char*, 52> keys{};
    size_t n = 0;
    void Bool(const char* k, const bool&) { keys[n++] = k; }
    void Int(const char* k, const int&, int) { keys[n++] = k; }
    void Float(const char* k, const float&) { keys[n++] = k; }
    void Double(const char* k, const double&, double, double) { keys[n++] = k; }
};

// Writes the values as they are, with no range check; SReader limits them on the way back.
struct SWriter {
    QSettings& ini;
    void Bool(const char* k, bool b) { ini.setValue(k, b); }
    void Int(const char* k, int i, int) { ini.setValue(k, i); }
    void Float(const char* k, float f) { ini.setValue(k, f); }
    void Double(const char* k, double d, double, double) { ini.setValue(k, d); }
};

struct SReader {
    QSettings& ini;
    void Bool(const char* k, bool& b) {
        // A missing key leaves the state's value; a present one is converted with
        // QVariant::toBool.
        if (ini.contains(k)) b = ini.value(k).toBool();
    }
    void Int(const char* k, int& i, int count) {
        if (!ini.contains(k)) return;
        bool ok = false;
        const int v = ini.value(k).toInt(&ok);
        // Only an index inside the control's list is taken: with a count of 24, a stored 24 or -1
        // keeps the old index.
        if (ok && v >= 0 && v < count) i = v;
    }
    void Float(const char* k, float& f) {
        if (!ini.contains(k)) return;
        bool ok = false;
        const float v = ini.value(k).toFloat(&ok);
        // Float keys hold slider positions, so they are clamped to 0..1; a stored 1.7 becomes 1.
        if (ok && std::isfinite(v)) f = std::clamp(v, 0.0f, 1.0f);
    }
    void Double(const char* k, double& d, double lo, double hi) {
        if (!ini.contains(k)) return;
        bool ok = false;
        const double v = ini.value(k).toDouble(&ok);
        // Clamped to the control's range: a scale of 950 becomes 900 and 5 becomes 10.
        if (ok && std::isfinite(v)) d = std::clamp(v, lo, hi);
    }
};

// The last checked button wins: {true, false, true} gives 2; none checked gives 1.
int HighestChecked(const bool* buttons, int count) {
    int quality = 1;
    for (int i = 0; i < count; ++i)
        if (buttons[i]) quality = i;
    return quality;
}

}  // namespace

int SImportOptionsState::ImageType() const {
    // The first checked button wins, counted from 1; any later checked button is ignored.
    for (int i = 0; i < 9; ++i)
        if (imageType[i]) return i + 1;
    return 0;
}

int SImportOptionsState::DenoiseQuality() const { return HighestChecked(denoiseQuality.data(), 3); }
int SImportOptionsState::AlignmentQuality() const { return HighestChecked(alignQuality.data(), 5); }
// Index 1 and any value outside 0..2 give 4.
int SImportOptionsState::MtbSize() const { return mtbIndex == 0 ? 2 : mtbIndex == 2 ? 6 : 4; }

const std::array<const char*, 52>& StoredKeys() {
    // Built once from a default state through the lister; only the names are kept.
    static const std::array<const char*, 52> keys = [] {
        SImportOptionsState s;
        SKeyLister lister;
        VisitKeys(s, lister);
        return lister.keys;
    }();
    return keys;
}

QString SettingsPath(const QString& perUserFolder, const QString& baseName) {
    // A separator is added only when missing: "home/x" and "rawdev" give "home/x/rawdev.ini".
    return perUserFolder + (perUserFolder.endsWith('/') ? "" : "/") + baseName + ".ini";
}

bool WriteSettingsFile(const QString& path, const SImportOptionsState& state) {
    const QFileInfo info(path);
    // Creates the folder first; if that fails, nothing is written.
    if (!QDir().mkpath(info.absolutePath())) return false;
    const QString temp = path + ".tmp";
    // A leftover temporary file is removed so QSettings does not load it and keep its old keys.
    QFile::remove(temp);
    {
        QSettings ini(temp, QSettings::IniFormat);
        SWriter writer{ini};
        VisitKeys(state, writer);
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            QFile::remove(temp);
            return false;
        }
    }
    // QFile::rename does not replace an existing file, so the old one is removed first; if that
    // fails, the temporary file is dropped and the old file stays.
    if (QFile::exists(path) && !QFile::remove(path)) {
        QFile::remove(temp);
        return false;
    }
    return QFile::rename(temp, path);
}

bool ReadSettingsFile(const QString& path, SImportOptionsState& state) {
    CSettingsWriter::Flush();  // a write still queued is read back
    // A missing path or a directory gives false with the state untouched.
    if (!QFileInfo(path).isFile()) return false;
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) return false;
    SReader reader{ini};
    // Keys are applied one at a time, so a file with some bad values still updates the rest.
    VisitKeys(state, reader);
    return true;
}

void PushMtbSize(const SImportOptionsState& state) {
    // The engine receives one or two calls; the last one carries the size MtbSize reports.
    MP_UI_SetAlignMTBSize(4);
    if (state.mtbIndex == 0) MP_UI_SetAlignMTBSize(2);
    if (state.mtbIndex == 2) MP_UI_SetAlignMTBSize(6);
}

SRawImportOptions ToRawImportOptions(const SImportOptionsState& s) {
    SRawImportOptions o;
    o.cameraDisplayMatch = s.cameraDisplay;
    o.normalizeColors = s.rawNormalize;
    o.optimize = s.rawOptimize;
    o.autoRotate = s.orientation;
    o.denoise = s.denoiseGroup;
    // The three denoise buttons go over as separate flags, not through DenoiseQuality.
    o.qualityNormal = s.denoiseQuality[0];
    o.qualityHigh = s.denoiseQuality[1];
    o.qualityUltra = s.denoiseQuality[2];
    o.denoiseStrength = s.denoiseSlider;
    o.denoiseDark = s.denoiseDark;
    o.hotPixels = s.denoiseHotPixel;
    // The group box sets optimizeExposure and the checkbox inside it sets optimizeExposureCheck.
    o.optimizeExposure = s.optimizeGroup;
    o.optimizeExposureCheck = s.optimizeExposure;
    o.optimizeDarkAreas = s.optimizeDarkGrey;
    o.optimizeLights = s.optimizeLights;
    o.optimizeUseSensorData = s.optimizeUseSensorData;
    o.whiteBalance = s.whiteBalanceGroup;
    // Copied from the field rawdev.ini does not hold, so a state filled only from the file carries
    // the default -1 unless a caller sets it.
    o.temperature = s.whiteBalanceKelvin;
    o.colorSpace = s.colorspaceGroup;
    o.colorSpaceIndex = s.colorspaceIndex;
    o.alignment = s.alignmentGroup;
    o.alignDisplacement = s.alignDisplacement;
    o.alignRotation = s.alignRotate;
    o.alignZoom = s.alignZoom;
    o.alignDetail = s.alignDetail;
    o.alignMicroDetails = s.alignMicroDetails;
    o.alignSearchRadius = s.alignSearchRadius;
    o.alignPrecision = s.alignAccuracy;
    o.alignAutoCrop = s.alignAutoCrop;
    o.alignInterpolation = s.alignInterpolation;
    o.alignMultiPass = s.alignGenetic;
    // Unlike denoise, alignment quality goes over as one number: with only the second button
    // checked, 1.
    o.alignQuality = s.AlignmentQuality();
    o.alignMtbIndex = s.mtbIndex;
    // 0 when no image type is checked.
    o.imageType = s.ImageType();
    o.deGhost = s.deGhost.groupChecked;
    o.deGhostLocal = s.deGhost.localMtb;
    o.deGhostLocalMethod = s.deGhost.localMethod;
    o.deGhostStrength = s.deGhost.strength;
    o.deGhostBlend = s.deGhost.blend;
    o.deGhostPanorama = s.deGhost.panorama;
    // Rounded to the nearest whole percent, halves away from zero: 99.5 gives 100.
    o.scalePercent = int(std::lround(s.scalePercent));
    o.scaleMethod = s.scaleMethod;
    return o;
}

}  // namespace RawImport
