/*
 * Holds the engine's settings as file-local variables, each with a setter and a getter. Some
 * setters clamp or derive values: gamma, the edge-protect exponent, luminance normalisation and
 * the calc-mode fallback. Others compute on read, such as pen, accent and background shades,
 * preview scaling, image limits and disk space. Values switched while a worker may read them are
 * atomic. MP_ResetEngineValues puts the reset values back to their initialisers, and MP_EngineLock
 * supplies the one recursive mutex that serialises engine operations.
 */
#include "EngineState.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

namespace {
// Calculation and operator values.
int g_threadCount = 32;
// An atomic, so a flag stored on one thread is read by another without a data race.
std::atomic<int> g_abort{0};
int g_logOutput = 1;
// Set by the interface (the post-processing dock's colour space) while a chain may run on a
// worker, which reads them: atomic.
std::atomic<float> g_lumR{0.3333f}, g_lumG{0.3334f}, g_lumB{0.3333f};
float g_kernelExponent = 4.0f;
float g_unitKernelMultiplier = 0.5f;
float g_loopstepMultiplier = 0.65f;
float g_animCount = 0.0f;
int g_panoramaMode = 0;
float g_tmEdgeProtectMul = 0.0f;  // static
// Derived from the multiplier by MP_UI_SetTMEdgeProtect; the start value 1.0 matches x = 0, since
// 1 - 0.7 * 0^0.4 = 1.
float g_tmEdgeProtectExp = 1.0f;  // static
float g_gamma = 2.2f;
int g_optionBits = 0;
int g_grainEngineActiveMode = 1;
int g_tm3d = 0;
int g_toneMappingMultiple = 0;
int g_filmTypPrePost = 1;
int g_iterTMIterations = 4;
float g_iterTMMultiplier = 3.0f;
float g_iterTMExponent = 1.0f;
// Only MP_ResetEngineValues writes these, and the anonymous namespace keeps them file-local, so
// every step reads 0.
float g_iterTMSteps[10] = {};
float g_weightMapStepFactor = 1.0f;  // static
int g_weightMapNormalizeMethod = 1;
int g_weightMapCurve = 0;  // static
int g_deGhostLocal = 1;
int g_deGhostLocalMethod = 0;  // static
int g_deGhostPanorama = 0;
int g_alignReExposed = 0;              // static
int g_maxPixelPerKernelPack = 8192;    // static

// Application state.
int g_compressionLevel = 1;
int g_dataCompression = 1;
int g_parallelFileIO = 1;
int g_rawDevelopmentMode = 1;
int g_savePromptEnabled = 1;
int g_undoSave = 1;
int g_historyReady = 1;
int g_commandLineLoad = 0;
int g_realtimePreview = 0;
int g_escapePressed = 0;  // static
int g_calculationRunning = 0;
int g_previewProcessing = 0;
int g_batchMode = 0;
int g_exposureEditMode = 0;
int g_selectivePainterActive = 1;
int g_selectivePainterOptimizer = 0;
int g_selectivePainterFlag = 0;  // static
int g_selectivePainterOpen = 0;  // static
// Switched by the post-processing dock while a chain may run on a worker: atomic.
std::atomic<int> g_deNoiseShow{0};
std::atomic<int> g_deNoiseAutoProgress{0};
int g_galleryMode = 0;
float g_galleryProgress = 0.0f;     // static
float g_galleryElapsedTime = 0.0f;  // static
int g_screenSizeLevel = 4;

// Preview size values.
float g_previewScalingFactor = 1.0f;  // static
// Written only by MP_UI_LimitImageSize and the reset.
int g_imageSizeDivisor = 1;

// Colours.
int g_backgroundColor = 0x2E2E2E;
int g_styleDarkColor = 0x2E2E2E;  // static
int g_styleColor = 0x5E5E5E;      // static
int g_penColor = 0x8F8F8F;        // static
int g_textColor = 0xFFFFFF;
int g_penColorAlt = 0x7F7F7F;
int g_penColorDark = 0x4F4F4F;
float g_styleShadeFactor = 0.09f;
float g_sliderValue = 0.0f;

// Calculation modes.
int g_calcMode = MP_CALCMODE_NONE;
int g_calcForceMode = 0;
// Indexed by calc mode 0..3; 0 marks a mode with no allocation limit, which MP_UI_SetCalcMode
// treats as unusable.
double g_maxMemAllocSize[4] = {0.0, 0.0, 0.0, 0.0};

// Values for other subsystems.
MP_StencilSearchValues g_stencil = {5, 0.75f, 1.0f, 0.25f};
int g_kernelSharpenMaxRadius = 50;
int g_kernelSharpenSampleDivisor = 93;
int g_brushShapeMode = 0;
int g_alignDetailSmoothing = 1;
int g_exposureViewSwitch = 0;
int g_weightMapNormalizeSwitch = 0;
float g_weightMapBuilderValue = 0.0f;

// Progress fraction.
float g_progress = 0.0f;

// Caps only the top. Every caller multiplies a 0..255 channel by a non-negative factor, so no
// value below 0 reaches it.
int CapChannel(int v) { return v > 255 ? 255 : v; }
}  // namespace

