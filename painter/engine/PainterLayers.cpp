// Composite layers (another picture laid over the photograph through a mask) and texture
// layers (a texture of the engine's table printed as a lit relief) of the selective painter.
#include <algorithm>
#include <cmath>

#include "PainterEffectsInternal.h"
#include "engine/blocks/Blend.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Sampler.h"

namespace sepa {
namespace {

// Engine-global tables, rebuilt before each layer and only read while it runs.
int g_compositeGamma[65536];
// Indexed by 65535 / (1 + |n|²) for a surface normal n, so a flat spot reads the last entry. Each
// entry is x^pP + 0.5, which keeps the lighting factor within [0.5, 1.5].
float g_phong[65536];
// Per-channel curves x^p that TextureLayer applies to the averaged texture colour. Index is the
// colour as 0..65535.
float g_gammaR[65536];
float g_gammaG[65536];
float g_gammaB[65536];

inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace

// ---- Composite layers ----

void CompositeTable(const SSePa_EffectData& r, int k) {
    // b = 2 - luminance lies in [0.1, 1.9]. Above 1 the exponent is squared: luminance 0.5 gives b
    // = 1.5 and p = 2.25, which darkens. Otherwise it is flattened: luminance 1.9 gives b = 0.1
    // and p = 0.325, which brightens. Luminance 1 gives p = 1.
    const float b = 2.0f - r.afComLuminance[k];
    const float p = b > 1.0f ? b * b : (b - 1.0f) * 0.75f + 1.0f;
    // Entries are independent, so each stripe fills its own range of the table and the stripes
    // need no locking.
    ForTableStripes(65536, [&](int e0, int e1) {
        for (int a = e0; a < e1; ++a)
            g_compositeGamma[a] = int(std::pow(float(a) / 65535.0f, p) * 65535.0f);
    });
}

// Maps every masked pixel of the box to a point of the composite image and samples it bilinearly.
// Contrast and saturation are adjusted in integers, then luminance through g_compositeGamma, which
// CompositeTable must have filled for this slot. The result is mixed into pOutput in place,
// weighted by mask × intensity.
void CompositeLayer(const Job& job) {
    const SSePa_EffectData& r = *job.record;
    const int k = job.slot;
    const int W = r.iWidth, H = r.iHeight, MW = r.iMaskWidth, MH = r.iMaskHeight;
    const uint16_t* mask = r.apComMask[k];
    const uint16_t* image = r.apComImage[k];

    // zoom^5 spans 0.03125 (zoom 0.5) to about 7.6 (zoom 1.5). Its inverse z is the share of the
    // composite laid across the image, so a larger zoom shows a smaller, magnified part.
    const float s = std::pow(r.afComZoom[k], 5.0f);
    const float z = 1.0f / s;
    // Contrast 0..1 maps to 0..2048, with 1024 meaning unchanged. Values below 1024 are squeezed
    // into 204..1023: contrast 0.25 gives 512, and 512 × 80 / 100 + 204 = 613.
    int cf = int(r.afComContrast[k] * 2.0f * 1024.0f);
    if (cf < 1024) cf = cf * 80 / 100 + 204;
    // Saturation 0.5 gives 0, which is neutral. Saturation 0 gives -1024, which pulls every
    // channel onto the grey mean. Positive values are doubled, so saturation 1 gives 2048.
    int sf = int((r.afComSaturation[k] - 0.5f) * 2.0f * 1024.0f);
    if (sf > 0) sf *= 2;
    float q;
    if (r.abComAutoAspect[k] == 1) {
        // The square root of the mask's aspect over the original picture's aspect; max(1, ...)
        // keeps each divisor non-zero. For example, a 1600 x 1200 mask and a 4000 x 2000 original
        // give sqrt(1.333 / 2) ≈ 0.816.
        q = std::sqrt((float(std::max(1, MW)) / float(std::max(1, MH))) /
                      (float(std::max(1, r.aiComOriginalWidth[k])) /
                       float(std::max(1, r.aiComOriginalHeight[k]))));
    } else {
        q = r.afComAspect[k];
        // Manual aspect is squared above 1 (1.9 becomes 3.61) and square-rooted below 1 (0.25
        // becomes 0.5).
        q = q > 1.0f ? q * q : (q < 1.0f ? std::sqrt(q) : q);
    }
    // q widens one axis and narrows the other, while sx × sy = z² keeps the covered area.
    const float sx = q * z, sy = z / q;
    // A scroll of ±1 moves the sampled window by half the span it covers on that axis.
    const float ox = 0.5f * sx * r.afComScrollH[k];
    const float oy = 0.5f * sy * r.afComScrollV[k];
    // Fixed point with 16384 standing for intensity 1.
    const int64_t Ii = int64_t(r.afComIntensity[k] * 16384.0f);
    const bool tiling = r.abComTiling[k] == 1;
    const int fx = r.aiComLayerFX[k];
    const int* T = g_compositeGamma;

    ForRowStripes(job.y0, job.y1, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            // The row's position in [0, 1], centred on 0.5, scaled by sy and shifted. With sy = 1
            // and oy = 0, y = H / 2 lands at v = MH / 2.
            const float v = (0.5f + sy * (float(y) / float(H) - 0.5f) - oy) * float(MH);
            const bool rowOutside = v < 0.0f || v > float(MH - 1);
            // Without tiling, pixels that map outside the composite keep their current output.
            if (rowOutside && !tiling) continue;
            for (int x = job.x0; x < job.x1; ++x) {
                const int64_t m = MaskAt(job, mask, x, y);
                if (m == 0) continue;
                const float u = (0.5f + (float(x) / float(W) - 0.5f) * sx - ox) * float(MW);
                int32_t c[3];
                if (tiling) {
                    // Tiling samples the composite seamlessly, so u and v may lie outside it.
                    MP_tex2D16intBilinearSeemlessToInt(u, v, MW, MH, image, &c[0], &c[1], &c[2]);
                } else {
                    if (u < 0.0f || u > float(MW - 1)) continue;
                    MP_tex2D16intBilinearToInt(u, v, MW, MH, image, &c[0], &c[1], &c[2]);
                }
                // Contrast towards mid-grey, strongest at mid-grey, then saturation.
                int64_t cp[3];
                for (int i = 0; i < 3; ++i) {
                    const int64_t ci = std::clamp<int64_t>(c[i], 0, 65535);
                    // t runs from 0 at black or white to 1024 at mid-grey, so the contrast change
                    // fades towards the extremes. For example, with cf = 2048 and ci = 16384, t =
                    // 512; the contrast value is 0, and cp = (512 × 0 + 512 × 16384) >> 10 = 8192.
                    // An input of 32768 stays 32768 for any cf.
                    const int64_t t = std::min<int64_t>(ci, 65536 - ci) >> 5;
                    cp[i] = (t * (((cf * (ci - 32768)) >> 10) + 32768) + (1024 - t) * ci) >> 10;
                }
                // Saturation scales each channel's distance from this mean by sf / 1024.
                const int64_t a = (cp[0] + cp[1] + cp[2]) / 3;
                int cs[3];
                for (int i = 0; i < 3; ++i)
                    cs[i] = MP_ClampSampleInt(cp[i] + ((sf * (cp[i] - a)) >> 10));
                // The 14-bit blend weight: intensity 1 and mask 65535 give (16384 × 65535) >> 16 =
                // 16383.
                const int64_t w = (Ii * m) >> 16;
                uint16_t* out = r.pOutput + (size_t(y) * W + x) * 3;
                // A layer FX of 0 or below is a plain weighted mix. Otherwise MP_calcLayerMethod
                // combines output and layer as floats in 0..1, and that result is mixed with the
                // old output by the same weight.
                if (fx <= 0) {
                    for (int i = 0; i < 3; ++i)
                        out[i] = MP_ClampSampleInt((w * T[cs[i]] + (16384 - w) * out[i]) >> 14);
                } else {
                    const MP_Color base{float(out[0]) / 65535.0f, float(out[1]) / 65535.0f,
                                        float(out[2]) / 65535.0f};
                    const MP_Color layer{float(T[cs[0]]) / 65535.0f, float(T[cs[1]]) / 65535.0f,
                                         float(T[cs[2]]) / 65535.0f};
                    const MP_Color bl = MP_calcLayerMethod(base, layer, fx);
                    const float bc[3] = {Clamp01(bl.r), Clamp01(bl.g), Clamp01(bl.b)};
                    const float bb[3] = {base.r, base.g, base.b};
                    for (int i = 0; i < 3; ++i)
                        out[i] = MP_ClampSampleInt((w * MP_FloatToSample(bc[i]) +
                                                    (16384 - w) * MP_FloatToSample(bb[i])) >> 14);
                }
            }
        }
    });
}

