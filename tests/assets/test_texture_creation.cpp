#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "AssetsTestSupport.h"
#include "engine/core/EngineState.h"
#include "mainwindow/assets/ImageFiles.h"
#include "mainwindow/assets/TextureCreation.h"
#include "mainwindow/assets/UserTextures.h"
#include "pipeline/chain/KernelRunner.h"

using namespace Assets;
using namespace AssetsTest;

namespace {

constexpr int kSide = 1024;
constexpr size_t kSamples = size_t(kSide) * kSide * 3;

// Answers from a script; records which questions were asked.
class ScriptedQuestions : public ITextureCreationQuestions {
public:
    ScriptedQuestions(int method, float structure, int brightness)
        : m_method(method), m_structure(structure), m_brightness(brightness) {}
    int AskEdgeMethod() override {
        asked += "M";
        return m_method;
    }
    float AskStructureSize() override {
        asked += "S";
        return m_structure;
    }
    int AskEvenBrightness() override {
        asked += "B";
        return m_brightness;
    }
    std::string asked;

private:
    int m_method;
    float m_structure;
    int m_brightness;
};

// Records each kernel call with the panorama mode in force.
class RecordingRunner : public IKernelRunner {
public:
    struct Call {
        std::string name;
        float smoothing, strength, curveLast, tailMax;
        int panorama;
        bool inPlace;
    };
    int32_t RunKernel(const char* name, int32_t, int32_t, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                      MP_Params* p, int32_t, float, float, bool, bool) override {
        calls.push_back({name, p->p[0][0], p->p[1][0], p->p[2][11], p->p[3][1], MP_UI_GetPanoramaMode(), src == dst});
        return 0;
    }
    bool IsAvailable(const char*) const override { return true; }
    std::vector<Call> calls;
};

// A tile of random samples.
std::vector<uint16_t> RandomTile(unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint16_t> t(kSamples);
    for (auto& v : t) v = uint16_t(rng());
    return t;
}

const uint16_t* Pixel(const std::vector<uint16_t>& t, int x, int y) { return &t[(size_t(y) * kSide + x) * 3]; }

// A 97 x 61 16-bit PNG with a colour ramp, written top row first.
bool WriteRampPng(const QString& path) {
    constexpr int w = 97, h = 61;
    FIBITMAP* bm = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!bm) return false;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bm, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            line[x].red = uint16_t(x * 670);
            line[x].green = uint16_t(y * 1070);
            line[x].blue = uint16_t((x * y * 11) & 0xFFFF);
        }
    }
    const bool ok = FreeImage_Save(FIF_PNG, bm, path.toUtf8().constData(), PNG_DEFAULT);
    FreeImage_Unload(bm);
    return ok;
}

// The picture stretched to 1024 x 1024 by FreeImage itself (Catmull-Rom), as RGB48 top row first.
std::vector<uint16_t> StretchedByFreeImage(const QString& path) {
    std::vector<uint16_t> out;
    FIBITMAP* src = FreeImage_Load(FIF_PNG, path.toUtf8().constData(), PNG_DEFAULT);
    if (!src) return out;
    FIBITMAP* big = FreeImage_Rescale(src, kSide, kSide, FILTER_CATMULLROM);
    FreeImage_Unload(src);
    if (!big || FreeImage_GetImageType(big) != FIT_RGB16) return out;
    out.resize(kSamples);
    for (int y = 0; y < kSide; ++y) {
        auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(big, kSide - 1 - y));
        for (int x = 0; x < kSide; ++x) {
            uint16_t* p = &out[(size_t(y) * kSide + x) * 3];
            p[0] = line[x].red;
            p[1] = line[x].green;
            p[2] = line[x].blue;
        }
    }
    FreeImage_Unload(big);
    return out;
}

std::vector<uint16_t> ReadTexture(const QString& path) {
    const QByteArray bytes = ReadAll(path);
    std::vector<uint16_t> t(size_t(bytes.size()) / 2);
    std::memcpy(t.data(), bytes.constData(), t.size() * 2);
    return t;
}

class TextureCreationTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartEngineOnce();
        ASSERT_TRUE(dir.isValid());
        folders = MakeTextureFolders(dir.path() + "/home/", dir.path() + "/program");
        picture = dir.path() + "/ramp.png";
        ASSERT_TRUE(WriteRampPng(picture));
        MP_UI_FreeAllTextures();
    }
    void TearDown() override { MP_UI_FreeAllTextures(); }
    int Create(int id, ScriptedQuestions& q, const QString& path) {
        return CreateTextureFromImage(folders, path, id, q, [] { return QString(); }, runner);
    }

    QTemporaryDir dir;
    TextureFolders folders;
    QString picture;
    RecordingRunner runner;
};

TEST_F(TextureCreationTest, IdsAndCancelsStopBeforeAnyWork) {
    const struct {
        const char* name;
        int id;
        int method;
        float structure;
        int brightness;
        int expected;
        const char* asked;
    } cases[] = {
        {"id 799", 799, kEdgeMirror, 0.06f, 0, kTextureIdOutOfRange, ""},
        {"id 864", 864, kEdgeMirror, 0.06f, 0, kTextureIdOutOfRange, ""},
        {"method cancelled", 800, -1, 0.06f, 0, kTextureCreationCancelled, "M"},
        {"structure cancelled", 800, kEdgeStencil, 0.0f, 0, kTextureCreationCancelled, "MS"},
        {"brightness cancelled (stencil)", 800, kEdgeStencil, 0.1f, -1, kTextureCreationCancelled, "MSB"},
        {"brightness cancelled (mirror, no size asked)", 863, kEdgeMirror, 0.1f, -1, kTextureCreationCancelled,
         "MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedQuestions q(c.method, c.structure, c.brightness);
        EXPECT_EQ(Create(c.id, q, picture), c.expected);
        EXPECT_EQ(q.asked, c.asked);
        EXPECT_FALSE(QDir(folders.user).exists());
    }
    // No path and none chosen: nothing asked.
    ScriptedQuestions q(kEdgeNone, 0.06f, 0);
    EXPECT_EQ(Create(800, q, QString()), kImageNoPath);
    EXPECT_EQ(q.asked, "");
    EXPECT_TRUE(runner.calls.empty());
}

TEST_F(TextureCreationTest, NoMatchingGivesTheStretchedPictureAndFillsTheSlot) {
    const std::vector<uint16_t> expected = StretchedByFreeImage(picture);
    ASSERT_EQ(expected.size(), kSamples);
    ScriptedQuestions q(kEdgeNone, 0.06f, 0);
    ASSERT_EQ(Create(805, q, picture), 0);
    EXPECT_EQ(q.asked, "MB");
    EXPECT_TRUE(runner.calls.empty());  // brightness not asked for
    EXPECT_TRUE(TextureSlotFileExists(folders.user, 805));
    const std::vector<uint16_t> tile = ReadTexture(folders.user + "sp_005.dat");
    ASSERT_EQ(tile.size(), kSamples);
    EXPECT_TRUE(tile == expected);
    // The slot holds the user texture at half size, 8-bit.
    EXPECT_EQ(MP_GetTextureWidth(805), 512);
    EXPECT_EQ(MP_GetTextureHeight(805), 512);
    EXPECT_EQ(MP_GetTextureBytesPerPixel(805), 3);
    EXPECT_NE(MP_GetTextureData(805), nullptr);
    // The selected path is used when none is given.
    ScriptedQuestions again(kEdgeNone, 0.06f, 0);
    EXPECT_EQ(CreateTextureFromImage(folders, QString(), 806, again, [this] { return picture; }, runner), 0);
    EXPECT_TRUE(ReadTexture(folders.user + "sp_006.dat") == expected);
}

TEST_F(TextureCreationTest, FailuresKeepTheOldFile) {
    ASSERT_TRUE(WriteUserTexture(folders.user, 3, FlatTexture(7, 8, 9)));
    const QByteArray old = ReadAll(folders.user + "sp_003.dat");
    ScriptedQuestions q(kEdgeNone, 0.06f, 0);
    EXPECT_EQ(Create(803, q, dir.path() + "/absent.png"), kImageUnreadable);
    EXPECT_EQ(ReadAll(folders.user + "sp_003.dat"), old);
    // A per-user folder that is a file: the texture cannot be written, and that is reported.
    TextureFolders blocked = folders;
    blocked.user = dir.path() + "/plainfile/";
    ASSERT_TRUE(WriteBytes(dir.path() + "/plainfile", "x", 1));
    ScriptedQuestions q2(kEdgeNone, 0.06f, 0);
    EXPECT_EQ(CreateTextureFromImage(blocked, picture, 803, q2, {}, runner), kTextureFileNotWritten);
}

TEST_F(TextureCreationTest, BrightnessRunsSoftContrastFiveTimesWithWrappingNeighbourhoods) {
    MP_UI_SetPanoramaMode(0);
    ScriptedQuestions q(kEdgeNone, 0.06f, 1);
    ASSERT_EQ(Create(810, q, picture), 0);
    ASSERT_EQ(runner.calls.size(), 5u);
    const float smoothing[5] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f};
    for (int j = 0; j < 5; ++j) {
        SCOPED_TRACE(j);
        const auto& c = runner.calls[size_t(j)];
        EXPECT_EQ(c.name, "MP_calcPixelSoftContrast");
        EXPECT_NEAR(c.smoothing, smoothing[j], 1e-6);
        EXPECT_FLOAT_EQ(c.strength, 0.46f);
        EXPECT_FLOAT_EQ(c.curveLast, 1.0f);  // the curve's last point (1, 1)
        EXPECT_FLOAT_EQ(c.tailMax, 100.0f);
        EXPECT_EQ(c.panorama, 1);
        EXPECT_TRUE(c.inPlace);
    }
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);  // restored
}

