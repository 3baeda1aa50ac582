// The engine side of everything the user looks at: 16-bit pictures become 32-bit display
// pixels (0xAARRGGBB, alpha 0xFF unless a view says otherwise), zoomed, letterboxed and
// overlaid; histograms, pickers, channel views and compare views are drawn into buffers that
// the calling widget owns.
//
// The views run on the interface thread while a chain may run on a worker: they never touch
// the engine's scratch block or shared work tables (each takes its own buffers) and run their
// stripes in a task group of their own (MP_VIEW_TASK_GROUP), so they neither wait for nor
// disturb an operator that holds the engine lock. Only the geometry views take the engine lock,
// for the short time the geometry tables are prepared and read.
#pragma once

#include <cstdint>

#include "engine/core/MP_Params.h"
#include "engine/imaging/ColorWheel.h"

constexpr int MP_VIEW_TASK_GROUP = 30;

// ---- Display conversion and zoomed views ----

void MP_MT_ConvertRGB48ToARGB32(int32_t width, int32_t height, const uint16_t* src, uint32_t* dst);
void MP_MT_ConvertRGB48ToRGB24(int32_t width, int32_t height, const uint16_t* src, uint8_t* dst);

// Region views: the region (x0, y0)-(x1, y1) of the source (source pixel units, exclusive ends)
// sampled onto a view of trunc(viewWidth) x trunc(viewHeight) pixels, nearest sample. Positions
// past the source's edge read its border pixels.
void MP_UI_CalcExposureView(float viewWidth, float viewHeight, float viewStride, float srcRowLength,
                            float srcHeight, float x0, float y0, float x1, float y1, const uint16_t* src,
                            uint32_t* dst, int32_t gamma);
void MP_UI_CalcBenchmarkView(float viewWidth, float viewHeight, float viewStride, float srcRowLength,
                             float srcHeight, float x0, float y0, float x1, float y1, const uint16_t* src,
                             uint32_t* dst);
void MP_UI_CalcGreyMapView(float viewWidth, float viewHeight, float viewStride, float srcRowLength,
                           float srcHeight, float x0, float y0, float x1, float y1, const uint16_t* weights,
                           const int16_t* adjustments, uint32_t* dst);

// The preview's magnifier: columns x rows cells of the source display pixels, with a grid.
void MP_UI_CalcMagnifierGrid(int32_t viewWidth, int32_t viewHeight, int32_t columns, int32_t rows,
                             const uint32_t* src, uint32_t* dst);

// Where an image of imageWidth x imageHeight lies in a widget: columns left..right-1, rows
// top..bottom-1. A zero or negative side gives an empty rectangle.
struct MP_LetterboxRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
};
MP_LetterboxRect MP_CalcLetterboxRect(int32_t widgetWidth, int32_t widgetHeight, int32_t imageWidth,
                                      int32_t imageHeight);
int32_t MP_UI_CalcLetterbox(int32_t widgetWidth, int32_t widgetHeight, int32_t imageWidth, int32_t imageHeight,
                            float* left, float* top, float* right, float* bottom);
int32_t MP_UI_CalcLetterboxF(float widgetWidth, float widgetHeight, float imageWidth, float imageHeight,
                             float* left, float* top, float* right, float* bottom);

int32_t MP_UI_CalcCropView(int32_t widgetWidth, int32_t widgetHeight, uint32_t* dst, int32_t imageWidth,
                           int32_t imageHeight, const uint16_t* src, float x0, float y0, float x1, float y1,
                           float* left, float* top, float* right, float* bottom);
int32_t MP_UI_CalcTextureSlotView(int32_t viewWidth, int32_t viewHeight, uint32_t* dst, int32_t slot);

int32_t MP_UI_FillSplitBackground(uint32_t* dst, int32_t width, int32_t height, int32_t stride);
int32_t MP_UI_CalcSplitPreview(uint32_t* dst, int32_t width, int32_t height, int32_t stride, float centreX,
                               float centreY, int32_t imageWidth, int32_t imageHeight, const uint16_t* imageA,
                               const uint16_t* imageB, int32_t mode, int32_t frame);

