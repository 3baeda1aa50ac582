// Test pictures and engine start-up that the benchmark programs share.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/EngineStartup.h"
#include "engine/core/TaskPool.h"
#include "engine/textures/TextureGenerator.h"

namespace bench {

constexpr int kW = 6000, kH = 4000;  // 24 MP

// A noisy vertical gradient with bright column bands: channel c is base + slope * y / h, plus
// 9000 in the first 300 of every 997 columns, plus 2500 c, plus Gaussian noise of sigma 1500
// (seed 7), clamped to 16 bits. RGB48.
inline std::vector<uint16_t> NoisyGradient(int w, int h, float base, float slope) {
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    std::mt19937 rng(7);
    std::normal_distribution<float> n(0.0f, 1500.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const float v = base + slope * float(y) / float(h) + (x % 997 < 300 ? 9000.0f : 0.0f) + 2500.0f * c;
                p[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                    uint16_t(std::fmin(65535.0f, std::fmax(0.0f, v + n(rng))));
            }
    return p;
}

// Smooth colour ramps with fine texture: red ramps across, green down, blue a sine pattern,
// each with a little noise from a linear congruential generator (seed 7). RGB48.
inline std::vector<uint16_t> TexturedRamps(int w, int h) {
    std::vector<uint16_t> img(size_t(w) * size_t(h) * 3);
    uint32_t s = 7;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            uint16_t* d = &img[(size_t(y) * size_t(w) + size_t(x)) * 3];
            const int n = int(s >> 24) - 128;
            d[0] = uint16_t(std::clamp(int(int64_t(x) * 60000 / w) + n * 20, 0, 65535));
            d[1] = uint16_t(std::clamp(int(int64_t(y) * 60000 / h) + n * 20, 0, 65535));
            d[2] = uint16_t(std::clamp(30000 + int(20000 * std::sin(x * 0.01) * std::cos(y * 0.013)), 0, 65535));
        }
    return img;
}

// A picture with its size.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint16_t> px;
};

// 6000 x 4000: gradients, hard edges, a fine texture and Gaussian noise of sigma 2000 (seed 1),
// made once.
inline const Picture& Scene() {
    static const Picture p = [] {
        Picture q;
        q.w = 6000;
        q.h = 4000;
        q.px.resize(size_t(q.w) * q.h * 3);
        std::mt19937 rng(1);
        std::normal_distribution<float> n(0.0f, 2000.0f);
        for (int y = 0; y < q.h; ++y)
            for (int x = 0; x < q.w; ++x) {
                const float u = float(x) / q.w, v = float(y) / q.h;
                const float base = 15000.0f + 30000.0f * v + (u > 0.3f && u < 0.6f ? 12000.0f : 0.0f) +
                                   (v > 0.8f ? 4000.0f * std::sin(u * 400.0f) : 0.0f);
                for (int c = 0; c < 3; ++c)
                    q.px[(size_t(y) * q.w + x) * 3 + c] =
                        uint16_t(std::fmin(65535.0f, std::fmax(0.0f, base + 3000.0f * c + n(rng))));
            }
        return q;
    }();
    return p;
}

// Starts the engine once on the whole pool and fills the program's own textures.
inline void InitEngineWithTextures() {
    static const bool done = [] {
        MP_UI_InitEngine(nullptr, MP_MT_PoolThreadCount());
        MP_FillSystemTextures();
        return true;
    }();
    (void)done;
}

}  // namespace bench
