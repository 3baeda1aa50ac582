// The smoke streaks: colourless density streaks rising through a smooth pseudo-random flow
// field; the picture turns towards the smoke colour where the density is high.
//
// As the fire streaks, the local contrast is reduced and the gradient field of the reduced copy
// is built; the streaks are traced in the rotated frame (column c = y, row r = x) from every
// second row and column. The flow field holds per pixel (ga, gc) = Sg x (A - 0.5, C - 0.5) of the
// smoothed gradient and (na, nc), sums of six sines whose frequencies come from the engine
// generator after R reseeding rounds (R = trunc(pattern x 100) + 9). A streak of L steps
// deposits w x t (t rising from 0 by 1/L a step) and steers by
//   vr = ((vr + ga) + na q^2) x 0.998,  vc = ((vc + gc) + nc q^2) x 0.998 - (1 - q) x 0.008,
// q = t^2. The density is summed in 32.32 fixed point (the same for any thread count), softened
// by three box passes of size 2 g + 6, and merged: m = max(0, 1 - sqrt(3 a)),
// e = m o + (1 - m) smoke colour, blended by the layer row.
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

struct SmokeJob {
    int32_t width, height;   // picture; the rotated frame has height columns and width rows
    const uint16_t* grad;    // transposed gradient data
    const float* flow;       // rotated frame, (ga, gc, na, nc) per pixel
    const MP_Params* params;
    float W0, D, O;
    int32_t nmax;
    float z;
};

void SmokeStart(const SmokeJob& j, int32_t c, int32_t r, const StreakTracer& tr) {
    if (((c | r) & 1) != 0) return;  // every second row and column
    const int32_t cols = j.height, rows = j.width;
    const uint16_t* g = j.grad + (size_t(r) * cols + size_t(c)) * 3;
    float s = (std::fabs(float(g[1]) / 65535.0f - 0.5f) * 2.0f - 0.001f) * j.z * float(rows);
    if (j.params->geometry_needed != 0) s *= MP_calcGeometryMethodOpacity(r, c, j.width, j.height, 9, j.params);
    if (!(s >= 1.0f)) return;
    const float L = std::min(s, float(j.nmax));
    const int32_t n = int32_t(L);
    const float dt = 1.0f / L;
    float fc = float(c) + 0.5f, fr = float(r) + 0.5f;
    float vr = (float(g[0]) / 65535.0f - 0.5f) + j.O, vc = -0.8f;
    StreakStart st{};
    st.w = j.W0;
    float t = 0.0f;
    TouchedCells touched;
    for (int32_t i = 0; i < n; ++i) {
        if (!(fc >= 0.0f && fc < float(cols) && fr >= 0.0f && fr < float(rows))) break;
        const int32_t C = int32_t(fc), R = int32_t(fr);
        st.c[0] = t;
        tr.Deposit(C, R, st, touched);
        const float q = t * t;
        const float* f = j.flow + (size_t(R) * cols + size_t(C)) * 4;
        vr = ((vr + f[0]) + f[2] * q * q) * 0.998f;
        vc = ((vc + f[1]) + f[3] * q * q) * 0.998f - (1.0f - q) * 0.008f;
        fc += vc;
        fr += vr;
        st.w = st.w * j.D;
        t += dt;
    }
    tr.win.Include(touched);
}

}  // namespace

