// The engine side of the series alignment: the five searches a worker job runs, the re-exposure
// of a picture, its mean luminance and the threshold bitmap of the reference. The series reaches
// them through this one interface so that tests can script the answer of every search job.
#pragma once

#include <cstdint>

class CAlignmentThread;

class ISeriesAlignEngine {
public:
    virtual ~ISeriesAlignEngine() = default;
    // Runs the search of the job (25 rotation, 1 translation, 26 zoom, 2 detail, 3 micro-detail)
    // on the job's target picture against its source and reference bitmap; writes the match
    // before/after and, for 25, 1 and 26, the still-valid rectangle. Returns 0 (aligned) or
    // -1 (no memory), -2 (missing picture), -3 (too little structure), -4 (already matches),
    // -5 (no improvement). Runs on a worker thread.
    virtual int Search(CAlignmentThread& job) = 0;
    // Mean luminance 0..1 of an RGB48 picture.
    virtual float AverageLuminance(int width, int height, const uint16_t* image) = 0;
    // Every sample s (0..1) becomes s^e with e = ((1.5 - to) / (1.5 - from))^1.3; source and
    // target may be the same buffer.
    virtual void ReExpose(int width, int height, const uint16_t* source, uint16_t* target,
                          float from, float to) = 0;
    // The threshold bitmap of the picture, blurred with radius 2 (work: same size scratch).
    virtual void ThresholdBitmap(int width, int height, const uint16_t* image, uint8_t* bitmap,
                                 uint8_t* work) = 0;
    // The alignment quality 0..4 of the RAW development window.
    virtual int AlignmentQuality() = 0;
    // Re-exposes the full-size image and its preview in place so that the mid-tone mean moves
    // from `current` to `target` (the exposure optimisation's job 11); an MP_ result code.
    virtual int MatchBrightness(int width, int height, int previewWidth, int previewHeight,
                                float current, float target, uint16_t* image,
                                uint16_t* preview) = 0;
};

class CDefaultSeriesAlignEngine : public ISeriesAlignEngine {
public:
    int Search(CAlignmentThread& job) override;
    float AverageLuminance(int width, int height, const uint16_t* image) override;
    void ReExpose(int width, int height, const uint16_t* source, uint16_t* target, float from,
                  float to) override;
    void ThresholdBitmap(int width, int height, const uint16_t* image, uint8_t* bitmap,
                         uint8_t* work) override;
    int AlignmentQuality() override { return 1; }
    int MatchBrightness(int width, int height, int previewWidth, int previewHeight, float current,
                        float target, uint16_t* image, uint16_t* preview) override;
};

namespace SeriesAlignServices {
void SetEngine(ISeriesAlignEngine* engine);  // null restores the default
ISeriesAlignEngine& Engine();
}  // namespace SeriesAlignServices
