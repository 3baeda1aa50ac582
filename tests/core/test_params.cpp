/*
 * Pins the byte layout of MP_Params and checks MP_ResultName, MP_FloatToSample and MP_ClampSample.
 * The layout tests compare offsetof and sizeof with fixed byte numbers and write a float at a raw
 * byte offset, so adding, moving, resizing or padding any field fails them. The conversion tests
 * walk every 16-bit value through float and back. No test shares state with another.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cmath>
#include <cstring>

#include "engine/core/MP_Params.h"
#include "engine/blocks/Sample.h"

// The numbers fix the spacing as well: a, b, c, d and xp are 28 bytes apart, and p runs from 480
// to 11744, which is 11264 bytes or eleven rows of 1024. With sizeof at 13760, depthmap at 13756
// fills the last 4 bytes, so the record has no tail padding.
TEST(ParamsRecord, LayoutMatchesTheDeviceRecord) {
    struct Field { size_t offset, expected; const char* name; };
    for (Field f : {Field{offsetof(MP_Params, loopstep), 0, "loopstep"},
                    {offsetof(MP_Params, lumr), 4, "lumr"},
                    {offsetof(MP_Params, lummax), 20, "lummax"},
                    {offsetof(MP_Params, previewscalingfactor), 24, "previewscalingfactor"},
                    {offsetof(MP_Params, kernel_exponent), 28, "kernel_exponent"},
                    {offsetof(MP_Params, anim_count), 32, "anim_count"},
                    {offsetof(MP_Params, gpu_loopstep_mulitplier), 36, "gpu"},
                    {offsetof(MP_Params, cpu_loopstep_mulitplier), 40, "cpu"},
                    {offsetof(MP_Params, unit_kernel_multiplier), 44, "unit"},
                    {offsetof(MP_Params, tmedgeprotectexp), 48, "tmexp"},
                    {offsetof(MP_Params, tmedgeprotectmul), 52, "tmmul"},
                    {offsetof(MP_Params, panoramamode), 56, "panoramamode"},
                    {offsetof(MP_Params, geometry_needed), 60, "geometry_needed"},
                    {offsetof(MP_Params, geometry_addidx), 64, "geometry_addidx"},
                    {offsetof(MP_Params, geometry_addam), 192, "geometry_addam"},
                    {offsetof(MP_Params, geometry_subidx), 196, "geometry_subidx"},
                    {offsetof(MP_Params, geometry_subam), 324, "geometry_subam"},
                    {offsetof(MP_Params, width), 328, "width"},
                    {offsetof(MP_Params, height), 332, "height"},
                    {offsetof(MP_Params, y_offset), 336, "y_offset"},
                    {offsetof(MP_Params, a), 340, "a"},
                    {offsetof(MP_Params, b), 368, "b"},
                    {offsetof(MP_Params, c), 396, "c"},
                    {offsetof(MP_Params, d), 424, "d"},
                    {offsetof(MP_Params, xp), 452, "xp"},
                    {offsetof(MP_Params, p), 480, "p"},
                    {offsetof(MP_Params, lx), 11744, "lx"},
                    {offsetof(MP_Params, lx_max), 13746, "lx_max"},
                    {offsetof(MP_Params, depthmapwidth), 13748, "depthmapwidth"},
                    {offsetof(MP_Params, depthmapheight), 13752, "depthmapheight"},
                    {offsetof(MP_Params, depthmap), 13756, "depthmap"}})
        EXPECT_EQ(f.offset, f.expected) << f.name;
    EXPECT_EQ(sizeof(MP_Params), 13760u);
}

// Raw bytes written at 480 + 1024 x 3 must come back as p[3][0], so each row of p is 1024 bytes;
// the zero checks show the write reached no later field.
TEST(ParamsRecord, SliderKIsReadAtByte480Plus1024K) {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    const float value = 0.65f;
    std::memcpy(reinterpret_cast<char*>(&p) + 480 + 1024 * 3, &value, sizeof value);
    EXPECT_EQ(p.p[3][0], 0.65f);
    EXPECT_EQ(p.depthmapwidth, 0);
    EXPECT_EQ(p.depthmap, 0u);
}

// The gap at -3 gives an empty string, not null, so EXPECT_STREQ can compare it.
TEST(ResultCodes, NamesAndUnnamedCodes) {
    EXPECT_STREQ(MP_ResultName(MP_SUCCESS), "MP_SUCCESS");
    EXPECT_STREQ(MP_ResultName(-1), "MP_OUTOFMEMORY");
    EXPECT_STREQ(MP_ResultName(-2), "MP_ZEROPOINTER");
    EXPECT_STREQ(MP_ResultName(-7), "MP_NORESOLUTION");
    EXPECT_STREQ(MP_ResultName(-8), "MP_NOPATH");
    EXPECT_STREQ(MP_ResultName(-3), "");
}

// Conversion truncates: 0.5 x 65535 = 32767.5 becomes 32767, and MP_ClampSample turns 1234.9 into
// 1234. NaN and anything below 0 give 0; anything from 1 up gives 65535.
TEST(SampleConversion, ClampsNaNNegativeAndOverflow) {
    struct Case { float in; uint16_t out; };
    for (Case c : {Case{0.0f, 0}, {-0.5f, 0}, {std::nanf(""), 0}, {1.0f, 65535}, {7.0f, 65535},
                   {MP_INV65535, 0} /* the round trip lowers 1 to 0 */, {0.5f, 32767},
                   {-INFINITY, 0}, {INFINITY, 65535}})
        EXPECT_EQ(MP_FloatToSample(c.in), c.out) << c.in;
    EXPECT_EQ(MP_FloatToSample(65535 * MP_INV65535), 65535);
    EXPECT_EQ(MP_ClampSample(70000.0f), 65535);
    EXPECT_EQ(MP_ClampSample(std::nanf("")), 0);
    EXPECT_EQ(MP_ClampSample(1234.9f), 1234);
}

// float(v) x MP_INV65535 can land just under v / 65535, and truncation then drops a step, so about
// half of all values come back one lower, but none two lower.
TEST(SampleConversion, RoundTripLowersAboutHalfOfAllValues) {
    int lowered = 0;
    for (int v = 0; v < 65536; ++v) {
        uint16_t back = MP_FloatToSample(float(v) * MP_INV65535);
        ASSERT_LE(v - back, 1);
        lowered += back < v;
    }
    EXPECT_EQ(MP_FloatToSample(1 * MP_INV65535), 0);
    EXPECT_EQ(MP_FloatToSample(65535 * MP_INV65535), 65535);
    EXPECT_NEAR(lowered, 32768, 1500);
}
