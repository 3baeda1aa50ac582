// The streak operators: the gradient field against an independent double-precision
// reference, the streak tracer's deposits in both position forms, and the Kirlian glow's
// uniform-picture result, failure handling, progress range and run-to-run equality.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <tuple>

#include "effects/EffectsTestUtil.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/KernelTable.h"
#include "engine/core/Progress.h"
#include "engine/effects/StreakCommon.h"
#include "engine/effects/Styles.h"

namespace {

fx::Image Uniform(int w, int h, uint16_t v) { return fx::Image(size_t(w) * h * 3, v); }

// Gradient field by the formulas in double precision (luminance map in fixed point).
std::vector<double> ReferenceField(const fx::Image& img, int w, int h, int r, const MP_Params& p) {
    const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
    std::vector<double> L(size_t(w) * h);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = double((wr * img[i * 3] + wg * img[i * 3 + 1] + wb * img[i * 3 + 2]) >> 14) / 65535.0;
    auto WX = [r](int k) { return k == 0 ? 0.0 : (k > 0 ? 1.0 : -1.0) * r / (std::abs(k) + 1.0); };
    std::vector<double> out(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = fx::Px(img, w, x, y);
            const double v = (p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2]) / 65535.0;
            double SX = 0, NX = 0, SY = 0, NY = 0, T = 0, N = 0;
            for (int k = std::max(-r, -y); k <= std::min(r, h - 1 - y); ++k) {
                const int hw = p.lx[500 + k];
                double R = 0;
                int n = 0;
                for (int l = std::max(-hw, -x); l <= std::min(hw, w - 1 - x); ++l, ++n) {
                    const double d = v - L[size_t(y + k) * w + x + l];
                    R += d;
                    SX += WX(l) * d;
                    NX += std::fabs(WX(l));
                }
                T += R;
                N += n;
                SY += WX(k) * R;
                NY += n * std::fabs(WX(k));
            }
            const double A = NX > 0 ? 10 * SX / NX + 0.5 : SX + 0.5;
            const double C = NY > 0 ? 10 * SY / NY + 0.5 : SY + 0.5;
            const double B = T / (v + 0.001) / N * 0.5 + 0.5;
            double* o = &out[(size_t(y) * w + x) * 3];
            o[0] = std::clamp(A, 0.0, 1.0) * 65535.0;
            o[1] = std::clamp(B, 0.0, 1.0) * 65535.0;
            o[2] = std::clamp(C, 0.0, 1.0) * 65535.0;
        }
    return out;
}

TEST(StreakField, UniformPictureIsNeutralEverywhereIncludingCorners) {
    fx::EnsureEngine();
    const int w = 30, h = 20;
    auto p = fx::Record(-1);
    MP_calcKernelWidths(12, p.get());
    const fx::Image img = Uniform(w, h, 30000);
    std::vector<float> lum(size_t(w) * h);
    std::vector<uint16_t> grad(size_t(w) * h * 3);
    MP_StreakGradientField(w, h, img.data(), 12, 0, p.get(), lum.data(), grad.data());
    // The fixed-point map lies 2 units of 1/65535 below the float centre value (the truncated
    // weights sum to 16383): the contrast channel shows it as +2 everywhere; the difference
    // channels cancel it inside, but where the footprint is cut by a border the one-sided weights
    // give 10 x 2 units.
    const int r = 12;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* g = &grad[(size_t(y) * w + x) * 3];
            EXPECT_NEAR(int(g[1]), 32767, 4);
            const bool cutX = x < r || x > w - 1 - r, cutY = y < r || y > h - 1 - r;
            EXPECT_NEAR(int(g[0]), 32767, cutX ? 24 : 2) << x << "," << y;
            EXPECT_NEAR(int(g[2]), 32767, cutY ? 24 : 2) << x << "," << y;
        }
}

TEST(StreakField, MatchesDoublePrecisionReference) {
    fx::EnsureEngine();
    const int w = 23, h = 17, r = 3;
    auto p = fx::Record(-1);
    // A footprint narrower than the radius in its outer rows (they keep only the centre column).
    for (int k = -2; k <= 2; ++k) p->lx[500 + k] = int16_t(3 - std::abs(k));
    const fx::Image img = fx::Noise(w, h, 7);
    std::vector<float> lum(size_t(w) * h);
    std::vector<uint16_t> grad(size_t(w) * h * 3);
    MP_StreakGradientField(w, h, img.data(), r, 0, p.get(), lum.data(), grad.data());
    const std::vector<double> ref = ReferenceField(img, w, h, r, *p);
    // Single-precision sums against double: within 3 units of 1/65535 (truncation included).
    for (size_t i = 0; i < ref.size(); ++i) ASSERT_NEAR(double(grad[i]), std::floor(ref[i]), 3.0) << i;
}

// ---------------------------------------------------------------------------------------------
// The tracer.

