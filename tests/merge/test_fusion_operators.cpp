// The fusion weight operators: the weight contract, the worked values of the table members, the
// windowed members against a naive double-precision reference of their formulas, thread
// independence, bad slider values, and the stop flag.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "FusionTestUtil.h"
#include "common/ThreadCompare.h"
#include "engine/core/KernelTable.h"

using namespace fusiontest;

namespace {

// Shared image size for the contract and windowed tests; the windowed test compares all 768 pixels
// of a 32 x 24 image.
constexpr int kW = 32, kH = 24;

TEST(FusionOperators, EveryWeightOperatorRunsByNameAndKeepsTheContract) {
    // Every name from WeightKernels must be registered, return MP_SUCCESS on a random image with
    // radius 0.1, and leave no zero in its map.
    EnsureEngine();
    const Image img = RandomImage(kW, kH, 7);
    for (const char* name : WeightKernels()) {
        ASSERT_GE(MP_FindKernel(name), 0) << name;
        auto p = Params(0.1f);
        // Preset to -99 so a call that never writes the code cannot pass as MP_SUCCESS.
        int32_t rc = -99;
        const auto map = RunWeight(name, img, kW, kH, p.get(), &rc);
        ASSERT_EQ(rc, MP_SUCCESS) << name;
        // 1..65535, never 0: every pixel was written.
        EXPECT_EQ(std::count(map.begin(), map.end(), uint16_t(0)), 0) << name;
    }
}

TEST(FusionOperators, AverageWritesItsExposureWeightEverywhere) {
    EnsureEngine();
    // Random content: the weight depends only on p[2][0], so all 48 entries must hold the same
    // value.
    const Image img = RandomImage(8, 6, 1);
    // trunc(p2 x 65534 + 1): 0 -> 1, 0.5 -> 32768, 1 -> 65535.
    for (auto [p2, want] : std::vector<std::pair<float, int>>{{0.0f, 1}, {0.5f, 32768}, {1.0f, 65535}}) {
        auto p = Params();
        p->p[2][0] = p2;
        const auto map = RunWeight("MP_calcPixelZyraverage", img, 8, 6, p.get());
        for (uint16_t v : map) ASSERT_EQ(v, want) << p2;
    }
}

// One grey pixel per 16-bit level of interest, the entropy table worked out by hand.
TEST(FusionOperators, EntropyWeighsMidTonesAndGivesWhiteTheMinimum) {
    EnsureEngine();
    // Five grey levels from black to white in quarter steps, each stored as R = G = B.
    const uint16_t levels[] = {0, 16384, 32768, 49152, 65535};
    Image img;
    for (uint16_t v : levels) img.insert(img.end(), {v, v, v});
    auto p = Params();
    p->lumr = p->lumg = p->lumb = 1.0f / 3.0f;
    p->p[2][0] = 0.5f;  // W = 1
    p->p[3][0] = 0.5f;  // D
    p->p[5][0] = 1.0f;  // E
    const auto map = RunWeight("MP_calcPixelFastZyrentropy", img, 5, 1, p.get());
    // (1/3) x 16383 in float truncates to 5461, so the three weights sum to 16383 rather than
    // 16384.
    const uint32_t wq = uint32_t((1.0f / 3.0f) * 16383.0f);
    for (int i = 0; i < 5; ++i) {
        // The engine's fixed-point luminance: white 65535 gives (16383 x 65535) >> 14 = 65531,
        // just below full scale.
        const uint32_t L = (3 * wq * levels[i]) >> 14;
        const double x = L / 65535.0;
        // With D = 0.5, W = 1 and E = 1: mid-grey x = 0.5 gives (1 - 0) x 0.5 = 0.5, and x near 1
        // gives nearly 0 through |1 - x|. The tolerance of 1 absorbs rounding.
        const double w = (1.0 - std::fabs(0.5 - x)) * 1.0 * 1.0 * std::fabs(1.0 - x);
        EXPECT_NEAR(map[size_t(i)], Contract(w), 1) << "level " << levels[i];
    }

    // W = (2 x 0)^3 = 0 makes every raw weight zero, so only the contract's floor of 1 remains.
    p->p[2][0] = 0.0f;  // W = 0: 1 everywhere
    for (uint16_t v : RunWeight("MP_calcPixelFastZyrentropy", img, 5, 1, p.get())) EXPECT_EQ(v, 1);
}

// Luminance weights summing to 3 put L far above 65535: the look-up is limited to the last entry
// (white, weight 1) instead of wrapping to the low 16 bits (which made white a mid-tone).
TEST(FusionOperators, LuminanceAboveFullScaleReadsTheLastTableEntry) {
    EnsureEngine();
    // Grey 40000 and white; with every luminance weight at 1, L is about three times the channel
    // value, far above 65535 for both.
    Image img = {40000, 40000, 40000, 65535, 65535, 65535};
    auto p = Params();
    p->lumr = p->lumg = p->lumb = 1.0f;
    // Each of these three table members must give both pixels the same weight.
    for (const char* name : {"MP_calcPixelFastZyrentropy", "MP_calcPixelFastZyrabsdist", "MP_calcPixelFastZyrdistance"}) {
        const auto map = RunWeight(name, img, 2, 1, p.get());
        // Both pixels saturate the luminance: the same weight as a saturated white.
        EXPECT_EQ(map[0], map[1]) << name;
    }
    // Entropy gives white the minimum weight 1, so a wrapped index that lands on a mid-tone would
    // show as a much larger value.
    const auto map = RunWeight("MP_calcPixelFastZyrentropy", img, 2, 1, p.get());
    EXPECT_EQ(map[0], 1);
}

TEST(FusionOperators, FastMembersMatchTheirFormulas) {
    EnsureEngine();
    const Image img = RandomImage(16, 4, 3);
    auto p = Params();
    p->p[1][0] = 0.3f;
    p->p[2][0] = 0.6f;
    p->p[3][0] = 0.4f;
    p->p[5][0] = 0.8f;
    // W = (2 x 0.6)^3 = 1.728 and bp = 0.7 x 1.99 + 0.001 = 1.394. D and E are read through float,
    // as the engine's sliders are.
    const double W = std::pow(2.0 * 0.6, 3.0), D = 0.4f, E = 0.8f, bp = (1.0 - 0.3f) * 1.99 + 0.001;
    using Fn = std::function<double(const uint16_t*)>;
    // lum normalises the scale-16383 luminance to 0..1; mx takes the brightest channel, for the
    // rgb variant.
    auto lum = [&](const uint16_t* s) { return Lum(s, *p, 16383.0f) / 65535.0; };
    auto mx = [](const uint16_t* s) { return std::max({s[0], s[1], s[2]}) / 65535.0; };
    auto absdist = [&](double x) {
        // With D = 0.4, half = 1.2; dividing by half keeps |half - x| / half at or below 1 for x
        // in [0, 1].
        const double half = 1.0 + D / 2.0;
        return W * E * (1.0 - std::fabs(D - x)) * std::fabs(half - x) / half;
    };
    const std::map<std::string, Fn> refs = {
        {"MP_calcPixelFastZyrabsdist", [&](const uint16_t* s) { return absdist(lum(s)); }},
        {"MP_calcPixelFastZyrrgbabsdist", [&](const uint16_t* s) { return absdist(mx(s)); }},
        {"MP_calcPixelFastZyrmaxentropy",
         [&](const uint16_t* s) {
             const double v = std::max({s[0], s[1], s[2]});
             // The 0.001 offset keeps x above zero for black, so -x log2 x stays finite.
             const double x = std::pow((v * 0.999 + 0.001) / 65535.0, E);
             const double h = -x * std::log2(x);
             return W * h * (1.0 - std::fabs(D - h));
         }},
        {"MP_calcPixelFastZyrdistance",
         [&](const uint16_t* s) {
             const double x = std::pow(lum(s), E);
             // At x = 0.5 the log is log2(2) = 1, so m = 1; at x = 0 or 1 it is log2(1) = 0.
             const double m = std::pow(std::log2(2.0 - 2.0 * std::fabs(0.5 - x)), bp);
             return W * m * (1.0 - std::fabs(D - m));
         }},
        {"MP_calcPixelFastZyrrgrbgb",
         [&](const uint16_t* s) {
             const double R = s[0] / 65535.0, G = s[1] / 65535.0, B = s[2] / 65535.0;
             // Each channel-pair difference is scaled by the luminance weight of the channel
             // outside the pair.
             const double spread = std::fabs(R - G) * p->lumb + std::fabs(R - B) * p->lumg + std::fabs(G - B) * p->lumr;
             // This member's luminance uses scale 16384, unlike lum.
             const double x = std::pow(Lum(s, *p, 16384.0f) / 65535.0, E);
             return W * std::pow(spread, bp) * (1.0 - std::fabs(D - x));
         }},
    };
    for (const auto& [name, ref] : refs) {
        const auto map = RunWeight(name.c_str(), img, 16, 4, p.get());
        // All 64 pixels of the 16 x 4 image, with a tolerance of 3 units.
        for (int i = 0; i < 64; ++i)
            EXPECT_NEAR(map[size_t(i)], Contract(ref(&img[size_t(i) * 3])), 3) << name << " pixel " << i;
    }
}

// ---------------------------------------------------------------------------------------------
// Windowed members against a naive reference.

struct Ref {
    const Image& img;
    const MP_Params& p;
    int w, h, K, s;
    double W, D, E, bp;

