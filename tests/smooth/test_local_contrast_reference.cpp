// Local contrast checked against its definition rather than its own output: at strength 0 %
// (slider 0.25) every pixel keeps its colour up to the ratio L0 / (L0 + 0.001 x 65535), which
// the pixels of full mask weight reach exactly; the operator commutes with mirroring the picture
// (a window or footprint that is off by one column or row breaks that); a positive strength
// raises the local contrast of a textured picture.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "common/KernelRun.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"

namespace {

using quietra_test::Image;

constexpr int kW = 61, kH = 45;
const char* const kKernel = "MP_calcPixelLocalContrast";

// Grey noisy checks, cells of 7 x 5 pixels, so the luminance of a pixel is its grey value.
Image Picture() {
    quietra_test::Checks k{20000, 16000, 0, 7, 5, 2500.0};
    Image img = quietra_test::NoisyChecks(kW, kH, 3, k);
    for (size_t i = 0; i < img.size(); i += 3) img[i + 1] = img[i + 2] = img[i];
    return img;
}

// Radius slider r / 10 (radius r at preview factor 0.04 and unit multiplier 0.5; below 0.05 the
// detail mask is not blurred), strength slider s, flat masking curve at full weight, layer mode 0
// at full opacity, footprint and loop step as the chain fills them.
std::unique_ptr<MP_Params> Record(int radius, float strength) {
    auto p = quietra_test::ChainRecord(3);
    p->kernel_exponent = 2.0f;
    p->previewscalingfactor = 0.04f;
    p->p[0][0] = float(radius) / 10.0f;
    p->p[1][0] = strength;
    quietra_test::FlatSpline(*p, 2, 1.0f);
    p->width = kW;
    p->height = kH;
    MP_calcLoopstepMultipliersForRun(kKernel, p.get(), 0.65f);
    MP_calcKernelFootprintForRun(kKernel, p.get());
    return p;
}

Image RunOn(const Image& src, int radius, float strength, int w = kW, int h = kH) {
    auto p = Record(radius, strength);
    Image dst(src.size());
    EXPECT_EQ(quietra_test::Run(kKernel, w, h, src, dst, *p), MP_SUCCESS);
    return dst;
}

Image MirrorColumns(const Image& img, int w, int h) {
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * w + (w - 1 - x)) * 3 + c] = img[(size_t(y) * w + x) * 3 + c];
    return out;
}

Image MirrorRows(const Image& img, int w, int h) {
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        std::copy_n(img.begin() + ptrdiff_t(size_t(y) * w * 3), size_t(w) * 3,
                    out.begin() + ptrdiff_t(size_t(h - 1 - y) * w * 3));
    return out;
}

// Sum over the picture of |v - mean of its 3 x 3 neighbourhood| (red channel, inner pixels).
double LocalContrastEnergy(const Image& img) {
    double e = 0;
    for (int y = 1; y < kH - 1; ++y)
        for (int x = 1; x < kW - 1; ++x) {
            double m = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) m += img[(size_t(y + dy) * kW + size_t(x + dx)) * 3];
            e += std::fabs(img[(size_t(y) * kW + size_t(x)) * 3] - m / 9.0);
        }
    return e;
}

class LocalContrastReference : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MP_UI_InitEngine("", MP_UI_GetThreadCount());
        MP_UI_SetLogOutput(0);
    }
};

// Strength 0 %: sigma = 5 x (0.25 - 0.25) = 0, so the new luminance is the old one and the ratio is
// q = l0 / (l0 + 0.001) with l0 = L0 / 65535. A pixel of mask weight k becomes
// v x (1 - k + k q), between v x q and v; the pixels of full mask weight (the mask is normalised to
// reach 65535) are exactly v x q, truncated. Worked: v = 20000 gives 19934 (q = 0.996734).
TEST_F(LocalContrastReference, ZeroStrengthScalesByTheRatioOffsetOnly) {
    const Image src = Picture();
    const Image out = RunOn(src, 4, 0.25f);
    int atFullWeight = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        const double v = src[i];
        const double l0 = v / 65535.0;
        const double low = std::floor(v * l0 / (l0 + 0.001));
        ASSERT_GE(out[i], low - 2) << i / 3;  // the luminance map (weights x 16383) and single precision
        ASSERT_LE(out[i], v) << i / 3;
        if (std::fabs(out[i] - low) <= 2.0 && v - low >= 10.0) ++atFullWeight;
    }
    EXPECT_GE(atFullWeight, 1);
    EXPECT_EQ(std::floor(20000.0 * (20000.0 / 65535.0) / (20000.0 / 65535.0 + 0.001)), 19934.0);
}

// The bilateral window and the footprint are symmetric about the pixel: mirroring the picture
// mirrors the result (up to two units: single-precision sums taken in another order, truncated).
TEST_F(LocalContrastReference, CommutesWithMirroring) {
    const Image src = Picture();
    for (int radius : {2, 5}) {
        SCOPED_TRACE(radius);
        const Image out = RunOn(src, radius, 0.6f);
        EXPECT_LE(quietra_test::MaxDiff(RunOn(MirrorColumns(src, kW, kH), radius, 0.6f), MirrorColumns(out, kW, kH)), 2);
        EXPECT_LE(quietra_test::MaxDiff(RunOn(MirrorRows(src, kW, kH), radius, 0.6f), MirrorRows(out, kW, kH)), 2);
    }
}

// A positive strength pushes each pixel away from its neighbourhood's mean: more local contrast,
// growing with the strength.
TEST_F(LocalContrastReference, StrengthRaisesTheLocalContrast) {
    const Image src = Picture();
    const double before = LocalContrastEnergy(src);
    const double half = LocalContrastEnergy(RunOn(src, 4, 0.5f)), full = LocalContrastEnergy(RunOn(src, 4, 1.0f));
    EXPECT_GT(half, 1.05 * before);
    EXPECT_GT(full, 1.05 * half);
}

}  // namespace
