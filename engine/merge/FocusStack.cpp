// Focus-stack weight operators: each picture of a focus series is weighted by how sharp it is
// around every pixel. weight = clamp(W x measure - T, 0, 1) with W = (2 p2)^3 and the threshold
// T = p3 x factor, divided by mp^a on pictures above one megapixel (mp = megapixels, a the
// member's damping exponent). The measure is a footprint mean (every pixel of the superquadric
// footprint, clipped to the picture). The pyramid members average the weight maps of the
// picture at scales 1, 1/2 and 1/4.
//
// Also the separable box blur of a grey16 plane (horizontal wrap-around in panorama mode).
#include "engine/merge/FusionCommon.h"

#include "engine/imaging/Rescale.h"

using namespace fusion;

namespace {

// Turns a 16-bit difference into 0 .. 1.
constexpr float kInv65535 = 1.0f / 65535.0f;

// FocusMap computes Lin and Lum from the luminance plane itself; the other four go through
// PixelMeasure.
enum class Measure { Lin, Lum, Ring, Rms, AbsDiff, LumDev };

// One row of the member table at the end of the namespace: the measure, the factor applied to the
// p3 slider, and the damping exponent.
struct Member {
    Measure measure;
    float factor;   // T factor
    float damping;  // damping exponent
};

// Threshold after the megapixel damping.
float Threshold(const MP_Params* p, const Member& m, int32_t width, int32_t height) {
    float T = MP_SliderValue(p->p[3][0]) * m.factor;
    const double mp = double(width) * double(height) / 1000000.0;
    // Damping applies only above one megapixel and for a positive exponent. 6000 x 4000 is 24
    // megapixels, and with exponent 0.08 T is divided by 24^0.08 ≈ 1.29.
    if (mp > 1.0 && m.damping > 0.0f) T = float(T / std::pow(mp, double(m.damping)));
    return T;
}

// Pixel measures of the non-luminance members (neighbours clamped to the picture).
float PixelMeasure(Measure m, const uint16_t* src, const uint16_t* L, int32_t width, int32_t height, int32_t x,
                   int32_t y) {
    // Clamping makes an edge pixel stand in for its own missing neighbour, which then adds a zero
    // difference.
    auto at = [&](int32_t xx, int32_t yy) {
        return size_t(std::clamp(yy, 0, height - 1)) * size_t(width) + size_t(std::clamp(xx, 0, width - 1));
    };
    const size_t c = at(x, y);
    const uint16_t* p = src + c * 3;
    const size_t four[4] = {at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)};
    switch (m) {
        // The channel sums of the eight surrounding pixels are compared with the centre's. A third
        // of each difference, scaled to 0 .. 1, is cubed, and the square root of the mean of those
        // cubes is returned.
        case Measure::Ring: {
            const int32_t s = int32_t(p[0]) + p[1] + p[2];
            float sum = 0.0f;
            for (int32_t dy = -1; dy <= 1; ++dy)
                for (int32_t dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0) continue;
                    const uint16_t* q = src + at(x + dx, y + dy) * 3;
                    const int32_t sn = int32_t(q[0]) + q[1] + q[2];
                    const float v = 0.33333f * float(std::abs(sn - s)) * kInv65535;
                    sum += v * v * v;
                }
            return std::sqrt(sum / 8.0f);
        }
        // Returns the root mean square of the twelve channel differences to the four direct
        // neighbours.
        case Measure::Rms: {
            float sum = 0.0f;
            for (size_t n : four)
                for (int ch = 0; ch < 3; ++ch) {
                    const float d = (float(src[n * 3 + size_t(ch)]) - float(p[ch])) * kInv65535;
                    sum += d * d;
                }
            return std::sqrt(sum / 12.0f);
        }
        // Returns the mean absolute value of the same twelve differences.
        case Measure::AbsDiff: {
            int32_t sum = 0;
            for (size_t n : four)
                for (int ch = 0; ch < 3; ++ch) sum += std::abs(int32_t(src[n * 3 + size_t(ch)]) - int32_t(p[ch]));
            return float(sum) * kInv65535 / 12.0f;
        }
        // Returns the mean absolute deviation of the luminance of the centre and its four direct
        // neighbours from their integer mean.
        case Measure::LumDev: {
            const int32_t v[5] = {L[c], L[four[0]], L[four[1]], L[four[2]], L[four[3]]};
            const int32_t C = (v[0] + v[1] + v[2] + v[3] + v[4]) / 5;
            int32_t sum = 0;
            for (int32_t a : v) sum += std::abs(a - C);
            return float(sum) * kInv65535 / 5.0f;
        }
        // Lin and Lum give 0 here; FocusMap does not pass them in.
        default: return 0.0f;
    }
}

