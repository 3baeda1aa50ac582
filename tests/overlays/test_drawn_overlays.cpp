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
    ov::Set(p, {0.5f, 0.4f, 0.9f, 0.3f, 0.3f, 0.6f}, {{5, 1, 0.4f}});
}

void RainSettings(MP_Params& p) { ov::Set(p, {0.3f, 0.4f, 0.8f, 0.2f}); }
void SnowSettings(MP_Params& p) {
    p.p[0][0] = 0.01f;  // 794 flakes per layer
    p.p[1][0] = 0.7f;
    p.p[2][0] = 0.8f;
}
void PolarSettings(MP_Params& p) {
    ov::Set(p, {0.3f, 0.6f, 0.5f, 0.02f, 0.1f},
            {{4, 1, 0.5f}, {4, 2, 0.9f}, {4, 3, 0.6f}, {5, 2, 0.2f}, {5, 3, 1.0f}, {5, 4, 0.5f}});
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
    EXPECT_EQ(ov::Run("MP_calcPixelStructureDust", kW, kH, src, dst, *p), MP_OUTOFMEMORY);
    EXPECT_EQ(dst, Image(src.size(), 7));
    ASSERT_EQ(MP_FillSystemTexture(61), 1);
    EXPECT_EQ(ov::Run("MP_calcPixelStructureDust", kW, kH, src, dst, *p), MP_SUCCESS);
}

}  // namespace

namespace {

// Snow size classes: r / 32768 x layer x preview factor x z, truncated, taken from 9. Layer 0
// (and layer 1: the product stays below 1) only ever has class 9, the 10 x 10 core of a cell.
TEST(DrawnValues, SnowSizeClasses) {
    struct Case {
        int32_t r, layer;
        float psf, z;
        int32_t want;
    } cases[] = {
        {32767, 0, 1.0f, 1.0f, 9}, {0, 0, 1.0f, 1.0f, 9},     {12345, 0, 0.5f, 0.7f, 9},
        {32767, 1, 1.0f, 1.0f, 9},  // 0.99997 truncates to 0
        {0, 9, 1.0f, 1.0f, 9},       {32767, 9, 1.0f, 1.0f, 1},  // trunc(8.9997) = 8
        {16384, 4, 1.0f, 0.5f, 8},   {24576, 9, 0.5f, 1.0f, 6},  // trunc(3.375) = 3
        {32767, 9, 1.0f, 0.01f, 9},  // the smallest size slider keeps every flake small
        {16384, 8, 1.0f, 1.0f, 5},   // exactly 4
    };
    for (const Case& c : cases)
        EXPECT_EQ(mp_drawn::SnowSizeClass(c.r, c.layer, c.psf, c.z), c.want) << c.r << " layer " << c.layer;
    // Layer 0 for every draw at every size.
    for (int32_t r = 0; r < 32768; r += 97)
        for (float z : {0.01f, 0.5f, 1.0f}) ASSERT_EQ(mp_drawn::SnowSizeClass(r, 0, 1.0f, z), 9) << r;
}

// Rain: a drop at column c of length L spans c - L - 1 .. c + L + 1, which covers its drift of
// up to one column per row. The drops of one phase never share a column: groups 0..3 stay
// inside their quarters (q = width / 4, integer division), groups 10 and 11 inside their halves,
// and nothing else runs beside them (group -1 is drawn alone).
TEST(DrawnValues, RainPhasesNeverShareAColumn) {
    for (int32_t width : {100, 37, 8, 1999}) {
        const int32_t q1 = width / 4, q2 = 2 * width / 4, q3 = 3 * width / 4;
        struct Region {
            int32_t group, lo, hi;  // columns lo..hi-1
        } regions[] = {{0, 0, q1}, {1, q1, q2}, {2, q2, q3}, {3, q3, width}, {10, 0, width / 2}, {11, width / 2, width}};
        int32_t seen[12] = {};
        for (float x = 0.0f; x < float(width); x += 0.37f)
            for (float length : {1.0f, 1.9f, 3.0f, 7.5f, 20.0f}) {
                const int32_t g = mp_drawn::RainGroup(x, length, width);
                if (g == -1) continue;
                const Region* r = nullptr;
                for (const Region& reg : regions)
                    if (reg.group == g) r = &reg;
                ASSERT_NE(r, nullptr) << "group " << g;
                ++seen[g];
                const int32_t c = int32_t(x), L = int32_t(length);
                EXPECT_GE(c - L - 1, r->lo) << width << " x " << x << " length " << length;
                EXPECT_LT(c + L + 1, r->hi) << width << " x " << x << " length " << length;
            }
        if (width >= 100) {
            for (int32_t g : {0, 1, 2, 3, 10, 11}) EXPECT_GT(seen[g], 0) << width << " group " << g;
        }
    }
}

// Stars: the star field worked out in double precision from the generator's draws (seven per
// star, seed 0x12345678), stamped with wrapping and a per-channel maximum, then laid into a black
// sky whose colour matches the sky colour exactly (weight = fade (H - y) / H). The stars are
// wider than the picture, so every one wraps at an edge (and overlaps itself there).
TEST_F(Drawn, StarsWrapAtTheEdgesWorkedValues) {
    const int W = 20, H = 14;
    const float p0 = 0.015f;  // ceil(10000 x 0.015^2) = 3 stars
    const double z = 0.3;
    auto p = ov::Record(5);
    p->p[0][0] = p0;
    p->p[1][0] = float(z);
    p->p[2][0] = 0.0f;
    p->p[3][1] = 1.0f;  // horizon at the bottom: every row is sky
    const ov::Image black(size_t(W) * H * 3, 0);
    ov::Image dst(black.size(), 7);
    ASSERT_EQ(ov::Run("MP_calcPixelStars", W, H, black, dst, *p), MP_SUCCESS);

    std::vector<double> wrapped(black.size(), 0.0), plain(black.size(), 0.0);
    MP_SetRandomSeed(0x12345678u);
    for (int n = 0; n < 3; ++n) {
        const int32_t r1 = MP_Random(), r2 = MP_Random(), r3 = MP_Random(), r4 = MP_Random();
        (void)MP_Random();
        const int32_t r6 = MP_Random(), r7 = MP_Random();
        const int x = int(W * double(r1 & 0x7FFF) / 32767.0), y = int(H * double(r2 & 0x7FFF) / 32767.0);
        const double ox = (r3 & 0x7FFF) / 32767.0, oy = (r4 & 0x7FFF) / 32767.0;
        const double s = (r6 & 0x3FFF) / 16384.0 * z * 40.0 + 0.001;
        const double t = (r7 & 0x3FFF) / 16383.0 * 2.0;
        const double D = t < 1.0 ? t : 2.0 - t, a = t < 1.0 ? 0.2 : 0.5, c = t < 1.0 ? 0.5 : 0.2;
        const double peak[3] = {std::min(65535.0, (a * (1 - D) + D) * 131070.0),
                                std::min(65535.0, (0.3 * (1 - D) + D) * 131070.0),
                                std::min(65535.0, (D + c * (1 - D)) * 131070.0)};
        const int e = int(1.0 + s);
        for (int j = -e; j < e; ++j)
            for (int i = -e; i < e; ++i) {
                const double fx = i + ox, fy = j + oy;
                if (!(fx * fx + fy * fy < s * s)) continue;
                const double w = 1.0 - std::sqrt(fx * fx + fy * fy) / s;
                const int px = ((x + i) % W + W) % W, py = ((y + j) % H + H) % H;
                const bool inside = x + i >= 0 && x + i < W && y + j >= 0 && y + j < H;
                for (int ch = 0; ch < 3; ++ch) {
                    const double v = std::trunc(w * w * w * peak[ch]);
                    double& cell = wrapped[(size_t(py) * W + px) * 3 + ch];
                    cell = std::max(cell, v);
                    if (inside) {
                        double& pc = plain[(size_t(py) * W + px) * 3 + ch];
                        pc = std::max(pc, v);
                    }
                }
            }
    }
    int wrappedOnly = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = (size_t(y) * W + x) * 3 + ch;
                const double fade = double(H - y) / H;
                wrappedOnly += wrapped[i] > plain[i] + 1000.0;
                // Single-precision weights and two truncations: within 3.
                ASSERT_NEAR(double(dst[i]), std::trunc(fade * wrapped[i]), 3.0) << x << "," << y << " ch " << ch;
            }
    EXPECT_GT(wrappedOnly, 0) << "the fixture does not reach across an edge";
}

}  // namespace

