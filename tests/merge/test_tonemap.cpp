// The local tone-mapping frame and its ten operators: worked values of the per-pixel steps,
// the window geometry, an independent double-precision reference of whole pixels, and the
// run properties (threads, in place, detail rows, bad slider values, abort).
#include <algorithm>
#include <array>
#include <cmath>

#include "test_tonemap_util.h"
#include "engine/blocks/Tables.h"
#include "engine/denoising/DenoiseTables.h"
#include "engine/merge/ToneMapFrame.h"

using namespace tm_test;

namespace {

// --- Worked values of the per-pixel steps ------------------------------------------------------

TEST(ToneMapSteps, WhiteLuminancePlaneValue) {
    // Weights 0.3333, 0.3334, 0.3333 become 5460, 5462, 5460: white gives 65527.
    Image white = Uniform(1, 1, 65535);
    uint16_t plane = 0;
    MP_Params p = Params();
    SDeNoiseWorkerJob job;
    job.width = 1;
    job.src = white.data();
    job.lumplane = &plane;
    TaskFuncParams t;
    t.y0 = 0;
    t.y1 = 1;
    t.params = &p;
    t.data = &job;
    MP_calcLuminancePlane(t);
    EXPECT_EQ(plane, 65527);
}

TEST(ToneMapSteps, ToneCompressionAndDarkCompression) {
    // lc 0.25, L0 0.9: v = 0.2575, f = 0.61165, exponent 1.25075: 0.9 -> 0.88564.
    MP_Color c = MP_calcTMtonecompression(MP_Color{0.9f, 0.9f, 0.9f}, 0.9f, 0.25f);
    EXPECT_NEAR(c.r, 0.88564, 2e-5);
    // Below 1 - v nothing changes.
    c = MP_calcTMtonecompression(MP_Color{0.3f, 0.5f, 0.7f}, 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    // Light compression 0: only luminance above 0.99 is compressed.
    c = MP_calcTMtonecompression(MP_Color{0.9f, 0.9f, 0.9f}, 0.985f, 0.0f);
    EXPECT_FLOAT_EQ(c.r, 0.9f);

    // Black effect: f = 0, l = 1, result = base x delta.
    struct Case {
        float L0;
        double delta;
    } cases[] = {{0.25f, 0.015625}, {0.5f, 0.0}, {0.0f, 1.0}, {1.0f, 1.0}};
    for (const Case& k : cases) {
        MP_Color r = MP_calcTMdampdarkcompression(MP_Color{0.5f, 0.5f, 0.5f}, MP_Color{0, 0, 0}, 0.3333f, 0.3334f,
                                                  0.3333f, 0.7f, k.L0);
        EXPECT_NEAR(r.r / 0.5, k.delta, 1e-6) << "L0 " << k.L0;
    }
    // L0 = 0.5: the damped effect alone, mixed base -> eff by l = 1 - 0.7 f.
    MP_Color r = MP_calcTMdampdarkcompression(MP_Color{0.2f, 0.2f, 0.2f}, MP_Color{0.6f, 0.6f, 0.6f}, 0.3333f,
                                              0.3334f, 0.3333f, 0.7f, 0.5f);
    const double l = 1.0 - 0.7 * 0.6;
    EXPECT_NEAR(r.r, 0.2 * (1 - l) + 0.6 * l, 1e-6);
}

TEST(ToneMapSteps, GainLaws) {
    const MP_Color one{1.0f, 1.0f, 1.0f};
    struct Case {
        const char* kernel;
        float s, L0, m, dist, b;
        double gain;
    } cases[] = {
        // Fattal: (m / s)^(dist - 0.95) gives 2.7269, G = 2.1242.
        {"MP_calcPixelTMfattal", 0.651f, 0.5f, 0.2f, 0.1f, 0.0f, 2.1242},
        // Fattal with a black window: v = 0, G = 1 - s.
        {"MP_calcPixelTMfattal", 0.651f, 0.5f, 0.0f, 0.1f, 0.0f, 0.349},
        // Fattal at dist 0.95: gain exactly 1.
        {"MP_calcPixelTMfattal", 0.4f, 0.5f, 0.3f, 0.95f, 0.0f, 1.0},
        // meanexp: ((0.3 + 0.65035) x 0.75 / 0.5)^(1.5 x 0.65035) = 1.41321.
        {"MP_calcPixelTMmeanexp", 0.651f, 0.3f, 0.5f, 0.0f, 0.0f, 1.41321},
        {"MP_calcPixelTMmeanexp", 0.651f, 0.3f, 0.0f, 0.0f, 0.0f, 1.0},
        // constgradlum, flat: (1 - s) + 0.75 s / (m + 0.01).
        {"MP_calcPixelTMconstgradlum", 0.5f, 0.4f, 0.4f, 0.0f, 0.0f, 0.5 + 0.375 / 0.41},
        // constgradlum with dist 1: r = 1, gain 1.
        {"MP_calcPixelTMconstgradlum", 0.5f, 0.4f, 0.4f, 1.0f, 0.0f, 1.0},
    };
    for (const Case& k : cases) {
        MP_Color e = mp_tm::OperatorStep(k.kernel, k.s, one, k.L0, k.m, k.dist, k.b);
        EXPECT_NEAR(e.r, k.gain, 1e-4) << k.kernel << " m " << k.m;
    }
    // gradlum, flat: (1 - t) + 0.75 t / (L0 + 0.01), t = 0.99 s.
    MP_Color g = mp_tm::OperatorStep("MP_calcPixelTMgradlum", 0.5f, MP_Color{0.5f, 0.4f, 0.3f}, 0.4f, 0.4f, 0.0f, 0.0f);
    const double t = 0.495;
    EXPECT_NEAR(g.g, 0.4 * ((1 - t) + 0.75 * t / 0.41), 1e-5);
    // intense: (c q)^(1.5 - L0), q = 1.5 (0.4 s + 0.1) / L0; black pixels give black.
    MP_Color in = mp_tm::OperatorStep("MP_calcPixelTMintense", 0.5f, MP_Color{0.2f, 0.2f, 0.2f}, 0.25f, 0, 0, 0);
    EXPECT_NEAR(in.r, std::pow(0.2 * 1.5 * 0.3 / 0.25, 1.25), 1e-5);
    in = mp_tm::OperatorStep("MP_calcPixelTMintense", 0.5f, MP_Color{0.2f, 0.2f, 0.2f}, 0.0f, 0, 0, 0);
    EXPECT_EQ(in.r, 0.0f);
    // sigmoid, flat (b = 0): z = exp(4 - 8 LG[Lc]).
    const float L0 = 0.5f;
    const int Lc = int(L0 * 65535.0f);
    MP_Color c0b{0.3f, 0.5f, 0.7f};
    MP_Color sg = mp_tm::OperatorStep("MP_calcPixelTMsigmoid", 0.6f, c0b, L0, 0.5f, 0.0f, 0.0f);
    const double z = std::exp(4.0 - 8.0 * std::log2(1.0 + Lc / 65535.0));
    const double N = std::sqrt(0.09 + 0.25 + 0.49 + 0.001);
    EXPECT_NEAR(sg.b, 0.7 * (0.4 + 0.5 * 0.6 * (1 + 1 / N) * 0.5 * (1 + z)), 1e-4);
}

// --- Window geometry ---------------------------------------------------------------------------

// An operator that only keeps the frame's sums.
struct OpSums {
    static constexpr bool kColourCentre = false, kSignedSum = false, kRootSum = false, kColourSums = false,
                          kMaskFromL0 = false;
};

// Range and spatial weights of 1: lsum is the plain sum of the sampled plane values.
struct UnitWindow {
    std::vector<float> R = std::vector<float>(65536, 1.0f);
    std::vector<float> W = std::vector<float>(1001 * 1001, 1.0f);
    MP_Params p = Params();
    mp_tm::Run run;
    UnitWindow(int w, int h, int C, int step, const uint16_t* plane) {
        for (auto& v : p.lx) v = 0;
        run.width = w;
        run.height = h;
        run.C = C;
        run.step = step;
        run.lxLimit = C;
        run.plane = plane;
        run.params = &p;
        run.R = R.data();
        run.W = W.data() + 500 * 1001 + 500;
    }
};

TEST(ToneMapWindow, RowsSampledFromStepGrid) {
    // Width 1, row values 2^row: the sum tells which rows were sampled.
    std::vector<uint16_t> plane(9);
    for (int y = 0; y < 9; ++y) plane[y] = uint16_t(1 << y);
    UnitWindow u(1, 9, 4, 2, plane.data());
    // Row 1, C 4, step 2: rows 1, 3, 5 outside panorama mode.
    u.run.panorama = false;
    mp_tm::Stats st = mp_tm::WindowGeneral<OpSums>(u.run, 0, 1, plane[1]);
    EXPECT_EQ(st.lsum, float(2 + 8 + 32));
    // Panorama mode starts at image row 0: rows 0, 2, 4.
    u.run.panorama = true;
    st = mp_tm::WindowGeneral<OpSums>(u.run, 0, 1, plane[1]);
    EXPECT_EQ(st.lsum, float(1 + 4 + 16));
}

TEST(ToneMapWindow, ColumnsSkipOrWrapAtTheBorder) {
    // One row of values 2^x; the pixel at x = 0 with lx = 2, step 1.
    std::vector<uint16_t> plane(6);
    for (int x = 0; x < 6; ++x) plane[x] = uint16_t(1 << x);
    UnitWindow u(6, 1, 2, 1, plane.data());
    u.p.lx[500] = 2;
    mp_tm::Stats st = mp_tm::WindowGeneral<OpSums>(u.run, 0, 0, plane[0]);
    EXPECT_EQ(st.lsum, float(1 + 2 + 4));
    u.run.panorama = true;
    st = mp_tm::WindowGeneral<OpSums>(u.run, 0, 0, plane[0]);
    EXPECT_EQ(st.lsum, float(1 + 2 + 4 + 16 + 32));
    // Step 2 with odd lx: the pixel itself is not on the grid (offsets -1, 1 from -lx = -1).
    UnitWindow v(6, 1, 2, 2, plane.data());
    v.p.lx[500] = 1;
    st = mp_tm::WindowGeneral<OpSums>(v.run, 2, 0, plane[2]);
    EXPECT_EQ(st.lsum, float(2 + 8));
    // Width 1, odd lx, step 2: empty window.
    UnitWindow e(1, 1, 2, 2, plane.data());
    e.p.lx[500] = 1;
    st = mp_tm::WindowGeneral<OpSums>(e.run, 0, 0, plane[0]);
    EXPECT_EQ(st.wsum, 0.0f);
}

TEST(ToneMapWindow, ThreeByThreeClampsOrWrapsWidthOne) {
    std::vector<uint16_t> plane = {1, 2, 4};  // a single column of three rows
    UnitWindow u(1, 3, 1, 1, plane.data());
    u.run.w3[0] = u.run.w3[1] = u.run.w3[2] = 1.0f;
    // Middle row: every neighbour column is the column itself: 3 x (1 + 2 + 4).
    mp_tm::Stats st = mp_tm::Window3x3<OpSums>(u.run, 0, 1, plane[1]);
    EXPECT_EQ(st.lsum, float(3 * 7));
    EXPECT_EQ(st.wsum, 9.0f);
    // Top row: the row above is clamped to row 0.
    st = mp_tm::Window3x3<OpSums>(u.run, 0, 0, plane[0]);
    EXPECT_EQ(st.lsum, float(3 * (1 + 1 + 2)));
    u.run.panorama = true;
    st = mp_tm::Window3x3<OpSums>(u.run, 0, 1, plane[1]);
    EXPECT_EQ(st.lsum, float(3 * 7));
}

// --- Whole pixels against an independent double-precision reference ---------------------------

struct Ref {
    const Image& img;
    int w, h;
    const MP_Params& p;
    int C, step;
    bool gauss, colourCentre;
    std::vector<int> plane;
    Ref(const Image& i, int w_, int h_, const MP_Params& p_, int C_, int step_, bool g, bool cc)
        : img(i), w(w_), h(h_), p(p_), C(C_), step(step_), gauss(g), colourCentre(cc), plane(size_t(w_) * h_) {
        for (size_t k = 0; k < plane.size(); ++k)
            plane[k] = (5460 * img[3 * k] + 5462 * img[3 * k + 1] + 5460 * img[3 * k + 2]) >> 14;
    }
    double Unit(uint16_t v) const { return double(float(v) * MP_INV65535); }
    // The effect-law of the operator under test: gain from (s, L0, m, dist).
    template <class Law>
    std::array<int, 3> Pixel(int x, int y, double s, Law law) const {
        const uint16_t* px = &img[(size_t(y) * w + x) * 3];
        const double c0[3] = {Unit(px[0]), Unit(px[1]), Unit(px[2])};
        double L0;
        int Lc;
        if (colourCentre) {
            L0 = 0.3333 * c0[0] + 0.3334 * c0[1] + 0.3333 * c0[2];
            Lc = int(L0 * 65535.0);
        } else {
            Lc = plane[size_t(y) * w + x];
            L0 = Lc / 65535.0;
        }
        const float xf = gauss ? 65535.0f / (2.0f * C * C) : 1.0f / float(C * C);
        double ws = 0, ls = 0, ds = 0;
        for (int ky = -C; ky <= C; ky += step) {
            if (y + ky < 0 || y + ky >= h) continue;
            const int lx = p.lx[500 + ky];
            for (int kx = -lx; kx <= lx; kx += step) {
                if (x + kx < 0 || x + kx >= w) continue;
                const int Lk = plane[size_t(y + ky) * w + x + kx];
                const int d = std::abs(Lc - Lk);
                const double idx = std::min(65535.0, std::floor(double(xf) * (kx * kx + ky * ky)));
                const double wk = std::exp(-idx / 65535.0) / (d / 65535.0 + 0.001);
                ws += wk;
                ls += Lk * wk;
                ds += d * wk;
            }
        }
        const double m = ls / ws / 65535.0, dist = ds / ws / 65535.0;
        const double lc = 0.25, v = lc * 0.99 + 0.01, a = L0 - (1 - v);
        double c0b[3];
        for (int c = 0; c < 3; ++c) {
            c0b[c] = c0[c];
            if (a > 0) {
                const double f = a / v;
                c0b[c] = std::pow(std::floor(c0[c] * 65535.0) / 65535.0, 1.001 + 0.999 * lc) * f + c0[c] * (1 - f);
            }
        }
        const double g = law(s, L0, m, dist);
        double e[3] = {c0b[0] * g, c0b[1] * g, c0b[2] * g};
        double f = std::clamp(0.3333 * e[0] + 0.3334 * e[1] + 0.3333 * e[2], 0.0, 1.0);
        const double l = 1 - 0.7 * f, delta = std::pow(1 - 2 * L0, 6);
        std::array<int, 3> out;
        for (int c = 0; c < 3; ++c) {
            const double r = c0b[c] * (delta + (1 - delta) * (1 - l)) + e[c] * (1 - delta) * l;
            out[c] = int(std::clamp(r, 0.0, 1.0) * 65535.0);
        }
        return out;
    }
};

void ExpectNearReference(const char* kernel, bool gauss, bool colourCentre, double s,
                         double (*law)(double, double, double, double)) {
    const int w = 23, h = 17;
    Image src = Scene(w, h);
    Image noise = RandomImage(w, h, 5);
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(std::min(65535, src[i] + noise[i] / 16));
    MP_Params p = Params(0.012f);  // C = 3, step 1
    Image dst(src.size());
    ASSERT_EQ(RunK(kernel, w, h, src, dst, p), MP_SUCCESS);
    Ref ref(src, w, h, p, 3, 1, gauss, colourCentre);
    int worst = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto r = ref.Pixel(x, y, s, law);
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(r[c] - int(dst[(size_t(y) * w + x) * 3 + c])));
        }
    // Float arithmetic and truncated table indexes against double: a few sample steps.
    EXPECT_LE(worst, 4) << kernel;
}

