// Bokeh blur and bokeh light: the out-of-focus blur of a lens with a shaped aperture. Every
// pixel of a shrunk copy gathers a weighted mean over a window shaped by an aperture texture
// (bright pixels weigh more, so highlights become shape-shaped discs); the gathered picture is
// enlarged again bilinearly and laid over the source. The light variant weights highlights much
// more steeply and lays the discs over a darkened copy of the source.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Geometry.h"
#include "engine/blocks/Sampler.h"
#include "engine/blocks/Scalar.h"
#include "engine/effects/TextureTransform.h"
#include "engine/imaging/Rescale.h"
#include "engine/smooth/LensBlur.h"

namespace {



// The bokeh samples of the shrunk picture as four planes: the three 16-bit values and the
// highlight weight, so that neighbouring pixels' samples lie side by side.
struct BokehPlanes {
    std::vector<float> r, g, b, w;
};

// Settings shared by both operators (rows 0..5).
struct BokehSettings {
    int32_t slot = 0;
    float f = 0.0f;         // radius factor w x (size x previewscalingfactor x 5)
    float rotation = 0.0f;  // angle argument of the texture transform
    float m = 0.0f;         // saturation factor: 1 grey, 0 unchanged, -1 doubled
    float w = 0.3f;         // working scale
};

BokehSettings ReadSettings(const MP_Params* p, int32_t firstSlot, float shapes) {
    BokehSettings s;
    const float shape = MP_SliderValue(p->p[0][0], 0.0f, 1.0f, 0.0f);
    s.slot = firstSlot + int32_t(shapes * shape + 0.05f);
    float ps = p->previewscalingfactor;
    if (!(ps > 0.0f) || ps > 1.0f) ps = 1.0f;
    s.w = std::clamp(0.3f + 0.2f * MP_SliderValue(p->p[5][0], 0.0f, 1.0f, 0.0f), 0.01f, 1.0f);
    s.f = s.w * (MP_SliderValue(p->p[1][0], 0.0f, 1.0f, 0.0f) * ps * 5.0f);
    s.rotation = 1.0f - MP_SliderValue(p->p[2][0], 0.0f, 1.0f, 0.0f) - 0.0166f;
    s.m = 1.0f - 2.0f * MP_SliderValue(p->p[4][0], 0.0f, 1.0f, 0.5f);
    return s;
}

// Everything the gather and the compose read.
struct BokehWork {
    int32_t W = 0, H = 0, sw = 0, sh = 0, tw = 0, th = 0;
    std::vector<uint16_t> turned;
    std::vector<uint8_t> mask;
    BokehPlanes samples;
    MP_LargeBuffer<uint16_t> shrunk, result;
    const uint8_t* first() const { return mask.data() + size_t(tw) * size_t(th); }
    const uint8_t* last() const { return first() + th; }
};

// Texture, mask, shrunk image. MP_OUTOFMEMORY for an unusable slot (empty, not RGB48, wider
// than the mask's byte extents can hold) or missing memory; nothing written then.
int32_t Prepare(BokehWork& k, const BokehSettings& s, int32_t W, int32_t H, const uint16_t* src) {
    const uint16_t* texture = MP_GetTextureData(s.slot);
    k.tw = MP_GetTextureWidth(s.slot);
    k.th = MP_GetTextureHeight(s.slot);
    if (!texture || MP_GetTextureBytesPerPixel(s.slot) != 6 || k.tw < 1 || k.th < 1 || k.tw > 255 || k.th > 255)
        return MP_OUTOFMEMORY;
    k.W = W;
    k.H = H;
    k.sw = std::max(1, int32_t(float(W) * s.w));
    k.sh = std::max(1, int32_t(float(H) * s.w));
    try {
        k.turned.resize(size_t(k.tw) * size_t(k.th) * 3);
        k.mask.resize(size_t(k.tw) * size_t(k.th + 2));
        for (std::vector<float>* plane : {&k.samples.r, &k.samples.g, &k.samples.b, &k.samples.w})
            plane->resize(size_t(k.sw) * size_t(k.sh));
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    k.shrunk = MP_AllocateLargeBuffer<uint16_t>(size_t(k.sw) * size_t(k.sh) * 3);
    k.result = MP_AllocateLargeBuffer<uint16_t>(size_t(k.sw) * size_t(k.sh) * 3);
    if (!k.shrunk || !k.result) return MP_OUTOFMEMORY;
    if (MP_MT_TransformTexture(k.tw, k.th, texture, k.turned.data(), s.rotation, 0.0f, 0.0f, 0.5f, 0.5f, 0) !=
        MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_BuildBokehMask(k.turned.data(), k.mask.data(), k.tw, k.th);
    MP_MT_RescaleRegion(float(k.sw), float(k.sh), float(k.sw), float(W), float(H), 0.0f, 0.0f, float(W), float(H), src,
                        k.shrunk.get());
    return MP_SUCCESS;
}

// Power table (i x (1/65535))^e in float (an exponent of 0 gives 1 everywhere).
void PowerTable(std::vector<float>& t, float e) {
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) t[size_t(i)] = std::pow(float(i) * (1.0f / 65535.0f), e);
    });
}

