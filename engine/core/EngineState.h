// The engine's process-wide state and settings: one setter and one getter per value.
//
// Values are plain process-wide variables without locks: setters are called from the interface
// thread while no chain runs; stripe tasks only read them. `MP_UI_InitEngine` (EngineStartup.h)
// gives every value its start value except the ones marked "static" below, which keep the
// value they have from the start of the process.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "MP_Params.h"

// ---------------------------------------------------------------------------------------------
// Calculation and operator values
// ---------------------------------------------------------------------------------------------

// Thread count: the number of stripes a driver cuts (32 before start-up).
int MP_UI_GetThreadCount();
void MP_SetThreadCount(int threads);  // start-up only: stores max(1, threads)
int MP_GetStripeMultiplier();         // fixed at 1

// Abort flag: while 1 the task start functions start nothing.
void MP_UI_SetAbort(int abort);
int MP_UI_GetAbort();

// Console timing and debug lines are printed only while 1.
void MP_UI_SetLogOutput(int on);
int MP_UI_GetLogOutput();

// Luminance weights, normalised to sum 1 when their sum is positive.
void MP_UI_SetLuminanceWeights(float r, float g, float b);
void MP_UI_GetLuminanceWeights(float* r, float* g, float* b);
// Preset 1: equal weights, 2: Rec. 709, 3: Rec. 601; other presets write nothing.
void MP_UI_GetLuminancePreset(int preset, float* r, float* g, float* b);

void MP_UI_SetKernelExponent(float v);  // 4.0
float MP_UI_GetKernelExponent();
int MP_UI_GetLoopstep();                 // 1, no setter
void MP_UI_SetUnitKernelMultiplier(float v);  // 0.5
float MP_UI_GetUnitKernelMultiplier();
void MP_UI_SetLoopstepMultiplier(float v);  // 0.65
float MP_UI_GetLoopstepMultiplier();
void MP_UI_SetAnimCount(float v);  // 0
float MP_UI_GetAnimCount();
void MP_UI_SetPanoramaMode(int v);  // 0 off, 1 on
int MP_UI_GetPanoramaMode();
// Tone-mapping edge protection (static: mul 0, exp 1): mul = x, exp = 1 - 0.7 * x^0.4.
void MP_UI_SetTMEdgeProtect(float x);
float MP_UI_GetTMEdgeProtectMul();
float MP_UI_GetTMEdgeProtectExp();
void MP_UI_SetGamma(float gamma);  // clamped to 0.01..9.99; 2.2
float MP_UI_GetGamma();
void MP_UI_SetOptionBits(int bits);  // 0
int MP_UI_GetOptionBits();
void MP_UI_SetGrainEngineActiveMode(int mode);  // 1; always prints its line
int MP_UI_GetGrainEngineActiveMode();
void MP_UI_SetTM3d(int v);  // negative values stored as 0; 0
int MP_UI_GetTM3d();
void MP_UI_SetToneMappingMultiple(int v);  // 0
int MP_UI_GetToneMappingMultiple();
void MP_UI_SetFilmTypPrePost(int v);  // 0 film type before the chain, 1 after it; 1
int MP_UI_GetFilmTypPrePost();
// Iterative tone mapping: iterations 4, multiplier 3.0, exponent 1.0 and ten step amounts 0.
// Null outputs are skipped.
void MP_GetIterTMSettings(int* iterations, float* multiplier, float* exponent, float* s0,
                          float* s1, float* s2, float* s3, float* s4, float* s5, float* s6,
                          float* s7, float* s8, float* s9);
void MP_UI_SetWeightMapStepFactor(float v);  // clamped to 0..31; static 1.0
float MP_UI_GetWeightMapStepFactor();
void MP_UI_SetWeightMapNormalizeMethod(int v);  // 1
int MP_UI_GetWeightMapNormalizeMethod();
void MP_UI_SetWeightMapCurve(int v);  // static 0
int MP_UI_GetWeightMapCurve();
void MP_UI_SetDeGhostLocal(int v);  // 1
int MP_UI_GetDeGhostLocal();
void MP_UI_SetDeGhostLocalMethod(int v);  // static 0; always prints its line
int MP_UI_GetDeGhostLocalMethod();
void MP_UI_SetDeGhostPanorama(int v);  // 0
int MP_UI_GetDeGhostPanorama();
float MP_UI_GetLatitudeGammaExponent();  // 1.7, no setter
void MP_UI_SetAlignReExposed(int v);  // static 0
int MP_UI_GetAlignReExposed();
void MP_UI_SetMaxPixelPerKernelPack(int v);  // static 8192
int MP_UI_GetMaxPixelPerKernelPack();