// The position of a colour on the colour disc (MP_ColorWheelToRGB, ColorWheel.h).
void MP_FindColorWheelPosition(float r, float g, float b, float* x, float* y);

// ---- Preview brush overlay ----

// Makes the overlay buffer hold the soft brush disc for these values (rebuilt only when one
// changes). The buffer is null until the first call and after a failed allocation.
void MP_UI_CalcPreviewOverlay(int32_t width, int32_t height, int32_t r, int32_t g, int32_t b, float strength);
const uint32_t* MP_UI_GetPreviewOverlay();
void MP_UI_ReleasePreviewOverlay();

// ---- Histogram, option previews and drawing primitives ----

int32_t MP_UI_DrawHistogram(const uint16_t* picture, uint32_t* dst, int32_t dstRowLength, int32_t width,
                            int32_t height, int32_t bins, int32_t histHeight, int32_t luminance, int32_t red,
                            int32_t green, int32_t blue, int32_t cumulative, int32_t innerGrid);
int32_t MP_DrawLine32(uint32_t* dst, int32_t rowLength, int32_t width, int32_t height, float x0, float y0,
                      float x1, float y1, int32_t r, int32_t g, int32_t b);
int32_t MP_UI_DrawKernelShape(uint32_t* dst, int32_t width, int32_t height, int32_t rowLength, float exponent);
int32_t MP_UI_DrawPowerCurve(uint32_t* dst, int32_t width, int32_t height, int32_t rowLength, float power);
int32_t MP_UI_DrawColorWheel(uint32_t* dst, int32_t width, int32_t height, int32_t rowLength);
int32_t MP_UI_DrawColorWheelLuminance(uint32_t* dst, int32_t width, int32_t height, int32_t rowLength, float wr,
                                      float wg, float wb);
int32_t MP_DrawLine48(uint16_t* target, int32_t width, int32_t height, float x0, float y0, float x1, float y1,
                      int32_t r, int32_t g, int32_t b);
int32_t MP_DrawLineBlend48(uint16_t* target, int32_t width, int32_t height, float x0, float y0, float x1, float y1,
                           int32_t r, int32_t g, int32_t b, float opacity);
int32_t MP_DrawThickLine48(uint16_t* target, int32_t width, int32_t height, float x0, float y0, float x1,
                           float y1, int32_t r, int32_t g, int32_t b);
void MP_DrawMarker48(int32_t x, int32_t y, int32_t width, int32_t height, int32_t rowLength, int32_t halfSize,
                     uint16_t* target);
void MP_DrawMarkerBlend48(int32_t x, int32_t y, int32_t width, int32_t height, int32_t rowLength,
                          int32_t halfSize, uint16_t* target, float opacity);
void MP_DrawGrid48(uint16_t* target, int32_t width, int32_t height, int32_t rowLength, int32_t divisions);
int32_t MP_DrawSplineCurve48(uint16_t* target, int32_t width, int32_t height, int32_t rowLength,
                             const float points[12], int32_t curveKind);

// ---- Picker, temperature scale, style spectrum, timeline strip ----

struct MP_PickerFlags {
    bool fill = false, picture = false, position = false, line = false, triangle = false, curve = false,
         colour = false, diagonal = false;
    int32_t markerKind = 0;  // 0..3
    int32_t curveKind = 0;   // 0..7
};
int32_t MP_UI_CalcPositionPickerView(int32_t pictureWidth, int32_t pictureHeight, const uint16_t* picture,
                                     int32_t viewWidth, int32_t viewHeight, uint32_t* dst, const float* values,
                                     int32_t bgR, int32_t bgG, int32_t bgB, const MP_PickerFlags& flags);
float MP_UI_DrawTemperatureScale(uint32_t* dst, int32_t width, int32_t height, int32_t rowLength, float start,
                                 float end, float position);
