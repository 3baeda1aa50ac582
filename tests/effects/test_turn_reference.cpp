// The rotation and the horizon correction against the straightforward per-pixel turn they were
// first written as: every destination pixel maps to its source position on its own
// (theta = atan2(dy, dx) + alpha + r x twist, the radius and the arc tangent in double rounded to
// single precision, sine and cosine from the 65536-entry table) and takes the 14-bit bilinear
// sample there, black outside. The engine's turn shares the radius and the arc tangent between
// mirrored rows, goes in tiles and shares them out to the workers; none of this may change a
// single byte, so the comparison is exact.
#include <cmath>
#include <cstring>

#include "EffectsTestUtil.h"
#include "engine/blocks/Sampler.h"
#include "engine/effects/EffectsCommon.h"

namespace {

constexpr float kTwoPiF = 6.2831855f;
constexpr float kSineStepsF = 10430.378f;

struct TurnValues {
    float alpha, twist, zoom, cx, cy;
};

// The slider formulas of the two kernels (rows as the operator definitions give them).
TurnValues RotateValues(const MP_Params& p, int w, int h) {
    const float previewScale = std::min(1.0f, std::max(0.01f, p.previewscalingfactor));
    return {((1.0f - p.p[0][0]) - 0.75f) * 2.0f * 3.1415927f, ((1.0f - p.p[1][0]) - 0.5f) * 0.01f / previewScale,
            p.p[2][0] + 1.0f, p.p[3][0] * float(w), p.p[3][1] * float(h)};
}
TurnValues HorizonValues(const MP_Params& p, int w, int h) {
    return {(0.75f - (p.p[0][0] - 0.5f) / 18.0f) * 2.0f * 3.1415927f, 0.0f, p.p[1][0] + 1.0f, p.p[2][0] * float(w),
            p.p[2][1] * float(h)};
}

fx::Image ReferenceTurn(const fx::Image& src, int w, int h, const TurnValues& v) {
    static const std::vector<float> table = [] {
        std::vector<float> t(65536);
        for (int i = 0; i < 65536; ++i)
            t[size_t(i)] = float(std::sin(double(float(i) * (1.0f / 65535.0f) * kTwoPiF)));
        return t;
    }();
    const float q = (1.0f / v.zoom) * 0.9995f;
    fx::Image out(src.size());
    for (int y = 0; y < h; ++y) {
        const float dy = float(y) - v.cy;
        for (int x = 0; x < w; ++x) {
            const float dx = float(x) - v.cx;
            const float r = float(std::sqrt(double(dx * dx + dy * dy))) * q;
            float theta = float(std::atan2(double(dy), double(dx))) + v.alpha;
            if (v.twist != 0.0f) theta = theta + r * v.twist;
            const int32_t k = int32_t(theta * kSineStepsF);  // |theta x steps| stays far below 2^31 here
            const float sx = v.cx - r * table[size_t(k & 0xFFFF)];
            const float sy = v.cy + r * table[size_t((k + 16384) & 0xFFFF)];
            uint16_t* d = &out[(size_t(y) * w + x) * 3];
            if (sx >= 0.0f && sx < float(w) && sy >= 0.0f && sy < float(h))
                MP_tex2D16intBilinearToShort(sx, sy, w, h, src.data(), &d[0], &d[1], &d[2]);
            else
                d[0] = d[1] = d[2] = 0;
        }
    }
    return out;
}

size_t FirstDifference(const fx::Image& a, const fx::Image& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return i / 3;
    return SIZE_MAX;
}

struct Size {
    int w, h;
};

class TurnReference : public ::testing::Test {
protected:
    void SetUp() override { fx::EnsureEngine(); }
};

// Angles 0, 90, 30 and -45 degrees, twist and zoom; centres on a whole or half pixel (mirrored
// rows share their arc tangents), off the pixel grid, and on the picture's edges (no row has
// a partner); odd sizes, one row, one column and a picture of more tiles than one round of
// the workers takes; 1, 3 and 8 threads.
TEST_F(TurnReference, TurnsMatchThePerPixelTurnByteForByteAtAnyThreadCount) {
    struct Case {
        const char* kernel;
        float angle, twist, zoom, cx, cy;
    };
    const Case cases[] = {
        {"MP_calcPixelRotate", 0.5f, 0.5f, 0.0f, 0.5f, 0.5f},          // 0 degrees
        {"MP_calcPixelRotate", 0.75f, 0.5f, 0.0f, 0.5f, 0.5f},         // 90 degrees
        {"MP_calcPixelRotate", 0.583333f, 0.5f, 0.0f, 0.5f, 0.5f},     // 30 degrees
        {"MP_calcPixelRotate", 0.375f, 0.5f, 0.2f, 0.37f, 0.6123f},    // -45 degrees, off the grid
        {"MP_calcPixelRotate", 0.583333f, 0.2f, 0.1f, 0.25f, 0.25f},   // twist
        {"MP_calcPixelRotate", 0.3f, 0.5f, 0.0f, 0.0f, 1.0f},          // centre on the corner
        {"MP_calcPixelRotate", 0.9f, 0.7f, 0.4f, 0.5f, 0.0f},          // centre on the top edge
        {"MP_calcPixelHorizon", 0.8f, 0.0f, 0.1f, 0.5f, 0.5f},
        {"MP_calcPixelHorizon", 0.1f, 0.0f, 0.0f, 0.4f, 0.45f},
    };
    for (const Size s : {Size{97, 61}, Size{61, 97}, Size{64, 48}, Size{1, 7}, Size{9, 1}}) {
        const fx::Image src = fx::Noise(s.w, s.h, 17);
        for (const Case& c : cases) {
            const bool horizon = c.kernel[12] == 'H';
            auto p = fx::TurnRecord(horizon, c.angle, c.twist, c.zoom, c.cx, c.cy);
            const fx::Image ref =
                ReferenceTurn(src, s.w, s.h, horizon ? HorizonValues(*p, s.w, s.h) : RotateValues(*p, s.w, s.h));
            for (int threads : {1, 3, 8}) {
                fx::ThreadCount scope(threads);
                fx::Image dst(src.size(), 4242);
                ASSERT_EQ(fx::Run(c.kernel, s.w, s.h, src, dst, *p), MP_SUCCESS);
                ASSERT_EQ(FirstDifference(dst, ref), SIZE_MAX)
                    << c.kernel << " angle " << c.angle << " centre " << c.cx << "," << c.cy << " " << s.w << "x"
                    << s.h << " threads " << threads;
            }
        }
    }
    // More 64-pixel tiles than one round of a single worker (128): 18 x 9 tiles, mirrored rows
    // about the middle row, in place as well.
    const int W = 1100, H = 520;
    const fx::Image src = fx::Noise(W, H, 5);
    auto p = fx::Record(4);
    p->p[0][0] = 0.583333f;
    p->p[1][0] = 0.45f;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    const fx::Image ref = ReferenceTurn(src, W, H, RotateValues(*p, W, H));
    for (int threads : {1, 8}) {
        fx::ThreadCount scope(threads);
        fx::Image img = src;
        ASSERT_EQ(fx::RunInPlace("MP_calcPixelRotate", W, H, img, *p), MP_SUCCESS);
        EXPECT_EQ(FirstDifference(img, ref), SIZE_MAX) << "in place, threads " << threads;
    }
}

// With blending (half opacity, and a layer mode) the turn runs through the frame's blending
// pass pixel by pixel: any thread count and a run in place give the same bytes, and the
// half-opacity result lies between the source and the plain turn (within 1 unit).
TEST_F(TurnReference, BlendedTurnsAgreeAtAnyThreadCount) {
    const int W = 97, H = 61;
    const fx::Image src = fx::Noise(W, H, 23);
    for (float mode : {0.0f, 3.0f}) {
        auto p = fx::Record(4);
        p->p[0][0] = 0.583333f;
        p->p[1][0] = 0.5f;
        p->p[3][0] = 0.5f;
        p->p[3][1] = 0.5f;
        p->p[4][0] = mode;
        p->p[4][1] = 50.0f;
        fx::Image first;
        for (int threads : {1, 3, 8}) {
            fx::ThreadCount scope(threads);
            fx::Image dst(src.size(), 4242);
            ASSERT_EQ(fx::Run("MP_calcPixelRotate", W, H, src, dst, *p), MP_SUCCESS);
            if (first.empty()) first = dst;
            ASSERT_EQ(FirstDifference(dst, first), SIZE_MAX) << "mode " << mode << " threads " << threads;
            fx::Image img = src;
            ASSERT_EQ(fx::RunInPlace("MP_calcPixelRotate", W, H, img, *p), MP_SUCCESS);
            ASSERT_EQ(FirstDifference(img, first), SIZE_MAX) << "in place, mode " << mode << " threads " << threads;
        }
        if (mode != 0.0f) continue;
        const fx::Image plain = ReferenceTurn(src, W, H, RotateValues(*p, W, H));
        for (size_t i = 0; i < src.size(); ++i) {
            const int lo = std::min(src[i], plain[i]) - 1, hi = std::max(src[i], plain[i]) + 1;
            ASSERT_GE(first[i], lo) << "sample " << i;
            ASSERT_LE(first[i], hi) << "sample " << i;
        }
    }
}

// Where the result is built depends on the buffers: a separate destination is written
// directly, a run in place goes through the engine's scratch block (kept between calls, so it
// may hold another picture's pixels), and a source or destination that is itself the scratch
// block must not be overwritten by the result or freed while it is read. Every arrangement
// gives the per-pixel turn's bytes, plain and blended (half opacity, compared with the plain
// separate run), also for the keystone's shared tiled pass.
TEST_F(TurnReference, SameBytesWhereverSourceAndDestinationLie) {
    const int W = 97, H = 61;
    const size_t bytes = size_t(W) * H * 6;
    const fx::Image src = fx::Noise(W, H, 31);
    auto turn = fx::Record(4);
    turn->p[0][0] = 0.583333f;
    turn->p[1][0] = 0.5f;
    turn->p[3][0] = 0.5f;
    turn->p[3][1] = 0.5f;
    auto blended = std::make_unique<MP_Params>(*turn);
    blended->p[4][1] = 50.0f;
    auto keystone = fx::Record(4);
    keystone->p[0][0] = 0.3f;
    keystone->p[1][0] = 0.6f;
    keystone->p[2][0] = 0.5f;
    keystone->p[3][0] = 0.5f;
    struct Case {
        const char* kernel;
        MP_Params* p;
    };
    const Case cases[] = {{"MP_calcPixelRotate", turn.get()}, {"MP_calcPixelRotate", blended.get()},
                          {"MP_calcPixelTrapez", keystone.get()}};
    const fx::Image turned = ReferenceTurn(src, W, H, RotateValues(*turn, W, H));
    for (const Case& c : cases) {
        fx::Image ref(src.size(), 4242);
        ASSERT_EQ(fx::Run(c.kernel, W, H, src, ref, *c.p), MP_SUCCESS);
        if (c.p == turn.get()) ASSERT_EQ(FirstDifference(ref, turned), SIZE_MAX);
        for (int threads : {1, 8}) {
            fx::ThreadCount scope(threads);
            // In place after a larger picture filled the scratch block with other pixels.
            fx::Image big = fx::Noise(3 * W, 2 * H, 7), img = src;
            ASSERT_EQ(fx::RunInPlace(c.kernel, 3 * W, 2 * H, big, *c.p), MP_SUCCESS);
            ASSERT_EQ(fx::RunInPlace(c.kernel, W, H, img, *c.p), MP_SUCCESS);
            EXPECT_EQ(FirstDifference(img, ref), SIZE_MAX) << c.kernel << " in place, threads " << threads;
            // The scratch block as the picture worked in place, as the source only and as the
            // destination only.
            for (int arrangement = 0; arrangement < 3; ++arrangement) {
                auto* kept = static_cast<uint16_t*>(MP_GetScratchBuffer(bytes));
                ASSERT_NE(kept, nullptr);
                fx::Image other(src.size(), 4242);
                uint16_t* in = arrangement == 2 ? other.data() : kept;
                uint16_t* out = arrangement == 1 ? other.data() : kept;
                std::memcpy(in, src.data(), bytes);
                ASSERT_EQ(MP_calcPixelByName(c.kernel, W, H, in, out, 6, 6, c.p, -1, 0.0f, 1.0f), MP_SUCCESS);
                ASSERT_EQ(std::memcmp(out, ref.data(), bytes), 0)
                    << c.kernel << " arrangement " << arrangement << ", threads " << threads;
                if (arrangement != 0) ASSERT_EQ(std::memcmp(in, src.data(), bytes), 0) << "source written";
            }
        }
    }
}

// A turned row's arc tangents are the library's atan2 in double rounded to single precision,
// bit for bit, however they are computed: rows of half-pixel offsets about a centre on the
// pixel grid (every octant, the diagonals, dx or dy zero, both zero, -0), rows off the grid,
// and offsets up to 2^22. Odd row lengths leave a remainder after the groups of eight.
TEST_F(TurnReference, RowArcTangentsAreTheLibrarysRoundedToSingle) {
    auto expected = [](float dy, float dx) { return float(std::atan2(double(dy), double(dx))); };
    size_t checked = 0;
    std::vector<float> dx, out;
    auto check = [&](float dy) {
        out.assign(dx.size(), 7.0f);
        mp_effects::TurnArcTangents(dy, dx.data(), int32_t(dx.size()), out.data());
        for (size_t i = 0; i < dx.size(); ++i) {
            const float e = expected(dy, dx[i]);
            if (std::memcmp(&e, &out[i], sizeof e) != 0)
                FAIL() << "dy " << dy << " dx " << dx[i] << ": " << out[i] << " instead of " << e;
        }
        checked += dx.size();
    };
    dx.clear();
    for (int i = -1500; i <= 1500; ++i) dx.push_back(0.5f * float(i));  // 3001 values
    dx.push_back(-0.0f);
    for (int j = -700; j <= 700; ++j) check(0.5f * float(j));
    check(-0.0f);
    // Off the grid: a centre at 0.6123 x 2449 rows and 0.37 x 3001 columns.
    const float cx = 0.37f * 3001.0f, cy = 0.6123f * 2449.0f;
    dx.clear();
    for (int x = 0; x < 3001; ++x) dx.push_back(float(x) - cx);
    for (int y = 0; y < 2449; y += 3) check(float(y) - cy);
    // Far offsets.
    dx.clear();
    for (double m = 0.5; m < 4194304.0; m = m * 1.3 + 0.5) {
        dx.push_back(float(m));
        dx.push_back(float(-m));
    }
    for (double y = 0.5; y < 4194304.0; y = y * 1.7 + 0.5) {
        check(float(y));
        check(float(-y));
    }
    EXPECT_GT(checked, size_t(5000000));
}

// The mirrored rows rest on atan2(-y, x) = -atan2(y, x) bit for bit (the C library reduces y
// to |y| and gives the result y's sign). Checked over the half-pixel offsets of pictures up to
// 2000 x 1000 pixels about the centre (about 4 million points, both signs of x, y = 0 with
// its special values) and over a spread of larger offsets up to 2^22.
TEST_F(TurnReference, ArcTangentIsOddInItsFirstArgument) {
    auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    size_t checked = 0;
    for (int j = 0; j <= 2000; ++j) {
        const double y = 0.5 * j;
        for (int i = -1000; i <= 1000; ++i) {
            const double x = 0.5 * i;
            if (!same(std::atan2(-y, x), -std::atan2(y, x))) FAIL() << "y " << y << " x " << x;
            ++checked;
        }
    }
    for (double y = 1.5; y < 4194304.0; y = y * 1.9 + 0.5) {
        for (double m = 0.5; m < 4194304.0; m = m * 1.7 + 0.5) {
            for (double x : {m, -m}) {
                if (!same(std::atan2(-y, x), -std::atan2(y, x))) FAIL() << "y " << y << " x " << x;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, size_t(4000000));
}

}  // namespace