// --- Calculation and operator values ---------------------------------------------------------

int MP_UI_GetThreadCount() { return g_threadCount; }
// Zero or negative requests still give one stripe.
void MP_SetThreadCount(int threads) { g_threadCount = std::max(1, threads); }
int MP_GetStripeMultiplier() { return 1; }

void MP_UI_SetAbort(int abort) { g_abort.store(abort); }
int MP_UI_GetAbort() { return g_abort.load(); }

void MP_UI_SetLogOutput(int on) { g_logOutput = on; }
int MP_UI_GetLogOutput() { return g_logOutput; }

// A positive sum divides each weight by it: (1, 2, 1) has sum 4 and stores 0.25, 0.5, 0.25. A
// zero, negative or NaN sum stores the weights as given.
void MP_UI_SetLuminanceWeights(float r, float g, float b) {
    float sum = r + g + b;
    if (sum > 0.0f) {
        r /= sum;
        g /= sum;
        b /= sum;
    }
    g_lumR = r;
    g_lumG = g;
    g_lumB = b;
}

// Null outputs are skipped, so a caller may ask for a single channel.
void MP_UI_GetLuminanceWeights(float* r, float* g, float* b) {
    if (r) *r = g_lumR;
    if (g) *g = g_lumG;
    if (b) *b = g_lumB;
}

void MP_UI_GetLuminancePreset(int preset, float* r, float* g, float* b) {
    float v[3];
    switch (preset) {
        case 1: v[0] = 0.3333f; v[1] = 0.3333f; v[2] = 0.3333f; break;
        case 2: v[0] = 0.2125f; v[1] = 0.7154f; v[2] = 0.0721f; break;
        case 3: v[0] = 0.299f; v[1] = 0.587f; v[2] = 0.114f; break;
        // An unknown preset returns before any write, so the outputs keep the caller's values.
        default: return;
    }
    if (r) *r = v[0];
    if (g) *g = v[1];
    if (b) *b = v[2];
}

void MP_UI_SetKernelExponent(float v) { g_kernelExponent = v; }
float MP_UI_GetKernelExponent() { return g_kernelExponent; }
int MP_UI_GetLoopstep() { return 1; }
void MP_UI_SetUnitKernelMultiplier(float v) { g_unitKernelMultiplier = v; }
float MP_UI_GetUnitKernelMultiplier() { return g_unitKernelMultiplier; }
void MP_UI_SetLoopstepMultiplier(float v) { g_loopstepMultiplier = v; }
float MP_UI_GetLoopstepMultiplier() { return g_loopstepMultiplier; }
void MP_UI_SetAnimCount(float v) { g_animCount = v; }
float MP_UI_GetAnimCount() { return g_animCount; }
void MP_UI_SetPanoramaMode(int v) { g_panoramaMode = v; }
int MP_UI_GetPanoramaMode() { return g_panoramaMode; }

// Example: x = 1 gives exponent 1 - 0.7 = 0.3, and x = 0 gives 1.
void MP_UI_SetTMEdgeProtect(float x) {
    g_tmEdgeProtectMul = x;
    g_tmEdgeProtectExp = 1.0f - 0.7f * std::pow(x, 0.4f);
}
float MP_UI_GetTMEdgeProtectMul() { return g_tmEdgeProtectMul; }
float MP_UI_GetTMEdgeProtectExp() { return g_tmEdgeProtectExp; }

