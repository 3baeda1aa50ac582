// Luminance and soft contrast family.
#include <array>

#include "engine/core/Progress.h"
#include "ToneTestUtil.h"

using namespace tone_test;

namespace {

struct SoftCase {
    const char* name;
    int splineRow, layerRow;
    float blur, neutralStrength;
};

// Rows 0 (blur) and 1 (strength); the strength given leaves the picture unchanged.
const SoftCase kSoft[] = {
    {"MP_calcPixelSoftContrast", 2, 3, 0.75f, 0.5f},
    {"MP_calcPixelSoftDetail", 2, 3, 0.4f, 0.5f},
    {"MP_calcPixelSoftContour", 2, 3, 0.5f, 0.5f},
    {"MP_calcPixelSoftRGBContrast", 2, 3, 0.5f, 0.0f},
    {"MP_calcPixelSoftBorderlight", 6, 7, 0.5f, 0.5f},
};

// Builds the parameter set for one soft kernel: blur factor in row 0, strength in row 1, a flat
// spline at 1.0 in the case's spline row and a plain layer in its layer row.
MP_Params SoftParams(const SoftCase& c, float strength) {
    MP_Params p = Params();
    p.p[0][0] = c.blur;
    p.p[1][0] = strength;
    FlatSpline(p, c.splineRow, 1.0f);
    PlainLayer(p, c.layerRow);
    // Only the border-light case has spline row 6; it also gets rows 2 to 5 set to 0.2, 0.4, 0.6
    // and 0.8 (0.2 times k − 1).
    if (c.splineRow == 6)
        for (int k = 2; k <= 5; ++k) p.p[k][0] = 0.2f * float(k - 1);
    return p;
}

// Luminance contrast keeps its flat spline in row 3 and its layer in row 4; the first test passes
// s = 0 as its neutral setting.
MP_Params LumContrastParams(float s, float details, float brightness) {
    MP_Params p = Params();
    p.p[0][0] = s;
    p.p[1][0] = details;
    p.p[2][0] = brightness;
    FlatSpline(p, 3, 1.0f);
    PlainLayer(p, 4);
    return p;
}

// Counts progress callbacks and keeps the last fraction. The −1 start means a sink that was never
// called cannot pass a check for 1.0.
struct CountingSink : IProgressSink {
    int calls = 0;
    float last = -1.0f;
    int32_t SetCalculationProgress(int32_t, float f) override {
        ++calls;
        last = f;
        return 0;
    }
};

}  // namespace

// Source and destination are the same buffer, so each kernel works in place; every result must
// stay within one count of the input.
TEST(Soft, NeutralStrengthReturnsThePictureWithinOne) {
    const Image src = RandomImage(33, 21, 41);
    for (const auto& c : kSoft) {
        Image img = src;
        ASSERT_EQ(RunKernel(c.name, 33, 21, img, img, SoftParams(c, c.neutralStrength)), MP_SUCCESS) << c.name;
        EXPECT_LE(MaxDiff(src, img), 1) << c.name;
        // The blending worker (opacity 99 %) too.
        MP_Params p = SoftParams(c, c.neutralStrength);
        // Column 1 of the layer row is the opacity, so this second pass goes through the blending
        // path rather than the plain one.
        p.p[c.layerRow][1] = 99.0f;
        img = src;
        ASSERT_EQ(RunKernel(c.name, 33, 21, img, img, p), MP_SUCCESS) << c.name;
        EXPECT_LE(MaxDiff(src, img), 1) << c.name;
    }
    Image img = src;
    ASSERT_EQ(RunKernel("MP_calcPixelLuminanceContrast", 33, 21, img, img, LumContrastParams(0.0f, 0.5f, 0.5f)), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, img), 1);
}

