// What every pattern and tone-reduction kernel must do alike: run by name, give the same bytes
// in place and with two buffers, for 1, 3 and 8 threads, and survive any slider values.
#include <cmath>
#include <limits>

#include "KernelSuite.h"

namespace {

using fx::KernelCase;

const KernelCase kKernels[] = {
    {"MP_calcPixelUnderWater", 1, [](MP_Params& p) { p.p[0][0] = 0.3f; }},
    {"MP_calcPixelMandelbrot", 5, [](MP_Params& p) { p.p[0][0] = 0.01f; p.p[2][0] = 0.3f; p.p[3][0] = 0.5f; p.p[3][1] = 0.5f; p.p[4][2] = 0.5f; p.p[4][3] = 0.2f; }},
    {"MP_calcPixelC64", 1, [](MP_Params& p) { p.p[0][0] = 0.2f; }},
    {"MP_calcPixelKaleidoskop", 5, [](MP_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.3f; p.p[2][0] = 0.4f; p.p[3][0] = 0.5f; p.p[4][0] = 0.4f; p.p[4][1] = 0.6f; }},
    {"MP_calcPixelPosterize", 1, [](MP_Params& p) { p.p[0][0] = 0.6f; }},
    {"MP_calcPixelPopart", 5, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.2f; p.p[2][0] = 0.7f; p.p[3][0] = 0.4f; p.p[4][0] = 0.8f; }},
    {"MP_calcPixelPsycho", 4, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.6f; p.p[2][0] = 0.4f; fx::FlatCurve(p, 3, 0.8f); }},
    {"MP_calcPixelHalftone", 3, [](MP_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.7f; p.p[2][0] = 0.3f; }},
    {"MP_calcPixelPointilize", 2, [](MP_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.4f; }},
    {"MP_calcPixelOrnament", 8, [](MP_Params& p) { p.p[0][0] = 0.05f; p.p[1][0] = 0.1f; p.p[2][0] = 0.7f; p.p[3][0] = 0.1f; p.p[4][0] = 0.5f; p.p[5][0] = 0.3f; p.p[6][0] = 0.001f; p.p[7][2] = 1.0f; p.p[7][3] = 0.5f; }},
    {"MP_calcPixelBlackWhite", 3, [](MP_Params& p) { p.p[0][0] = 0.02f; p.p[1][0] = 0.5f; fx::FlatCurve(p, 2, 0.9f); }},
};

std::unique_ptr<MP_Params> Typical(const KernelCase& k, bool blend, int w, int h) {
    return fx::TypicalRecord(k, blend, w, h);
}

const fx::KernelSuite& Suite() {
    static const fx::KernelSuite suite{{std::begin(kKernels), std::end(kKernels)}, fx::Ramp,
                                       [](int w, int h, uint32_t seed) { return fx::Noise(w, h, seed); }, Typical};
    return suite;
}

class PatternKernels : public ::testing::Test {
protected:
    void SetUp() override { fx::EnsureEngine(); }
};

TEST_F(PatternKernels, RunByNameAndChangeThePicture) {
    fx::ExpectRunByNameAndChange(Suite());
}

TEST_F(PatternKernels, InPlaceEqualsSeparateBuffers) {
    fx::ExpectInPlaceEqualsSeparateBuffers(Suite());
}

TEST_F(PatternKernels, OneThreeAndEightThreadsGiveTheSameBytes) {
    fx::ExpectSameBytesForOneThreeAndEightThreads(Suite());
}

TEST_F(PatternKernels, AnyValueInEveryRowIsHandled) {
    // 0, 1, 10, -1 or NaN in the first 16 values of every row, then odd preview factors: no
    // crash, no out-of-bounds read, no float-to-int of NaN (the sanitizer build checks that).
    const int w = 23, h = 17;
    const fx::Image src = fx::Noise(w, h, 9);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const KernelCase& k : kKernels) {
        for (float v : {0.0f, 1.0f, 10.0f, -1.0f, nan}) {
            auto p = fx::Record(-1);
            for (auto& row : p->p)
                for (int i = 0; i < 16; ++i) row[i] = v;
            p->lumr = p->lumg = p->lumb = v;
            fx::Image dst(src.size(), 0);
            EXPECT_EQ(fx::Run(k.name, w, h, src, dst, *p), MP_SUCCESS) << k.name << " value " << v;
        }
        for (float f : {0.0f, nan, -2.0f, 1e-30f}) {
            auto p = Typical(k, false, w, h);
            p->previewscalingfactor = f;
            fx::Image dst(src.size(), 0);
            EXPECT_EQ(fx::Run(k.name, w, h, src, dst, *p), MP_SUCCESS) << k.name << " factor " << f;
        }
    }
}

TEST_F(PatternKernels, TinyPicturesAndMaskedOutPixels) {
    for (auto [w, h] : {std::pair{1, 1}, {1, 5}, {5, 1}, {2, 3}}) {
        const fx::Image src = fx::Noise(w, h, 11);
        for (const KernelCase& k : kKernels)
            for (bool blend : {false, true}) {
                auto p = Typical(k, blend, w, h);
                fx::Image dst(src.size(), 0);
                EXPECT_EQ(fx::Run(k.name, w, h, src, dst, *p), MP_SUCCESS) << k.name << " " << w << "x" << h;
            }
    }
    fx::ExpectMaskedOutPixelsKeepTheirExactSamples(Suite());
}

}  // namespace
