// De-ghosting: the global and local three-level bitmaps and the ghost discs.
#include <algorithm>
#include <cmath>

#include "FusionTestUtil.h"

using namespace fusiontest;

namespace {

// Engine de-ghost settings for one scope.
struct DeghostSettings {
    int local = MP_UI_GetDeGhostLocal(), method = MP_UI_GetDeGhostLocalMethod(), pano = MP_UI_GetDeGhostPanorama();
    float scale = MP_UI_GetPreviewScalingFactor();
    DeghostSettings(int l, int m, int p, float s) {
        MP_UI_SetDeGhostLocal(l);
        MP_UI_SetDeGhostLocalMethod(m);
        MP_UI_SetDeGhostPanorama(p);
        MP_UI_SetPreviewScalingFactor(s);
    }
    ~DeghostSettings() {
        MP_UI_SetDeGhostLocal(local);
        MP_UI_SetDeGhostLocalMethod(method);
        MP_UI_SetDeGhostPanorama(pano);
        MP_UI_SetPreviewScalingFactor(scale);
    }
};

constexpr int kS = 96;

// A checker of 2 x 2 cells, dark (about 0.1..0.38) and bright (about 0.6..0.9) with a texture
// inside each class; the cells of the block at (bx, by), 16 x 16, inverted (something that
// moved).
Image Checker(int bx = -1000, int by = -1000) {
    Image img(size_t(kS) * kS * 3);
    for (int y = 0; y < kS; ++y)
        for (int x = 0; x < kS; ++x) {
            bool bright = ((x / 2) + (y / 2)) % 2 == 0;
            if (x >= bx && x < bx + 16 && y >= by && y < by + 16) bright = !bright;
            const int t = (x * 7 + y * 13) % 64;
            for (int c = 0; c < 3; ++c) img[(size_t(y) * kS + x) * 3 + c] = uint16_t((bright ? 40000 : 6000) + t * 300);
        }
    return img;
}

struct Maps {
    std::vector<int16_t> preview = std::vector<int16_t>(size_t(kS) * kS, 0);
    std::vector<int16_t> full = std::vector<int16_t>(size_t(2 * kS) * 2 * kS, 0);
};

int32_t Mask(const Image& master, const Image& exposure, Maps& m, float strength) {
    std::vector<uint8_t> ref(size_t(kS) * kS);
    if (MP_UI_GetDeGhostLocal())
        MP_UI_CreateDeGhostMTBLocal(master.data(), ref.data(), kS, kS, nullptr, nullptr);
    else
        MP_UI_CreateDeGhostMTB(master.data(), ref.data(), kS, kS, nullptr, nullptr);
    return MP_UI_CalcDeGhostMask(kS, kS, 2 * kS, 2 * kS, exposure.data(), ref.data(), m.preview.data(), m.full.data(),
                                 strength);
}

TEST(Deghost, IdenticalExposuresGiveNoGhost) {
    EnsureEngine();
    for (int local : {0, 1}) {
        DeghostSettings s(local, 0, 0, 0.5f);
        Maps m;
        EXPECT_EQ(Mask(Checker(), Checker(), m, 1.0f), 0) << local;
        EXPECT_EQ(std::count(m.preview.begin(), m.preview.end(), int16_t(0)), kS * kS);
    }
}

TEST(Deghost, AMovedSquareIsFoundAtBlockSixteenOnly) {
    EnsureEngine();
    for (int local : {0, 1}) {
        DeghostSettings s(local, 2, 0, 0.5f);
        Maps m;
        ASSERT_EQ(Mask(Checker(), Checker(32, 16), m, 0.5f), 1) << local;
        // One disc of radius 66 at the block centre (40, 24), strength -ratio^0.25 x 0.5 with
        // ratio the block's share of mismatches (at most 1): the centre gets at least
        // trunc(-0.5 x 32767) and no second disc, so no smaller block inside was found again.
        const int16_t centre = m.preview[size_t(24) * kS + 40];
        EXPECT_LT(centre, -8000) << local;
        EXPECT_GE(centre, -16383) << local;
        EXPECT_EQ(m.preview[size_t(95) * kS + 95], 0) << local;  // beyond the radius
        // The full map gets the same disc at twice the position and radius.
        EXPECT_EQ(m.full[size_t(48) * 2 * kS + 80], centre) << local;
    }
}

TEST(Deghost, PanoramaWrapsDiscsAcrossTheSides) {
    EnsureEngine();
    for (int pano : {0, 1}) {
        DeghostSettings s(0, 0, pano, 0.5f);
        Maps m;
        ASSERT_EQ(Mask(Checker(), Checker(0, 16), m, 1.0f), 1);
        // Centre (8, 24): the last column is 87 away, the wrapped centre 104 only 9.
        const int16_t far = m.preview[size_t(24) * kS + 95];
        if (pano)
            EXPECT_LT(far, 0);
        else
            EXPECT_EQ(far, 0);
    }
}

// A preview scaling factor of 0 would divide the full-size centre and radius by zero: the full
// map is left alone, the preview map painted.
TEST(Deghost, ZeroPreviewScaleLeavesTheFullMapAlone) {
    EnsureEngine();
    DeghostSettings s(0, 0, 1, 0.0f);
    Maps m;
    ASSERT_EQ(Mask(Checker(), Checker(32, 32), m, 1.0f), 1);
    EXPECT_LT(m.preview[size_t(40) * kS + 40], 0);
    EXPECT_EQ(std::count(m.full.begin(), m.full.end(), int16_t(0)), 4 * kS * kS);
}

TEST(Deghost, AMostlyBlackPictureIsSkipped) {
    EnsureEngine();
    DeghostSettings s(0, 0, 0, 0.5f);
    Image black(size_t(kS) * kS * 3, 0);
    black[0] = 65535;
    Maps m;
    float p45 = -1, p55 = -1;
    std::vector<uint8_t> bits(size_t(kS) * kS);
    MP_UI_CreateDeGhostMTB(black.data(), bits.data(), kS, kS, &p45, &p55);
    EXPECT_LE(p45, 0.02f);
    EXPECT_EQ(Mask(Checker(), black, m, 1.0f), 0);
    EXPECT_EQ(std::count(m.preview.begin(), m.preview.end(), int16_t(0)), kS * kS);
    EXPECT_EQ(MP_UI_CalcDeGhostMask(kS, kS, kS, kS, nullptr, bits.data(), m.preview.data(), nullptr, 1.0f), -1);
}

// Method 0 never marks a value of 8 or less dark nor one of 248 or more bright; method 2 does.
TEST(Deghost, LocalMethodZeroKeepsTheExtremesUncertain) {
    EnsureEngine();
    const int w = 12, h = 12;
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t v = (x + y) % 2 == 0 ? 30000 : (x < 6 ? 0 : 65535);
            for (int c = 0; c < 3; ++c) img[(size_t(y) * w + x) * 3 + c] = v;
        }
    std::vector<uint8_t> bits(size_t(w) * h);
    {
        DeghostSettings s(1, 0, 0, 1.0f);
        MP_UI_CreateDeGhostMTBLocal(img.data(), bits.data(), w, h, nullptr, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x + y) % 2 == 1) EXPECT_EQ(bits[size_t(y) * w + x], 2) << x << "," << y;
    }
    {
        DeghostSettings s(1, 2, 0, 1.0f);
        MP_UI_CreateDeGhostMTBLocal(img.data(), bits.data(), w, h, nullptr, nullptr);
        EXPECT_EQ(bits[size_t(5) * w + 2], 0);  // black among grey: dark
        EXPECT_EQ(bits[size_t(5) * w + 8], 1);  // white among grey: bright
    }
}

TEST(Deghost, GlobalPointsOfAKnownHistogram) {
    EnsureEngine();
    // Values spread evenly: the 45 % and 55 % points lie near 0.45 and 0.55.
    const int w = 100, h = 100;
    Image img(size_t(w) * h * 3);
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < 3; ++c) img[size_t(i) * 3 + c] = uint16_t(double(i) / (w * h) * 65535.0);
    std::vector<uint8_t> bits(size_t(w) * h);
    float p45 = 0, p55 = 0;
    MP_UI_CreateDeGhostMTB(img.data(), bits.data(), w, h, &p45, &p55);
    EXPECT_NEAR(p45, 0.45, 0.002);
    EXPECT_NEAR(p55, 0.55, 0.002);
    EXPECT_EQ(bits[0], 0);
    EXPECT_EQ(bits[size_t(w) * h - 1], 1);
    EXPECT_EQ(bits[size_t(w) * h / 2], 2);
}

}  // namespace
