// What a chain run needs from the windows around it, as plain values. The post-processing dock,
// the main window and the options window answer through the small read interfaces below; their
// answers are copied into one SChainRunSettings record before the run starts, so a run on a
// worker thread never touches a widget. What the run hands back to the windows (progress,
// result noise, statistics) goes through IChainRunObserver, whose real implementation posts to
// the interface thread. Routines of other subsystems (mask blending, the selective and stencil
// painters, dark-frame calibration, channel views, area outline) are reached through
// IChainServices; its defaults run the engine's routines.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/MP_Params.h"
#include "painter/engine/Stencil.h"

// One film type: the 25 values T0..T24 of the dock's film-type table.
using SFilmTypeRow = std::array<float, 25>;

// An RGB48 image that the run may read (not owned): an exposure's image of the current size.
struct SChainImageRef {
    const uint16_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};

// The stencil painter's correction circles: a count and five arrays of 200 values
// (painter/engine/Stencil.h).
using SStencilCircles = SStencilCircleArrays;

struct SChainRunSettings {
    // --- post-processing dock ----------------------------------------------------------------
    bool dockExists = false;
    int32_t filmTypeIndex = 0;
    float filmTypeIntensity = 0.0f;  // relative value of the intensity slider
    float filmTypeGrain = 0.0f;      // relative value of the graining slider
    std::vector<SFilmTypeRow> filmTypes;  // row i = film type i (row 0 = none)
    bool autoLuminanceWeights = false;
    float primeFactor = 1.0f;  // 1.0, 1.75 or 2.5
    int32_t areaMode = 0;      // 0 whole image, 1..7 a preset area
    float areaSize = 0.0f;     // relative value of the area-size slider
    bool areaOutline = false;
    int32_t channelView = 0;   // 0..6
    float differenceValue = 0.0f;
    bool darkFrameView = false;
    bool flatFrameView = false;
    bool darkFrameActive = false;
    float darkFlatIterations = 0.0f;  // relative slider values
    float darkFlatSigma = 0.0f;
    float darkFlatMatrix = 0.0f;
    bool analogGrain = false;
    int32_t analogGrainForm = 0;  // 1..6 the checked form button, 0 none
    float analogGrainIso = 0.0f;
    float analogGrainSize = 0.0f;
    float analogGrainRandom = 0.0f;
    int32_t analogGrainMask = 1;  // 1..4 the checked mask button
    bool fractalGrain = false;
    float fractalGrainIso = 0.0f;
    float fractalGrainRandom = 0.0f;
    float fractalGrainIteration = 0.0f;
    float sourceNoise = 0.0f;
    // --- options window: luminance weights pushed into the engine at the start ---------------
    bool hasOptionLuminanceWeights = false;
    float optionLumR = 0.3333f, optionLumG = 0.3334f, optionLumB = 0.3333f;
    // --- main window, language manager, series -----------------------------------------------
    bool previewMode = false;  // the application works on preview-size images
    // "Maske anzeigen" draws only in the on-screen preview run; every other run (save,
    // export, batch, plug-in, command line) treats the show strength as 0.
    bool showMasks = false;
    SChainImageRef darkExposure;    // image of the series' dark exposure, null when none
    SChainImageRef flatExposure;    // image of the series' flat exposure, null when none
    SChainImageRef firstExposure;   // unprocessed picture of the first exposure
    SChainImageRef seriesImage;     // the series' own image of the current size
    // --- painters ----------------------------------------------------------------------------
    SStencilCircles stencilCircles;
};

// Read interfaces of the windows (implemented by the real docks later, by fakes in tests).
class IPostProcessingDockState {
public:
    virtual ~IPostProcessingDockState() = default;
    virtual int32_t GetFilmTypeIndex() const = 0;
    virtual float FilmTypeIntensity() const = 0;
    virtual float FilmTypeGrain() const = 0;
    virtual std::vector<SFilmTypeRow> FilmTypeTable() const = 0;
    virtual bool IsAutoLuminanceWeights() const = 0;
    virtual float GetPrimeFactor() const = 0;
    virtual int32_t GetAreaMode() const = 0;
    virtual float AreaSize() const = 0;
    virtual bool IsAreaOutline() const = 0;
    virtual int32_t GetChannelView() const = 0;
    virtual float DifferenceValue() const = 0;
    virtual bool IsDarkFrameView() const = 0;
    virtual bool IsFlatFrameView() const = 0;
    virtual bool IsDarkFrameActive() const = 0;
    virtual float DarkFlatIterations() const = 0;
    virtual float DarkFlatSigma() const = 0;
    virtual float DarkFlatMatrix() const = 0;
    virtual bool IsAnalogGrain() const = 0;
    virtual int32_t GetAnalogGrainForm() const = 0;
    virtual float AnalogGrainIso() const = 0;
    virtual float AnalogGrainSize() const = 0;
    virtual float AnalogGrainRandom() const = 0;
    virtual int32_t GetAnalogGrainMask() const = 0;
    virtual bool IsFractalGrain() const = 0;
    virtual float FractalGrainIso() const = 0;
    virtual float FractalGrainRandom() const = 0;
    virtual float FractalGrainIteration() const = 0;
    virtual float SourceNoise() const = 0;
};

