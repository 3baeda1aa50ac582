#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "ImagingTestUtil.h"
#include "engine/imaging/DataCodec.h"

using imaging_test::RandomImage;

namespace {

using Img = std::vector<uint16_t>;

std::vector<uint8_t> Bytes(const Img& img) {
    std::vector<uint8_t> b(img.size() * 2);
    std::memcpy(b.data(), img.data(), b.size());
    return b;
}

Img RoundTrip(Img img, int w, int h, int flags) {
    EXPECT_EQ(MP_EncodeDataBuffer(img.data(), w, h, flags, img.size() * 2), MP_SUCCESS);
    EXPECT_EQ(MP_DecodeDataBuffer(img.data(), w, h, flags, img.size() * 2), MP_SUCCESS);
    return img;
}

// The prediction step replaces the lowest bit of every sample but the row's first with the
// lowest bit of that first sample (per channel).
Img PredictionLoss(const Img& src, int w, int h) {
    Img out = src;
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c) {
            const uint16_t first = src[size_t(y) * w * 3 + c];
            for (int x = 1; x < w; ++x) {
                uint16_t& s = out[(size_t(y) * w + x) * 3 + c];
                s = uint16_t((s & ~1u) | (first & 1u));
            }
        }
    return out;
}

TEST(DataCodec, EveryModeRoundTripsWithItsLoss) {
    struct Size { int w, h; };
    for (Size s : {Size{37, 23}, Size{8, 8}, Size{5, 3}, Size{1, 9}, Size{64, 17}}) {
        const Img src = RandomImage(s.w, s.h, 3, uint32_t(s.w * 31 + s.h));
        EXPECT_EQ(RoundTrip(src, s.w, s.h, 1), src);
        EXPECT_EQ(RoundTrip(src, s.w, s.h, 2), PredictionLoss(src, s.w, s.h));
        EXPECT_EQ(RoundTrip(src, s.w, s.h, 3), PredictionLoss(src, s.w, s.h));
        for (int mode : {4, 8}) {
            const Img out = RoundTrip(src, s.w, s.h, mode);
            const int W8 = s.w / 8 * 8, H8 = s.h / 8 * 8;
            double sq = 0;
            int maxErr = 0;
            size_t blockSamples = 0;
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const size_t i = (size_t(y) * s.w + x) * 3 + c;
                        if (x >= W8 || y >= H8) {  // strips come back exactly
                            ASSERT_EQ(out[i], src[i]) << mode << " " << x << "," << y;
                            continue;
                        }
                        const int e = std::abs(int(out[i]) - int(src[i]));
                        sq += double(e) * e;
                        maxErr = std::max(maxErr, e);
                        ++blockSamples;
                    }
            if (blockSamples) {
                EXPECT_LT(std::sqrt(sq / blockSamples), 32.0) << mode;
                EXPECT_LE(maxErr, 160) << mode;
            }
        }
    }
}

TEST(DataCodec, GoldenBytesOfTheLosslessSteps) {
    // Two pixels (1000, 2000, 65535), (1003, 1998, 1).
    const Img src = {1000, 2000, 65535, 1003, 1998, 1};
    // Mode 2: (1003 >> 1) - (1000 >> 1) + 32768 = 32769, (999 - 1000) + 32768 = 32767,
    // (0 - 32767) + 32768 = 1.
    Img m2 = src;
    ASSERT_EQ(MP_EncodeDataBuffer(m2.data(), 2, 1, 2, m2.size() * 2), MP_SUCCESS);
    EXPECT_EQ(m2, (Img{1000, 2000, 65535, 32769, 32767, 1}));
    // Mode 1: byte planes low R, low G, low B, high R, high G, high B.
    Img m1 = src;
    ASSERT_EQ(MP_EncodeDataBuffer(m1.data(), 2, 1, 1, m1.size() * 2), MP_SUCCESS);
    EXPECT_EQ(Bytes(m1), (std::vector<uint8_t>{0xE8, 0xEB, 0xD0, 0xCE, 0xFF, 0x01,  //
                                               0x03, 0x03, 0x07, 0x07, 0xFF, 0x00}));
    // Mode 3: prediction first, then the byte planes of (03E8, 07D0, FFFF), (8001, 7FFF, 0001).
    Img m3 = src;
    ASSERT_EQ(MP_EncodeDataBuffer(m3.data(), 2, 1, 3, m3.size() * 2), MP_SUCCESS);
    EXPECT_EQ(Bytes(m3), (std::vector<uint8_t>{0xE8, 0x01, 0xD0, 0xFF, 0xFF, 0x01,  //
                                               0x03, 0x80, 0x07, 0x7F, 0xFF, 0x00}));
    ASSERT_EQ(MP_DecodeDataBuffer(m3.data(), 2, 1, 3, m3.size() * 2), MP_SUCCESS);
    EXPECT_EQ(m3, (Img{1000, 2000, 65535, 1002, 1998, 1}));
}

