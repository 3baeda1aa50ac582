// The recursive Gaussian, the Retinex scales and the Retinex operators; the iterative mapping.
#include <algorithm>
#include <cmath>
#include <string>

#include "test_tonemap_util.h"
#include "engine/core/Progress.h"
#include "engine/merge/ToneMapFrame.h"

using namespace tm_test;

namespace {

TEST(RecursiveGaussian, ImpulseResponseFitsSigma) {
    for (float sigma : {2.0f, 5.0f, 12.0f, 40.0f}) {
        const int n = 1601, c = 800;
        std::vector<float> x(n, 0.0f), y(n), fw(n + 3), bw(n + 3);
        x[c] = 1.0f;
        MP_RecursiveGaussian(x.data(), 1, y.data(), 1, n, MP_RecursiveGaussianCoefficients(sigma), fw.data(), bw.data());
        double sum = 0, mean = 0, var = 0;
        for (int i = 0; i < n; ++i) {
            sum += y[i];
            mean += i * double(y[i]);
        }
        mean /= sum;
        for (int i = 0; i < n; ++i) var += (i - mean) * (i - mean) * y[i];
        var /= sum;
        EXPECT_NEAR(sum, 1.0, 3e-3) << sigma;  // single-precision recursion
        EXPECT_NEAR(mean, c, 0.05) << sigma;
        // The Young - van Vliet coefficients of q(sigma) give a response 7 % (sigma 40) to 13 %
        // (sigma 2) wider than asked; a double evaluation of the same recursion gives 1.1333,
        // 1.1112, 1.0954 and 1.0678 for the four sigmas.
        const double ratio = std::sqrt(var) / sigma;
        EXPECT_GE(ratio, 1.0) << sigma;
        EXPECT_LE(ratio, 1.14) << sigma;
        if (sigma == 40.0f) EXPECT_NEAR(ratio, 1.0678, 2e-3);
    }
    // A constant line stays constant; the filter runs in place.
    std::vector<float> v(50, 7.0f), fw(53), bw(53);
    MP_RecursiveGaussian(v.data(), 1, v.data(), 1, 50, MP_RecursiveGaussianCoefficients(3.0f), fw.data(), bw.data());
    for (float f : v) EXPECT_NEAR(f, 7.0f, 1e-4);
}

TEST(Retinex, Scales) {
    float s[5];
    ASSERT_EQ(MP_RetinexScales(4000, 3000, 5, s), 5);
    const float want[5] = {2.0f, 8.25f, 27.0f, 58.25f, 102.0f};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(s[i], want[i]);
    EXPECT_EQ(MP_RetinexScales(4000, 3000, 1, s), 1);
    EXPECT_FLOAT_EQ(s[0], 2.0f);
    EXPECT_EQ(MP_RetinexScales(100, 100, 9, s), 5);     // clamped to five; base S = 20
    EXPECT_FLOAT_EQ(s[4], 12.0f);
    EXPECT_EQ(MP_RetinexScales(100, 100, -3, s), 1);
}

TEST(Retinex, FlatGreyAndMaskStrength) {
    const int w = 16, h = 12;
    Image src = Uniform(w, h, 32768);
    // Restored value (ln 32769 - ln 129) (ln(128 x 32769) - ln 98307) = 20.8, stretched over
    // 20 -+ 3D: D = 1 for the per-channel operator (dynamic 0), 1.25 for the luminance one.
    const double r = (std::log(32769.0) - std::log(129.0)) * (std::log(128.0 * 32769) - std::log(98307.0));
    struct Case {
        const char* kernel;
        double D;
    } cases[] = {{"MP_calcPixelRetinex", 1.0}, {"MP_calcPixelLumRetinex", 1.25}};
    for (const Case& k : cases) {
        MP_Params p = Params(0.5f);
        p.p[1][0] = 1.0f;  // mask strength 1, spline 1: the Retinex image replaces the source
        p.p[2][0] = 0.0f;
        Image dst(src.size());
        ASSERT_EQ(RunK(k.kernel, w, h, src, dst, p), MP_SUCCESS);
        const double want = (r - (20 - 3 * k.D)) / (6 * k.D) * 65535.0;
        for (uint16_t v : dst) EXPECT_NEAR(v, want, 40) << k.kernel;
        // Mask strength 0 leaves the source unchanged on the plain path.
        p.p[1][0] = 0.0f;
        ASSERT_EQ(RunK(k.kernel, w, h, src, dst, p), MP_SUCCESS);
        EXPECT_EQ(dst, src) << k.kernel;
    }
}

TEST(Retinex, BlackPixelRestoration) {
    // A black picture: every blur is 1, A/n = 0, so the per-channel value is 0 x ... = 0 and the
    // luminance one (ln 8)(ln 1024 - ln 3); both stretched over 20 -+ 3D.
    const int w = 8, h = 6;
    Image src = Uniform(w, h, 0);
    MP_Params p = Params(0.0f);
    p.p[1][0] = 1.0f;
    p.p[2][0] = 1.0f;  // D = 2.5 (per channel), 3.5 (luminance)
    Image dst(src.size());
    ASSERT_EQ(RunK("MP_calcPixelRetinex", w, h, src, dst, p), MP_SUCCESS);
    for (uint16_t v : dst) EXPECT_EQ(v, 0);  // 0 is below 20 - 7.5
    ASSERT_EQ(RunK("MP_calcPixelLumRetinex", w, h, src, dst, p), MP_SUCCESS);
    const double v = std::log(8.0) * (std::log(1024.0) - std::log(3.0));
    const double want = (v - (20 - 10.5)) / 21.0 * 65535.0;
    for (uint16_t s : dst) EXPECT_NEAR(s, want, 3);
}

TEST(IterativeToneMapping, StepRecords) {
    MP_Params local = Params();
    const float want[4] = {0.75f, 1.5f, 2.25f, 3.0f};
    for (int j = 0; j < 4; ++j) {
        MP_calcIterTMStepRecord(&local, j, 4, 3.0f, 1.0f, 0.5f, 1);
        EXPECT_FLOAT_EQ(local.p[0][0], want[j]);
        // Contrast: 0.5 + min(0.5, 2S / N) with S = 0.5.
        EXPECT_FLOAT_EQ(local.p[1][0], 0.75f);
        EXPECT_FLOAT_EQ(local.p[2][1], 1.0f);
        EXPECT_FLOAT_EQ(local.p[3][1], 100.0f);
        MP_calcIterTMStepRecord(&local, j, 4, 3.0f, 1.0f, 0.5f, 0);
        // Brilliance: 0.5 - min(0.5, 0.4S / N); soft contrast's strength 8 p - 4 = -0.8 S.
        EXPECT_FLOAT_EQ(8.0f * local.p[1][0] - 4.0f, -0.4f);
        EXPECT_FLOAT_EQ(local.p[2][5], 1.0f);
    }
}

TEST(IterativeToneMapping, IterationGainTable) {
    // One pass with strength 0.5: s = 0.5 x 0.999 + 0.001 = 0.5005.
    const int w = 6, h = 5;
    Image src = Scene(w, h), dst(src.size());
    std::vector<uint16_t> plane(size_t(w) * h), guide(size_t(w) * h * 3);
    MP_Params p = Params(0.0f);
    p.p[1][0] = 0.5f;
    ASSERT_EQ(MP_calcTMIterativePass(w, h, src.data(), dst.data(), 6, 6, &p, plane.data(), guide.data()), MP_SUCCESS);
    const double s = double(0.5f * 0.999f + 0.001f);
    const float* IG = MP_GetTMIterGainTable();
    EXPECT_NEAR(IG[0], 1 - s, 1e-6);
    for (int i : {1, 100, 20000, 40000, 65535}) {
        const double x = double(float(i) * MP_INV65535);
        EXPECT_NEAR(IG[i], std::pow(s, 31.0 / 16) * std::pow(x, -15.0 / 16) + 1 - s, 1e-5 * std::max(1.0, double(IG[i])));
    }
    // Gain 1 where the local mean equals s.
    const int at = int(s * 65535.0 + 0.5);
    EXPECT_NEAR(IG[at], 1.0, 1e-4);
    EXPECT_GT(IG[at - 1000], 1.0f);
    EXPECT_LT(IG[at + 1000], 1.0f);
    // Missing buffers.
    EXPECT_EQ(MP_calcTMIterativePass(w, h, src.data(), dst.data(), 6, 6, &p, nullptr, guide.data()), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_calcTMIterativePass(w, h, src.data(), dst.data(), 6, 6, &p, plane.data(), nullptr), MP_OUTOFMEMORY);
}

TEST(IterativeToneMapping, RestoresProgressAndMaskBlendSkips) {
    const int w = 12, h = 9;
    Image src = Scene(w, h);
    for (const char* k : {"MP_calcPixelTMitercontrast", "MP_calcPixelTMiterbrillance"}) {
        MP_SetProgressChannel(-1, 0.25f, 0.5f);
        MP_Params p = Params(0.02f);
        Image dst(src.size());
        MP_KernelFunc f = std::string(k) == "MP_calcPixelTMitercontrast" ? MP_calcPixelTMitercontrast
                                                                        : MP_calcPixelTMiterbrillance;
        ASSERT_EQ(f(w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
        const MP_ProgressChannel ch = MP_GetProgressChannel();
        EXPECT_EQ(ch.offset, 0.25f) << k;
        EXPECT_EQ(ch.scale, 0.5f) << k;
        // Row 5 at 1 everywhere skips the mask blend; at 0 everywhere the blend gives the source.
        FlatSpline(p, 5, 0.0f);
        ASSERT_EQ(f(w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
        EXPECT_EQ(dst, src) << k;
    }
}

}  // namespace