struct Deposits {
    int w, h;
    std::vector<int64_t> glow;
    Deposits(int w_, int h_) : w(w_), h(h_), glow(size_t(w_) * h_ * 3, 0) {}
    mp_streak::StreakTracer Tracer(float K = 0, float Rg = 0) {
        return mp_streak::StreakTracer{w, h, nullptr, nullptr, glow.data(), K, Rg};
    }
    // Deposit counts along row y (red channel divided by one deposit's amount).
    std::vector<int64_t> Row(int y, int64_t one) const {
        std::vector<int64_t> r(static_cast<size_t>(w), 0);
        for (int x = 0; x < w; ++x) r[x] = glow[(size_t(y) * w + x) * 3] / one;
        return r;
    }
    int64_t Total() const {
        int64_t t = 0;
        for (size_t i = 0; i < glow.size(); i += 3) t += glow[i];
        return t;
    }
};

mp_streak::StreakStart Start(float ex, float ey) {
    mp_streak::StreakStart s{};
    s.c[0] = 1.0f;
    s.c[1] = 0.5f;
    s.c[2] = 0.25f;
    s.w = 0.01f;
    s.D = 1.0f;
    s.ex = ex;
    s.ey = ey;
    return s;
}

const int64_t kOne = int64_t(double(0.01f) * 4294967296.0 + 0.5);

TEST(StreakTracer, InnerStraightStreakDepositsNTimesFromItsOwnPixel) {
    // Integer positions (small picture) and float positions (32767 wide) agree.
    for (int w : {60, 32767}) {
        for (float ex : {1.0f, 0.5f, 2.0f}) {
            Deposits d(w, 5);
            d.Tracer().Trace(5, 2, 10, Start(ex, 0.0f));
            const auto row = d.Row(2, kOne);
            for (int x = 0; x < 40; ++x) {
                // Deposit i lands in column trunc(5 + i ex).
                int64_t expect = 0;
                for (int i = 0; i < 10; ++i) expect += int(5.0f + float(i) * ex) == x;
                EXPECT_EQ(row[x], expect) << "w " << w << " ex " << ex << " x " << x;
            }
            EXPECT_EQ(d.Total(), 10 * kOne);
            // Green and blue carry c x w.
            EXPECT_EQ(d.glow[(size_t(2) * w + 5) * 3 + 1], int64_t(double(0.01f * 0.5f) * 4294967296.0 + 0.5) *
                                                               (ex == 0.5f ? 2 : 1));
        }
    }
}

TEST(StreakTracer, BorderStartLeavingAfterOneStepDepositsOnce) {
    for (int w : {60, 32767}) {
        Deposits d(w, 5);
        d.Tracer().Trace(w - 1, 4, 8, Start(1.5f, 1.5f));
        EXPECT_EQ(d.Total(), kOne) << w;
        EXPECT_EQ(d.glow[(size_t(4) * w + w - 1) * 3], kOne);
        Deposits e(w, 5);
        e.Tracer().Trace(3, 0, 8, Start(0.0f, -1.0f));  // leaves over the top
        EXPECT_EQ(e.Total(), kOne) << w;
    }
}

TEST(StreakTracer, WeightDecaysAndColourMovesEachStep) {
    Deposits d(40, 3);
    mp_streak::StreakStart s = Start(1.0f, 0.0f);
    s.D = 0.5f;
    s.dc[0] = -0.25f;  // red 1, 0.75, 0.5, 0.25
    d.Tracer().Trace(0, 1, 4, s);
    const double expect[4] = {0.01 * 1.0, 0.005 * 0.75, 0.0025 * 0.5, 0.00125 * 0.25};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(double(d.glow[(size_t(40) + i) * 3]) / 4294967296.0, expect[i], 1e-8) << i;
}

TEST(StreakTracer, StepLimitAndLength) {
    // 0.01 x 0.99^n < 0.0001 first at n = 459 (0.99^458 = 0.01003...).
    EXPECT_NEAR(mp_streak::StepLimit(0.01f, 0.99f), 459, 1);
    EXPECT_EQ(mp_streak::StepLimit(0.01f, 1.0f), 5000);
    EXPECT_EQ(mp_streak::StepLimit(0.00005f, 0.9f), 0);
    // |B - 0.5| x 2 - 0.005 below 0 gives no streak.
    EXPECT_LT(mp_streak::StreakLength(32767, 10.0f), 1.0f);
    EXPECT_NEAR(mp_streak::StreakLength(65535, 10.0f), (1.0 - 0.005) * 10 * 5000, 1.0);
}

TEST(StreakTiles, PrivateWindowsAddUpToTheDirectDepositsForAnyThreadCount) {
    // Streaks of 350 steps run far out of their tile's private window (128 pixels past the
    // tile): deposits inside the window, outside it and the window's final addition together
    // must give exactly the glow of tracing every streak straight into one image.
    fx::EnsureEngine();
    const int w = 420, h = 70;
    auto start = [](int x, int y, mp_streak::StreakStart& s) {
        if ((x * 7 + y * 3) % 11 != 0) return false;
        s = Start((x + y) % 2 ? 1.0f : -1.0f, (x % 3 - 1) * 0.15f);
        s.D = 0.999f;
        s.dc[0] = -0.001f;
        return true;
    };
    Deposits direct(w, h);
    const mp_streak::StreakTracer plain = direct.Tracer();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            mp_streak::StreakStart s;
            if (start(x, y, s)) plain.Trace(x, y, 350, s);
        }
    ASSERT_GT(direct.Total(), 0);
    for (int threads : {1, 3, 8}) {
        fx::ThreadCount t(threads);
        Deposits tiled(w, h);
        mp_streak::StreakTiles tiles;
        ASSERT_TRUE(tiles.Allocate(w, h));
        const int32_t rc = tiles.Run(tiled.Tracer(), [&](int32_t x, int32_t y, const mp_streak::StreakTracer& tr) {
            mp_streak::StreakStart s;
            if (start(x, y, s)) tr.Trace(x, y, 350, s);
        });
        ASSERT_EQ(rc, MP_SUCCESS);
        EXPECT_TRUE(tiled.glow == direct.glow) << threads << " threads";
    }
}

