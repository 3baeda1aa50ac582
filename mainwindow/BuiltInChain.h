// The denoise chain the main window runs after every load until the post-processing dock takes
// over: non-local-means luminance denoise, then non-local-means colour denoise, both at the
// strength the picture's measured noise asks for. Everything here runs on a worker thread on
// plain values; nothing touches a widget.
#pragma once

#include <QString>

#include "mainwindow/SeriesAccess.h"
#include "pipeline/chain/PostProcessing.h"

class IChainRunObserver;
class IKernelRunner;

struct SBuiltInChainSettings {
    float noiseLevel = 0.0f;     // measured noise level 0..1.999
    float lumStrength = 0.0f;    // slider 0..1 of the luminance denoise
    float colorStrength = 0.0f;  // slider 0..1 of the colour denoise
    // Slider 0..1 of patch and search radius: 0.3 gives 5 x 5 patches in a 7 x 7 search
    // window, which removes most of the noise at a third of the cost of the middle setting.
    float quality = 0.3f;
    int previewBoxWidth = 1280;  // the preview is computed at most this large (the window's
    int previewBoxHeight = 960;  // preview area on a common screen)
};

// The noise level of an image (the engine's noise grid, then the weighted estimate over it).
float MeasureNoiseLevel(const SRgb48Image& image);
// Settings for a measured level: both strengths follow the level (clamped to 0..1).
SBuiltInChainSettings BuiltInChainSettingsFor(float noiseLevel);
// The two-entry chain of the settings.
CPostProcessing MakeBuiltInChain(const SBuiltInChainSettings& settings);

// Runs the chain over the image, at full size or fitted into the preview box (an image that
// already fits is run as it is). pictureWidth and pictureHeight: the size of the picture the
// image was reduced from (0: the image's own), which scales the operators' radii. The run
// holds the process-wide work buffers: callers run one chain at a time. A preview run leaves
// its result in the preview work buffer (for CreatePostProcessingPixmap and the histogram);
// a full-size run releases the buffers. Null with a message on failure.
RgbImagePtr RunBuiltInChain(const SRgb48Image& image, const SBuiltInChainSettings& settings,
                            bool fullSize, IKernelRunner& runner, QString* error,
                            int32_t pictureWidth = 0, int32_t pictureHeight = 0,
                            IChainRunObserver* observer = nullptr);
// Runs any chain the same way, with a settings record taken on the GUI thread before the job
// started (null: the defaults).
RgbImagePtr RunChain(const SRgb48Image& image, const CPostProcessing& chain,
                     const SChainRunSettings* runSettings, int previewBoxWidth,
                     int previewBoxHeight, bool fullSize, IKernelRunner& runner, QString* error,
                     int32_t pictureWidth = 0, int32_t pictureHeight = 0,
                     IChainRunObserver* observer = nullptr);
// The runner of the chain: the OpenCL runner when start-up's OpenCL set-up found a device
// (every kernel without a device twin, and every device error, ends on the CPU routine), the
// CPU runner otherwise.
std::shared_ptr<IKernelRunner> MakeChainRunner(bool openClDevice);
// The image fitted into the box (a copy when it already fits).
RgbImagePtr ScaleIntoBox(const SRgb48Image& image, int boxWidth, int boxHeight, QString* error);
