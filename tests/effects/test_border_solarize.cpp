// The frame (Border) and the colour solarisation (ColorSolarize): the common kernel checks,
// any slider value, and worked values against a double-precision reference of each rule.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "KernelSuite.h"
#include "engine/effects/PatternEffects.h"

namespace {

using fx::Image;
using fx::KernelCase;

const KernelCase kKernels[] = {
    {"MP_calcPixelBorder", 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.6f;
         p.p[1][0] = 0.2f;
         p.p[2][2] = 0.9f;
         p.p[2][3] = 0.3f;
         p.p[2][4] = 0.1f;
     }},
    {"MP_calcPixelBorder", 3,  // hard inner edge
     [](MP_Params& p) {
         p.p[1][0] = 0.3f;
         p.p[2][2] = 1.0f;
     }},
    {"MP_calcPixelColorSolarize", 1, [](MP_Params& p) { p.p[0][0] = 0.5f; }},
    {"MP_calcPixelColorSolarize", 1, [](MP_Params& p) { p.p[0][0] = 1.0f; }},
};

const fx::KernelSuite& Suite() {
    static const fx::KernelSuite suite{{std::begin(kKernels), std::end(kKernels)}, fx::Ramp,
                                       [](int w, int h, uint32_t seed) { return fx::Noise(w, h, seed); },
                                       fx::TypicalRecord};
    return suite;
}

class BorderSolarize : public ::testing::Test {
protected:
    void SetUp() override { fx::EnsureEngine(); }
};

TEST_F(BorderSolarize, RunByNameInPlaceAndOnAnyThreadCount) {
    fx::ExpectRunByNameAndChange(Suite());
    fx::ExpectInPlaceEqualsSeparateBuffers(Suite());
    fx::ExpectSameBytesForOneThreeAndEightThreads(Suite());
    fx::ExpectMaskedOutPixelsKeepTheirExactSamples(Suite());
}

TEST_F(BorderSolarize, AnyValueInEveryRowIsHandled) {
    // 0, 1, 10, -1 or NaN everywhere, through the dispatcher (which makes the record safe first)
    // and straight into the driver (which must stay safe on its own); tiny pictures too.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, MP_Params*);
    struct Direct {
        const char* name;
        Kernel fn;
        int geometryRow;
    } kernels[] = {{"MP_calcPixelBorder", MP_calcPixelBorder, 4},
                   {"MP_calcPixelColorSolarize", MP_calcPixelColorSolarize, 2}};
    for (auto [w, h] : {std::pair{23, 17}, {1, 1}, {1, 5}, {5, 1}, {2, 3}}) {
        const Image src = fx::Noise(w, h, 9);
        for (auto [name, fn, geometryRow] : kernels)
            for (float v : {0.0f, 1.0f, 10.0f, -1.0f, nan}) {
                auto p = fx::Record(-1);
                for (auto& row : p->p)
                    for (int i = 0; i < 16; ++i) row[i] = v;
                p->lumr = p->lumg = p->lumb = v;
                Image dst(src.size(), 0);
                EXPECT_EQ(fx::Run(name, w, h, src, dst, *p), MP_SUCCESS) << name << " value " << v;
                Image direct(src.size(), 0);
                // A direct caller fills the geometry row with zeros; sliders, colour and
                // luminance weights stay as they are.
                std::fill(std::begin(p->p[geometryRow]), std::end(p->p[geometryRow]), 0.0f);
                EXPECT_EQ(fn(w, h, const_cast<uint16_t*>(src.data()), direct.data(), 6, 6, p.get()), MP_SUCCESS)
                    << name << " value " << v;
            }
    }
}