    // Pixels are interleaved RGB triples, row-major with width w.
    const uint16_t* px(int x, int y) const { return &img[(size_t(y) * w + x) * 3]; }
    double L(int x, int y, float scale) const { return Lum(px(x, y), p, scale); }
    // Normalised luminance raised to the slider exponent E.
    double X(double L) const { return std::pow(L / 65535.0, E); }

    // Bilateral (compare != null) or plain mean of term over the sampled footprint.
    double Mean(int x, int y, const std::function<double(int, int)>& compare, const std::function<double(int, int)>& term) const {
        // sd sums the sample weights and st the weighted terms. With compare null each weight is
        // 1, giving a plain mean. The centre is always sampled, so sd > 0 when lx[500] >= 0.
        double sd = 0, st = 0;
        for (int dy = -K; dy <= K; ++dy) {
            // Rows are kept only at multiples of s from the centre and inside the image: K = 4, s
            // = 2 keeps dy = -4, -2, 0, 2, 4.
            if (dy % s != 0 || y + dy < 0 || y + dy >= h) continue;
            // Each row's half-width comes from the footprint table, indexed by the row offset
            // around 500.
            const int hw = p.lx[500 + dy];
            for (int dx = -hw; dx <= hw; ++dx) {
                if (dx % s != 0 || x + dx < 0 || x + dx >= w) continue;
                double d = 1.0;
                if (compare) {
                    // Spatial term: distance squared over K squared, capped at 1. For K = 3, dx =
                    // dy = 2 it gives 8/9, so exp(-r) = 0.41.
                    const double r = std::min(double(dx * dx + dy * dy) / double(K * K), 1.0);
                    // Identical neighbours get a range factor of 1/0.001 = 1000, which dominates
                    // the mean.
                    d = std::exp(-r) / (std::fabs(compare(x, y) - compare(x + dx, y + dy)) / 65535.0 + 0.001);
                }
                sd += d;
                st += d * term(x + dx, y + dy);
            }
        }
        return st / sd;
    }
};

double Reference(const std::string& name, const Ref& r, int x, int y) {
    const double W = r.W, D = r.D, bp = r.bp;
    // The compared value is the powered luminance truncated to whole 16-bit steps.
    auto onX = [&](float scale) { return [&r, scale](int xx, int yy) { return std::floor(65535.0 * r.X(r.L(xx, yy, scale))); }; };
    if (name == "MP_calcPixelZyrlinear") {
        const double x0 = r.X(r.L(x, y, 16383));
        // linear uses an unweighted mean (no compare) of |x1 - x0|^bp.
        const double m = r.Mean(x, y, nullptr, [&](int a, int b) { return std::pow(std::fabs(r.X(r.L(a, b, 16383)) - x0), bp); });
        return W * (1 - std::fabs(D - x0)) * m;
    }
    if (name == "MP_calcPixelZyrlumrgb") {
        const double L0 = r.L(x, y, 16384);
        const double m = r.Mean(
            x, y, [&](int a, int b) { return r.L(a, b, 16384); },
            [&](int a, int b) {
                // Truncated luminance; the summed channel deviations are divided by 4 with the
                // shift.
                const int l1 = int(r.L(a, b, 16384));
                const uint16_t* q = r.px(a, b);
                const int quarters = (std::abs(q[0] - l1) + std::abs(q[1] - l1) + std::abs(q[2] - l1)) >> 2;
                // Capped at 4. The + 0.001 keeps the divisor positive on black centres.
                const double ratio = std::min(4.0, quarters * 4.0 / 65535.0 / (L0 / 65535.0 + 0.001));
                return std::pow(ratio, bp);
            });
        return W * (1 - std::fabs(D - L0 / 65535.0)) * m;
    }
    if (name == "MP_calcPixelZyrloglinear") {
        // This member's exponent uses 1.999 where bp uses 1.99.
        const double bpl = (1.0 - r.p.p[1][0]) * 1.999 + 0.001;
        // Flooring x at 1/65535 keeps log2 finite for black samples.
        auto lg = [&](int a, int b) { return std::log2(std::max(r.X(r.L(a, b, 16383)), 1.0 / 65535.0)); };
        const double x0 = r.X(r.L(x, y, 16383));
        const double m = r.Mean(x, y, onX(16383), [&](int a, int b) {
            // The difference is taken in steps of 1/524287.
            const double d = std::floor(std::min(std::fabs(lg(a, b) - lg(x, y)), 1.0) * 524287.0) / 524287.0;
            return std::pow(d * d, bpl);
        });
        const double ratio = W * (1 - std::fabs(D - x0)) * m;
        // Scaled by 150, clamped to [0, 1], then the fourth root: a ratio of 0.001 gives 0.15^0.25
        // = 0.62.
        return std::pow(std::clamp(ratio * 150.0, 0.0, 1.0), 0.25);
    }
    if (name == "MP_calcPixelZyrquadriclinear") {
        const double x0 = r.X(r.L(x, y, 16384));
        const double m = r.Mean(x, y, onX(16384), [&](int a, int b) { return std::pow(std::pow(std::fabs(x0 - r.X(r.L(a, b, 16384))), 4.0), bp); });
        // Same scaling as loglinear, but with an eighth root over fourth-power differences.
        return std::pow(std::clamp(W * (1 - std::fabs(D - x0)) * m * 150.0, 0.0, 1.0), 0.125);
    }
    if (name == "MP_calcPixelZyrsatlig") {
        auto SV = [&](int a, int b, double* S, double* V) {
            const uint16_t* q = r.px(a, b);
            // Saturation is (max - min) / max, set to 0 for black to avoid dividing by zero; value
            // is the brightest channel.
            const double mx = std::max({q[0], q[1], q[2]}), mn = std::min({q[0], q[1], q[2]});
            *V = mx / 65535.0;
            *S = mx > 0 ? (mx - mn) / mx : 0.0;
        };
        double S0, V0;
        SV(x, y, &S0, &V0);
        const double x0 = r.X(r.L(x, y, 16384));
        const double m = r.Mean(x, y, [&](int a, int b) { return r.L(a, b, 16384); }, [&](int a, int b) {
            double S1, V1;
            SV(a, b, &S1, &V1);
            return std::pow(std::fabs(S1 - S0), bp) + std::pow(std::fabs(V1 - V0), bp);
        });
        // Scaled by 10, clamped, then the square root.
        return std::sqrt(std::clamp(W * (1 - std::fabs(D - x0)) * m * 10.0, 0.0, 1.0));
    }
    if (name == "MP_calcPixelZyrlumentropy") {
        const double x0 = r.X(r.L(x, y, 16384));
        const double m = r.Mean(x, y, onX(16384), [&](int a, int b) {
            const double x1 = r.X(r.L(a, b, 16384));
            // The entropy-plus-distance term is capped at 2 before raising to bp.
            return std::pow(std::min(2.0, -x1 * std::log2(0.999 * x1 + 0.001) + std::pow(std::fabs(x1 - x0), 0.1)), bp);
        });
        return W * (1 - std::fabs(D - x0)) * m;
    }
    // Local-contrast members: every footprint pixel, neighbours clamped.
    const bool rgb = name == "MP_calcPixelZyrrgbdetail";
    // Neighbours are clamped at the border, so an edge pixel compares with itself there and that
    // side adds 0.
    auto energy = [&](int a, int b) {
        const int nb[4][2] = {{a, std::max(b - 1, 0)}, {a, std::min(b + 1, r.h - 1)}, {std::max(a - 1, 0), b}, {std::min(a + 1, r.w - 1), b}};
        double e = 0;
        for (const auto& n : nb) {
            if (rgb) {
                // The rgb variant raises channels to E^1.5; the luminance variant uses sqrt(E).
                const double ex = r.E * std::sqrt(r.E);
                double m = 0;
                for (int c = 0; c < 3; ++c) {
                    const double t1 = std::floor(65535.0 * std::pow(r.px(n[0], n[1])[c] / 65535.0, ex));
                    const double t0 = std::floor(65535.0 * std::pow(r.px(a, b)[c] / 65535.0, ex));
                    // For each neighbour, only the largest channel difference counts.
                    m = std::max(m, std::fabs(t1 - t0));
                }
                e += m;
            } else {
                const double ex = std::sqrt(r.E);
                const double d = 65535.0 * std::pow(r.L(n[0], n[1], 16383) / 65535.0, ex) - 65535.0 * std::pow(r.L(a, b, 16383) / 65535.0, ex);
                e += d * d;
            }
        }
        return e;
    };
    // G sums energy over every footprint pixel, without a step or range weights.
    double G = 0;
    for (int dy = -r.K; dy <= r.K; ++dy) {
        if (y + dy < 0 || y + dy >= r.h) continue;
        for (int dx = -r.p.lx[500 + dy]; dx <= r.p.lx[500 + dy]; ++dx)
            if (x + dx >= 0 && x + dx < r.w) G += energy(x + dx, y + dy);
    }
    // The root of G is normalised, times 0.2, W and the centre's distance from D, and capped at 1.
    return std::min(1.0, std::sqrt(G) / 65535.0 * 0.2 * W * (1 - std::fabs(D - r.L(x, y, 16383) / 65535.0)));
}

struct WindowCase {
    float radius;
    int loopstep;
    int K, s;  // what the record gives
};

TEST(FusionOperators, WindowedMembersMatchANaiveReference) {
    EnsureEngine();
    const Image img = SceneImage(kW, kH);
    // Step 1 with K = 3; step 2 with K = 4 (a multiple of the step); K = 1 at step 1.
    for (const WindowCase c : {WindowCase{0.13f, 1, 3, 1}, WindowCase{0.17f, 2, 4, 2}, WindowCase{0.05f, 1, 1, 1}}) {
        for (const char* name : WindowedKernels()) {
            // Fresh parameters per member, so slider changes never carry over.
            auto p = Params(c.radius, c.loopstep);
            p->p[1][0] = 0.4f;
            p->p[2][0] = 0.55f;
            p->p[3][0] = 0.45f;
            p->p[5][0] = 0.9f;
            int32_t rc = -99;
            const auto map = RunWeight(name, img, kW, kH, p.get(), &rc);
            ASSERT_EQ(rc, MP_SUCCESS) << name;
            const std::string n = name;
            // The detail members sample every pixel whatever the step, so Ref gets s = 1 for them.
            const bool everyPixel = n == "MP_calcPixelZyrdetail" || n == "MP_calcPixelZyrrgbdetail";
            // W = 1.1^3 = 1.331 and bp = 0.6 x 1.99 + 0.001 = 1.195, from the sliders set above.
            Ref r{img, *p, kW, kH, c.K, everyPixel ? 1 : c.s, std::pow(2.0 * 0.55f, 3.0), 0.45f, 0.9f,
                  (1.0 - 0.4f) * 1.99 + 0.001};
            // Keeps the largest deviation and where it occurred, for the failure message.
            int worst = 0, wx = 0, wy = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const int want = Contract(Reference(n, r, x, y));
                    const int d = std::abs(int(map[size_t(y) * kW + x]) - want);
                    if (d > worst) worst = d, wx = x, wy = y;
                }
            // Tables quantise the terms to 1/65535 of their argument, and the compared values
            // trunc(65535 x) of the float powers may differ by one step from the double ones
            // (changing one sample's range weight by 1.5 %): at most 32 units (0.05 %). A wrong
            // footprint, step or border gives errors of hundreds to thousands.
            EXPECT_LE(worst, 32) << name << " K " << c.K << " step " << c.s << " worst at " << wx << "," << wy;
        }
    }
}

