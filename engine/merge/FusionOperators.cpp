// The fusion weight operators: each turns one RGB48 exposure into its grey16 weight map
// (1..65535, MP_WeightToSample). Sliders: p0 radius, p1 bilateral power, p2 exposure weight,
// p3 day/night centre D, p5 exponent E.
//
// Three kinds:
//   - fast members: the weight is a function of one 16-bit value (luminance or the largest
//     channel), so a 65,536-entry table is filled first and every pixel is one look-up;
//   - FastZyrrgrbgb: a per-pixel colour-difference measure;
//   - windowed members: a (bilateral) mean of a per-sample term over the superquadric footprint,
//     sampled every s-th row and column (s the loop step), clipped at the picture border; and
//     the two local-contrast members, which sum a neighbour energy over every footprint pixel.
#include "engine/merge/FusionCommon.h"

#include "engine/blocks/Tables.h"

using namespace fusion;

namespace {

// Multiplying by this maps a 16-bit sample 0..65535 onto 0..1 with one multiplication instead of a
// division.
constexpr float kInv65535 = 1.0f / 65535.0f;

// x = (v / 65535)^E for every 16-bit value.
std::vector<float> PoweredTable(float E) {
    // One float per 16-bit value. Each piece [a, b) that MP_ForTable hands out writes only its own
    // entries. With E = 0 every entry is 1, since std::pow(0, 0) is 1.
    std::vector<float> t(65536);
    MP_ForTable([&](int32_t a, int32_t b) {
        for (int32_t v = a; v < b; ++v) t[size_t(v)] = std::pow(float(v) * kInv65535, E);
    });
    return t;
}

// (i / last x range)^power for i = 0..last.
std::vector<float> PowerTable(float power, float range = 1.0f, int32_t last = 65535) {
    // Entry i = last gives range^power; for example, range 4 and power 0.5 give 2 at the top. The
    // count last + 1 is handed to MP_ForTable so that its pieces are sized to this table.
    std::vector<float> t(size_t(last) + 1);
    MP_ForTable(
        [&](int32_t a, int32_t b) {
            for (int32_t i = a; i < b; ++i) t[size_t(i)] = std::pow(float(i) / float(last) * range, power);
        },
        int64_t(last) + 1);
    return t;
}

// ---------------------------------------------------------------------------------------------
// Fast members: a 16-bit table of the weight per value, then one look-up per pixel.

enum class Index { Luminance, LuminanceMasked, MaxChannel };

// Shared frame of the fast members. It checks the arguments, holds the engine lock for the whole
// run, builds a 65,536-entry sample table from weightOf, and then maps every pixel through that
// table, so weightOf runs 65,536 times whatever the picture size.
template <class WeightOfValue>
int32_t RunFast(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, const MP_Params* params,
                Index index, WeightOfValue weightOf) {
    if (int32_t rc = CheckArguments(width, height, src, dst, params); rc != MP_SUCCESS) return rc;
    // The recursive engine lock stays held until RunWeightMap has copied into dst, so the table
    // build, the pixel pass and the abort check form one locked run.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    return RunWeightMap(width, height, dst, [&](uint16_t* out) {
        std::vector<uint16_t> table(65536);
        MP_ForTable([&](int32_t a, int32_t b) {
            // Each value's weight is converted to a grey16 sample once here, so the pixel loop
            // below does no float work at all.
            for (int32_t v = a; v < b; ++v) table[size_t(v)] = MP_WeightToSample(weightOf(v));
        });
        // Scale 16383, not 16384: with weights summing to 1 the luminance tops out just below
        // 65535. For example, wr = 1 and R = 65535 give 16383 x 65535 >> 14 = 65531.
        const LumWeights lw = IntegerWeights(params, 16383.0f);
        const uint16_t* t = table.data();
        MP_ForBlocks(height, 1, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y) {
                const uint16_t* s = src + size_t(y) * size_t(width) * 3;
                uint16_t* o = out + size_t(y) * size_t(width);
                // LuminanceMasked takes the same luminance path as Luminance here; only MaxChannel
                // indexes the table by the largest channel.
                if (index == Index::MaxChannel) {
                    for (int32_t x = 0; x < width; ++x, s += 3) o[x] = t[MaxChannel(s)];
                } else {
                    for (int32_t x = 0; x < width; ++x, s += 3) o[x] = t[Luminance(s, lw)];
                }
            }
        });
        return MP_SUCCESS;
    });
}

}  // namespace

