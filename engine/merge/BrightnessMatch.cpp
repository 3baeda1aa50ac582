// Brightness matching: brings a picture of a series to a target brightness, measured on a copy
// reduced four times per side, either by step-halving the re-exposure power curve or by a
// coarse-to-fine scan of a linear gain. The found curve is applied to the picture's two images.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/EngineState.h"
#include "engine/blocks/Sample.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/imaging/Rescale.h"
#include "engine/merge/Align.h"

namespace {

// Holds the number of luminance measurements made by the last bisect call on this thread. Each
// bisect call resets it first, and MP_GetLastBisectMeasurements reads it.
thread_local int t_lastMeasurements = 0;

// Returns a zeroed parameter block owned by the caller, with the source slider in p[0][0] and the
// target slider in p[1][0], or nullptr when allocation fails.
MP_Params* NewParams(float source, float target) {
    MP_Params* p = new (std::nothrow) MP_Params;
    if (!p) return nullptr;
    std::memset(p, 0, sizeof *p);
    p->p[0][0] = source;
    p->p[1][0] = target;
    return p;
}

// The reduced copy of image B: max(2, w / 4) x max(2, h / 4) on the calling thread.
std::unique_ptr<uint16_t[]> Reduce(int32_t w, int32_t h, const uint16_t* img, int32_t* rw,
                                   int32_t* rh) {
    *rw = std::max(2, w / 4);
    *rh = std::max(2, h / 4);
    // A failed allocation returns the empty pointer, which both matching functions check.
    std::unique_ptr<uint16_t[]> out(new (std::nothrow) uint16_t[size_t(*rw) * size_t(*rh) * 3]);
    if (!out) return out;
    MP_RescaleRegion(float(*rw), float(*rh), float(*rw), float(w), float(h), 0.0f, 0.0f, float(w),
                     float(h), img, out.get());
    return out;
}

// Accepts at most 2^31 pixels; the product is formed in 64 bits so the test itself cannot
// overflow.
bool ImageOk(int32_t w, int32_t h, const void* img) {
    return img && w > 0 && h > 0 && int64_t(w) * int64_t(h) <= (int64_t(1) << 31);
}

// Maps every sample of all three channels through the 65536-entry table. Each sample is read
// before it is written at the same index, so src and dst may be one buffer.
void ApplyTable(int32_t w, int32_t h, const uint16_t* src, uint16_t* dst, const uint16_t* T) {
    const size_t n = size_t(w) * size_t(h) * 3;
    for (size_t i = 0; i < n; ++i) dst[i] = T[src[i]];
}

}  // namespace

float MP_AlignGainOfSlider(float t) {
    if (!std::isfinite(t)) t = 0.5f;
    const float g0 = (t - 0.5f) * 2.0f;
    const float b = std::fabs(g0) * 10.0f + 1.0f;
    return g0 >= 0.0f ? b : 1.0f / b;
}

int MP_ReExposeRGB48(int32_t width, int32_t height, const uint16_t* source, uint16_t* target,
                     int, int, const MP_Params* params) {
    if (!params || !ImageOk(width, height, source) || !target) return -1;
    std::unique_ptr<uint16_t[]> T(new (std::nothrow) uint16_t[65536]);
    if (!T) return -1;
    const float a = params->p[0][0], t = params->p[1][0];
    // e = (1.5 - t)^1.3 / (1.5 - a)^1.3 in single precision; sliders beyond 1.5 have no power
    // and give the identity.
    float e = std::pow(1.5f - t, 1.3f) / std::pow(1.5f - a, 1.3f);
    // Also turns a = 1.5, where the denominator is zero, into the identity curve.
    if (!std::isfinite(e) || !(e > 0.0f)) e = 1.0f;
    // For any positive e the curve keeps 0 at 0 and 65535 at 65535.
    for (int i = 0; i < 65536; ++i)
        T[size_t(i)] = MP_ClampSample(std::pow(float(i) / 65535.0f, e) * 65535.0f);
    ApplyTable(width, height, source, target, T.get());
    return 0;
}