void FillSamples(BokehWork& k, const MP_Params* p, const float* weight) {
    const int64_t tr = int64_t(p->lumr * 16384.0f), tg = int64_t(p->lumg * 16384.0f), tb = int64_t(p->lumb * 16384.0f);
    MP_ForStripes(k.sh, [&](int32_t y0, int32_t y1) {
        for (size_t i = size_t(y0) * size_t(k.sw), e = size_t(y1) * size_t(k.sw); i < e; ++i) {
            const uint16_t* q = k.shrunk.get() + i * 3;
            const int64_t lum = (tr * q[0] + tg * q[1] + tb * q[2]) >> 14;
            k.samples.r[i] = float(q[0]);
            k.samples.g[i] = float(q[1]);
            k.samples.b[i] = float(q[2]);
            k.samples.w[i] = weight[std::clamp<int64_t>(lum, 0, 65535)];
        }
    });
}

// The weighted sums over the aperture window of diameter d around shrunk pixel (x, y): D
// pixels before the centre, D - 1 after it (D = d / 2), clipped to the picture; the texture is
// walked in 16.16 fixed point and each row skips the aperture's empty ends.
struct Sums {
    float sum = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
};

// The aperture walk of diameter d: E, F texture pixels per window pixel across and down, the
// 16.16 step J and its inverse L for the span ends.
struct Aperture {
    float E = 0.0f, F = 0.0f;
    int32_t J = 1;
    int64_t L = 0;
    Aperture(const BokehWork& k, int32_t d)
        : E(float(k.tw) / float(d)), F(float(k.th) / float(d)), J(std::max(1, int32_t(E * 65536.0f))),
          L(int64_t(2147483648.0 / double(J))) {}
};

// Window row i of a window whose columns c0..c1-1 lie inside the picture: the mask row, the
// columns cs..ce-1 that reach the aperture's non-empty part and the texture column at cs; false
// when the mask row is empty.
struct RowSpan {
    const uint8_t* row = nullptr;
    int32_t cs = 0, ce = 0, start = 0;
};

bool SpanOfRow(const BokehWork& k, const Aperture& a, int32_t i, int32_t c0, int32_t c1, RowSpan& out) {
    const int32_t K = int32_t(float(c0) * a.E), Mx = int32_t(float(c1) * a.E);
    const int32_t N = std::min(k.th - 1, int32_t(float(i) * a.F));
    const uint8_t* first = k.first();
    const uint8_t* last = k.last();
    if (first[N] >= k.tw) return false;
    out.cs = c0;
    out.start = K;
    if (K < first[N]) {
        out.cs = c0 + int32_t((int64_t(first[N] - K) * a.L) >> 15);
        out.start = int32_t(a.E * float(out.cs));
    }
    out.ce = last[N] < Mx ? c1 - int32_t((int64_t(Mx - last[N]) * a.L) >> 15) : c1;
    out.row = k.mask.data() + size_t(N) * size_t(k.tw);
    return true;
}