// ---------------------------------------------------------------------------------------------
// Application state kept for the interface (the engine only stores these)
// ---------------------------------------------------------------------------------------------

void MP_UI_SetCompressionLevel(int v);  // clamped to 0..5; 1
int MP_UI_GetCompressionLevel();
void MP_UI_SetDataCompression(int v);  // 1
int MP_UI_GetDataCompression();
void MP_UI_SetParallelFileIO(int v);  // 1
int MP_UI_GetParallelFileIO();
void MP_UI_SetRawDevelopmentMode(int v);  // 1
int MP_UI_GetRawDevelopmentMode();
void MP_UI_SetSavePromptEnabled(int v);  // 1
int MP_UI_GetSavePromptEnabled();
void MP_UI_SetUndoSave(int v);  // 1
int MP_UI_GetUndoSave();
void MP_UI_SetHistoryReady(int v);  // 1
int MP_UI_GetHistoryReady();
void MP_UI_SetCommandLineLoad(int v);  // 0
int MP_UI_GetCommandLineLoad();
void MP_UI_SetRealtimePreview(int v);  // 0
int MP_UI_GetRealtimePreview();
void MP_UI_SetEscapePressed(int v);  // static 0
int MP_UI_GetEscapePressed();
void MP_UI_SetCalculationRunning(int v);  // 0
int MP_UI_GetCalculationRunning();
void MP_UI_SetPreviewProcessing(int v);  // 0; 1 while a preview chain run works
int MP_UI_GetPreviewProcessing();
void MP_UI_SetBatchMode(int v);  // 0
int MP_UI_GetBatchMode();
void MP_UI_SetExposureEditMode(int v);  // 0
int MP_UI_GetExposureEditMode();
void MP_UI_SetSelectivePainterActive(int v);  // 1
int MP_UI_GetSelectivePainterActive();
void MP_UI_SetSelectivePainterOptimizer(int v);  // 0
int MP_UI_GetSelectivePainterOptimizer();
void MP_UI_SetSelectivePainterFlag(int v);  // static 0
int MP_UI_GetSelectivePainterFlag();
void MP_UI_SetSelectivePainterOpen(int v);  // static 0
int MP_UI_GetSelectivePainterOpen();
void MP_UI_SetDeNoiseShow(int v);  // 0
int MP_UI_GetDeNoiseShow();
void MP_UI_SetDeNoiseAutoProgress(int v);  // 0
int MP_UI_GetDeNoiseAutoProgress();
void MP_UI_SetGalleryMode(int v);  // 0 none, 1 type-browser thumbnails, 2 preset gallery
int MP_UI_GetGalleryMode();
void MP_UI_SetGalleryProgress(float v);  // static 0.0
float MP_UI_GetGalleryProgress();
void MP_UI_SetGalleryElapsedTime(float v);  // static 0.0
float MP_UI_GetGalleryElapsedTime();
void MP_UI_SetScreenSizeLevel(int v);  // 4
int MP_UI_GetScreenSizeLevel();
int MP_UI_GetSmoothPreview();      // 0, no setter
int MP_UI_GetHeatmapMode();        // 0, no setter
int MP_UI_GetDeGhostingActive();   // 0, no setter

// ---------------------------------------------------------------------------------------------
// Preview size values
// ---------------------------------------------------------------------------------------------

float MP_UI_GetPreviewMegapixels();  // 1.0, no setter
void MP_UI_SetPreviewScalingFactor(float v);  // clamped to 0..1; static 1.0
float MP_UI_GetPreviewScalingFactor();
int MP_UI_GetImageSizeDivisor();  // 1, written by MP_UI_LimitImageSize

