// Drawn overlays (lightning, stars, moon): determinism, in place, thread counts, bad slider
// values and the settings that must leave the picture unchanged, run by kernel name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "OverlayTestUtil.h"
#include "engine/overlays/DrawnOverlays.h"

namespace {

using ov::Image;

constexpr int kW = 64, kH = 48;

class Drawn : public ::testing::Test {
protected:
    void SetUp() override {
        ov::EnsureEngine();
        static const bool filled = MP_FillSystemTexture(1) == 1 && MP_FillSystemTexture(32) == 1 &&
                                   MP_FillSystemTexture(61) == 1 && MP_FillSystemTexture(67) == 1;
        ASSERT_TRUE(filled);
    }
    void TearDown() override { MP_UI_SetAbort(0); }
};

struct KernelSetup {
    const char* kernel;
    int layerRow;
    void (*fill)(MP_Params&);
};

void FlashSettings(MP_Params& p) {
    p.p[0][0] = 0.2f;   // thickness: radius 4 px
    p.p[1][0] = 1.0f;   // length
    p.p[2][0] = 1.0f;   // branching
    p.p[3][0] = 0.1f;   // glow: kernel 2 px (no blur on this size), gain 1.6
    p.p[4][0] = 0.5f;   // wiggle
    p.p[5][0] = 0.003f; // variation: 3 reseeding rounds
    p.p[6][0] = 0.2f, p.p[6][1] = 0.1f, p.p[6][2] = 0.7f, p.p[6][3] = 0.9f;
    p.p[7][2] = 0.8f, p.p[7][3] = 0.8f, p.p[7][4] = 1.0f;
}
void StarSettings(MP_Params& p) {
    p.p[0][0] = 0.1f;  // 100 stars
    p.p[1][0] = 0.05f; // radius up to 2 px
    p.p[2][0] = 0.0f;  // exponent 1
    p.p[3][1] = 0.7f;
    p.p[4][2] = 0.1f, p.p[4][3] = 0.1f, p.p[4][4] = 0.3f;
}
void MoonSettings(MP_Params& p) {
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.4f;
    p.p[2][0] = 0.9f;
    p.p[3][0] = 0.3f;
    p.p[4][0] = 0.3f;
    p.p[5][0] = 0.6f, p.p[5][1] = 0.4f;
}

void RainSettings(MP_Params& p) {
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.4f;
    p.p[2][0] = 0.8f;
    p.p[3][0] = 0.2f;
}
void SnowSettings(MP_Params& p) {
    p.p[0][0] = 0.01f;  // 794 flakes per layer
    p.p[1][0] = 0.7f;
    p.p[2][0] = 0.8f;
}
void PolarSettings(MP_Params& p) {
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.6f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.02f;
    p.p[4][0] = 0.1f, p.p[4][1] = 0.5f, p.p[4][2] = 0.9f, p.p[4][3] = 0.6f;
    p.p[5][2] = 0.2f, p.p[5][3] = 1.0f, p.p[5][4] = 0.5f;
}
void DustSettings(MP_Params& p) {
    p.p[0][0] = 1.0f;   // slot 67
    p.p[1][0] = 0.2f;   // 26 patches
    p.p[2][0] = 0.6f;   // side 7 px
    p.p[3][0] = 0.9f;   // darkening 0.8
    p.p[4][0] = 0.002f;
    p.p[5][0] = 0.1f, p.p[5][1] = 0.0f;
}

const std::vector<KernelSetup>& Setups() {
    static const std::vector<KernelSetup> s = {
        {"MP_calcPixelFlash", 8, &FlashSettings},
        {"MP_calcPixelStars", 5, &StarSettings},
        {"MP_calcPixelMoon", 6, &MoonSettings},
        {"MP_calcPixelRain", 4, &RainSettings},
        {"MP_calcPixelSnow", 3, &SnowSettings},
        {"MP_calcPixelPolarLight", 6, &PolarSettings},
        {"MP_calcPixelStructureDust", 6, &DustSettings},
    };
    return s;
}

Image RunKernel(const KernelSetup& s, const Image& src, int layerMode = 0, float opacity = 100.0f) {
    auto p = ov::Record(s.layerRow);
    s.fill(*p);
    p->p[s.layerRow][0] = float(layerMode);
    p->p[s.layerRow][1] = opacity;
    Image dst(src.size(), 7);
    EXPECT_EQ(ov::Run(s.kernel, kW, kH, src, dst, *p), MP_SUCCESS) << s.kernel;
    return dst;
}

// A dark blue sky on top, a brighter ground below: the stars and the moon show on it.
Image Sky() {
    Image img = ov::Noise(kW, kH, 9);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint16_t* px = &img[(size_t(y) * kW + x) * 3];
            if (y < kH / 2) {
                px[0] = uint16_t(2000 + px[0] / 64), px[1] = uint16_t(3000 + px[1] / 64), px[2] = uint16_t(9000 + px[2] / 64);
            }
        }
    return img;
}