void MP_UI_SetGamma(float gamma) {
    // NaN is not a gamma; it keeps the lower end so that 1 / gamma stays finite.
    if (!(gamma >= 0.01f)) gamma = 0.01f;
    // With the line above, every stored gamma lies in 0.01..9.99; 12.0 stores 9.99.
    g_gamma = std::min(gamma, 9.99f);
}
float MP_UI_GetGamma() { return g_gamma; }
void MP_UI_SetOptionBits(int bits) { g_optionBits = bits; }
int MP_UI_GetOptionBits() { return g_optionBits; }

void MP_UI_SetGrainEngineActiveMode(int mode) {
    g_grainEngineActiveMode = mode;
    // Prints on every call, whatever g_logOutput holds.
    std::printf("MP_UI_SetGrainEngineActiveMode: %d \r\n", mode);
}
int MP_UI_GetGrainEngineActiveMode() { return g_grainEngineActiveMode; }
void MP_UI_SetTM3d(int v) { g_tm3d = std::max(0, v); }
int MP_UI_GetTM3d() { return g_tm3d; }
void MP_UI_SetToneMappingMultiple(int v) { g_toneMappingMultiple = v; }
int MP_UI_GetToneMappingMultiple() { return g_toneMappingMultiple; }
void MP_UI_SetFilmTypPrePost(int v) { g_filmTypPrePost = v; }
int MP_UI_GetFilmTypPrePost() { return g_filmTypPrePost; }

void MP_GetIterTMSettings(int* iterations, float* multiplier, float* exponent, float* s0,
                          float* s1, float* s2, float* s3, float* s4, float* s5, float* s6,
                          float* s7, float* s8, float* s9) {
    if (iterations) *iterations = g_iterTMIterations;
    if (multiplier) *multiplier = g_iterTMMultiplier;
    if (exponent) *exponent = g_iterTMExponent;
    // The ten step pointers are gathered into an array so that one null-checked loop serves them
    // all.
    float* steps[10] = {s0, s1, s2, s3, s4, s5, s6, s7, s8, s9};
    for (int i = 0; i < 10; ++i)
        if (steps[i]) *steps[i] = g_iterTMSteps[i];
}

void MP_UI_SetWeightMapStepFactor(float v) {
    // A NaN fails the comparison and becomes 0; the next line caps at 31, so 40 stores 31.
    if (!(v >= 0.0f)) v = 0.0f;
    g_weightMapStepFactor = std::min(v, 31.0f);
}
float MP_UI_GetWeightMapStepFactor() { return g_weightMapStepFactor; }
void MP_UI_SetWeightMapNormalizeMethod(int v) { g_weightMapNormalizeMethod = v; }
int MP_UI_GetWeightMapNormalizeMethod() { return g_weightMapNormalizeMethod; }
void MP_UI_SetWeightMapCurve(int v) { g_weightMapCurve = v; }
int MP_UI_GetWeightMapCurve() { return g_weightMapCurve; }
void MP_UI_SetDeGhostLocal(int v) { g_deGhostLocal = v; }
int MP_UI_GetDeGhostLocal() { return g_deGhostLocal; }
void MP_UI_SetDeGhostLocalMethod(int v) {
    g_deGhostLocalMethod = v;
    std::printf("DeGhostLocalMethod: %d\n", v);
}
int MP_UI_GetDeGhostLocalMethod() { return g_deGhostLocalMethod; }
void MP_UI_SetDeGhostPanorama(int v) { g_deGhostPanorama = v; }
int MP_UI_GetDeGhostPanorama() { return g_deGhostPanorama; }
float MP_UI_GetLatitudeGammaExponent() { return 1.7f; }
void MP_UI_SetAlignReExposed(int v) { g_alignReExposed = v; }
int MP_UI_GetAlignReExposed() { return g_alignReExposed; }
void MP_UI_SetMaxPixelPerKernelPack(int v) { g_maxPixelPerKernelPack = v; }
int MP_UI_GetMaxPixelPerKernelPack() { return g_maxPixelPerKernelPack; }

// --- Application state -----------------------------------------------------------------------

