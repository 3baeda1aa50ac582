// The fire streaks: rising coloured streaks from the picture's own colours towards a flame
// colour.
//
// The local contrast of the picture is reduced first (the local contrast operator at strength 0,
// size 0.2), and the gradient field of the reduced copy is built. The streaks rise, so they are
// traced in the transposed picture (rotated frame: column c = y, row r = x, rows of `height`
// pixels, so a streak moving to lower columns moves up in the picture): the steering channels
// of the gradient data are copied into that frame (RisingSteer; the transposed gradient data for
// float positions), the start colour and length are read from the picture itself (the caller's
// source is never written).
// A streak starts with column velocity -0.8 and row velocity (A - 0.5) + drift, is bent by
// the gradient channels times the steering gain, loses weight by D per step and turns from the
// pixel's colour to the flame colour; its deposits are summed in 32.32 fixed point (the glow is
// the same for any thread count). The glow k (scaled so its largest value is P) is merged twice:
// e = o + b x k x t with t = (1 + b (kr + kg + kb)) / (1 + (or + og + ob)), sharp with b1 and,
// after a five-pass box blur of the glow, with b2 on top of the sharp result.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "StreakCommon.h"
#include "engine/blocks/Blend.h"
#include "engine/blocks/Geometry.h"
#include "engine/imaging/Blur.h"
#include "engine/smooth/LocalContrast.h"

using namespace mp_streak;

namespace {

struct FireJob {
    int32_t width, height;  // picture size; the rotated frame has height columns and width rows
    const uint16_t* src;    // source
    const uint16_t* grad;   // gradient data (channels 0 and 2 rescaled when fixedPoint)
    const uint16_t* tgrad;  // float positions: the transposed gradient data
    RisingSteer steer;      // integer positions: the steering channels in the rotated frame
    const MP_Params* params;
    float W0, D, O, k;      // k: float-position steering gain Gs / 65535
    float G[3];
    int32_t nmax;
    float z;
    bool fixedPoint;
};

// The streak of rotated start (c, r): deposits through tr (window and shared glow).
void FireStart(const FireJob& j, int32_t c, int32_t r, const StreakTracer& tr) {
    const int32_t cols = j.height, rows = j.width;
    // The start cell is picture pixel (r, c).
    const size_t k0 = (size_t(c) * size_t(j.width) + size_t(r)) * 3;
    const uint16_t* g = j.grad + k0;
    float s = (std::fabs(float(g[1]) / 65535.0f - 0.5f) * 2.0f - 0.005f) * j.z * float(rows);
    if (j.params->geometry_needed != 0) s *= MP_calcGeometryMethodOpacity(r, c, j.width, j.height, 9, j.params);
    if (!(s >= 1.0f)) return;
    const float L = std::min(s, float(j.nmax));
    const int32_t n = int32_t(L);
    StreakStart st;
    for (int i = 0; i < 3; ++i) {
        st.c[i] = float(j.src[k0 + i]) * (1.0f / 65535.0f);
        st.dc[i] = (j.G[i] - st.c[i]) * (1.0f / L);
    }
    st.w = j.W0;
    st.D = j.D;
    const float vr0 = (float(g[0]) / 65535.0f - 0.5f) + j.O;
    if (j.fixedPoint) {
        int64_t pc = int64_t(c) << 15, pr = int64_t(r) << 15;
        int64_t vc = -26213, vr = int64_t(vr0 * 32767.0f);
        const RisingSteer steer = j.steer;
        TouchedCells touched;
        for (int32_t i = 0; i < n; ++i) {
            const int64_t C = pc >> 15, R = pr >> 15;
            if (C < 0 || R < 0 || C >= cols || R >= rows) break;
            tr.Deposit(int32_t(C), int32_t(R), st, touched);
            const uint16_t* sv = steer.At(size_t(R), size_t(C));
            vr += int64_t(sv[0]) - 32767;
            vc += int64_t(sv[1]) - 32767;
            pc += vc;
            pr += vr;
            StreakTracer::Step(st);
        }
        tr.win.Include(touched);
        return;
    }
    float fc = float(c), fr = float(r), vc = -0.8f, vr = vr0;
    for (int32_t i = 0; i < n; ++i) {
        if (!(fc > -1.0f && fr > -1.0f && fc < float(cols) && fr < float(rows))) return;
        const int32_t C = int32_t(fc), R = int32_t(fr);
        tr.Deposit(C, R, st);
        const size_t k = (size_t(R) * cols + size_t(C)) * 3;
        vr += (float(j.tgrad[k]) - 32767.0f) * j.k;
        vc += (float(j.tgrad[k + 2]) - 32767.0f) * j.k;
        fc += vc;
        fr += vr;
        StreakTracer::Step(st);
    }
}

// One merge over the picture: o from `base`, the glow of (x, y) at column y, row x of the
// rotated frame times f, e = o + b k t. blend: layer mode and opacity; else e clamped.
void FireMerge(int32_t width, int32_t height, const uint16_t* base, uint16_t* dst, const float* glow, float f,
               float b, bool blend, const MP_LayerSettings& layer) {
    ForTransposedBlocks(width, height, [&](int32_t x, int32_t y) {
        const size_t i = (size_t(y) * width + size_t(x)) * 3;
        const float* kk = glow + (size_t(x) * height + size_t(y)) * 3;
        const MP_Color o = MP_SourceColor(base + i);
        const float kr = kk[0] * f, kg = kk[1] * f, kb = kk[2] * f;
        const float t = (1.0f + b * (kr + kg + kb)) / (1.0f + (o.r + o.g + o.b));
        MP_Color e{o.r + b * kr * t, o.g + b * kg * t, o.b + b * kb * t};
        if (blend) {
            e = MP_calcLayerMethodOpacity(o, e, layer.mode, layer.opacity);
        } else {
            e.r = std::clamp(e.r, 0.0f, 1.0f);
            e.g = std::clamp(e.g, 0.0f, 1.0f);
            e.b = std::clamp(e.b, 0.0f, 1.0f);
        }
        MP_WriteColor(dst + i, e);
    });
}

}  // namespace

