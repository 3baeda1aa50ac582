// Mask protocol routines and the selective-mask operators run by name, against values worked
// out by hand or by double-precision reference loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/smooth/MaskMono16.h"

namespace {

// The kernels the loops below run by name; MP_calcPixelMaskRemove is the odd one out, succeeding
// without buffers and skipped wherever an accumulated mask has to be read afterwards.
const char* const kMaskKernels[] = {
    "MP_calcPixelMaskRemove",      "MP_calcPixelMaskDetail",     "MP_calcPixelMaskNonDetail",
    "MP_calcPixelMaskLuminance",   "MP_calcPixelMaskSaturation", "MP_calcPixelMaskColor",
    "MP_calcPixelMaskHighlights",  "MP_calcPixelMaskMidtones",   "MP_calcPixelMaskShadows",
    "MP_calcPixelMaskChannelR",    "MP_calcPixelMaskChannelG",   "MP_calcPixelMaskChannelB",
    "MP_calcPixelMaskMinMax",      "MP_calcPixelMaskGradation",  "MP_calcPixelMaskGradient",
    "MP_calcPixelMaskVignette",    "MP_calcPixelMaskSkin",       "MP_calcPixelMaskProtectSkin",
    "MP_calcPixelMaskSky",         "MP_calcPixelMaskGrass"};

// Zeroes the whole record first so every slider row a test does not set reads 0; the three
// luminance weights sum to 1.
MP_Params Record() {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.previewscalingfactor = 1.0f;
    p.lumr = 0.25f;  // weights 4096, 8192, 4096: a grey pixel's luminance is its value
    p.lumg = 0.5f;
    p.lumb = 0.25f;
    return p;
}

// Repeats each value as an RGB triple, one pixel per value in row order: {100, 200} gives {100,
// 100, 100, 200, 200, 200}.
std::vector<uint16_t> Grey(const std::vector<uint16_t>& values) {
    std::vector<uint16_t> img;
    for (uint16_t v : values) img.insert(img.end(), {v, v, v});
    return img;
}

// Passes the same buffer as source and destination, so the kernel works in place; the trailing
// arguments are the same for every test, and the kernel's status code is returned as is.
int32_t RunMask(const char* name, int w, int h, std::vector<uint16_t>& img, MP_Params p) {
    return MP_calcPixelByName(name, w, h, img.data(), img.data(), 6, 6, &p, -1, 0, 0);
}

// Normalisation as defined: ((v - lo) x 16383 / (hi - lo)) x 4; constant masks left alone by
// this reference (the routine turns them into 65535).
std::vector<int64_t> Normalise(std::vector<int64_t> v) {
    // Worked case: {10, 20, 30} has lo 10 and hi 30 and becomes {0, 32764, 65532}; the top lands
    // on 16383 x 4 = 65532, not 65535, which is why the tests expect 65532 for white.
    const int64_t lo = *std::min_element(v.begin(), v.end()), hi = *std::max_element(v.begin(), v.end());
    // The guard keeps a constant vector from dividing by zero.
    if (hi > lo)
        for (auto& x : v) x = ((x - lo) * 16383 / (hi - lo)) * 4;
    return v;
}

struct MaskScope {
    // Freeing first drops buffers left by an earlier test before the new w x h ones are made; the
    // destructor frees them again so the next test starts without buffers.
    MaskScope(int w, int h) {
        MP_UI_FreeMaskBuffers();
        MP_UI_AllocMaskBuffers(w, h);
    }
    ~MaskScope() { MP_UI_FreeMaskBuffers(); }
};

TEST(MaskBlend, FourteenBitWeights) {
    const std::vector<uint16_t> before = {1000, 1000, 1000, 1000, 2000, 3000, 60000, 0, 65535};
    std::vector<uint16_t> image = {5000, 5000, 5000, 5000, 6000, 7000, 0, 65535, 0};
    const std::vector<uint16_t> mask = {65535, 32768, 0};
    MP_MT_CalcMaskBlendRGB48(3, 1, before.data(), image.data(), mask.data());
    // m = 16383: (5000 x 16383 + 1000) >> 14 = 4999; m = 8192: the plain mean; m = 0: before.
    EXPECT_EQ(image, (std::vector<uint16_t>{4999, 4999, 4999, 3000, 4000, 5000, 60000, 0, 65535}));
    // A copy to check that a null before image or a null mask leaves the image untouched.
    std::vector<uint16_t> keep = image;
    MP_MT_CalcMaskBlendRGB48(3, 1, nullptr, image.data(), mask.data());
    MP_MT_CalcMaskBlendRGB48(3, 1, before.data(), image.data(), nullptr);
    EXPECT_EQ(image, keep);
}

TEST(MaskShow, StrengthDrawsTheMaskAsGrey) {
    const std::vector<uint16_t> mask = {60000, 0};
    const std::vector<uint16_t> src = {20000, 30000, 40000, 65535, 1, 100};
    // Strengths of 2 and below, negative ones included, leave the image as it was.
    for (int a : {-5, 0, 1, 2}) {
        std::vector<uint16_t> img = src;
        MP_MT_ShowMaskOverRGB48(img.data(), mask.data(), 2, 1, a, nullptr);
        EXPECT_EQ(img, src) << a;
    }
    std::vector<uint16_t> img = src;
    // At full strength 16384 each pixel becomes its mask value as grey: the first pixel's three
    // channels read 60000, the second's 0.
    MP_MT_ShowMaskOverRGB48(img.data(), mask.data(), 2, 1, 16384, nullptr);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(img[c], 60000, 1);
        EXPECT_LE(img[c], 60000);
        EXPECT_EQ(img[3 + c], 0);
    }
    img = src;
    // At half strength each sample lands half way between its own value and the mask value.
    MP_MT_ShowMaskOverRGB48(img.data(), mask.data(), 2, 1, 8192, nullptr);
    EXPECT_NEAR(img[0], 40000, 1);  // (60000 + 20000) / 2
    EXPECT_NEAR(img[3], 32767, 1);  // 65535 / 2
}