void MP_UI_SetCompressionLevel(int v) { g_compressionLevel = std::clamp(v, 0, 5); }
int MP_UI_GetCompressionLevel() { return g_compressionLevel; }
void MP_UI_SetDataCompression(int v) { g_dataCompression = v; }
int MP_UI_GetDataCompression() { return g_dataCompression; }
void MP_UI_SetParallelFileIO(int v) { g_parallelFileIO = v; }
int MP_UI_GetParallelFileIO() { return g_parallelFileIO; }
void MP_UI_SetRawDevelopmentMode(int v) { g_rawDevelopmentMode = v; }
int MP_UI_GetRawDevelopmentMode() { return g_rawDevelopmentMode; }
void MP_UI_SetSavePromptEnabled(int v) { g_savePromptEnabled = v; }
int MP_UI_GetSavePromptEnabled() { return g_savePromptEnabled; }
void MP_UI_SetUndoSave(int v) { g_undoSave = v; }
int MP_UI_GetUndoSave() { return g_undoSave; }
void MP_UI_SetHistoryReady(int v) { g_historyReady = v; }
int MP_UI_GetHistoryReady() { return g_historyReady; }
void MP_UI_SetCommandLineLoad(int v) { g_commandLineLoad = v; }
int MP_UI_GetCommandLineLoad() { return g_commandLineLoad; }
void MP_UI_SetRealtimePreview(int v) { g_realtimePreview = v; }
int MP_UI_GetRealtimePreview() { return g_realtimePreview; }
void MP_UI_SetEscapePressed(int v) { g_escapePressed = v; }
int MP_UI_GetEscapePressed() { return g_escapePressed; }
void MP_UI_SetCalculationRunning(int v) { g_calculationRunning = v; }
int MP_UI_GetCalculationRunning() { return g_calculationRunning; }
void MP_UI_SetPreviewProcessing(int v) { g_previewProcessing = v; }
int MP_UI_GetPreviewProcessing() { return g_previewProcessing; }
void MP_UI_SetBatchMode(int v) { g_batchMode = v; }
int MP_UI_GetBatchMode() { return g_batchMode; }
void MP_UI_SetExposureEditMode(int v) { g_exposureEditMode = v; }
int MP_UI_GetExposureEditMode() { return g_exposureEditMode; }
void MP_UI_SetSelectivePainterActive(int v) { g_selectivePainterActive = v; }
int MP_UI_GetSelectivePainterActive() { return g_selectivePainterActive; }
void MP_UI_SetSelectivePainterOptimizer(int v) { g_selectivePainterOptimizer = v; }
int MP_UI_GetSelectivePainterOptimizer() { return g_selectivePainterOptimizer; }
void MP_UI_SetSelectivePainterFlag(int v) { g_selectivePainterFlag = v; }
int MP_UI_GetSelectivePainterFlag() { return g_selectivePainterFlag; }
void MP_UI_SetSelectivePainterOpen(int v) { g_selectivePainterOpen = v; }
int MP_UI_GetSelectivePainterOpen() { return g_selectivePainterOpen; }
void MP_UI_SetDeNoiseShow(int v) { g_deNoiseShow = v; }
int MP_UI_GetDeNoiseShow() { return g_deNoiseShow; }
void MP_UI_SetDeNoiseAutoProgress(int v) { g_deNoiseAutoProgress = v; }
int MP_UI_GetDeNoiseAutoProgress() { return g_deNoiseAutoProgress; }
void MP_UI_SetGalleryMode(int v) { g_galleryMode = v; }
int MP_UI_GetGalleryMode() { return g_galleryMode; }
void MP_UI_SetGalleryProgress(float v) { g_galleryProgress = v; }
float MP_UI_GetGalleryProgress() { return g_galleryProgress; }
void MP_UI_SetGalleryElapsedTime(float v) { g_galleryElapsedTime = v; }
float MP_UI_GetGalleryElapsedTime() { return g_galleryElapsedTime; }
void MP_UI_SetScreenSizeLevel(int v) { g_screenSizeLevel = v; }
int MP_UI_GetScreenSizeLevel() { return g_screenSizeLevel; }
int MP_UI_GetSmoothPreview() { return 0; }
int MP_UI_GetHeatmapMode() { return 0; }
int MP_UI_GetDeGhostingActive() { return 0; }

// --- Preview size values ---------------------------------------------------------------------

float MP_UI_GetPreviewMegapixels() { return 1.0f; }