TEST_F(BorderSolarize, PlainAndBlendingWorkersGiveTheSameColour) {
    // An opacity just below 100 % sends every pixel through the blending worker, whose result
    // then differs from the effect by far less than a unit: it must match the plain worker
    // within the float round trip.
    const int w = 64, h = 48;
    const Image src = fx::Noise(w, h, 21);
    for (const KernelCase& k : kKernels) {
        auto plain = fx::Record(k.layerRow);
        k.set(*plain);
        auto blend = fx::Record(k.layerRow);
        k.set(*blend);
        blend->p[k.layerRow][1] = 99.9999f;
        Image a(src.size()), b(src.size());
        ASSERT_EQ(fx::Run(k.name, w, h, src, a, *plain), MP_SUCCESS);
        ASSERT_EQ(fx::Run(k.name, w, h, src, b, *blend), MP_SUCCESS);
        for (size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(a[i], b[i], 2) << k.name << " sample " << i;
    }
}

// ---------------------------------------------------------------------------------------------
// Border.

// The Ramp picture: blue stays below 30100, so no pixel of it equals the frame colour below.
constexpr float kFrame[3] = {0.5f, 0.25f, 1.0f};
constexpr uint16_t kFrameSamples[3] = {32767, 16383, 65535};  // trunc(colour x 65535)

std::unique_ptr<MP_Params> BorderRecord(float softness, float width) {
    auto p = fx::Record(3);
    p->p[0][0] = softness;
    p->p[1][0] = width;
    for (int c = 0; c < 3; ++c) p->p[2][2 + c] = kFrame[c];
    return p;
}

bool IsFrame(const uint16_t* px) {
    return px[0] == kFrameSamples[0] && px[1] == kFrameSamples[1] && px[2] == kFrameSamples[2];
}

TEST_F(BorderSolarize, HardEdgeBandsAreEquallyThickAndTheInsideIsUntouched) {
    // Softness 0: every pixel is the frame colour C exactly or its own source samples. The band
    // at the top is the rows whose distance (y + 1) / h from the edge lies below Kr =
    // m x w / min(w, h), i.e. y + 1 < m x max(w, h); the bottom alike with h - 1 - y, the sides
    // with x + 1 and w - 1 - x. So top and left are equally thick, and bottom and right.
    struct Case {
        int w, h;
        float width;
    } cases[] = {{120, 40, 0.25f}, {40, 120, 0.25f}, {90, 60, 0.3f}, {75, 75, 0.1f}};
    for (const Case& c : cases) {
        const double K = (0.32 * double(c.width) + 0.001) * std::max(c.w, c.h);  // m x max(w, h)
        int top = 0, bottom = 0;
        while (top + 1 < K) ++top;
        while (bottom < K) ++bottom;
        ASSERT_GT(std::fabs(K - std::round(K)), 0.05) << "the case sits on a pixel boundary";
        const Image src = fx::Ramp(c.w, c.h);
        Image dst(src.size(), 7);
        auto p = BorderRecord(0.0f, c.width);
        ASSERT_EQ(fx::Run("MP_calcPixelBorder", c.w, c.h, src, dst, *p), MP_SUCCESS);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const bool band = y < top || y >= c.h - bottom || x < top || x >= c.w - bottom;
                const uint16_t* d = fx::Px(dst, c.w, x, y);
                if (band) {
                    ASSERT_TRUE(IsFrame(d)) << c.w << "x" << c.h << " at " << x << "," << y;
                } else {
                    for (int ch = 0; ch < 3; ++ch)
                        ASSERT_EQ(d[ch], fx::Px(src, c.w, x, y)[ch]) << c.w << "x" << c.h << " at " << x << "," << y;
                }
            }
        // The bands along the middle column and row, counted.
        int rowsTop = 0, colsLeft = 0, rowsBottom = 0, colsRight = 0;
        while (IsFrame(fx::Px(dst, c.w, c.w / 2, rowsTop))) ++rowsTop;
        while (IsFrame(fx::Px(dst, c.w, colsLeft, c.h / 2))) ++colsLeft;
        while (IsFrame(fx::Px(dst, c.w, c.w / 2, c.h - 1 - rowsBottom))) ++rowsBottom;
        while (IsFrame(fx::Px(dst, c.w, c.w - 1 - colsRight, c.h / 2))) ++colsRight;
        EXPECT_EQ(rowsTop, colsLeft) << c.w << "x" << c.h;
        EXPECT_EQ(rowsBottom, colsRight) << c.w << "x" << c.h;
        EXPECT_NEAR(rowsTop, K, 1.0);
        EXPECT_NEAR(rowsBottom, K, 1.0);
    }
}

