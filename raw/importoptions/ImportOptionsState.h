// The import options as plain state: every stored control of the import options dialog, its
// defaults, the rawdev.ini reader and writer, the MTB size handed to the engine and the record
// the loaders read (SRawImportOptions). The dialog is a thin layer over this state.
#pragma once

#include <QString>
#include <array>

#include "model/DeghostValues.h"
#include "model/ModelServices.h"

namespace RawImport {

// The six de-ghost values, one record with the fusion-operator dock. The dialog's sharpness
// slider (1..100) starts at 50, which is the relative value 49/99.
using TDeghostValues = SDeghostValues;
inline SDeghostValues ImportDeghostDefaults() {
    SDeghostValues d;
    d.strength = 49.0f / 99.0f;
    return d;
}

// The relative position of a slider value, as the sliders store it.
constexpr float SliderRel(int value, int minimum, int maximum) {
    return float(value - minimum) / float(maximum - minimum);
}

struct SImportOptionsState {
    std::array<bool, 9> imageType{};  // Typ1Button .. Typ9Button
    bool colorspaceGroup = false;
    int colorspaceIndex = 1;  // 0..23
    bool orientation = true;
    bool cameraDisplay = true;  // m_pRAWjpgprvlumCheckBox
    bool rawOptimize = false;
    bool rawNormalize = false;
    double scalePercent = 100.0;  // 10..900
    int scaleMethod = 4;          // 0..5
    bool whiteBalanceGroup = false;
    bool denoiseGroup = false;
    std::array<bool, 3> denoiseQuality{true, false, false};
    float denoiseSlider = SliderRel(25, 1, 100);
    bool denoiseDark = true;
    bool denoiseHotPixel = false;
    bool optimizeGroup = false;
    bool optimizeExposure = true;
    bool optimizeDarkGrey = false;
    bool optimizeLights = false;
    bool optimizeUseSensorData = true;
    bool alignmentGroup = true;
    std::array<bool, 5> alignQuality{false, true, false, false, false};
    int mtbIndex = 0;  // 0..2: MTB size 2, 4, 6
    bool alignAutoCrop = false;
    int alignInterpolation = 6;  // 0..6
    bool alignDisplacement = false;
    bool alignRotate = false;
    bool alignZoom = false;
    bool alignDetail = false;
    bool alignMicroDetails = false;
    bool alignGenetic = false;
    TDeghostValues deGhost = ImportDeghostDefaults();
    bool showAgain = false;

    // Not stored: every run starts from these.
    float alignAccuracy = SliderRel(50, 1, 100);
    float alignSearchRadius = SliderRel(50, 0, 100);
    float whiteBalanceKelvin = -1.0f;  // negative: automatic

    // 1..9: the first checked image-type button; 0: none.
    int ImageType() const;
    // The highest checked quality button (0-based); none checked gives 1.
    int DenoiseQuality() const;
    int AlignmentQuality() const;
    // The engine's MTB size for the stored index: 2, 4 or 6.
    int MtbSize() const;
    // Whether the local-method list is usable: de-ghost group on and "use local MTB" checked.
    bool LocalMethodEnabled() const { return deGhost.LocalMethodEnabled(); }
    bool AnyCorrection() const {
        return alignDisplacement || alignRotate || alignZoom || alignDetail || alignMicroDetails;
    }
};

// The 52 keys of rawdev.ini in their written order.
const std::array<const char*, 52>& StoredKeys();

// The file's path in the per-user folder (HOME/Quietra/ in the program): <folder>/<base>.ini.
QString SettingsPath(const QString& perUserFolder, const QString& baseName);

// Writes every stored key (through a temporary file and a rename); false when it failed.
bool WriteSettingsFile(const QString& path, const SImportOptionsState& state);
// Reads the keys the file holds over `state`; a missing key, an index outside its list or a
// non-finite number keeps the state's value, numbers are limited to their control's range.
// False when the file does not exist (the state is unchanged then).
bool ReadSettingsFile(const QString& path, SImportOptionsState& state);
// Hands the MTB size of the state to the engine (4 first, then 2 or 6 for index 0 or 2).
void PushMtbSize(const SImportOptionsState& state);

// The record the loaders read, with the chosen temperature.
SRawImportOptions ToRawImportOptions(const SImportOptionsState& state);

}  // namespace RawImport
