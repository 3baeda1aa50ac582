// Stencil circles, the variation view, the best-match search, the clamped 16-bit blur and the
// smoothing brush, against values worked out by hand (exact integers unless a tolerance is
// stated).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/blocks/Tables.h"
#include "painter/engine/PatchBrush.h"
#include "painter/engine/Stencil.h"
#include "painter/engine/StencilRadius.h"
#include "painter/engine/StencilRect.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// RGB48 picture whose every sample differs from its neighbours.
std::vector<uint16_t> Ramp(int w, int h) {
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) img[(size_t(y) * w + x) * 3 + c] = uint16_t(x * 300 + y * 7 + c);
    return img;
}

// Smooth random colour texture (sums of a few random waves per channel).
std::vector<uint16_t> Texture(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> f(0.05f, 0.6f), ph(0.0f, 6.28f);
    std::vector<uint16_t> img(size_t(w) * h * 3);
    float fx[3][4], fy[3][4], p[3][4];
    for (auto* a : {fx, fy, p})
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 4; ++k) a[c][k] = a == p ? ph(rng) : f(rng);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                float v = 0.0f;
                for (int k = 0; k < 4; ++k) v += std::sin(fx[c][k] * x + fy[c][k] * y + p[c][k]);
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(32767.0f + 8000.0f * v);
            }
    return img;
}

const uint16_t* Px(const std::vector<uint16_t>& img, int w, int x, int y) {
    return &img[(size_t(y) * w + x) * 3];
}

class StencilEngine : public ::testing::Test {
protected:
    void SetUp() override {
        MP_InitStencilMatchTable();
        saved = MP_GetStencilSearchValues();
    }
    void TearDown() override { MP_SetStencilSearchValues(saved); }
    MP_StencilSearchValues saved{};
};

// ---- Circles ------------------------------------------------------------------------------