// ---- Texture layers ----

void GradientMap(const Job& job, int margin, float strength) {
    // Reads the luminance plane at the start of scratch and writes an interleaved (gx, gy) pair
    // per pixel after it. Scratch must therefore hold 3 × W × H values, and LuminanceMap must
    // already have covered the widened box.
    const SSePa_EffectData& r = *job.record;
    const int W = r.iWidth, H = r.iHeight;
    const uint16_t* S = job.scratch;
    uint16_t* G = job.scratch + size_t(W) * H;
    const int xa = std::max(0, job.x0 - margin), xb = std::min(W, job.x1 + margin);
    const int a = std::max(0, job.y0 - margin), b = std::min(H, job.y1 + margin);
    if (xb <= xa || b <= a) return;
    // One stripe per worker: stripe i ends at a + i (b - a) / T.
    TaskFuncParams task;
    auto rows = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            // Neighbour rows and columns wrap to the opposite border instead of clamping.
            const size_t up = size_t(y == 0 ? H - 1 : y - 1) * W;
            const size_t mid = size_t(y) * W;
            const size_t down = size_t(y == H - 1 ? 0 : y + 1) * W;
            for (int x = xa; x < xb; ++x) {
                const size_t l = size_t(x == 0 ? W - 1 : x - 1);
                const size_t c = size_t(x);
                const size_t rr = size_t(x == W - 1 ? 0 : x + 1);
                // Right three minus left three (and bottom three minus top three) with equal
                // weights. Each gradient spans ±3 × 65535 before scaling.
                const int gx = int(S[up + rr]) + S[mid + rr] + S[down + rr] - S[up + l] - S[mid + l] -
                               S[down + l];
                const int gy = int(S[down + l]) + S[down + c] + S[down + rr] - S[up + l] - S[up + c] -
                               S[up + rr];
                uint16_t* g = G + (mid + c) * 2;
                // Stored offset by 32768, so a flat area reads 32768. For example, strength 1 and
                // gx = 3000 give (3000 >> 4) + 32768 = 32955.
                g[0] = uint16_t((int(strength * float(gx)) >> 4) + 32768);
                g[1] = uint16_t((int(strength * float(gy)) >> 4) + 32768);
            }
        }
    };
    struct Ctx {
        decltype(rows)* fn;
        int a;
    } ctx{&rows, a};
    task.data = &ctx;
    MP_MT_RunStripes(
        [](TaskFuncParams t) {
            Ctx* c = static_cast<Ctx*>(t.data);
            (*c->fn)(c->a + t.y0, c->a + t.y1);
        },
        task, b - a, MP_UI_GetThreadCount());
}