// ---------------------------------------------------------------------------------------------

TEST(FusionOperators, OneThreeAndEightThreadsGiveTheSameBytes) {
    EnsureEngine();
    // 61 and 47 are primes, so the image divides evenly among neither 3 nor 8 threads.
    const int w = 61, h = 47;
    const Image img = SceneImage(w, h);
    for (const char* name : WeightKernels()) {
        quietra_test::ExpectSameBytesAtThreadCounts([&] {
            // Parameters are rebuilt inside the lambda, so every thread count starts from the same
            // state.
            auto p = Params(0.13f);
            return RunWeight(name, img, w, h, p.get());
        });
    }
}

// Slider values 0, 1, 10, -1 and NaN in every row, and broken luminance weights and footprints:
// every member runs to completion and keeps the contract (clean under the sanitizers).
TEST(FusionOperators, BadSliderValuesRunClean) {
    EnsureEngine();
    const int w = 13, h = 9;
    const Image img = RandomImage(w, h, 11);
    const float bad[] = {0.0f, 1.0f, 10.0f, -1.0f, NAN, INFINITY};
    for (const char* name : WeightKernels()) {
        for (float v : bad) {
            auto p = Params(0.1f);
            // The first column of every slider row gets the bad value.
            for (int row = 0; row < MP_MAX_PARAMETER; ++row) p->p[row][0] = v;
            p->lumr = v;
            p->lumg = 2.0f;
            p->lumb = NAN;
            // Maps 10 to a step of 1000 and -1 to -5; every other value keeps step 1.
            p->loopstep = v == 10.0f ? 1000 : (v == -1.0f ? -5 : 1);
            // A negative half-width for the centre row and an oversized one for the next row.
            p->lx[500] = -3;
            p->lx[501] = 30000;
            int32_t rc = -99;
            const auto map = RunWeight(name, img, w, h, p.get(), &rc);
            ASSERT_EQ(rc, MP_SUCCESS) << name << " value " << v;
            EXPECT_EQ(std::count(map.begin(), map.end(), uint16_t(0)), 0) << name << " value " << v;
        }
    }
}

