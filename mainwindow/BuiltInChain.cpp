/*
 * Builds and runs the two-operator denoise chain, and any other post-processing chain, over an
 * RGB48 image. A measured noise level becomes settings, and the settings become a CPostProcessing
 * with two entries. RunChain scales the image into one of the engine's post-processing buffers,
 * runs the chain there and copies the buffer into a new image. Every function that touches the
 * engine's noise grid or work buffers holds the recursive engine lock for its whole run, so such
 * runs from different threads happen one after another.
 */
#include "mainwindow/BuiltInChain.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/core/EngineState.h"
#include "engine/denoising/NoiseEstimate.h"
#include "pipeline/chain/KernelRunner.h"
#include "pipeline/chain/WorkBuffers.h"

namespace {

constexpr const char* kLuminanceKernel = "MP_calcPixelDeNoiseLumHD";
constexpr const char* kColorKernel = "MP_calcPixelDeNoiseHD";

// NaN and infinity become 0. Other values are clamped, so 1.4 gives 1 and -0.2 gives 0.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// Rows of both operators: 0 strength, 1 quality, 2 the strength curve over brightness (flat at
// full effect), 3 layer mode normal at 100 % opacity.
SPPOperator MakeEntry(const char* kernel, float strength, float quality) {
    SPPOperator entry;
    entry.kernel = QString::fromLatin1(kernel);
    // The hash is the kernel name's qHash cast to 32 bits, and the display name is the kernel name
    // itself.
    entry.kernelHash = static_cast<uint32_t>(qHash(entry.kernel));
    entry.displayName = entry.kernel;
    entry.parameters.resize(4);
    entry.parameters[0].eType = eSLIDER;
    entry.parameters[0].pfValues[0] = strength;
    entry.parameters[1].eType = eSLIDER;
    entry.parameters[1].pfValues[0] = quality;
    entry.parameters[2].eType = eSPLINE;
    // Six points stored as x then y: k = 0..5 gives x = 0, 0.2, ..., 1.0, each with y = 1. For
    // example, k = 5 writes 1.0 at index 10 and 1 at index 11.
    for (int k = 0; k < 6; ++k) {
        entry.parameters[2].pfValues[2 * k] = 0.2f * k;
        entry.parameters[2].pfValues[2 * k + 1] = 1.0f;
    }
    entry.parameters[3].eType = eCOMBO;
    entry.parameters[3].pfValues[0] = 0.0f;
    entry.parameters[3].pfValues[1] = 100.0f;
    return entry;
}

}  // namespace

float MeasureNoiseLevel(const SRgb48Image& image) {
    // An empty image gives 0 without calling the engine. The grid is computed first and the
    // estimate then reads it, both inside one lock scope, so no other thread can replace the grid
    // in between.
    if (image.width < 1 || image.height < 1) return 0.0f;
    // The noise grid is a process-wide record of the engine.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    MP_UI_CalcNoiseGrid(image.width, image.height, image.pixels.data());
    return MP_UI_EstimateDeNoiseAll(image.width, image.height, image.pixels.data(), 1);
}

SBuiltInChainSettings BuiltInChainSettingsFor(float noiseLevel) {
    SBuiltInChainSettings s;
    // A non-finite level is stored as 0, and a finite one is kept unclamped. Only the strengths
    // are clamped: a level of 1.5 is kept as 1.5 and gives both strengths 1.
    s.noiseLevel = std::isfinite(noiseLevel) ? noiseLevel : 0.0f;
    s.lumStrength = Clamp01(s.noiseLevel);
    s.colorStrength = Clamp01(s.noiseLevel);
    return s;
}

CPostProcessing MakeBuiltInChain(const SBuiltInChainSettings& settings) {
    CPostProcessing chain;
    chain.SetDisplayName(QStringLiteral("Quietra"));
    // Quality is clamped too, and both entries share it. The luminance entry comes first, then the
    // colour entry.
    const float q = Clamp01(settings.quality);
    chain.Operators().push_back(MakeEntry(kLuminanceKernel, Clamp01(settings.lumStrength), q));
    chain.Operators().push_back(MakeEntry(kColorKernel, Clamp01(settings.colorStrength), q));
    return chain;
}

// Each call makes a new runner: OpenCL for true, CPU for false.
std::shared_ptr<IKernelRunner> MakeChainRunner(bool openClDevice) {
    if (openClDevice) return std::make_shared<COpenClKernelRunner>();
    return std::make_shared<CCpuKernelRunner>();
}