// The mask value at 16.16 texture position pos of a mask row.
inline float MaskAt(const BokehWork& k, const uint8_t* row, int64_t pos) {
    return float(row[std::min<int64_t>(pos >> 16, k.tw - 1)]);
}

Sums Gather(const BokehWork& k, int32_t x, int32_t y, int32_t d, int32_t D) {
    Sums s;
    if (d < 1) return s;
    const Aperture a(k, d);
    const int32_t c0 = std::max(0, D - x);
    const int32_t c1 = x - D + d > k.sw ? k.sw - (x - D) : d;
    const int32_t r0 = std::max(0, D - y);
    const int32_t r1 = y - D + d > k.sh ? k.sh - (y - D) : d;
    RowSpan span;
    for (int32_t i = r0; i < r1; ++i) {
        if (!SpanOfRow(k, a, i, c0, c1, span)) continue;
        const size_t at = size_t(y - D + i) * size_t(k.sw) + size_t(x - D);
        const float *qr = k.samples.r.data() + at, *qg = k.samples.g.data() + at, *qb = k.samples.b.data() + at,
                    *qw = k.samples.w.data() + at;
        int64_t pos = int64_t(span.start) * 65536;
        for (int32_t c = span.cs; c < span.ce; ++c, pos += a.J) {
            const float m = MaskAt(k, span.row, pos);
            const float u = m * qw[c];
            s.sum += u;
            s.r += u * qr[c];
            s.g += u * qg[c];
            s.b += u * qb[c];
        }
    }
    return s;
}

// The aperture's spans for a window that no picture edge clips: for every window row i the
// columns Gather walks whose mask value is not 0, and the value at each. They depend on the
// diameter only, so one table serves every such pixel. A column of mask value 0 adds u = +0 to
// every sum (the weights and samples are finite and not negative, the sums start at +0), so
// leaving it out keeps every sum's bits.
struct Spans {
    int32_t d = 0;
    std::vector<int32_t> at;   // d + 1 starts of the rows' entries in col and m
    std::vector<int32_t> col;  // window column of each entry, increasing within a row
    std::vector<float> m;
};

// Without memory for the table sp.d stays 0 and every pixel takes the one-by-one gather.
void BuildSpans(const BokehWork& k, int32_t d, Spans& sp) noexcept try {
    sp.d = 0;
    sp.at.assign(size_t(d) + 1, 0);
    sp.col.clear();
    sp.m.clear();
    const Aperture a(k, d);
    RowSpan span;
    for (int32_t i = 0; i < d; ++i) {
        sp.at[size_t(i)] = int32_t(sp.m.size());
        if (!SpanOfRow(k, a, i, 0, d, span)) continue;
        int64_t pos = int64_t(span.start) * 65536;
        for (int32_t c = span.cs; c < span.ce; ++c, pos += a.J) {
            const float m = MaskAt(k, span.row, pos);
            if (m == 0.0f) continue;
            sp.col.push_back(c);
            sp.m.push_back(m);
        }
    }
    sp.at[size_t(d)] = int32_t(sp.m.size());
    sp.d = d;
} catch (const std::bad_alloc&) {
    sp.d = 0;
}

// Gather for runs of kLanes neighbouring pixels of row y whose windows no column edge clips:
// each lane adds the same terms in the same order as Gather does for its pixel.
constexpr int32_t kLanes = 32;
typedef float LaneVector __attribute__((vector_size(kLanes * sizeof(float))));

// Passed by reference: a vector this wide is returned in memory without AVX-512 anyway.
inline void LoadLanes(LaneVector& v, const float* p) { __builtin_memcpy(&v, p, sizeof(v)); }
inline void StoreLanes(float* p, const LaneVector& v) { __builtin_memcpy(p, &v, sizeof(v)); }

// AVX-512 and AVX2 copies run where the processor has them (the loader picks one; not under the
// sanitizers, whose start-up runs before the loader's chooser could). Same operations, same
// bytes (the build never contracts a multiply and an add).
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
#define BOKEH_TARGET_CLONES
#else
#define BOKEH_TARGET_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#endif