void PhongTable(const SSePa_EffectData& r, int t) {
    // Specularity 1..256 maps to 0..1, then is raised to 1.5.
    const float e = std::pow((r.afTxtSpecularity[t] - 1.0f) / 255.0f, 1.5f);
    // Gamma 0.5 gives 1.0 (neutral); 0 gives 1.995; 1 gives 0.005.
    const float gR = (1.0f - r.afTxtGammaR[t]) * 1.99f + 0.005f;
    const float gG = (1.0f - r.afTxtGammaG[t]) * 1.99f + 0.005f;
    const float gB = (1.0f - r.afTxtGammaB[t]) * 1.99f + 0.005f;
    // Each channel's exponent drops by half the other two channels' distance from 1. With red
    // gamma 0 and the others 0.5, pR = 1.995 while pG = pB = 1 - 0.995 × 0.5 = 0.5025.
    const float pR = std::clamp(gR - (std::fabs(1.0f - gG) + std::fabs(1.0f - gB)) * 0.5f, 0.0f, 4.0f);
    const float pG = std::clamp(gG - (std::fabs(1.0f - gB) + std::fabs(1.0f - gR)) * 0.5f, 0.0f, 4.0f);
    const float pB = std::clamp(gB - (std::fabs(1.0f - gG) + std::fabs(1.0f - gR)) * 0.5f, 0.0f, 4.0f);
    // Image pixels per mask pixel; the +1 keeps the divisor non-zero.
    const float area = float(int64_t(r.iHeight) * r.iWidth) /
                       float(int64_t(r.iMaskHeight) * r.iMaskWidth + 1);
    // With specularity 1 and equal sizes, pP is about 1.2. More specularity or a larger image than
    // mask narrows the highlight.
    const float pP = (e * 255.0f + 1.0f) * area * 0.2f + 1.0f;
    ForTableStripes(65536, [&](int e0, int e1) {
        for (int a = e0; a < e1; ++a) {
            const float x = float(a) / 65535.0f;
            g_phong[a] = std::pow(x, pP) + 0.5f;
            g_gammaR[a] = std::pow(x, pR);
            g_gammaG[a] = std::pow(x, pG);
            g_gammaB[a] = std::pow(x, pB);
        }
    });
}

