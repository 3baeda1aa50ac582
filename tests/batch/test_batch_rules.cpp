// The batch window's rules: load waves, scan filters, shrink sizes, automatic grouping, titles,
// heights and the remembered output format.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <random>

#include "batch/window/BatchRules.h"

using namespace BatchRules;

TEST(BatchRules, WaveSizeByGroupingMode) {
    struct Case { int mode, threads, expected; };
    const Case cases[] = {{1, 8, 1}, {2, 8, 2}, {3, 8, 3}, {4, 8, 4}, {5, 8, 1}, {6, 8, 3},
                          {7, 8, 1}, {8, 8, 4}, {9, 8, 1}, {12, 8, 1}, {0, 8, 4}, {0, 2, 2},
                          {0, 1, 1}, {0, 0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(WaveSize(c.mode, c.threads), c.expected) << "mode " << c.mode << " threads " << c.threads;
}

TEST(BatchRules, ExtensionGroupsInTableOrder) {
    EXPECT_EQ(Extensions(63).size(), 6 + 3 + 1 + 14 + 3 + 23);
    EXPECT_EQ(Extensions(63).first(), ".jpg");
    EXPECT_EQ(Extensions(63).last(), ".arw");
    EXPECT_EQ(Extensions(16), QStringList{".png"});
    EXPECT_EQ(Extensions(4), (QStringList{".exr", ".hdr", ".pfm"}));
    EXPECT_TRUE(Extensions(8).contains(".cr2"));
    EXPECT_FALSE(Extensions(1).contains(".png"));
    EXPECT_TRUE(Extensions(0).isEmpty());
}

TEST(BatchRules, PathFilterOnExtensionAndNamePart) {
    struct Case { const char* path; int bits; const char* filter; bool passes; };
    const Case cases[] = {
        {"/p/photo.JPG", 1, "", true},         // the extension test ignores case
        {"/p/photo.jpgx", 1, "", false},       // the path must end with it
        {"/p/photo.png", 1, "", false},        // another group
        {"/a/b/img_001.cr2", 8, "IMG", true},  // the text filter ignores case
        {"/a/b/img_001.cr2", 8, "/IMG", true}, // the name part starts with "/"
        {"/a/b/img_001.cr2", 8, "b/img", false},
        {"/img/x.cr2", 8, "img", false},       // folders do not count
        {"/a/b/img_001.cr2", 1, "IMG", false},
        {"/p/x.tif32", 63, "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathPasses(c.path, Extensions(c.bits), c.filter), c.passes) << c.path << " " << c.filter;
}

TEST(BatchRules, ScanListDescendingCaseInsensitiveAndFiltered) {
    const QStringList in{"/d/b.jpg", "/d/A.jpg", "/d/notes.txt", "/d/c.JPG", "/d/B2.jpeg"};
    EXPECT_EQ(FilterPaths(in, 63, ""), (QStringList{"/d/c.JPG", "/d/B2.jpeg", "/d/b.jpg", "/d/A.jpg"}));
    EXPECT_EQ(FilterPaths(in, 63, "b"), (QStringList{"/d/B2.jpeg", "/d/b.jpg"}));
    EXPECT_TRUE(FilterPaths(in, 8, "").isEmpty());
    EXPECT_TRUE(CaseInsensitiveGreater("b", "A"));
    EXPECT_FALSE(CaseInsensitiveGreater("a", "A"));
}

TEST(BatchRules, ShrinkSizeScalesBothSidesByTheRatio) {
    struct Case { int w, h, ew, eh; };
    const Case cases[] = {
        {4000, 3000, 4000, 3000},  // exactly 12,000,000: kept
        {4001, 3000, 3600, 2699},  // r = 10,799,999.71 / 12,003,000
        {6000, 4000, 2700, 1800},  // r = 0.45 per side; single-precision products keep 2,700
        {97, 61, 97, 61},
    };
    for (const Case& c : cases) {
        const QSize s = ShrinkSize(c.w, c.h);
        EXPECT_EQ(s, QSize(c.ew, c.eh)) << c.w << " x " << c.h << " gave " << s.width() << " x " << s.height();
    }
}

TEST(BatchRules, GroupingThresholdAndBrightnessRange) {
    struct Case { float b; int mtb; float t; };
    const Case cases[] = {{0.9f, 4, 0.4f}, {0.1f, 4, 0.4f}, {0.5f, 4, 0.5f},
                          {0.5f, 6, 0.4f}, {0.85f, 4, 0.45f}, {0.2f, 4, 0.5f}};
    for (const Case& c : cases) EXPECT_NEAR(GroupThreshold(c.b, c.mtb), c.t, 1e-6f) << c.b;
    EXPECT_FALSE(JoinsSeries(0.005f));
    EXPECT_TRUE(JoinsSeries(0.01f));
    EXPECT_TRUE(JoinsSeries(0.949f));
    EXPECT_FALSE(JoinsSeries(0.95f));
    EXPECT_FALSE(JoinsSeries(std::numeric_limits<float>::quiet_NaN()));
}

TEST(BatchRules, ChooseTileMostSimilarFromTheLast) {
    struct Case { std::vector<STileCandidate> tiles; int expected; const char* what; };
    const std::vector<Case> cases = {
        {{}, -1, "no tile yet"},
        {{{1, 0.6f}}, 0, "above the threshold"},
        {{{1, 0.5f}}, -1, "equal to the threshold is not above it"},
        {{{1, 0.6f}, {1, 0.6f}}, 1, "a tie goes to the later tile"},
        {{{1, 0.7f}, {1, 0.6f}}, 0, "the most similar wins"},
        {{{3, 0.999f}, {1, 0.6f}}, 1, "full tiles are passed over"},
        {{{1, 0.999f}, {2, 0.995f}}, 1, "a sure match stops the visit"},
        {{{1, std::nanf("")}}, -1, "NaN counts as no similarity"},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseTile(c.tiles, 0.5f), c.expected) << c.what;
}

// Asking similarities only while they can matter gives the choice of asking all: the table
// above and 2000 random lists (bounds at or above the similarities, some equal to them, ties,
// NaN, full tiles, sure matches). Worked by hand: similarities 0.3, 0.6, 0.55 with bounds 0.4,
// 0.7, 0.55 at threshold 0.5: tile 2 is asked (bound 0.55 > 0.5) and gives 0.55, tile 1 is
// asked (bound 0.7 > 0.55) and gives 0.6, tile 0 is not (bound 0.4 <= 0.6): two questions,
// tile 1.
TEST(BatchRules, ChooseTileAskingOnlyWhatMattersChoosesAlike) {
    auto lazy = [](const std::vector<STileCandidate>& tiles, const std::vector<float>& bounds, float threshold,
                   int* asked) {
        std::vector<int> counts;
        for (const STileCandidate& t : tiles) counts.push_back(t.count);
        *asked = 0;
        return ChooseTile(
            counts, threshold,
            [&](int i) {
                ++*asked;
                return tiles[size_t(i)].similarity;
            },
            [&](int i) { return bounds[size_t(i)]; });
    };
    int asked = 0;
    EXPECT_EQ(lazy({{1, 0.3f}, {1, 0.6f}, {1, 0.55f}}, {0.4f, 0.7f, 0.55f}, 0.5f, &asked), 1);
    EXPECT_EQ(asked, 2);
    // A tile whose bound is the threshold itself is never asked; nor anything before a sure match.
    EXPECT_EQ(lazy({{1, 0.5f}, {1, 0.995f}, {2, 0.2f}}, {0.5f, 1.0f, 0.5f}, 0.5f, &asked), 1);
    EXPECT_EQ(asked, 1);
    std::mt19937 gen(17);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_int_distribution<int> count(1, 3), size(0, 12);
    int64_t askedAll = 0, askedLazily = 0;
    for (int round = 0; round < 2000; ++round) {
        std::vector<STileCandidate> tiles(size_t(size(gen)));
        std::vector<float> bounds;
        for (STileCandidate& t : tiles) {
            t.count = count(gen);
            const float r = unit(gen);
            t.similarity = r < 0.03f ? std::nanf("") : r < 0.06f ? 0.995f : unit(gen) * 0.8f;
            const float s = std::isnan(t.similarity) ? 0.0f : t.similarity;
            bounds.push_back(unit(gen) < 0.2f ? s : std::min(1.0f, s + unit(gen) * 0.3f));
            askedAll += t.count < 3;
        }
        const float threshold = 0.3f + 0.2f * unit(gen);
        EXPECT_EQ(lazy(tiles, bounds, threshold, &asked), ChooseTile(tiles, threshold)) << round;
        askedLazily += asked;
        // Without bounds only full tiles and those after a sure match go unasked.
        std::vector<int> counts;
        for (const STileCandidate& t : tiles) counts.push_back(t.count);
        EXPECT_EQ(ChooseTile(counts, threshold, [&](int i) { return tiles[size_t(i)].similarity; }),
                  ChooseTile(tiles, threshold));
    }
    EXPECT_LT(askedLazily, askedAll);
}

TEST(BatchRules, ThreeShotsShareATileAndAFourthStartsOne) {
    // Pictures of one scene arrive one by one with similarity 0.8 to the scene's tile.
    std::vector<STileCandidate> tiles;
    std::vector<int> placed;
    for (int shot = 0; shot < 4; ++shot) {
        const int chosen = ChooseTile(tiles, GroupThreshold(0.5f, 4));
        if (chosen < 0) {
            tiles.push_back({1, 0.8f});
        } else {
            ++tiles[static_cast<size_t>(chosen)].count;
        }
        for (auto& t : tiles) t.similarity = 0.8f;
        placed.push_back(chosen);
    }
    EXPECT_EQ(placed, (std::vector<int>{-1, 0, 0, -1}));
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0].count, 3);
    EXPECT_EQ(tiles[1].count, 1);
}

TEST(BatchRules, TitlesAndHeights) {
    EXPECT_EQ(TileTitle("IMG_0001.CR2", true), "IMG_0001_CR2");
    EXPECT_EQ(TileTitle("IMG_0001.CR2", false), "IMG_0001");
    EXPECT_EQ(TileTitle("a.b.jpg", true), "a.b_jpg");
    EXPECT_EQ(TileTitle("noext", true), "noext");
    EXPECT_EQ(ImagesTitle("Bilder", 2), "Bilder: 2");
    EXPECT_EQ(ImagesTitle("Bilder", 0), "Bilder: 0");
    EXPECT_EQ(ImagesTitle("Bilder", -1), "Bilder");

    struct Case { int height; bool browser, compact; int expected; };
    const Case cases[] = {{800, true, false, 430}, {500, true, false, 265}, {800, true, true, 430},
                          {800, false, true, 120},  {800, false, false, 310}, {500, false, false, 120}};
    for (const Case& c : cases)
        EXPECT_EQ(SeriesAreaHeight(c.height, c.browser, c.compact), c.expected) << c.height << c.browser << c.compact;

    EXPECT_EQ(LoadProgress(1000, 1, 4), 200);
    EXPECT_EQ(LoadProgress(1000, 3, 3), 800);
    EXPECT_EQ(LoadProgress(100, 1, 3), 26);  // 26.67 truncated
    EXPECT_EQ(LoadProgress(100, 0, 0), 0);
}

TEST(BatchRules, OutputFormatIndexPerMode) {
    ASSERT_EQ(OutputFormats(false).size(), 9u);
    ASSERT_EQ(OutputFormats(true).size(), 4u);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/Quietra/";
    // No file: ".jpg" in post-processing mode, ".hdr" in fusion mode.
    EXPECT_STREQ(OutputFormats(false)[static_cast<size_t>(LoadSaveFormatIndex(folder, false))].extension, ".jpg");
    EXPECT_STREQ(OutputFormats(true)[static_cast<size_t>(LoadSaveFormatIndex(folder, true))].extension, ".hdr");
    // One key per mode: writing one leaves the other as it was.
    ASSERT_TRUE(SaveSaveFormatIndex(folder, false, 3));
    EXPECT_EQ(LoadSaveFormatIndex(folder, false), 3);
    EXPECT_EQ(LoadSaveFormatIndex(folder, true), 0);
    ASSERT_TRUE(SaveSaveFormatIndex(folder, true, 2));
    EXPECT_EQ(LoadSaveFormatIndex(folder, false), 3);
    EXPECT_EQ(LoadSaveFormatIndex(folder, true), 2);
    {
        QSettings s(SaveFormatFile(folder), QSettings::IniFormat);
        EXPECT_EQ(s.value("saveformat_pp").toInt(), 3);
        EXPECT_EQ(s.value("saveformat_fusion").toInt(), 2);
    }
    // A stored index outside the mode's list, or no number, reads as the mode's default.
    struct Case { const char* value; bool fusion; int expected; };
    const Case bad[] = {{"42", false, 1}, {"-1", false, 1}, {"abc", false, 1}, {"4", true, 0}, {"8", false, 8}};
    for (const Case& c : bad) {
        QFile f(SaveFormatFile(folder));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[General]\n") + SaveFormatKey(c.fusion).toUtf8() + "=" + c.value + "\n");
        f.close();
        EXPECT_EQ(LoadSaveFormatIndex(folder, c.fusion), c.expected) << c.value;
    }
}