// The sums of the runs starting at columns starts[0 .. runs - 1] of row y, into out[kLanes * j
// + lane]. Window row by window row over all runs: each run's sums wait in acc (4 kLanes
// floats a run) between rows, and one sample row of the four planes (16 bytes a pixel) serves every run
// while it is in the first-level cache. Per lane the terms still come row by row, column by
// column, as in Gather.
BOKEH_TARGET_CLONES void GatherRuns(const BokehWork& k, const Spans& sp, int32_t y, int32_t D, const int32_t* starts,
                                    int32_t runs, float* acc, Sums* out) {
    const int32_t d = sp.d;
    const int32_t r0 = std::max(0, D - y);
    const int32_t r1 = y - D + d > k.sh ? k.sh - (y - D) : d;
    std::fill(acc, acc + size_t(runs) * 4 * kLanes, 0.0f);
    for (int32_t i = r0; i < r1; ++i) {
        const int32_t e0 = sp.at[size_t(i)], e1 = sp.at[size_t(i) + 1];
        if (e0 >= e1) continue;
        const int32_t* col = sp.col.data();
        const float* m = sp.m.data();
        const size_t row = size_t(y - D + i) * size_t(k.sw);
        for (int32_t j = 0; j < runs; ++j) {
            const size_t at = row + size_t(starts[j] - D);
            const float *qr = k.samples.r.data() + at, *qg = k.samples.g.data() + at, *qb = k.samples.b.data() + at,
                        *qw = k.samples.w.data() + at;
            float* a = acc + size_t(j) * 4 * kLanes;
            LaneVector sum, r, g, b, w, vr, vg, vb;
            LoadLanes(sum, a);
            LoadLanes(r, a + kLanes);
            LoadLanes(g, a + 2 * kLanes);
            LoadLanes(b, a + 3 * kLanes);
            for (int32_t e = e0; e < e1; ++e) {
                const int32_t c = col[e];
                LoadLanes(w, qw + c);
                LoadLanes(vr, qr + c);
                LoadLanes(vg, qg + c);
                LoadLanes(vb, qb + c);
                const LaneVector u = m[e] * w;
                sum += u;
                r += u * vr;
                g += u * vg;
                b += u * vb;
            }
            StoreLanes(a, sum);
            StoreLanes(a + kLanes, r);
            StoreLanes(a + 2 * kLanes, g);
            StoreLanes(a + 3 * kLanes, b);
        }
    }
    for (int32_t j = 0; j < runs; ++j) {
        const float* a = acc + size_t(j) * 4 * kLanes;
        for (int32_t l = 0; l < kLanes; ++l)
            out[size_t(j) * kLanes + size_t(l)] = Sums{a[l], a[kLanes + l], a[2 * kLanes + l], a[3 * kLanes + l]};
    }
}

// A worker's buffers for GatherRow: run starts, the runs' sums between window rows and their
// results. Without memory (empty) every pixel takes the one-by-one gather.
struct RowBuffers {
    std::vector<int32_t> starts;
    std::vector<float> acc;
    std::vector<Sums> sums;
    explicit RowBuffers(const BokehWork& k) noexcept {
        const size_t runs = size_t(k.sw) / kLanes + 1;
        try {
            starts.resize(runs);
            acc.resize(runs * 4 * kLanes);
            sums.resize(runs * kLanes);
        } catch (const std::bad_alloc&) {
            starts.clear();
        }
    }
};