// Halves both sides until w, h <= 32767 and w * h <= 536,870,911; when w or h is at least 500
// the divisor restarts at 1 and doubles with every halving. Null outputs are skipped.
void MP_UI_LimitImageSize(int width, int height, int* newWidth, int* newHeight);
// max(pw, ph) / max(w, h) in float, clamped to 0..1 (a preview is never larger than its
// picture: a factor above 1 would make the denoise strength NaN).
float MP_CalcPreviewScalingFactor(int width, int height, int previewWidth, int previewHeight);

// ---------------------------------------------------------------------------------------------
// Colours shared with the interface (0xRRGGBB)
// ---------------------------------------------------------------------------------------------

void MP_UI_SetBackgroundColor(int rgb);  // 0x2E2E2E
int MP_UI_GetBackgroundColor();
void MP_UI_SetStyleDarkColor(int rgb);  // static 0x2E2E2E
int MP_UI_GetStyleDarkColor();
void MP_UI_SetStyleColor(int rgb);  // static 0x5E5E5E
int MP_UI_GetStyleColor();
void MP_UI_SetPenColor(int rgb);  // static 0x8F8F8F
void MP_UI_SetTextColor(int rgb);  // the style's text colour, 0xFFFFFF
int MP_UI_GetTextColor();
void MP_UI_SetPenColorAlt(int rgb);  // the second frame grey, 0x7F7F7F
int MP_UI_GetPenColorAlt();
void MP_UI_SetPenColorDark(int rgb);  // the dark frame grey, 0x4F4F4F
int MP_UI_GetPenColorDark();
// The style's shade factor, 0.09; a value that is not finite is ignored.
void MP_UI_SetStyleShadeFactor(float factor);
float MP_UI_GetStyleShadeFactor();
// The value shown by the last painted radius control (minimum + relative value x range); a value
// that is not finite is ignored.
void MP_UI_SetSliderValue(float value);
float MP_UI_GetSliderValue();
// Kind 0 halved, 2 x1.5, 3 x3 (each capped at 255), any other kind the pen grey itself.
int MP_UI_GetPenColor(int kind);
// Per channel (70 x 0xFF8528 + 30 x background) / 100.
int MP_UI_GetAccentColor();
// Per channel ((c >> 1) + 30) x percent / 100, percent clamped to 0..1000, capped at 255.
int MP_UI_GetBackgroundShade(int percent);

// ---------------------------------------------------------------------------------------------
// Calculation modes and memory limits
// ---------------------------------------------------------------------------------------------

enum MP_CalcMode {
    MP_CALCMODE_NONE = 0,
    MP_CALCMODE_CPU = 1,
    MP_CALCMODE_OPENCL_CPU = 2,
    MP_CALCMODE_OPENCL_GPU = 3,
};

// 1 -> 1; 2 -> 2 when mode 2 has an allocation limit, else 1; 3 -> 3, 2 or 1 by the same test;
// any other value leaves the mode unchanged (0 until the first call).
void MP_UI_SetCalcMode(int mode);
int MP_UI_GetCalcMode();
void MP_UI_SetCalcForceMode(int mode);  // 0 = not forced
int MP_UI_GetCalcForceMode();
// Largest allowed allocation per mode 0..3 in bytes (0 = mode unusable); other modes ignored.
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
double MP_UI_GetMaxMemAllocSize(int mode);
double MP_UI_GetMaxPictureMegapixels(int mode);  // limit / 12 / 1,000,000
void MP_UI_GetMemoryLimitsMB(float* total, float* available);  // 2048 and 1400
// Size and free space of the file system holding the path (UTF-8), in GB (bytes x 2^-30);
// both -1.0 when the query fails.
void MP_UI_GetDiskSpace(const char* path, double* totalGB, double* freeGB);

// ---------------------------------------------------------------------------------------------
// Shared memory: scratch block, mask work buffers, texture table (EngineMemory.cpp)
// ---------------------------------------------------------------------------------------------

