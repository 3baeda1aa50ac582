/*
 * Checks a family of per-pixel colour operators, each run by name through MP_calcPixelByName on a
 * 16-bit RGB picture. Record builds the shared kernel record, SetLayer fills a layer row with mode
 * and opacity, and RunKernel runs one kernel on a copy of the source into a zeroed destination,
 * expecting MP_SUCCESS. The first tests hold each operator to a closed form or a worked value.
 * Kernels lists settings that make each operator change the picture; the last two tests use them
 * to compare thread counts, in-place runs and the blending worker, and to feed out-of-range and
 * NaN sliders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Scalar.h"
#include "engine/smooth/ColorOperators.h"
#include "common/KernelRun.h"
#include "common/ThreadCompare.h"

namespace {

using Image = std::vector<uint16_t>;

using ThreadCountScope = quietra_test::ThreadCountScope;

MP_Params Record() {
    MP_Params p = quietra_test::KernelRecord(quietra_test::kRec601, 17.5f, 2.0f);
    p.unit_kernel_multiplier = 1.0f;
    return p;
}

// Mode 0 and opacity 100 select the plain worker; an opacity below 100 takes the blending worker,
// as the thread test shows.
void SetLayer(MP_Params& p, int row, float mode = 0.0f, float opacity = 100.0f) {
    p.p[row][0] = mode;
    p.p[row][1] = opacity;
}

using quietra_test::FlatSpline;
using quietra_test::RandomPicture;

// The record and the source are both copies, so the caller's image stays untouched and one record
// can be changed and reused across runs.
Image RunKernel(const char* kernel, const Image& src, int w, int h, MP_Params p) {
    Image dst(src.size(), 0);
    Image in = src;
    EXPECT_EQ(MP_calcPixelByName(kernel, w, h, in.data(), dst.data(), 6, 6, &p, 0, 0.0f, 1.0f), MP_SUCCESS) << kernel;
    return dst;
}

// Every kernel of this family with its rows (layer row, geometry row) and settings that make it
// do something.
struct KernelSetup {
    const char* name;
    // Row that holds layer mode and opacity; -1 means the kernel has no layer row and SetLayer is
    // not called for it.
    int layerRow;
    // Sets sliders that give a visible effect; it is called on a fresh Record before the layer row
    // is filled.
    std::function<void(MP_Params&)> set;
};

std::vector<KernelSetup> Kernels() {
    return {
        {"MP_calcPixelNegative", 0, [](MP_Params&) {}},
        {"MP_calcPixelSepia", 2, [](MP_Params& p) { FlatSpline(p, 0, 0.7f); p.p[1][2] = 0.8f; p.p[1][3] = 0.5f; p.p[1][4] = 0.2f; }},
        {"MP_calcPixelGammaColor", 3, [](MP_Params& p) { p.p[0][0] = 0.7f; p.p[1][0] = 0.4f; p.p[2][0] = 0.5f; }},
        {"MP_calcPixelColorBalance", 3, [](MP_Params& p) { p.p[0][0] = 0.7f; p.p[1][0] = 0.4f; p.p[2][0] = 0.5f; }},
        {"MP_calcPixelSigmoidColor", 6, [](MP_Params& p) { for (int r = 0; r < 6; ++r) p.p[r][0] = 0.3f + 0.1f * r; }},
        {"MP_calcPixelColorExchange", 3, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.6f; p.p[2][0] = 0.2f; }},
        {"MP_calcPixelColorPalette", 8, [](MP_Params& p) { for (int r = 0; r < 8; ++r) p.p[r][0] = 0.1f * r + 0.1f; }},
        {"MP_calcPixelColorSpectrum", 8, [](MP_Params& p) { for (int r = 0; r < 8; ++r) p.p[r][0] = 0.9f - 0.1f * r; }},
        {"MP_calcPixelBalanceChroma", 3, [](MP_Params& p) { p.p[0][0] = 0.8f; p.p[1][0] = 0.3f; FlatSpline(p, 2, 1.0f); }},
        {"MP_calcPixelTiltShift", 4,
         [](MP_Params& p) {
             p.p[0][0] = 0.01f; p.p[1][0] = 0.3f; p.p[2][0] = 0.7f;
             p.p[3][0] = 0.1f; p.p[3][1] = 0.2f; p.p[3][2] = 0.8f; p.p[3][3] = 0.6f;
             // The TiltShift box mean reads the record's kernel widths, so they are computed here
             // after its size slider is set.
             MP_calcKernelWidths(5, &p);
         }},
        {"MP_calcPixelTiltColor", 4,
         [](MP_Params& p) {
             // Row 2 holds the focus line points (0, 0.5) and (1, 0.4) in unit coordinates, as in
             // the Tilt test.
             p.p[0][0] = 0.6f; p.p[1][0] = 0.4f; p.p[2][0] = 0.0f; p.p[2][1] = 0.5f; p.p[2][2] = 1.0f; p.p[2][3] = 0.4f;
             p.p[3][2] = 0.9f; p.p[3][3] = 0.5f; p.p[3][4] = 0.1f;
         }},
        {"MP_calcPixelTiltGamma", 3,
         [](MP_Params& p) { p.p[0][0] = 0.8f; p.p[1][0] = 0.3f; p.p[2][0] = 0.2f; p.p[2][1] = 0.0f; p.p[2][2] = 0.7f; p.p[2][3] = 1.0f; }},
        {"MP_calcPixelChromaticZoom", 5, [](MP_Params& p) { p.p[0][0] = 0.9f; p.p[1][0] = 0.2f; p.p[2][0] = 0.6f; p.p[4][0] = 0.4f; p.p[4][1] = 0.6f; }},
        {"MP_calcPixelColorSpaceConversion", -1,
         [](MP_Params& p) {
             const float a[9] = {0.41f, 0.36f, 0.18f, 0.21f, 0.72f, 0.07f, 0.02f, 0.12f, 0.95f};
             const float b[9] = {3.24f, -1.54f, -0.50f, -0.97f, 1.88f, 0.04f, 0.06f, -0.20f, 1.06f};
             // Two 3 x 3 matrices, stored row by row in columns 0..8 of rows 3 and 4.
             for (int j = 0; j < 9; ++j) { p.p[3][j] = a[j]; p.p[4][j] = b[j]; }
         }},
    };
}

// Negative maps v to 65535 - v, so two passes must return every sample exactly.
TEST(ColorCurves, NegativeTwiceGivesTheSourceBack) {
    const int w = 7, h = 5;
    const Image src = RandomPicture(w, h, 1);
    MP_Params p = Record();
    SetLayer(p, 0);
    const Image once = RunKernel("MP_calcPixelNegative", src, w, h, p);
    EXPECT_EQ(once[0], 65535 - src[0]);
    EXPECT_EQ(RunKernel("MP_calcPixelNegative", once, w, h, p), src);
}

TEST(ColorCurves, SepiaWithGreyToneAndFullCurveGivesTheFixedPointLuminance) {
    const int w = 16, h = 3;
    const Image src = RandomPicture(w, h, 2);
    MP_Params p = Record();
    FlatSpline(p, 0, 1.0f);
    p.p[1][2] = p.p[1][3] = p.p[1][4] = 0.4f;
    SetLayer(p, 2);
    const Image out = RunKernel("MP_calcPixelSepia", src, w, h, p);
    // The weights truncated to 14 bits are 4898, 9617 and 1867, which sum to 16382; so white gives
    // L = 65527 and an output of 65523.
    const int64_t wr = int64_t(0.299f * 16384), wg = int64_t(0.587f * 16384), wb = int64_t(0.114f * 16384);
    for (int i = 0; i < w * h; ++i) {
        const uint16_t* s = &src[size_t(i) * 3];
        const int64_t L = (s[0] * wr + s[1] * wg + s[2] * wb) >> 14;
        // The full flat curve scales L by 16383 / 16384 in fixed point.
        const int64_t expected = (L * 16383) >> 14;
        for (int c = 0; c < 3; ++c) ASSERT_EQ(out[size_t(i) * 3 + c], expected) << i;
    }
}

TEST(ColorCurves, PowerCurveExponents) {
    const int w = 256, h = 1;
    Image src(size_t(w) * 3);
    // A ramp of 256 greys, x times 257, that reaches 0 and 65535 exactly.
    for (int x = 0; x < w; ++x) src[x * 3] = src[x * 3 + 1] = src[x * 3 + 2] = uint16_t(x * 257);
    auto expect = [&](const Image& out, const float e[3]) {
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // Each channel must follow v^e on the normalised scale, within one unit.
                const double v = std::pow(double(x * 257) / 65535.0, double(e[c])) * 65535.0;
                ASSERT_NEAR(out[x * 3 + c], v, 1.0) << x << " " << c;
            }
    };
    MP_Params p = Record();
    SetLayer(p, 3);
    // Defaults: GammaColor returns the source exactly.
    p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f;
    // Slider 0.5 gives the exponent 0.5 x 1.99 + 0.005 = 1, so the picture comes back bit for bit.
    EXPECT_EQ(RunKernel("MP_calcPixelGammaColor", src, w, h, p), src);
    // GammaColor: (1 - v) x 1.99 + 0.005.
    p.p[0][0] = 0.0f;
    p.p[1][0] = 1.0f;
    p.p[2][0] = 0.25f;
    const float eg[3] = {1.995f, 0.005f, 1.4975f};
    expect(RunKernel("MP_calcPixelGammaColor", src, w, h, p), eg);
    // ColorBalance "Cyan-Rot" at 1: exponents 0.005, 0.5025, 0.5025.
    p.p[0][0] = 1.0f;
    p.p[1][0] = p.p[2][0] = 0.5f;
    const float eb[3] = {0.005f, 0.5025f, 0.5025f};
    expect(RunKernel("MP_calcPixelColorBalance", src, w, h, p), eb);
    // "Magenta-Grün" and "Gelb-Blau" at 1: green and blue exponents fall to 0, their channels
    // saturate everywhere (0^0 = 1); red's exponent is 0.005.
    p.p[0][0] = 0.5f;
    p.p[1][0] = p.p[2][0] = 1.0f;
    const Image sat = RunKernel("MP_calcPixelColorBalance", src, w, h, p);
    for (int x = 0; x < w; ++x) {
        EXPECT_EQ(sat[x * 3 + 1], 65535);
        EXPECT_EQ(sat[x * 3 + 2], 65535);
        EXPECT_NEAR(sat[x * 3], std::pow(double(x * 257) / 65535.0, 0.005) * 65535.0, 1.0);
    }
}

TEST(ColorCurves, SigmoidAtDefaults) {
    Image src = {16384, 49151, 0, 65535, 32768, 16384};
    MP_Params p = Record();
    for (int c = 0; c < 3; ++c) {
        p.p[2 * c][0] = 0.5f;
        p.p[2 * c + 1][0] = 0.0f;
    }
    SetLayer(p, 6);
    const Image out = RunKernel("MP_calcPixelSigmoidColor", src, 2, 1, p);
    // The first pixel holds 0.25, 0.75 and black, the second white, 0.5 and 0.25; the two checked
    // results sum to 1, mirrored about one half.
    EXPECT_NEAR(out[0] / 65535.0, 0.2350, 1e-4);  // 0.25
    EXPECT_NEAR(out[1] / 65535.0, 0.7650, 1e-4);  // 0.75
    EXPECT_EQ(out[2], 0);
    EXPECT_GE(out[3], 65534);
}

TEST(ColorCurves, ChannelExchange) {
    const int w = 5, h = 4;
    const Image src = RandomPicture(w, h, 3);
    MP_Params p = Record();
    SetLayer(p, 3);
    // Without the exchange sliders set, the picture comes back as it is.
    EXPECT_EQ(RunKernel("MP_calcPixelColorExchange", src, w, h, p), src);
    // All three sliders at 1 swap red and blue and keep green, which is checked pixel by pixel
    // below.
    p.p[0][0] = p.p[1][0] = p.p[2][0] = 1.0f;
    const Image out = RunKernel("MP_calcPixelColorExchange", src, w, h, p);
    for (int i = 0; i < w * h; ++i) {
        EXPECT_EQ(out[i * 3], src[i * 3 + 2]);
        EXPECT_EQ(out[i * 3 + 1], src[i * 3 + 1]);
        EXPECT_EQ(out[i * 3 + 2], src[i * 3]);
    }
}

TEST(ColorPalette, NeutralSlidersAndTheSaturationFloor) {
    MP_Params p = Record();
    for (int r = 0; r < 8; ++r) p.p[r][0] = 0.5f;
    SetLayer(p, 8);
    // Grey gets saturation 0.001 at hue 0: green and blue drop by 0.1 %.
    Image grey = {32768, 32768, 32768, 0, 0, 0, 65535, 0, 0};
    const Image out = RunKernel("MP_calcPixelColorPalette", grey, 3, 1, p);
    EXPECT_EQ(out[0], 32767);
    // 32768 x 0.999 = 32735.2, truncated to 32735; red loses one unit.
    EXPECT_EQ(out[1], 32735);
    EXPECT_EQ(out[2], 32735);
    EXPECT_EQ(out[3] + out[4] + out[5], 0);  // black stays black
    EXPECT_EQ(out[6], 65535);                 // pure red keeps its saturation
    // The spectrum variant lifts black to V' = 0.001.
    const Image spectrum = RunKernel("MP_calcPixelColorSpectrum", grey, 3, 1, p);
    // 0.001 x 65535 = 65.5, truncated to 65 in every channel.
    EXPECT_EQ(spectrum[3], 65);
    EXPECT_EQ(spectrum[4], 65);
    EXPECT_EQ(spectrum[5], 65);
    // Coloured pixels pass through within one unit at neutral sliders.
    const Image rnd = RandomPicture(9, 9, 5);
    const Image back = RunKernel("MP_calcPixelColorPalette", rnd, 9, 9, p);
    for (size_t i = 0; i < rnd.size(); i += 3) {
        const float mx = std::max({rnd[i], rnd[i + 1], rnd[i + 2]}) / 65535.0f;
        const float mn = std::min({rnd[i], rnd[i + 1], rnd[i + 2]}) / 65535.0f;
        // Near-grey pixels get the saturation floor and may move by more than a unit, so only
        // pixels with a saturation of 0.002 or more are compared.
        if (mx <= 0 || (mx - mn) / mx < 0.002f) continue;
        for (int c = 0; c < 3; ++c) ASSERT_NEAR(back[i + c], rnd[i + c], 1) << i;
    }
    // "Rot" up saturates a pale red; "Rot" down desaturates it.
    Image pale = {50000, 30000, 30000};
    // Row 0 is the red slider: at 1 the green of a pale red falls, at 0 it rises.
    p.p[0][0] = 1.0f;
    const Image up = RunKernel("MP_calcPixelColorPalette", pale, 1, 1, p);
    p.p[0][0] = 0.0f;
    const Image down = RunKernel("MP_calcPixelColorPalette", pale, 1, 1, p);
    EXPECT_LT(up[1], 30000);
    EXPECT_GT(down[1], 30000);
}

// A double-precision reference of the chroma balance for one pixel (luminance weights summing
// to 1, full gradation curve).
std::array<double, 3> ChromaReference(const double c[3], double s, int it, const double lum[3]) {
    // Exponent of the final colour curve; worked: s = 0.07 gives (0.105 + 0.125) x 10 = 2.3 with
    // 20 iterations and 1.3025 with 1 iteration.
    double t = (s * 1.5 * it / 20 + 0.5 - 0.375) * 10;
    const double norm = 1.0 / std::pow(std::log(2.0), t);
    const double l0 = lum[0] * c[0] + lum[1] * c[1] + lum[2] * c[2];
    // Blend factor: pixels with a luminance of 1/15 or more take the full push, darker ones only
    // 15 l0 of it.
    const double v = std::min(1.0, 15 * l0);
    double x[3] = {c[0], c[1], c[2]};
    for (int i = 0; i < it; ++i) {
        const double lx = lum[0] * x[0] + lum[1] * x[1] + lum[2] * x[2];
        double w[3], e[3];
        for (int k = 0; k < 3; ++k) w[k] = x[k] * x[k] + 0.001;
        // The push size grows with the headroom 1 - lx and shrinks as the squared channels grow;
        // max(0, ...) keeps the root defined when lx exceeds 1.
        const double kk = s * std::sqrt(std::max(0.0, (1 - lx) / (w[0] * w[0] + w[1] * w[1] + w[2] * w[2])));
        // Each channel moves down in proportion to its square plus 0.001, so brighter channels
        // fall more; each is floored at 0.001.
        for (int k = 0; k < 3; ++k) e[k] = std::max(x[k] - kk * w[k], 0.001);
        const double le = lum[0] * e[0] + lum[1] * e[1] + lum[2] * e[2];
        // Rescales the pushed colour back to the luminance it had before the step, weighted by v.
        const double q = lx * v / le;
        for (int k = 0; k < 3; ++k) x[k] = std::min(e[k] * q + x[k] * (1 - v), 1.0);
    }
    double L[3], sum = 0;
    for (int k = 0; k < 3; ++k) sum += L[k] = norm * std::pow(std::log(1 + x[k]), t);
    std::array<double, 3> o{};
    // The curve values are rescaled so that the three channels keep their sum, and each is capped
    // at 1.
    const double r = (x[0] + x[1] + x[2]) / sum;
    for (int k = 0; k < 3; ++k) o[k] = std::min(1.0, L[k] * r);
    return o;
}

TEST(ChromaBalance, MatchesReferenceAtBothIterationEnds) {
    MP_Params p = Record();
    p.lumr = 0.3f;
    p.lumg = 0.59f;
    p.lumb = 0.11f;
    const double lum[3] = {0.3, 0.59, 0.11};
    FlatSpline(p, 2, 1.0f);
    SetLayer(p, 3);
    const Image src = {60000, 20000, 8000, 12000, 40000, 50000, 30000, 30000, 30000, 0, 0, 0};
    struct Case { float slider; int iterations; };
    // Sliders 0 and 1 give the iteration ends 1 and 20; 0.49 is paired with 10 iterations.
    for (Case cs : {Case{0.0f, 1}, Case{1.0f, 20}, Case{0.49f, 10}}) {
        p.p[0][0] = 0.7f;
        p.p[1][0] = cs.slider;
        const Image out = RunKernel("MP_calcPixelBalanceChroma", src, 4, 1, p);
        for (int i = 0; i < 3; ++i) {  // the reference divides by zero on black
            const double c[3] = {src[i * 3] / 65535.0, src[i * 3 + 1] / 65535.0, src[i * 3 + 2] / 65535.0};
            // The reference takes strength 0.07 for the first slider at 0.7, and 40 units of 65535
            // are allowed per channel.
            const auto ref = ChromaReference(c, 0.07, cs.iterations, lum);
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(out[i * 3 + k], ref[k] * 65535.0, 40.0) << i << " " << k;
        }
        // A grey pixel keeps its value; black stays black.
        EXPECT_NEAR(out[6], 30000, 1);
        EXPECT_NEAR(out[8], 30000, 1);
        EXPECT_EQ(out[9] + out[10] + out[11], 0);
    }
}

TEST(ChromaticZoom, NeutralCornerCentreAndTheUnreadZoomRow) {
    const int w = 40, h = 30;
    const Image src = RandomPicture(w, h, 6);
    MP_Params p = Record();
    p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f;
    p.p[4][0] = p.p[4][1] = 0.5f;
    SetLayer(p, 5);
    const Image same = RunKernel("MP_calcPixelChromaticZoom", src, w, h, p);
    // At neutral sliders a sample may lose one unit, never gain one.
    for (size_t i = 0; i < src.size(); ++i) ASSERT_TRUE(same[i] == src[i] || same[i] + 1 == src[i]) << i;
    p.p[3][0] = 0.9f;  // "Zoom": not read
    EXPECT_EQ(RunKernel("MP_calcPixelChromaticZoom", src, w, h, p), same);
    // Green at 1 with the centre in the top left corner: green's samples lie 1.025 / 1.015 times
    // as far out at the far corner, outside the picture once (W - 1) x 0.0099 >= 1, so green is
    // black in a strip along the right and bottom edges; red and blue stay inside (1 / 1.015).
    const int W = 200, H = 150;
    const Image big = RandomPicture(W, H, 12);
    p.p[3][0] = 0.0f;
    p.p[0][0] = 1.0f;
    p.p[4][0] = p.p[4][1] = 0.0f;
    // At the far corner red and blue must stay non-zero while green reads outside the picture and
    // is 0; green mid-way along the top row stays non-zero.
    const Image out = RunKernel("MP_calcPixelChromaticZoom", big, W, H, p);
    const size_t corner = (size_t(H - 1) * W + (W - 1)) * 3;
    EXPECT_EQ(out[corner + 1], 0);
    EXPECT_NE(out[corner], 0);
    EXPECT_NE(out[corner + 2], 0);
    EXPECT_NE(out[size_t(W / 2) * 3 + 1], 0);
    // The centre pixel samples itself.
    EXPECT_NEAR(out[1], big[1] * 1.0, 1);
}

TEST(ColorSpaceConversion, FixedPointMatrices) {
    const int w = 8, h = 2;
    const Image src = RandomPicture(w, h, 7);
    MP_Params p = Record();
    auto set = [&](const float a[9], const float b[9]) {
        for (int j = 0; j < 9; ++j) {
            p.p[3][j] = a[j];
            p.p[4][j] = b[j];
        }
    };
    const float I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    set(I, I);
    // The identity in both matrices must return the source exactly.
    EXPECT_EQ(RunKernel("MP_calcPixelColorSpaceConversion", src, w, h, p), src);
    // 0.9999 counts as 1023/1024.
    const float N[9] = {0.9999f, 0, 0, 0, 1, 0, 0, 0, 1};
    set(N, I);
    Image out = RunKernel("MP_calcPixelColorSpaceConversion", src, w, h, p);
    for (int i = 0; i < w * h; ++i) {
        // Worked: v = 1000 gives X = 1023000 >> 8 = 3996, then 1024 x 3996 >> 12 = 999.
        const int64_t X = (1023 * int64_t(src[i * 3])) >> 8;
        EXPECT_EQ(out[i * 3], (1024 * X) >> 12);
        EXPECT_EQ(out[i * 3 + 1], src[i * 3 + 1]);
    }
    // Negative components give 0; a diagonal of 2 saturates every sample of 32768 or more.
    const float Neg[9] = {1, 0, 0, -5, 1, 0, 0, 0, 2};
    set(I, Neg);
    out = RunKernel("MP_calcPixelColorSpaceConversion", src, w, h, p);
    for (int i = 0; i < w * h; ++i) {
        const int64_t g = (-5 * int64_t(src[i * 3]) + int64_t(src[i * 3 + 1]));
        EXPECT_EQ(out[i * 3 + 1], g < 0 ? 0 : std::min<int64_t>(65535, g));
        // 2 x 32768 = 65536 exceeds 65535, so every sample from 32768 up saturates.
        EXPECT_EQ(out[i * 3 + 2], src[i * 3 + 2] >= 32768 ? 65535 : 2 * src[i * 3 + 2]);
    }
}

TEST(Tilt, PixelsOnTheLineAndWorkedCases) {
    const int w = 32, h = 20;
    const Image src = RandomPicture(w, h, 8);
    // A horizontal focus line through row 10 (y / h = 0.5).
    MP_Params p = Record();
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.7f;
    // Row 2 holds the line points (0, 0.5) and (1, 0.5), so the pixels of row 10 lie on the line
    // and keep their values.
    p.p[2][0] = 0.0f;
    p.p[2][1] = 0.5f;
    p.p[2][2] = 1.0f;
    p.p[2][3] = 0.5f;
    p.p[3][2] = 1.0f;
    SetLayer(p, 4);
    Image out = RunKernel("MP_calcPixelTiltColor", src, w, h, p);
    for (int x = 0; x < w * 3; ++x) ASSERT_EQ(out[size_t(10) * w * 3 + x], src[size_t(10) * w * 3 + x]);
    EXPECT_NE(out, src);

    MP_Params g = Record();
    g.p[0][0] = 0.9f;
    g.p[1][0] = 0.0f;
    g.p[2][0] = 0.0f;
    g.p[2][1] = 0.5f;
    g.p[2][2] = 0.0f;  // equal points: distance from p1
    g.p[2][3] = 0.5f;
    SetLayer(g, 3);
    out = RunKernel("MP_calcPixelTiltGamma", src, w, h, g);
    // Pixel (0, 10) is p1 itself, at distance 0.
    EXPECT_EQ(out[0 + size_t(10) * w * 3], src[size_t(10) * w * 3]);  // the point itself
    // Gamma slider 0.5 is the identity everywhere.
    g.p[0][0] = 0.5f;
    EXPECT_EQ(RunKernel("MP_calcPixelTiltGamma", src, w, h, g), src);

    // The RAW edge call: line along the bottom edge, falloff 0, so the weight rises linearly
    // from 0 at the bottom row towards the top (K = 1 - y / h).
    Image flat(size_t(w) * h * 3, 20000);
    g.p[0][0] = 0.0f;  // gamma 6.859
    g.p[2][0] = 0.25f;
    g.p[2][1] = 1.0f;
    g.p[2][2] = 0.75f;
    g.p[2][3] = 1.0f;
    out = RunKernel("MP_calcPixelTiltGamma", flat, w, h, g);
    const double gamma = 1.9 * 1.9 * 1.9;
    const double T = std::floor(std::pow(20000.0 / 65535.0, gamma) * 65535.0);
    for (int y = 0; y < h; ++y) {
        const double K = 1.0 - double(y) / h;
        // The weight is in 14-bit fixed point; worked: row 10 has K = 0.5 and weight 8192, so its
        // output is the floored mean of T and 20000.
        const double wgt = std::floor(K * 16384.0);
        const double expected = std::floor((wgt * T + (16384 - wgt) * 20000.0) / 16384.0);
        ASSERT_NEAR(out[size_t(y) * w * 3], expected, 1.0) << y;
    }

    // TiltShift with colour exponent 0: every curve entry is 1, so the channels share their sum.
    MP_Params s = Record();
    s.p[0][0] = 0.0f;
    s.p[1][0] = 0.5f;
    s.p[2][0] = 0.0f;
    s.p[3][0] = 0.0f;
    s.p[3][1] = 0.0f;
    s.p[3][2] = 0.0f;
    // The focus line runs from (0, 0) to (0, 0.001), so column 0 lies on it and gets a blur weight
    // of 0.
    s.p[3][3] = 0.001f;
    SetLayer(s, 4);
    MP_calcKernelWidths(1, &s);
    out = RunKernel("MP_calcPixelTiltShift", src, w, h, s);
    // On the line (column 0) nothing is blurred: each channel becomes the mean of the three.
    for (int y = 0; y < h; ++y) {
        const uint16_t* a = &src[size_t(y) * w * 3];
        const uint16_t* b = &out[size_t(y) * w * 3];
        const double mean = (a[0] + a[1] + a[2]) / 3.0;
        for (int c = 0; c < 3; ++c) ASSERT_NEAR(b[c], mean, 1.5) << y;
    }
}

TEST(ColorOperators, InPlaceThreadsAndWorkersAgree) {
    const int w = 23, h = 29;
    const Image src = RandomPicture(w, h, 9);
    for (const KernelSetup& k : Kernels()) {
        SCOPED_TRACE(k.name);
        MP_Params p = Record();
        k.set(p);
        if (k.layerRow >= 0) SetLayer(p, k.layerRow);
        Image ref;
        {
            // The single-thread run is the reference that the other thread counts and the in-place
            // run must equal byte for byte.
            ThreadCountScope one(1);
            ref = RunKernel(k.name, src, w, h, p);
        }
        for (int t : {3, 8}) {
            ThreadCountScope scope(t);
            EXPECT_EQ(RunKernel(k.name, src, w, h, p), ref) << t << " threads";
        }
        Image inPlace = src;
        MP_Params q = p;
        // Source and destination are the same buffer; the result must still equal the out-of-place
        // run.
        ASSERT_EQ(MP_calcPixelByName(k.name, w, h, inPlace.data(), inPlace.data(), 6, 6, &q, 0, 0, 1), MP_SUCCESS);
        EXPECT_EQ(inPlace, ref);
        // Confirms that the settings from Kernels change the picture, so the comparisons above are
        // not trivial.
        EXPECT_NE(ref, src);
        // The blending worker at a neutral blend (opacity just below 100 %) agrees with the plain
        // worker within a unit or two; sepia's fixed-point path within 16 (its truncated 14-bit
        // luminance weights alone lower L by up to 2.2 / 16384 of full scale, about 9 units).
        if (k.layerRow >= 0 && std::string(k.name) != "MP_calcPixelTiltShift") {
            // TiltShift is left out here; opacity 99.9999 takes the blending worker.
            p.p[k.layerRow][1] = 99.9999f;
            const Image blended = RunKernel(k.name, src, w, h, p);
            const int tolerance = std::string(k.name) == "MP_calcPixelSepia" ? 16 : 2;
            for (size_t i = 0; i < ref.size(); ++i) ASSERT_NEAR(blended[i], ref[i], tolerance) << i;
        }
    }
}

// Values far outside the sliders' range and NaN in every row: defined pictures, no undefined
// float conversion or division (the sanitizer build checks).
TEST(ColorOperators, HostileSliderValues) {
    const int w = 9, h = 7;
    const Image src = RandomPicture(w, h, 10);
    const float values[] = {0.0f, 1.0f, 10.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (const KernelSetup& k : Kernels()) {
        SCOPED_TRACE(k.name);
        for (float v : values) {
            MP_Params p = Record();
            k.set(p);
            // Every slider of every row gets the value, including the layer opacity and the rows
            // that Kernels set.
            for (int r = 0; r < MP_MAX_PARAMETER; ++r)
                for (int j = 0; j < 12; ++j) p.p[r][j] = v;
            // Only the layer mode is put back to 0; the opacity keeps the hostile value.
            if (k.layerRow >= 0) p.p[k.layerRow][0] = 0.0f;
            Image dst(src.size());
            Image in = src;
            // Only success is checked; the destination is not compared.
            EXPECT_EQ(MP_calcPixelByName(k.name, w, h, in.data(), dst.data(), 6, 6, &p, 0, 0, 1), MP_SUCCESS) << v;
        }
    }
}

}  // namespace