// The sums of every pixel of row y for one diameter d (half D), handed to put(x, sums): the
// unclipped windows (D <= x <= last) in runs of kLanes, the rest one by one. A run that would
// pass the last one starts at last - kLanes + 1 instead and hands out only its new pixels (a
// pixel's sums do not depend on its lane).
template <class Put>
void GatherRow(const BokehWork& k, const Spans& sp, RowBuffers& rb, int32_t y, int32_t d, int32_t D, Put&& put) {
    const int32_t last = k.sw - d + D;
    if (!(d >= 1 && sp.d == d && !rb.starts.empty() && last - D + 1 >= kLanes)) {
        for (int32_t x = 0; x < k.sw; ++x) put(x, Gather(k, x, y, d, D));
        return;
    }
    for (int32_t x = 0; x < D; ++x) put(x, Gather(k, x, y, d, D));
    int32_t runs = 0;
    for (int32_t x = D; x <= last; x += kLanes) rb.starts[size_t(runs++)] = std::min(x, last - kLanes + 1);
    GatherRuns(k, sp, y, D, rb.starts.data(), runs, rb.acc.data(), rb.sums.data());
    for (int32_t j = 0, x = D; j < runs; ++j) {
        const int32_t at = rb.starts[size_t(j)];
        for (; x < at + kLanes; ++x) put(x, rb.sums[size_t(j) * kLanes + size_t(x - at)]);
    }
    for (int32_t x = last + 1; x < k.sw; ++x) put(x, Gather(k, x, y, d, D));
}

// The geometry-aware gather: diameter trunc(f g^2 tw), made even; a mean over the weights
// faded in by the geometry opacity g, written as trunc(x 65535). Without geometry every pixel
// has the same diameter.
void GatherBlend(BokehWork& k, float f, const MP_Params* shrunkParams) {
    const bool geometry = shrunkParams->geometry_needed != 0;
    auto diameter = [&](float g) {
        const double dd = double(f) * double(g) * double(g) * double(k.tw);
        return (dd > 0.0 ? int32_t(std::min(dd, 1.0e6)) : 0) & ~1;
    };
    Spans sp;
    const int32_t d1 = diameter(1.0f);
    if (!geometry && d1 >= 2) BuildSpans(k, d1, sp);
    auto put = [&](int32_t x, int32_t y, float g, int32_t d, const Sums& q) {
        const uint16_t* src = k.shrunk.get() + (size_t(y) * size_t(k.sw) + size_t(x)) * 3;
        uint16_t* out = k.result.get() + (size_t(y) * size_t(k.sw) + size_t(x)) * 3;
        const MP_Color s = MP_SourceColor(src);
        MP_Color o = s;
        if (d >= 2 && g > 0.0f) {
            MP_Color a = s;
            if (q.sum > 0.0f) {
                const float n = (1.0f / 65535.0f) / q.sum;
                a = MP_Color{q.r * n, q.g * n, q.b * n};
            }
            o = g < 1.0f ? MP_MixColor(s, a, g) : a;
        }
        MP_WriteColor(out, o);
    };
    MP_ForBlocks(k.sh, 1, [&](int32_t y0, int32_t y1) {
        RowBuffers rb(k);
        for (int32_t y = y0; y < y1; ++y) {
            if (!geometry) {
                if (d1 >= 2)
                    GatherRow(k, sp, rb, y, d1, d1 / 2, [&](int32_t x, const Sums& q) { put(x, y, 1.0f, d1, q); });
                else
                    for (int32_t x = 0; x < k.sw; ++x) put(x, y, 1.0f, d1, Sums{});
                continue;
            }
            for (int32_t x = 0; x < k.sw; ++x) {
                const float g = MP_calcGeometryMethodOpacity(x, y, k.sw, k.sh, 7, shrunkParams);
                const int32_t d = diameter(g);
                put(x, y, g, d, d >= 2 && g > 0.0f ? Gather(k, x, y, d, d / 2) : Sums{});
            }
        }
    });
}

