// The local tone-mapping frame: module tables, the run preparation (kernel reach, luminance
// plane, spatial weights, curve tables) and the per-pixel tone compression and damping steps.
#include "ToneMapFrame.h"

#include <algorithm>
#include <cmath>

#include "ToneMap.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Lut.h"
#include "engine/blocks/Spline.h"
#include "engine/blocks/Tables.h"
#include "engine/denoising/DenoiseTables.h"

namespace mp_tm {
namespace {
// Holds the range weights 1/(i/65535 + 0.001), indexed by the luminance difference of two samples.
// For example, d = 0 gives 1000 and d = 65535 gives about 0.999, so a neighbour that differs
// strongly counts about a thousand times less in the window sums.
float g_range[MP_TABLE_SIZE];
// Holds sqrt(i/65535). Accumulate reads it as Q[dk], with the sign of Lc - Lk, for the signed root
// sum.
float g_root[MP_TABLE_SIZE];
// Holds the masking value per centre luminance. Chain reads it as S[mi] to mix the effect with the
// source colour.
float g_mask[MP_TABLE_SIZE];
float g_logRatio[MP_TABLE_SIZE];
float g_power[MP_TABLE_SIZE];
float g_iterGain[MP_TABLE_SIZE];

// The upper bound is MP_TABLE_SIZE itself because callers pass a half-open range, so any end
// beyond the table writes nothing past it.
int32_t ClampRange(int32_t v) { return std::clamp(v, 0, MP_TABLE_SIZE); }
}  // namespace

float* RangeTable() { return g_range; }
float* RootTable() { return g_root; }
float* MaskTable() { return g_mask; }
float* LogRatioTable() { return g_logRatio; }
float* PowerTable() { return g_power; }
float* IterGainTable() { return g_iterGain; }

void TablesR(int32_t first, int32_t end) {
    first = ClampRange(first);
    end = ClampRange(end);
    // The float divide happens per entry; the 0.001 keeps entry 0 finite.
    for (int32_t i = first; i < end; ++i) g_range[i] = 1.0f / (float(i) * MP_INV65535 + 0.001f);
}

// The six even-indexed values of row 5 go first and the six odd-indexed values after, in the order
// MP_cubicSplineTable takes them.
void TablesS(int32_t first, int32_t end, const MP_Params* p) {
    first = ClampRange(first);
    end = ClampRange(end);
    // An empty or inverted range after clamping leaves the table as it was.
    if (end <= first) return;
    const float* s = p->p[5];
    MP_cubicSplineTable(first, end, g_mask, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7],
                        s[9], s[11]);
}

void TablesRQS(int32_t first, int32_t end, const MP_Params* p) {
    TablesR(first, end);
    for (int32_t i = ClampRange(first); i < ClampRange(end); ++i)
        g_root[i] = float(std::sqrt(double(float(i) * MP_INV65535)));
    TablesS(first, end, p);
}

// With lc = 0.5, v = 0.505, and with L0 = 0.8, a = 0.305 and f ≈ 0.604, so each channel moves 60%
// of the way to its table value. Pixels with L0 <= 1 - v, or a NaN a, come back unchanged.
MP_Color ToneCompress(MP_Color c, float L0, float lc, const float* TC) {
    const float v = lc * 0.99f + 0.01f;
    const float a = L0 - (1.0f - v);
    if (!(a > 0.0f)) return c;
    const float f = a / v, g = 1.0f - f;
    return MP_Color{TC[Index16(c.r * 65535.0f)] * f + c.r * g, TC[Index16(c.g * 65535.0f)] * f + c.g * g,
                    TC[Index16(c.b * 65535.0f)] * f + c.b * g};
}

// delta = ((0.5 - L0)·2)^6 is 0 at L0 = 0.5, where the result is eff·l + base·(1 - l). It is 1 at
// L0 = 0 or 1, where only base remains. With an effect luminance of 0.5 and k = 0.7, l = 0.65.
MP_Color DampDark(MP_Color base, MP_Color eff, float lumr, float lumg, float lumb, float k, float L0) {
    float f = lumr * eff.r + lumg * eff.g + lumb * eff.b;
    f = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
    const float l = 1.0f - f * k;
    float t = (0.5f - L0) * 2.0f;
    t = t * t * t;
    const float delta = t * t;
    const float wb = delta + (1.0f - delta) * (1.0f - l);
    const float we = (1.0f - delta) * l;
    return MP_Color{base.r * wb + eff.r * we, base.g * wb + eff.g * we, base.b * wb + eff.b * we};
}