// The picture's content is ignored. Every pixel gets the same sample, made from the raw p2 slider
// value rather than from W = (2 p2)^3; src is still checked for null.
int32_t MP_calcPixelZyraverage(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               MP_Params* params) {
    if (int32_t rc = CheckArguments(width, height, src, dst, params); rc != MP_SUCCESS) return rc;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const uint16_t v = MP_WeightToSample(MP_SliderValue(params->p[2][0]));
    return RunWeightMap(width, height, dst, [&](uint16_t* out) {
        MP_ForBlocks(height, 1, [&](int32_t y0, int32_t y1) {
            // Blocks are whole rows, so each fill covers rows y0..y1-1 and never overlaps another
            // block.
            std::fill(out + size_t(y0) * size_t(width), out + size_t(y1) * size_t(width), v);
        });
        return MP_SUCCESS;
    });
}

int32_t MP_calcPixelFastZyrentropy(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   MP_Params* params) {
    // params is checked here because ReadSliders reads it. RunFast then repeats the full argument
    // check.
    if (!params) return MP_ZEROPOINTER;
    const Sliders s = ReadSliders(params);
    return RunFast(width, height, src, dst, params, Index::LuminanceMasked, [&](int32_t v) {
        // x = (v / 65535)^E, and the weight is W x E x (1 - |D - x|) x |1 - x|. The weight is 0
        // for the brightest value: v = 65535 gives x = 1, so |1 - x| = 0.
        const float x = std::pow(float(v) * kInv65535, s.exponent);
        return (1.0f - std::fabs(s.centre - x)) * s.exponent * s.weight * std::fabs(1.0f - x);
    });
}

int32_t MP_calcPixelFastZyrmaxentropy(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                      MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const Sliders s = ReadSliders(params);
    return RunFast(width, height, src, dst, params, Index::MaxChannel, [&](int32_t v) {
        // The value is lifted to v x 0.999 + 0.001 so that v = 0 still gives a positive base for
        // the power.
        const float x = std::pow((float(v) * 0.999f + 0.001f) * kInv65535, s.exponent);
        // h = -x log2 x is 0 at x = 1 and peaks near x = 0.37 at about 0.53. The x > 0 test keeps
        // the log away from a power that came out as 0.
        const float h = x > 0.0f ? -x * MP_Log2f(x) : 0.0f;
        // Here the entropy h, not x, is what is compared with the centre D.
        return s.weight * h * (1.0f - std::fabs(s.centre - h));
    });
}

namespace {
float AbsDist(const Sliders& s, int32_t v) {
    const float x = float(v) * kInv65535;
    // half = 1 + D/2, so D = 0.5 gives 1.25. Then |half - x| / half runs from 1 at x = 0 down to
    // 0.2 at x = 1, so darker values get the larger factor.
    const float half = 1.0f + s.centre / 2.0f;
    return s.weight * s.exponent * (1.0f - std::fabs(s.centre - x)) * std::fabs(half - x) / half;
}
}  // namespace

int32_t MP_calcPixelFastZyrabsdist(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const Sliders s = ReadSliders(params);
    return RunFast(width, height, src, dst, params, Index::Luminance, [&](int32_t v) { return AbsDist(s, v); });
}

// Same weight curve as Zyrabsdist, but the table is indexed by the largest channel instead of the
// luminance.
int32_t MP_calcPixelFastZyrrgbabsdist(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                      int32_t, MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const Sliders s = ReadSliders(params);
    return RunFast(width, height, src, dst, params, Index::MaxChannel, [&](int32_t v) { return AbsDist(s, v); });
}

int32_t MP_calcPixelFastZyrdistance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                    MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const Sliders s = ReadSliders(params);
    return RunFast(width, height, src, dst, params, Index::Luminance, [&](int32_t v) {
        const float x = std::pow(float(v) * kInv65535, s.exponent);
        // 2 - 2|0.5 - x| runs 1..2, so its log2 runs 0..1: it is 1 at x = 0.5 and 0 at x = 0 or 1.
        // The result is raised to bp, and m, not x, is compared with D.
        const float m = std::pow(MP_Log2f(2.0f - 2.0f * std::fabs(0.5f - x)), s.power);
        return s.weight * m * (1.0f - std::fabs(s.centre - m));
    });
}

