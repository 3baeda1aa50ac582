// Oil, pencil and comic painting: neighbourhood operators that walk a roughly circular
// footprint (rows -r..r, row ky spanning the record's lx half widths) around every pixel.
//  - Oilpaint: the footprint mean, unless the pixel lies between darker and brighter
//    neighbours (edges stay, speckles and flat areas become patches).
//  - PencilPaint / ColorPencilPaint: strokes where the grey varies strongly inside the
//    footprint, the rest pushed toward white along a gradation curve.
//  - ComicPaint: outlines in a line colour where the grey varies, elsewhere a solarised,
//    log-compressed and posterised mean colour.
// Panorama mode wraps columns around the width (true modulo); rows never wrap.
#include <cmath>

#include "PaintCommon.h"
#include "Painting.h"
#include "engine/core/KernelFootprint.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Spline.h"

using namespace mp_paint;

namespace {

// Grey map of the source, S stripes of the frame: (wr R + wg G + wb B) >> 14.
bool GreyMap(int32_t width, int32_t height, const uint16_t* src, const MP_Params* params, Buffer<uint16_t>& grey) {
    grey = Allocate<uint16_t>(Pixels(width, height));
    if (!grey) return false;
    const LumWeights lw = Weights(params);
    uint16_t* g = grey.get();
    MP_ForStripes(height, [=](int32_t y0, int32_t y1) {
        for (size_t i = size_t(y0) * width; i < size_t(y1) * width; ++i) g[i] = uint16_t(Grey16(lw, src + i * 3));
    });
    return true;
}

// P[d] = (|d| / 65535)^x for d = -65535..65535 (centred pointer returned).
void FillPowerTable(std::vector<float>& P, float x) {
    float* c = P.data() + 65535;
    MP_ForTable([c, x](int32_t a, int32_t b) {
        for (int32_t i = a; i < b; ++i) {
            const float v = float(std::pow(double(i) / 65535.0, double(x)));
            c[i] = v;
            c[-i] = v;
        }
    });
}

}  // namespace