// A flat block of p has the first coefficient p / 8 (word 32767 + p / 8 rounded down) and every
// other coefficient 0 (word 32767).
TEST(DataCodec, GoldenWordsOfModeFour) {
    const int w = 9, h = 8;
    Img img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &img[(size_t(y) * w + x) * 3];
            if (x < 8) {
                p[0] = 65535, p[1] = 0, p[2] = 800;
            } else {
                p[0] = uint16_t(y), p[1] = uint16_t(100 + y), p[2] = uint16_t(200 + y);
            }
        }
    ASSERT_EQ(MP_EncodeDataBuffer(img.data(), w, h, 4, img.size() * 2), MP_SUCCESS);
    const uint16_t dc[3] = {40959, 32767, 32867};  // 65535 / 8 = 8191.875; 0; 800 / 8 = 100
    for (int c = 0; c < 3; ++c)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t got = img[size_t(c) * w * h + size_t(y) * w + x];
                if (x == 8)
                    EXPECT_EQ(got, uint16_t(100 * c + y));
                else
                    EXPECT_EQ(got, (x == 0 && y == 0) ? dc[c] : 32767) << c << " " << x << "," << y;
            }
}

TEST(DataCodec, ModeEightLayoutOfSeventeenByNine) {
    // Blocks: (0,0) flat (65535, 0, 800), (1,0) flat (0, 65535, 1600); right strip column 16,
    // rows 0..7: (10 + y, 20 + y, 30 + y); bottom row 8: (1000 + x, 2000 + x, 3000 + x).
    const int w = 17, h = 9, N = w * h;
    Img img(size_t(N) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &img[(size_t(y) * w + x) * 3];
            if (y == 8) {
                p[0] = uint16_t(1000 + x), p[1] = uint16_t(2000 + x), p[2] = uint16_t(3000 + x);
            } else if (x == 16) {
                p[0] = uint16_t(10 + y), p[1] = uint16_t(20 + y), p[2] = uint16_t(30 + y);
            } else if (x < 8) {
                p[0] = 65535, p[1] = 0, p[2] = 800;
            } else {
                p[0] = 0, p[1] = 65535, p[2] = 1600;
            }
        }
    ASSERT_EQ(MP_EncodeDataBuffer(img.data(), w, h, 8, img.size() * 2), MP_SUCCESS);
    const uint16_t firstRun[3][2] = {{40959, 32767}, {32767, 40959}, {32867, 32967}};
    for (int c = 0; c < 3; ++c) {
        Img expected;
        expected.push_back(firstRun[c][0]);
        expected.push_back(firstRun[c][1]);
        for (int k = 1; k < 64; ++k) expected.insert(expected.end(), {32767, 32767});
        for (int y = 0; y < 8; ++y) expected.push_back(uint16_t(10 * (c + 1) + y));
        for (int x = 0; x < 17; ++x) expected.push_back(uint16_t(1000 * (c + 1) + x));
        ASSERT_EQ(expected.size(), size_t(N));  // 128 + 8 + 17 = 153
        EXPECT_EQ(Img(img.begin() + c * N, img.begin() + (c + 1) * N), expected) << c;
    }
}