// Not a single-value member: the weight multiplies a colour-spread term, which needs all three
// channels, by the day/night term of the pixel's luminance. So it cannot be one 16-bit table
// look-up per pixel.
int32_t MP_calcPixelFastZyrrgrbgb(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  MP_Params* params) {
    if (int32_t rc = CheckArguments(width, height, src, dst, params); rc != MP_SUCCESS) return rc;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const Sliders s = ReadSliders(params);
    // The float luminance weights scale the channel differences; each weight goes with the
    // difference that leaves its own channel out.
    const float lr = MP_SliderValue(params->lumr), lg = MP_SliderValue(params->lumg), lb = MP_SliderValue(params->lumb);
    return RunWeightMap(width, height, dst, [&](uint16_t* out) {
        const std::vector<float> power = PowerTable(s.power);
        const std::vector<float> x = PoweredTable(s.exponent);
        std::vector<float> dayNight(65536);
        // dayNight[v] = W (1 - |D - x|) with x = (v / 65535)^E, filled serially before the blocks
        // run.
        for (int32_t v = 0; v < 65536; ++v) dayNight[size_t(v)] = s.Centred(x[size_t(v)]);
        // Scale 16384, so full weights give a luminance of exactly 65535; Luminance() still limits
        // larger sums.
        const LumWeights lw = IntegerWeights(params, 16384.0f);
        MP_ForBlocks(height, 1, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y) {
                const uint16_t* p = src + size_t(y) * size_t(width) * 3;
                uint16_t* o = out + size_t(y) * size_t(width);
                for (int32_t xx = 0; xx < width; ++xx, p += 3) {
                    const float R = float(p[0]) * kInv65535, G = float(p[1]) * kInv65535, B = float(p[2]) * kInv65535;
                    // Example: R = 1, G = B = 0 with all weights 0.3 gives spread = 0.3 + 0.3 + 0
                    // = 0.6. UnitIndex sends spreads above 1 to the last power entry.
                    const float spread = std::fabs(R - G) * lb + std::fabs(R - B) * lg + std::fabs(G - B) * lr;
                    // The weight is spread^bp times the day/night term of the pixel's luminance,
                    // converted to a grey16 sample.
                    o[xx] = MP_WeightToSample(power[size_t(UnitIndex(spread))] * dayNight[Luminance(p, lw)]);
                }
            }
        });
        return MP_SUCCESS;
    });
}

// ---------------------------------------------------------------------------------------------
// Windowed members.