// 97 x 61, radius 0.05: R = 3.05, target centre (29, 30), source centre (67, 30). Weights
// trunc(4096 (1 - (d2 / R^2)^2)): d2 1 -> 4048, 2 -> 3906, 4 -> 3338, 5 -> 2912, 8 -> 1066,
// 9 -> 262; d2 >= 10 lies outside.
TEST_F(StencilEngine, CircleCentreTakesTheSourceAndTheRimStays) {
    const int w = 97, h = 61;
    std::vector<uint16_t> dst(size_t(w) * h * 3, 1000), src(size_t(w) * h * 3, 60000);
    MP_StencilApplyCircle(0.3f, 0.5f, 0.05f, 0.7f, 0.5f, w, h, dst.data(), src.data());
    struct Case { int dx, dy, value; } cases[] = {
        {0, 0, 60000}, {1, 0, 59308}, {1, 1, 57263}, {0, -2, 49081}, {2, 1, 42945},
        {-2, 2, 16354}, {3, 0, 4773}, {0, -3, 4773}, {3, 1, 1000}, {2, -3, 1000}, {4, 0, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Px(dst, w, 29 + c.dx, 30 + c.dy)[1], c.value) << c.dx << "," << c.dy;
    int changed = 0;
    for (size_t i = 0; i < dst.size(); i += 3) changed += dst[i] != 1000;
    EXPECT_EQ(changed, 29);  // the lattice points with d2 <= 9: 1 + 4 + 4 + 4 + 8 + 4 + 4
}

TEST_F(StencilEngine, CircleRangeEndsAreAppliedAndBadCirclesSkipped) {
    const int w = 97, h = 61;
    const std::vector<uint16_t> src = Ramp(w, h);
    struct Case { float tx, ty, r, sx, sy; bool changes; } cases[] = {
        {1.0f, 0.5f, 0.05f, 0.5f, 0.5f, true},    // centre one column beyond the last
        {0.5f, 0.0f, 0.05f, 0.5f, 0.5f, true},
        {1.01f, 0.5f, 0.05f, 0.5f, 0.5f, false},
        {0.5f, kNaN, 0.05f, 0.5f, 0.5f, false},
        {0.5f, 0.5f, 0.05f, -0.1f, 0.5f, false},
        {0.5f, 0.5f, kNaN, 0.2f, 0.5f, false},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> dst = src;
        float tx = c.tx, ty = c.ty, r = c.r, sx = c.sx, sy = c.sy;
        MP_StencilApplyCircles(1, &tx, &ty, &r, &sx, &sy, w, h, dst.data(), src.data());
        EXPECT_EQ(dst != src, c.changes) << c.tx << " " << c.ty << " " << c.sx;
    }
    // At 1.0 the innermost column changed is the last one (the target centre lies at x = 97).
    std::vector<uint16_t> dst = src;
    MP_StencilApplyCircle(1.0f, 0.5f, 0.05f, 0.5f, 0.5f, w, h, dst.data(), src.data());
    EXPECT_EQ(Px(dst, w, 96, 30)[0], (Px(src, w, 47, 30)[0] * 4048u + Px(src, w, 96, 30)[0] * 48u) >> 12);
    // A hostile radius is held to 0.05: no pixel beyond 3.05 of the centre changes.
    dst = src;
    MP_StencilApplyCircle(0.5f, 0.5f, 1e30f, 0.2f, 0.5f, w, h, dst.data(), src.data());
    EXPECT_EQ(Px(dst, w, 48 + 4, 30)[0], Px(src, w, 52, 30)[0]);
    EXPECT_NE(Px(dst, w, 48 + 3, 30)[0], Px(src, w, 51, 30)[0]);
    EXPECT_EQ(MP_StencilApplyCircle(0.5f, 0.5f, 0.05f, 0.5f, 0.5f, w, h, nullptr, src.data()), MP_ZEROPOINTER);
    // count 0 and null arrays leave the picture as it was.
    dst = src;
    float a = 0.5f;
    MP_StencilApplyCircles(0, &a, &a, &a, &a, &a, w, h, dst.data(), src.data());
    MP_StencilApplyCircles(1, &a, nullptr, &a, &a, &a, w, h, dst.data(), src.data());
    EXPECT_EQ(dst, src);
}

// Circle 0 copies x = 70 onto x = 30; circle 1 copies x = 30 onto x = 50. Applied in place,
// circle 1 carries circle 0's copy on; applied to a copy with the input as source, it does not.
TEST_F(StencilEngine, OverlappingCirclesInPlaceCopyWhatEarlierOnesChanged) {
    const int w = 97, h = 61;
    const std::vector<uint16_t> input = Ramp(w, h);
    const float tx[2] = {30.5f / 97, 50.5f / 97}, ty[2] = {0.5f, 0.5f}, r[2] = {0.05f, 0.05f};
    const float sx[2] = {70.5f / 97, 30.5f / 97}, sy[2] = {0.5f, 0.5f};
    std::vector<uint16_t> inPlace = input, copied = input;
    MP_StencilApplyCircles(2, tx, ty, r, sx, sy, w, h, inPlace.data(), inPlace.data());
    MP_StencilApplyCircles(2, tx, ty, r, sx, sy, w, h, copied.data(), input.data());
    EXPECT_EQ(Px(inPlace, w, 50, 30)[0], Px(input, w, 70, 30)[0]);
    EXPECT_EQ(Px(copied, w, 50, 30)[0], Px(input, w, 30, 30)[0]);
}

// 97 x 61: n = int(0.05 x 61) = 3 around (int(97 tx), int(61 ty)), clipped to the picture; the
// radius is held to 0.009..0.05 (0.009 x 61 = 0.55: the centre alone).
TEST_F(StencilEngine, TargetRectOfACircle) {
    struct Case { float tx, ty, r; SStencilRect rect; } cases[] = {
        {0.3f, 0.5f, 0.05f, {26, 27, 33, 34}},
        {1.0f, 0.5f, 0.05f, {94, 27, 97, 34}},
        {0.0f, 0.0f, 0.05f, {0, 0, 4, 4}},
        {0.3f, 0.5f, 1e30f, {26, 27, 33, 34}},
        {0.3f, 0.5f, 0.0f, {29, 30, 30, 31}},
        {0.3f, 0.5f, 0.02f, {28, 29, 31, 32}},  // 1.22 -> 1
        {1.01f, 0.5f, 0.05f, {0, 0, 0, 0}},
        {0.3f, kNaN, 0.05f, {0, 0, 0, 0}},
        {0.3f, 0.5f, kNaN, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const SStencilRect r = MP_StencilTargetRect(c.tx, c.ty, c.r, 97, 61);
        EXPECT_EQ((std::array<int, 4>{r.x0, r.y0, r.x1, r.y1}),
                  (std::array<int, 4>{c.rect.x0, c.rect.y0, c.rect.x1, c.rect.y1}))
            << c.tx << " " << c.ty << " " << c.r;
    }
    EXPECT_TRUE(MP_StencilTargetRect(0.5f, 0.5f, 0.05f, 0, 61).Empty());
}

// Three overlapping circles (1 and 2 cross the cuts at x = 30 and y = 31): inside a rectangle the
// limited call gives exactly the whole call's pixels and leaves every pixel outside as it was;
// the four quarters one after another give the whole call's picture.
TEST_F(StencilEngine, CirclesInARectMatchTheWholeCallThereAndNothingElse) {
    const int w = 97, h = 61;
    const std::vector<uint16_t> input = Ramp(w, h);
    const float tx[3] = {0.3f, 0.33f, 0.7f}, ty[3] = {0.5f, 0.52f, 0.2f}, r[3] = {0.05f, 0.05f, 0.03f};
    const float sx[3] = {0.7f, 0.1f, 0.5f}, sy[3] = {0.5f, 0.3f, 0.8f};
    std::vector<uint16_t> whole = input;
    MP_StencilApplyCircles(3, tx, ty, r, sx, sy, w, h, whole.data(), input.data());
    const SStencilRect rects[] = {{0, 0, 30, 31}, {30, 0, 97, 31}, {0, 31, 30, 61}, {30, 31, 97, 61},
                                  {28, 29, 33, 33}, {-5, -5, 200, 200}};
    std::vector<uint16_t> quarters = input;
    for (int k = 0; k < 6; ++k) {
        const SStencilRect& q = rects[k];
        std::vector<uint16_t> part = input;
        MP_StencilApplyCirclesInRect(3, tx, ty, r, sx, sy, w, h, q, part.data(), input.data());
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inside = x >= q.x0 && x < q.x1 && y >= q.y0 && y < q.y1;
                for (int c = 0; c < 3; ++c)
                    wrong += Px(part, w, x, y)[c] != (inside ? Px(whole, w, x, y) : Px(input, w, x, y))[c];
            }
        EXPECT_EQ(wrong, 0) << "rect " << k;
        if (k < 4) MP_StencilApplyCirclesInRect(3, tx, ty, r, sx, sy, w, h, q, quarters.data(), input.data());
    }
    EXPECT_EQ(quarters, whole);
    EXPECT_NE(whole, input);
}

TEST_F(StencilEngine, ClampedRecordsStayInRangeAndNaNGivesTheDefault) {
    SStencilCircleData d;
    d.radius = 0.2f;
    d.dstx = -3.0;
    d.srcy = 7.0;
    d.findbestmatch = 5;
    const SStencilCircleData c = MP_StencilClampCircle(d);
    EXPECT_FLOAT_EQ(c.radius, 0.05f);
    EXPECT_EQ(c.dstx, 0.0);
    EXPECT_EQ(c.srcy, 1.0);
    EXPECT_EQ(c.findbestmatch, 1);
    d.radius = 0.001f;
    EXPECT_FLOAT_EQ(MP_StencilClampCircle(d).radius, 0.009f);
    d.srcx = std::nan("");
    const SStencilCircleData n = MP_StencilClampCircle(d);
    EXPECT_FLOAT_EQ(n.radius, 0.025f);
    EXPECT_EQ(n.dstx, 0.5);
    EXPECT_EQ(n.srcx, 0.5);
}

// ---- Search preset and rays ---------------------------------------------------------------

TEST_F(StencilEngine, QualityPresetsAndValuesThatKeepThePreset) {
    struct Case { int quality, samples; float outer, density; } cases[] = {
        {0, 3, 1.0f, 0.2f}, {1, 5, 1.0f, 0.25f}, {2, 7, 1.0f, 0.3f}, {3, 9, 1.1f, 0.35f},
        {4, 11, 1.2f, 0.4f}, {100, 3, 1.0f, 0.2f}, {-7, 3, 1.0f, 0.2f},
    };
    for (const Case& c : cases) {
        MP_UI_SetStencilQuality(2);
        MP_UI_SetStencilQuality(c.quality);
        const MP_StencilSearchValues v = MP_GetStencilSearchValues();
        EXPECT_EQ(v.circleSize, c.samples) << c.quality;
        EXPECT_FLOAT_EQ(v.innerFactor, 0.75f);
        EXPECT_FLOAT_EQ(v.outerFactor, c.outer);
        EXPECT_FLOAT_EQ(v.rayDensity, c.density);
    }
    for (int q : {5, 50, 99, 101}) {
        MP_UI_SetStencilQuality(3);
        MP_UI_SetStencilQuality(q);
        EXPECT_EQ(MP_GetStencilSearchValues().circleSize, 9) << q;
    }
}

// Quality 0, radius 0.025 on 1000 x 800: rp = 20, rays = 2 pi 0.2 20 = 25.13 -> 25 rays of 3
// samples at 20, 17.5 and 15 pixels; ray 0 points down (sin 0, cos 1).
TEST_F(StencilEngine, RayTemplateOfTheLowestQuality) {
    MP_UI_SetStencilQuality(0);
    const SStencilRays r = MP_StencilBuildRays(800 * 0.025f, MP_GetStencilSearchValues());
    EXPECT_EQ(r.rays, 25);
    EXPECT_EQ(r.samples, 3);
    EXPECT_NEAR(r.exact, 25.13f, 0.01f);
    EXPECT_EQ(r.dy[0], 20);
    EXPECT_EQ(r.dy[1], 17);
    EXPECT_EQ(r.dy[2], 15);
    EXPECT_EQ(r.dx[0], 0);
    // A quarter turn later (ray 6.28 of 25.13 -> ray 6 at 85.9 degrees) the ray points right.
    EXPECT_EQ(r.dx[6 * 3], 19);
    EXPECT_EQ(r.dy[6 * 3], 1);
}

// ---- Search -------------------------------------------------------------------------------

// A texture with the neighbourhood of (120, 60) planted around the target (40, 60): the search
// finds the planted place (0.75, 0.5) exactly, at every quality and thread count.
TEST_F(StencilEngine, PlantedCopyIsFoundAtEveryThreadCountParallel) {
    const int w = 160, h = 120;
    std::vector<uint16_t> img = Texture(w, h, 7);
    for (int dy = -9; dy <= 9; ++dy)
        for (int dx = -9; dx <= 9; ++dx)
            for (int c = 0; c < 3; ++c)
                img[(size_t(60 + dy) * w + 40 + dx) * 3 + c] = Px(img, w, 120 + dx, 60 + dy)[c];
    const float tx = 0.25f, ty = 0.5f, r = 0.05f;
    const int savedThreads = MP_UI_GetThreadCount();
    for (int q : {0, 1, 4})
        for (int t : {1, 3, 8}) {
            MP_SetThreadCount(t);
            MP_UI_SetStencilQuality(q);
            float x = 0, y = 0;
            ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &tx, &ty, &r, w, h, img.data(), &x, &y), MP_SUCCESS);
            EXPECT_FLOAT_EQ(x, 0.75f) << "quality " << q << " threads " << t;
            EXPECT_FLOAT_EQ(y, 0.5f) << "quality " << q << " threads " << t;
        }
    MP_SetThreadCount(savedThreads);
}