int32_t MP_UI_DrawStyleSpectrum(uint32_t* dst, int32_t width, int32_t height, int32_t rowLength, float markerX,
                                float markerY, int32_t bright);
void MP_UI_FindStyleSpectrumPosition(int32_t width, int32_t height, int32_t rgb, int32_t bright, float* x,
                                     float* y);
int32_t MP_UI_CalcTimelineStrip(int32_t frameWidth, int32_t frameHeight, int32_t stripWidth, int32_t stripHeight,
                                int32_t frameCount, const uint16_t* const* frames, uint32_t* dst, int32_t smooth);

// ---- Channel and area display modes (in place on an RGB48 work image) ----

void MP_MT_ShowLuminance(uint16_t* image, int32_t width, int32_t height);
void MP_MT_ShowChromaticity(uint16_t* image, int32_t width, int32_t height);
void MP_MT_ShowRedChannel(uint16_t* image, int32_t width, int32_t height);
void MP_MT_ShowGreenChannel(uint16_t* image, int32_t width, int32_t height);
void MP_MT_ShowBlueChannel(uint16_t* image, int32_t width, int32_t height);
void MP_MT_ShowDifference(uint16_t* image, const uint16_t* other, int32_t width, int32_t height, float slider);
void MP_MT_CalcGeometryMask(int32_t width, int32_t height, int32_t unused1, uint16_t* mask, int32_t unused2,
                            int32_t unused3, const MP_Params* params);
void MP_MT_DrawMaskOutline(int32_t width, int32_t height, uint16_t* image, const uint16_t* mask);

// ---- Compare, panorama and player views ----

int32_t MP_UI_CalcCompareView(int32_t viewWidth, int32_t viewHeight, uint32_t* dst, int32_t width, int32_t height,
                              const uint16_t* pictureA, const uint16_t* pictureB, int32_t gammaA, int32_t gammaB,
                              float x0, float y0, float x1, float y1, int32_t swap, float level1, float level2,
                              int32_t bandMode, int32_t colour);
int32_t MP_UI_MarkLuminanceBands(int32_t width, int32_t height, uint32_t* dst, float level1, float level2,
                                 int32_t bandMode, int32_t phase);

struct SCompareViewParams {
    const uint16_t* imageA = nullptr;
    int32_t widthA = 0, heightA = 0;
    const uint16_t* imageB = nullptr;
    int32_t widthB = 0, heightB = 0;
    uint32_t* dst = nullptr;
    int32_t dstWidth = 0, dstHeight = 0;
    int32_t split = 0;
    float y0 = 0, x0 = 0, y1 = 1, x1 = 1;
    int32_t mode = 0;      // 0..3
    int32_t bilinear = 0;  // 1: bilinear sampling, otherwise nearest
};
int32_t MP_UI_CalcCompareWindowView(const SCompareViewParams& p);

void MP_UI_CalcPanoramaView(float yaw, float pitch, float zoom, int32_t viewWidth, int32_t viewHeight,
                            int32_t stride, int32_t panoWidth, int32_t panoHeight, const uint16_t* pano,
                            uint32_t* dst);
int32_t MP_UI_CalcGeometryView(int32_t viewWidth, int32_t viewHeight, uint32_t* dst, int32_t width,
                               int32_t height, const uint16_t* picture, const float* sets, int32_t floatCount,
                               float strength);
int32_t MP_UI_CalcSequenceFrameView(int32_t srcWidth, int32_t srcHeight, const uint16_t* frameA,
                                    const uint16_t* weightA, const int16_t* adjustA, const uint16_t* frameB,
                                    const uint16_t* weightB, const int16_t* adjustB, int32_t viewWidth,
                                    int32_t viewHeight, uint32_t* dst, float crossfade, float light, int32_t mode,
                                    int32_t smooth);
void MP_MT_ShadeAroundMask(uint16_t* picture, const uint16_t* mask, int32_t pictureWidth, int32_t maskWidth,
                           int32_t maskHeight, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t originX,
                           int32_t limitX, int32_t originY, int32_t limitY);