// The plain gather of the light: diameter trunc(f tw) as it is; the weighted means of the
// 16-bit values written directly.
void GatherPlain(BokehWork& k, float f) {
    const double dd = double(f) * double(k.tw);
    const int32_t d = dd > 0.0 ? int32_t(std::min(dd, 1.0e6)) : 0;
    Spans sp;
    if (d >= 1) BuildSpans(k, d, sp);
    MP_ForBlocks(k.sh, 1, [&](int32_t y0, int32_t y1) {
        RowBuffers rb(k);
        for (int32_t y = y0; y < y1; ++y)
            GatherRow(k, sp, rb, y, d, d >> 1, [&](int32_t x, const Sums& q) {
                const size_t at = (size_t(y) * size_t(k.sw) + size_t(x)) * 3;
                uint16_t* out = k.result.get() + at;
                if (q.sum > 0.0f) {
                    out[0] = MP_ClampSample(q.r / q.sum);
                    out[1] = MP_ClampSample(q.g / q.sum);
                    out[2] = MP_ClampSample(q.b / q.sum);
                } else {
                    std::copy(k.shrunk.get() + at, k.shrunk.get() + at + 3, out);
                }
            });
    });
}

// The enlarged gathered colour with the saturation change.
MP_Color Saturated(MP_Float3 b, float m) {
    const float mean = (b.x + b.y + b.z) * 0.3333f;
    return MP_Color{b.x * (1.0f - m) + m * mean, b.y * (1.0f - m) + m * mean, b.z * (1.0f - m) + m * mean};
}

MP_Color Blurred(const BokehWork& k, int32_t x, int32_t y, float scaleX, float m) {
    return Saturated(MP_tex2D16intBilinear(float(x) * scaleX, float(y) * float(k.sh) / float(k.H), k.sw, k.sh,
                                           k.result.get()),
                     m);
}

// The same enlarging in two halves: the vertical step of every gathered column is made once per
// picture row (kept per worker), the horizontal one per pixel from a table of columns; the same
// taps and integer steps as MP_tex2D16intBilinear. Without memory every pixel samples on its own.
class Enlarger {
public:
    Enlarger(const BokehWork& k, float scaleX, float m) : m_k(k), m_scaleX(scaleX), m_m(m) {
        try {
            m_columns.resize(size_t(k.W));
        } catch (const std::bad_alloc&) {
            return;
        }
        for (int32_t x = 0; x < k.W; ++x) {
            const mp_sampler::Tap t = mp_sampler::ClampTap(float(x) * scaleX, 0.0f, k.sw, k.sh);
            m_columns[size_t(x)] = Column{int32_t(t.o00 / 3), int32_t(t.o10 / 3), t.fx};
        }
        m_ready = true;
    }
    MP_Color operator()(int32_t x, int32_t y) const { return At(RowOf(y), x, y); }
    // The vertically mixed gathered row for picture row y, or null where every pixel samples on
    // its own; At(RowOf(y), x, y) is the enlarged colour at (x, y), so a row loop fetches it once.
    const int64_t* RowOf(int32_t y) const { return m_ready ? Row(y) : nullptr; }
    MP_Color At(const int64_t* v, int32_t x, int32_t y) const {
        if (!v) return Blurred(m_k, x, y, m_scaleX, m_m);
        const Column& c = m_columns[size_t(x)];
        const int64_t* l = v + size_t(c.x0) * 3;
        const int64_t* r = v + size_t(c.x1) * 3;
        const int64_t fx = c.fx;
        auto mix = [&](int ch) { return mp_sampler::ToFloat((l[ch] * (16384 - fx) + r[ch] * fx) >> 14); };
        return Saturated(MP_Float3{mix(0), mix(1), mix(2)}, m_m);
    }

private:
    struct Column {
        int32_t x0, x1, fx;
    };
    const int64_t* Row(int32_t y) const {
        return MP_ThreadRow<int64_t>::Row(m_pass, y, size_t(m_k.sw) * 3, [&](int64_t* out) {
            const mp_sampler::Tap t = mp_sampler::ClampTap(0.0f, float(y) * float(m_k.sh) / float(m_k.H), m_k.sw, m_k.sh);
            const uint16_t* top = m_k.result.get() + t.o00;
            const uint16_t* bottom = m_k.result.get() + t.o01;
            const int64_t fy = t.fy;
            for (size_t i = 0, n = size_t(m_k.sw) * 3; i < n; ++i)
                out[i] = (int64_t(top[i]) * (16384 - fy) + int64_t(bottom[i]) * fy) >> 14;
        });
    }
    const BokehWork& m_k;
    float m_scaleX, m_m;
    std::vector<Column> m_columns;
    bool m_ready = false;
    uint64_t m_pass = MP_NextRowPassId();
};