// Without a planted copy the answer (ties and all) is the same at 1, 3 and 8 workers, and the
// source disc stays inside the picture and clear of the exclusion discs of every circle.
TEST_F(StencilEngine, SearchAnswerDoesNotDependOnTheThreadCountParallel) {
    const int w = 131, h = 97;
    const std::vector<uint16_t> img = Texture(w, h, 11);
    const float tx[3] = {0.3f, 0.6f, 0.8f}, ty[3] = {0.4f, 0.5f, 0.2f}, r[3] = {0.04f, 0.05f, 0.03f};
    const int savedThreads = MP_UI_GetThreadCount();
    MP_UI_SetStencilQuality(1);
    float first[2] = {-5, -5};
    for (int t : {1, 3, 8}) {
        MP_SetThreadCount(t);
        float x = 0, y = 0;
        ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 3, 1, tx, ty, r, w, h, img.data(), &x, &y), MP_SUCCESS);
        if (t == 1) {
            first[0] = x;
            first[1] = y;
        }
        EXPECT_EQ(x, first[0]) << t;
        EXPECT_EQ(y, first[1]) << t;
    }
    MP_SetThreadCount(savedThreads);
    const float px = std::round(first[0] * w), py = std::round(first[1] * h), rp = 0.05f * h;
    EXPECT_GE(px - std::floor(rp), 0.0f);
    EXPECT_LT(px + std::floor(rp), float(w));
    for (int i = 0; i < 3; ++i) {
        const float d = std::hypot(px - std::floor(tx[i] * w), py - std::floor(ty[i] * h));
        EXPECT_GE(d + 1e-3f, (r[i] + 0.05f + 1.0f / h) * h) << "circle " << i;
    }
}

