// Polar light: an aurora curtain of vertical rays along a wavy path between two points. Each
// ray is faint at its top and brightest near its lower end; its length and vertical position
// wander along the path and the curtain fades out toward both ends. The source is copied into
// the destination and the rays are added there in one colour.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "DrawnOverlays.h"
#include "OverlayCommon.h"

using namespace mp_overlays;

namespace {

// Ray profile from the top of a ray to its bottom.
constexpr int32_t kProfile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};
constexpr float kWaveScale[9] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};

struct Curtain {
    int32_t width = 0, height = 0;
    float V = 1.0f;
    float f[9] = {};
    float N = 0, h = 0, o = 0;
    float x1 = 0, y1 = 0, DX = 0, DY = 0;

    struct Ray {
        float a = 0;   // wave angle
        float X = 0;   // column (float)
        int32_t K = 0; // column index
        int32_t L = 1; // length in rows
        int32_t top = 0;
    };

    // The geometry of step n; the entry point and the workers use this one evaluation, so the
    // row range the entry point finds holds every row a worker draws.
    Ray Step(int32_t n) const {
        Ray r;
        const float s = float(n) / V;
        r.a = s * 3.1415927f * N;
        r.X = x1 + DX * s + 0.05f * DX * std::sin(r.a * f[0]) + 0.03f * DX * std::sin(r.a * f[1]);
        r.K = r.X > -1.0e9f && r.X < 1.0e9f ? int32_t(r.X) : -1000000000;
        const int32_t Yb = int32_t(y1 + DY * s);
        const float len = (0.1f * std::sin(r.a * f[2]) + 0.05f * std::sin(r.a * f[3]) + 0.7f) * float(height) * h *
                          (1.0f - 0.8f * float(Yb) / float(height));
        r.L = std::max(1, len > 0.0f ? int32_t(std::min(len, 1.0e9f)) : 0);
        const int32_t Yc =
            Yb + int32_t(0.5f * N * (0.05f * DY * std::sin(r.a * f[7]) + 0.03f * DY * std::sin(r.a * f[8])));
        r.top = Yc - (r.L >> 1);
        return r;
    }
};

void DrawRows(const Curtain& cu, uint16_t* dst, const float colour[3], int32_t rowA, int32_t rowB) {
    const int32_t width = cu.width;
    float last = cu.DX > 0.0f ? -1.0e9f : (cu.DX < 0.0f ? 1.0e9f : 0.0f);
    const float half = cu.V / 2.0f;
    for (int32_t n = 0; float(n) < cu.V; ++n) {
        const Curtain::Ray r = cu.Step(n);
        // A path that loops back never paints its columns twice.
        if (!((cu.DX > 0.0f && r.X > last) || (cu.DX < 0.0f && r.X < last) || cu.DX == 0.0f)) continue;
        if (!(r.K >= 1 && r.K < width - 1)) continue;
        last = r.X;
        const float e = std::fabs(half - float(n)) / half;
        const float P = (0.1f * std::sin(r.a * cu.f[5]) + 0.15f * std::sin(r.a * cu.f[4]) +
                         0.05f * std::sin(r.a * cu.f[6]) + 0.4f) *
                        (1.0f - e * e);
        if (!(P * cu.o > 0.05f)) continue;
        const float t = r.X - float(r.K);
        int32_t w0[3], w1[3];
        for (int c = 0; c < 3; ++c) {
            w0[c] = int32_t(colour[c] * cu.o * P * 256.0f * (1.0f - t));
            w1[c] = int32_t(colour[c] * cu.o * P * 256.0f * t);
        }
        const int32_t j0 = std::max(0, rowA - r.top), j1 = std::min(r.L, rowB - r.top);
        const float scale = 12.0f / float(r.L);
        for (int32_t j = j0; j < j1; ++j) {
            const float pos = float(j) * scale;
            const int32_t i = std::min(11, int32_t(pos));
            const int32_t q = int32_t((pos - float(i)) * 256.0f);
            const int32_t pr = kProfile[i] * (256 - q) + kProfile[i + 1] * q;
            uint16_t* p = dst + (size_t(r.top + j) * size_t(width) + size_t(r.K)) * 3;
            for (int c = 0; c < 3; ++c) {
                p[c] = uint16_t(std::min(65535, int32_t(p[c]) + ((pr * w0[c]) >> 16)));
                p[3 + c] = uint16_t(std::min(65535, int32_t(p[3 + c]) + ((pr * w1[c]) >> 16)));
            }
        }
    }
}

}  // namespace

MP_OVERLAY_ROUTINE(MP_calcPixelPolarLight) {
    (void)srcBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    Curtain cu;
    cu.width = width;
    cu.height = height;
    cu.o = Slider(params->p[0][0]) * 5.0f * 5.0f;
    cu.h = Slider(params->p[1][0]);
    cu.N = Slider(params->p[2][0]) * 0.7f;
    const float variant = Slider(params->p[3][0]) * 100.0f;
    cu.x1 = Slider(params->p[4][0]) * float(width);
    cu.y1 = Slider(params->p[4][1]) * float(height);
    cu.DX = Slider(params->p[4][2]) * float(width) - cu.x1;
    cu.DY = Slider(params->p[4][3]) * float(height) - cu.y1;
    cu.V = std::max(1.0f, 10.0f * SqrtF(cu.DX * cu.DX + cu.DY * cu.DY));
    const float colour[3] = {Slider(params->p[5][2]), Slider(params->p[5][3]), Slider(params->p[5][4])};

    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    const size_t bytes = size_t(width) * size_t(height) * 6;
    auto* saved = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(bytes)));
    if (!saved) return MP_OUTOFMEMORY;
    std::memcpy(saved, src, bytes);
    if (dst != src) std::memcpy(dst, src, bytes);

    MP_SetRandomSeed(0x12345678u);
    for (int32_t i = 0; float(i) < variant; ++i) {
        const uint32_t r1 = uint32_t(MP_Random()), r2 = uint32_t(MP_Random());
        MP_SetRandomSeed((r1 << 15) + r2);
    }
    for (int i = 0; i < 9; ++i) cu.f[i] = (float(MP_Random()) / 26384.0f + 1.0f) * kWaveScale[i];

    // Rows the curtain can touch.
    int64_t first = height, last = 0;
    for (int32_t n = 0; float(n) < cu.V; ++n) {
        const Curtain::Ray r = cu.Step(n);
        if (r.K < 0 || r.K >= width) continue;
        first = std::min<int64_t>(first, r.top);
        last = std::max<int64_t>(last, int64_t(r.top) + r.L);
    }
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, height);
    if (first < last) {
        const int32_t f0 = int32_t(first);
        MP_ForStripes(last - first, [&](int32_t y0, int32_t y1) { DrawRows(cu, dst, colour, f0 + y0, f0 + y1); });
    }

    if (frame.Blending()) {
        MP_BlendPassJob job;
        job.base = saved;
        job.effect = dst;
        job.output = dst;
        job.width = width;
        job.height = height;
        job.layerMode = frame.Layer().mode;
        job.opacity = frame.Layer().opacity;
        job.geometryRow = 7;
        rc = MP_RunBlendPass(job, frame.Params(), 0);
        if (rc != MP_SUCCESS) return rc;
    }
    return frame.Finish();
}