struct Gate {
    std::unique_lock<std::recursive_mutex> lock{MP_EngineLock()};
};

}  // namespace

void MP_BuildBokehMask(const uint16_t* turned, uint8_t* mask, int32_t tw, int32_t th) {
    for (int32_t i = 0; i < th; ++i)
        for (int32_t j = 0; j < tw; ++j)
            mask[size_t(th - 1 - i) * size_t(tw) + size_t(tw - 1 - j)] =
                uint8_t(turned[(size_t(i) * size_t(tw) + size_t(j)) * 3 + 1] >> 8);
    uint8_t* first = mask + size_t(tw) * size_t(th);
    uint8_t* last = first + th;
    for (int32_t r = 0; r < th; ++r) {
        const uint8_t* row = mask + size_t(r) * size_t(tw);
        first[r] = uint8_t(tw);
        last[r] = 0;
        for (int32_t c = 0; c < tw; ++c)
            if (row[c] > 8) {
                first[r] = uint8_t(c);
                break;
            }
        for (int32_t c = tw - 1; c >= 0; --c)
            if (row[c] > 8) {
                last[r] = uint8_t(c);
                break;
            }
    }
}

// Rows: 0 aperture shape, 1 blur size, 2 shape rotation, 3 highlight emphasis, 4 saturation,
// 5 working scale, 6 layer row, 7 geometry row.
int32_t MP_calcPixelBokehBlur(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                              int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    Gate gate;
    const BokehSettings s = ReadSettings(params, 68, 31.0f);
    const float e = 2.0f * MP_SliderValue(params->p[3][0], 0.0f, 1.0f, 0.0f);
    BokehWork k;
    std::vector<float> weight;
    std::unique_ptr<MP_Params> shrunkParams(new (std::nothrow) MP_Params(*params));
    try {
        weight.resize(65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    if (!shrunkParams) return MP_OUTOFMEMORY;
    if (int32_t rc = Prepare(k, s, width, height, src); rc != MP_SUCCESS) return rc;
    PowerTable(weight, e);
    if (MP_PrepareGeometry(k.sw, k.sh, 7, shrunkParams.get()) != MP_SUCCESS) return MP_OUTOFMEMORY;
    FillSamples(k, shrunkParams.get(), weight.data());
    GatherBlend(k, s.f, shrunkParams.get());

    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 1;
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const MP_Params* full = frame.Params();
    const bool geometry = full->geometry_needed != 0;
    const MP_LayerSettings layer = frame.Layer();
    const Enlarger blurred(k, float(k.sw) / float(width), s.m);
    uint16_t* out = frame.Output();
    // One compose for every pixel: the geometry enters before and after the layer blend.
    // Without geometry, a layer mode or a lowered opacity the pixel is the enlarged colour as it
    // is: mixed in by 1 it stays (1 b + 0 s), no mode changes it and the write clamps as the
    // opacity step would.
    const bool plain = !geometry && layer.mode <= 0 && layer.opacity >= 1.0f;
    MP_ForBlocks(height, 1, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const int64_t* row = blurred.RowOf(y);
            if (plain) {
                uint16_t* o = out + size_t(y) * size_t(width) * 3;
                for (int32_t x = 0; x < width; ++x, o += 3) MP_WriteColor(o, blurred.At(row, x, y));
                continue;
            }
            for (int32_t x = 0; x < width; ++x) {
                const size_t at = (size_t(y) * size_t(width) + size_t(x)) * 3;
                const MP_Color sc = MP_SourceColor(src + at);
                const float g = geometry ? MP_calcGeometryMethodOpacity(x, y, width, height, 7, full) : 1.0f;
                if (g <= 0.0f) {
                    std::copy(src + at, src + at + 3, out + at);
                    continue;
                }
                const MP_Color Z = MP_MixColor(sc, blurred.At(row, x, y), g);
                const MP_Color r = MP_calcLayerMethodOpacity(sc, Z, layer.mode, layer.opacity);
                MP_WriteColor(out + at, g < 1.0f ? MP_MixColor(sc, r, g) : r);
            }
        }
    });
    return frame.Finish();
}