// A stop set during the run: the operator reports it, the map is not handed over.
TEST(FusionOperators, AStoppedRunReportsAbortedAndLeavesTheMapAlone) {
    EnsureEngine();
    const Image img = SceneImage(20, 10);
    for (const char* name : WeightKernels()) {
        auto p = Params(0.1f);
        // Filled with the marker 7; all 200 entries must still hold it afterwards.
        std::vector<uint16_t> dst(200, 7);
        Image copy = img;
        // Set before the call, so the run sees the stop from its start. It is cleared right after
        // so the following members and tests run normally.
        MP_UI_SetAbort(1);
        const int32_t rc = MP_calcPixelByName(name, 20, 10, copy.data(), dst.data(), 6, 2, p.get(), -1, 0.0f, 1.0f);
        MP_UI_SetAbort(0);
        EXPECT_EQ(rc, MP_ABORTED) << name;
        EXPECT_EQ(std::count(dst.begin(), dst.end(), uint16_t(7)), 200) << name;
    }
}

TEST(FusionOperators, MissingBuffersAndEmptySizesAreRefused) {
    EnsureEngine();
    Image img = RandomImage(4, 4, 2);
    std::vector<uint16_t> dst(16);
    auto p = Params();
    for (const char* name : WeightKernels()) {
        // Null parameters give MP_ZEROPOINTER; a zero width or a negative height gives
        // MP_NORESOLUTION.
        EXPECT_EQ(MP_calcPixelByName(name, 4, 4, img.data(), dst.data(), 6, 2, nullptr, -1, 0, 1), MP_ZEROPOINTER);
        EXPECT_EQ(MP_calcPixelByName(name, 0, 4, img.data(), dst.data(), 6, 2, p.get(), -1, 0, 1), MP_NORESOLUTION) << name;
        EXPECT_EQ(MP_calcPixelByName(name, 4, -2, img.data(), dst.data(), 6, 2, p.get(), -1, 0, 1), MP_NORESOLUTION) << name;
    }
}

}  // namespace
