// The target size of a saved result: the preset list a crop size offers, presets, the typed
// percentage, width and height, and the minimum size.
#include <gtest/gtest.h>

#include "batch/crop/ScaleModel.h"

namespace {

// The list as values, a negative entry -1 standing for a separator line.
std::vector<int> Flatten(const std::vector<CScaleModel::SEntry>& list) {
    std::vector<int> out;
    for (const CScaleModel::SEntry& e : list) {
        if (e.separatorBefore) out.push_back(-1);
        out.push_back(e.value);
    }
    return out;
}

int IndexOf(const CScaleModel& m, int value) {
    for (size_t i = 0; i < m.List().size(); ++i)
        if (m.List()[i].value == value) return int(i);
    return -1;
}

constexpr int S = -1;

}  // namespace

TEST(ScaleModel, PresetTable) {
    const auto& presets = CScaleModel::Presets();
    ASSERT_EQ(presets.size(), 49u);
    std::vector<bool> seen(49, false);
    for (const auto& p : presets) {
        ASSERT_TRUE(p.value >= 0 && p.value < 49);
        EXPECT_FALSE(seen[size_t(p.value)]) << p.value;
        seen[size_t(p.value)] = true;
    }
    EXPECT_EQ(presets[20].value, 14);
    EXPECT_STREQ(presets[20].key, "ScalePresetWidth_Twitter_600");
    EXPECT_EQ(presets[20].amount, 1500.0);
    EXPECT_FLOAT_EQ(float(presets[2].amount), 0.70710677f);
}

TEST(ScaleModel, ListsForTwoCropSizes) {
    SCropData d;
    CScaleModel m(&d);
    ASSERT_TRUE(m.SetSourceSize(4000, 3000));
    // Every area, width and height preset fits; 50 and 20 million pixels would enlarge, so the
    // pixel-count group starts at 10 million with its separator moved onto it.
    const std::vector<int> big = {0,  1,  S,  37, 38, 39, 40, 41, 42, S,  2,  3,  S,  4,  5,  S,
                                  6,  7,  S,  8,  9,  10, 11, S,  12, 13, S,  14, 15, 16, S,  17,
                                  18, S,  19, 20, S,  21, 22, 23, 24, 25, 26, 27, 28, S,  29, 30,
                                  31, 32, 33, 34, 35, 36, S,  45, 46, 47, 48};
    EXPECT_EQ(Flatten(m.List()), big);
    EXPECT_EQ(d.iScalePreset, 0);
    ASSERT_TRUE(m.SetSourceSize(1000, 800));
    // No width of 1000 or more; one separator before Instagram 600 stands for the empty Flickr
    // group and the missing Instagram 1080; no pixel count is a reduction.
    const std::vector<int> small = {0,  1,  S, 37, 38, 39, 40, 41, 42, S,  3,  S,  7,  S, 9, 10,
                                    11, S,  13, S, 16, S,  18, S,  20, S,  27, 28, S,  34, 35, 36};
    EXPECT_EQ(Flatten(m.List()), small);
}

TEST(ScaleModel, PresetsAndNone) {
    SCropData d;
    CScaleModel m(&d);
    m.SetSourceSize(4000, 3000);
    struct SCase {
        int value, w, h;
        float factor;
    } cases[] = {
        {27, 800, 600, 0.2f},            // monitor width 800
        {35, 800, 600, 0.2f},            // monitor height 600
        {38, 2000, 1500, 0.5f},          // a quarter of the area
        {48, 1155, 866, 0.28867513f},    // one million pixels: sqrt(1 / 12)
        {14, 1500, 1125, 0.375f},        // the 1500 width
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.value);
        const int index = IndexOf(m, c.value);
        m.SelectIndex(index);
        EXPECT_EQ(d.iTargetWidth, c.w);
        EXPECT_EQ(d.iTargetHeight, c.h);
        EXPECT_FLOAT_EQ(d.fScaleFactor, c.factor);
        EXPECT_TRUE(d.bScaleUsed);
        EXPECT_EQ(d.iScalePreset, index);
    }
    m.SelectIndex(0);
    EXPECT_EQ(d.iTargetWidth, 4000);
    EXPECT_EQ(d.iTargetHeight, 3000);
    EXPECT_EQ(d.fScaleFactor, 1.0f);
    EXPECT_FALSE(d.bScaleUsed);
    EXPECT_EQ(d.iScalePreset, -1);
    m.SelectIndex(99);  // not an entry: nothing
    EXPECT_EQ(d.iScalePreset, -1);
}

