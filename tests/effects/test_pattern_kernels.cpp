// What every pattern, tone-reduction and texture-pattern kernel must do alike: run by name, give the same bytes
// in place and with two buffers, for 1, 3 and 8 threads, and survive any slider values.
#include <cmath>
#include <limits>

#include "KernelSuite.h"

namespace {

using fx::KernelCase;

// Each entry gives a kernel name, a count and a setter that moves chosen sliders off their
// defaults. The count matches the row fx::Record is given for the same kernel in the texture tests
// (4 for Cubify, 3 for Bubble, 2 for Flags). Row 3 of Mandelbrot and row 4 of Kaleidoskop,
// AirBubbles and SoapBubbles are set in two columns, and Ornament's row 7 in columns 2 and 3, so
// those rows carry more than one value.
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
    {"MP_calcPixelCubify", 4, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.4f; p.p[2][0] = 0.2f; fx::FlatCurve(p, 3, 0.7f); }},
    {"MP_calcPixelBubble", 3, [](MP_Params& p) { p.p[0][0] = 0.2f; p.p[1][0] = 0.3f; p.p[2][0] = 0.3f; p.p[2][1] = 0.4f; }},
    {"MP_calcPixelAirBubbles", 5, [](MP_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.2f; p.p[2][0] = 0.8f; p.p[3][0] = 0.9f; p.p[4][0] = 0.5f; p.p[4][1] = 0.7f; }},
    {"MP_calcPixelSoapBubbles", 5, [](MP_Params& p) { p.p[0][0] = 0.05f; p.p[1][0] = 0.2f; p.p[2][0] = 0.6f; p.p[3][0] = 0.8f; p.p[4][0] = 0.5f; p.p[4][1] = 0.5f; }},
    {"MP_calcPixelFlags", 2, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.6f; }},
    {"MP_calcPixelMotiv", 2, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.8f; }},
    {"MP_calcPixelHWMotiv", 2, [](MP_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.9f; }},
    {"MP_calcPixelFotoMosaik", 3, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.2f; p.p[2][0] = 0.5f; }},
    {"MP_calcPixelThemeMosaik", 3, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.3f; p.p[2][0] = 0.6f; }},
};

const fx::KernelSuite& Suite() {
    // The function-local static builds the suite once, on the first call, and every test then
    // shares it; C++ makes that first initialisation thread-safe.
    static const fx::KernelSuite suite = fx::RampNoiseSuite(kKernels);
    return suite;
}

class PatternKernels : public ::testing::Test {
protected:
    // Each test runs kernels through the engine, so it must be ready before the body starts.
    void SetUp() override { fx::EnsureEngine(); }
};

TEST_F(PatternKernels, RunByNameAndChangeThePicture) {
    fx::ExpectRunByNameAndChange(Suite());
}

// Holds only if no kernel reads a source pixel after its own writes have overwritten that pixel in
// the shared buffer.
TEST_F(PatternKernels, InPlaceEqualsSeparateBuffers) {
    fx::ExpectInPlaceEqualsSeparateBuffers(Suite());
}

// Holds only if a pixel's bytes never depend on how the rows are split among threads.
TEST_F(PatternKernels, OneThreeAndEightThreadsGiveTheSameBytes) {
    fx::ExpectSameBytesForOneThreeAndEightThreads(Suite());
}

TEST_F(PatternKernels, AnyValueInEveryRowIsHandled) {
    // 0, 1, 10, -1 or NaN in the first 16 values of every row, then odd preview factors: no
    // crash, no out-of-bounds read, no float-to-int of NaN (the sanitizer build checks that).
    const int w = 23, h = 17;
    // A fixed seed keeps the noise, and so any failure, the same from run to run.
    const fx::Image src = fx::Noise(w, h, 9);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The case argument is ignored, so every kernel gets the same hook. Setting all three
    // luminance weights to v means the swept value also reaches those fields, not only the slider
    // rows.
    fx::ExpectAnyValueInEveryRowIsHandled(Suite(), src, w, h, [](const KernelCase&, MP_Params& p, float v) {
        p.lumr = p.lumg = p.lumb = v;
    });
    // The factors cover zero, NaN, a negative value and a tiny positive one.
    fx::ExpectOddFactorsAreHandled(Suite(), src, w, h, {0.0f, nan, -2.0f, 1e-30f}, nullptr);
}

TEST_F(PatternKernels, TinyPicturesAndMaskedOutPixels) {
    // The sizes are one pixel, a one-pixel column, a one-pixel row, and a 2 x 3 picture.
    fx::ExpectTinyPicturesAreHandled(Suite(), {{1, 1}, {1, 5}, {5, 1}, {2, 3}});
    fx::ExpectMaskedOutPixelsKeepTheirExactSamples(Suite());
}

}  // namespace