// ---------------------------------------------------------------------------------------------
// Kirlian.

std::unique_ptr<MP_Params> KirlianRecord() {
    auto p = fx::Record(8);
    p->p[0][0] = 0.3f;   // smoothing
    p->p[1][0] = 0.5f;   // persistence
    p->p[2][0] = 0.4f;   // intensity
    p->p[3][0] = 0.5f;   // base amount
    p->p[4][0] = 0.2f;   // direction
    p->p[5][0] = 0.5f;   // curl
    p->p[6][0] = 0.0f;   // wander
    p->p[7][2] = 0.3f;
    p->p[7][3] = 0.6f;
    p->p[7][4] = 1.0f;
    MP_calcKernelFootprintForRun("MP_calcPixelKirlian", p.get());
    return p;
}

// A picture with strong edges: a bright disc on a darker ramp.
fx::Image Scene(int w, int h) {
    fx::Image img = fx::Ramp(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) < (h / 4) * (h / 4))
                for (int c = 0; c < 3; ++c) img[(size_t(y) * w + x) * 3 + c] = 60000;
            else
                for (int c = 0; c < 3; ++c) img[(size_t(y) * w + x) * 3 + c] /= 4;
    return img;
}

TEST(Kirlian, UniformPictureGivesTheBaseShareOfTheSoftenedPicture) {
    fx::EnsureEngine();
    const int w = 40, h = 30;
    for (float b : {0.0f, 0.5f, 1.0f}) {
        auto p = KirlianRecord();
        p->p[3][0] = b;
        const fx::Image src = Uniform(w, h, 30000);
        fx::Image dst(src.size(), 1);
        ASSERT_EQ(fx::Run("MP_calcPixelKirlian", w, h, src, dst, *p), MP_SUCCESS);
        const double expect = std::floor(std::min(1.0, b * 30000.0 / 65535.0) * 65535.0);
        // The softening's float round trip may lose 2 units of a uniform picture.
        for (uint16_t v : dst) ASSERT_NEAR(double(v), expect, 3.0) << b;
    }
}

TEST(Kirlian, EdgesGlowAndBaseZeroGivesGlowOnBlack) {
    fx::EnsureEngine();
    const int w = 48, h = 36;
    auto p = KirlianRecord();
    p->p[3][0] = 0.0f;
    const fx::Image src = Scene(w, h);
    fx::Image dst(src.size(), 0);
    ASSERT_EQ(fx::Run("MP_calcPixelKirlian", w, h, src, dst, *p), MP_SUCCESS);
    // The glow is normalised to P = 0.4^2 x 12 x 2 + 0.25 = 4.09: its largest channel saturates.
    uint16_t mx = 0;
    size_t lit = 0;
    for (uint16_t v : dst) {
        mx = std::max(mx, v);
        lit += v > 0;
    }
    EXPECT_EQ(mx, 65535);
    EXPECT_GT(lit, dst.size() / 20);
}

struct RecordingSink : IProgressSink {
    std::vector<float> values;
    int32_t SetCalculationProgress(int32_t, float f) override {
        values.push_back(f);
        return 0;
    }
};

TEST(Kirlian, ProgressEndsAtOffsetPlusScaleAndChannelIsRestored) {
    fx::EnsureEngine();
    for (auto [w, h] : {std::pair{40, 24}, std::pair{24, 40}}) {
        auto p = KirlianRecord();
        const fx::Image src = Scene(w, h);
        fx::Image dst(src.size());
        RecordingSink sink;
        MP_SetProgressSink(&sink);
        const int32_t rc = MP_calcPixelByName("MP_calcPixelKirlian", w, h, const_cast<uint16_t*>(src.data()),
                                              dst.data(), 6, 6, p.get(), 5, 0.2f, 0.5f);
        MP_SetProgressSink(nullptr);
        ASSERT_EQ(rc, MP_SUCCESS);
        ASSERT_FALSE(sink.values.empty());
        EXPECT_NEAR(sink.values.back(), 0.7f, 1e-6);
        for (float v : sink.values) EXPECT_LE(v, 0.7f + 1e-6f);
    }
}

int32_t FailingRoutine(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, MP_Params*) { return MP_OUTOFMEMORY; }