TEST(TextureTileTest, HalfPeriodShiftMovesByHalfAndTwiceIsIdentity) {
    const std::vector<uint16_t> a = RandomTile(1);
    std::vector<uint16_t> b(kSamples), c(kSamples);
    HalfPeriodShift(a.data(), b.data(), true, true);
    const int points[][2] = {{0, 0}, {511, 3}, {512, 512}, {1023, 700}, {100, 1023}};
    for (const auto& p : points) {
        const uint16_t* from = Pixel(a, p[0], p[1]);
        const uint16_t* to = Pixel(b, (p[0] + 512) % 1024, (p[1] + 512) % 1024);
        EXPECT_TRUE(std::equal(from, from + 3, to)) << p[0] << "," << p[1];
    }
    HalfPeriodShift(b.data(), c.data(), true, true);
    EXPECT_TRUE(c == a);
    // Rows only and columns only, each undone by itself.
    for (const bool rows : {true, false}) {
        HalfPeriodShift(a.data(), b.data(), rows, !rows);
        EXPECT_TRUE(std::equal(Pixel(a, 10, 20), Pixel(a, 10, 20) + 3,
                               Pixel(b, rows ? 10 : 522, rows ? 532 : 20)));
        HalfPeriodShift(b.data(), c.data(), rows, !rows);
        EXPECT_TRUE(c == a);
    }
}