TEST(ToneMapReference, MeanExpAndFattalWholePixels) {
    ExpectNearReference("MP_calcPixelTMmeanexp", true, false, 0.651, [](double s, double L0, double m, double) {
        const double v = float(float(s) * 0.999f);
        return m <= 0 ? 1.0 : std::pow((L0 + v) * 0.75 / m, 1.5 * v);
    });
    ExpectNearReference("MP_calcPixelTMfattal", false, true, 0.651, [](double s, double, double m, double dist) {
        const double v = m > 0 ? std::pow(m / s, dist - 0.95) : 0.0;
        return s * v + (1 - s);
    });
    ExpectNearReference("MP_calcPixelTMconstgradlum", false, false, 0.651,
                        [](double s, double, double m, double dist) {
                            const double r = std::pow(dist, 0.25);
                            return (1 - s) + s * (r + 0.75 * (1 - r) / (m + 0.01));
                        });
}

// --- Run properties ----------------------------------------------------------------------------

TEST(ToneMapRun, ThreadsInPlaceAndMaskedPathsAgree) {
    const int w = 29, h = 21;
    Image src = Scene(w, h);
    struct Setting {
        float radius;
        float opacity;
        int panorama;
        float edge;
    } settings[] = {{0.02f, 100.0f, 0, 0.0f}, {0.0f, 100.0f, 1, 0.5f}, {0.016f, 60.0f, 1, 0.0f}};
    for (const char* k : AllKernels()) {
        for (const Setting& st : settings) {
            PanoramaScope pano(st.panorama);
            MP_Params p = Params(st.radius);
            p.p[6][1] = st.opacity;
            p.tmedgeprotectmul = st.edge;
            p.tmedgeprotectexp = 0.8f;
            p.loopstep = 2;
            FillLx(p);
            Image ref(src.size());
            {
                ThreadScope t(1);
                ASSERT_EQ(RunK(k, w, h, src, ref, p), MP_SUCCESS) << k;
            }
            for (int threads : {3, 8}) {
                ThreadScope t(threads);
                Image out(src.size());
                ASSERT_EQ(RunK(k, w, h, src, out, p), MP_SUCCESS);
                EXPECT_EQ(out, ref) << k << " threads " << threads << " radius " << st.radius;
            }
            Image inplace = src;
            ASSERT_EQ(RunK(k, w, h, inplace, inplace, p), MP_SUCCESS);
            EXPECT_EQ(inplace, ref) << k << " in place, radius " << st.radius;
            EXPECT_NE(ref, src) << k << " changes the picture";
        }
    }
}