TEST_F(Drawn, EachKernelChangesThePictureTheSameWayEveryRun) {
    const Image src = Sky();
    for (const KernelSetup& s : Setups()) {
        const Image a = RunKernel(s, src), b = RunKernel(s, src);
        EXPECT_EQ(a, b) << s.kernel;
        EXPECT_NE(a, src) << s.kernel << " drew nothing";
    }
}

TEST_F(Drawn, InPlaceEqualsSeparateBuffersAndThreadCountsGiveTheSameBytes) {
    const Image src = Sky();
    for (const KernelSetup& s : Setups())
        for (int mode : {0, 3}) {
            Image ref;
            for (int threads : {1, 3, 8}) {
                ov::ThreadCount tc(threads);
                const Image out = RunKernel(s, src, mode, mode ? 60.0f : 100.0f);
                if (ref.empty()) ref = out;
                EXPECT_EQ(out, ref) << s.kernel << " threads " << threads << " mode " << mode;
                auto p = ov::Record(s.layerRow);
                s.fill(*p);
                p->p[s.layerRow][0] = float(mode);
                p->p[s.layerRow][1] = mode ? 60.0f : 100.0f;
                Image img = src;
                ASSERT_EQ(ov::RunInPlace(s.kernel, kW, kH, img, *p), MP_SUCCESS);
                EXPECT_EQ(img, out) << s.kernel << " in place, threads " << threads;
            }
        }
}