namespace {

// The footprint walk of one pixel: calls visit(sampleIndex, dy, dx) for every sampled footprint
// position inside the picture.
template <class Visit>
inline void WalkFootprint(const Footprint& f, int32_t width, int32_t height, int32_t x, int32_t y, Visit&& visit) {
    // Rows and columns are stepped by s from an offset that is a multiple of s. So every pixel
    // sees the same sampled grid, and that grid always includes offset 0, the centre.
    const int32_t s = f.step;
    // First sampled row offset inside the picture: the smallest multiple of s not below -y.
    int32_t dy0 = -(f.K / s) * s;
    // Near the top border the start moves to -(y / s) s. Example: K = 7, s = 3, y = 4 gives a
    // first offset of -6, which would reach row -2, so the walk starts at -3 (row 1).
    if (y + dy0 < 0) dy0 = -(y / s) * s;
    // The end is limited by the bottom border only. It need not be a multiple of s, because the
    // loop steps from dy0.
    const int32_t dy1 = std::min(f.K, height - 1 - y);
    for (int32_t dy = dy0; dy <= dy1; dy += s) {
        // Each row offset has its own half width, which gives the superquadric shape. Columns are
        // clipped against the side borders the same way rows are clipped against top and bottom.
        const int32_t h = f.half[size_t(dy + f.K)];
        int32_t dx0 = -(h / s) * s;
        if (x + dx0 < 0) dx0 = -(x / s) * s;
        const int32_t dx1 = std::min(h, width - 1 - x);
        const size_t row = size_t(y + dy) * size_t(width);
        // visit receives the flat index of the sample plus its offsets; the offsets index the
        // spatial table.
        for (int32_t dx = dx0; dx <= dx1; dx += s) visit(row + size_t(x + dx), dy, dx);
    }
}

// What a windowed member gives the shared pass.
struct WindowedPlanes {
    const uint16_t* compare = nullptr;  // the 16-bit value the bilateral range weight compares
};

// The bilateral (or plain) mean of term(centre, sample) over the footprint, then
// finish(centre, mean) -> weight. The spatial factor exp(-min((dx^2 + dy^2) / K^2, 1)) and the
// range factor 1 / (|a0 - a1| / 65535 + 0.001) come from tables.
template <bool kBilateral, class Term, class Finish>
void WindowedPass(const Footprint& f, int32_t width, int32_t height, const uint16_t* compare, uint16_t* out,
                  Term term, Finish finish) {
    // K and halfMax size the spatial table. Every offset the walk can produce lies within -K..K
    // rows and -halfMax..halfMax columns.
    const int32_t K = f.K;
    int32_t halfMax = 0;
    for (int32_t h : f.half) halfMax = std::max(halfMax, h);
    const size_t side = size_t(2 * halfMax + 1);
    std::vector<float> spatial, range;
    // Both tables are built once per call, before the blocks run, and are only read afterwards.
    // The plain mean skips them entirely.
    if (kBilateral) {
        spatial.resize(size_t(2 * K + 1) * side);
        const float* expTable = MP_GetExpTable();
        const float k2 = float(K) * float(K);
        for (int32_t dy = -K; dy <= K; ++dy)
            for (int32_t dx = -halfMax; dx <= halfMax; ++dx) {
                // The squared distance is taken relative to K^2 and limited to 1. Example: K = 4,
                // dx = dy = 2 gives 8 / 16 = 0.5. All corner offsets beyond K share the last
                // entry.
                const float r = std::min((float(dx) * float(dx) + float(dy) * float(dy)) / k2, 1.0f);
                spatial[size_t(dy + K) * side + size_t(dx + halfMax)] = expTable[UnitIndex(r)];
            }
        range.resize(65536);
        // The range weight falls with the absolute difference: 1000 for equal values, about 0.999
        // for a difference of 65535. Similar samples therefore dominate the mean.
        for (int32_t i = 0; i < 65536; ++i) range[size_t(i)] = 1.0f / (float(i) * kInv65535 + 0.001f);
    }
    MP_ForBlocks(height, 1, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const size_t i0 = size_t(y) * size_t(width) + size_t(x);
                // sd sums the sample weights and st sums the weighted terms; the mean is st / sd.
                float sd = 0.0f, st = 0.0f;
                if constexpr (kBilateral) {
                    const int32_t a0 = compare[i0];
                    WalkFootprint(f, width, height, x, y, [&](size_t i1, int32_t dy, int32_t dx) {
                        // a0 is the centre's compared value. The index |a0 - a1| lies in 0..65535,
                        // exactly the range table's extent.
                        const float d = spatial[size_t(dy + K) * side + size_t(dx + halfMax)] *
                                        range[size_t(std::abs(a0 - int32_t(compare[i1])))];
                        sd += d;
                        st += d * term(i0, i1);
                    });
                } else {
                    WalkFootprint(f, width, height, x, y, [&](size_t i1, int32_t, int32_t) {
                        // In the plain mean every sampled position counts 1, so sd is the number
                        // of samples inside the picture.
                        sd += 1.0f;
                        st += term(i0, i1);
                    });
                }
                // The centre is always among the samples, so sd is 0 only when every sample weight
                // is 0, and then the mean is 0. finish receives the centre index so it can add the
                // centre's own factor.
                out[i0] = MP_WeightToSample(finish(i0, sd > 0.0f ? st / sd : 0.0f));
            }
    });
}

// The luminance plane of a picture (weights x scale), limited to 65535.
Plane<uint16_t> LuminancePlane(const uint16_t* src, int32_t width, int32_t height, const MP_Params* params,
                               float scale) {
    // One 16-bit luminance per pixel, laid out like the picture. A null from AllocPlane is passed
    // straight out as null.
    Plane<uint16_t> L = AllocPlane<uint16_t>(size_t(width) * size_t(height));
    if (!L) return L;
    const LumWeights lw = IntegerWeights(params, scale);
    uint16_t* l = L.get();
    // Each stripe covers whole rows, converting the pixels i in [y0 x width, y1 x width).
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        for (size_t i = size_t(y0) * size_t(width); i < size_t(y1) * size_t(width); ++i)
            l[i] = uint16_t(Luminance(src + i * 3, lw));
    });
    return L;
}

// 65535 x x for every value: the compared value of the members that compare "on x".
std::vector<uint16_t> CompareOnX(const std::vector<float>& x) {
    std::vector<uint16_t> a(65536);
    // Maps a value's x in 0..1 to trunc(65535 x); for example, x = 0.5 gives 32767. The bilateral
    // range weight then compares powered values rather than raw luminance.
    for (size_t v = 0; v < 65536; ++v) a[v] = uint16_t(UnitIndex(x[v]));
    return a;
}