// Rows: 0 reach (p x 500 x preview x unit multiplier, thinned by the loop step), 1 layer row,
// 2 geometry row.
int32_t MP_calcPixelOilpaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             MP_Params* params) {
    // Each reach factor is held to 0..16. Reach truncates the product and limits it to 0..500.
    // Example: slider 0.1 with both factors 1 gives 50.
    const float psf = Factor(params->previewscalingfactor), ukm = Factor(params->unit_kernel_multiplier);
    int32_t r = Reach(double(Slider(params->p[0][0]) * 500.0f * psf * ukm), 0);
    int32_t L = MP_calcLoopstep(params->loopstep, r, params);
    if (L < 1) L = 1;
    // The reach is rounded down to a multiple of the loop step, so rows stepped by L from -r land
    // on row 0. Example: r = 50, L = 4 gives 48. A reach smaller than L becomes 0 and is then
    // raised to 1.
    r -= r % L;
    if (r < 1) r = 1;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const int32_t w = width, h = height;

    // Footprint statistics of (x, y): channel sums, count and the count of darker samples
    // (R + G + B below S0).
    struct Stats {
        int64_t s[3];
        int64_t n, darker;
    };
    auto stats = [=](int32_t x, int32_t y, int64_t S0) {
        Stats st{{0, 0, 0}, 0, 0};
        // Without wrapping, the start row moves forward in steps of L until it is on the picture,
        // so sampled rows stay on the -r + kL lattice. In panorama mode the start is clamped to
        // the first picture row instead.
        int32_t j0 = -r;
        if (!wrap) {
            while (y + j0 < 0) j0 += L;
        } else {
            j0 = MP_Max(-r, -y);
        }
        // Rows are always clipped at the bottom edge; only columns wrap.
        const int32_t j1 = MP_Min(r, h - 1 - y);
        for (int32_t j = j0; j <= j1; j += L) {
            const int32_t hw = HalfWidth(params, j);
            const uint16_t* row = src + size_t(y + j) * w * 3;
            int32_t i0 = -hw;
            if (!wrap) {
                while (x + i0 < 0) i0 += L;
                const int32_t i1 = MP_Min(hw, w - 1 - x);
                for (int32_t i = i0; i <= i1; i += L) {
                    const uint16_t* q = row + size_t(x + i) * 3;
                    st.s[0] += q[0];
                    st.s[1] += q[1];
                    st.s[2] += q[2];
                    st.n += 1;
                    // S0 is the centre pixel's R + G + B, so this counts neighbours darker than
                    // the centre.
                    st.darker += int64_t(q[0]) + q[1] + q[2] < S0;
                }
            } else {
                // Every column of -hw..hw is visited and wrapped by true modulo. A footprint wider
                // than the picture can therefore count a column more than once.
                for (int32_t i = i0; i <= hw; i += L) {
                    const uint16_t* q = row + size_t(WrapColumn(x + i, w)) * 3;
                    st.s[0] += q[0];
                    st.s[1] += q[1];
                    st.s[2] += q[2];
                    st.n += 1;
                    st.darker += int64_t(q[0]) + q[1] + q[2] < S0;
                }
            }
        }
        return st;
    };
    // A pixel is kept when its darker neighbours are strictly between a quarter and three quarters
    // of the samples; otherwise it takes the footprint mean. Example: n = 20 keeps it for 6..14
    // darker samples. An empty footprint keeps the pixel, which avoids a division by zero.
    auto keeps = [](const Stats& st) { return st.n == 0 || (st.n / 4 < st.darker && st.darker < (3 * st.n) / 4); };
    auto effect = [=](int32_t x, int32_t y, MP_Color c) {
        // This is the float path, where channels are 0..1. Example: c = (0.5, 0.5, 0.5) gives S0 =
        // trunc(98302.5) = 98302.
        const int64_t S0 = int64_t(65535.0f * (c.r + c.g + c.b));
        const Stats st = stats(x, y, S0);
        if (keeps(st)) return c;
        // One factor both divides by the count and scales the 16-bit sums back to 0..1.
        const float f = (1.0f / 65535.0f) / float(st.n);
        return MP_Color{float(st.s[0]) * f, float(st.s[1]) * f, float(st.s[2]) * f};
    };
    auto plainRow = [=](int32_t y, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) {
            // This is the 16-bit path. S0 is the exact integer channel sum of the source pixel.
            const Stats st = stats(x, y, int64_t(s[0]) + s[1] + s[2]);
            if (keeps(st)) {
                d[0] = s[0], d[1] = s[1], d[2] = s[2];
                continue;
            }
            const float f = 1.0f / float(st.n);
            for (int c = 0; c < 3; ++c) d[c] = MP_ClampSample(double(st.s[c]) * double(f));
        }
    };
    MP_OperatorRows rows;
    rows.layerRow = 1;
    rows.geometryRow = 2;
    rows.progressStep = 1;
    rows.outputBlock = true;
    // The runner gets both callbacks for the same operator, 6 bytes per pixel, with layer row 1
    // and geometry row 2.
    return MP_RunPixelOperator(width, height, src, dst, 6, params, rows, effect, plainRow);
}