// Each kernel runs twice with the same destination contents, once with the real picture as source
// and once with random data. Equal results show the output depends only on the destination buffer.
TEST(Soft, TheSourceArgumentIsNeverRead) {
    const Image pic = RandomImage(29, 19, 42);
    std::vector<std::pair<const char*, MP_Params>> runs;
    for (const auto& c : kSoft) runs.emplace_back(c.name, SoftParams(c, 0.85f));
    runs.emplace_back("MP_calcPixelLuminanceContrast", LumContrastParams(0.7f, 0.3f, 0.3f));
    for (auto& [name, p] : runs) {
        Image a = pic, b = pic, garbage = RandomImage(29, 19, 43);
        ASSERT_EQ(RunKernel(name, 29, 19, a, a, p), MP_SUCCESS) << name;
        ASSERT_EQ(RunKernel(name, 29, 19, garbage, b, p), MP_SUCCESS) << name;
        EXPECT_EQ(a, b) << name;
        // Without this check, a kernel that changed nothing would also pass the equality above.
        EXPECT_GT(MaxDiff(a, pic), 100) << name;  // the setting does change the picture
    }
}

TEST(Soft, ContrastOfAUniformPictureMatchesTheOverlayGain) {
    // Blur factor 0 leaves the plane as it is: P = (wr R + wg G + wb B) >> 15 (inverted below
    // the middle strength). (The fixed-point box blur itself lowers a flat plane by about 1 %.)
    const uint16_t R = 20000, G = 12000, B = 8000;
    for (float strength : {0.8f, 0.2f}) {
        Image img = Uniform(16, 12, R, G, B);
        MP_Params p = SoftParams(kSoft[0], strength);
        p.p[0][0] = 0.0f;
        ASSERT_EQ(RunKernel("MP_calcPixelSoftContrast", 16, 12, img, img, p), MP_SUCCESS);
        // C = 8·strength − 4, so strength 0.8 gives C = 2.4 and 0.2 gives C = −2.4; both use D =
        // 2.4, but the negative one inverts P.
        const double C = 8.0 * strength - 4.0, D = std::fabs(C);
        // The weights truncate to 5460, 5462 and 5460. For R, G, B = 20000, 12000, 8000 the sum is
        // 218424000, and shifted right by 15 that is 6665; inverted it becomes 26102.
        int64_t P = (int64_t(0.3333f * 16384) * R + int64_t(0.3334f * 16384) * G + int64_t(0.3333f * 16384) * B) >> 15;
        if (C < 0) P = 32767 - P;
        // 32769 / 2^30 maps 32767 to 1 − 2^−30, so F runs just under 0 to 1; P = 6665 gives F ≈
        // 0.2034.
        const double F = P * (32769.0 / 1073741824.0);
        const double L = 0.3333 * Unit(R) + 0.3334 * Unit(G) + 0.3333 * Unit(B);
        // Overlay blend of L with F: the multiply form below L = 0.5 and the screen form above it.
        const double ov = L < 0.5 ? 2 * L * F : 1 - 2 * (1 - L) * (1 - F);
        // The gain is clamped at 0 here and the product at 65535 below, so a large D can drive a
        // channel to black or to white.
        const double g = std::max(0.0, ov * D / (L + 0.001) + (1 - D));
        EXPECT_NEAR(img[0], std::min(65535.0, R * g), 2.0) << strength;
        EXPECT_NEAR(img[1], std::min(65535.0, G * g), 2.0) << strength;
        EXPECT_NEAR(img[2], std::min(65535.0, B * g), 2.0) << strength;
    }
}

