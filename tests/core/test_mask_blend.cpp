#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <mutex>
#include <random>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/blocks/Geometry.h"
#include "engine/blocks/Luminance.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Spline.h"

namespace {

using Pixel = std::array<uint16_t, 3>;
constexpr int kGeometryRow = 7;

MP_Params Empty() {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    return p;
}

// A sample through the float form alone: trunc(65535 x (v x (1/65535))), the float product
// rounded before the scale back (1000 -> 999, 50000 -> 49999, 65523 and 65535 unchanged).
uint16_t RoundTrip(uint32_t v) {
    const float f = static_cast<float>(v) * MP_INV65535;
    return static_cast<uint16_t>(static_cast<double>(f) * 65535.0);
}

// Step 4 of the blend for an opacity 0 < g < 1: trunc(65535 x (g v_f + (1 - g) s_f)).
uint16_t Faded(float g, uint32_t v, uint32_t s) {
    const float vf = static_cast<float>(v) * MP_INV65535;
    const float sf = static_cast<float>(s) * MP_INV65535;
    const float out = g * vf + (1.0f - g) * sf;
    return static_cast<uint16_t>(static_cast<double>(out) * 65535.0);
}

void Blend(MP_Params* params, int w, int h, const std::vector<uint16_t>& lum,
           const std::vector<uint16_t>& mask, std::vector<uint16_t>& image, int strength) {
    MP_ShowMaskBlendJob job;
    job.width = w;
    job.height = h;
    job.luminance = lum.data();
    job.mask = mask.data();
    job.image = image.data();
    job.strength = strength;
    job.geometryRow = kGeometryRow;
    TaskFuncParams task;
    task.params = params;
    task.data = &job;
    MP_MT_RunRowStripes(MP_ShowMaskBlendStripe, task, h);
}

Pixel At(const std::vector<uint16_t>& img, int w, int x, int y) {
    const size_t i = (size_t(y) * w + x) * 3;
    return {img[i], img[i + 1], img[i + 2]};
}

class MaskBlend : public ::testing::Test {
protected:
    void SetUp() override { lock_ = std::unique_lock<std::recursive_mutex>(MP_EngineLock()); }
    void TearDown() override {
        MP_SetThreadCount(8);
        lock_.unlock();
    }
    std::unique_lock<std::recursive_mutex> lock_;
};

TEST_F(MaskBlend, StrengthLaysTheGradedMaskGreyOverTheResult) {
    // Without geometry (g = 1): w = trunc(table[l] x 16383), grey = (m w) >> 14,
    // v = ((16384 - c) s + c grey) >> 14, written through the float form.
    struct Case {
        int c;
        Pixel s;
        float table;
        uint16_t m;
        Pixel expected;
    };
    const Case cases[] = {
        // c = 0 keeps the result, apart from the float round trip (1 -> 0).
        {0, {65535, 1, 0}, 1.0f, 65535, {65535, 0, 0}},
        // Full strength: grey = (65535 x 16383) >> 14 = 65531 in every channel.
        {16384, {1000, 50000, 0}, 1.0f, 65535,
         {RoundTrip(65531), RoundTrip(65531), RoundTrip(65531)}},
        // table 0.5: w = 8191, grey = (40000 x 8191) >> 14 = 19997.
        {16384, {65535, 0, 300}, 0.5f, 40000,
         {RoundTrip(19997), RoundTrip(19997), RoundTrip(19997)}},
        // c = 3 over a black mask: ((16381 x 65535) >> 14) = 65523.
        {3, {65535, 65535, 65535}, 0.9f, 0, {65523, 65523, 65523}},
        // Half strength, table 0.25: w = 4095, grey = (65535 x 4095) >> 14 = 16379,
        // v = (s + 16379) >> 1.
        {8192, {60000, 0, 30000}, 0.25f, 65535,
         {RoundTrip(38189), RoundTrip(8189), RoundTrip(23189)}},
        // Strength beyond full scale counts as full.
        {40000, {1000, 50000, 0}, 1.0f, 65535,
         {RoundTrip(65531), RoundTrip(65531), RoundTrip(65531)}},
    };
    const int w = 9, h = 6;
    float* table = MP_GetGradationTable();
    for (const Case& c : cases) {
        const uint16_t l = 4321;
        table[l] = c.table;
        std::vector<uint16_t> lum(size_t(w) * h, l), mask(size_t(w) * h, c.m);
        std::vector<uint16_t> image;
        for (int i = 0; i < w * h; ++i) image.insert(image.end(), c.s.begin(), c.s.end());
        MP_Params p = Empty();
        Blend(&p, w, h, lum, mask, image, c.c);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(At(image, w, x, y), c.expected) << "c " << c.c << " at " << x << "," << y;
    }
    EXPECT_EQ(RoundTrip(1000), 999);  // the hand-worked round trips used below
    EXPECT_EQ(RoundTrip(50000), 49999);
}

TEST_F(MaskBlend, GeometryFadesTheMaskInByItsOpacity) {
    const int w = 20, h = 10;
    const Pixel s = {1000, 50000, 65535};
    float* table = MP_GetGradationTable();
    const uint16_t l = 777;
    table[l] = 1.0f;  // grey = 65531 with a full mask
    const std::vector<uint16_t> lum(size_t(w) * h, l), mask(size_t(w) * h, 65535);
    auto source = [&] {
        std::vector<uint16_t> img;
        for (int i = 0; i < w * h; ++i) img.insert(img.end(), s.begin(), s.end());
        return img;
    };
    // One set of radius 4 px centred on (10, 5): the opacity at its centre is the falloff
    // table's entry 0, the set opacity itself.
    auto shape = [](MP_Params& p, int k, float direction, float opacity) {
        float* f = &p.p[kGeometryRow][8 * k];
        f[0] = direction;
        f[1] = (4.0f / 20.0f - MP_EPSILON) / 0.999f;
        f[2] = (4.0f / 10.0f - MP_EPSILON) / 0.999f;
        f[3] = 1.0f;
        f[4] = 0.5f;
        f[5] = opacity;
        f[6] = 0.5f;
        f[7] = 0.5f;
    };

    // Additive, opacity 0.5: centre g = 0.5; pixels outside every additive set g = 0 and are
    // written back through the float form alone.
    MP_Params add = Empty();
    shape(add, 3, 1.0f, 0.5f);
    ASSERT_EQ(MP_PrepareGeometry(w, h, kGeometryRow, &add), MP_SUCCESS);
    ASSERT_EQ(add.geometry_needed, 1);
    auto image = source();
    Blend(&add, w, h, lum, mask, image, 16384);
    EXPECT_EQ(At(image, w, 10, 5),
              (Pixel{Faded(0.5f, 65531, 1000), Faded(0.5f, 65531, 50000), Faded(0.5f, 65531, 65535)}));
    const Pixel untouched = {999, 49999, 65535};
    EXPECT_EQ(At(image, w, 0, 0), untouched);
    EXPECT_EQ(At(image, w, 19, 9), untouched);
    EXPECT_EQ(At(image, w, 14, 5), untouched);  // on the radius: outside

    // Subtractive only, opacity 1: a hole at the centre (1 - 1 = 0), full strength outside.
    MP_Params sub = Empty();
    shape(sub, 0, 2.0f, 1.0f);
    ASSERT_EQ(MP_PrepareGeometry(w, h, kGeometryRow, &sub), MP_SUCCESS);
    image = source();
    Blend(&sub, w, h, lum, mask, image, 16384);
    EXPECT_EQ(At(image, w, 10, 5), untouched);
    const uint16_t grey = RoundTrip(65531);
    EXPECT_EQ(At(image, w, 0, 0), (Pixel{grey, grey, grey}));

    // A prepared geometry is ignored while geometry_needed is 0.
    sub.geometry_needed = 0;
    image = source();
    Blend(&sub, w, h, lum, mask, image, 16384);
    EXPECT_EQ(At(image, w, 10, 5), (Pixel{grey, grey, grey}));
}

TEST_F(MaskBlend, SameWithOneAndEightThreads) {
    const int w = 97, h = 61;
    std::mt19937 rng(9);
    std::vector<uint16_t> lum(size_t(w) * h), mask(size_t(w) * h), src(size_t(w) * h * 3);
    for (auto& v : lum) v = uint16_t(rng());
    for (auto& v : mask) v = uint16_t(rng());
    for (auto& v : src) v = uint16_t(rng());
    MP_Params spline = Empty();
    const float row[12] = {0, 0.1f, 0.2f, 0.8f, 0.4f, 0.3f, 0.6f, 0.9f, 0.8f, 0.2f, 1, 1};
    std::memcpy(spline.p[2], row, sizeof row);
    ASSERT_EQ(MP_MT_FillGradationTable(MP_GetGradationTable(), &spline, 2), MP_SUCCESS);
    MP_Params geo = Empty();
    const float sets[2][8] = {{1, 0.3f, 0.4f, 0.2f, 0.7f, 0.9f, 0.4f, 0.5f},
                              {2, 0.1f, 0.1f, 0.0f, 0.3f, 0.6f, 0.45f, 0.55f}};
    std::memcpy(&geo.p[kGeometryRow][0], sets, sizeof sets);
    ASSERT_EQ(MP_PrepareGeometry(w, h, kGeometryRow, &geo), MP_SUCCESS);
    for (int strength : {3, 9000, 16384}) {
        for (MP_Params* p : {static_cast<MP_Params*>(nullptr), &geo}) {
            auto one = src, eight = src;
            MP_SetThreadCount(1);
            Blend(p, w, h, lum, mask, one, strength);
            MP_SetThreadCount(8);
            Blend(p, w, h, lum, mask, eight, strength);
            EXPECT_EQ(one, eight) << strength;
            EXPECT_NE(one, src);
        }
    }
}

}  // namespace
