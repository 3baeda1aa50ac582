// Fixtures of the fusion, focus-stack, de-ghosting and frame-stacking tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "common/KernelRun.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/MP_Params.h"
#include "engine/merge/Fusion.h"

namespace fusiontest {

using Image = std::vector<uint16_t>;

// Starts the engine once per process: the lambda runs only when the static is first initialized,
// later calls find it set, and C++ makes that first initialization happen once even when threads
// race.
inline void EnsureEngine() {
    static bool done = [] {
        MP_UI_InitEngine(nullptr, 8);
        return true;
    }();
    (void)done;
}

// The weight operators: table members, windowed members, local-contrast members, focus stack.
inline const std::vector<const char*>& FastKernels() {
    // Each list is a function-local static built on first use, so returning it by reference stays
    // valid for the whole run.
    static const std::vector<const char*> k = {"MP_calcPixelZyraverage",       "MP_calcPixelFastZyrentropy",
                                               "MP_calcPixelFastZyrmaxentropy", "MP_calcPixelFastZyrabsdist",
                                               "MP_calcPixelFastZyrrgbabsdist", "MP_calcPixelFastZyrdistance",
                                               "MP_calcPixelFastZyrrgrbgb"};
    return k;
}
inline const std::vector<const char*>& WindowedKernels() {
    static const std::vector<const char*> k = {"MP_calcPixelZyrlinear",        "MP_calcPixelZyrlumrgb",
                                               "MP_calcPixelZyrloglinear",     "MP_calcPixelZyrquadriclinear",
                                               "MP_calcPixelZyrsatlig",        "MP_calcPixelZyrlumentropy",
                                               "MP_calcPixelZyrdetail",        "MP_calcPixelZyrrgbdetail"};
    return k;
}
inline const std::vector<const char*>& FocusKernels() {
    static const std::vector<const char*> k = {
        "MP_calcPixelZyrfocusstacklin",        "MP_calcPixelZyrfocusstacklum",
        "MP_calcPixelZyrfocusstackmce",        "MP_calcPixelZyrfocusstackmse",
        "MP_calcPixelZyrfocusstackvar",        "MP_calcPixelZyrfocusstackrgb",
        "MP_calcPixelZyrfocusstackpyramidmce", "MP_calcPixelZyrfocusstackpyramidmse",
        "MP_calcPixelZyrfocusstackpyramidvar", "MP_calcPixelZyrfocusstackpyramidrgb"};
    return k;
}
// Returns a fresh copy holding all three lists in the order fast, windowed, focus: 7 + 8 + 10 = 25
// names.
inline std::vector<const char*> WeightKernels() {
    std::vector<const char*> all = FastKernels();
    for (const char* n : WindowedKernels()) all.push_back(n);
    for (const char* n : FocusKernels()) all.push_back(n);
    return all;
}

// A record as the runner prepares it: radius slider r (K = trunc(r x 50 x 0.5)), the footprint
// filled for K, loop step 1 (cpu multiplier large) unless `loopstep` says more.
inline std::unique_ptr<MP_Params> Params(float radius = 0.1f, int loopstep = 1) {
    auto p = std::make_unique<MP_Params>(quietra_test::KernelRecord(quietra_test::kEqualThirds, 1000.0f, 4.0f));
    p->loopstep = loopstep;
    p->p[0][0] = radius;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[5][0] = 1.0f;
    // Worked number: radius 0.1 gives int(5.0) = 5, times 0.5 is 2.5, truncated to K = 2; radius
    // 0.01 gives int(0.5) = 0, so K would be 0 and std::max raises it to 1.
    const int K = std::max(1, int(float(int(radius * 50.0f)) * 0.5f));
    MP_calcKernelWidths(K, p.get());
    return p;
}

inline Image RandomImage(int w, int h, unsigned seed) { return quietra_test::RandomPicture(w, h, seed); }

// A smooth picture with detail: values 0.05..0.95 of full scale, colour varying.
inline Image SceneImage(int w, int h, double gain = 1.0) {
    // Interleaved RGB, three 16-bit samples per pixel, row by row.
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                double v = 0.5 + 0.3 * std::sin(0.37 * x + 0.9 * c) * std::cos(0.23 * y - 0.4 * c) +
                           0.15 * std::sin(1.7 * x * y / double(w + h) + c);
                // With gain 1 the formula already stays within 0.05..0.95, so the limit only bites
                // when gain moves values out; gain 2 pushes most of the picture onto 0.95.
                v = std::min(0.95, std::max(0.05, v * gain));
                // The top value 0.95 becomes 62258, so samples never reach full scale.
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(v * 65535.0);
            }
    return img;
}

// Runs a weight operator by name into a fresh grey16 map.
inline std::vector<uint16_t> RunWeight(const char* name, const Image& src, int w, int h, MP_Params* p,
                                       int32_t* rc = nullptr) {
    std::vector<uint16_t> dst(size_t(w) * size_t(h), 0);
    // The operator receives a non-const pointer; running it on a copy leaves the caller's src as
    // it was.
    Image copy = src;
    const int32_t r = MP_calcPixelByName(name, w, h, copy.data(), dst.data(), 6, 2, p, -1, 0.0f, 1.0f);
    if (rc) *rc = r;
    return dst;
}

// Integer luminance as the operators form it (weights x scale truncated, >> 14, limited).
inline int Lum(const uint16_t* s, const MP_Params& p, float scale) {
    // Each weight is scaled and truncated on its own before summing. With scale 16384 and weights
    // 0.3, 0.6 and 0.1 they become 4915, 9830 and 1638; a white pixel then gives 16383 x 65535 >>
    // 14 = 65531.
    const uint32_t wr = uint32_t(p.lumr * scale), wg = uint32_t(p.lumg * scale), wb = uint32_t(p.lumb * scale);
    const uint32_t v = (wr * s[0] + wg * s[1] + wb * s[2]) >> 14;
    return int(std::min<uint32_t>(v, 65535));
}

inline int Contract(double w) {
    // The negated test also sends NaN to 1, so every result lies in 1..65535 and never 0; 0.5 maps
    // to int(32767 + 1) = 32768.
    if (!(w > 0.0)) return 1;
    if (w >= 1.0) return 65535;
    return int(w * 65534.0 + 1.0);
}

}  // namespace fusiontest