// The plane and guide buffers are owned through the caller's unique_ptrs, so they live through the
// pixel pass. An MP_OUTOFMEMORY return leaves run only partly filled.
int32_t PrepareRun(MP_DriverFrame& frame, const Setup& setup, Run& run, std::unique_ptr<uint16_t[]>& plane,
                   std::unique_ptr<uint16_t[]>& guide) {
    MP_Params* p = frame.Params();
    const int32_t w = frame.Width(), h = frame.Height();
    // The half size stays within the reach of the spatial weight table and lx (1..500).
    const MP_KernelReach reach = MP_CalcKernelReach(p->p[0][0], 500.0f, p, MP_MAX_TM_KERNELSIZE);
    run.C = std::clamp(reach.radius, 1, MP_MAX_TM_KERNELSIZE);
    run.step = std::max(1, reach.step);
    run.width = w;
    run.height = h;
    run.src = frame.Source();
    run.params = p;
    run.panorama = MP_UI_GetPanoramaMode() == 1;
    run.s = setup.s;
    run.lc = p->p[2][0];
    run.lumr = p->lumr;
    run.lumg = p->lumg;
    run.lumb = p->lumb;
    const float C = float(run.C);
    // With C = 10, the Gaussian factor is 65535/200 = 327.675; the other factor is 1/100.
    const float x = setup.gaussWeights ? 65535.0f / (2.0f * C * C) : 1.0f / (C * C);
    // Columns of W that a window row may read: the runner's lx can exceed C by the step
    // alignment and the odd half widths.
    run.lxLimit = std::clamp(std::max<int32_t>(run.C, p->lx_max), 1, MP_MAX_TM_KERNELSIZE);

    // The count is computed in size_t so that width times height cannot overflow int32.
    const size_t pixels = size_t(w) * size_t(h);
    uint16_t* lum = setup.plane;
    if (!lum) {
        plane = TryAlloc<uint16_t>(pixels);
        if (!plane) return MP_OUTOFMEMORY;
        lum = plane.get();
    }
    uint16_t* gd = nullptr;
    if (MP_UI_GetOptionBits() > 0) {
        // The guide image serves only the option-bit branch: it is had only then.
        gd = setup.guide;
        if (!gd) {
            guide = TryAlloc<uint16_t>(pixels * 3);
            if (!guide) return MP_OUTOFMEMORY;
            gd = guide.get();
        }
        MP_calcChromaticityPrePass(p->p[0][0], run.src, gd, w, h);
        run.guided = true;
    }
    run.plane = lum;
    run.guide = gd;

    if (run.guided) {
        const uint16_t* s = run.src;
        MP_ForStripes(h, [&](int32_t y0, int32_t y1) {
            for (size_t i = size_t(y0) * size_t(w); i < size_t(y1) * size_t(w); ++i) {
                // The guide scales each channel by g/32768 before the sum. A guide of 32768 on all
                // three channels gives s0 + s1 + s2.
                const int64_t v = (int64_t(s[3 * i]) * gd[3 * i] + int64_t(s[3 * i + 1]) * gd[3 * i + 1] +
                                   int64_t(s[3 * i + 2]) * gd[3 * i + 2]) >> 15;
                lum[i] = MP_ClampSampleInt(v);
            }
        });
    } else {
        SDeNoiseWorkerJob job;
        job.width = w;
        job.src = run.src;
        job.lumplane = lum;
        TaskFuncParams task;
        task.params = p;
        task.data = &job;
        MP_FrameStripePass(MP_calcLuminancePlane, task, h);
    }

    SDeNoiseWorkerJob wjob;
    wjob.radius = run.lxLimit;
    wjob.distancescale = x;
    TaskFuncParams wtask;
    wtask.params = p;
    wtask.data = &wjob;
    // The table is built as rows -C..C with lxLimit columns. W points at the entry (0,0), so
    // negative offsets index backwards from it.
    MP_FrameKernelRowPass(MP_calcDistanceWeightTable, wtask, run.C);
    run.W = &MP_DistanceWeight(0, 0);
    if (setup.fixed3x3) {
        run.w3[0] = 1.0f;
        run.w3[1] = 0.999985f;
        run.w3[2] = 0.999969f;
    } else {
        run.w3[0] = MP_DistanceWeight(0, 0);
        run.w3[1] = MP_DistanceWeight(-1, 0);
        run.w3[2] = MP_DistanceWeight(-1, -1);
    }
    // These tables are filled only later, by RunFrame's table pass, after setup.s is final.
    run.R = g_range;
    run.Q = g_root;
    run.S = g_mask;
    return MP_SUCCESS;
}

void FinishTables(Run& run, const MP_Params* p) {
    // The tone-compression table depends on lc only. The edge table is built only when edge
    // protection is active, but EP is fetched either way.
    MP_CreateToneCompressionTable(run.lc);
    run.edge = p->tmedgeprotectmul >= 0.001f;
    if (run.edge) MP_CreateEdgeProtectTable(p->tmedgeprotectexp, p->tmedgeprotectmul);
    run.TC = MP_GetToneCompressionTable();
    run.EP = MP_GetEdgeProtectTable();
}

}  // namespace mp_tm

MP_Color MP_calcTMtonecompression(MP_Color c, float L0, float lc) {
    // The table is rebuilt on every call so that this test entry point does not depend on an
    // earlier run.
    MP_CreateToneCompressionTable(lc);
    return mp_tm::ToneCompress(c, L0, lc, MP_GetToneCompressionTable());
}

MP_Color MP_calcTMdampdarkcompression(MP_Color base, MP_Color eff, float lumr, float lumg, float lumb,
                                      float damping, float L0) {
    return mp_tm::DampDark(base, eff, lumr, lumg, lumb, damping, L0);
}

const float* MP_GetTMRangeTable() { return mp_tm::RangeTable(); }
const float* MP_GetTMRootTable() { return mp_tm::RootTable(); }
const float* MP_GetTMMaskTable() { return mp_tm::MaskTable(); }
const float* MP_GetTMLogRatioTable() { return mp_tm::LogRatioTable(); }
const float* MP_GetTMPowerTable() { return mp_tm::PowerTable(); }
const float* MP_GetTMIterGainTable() { return mp_tm::IterGainTable(); }