// The compared plane of the "on x" members.
Plane<uint16_t> MapPlane(const uint16_t* L, size_t count, const std::vector<uint16_t>& map) {
    Plane<uint16_t> a = AllocPlane<uint16_t>(count);
    if (!a) return a;
    uint16_t* p = a.get();
    const uint16_t* m = map.data();
    MP_ForTable([&](int32_t y0, int32_t y1) {
        // Each table piece [y0, y1) is scaled by count / 65536 into a pixel range. Example: count
        // = 1,000,000 and [32768, 65536) give [500000, 1000000). Neighbouring pieces share a
        // bound, so their pixel ranges abut.
        const size_t n0 = count * size_t(y0) / 65536, n1 = count * size_t(y1) / 65536;
        for (size_t i = n0; i < n1; ++i) p[i] = m[L[i]];
    });
    return a;
}

// The frame of every windowed member: lock, arguments, footprint and luminance plane.
template <class Body>
int32_t RunWindowed(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, const MP_Params* params,
                    float lumScale, bool everyPixel, Body body) {
    if (int32_t rc = CheckArguments(width, height, src, dst, params); rc != MP_SUCCESS) return rc;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // The footprint is built before any plane exists. everyPixel forces step 1; the local-contrast
    // members pass true.
    const Footprint f = MakeFootprint(params, width, everyPixel);
    return RunWeightMap(width, height, dst, [&](uint16_t* out) {
        // The luminance plane is built inside the fill, so a failed allocation returns
        // MP_OUTOFMEMORY through RunWeightMap with dst untouched. The plane is freed when the fill
        // returns.
        Plane<uint16_t> L = LuminancePlane(src, width, height, params, lumScale);
        if (!L) return MP_OUTOFMEMORY;
        return body(f, L.get(), out);
    });
}

}  // namespace

// A plain, non-bilateral mean over the footprint of |x1 - x0|^bp, where x is the powered
// luminance, scaled by the centre's day/night term.
int32_t MP_calcPixelZyrlinear(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const Sliders s = ReadSliders(params);
    return RunWindowed(width, height, src, dst, params, 16383.0f, false, [&](const Footprint& f, const uint16_t* L,
                                                                             uint16_t* out) {
        const std::vector<float> x = PoweredTable(s.exponent);
        const std::vector<float> power = PowerTable(s.power);
        WindowedPass<false>(
            f, width, height, nullptr, out,
            [&](size_t i0, size_t i1) { return power[size_t(UnitIndex(std::fabs(x[L[i1]] - x[L[i0]])))]; },
            [&](size_t i0, float mean) { return s.Centred(x[L[i0]]) * mean; });
        return MP_SUCCESS;
    });
}

// Bilateral on the luminance itself. The term is the sample's colour spread relative to the
// centre's brightness, raised to bp.
int32_t MP_calcPixelZyrlumrgb(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const Sliders s = ReadSliders(params);
    return RunWindowed(width, height, src, dst, params, 16384.0f, false, [&](const Footprint& f, const uint16_t* L,
                                                                             uint16_t* out) {
        // Ratio of the sample's colour spread to the centre's luminance, 0..4, through a table
        // of its power.
        const std::vector<float> power = PowerTable(s.power, 4.0f);
        WindowedPass<true>(
            f, width, height, L, out,
            [&](size_t i0, size_t i1) {
                const int32_t l1 = L[i1];
                const uint16_t* p = src + i1 * 3;
                // The spread in integer quarters of a sample step.
                const int32_t quarters = (std::abs(int32_t(p[0]) - l1) + std::abs(int32_t(p[1]) - l1) +
                                          std::abs(int32_t(p[2]) - l1)) >> 2;
                // Dropping the two low bits and multiplying back gives the sum of channel
                // deviations / 65535, to within 3/65535. Three full deviations give about 3.
                const float spread = float(quarters) * 4.0f * kInv65535;
                // The +0.001 keeps a black centre finite: L0 = 0 makes the divisor 0.001, so a
                // spread of just 0.002 already reaches ratio 2. The ratio stops at 4.
                const float ratio = std::min(4.0f, spread / (float(L[i0]) * kInv65535 + 0.001f));
                // ratio / 4 indexes a table of (i / 65535 x 4)^bp, so the entry is about ratio^bp.
                // For example, ratio 2 reads index 32767, which is about 2^bp.
                return power[size_t(UnitIndex(ratio * 0.25f))];
            },
            [&](size_t i0, float mean) {
                return s.Centred(float(L[i0]) * kInv65535) * mean;
            });
        return MP_SUCCESS;
    });
}