TEST(MaskCombine, PerPixelMinimum) {
    std::vector<uint16_t> acc = {0, 500, 65535, 7};
    const std::vector<uint16_t> work = {10, 400, 1, 7};
    // Two by two pixels of one sample each: every accumulated value becomes the smaller of the
    // pair, so 500 and 400 give 400, and 65535 and 1 give 1.
    MP_MT_CombineMaskMinMono16(acc.data(), work.data(), 2, 2, nullptr);
    EXPECT_EQ(acc, (std::vector<uint16_t>{0, 400, 1, 7}));
}

TEST(MaskKernels, WithoutMaskBuffersAllButRemoveReportMissingBuffers) {
    // Frees first so buffers left by an earlier test cannot let a kernel succeed.
    MP_UI_FreeMaskBuffers();
    for (const char* name : kMaskKernels) {
        std::vector<uint16_t> img = Grey({100, 200, 300, 400});
        const auto keep = img;
        // Only Remove reports success; each other kernel reports MP_ZEROPOINTER and must leave the
        // image alone.
        const int32_t want = std::strcmp(name, "MP_calcPixelMaskRemove") == 0 ? MP_SUCCESS : MP_ZEROPOINTER;
        EXPECT_EQ(RunMask(name, 2, 2, img, Record()), want) << name;
        EXPECT_EQ(img, keep) << name;
    }
}

TEST(MaskKernels, RemoveFreesTheBuffers) {
    // The scope allocates the buffers, so the accumulated mask is present until Remove runs.
    MaskScope scope(2, 2);
    std::vector<uint16_t> img = Grey({1, 2, 3, 4});
    ASSERT_NE(MP_UI_GetAccumulatedMask(), nullptr);
    EXPECT_EQ(RunMask("MP_calcPixelMaskRemove", 2, 2, img, Record()), MP_SUCCESS);
    EXPECT_EQ(MP_UI_GetAccumulatedMask(), nullptr);
}

