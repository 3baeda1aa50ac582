// What the image model needs from the rest of the program, as small interfaces that the main
// window installs and the tests replace with fakes:
//   - the operator runner (kernel by name: the CPU dispatcher now, OpenCL later);
//   - the progress reports (the progress window posts them; texts come from any thread);
//   - the RAW import options and the program options, as plain records that the GUI thread
//     fills; worker threads read a copy and never touch a widget.
#pragma once

#include <QString>

#include <cstdint>
#include <mutex>

#include "engine/core/MP_Params.h"

// ---- RAW import options (the RAW development window's controls, copied on the GUI thread) ----
struct SRawImportOptions {
    bool cameraDisplayMatch = false;  // "Kameradislay Anpassung"
    bool normalizeColors = false;     // "automatische Farb-Normalisierung"
    bool optimize = false;            // "automatische Optimieren"
    bool autoRotate = true;           // "automatische Drehung"
    bool denoise = false;             // "Entrauschen" group
    bool qualityNormal = true;        // "Qualität normal"
    bool qualityHigh = false;         // "Qualität hoch"
    bool qualityUltra = false;        // "Qualität ultra"
    float denoiseStrength = 0.5f;     // the strength slider's relative value 0..1
    bool denoiseDark = false;         // "dunkle Bilder stärker entrauschen"
    bool hotPixels = false;           // "Hotpixel korrigieren"
    bool optimizeExposure = false;    // "Optimierung der Belichtung" group
    bool optimizeDarkAreas = false;   // "dunkle Bereiche farblich optimieren"
    bool whiteBalance = false;        // "Weißabgleich" group
    float temperature = 6500.0f;      // colour temperature in kelvin
    bool colorSpace = false;          // "Farbraum" group
    int colorSpaceIndex = 0;          // 0..23
    bool alignment = false;           // "Ausrichtung" group
    bool alignDisplacement = false;
    bool alignRotation = false;
    bool alignZoom = false;
    bool alignDetail = false;
    bool alignMicroDetails = false;
    float alignSearchRadius = 0.5f;  // "Suchradius" slider, relative value 0..1
    float alignPrecision = 0.5f;     // "Genauigkeit" slider, relative value 0..1
    bool alignAutoCrop = false;      // m_pAlignmentAutoCropCheckBox
    int alignInterpolation = 6;      // m_pAlignmentReduceArtifactsComboBox index 0..6
    bool alignMultiPass = false;     // m_pAlignmentAlignGeneticCheckBox
    bool optimizeExposureCheck = true;  // m_pOptimizeExposureCheckBox inside the group
    bool deGhost = false;               // "Geisterbildkorrektur" group
    float deGhostStrength = 0.5f;       // "Schärfe" slider (m_pDeGhostSlider), relative 0..1
    float deGhostBlend = 0.5f;          // "Intensität" slider (m_pDeGhostBlendSlider), relative 0..1
    int scalePercent = 100;  // 10..900
    int scaleMethod = 1;     // 0..5 (bilinear by default)
    bool deGhostLocal = false;  // de-ghosting with local thresholds
    int deGhostLocalMethod = 2;     // m_pDeGhostLocalComboBox index 0..3
    bool deGhostPanorama = false;   // m_pDeGhostPanoramaCheckBox
    int alignQuality = 1;           // 0..4: the highest checked alignment quality button
    int alignMtbIndex = 0;          // m_pAlignmentMTBsizeComboBox index 0..2 (MTB size 2, 4, 6)
    int imageType = 0;              // 0 none, 1..9 the first checked image-type button
    bool optimizeLights = false;    // "Details in Lichtern extrahieren"
    bool optimizeUseSensorData = true;  // "original Sensordaten verwenden (RAW)"