TEST(ScaleModel, TypedPercentThenUserEntryRestoresIt) {
    SCropData d;
    CScaleModel m(&d);
    m.SetSourceSize(4000, 3000);
    m.TypePercent(50);
    EXPECT_EQ(d.iTargetWidth, 2000);
    EXPECT_EQ(d.iTargetHeight, 1500);
    EXPECT_EQ(d.iScalePreset, 1);
    EXPECT_EQ(d.iLastTargetWidth, 2000);
    EXPECT_EQ(d.iLastTargetHeight, 1500);
    m.SelectIndex(IndexOf(m, 27));
    EXPECT_EQ(d.iTargetWidth, 800);
    m.SelectIndex(1);
    EXPECT_EQ(d.iTargetWidth, 2000);
    EXPECT_EQ(d.iTargetHeight, 1500);
    EXPECT_FLOAT_EQ(d.fScaleFactor, 0.5f);
    // The same size again keeps the choice; a new size resets it.
    EXPECT_FALSE(m.SetSourceSize(4000, 3000));
    EXPECT_EQ(d.iTargetWidth, 2000);
    EXPECT_TRUE(m.SetSourceSize(3000, 2000));
    EXPECT_EQ(d.iTargetWidth, 3000);
    EXPECT_EQ(d.iLastTargetWidth, -1);
    EXPECT_FALSE(d.bScaleUsed);
}

TEST(ScaleModel, TypedWidthAndHeightWithTheirLimits) {
    struct SCase {
        bool width;
        int typed, w, h;
        float factor;
    } cases[] = {
        {true, 5000, 4000, 3000, 1.0f},           // clamped to the source: reset
        {true, 10, 43, 32, 32.0f / 3000.0f},      // 40 by the width, then the height's 32
        {true, 1001, 1001, 751, 0.25025f},        // 3000 x 0.25025 = 750.75
        {false, 1500, 2000, 1500, 0.5f},
        {false, 10, 43, 32, 32.0f / 3000.0f},     // 32 by the height; 0.01 raised to 32 / 3000
        {false, 9999, 4000, 3000, 1.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.typed);
        SCropData d;
        CScaleModel m(&d);
        m.SetSourceSize(4000, 3000);
        if (c.width) m.TypeWidth(c.typed);
        else m.TypeHeight(c.typed);
        EXPECT_EQ(d.iTargetWidth, c.w);
        EXPECT_EQ(d.iTargetHeight, c.h);
        EXPECT_FLOAT_EQ(d.fScaleFactor, c.factor);
        EXPECT_EQ(d.bScaleUsed, c.w != 4000);
        EXPECT_EQ(d.iScalePreset, 1);
        EXPECT_EQ(d.iLastTargetWidth, c.w);
    }
}

TEST(ScaleModel, TinyCropsAndNoSize) {
    SCropData d;
    CScaleModel m(&d);
    m.SetSourceSize(20, 100);
    m.TypePercent(100);
    EXPECT_EQ(d.iTargetWidth, 20);
    EXPECT_EQ(d.iTargetHeight, 100);
    EXPECT_FLOAT_EQ(d.fScaleFactor, 1.6f);  // 32 / 20: never below the minimum width
    EXPECT_FALSE(d.bScaleUsed);
    // Without a source size only none and user are listed and typing a width changes nothing.
    m.Reset();
    EXPECT_EQ(Flatten(m.BuildList()), (std::vector<int>{0, 1}));
    EXPECT_EQ(m.FactorForPixelCount(1e6), 0.0f);
    m.TypeWidth(500);
    EXPECT_EQ(d.iTargetWidth, -1);
    EXPECT_EQ(d.iScalePreset, 0);
}