// Applies a linear gain table capped at 65535: a gain of 11 maps 6000 to 65535.
int MP_ScaleRGB48Gain(int32_t width, int32_t height, const uint16_t* source, uint16_t* target,
                      int, int, const MP_Params* params) {
    if (!params || !ImageOk(width, height, source) || !target) return -1;
    std::unique_ptr<uint16_t[]> T(new (std::nothrow) uint16_t[65536]);
    if (!T) return -1;
    const float gain = MP_AlignGainOfSlider(params->p[1][0]);
    for (int i = 0; i < 65536; ++i) T[size_t(i)] = MP_ClampSample(std::min(gain * float(i), 65535.0f));
    ApplyTable(width, height, source, target, T.get());
    return 0;
}

// Computes the mean luminance that the gain of params would produce, without writing the image.
// Each channel goes through the gain and is weighted in 1/4096 steps. The sum is divided by the
// pixel count, 65535 and 4096, so weights adding up to 1 give 1.0 on white. Bad input gives 0.
float MP_GetGainMeanLuminance(int32_t width, int32_t height, const uint16_t* image,
                              const MP_Params* params) {
    if (!params || !ImageOk(width, height, image)) return 0.0f;
    const float gain = MP_AlignGainOfSlider(params->p[1][0]);
    float wr = 0.0f, wg = 0.0f, wb = 0.0f;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    auto conv = [](float w) { return int64_t(std::isfinite(w) ? std::clamp(w, 0.0f, 1.0f) * 4096.0f : 0.0f); };
    const int64_t kr = conv(wr), kg = conv(wg), kb = conv(wb);
    auto T = [gain](uint16_t v) { return int64_t(MP_ClampSample(std::min(gain * float(v), 65535.0f))); };
    const size_t n = size_t(width) * size_t(height);
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const uint16_t* p = image + 3 * i;
        sum += double(kr * T(p[0]) + kg * T(p[1]) + kb * T(p[2]));
    }
    return float(sum / double(n) / (65535.0 * 4096.0));
}

int MP_GetLastBisectMeasurements() { return t_lastMeasurements; }

// Searches the re-exposure target slider on the reduced copy of B. The slider lies r x 0.5 / 64
// from 0.5, starting at r = 64 (1.0 upward, 0.0 downward), and steps of 32, 16, 8, 4, 2 and 1
// follow, so there are at most 7 measurements. Upward, a measurement at or above the target lowers
// r and one below raises it; downward, one at or above the target raises r, darkening further.
int MP_UI_MatchBrightnessBisect(int32_t width, int32_t height, int32_t widthB, int32_t heightB,
                                float current, float target, uint16_t* imageA, const uint16_t*,
                                uint16_t* imageB) {
    t_lastMeasurements = 0;
    if (!ImageOk(widthB, heightB, imageB) || !std::isfinite(current) || !std::isfinite(target))
        return -1;
    int32_t rw = 0, rh = 0;
    std::unique_ptr<uint16_t[]> reduced = Reduce(widthB, heightB, imageB, &rw, &rh);
    std::unique_ptr<uint16_t[]> work(new (std::nothrow) uint16_t[size_t(rw) * size_t(rh) * 3]);
    std::unique_ptr<MP_Params> params(NewParams(0.5f, 0.5f));
    if (!reduced || !work || !params) return -1;

    float best = current, bestSlider = 0.5f, measured = current;
    int m = 64, r = 64;
    const bool up = current < target;
    while (std::fabs(measured - target) > 0.001f) {
        // Each trial starts from a fresh copy of the reduced image, so curves never compound.
        std::memcpy(work.get(), reduced.get(), size_t(rw) * size_t(rh) * 6);
        const float slider = up ? 0.5f + float(r) * 0.5f / 64.0f : 0.5f - float(r) * 0.5f / 64.0f;
        params->p[1][0] = slider;
        MP_ReExposeRGB48(rw, rh, work.get(), work.get(), 6, 6, params.get());
        measured = MP_GetMidtoneMeanLuminance(float(rw), float(rh), work.get());
        ++t_lastMeasurements;
        // Keeps the closest measurement; on ties the earlier slider stays.
        if (std::fabs(measured - target) < std::fabs(best - target)) {
            best = measured;
            bestSlider = slider;
        }
        int step = std::abs(m) == 1 ? 0 : std::abs(m) / 2;
        if (measured >= target) step = -step;
        r = up ? r + step : r - step;
        m = step;
        if (step == 0) break;
    }
    // A slider of 0.5 means no measurement came closer than current, including the case where
    // current was within 0.001 and the loop never ran. Nothing is then changed.
    if (bestSlider != 0.5f) {
        params->p[1][0] = bestSlider;
        // A is re-exposed only when its size and pointer pass ImageOk; B always is. Both change in
        // place at full size.
        if (ImageOk(width, height, imageA))
            MP_ReExposeRGB48(width, height, imageA, imageA, 6, 6, params.get());
        MP_ReExposeRGB48(widthB, heightB, imageB, imageB, 6, 6, params.get());
    }
    return 0;
}

