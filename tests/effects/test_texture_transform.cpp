// The texture transform against a double-precision reference of its mapping, on a square ramp
// (red rises along x, green along y: each output pixel tells where it was sampled).
#include <limits>

#include "EffectsTestUtil.h"
#include "engine/effects/TextureTransform.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int N = 65;  // square texture, centre (32.5, 32.5)

struct Args {
    float angle = 0.5f, twist = 0.5f, scale = 0.0f, cx = 0.5f, cy = 0.5f;
    int tiled = 0;
};

fx::Image Transform(const fx::Image& src, const Args& a, int w = N, int h = N) {
    fx::Image dst(src.size(), 1);
    EXPECT_EQ(MP_MT_TransformTexture(w, h, src.data(), dst.data(), a.angle, a.twist, a.scale, a.cx, a.cy, a.tiled),
              MP_SUCCESS);
    return dst;
}

// Reference source position of destination pixel (x, y).
std::pair<double, double> RefPos(const Args& a, double x, double y, int w = N, int h = N) {
    const double alpha = (a.angle - 0.75) * 2 * kPi, tau = ((1.0 - a.twist) - 0.5) * 0.01;
    const double cx = a.cx * w, cy = a.cy * h, dx = x - cx, dy = y - cy;
    const double r = std::sqrt(dx * dx + dy * dy) * 0.9995 / (a.scale + 1.0);
    const double th = std::atan2(dy, dx) + alpha + r * tau;
    return {cx - r * std::sin(th), cy + r * std::cos(th)};
}

// Every pixel whose reference position is clearly inside reads the ramp there (position
// tolerance 0.01 px: the sine table steps by 1e-4 rad at most 46 px out), every pixel clearly
// outside is black. Returns the number of black pixels.
int Check(const char* what, const fx::Image& dst, const Args& a) {
    const double slopeR = 60000.0 / (N - 1), slopeG = 58000.0 / (N - 1);
    int blackCount = 0;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            auto [sx, sy] = RefPos(a, x, y);
            const uint16_t* d = fx::Px(dst, N, x, y);
            const double m = 0.02;
            if (sx < -m || sy < -m || sx > N + m || sy > N + m) {
                EXPECT_EQ(d[0] + d[1] + d[2], 0) << what << " " << x << "," << y;
                ++blackCount;
                continue;
            }
            if (sx < m || sy < m || sx > N - 1 - m || sy > N - 1 - m) continue;
            EXPECT_NEAR(d[0], 2000 + slopeR * sx, slopeR * 0.01 + 3) << what << " " << x << "," << y;
            EXPECT_NEAR(d[1], 3000 + slopeG * sy, slopeG * 0.01 + 3) << what << " " << x << "," << y;
        }
    return blackCount;
}

class TextureTransform : public ::testing::Test {
protected:
    void SetUp() override { fx::EnsureEngine(); }
    fx::Image ramp = fx::Ramp(N, N);
};

TEST_F(TextureTransform, MappingsAgainstTheReference) {
    struct Case {
        const char* what;
        Args a;
    };
    Args identity;
    Args quarter;
    quarter.angle = 0.75f;
    Args quarterBack;
    quarterBack.angle = 0.25f;
    Args spiral;
    spiral.twist = 0.0f;
    Args zoomed;
    zoomed.angle = 0.6f;
    zoomed.scale = 1.0f;
    zoomed.cx = 0.3f;
    zoomed.cy = 0.7f;
    const Case cases[] = {{"identity", identity}, {"quarter turn", quarter}, {"quarter turn back", quarterBack},
                          {"spiral", spiral}, {"zoomed off centre", zoomed}};
    for (const Case& c : cases) Check(c.what, Transform(ramp, c.a), c.a);
}

TEST_F(TextureTransform, QuarterTurnsMoveTheAxes) {
    // angle 0.75: destination (x, y) reads (cx - 0.9995 dy, cy + 0.9995 dx); at the centre row
    // red is constant and green follows x.
    Args a;
    a.angle = 0.75f;
    const fx::Image q = Transform(ramp, a);
    const uint16_t* left = fx::Px(q, N, 2, 32);
    const uint16_t* right = fx::Px(q, N, 62, 32);
    EXPECT_NEAR(left[0], right[0], 20);
    EXPECT_LT(left[1] + 40000, right[1]);
    a.angle = 0.25f;  // the other way: green falls along x
    const fx::Image b = Transform(ramp, a);
    EXPECT_GT(fx::Px(b, N, 2, 32)[1], fx::Px(b, N, 62, 32)[1] + 40000);
}

