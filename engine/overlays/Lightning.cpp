// Lightning: a recursive bolt generator walks from the start point towards the end point in
// steps of 1/sqrt(2) pixel with a random wiggle, stamps soft discs of the bolt colour into a
// float light image and spawns thinner, shorter branches at random. The light image is added
// to the picture, blurred, added again with a gain as a glow, and mixed with the source by the
// layer mode and opacity.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "DrawnOverlays.h"
#include "OverlayCommon.h"
#include "engine/core/Progress.h"
#include "engine/imaging/Blur.h"

using namespace mp_overlays;

namespace {

mp_drawn::FlashStats g_lastStats;

// A float position converted to a pixel index; positions far outside the picture (the walk can
// drift) give a value that is outside it as well, never an out-of-range conversion.
inline int32_t PixelOf(float v) {
    if (!(v == v)) return -1000000;
    if (v > 1.0e8f) return 1000000000;
    if (v < -1.0e8f) return -1000000000;
    return static_cast<int32_t>(v);
}

struct Bolt {
    float* light = nullptr;  // width x height x 3 floats
    int32_t width = 0;
    int32_t height = 0;
    float sf = 1.0f;  // sqrt(preview scaling factor): positions are pixels x sf
    float red = 0, green = 0, blue = 0;
    const MP_Params* params = nullptr;  // prepared record (geometry)
    int32_t nesting = 0;
    mp_drawn::FlashStats stats;

    // One generator call (main = true for the bolt itself).
    void Walk(bool main, float b, float c, float d, float e, float f, float g, float x, float y, float dx,
              float dy) {
        ++nesting;
        if (nesting > stats.maxNesting) stats.maxNesting = nesting;
        const float dx0 = dx, dy0 = dy, f0 = f, d0 = d;
        if (d < 0.001f || !(c > 0.0f)) {
            --nesting;
            return;
        }
        const float L = 1.0f / sf;
        for (;;) {
            ++stats.steps;
            const int32_t cx = PixelOf(L * x), cy = PixelOf(L * y);
            const bool inside = cx >= 0 && cx < width && cy >= 0 && cy < height;
            float v = 1.0f;
            if (params->geometry_needed != 0 && inside)
                v = MP_calcGeometryMethodOpacity(cx, cy, width, height, 9, params);
            const float W = c * v;
            float I = d;
            if (main && d > 0.95f * d0) I = d * (d0 - d) / (0.05f * d0);
            Stamp(cx, cy, W, c, I);

            x += dx;
            y += dy;
            const float z = d * 0.5f + 0.5f;
            const int32_t r1 = (MP_Random() & 0x7FFF) - 16384;
            dx = dx + float(r1) / 16384.0f * 0.5f * z * b * sf;
            dx = dx * 0.875f + dx0 * 0.125f;
            const int32_t r2 = (MP_Random() & 0x7FFF) - 16384;
            dy = dy + float(r2) / 16384.0f * 0.5f * z * b * sf;
            dy = dy * 0.875f + dy0 * 0.125f;
            d = d - e;
            f = f + g;
            if (nesting < mp_drawn::kFlashMaxNesting) {
                const int32_t r3 = MP_Random() & 0x7FFF;
                // The step budget bounds the branching: a branch spawns branches of its own,
                // so the number of steps grows quickly with the branching slider.
                if (float(r3) < std::trunc(f * 32767.0f) && stats.steps < mp_drawn::kFlashStepBudget) {
                    const int32_t r4 = MP_Random() & 0x7FFF;
                    const float s = float(r4) / 32767.0f * 0.25f + 0.5f;
                    ++stats.branches;
                    Walk(false, b, c * s, d * s, 0.001f, f0, g, x, y, (dx + dx0) / 2.0f, (dy + dy0) / 2.0f);
                }
            }
            if (d < 0.001f) break;
            if (stats.steps >= 4 * mp_drawn::kFlashStepBudget) break;  // a walk that never ends
        }
        --nesting;
    }

    // The soft disc k = (1 - q)^4, q = r^2 / W^2, of intensity I about (cx, cy).
    void Stamp(int32_t cx, int32_t cy, float W, float c, float I) const {
        const int32_t R = PixelOf(W);
        if (!(R >= 1 || c < 1.0f)) return;  // the geometry thinned the bolt away here
        if (!(W > 0.0f)) return;           // nothing left of a sub-pixel bolt
        if (cx + R < 0 || cx - R >= width || cy + R < 0 || cy - R >= height) return;
        const float W2 = W * W;
        for (int32_t py = std::max(0, cy - R); py <= std::min(height - 1, cy + R); ++py) {
            for (int32_t px = std::max(0, cx - R); px <= std::min(width - 1, cx + R); ++px) {
                const float q = float((py - cy) * (py - cy) + (px - cx) * (px - cx)) / W2;
                if (!(q < 1.0f)) continue;
                float k = 1.0f - q;
                k = k * k;
                k = k * k;
                float* l = light + (size_t(py) * size_t(width) + size_t(px)) * 3;
                l[0] += I * red * k;
                l[1] += I * green * k;
                l[2] += I * blue * k;
            }
        }
    }
};

// v = sample / 65535 + gain x light, at most 1, stored truncated.
void AddLight(const uint16_t* src, uint16_t* dst, const float* light, float gain, int32_t width, int32_t height) {
    MP_ForBlocks(height, 0, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const size_t off = size_t(y) * size_t(width) * 3;
            for (size_t i = 0; i < size_t(width) * 3; ++i) {
                float v = float(src[off + i]) / 65535.0f + gain * light[off + i];
                if (v > 1.0f) v = 1.0f;
                dst[off + i] = MP_FloatToSample(v);
            }
        }
    });
}

