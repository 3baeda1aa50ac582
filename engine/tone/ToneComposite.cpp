// The composite frame, the result blends, the weighted black/white point and the
// dynamic-luminance composites.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/blocks/Geometry.h"
#include "engine/core/KernelTable.h"
#include "engine/core/Progress.h"
#include "engine/tone/Tone.h"
#include "engine/tone/ToneComposites.h"
#include "engine/tone/ToneInternal.h"

using namespace mp_tone;

// ---------------------------------------------------------------------------------------------
// Composite frame.

MP_ToneComposite::MP_ToneComposite(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                   int32_t srcBpp, int32_t dstBpp, const MP_Params* params,
                                   int32_t layerRow, int32_t geometryRow)
    : m_width(width), m_height(height), m_src(src), m_dst(dst), m_srcBpp(srcBpp), m_dstBpp(dstBpp),
      m_params(params), m_layerRow(layerRow), m_geometryRow(geometryRow) {}

// The intermediate image is released here whether or not Begin succeeded; before Begin it is still
// null, and std::free of null does nothing.
MP_ToneComposite::~MP_ToneComposite() { std::free(m_image); }

int32_t MP_ToneComposite::Begin() {
    size_t pixels = 0, bytes = 0;
    // The image holds three 16-bit samples per pixel, so it needs width x height x 6 bytes; for
    // example, 4000 x 3000 gives 72,000,000. Either multiplication overflowing size_t is reported
    // as MP_OUTOFMEMORY instead of allocating a wrapped size.
    if (__builtin_mul_overflow(size_t(m_width), size_t(m_height), &pixels) ||
        __builtin_mul_overflow(pixels, size_t(6), &bytes))
        return MP_OUTOFMEMORY;
    m_image = static_cast<uint16_t*>(MP_AllocateLarge(bytes + 6));
    if (!m_image) return MP_OUTOFMEMORY;
    try {
        // Inner operators work on this private copy, so the caller's record is never touched. When
        // the copy fails, the image already allocated is left to the destructor.
        m_local = std::make_unique<MP_Params>(*m_params);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    return MP_SUCCESS;
}

// This also undoes the layer and geometry rows that earlier Inner calls overwrote.
void MP_ToneComposite::ResetLocal() { *m_local = *m_params; }

void MP_ToneComposite::ClearRows() { std::memset(m_local->p, 0, sizeof m_local->p); }

int32_t MP_ToneComposite::Inner(const char* kernel, const uint16_t* in, uint16_t* out, int32_t layerRow,
                                int32_t geometryRow) {
    MP_Params& L = *m_local;
    // With mode 0 and opacity 100, the inner operator writes its full result unblended. A negative
    // or out-of-range row is skipped; ReduceFog passes -1 so that its hand-filled layer row
    // survives.
    if (layerRow >= 0 && layerRow < MP_MAX_PARAMETER) {
        L.p[layerRow][0] = 0.0f;
        L.p[layerRow][1] = 100.0f;
    }
    if (geometryRow >= 0 && geometryRow < MP_MAX_PARAMETER)
        std::memset(L.p[geometryRow], 0, sizeof L.p[geometryRow]);
    // Lookup is by name on every call. An unknown name gives MP_UNKNOWNKERNEL and an empty table
    // slot gives MP_NOTAVAILABLE. The abort check runs before the operator, so a stopped run
    // starts no further pass.
    const int32_t index = MP_FindKernel(kernel);
    if (index < 0) return MP_UNKNOWNKERNEL;
    const MP_KernelFunc routine = MP_GetKernelTable()[size_t(index)].routine;
    if (!routine) return MP_NOTAVAILABLE;
    if (MP_UI_GetAbort()) return MP_ABORTED;
    // The cast only fits the driver signature. `in` and `out` may be the same image for in-place
    // passes.
    return routine(m_width, m_height, const_cast<uint16_t*>(in), out, m_srcBpp, m_dstBpp, &L);
}

int32_t MP_ToneComposite::Deliver(const uint16_t* result) {
    const uint16_t* r = result ? result : m_image;
    MP_OperatorRows rows;
    rows.layerRow = m_layerRow;
    rows.geometryRow = m_geometryRow;
    rows.progressStep = 0;
    // The frame gets the caller's record and the composite's own rows, so the caller's layer and
    // geometry settings decide the final blend. progressStep 0 is passed for this pass.
    MP_DriverFrame frame(m_width, m_height, m_src, m_dst, m_dstBpp, m_params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const int32_t w = m_width;
    // MP_calcResultBlendMasked: the blending worker with the result image as the colour.
    auto effect = [=](int32_t x, int32_t y, MP_Color) {
        return MP_SourceColor(r + (size_t(y) * size_t(w) + size_t(x)) * 3);
    };
    auto copyRow = [=](int32_t y, const uint16_t*, uint16_t* d) {
        const uint16_t* s = r + size_t(y) * size_t(w) * 3;
        // The self-copy is skipped when the result already lies in the destination row. w x 6
        // bytes is three 16-bit samples per pixel.
        if (s != d) std::memmove(d, s, size_t(w) * 6);
    };
    if (int32_t rc = frame.RunPixelPass(effect, copyRow); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

bool MP_ToneNeedsBlend(int32_t width, int32_t height, const MP_Params* params, int32_t layerRow,
                       int32_t geometryRow) {
    const MP_LayerSettings layer = MP_ReadLayerRow(params, layerRow);
    // A geometry row can still force blending, so it is prepared on a copy, because preparation
    // writes into the record.
    if (MP_UseBlendWorker(0, layer.mode, layer.opacity)) return true;
    if (geometryRow < 0 || geometryRow >= MP_MAX_PARAMETER) return false;
    auto probe = std::make_unique<MP_Params>(*params);
    MP_PrepareGeometry(width, height, geometryRow, probe.get());
    return probe->geometry_needed != 0;
}

void MP_calcResultBlendOpacity(int32_t width, int32_t height, const uint16_t* src,
                               const uint16_t* result, uint16_t* dst, float opacity) {
    // b = trunc(o x 16384). For example, opacity 0.5 gives b = 8192, and r = 40000 with s = 20000
    // gives (40000 x 8192 + 20000 x 8192) >> 14 = 30000.
    const float o = Slider(opacity, 0.0f, 1.0f, 1.0f);
    const int32_t b = int32_t(o * 16384.0f);
    const size_t row = size_t(width) * 3;
    MP_ForBlocks(height, 0, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const uint16_t* s = src + size_t(y) * row;
            const uint16_t* r = result + size_t(y) * row;
            uint16_t* d = dst + size_t(y) * row;
            for (size_t i = 0; i < row; ++i)
                d[i] = uint16_t((int64_t(r[i]) * b + int64_t(s[i]) * (16384 - b)) >> 14);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Weighted black/white point.

namespace {

constexpr int kHistStripes = 8;

// Black and white point of the three-channel histogram: bp is the last level at or below which
// at most the share t of all samples lies, wp the first level below which more than 1 - t/4
// lie. Eight stripes count into their own histograms (no locks), summed afterwards.
bool MeasureWeighedBW(int32_t width, int32_t height, const uint16_t* src, float t, float& bp, float& wp) {
    std::vector<uint32_t> hist;
    try {
        // Each of the 8 stripes gets its own 65536 counters, so workers never share a counter. A
        // failed allocation makes the caller return MP_OUTOFMEMORY.
        hist.assign(size_t(kHistStripes) * kTableSize, 0u);
    } catch (const std::bad_alloc&) {
        return false;
    }
    int32_t ends[kHistStripes + 1];
    ends[0] = 0;
    for (int i = 0; i < kHistStripes; ++i) {
        // Stripe ends are kept within height and never decrease, so a short picture gives empty
        // stripes. For height 5, ends are {0,0,1,1,2,3,3,4,5}, and the last end is always the
        // height.
        int32_t e = int32_t(float(i + 1) * 0.125f * float(height));
        if (e > height) e = height;
        if (e < ends[i]) e = ends[i];
        ends[i + 1] = e;
    }
    const size_t row = size_t(width) * 3;
    // One task per stripe: a range of stripe numbers on the stripe pass over 8 "rows".
    MP_ForStripes(kHistStripes, [&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) {
            uint32_t* h = hist.data() + size_t(i) * kTableSize;
            for (int32_t y = ends[i]; y < ends[i + 1]; ++y) {
                const uint16_t* s = src + size_t(y) * row;
                // Each channel sample counts on its own, so one pixel adds three counts.
                for (size_t k = 0; k < row; ++k) ++h[s[k]];
            }
        }
    });
    // The divisor is 3 x width x height because every pixel contributed three samples.
    const float inv = float(1.0 / (3.0 * double(width) * double(height)));
    bp = 0.0f;
    wp = 1.0f;
    uint64_t cum = 0;
    // Stripes are summed level by level. bp keeps moving while the cumulative share stays at or
    // below t, and wp is set only once; if no level passes 1 - t/4, wp stays 1.
    for (int32_t k = 0; k < kTableSize; ++k) {
        for (int i = 0; i < kHistStripes; ++i) cum += hist[size_t(i) * kTableSize + size_t(k)];
        const float f = float(double(cum) * double(inv));
        if (f <= t) bp = float(k) / 65535.0f;
        if (wp == 1.0f && f > 1.0f - 0.25f * t) wp = float(k) / 65535.0f;
    }
    return true;
}

int32_t WeighedBW(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp, int32_t dstBpp,
                  MP_Params* params, bool half) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const float v = Slider(params->p[0][0], 0.0f, 1.0f, 0.0f);
    // t = v^2 / 4 + 0.00001, which runs from about 0.00001 at slider 0 up to 0.25 at slider 1. For
    // example, v = 0.4 gives t = 0.04001: bp is the last level with at most 4 % of samples at or
    // below it, and wp is the first level past 99 %.
    const float t = Clamp01(v * v * 0.25f + 0.00001f);
    float bp = 0.0f, wp = 1.0f;
    if (!MeasureWeighedBW(width, height, src, t, bp, wp)) return MP_OUTOFMEMORY;
    MP_ReportProgress(0.5, 1.0);
    // The stretch kernels read the measured points from the record, which is why the caller's
    // record is changed here.
    params->lummin = bp;
    params->lummax = wp;
    const MP_KernelFunc stretch = half ? MP_calcPixelbwpointHalf : MP_calcPixelbwpoint;
    int32_t rc;
    if (!MP_ToneNeedsBlend(width, height, params, 1, 2)) {
        rc = stretch(width, height, src, dst, srcBpp, dstBpp, params);
    } else {
        MP_ToneComposite c(width, height, src, dst, srcBpp, dstBpp, params, 1, 2);
        rc = c.Begin();
        if (rc == MP_SUCCESS) rc = stretch(width, height, src, c.Image(), srcBpp, dstBpp, params);
        if (rc == MP_SUCCESS) {
            const MP_LayerSettings layer = MP_ReadLayerRow(params, 1);
            // When the layer mode is 0 and the geometry row is empty, only opacity differs from a
            // plain copy, so the cheaper integer opacity blend replaces the full Deliver.
            if (layer.mode == 0 && !MP_ToneNeedsBlend(width, height, params, -1, 2)) {
                if (MP_UI_GetAbort())
                    rc = MP_ABORTED;
                else
                    MP_calcResultBlendOpacity(width, height, src, c.Image(), dst, layer.opacity);
            } else {
                rc = c.Deliver();
            }
        }
    }
    // Progress is completed on every path, failures included.
    MP_ReportProgress(1.0, 1.0);
    return rc;
}

// The dynamic-luminance curve through (0, 0), (0.2, y1) ... (0.8, y4), (1, 1).
void DynamicCurve(MP_Params& L, float a, float b) {
    // E runs from -1 to 1 with the tone slider a. h grows with a's distance from 0.5, scaled by
    // amount b. For example, a = 0.5 gives the identity points 0.2..0.8, and a = 1 with b = 1
    // gives 0.52, 0.69, 0.71, 0.78.
    const float E = (a - 0.5f) * 2.0f;
    const float h = std::fabs(a - 0.5f) * 2.0f * b;
    float y[4];
    if (E < 0.0f) {
        y[0] = 0.2f + 0.16f * h + 0.15f * E;
        y[1] = 0.4f + 0.08f * h + 0.24f * E;
        y[2] = 0.6f - 0.08f * h + 0.26f * E;
        y[3] = 0.8f - 0.16f * h + 0.19f * E;
    } else {
        y[0] = 0.2f + 0.16f * h + 0.16f * E;
        y[1] = 0.4f + 0.08f * h + 0.21f * E;
        y[2] = 0.6f - 0.08f * h + 0.19f * E;
        y[3] = 0.8f - 0.16f * h + 0.14f * E;
    }
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const float ys[6] = {0.0f, y[0], y[1], y[2], y[3], 1.0f};
    // Row 0 receives six interleaved x, y pairs for the gradation operator.
    for (int i = 0; i < 6; ++i) {
        L.p[0][2 * i] = xs[i];
        L.p[0][2 * i + 1] = ys[i];
    }
}

int32_t DynamicLuminance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                         int32_t dstBpp, MP_Params* params, int passes) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const float a = Slider(params->p[0][0], 0.0f, 1.0f, 0.5f);
    const float b = Slider(params->p[1][0], 0.0f, 1.0f, 0.0f);
    MP_ToneComposite c(width, height, src, dst, srcBpp, dstBpp, params, 2, 3);
    if (int32_t rc = c.Begin(); rc != MP_SUCCESS) return rc;
    // The first pass reads the source and later passes refine the image in place. Each pass starts
    // from a fresh record, so no row carries over from the previous one.
    for (int pass = 0; pass < passes; ++pass) {
        c.ResetLocal();
        DynamicCurve(c.Local(), a, b);
        int32_t rc = c.Inner("MP_calcPixelGradationLagrange", pass == 0 ? src : c.Image(), c.Image(), 1, 2);
        if (rc != MP_SUCCESS) return rc;
    }
    c.ResetLocal();
    // A spread of 0 makes the weighted black/white step use its smallest share t, stretching the
    // curved image almost to its extremes. It writes lummin/lummax only into the local record.
    c.Local().p[0][0] = 0.0f;
    if (int32_t rc = c.Inner("MP_calcPixelWeighedBW", c.Image(), c.Image(), 1, 2); rc != MP_SUCCESS) return rc;
    return c.Deliver();
}

}  // namespace

int32_t MP_calcPixelWeighedBW(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, MP_Params* params) {
    // false selects MP_calcPixelbwpoint as the stretch; the half variant below selects
    // MP_calcPixelbwpointHalf.
    return WeighedBW(width, height, src, dst, srcBpp, dstBpp, params, false);
}

int32_t MP_calcPixelHalfWeighedBW(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, MP_Params* params) {
    return WeighedBW(width, height, src, dst, srcBpp, dstBpp, params, true);
}

int32_t MP_calcPixelDynamicLuminance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBpp, int32_t dstBpp, MP_Params* params) {
    // One curve pass; the double variant below applies the same curve twice before the black/white
    // stretch.
    return DynamicLuminance(width, height, src, dst, srcBpp, dstBpp, params, 1);
}

int32_t MP_calcPixelDoubleDynamicLuminance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                           int32_t srcBpp, int32_t dstBpp, MP_Params* params) {
    return DynamicLuminance(width, height, src, dst, srcBpp, dstBpp, params, 2);
}