TEST_F(TextureTransform, CornersAreBlackClampedAndRepeatTheTextureTiled) {
    Args a;
    a.angle = 0.625f;  // 45 degrees
    const fx::Image clamped = Transform(ramp, a);
    EXPECT_GT(Check("45 degrees", clamped, a), 4 * 100);  // four black corners
    for (auto [x, y] : {std::pair{0, 0}, {N - 1, 0}, {0, N - 1}, {N - 1, N - 1}})
        EXPECT_EQ(fx::Px(clamped, N, x, y)[0], 0);
    a.tiled = 1;
    const fx::Image tiled = Transform(ramp, a);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            auto [sx, sy] = RefPos(a, x, y);
            // The wrapped position; its red is the ramp there (away from the seam).
            double wx = std::fmod(sx, double(N)), wy = std::fmod(sy, double(N));
            if (wx < 0) wx += N;
            if (wy < 0) wy += N;
            const uint16_t* d = fx::Px(tiled, N, x, y);
            EXPECT_GT(d[0], 0);
            if (wx < 0.05 || wx > N - 1.05 || wy < 0.05 || wy > N - 1.05) continue;
            EXPECT_NEAR(d[0], 2000 + 60000.0 / (N - 1) * wx, 12) << x << "," << y;
        }
    // Inside the picture both give the same samples.
    for (int y = 28; y < 37; ++y)
        for (int x = 28; x < 37; ++x)
            for (int c = 0; c < 3; ++c) EXPECT_EQ(fx::Px(tiled, N, x, y)[c], fx::Px(clamped, N, x, y)[c]);
}

TEST_F(TextureTransform, InPlaceAndThreadCountsGiveTheSameBytes) {
    const int w = 45, h = 150;
    const fx::Image noise = fx::Noise(w, h, 31);
    for (int tiled : {0, 1}) {
        Args a;
        a.angle = 0.37f;
        a.twist = 0.2f;
        a.scale = 0.3f;
        a.tiled = tiled;
        fx::Image ref(noise.size());
        {
            fx::ThreadCount t(1);
            ASSERT_EQ(MP_MT_TransformTexture(w, h, noise.data(), ref.data(), a.angle, a.twist, a.scale, 0.5f, 0.5f, tiled),
                      MP_SUCCESS);
        }
        for (int threads : {3, 8}) {
            fx::ThreadCount t(threads);
            fx::Image same = noise;
            ASSERT_EQ(MP_MT_TransformTexture(w, h, same.data(), same.data(), a.angle, a.twist, a.scale, 0.5f, 0.5f, tiled),
                      MP_SUCCESS);
            EXPECT_EQ(same, ref) << threads << " threads, tiled " << tiled;
        }
    }
}

TEST_F(TextureTransform, FailuresLeaveTheDestinationAlone) {
    fx::Image small(6 * 6 * 3, 77);
    const fx::Image untouched = small;
    // No memory for a work buffer of 2^40 pixels.
    EXPECT_EQ(MP_MT_TransformTexture(1 << 20, 1 << 20, ramp.data(), small.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0),
              MP_OUTOFMEMORY);
    EXPECT_EQ(small, untouched);
    // A stopped run copies nothing.
    MP_UI_SetAbort(1);
    const int32_t rc = MP_MT_TransformTexture(6, 6, ramp.data(), small.data(), 0.7f, 0.5f, 0.0f, 0.5f, 0.5f, 0);
    MP_UI_SetAbort(0);
    EXPECT_EQ(rc, MP_ABORTED);
    EXPECT_EQ(small, untouched);
    EXPECT_EQ(MP_MT_TransformTexture(6, 6, nullptr, small.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_TransformTexture(6, 6, ramp.data(), nullptr, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_TransformTexture(0, 6, ramp.data(), small.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0), MP_SUCCESS);
    EXPECT_EQ(small, untouched);
}

TEST_F(TextureTransform, NonFiniteArgumentsCountAsNeutral) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const fx::Image neutral = Transform(ramp, Args{});
    fx::Image dst(ramp.size());
    ASSERT_EQ(MP_MT_TransformTexture(N, N, ramp.data(), dst.data(), nan, inf, nan, nan, -inf, 0), MP_SUCCESS);
    EXPECT_EQ(dst, neutral);
    // A scale of -1 (zoom 0) is limited, not divided by.
    ASSERT_EQ(MP_MT_TransformTexture(N, N, ramp.data(), dst.data(), 0.5f, 0.5f, -1.0f, 0.5f, 0.5f, 1), MP_SUCCESS);
}

}  // namespace