TEST(TextureTileTest, MirrorBlendAveragesTheEdgesAndKeepsTheMiddle) {
    EXPECT_EQ(BlendWeight14(0.5), 8192u);
    EXPECT_EQ(BlendWeight14(1.0), 16384u);
    EXPECT_DOUBLE_EQ(MirrorWeight(0), 0.5);
    EXPECT_DOUBLE_EQ(MirrorWeight(512), 1.0);
    EXPECT_DOUBLE_EQ(MirrorWeight(128), 0.75);  // 0.5 + 0.5 * sqrt(1/4)
    const std::vector<uint16_t> a = RandomTile(2);
    std::vector<uint16_t> tile = a, work(kSamples);
    MirrorBlend(tile.data(), work.data());
    // After the row pass (left in work): column 0 is the floored mean of columns 0 and 1023,
    // column 512 is column 512.
    for (int y : {0, 1, 400, 1023}) {
        for (int ch = 0; ch < 3; ++ch) {
            const uint32_t left = Pixel(a, 0, y)[ch], right = Pixel(a, 1023, y)[ch];
            EXPECT_EQ(Pixel(work, 0, y)[ch], (left + right) / 2) << y;
            EXPECT_EQ(Pixel(work, 512, y)[ch], Pixel(a, 512, y)[ch]) << y;
        }
    }
    // The column pass: row 0 is the floored mean of rows 0 and 1023 of the row pass.
    for (int x : {0, 300, 1023})
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(Pixel(tile, x, 0)[ch], (uint32_t(Pixel(work, x, 0)[ch]) + Pixel(work, x, 1023)[ch]) / 2);
}

TEST(TextureTileTest, RadialBlendKeepsTheCentreAndTakesTheShiftedCopyOutside) {
    const std::vector<uint16_t> a = RandomTile(3);
    std::vector<uint16_t> tile = a, work(kSamples);
    RadialBlend(tile.data(), work.data());
    EXPECT_TRUE(std::equal(Pixel(a, 512, 512), Pixel(a, 512, 512) + 3, Pixel(tile, 512, 512)));
    // Inside half the radius the picture stays.
    EXPECT_TRUE(std::equal(Pixel(a, 700, 600), Pixel(a, 700, 600) + 3, Pixel(tile, 700, 600)));
    // Distance 512 or more from the centre: the value of the half-period shifted copy.
    const int outside[][2] = {{0, 0}, {1023, 1023}, {0, 1023}, {512, 0}, {0, 512}, {1023, 100}};
    for (const auto& p : outside) {
        const uint16_t* shifted = Pixel(a, (p[0] + 512) % 1024, (p[1] + 512) % 1024);
        EXPECT_TRUE(std::equal(shifted, shifted + 3, Pixel(tile, p[0], p[1]))) << p[0] << "," << p[1];
    }
}