// The grow-only scratch block: the current block when size fits, otherwise a new block of
// size bytes (null when the allocation failed; callers report MP_OUTOFMEMORY). A failed
// allocation records size 0, so the next request tries again. Contents are neither kept
// across growth nor cleared.
void* MP_GetScratchBuffer(uint64_t size);
void MP_FreeScratchBuffer();
uint64_t MP_GetScratchBufferSize();  // the recorded size
// A plain allocation (freed with std::free) of a large per-call buffer: from 4 MB on it is
// made of whole 2 MB pages that the kernel may back with huge pages, so that the first touch of
// a fresh buffer costs one fault per 2 MB instead of one per 4 KB. Null when it fails.
void* MP_AllocateLarge(size_t bytes);
// The same hint for a buffer made elsewhere (a std::vector after reserve, before its first
// write): the whole 2 MB pages inside [p, p + bytes) may be backed by huge pages. Nothing
// happens below 4 MB or where the kernel has no such pages.
void MP_AdviseHugePages(void* p, size_t bytes);

// Such a buffer of `count` elements, owned: freed with std::free when it goes. Null when the
// memory cannot be had or count x sizeof(T) does not fit in size_t.
struct MP_FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using MP_LargeBuffer = std::unique_ptr<T[], MP_FreeDeleter>;
template <class T>
MP_LargeBuffer<T> MP_AllocateLargeBuffer(size_t count) {
    size_t bytes = 0;
    if (__builtin_mul_overflow(count, sizeof(T), &bytes)) return MP_LargeBuffer<T>();
    return MP_LargeBuffer<T>(static_cast<T*>(MP_AllocateLarge(bytes)));
}

// Mask work buffers: the source copy (RGB48) and two grey16 masks, the accumulated one filled
// with 0xFFFF. Nothing happens while all three exist for the requested size; buffers of
// another size are freed and made anew for the requested one (a size of 0 or less, or a
// failed allocation, leaves none).
void MP_UI_AllocMaskBuffers(int width, int height);
void MP_UI_FreeMaskBuffers();
uint16_t* MP_UI_GetMaskSourceBuffer();
uint16_t* MP_UI_GetAccumulatedMask();
uint16_t* MP_UI_GetWorkingMask();
int MP_UI_GetMaskBufferWidth();
int MP_UI_GetMaskBufferHeight();

// Texture slots 0..1279; other slot numbers are ignored by the setters and give the empty
// answer (null data, width and height -1, required flag 0) from the getters. A block handed to
// MP_UI_SetTexture must come from std::malloc: the table owns it and frees it with std::free
// (also when another block is set into the same slot).
constexpr int MP_TEXTURE_SLOTS = 1280;
void MP_UI_SetTexture(int slot, int width, int height, uint16_t* pixels, int bytesPerPixel);
void MP_UI_AllocTexture(int slot, int width, int height, int bytesPerPixel, int kind);
void MP_UI_FreeTexture(int slot);
void MP_UI_FreeAllTextures();
uint16_t* MP_GetTextureData(int slot);
int MP_GetTextureWidth(int slot);
int MP_GetTextureHeight(int slot);
int MP_GetTextureKind(int slot);
int MP_GetTextureBytesPerPixel(int slot);
void MP_UI_SetTextureRequired(int slot, int flag);
int MP_UI_GetTextureRequired(int slot);
double MP_UI_GetTextureMemory();
void MP_ResetTextureTable();  // start-up: every slot empty, nothing freed

// ---------------------------------------------------------------------------------------------
// Random numbers and stopwatch (EngineRandom.cpp)
// ---------------------------------------------------------------------------------------------

constexpr int MP_RANDOM_SLOTS = 1024;
void MP_SetRandomSeed(uint32_t seed);  // the engine generator starts at 0x7F3DCB49
uint32_t MP_GetRandomSeed();
int MP_Random();  // state = state * 214013 + 2531011; (state >> 16) & 0x7FFF
void MP_AdvanceRandomSeed();  // state = the next 15-bit result
// Per-index generators (index 0..1023; others give 0 and store nothing).
void MP_SetSlotRandomSeed(int index, uint32_t seed);
int MP_SlotRandom(int index);

void MP_StartTimer();
double MP_GetTimerMs();       // milliseconds since MP_StartTimer
double MP_GetTimeStamp();     // the clock's counter
double MP_GetElapsedMs(double stamp);  // milliseconds since a stamp

// ---------------------------------------------------------------------------------------------
// Global calculation progress 0..1: only ever raised, reset explicitly.
// ---------------------------------------------------------------------------------------------