int32_t MP_calcPixelSmoke(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                          MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    std::unique_lock<std::recursive_mutex> lock(MP_EngineLock());
    const size_t px = mp_paint::Pixels(width, height);
    ProgressGuard progress;

    const float ps = StreakPreviewScale(params);
    const float sps = std::sqrt(ps);
    const float p0 = Slider(params->p[0][0]), p2 = Slider(params->p[2][0]), p3 = Slider(params->p[3][0]);
    const float p4 = Slider(params->p[4][0]), p5 = Slider(params->p[5][0]), p6 = Slider(params->p[6][0]);
    SmokeJob sj{};
    sj.width = width;
    sj.height = height;
    sj.D = 0.989f + 0.01f * std::sqrt(0.5f) * sps;
    const float dens = 1.2f * p2;
    sj.W0 = 0.001f + 0.006f * 2.0f * (dens * dens) / sps;
    sj.O = 1.5f * (2.0f * p3 - 1.0f);
    const float Sg = (p4 + 0.1f) * 0.2f;
    const float U = p5 + 0.1f;
    const int32_t R = int32_t(p6 * 100.0f) + 9;
    const float smoke[3] = {Slider(params->p[7][2]), Slider(params->p[7][3]), Slider(params->p[7][4])};
    const int32_t r = MP_StreakRadius(params);
    const int32_t g = SmoothRadius(params, p0);

    // Every buffer before the first pass.
    StreakBuffers buf;
    if (!buf.Allocate(px, true)) return MP_OUTOFMEMORY;
    mp_paint::Buffer<uint16_t> tgrad = mp_paint::Allocate<uint16_t>(px * 3);
    mp_paint::Buffer<float> flow = mp_paint::Allocate<float>(px * 4);
    mp_paint::Buffer<float> density = mp_paint::Allocate<float>(px);
    const size_t tableRows = size_t(width) + size_t(height);
    mp_paint::Buffer<float> table = mp_paint::Allocate<float>(tableRows * 6);
    if (!tgrad || !flow || !density || !table) return MP_OUTOFMEMORY;
    StreakTiles tiles;
    // The streaks rise (towards lower columns of the rotated frame) by up to one column a step:
    // the windows reach that far ahead of their tiles.
    if (!tiles.Allocate(height, width, std::min(StepLimit(sj.W0, sj.D), width))) return MP_OUTOFMEMORY;
    if (!MP_GetScratchBuffer(uint64_t(px) * 4)) return MP_OUTOFMEMORY;

    Stopwatch sw;
    MP_DriverFrame frame(width, height, src, dst, 6, params, StreakRows(8));
    uint16_t* grad = buf.grad.get();
    int32_t rc = RisingStreakField(width, height, src, buf.F.get(), grad, params, r, g, frame, progress, sw);
    if (rc != MP_SUCCESS) return rc;

    // Flow field: frequencies from the reseeded generator, the sine table, then per pixel.
    const float e = 3.1415927f * U / float(width + height);
    MP_SetRandomSeed(0x12345678u);
    for (int32_t i = 0; i < R; ++i) {
        const uint32_t a = uint32_t(MP_Random()), b = uint32_t(MP_Random());
        MP_SetRandomSeed(a * 65536u + b);
    }
    static const float kC[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
    float fq[6];
    for (int i = 0; i < 6; ++i) fq[i] = (float(MP_Random() % 32767) / 32767.0f + 1.5f) * kC[i] * e;
    float* T = table.get();
    for (size_t jj = 0; jj < tableRows; ++jj) {
        const float j = float(jj);
        float* t = T + jj * 6;
        t[0] = -std::sin(j * fq[0]);
        t[1] = std::cos(j * fq[1]);
        t[2] = std::sin(j * fq[2]);
        t[3] = std::cos(j * fq[3]);
        t[4] = std::sin(j * fq[4]);
        t[5] = std::cos(j * fq[5]);
    }
    float* fl = flow.get();
    ForTransposedBlocks(width, height, [&](int32_t x, int32_t y) {
        const uint16_t* gp = grad + (size_t(y) * width + size_t(x)) * 3;
        const float* ts = T + size_t(x + y) * 6;
        const float* td = T + size_t(int64_t(x) - y + height) * 6;
        float* o = fl + (size_t(x) * height + size_t(y)) * 4;
        o[0] = Sg * (float(gp[0]) / 65535.0f - 0.5f);
        o[1] = Sg * (float(gp[2]) / 65535.0f - 0.5f);
        const float sa = ts[0] + td[1] + td[2];
        const float sc = ts[4] + td[3] + ts[5];
        o[2] = sa * 0.333f * U * 1.4f;
        o[3] = (sc * 0.333f - 0.2f) * U * 1.4f;
    });
    sw.Trace("create alldata vector field");

    // Rotation of the gradient data (not rescaled); the streaks read only it and the flow.
    TransposeRGB48(width, height, grad, tgrad.get());
    sw.Trace("Rotate Buffer");

    sj.grad = tgrad.get();
    sj.flow = fl;
    sj.params = frame.Params();
    sj.nmax = std::min(StepLimit(sj.W0, sj.D), width);
    sj.z = std::sqrt(std::sqrt(float(width) * float(height)));
    if (MP_UI_GetAbort()) return MP_ABORTED;
    const StreakTracer tracer{height, width, nullptr, nullptr, buf.glow.get(), 0.0f, 0.0f};
    rc = tiles.Run(tracer, [&sj](int32_t c, int32_t rr, const StreakTracer& tr) { SmokeStart(sj, c, rr, tr); });
    sw.Trace("calc streaks");
    if (rc != MP_SUCCESS) return rc;
    sw.Trace("rotate Back");

    // Softened density, then the merge.
    {
        const int64_t* q = buf.glow.get();
        float* out = density.get();
        MP_ForStripes(width, [&](int64_t y0, int64_t y1) {
            for (size_t i = size_t(y0) * height, end = size_t(y1) * height; i < end; ++i)
                out[i] = GlowValue(q[i * 3], 1.0f);
        });
    }
    MP_BlurFloatBufferKernelSize(2 * g + 6, 3, height, width, density.get(), density.get(), 4, 4);
    sw.Trace("soften");
    if (MP_UI_GetAbort()) return MP_ABORTED;
    const MP_LayerSettings layer = frame.Layer();
    const float* dn = density.get();
    ForTransposedBlocks(width, height, [&](int32_t x, int32_t y) {
        const size_t i = (size_t(y) * width + size_t(x)) * 3;
        const float a = dn[size_t(x) * height + size_t(y)];
        float m = 1.0f - std::sqrt(std::max(0.0f, 3.0f * a));
        if (m < 0.0f) m = 0.0f;
        const MP_Color o = MP_SourceColor(src + i);
        const MP_Color ef{m * o.r + (1.0f - m) * smoke[0], m * o.g + (1.0f - m) * smoke[1],
                          m * o.b + (1.0f - m) * smoke[2]};
        MP_WriteColor(dst + i, MP_calcLayerMethodOpacity(o, ef, layer.mode, layer.opacity));
    });
    sw.Trace("merge");
    return MP_SUCCESS;
}