// The whole scan worked out one centre at a time, as the search defines it: every centre whose
// disc (trunc(rp) to each side) lies inside and that no circle's exclusion disc covers; the
// target's rays with every sample inside; of those, the rays whose outer sample lies inside
// around the centre; per sample |dR| + |dG| + |dB| + 256 x the match-table distance; the ray
// sums added in ray order in float; the lowest error below the cap of a centre that differs
// everywhere wins, ties to the first centre in row order.
struct SReferenceAnswer {
    int x = -1, y = -1;
};
SReferenceAnswer ReferenceSearch(const std::vector<uint16_t>& img, int w, int h, int count, int index,
                                 const float* tx, const float* ty, const float* radius) {
    const MP_StencilSearchValues preset = MP_GetStencilSearchValues();
    const float r = radius[index], rp = float(std::min(w, h)) * r;
    const SStencilRays rays = MP_StencilBuildRays(rp, preset);
    const int S = rays.samples, tr = int(rp);
    std::vector<uint8_t> mask(size_t(w) * h, 0);
    for (int i = 0; i < count; ++i)
        MP_StencilMarkExclusionDisc(tx[i], ty[i], radius[i] + r + 1.0f / float(std::min(w, h)), w, h, mask.data());
    const int32_t* table = MP_GetStencilMatchTable();
    auto entry = [&](int x, int y) {
        const uint16_t* p = Px(img, w, x, y);
        return table[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)];
    };
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };
    const int Tx = int(float(w) * tx[index]), Ty = int(float(h) * ty[index]);
    std::vector<int> used;
    for (int a = 0; a < rays.rays; ++a) {
        bool all = true;
        for (int j = 0; j < S; ++j) all = all && inside(Tx + rays.dx[size_t(a) * S + j], Ty + rays.dy[size_t(a) * S + j]);
        if (all) used.push_back(a);
    }
    const float cap = rays.exact * float(S) * 3.0f * 65535.0f;
    SReferenceAnswer best;
    float bestError = 0.0f;
    for (int y = tr; y + tr < h; ++y)
        for (int x = tr; x + tr < w; ++x) {
            if (mask[size_t(y) * w + x]) continue;
            float C = 0.0f;
            int compared = 0;
            for (int a : used) {
                if (!inside(x + rays.dx[size_t(a) * S], y + rays.dy[size_t(a) * S])) continue;
                int64_t sum = 0;
                for (int j = 0; j < S; ++j) {
                    const int ox = rays.dx[size_t(a) * S + j], oy = rays.dy[size_t(a) * S + j];
                    const uint16_t* t = Px(img, w, Tx + ox, Ty + oy);
                    const uint16_t* c = Px(img, w, x + ox, y + oy);
                    const int32_t et = entry(Tx + ox, Ty + oy), ec = entry(x + ox, y + oy);
                    sum += std::abs(int(t[0]) - int(c[0])) + std::abs(int(t[1]) - int(c[1])) +
                           std::abs(int(t[2]) - int(c[2]));
                    for (int shift : {16, 8, 0}) sum += 256 * std::abs((et >> shift & 255) - (ec >> shift & 255));
                }
                C += float(sum);
                ++compared;
            }
            if (compared == 0 || !(C < cap)) continue;
            if (best.x < 0 || C < bestError) {
                best = {x, y};
                bestError = C;
            }
        }
    return best;
}

