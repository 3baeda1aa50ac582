// Fixtures of the alignment tests: an analytic, detailed test scene that can be rendered moved,
// turned, scaled or re-exposed without resampling error, and small scopes for engine settings.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/merge/Align.h"
#include "tests/common/ThreadCompare.h"

namespace aligntest {

// A detailed scene: incommensurate waves plus soft blobs, values about 0.1..0.9. No period is
// shorter than the shift search radius, so no false match exists nearby.
inline double Scene(double x, double y) {
    double v = 0.5 + 0.11 * std::sin(0.131 * x + 0.071 * y) + 0.09 * std::sin(0.047 * x - 0.113 * y + 1.3) +
               0.07 * std::sin(0.029 * x * 0.9 + 0.031 * y + 0.4) * std::cos(0.083 * y - 0.02 * x);
    const double blobs[6][4] = {{40, 30, 9, 0.25},  {150, 60, 14, -0.22}, {90, 140, 11, 0.2},
                                {210, 120, 16, -0.18}, {60, 100, 6, 0.3},  {180, 20, 8, 0.24}};
    for (const auto& b : blobs) {
        const double dx = x - b[0], dy = y - b[1];
        v += b[3] * std::exp(-(dx * dx + dy * dy) / (2.0 * b[2] * b[2]));
    }
    return std::clamp(v, 0.0, 1.0);
}

// Renders the scene through a map from picture coordinates to scene coordinates, with a gain
// (exposure) and a slight colour cast.
template <class Map>
std::vector<uint16_t> Render(int w, int h, Map map, double gain = 1.0) {
    std::vector<uint16_t> img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sx, sy;
            map(x + 0.5, y + 0.5, &sx, &sy);
            const double v = std::min(1.0, Scene(sx, sy) * gain);
            uint16_t* p = &img[(size_t(y) * w + x) * 3];
            p[0] = uint16_t(v * 60000.0);
            p[1] = uint16_t(v * 62000.0);
            p[2] = uint16_t(v * 58000.0);
        }
    return img;
}

inline std::vector<uint16_t> Plain(int w, int h, double gain = 1.0) {
    return Render(w, h, [](double x, double y, double* sx, double* sy) { *sx = x; *sy = y; }, gain);
}

// The master's bitmap, blurred with radius 2, as the searches expect it.
inline std::vector<uint8_t> Reference(const std::vector<uint16_t>& img, int w, int h) {
    std::vector<uint8_t> b(size_t(w) * h), s(size_t(w) * h);
    MP_UI_CreateMTB(-1, img.data(), b.data(), w, h, nullptr, nullptr, nullptr);
    MP_UI_BlurMTB(-1, 2, w, h, b.data(), s.data());
    return b;
}

// Mean absolute difference of the luminance-like green channel over an inner window.
inline double MeanDiff(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, int w,
                       int x0, int y0, int x1, int y1) {
    double s = 0;
    int64_t n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            s += std::fabs(double(a[(size_t(y) * w + x) * 3 + 1]) - double(b[(size_t(y) * w + x) * 3 + 1]));
            ++n;
        }
    return s / double(n) / 65535.0;
}

using ThreadCountScope = quietra_test::ThreadCountScope;

// Keeps every alignment setting and restores it afterwards; sets quick, test-sized values.
struct AlignSettingsScope {
    int mtb = MP_align_mtb_size, rc = MP_align_rotate_centersteps, zc = MP_align_zoom_centersteps,
        log = MP_UI_GetLogOutput(), scrollRate = MP_align_scroll_abtastrate,
        rotRate = MP_align_rotate_abtastrate, rotRate2 = MP_align_rotate_abtastrate_copy,
        angleSteps = MP_align_rotate_anglesteps, zoomSteps = MP_align_zoom_steps,
        zoomRate = MP_align_zoom_abtastrate, sampleCount = MP_align_sample_count;
    float radius = MP_align_scroll_radius, maxAngle = MP_align_rotate_maxangle,
          zoomPercent = MP_align_zoom_percent, span = MP_align_rotate_centerspan,
          zspan = MP_align_zoom_centerspan;
    AlignSettingsScope() {
        MP_UI_SetLogOutput(0);
        MP_align_mtb_size = 4;
        MP_align_rotate_centersteps = 0;
        MP_align_zoom_centersteps = 0;
    }
    ~AlignSettingsScope() {
        MP_align_mtb_size = mtb;
        MP_align_rotate_centersteps = rc;
        MP_align_zoom_centersteps = zc;
        MP_UI_SetLogOutput(log);
        MP_align_scroll_abtastrate = scrollRate;
        MP_align_rotate_abtastrate = rotRate;
        MP_align_rotate_abtastrate_copy = rotRate2;
        MP_align_rotate_anglesteps = angleSteps;
        MP_align_zoom_steps = zoomSteps;
        MP_align_zoom_abtastrate = zoomRate;
        MP_align_sample_count = sampleCount;
        MP_align_scroll_radius = radius;
        MP_align_rotate_maxangle = maxAngle;
        MP_align_zoom_percent = zoomPercent;
        MP_align_rotate_centerspan = span;
        MP_align_zoom_centerspan = zspan;
    }
};

}  // namespace aligntest