// Every slider of every row at 0, 1, 10, -1 and NaN: no fault (checked under the sanitizers),
// a result inside the sample range, success.
TEST_F(Drawn, BadSliderValuesRunClean) {
    const Image src = Sky();
    const float values[] = {0.0f, 1.0f, 10.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (const KernelSetup& s : Setups())
        for (float v : values)
            for (float psf : {1.0f, 0.0f, v}) {
                auto p = ov::Record(-1);
                for (auto& row : p->p)
                    for (float& x : row) x = v;
                p->previewscalingfactor = psf;
                Image dst(src.size());
                EXPECT_EQ(ov::Run(s.kernel, kW, kH, src, dst, *p), MP_SUCCESS) << s.kernel << " " << v;
            }
}

TEST_F(Drawn, SettingsThatLeaveThePicture) {
    const Image src = Sky();
    struct Case {
        const char* what;
        int setup;
        int row, col;
        float value;
    };
    const Case cases[] = {
        {"lightning start equal to end", 0, 6, 2, -1.0f},  // set below
        {"stars horizon 0", 1, 3, 1, 0.0f},
        {"moon phase 0", 2, 1, 0, 0.0f},
        {"moon phase 1", 2, 1, 0, 1.0f},
        {"moon brightness 0", 2, 2, 0, 0.0f},
        {"rain transparency 1", 3, 3, 0, 1.0f},
        {"snow strength 0", 4, 2, 0, 0.0f},
        {"polar light brightness 0", 5, 0, 0, 0.0f},
        {"polar light black", 5, 5, 3, 0.0f},  // with red and blue set below
        {"polar light zero-length path", 5, 4, 2, 0.1f},
        {"dust tone 0.5", 6, 3, 0, 0.5f},
        {"dust size 0", 6, 2, 0, 0.0f},
    };
    for (const Case& c : cases) {
        const KernelSetup& s = Setups()[size_t(c.setup)];
        auto p = ov::Record(s.layerRow);
        s.fill(*p);
        if (c.setup == 5 && c.row == 5) p->p[5][2] = p->p[5][4] = 0.0f;
        if (c.setup == 5 && c.row == 4) p->p[4][3] = 0.5f;
        if (c.value < 0.0f) {
            p->p[6][2] = p->p[6][0];
            p->p[6][3] = p->p[6][1];
        } else {
            p->p[c.row][c.col] = c.value;
        }
        Image dst(src.size(), 7);
        ASSERT_EQ(ov::Run(s.kernel, kW, kH, src, dst, *p), MP_SUCCESS) << c.what;
        if (c.setup == 0) {
            // Lightning stores sample / 65535 + light through the float conversion twice (bolt
            // and glow), each lowering about half of all samples by one.
            for (size_t i = 0; i < src.size(); ++i) ASSERT_LE(std::abs(int(dst[i]) - int(src[i])), 2) << c.what;
        } else {
            EXPECT_EQ(dst, src) << c.what;
        }
    }
}

// Lightning: branching 0 starts no branch; branching 1 branches but stays within the nesting
// bound; a bolt thinner than a pixel still lights every step's centre.
TEST_F(Drawn, LightningBranchingAndNesting) {
    const Image src = Sky();
    Image dst(src.size());
    auto p = ov::Record(8);
    FlashSettings(*p);
    p->p[2][0] = 0.0f;
    ASSERT_EQ(ov::Run("MP_calcPixelFlash", kW, kH, src, dst, *p), MP_SUCCESS);
    EXPECT_EQ(mp_drawn::LastFlashStats().branches, 0);
    EXPECT_EQ(mp_drawn::LastFlashStats().maxNesting, 1);
    const Image noBranch = dst;

    p->p[2][0] = 1.0f;
    p->p[1][0] = 1.0f;
    ASSERT_EQ(ov::Run("MP_calcPixelFlash", kW, kH, src, dst, *p), MP_SUCCESS);
    const auto st = mp_drawn::LastFlashStats();
    EXPECT_LE(st.maxNesting, mp_drawn::kFlashMaxNesting);
    EXPECT_LE(st.steps, mp_drawn::kFlashStepBudget + 1000 * mp_drawn::kFlashMaxNesting);

    // Sub-pixel bolt (preview factor 0.04: radius 0.04 x 4 = 0.16 px) on black with glow 0:
    // every step stamps only its centre pixel, so each lit pixel holds n x I x colour with the
    // colour ratios 1 : 2 : 4 (two truncating conversions lose up to 2 per channel, so up to
    // 4 and 8 after scaling red by 2 and 4).
    p->p[2][0] = 0.0f;
    p->p[3][0] = 0.0f;
    p->p[7][2] = 0.125f, p->p[7][3] = 0.25f, p->p[7][4] = 0.5f;
    p->previewscalingfactor = 0.04f;
    const Image black(src.size(), 0);
    ASSERT_EQ(ov::Run("MP_calcPixelFlash", kW, kH, black, dst, *p), MP_SUCCESS);
    int lit = 0;
    for (size_t i = 0; i < dst.size(); i += 3) {
        if (dst[i + 2] == 0) continue;
        ++lit;
        EXPECT_NEAR(double(dst[i + 1]), 2.0 * dst[i], 4.0) << i;
        EXPECT_NEAR(double(dst[i + 2]), 4.0 * dst[i], 8.0) << i;
    }
    EXPECT_GT(lit, 0);
}

// Moon at the left edge: in panorama mode the disc continues at the right edge; otherwise the
// right edge keeps the picture.
TEST_F(Drawn, MoonAtTheEdgeWrapsOnlyInPanoramaMode) {
    const Image src = Sky();
    auto p = ov::Record(6);
    MoonSettings(*p);
    p->p[1][0] = 0.5f;  // full moon
    p->p[4][0] = 0.0f;  // no glow
    p->p[5][0] = 0.0f;
    p->p[5][1] = 0.5f;
    auto rightEdgeChanged = [&](const Image& out) {
        for (int y = 0; y < kH; ++y)
            for (int c = 0; c < 3; ++c)
                if (out[(size_t(y) * kW + kW - 1) * 3 + c] != src[(size_t(y) * kW + kW - 1) * 3 + c]) return true;
        return false;
    };
    Image dst(src.size());
    ASSERT_EQ(ov::Run("MP_calcPixelMoon", kW, kH, src, dst, *p), MP_SUCCESS);
    EXPECT_FALSE(rightEdgeChanged(dst));
    MP_UI_SetPanoramaMode(1);
    const int32_t rc = ov::Run("MP_calcPixelMoon", kW, kH, src, dst, *p);
    MP_UI_SetPanoramaMode(0);
    ASSERT_EQ(rc, MP_SUCCESS);
    EXPECT_TRUE(rightEdgeChanged(dst));
}

// Polar light: rays on the first or the last column are not drawn (a vertical path there
// leaves the picture); one column further in they are.
TEST_F(Drawn, PolarLightSkipsTheEdgeColumns) {
    const Image src = Sky();
    auto p = ov::Record(6);
    PolarSettings(*p);
    p->p[0][0] = 1.0f;
    p->p[4][1] = 0.2f, p->p[4][3] = 0.8f;
    Image dst(src.size());
    for (float x : {0.0f, (float(kW) - 0.5f) / float(kW)}) {
        p->p[4][0] = p->p[4][2] = x;
        ASSERT_EQ(ov::Run("MP_calcPixelPolarLight", kW, kH, src, dst, *p), MP_SUCCESS);
        EXPECT_EQ(dst, src) << x;
    }
    p->p[4][0] = p->p[4][2] = 1.5f / float(kW);
    ASSERT_EQ(ov::Run("MP_calcPixelPolarLight", kW, kH, src, dst, *p), MP_SUCCESS);
    EXPECT_NE(dst, src);
}

// Stars: density 0 draws nothing, so the sky is only darkened (every output at most the
// source); with stars some sky pixel gets brighter.
TEST_F(Drawn, StarsDensityZeroOnlyDarkens) {
    const Image src = Sky();
    auto p = ov::Record(5);
    StarSettings(*p);
    p->p[0][0] = 0.0f;
    Image dst(src.size());
    ASSERT_EQ(ov::Run("MP_calcPixelStars", kW, kH, src, dst, *p), MP_SUCCESS);
    bool darker = false;
    for (size_t i = 0; i < dst.size(); ++i) {
        EXPECT_LE(dst[i], src[i]) << i;
        darker |= dst[i] < src[i];
    }
    EXPECT_TRUE(darker);
}

// Rain groups: the quarters, then the halves, then the drops crossing the middle or an edge
// (width 100: quarter bounds 25, 50, 75; a drop at column c of length L spans c - L - 1 ..
// c + L + 1).
TEST_F(Drawn, RainGroupTable) {
    struct Case {
        float x, length;
        int group;
    } cases[] = {
        {5.5f, 3.9f, 0},   // 1..9
        {0.5f, 3.0f, -1},  // reaches left of 0
        {21.0f, 3.0f, 10},  // 17..25: 25 is not below q1
        {30.0f, 3.0f, 1},  {60.0f, 3.0f, 2},  {90.0f, 3.0f, 3},
        {96.0f, 3.0f, -1},  // reaches 100
        {24.0f, 3.0f, 10},  // 20..28: crosses q1 but stays left of 50
        {74.0f, 3.0f, 11},  // 70..78
        {49.0f, 3.0f, -1},  // crosses the middle
    };
    for (const auto& c : cases) EXPECT_EQ(mp_drawn::RainGroup(c.x, c.length, 100), c.group) << c.x;
}

// Snow: density 0 still gives 399 flakes per layer (0.0099999998 x 40000 truncated); density
// and preview factor above 1 stay within the 40,000 the flake table holds.
TEST_F(Drawn, SnowFlakeCounts) {
    EXPECT_EQ(mp_drawn::SnowFlakesPerLayer(0.0f, 1.0f), 399);
    EXPECT_EQ(mp_drawn::SnowFlakesPerLayer(1.0f, 1.0f), 40000);
    EXPECT_EQ(mp_drawn::SnowFlakesPerLayer(10.0f, 1.0f), 40000);
    EXPECT_EQ(mp_drawn::SnowFlakesPerLayer(1.0f, 4.0f), 40000);
    EXPECT_EQ(mp_drawn::SnowFlakesPerLayer(std::nanf(""), 1.0f), 399);
}

// Rain and snow never write the source when the buffers are separate.
TEST_F(Drawn, SourceStaysUntouched) {
    const Image src = Sky();
    for (const KernelSetup& s : Setups()) {
        Image copy = src;
        for (int mode : {0, 3}) {
            auto p = ov::Record(s.layerRow);
            s.fill(*p);
            p->p[s.layerRow][0] = float(mode);
            Image dst(src.size());
            ASSERT_EQ(ov::Run(s.kernel, kW, kH, copy, dst, *p), MP_SUCCESS);
            EXPECT_EQ(copy, src) << s.kernel;
        }
    }
}

// Dust: patches cycle through the 16 tiles (i and i + 16 share one); the slot slider picks
// 61..67; an unfit slot is refused before anything is written.
TEST_F(Drawn, DustSlotsAndTiles) {
    EXPECT_EQ(mp_drawn::DustSlot(0.0f), 61);
    EXPECT_EQ(mp_drawn::DustSlot(0.5f), 64);
    EXPECT_EQ(mp_drawn::DustSlot(1.0f), 67);
    EXPECT_EQ(mp_drawn::DustSlot(std::nanf("")), 61);

    // Slot 61 replaced by a small RGB48 picture: refused, destination untouched.
    MP_UI_AllocTexture(61, 256, 256, 6, 0);
    const Image src = Sky();
    auto p = ov::Record(6);
    DustSettings(*p);
    p->p[0][0] = 0.0f;
    Image dst(src.size(), 7);
    EXPECT_EQ(ov::Run("MP_calcPixelStructureDust", kW, kH, src, dst, *p), MP_MISSINGTEXTURE);
    EXPECT_EQ(dst, Image(src.size(), 7));
    ASSERT_EQ(MP_FillSystemTexture(61), 1);
    EXPECT_EQ(ov::Run("MP_calcPixelStructureDust", kW, kH, src, dst, *p), MP_SUCCESS);
}

}  // namespace