int32_t MP_calcPixelZyrloglinear(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                 MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    // This member alone scales the power slider by 1.999 instead of 1.99.
    const Sliders s = ReadSliders(params, 1.999f);
    return RunWindowed(width, height, src, dst, params, 16383.0f, false, [&](const Footprint& f, const uint16_t* L,
                                                                             uint16_t* out) {
        const std::vector<float> x = PoweredTable(s.exponent);
        // log2 of the powered value; a value of 0 counts as the smallest step 1/65535, so every
        // difference is finite. Differences of one or more use the table's last entry.
        std::vector<float> lg(65536);
        // Powered values below 1/65535, including 0, are raised to 1/65535, so lg never falls
        // below log2(1/65535), about -16.
        for (size_t v = 0; v < 65536; ++v) lg[v] = MP_Log2f(std::max(x[v], kInv65535));
        constexpr int32_t kLast = 524287;  // 2^19 entries, steps of 1/524287
        std::vector<float> term(size_t(kLast) + 1);
        MP_ForTable(
            [&](int32_t a, int32_t b) {
                for (int32_t i = a; i < b; ++i) {
                    const float d = float(i) / float(kLast);
                    // Entry i holds (d^2)^bp for d = i / kLast in 0..1; the finer steps resolve
                    // small log differences.
                    term[size_t(i)] = std::pow(d * d, s.power);
                }
            },
            int64_t(kLast) + 1);
        // The range weight compares the powered value x (stored as 65535 x), not the raw
        // luminance. This plane is freed when the fill returns.
        Plane<uint16_t> A = MapPlane(L, size_t(width) * size_t(height), CompareOnX(x));
        if (!A) return MP_OUTOFMEMORY;
        WindowedPass<true>(
            f, width, height, A.get(), out,
            [&](size_t i0, size_t i1) {
                // |log2 x1 - log2 x0| is the log of the ratio of the two values. All ratios of 2
                // or more read the last entry, 1^bp = 1.
                return term[size_t(UnitIndex(std::fabs(lg[L[i1]] - lg[L[i0]]), kLast))];
            },
            [&](size_t i0, float mean) {
                const float ratio = s.Centred(x[L[i0]]) * mean;
                // Fourth root of the product x 150, clamped to 0..1. Example: 0.001 becomes 0.15
                // and then about 0.62; products of 1/150 or more give 1.
                return std::sqrt(std::sqrt(MP_Clampf(ratio * 150.0f, 0.0f, 1.0f)));
            });
        return MP_SUCCESS;
    });
}

int32_t MP_calcPixelZyrquadriclinear(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                     MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const Sliders s = ReadSliders(params);
    return RunWindowed(width, height, src, dst, params, 16384.0f, false, [&](const Footprint& f, const uint16_t* L,
                                                                             uint16_t* out) {
        const std::vector<float> x = PoweredTable(s.exponent);
        // Index |d| in 0..1 reads |d|^(4 bp).
        const std::vector<float> term = PowerTable(4.0f * s.power);  // (|d|^4)^bp
        Plane<uint16_t> A = MapPlane(L, size_t(width) * size_t(height), CompareOnX(x));
        if (!A) return MP_OUTOFMEMORY;
        WindowedPass<true>(
            f, width, height, A.get(), out,
            [&](size_t i0, size_t i1) { return term[size_t(UnitIndex(std::fabs(x[L[i0]] - x[L[i1]])))]; },
            [&](size_t i0, float mean) {
                const float ratio = s.Centred(x[L[i0]]) * mean;
                // Eighth root of the product x 150, clamped to 0..1. Example: 0.001 gives
                // 0.15^0.125, about 0.79.
                return std::pow(MP_Clampf(ratio * 150.0f, 0.0f, 1.0f), 0.125f);
            });
        return MP_SUCCESS;
    });
}