// The search against the scan above on a textured picture with a flat band, where many centres
// tie at error 0 and the first one in row order must win: targets in the band, inside the
// texture, at the picture's edge and corner (centres near the edge compare fewer rays), with
// two other circles' exclusion discs; qualities 0, 1 and 4, one and eight workers. Exact.
TEST_F(StencilEngine, SearchAnswerIsTheLowestErrorOfTheWholeScanParallel) {
    const int w = 203, h = 131;
    std::vector<uint16_t> img = Texture(w, h, 5);
    for (int y = 20; y < 110; ++y)
        for (int x = 140; x < 200; ++x)
            for (int c = 0; c < 3; ++c) img[(size_t(y) * w + x) * 3 + c] = uint16_t(21000 + 9000 * c);
    struct Case {
        float tx, ty, r;
        int quality;
    } cases[] = {{0.83f, 0.5f, 0.03f, 1}, {0.83f, 0.5f, 0.03f, 4}, {0.3f, 0.45f, 0.05f, 0}, {0.3f, 0.45f, 0.05f, 1},
                 {0.02f, 0.6f, 0.04f, 4}, {1.0f, 1.0f, 0.05f, 1}, {0.5f, 0.03f, 0.009f, 0}};
    const int savedThreads = MP_UI_GetThreadCount();
    for (const Case& c : cases) {
        MP_UI_SetStencilQuality(c.quality);
        const float tx[3] = {c.tx, 0.4f, 0.6f}, ty[3] = {c.ty, 0.7f, 0.3f}, r[3] = {c.r, 0.03f, 0.02f};
        for (int count : {1, 3}) {
            const SReferenceAnswer want = ReferenceSearch(img, w, h, count, 0, tx, ty, r);
            ASSERT_GE(want.x, 0);
            for (int t : {1, 8}) {
                MP_SetThreadCount(t);
                float x = 0, y = 0;
                ASSERT_EQ(MP_StencilFindBestMatch(1.0f, count, 0, tx, ty, r, w, h, img.data(), &x, &y), MP_SUCCESS);
                EXPECT_EQ(x, float(want.x) / float(w))
                    << "target " << c.tx << "," << c.ty << " quality " << c.quality << " circles " << count << " threads " << t;
                EXPECT_EQ(y, float(want.y) / float(h))
                    << "target " << c.tx << "," << c.ty << " quality " << c.quality << " circles " << count << " threads " << t;
            }
        }
    }
    MP_SetThreadCount(savedThreads);
}

TEST_F(StencilEngine, SearchRefusals) {
    const int w = 40, h = 30;
    const std::vector<uint16_t> img = Texture(w, h, 3);
    struct Case { float tx, ty, r; int count, index, code; } cases[] = {
        {1.01f, 0.5f, 0.05f, 1, 0, -3},
        {0.5f, kNaN, 0.05f, 1, 0, -3},
        {0.5f, 0.5f, kNaN, 1, 0, -3},
        {0.5f, 0.5f, 0.05f, 1, 1, -3},
        {0.5f, 0.5f, 0.05f, 1, -1, -3},
        {0.5f, 0.5f, 0.05f, 0, 0, -3},
        {0.5f, 0.5f, 0.05f, 5000, 0, -3},
    };
    for (const Case& c : cases) {
        std::vector<float> tx(5000, c.tx), ty(5000, c.ty), r(5000, c.r);
        float x = 9, y = 9;
        EXPECT_EQ(MP_StencilFindBestMatch(1.0f, c.count, c.index, tx.data(), ty.data(), r.data(), w, h,
                                          img.data(), &x, &y),
                  c.code);
        EXPECT_EQ(x, -1.0f);
        EXPECT_EQ(y, -1.0f);
    }
    // The target at 1.0 is accepted (its rays on the picture's side are compared).
    const float one = 1.0f, half = 0.5f, rr = 0.05f;
    float x = 9, y = 9;
    const std::vector<uint16_t> big = Texture(160, 120, 3);
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &one, &half, &rr, 160, 120, big.data(), &x, &y), MP_SUCCESS);
    EXPECT_LT(x, 1.0f - 0.05f * 120 / 160);
    // Null pointers leave the outputs untouched.
    x = 9;
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &one, nullptr, &rr, w, h, img.data(), &x, &y), MP_ZEROPOINTER);
    EXPECT_EQ(x, 9.0f);
    // Every pixel of a 4 x 4 picture is some circle's target: nothing is admissible.
    std::vector<float> gx, gy, gr;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            gx.push_back(i / 4.0f);
            gy.push_back(j / 4.0f);
            gr.push_back(0.009f);
        }
    const std::vector<uint16_t> tiny = Texture(4, 4, 1);
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 16, 5, gx.data(), gy.data(), gr.data(), 4, 4, tiny.data(), &x, &y), -3);
    EXPECT_EQ(x, -1.0f);
    // A shrunken search (scale 0) still answers inside the picture.
    EXPECT_EQ(MP_StencilFindBestMatch(0.0f, 1, 0, &half, &half, &rr, w, h, img.data(), &x, &y), MP_SUCCESS);
    EXPECT_GE(x, 0.0f);
    EXPECT_LT(x, 1.0f);
}

TEST_F(StencilEngine, ExclusionDiscIsStrictAndClipped) {
    std::vector<uint8_t> m(10 * 10, 0);
    // R = 0.2 x 10 = 2 around (5, 5): j^2 < 4 - i^2.
    ASSERT_EQ(MP_StencilMarkExclusionDisc(0.5f, 0.5f, 0.2f, 10, 10, m.data()), 0);
    int marked = 0;
    for (uint8_t v : m) marked += v;
    EXPECT_EQ(marked, 9);  // rows -1..1 with columns -1..1 (i = +-2 leaves j^2 < 0)
    EXPECT_EQ(m[5 * 10 + 5], 1);
    EXPECT_EQ(m[5 * 10 + 7], 0);
    std::fill(m.begin(), m.end(), 0);
    MP_StencilMarkExclusionDisc(0.0f, 0.0f, 0.2f, 10, 10, m.data());
    EXPECT_EQ(m[0] + m[1] + m[10] + m[11], 4);
    EXPECT_EQ(MP_StencilMarkExclusionDisc(0.5f, 0.5f, 0.2f, 10, 10, nullptr), MP_ZEROPOINTER);
}

// ---- Variation view -----------------------------------------------------------------------