TEST(Soft, DetailOfAUniformPictureUsesTheSquareRootRatio) {
    const uint16_t V = 30000;
    Image img = Uniform(10, 10, V, V, V);
    MP_Params p = SoftParams(kSoft[1], 1.0f);  // v = 1: the gain is the ratio itself
    ASSERT_EQ(RunKernel("MP_calcPixelSoftDetail", 10, 10, img, img, p), MP_SUCCESS);
    // The weights add up to 16382; 16382 · 30000 >> 15 = 14998, so F ≈ 0.4577.
    const int64_t P = ((int64_t(0.3333f * 16384) + int64_t(0.3334f * 16384) + int64_t(0.3333f * 16384)) * V) >> 15;
    const double F = P * (32769.0 / 1073741824.0);
    // 65537 / 2^32 is about 1/65535, so the numerator is about 0.45777. Then r = √(0.45777 /
    // 0.45872) ≈ 0.99897, and the expected value is about 29969.
    const double r = std::sqrt(V * (0.3333 + 0.3334 + 0.3333) * (65537.0 / 4294967296.0) / (F + 0.001));
    EXPECT_NEAR(img[0], V * r, 2.0);
}

TEST(Soft, BorderLightLightsTheBrightBorder) {
    const int w = 40, h = 30;
    Image img = Uniform(w, h, 20000, 20000, 20000);
    MP_Params p = SoftParams(kSoft[4], 0.9f);
    p.p[2][0] = 0.0f;  // left border value 1
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.5f;
    ASSERT_EQ(RunKernel("MP_calcPixelSoftBorderlight", w, h, img, img, p), MP_SUCCESS);
    // left is the first pixel of row 15 and mid is column 20 of the same row, both indexing the
    // red channel of three.
    const size_t left = (size_t(h / 2) * w) * 3, mid = (size_t(h / 2) * w + w / 2) * 3;
    EXPECT_GT(img[left], img[mid] + 1000);
    // Degenerate sizes: one row (only the top value) and one column.
    for (auto [ww, hh] : {std::pair{7, 1}, std::pair{1, 7}, std::pair{1, 1}}) {
        Image tiny = Uniform(ww, hh, 20000, 20000, 20000);
        EXPECT_EQ(RunKernel("MP_calcPixelSoftBorderlight", ww, hh, tiny, tiny, p), MP_SUCCESS);
    }
}

TEST(Soft, WorkVariantsUseTheCallersBuffers) {
    const int w = 26, h = 18;
    const Image pic = RandomImage(w, h, 44);
    // Caller buffers: a single int16 plane of w·h and a guide and a work area of w·h·3 each.
    std::vector<int16_t> plane(size_t(w) * h), work(size_t(w) * h * 3);
    std::vector<uint16_t> guide(size_t(w) * h * 3);
    MP_Params p = SoftParams(kSoft[0], 0.9f);
    // Same as the allocating driver.
    Image a = pic, b = pic;
    ASSERT_EQ(RunKernel("MP_calcPixelSoftContrast", w, h, a, a, p), MP_SUCCESS);
    ASSERT_EQ(MP_calcPixelSoftContrastWork(w, h, b.data(), b.data(), 6, 6, &p, plane.data(), guide.data(), work.data()),
              MP_SUCCESS);
    EXPECT_EQ(a, b);
    // Without a work plane soft contrast runs on the unblurred plane: like a blur factor of 0.
    MP_Params unblurred = p;
    unblurred.p[0][0] = 0.0f;
    a = pic;
    b = pic;
    ASSERT_EQ(RunKernel("MP_calcPixelSoftContrast", w, h, a, a, unblurred), MP_SUCCESS);
    // Passes p with its nonzero blur, but a null work buffer makes the result match the blur-0 run
    // above.
    ASSERT_EQ(MP_calcPixelSoftContrastWork(w, h, b.data(), b.data(), 6, 6, &p, plane.data(), guide.data(), nullptr),
              MP_SUCCESS);
    EXPECT_EQ(a, b);
    // A null plane cannot be worked around and fails with MP_OUTOFMEMORY.
    EXPECT_EQ(MP_calcPixelSoftContrastWork(w, h, b.data(), b.data(), 6, 6, &p, nullptr, guide.data(), work.data()),
              MP_OUTOFMEMORY);
    // Soft detail needs all three buffers; it still makes its closing report.
    MP_Params d = SoftParams(kSoft[1], 0.9f);
    a = pic;
    b = pic;
    ASSERT_EQ(RunKernel("MP_calcPixelSoftDetail", w, h, a, a, d), MP_SUCCESS);
    ASSERT_EQ(MP_calcPixelSoftDetailWork(w, h, b.data(), b.data(), 6, 6, &d, plane.data(), guide.data(), work.data()),
              MP_SUCCESS);
    EXPECT_EQ(a, b);
    CountingSink sink;
    MP_SetProgressSink(&sink);
    // Maps the progress reports onto the range 0 to 1, so the closing report is exactly 1.0.
    MP_SetProgressChannel(3, 0.0f, 1.0f);
    Image c = pic;
    EXPECT_EQ(MP_calcPixelSoftDetailWork(w, h, c.data(), c.data(), 6, 6, &d, plane.data(), guide.data(), nullptr),
              MP_OUTOFMEMORY);
    // The sink is a local object, so it is detached before the checks, in case an assertion
    // returns early and leaves a dangling sink.
    MP_SetProgressSink(nullptr);
    // The failed call leaves the picture untouched, yet it still makes one closing report.
    EXPECT_EQ(c, pic);
    EXPECT_EQ(sink.calls, 1);
    EXPECT_FLOAT_EQ(sink.last, 1.0f);
}