// The weight map of one picture at its own size into out.
int32_t FocusMap(const uint16_t* src, int32_t width, int32_t height, const MP_Params* params, const Member& m,
                 const Footprint& f, float W, float T, uint16_t* out) {
    const size_t count = size_t(width) * size_t(height);
    // The luminance plane is filled for every member, though only Lin, Lum and LumDev read it. A
    // failed allocation returns MP_OUTOFMEMORY.
    Plane<uint16_t> Lp = AllocPlane<uint16_t>(count);
    if (!Lp) return MP_OUTOFMEMORY;
    uint16_t* L = Lp.get();
    const LumWeights lw = IntegerWeights(params, 16384.0f);
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        for (size_t i = size_t(y0) * size_t(width); i < size_t(y1) * size_t(width); ++i)
            L[i] = uint16_t(Luminance(src + i * 3, lw));
    });
    // The weight is W x measure - T, clamped to 0 .. 1: with W = 1, a measure of 0.2 and T = 0.05,
    // the stored weight is 0.15.
    auto store = [&](size_t i, float measure) { out[i] = MP_WeightToSample(MP_Clampf(W * measure - T, 0.0f, 1.0f)); };
    // Lum averages |L(centre) - L(neighbour)| over the whole footprint. The term depends on the
    // centre, so prefix sums cannot serve, and each pixel costs its footprint size.
    if (m.measure == Measure::Lum) {
        MP_ForBlocks(height, 1, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = 0; x < width; ++x) {
                    const size_t i = size_t(y) * size_t(width) + size_t(x);
                    const int32_t lp = L[i];
                    int64_t sum = 0, n = 0;
                    // f.half[dy + K] is the half width of footprint row dy. Rows and columns are
                    // clipped to the picture and n counts only the pixels used, so the result
                    // stays a true mean at the edges.
                    for (int32_t dy = std::max(-f.K, -y); dy <= std::min(f.K, height - 1 - y); ++dy) {
                        const int32_t h = f.half[size_t(dy + f.K)];
                        const int32_t a = std::max(x - h, 0), b = std::min(x + h, width - 1);
                        const uint16_t* row = L + size_t(y + dy) * size_t(width);
                        for (int32_t xx = a; xx <= b; ++xx) sum += std::abs(lp - int32_t(row[xx]));
                        n += b - a + 1;
                    }
                    store(i, float(double(sum) / double(n)) * kInv65535);
                }
        });
        return MP_SUCCESS;
    }
    // Footprint means through per-row prefix sums (double) of the per-pixel value.
    const size_t rowLen = size_t(width) + 1;
    // With r[x + 1] the sum of values 0 .. x, the sum over a .. b is r[b + 1] - r[a]. Values 3, 5,
    // 7 give r = 0, 3, 8, 15, and columns 1 .. 2 sum to 15 - 3 = 12.
    Plane<double> Pp = AllocPlane<double>(rowLen * size_t(height));
    if (!Pp) return MP_OUTOFMEMORY;
    double* pre = Pp.get();
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            double* r = pre + size_t(y) * rowLen;
            double acc = 0.0;
            r[0] = 0.0;
            for (int32_t x = 0; x < width; ++x) {
                // Lin sums the luminance itself; the other members sum their pixel measure.
                acc += m.measure == Measure::Lin ? double(L[size_t(y) * size_t(width) + size_t(x)])
                                                 : double(PixelMeasure(m.measure, src, L, width, height, x, y));
                r[x + 1] = acc;
            }
        }
    });
    MP_ForBlocks(height, 1, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 0; x < width; ++x) {
                double sum = 0.0;
                int64_t n = 0;
                for (int32_t dy = std::max(-f.K, -y); dy <= std::min(f.K, height - 1 - y); ++dy) {
                    const int32_t h = f.half[size_t(dy + f.K)];
                    const int32_t a = std::max(x - h, 0), b = std::min(x + h, width - 1);
                    const double* r = pre + size_t(y + dy) * rowLen;
                    sum += r[b + 1] - r[a];
                    n += b - a + 1;
                }
                const double mean = sum / double(n);
                const size_t i = size_t(y) * size_t(width) + size_t(x);
                // Lin weighs how far the centre's luminance lies from its footprint mean; the
                // others weigh the footprint mean of their measure.
                if (m.measure == Measure::Lin)
                    store(i, float(std::fabs(double(L[i]) - mean)) * kInv65535);
                else
                    store(i, float(mean));
            }
    });
    return MP_SUCCESS;
}