TEST(TextureTileTest, SeamCirclesZigzagAlongBothSeams) {
    const struct {
        float s;
        size_t circles;
    } cases[] = {{0.03f, 50}, {0.06f, 24}, {0.1f, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        const SeamCircles circles = MakeSeamCircles(c.s);
        ASSERT_EQ(circles.x.size(), c.circles);
        ASSERT_EQ(circles.y.size(), c.circles);
        const size_t m = c.circles / 2;
        // Circle 2k runs down the vertical seam, 2k + 1 along the horizontal one, 0.8 s from the borders.
        EXPECT_NEAR(circles.y[0], 0.8f * c.s, 1e-6);
        EXPECT_NEAR(circles.y[2 * (m - 1)], 1.0f - 0.8f * c.s, 1e-6);
        EXPECT_NEAR(circles.x[1], 0.8f * c.s, 1e-6);
        for (size_t k = 0; k < m; ++k) {
            EXPECT_FLOAT_EQ(circles.radius[2 * k], c.s);
            // Even k to the left of the seam, odd k to the right; at most 0.15 s away.
            const float d = circles.x[2 * k] - 0.5f;
            EXPECT_LE(std::fabs(d), 0.15f * c.s + 1e-6f);
            EXPECT_EQ(k % 2 == 0, d <= 0.0f) << k;
            EXPECT_NEAR(0.5f - circles.y[2 * k + 1], d, 1e-6);
        }
        // The end circles sit on the seam (offset 0), the largest offset in the middle.
        EXPECT_FLOAT_EQ(circles.x[0], 0.5f);
    }
}

TEST(TextureTileTest, StencilCopySearchesEverySeamCircleThenTwoEdgeMiddles) {
    StartEngineOnce();
    // A tile of 1000 with a bright disc of 50000 around (768, 768): the middle of the shifted
    // copy's upper left quarter, where every (stand-in) search finds its source.
    std::vector<uint16_t> tile(kSamples, 1000), work(kSamples);
    for (int y = 668; y <= 868; ++y)
        for (int x = 668; x <= 868; ++x)
            for (int c = 0; c < 3; ++c) tile[(size_t(y) * kSide + x) * 3 + c] = 50000;
    struct Search {
        int count, index;
        float x, y, r;
        size_t imageHash;
    };
    std::vector<Search> searches;
    std::vector<int> heard;
    const auto hash = [](const uint16_t* image) {
        return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(image), kSamples * 2));
    };
    StencilCopyTile(
        tile.data(), work.data(), 0.1f, [&](int k, int total) {
            EXPECT_EQ(total, 16);
            heard.push_back(k);
        },
        [&](int count, int index, const float* x, const float* y, const float* r, const uint16_t* image, float* sx,
            float* sy) {
            searches.push_back({count, index, x[index], y[index], r[index], hash(image)});
            *sx = 0.25f;
            *sy = 0.25f;
        });
    ASSERT_EQ(searches.size(), 16u);  // 14 seam circles plus 2
    ASSERT_EQ(heard.size(), 16u);
    for (int k = 0; k < 14; ++k) {
        EXPECT_EQ(searches[size_t(k)].count, 14);
        EXPECT_EQ(searches[size_t(k)].index, k);
        EXPECT_EQ(searches[size_t(k)].imageHash, searches[0].imageHash) << k;  // the same unchanged copy
        EXPECT_EQ(heard[size_t(k)], k + 1);
    }
    for (size_t k : {size_t(14), size_t(15)}) {
        EXPECT_EQ(searches[k].count, 1);
        EXPECT_FLOAT_EQ(searches[k].x, 0.5f);
        EXPECT_FLOAT_EQ(searches[k].y, 0.5f);
        EXPECT_FLOAT_EQ(searches[k].r, 0.1f);
    }
    // The corner where the seams cross took the source's brightness; away from the seams the
    // tile is unchanged.
    EXPECT_GT(Pixel(tile, 0, 0)[0], 45000);
    EXPECT_EQ(Pixel(tile, 300, 300)[0], 1000);
    EXPECT_EQ(Pixel(tile, 768, 768)[0], 50000);

    // "grobe Strukturen" copies circles of 0.1 (102.4 px), not the stencil painter's 0.05
    // (51.2 px): every pixel 60..95 px from the nearest seam circle (and over 110 px from the
    // edge-middle circles) took some of the source's brightness.
    const SeamCircles circles = MakeSeamCircles(0.1f);
    int checked = 0;
    for (int y = 0; y < kSide; y += 7)
        for (int x = 0; x < kSide; x += 7) {
            const int wx = (x + 512) % kSide, wy = (y + 512) % kSide;  // in the shifted copy
            double nearest = 1e9;
            for (size_t k = 0; k < circles.x.size(); ++k)
                nearest = std::min(nearest, std::hypot(wx - int(kSide * circles.x[k]), wy - int(kSide * circles.y[k])));
            const auto wrapped = [](int a, int b) { return std::min(std::abs(a - b), kSide - std::abs(a - b)); };
            const double middles = std::min(std::hypot(wrapped(x, 512), wrapped(y, 0)), std::hypot(wrapped(x, 0), wrapped(y, 512)));
            if (nearest < 60 || nearest > 95 || middles < 110) continue;
            ++checked;
            EXPECT_GT(Pixel(tile, x, y)[0], 1500) << x << "," << y << " at " << nearest << " px";
        }
    EXPECT_GT(checked, 20);
}

}  // namespace