TEST_F(StencilEngine, VariationOfAFlatPictureIsUniformAndADustSpotStandsOut) {
    const int w = 97, h = 61;
    std::vector<uint16_t> flat(size_t(w) * h * 3, 30000);
    ASSERT_EQ(MP_StencilVariation(0.0f, w, h, flat.data(), flat.data()), MP_SUCCESS);
    for (uint16_t v : flat) ASSERT_EQ(v, flat[0]);
    std::vector<uint16_t> spot(size_t(w) * h * 3, 30000);
    for (int c = 0; c < 3; ++c) spot[(size_t(30) * w + 40) * 3 + c] = 2000;
    ASSERT_EQ(MP_StencilVariation(0.5f, w, h, spot.data(), spot.data()), MP_SUCCESS);
    // The contrast around the blurred spot is the brightest part; the spot itself (2000 keeps
    // only 6/256 of its value) is the darkest pixel.
    size_t best = 0, worst = 0;
    for (size_t i = 0; i < spot.size(); i += 3) {
        if (spot[i] > spot[best]) best = i;
        if (spot[i] < spot[worst]) worst = i;
    }
    const int bx = int(best / 3 % w), by = int(best / 3 / w);
    EXPECT_LE(std::abs(bx - 40), 8);
    EXPECT_LE(std::abs(by - 30), 8);
    EXPECT_GT(spot[best], Px(spot, w, 5, 5)[0]);
    EXPECT_EQ(worst, (size_t(30) * w + 40) * 3);
    EXPECT_EQ(MP_StencilVariation(0.5f, w, h, nullptr, spot.data()), MP_ZEROPOINTER);
}

TEST_F(StencilEngine, VariationIsTheSameAtEveryThreadCountParallel) {
    const int w = 97, h = 61;
    const std::vector<uint16_t> img = Texture(w, h, 5);
    const int saved = MP_UI_GetThreadCount();
    std::vector<uint16_t> first;
    for (int t : {1, 3, 8}) {
        MP_SetThreadCount(t);
        std::vector<uint16_t> out(img.size());
        ASSERT_EQ(MP_StencilVariation(0.7f, w, h, img.data(), out.data()), MP_SUCCESS);
        if (first.empty()) first = out;
        EXPECT_EQ(out, first) << t;
    }
    MP_SetThreadCount(saved);
}

// ---- Clamped box blur ---------------------------------------------------------------------

MP_Params BlurParams(float total, float passes) {
    MP_Params p{};
    p.p[0][0] = total;
    p.p[1][0] = passes;
    return p;
}

TEST(StencilPatchBlur, FlatPlaneKeepsItsValue) {
    // Two passes of radius 3: each output the mean 7000 / 7 = 1000 (the plain 16-bit
    // reciprocal, ((7000 >> 8) x 9362) >> 8, would give 987 and 950 after a pass).
    for (uint16_t value : {1000, 32769, 65535}) {
        std::vector<uint16_t> plane(13 * 7, value);
        const MP_Params p = BlurParams(6, 2);
        ASSERT_EQ(MP_BlurUnsignedShortPatch(13, 7, plane.data(), plane.data(), 2, 2, &p), 0);
        for (uint16_t v : plane) ASSERT_EQ(v, value);
    }
}

TEST(StencilPatchBlur, WorkedRowsAndRadiusAboveTheWidth) {
    // One row: a spike of 7000 spreads to 1000 over the seven windows that hold it.
    std::vector<uint16_t> row(11, 0);
    row[5] = 7000;
    const MP_Params p = BlurParams(3, 1);
    ASSERT_EQ(MP_BlurUnsignedShortPatch(11, 1, row.data(), row.data(), 2, 2, &p), 0);
    const std::vector<uint16_t> spread = {0, 0, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 0, 0};
    EXPECT_EQ(row, spread);
    // Radius 10 on a row of 4 becomes 3: window of x = 0 is 4 x 4000 -> 2286, of x = 3 4000 -> 571.
    std::vector<uint16_t> four = {4000, 0, 0, 0};
    const MP_Params wide = BlurParams(10, 1);
    ASSERT_EQ(MP_BlurUnsignedShortPatch(4, 1, four.data(), four.data(), 2, 2, &wide), 0);
    EXPECT_EQ(four[0], 2286);
    EXPECT_EQ(four[3], 571);
    // Unsigned: 60000 is not read as a negative number (radius 3 on width 3 becomes 2).
    std::vector<uint16_t> high(9, 60000);
    high[0] = 50000;
    ASSERT_EQ(MP_BlurUnsignedShortPatch(3, 3, high.data(), high.data(), 2, 2, &p), 0);
    // Row 0 horizontally: x = 2 sees 50000 + 4 x 60000 -> 58000; vertically 58000 x 3 + 60000 x 2.
    EXPECT_EQ(high[2], 58800);
}

TEST(StencilPatchBlur, HostileArguments) {
    std::vector<uint16_t> plane(12, 500);
    plane[3] = 9;
    const std::vector<uint16_t> before = plane;
    struct Case { float total, passes; int bytes, code; } cases[] = {
        {kNaN, 2, 2, 0}, {6, kNaN, 2, 0}, {-6, 2, 2, 0}, {6, 0, 2, 0}, {2, 3, 2, 0}, {6, 2, 4, -99},
    };
    for (const Case& c : cases) {
        const MP_Params p = BlurParams(c.total, c.passes);
        EXPECT_EQ(MP_BlurUnsignedShortPatch(4, 3, plane.data(), plane.data(), c.bytes, 2, &p), c.code);
        EXPECT_EQ(plane, before) << c.total << " " << c.passes;
    }
    const MP_Params many = BlurParams(1e9f, 1e9f);
    EXPECT_EQ(MP_BlurUnsignedShortPatch(4, 3, plane.data(), plane.data(), 2, 2, &many), 0);
    EXPECT_EQ(MP_BlurUnsignedShortPatch(4, 3, nullptr, plane.data(), 2, 2, &many), MP_ZEROPOINTER);
}