TEST(ToneMapRun, DetailRowsChangeNothing) {
    const int w = 19, h = 13;
    Image src = Scene(w, h);
    for (const char* k : FrameKernels()) {
        MP_Params a = Params(0.02f), b = a;
        b.p[3][0] = 0.9f;
        b.p[4][0] = 0.7f;
        Image da(src.size()), db(src.size());
        ASSERT_EQ(RunK(k, w, h, src, da, a), MP_SUCCESS);
        ASSERT_EQ(RunK(k, w, h, src, db, b), MP_SUCCESS);
        EXPECT_EQ(da, db) << k;
    }
}

TEST(ToneMapRun, ThreeByThreeWorkerHandlesWidthOne) {
    // A uniform column: every 3x3 window is flat, so each pixel equals the pixel of a wide
    // uniform image (general window with the same flat statistics).
    for (const char* k : FrameKernels()) {
        for (int pano : {0, 1}) {
            PanoramaScope ps(pano);
            MP_Params p = Params(0.0f);  // C = 1: the 3x3 worker
            Image col = Uniform(1, 5, 30000), wide = Uniform(7, 5, 30000);
            Image dc(col.size()), dw(wide.size());
            ASSERT_EQ(RunK(k, 1, 5, col, dc, p), MP_SUCCESS);
            ASSERT_EQ(RunK(k, 7, 5, wide, dw, p), MP_SUCCESS);
            for (size_t i = 0; i < dc.size(); ++i) EXPECT_NEAR(dc[i], dw[i], 1) << k;
        }
    }
}