// With panorama mode on, a run on 1 thread and a run on 8 threads must match bit for bit for every
// soft kernel.
TEST(Soft, PanoramaBlurWrapsAndStaysDeterministic) {
    const int w = 30, h = 20;
    const Image pic = RandomImage(w, h, 45);
    PanoramaScope pano(1);
    for (const auto& c : kSoft) {
        Image one = pic, eight = pic;
        {
            ThreadScope t(1);
            ASSERT_EQ(RunKernel(c.name, w, h, one, one, SoftParams(c, 0.9f)), MP_SUCCESS);
        }
        {
            ThreadScope t(8);
            ASSERT_EQ(RunKernel(c.name, w, h, eight, eight, SoftParams(c, 0.9f)), MP_SUCCESS);
        }
        EXPECT_EQ(one, eight) << c.name;
    }
}

TEST(Soft, ProgressReports) {
    CountingSink sink;
    MP_SetProgressSink(&sink);
    const Image pic = RandomImage(20, 10, 46);
    // Soft contrast: one block (report after block 0) and the closing report.
    Image img = pic;
    MP_Params sc = SoftParams(kSoft[0], 0.8f);
    // The last two arguments are the start and width of the progress range: the later call with
    // 0.2 and 0.5 ends its reports at 0.7.
    MP_calcPixelByName("MP_calcPixelSoftContrast", 20, 10, img.data(), img.data(), 6, 6, &sc, 5, 0.0f, 1.0f);
    EXPECT_EQ(sink.calls, 2);
    EXPECT_FLOAT_EQ(sink.last, 1.0f);
    // Highlight recovery: one report per iteration, 0.25 .. 1 of the range.
    sink.calls = 0;
    MP_Params h = Params();
    h.p[0][0] = 0.5f;
    h.p[1][0] = 0.5f;
    h.p[2][0] = 1.0f;
    PlainLayer(h, 3);
    img = pic;
    MP_calcPixelByName("MP_calcPixelHighlightRecover", 20, 10, img.data(), img.data(), 6, 6, &h, 5, 0.0f, 1.0f);
    EXPECT_EQ(sink.calls, 4);
    EXPECT_FLOAT_EQ(sink.last, 1.0f);
    // Manual black/white point: one report at the end of its range.
    sink.calls = 0;
    MP_Params m = Params();
    m.p[1][0] = 1.0f;
    PlainLayer(m, 2);
    img = pic;
    MP_calcPixelByName("MP_calcPixelmanualbwpoint", 20, 10, img.data(), img.data(), 6, 6, &m, 5, 0.2f, 0.5f);
    EXPECT_EQ(sink.calls, 1);
    EXPECT_FLOAT_EQ(sink.last, 0.7f);
    MP_SetProgressSink(nullptr);
}
