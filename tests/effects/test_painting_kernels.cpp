// What every painting kernel must do alike: run by name and change the picture, give the same
// bytes in place and with two buffers, for 1, 3 and 8 threads, survive any slider values,
// keep masked-out pixels exact, leave the destination alone when stopped, and (the footprint
// kernels) wrap across the side edges in panorama mode.
#include <cmath>
#include <limits>

#include "effects/KernelSuite.h"
#include "engine/core/KernelFootprint.h"

namespace {

using fx::KernelCase;

const KernelCase kKernels[] = {
    {"MP_calcPixelWaxPaint", 3, [](MP_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.6f; p.p[2][0] = 0.3f; p.p[2][1] = 0.7f; }},
    {"MP_calcPixelPlastics", 3, [](MP_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.4f; p.p[2][0] = 0.6f; p.p[2][1] = 0.2f; }},
    {"MP_calcPixelPolygonize", 8, [](MP_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.5f; p.p[2][0] = 0.3f; p.p[3][0] = 0.0f; p.p[4][0] = 0.5f; p.p[5][0] = 0.3f; p.p[6][0] = 0.2f; p.p[7][2] = 1.0f; }},
    {"MP_calcPixelOilpaint", 1, [](MP_Params& p) { p.p[0][0] = 0.02f; }},
    {"MP_calcPixelPencilPaint", 3, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; fx::FlatCurve(p, 2, 0.4f); }},
    {"MP_calcPixelColorPencilPaint", 3, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.3f; fx::FlatCurve(p, 2, 0.6f); }},
    {"MP_calcPixelComicPaint", 5, [](MP_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.5f; p.p[2][0] = 0.3f; p.p[3][0] = 0.5f; p.p[4][2] = 0.2f; }},
    {"MP_calcPixelLightPaint", 5, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.1f; p.p[2][0] = 0.3f; p.p[3][0] = 0.3f; p.p[4][0] = 0.5f; }},
    {"MP_calcPixelPainting", 2, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.4f; }},
    {"MP_calcPixelOelbild", 4, [](MP_Params& p) { p.p[0][0] = 0.1f; p.p[1][0] = 0.4f; p.p[2][0] = 0.6f; p.p[3][0] = 0.3f; p.p[3][1] = 0.6f; }},
    {"MP_calcPixelPaintbrush", 7, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.05f; p.p[2][0] = 0.1f; p.p[3][0] = 0.7f; p.p[4][0] = 0.2f; p.p[5][0] = 0.5f; p.p[6][0] = 0.4f; p.p[6][1] = 0.6f; }},
    {"MP_calcPixelAquaPaintbrush", 7, [](MP_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.2f; p.p[2][0] = 0.7f; p.p[3][0] = 0.5f; p.p[4][0] = 0.3f; p.p[5][0] = 0.5f; p.p[6][0] = 0.1f; }},
    {"MP_calcPixelChalkPaint", 6, [](MP_Params& p) { p.p[0][0] = 0.4f; p.p[1][0] = 0.5f; p.p[2][0] = 0.3f; p.p[3][0] = 0.2f; p.p[4][0] = 0.3f; p.p[5][2] = 0.9f; p.p[5][3] = 0.85f; p.p[5][4] = 0.7f; }},
    {"MP_calcPixelHatching", 4, [](MP_Params& p) { p.p[0][0] = 0.3f; p.p[1][0] = 0.5f; p.p[2][0] = 0.7f; p.p[3][0] = 0.8f; }},
};

std::unique_ptr<MP_Params> Typical(const KernelCase& k, bool blend, int w, int h) {
    auto p = fx::TypicalRecord(k, blend, w, h);
    // The footprint as the chain fills it before the run.
    MP_calcKernelFootprintForRun(k.name, p.get());
    return p;
}

// A photograph-like picture: smooth ramps with a few hard edges and a little noise.
fx::Image Scene(int w, int h, uint32_t seed) {
    fx::Image img = fx::Ramp(w, h);
    const fx::Image noise = fx::Noise(w, h, seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* d = &img[(size_t(y) * w + x) * 3];
            const bool inside = (x - w / 3) * (x - w / 3) + (y - h / 2) * (y - h / 2) < (h / 4) * (h / 4);
            for (int c = 0; c < 3; ++c) {
                int v = inside ? 60000 - d[c] / 2 : d[c];
                v += int(noise[(size_t(y) * w + x) * 3 + c] % 2001) - 1000;
                d[c] = uint16_t(std::clamp(v, 0, 65535));
            }
        }
    return img;
}

const fx::KernelSuite& Suite() {
    static const fx::KernelSuite suite{{std::begin(kKernels), std::end(kKernels)},
                                       [](int w, int h) { return Scene(w, h, 1); }, Scene, Typical};
    return suite;
}

class PaintingKernels : public ::testing::Test {
protected:
    void SetUp() override { fx::EnsureEngine(); }
};

TEST_F(PaintingKernels, RunByNameAndChangeThePicture) {
    fx::ExpectRunByNameAndChange(Suite());
}

TEST_F(PaintingKernels, InPlaceEqualsSeparateBuffers) {
    fx::ExpectInPlaceEqualsSeparateBuffers(Suite());
}

TEST_F(PaintingKernels, OneThreeAndEightThreadsGiveTheSameBytes) {
    fx::ExpectSameBytesForOneThreeAndEightThreads(Suite());
}