// ---- Smoothing brush ----------------------------------------------------------------------

class StencilPatchBrush : public ::testing::Test {
protected:
    void SetUp() override {
        mode = MP_GetBrushShapeMode();
        pano = MP_UI_GetDeGhostPanorama();
    }
    void TearDown() override {
        MP_SetBrushShapeMode(mode);
        MP_UI_SetDeGhostPanorama(pano);
    }
    int mode = 0, pano = 0;
};

// A checkerboard of 0 and 2000 blurs to about 1000, so a pixel changes exactly where the shape
// gives it a positive weight. Brush radius 8 (h = 8) at (40, 40) of an 81 x 81 map.
TEST_F(StencilPatchBrush, ShapesByTable) {
    const int w = 81;
    std::vector<int16_t> board(size_t(w) * w);
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) board[size_t(y) * w + x] = int16_t(((x + y) & 1) ? 2000 : 0);
    struct Offset { int dx, dy; };
    struct Case { int mode; std::vector<Offset> changed, kept; } cases[] = {
        {0, {{0, 0}, {-7, 0}, {7, 0}, {0, -7}, {3, 5}}, {{-8, 0}, {8, 0}, {0, 8}, {0, -8}, {6, 6}}},
        {1, {{-7, -7}, {7, 7}, {0, 0}}, {{-8, 0}, {8, 0}, {0, 8}}},
        {2, {{-8, -8}, {7, 7}}, {{8, 0}, {0, 8}, {-9, 0}}},
        {3, {{7, 0}, {3, 4}, {0, -7}}, {{4, 4}, {8, 0}, {-5, -3}}},
        {4, {{0, 3}, {7, 0}, {-7, -3}}, {{0, 4}, {0, 5}, {8, 0}}},
        {5, {{3, 0}, {0, 7}, {-3, -7}}, {{4, 0}, {5, 0}, {0, 8}}},
        {6, {{0, -4}, {3, -1}, {7, 3}}, {{1, -4}, {4, -1}, {0, 4}, {0, -5}}},
        {7, {{8, -4}, {1, 3}, {0, 3}}, {{2, 3}, {0, 4}, {0, -5}}},
        {8, {{0, 0}, {7, 0}, {-7, 0}}, {{0, 1}, {0, 2}, {8, 0}}},
        {9, {{0, 0}, {0, 7}, {0, -7}}, {{1, 0}, {2, 0}, {0, 8}}},
        {10, {}, {{0, 0}, {1, 1}}},
    };
    MP_UI_SetDeGhostPanorama(0);
    for (const Case& c : cases) {
        std::vector<int16_t> map = board;
        MP_SetBrushShapeMode(c.mode);
        MP_ExtractPatchAroundPoint(w, w, 40.5f, 40.5f, map.data(), 8.0f);
        for (const Offset& o : c.changed) {
            const size_t i = size_t(40 + o.dy) * w + 40 + o.dx;
            EXPECT_NE(map[i], board[i]) << "mode " << c.mode << " " << o.dx << "," << o.dy;
        }
        for (const Offset& o : c.kept) {
            const size_t i = size_t(40 + o.dy) * w + 40 + o.dx;
            EXPECT_EQ(map[i], board[i]) << "mode " << c.mode << " " << o.dx << "," << o.dy;
        }
    }
}

// Mode 0 blends fully at the centre; mode 3 tapers over the radius: at (7, 0) the weight is
// 0.5 (1 - 7/8) = 0.0625, so 2000 becomes about 2000 - 0.0625 x 1000 = 1937.5.
TEST_F(StencilPatchBrush, CentreWeightAndDiamondTaper) {
    const int w = 81;
    std::vector<int16_t> board(size_t(w) * w);
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) board[size_t(y) * w + x] = int16_t(((x + y) & 1) ? 2000 : 0);
    std::vector<int16_t> map = board;
    MP_SetBrushShapeMode(0);
    MP_ExtractPatchAroundPoint(w, w, 40.0f, 40.0f, map.data(), 8.0f);
    EXPECT_NEAR(map[size_t(40) * w + 40], 1000, 30);
    map = board;
    MP_SetBrushShapeMode(3);
    MP_ExtractPatchAroundPoint(w, w, 40.0f, 40.0f, map.data(), 8.0f);
    EXPECT_NEAR(map[size_t(40) * w + 47], 1937, 4);  // 40 + 47 odd: a 2000 pixel
}

TEST_F(StencilPatchBrush, PanoramaTakesColumnsFromTheOtherSide) {
    const int w = 81, h = 41;
    std::vector<int16_t> board(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 60; x < w; ++x) board[size_t(y) * w + x] = 20000;
    MP_SetBrushShapeMode(2);
    std::vector<int16_t> map = board;
    MP_UI_SetDeGhostPanorama(1);
    MP_ExtractPatchAroundPoint(w, h, 2.0f, 20.0f, map.data(), 4.0f);
    EXPECT_GT(map[size_t(20) * w + 0], 0);
    map = board;
    MP_UI_SetDeGhostPanorama(0);
    MP_ExtractPatchAroundPoint(w, h, 2.0f, 20.0f, map.data(), 4.0f);
    EXPECT_EQ(map[size_t(20) * w + 0], 0);
}