void MP_UI_SetPreviewScalingFactor(float v) {
    // Same pattern as the step factor: NaN and negatives become 0, values above 1 become 1.
    if (!(v >= 0.0f)) v = 0.0f;
    g_previewScalingFactor = std::min(v, 1.0f);
}
float MP_UI_GetPreviewScalingFactor() { return g_previewScalingFactor; }
int MP_UI_GetImageSizeDivisor() { return g_imageSizeDivisor; }

void MP_UI_LimitImageSize(int width, int height, int* newWidth, int* newHeight) {
    // Only images with a side of at least 500 restart the divisor. A smaller image never needs
    // halving, so it leaves the divisor from the previous call.
    bool counting = width >= 500 || height >= 500;
    if (counting) g_imageSizeDivisor = 1;
    // The area is computed in double so that large int sides cannot overflow the product. Example:
    // 30000 x 30000 has area 9e8, so one halving gives 15000 x 15000 (2.25e8) and divisor 2. Also
    // 40000 x 20000 halves once to 20000 x 10000. Integer halving truncates: 32769 becomes 16384.
    while (width > 32767 || height > 32767 || double(width) * double(height) > 536870911.0) {
        width /= 2;
        height /= 2;
        if (counting) g_imageSizeDivisor *= 2;
    }
    if (newWidth) *newWidth = width;
    if (newHeight) *newHeight = height;
}

float MP_CalcPreviewScalingFactor(int width, int height, int previewWidth, int previewHeight) {
    const int image = std::max(width, height);
    // Example: a 6000 x 4000 image with a 1500 x 1000 preview gives 1500 / 6000 = 0.25. A larger
    // preview clamps to 1.
    if (image <= 0) return 1.0f;  // no image size: no scaling instead of a division by zero
    const float factor = float(std::max(previewWidth, previewHeight)) / float(image);
    return std::clamp(factor, 0.0f, 1.0f);
}

// --- Colours ---------------------------------------------------------------------------------

void MP_UI_SetBackgroundColor(int rgb) { g_backgroundColor = rgb; }
int MP_UI_GetBackgroundColor() { return g_backgroundColor; }
void MP_UI_SetStyleDarkColor(int rgb) { g_styleDarkColor = rgb; }
int MP_UI_GetStyleDarkColor() { return g_styleDarkColor; }
void MP_UI_SetStyleColor(int rgb) { g_styleColor = rgb; }
int MP_UI_GetStyleColor() { return g_styleColor; }
void MP_UI_SetPenColor(int rgb) { g_penColor = rgb; }
// Bits above 0xFFFFFF are dropped, as in the two setters below.
void MP_UI_SetTextColor(int rgb) { g_textColor = rgb & 0xFFFFFF; }
int MP_UI_GetTextColor() { return g_textColor; }
void MP_UI_SetPenColorAlt(int rgb) { g_penColorAlt = rgb & 0xFFFFFF; }
int MP_UI_GetPenColorAlt() { return g_penColorAlt; }
void MP_UI_SetPenColorDark(int rgb) { g_penColorDark = rgb & 0xFFFFFF; }
int MP_UI_GetPenColorDark() { return g_penColorDark; }
void MP_UI_SetStyleShadeFactor(float factor) {
    // A non-finite value keeps the previous factor.
    if (std::isfinite(factor)) g_styleShadeFactor = factor;
}
float MP_UI_GetStyleShadeFactor() { return g_styleShadeFactor; }
void MP_UI_SetSliderValue(float value) {
    if (std::isfinite(value)) g_sliderValue = value;
}
float MP_UI_GetSliderValue() { return g_sliderValue; }

// For the start grey 0x8F8F8F (143 per channel), kind 0 gives 71 = 0x474747. Kind 2 gives 143 *
// 150 / 100 = 214 = 0xD6D6D6. Kind 3 gives 429, capped to 0xFFFFFF. Kind 1 returns the pen grey
// unchanged.
int MP_UI_GetPenColor(int kind) {
    int r = (g_penColor >> 16) & 0xFF, g = (g_penColor >> 8) & 0xFF, b = g_penColor & 0xFF;
    switch (kind) {
        case 0: r >>= 1; g >>= 1; b >>= 1; break;
        case 2: r = CapChannel(r * 150 / 100); g = CapChannel(g * 150 / 100); b = CapChannel(b * 150 / 100); break;
        case 3: r = CapChannel(r * 3); g = CapChannel(g * 3); b = CapChannel(b * 3); break;
        default: return g_penColor;
    }
    return (r << 16) | (g << 8) | b;
}