TEST(DataCodec, ZigzagOrderOfTheRuns) {
    // A single 8x8 block whose plane holds one varying sample: encode with mode 4 and mode 8 and
    // check that mode 8's region lists mode 4's words in the zigzag order of T.81.
    const Img src = RandomImage(8, 8, 3, 99);
    Img m4 = src, m8 = src;
    ASSERT_EQ(MP_EncodeDataBuffer(m4.data(), 8, 8, 4, m4.size() * 2), MP_SUCCESS);
    ASSERT_EQ(MP_EncodeDataBuffer(m8.data(), 8, 8, 8, m8.size() * 2), MP_SUCCESS);
    const int zigzag[] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                          12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                          35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                          58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 64; ++k) ASSERT_EQ(m8[c * 64 + k], m4[c * 64 + zigzag[k]]) << k;
}

TEST(DataCodec, FlatBlackAndWhiteComeBackExactly) {
    for (int mode : {1, 2, 3, 4, 8})
        for (uint16_t v : {uint16_t(0), uint16_t(65535)}) {
            const Img src(size_t(24) * 16 * 3, v);
            EXPECT_EQ(RoundTrip(src, 24, 16, mode), src) << mode << " " << v;
        }
    // A flat block of 32768 decodes to 32767 under the transform steps.
    const Img mid(size_t(8) * 8 * 3, 32768);
    EXPECT_EQ(RoundTrip(mid, 8, 8, 4), Img(mid.size(), 32767));
    EXPECT_EQ(RoundTrip(mid, 8, 8, 8), Img(mid.size(), 32767));
}

TEST(DataCodec, RejectsShortBuffersAndBadSizes) {
    const Img src = RandomImage(10, 10, 3, 5);
    for (int mode : {1, 3, 4, 8}) {
        Img img = src;
        EXPECT_EQ(MP_DecodeDataBuffer(img.data(), 10, 10, mode, 10 * 10 * 6 - 1), MP_NORESOLUTION);
        EXPECT_EQ(MP_EncodeDataBuffer(img.data(), 10, 10, mode, 10 * 9 * 6), MP_NORESOLUTION);
        EXPECT_EQ(img, src);
        EXPECT_EQ(MP_DecodeDataBuffer(img.data(), -1, 10, mode, img.size() * 2), MP_NORESOLUTION);
        EXPECT_EQ(MP_DecodeDataBuffer(img.data(), 1 << 30, 1 << 30, mode, 600), MP_NORESOLUTION);
        // A working buffer that cannot be allocated fails the whole call, buffer unchanged
        // (the size given claims a buffer large enough, to reach the allocation).
        EXPECT_EQ(MP_DecodeDataBuffer(img.data(), 1 << 30, 1 << 30, mode, SIZE_MAX),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(MP_EncodeDataBuffer(nullptr, 10, 10, mode, 600), MP_ZEROPOINTER);
        EXPECT_EQ(MP_EncodeDataBuffer(img.data(), 0, 10, mode, img.size() * 2), MP_SUCCESS);
        EXPECT_EQ(img, src);
        EXPECT_EQ(MP_EncodeDataBuffer(img.data(), 10, 10, mode, 10 * 10 * 6), MP_SUCCESS);
        EXPECT_EQ(MP_DecodeDataBuffer(img.data(), 10, 10, mode, 10 * 10 * 6), MP_SUCCESS);
    }
}

// The size of the held buffer is a required argument: a call without it does not compile, so
// no reader can skip the check against a short buffer.
template <class... A>
concept DecodeCallable = requires(A... a) { MP_DecodeDataBuffer(a...); };
template <class... A>
concept EncodeCallable = requires(A... a) { MP_EncodeDataBuffer(a...); };
static_assert(!DecodeCallable<uint16_t*, int, int, int>);
static_assert(!EncodeCallable<uint16_t*, int, int, int>);
static_assert(DecodeCallable<uint16_t*, int, int, int, size_t>);
static_assert(EncodeCallable<uint16_t*, int, int, int, size_t>);

}  // namespace
