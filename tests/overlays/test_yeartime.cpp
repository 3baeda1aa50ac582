// Yeartime hands the season's settings to three operators found by kernel name; recording fakes
// stand in for them here.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "OverlayTestUtil.h"
#include "engine/core/KernelTable.h"
#include "engine/overlays/LightLook.h"

namespace {

using ov::Image;

struct Seen {
    std::vector<std::vector<float>> rows;  // slider values p[r][0] per call
    std::vector<float> spline;             // temperature call: row 1
    int calls = 0;
};
Seen g_seen;
int32_t g_fail = 0;  // result of the temperature fake

void Record(const MP_Params* p, int rows) {
    std::vector<float> v;
    for (int r = 0; r < rows; ++r) v.push_back(p->p[r][0]);
    g_seen.rows.push_back(v);
    ++g_seen.calls;
}
// Palette fake: writes a constant picture.
int32_t FakePalette(int32_t w, int32_t h, uint16_t*, uint16_t* dst, int32_t, int32_t, MP_Params* p) {
    Record(p, 10);
    for (size_t i = 0; i < size_t(w) * h * 3; ++i) dst[i] = 1000;
    return MP_SUCCESS;
}
int32_t FakeTemperature(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t, MP_Params* p) {
    Record(p, 4);
    g_seen.spline.assign(p->p[1], p->p[1] + 12);
    for (size_t i = 0; i < size_t(w) * h * 3; ++i) dst[i] = uint16_t(src[i] + 1);
    return g_fail;
}
int32_t FakeLightShadow(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t, MP_Params* p) {
    Record(p, 6);
    for (size_t i = 0; i < size_t(w) * h * 3; ++i) dst[i] = uint16_t(src[i] + 2);
    return MP_SUCCESS;
}

struct Fakes {
    MP_KernelFunc saved[3];
    Fakes() {
        saved[0] = MP_SetKernelRoutineForTest("MP_calcPixelColorPalette", FakePalette);
        saved[1] = MP_SetKernelRoutineForTest("MP_calcPixelColorTemperature", FakeTemperature);
        saved[2] = MP_SetKernelRoutineForTest("MP_calcPixelLightShadow", FakeLightShadow);
        g_seen = Seen{};
        g_fail = MP_SUCCESS;
    }
    ~Fakes() {
        MP_SetKernelRoutineForTest("MP_calcPixelColorPalette", saved[0]);
        MP_SetKernelRoutineForTest("MP_calcPixelColorTemperature", saved[1]);
        MP_SetKernelRoutineForTest("MP_calcPixelLightShadow", saved[2]);
    }
};

constexpr int W = 9, H = 7;

// Season columns: winter (0.25 red, 0.46 purple, 0.28 orange, 0.4 magenta, 0.4 green, 0.28
// temperature, 0.5 royal blue, 0.1 highlights, 0.5 sky blue, 0.3 yellow); slider 0 and 1 both
// read it (slider 1 stops at 0.9996 of the last step, so within 0.0004 x the step), 0.5 reads
// summer alike.
TEST(Yeartime, FakesGetTheSeasonColumns) {
    ov::EnsureEngine();
    const float winter[10] = {0.25f, 0.46f, 0.28f, 0.4f, 0.4f, 0.28f, 0.5f, 0.1f, 0.5f, 0.3f};
    const float summer[10] = {0.5f, 0.5f, 0.57f, 0.5f, 0.58f, 0.5f, 0.5f, 0.5f, 0.5f, 0.62f};
    struct Case {
        float p0;
        const float* column;
    };
    for (const Case& c : {Case{0.0f, winter}, Case{1.0f, winter}, Case{0.5f, summer}}) {
        Fakes fakes;
        const Image src = ov::Noise(W, H, 2);
        auto p = ov::Record(1);
        p->p[0][0] = c.p0;
        Image dst(src.size());
        ASSERT_EQ(ov::Run("MP_calcPixelYeartime", W, H, src, dst, *p), MP_SUCCESS);
        ASSERT_EQ(g_seen.calls, 3);
        const int order[8] = {0, 2, 9, 4, 8, 6, 1, 3};
        for (int r = 0; r < 8; ++r) EXPECT_NEAR(g_seen.rows[0][r], c.column[order[r]], 1e-3f) << c.p0 << " row " << r;
        EXPECT_EQ(g_seen.rows[0][8], 0.0f);
        EXPECT_NEAR(g_seen.rows[1][0], c.column[5], 1e-3f);
        EXPECT_EQ(g_seen.rows[1][2], 0.0f);
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(g_seen.spline[2 * i], 0.2f * i, 1e-6f);
            EXPECT_EQ(g_seen.spline[2 * i + 1], 1.0f);
        }
        const float light[4] = {1.0f, 0.0f, c.column[7], 0.5f};
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(g_seen.rows[2][r], light[r], 1e-3f);
        // The chain palette -> temperature -> light and shadow ends at 1000 + 1 + 2.
        for (uint16_t v : dst) ASSERT_EQ(v, 1003);
    }
}

// A failing step ends the run with its code and leaves the destination as it was.
TEST(Yeartime, FailingStepLeavesTheDestination) {
    ov::EnsureEngine();
    Fakes fakes;
    g_fail = MP_OUTOFMEMORY;
    const Image src = ov::Noise(W, H, 4);
    auto p = ov::Record(1);
    Image dst(src.size(), 77);
    EXPECT_EQ(ov::Run("MP_calcPixelYeartime", W, H, src, dst, *p), MP_OUTOFMEMORY);
    for (uint16_t v : dst) ASSERT_EQ(v, 77);
    EXPECT_EQ(g_seen.calls, 2);
}

// Half opacity: the blend pass mixes the private picture with the source; in place equals
// separate buffers, and the real operators run clean.
TEST(Yeartime, BlendedInPlaceEqualsSeparate) {
    ov::EnsureEngine();
    const Image src = ov::Noise(W, H, 6);
    auto p = ov::Record(1);
    p->p[0][0] = 0.7f;
    p->p[1][1] = 50.0f;
    Image dst(src.size());
    ASSERT_EQ(ov::Run("MP_calcPixelYeartime", W, H, src, dst, *p), MP_SUCCESS);
    EXPECT_NE(dst, src);
    Image inPlace = src;
    ASSERT_EQ(ov::RunInPlace("MP_calcPixelYeartime", W, H, inPlace, *p), MP_SUCCESS);
    EXPECT_EQ(inPlace, dst);
}

}  // namespace