// Reference of the response curve in double precision, then the three normalisations a
// measured mask goes through when nothing blurs it (working twice, accumulated once).
std::vector<int64_t> LuminanceReference(const std::vector<uint16_t>& lum, double s) {
    // Both branches give gamma 1 at s = 0.5, so the middle strength leaves luminance linear apart
    // from the small lift g.
    const double gamma = s >= 0.5 ? 1 - std::pow((s - 0.5) * 1.999, 2) : 1 + 4 * std::pow((0.5 - s) * 1.999, 2);
    // g is 0.0001 at s = 0 and 0.01 x 0.0001 at s = 1.
    const double g = ((1 - s) * 0.99 + 0.01) * 0.0001;
    std::vector<int64_t> v;
    for (uint16_t L : lum) v.push_back(int64_t(std::pow(g + (1 - g) * (L / 65535.0), gamma) * 65535.0));
    // After the first pass the values run from 0 to 65532 in steps of four, so x x 16383 / 65532
    // is exactly x / 4 and the later passes return the same numbers: 100 gives 25, then 100 again.
    return Normalise(Normalise(Normalise(v)));
}

TEST(MaskLuminance, ResponseCurveAtStrengthZeroHalfAndOne) {
    const std::vector<uint16_t> lum = {0, 8000, 16384, 32768, 49152, 65535};
    for (float s : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(s);
        MaskScope scope(3, 2);
        std::vector<uint16_t> img = Grey(lum);
        MP_Params p = Record();
        p.p[0][0] = s;
        p.p[1][0] = 0.0f;  // no smoothing
        p.p[2][0] = 0.5f;  // no luminance addition
        ASSERT_EQ(RunMask("MP_calcPixelMaskLuminance", 3, 2, img, p), MP_SUCCESS);
        EXPECT_EQ(img, Grey(lum));  // no show: the image is unchanged
        const auto want = LuminanceReference(lum, s);
        const uint16_t* acc = MP_UI_GetAccumulatedMask();
        // After the stretch black sits at 0 and white at the top value 65532.
        EXPECT_EQ(acc[0], 0);
        EXPECT_EQ(acc[5], 65532);
        // Float pow against double: a step of one before three stretches.
        for (size_t i = 0; i < lum.size(); ++i) EXPECT_NEAR(acc[i], want[i], 12) << i;
    }
    // Gamma about 5 at s = 0 keeps the mid grey low, gamma about 0.001 at s = 1 lifts it.
    EXPECT_LT(LuminanceReference(lum, 0.0)[3], 3000);
    EXPECT_GT(LuminanceReference(lum, 1.0)[1], 40000);
}

TEST(MaskMinMax, BlackPointAboveWhitePointGivesAThousandthBand) {
    MaskScope scope(4, 1);
    std::vector<uint16_t> img = Grey({30000, 39321, 39340, 50000});
    MP_Params p = Record();
    p.p[0][0] = 0.6f;  // lo = 0.5994
    p.p[1][0] = 0.3f;  // hi = 0.2997 + 0.001 -> lo + 0.001 = 0.6004
    p.p[3][0] = 0.5f;  // no addition
    // As fractions of 65535 the greys are 0.4578, 0.6000, 0.6003 and 0.7630; only the middle two
    // fall inside the band from 0.5994 to 0.6004, and the stretch takes them to 65532 and the
    // others to 0.
    ASSERT_EQ(RunMask("MP_calcPixelMaskMinMax", 4, 1, img, p), MP_SUCCESS);
    const uint16_t* acc = MP_UI_GetAccumulatedMask();
    EXPECT_EQ(std::vector<uint16_t>(acc, acc + 4), (std::vector<uint16_t>{0, 65532, 65532, 0}));
}

TEST(MaskGradient, EqualPointsMeasureTheDistanceToThePoint) {
    MaskScope scope(4, 4);
    // A flat image, so only a pixel's position decides its mask value.
    std::vector<uint16_t> img(4 * 4 * 3, 1000);
    MP_Params p = Record();
    p.p[0][0] = 1.0f;  // e = 1, m = 0: 1 - distance^2
    p.p[3][0] = p.p[3][2] = 0.5f;
    p.p[3][1] = p.p[3][3] = 0.5f;
    ASSERT_EQ(RunMask("MP_calcPixelMaskGradient", 4, 4, img, p), MP_SUCCESS);
    const uint16_t* acc = MP_UI_GetAccumulatedMask();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // A pixel's position is x / 4 and y / 4, its left and top edge: pixel (2, 2) sits on
            // the point and expects 65535, while pixel (0, 0) has d2 = 0.5 and expects about
            // 32768.
            const double d2 = std::pow(x / 4.0 - 0.5, 2) + std::pow(y / 4.0 - 0.5, 2);
            EXPECT_NEAR(acc[y * 4 + x], (1 - d2) * 65535, 2) << x << "," << y;
        }
}