int32_t MP_calcPixelZyrsatlig(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const Sliders s = ReadSliders(params);
    return RunWindowed(width, height, src, dst, params, 16384.0f, false, [&](const Footprint& f, const uint16_t* L,
                                                                             uint16_t* out) {
        const std::vector<float> x = PoweredTable(s.exponent);
        const std::vector<float> power = PowerTable(s.power);
        // Saturation and value of every pixel, both 0..65535.
        const size_t count = size_t(width) * size_t(height);
        // Two values per pixel, interleaved: saturation at 2i and value at 2i + 1.
        Plane<uint16_t> SV = AllocPlane<uint16_t>(count * 2);
        if (!SV) return MP_OUTOFMEMORY;
        uint16_t* sv = SV.get();
        MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
            for (size_t i = size_t(y0) * size_t(width); i < size_t(y1) * size_t(width); ++i) {
                const uint16_t* p = src + i * 3;
                const int32_t V = std::max(p[0], std::max(p[1], p[2]));
                const int32_t m = std::min(p[0], std::min(p[1], p[2]));
                // Saturation (V - m) / V as 0..65535; for example, V = 40000 and m = 10000 give
                // 0.75, stored as 49151. Black pixels get 0 instead of a division by zero.
                sv[2 * i] = V > 0 ? uint16_t(UnitIndex(float(V - m) / float(V))) : 0;
                sv[2 * i + 1] = uint16_t(V);
            }
        });
        WindowedPass<true>(
            f, width, height, L, out,
            [&](size_t i0, size_t i1) {
                // Both differences lie in 0..65535 and index the power table directly, so the term
                // is |dS|^bp + |dV|^bp, in 0..2.
                return power[size_t(std::abs(int32_t(sv[2 * i1]) - int32_t(sv[2 * i0])))] +
                       power[size_t(std::abs(int32_t(sv[2 * i1 + 1]) - int32_t(sv[2 * i0 + 1])))];
            },
            [&](size_t i0, float mean) {
                const float ratio = s.Centred(x[L[i0]]) * mean;
                // Square root of the product x 10, clamped to 0..1. Example: 0.025 becomes 0.25
                // and then 0.5.
                return std::sqrt(MP_Clampf(ratio * 10.0f, 0.0f, 1.0f));
            });
        return MP_SUCCESS;
    });
}

int32_t MP_calcPixelZyrlumentropy(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    const Sliders s = ReadSliders(params);
    return RunWindowed(width, height, src, dst, params, 16384.0f, false, [&](const Footprint& f, const uint16_t* L,
                                                                             uint16_t* out) {
        const std::vector<float> x = PoweredTable(s.exponent);
        std::vector<float> entropy(65536);
        // -x log2(0.999 x + 0.001) is 0 at x = 0 and at x = 1. The +0.001 keeps the log finite at
        // x = 0.
        for (size_t v = 0; v < 65536; ++v) entropy[v] = -x[v] * MP_Log2f(0.999f * x[v] + 0.001f);
        const std::vector<float> power = PowerTable(s.power, 2.0f);  // t^bp for t = 0..2
        Plane<uint16_t> A = MapPlane(L, size_t(width) * size_t(height), CompareOnX(x));
        if (!A) return MP_OUTOFMEMORY;
        WindowedPass<true>(
            f, width, height, A.get(), out,
            [&](size_t i0, size_t i1) {
                // |x1 - x0|^0.1 rises steeply near 0, so it is computed, not read from a table.
                const float t = std::min(2.0f, entropy[L[i1]] + std::pow(std::fabs(x[L[i1]] - x[L[i0]]), 0.1f));
                // t is limited to 2 and halved to index a table of (i / 65535 x 2)^bp, so the
                // entry is about t^bp.
                return power[size_t(UnitIndex(t * 0.5f))];
            },
            [&](size_t i0, float mean) { return s.Centred(x[L[i0]]) * mean; });
        return MP_SUCCESS;
    });
}

// ---------------------------------------------------------------------------------------------
// Local-contrast members: the energy of a pixel is a sum over its four direct neighbours
// (coordinates clamped to the picture); G is the sum of the energies over every footprint pixel,
// formed from per-row prefix sums in double precision; weight = min(1, sqrt(G) / 65535 x 0.2 x W
// x (1 - |D - L / 65535|)).

