// Colour tint (each channel lifted toward full scale by a luminance curve), red eyes (excess red
// replaced by the mean of green and blue) and colour harmony (the tonal distribution and the
// hues of a texture picture, applied through a 17^3 colour look-up table).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "NeighbourInternal.h"
#include "Neighbourhood.h"
#include "engine/colormodule/ColorModule.h"
#include "engine/core/EngineState.h"
#include "engine/core/Progress.h"
#include "engine/blocks/Scalar.h"

using namespace mp_nb;

namespace {
// Mask table filled from row 1 at each colour tint call before the pixel pass; both row paths read
// it.
float g_tintMask[MP_TABLE_SIZE];
}  // namespace

// Rows: 0 strength a, 1 masking spline, layer 2, geometry 3.
int32_t MP_calcPixelColorTint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                              int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const MP_Params* q = frame.Params();
    FillSpline(g_tintMask, q, 1);
    const float a = MP_SliderValue(q->p[0][0]);
    const float lr = q->lumr, lg = q->lumg, lb = q->lumb;
    // Each channel moves toward 1 by a x m, e.g. a = 0.5, m = 1 and c = 0.2 give 0.2 + 0.5 x 0.8 =
    // 0.6.
    auto effect = [=](int32_t, int32_t, MP_Color c) {
        const float m = g_tintMask[Index16(65535.0f * (lr * c.r + lg * c.g + lb * c.b))];
        const float am = a * m;
        return MP_Color{c.r + am * (1.0f - c.r), c.g + am * (1.0f - c.g), c.b + am * (1.0f - c.b)};
    };
    // The weights are fixed at 16384, so the shift by 14 yields a 16-bit luminance index, masked
    // to 16 bits before the lookup.
    const LumWeights lw = Weights(q, 16384.0);
    const int32_t w = width;
    auto plainRow = [=](int32_t, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) {
            const int32_t j = int32_t((lw.r * s[0] + lw.g * s[1] + lw.b * s[2]) >> 14) & 0xFFFF;
            const float m = g_tintMask[j];
            // lift + s x keep equals s + a x m x (65535 - s), the effect's formula on the 16-bit
            // scale, since keep = 1 - a x m.
            const float lift = a * 65535.0f * m, keep = m * (1.0f - a) + (1.0f - m);
            for (int c = 0; c < 3; ++c) d[c] = MP_ClampSample(lift + float(s[c]) * keep);
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

namespace {
// Red of a pixel after the red-eye correction; the formula is the same on both scales apart
// from the floor of the green/blue mean.
inline float RedEye(float R, float G, float B, float t) {
    float a = (G + B) * 0.5f;
    // A zero or NaN mean is replaced by 0.001 so that the ratio stays defined; on the 16-bit scale
    // this floor is tiny.
    if (!(a > 0.0f)) a = 0.001f;
    const float q = R / a;
    // Only red above t times the green/blue mean is changed; h grows by 0.75 per unit of excess,
    // e.g. t = 2.5, R = 0.8 and G = B = 0.2 give q = 4, so h is capped at 1 and R becomes 0.2.
    if (q > t) {
        const float h = std::min((q - t) * 0.75f, 1.0f);
        R = R * (1.0f - h) + h * (G + B) * 0.5f;
    }
    return R;
}
}  // namespace

// Rows: 0 strength v, layer 1, geometry 2.
int32_t MP_calcPixelRedEyes(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                            MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 1;
    rows.geometryRow = 2;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    // t = 5 x (1 - v): full strength corrects any red above the mean, and zero strength corrects
    // only red above five times it.
    const float t = (1.0f - MP_SliderValue(frame.Params()->p[0][0])) * 5.0f;
    auto effect = [t](int32_t, int32_t, MP_Color c) { return MP_Color{RedEye(c.r, c.g, c.b, t), c.g, c.b}; };
    const int32_t w = width;
    auto plainRow = [t, w](int32_t, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) {
            const uint16_t g = s[1], b = s[2];
            d[0] = MP_ClampSample(RedEye(float(s[0]), float(g), float(b), t));
            // Green and blue are copied unchanged.
            d[1] = g;
            d[2] = b;
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// Fills an n^3 grid of RGB triples from a 16-bit RGB texture: each channel's value is bent toward
// the texture's quantiles, and in mode 2 it is pulled toward grey for hues the texture lacks.
int32_t MP_calcHarmonyLUT(const uint16_t* texture, int32_t width, int32_t height, float* table, int32_t n,
                          int32_t mode) {
    if (!texture || !table) return MP_ZEROPOINTER;
    if (width < 1 || height < 1 || n < 2) return MP_NORESOLUTION;
    const int64_t N = int64_t(width) * int64_t(height);
    std::vector<uint32_t> hist;
    std::vector<int32_t> q;
    try {
        hist.assign(size_t(3) * 65536, 0u);
        // Quantile levels start at 65536, which stays only if no count qualifies.
        q.assign(size_t(3) * size_t(n), 65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    // Sum of saturation per hue bin, hue scaled by 359 and truncated into 0..359.
    double presence[360] = {};
    for (int64_t i = 0; i < N; ++i) {
        const uint16_t* p = texture + i * 3;
        for (int c = 0; c < 3; ++c) ++hist[size_t(c) * 65536 + p[c]];
        float h, s, v;
        MP_RGBtoHSV(float(p[0]) * MP_INV65535, float(p[1]) * MP_INV65535, float(p[2]) * MP_INV65535, &h, &s, &v);
        presence[Trunc(double(h) * 359.0, 0, 359)] += double(s);
    }
    const int32_t g = n - 1;
    for (int c = 0; c < 3; ++c) {
        uint32_t* hc = hist.data() + size_t(c) * 65536;
        // Running sum, so hc[v] counts the samples at or below v.
        for (int32_t v = 1; v < 65536; ++v) hc[v] += hc[v - 1];
        // Quantile levels: the lower half takes the first level whose count exceeds the share,
        // the upper half the first that reaches it, so level 0 is the smallest value and level
        // g the largest.
        for (int32_t j = 0; j < n; ++j) {
            // Share of pixels for level j, e.g. N = 1000, n = 17 and j = 8 give 8 x 1000 / 16 =
            // 500.
            const int64_t share = (int64_t(j) * N) / g;
            int32_t level = 65536;
            for (int32_t v = 0; v < 65536; ++v) {
                if (j < n / 2 ? int64_t(hc[v]) > share : int64_t(hc[v]) >= share) {
                    level = v;
                    break;
                }
            }
            q[size_t(c) * size_t(n) + size_t(j)] = level;
        }
    }
    // Scaled by 30 / N, e.g. a texture entirely of one fully saturated hue puts 30 in that bin.
    for (double& p : presence) p *= 30.0 / double(N);
    float P[360];
    for (int32_t k = 0; k < 360; ++k) {
        double sw = 0.0, sv = 0.0;
        // Circular window of plus or minus 60 bins with weights ((60 - |d|) / 60)^2, zero at the
        // ends; the double modulo wraps negative indices.
        for (int32_t d = -60; d <= 60; ++d) {
            const double w = std::pow((60.0 - std::abs(d)) / 60.0, 2.0);
            sw += w;
            sv += w * presence[((k + d) % 360 + 360) % 360];
        }
        P[k] = float(std::clamp(sv / sw, 0.0, 1.0));
    }
    float gamma[3];
    for (int c = 0; c < 3; ++c)
        gamma[c] = (0.5f - float(q[size_t(c) * size_t(n) + size_t(g / 2)]) / 65536.0f) * 1.1f + 1.0f;
    for (int32_t l = 0; l < n; ++l) {
        for (int32_t j = 0; j < n; ++j) {
            for (int32_t i = 0; i < n; ++i) {
                const int32_t idx[3] = {i, j, l};
                float out[3];
                for (int c = 0; c < 3; ++c) {
                    // 60 % of the grid position plus 40 % of the texture quantile at that index,
                    // then raised to the channel's gamma.
                    const float t = 0.6f * float(idx[c]) / float(g) +
                                    0.4f * float(q[size_t(c) * size_t(n) + size_t(idx[c])]) / 65536.0f;
                    out[c] = std::pow(t, gamma[c]);
                }
                if (mode == 2) {
                    float h, s, v;
                    MP_RGBtoHSV(float(i) / float(g), float(j) / float(g), float(l) / float(g), &h, &s, &v);
                    const float Y = 0.299f * out[0] + 0.587f * out[1] + 0.114f * out[2];
                    // The fourth root of the smoothed presence at the grid point's hue; F = 0
                    // turns the entry into its luma Y.
                    const float F = std::pow(P[Trunc(double(h) * 359.0, 0, 359)], 0.25f);
                    for (float& o : out) o = (1.0f - F) * Y + F * o;
                }
                // Red index i varies fastest, then green j, then blue l, with three floats per
                // entry.
                float* e = table + (size_t(l) * size_t(n) * size_t(n) + size_t(j) * size_t(n) + size_t(i)) * 3;
                e[0] = out[0];
                e[1] = out[1];
                e[2] = out[2];
            }
        }
    }
    return MP_SUCCESS;
}

// Rows: 0 texture (slots 950..979), 1 strength, 2 brightness, 3 contrast, 4 saturation, 5 sky
// colours kept, 6 skin colours kept, layer 7, geometry 8.
int32_t MP_calcPixelColorHarmonic(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                  int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // Work buffers first: a picture too large for them is refused before anything is prepared.
    const size_t samples = size_t(width) * size_t(height) * 3;
    // A full copy of the picture, allocated before Begin, so that a picture too large for it is
    // refused early.
    auto work = TryAllocLarge<uint16_t>(samples);
    if (!work) return MP_OUTOFMEMORY;
    MP_OperatorRows rows;
    rows.layerRow = 7;
    rows.geometryRow = 8;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const MP_Params* q = frame.Params();
    // Row 0 picks one of the 30 texture slots 950..979.
    const int32_t slot = 950 + Trunc(29.0 * double(MP_SliderValue(q->p[0][0])) + 0.05, 0, 29);
    const uint16_t* tex = MP_GetTextureData(slot);
    const int32_t tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    // The texture must have 6 bytes per pixel, three 16-bit channels; any other texture is
    // reported as MP_OUTOFMEMORY.
    if (!tex || tw < 1 || th < 1 || MP_GetTextureBytesPerPixel(slot) != 6) return MP_OUTOFMEMORY;
    constexpr int32_t n = 17;
    const size_t lutFloats = size_t(n) * n * n * 3;
    auto texLut = TryAlloc<float>(lutFloats);
    auto adjLut = TryAlloc<float>(lutFloats);
    if (!texLut || !adjLut) return MP_OUTOFMEMORY;
    const float c = MP_SliderValue(q->p[1][0]);
    MP_ReportProgress(0.01, 1.0);
    if (int32_t rc = MP_calcHarmonyLUT(tex, tw, th, texLut.get(), n, 2); rc != MP_SUCCESS) return rc;
    MP_ReportProgress(0.1, 1.0);
    // The texture table is adjusted into adjLut; the contrast and saturation sliders are raised to
    // powers that fall with strength c (0.5 and 0.75 at c = 1), and the skin and sky rows are
    // passed as 1 minus their value.
    MP_calcLUTtoLUTCalc(n, texLut.get(), adjLut.get(), c, MP_SliderValue(q->p[2][0], 0.0f, 1.0f, 0.5f),
                        std::pow(MP_SliderValue(q->p[3][0], 0.0f, 1.0f, 0.5f), 1.0f - 0.5f * c),
                        std::pow(MP_SliderValue(q->p[4][0], 0.0f, 1.0f, 0.5f), 1.0f - 0.25f * c), 0.5f, 0.5f, 0.5f,
                        0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 1.0f - MP_SliderValue(q->p[6][0], 0.0f, 1.0f, 1.0f),
                        1.0f - MP_SliderValue(q->p[5][0], 0.0f, 1.0f, 1.0f));
    uint16_t* W = work.get();
    // The source is copied into the work buffer by stripes, and the table is then applied to that
    // copy in place.
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        std::memcpy(W + size_t(y0) * size_t(width) * 3, src + size_t(y0) * size_t(width) * 3,
                    size_t(y1 - y0) * size_t(width) * 3 * sizeof(uint16_t));
    });
    MP_ReportProgress(0.2, 1.0);
    MP_calcLUTtoImage(width, height, n, adjLut.get(), 0, W);
    MP_ReportProgress(0.6, 1.0);
    // The mapped picture is the operator's colour; the frame blends it with the source where
    // the layer row or the geometry asks for it and copies it otherwise.
    auto effect = [W, width](int32_t x, int32_t y, MP_Color) {
        return MP_SourceColor(W + (size_t(y) * size_t(width) + size_t(x)) * 3);
    };
    auto plainRow = [W, width](int32_t y, const uint16_t*, uint16_t* d) {
        // Rows outside the effect take the mapped picture unchanged.
        std::memcpy(d, W + size_t(y) * size_t(width) * 3, size_t(width) * 3 * sizeof(uint16_t));
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    const int32_t rc = frame.Finish();
    // Final progress is reported only when Finish succeeds.
    if (rc == MP_SUCCESS) MP_ReportProgress(1.0, 1.0);
    return rc;
}