// Writes three bytes per texel into the engine scratch buffer: the channel mean in the middle
// byte, and horizontal and vertical relief in bytes 0 and 2 (128 meaning flat). Returns that
// buffer.
const uint8_t* TextureReliefMap(const SSePa_EffectData& r, int t) {
    const int slot = r.aiTxtTextureIdx[t];
    const uint8_t* tex = reinterpret_cast<const uint8_t*>(MP_GetTextureData(slot));
    const int tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    // An empty slot, or one that is not 8-bit RGB, has nothing to print.
    if (!tex || tw < 1 || th < 1 || MP_GetTextureBytesPerPixel(slot) != 3) return nullptr;
    const size_t bytes = size_t(tw) * size_t(th) * 3;
    uint8_t* map = static_cast<uint8_t*>(MP_GetScratchBuffer(bytes));
    if (!map) return nullptr;
    ForTableStripes(th, [&](int y0, int y1) {
        for (size_t i = size_t(y0) * tw; i < size_t(y1) * tw; ++i)
            map[i * 3 + 1] = uint8_t((int(tex[i * 3]) + tex[i * 3 + 1] + tex[i * 3 + 2]) / 3);
    });
    // Window half-size and normalising shift. A 7 x 7 window sums 21 texels on each side, at most
    // 5355, and 5355 >> 4 = 334 before the ±127 clamp.
    const int n = tw < 500 ? 3 : 4;
    const int shift = tw < 500 ? 4 : 5;
    // A modulo that also handles negatives, e.g. wrap(-1, 100) = 99, so the relief tiles without
    // seams.
    auto wrap = [](int v, int size) { return ((v % size) + size) % size; };
    // Stripes read neighbours' grey bytes across stripe borders. This works because the first pass
    // has finished and this pass writes only bytes 0 and 2.
    ForTableStripes(th, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            for (int x = 0; x < tw; ++x) {
                int h = 0, v = 0;
                for (int dy = -n; dy <= n; ++dy) {
                    const size_t row = size_t(wrap(y + dy, th)) * tw;
                    for (int dx = -n; dx <= n; ++dx) {
                        const int g = map[(row + size_t(wrap(x + dx, tw))) * 3 + 1];
                        if (dx > 0) h += g;
                        if (dx < 0) h -= g;
                        if (dy > 0) v += g;
                        if (dy < 0) v -= g;
                    }
                }
                uint8_t* o = map + (size_t(y) * tw + x) * 3;
                o[0] = uint8_t(std::clamp(h >> shift, -127, 127) + 128);
                o[2] = uint8_t(std::clamp(v >> shift, -127, 127) + 128);
            }
        }
    });
    return map;
}