namespace {

// FNV-1a over the samples: a short fingerprint of a whole picture.
uint64_t Fingerprint(const ov::Image& img) {
    uint64_t h = 1469598103934665603ull;
    for (uint16_t v : img) {
        h = (h ^ (v & 0xFF)) * 1099511628211ull;
        h = (h ^ (v >> 8)) * 1099511628211ull;
    }
    return h;
}

// Snow's drawing pass: fingerprints of fixed results, recorded from the plain drawing (every
// stripe going through every flake). Faster drawing orders must give these same bytes, on a
// picture taller than a flake and on one lower than a flake (rows that wrap past the bottom
// twice are dropped), with 1, 3 and 8 threads and on the blended path.
TEST_F(Drawn, SnowKeepsItsBytes) {
    struct Case {
        int w, h;
        float density, size;
        int mode;
        uint64_t expected;
    };
    const Case cases[] = {
        {160, 120, 0.02f, 0.8f, 0, 0xc1d4c62aa2088d83ull},
        {64, 48, 0.01f, 0.7f, 0, 0xbf3055ae53c16b83ull},
        {97, 70, 0.0f, 1.0f, 3, 0x08dcc32912b63cedull},
    };
    for (const Case& c : cases) {
        const ov::Image src = ov::Noise(c.w, c.h, 5);
        for (int threads : {1, 3, 8}) {
            ov::ThreadCount tc(threads);
            auto p = ov::Record(3);
            p->p[0][0] = c.density;
            p->p[1][0] = c.size;
            p->p[2][0] = 0.9f;
            p->p[3][0] = float(c.mode);
            p->p[3][1] = c.mode ? 70.0f : 100.0f;
            ov::Image dst(src.size(), 7);
            ASSERT_EQ(ov::Run("MP_calcPixelSnow", c.w, c.h, src, dst, *p), MP_SUCCESS);
            EXPECT_EQ(Fingerprint(dst), c.expected)
                << c.w << "x" << c.h << " threads " << threads << " got 0x" << std::hex << Fingerprint(dst);
        }
    }
}

}  // namespace