TEST(MaskVignette, FullRadiusKeepsTheCornersOpen) {
    MaskScope scope(5, 5);
    std::vector<uint16_t> img(5 * 5 * 3, 1000);
    MP_Params p = Record();
    p.p[0][0] = 1.0f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    ASSERT_EQ(RunMask("MP_calcPixelMaskVignette", 5, 5, img, p), MP_SUCCESS);
    const uint16_t* acc = MP_UI_GetAccumulatedMask();
    // f is about 0.7021, so even a corner's squared distance stays far below 1 and the clamp in
    // the loop never bites at this size.
    const double f = 1.0 / (std::sqrt(2.0) * 1.0 + 0.01);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const double d2 = std::min(1.0, std::pow(f * (x / 5.0 - 0.5), 2) + std::pow(f * (y / 5.0 - 0.5), 2));
            EXPECT_NEAR(acc[y * 5 + x], (1 - std::sqrt(d2)) * 65535, 2) << x << "," << y;
        }
    // Corner (0, 0): d2 = 2 x (0.7021 x 0.5)^2 = 0.2465, its root 0.4965, so about 0.5035 x 65535
    // = 33000.
    EXPECT_GT(acc[0], 30000);
    // Invert: the working mask is inverted before the minimum, the accumulated one is not.
    p.p[1][0] = 1.0f;
    ASSERT_EQ(RunMask("MP_calcPixelMaskVignette", 5, 5, img, p), MP_SUCCESS);
    // Centre pixel (0.4, 0.4): 65535 x (1 - f x sqrt(0.02)) = 59026 before, its complement after.
    EXPECT_NEAR(acc[12], 65535 - 59026, 3);
}

TEST(MaskKernels, ShowAtFullStrengthPaintsTheAccumulatedMask) {
    MaskScope scope(4, 1);
    std::vector<uint16_t> img = Grey({0, 20000, 40000, 65535});
    MP_Params p = Record();
    p.p[0][0] = 0.5f;
    p.p[2][0] = 0.5f;
    // Row 4 holds the show strength; 1 paints the accumulated mask over the image.
    p.p[4][0] = 1.0f;
    ASSERT_EQ(RunMask("MP_calcPixelMaskLuminance", 4, 1, img, p), MP_SUCCESS);
    const uint16_t* acc = MP_UI_GetAccumulatedMask();
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(img[size_t(i) * 3 + c], acc[i], 1);
}

// Red rises with x, green with y, and blue is random from a fixed seed, so every call gives the
// same picture; at w = 33 the last column's red is 32 x 65535 / 33 = 63549.
std::vector<uint16_t> Photo(int w, int h) {
    std::vector<uint16_t> img(size_t(w) * h * 3);
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> d(0, 65535);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &img[(size_t(y) * w + x) * 3];
            p[0] = uint16_t((x * 65535) / w);
            p[1] = uint16_t((y * 65535) / h);
            p[2] = uint16_t(d(rng));
        }
    return img;
}

TEST(MaskKernels, EveryKernelGivesTheSameBytesAtOneThreeAndEightThreads) {
    const int w = 33, h = 21;
    const std::vector<uint16_t> src = Photo(w, h);
    // The count is saved here and restored after the loop so later tests run at the count they
    // had.
    const int saved = MP_UI_GetThreadCount();
    for (const char* name : kMaskKernels) {
        // Remove frees the buffers, leaving no accumulated mask to compare.
        if (std::strcmp(name, "MP_calcPixelMaskRemove") == 0) continue;
        std::vector<uint16_t> first, firstImg;
        for (int t : {1, 3, 8}) {
            MP_SetThreadCount(t);
            // Fresh buffers for each thread count, so no run reads a mask left by the one before.
            MaskScope scope(w, h);
            std::vector<uint16_t> img = src;
            MP_Params p = Record();
            p.p[0][0] = 0.7f;
            p.p[1][0] = 0.05f;
            p.p[2][0] = 0.8f;
            p.p[3][0] = 0.0f;
            p.p[4][0] = 0.3f;
            p.p[4][1] = 0.6f;
            ASSERT_EQ(RunMask(name, w, h, img, p), MP_SUCCESS) << name;
            const uint16_t* acc = MP_UI_GetAccumulatedMask();
            std::vector<uint16_t> mask(acc, acc + size_t(w) * h);
            // The single-thread run becomes the reference that the three- and eight-thread runs
            // must match byte for byte.
            if (first.empty()) {
                first = mask;
                firstImg = img;
            }
            EXPECT_EQ(mask, first) << name << " threads " << t;
            EXPECT_EQ(img, firstImg) << name << " threads " << t;
        }
    }
    MP_SetThreadCount(saved);
}

