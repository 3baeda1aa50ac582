// What every distortion kernel must do alike: run by name, give the same bytes in place and
// with two buffers, for 1, 3 and 8 threads, survive any slider values, keep masked-out pixels
// exact and leave the destination alone when the run is stopped.
#include <cmath>
#include <limits>

#include "KernelSuite.h"

namespace {

using fx::KernelCase;

void Pos(MP_Params& p, int row, float x, float y) {
    p.p[row][0] = x;
    p.p[row][1] = y;
}

const KernelCase kKernels[] = {
    {"MP_calcPixelTrapez", 4, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.7f; p.p[2][0] = 0.4f; p.p[3][0] = 0.6f; }},
    {"MP_calcPixelHorizon", 3, [](MP_Params& p) { p.p[0][0] = 0.8f; p.p[1][0] = 0.1f; Pos(p, 2, 0.45f, 0.55f); }},
    {"MP_calcPixelRotate", 4, [](MP_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.4f; p.p[2][0] = 0.1f; Pos(p, 3, 0.5f, 0.5f); }},
    {"MP_calcPixelPerspective", 4, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.7f; p.p[2][0] = 0.1f; Pos(p, 3, 0.5f, 0.5f); }},
    {"MP_calcPixelOffset", 2, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.8f; }},
    {"MP_calcPixelAddFrame", 2, [](MP_Params& p) { p.p[0][0] = 0.4f; Pos(p, 1, 0.5f, 0.5f); }},
    {"MP_calcPixelScissor", 4, [](MP_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.4f; p.p[2][0] = 0.1f; Pos(p, 3, 0.5f, 0.5f); }},
    {"MP_calcPixelStretch", 4, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.6f; p.p[2][0] = 0.1f; Pos(p, 3, 0.5f, 0.5f); }},
    {"MP_calcPixelMagnet", 4, [](MP_Params& p) { p.p[0][0] = 0.9f; p.p[1][0] = 0.5f; p.p[2][0] = 0.1f; Pos(p, 3, 0.4f, 0.6f); }},
    {"MP_calcPixelHorMirror", 2, [](MP_Params& p) { p.p[0][0] = 0.8f; Pos(p, 1, 0.4f, 0.5f); }},
    {"MP_calcPixelVerMirror", 2, [](MP_Params& p) { p.p[0][0] = 0.2f; Pos(p, 1, 0.5f, 0.6f); }},
    {"MP_calcPixelDissolve", 3, [](MP_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.3f; p.p[2][0] = 0.5f; }},
    {"MP_calcPixelLensCorrection", 2, [](MP_Params& p) { p.p[0][0] = 0.3f; Pos(p, 1, 0.5f, 0.5f); }},
    {"MP_calcPixelChromaticMove", 5, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.2f; p.p[2][0] = 0.5f; p.p[3][0] = 0.8f; Pos(p, 4, 0.5f, 0.5f); }},
    {"MP_calcPixelAirbag", 3, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.3f; Pos(p, 2, 0.5f, 0.5f); }},
    {"MP_calcPixelGlasStruct", 3, [](MP_Params& p) { p.p[0][0] = 0.4f; p.p[1][0] = 0.6f; Pos(p, 2, 0.3f, 0.7f); }},
    {"MP_calcPixelTwirl", 4, [](MP_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.2f; p.p[2][0] = 0.1f; Pos(p, 3, 0.5f, 0.5f); }},
    {"MP_calcPixelWaveDistort", 6, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.4f; p.p[2][0] = 0.2f; p.p[3][0] = 0.3f; p.p[4][0] = 0.1f; fx::FlatCurve(p, 5, 1.0f); }},
    {"MP_calcPixelWarp", 4, [](MP_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.5f; Pos(p, 2, 0.4f, 0.6f); fx::FlatCurve(p, 3, 1.0f); }},
};

std::unique_ptr<MP_Params> Typical(const KernelCase& k, bool blend, int w, int h) {
    return fx::TypicalRecord(k, blend, w, h);
}

const fx::KernelSuite& Suite() {
    static const fx::KernelSuite suite = fx::RampNoiseSuite(kKernels);
    return suite;
}

class AllKernels : public ::testing::Test {
protected:
    void SetUp() override { fx::EnsureEngine(); }
};

TEST_F(AllKernels, RunByNameAndChangeThePicture) {
    fx::ExpectRunByNameAndChange(Suite());
}

TEST_F(AllKernels, InPlaceEqualsSeparateBuffers) {
    fx::ExpectInPlaceEqualsSeparateBuffers(Suite());
}

TEST_F(AllKernels, OneThreeAndEightThreadsGiveTheSameBytes) {
    fx::ExpectSameBytesForOneThreeAndEightThreads(Suite());
}

TEST_F(AllKernels, AnyValueInEveryRowIsHandled) {
    // Rows holding 0, 1, 10, -1 or NaN (the first 16 values of every row: sliders, positions,
    // colours, curves and two geometry sets), then odd preview factors and animation counters:
    // the kernels must neither crash nor read out of bounds (the sanitizer build checks that).
    const int w = 23, h = 17;
    const fx::Image src = fx::Noise(w, h, 9);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    fx::ExpectAnyValueInEveryRowIsHandled(Suite(), src, w, h,
                                          [](const KernelCase&, MP_Params& p, float v) { p.anim_count = v; });
    fx::ExpectOddFactorsAreHandled(Suite(), src, w, h, {0.0f, nan, -2.0f, 1e-30f}, nullptr);
}

TEST_F(AllKernels, TinyPicturesAreHandled) {
    fx::ExpectTinyPicturesAreHandled(Suite(), {{1, 1}, {1, 5}, {5, 1}, {2, 3}});
}

TEST_F(AllKernels, MaskedOutPixelsKeepTheirExactSamples) {
    fx::ExpectMaskedOutPixelsKeepTheirExactSamples(Suite());
}

TEST_F(AllKernels, AStoppedRunLeavesTheDestinationAlone) {
    const int w = 40, h = 30;
    fx::ExpectStoppedRunLeavesTheDestinationAlone(Suite(), fx::Noise(w, h, 17), w, h, true);
}

TEST_F(AllKernels, BytesPerPixelArgumentsDoNotChangeTheLayout) {
    // The buffers are RGB48 whatever the callers say: 3, 8 or 0 bytes per pixel give the
    // result of 6 and never write past the picture.
    const int w = 20, h = 14;
    const fx::Image src = fx::Noise(w, h, 19);
    for (const KernelCase& k : kKernels) {
        auto p = Typical(k, false, w, h);
        fx::Image ref(src.size());
        ASSERT_EQ(fx::Run(k.name, w, h, src, ref, *p), MP_SUCCESS);
        for (int bpp : {0, 3, 8}) {
            fx::Image out(src.size() + 64, 9);
            ASSERT_EQ(MP_calcPixelByName(k.name, w, h, const_cast<uint16_t*>(src.data()), out.data(), bpp, bpp, p.get(),
                                         -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            EXPECT_TRUE(std::equal(ref.begin(), ref.end(), out.begin())) << k.name << " bpp " << bpp;
            EXPECT_EQ(out.back(), 9) << k.name;
        }
    }
}

}  // namespace