int MP_UI_GetAccentColor() {
    const int orange = 0xFF8528;
    int result = 0;
    // The blend needs no cap, since (70 * 255 + 30 * 255) / 100 = 255. For background 0x2E2E2E
    // (46) the channels are (17850 + 1380) / 100 = 192, (9310 + 1380) / 100 = 106 and (2800 +
    // 1380) / 100 = 41, giving 0xC06A29.
    for (int shift = 16; shift >= 0; shift -= 8) {
        int o = (orange >> shift) & 0xFF, c = (g_backgroundColor >> shift) & 0xFF;
        result |= ((70 * o + 30 * c) / 100) << shift;
    }
    return result;
}

int MP_UI_GetBackgroundShade(int percent) {
    // The clamp keeps the product non-negative and bounded. For background 46: percent 100 gives
    // (23 + 30) = 53 = 0x353535, and percent 1000 gives 530, capped to 255.
    percent = std::clamp(percent, 0, 1000);
    int result = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        int c = (g_backgroundColor >> shift) & 0xFF;
        result |= CapChannel(((c >> 1) + 30) * percent / 100) << shift;
    }
    return result;
}

// --- Calculation modes and memory limits -----------------------------------------------------

void MP_UI_SetCalcMode(int mode) {
    // Each request falls back to a lower mode whose limit in g_maxMemAllocSize is positive, so
    // limits must be set before the mode. Example: a GPU request with limit[3] = 0 and limit[2] =
    // 2e9 stores mode 2. The NONE mode and unknown values leave the mode as it was.
    switch (mode) {
        case MP_CALCMODE_CPU: g_calcMode = MP_CALCMODE_CPU; break;
        case MP_CALCMODE_OPENCL_CPU:
            g_calcMode = g_maxMemAllocSize[2] > 0.0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
            break;
        case MP_CALCMODE_OPENCL_GPU:
            g_calcMode = g_maxMemAllocSize[3] > 0.0   ? MP_CALCMODE_OPENCL_GPU
                         : g_maxMemAllocSize[2] > 0.0 ? MP_CALCMODE_OPENCL_CPU
                                                      : MP_CALCMODE_CPU;
            break;
        default: break;
    }
}
int MP_UI_GetCalcMode() { return g_calcMode; }
void MP_UI_SetCalcForceMode(int mode) { g_calcForceMode = mode; }
int MP_UI_GetCalcForceMode() { return g_calcForceMode; }

void MP_UI_SetMaxMemAllocSize(int mode, double bytes) {
    // Out-of-range modes are ignored on set and read as 0.
    if (mode >= 0 && mode < 4) g_maxMemAllocSize[mode] = bytes;
}
double MP_UI_GetMaxMemAllocSize(int mode) {
    return (mode >= 0 && mode < 4) ? g_maxMemAllocSize[mode] : 0.0;
}
double MP_UI_GetMaxPictureMegapixels(int mode) {
    // Example: a limit of 1.2e9 bytes gives 1.2e9 / 12 / 1e6 = 100.
    return MP_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0;
}

// Fixed figures; nothing is queried.
void MP_UI_GetMemoryLimitsMB(float* total, float* available) {
    if (total) *total = 2048.0f;
    if (available) *available = 1400.0f;
}

void MP_UI_GetDiskSpace(const char* path, double* totalGB, double* freeGB) {
    double total = -1.0, free = -1.0;
    struct statvfs info {};
    // Null or empty paths and failed queries leave both results at -1.0.
    if (path && *path && statvfs(path, &info) == 0) {
        // POSIX counts f_blocks in units of f_frsize; f_bsize is the fallback when f_frsize is 0.
        const double unit = double(info.f_frsize ? info.f_frsize : info.f_bsize);
        total = double(info.f_blocks) * unit / 1073741824.0;
        // f_bfree includes blocks reserved for the superuser, so this can exceed what an
        // unprivileged process may write.
        free = double(info.f_bfree) * unit / 1073741824.0;
    }
    if (totalGB) *totalGB = total;
    if (freeGB) *freeGB = free;
}

// --- Progress --------------------------------------------------------------------------------