namespace {

int32_t RunPencil(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, MP_Params* params, bool colour) {
    const float psf = Factor(params->previewscalingfactor), ukm = Factor(params->unit_kernel_multiplier);
    // The reach is psf x 25 x unit multiplier, limited to 2..500.
    const int32_t r = Reach(double(psf * 25.0f * ukm), 2);
    // e = 0.26 - 0.16 slider, so 0.10..0.26. The power table uses e + 0.001, which is always
    // positive.
    const float e = 1.0f - (Slider(params->p[0][0]) * 0.16f + 0.74f);
    // The stroke exponent runs from 0.9 (slider 0) down to 0.4 (slider 1).
    const float s = (1.0f - Slider(params->p[1][0])) * 0.5f + 0.4f;
    float cx[6], cy[6];
    for (int i = 0; i < 6; ++i) {
        // The curve's x values are limited to -0.01..1.01, slightly wider than the 0..1 y values.
        cx[i] = MP_SliderValue(params->p[2][2 * i], -0.01f, 1.01f, 0.2f * float(i));
        cy[i] = Slider(params->p[2][2 * i + 1]);
    }
    const bool wrap = MP_UI_GetPanoramaMode() != 0;

    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 1;
    // The frame is built before any buffer is allocated. Out-of-memory returns therefore happen
    // before Begin and leave the destination untouched.
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    std::vector<float> P, Q, G;
    Buffer<uint16_t> grey;
    // P is centred on index 65535 for grey differences. Q and G are indexed by a 16-bit grey
    // value.
    if (!TryAssign(P, 131071, 0.0f) || !TryAssign(Q, 65536, 0.0f) || !TryAssign(G, 65536, 0.0f)) return MP_OUTOFMEMORY;
    if (width > 0 && height > 0 && !GreyMap(width, height, src, params, grey)) return MP_OUTOFMEMORY;
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    // An empty frame is begun and finished without a pixel pass.
    if (width <= 0 || height <= 0) return frame.Finish();
    FillPowerTable(P, e + 0.001f);
    float* q = Q.data();
    float* g = G.data();
    // In each table range, Q gets (i/65535)^s and G gets the cubic spline through the six
    // gradation points.
    MP_ForTable([=](int32_t a, int32_t b) {
        for (int32_t i = a; i < b; ++i) q[i] = float(std::pow(double(i) / 65535.0, double(s)));
        MP_cubicSplineTable(a, b, g, cx[0], cx[1], cx[2], cx[3], cx[4], cx[5], cy[0], cy[1], cy[2], cy[3], cy[4], cy[5]);
    });
    const float* Pc = P.data() + 65535;
    const uint16_t* gm = grey.get();
    const int32_t w = width, h = height;
    // u (stroke) and A (gradation) of pixel (x, y).
    auto strokes = [=](int32_t x, int32_t y, float& u, float& A) {
        const int32_t l0 = gm[size_t(y) * w + x];
        float sum = 0.0f;
        int32_t n = 0;
        const int32_t j0 = MP_Max(-r, -y), j1 = MP_Min(r, h - 1 - y);
        for (int32_t j = j0; j <= j1; ++j) {
            const int32_t hw = HalfWidth(params, j);
            const uint16_t* row = gm + size_t(y + j) * w;
            if (!wrap) {
                const int32_t i0 = MP_Max(-hw, -x), i1 = MP_Min(hw, w - 1 - x);
                // Both grey values are 0..65535, so the difference indexes the centred table
                // within -65535..65535.
                for (int32_t i = i0; i <= i1; ++i) sum += Pc[int32_t(row[x + i]) - l0];
                n += i1 - i0 + 1;
            } else {
                for (int32_t i = -hw; i <= hw; ++i) sum += Pc[int32_t(row[WrapColumn(x + i, w)]) - l0];
                n += 2 * hw + 1;
            }
        }
        // n is at least 1, because row 0 and column 0 always lie within the clipped bounds.
        const float m = sum / float(n);
        // A mean edge value up to 0.4 gives no stroke, and 0.4..1.0 maps to about 0..1. Example: m
        // = 0.7 gives t = 0.5, so u = q at about 32767, which is roughly 0.5^s.
        const float t = (m - 0.4f) * 1.66666f;
        u = t < 0.0f ? 0.0f : q[MP_SampleIndex(t * 65535.0f)];
        // The gradation weight comes from the curve at the centre pixel's grey.
        A = g[l0];
    };
    if (!colour) {
        auto effect = [=](int32_t x, int32_t y, MP_Color c) {
            float u, A;
            strokes(x, y, u, A);
            // The channel is pulled toward 1 - u by weight A. Example: A = 0.5 and u = 0 give c /
            // 2 + 0.5, a light area; u = 1 gives c / 2, a dark stroke.
            const float k = (1.0f - u) * A;
            return MP_Color{c.r * (1.0f - A) + k, c.g * (1.0f - A) + k, c.b * (1.0f - A) + k};
        };
        auto plainRow = [=](int32_t y, const uint16_t* sp, uint16_t* d) {
            for (int32_t x = 0; x < w; ++x, sp += 3, d += 3) {
                float u, A;
                strokes(x, y, u, A);
                // This is the same formula as the float path, with the stroke term scaled to 16
                // bits.
                const float k = (1.0f - u) * 65535.0f * A;
                for (int c = 0; c < 3; ++c) d[c] = MP_ClampSample(float(sp[c]) * (1.0f - A) + k);
            }
        };
        rc = frame.RunPixelPass(effect, plainRow);
    } else {
        auto effect = [=](int32_t x, int32_t y, MP_Color c) {
            float u, A;
            strokes(x, y, u, A);
            // Within weight A the channel becomes (1 - u) + u v. A full stroke (u = 1) keeps the
            // colour, and u = 0 gives white.
            auto ch = [&](float v) { return A * ((1.0f - u) + u * v) + (1.0f - A) * v; };
            return MP_Color{ch(c.r), ch(c.g), ch(c.b)};
        };
        // The colour variant passes only the float callback.
        rc = frame.RunPixelPass(effect);
    }
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

}  // namespace

// Rows: 0 edge exponent, 1 stroke exponent, 2 gradation curve (six points), 3 layer row,
// 4 geometry row; reach psf x 25 x unit multiplier, at least 2.
int32_t MP_calcPixelPencilPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                MP_Params* params) {
    return RunPencil(width, height, src, dst, params, false);
}