int32_t RunFocus(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, MP_Params* params, Member m,
                 bool pyramid) {
    if (int32_t rc = CheckArguments(width, height, src, dst, params); rc != MP_SUCCESS) return rc;
    // The engine lock is held for the whole run, including every scale of the pyramid.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // Footprint, W and T are computed once from the full size and reused at the smaller scales.
    const Footprint f = MakeFootprint(params, width, true);
    const float p2 = MP_SliderValue(params->p[2][0]);
    // W = (2 p2)^3: p2 = 0.5 gives 1, and p2 = 1 gives 8.
    const float W = (2.0f * p2) * (2.0f * p2) * (2.0f * p2);
    const float T = Threshold(params, m, width, height);
    return RunWeightMap(width, height, dst, [&](uint16_t* out) {
        if (!pyramid) return FocusMap(src, width, height, params, m, f, W, T, out);
        const size_t count = size_t(width) * size_t(height);
        Plane<uint32_t> sum = AllocPlane<uint32_t>(count);
        // count x 4 samples exceeds the w x h x 3 samples any reduced scale needs.
        Plane<uint16_t> picture = AllocPlane<uint16_t>(count * 4);  // 8 bytes per pixel
        Plane<uint16_t> small = AllocPlane<uint16_t>(count);
        if (!sum || !picture || !small) return MP_OUTOFMEMORY;
        // The full-size map goes to out first and is copied into the 32-bit sums, because out is
        // reused as the landing place of each upsampled map.
        if (int32_t rc = FocusMap(src, width, height, params, m, f, W, T, out); rc != MP_SUCCESS) return rc;
        uint32_t* S = sum.get();
        MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
            for (size_t i = size_t(y0) * size_t(width); i < size_t(y1) * size_t(width); ++i) S[i] = out[i];
        });
        // At each smaller scale the source is rescaled to w x h (at least 1 x 1), weighed there,
        // resampled back to full size into out, and added to the sums.
        for (float scale : {0.5f, 0.25f}) {
            const int32_t w = std::max(1, int32_t(scale * float(width)));
            const int32_t h = std::max(1, int32_t(scale * float(height)));
            MP_MT_RescaleRegion(float(w), float(h), float(w), float(width), float(height), 0.0f, 0.0f, float(width),
                                float(height), src, picture.get());
            if (int32_t rc = FocusMap(picture.get(), w, h, params, m, f, W, T, small.get()); rc != MP_SUCCESS)
                return rc;
            MP_MT_ResampleRegion(float(width), float(height), float(width), float(w), float(h), 0.0f, 0.0f, float(w),
                                 float(h), small.get(), out);
            MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
                for (size_t i = size_t(y0) * size_t(width); i < size_t(y1) * size_t(width); ++i) S[i] += out[i];
            });
        }
        // 32-bit sums hold three 16-bit weights; the average of 60000, 30000 and 0 is 30000.
        MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
            for (size_t i = size_t(y0) * size_t(width); i < size_t(y1) * size_t(width); ++i)
                out[i] = uint16_t(S[i] / 3);
        });
        return MP_SUCCESS;
    });
}

// In this table, the four neighbour-based members take half their T factor, and Lin is never
// damped.
constexpr Member kLin{Measure::Lin, 0.13f, 0.0f};
constexpr Member kLum{Measure::Lum, 0.29f, 0.01f};
constexpr Member kMce{Measure::Ring, 0.5f * 0.14f, 0.08f};
constexpr Member kMse{Measure::Rms, 0.5f * 0.27f, 0.08f};
constexpr Member kVar{Measure::AbsDiff, 0.5f * 0.4f, 0.08f};
constexpr Member kRgb{Measure::LumDev, 0.5f * 0.72f, 0.08f};

}  // namespace

// Each expansion defines an exported operator entry point with the common operator signature; its
// two int arguments are ignored.
#define MP_FOCUS_MEMBER(name, member, pyramid)                                                          \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,        \
                 MP_Params* params) {                                                                  \
        return RunFocus(width, height, src, dst, params, member, pyramid);                             \
    }

MP_FOCUS_MEMBER(MP_calcPixelZyrfocusstacklin, kLin, false)
MP_FOCUS_MEMBER(MP_calcPixelZyrfocusstacklum, kLum, false)
MP_FOCUS_MEMBER(MP_calcPixelZyrfocusstackmce, kMce, false)
MP_FOCUS_MEMBER(MP_calcPixelZyrfocusstackmse, kMse, false)
MP_FOCUS_MEMBER(MP_calcPixelZyrfocusstackvar, kVar, false)
MP_FOCUS_MEMBER(MP_calcPixelZyrfocusstackrgb, kRgb, false)
MP_FOCUS_MEMBER(MP_calcPixelZyrfocusstackpyramidmce, kMce, true)
MP_FOCUS_MEMBER(MP_calcPixelZyrfocusstackpyramidmse, kMse, true)
MP_FOCUS_MEMBER(MP_calcPixelZyrfocusstackpyramidvar, kVar, true)
MP_FOCUS_MEMBER(MP_calcPixelZyrfocusstackpyramidrgb, kRgb, true)