TEST(MaskKernels, BadSliderValuesInEveryRowRunClean) {
    const int w = 9, h = 7;
    const std::vector<uint16_t> src = Photo(w, h);
    for (float bad : {0.0f, 1.0f, 10.0f, -1.0f, NAN}) {
        for (const char* name : kMaskKernels) {
            MaskScope scope(w, h);
            std::vector<uint16_t> img = src;
            MP_Params p = Record();
            // Every slider of every row and the scale get the same value, NaN included; each
            // kernel must still return success.
            for (auto& row : p.p)
                for (float& v : row) v = bad;
            p.previewscalingfactor = bad;
            EXPECT_EQ(RunMask(name, w, h, img, p), MP_SUCCESS) << name << " " << bad;
        }
    }
}

TEST(MaskKernels, AbortLeavesAccumulatedMaskAndImage) {
    MaskScope scope(4, 2);
    std::vector<uint16_t> img = Grey({0, 1, 2, 3, 4, 5, 6, 7});
    const auto keep = img;
    MP_Params p = Record();
    // Show strength 1, so a run that was not aborted would have painted the image.
    p.p[4][0] = 1.0f;
    MP_UI_SetAbort(1);
    EXPECT_EQ(RunMask("MP_calcPixelMaskLuminance", 4, 2, img, p), MP_ABORTED);
    // Cleared at once so the abort flag does not reach later tests.
    MP_UI_SetAbort(0);
    EXPECT_EQ(img, keep);
    const uint16_t* acc = MP_UI_GetAccumulatedMask();
    // The mask still holds 65535 everywhere, the value the buffer has straight after allocation.
    EXPECT_EQ(std::vector<uint16_t>(acc, acc + 8), std::vector<uint16_t>(8, 65535));
}

}  // namespace

#include "engine/smooth/MaskRunSetup.h"

namespace {

TEST(MaskRunSetup, SetsUpLikeAChainAndWritesTheMaskOnRequest) {
    // Starts from mode 0 so the switch to 1 made by MP_MaskRunBegin is visible.
    MP_UI_SetCalcForceMode(0);
    const std::vector<uint16_t> src = Grey({0, 20000, 40000, 65535});
    std::vector<uint16_t> img = src;
    // There is no MaskScope here: the run state prepares what the kernel needs, as the kernel's
    // later success shows.
    const SMaskRunState s = MP_MaskRunBegin("MP_calcPixelMaskLuminance", 4, 1, img.data());
    EXPECT_TRUE(s.active);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
    MP_Params p = Record();
    p.p[0][0] = 0.5f;
    p.p[2][0] = 0.5f;
    ASSERT_EQ(RunMask("MP_calcPixelMaskLuminance", 4, 1, img, p), MP_SUCCESS);
    // true asks for the mask to be written into the image: pixel 0 reads 0 and the last pixel
    // 65532, after which the force mode goes back to 0 and the buffers are freed.
    MP_MaskRunEnd(s, img.data(), 4, 1, true);
    EXPECT_EQ(img[0], 0);
    EXPECT_EQ(img[9], 65532);
    EXPECT_EQ(img[10], 65532);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(MP_UI_GetAccumulatedMask(), nullptr);
    // A kernel that is not a mask needs nothing.
    EXPECT_FALSE(MP_MaskRunBegin("MP_calcPixelNegative", 4, 1, src.data()).active);
    // Beginning a run for a kernel that is not a mask allocates no buffers.
    EXPECT_EQ(MP_UI_GetAccumulatedMask(), nullptr);
}

}  // namespace