    // Denoise quality: 2 ultra, 1 high (or no quality chosen), else 0 normal.
    int Quality() const {
        if (qualityUltra) return 2;
        if (qualityHigh || !qualityNormal) return 1;
        return 0;
    }
    // An alignment slider's relative value as the alignment takes it: v x 0.6 + 0.2 below one
    // half, v itself from there on (NaN counts as 0, values are clamped to 0..1).
    static float AlignmentSliderValue(float v) {
        if (!(v >= 0.0f)) v = 0.0f;
        if (v > 1.0f) v = 1.0f;
        return v < 0.5f ? v * 0.6f + 0.2f : v;
    }
    bool AnyAlignment() const {
        return alignment &&
               (alignDisplacement || alignRotation || alignZoom || alignDetail || alignMicroDetails);
    }
};

// ---- Program options and switches the model reads ----
struct SModelOptions {
    bool displayGamma = false;             // "Zyr-Gamma in der Bildanzeige"
    bool multithreadCompression = false;   // "compression/multithreadcompression"
    bool previewMode = false;              // CLanguageManager::m_bPreviewMode
    bool filterMode = false;               // plug-in hand-over type "FILTER"
};

// ---- Operator runner ----
class IOperatorRunner {
public:
    virtual ~IOperatorRunner() = default;
    // Runs the kernel name on src -> dst (6 bytes per pixel both) with the record; the result
    // code of the operator (MP_NOTAVAILABLE / MP_UNKNOWNKERNEL for a kernel not built).
    virtual int32_t Run(const char* kernel, int32_t width, int32_t height, uint16_t* src,
                        uint16_t* dst, MP_Params* params) = 0;
};

// The default runner: MP_calcPixelByName with the arguments -1, 0, 0 for the progress channel.
class CDispatcherRunner : public IOperatorRunner {
public:
    int32_t Run(const char* kernel, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                MP_Params* params) override;
};

// ---- Progress reports ----
class IModelProgress {
public:
    virtual ~IModelProgress() = default;
    virtual void AddStep(int stepId, bool freeze) = 0;
    virtual void SendText(int stepId, const QString& text, int level) = 0;
    virtual void SendProgress(int stepId, float fraction) = 0;
    virtual void SetTitle(const QString& text) = 0;
    // The user asked the progress window to stop the running operation (asked from the thread
    // that runs it). Sinks without a cancel button never ask.
    virtual bool CancelRequested() { return false; }
};

// Default reports: texts of level 1 and above go to standard error, nothing else happens.
class CConsoleProgress : public IModelProgress {
public:
    void AddStep(int, bool) override {}
    void SendText(int stepId, const QString& text, int level) override;
    void SendProgress(int, float) override {}
    void SetTitle(const QString&) override {}
};

// ---- Settings source ----
class IModelSettings {
public:
    virtual ~IModelSettings() = default;
    virtual SRawImportOptions RawImport() const = 0;
    virtual SModelOptions Options() const = 0;
    // The series switches the preview-mode flag for the passes of its result calculation and
    // restores it afterwards. Settings that cannot switch it ignore the call.
    virtual void SetPreviewMode(bool on) { (void)on; }
};

// Holds the two records; the GUI thread stores fresh copies, any thread reads a copy.
class CModelSettings : public IModelSettings {
public:
    SRawImportOptions RawImport() const override;
    SModelOptions Options() const override;
    void SetRawImport(const SRawImportOptions& options);
    void SetOptions(const SModelOptions& options);
    void SetPreviewMode(bool on) override;

private:
    mutable std::mutex m_mutex;
    SRawImportOptions m_raw;
    SModelOptions m_options;
};

// The installed services (never null: defaults until the main window installs its own).
// Install on the GUI thread before any worker runs; not owned.
namespace Model {
IOperatorRunner& Runner();
IModelProgress& Progress();
IModelSettings& Settings();
void SetRunner(IOperatorRunner* runner);      // null restores the dispatcher
void SetProgress(IModelProgress* progress);   // null restores the console
void SetSettings(IModelSettings* settings);   // null restores the default records
CModelSettings& DefaultSettings();

// Runs a kernel through the runner; a kernel that is not built leaves the picture as it is and
// posts a warning naming it (level 1, step 2).
int32_t RunKernel(const char* kernel, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                  MP_Params* params);

// "Context: text" translated through Qt's translator.
QString Tr(const char* context, const char* text);
}  // namespace Model