RgbImagePtr ScaleIntoBox(const SRgb48Image& image, int boxWidth, int boxHeight, QString* error) {
    // Holds the engine lock. It scales into the buffer chosen by true, the same selector a
    // full-size RunChain uses, and leaves that buffer as it is after the copy.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    int32_t bw = boxWidth, bh = boxHeight;
    FitIntoBox(bw, bh, image.width, image.height);
    if (ScaleToPostProcessingBuffer(image.pixels.data(), image.width, image.height, bw, bh,
                                    true) != 0) {
        if (error) *error = ChainOutOfMemoryMessage();
        return nullptr;
    }
    int32_t w = 0, h = 0;
    const uint16_t* buffer = GetPostProcessingBuffer(true, &w, &h);
    auto out = std::make_shared<SRgb48Image>();
    out->width = w;
    out->height = h;
    // size_t keeps the count from overflowing int. For example, 30000 x 30000 x 3 is 2.7 billion
    // values, which is above INT_MAX.
    out->pixels.assign(buffer, buffer + size_t(w) * size_t(h) * 3);
    return out;
}

RgbImagePtr RunBuiltInChain(const SRgb48Image& image, const SBuiltInChainSettings& settings,
                            bool fullSize, IKernelRunner& runner, QString* error,
                            int32_t pictureWidth, int32_t pictureHeight,
                            IChainRunObserver* observer) {
    // The preview box comes from the settings. No run settings are passed, so RunChain uses
    // defaults.
    return RunChain(image, MakeBuiltInChain(settings), nullptr, settings.previewBoxWidth,
                    settings.previewBoxHeight, fullSize, runner, error, pictureWidth,
                    pictureHeight, observer);
}

RgbImagePtr RunChain(const SRgb48Image& image, const CPostProcessing& chainIn,
                     const SChainRunSettings* runSettingsIn, int previewBoxWidth,
                     int previewBoxHeight, bool fullSize, IKernelRunner& runner, QString* error,
                     int32_t pictureWidth, int32_t pictureHeight, IChainRunObserver* observer) {
    // The work buffers are the engine's; the dock's preset search uses them too.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (image.width < 1 || image.height < 1) {
        if (error) *error = QStringLiteral("no picture");
        return nullptr;
    }
    // A full-size run uses the image's own size as the box, and a preview run uses the preview
    // box. FitIntoBox then adjusts the pair in place for the image's size.
    int32_t bw = fullSize ? image.width : previewBoxWidth;
    int32_t bh = fullSize ? image.height : previewBoxHeight;
    FitIntoBox(bw, bh, image.width, image.height);
    // A preview run works in the preview buffer and leaves it there for the window's result and
    // histogram pixmaps; a full-size run works in the other buffer, released afterwards.
    const bool thumbnail = fullSize;
    if (ScaleToPostProcessingBuffer(image.pixels.data(), image.width, image.height, bw, bh,
                                    thumbnail) != 0) {
        if (error) *error = ChainOutOfMemoryMessage();
        return nullptr;
    }
    // Process runs on local copies of the chain and the settings, so the caller's objects stay as
    // they were. Null settings give a default record.
    CPostProcessing chain = chainIn;
    SChainRunSettings runSettings = runSettingsIn ? *runSettingsIn : SChainRunSettings();
    SChainRunContext context;
    context.settings = &runSettings;
    context.runner = &runner;
    context.observer = observer;
    const SChainRunResult result =
        chain.Process(pictureWidth > 0 ? pictureWidth : image.width,
                      pictureHeight > 0 ? pictureHeight : image.height, thumbnail, context);
    // On failure the buffer is released for both run sizes, and the chain's own message is
    // reported.
    if (!result.ok) {
        if (error) *error = result.message;
        ReleasePostProcessingBuffer(thumbnail);
        return nullptr;
    }
    int32_t w = 0, h = 0;
    const uint16_t* buffer = GetPostProcessingBuffer(thumbnail, &w, &h);
    auto out = std::make_shared<SRgb48Image>();
    out->width = w;
    out->height = h;
    out->pixels.assign(buffer, buffer + size_t(w) * size_t(h) * 3);
    // A full-size buffer is not kept around; the preview buffer stays with the window's result
    // (a thumbnail run on a worker never touches it while the window reads it).
    if (fullSize) ReleasePostProcessingBuffer(thumbnail);
    return out;
}