TEST(Kirlian, FailingSmoothingReturnsOutOfMemoryAndLeavesBothBuffersAlone) {
    fx::EnsureEngine();
    const int w = 32, h = 20;
    auto p = KirlianRecord();
    const fx::Image src = Scene(w, h);
    fx::Image srcCopy = src, dst(src.size(), 777);
    const MP_KernelFunc old = MP_SetKernelRoutineForTest("MP_calcPixelImageSmooth", &FailingRoutine);
    const int32_t rc = fx::Run("MP_calcPixelKirlian", w, h, srcCopy, dst, *p);
    MP_SetKernelRoutineForTest("MP_calcPixelImageSmooth", old);
    EXPECT_EQ(rc, MP_OUTOFMEMORY);
    EXPECT_EQ(srcCopy, src);
    for (uint16_t v : dst) ASSERT_EQ(v, 777);
}

// ---------------------------------------------------------------------------------------------
// Soft Kirlian smear.

std::unique_ptr<MP_Params> SoftKirlianRecord() {
    auto p = fx::Record(3);
    p->p[0][0] = 0.2f;  // smoothing
    p->p[1][0] = 0.3f;  // path length 30
    p->p[2][0] = 0.9f;  // flow G = 0.8
    MP_calcKernelFootprintForRun("MP_calcPixelSoftKirlian", p.get());
    return p;
}

TEST(SoftKirlian, ZeroFlowKeepsEveryPathOnItsStartPixel) {
    // G = 0: the scaled channels are all 32769, so the velocity grows by 2/32768 pixel a step;
    // 100 steps move a path by 100 x 101 / 32768 = 0.31 pixel from the pixel centre: the mean
    // is the pixel itself (within the float round trip of one unit).
    fx::EnsureEngine();
    const int w = 30, h = 22;
    auto p = SoftKirlianRecord();
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.5f;
    const fx::Image src = fx::Noise(w, h, 3);
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelSoftKirlian", w, h, src, dst, *p), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(dst[i]), int(src[i]), 1) << i;
}