TEST_F(BorderSolarize, SoftEdgePixelsFollowTheCurve) {
    // Softness 0.8 (e = 0.3), width 0.1 (m = 0.033) on 80 x 60: Kr = m x 80 / 60, Kc = m. At
    // (x, y): dy = 0.5 - |(h - 1 - y) / h - 0.5| - Kr, Q = dy^e, dx alike with Kc,
    // T = (floor(dx x 65535) / 65535)^e, U = min(1, T + Q), X = U^8, sample = trunc(X x s +
    // (1 - X) x colour x 65535). Worked in double precision; the kernel works in single.
    const int w = 80, h = 60;
    const Image src = fx::Noise(w, h, 17);
    Image dst(src.size());
    auto p = BorderRecord(0.8f, 0.1f);
    ASSERT_EQ(fx::Run("MP_calcPixelBorder", w, h, src, dst, *p), MP_SUCCESS);
    const double e = 0.25 * 0.8 + 0.1, m = 0.32 * 0.1 + 0.001;
    const double Kr = m * w / h, Kc = m;
    struct Case {
        int x, y;
    } cases[] = {{6, 5}, {5, 30}, {40, 4}, {73, 54}, {10, 10}, {4, 4}};
    for (const Case& c : cases) {
        const double dy = 0.5 - std::fabs(double(h - 1 - c.y) / h - 0.5) - Kr;
        const double dx = 0.5 - std::fabs(double(w - 1 - c.x) / w - 0.5) - Kc;
        ASSERT_GT(dy, 0.0);
        ASSERT_GT(dx, 0.0);
        const double index = dx * 65535.0;
        ASSERT_GT(index - std::floor(index), 0.01) << "table index on a boundary";
        ASSERT_LT(index - std::floor(index), 0.99) << "table index on a boundary";
        const double U = std::min(1.0, std::pow(std::floor(index) / 65535.0, e) + std::pow(dy, e));
        const double X = std::pow(U, 8.0);
        EXPECT_GT(X, 0.05) << c.x << "," << c.y;  // a real mix, not the colour alone
        for (int ch = 0; ch < 3; ++ch) {
            const double want = std::floor(X * fx::Px(src, w, c.x, c.y)[ch] + (1.0 - X) * kFrame[ch] * 65535.0);
            EXPECT_NEAR(fx::Px(dst, w, c.x, c.y)[ch], want, 2.0) << c.x << "," << c.y << " ch " << ch;
        }
    }
    // Far inside U reaches 1: the samples come back exactly; the outermost pixels are C.
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(fx::Px(dst, w, 40, 30)[ch], fx::Px(src, w, 40, 30)[ch]);
    EXPECT_TRUE(IsFrame(fx::Px(dst, w, 0, 30)));
    EXPECT_TRUE(IsFrame(fx::Px(dst, w, 40, 59)));
}

// ---------------------------------------------------------------------------------------------
// ColorSolarize.

constexpr double kLr = 0.2125, kLg = 0.7154, kLb = 0.0721;  // fx::Record's weights

// The rule in double precision: the folded luminance V as the largest channel, ratios kept.
void SolarizeReference(double k, const uint16_t* s, double out[3]) {
    const double r = s[0] / 65535.0, g = s[1] / 65535.0, b = s[2] / 65535.0;
    const double lum = double(float(kLr)) * r + double(float(kLg)) * g + double(float(kLb)) * b;
    double u = k * lum;
    if (u >= 2.0) u -= 2.0;
    if (u >= 2.0) u -= 2.0;
    if (!(u > 0.0 && lum > 0.0)) {
        for (int c = 0; c < 3; ++c) out[c] = s[c];
        return;
    }
    const double V = u <= 1.0 ? u : 2.0 - u;
    const double top = std::max({r, g, b});
    out[0] = std::floor(r / top * V * 65535.0);
    out[1] = std::floor(g / top * V * 65535.0);
    out[2] = std::floor(b / top * V * 65535.0);
}

Image Pixels(const std::vector<std::array<uint16_t, 3>>& px) {
    Image img;
    for (const auto& p : px) img.insert(img.end(), p.begin(), p.end());
    return img;
}

TEST_F(BorderSolarize, SolarizeAtTheLowestFrequencyScalesToTheLuminance) {
    // k = 0.999: u < 1 for every colour, so the largest channel becomes 0.999 x lum and the
    // others keep their ratio to it; black stays black.
    const std::vector<std::array<uint16_t, 3>> colours = {
        {40000, 20000, 10000}, {1000, 50000, 3000}, {65535, 65535, 65535}, {0, 0, 0},
        {30000, 30000, 30000}, {5, 0, 0},           {0, 0, 65535},         {12345, 54321, 33333}};
    const Image src = Pixels(colours);
    const int w = int(colours.size()), h = 1;
    auto p = fx::Record(1);
    p->p[0][0] = 0.0f;
    Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelColorSolarize", w, h, src, dst, *p), MP_SUCCESS);
    for (int x = 0; x < w; ++x) {
        double want[3];
        SolarizeReference(double(0.999f), fx::Px(src, w, x, 0), want);
        const uint16_t* s = fx::Px(src, w, x, 0);
        const double lum = (kLr * s[0] + kLg * s[1] + kLb * s[2]) / 65535.0;
        const uint16_t* d = fx::Px(dst, w, x, 0);
        EXPECT_NEAR(std::max({d[0], d[1], d[2]}), 0.999 * lum * 65535.0, 2.0) << "pixel " << x;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(d[c], want[c], 2.0) << "pixel " << x << " ch " << c;
    }
    for (int c = 0; c < 3; ++c) EXPECT_EQ(fx::Px(dst, w, 3, 0)[c], 0);  // black
}