TEST(ToneMapRun, MaskSplineZeroWritesTheSourceBack) {
    const int w = 11, h = 9;
    Image src = Scene(w, h);
    for (const char* k : FrameKernels()) {
        MP_Params p = Params(0.02f);
        FlatSpline(p, 5, 0.0f);
        Image dst(src.size());
        ASSERT_EQ(RunK(k, w, h, src, dst, p), MP_SUCCESS);
        // After the float conversion a sample may come out one lower, never more.
        for (size_t i = 0; i < src.size(); ++i) {
            EXPECT_LE(dst[i], src[i]) << k;
            EXPECT_GE(dst[i] + 1, src[i]) << k;
        }
    }
}

TEST(ToneMapRun, BadSliderValuesInEveryRow) {
    const int w = 9, h = 7;
    Image src = Scene(w, h);
    const float values[] = {0.0f, 1.0f, 10.0f, -1.0f, std::nanf("")};
    for (const char* k : AllKernels()) {
        for (float v : values) {
            MP_Params p = Params();
            for (int r = 0; r < 7; ++r)
                for (int j = 0; j < 12; ++j) p.p[r][j] = v;
            p.p[7][0] = v;
            p.tmedgeprotectmul = 0.5f;
            p.tmedgeprotectexp = 0.5f;
            FillLx(p);
            Image dst(src.size());
            EXPECT_EQ(RunK(k, w, h, src, dst, p), MP_SUCCESS) << k << " value " << v;
        }
        // An lx that the runner prepared for a far larger kernel is limited to the table reach.
        MP_Params p = Params(0.02f);
        for (auto& l : p.lx) l = 999;
        p.lx_max = 999;
        Image dst(src.size());
        EXPECT_EQ(RunK(k, w, h, src, dst, p), MP_SUCCESS) << k;
    }
}