// For each masked pixel, supersamples the texture's colour and relief around a scaled, offset and
// luminance-distorted point. It shapes that colour with contrast, gamma and brightness, lights it
// from the image gradient and the relief through g_phong, then blends it into pOutput. PhongTable,
// GradientMap and the relief map must be ready.
void TextureLayer(const Job& job) {
    const SSePa_EffectData& r = *job.record;
    const int t = job.slot;
    const int W = r.iWidth, H = r.iHeight;
    const int slot = r.aiTxtTextureIdx[t];
    const uint8_t* tex = reinterpret_cast<const uint8_t*>(MP_GetTextureData(slot));
    const int tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    if (!tex || !job.relief || tw < 1 || th < 1) return;
    const uint16_t* mask = r.apTxtMask[t];
    const uint16_t* S = job.scratch;
    const uint16_t* Gm = job.scratch + size_t(W) * H;

    const float specularity = r.afTxtSpecularity[t];
    const float structure = r.afTxtImageStructure[t];
    // Weight of the lighting term; specularity 1 with structure 0 gives 0, leaving the shade equal
    // to the blend weight.
    const float aw = std::max(std::sqrt((specularity - 1.0f) / 255.0f), std::sqrt(structure * 0.5f));
    const float ls = specularity / 2048.0f;
    const float ks = structure * 1000.0f / 65535.0f;
    // Luminance 1 gives 2 × 0.5^1.5 ≈ 0.707; luminance 2 gives 2.
    const float lf = 2.0f * std::pow(r.afTxtLuminance[t] * 0.5f, 1.5f);
    // Positive contrast counts double and negative contrast 0.75, so -1 pulls colours three
    // quarters of the way to 0.5.
    const float ck = r.afTxtContrast[t] >= 0.0f ? r.afTxtContrast[t] * 2.0f : r.afTxtContrast[t] * 0.75f;
    auto stretch = [](float v) {
        const float h = 1.0f + v;
        // 0 maps to 1, 1 maps to 9 and -1 maps to 0.1.
        return h < 1.0f ? 0.9f * h + 0.1f : (2.0f * h - 1.0f) * (2.0f * h - 1.0f);
    };
    const float fx = stretch(r.afTxtScaleH[t]), fy = stretch(r.afTxtScaleV[t]);
    const float sc = std::pow(r.afTxtScale[t], 1.1f);
    const float m = float(std::max(W, H));
    // Texels per image pixel. Both axes divide by max(W, H), which keeps texels square. Scale 1,
    // tw = 512 and W = 2048 give kx = 0.25, so one texel spans four pixels.
    const float kx = sc * (float(tw) / m) * fx;
    const float ky = sc * (float(th) / m) * fy;
    const float d = r.afTxtScale[t] * 0.25f + 1.0f;
    // Brighter pixels shift the sample further. At L = 65535, distortion 1 and scale 1, the shift
    // is 1.25 texture widths.
    const float dx = d * r.afTxtDistortH[t] * float(tw) / 65535.0f;
    const float dy = d * r.afTxtDistortV[t] * float(th) / 65535.0f;
    const float offH = float(tw) * r.afTxtOffsetH[t];
    const float offV = float(th) * r.afTxtOffsetV[t];
    const float cs = r.afTxtColorSource[t];

    // Supersampling rows: half-widths per row offset -R..R.
    static const int kRows[5][5] = {{0}, {0, 1, 0}, {1, 1, 1}, {0, 1, 2, 1, 0}, {1, 2, 2, 2, 1}};
    static const int kRadius[5] = {0, 1, 1, 2, 2};
    const int quality = std::clamp(r.aiTxtQuality[t], 0, 4);
    const int R = kRadius[quality];
    const int* halfWidths = kRows[quality];
    int samples = 0;
    for (int i = 0; i <= 2 * R; ++i) samples += 2 * halfWidths[i] + 1;
    const int n0 = halfWidths[R];
    // Sample spacing that keeps the outermost offset within half a pixel: quality 3 gives delta =
    // (1 - 1/5) × 0.5 / 2 = 0.2, so the outermost offset is 0.4.
    const float delta = R == 0 ? 0.0f : (1.0f - 1.0f / float(2 * n0 + 1)) * 0.5f / float(R);
    const float norm = float(samples) * 65535.0f;
    const int64_t Ii = int64_t(r.afTxtIntensity[t] * 16384.0f);
    const int layerFX = r.aiTxtLayerFX[t];

    ForWorkers([&](int worker, int count) {
        for (int y = job.y0; y < job.y1; ++y) {
            // Workers interleave columns, so no two of them write the same pixel.
            for (int x = job.x0 + worker; x < job.x1; x += count) {
                const int64_t mv = MaskAt(job, mask, x, y);
                if (mv == 0) continue;
                const size_t idx = size_t(y) * W + x;
                const float L = float(S[idx]);
                const float gx = float(Gm[idx * 2]), gy = float(Gm[idx * 2 + 1]);
                // Intensity 1 and mask 65535 give (16384 × 65535) >> 14 = 65535, i.e. 1.0.
                const float bw = float((Ii * mv) >> 14) / 65535.0f;
                uint16_t* out = r.pOutput + idx * 3;
                const float pr = float(out[0]) / 65535.0f, pg = float(out[1]) / 65535.0f,
                            pb = float(out[2]) / 65535.0f;
                int32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0;
                for (int jr = -R; jr <= R; ++jr) {
                    const int hw = halfWidths[jr + R];
                    const float v = (float(y) + float(jr) * delta - float(H) / 2.0f) * ky - (L * dy + offV);
                    for (int i = -hw; i <= hw; ++i) {
                        const float u = (float(x) + float(i) * delta - float(W) / 2.0f) * kx - (L * dx + offH);
                        MP_tex2D8intBilinearSeemlessAccumulate(u, v, tw, th, tex, job.relief, &s0, &s1,
                                                               &s2, &s3, &s4);
                    }
                }
                float tc[3] = {float(s0) / norm, float(s1) / norm, float(s2) / norm};
                const float hx = float(s3) / norm, hy = float(s4) / norm;
                for (float& c : tc) c = Clamp01(c + ck * (c - 0.5f));
                // L is about the mean channel, since (R + G + B) × 5461 >> 14 ≈ (R + G + B) / 3.
                const float B = (std::max({pr, pg, pb}) + L / 65535.0f * 1.5f + ls) * lf;
                const float TR = g_gammaR[int(65535.0f * tc[0]) & 0xFFFF] * B;
                const float TG = g_gammaG[int(65535.0f * tc[1]) & 0xFFFF] * B;
                const float TB = g_gammaB[int(65535.0f * tc[2]) & 0xFFFF] * B;
                float sigma = pr + pg + pb;
                // The guard also catches NaN, because the negated comparison is true for it.
                if (!(sigma > 0.0f)) sigma = 0.001f;
                // Colour source 0 keeps the pixel's own hue, rescaled to the texture's brightness;
                // colour source 1 takes the texture colour outright.
                const float q = (TR + TG + TB) / sigma * (1.0f - cs);
                float cR = pr * q + TR * cs, cG = pg * q + TG * cs, cB = pb * q + TB * cs;
                // Image gradient around 32768 scaled by the structure, minus the relief mapped
                // from 0..1 to -1..1.
                const float nx = (gx - 32768.0f) * ks - (2.0f * hx - 1.0f);
                const float ny = (gy - 32768.0f) * ks - (2.0f * hy - 1.0f);
                // A flat normal gives index 65535 and the brightest entry; steeper normals index
                // lower.
                const float phi = g_phong[int(65535.0f / (1.0f + nx * nx + ny * ny)) & 0xFFFF];
                const float shade = (phi * aw + (1.0f - aw)) * bw;
                if (layerFX <= 0) {
                    // Only the top is capped here.
                    out[0] = MP_FloatToSample(std::min(1.0f, shade * cR + pr * (1.0f - bw)));
                    out[1] = MP_FloatToSample(std::min(1.0f, shade * cG + pg * (1.0f - bw)));
                    out[2] = MP_FloatToSample(std::min(1.0f, shade * cB + pb * (1.0f - bw)));
                } else {
                    // Colours are clamped to 0..1 before the layer method, and its result is
                    // clamped again.
                    cR = Clamp01(cR);
                    cG = Clamp01(cG);
                    cB = Clamp01(cB);
                    const MP_Color bl = MP_calcLayerMethod({pr, pg, pb}, {cR, cG, cB}, layerFX);
                    out[0] = MP_FloatToSample(Clamp01(shade * bl.r + pr * (1.0f - bw)));
                    out[1] = MP_FloatToSample(Clamp01(shade * bl.g + pg * (1.0f - bw)));
                    out[2] = MP_FloatToSample(Clamp01(shade * bl.b + pb * (1.0f - bw)));
                }
            }
        }
    });
}

}  // namespace sepa