namespace {

// Two passes. The first builds per-row prefix sums of the energy. The second sums, for every
// pixel, over the footprint rows, reading each row's span as the difference of two prefix entries.
// So the cost per pixel grows with 2K + 1 rows, not with the footprint area.
template <class Energy>
int32_t RunDetail(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, MP_Params* params, Energy energy) {
    if (!params) return MP_ZEROPOINTER;
    const Sliders s = ReadSliders(params);
    return RunWindowed(width, height, src, dst, params, 16383.0f, true, [&](const Footprint& f, const uint16_t* L,
                                                                            uint16_t* out) {
        // Each row holds width + 1 entries with r[0] = 0, so r[b + 1] - r[a] is the energy of
        // columns a..b.
        const size_t rowLen = size_t(width) + 1;
        Plane<double> P = AllocPlane<double>(rowLen * size_t(height));
        if (!P) return MP_OUTOFMEMORY;
        double* pre = P.get();
        MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y) {
                double* r = pre + size_t(y) * rowLen;
                // Neighbour coordinates are clamped, so on the border a neighbour is the pixel
                // itself; for example, y = 0 uses row 0 as "up".
                const int32_t up = std::max(y - 1, 0), down = std::min(y + 1, height - 1);
                double acc = 0.0;
                r[0] = 0.0;
                for (int32_t x = 0; x < width; ++x) {
                    const size_t c = size_t(y) * size_t(width) + size_t(x);
                    const size_t n[4] = {size_t(up) * size_t(width) + size_t(x),
                                         size_t(down) * size_t(width) + size_t(x),
                                         size_t(y) * size_t(width) + size_t(std::max(x - 1, 0)),
                                         size_t(y) * size_t(width) + size_t(std::min(x + 1, width - 1))};
                    // The running sum is a double: in Zyrdetail one energy alone can reach about 4
                    // x 65535^2, roughly 1.7e10, and a row adds many of them.
                    acc += energy(c, n, L);
                    r[x + 1] = acc;
                }
            }
        });
        MP_ForBlocks(height, 1, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = 0; x < width; ++x) {
                    double G = 0.0;
                    for (int32_t dy = -f.K; dy <= f.K; ++dy) {
                        const int32_t yy = y + dy;
                        // Footprint rows outside the picture are skipped, and columns are clipped
                        // below, so every sum stays inside the picture.
                        if (yy < 0 || yy >= height) continue;
                        const int32_t h = f.half[size_t(dy + f.K)];
                        const int32_t a = std::max(x - h, 0), b = std::min(x + h, width - 1);
                        const double* r = pre + size_t(yy) * rowLen;
                        // Example: h = 2 at x = 0 gives a = 0, b = 2, and r[3] - r[0] is the
                        // energy of columns 0..2.
                        G += r[b + 1] - r[a];
                    }
                    const size_t i = size_t(y) * size_t(width) + size_t(x);
                    // max(G, 0) guards the square root against a slightly negative difference of
                    // two rounded sums.
                    const float g = float(std::sqrt(std::max(G, 0.0)));
                    // sqrt(G) / 65535 x 0.2 x W, times the day/night factor of the centre's
                    // luminance; the min below caps the weight at 1.
                    const float w = g * kInv65535 * 0.2f * s.weight * (1.0f - std::fabs(s.centre - float(L[i]) * kInv65535));
                    out[i] = MP_WeightToSample(std::min(1.0f, w));
                }
        });
        return MP_SUCCESS;
    });
}

}  // namespace

int32_t MP_calcPixelZyrdetail(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    std::vector<double> A(65536);
    // The curve exponent is sqrt(E); for example, E = 4 gives 2.
    const double e = std::sqrt(double(MP_SliderValue(params->p[5][0])));
    // A[v] = 65535 (v / 65535)^e, rounded through float, is the curved luminance whose neighbour
    // differences get squared.
    for (size_t v = 0; v < 65536; ++v) A[v] = double(float(65535.0 * std::pow(double(v) / 65535.0, e)));
    return RunDetail(width, height, src, dst, params, [&](size_t c, const size_t* n, const uint16_t* L) {
        const double a = A[L[c]];
        double sum = 0.0;
        for (int k = 0; k < 4; ++k) {
            // The energy is the sum of squared differences to the four clamped neighbours. A
            // border neighbour that is the pixel itself adds 0.
            const double d = A[L[n[k]]] - a;
            sum += d * d;
        }
        return sum;
    });
}

int32_t MP_calcPixelZyrrgbdetail(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                 MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    std::vector<int32_t> T(65536);
    const double E = double(MP_SliderValue(params->p[5][0]));
    // The curve exponent is E^1.5; for example, E = 4 gives 8. T holds the curved channel values,
    // truncated to integers.
    const double e = E * std::sqrt(E);  // E^1.5
    for (size_t v = 0; v < 65536; ++v) T[v] = int32_t(65535.0 * std::pow(double(v) / 65535.0, e));
    return RunDetail(width, height, src, dst, params, [&](size_t c, const size_t* n, const uint16_t*) {
        const uint16_t* p = src + c * 3;
        double sum = 0.0;
        for (int k = 0; k < 4; ++k) {
            const uint16_t* q = src + n[k] * 3;
            int32_t m = 0;
            // For each neighbour, the largest curved-channel difference is taken, and the four
            // maxima are summed without squaring. The luminance plane enters only through the
            // day/night factor.
            for (int ch = 0; ch < 3; ++ch) m = std::max(m, std::abs(T[q[ch]] - T[p[ch]]));
            sum += double(m);
        }
        return sum;
    });
}