TEST_F(BorderSolarize, SolarizeFoldsAtTwoAndFour) {
    // k = 5.999 on greys (lum = grey, the weights summing to 1): u = 5.999 lum, less 2 from
    // u = 2 on and less 4 from u = 4 on; V = u up to 1, then 2 - u.
    const double k = double(5.999f);
    struct Case {
        double u, V;
    } cases[] = {{0.5, 0.5},  {0.9, 0.9},  {1.5, 0.5},  {1.95, 0.05}, {2.05, 0.05}, {2.5, 0.5},
                 {3.0, 1.0},  {3.5, 0.5},  {3.9, 0.1},  {4.1, 0.1},   {4.25, 0.25}, {5.0, 1.0},
                 {5.75, 0.25}, {5.99, 0.01}};
    std::vector<std::array<uint16_t, 3>> greys;
    for (const Case& c : cases) {
        const uint16_t v = uint16_t(std::lround(c.u / k * 65535.0));
        greys.push_back({v, v, v});
    }
    const Image src = Pixels(greys);
    const int w = int(greys.size()), h = 1;
    auto p = fx::Record(1);
    p->p[0][0] = 1.0f;
    Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelColorSolarize", w, h, src, dst, *p), MP_SUCCESS);
    for (int x = 0; x < w; ++x) {
        double want[3];
        SolarizeReference(k, fx::Px(src, w, x, 0), want);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(fx::Px(dst, w, x, 0)[c], want[c], 2.0) << "u " << cases[x].u;
            // The rounded grey moves u by at most 5.999 / 65535 / 2.
            EXPECT_NEAR(fx::Px(dst, w, x, 0)[c] / 65535.0, cases[x].V, 1e-4) << "u " << cases[x].u;
        }
    }
}

TEST_F(BorderSolarize, SolarizeRisesAndFallsThreeTimesAtTheHighestFrequency) {
    // A grey ramp from black to white: V climbs to 1 and falls back to 0 three times; a
    // colour ramp whose luminance reaches 0.92 (u = 5.5) likewise, keeping its hue.
    const int w = 512, h = 2;
    Image src(size_t(w) * h * 3);
    for (int x = 0; x < w; ++x) {
        const double t = double(x) / (w - 1);
        uint16_t* grey = &src[size_t(x) * 3];
        grey[0] = grey[1] = grey[2] = uint16_t(std::lround(t * 65535.0));
        uint16_t* warm = &src[(size_t(w) + x) * 3];
        warm[0] = uint16_t(std::lround(t * 0.8 * 65535.0));
        warm[1] = uint16_t(std::lround(t * 65535.0));
        warm[2] = uint16_t(std::lround(t * 0.5 * 65535.0));
    }
    auto p = fx::Record(1);
    p->p[0][0] = 1.0f;
    Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelColorSolarize", w, h, src, dst, *p), MP_SUCCESS);
    for (int y = 0; y < h; ++y) {
        int rises = 0, falls = 0, direction = 0;
        for (int x = 1; x < w; ++x) {
            const int a = fx::Px(dst, w, x - 1, y)[1], b = fx::Px(dst, w, x, y)[1];
            const int d = b > a ? 1 : (b < a ? -1 : 0);
            if (d != 0 && d != direction) {
                (d > 0 ? rises : falls) += 1;
                direction = d;
            }
        }
        EXPECT_EQ(rises, 3) << "row " << y;
        EXPECT_EQ(falls, 3) << "row " << y;
    }
    for (int x = 40; x < w; x += 37) {  // the second row keeps red : green : blue = 0.8 : 1 : 0.5
        const uint16_t* d = fx::Px(dst, w, x, 1);
        if (d[1] < 1000) continue;
        EXPECT_NEAR(d[0] / double(d[1]), 0.8, 2e-3) << x;
        EXPECT_NEAR(d[2] / double(d[1]), 0.5, 2e-3) << x;
    }
}

}  // namespace