void MP_UI_ResetGlobalCalculationProgress() { g_progress = 0.0f; }

void MP_UI_SetGlobalCalculationProgress(float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // Progress only rises: 0.4 then 0.3 keeps 0.4, and 1.5 stores 1. A NaN survives std::clamp,
    // fails the comparison and is ignored.
    if (fraction > g_progress) g_progress = fraction;
}

// Clamped again on read, so the result always lies in 0..1.
float MP_UI_GetGlobalCalculationProgress() { return std::clamp(g_progress, 0.0f, 1.0f); }

// --- Values for other subsystems -------------------------------------------------------------

MP_StencilSearchValues MP_GetStencilSearchValues() { return g_stencil; }
void MP_SetStencilSearchValues(const MP_StencilSearchValues& values) { g_stencil = values; }
int MP_GetKernelSharpenMaxRadius() { return g_kernelSharpenMaxRadius; }
int MP_GetKernelSharpenSampleDivisor() { return g_kernelSharpenSampleDivisor; }
void MP_SetBrushShapeMode(int mode) { g_brushShapeMode = mode; }
int MP_GetBrushShapeMode() { return g_brushShapeMode; }
int MP_GetAlignDetailSmoothing() { return g_alignDetailSmoothing; }
int MP_GetExposureViewSwitch() { return g_exposureViewSwitch; }
int MP_GetWeightMapNormalizeSwitch() { return g_weightMapNormalizeSwitch; }
float MP_GetWeightMapBuilderValue() { return g_weightMapBuilderValue; }

// --- Start values ----------------------------------------------------------------------------

void MP_ResetEngineValues() {
    // Each value here mirrors its initialiser above, so a changed start value must change in both
    // places. Besides the "static" ones, this leaves untouched the thread count, grain mode, calc
    // mode, force mode and memory limits. It also leaves the text and alternate/dark pen colours,
    // the shade factor, slider value and progress.
    g_abort.store(0);
    g_logOutput = 1;
    g_lumR = 0.3333f;
    g_lumG = 0.3334f;
    g_lumB = 0.3333f;
    g_kernelExponent = 4.0f;
    g_unitKernelMultiplier = 0.5f;
    g_loopstepMultiplier = 0.65f;
    g_animCount = 0.0f;
    g_panoramaMode = 0;
    g_gamma = 2.2f;
    g_optionBits = 0;
    g_tm3d = 0;
    g_toneMappingMultiple = 0;
    g_filmTypPrePost = 1;
    g_iterTMIterations = 4;
    g_iterTMMultiplier = 3.0f;
    g_iterTMExponent = 1.0f;
    std::fill(std::begin(g_iterTMSteps), std::end(g_iterTMSteps), 0.0f);
    g_weightMapNormalizeMethod = 1;
    g_deGhostLocal = 1;
    g_deGhostPanorama = 0;

    g_compressionLevel = 1;
    g_dataCompression = 1;
    g_parallelFileIO = 1;
    g_rawDevelopmentMode = 1;
    g_savePromptEnabled = 1;
    g_undoSave = 1;
    g_historyReady = 1;
    g_commandLineLoad = 0;
    g_realtimePreview = 0;
    g_calculationRunning = 0;
    g_previewProcessing = 0;
    g_batchMode = 0;
    g_exposureEditMode = 0;
    g_selectivePainterActive = 1;
    g_selectivePainterOptimizer = 0;
    g_deNoiseShow = 0;
    g_deNoiseAutoProgress = 0;
    g_galleryMode = 0;
    g_screenSizeLevel = 4;

    g_imageSizeDivisor = 1;
    g_backgroundColor = 0x2E2E2E;

    g_stencil = {5, 0.75f, 1.0f, 0.25f};
    g_kernelSharpenMaxRadius = 50;
    g_kernelSharpenSampleDivisor = 93;
    g_brushShapeMode = 0;
    g_alignDetailSmoothing = 1;
    g_exposureViewSwitch = 0;
    g_weightMapNormalizeSwitch = 0;
    g_weightMapBuilderValue = 0.0f;
}

// A function-local static: it is built on first use, and C++11 makes that construction
// thread-safe. Being recursive, a thread that already holds it may lock it again.
std::recursive_mutex& MP_EngineLock() {
    static std::recursive_mutex lock;
    return lock;
}