// The focus stack's threshold damping, for the tests and the series: T / mp^a.
float MP_FocusStackDamping(int32_t width, int32_t height, float exponent) {
    // Returns the factor Threshold divides T by, as a multiplier: 1 up to one megapixel, and about
    // 0.775 for 24 megapixels with exponent 0.08.
    const double mp = double(width) * double(height) / 1000000.0;
    return mp > 1.0 ? float(1.0 / std::pow(mp, double(exponent))) : 1.0f;
}

// ---------------------------------------------------------------------------------------------
// Separable box blur of a grey16 plane: r = trunc(p0 / p1) per pass (p0 the total radius in
// pixels, p1 the number of passes), limited to width - 1. Horizontal: out[x] = ((S >> 8) x f)
// >> 8 with S the sum of the 2r samples x - r + 1 .. x + r (clamped, or wrapped in panorama
// mode) and f = floor(65536 / 2r); vertical the same over rows, always clamped. Every pass
// starts from the source, so several passes give the result of one.
int32_t MP_calcPixelZyrlinBlurHorVer(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                     int32_t, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_NORESOLUTION;
    const float total = params->p[0][0], passesF = params->p[1][0];
    // Without a positive finite radius or at least one pass, the function returns success and
    // leaves dst unwritten.
    if (!(total > 0.0f) || !(passesF >= 1.0f) || !std::isfinite(total) || !std::isfinite(passesF)) return MP_SUCCESS;
    const float rf = total / passesF;
    // Ratios from 1e9 up are capped before conversion to an integer; r is then limited to width -
    // 1, at least 1.
    int64_t r = rf >= 1.0e9f ? int64_t(1e9) : int64_t(rf);
    if (r <= 0) return MP_SUCCESS;
    r = std::min<int64_t>(r, std::max(width - 1, 1));
    const size_t count = size_t(width) * size_t(height);
    Plane<uint16_t> work = AllocPlane<uint16_t>(count);
    std::vector<int64_t> column;
    // A failed allocation of the column sums is reported as MP_OUTOFMEMORY, as is a failed work
    // plane.
    try {
        column.resize(size_t(width));
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    if (!work) return MP_OUTOFMEMORY;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    // Worked example: a total of 10 with 2 passes gives r = 5 and f = 6553. Ten samples of 1000
    // sum to 10000, and ((10000 >> 8) x 6553) >> 8 = 998.
    const int64_t f = 65536 / (2 * r);
    auto wrapX = [&](int64_t x) {
        // Panorama mode wraps: x = -2 on width 100 reads column 98.
        if (panorama) return int64_t(((x % width) + width) % width);
        return std::clamp<int64_t>(x, 0, width - 1);
    };
    uint16_t* w = work.get();
    for (int32_t y = 0; y < height; ++y) {
        const uint16_t* s = src + size_t(y) * size_t(width);
        uint16_t* o = w + size_t(y) * size_t(width);
        int64_t S = 0;
        // Sums the initial window for x = 0, samples -r + 1 .. r.
        for (int64_t k = -r + 1; k <= r; ++k) S += s[wrapX(k)];
        for (int32_t x = 0; x < width; ++x) {
            o[x] = uint16_t(std::min<int64_t>(((S >> 8) * f) >> 8, 65535));
            // Adding sample x + r + 1 and dropping x - r + 1 moves the window to the one for x +
            // 1.
            S += int64_t(s[wrapX(int64_t(x) + r + 1)]) - int64_t(s[wrapX(int64_t(x) - r + 1)]);
        }
    }
    // Vertical: running column sums over rows y - r + 1 .. y + r, clamped.
    auto rowAt = [&](int64_t y) { return w + size_t(std::clamp<int64_t>(y, 0, height - 1)) * size_t(width); };
    std::fill(column.begin(), column.end(), 0);
    // Column sums for y = 0 start over rows -r + 1 .. r, with rows above the top clamped to the
    // top row.
    for (int64_t k = -r + 1; k <= r; ++k) {
        const uint16_t* row = rowAt(k);
        for (int32_t x = 0; x < width; ++x) column[size_t(x)] += row[x];
    }
    for (int32_t y = 0; y < height; ++y) {
        uint16_t* o = dst + size_t(y) * size_t(width);
        for (int32_t x = 0; x < width; ++x) o[x] = uint16_t(std::min<int64_t>(((column[size_t(x)] >> 8) * f) >> 8, 65535));
        // src is read only in the horizontal pass, so the vertical pass writes dst from work
        // alone.
        const uint16_t* add = rowAt(int64_t(y) + r + 1);
        const uint16_t* sub = rowAt(int64_t(y) - r + 1);
        for (int32_t x = 0; x < width; ++x) column[size_t(x)] += int64_t(add[x]) - int64_t(sub[x]);
    }
    return MP_SUCCESS;
}
