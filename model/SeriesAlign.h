// The engine side of the series alignment: the five searches a worker job runs, the re-exposure
// of a picture, its mean luminance and the threshold bitmap of the reference. The series reaches
// them through this one interface so that tests can script the answer of every search job.
#pragma once

#include <cstdint>

class CAlignmentThread;
struct MP_Params;

class ISeriesAlignEngine {
public:
    virtual ~ISeriesAlignEngine() = default;
    // Runs the search of the job (25 rotation, 1 translation, 26 zoom, 2 detail, 3 micro-detail)
    // on the job's target picture against its source and reference bitmap; writes the match
    // before/after and, for 25, 1 and 26, the still-valid rectangle. Returns 0 (aligned) or
    // -1 (no memory), -2 (missing picture), -3 (too little structure), -4 (already matches),
    // -5 (no improvement), -6 (the engine's stop flag rose; the picture is unchanged). Runs on a
    // worker thread.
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

    // ---- de-ghosting (the base class runs the engine's routines) ----
    // The reference threshold bitmap of the de-ghosting from a preview picture; `local` chooses
    // the local-threshold variant.
    virtual void DeGhostReference(int width, int height, const uint16_t* picture, uint8_t* bitmap,
                                  bool local);
    // Job 10: compares the preview picture with the reference bitmap and paints ghost discs into
    // both adjustment maps. 1 ghosts marked, 0 none, -1 no memory or a missing buffer. Runs on a
    // worker thread.
    virtual int DeGhostMask(int previewWidth, int previewHeight, int width, int height,
                            const uint16_t* picture, const uint8_t* referenceBitmap,
                            int16_t* previewMap, int16_t* map, float strength);
    // Job 9: blurs an adjustment map in place; total radius p[0][0] over trunc(p[1][0]) passes,
    // wrapping at the sides while the de-ghost panorama switch is on, clamped edges otherwise.
    // Runs on a worker thread.
    virtual int BlurMap(int width, int height, int16_t* map, const MP_Params& params);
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