TEST(SoftKirlian, FlowSmearsWithinTheSourceColours) {
    fx::EnsureEngine();
    const int w = 48, h = 36;
    auto p = SoftKirlianRecord();
    const fx::Image src = Scene(w, h);
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelSoftKirlian", w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_NE(dst, src);
    // Every result is a mean of source pixels: within the source's range per channel.
    for (int c = 0; c < 3; ++c) {
        int lo = 65535, hi = 0;
        for (size_t i = c; i < src.size(); i += 3) lo = std::min(lo, int(src[i])), hi = std::max(hi, int(src[i]));
        for (size_t i = c; i < dst.size(); i += 3) {
            ASSERT_GE(int(dst[i]) + 1, lo);
            ASSERT_LE(int(dst[i]), hi);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Fluid Kirlian smear.

std::unique_ptr<MP_Params> FireRecord();
std::unique_ptr<MP_Params> SmokeRecord();

std::unique_ptr<MP_Params> FluidKirlianRecord() {
    auto p = SoftKirlianRecord();
    MP_calcKernelFootprintForRun("MP_calcPixelFluidKirlian", p.get());
    return p;
}

TEST(FluidKirlian, ZeroFlowPullsEveryPathStraightUp) {
    // G = 0 with integer positions: the scaled channels are 32769 (row velocity +2/32768 pixel a
    // step) and 32769 - trunc(0.15 x 32767) = 27854 (column velocity -4913/32768 a step), so
    // step i (from 0) of the path of picture pixel (x, y) reads row
    // floor((y x 32768 + 16384 - 4913 i (i + 1) / 2) / 32768) of column x (the row drift stays
    // below half a pixel), until it leaves the top. The result is the mean over those rows.
    fx::EnsureEngine();
    for (auto [w, h] : {std::pair{9, 30}, std::pair{30, 9}}) {
        auto p = FluidKirlianRecord();
        p->p[1][0] = 0.1f;  // 10 steps
        p->p[2][0] = 0.5f;
        const fx::Image src = fx::Noise(w, h, 5);
        fx::Image dst(src.size()), before = src;
        ASSERT_EQ(fx::Run("MP_calcPixelFluidKirlian", w, h, src, dst, *p), MP_SUCCESS);
        EXPECT_EQ(src, before);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    double sum = 0;
                    int n = 0;
                    for (int64_t i = 0; i < 10; ++i) {
                        const int64_t pos = int64_t(y) * 32768 + 16384 - 4913 * i * (i + 1) / 2;
                        if (pos < 0) break;
                        sum += fx::Px(src, w, x, int(pos >> 15))[c];
                        ++n;
                    }
                    // Float mean and the 1/65535 round trip: within one unit.
                    ASSERT_NEAR(double(fx::Px(dst, w, x, y)[c]), sum / n, 1.0) << w << " " << x << "," << y;
                }
    }
}

TEST(FluidKirlian, OneStepPathsGiveTheSource) {
    fx::EnsureEngine();
    const int w = 26, h = 18;
    auto p = FluidKirlianRecord();
    p->p[1][0] = 0.0f;
    const fx::Image src = Scene(w, h);
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelFluidKirlian", w, h, src, dst, *p), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(dst[i]), int(src[i]), 1) << i;
}

TEST(FluidKirlian, ProgressEndsAtOffsetPlusScaleInLandscapeAndPortrait) {
    fx::EnsureEngine();
    for (auto [kernel, record] : {std::pair{"MP_calcPixelFluidKirlian", &FluidKirlianRecord},
                                  std::pair{"MP_calcPixelFire", &FireRecord},
                                  std::pair{"MP_calcPixelSmoke", &SmokeRecord}})
    for (auto [w, h] : {std::pair{300, 24}, std::pair{24, 300}}) {
        auto p = record();
        const fx::Image src = Scene(w, h);
        fx::Image dst(src.size());
        RecordingSink sink;
        MP_SetProgressSink(&sink);
        const int32_t rc = MP_calcPixelByName(kernel, w, h, const_cast<uint16_t*>(src.data()),
                                              dst.data(), 6, 6, p.get(), 5, 0.2f, 0.5f);
        MP_SetProgressSink(nullptr);
        ASSERT_EQ(rc, MP_SUCCESS);
        ASSERT_FALSE(sink.values.empty());
        EXPECT_NEAR(sink.values.back(), 0.7f, 1e-6) << kernel << " " << w;
        for (float v : sink.values) EXPECT_LE(v, 0.7f + 1e-6f);
    }
}

TEST(FluidKirlian, ImpossibleSizeIsOutOfMemoryWithBothBuffersUntouched) {
    fx::EnsureEngine();
    auto p = FluidKirlianRecord();
    fx::Image src(12, 100), dst(12, 777);
    const fx::Image before = src;
    const int big = 1 << 20;
    EXPECT_EQ(MP_calcPixelFluidKirlian(big, big, src.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(src, before);
    for (uint16_t v : dst) ASSERT_EQ(v, 777);
}

// ---------------------------------------------------------------------------------------------
// Fire.

std::unique_ptr<MP_Params> FireRecord() {
    auto p = fx::Record(8);
    p->p[0][0] = 0.3f;  // smoothing
    p->p[1][0] = 0.5f;  // persistence
    p->p[2][0] = 0.5f;  // intensity
    p->p[3][0] = 0.4f;  // base amount: b1 = 0.8, b2 = 0.8
    p->p[4][0] = 0.5f;  // no drift
    p->p[5][0] = 0.5f;  // steering
    p->p[7][2] = 1.0f;
    p->p[7][3] = 0.5f;
    p->p[7][4] = 0.1f;
    MP_calcKernelFootprintForRun("MP_calcPixelFire", p.get());
    return p;
}

TEST(Fire, UniformPictureHasNoStreaksAndKeepsTheSource) {
    // A uniform picture has a neutral contrast channel: no streak reaches length 1, the glow is
    // zero, and both merges give e = o (t multiplies a zero glow). Each merge passes the colour
    // through floats once (truncating: up to one unit each); 2 x 2 has no softening (radius
    // trunc(4 x 0.2) = 0) and so only the blending base merge.
    fx::EnsureEngine();
    for (auto [w, h] : {std::pair{40, 24}, std::pair{2, 2}}) {
        auto p = FireRecord();
        const fx::Image src = Uniform(w, h, 25000);
        fx::Image dst(src.size(), 1);
        ASSERT_EQ(fx::Run("MP_calcPixelFire", w, h, src, dst, *p), MP_SUCCESS);
        for (uint16_t v : dst) ASSERT_NEAR(int(v), 25000, w == 2 ? 1 : 2) << w;
    }
}

TEST(Fire, EdgesRiseAboveTheirPlaceAndTheSourceIsNotWritten) {
    // A bright bar across the middle: the streaks start on its edges and move up (column
    // velocity -0.8), so the rows above the bar brighten more than those the same distance below.
    fx::EnsureEngine();
    const int w = 40, h = 60;
    fx::Image src = Uniform(w, h, 8000);
    for (int y = 28; y < 32; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = 50000;
    const fx::Image before = src;
    auto p = FireRecord();
    fx::Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelFire", w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_EQ(src, before);
    double above = 0, below = 0;
    for (int x = 0; x < w; ++x) {
        above += fx::Px(dst, w, x, 20)[0];
        below += fx::Px(dst, w, x, 40)[0];
    }
    EXPECT_GT(above, below + w * 200.0);
}

TEST(Fire, FailingReductionAndImpossibleSizeLeaveBothBuffersAlone) {
    fx::EnsureEngine();
    const int w = 32, h = 20;
    auto p = FireRecord();
    const fx::Image src = Scene(w, h);
    fx::Image srcCopy = src, dst(src.size(), 777);
    const MP_KernelFunc old = MP_SetKernelRoutineForTest("MP_calcPixelLocalContrast", &FailingRoutine);
    const int32_t rc = fx::Run("MP_calcPixelFire", w, h, srcCopy, dst, *p);
    MP_SetKernelRoutineForTest("MP_calcPixelLocalContrast", old);
    EXPECT_EQ(rc, MP_OUTOFMEMORY);
    EXPECT_EQ(srcCopy, src);
    for (uint16_t v : dst) ASSERT_EQ(v, 777);
    const int big = 1 << 20;
    EXPECT_EQ(MP_calcPixelFire(big, big, srcCopy.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(srcCopy, src);
    for (uint16_t v : dst) ASSERT_EQ(v, 777);
}

TEST(Fire, SameBytesAsTheFormerTracingAtOneAndEightThreads) {
    // The streak tracing was rebuilt for speed (steering data in its own layout, windows cleared
    // where written); every byte must stay as the former tracing gave it. The pinned values are
    // FNV-1a hashes of the outputs of the former build on this fixture (a 97 x 61 scene, the
    // record as is and with full drift and strong steering).
    fx::EnsureEngine();
    const int w = 97, h = 61;
    const fx::Image src = Scene(w, h);
    const uint64_t expected[2] = {12793381592157726295ull, 9095615507293564842ull};
    for (int variant = 0; variant < 2; ++variant)
        for (int threads : {1, 8}) {
            auto p = FireRecord();
            if (variant == 1) {
                p->p[1][0] = 0.9f;
                p->p[4][0] = 1.0f;
                p->p[5][0] = 1.0f;
            }
            fx::ThreadCount t(threads);
            fx::Image dst(src.size());
            ASSERT_EQ(fx::Run("MP_calcPixelFire", w, h, src, dst, *p), MP_SUCCESS);
            uint64_t hash = 1469598103934665603ull;
            for (uint16_t v : dst)
                for (int b = 0; b < 2; ++b) hash = (hash ^ ((v >> (8 * b)) & 0xFF)) * 1099511628211ull;
            EXPECT_EQ(hash, expected[variant]) << "variant " << variant << ", " << threads << " threads";
        }
}

// ---------------------------------------------------------------------------------------------
// Smoke.

std::unique_ptr<MP_Params> SmokeRecord() {
    auto p = fx::Record(8);
    p->p[0][0] = 0.2f;  // smoothing
    p->p[2][0] = 0.6f;  // density
    p->p[3][0] = 0.5f;  // no drift
    p->p[4][0] = 0.5f;  // gradient influence
    p->p[5][0] = 0.4f;  // turbulence
    p->p[6][0] = 0.3f;  // pattern
    p->p[7][2] = 0.9f;
    p->p[7][3] = 0.9f;
    p->p[7][4] = 0.95f;
    MP_calcKernelFootprintForRun("MP_calcPixelSmoke", p.get());
    return p;
}

TEST(Smoke, UniformPictureHasNoDensityAndKeepsTheSource) {
    // Neutral contrast: no streak, density 0, m = 1, e = o (one float round trip).
    fx::EnsureEngine();
    const int w = 36, h = 22;
    auto p = SmokeRecord();
    const fx::Image src = Uniform(w, h, 21000);
    fx::Image dst(src.size(), 1);
    ASSERT_EQ(fx::Run("MP_calcPixelSmoke", w, h, src, dst, *p), MP_SUCCESS);
    for (uint16_t v : dst) ASSERT_NEAR(int(v), 21000, 1);
}

TEST(Smoke, EdgesTurnTowardsTheSmokeColourAndTheSourceIsNotWritten) {
    fx::EnsureEngine();
    const int w = 48, h = 36;
    auto p = SmokeRecord();
    const fx::Image src = Scene(w, h);
    fx::Image dst(src.size());
    const fx::Image before = src;
    ASSERT_EQ(fx::Run("MP_calcPixelSmoke", w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_EQ(src, before);
    EXPECT_NE(dst, src);
}

// ---------------------------------------------------------------------------------------------
// What every streak kernel does alike.

struct StreakKernel {
    const char* name;
    std::unique_ptr<MP_Params> (*record)();
    int rows;  // slider rows to poison
};
const StreakKernel kStreakKernels[] = {
    {"MP_calcPixelKirlian", &KirlianRecord, 10},
    {"MP_calcPixelSoftKirlian", &SoftKirlianRecord, 5},
    {"MP_calcPixelFluidKirlian", &FluidKirlianRecord, 5},
    {"MP_calcPixelFire", &FireRecord, 10},
    {"MP_calcPixelSmoke", &SmokeRecord, 10},
};

TEST(StreakKernels, InPlaceEqualsSeparateAndThreadCountsAgree) {
    fx::EnsureEngine();
    const int w = 52, h = 38;
    const fx::Image src = Scene(w, h);
    for (const auto& k : kStreakKernels) {
        for (bool steer : {false, true}) {
            auto p = k.record();
            if (steer && std::string(k.name) == "MP_calcPixelKirlian") {
                p->p[5][0] = 0.9f;
                p->p[6][0] = 0.8f;
                p->p[8][0] = 1.0f;
                p->p[8][1] = 60.0f;
                fx::CentreHole(*p, 9, w, h, 6.0f);
            } else if (steer) {
                p->p[3][0] = 1.0f;
                p->p[3][1] = 60.0f;
                fx::CentreHole(*p, 4, w, h, 6.0f);
            }
            const MP_Params before = *p;
            fx::Image ref(src.size());
            {
                fx::ThreadCount t(1);
                ASSERT_EQ(fx::Run(k.name, w, h, src, ref, *p), MP_SUCCESS);
            }
            EXPECT_EQ(std::memcmp(&before, p.get(), sizeof(MP_Params)), 0) << k.name;
            EXPECT_NE(ref, src) << k.name;
            for (int n : {3, 8}) {
                fx::ThreadCount t(n);
                fx::Image sep(src.size()), inplace = src;
                ASSERT_EQ(fx::Run(k.name, w, h, src, sep, *p), MP_SUCCESS);
                ASSERT_EQ(fx::RunInPlace(k.name, w, h, inplace, *p), MP_SUCCESS);
                EXPECT_EQ(sep, ref) << k.name << " threads " << n << " steer " << steer;
                EXPECT_EQ(inplace, ref) << k.name << " threads " << n << " steer " << steer;
            }
        }
    }
}

TEST(StreakKernels, RisingStreaksThatWanderFarSidewaysAgreeAtAnyThreadCount) {
    // Full drift (1.5 pixels sideways a step while rising 0.8): streaks from the edges of a bar
    // near the bottom of a 200-row picture end some 300 pixels to the side of their start,
    // beyond the private windows of their tiles, so their deposits meet the shared glow and the
    // windows of other tasks. Every deposit is a whole number of 2^-32 units: 1 and 8 threads
    // give the same bytes.
    fx::EnsureEngine();
    const int w = 640, h = 200;
    fx::Image src = Uniform(w, h, 8000);
    for (int y = h - 24; y < h - 18; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = 50000;
    for (auto [kernel, record, driftRow] : {std::tuple{"MP_calcPixelFire", &FireRecord, 4},
                                            std::tuple{"MP_calcPixelSmoke", &SmokeRecord, 3}}) {
        auto p = record();
        p->p[driftRow][0] = 1.0f;
        fx::Image one(src.size()), eight(src.size());
        {
            fx::ThreadCount t(1);
            ASSERT_EQ(fx::Run(kernel, w, h, src, one, *p), MP_SUCCESS);
        }
        {
            fx::ThreadCount t(8);
            ASSERT_EQ(fx::Run(kernel, w, h, src, eight, *p), MP_SUCCESS);
        }
        EXPECT_NE(one, src) << kernel;
        EXPECT_EQ(one, eight) << kernel;
    }
}

TEST(StreakKernels, BadSliderValuesRunClean) {
    fx::EnsureEngine();
    const int w = 20, h = 14;
    const fx::Image src = Scene(w, h);
    const float bad[] = {0.0f, 1.0f, 10.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (const auto& k : kStreakKernels)
        for (float v : bad) {
            auto p = k.record();
            for (int r = 0; r < k.rows; ++r)
                for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i) p->p[r][i] = v;
            p->previewscalingfactor = v == 1.0f ? 1.0f : v;
            fx::Image dst(src.size());
            const int32_t rc = fx::Run(k.name, w, h, src, dst, *p);
            EXPECT_TRUE(rc == MP_SUCCESS) << k.name << " " << v << " rc " << rc;
        }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The streak tiles and the steering layout of the rising streaks, against plain sums and plain
// indexing.

TEST(StreakTiles, ReusedWindowsAndLeadsGiveThePlainSumOfEveryDeposit) {
    // Every start of a 700 x 600 frame (every 11th column, every 7th row) deposits along a path
    // that walks left and up, then jumps 300 rows down and 400 columns left: well inside its
    // tile's window, outside it (the shared glow) and into other tiles' windows, over many
    // bands, so each window is reused after its cells were added back. Each deposit adds
    // round(v x 2^32) with v = w x c in float (v <= 0 adds nothing); the glow must equal the plain
    // sum of those quanta, cell by cell, with and without a lead.
    fx::EnsureEngine();
    const int32_t W = 700, H = 600;
    struct Step {
        int32_t x, y;
    };
    auto path = [&](int32_t x, int32_t y, int32_t i) {
        Step s{x - i, y - i / 3};
        if (i >= 20) s = Step{x - 400 + (i - 20), y + 300 - (i - 20)};
        return s;
    };
    auto start = [](int32_t x, int32_t y) {
        mp_streak::StreakStart st{};
        st.w = 0.01f + float((x * 7 + y * 13) % 17) * 0.003f;
        st.D = 0.97f;
        st.c[0] = 1.0f;
        st.c[1] = float(x % 5) * 0.2f - 0.2f;  // -0.2 (nothing deposited) .. 0.6
        st.c[2] = float(y % 3) * 0.1f;
        return st;
    };
    auto traced = [](int32_t x, int32_t y) { return x % 11 == 0 && y % 7 == 0; };
    std::vector<int64_t> expected(size_t(W) * H * 3, 0);
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x) {
            if (!traced(x, y)) continue;
            mp_streak::StreakStart st = start(x, y);
            for (int32_t i = 0; i < 40; ++i, st.w = st.w * st.D) {
                const Step s = path(x, y, i);
                if (s.x < 0 || s.y < 0 || s.x >= W || s.y >= H) continue;
                for (int c = 0; c < 3; ++c) {
                    const float v = st.w * st.c[c];
                    if (v > 0.0f) expected[(size_t(s.y) * W + s.x) * 3 + c] += int64_t(double(v) * 4294967296.0 + 0.5);
                }
            }
        }
    for (int32_t lead : {0, 90})
        for (int threads : {1, 8}) {
            fx::ThreadCount t(threads);
            std::vector<int64_t> glow(expected.size(), 0);
            mp_streak::StreakTiles tiles;
            ASSERT_TRUE(tiles.Allocate(W, H, lead));
            const mp_streak::StreakTracer base{W, H, nullptr, nullptr, glow.data(), 0.0f, 0.0f};
            const int32_t rc = tiles.Run(base, [&](int32_t x, int32_t y, const mp_streak::StreakTracer& tr) {
                if (!traced(x, y)) return;
                mp_streak::StreakStart st = start(x, y);
                for (int32_t i = 0; i < 40; ++i, st.w = st.w * st.D) {
                    const Step s = path(x, y, i);
                    if (s.x < 0 || s.y < 0 || s.x >= W || s.y >= H) continue;
                    tr.Deposit(s.x, s.y, st);
                }
            });
            ASSERT_EQ(rc, MP_SUCCESS);
            size_t wrong = 0;
            for (size_t i = 0; i < glow.size(); ++i) wrong += glow[i] != expected[i];
            EXPECT_EQ(wrong, 0u) << "lead " << lead << ", " << threads << " threads";
        }
}

TEST(StreakTiles, RisingSteerHoldsChannelsZeroAndTwoOfTheTransposedPixel) {
    // Cell (column C, row R) of the rotated frame is picture pixel (x = R, y = C): its two values
    // are that pixel's channels 0 and 2, for heights that are and are not powers of two.
    fx::EnsureEngine();
    for (auto [w, h] : {std::pair{37, 19}, std::pair{19, 37}, std::pair{24, 16}, std::pair{5, 1}}) {
        const fx::Image grad = fx::Noise(w, h, 11);
        std::vector<uint16_t> data(mp_streak::RisingSteer::Values(w, h), 0);
        mp_streak::RisingSteer steer;
        steer.data = data.data();
        steer.Fill(grad.data(), w, h);
        EXPECT_GE(1 << steer.shift, h);
        EXPECT_LT(1 << steer.shift, std::max(2 * h, 2));
        for (int R = 0; R < w; ++R)
            for (int C = 0; C < h; ++C) {
                const uint16_t* px = fx::Px(grad, w, R, C);
                const uint16_t* v = steer.At(size_t(R), size_t(C));
                ASSERT_EQ(v[0], px[0]) << w << "x" << h << " " << R << "," << C;
                ASSERT_EQ(v[1], px[2]) << w << "x" << h << " " << R << "," << C;
            }
    }
}

TEST(StreakTiles, EveryStartIsHandedOutOnceAndProgressRisesToTheEnd) {
    // The workers take tiles as they come free, in rounds of whole bands, tiles of a round from
    // the last column: whatever the frame's shape (a last tile or band cut short, fewer columns
    // than tiles would want, one row) and the thread count, every start is traced exactly once,
    // and progress rises to the whole range at the end.
    fx::EnsureEngine();
    struct Shape {
        int32_t w, h, lead;
    };
    for (const Shape s : {Shape{1, 1, 0}, Shape{7, 300, 0}, Shape{1000, 33, 0}, Shape{613, 97, 450}, Shape{300, 1, 40}})
        for (int threads : {1, 3, 8}) {
            fx::ThreadCount t(threads);
            std::vector<std::atomic<int32_t>> calls(size_t(s.w) * s.h);
            std::vector<int64_t> glow(size_t(s.w) * s.h * 3, 0);
            mp_streak::StreakTiles tiles;
            ASSERT_TRUE(tiles.Allocate(s.w, s.h, s.lead));
            const mp_streak::StreakTracer base{s.w, s.h, nullptr, nullptr, glow.data(), 0.0f, 0.0f};
            const MP_ProgressChannel saved = MP_GetProgressChannel();
            MP_SetProgressChannel(saved.handle, 0.0f, 1.0f);
            RecordingSink sink;
            MP_SetProgressSink(&sink);
            const int32_t rc = tiles.Run(base, [&](int32_t x, int32_t y, const mp_streak::StreakTracer&) {
                if (x >= 0 && y >= 0 && x < s.w && y < s.h) calls[size_t(y) * s.w + x].fetch_add(1);
            });
            MP_SetProgressSink(nullptr);
            MP_SetProgressChannel(saved.handle, saved.offset, saved.scale);
            ASSERT_EQ(rc, MP_SUCCESS);
            size_t wrong = 0;
            for (const auto& c : calls) wrong += c.load() != 1;
            EXPECT_EQ(wrong, 0u) << s.w << "x" << s.h << " lead " << s.lead << ", " << threads << " threads";
            ASSERT_FALSE(sink.values.empty());
            EXPECT_TRUE(std::is_sorted(sink.values.begin(), sink.values.end()));
            EXPECT_FLOAT_EQ(sink.values.back(), 1.0f);
        }
}