void Timing(const char* fmt, double& stamp) {
    if (MP_UI_GetLogOutput()) std::printf(fmt, MP_GetElapsedMs(stamp));
    stamp = MP_GetTimeStamp();
}

}  // namespace

namespace mp_drawn {
FlashStats LastFlashStats() {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    return g_lastStats;
}
}  // namespace mp_drawn

MP_OVERLAY_ROUTINE(MP_calcPixelFlash) {
    (void)srcBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float psf = PreviewScale(params);
    const float c = psf * (15.0f * Slider(params->p[0][0]) + 1.0f);
    const float d0 = Slider(params->p[1][0]);
    const float g = float(std::pow(double(Slider(params->p[2][0])), 1.5)) * 0.00007f;
    const float glow = Slider(params->p[3][0]);
    const int32_t kernel = int32_t(float(std::min(width, height)) * 0.45f * glow * psf);
    const float b = 2.0f * Slider(params->p[4][0]);
    const int32_t rounds = int32_t(1000.0f * Slider(params->p[5][0]));
    float pt[4];
    for (int i = 0; i < 4; ++i) pt[i] = Slider(params->p[6][i]) * 1.04f - 0.02f;

    size_t pixels = 0, lightBytes = 0;
    if (__builtin_mul_overflow(size_t(width), size_t(height), &pixels) ||
        __builtin_mul_overflow(pixels, size_t(12), &lightBytes))
        return MP_OUTOFMEMORY;
    auto* light = static_cast<float*>(MP_GetScratchBuffer(uint64_t(lightBytes)));
    if (!light) {
        MP_ReportProgress(1.0, 1.0);
        return MP_OUTOFMEMORY;
    }
    MP_OperatorRows rows;
    rows.layerRow = 8;
    rows.geometryRow = 9;
    rows.progressStep = 0;
    rows.outputBlock = true;  // the work image; the source is only read
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) {
        MP_ReportProgress(1.0, 1.0);
        return rc;
    }
    uint16_t* work = frame.Output();

    double stamp = MP_GetTimeStamp();
    std::memset(light, 0, lightBytes);
    Timing("%8.2f ms Clear Buffer\r\n", stamp);

    MP_SetRandomSeed(0x12345678u);
    for (int32_t i = 0; i < rounds; ++i) {
        const uint32_t r1 = uint32_t(MP_Random()), r2 = uint32_t(MP_Random());
        MP_SetRandomSeed((r1 << 16) + r2);
    }

    Bolt bolt;
    bolt.light = light;
    bolt.width = width;
    bolt.height = height;
    bolt.sf = SqrtF(psf);
    bolt.red = Slider(params->p[7][2]);
    bolt.green = Slider(params->p[7][3]);
    bolt.blue = Slider(params->p[7][4]);
    bolt.params = frame.Params();
    const float sf = bolt.sf;
    const float x1 = sf * pt[0], y1 = sf * pt[1], x2 = sf * pt[2], y2 = sf * pt[3];
    const float Dx = (x2 - x1) * float(width), Dy = (y2 - y1) * float(height);
    const float len = SqrtF(Dx * Dx + Dy * Dy);
    // A start equal to the end gives no direction: no bolt is drawn.
    if (len > 0.0f) {
        const float step = (sf / SqrtF(2.0f)) / len;
        bolt.Walk(true, b, c, d0, 0.5f * sf / len, 0.0f, g, x1 * float(width), y1 * float(height), Dx * step,
                  Dy * step);
    }
    g_lastStats = bolt.stats;
    Timing("%8.2f ms Calc Streaks\r\n", stamp);
    MP_ReportProgress(0.1, 1.0);

    AddLight(src, work, light, 1.0f, width, height);
    Timing("%8.2f ms Add Streaks to Image\r\n", stamp);
    MP_ReportProgress(0.2, 1.0);

    MP_MT_BlurFloatRGBBufferKernelSize(kernel, 5, width, height, light, light, 12, 12);
    Timing("%8.2f ms gauss-soften Aura\r\n", stamp);
    AddLight(work, work, light, 16.0f * glow, width, height);
    Timing("%8.2f ms Add Aura to Image\r\n", stamp);
    MP_ReportProgress(0.9, 1.0);

    if (frame.Blending()) {
        MP_BlendPassJob job;
        job.base = src;
        job.effect = work;
        job.output = work;
        job.width = width;
        job.height = height;
        job.layerMode = frame.Layer().mode;
        job.opacity = frame.Layer().opacity;
        job.geometryRow = -1;  // the geometry thinned the bolt instead
        rc = MP_RunBlendPass(job, frame.Params(), 0);
        if (rc != MP_SUCCESS) {
            MP_ReportProgress(1.0, 1.0);
            return rc;
        }
    }
    rc = frame.Finish();
    MP_ReportProgress(1.0, 1.0);
    return rc;
}
