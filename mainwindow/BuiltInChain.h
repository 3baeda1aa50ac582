// The denoise chain the main window runs after every load until the post-processing dock takes
// over: non-local-means luminance denoise, then non-local-means colour denoise, both at the
// strength the picture's measured noise asks for. Everything here runs on a worker thread on
// plain values; nothing touches a widget.
#pragma once

#include <QString>

#include "mainwindow/SeriesAccess.h"
#include "pipeline/chain/PostProcessing.h"

class IKernelRunner;

struct SBuiltInChainSettings {
    float noiseLevel = 0.0f;     // measured noise level 0..1.999
    float lumStrength = 0.0f;    // slider 0..1 of the luminance denoise
    float colorStrength = 0.0f;  // slider 0..1 of the colour denoise
    float quality = 0.5f;        // slider 0..1: patch and search radius
    int previewBoxWidth = 1600;  // the preview is computed at most this large
    int previewBoxHeight = 1200;
};

// The noise level of an image (the engine's noise grid, then the weighted estimate over it).
float MeasureNoiseLevel(const SRgb48Image& image);
// Settings for a measured level: both strengths follow the level (clamped to 0..1).
SBuiltInChainSettings BuiltInChainSettingsFor(float noiseLevel);
// The two-entry chain of the settings.
CPostProcessing MakeBuiltInChain(const SBuiltInChainSettings& settings);

// Runs the chain over the image, at full size or fitted into the preview box. The run holds
// the process-wide work buffer: callers run one chain at a time. Null with a message on failure.
RgbImagePtr RunBuiltInChain(const SRgb48Image& image, const SBuiltInChainSettings& settings,
                            bool fullSize, IKernelRunner& runner, QString* error);
// The image fitted into the box (a copy when it already fits).
RgbImagePtr ScaleIntoBox(const SRgb48Image& image, int boxWidth, int boxHeight, QString* error);