class IMainWindowState {
public:
    virtual ~IMainWindowState() = default;
    virtual bool IsPreviewMode() const = 0;
    virtual SChainImageRef DarkExposureImage() const = 0;
    virtual SChainImageRef FlatExposureImage() const = 0;
    virtual SChainImageRef FirstExposureImage() const = 0;
    virtual SChainImageRef SeriesImage() const = 0;
    virtual SStencilCircles StencilCircles() const = 0;
};

class IOptionsState {
public:
    virtual ~IOptionsState() = default;
    virtual void LuminanceWeights(float* r, float* g, float* b) const = 0;
};

// Copies the windows' answers into a settings record (on the interface thread). A null dock
// means "no dock": its values keep their defaults and dockExists is false.
SChainRunSettings CaptureChainRunSettings(const IPostProcessingDockState* dock,
                                          const IMainWindowState* mainWindow,
                                          const IOptionsState* options);

// What a run reports back.
class IChainRunObserver {
public:
    virtual ~IChainRunObserver() = default;
    // The main window's bookkeeping for a changed result (preview runs, at the start).
    virtual void OnResultChanging() {}
    virtual void SendMessage(int32_t stepId, const QString& text, int32_t level, float fraction) {}
    virtual void SendProgress(int32_t stepId, float fraction) {}
    // The result noise: value, label text and whether the ISO icon is shown (false: cleared).
    virtual void SetResultNoise(float value, const QString& text, bool showIso) {}
    virtual void AddStatistic(const QString& counter, int64_t amount) {}
};

// Routines of other subsystems that the run calls at fixed points.
class IChainServices {
public:
    virtual ~IChainServices() = default;
    // Blends the current result with the mask source image through the accumulated mask.
    // The default is the engine's MP_MT_CalcMaskBlendRGB48.
    virtual void BlendThroughMask(int32_t w, int32_t h, const uint16_t* maskSource,
                                  uint16_t* image, const uint16_t* accumulatedMask);
    // The default is the engine's MP_UI_CalibrateDarkFrame.
    virtual void CalibrateDarkFrame(int32_t iterations, uint16_t* image, const uint16_t* dark,
                                    int32_t w, int32_t h, int32_t radius, int32_t sigma);
    // The default composites the registered selective painter record (painter/engine) over
    // the image in place; skipped when the series image is not of the image's size.
    virtual void ApplySelectivePainter(uint16_t* image, int32_t w, int32_t h,
                                       const SChainImageRef& seriesImage);
    // Applies the stencil circles in place (each circle may copy pixels earlier ones changed).
    // The default is the engine's MP_StencilApplyCircles.
    virtual void ApplyStencilCircles(const SStencilCircles& circles, int32_t w, int32_t h,
                                     uint16_t* image);
    // Channel views 1..5 in place; 6 the difference to `unprocessed` (same size) by `factor`.
    // The default runs the engine's display modes (MP_MT_Show...).
    virtual void ShowChannel(int32_t view, uint16_t* image, int32_t w, int32_t h,
                             const uint16_t* unprocessed, float factor);
    // Draws the outline of the area geometry held in row 0 of `params`. The default builds the
    // geometry mask in a grey16 plane and draws its outline (skipped when the plane cannot be
    // had).
    virtual void DrawAreaOutline(int32_t w, int32_t h, uint16_t* image,
                                 const MP_Params& areaRecord);
};

class IKernelRunner;

struct SChainRunContext {
    const SChainRunSettings* settings = nullptr;  // null: default settings (no dock)
    IKernelRunner* runner = nullptr;              // null: the CPU runner
    IChainRunObserver* observer = nullptr;
    IChainServices* services = nullptr;
};

// Outcome of a run. A failed run stopped at the step named in the message; the buffer then
// holds a partly processed image and must not be presented as the result.
struct SChainRunResult {
    bool ok = true;
    int32_t code = 0;  // engine result code of the failing step (0 when ok)
    QString message;
    double milliseconds = 0.0;
};

// The program's out-of-memory message.
QString ChainOutOfMemoryMessage();