void MP_UI_ResetGlobalCalculationProgress();
void MP_UI_SetGlobalCalculationProgress(float fraction);
float MP_UI_GetGlobalCalculationProgress();

// ---------------------------------------------------------------------------------------------
// Alignment search values (EngineAlign.cpp). The alignment passes read them directly.
// ---------------------------------------------------------------------------------------------

extern int MP_align_mtb_size;
extern int MP_align_skip_on_no_change;
extern int MP_align_use_self_congruence;
extern int MP_align_pass_reduce;
extern float MP_def_pic_min_equality;
extern float MP_align_minimum_improvement;
extern float MP_def_pic_percentil_for_equal;
extern int MP_align_zoom_predict_direction;
extern float MP_align_scroll_radius;
extern int MP_align_scroll_abtastrate;
extern float MP_align_zoom_percent;
extern int MP_align_zoom_steps;
extern int MP_align_zoom_centersteps;
extern int MP_align_zoom_abtastrate;
extern float MP_align_zoom_centerspan;
extern float MP_align_rotate_maxangle;
extern int MP_align_rotate_anglesteps;
extern int MP_align_rotate_centersteps;
extern int MP_align_rotate_abtastrate;
extern float MP_align_rotate_centerspan;
extern int MP_align_rotate_singleskip;
extern int MP_align_scroll_limit;
extern int MP_align_scroll_count;
extern int MP_align_detail_count;
extern int MP_align_job_count;
extern float MP_align_job_threshold;
extern int MP_align_sample_count;
extern int MP_align_rotate_abtastrate_copy;

void MP_UI_SetAlignMTBSize(int size);  // keeps 2 and 6, anything else becomes 4
int MP_UI_GetAlignMTBSize();
void MP_UI_SetAlignQuality(int quality);  // 0..4, other values count as 1

// Fills the engine's 256-entry interpolation curve (14-bit, 0..16384) with curve kind 1..6;
// any other kind fills zeros. The table is read through MP_GetZoomTable (Tables.h).
void MP_UI_CalcZoomTable(int kind);

// White value of an exposure into r, g, b (null outputs skipped): for a temperature below 0
// the squared channel means (0..1) of the RGB48 image sampled on a 4-pixel grid (0 without an
// image), otherwise the squared normalised gains of the temperature in kelvin.
void MP_GetWhiteValue(float temperature, int32_t width, int32_t height, const uint16_t* image,
                      float* r, float* g, float* b);

// ---------------------------------------------------------------------------------------------
// Values that start-up sets for routines of other subsystems
// ---------------------------------------------------------------------------------------------

// The stencil best-match search preset (start-up: quality 1 = 5, 0.75, 1.0, 0.25).
struct MP_StencilSearchValues {
    int circleSize;
    float innerFactor;
    float outerFactor;
    float rayDensity;
};
MP_StencilSearchValues MP_GetStencilSearchValues();
void MP_SetStencilSearchValues(const MP_StencilSearchValues& values);

// The kernel sharpen family's largest kernel radius (50) and sample divisor (93).
int MP_GetKernelSharpenMaxRadius();
int MP_GetKernelSharpenSampleDivisor();

// The brush shape mode (0..9) shared by the de-ghost weight painter, the preview overlay and
// the patch extraction; 0 after start-up (the de-ghost mask routine sets and restores it).
void MP_SetBrushShapeMode(int mode);
int MP_GetBrushShapeMode();

// Four values that start-up sets and nothing changes afterwards (no setters), each read
// directly by one routine of another subsystem:
int MP_GetAlignDetailSmoothing();      // 1: the detail alignment smooths its displacement grid
int MP_GetExposureViewSwitch();        // 0: read by the exposure view
int MP_GetWeightMapNormalizeSwitch();  // 0: read by the weight-map normalisation
float MP_GetWeightMapBuilderValue();   // 0.0: read by the weight-map builder

// Start-up step 3: every value that start-up gives a start value (static values untouched).
void MP_ResetEngineValues();

// One engine operation at a time: every routine that uses the module job records, the scratch
// block or the shared work tables holds this lock (recursive, so operators may run operators).
std::recursive_mutex& MP_EngineLock();