int32_t MP_calcPixelFire(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                         MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    std::unique_lock<std::recursive_mutex> lock(MP_EngineLock());
    const size_t px = mp_paint::Pixels(width, height);
    ProgressGuard progress;

    const float ps = StreakPreviewScale(params);
    const float sps = std::sqrt(ps);
    const float p0 = Slider(params->p[0][0]), p1 = Slider(params->p[1][0]), p2 = Slider(params->p[2][0]);
    const float p3 = Slider(params->p[3][0]), p4 = Slider(params->p[4][0]), p5 = Slider(params->p[5][0]);
    FireJob fj{};
    fj.width = width;
    fj.height = height;
    fj.D = 0.989f + 0.01f * std::sqrt(p1) * sps;
    fj.W0 = 0.001f + 0.006f * 2.0f * p2 / sps;
    const float P = p2 * p2 * 10.0f * (ps + 1.0f) + 0.25f;
    const float b1 = 1.0f - 0.5f * p3, b2 = 2.0f * p3;
    fj.O = 1.5f * (2.0f * p4 - 1.0f);
    const float Gs = (p5 + 0.1f) * 0.1f;
    fj.k = Gs / 65535.0f;
    GlowColour(params, 7, fj.G);
    const int32_t r = MP_StreakRadius(params);
    const int32_t g = SmoothRadius(params, p0);
    const int32_t sr = mp_paint::Reach(double(sps * float(width + height) * 0.2f), 0);

    // Every buffer before the first pass: reduced copy F, gradient data and its copy in the
    // rotated frame (integer positions: RisingSteer; float positions: the transposed gradient
    // data), the fixed-point glow and its float form, the tile windows and the luminance map.
    fj.fixedPoint = width < 32767 && height < 32767;
    StreakBuffers buf;
    if (!buf.Allocate(px, true)) return MP_OUTOFMEMORY;
    mp_paint::Buffer<uint16_t> tgrad =
        mp_paint::Allocate<uint16_t>(fj.fixedPoint ? RisingSteer::Values(width, height) : px * 3);
    mp_paint::Buffer<float> glowF = mp_paint::Allocate<float>(px * 3);
    if (!tgrad || !glowF) return MP_OUTOFMEMORY;
    StreakTiles tiles;
    // The streaks rise (towards lower columns of the rotated frame) by up to one column a step:
    // the windows reach that far ahead of their tiles.
    const int32_t nmax = std::min(StepLimit(fj.W0, fj.D), width);
    if (!tiles.Allocate(height, width, nmax)) return MP_OUTOFMEMORY;
    if (!MP_GetScratchBuffer(uint64_t(px) * 4)) return MP_OUTOFMEMORY;

    Stopwatch sw;
    MP_DriverFrame frame(width, height, src, dst, 6, params, StreakRows(8));
    uint16_t* grad = buf.grad.get();
    int32_t rc = RisingStreakField(width, height, src, buf.F.get(), grad, params, r, g, frame, progress, sw);
    if (rc != MP_SUCCESS) return rc;

    // Rotation: rescaled difference channels (neutral 32769) for integer positions, then the
    // gradient data in the rotated frame.
    if (fj.fixedPoint)
        MP_ForStripes(height, [&](int64_t y0, int64_t y1) {
            for (size_t i = size_t(y0) * width * 3, e = size_t(y1) * width * 3; i < e; i += 3)
                for (size_t c : {size_t(0), size_t(2)}) {
                    const float v = (float(grad[i + c]) - 32767.0f) * (1.0f / 65535.0f) * -32767.0f * Gs;
                    grad[i + c] = uint16_t(std::clamp(32769.0f - std::trunc(v), 0.0f, 65535.0f));
                }
        });
    if (fj.fixedPoint) {
        fj.steer.data = tgrad.get();
        fj.steer.Fill(grad, width, height);
    } else {
        TransposeRGB48(width, height, grad, tgrad.get());
        fj.tgrad = tgrad.get();
    }
    sw.Trace("Rotate Buffer");

    fj.src = src;
    fj.grad = grad;
    fj.params = frame.Params();
    fj.nmax = nmax;
    fj.z = std::sqrt(std::sqrt(float(width) * float(height)));
    if (MP_UI_GetAbort()) return MP_ABORTED;
    const StreakTracer tracer{height, width, nullptr, nullptr, buf.glow.get(), 0.0f, 0.0f};
    rc = tiles.Run(tracer, [&fj](int32_t c, int32_t rr, const StreakTracer& tr) { FireStart(fj, c, rr, tr); });
    sw.Trace("calc streaks");
    if (rc != MP_SUCCESS) return rc;
    sw.Trace("rotate Back");

    const double m = GlowMaximum(buf.glow.get(), height, width);
    const float f = m > 0.0 ? float(double(P) / m) : 0.0f;
    {
        const int64_t* q = buf.glow.get();
        float* out = glowF.get();
        MP_ForStripes(width, [&](int64_t y0, int64_t y1) {
            for (size_t i = size_t(y0) * height * 3, e = size_t(y1) * height * 3; i < e; ++i)
                out[i] = GlowValue(q[i], 1.0f);
        });
    }
    sw.TraceValue("normalize glow", f);
    if (MP_UI_GetAbort()) return MP_ABORTED;

    // Base merge into the destination; the second merge builds on it (in place and with
    // separate buffers alike).
    const MP_LayerSettings layer = frame.Layer();
    FireMerge(width, height, src, dst, glowF.get(), f, b1, sr <= 0, layer);
    sw.Trace("merge base");
    if (sr > 0) {
        MP_MT_BlurFloatRGBBufferKernelSize(sr, 5, height, width, glowF.get(), glowF.get(), 12, 12);
        sw.Trace("soften");
        FireMerge(width, height, dst, dst, glowF.get(), f, b2, true, layer);
        sw.Trace("merge");
    }
    return MP_SUCCESS;
}