TEST_F(StencilPatchBrush, HostileArgumentsChangeNothingOrStayInTheMap) {
    const int w = 21;
    std::vector<int16_t> map(size_t(w) * w, 100);
    map[5] = -300;
    const std::vector<int16_t> before = map;
    MP_SetBrushShapeMode(2);
    for (float r : {0.0f, -4.0f, kNaN}) MP_ExtractPatchAroundPoint(w, w, 10, 10, map.data(), r);
    MP_ExtractPatchAroundPoint(w, w, kNaN, 10, map.data(), 4);
    MP_ExtractPatchAroundPoint(w, w, 1e30f, 10, map.data(), 4);
    MP_ExtractPatchAroundPoint(w, w, 10, 10, nullptr, 4);
    EXPECT_EQ(map, before);
    // A radius 0 in mode 0 changes nothing (no column in the row's span).
    MP_SetBrushShapeMode(0);
    MP_ExtractPatchAroundPoint(w, w, 10, 10, map.data(), 0.5f);
    EXPECT_EQ(map, before);
    // A huge radius covers at most the whole map, every value between the old extremes.
    MP_SetBrushShapeMode(2);
    MP_ExtractPatchAroundPoint(w, w, 10, 10, map.data(), 1e30f);
    for (int16_t v : map) {
        EXPECT_GE(v, -300);
        EXPECT_LE(v, 100);
    }
}

}  // namespace

namespace {

// ---- Callers with larger circles ----------------------------------------------------------

// The upper radius a caller names is held to 0.009..0.1; NaN falls back to the painter's 0.05.
TEST_F(StencilEngine, CallerRadiusLimitIsHeldToTheEngineRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { float asked, cap; } cases[] = {
        {0.05f, 0.05f}, {0.06f, 0.06f}, {0.1f, 0.1f}, {0.5f, 0.1f}, {1e30f, 0.1f}, {0.0f, 0.009f}, {-1.0f, 0.009f}, {nan, 0.05f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(MP_StencilRadiusCap(c.asked), c.cap) << c.asked;
}

// 97 x 61, radius 0.1: R = 6.1 with the caller's cap 0.1 (d = 6 still takes weight
// trunc(4096 (1 - (36/37.21)^2)) = 262 of the source, d = 7 stays), R = 3.05 under the
// painter's cap (d = 4 stays).
TEST_F(StencilEngine, ApplyKeepsTheCallersRadius) {
    const int w = 97, h = 61;
    std::vector<uint16_t> src(size_t(w) * h * 3, 60000);
    auto apply = [&](float maxRadius) {
        std::vector<uint16_t> dst(size_t(w) * h * 3, 1000);
        float tx = 29.5f / 97, ty = 30.5f / 61, r = 0.1f, sx = 67.5f / 97, sy = 30.5f / 61;
        MP_StencilApplyCirclesUpTo(maxRadius, 1, &tx, &ty, &r, &sx, &sy, w, h, dst.data(), src.data());
        return dst;
    };
    const std::vector<uint16_t> wide = apply(0.1f), painter = apply(STENCIL_RADIUS_MAX), hostile = apply(1e30f);
    EXPECT_EQ(wide[(size_t(30) * w + 29 + 6) * 3], (60000u * 262 + 1000u * (4096 - 262)) >> 12);
    EXPECT_EQ(wide[(size_t(30) * w + 29 + 7) * 3], 1000);
    EXPECT_EQ(painter[(size_t(30) * w + 29 + 4) * 3], 1000);
    EXPECT_NE(painter[(size_t(30) * w + 29 + 3) * 3], 1000);
    EXPECT_EQ(hostile, wide) << "a hostile cap is held to 0.1";
}

// Around the target (40, 60) of a 160 x 120 texture the ring 9..12 px comes from (120, 60) and
// the disc up to 8 px from (120, 30). Quality 0 samples the ring 0.75..1 of the radius: at
// 0.1 (12 px) the outer copy matches exactly, at 0.05 (6 px) the inner one; the caller's cap
// decides which radius the search uses.
TEST_F(StencilEngine, SearchUsesTheCallersRadiusParallel) {
    const int w = 160, h = 120;
    std::vector<uint16_t> img(size_t(w) * h * 3);
    unsigned s = 12345;
    for (uint16_t& v : img) {
        s = s * 1103515245u + 12345u;
        v = uint16_t(s >> 16);
    }
    auto px = [&](int x, int y) { return img.data() + (size_t(y) * w + x) * 3; };
    for (int dy = -16; dy <= 16; ++dy)
        for (int dx = -16; dx <= 16; ++dx) {
            const bool inner = dx * dx + dy * dy <= 64;
            const uint16_t* from = inner ? px(120 + dx, 30 + dy) : px(120 + dx, 60 + dy);
            std::copy(from, from + 3, px(40 + dx, 60 + dy));
        }
    MP_UI_SetStencilQuality(0);
    const float tx = 0.25f, ty = 0.5f, r = 0.1f;
    float x = 0, y = 0;
    ASSERT_EQ(MP_StencilFindBestMatchUpTo(0.1f, 1.0f, 1, 0, &tx, &ty, &r, w, h, img.data(), &x, &y), MP_SUCCESS);
    EXPECT_FLOAT_EQ(x, 0.75f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &tx, &ty, &r, w, h, img.data(), &x, &y), MP_SUCCESS);
    EXPECT_FLOAT_EQ(x, 0.75f);
    EXPECT_FLOAT_EQ(y, 0.25f) << "the painter's cap holds the radius to 0.05";
}

}  // namespace