int32_t MP_calcPixelColorPencilPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                     MP_Params* params) {
    return RunPencil(width, height, src, dst, params, true);
}

// Rows: 0 reach (p x 50 x preview x unit multiplier, at least 1), 1 edge exponent,
// 2 solarise strength, 3 posterise step, 4 line colour (columns 2..4), 5 layer row,
// 6 geometry row.
int32_t MP_calcPixelComicPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               MP_Params* params) {
    const float psf = Factor(params->previewscalingfactor), ukm = Factor(params->unit_kernel_multiplier);
    // The reach is slider x 50 x factors, limited to 1..500.
    const int32_t r = Reach(double(Slider(params->p[0][0]) * 50.0f * psf * ukm), 1);
    // The edge exponent is 0.18 - 0.08 slider, so 0.10..0.18.
    const float e = 1.0f - (Slider(params->p[1][0]) * 0.08f + 0.82f);
    // k (1..3) sets how often the solarise curve folds over 0..1.
    const float k = Slider(params->p[2][0]) * 2.0f + 1.0f;
    // The posterise step runs from about 0.302 (slider 0) to 0.005 (slider 1).
    const float qstep = (0.3f - Slider(params->p[3][0]) * 0.3f) * 0.99f + 0.005f;
    const float line[3] = {Slider(params->p[4][2]), Slider(params->p[4][3]), Slider(params->p[4][4])};
    const bool wrap = MP_UI_GetPanoramaMode() != 0;

    MP_OperatorRows rows;
    rows.layerRow = 5;
    rows.geometryRow = 6;
    rows.progressStep = 1;
    rows.outputBlock = true;
    // The frame is constructed before the tables so that allocation failures return before Begin.
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    std::vector<float> P, LG, SO, PO;
    Buffer<uint16_t> grey;
    if (!TryAssign(P, 131071, 0.0f) || !TryAssign(LG, 65536, 0.0f) || !TryAssign(SO, 65536, 0.0f) ||
        !TryAssign(PO, 65536, 0.0f))
        return MP_OUTOFMEMORY;
    if (width > 0 && height > 0 && !GreyMap(width, height, src, params, grey)) return MP_OUTOFMEMORY;
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    if (width <= 0 || height <= 0) return frame.Finish();
    FillPowerTable(P, e + 0.001f);
    float *lg = LG.data(), *so = SO.data(), *po = PO.data();
    MP_ForTable([=](int32_t a, int32_t b) {
        for (int32_t i = a; i < b; ++i) {
            // This is log2(1 + x), which maps 0..1 onto 0..1 with the dark end lifted.
            lg[i] = float(std::log(1.0 + double(i) / 65535.0) * (1.0 / std::log(2.0)));
            const float v = std::fmod(k * float(i) / 65535.0f, 2.0f);
            // This is a triangle wave of k x. Example: k = 2 and x = 0.75 give v = 1.5, folded to
            // 0.5.
            so[i] = v <= 1.0f ? v : 2.0f - v;
            const double x = double(i) / 65535.0;
            // The ratio of x rounded down to the step over x, with both held at least 0.001.
            // Example: qstep 0.25 and x = 0.6 give 0.5 / 0.6, about 0.83. x = 0 gives 1.
            po[i] = MP_Maxf(0.001f, float(x - std::fmod(x, double(qstep)))) / MP_Maxf(0.001f, float(x));
        }
    });
    const float* Pc = P.data() + 65535;
    const uint16_t* gm = grey.get();
    const int32_t w = width, h = height;
    // The float path derives the centre grey from these float weights. The 16-bit path reads the
    // fixed-point grey map.
    const float lr = params->lumr, lgw = params->lumg, lb = params->lumb;
    auto comic = [=](int32_t x, int32_t y, int32_t l0) {
        float sum = 0.0f;
        int64_t cs[3] = {0, 0, 0};
        int32_t n = 0;
        const int32_t j0 = MP_Max(-r, -y), j1 = MP_Min(r, h - 1 - y);
        // Rows and columns step by 2, so every other pixel is sampled, counted from the clipped
        // start.
        for (int32_t j = j0; j <= j1; j += 2) {
            const int32_t hw = HalfWidth(params, j);
            const uint16_t* grow = gm + size_t(y + j) * w;
            const uint16_t* srow = src + size_t(y + j) * w * 3;
            // In panorama mode the full -hw..hw span is taken and each column is wrapped below.
            const int32_t i0 = wrap ? -hw : MP_Max(-hw, -x), i1 = wrap ? hw : MP_Min(hw, w - 1 - x);
            for (int32_t i = i0; i <= i1; i += 2) {
                const int32_t xx = wrap ? WrapColumn(x + i, w) : x + i;
                sum += Pc[int32_t(grow[xx]) - l0];
                const uint16_t* q = srow + size_t(xx) * 3;
                cs[0] += q[0];
                cs[1] += q[1];
                cs[2] += q[2];
                ++n;
            }
        }
        float m = 0.0f, a[3] = {0.0f, 0.0f, 0.0f};
        if (n > 0) {
            m = sum * (1.0f / float(n));
            const float f = (1.0f / float(n)) * (1.0f / 65535.0f);
            for (int c = 0; c < 3; ++c) a[c] = float(cs[c]) * f;
        }
        // When the solarised value is positive and the centre is not black, the mean colour is
        // rescaled so its largest component equals v. Its channel ratios are kept while the
        // brightness is replaced.
        const float v = so[l0];
        if (v > 0.0f && l0 > 0) {
            float nr, ng, nb;
            MP_Normalize3(a[0], a[1], a[2], &nr, &ng, &nb);
            const float M = MP_Maxf(MP_Maxf(nr, ng), nb);
            if (M > 0.0f) {
                a[0] = nr * v / M;
                a[1] = ng * v / M;
                a[2] = nb * v / M;
            }
        }
        // An edge mean up to 0.5 gives t = 1, meaning no outline. Above that, t = (1 - (2m -
        // 1)^(1/4))^2 falls quickly. Example: m = 0.75 gives N of about 0.841 and t of about
        // 0.025, which is almost all line colour.
        const float gg = (m - 0.5f) * 2.0f;
        const float N = gg < 0.0f ? 0.0f : std::sqrt(std::sqrt(gg));
        const float t = (1.0f - N) * (1.0f - N);
        float o[3];
        // The posterise factor of the centre grey scales both the log-compressed mean colour and
        // the line colour.
        for (int c = 0; c < 3; ++c) o[c] = po[l0] * (t * lg[MP_SampleIndex(a[c] * 65535.0f)] + (1.0f - t) * line[c]);
        return MP_Color{o[0], o[1], o[2]};
    };
    auto effect = [=](int32_t x, int32_t y, MP_Color c) {
        // The centre grey is derived from the incoming colour, not the grey map.
        const int32_t l0 = MP_SampleIndex(65535.0f * (lr * c.r + lgw * c.g + lb * c.b));
        return comic(x, y, l0);
    };
    auto plainRow = [=](int32_t y, const uint16_t*, uint16_t* d) {
        // The source pointer is unused here. The centre grey is read from the grey map, and the
        // colour from the footprint of the source.
        for (int32_t x = 0; x < w; ++x, d += 3) MP_WriteColor(d, comic(x, y, gm[size_t(y) * w + x]));
    };
    rc = frame.RunPixelPass(effect, plainRow);
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