// Rows as the bokeh blur, with row 3 the light amount k.
int32_t MP_calcPixelBokehLight(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                               int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    Gate gate;
    const BokehSettings s = ReadSettings(params, 660, 17.0f);
    const float kl = MP_SliderValue(params->p[3][0], 0.0f, 1.0f, 0.0f);
    BokehWork k;
    std::vector<float> t1, t2, t3;
    std::unique_ptr<MP_Params> shrunkParams(new (std::nothrow) MP_Params(*params));
    try {
        t1.resize(65536);
        t2.resize(65536);
        t3.resize(65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    if (!shrunkParams) return MP_OUTOFMEMORY;
    if (int32_t rc = Prepare(k, s, width, height, src); rc != MP_SUCCESS) return rc;
    PowerTable(t1, 8.0f * kl);
    PowerTable(t2, 9.0f * kl + 1.0f);
    PowerTable(t3, 1.5f * kl + 1.0f);
    if (MP_PrepareGeometry(k.sw, k.sh, 7, shrunkParams.get()) != MP_SUCCESS) return MP_OUTOFMEMORY;
    const MP_LayerSettings shrunkLayer = MP_ReadLayerRow(shrunkParams.get(), 6);
    FillSamples(k, shrunkParams.get(), t1.data());
    if (MP_UseBlendWorker(shrunkParams->geometry_needed, shrunkLayer.mode, shrunkLayer.opacity))
        GatherBlend(k, s.f, shrunkParams.get());
    else
        GatherPlain(k, s.f);

    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 1;
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const MP_Params* full = frame.Params();
    const bool geometry = full->geometry_needed != 0;
    const bool blending = frame.Blending();
    const MP_LayerSettings layer = frame.Layer();
    const Enlarger blurred(k, float(k.sw) / float(width), s.m);
    const float* T2 = t2.data();
    const float* T3 = t3.data();
    uint16_t* out = frame.Output();
    MP_ForBlocks(height, 1, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const int64_t* row = blurred.RowOf(y);
            for (int32_t x = 0; x < width; ++x) {
                const size_t at = (size_t(y) * size_t(width) + size_t(x)) * 3;
                const uint16_t* v = src + at;
                const MP_Color b = blurred.At(row, x, y);
                const float bc[3] = {b.r, b.g, b.b};
                if (!blending) {
                    for (int c = 0; c < 3; ++c) {
                        const float E = bc[c] + bc[c] * T2[v[c]] + T3[v[c]] * (1.0f - bc[c]);
                        out[at + c] = MP_FloatToSample(kl * E + (1.0f - kl) * T3[v[c]]);
                    }
                    continue;
                }
                const MP_Color sc = MP_SourceColor(v);
                const float g = geometry ? MP_calcGeometryMethodOpacity(x, y, width, height, 7, full) : 1.0f;
                if (g <= 0.0f) {
                    std::copy(v, v + 3, out + at);
                    continue;
                }
                const float sv[3] = {sc.r, sc.g, sc.b};
                float F[3];
                for (int c = 0; c < 3; ++c) {
                    const int32_t n = MP_SampleIndex(sv[c] * 65535.0f);
                    const float Z = g * bc[c] + (1.0f - g) * T3[n];
                    const float E = Z + Z * T2[n] + T3[n] * (1.0f - Z);
                    F[c] = std::min(1.0f, kl * E + (1.0f - kl) * T3[n]);
                }
                const MP_Color r = MP_calcLayerMethodOpacity(sc, MP_Color{F[0], F[1], F[2]}, layer.mode, layer.opacity);
                MP_WriteColor(out + at, g < 1.0f ? MP_MixColor(sc, r, g) : r);
            }
        }
    });
    return frame.Finish();
}