TEST(ToneMapRun, FootprintOfTheRunnerCoversTheKernel) {
    // The execute step's footprint for radius 0.5: r = 250 x 0.5 = 125, the frame's C.
    MP_Params p = Params(0.5f);
    MP_calcKernelFootprintForRun("MP_calcPixelTMfattal", &p);
    EXPECT_GE(p.lx_max, 125);
    EXPECT_GT(p.lx[500 + 125], 0);
    EXPECT_EQ(p.lx[500 + 126], 0);
    MP_Params q = Params(0.5f);  // the tests' own fill gives the same footprint
    EXPECT_EQ(std::memcmp(p.lx, q.lx, sizeof p.lx), 0);
    Image src = Scene(40, 30), dst(src.size());
    EXPECT_EQ(RunK("MP_calcPixelTMfattal", 40, 30, src, dst, p), MP_SUCCESS);
}

TEST(ToneMapRun, MissingMemoryLeavesTheDestination) {
    // A picture whose work buffers cannot be had (hundreds of GB): MP_OUTOFMEMORY before any
    // pixel is read or written.
    Image src(48, 7), dst(48, 4321);
    for (const char* k : AllKernels()) {
        MP_Params p = Params();
        EXPECT_EQ(MP_calcPixelByName(k, 200000, 200000, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                  MP_OUTOFMEMORY)
            << k;
        EXPECT_EQ(dst, Image(48, 4321)) << k;
    }
}

TEST(ToneMapRun, FlatNeighbourhoods) {
    // meandiff on a grey picture of level a: ca = a (up to the 0.01 start of the sums),
    // k = (a^3 + 0.001)^(-1/4), gain s (L0 + 0.001) / (m + 0.001) = s with m = L0.
    const int w = 9, h = 7;
    const uint16_t level = 26214;  // a = 0.4
    Image src = Uniform(w, h, level), dst(src.size());
    MP_Params p = Params(0.02f);
    p.p[2][0] = 0.0f;
    ASSERT_EQ(RunK("MP_calcPixelTMmeandiff", w, h, src, dst, p), MP_SUCCESS);
    const double a = level / 65535.0, s = 0.65 * 0.99 + 0.01;
    const double L0 = ((5460 + 5462 + 5460) * int(level) >> 14) / 65535.0;
    const double e = s * a / std::pow(a * a * a + 0.001, 0.25) + (1 - s) * a;
    const double f = std::clamp(e, 0.0, 1.0), l = 1 - 0.7 * f, delta = std::pow(1 - 2 * L0, 6);
    const double want = a * (delta + (1 - delta) * (1 - l)) + e * (1 - delta) * l;
    for (uint16_t v : dst) EXPECT_NEAR(v, want * 65535.0, 3);
    // intense on black: q = 0 but delta = 1 keeps the (black) base: black stays black.
    Image black = Uniform(w, h, 0), out(black.size(), 7);
    ASSERT_EQ(RunK("MP_calcPixelTMintense", w, h, black, out, p), MP_SUCCESS);
    EXPECT_EQ(out, black);
}

TEST(ToneMapRun, AbortLeavesTheDestination) {
    const int w = 9, h = 7;
    Image src = Scene(w, h);
    for (const char* k : AllKernels()) {
        Image dst(src.size(), 1234);
        MP_UI_SetAbort(1);
        const int32_t rc = RunK(k, w, h, src, dst, Params());
        MP_UI_SetAbort(0);
        EXPECT_EQ(rc, MP_ABORTED) << k;
        EXPECT_EQ(dst, Image(src.size(), 1234)) << k;
    }
}

}  // namespace
