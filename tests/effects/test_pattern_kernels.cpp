// What every pattern and tone-reduction kernel must do alike: run by name, give the same bytes
// in place and with two buffers, for 1, 3 and 8 threads, and survive any slider values.
#include <cmath>
#include <limits>

#include "EffectsTestUtil.h"

namespace {

struct KernelCase {
    const char* name;
    int layerRow;
    void (*set)(MP_Params&);  // typical, non-neutral settings
};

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
    auto p = fx::Record(k.layerRow);
    k.set(*p);
    if (blend) {
        p->p[k.layerRow][0] = 1.0f;   // lighten
        p->p[k.layerRow][1] = 60.0f;  // 60 %
        fx::CentreHole(*p, k.layerRow + 1, w, h, 6.0f);
    }
    return p;
}

class PatternKernels : public ::testing::Test {
protected:
    void SetUp() override { fx::EnsureEngine(); }
};

TEST_F(PatternKernels, RunByNameAndChangeThePicture) {
    const int w = 61, h = 47;
    const fx::Image src = fx::Ramp(w, h);
    for (const KernelCase& k : kKernels) {
        auto p = Typical(k, false, w, h);
        fx::Image dst(src.size(), 7);
        ASSERT_EQ(fx::Run(k.name, w, h, src, dst, *p), MP_SUCCESS) << k.name;
        EXPECT_NE(dst, src) << k.name;
    }
}

TEST_F(PatternKernels, InPlaceEqualsSeparateBuffers) {
    const int w = 53, h = 41;
    const fx::Image src = fx::Noise(w, h, 3);
    for (const KernelCase& k : kKernels) {
        for (bool blend : {false, true}) {
            auto p = Typical(k, blend, w, h);
            fx::Image two(src.size(), 0);
            ASSERT_EQ(fx::Run(k.name, w, h, src, two, *p), MP_SUCCESS) << k.name;
            fx::Image one = src;
            ASSERT_EQ(fx::RunInPlace(k.name, w, h, one, *p), MP_SUCCESS) << k.name;
            EXPECT_EQ(one, two) << k.name << (blend ? " blending" : " plain");
        }
    }
}

TEST_F(PatternKernels, OneThreeAndEightThreadsGiveTheSameBytes) {
    const int w = 37, h = 200;
    const fx::Image src = fx::Noise(w, h, 5);
    for (const KernelCase& k : kKernels) {
        for (bool blend : {false, true}) {
            auto p = Typical(k, blend, w, h);
            fx::Image ref(src.size());
            {
                fx::ThreadCount t(1);
                ASSERT_EQ(fx::Run(k.name, w, h, src, ref, *p), MP_SUCCESS) << k.name;
            }
            for (int threads : {3, 8}) {
                fx::ThreadCount t(threads);
                fx::Image out(src.size());
                ASSERT_EQ(fx::Run(k.name, w, h, src, out, *p), MP_SUCCESS) << k.name;
                EXPECT_EQ(out, ref) << k.name << " with " << threads << " threads" << (blend ? ", blending" : "");
            }
        }
    }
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
    const int w = 48, h = 40;
    const fx::Image src = fx::Noise(w, h, 13);
    for (const KernelCase& k : kKernels) {
        auto p = Typical(k, true, w, h);
        fx::Image dst(src.size(), 0);
        ASSERT_EQ(fx::Run(k.name, w, h, src, dst, *p), MP_SUCCESS) << k.name;
        for (int y = 18; y <= 22; ++y)
            for (int x = 22; x <= 26; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(fx::Px(dst, w, x, y)[c], fx::Px(src, w, x, y)[c]) << k.name << " at " << x << "," << y;
    }
}

}  // namespace