TEST_F(PaintingKernels, AnyValueInEveryRowIsHandled) {
    // Rows holding 0, 1, 10, -1 or NaN in their first 16 values (sliders, directions, colours,
    // curves, layer and geometry rows), then odd preview factors and multipliers: no crash, no
    // out-of-bounds read (the sanitizer build checks that).
    const int w = 23, h = 17;
    const fx::Image src = Scene(w, h, 9);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    fx::ExpectAnyValueInEveryRowIsHandled(Suite(), src, w, h, [](const KernelCase& k, MP_Params& p, float) {
        MP_calcKernelFootprintForRun(k.name, &p);
    });
    fx::ExpectOddFactorsAreHandled(Suite(), src, w, h, {0.0f, nan, -2.0f, 1e-30f, 40.0f}, [](MP_Params& p, float f) {
        p.unit_kernel_multiplier = f;
        p.lumr = f;
        for (int j = 0; j <= 2 * MP_MAX_KERNEL_HEIGHT; j += 97) p.lx[j] = int16_t(j % 2 ? -5 : 3000);
    });
}

TEST_F(PaintingKernels, TinyPicturesAreHandled) {
    fx::ExpectTinyPicturesAreHandled(Suite(), {{1, 1}, {1, 5}, {5, 1}, {2, 3}, {40, 2}});
}

TEST_F(PaintingKernels, MaskedOutPixelsKeepTheirExactSamples) {
    fx::ExpectMaskedOutPixelsKeepTheirExactSamples(Suite());
}

TEST_F(PaintingKernels, AStoppedRunLeavesTheDestinationAlone) {
    const int w = 40, h = 30;
    fx::ExpectStoppedRunLeavesTheDestinationAlone(Suite(), Scene(w, h, 17), w, h, false);
}

// Rolling the picture sideways by s columns rolls the result by s columns when the columns
// wrap: the left and right edges see each other exactly as inner columns do.
TEST_F(PaintingKernels, PanoramaWrapsAcrossTheSideEdges) {
    const int w = 40, h = 24, s = 13;
    const fx::Image src = Scene(w, h, 21);
    fx::Image rolled(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) rolled[(size_t(y) * w + (x + s) % w) * 3 + c] = src[(size_t(y) * w + x) * 3 + c];
    MP_UI_SetPanoramaMode(1);
    for (const char* name : {"MP_calcPixelWaxPaint", "MP_calcPixelPlastics", "MP_calcPixelOilpaint",
                             "MP_calcPixelPencilPaint", "MP_calcPixelColorPencilPaint", "MP_calcPixelComicPaint"}) {
        const KernelCase* k = nullptr;
        for (const KernelCase& c : kKernels)
            if (std::string(c.name) == name) k = &c;
        auto p = Typical(*k, false, w, h);
        fx::Image a(src.size()), b(src.size()), plain(src.size());
        ASSERT_EQ(fx::Run(name, w, h, src, a, *p), MP_SUCCESS);
        ASSERT_EQ(fx::Run(name, w, h, rolled, b, *p), MP_SUCCESS);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(b[(size_t(y) * w + (x + s) % w) * 3 + c], a[(size_t(y) * w + x) * 3 + c])
                        << name << " at " << x << "," << y;
        MP_UI_SetPanoramaMode(0);
        ASSERT_EQ(fx::Run(name, w, h, src, plain, *p), MP_SUCCESS);
        MP_UI_SetPanoramaMode(1);
        EXPECT_NE(plain, a) << name << ": the edge columns must differ with and without wrapping";
    }
    MP_UI_SetPanoramaMode(0);
}

// Region fills continue across the side edges in panorama mode: a picture whose left and
// right columns share a colour band gets one region across the seam.
TEST_F(PaintingKernels, RegionFillsCrossTheSeamInPanoramaMode) {
    const int w = 30, h = 10;
    fx::Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x < 3 || x >= w - 3;
            uint16_t* d = &src[(size_t(y) * w + x) * 3];
            d[0] = edge ? uint16_t(10000 + (x < 3 ? 0 : 100)) : 50000;
            d[1] = d[2] = d[0];
        }
    for (const char* name : {"MP_calcPixelPainting", "MP_calcPixelOelbild"}) {
        auto p = fx::Record(std::string(name) == "MP_calcPixelPainting" ? 2 : 4);
        p->p[0][0] = 1.0f;  // Painting: depth; Oelbild: relief reach
        p->p[1][0] = std::string(name) == "MP_calcPixelPainting" ? 0.01f : 1.0f;
        p->p[2][0] = 0.1f;  // Oelbild tolerance 786
        fx::Image off(src.size()), on(src.size());
        MP_UI_SetPanoramaMode(0);
        ASSERT_EQ(fx::Run(name, w, h, src, off, *p), MP_SUCCESS);
        MP_UI_SetPanoramaMode(1);
        ASSERT_EQ(fx::Run(name, w, h, src, on, *p), MP_SUCCESS);
        MP_UI_SetPanoramaMode(0);
        if (std::string(name) == "MP_calcPixelPainting") {
            // Plain: the two bands stay apart; wrapped: one region of their mean colour.
            EXPECT_EQ(fx::Px(off, w, 0, 5)[0], 10000);
            EXPECT_EQ(fx::Px(off, w, w - 1, 5)[0], 10100);
            EXPECT_EQ(fx::Px(on, w, 0, 5)[0], fx::Px(on, w, w - 1, 5)[0]);
        } else {
            EXPECT_NE(off, on);
        }
    }
}

}  // namespace