// Scans the linear gain slider in ten-thousandths, measuring each gain on the reduced copy of B
// without changing it.
int MP_UI_MatchBrightnessScan(int32_t width, int32_t height, int32_t widthB, int32_t heightB,
                              float current, float target, uint16_t* imageA, const uint16_t*,
                              uint16_t* imageB) {
    if (!ImageOk(widthB, heightB, imageB) || !std::isfinite(current) || !std::isfinite(target))
        return -1;
    int32_t rw = 0, rh = 0;
    std::unique_ptr<uint16_t[]> reduced = Reduce(widthB, heightB, imageB, &rw, &rh);
    std::unique_ptr<MP_Params> params(NewParams(0.5f, 0.5f));
    if (!reduced || !params) return -1;
    // A current value within 0.001 of the target changes nothing.
    if (std::fabs(current - target) <= 0.001f) return 0;

    // An evaluation is kept only when its error is below 1.0 and below every earlier one. Position
    // 5000 is slider 0.5, gain 1.
    float bestError = 1.0f;
    int bestPos = 5000;
    auto evaluate = [&](int pos) {
        params->p[1][0] = std::clamp(float(pos) / 10000.0f, 0.0f, 1.0f);
        const float v = MP_GetGainMeanLuminance(rw, rh, reduced.get(), params.get());
        if (std::fabs(v - target) < bestError) {
            bestError = std::fabs(v - target);
            bestPos = pos;
        }
    };
    // The coarse pass evaluates 11 positions: 0, 1000, ... 10000.
    for (int pos = 0; pos <= 10000; pos += 1000) evaluate(pos);
    const int steps[3] = {100, 10, 1};
    // Each finer pass scans ±9 steps around the best position so far, clipped to 0 .. 10000: a
    // best of 3000 gives 2100 .. 3900 by 100, then for example 3310 .. 3490 by 10, then steps of
    // 1.
    for (int step : steps) {
        const int p = bestPos;
        for (int pos = std::max(0, p - 9 * step); pos <= std::min(10000, p + 9 * step); pos += step)
            evaluate(pos);
    }
    const float bestSlider = std::clamp(float(bestPos) / 10000.0f, 0.0f, 1.0f);
    // Slider 0.5 is gain 1 and applies nothing. Otherwise B, and A when ImageOk accepts it, get
    // the gain in place at full size.
    if (bestSlider != 0.5f) {
        params->p[1][0] = bestSlider;
        if (ImageOk(width, height, imageA))
            MP_ScaleRGB48Gain(width, height, imageA, imageA, 6, 6, params.get());
        MP_ScaleRGB48Gain(widthB, heightB, imageB, imageB, 6, 6, params.get());
    }
    return 0;
}
