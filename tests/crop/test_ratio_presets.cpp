// The ratio preset list and the correction of a typed free ratio.
#include <gtest/gtest.h>

#include "batch/crop/RatioPresets.h"

TEST(RatioPresets, ListOfAUsablePictureAndOfATinyOne) {
    const auto items = RatioPresets::BuildList(true);
    ASSERT_EQ(items.size(), 80u);  // 72 presets, 8 separator lines
    EXPECT_TRUE(items[3].separator);
    EXPECT_EQ(items[4].preset, 3);
    int separators = 0, next = 0;
    for (const auto& item : items) {
        if (item.separator) {
            ++separators;
            continue;
        }
        EXPECT_EQ(item.preset, next++);  // presets in number order
    }
    EXPECT_EQ(separators, 8);
    // Keys joined by one blank (untranslated here).
    EXPECT_EQ(items[4].label, "ItemDesc_Aspect_Foto (10 x 7)");
    EXPECT_EQ(RatioPresets::Label(57), "ItemDesc_Aspect_Monitor 2:3 (hoch)");
    EXPECT_TRUE(RatioPresets::Keys(72).isEmpty());
    const auto tiny = RatioPresets::BuildList(false);
    ASSERT_EQ(tiny.size(), 1u);
    EXPECT_EQ(tiny[0].preset, 0);
}

TEST(RatioPresets, TypedValuesStayInsideTheViewLimits) {
    // A 1000 x 500 picture area with unit 4: the smallest crop side is 52, so the ratio stays
    // within 52 / 500 and 1000 / 52.
    const float minRatio = 52.0f / 500.0f, maxRatio = 1000.0f / 52.0f;
    struct SCase {
        int field;
        float a, b, wantA, wantB;
    } cases[] = {
        {0, 3.0f, 2.0f, 3.0f, 2.0f},        // 1.5 lies inside
        {0, 500.0f, 2.0f, 500.0f, 26.0f},   // 500 / 19.23 = 26.0
        {1, 1.0f, 500.0f, 52.0f, 500.0f},   // 0.104 x 500 = 52
        {1, 999.0f, 1.0f, 19.23f, 1.0f},    // the largest ratio x 1
    };
    for (const SCase& c : cases) {
        float a = c.a, b = c.b;
        EXPECT_TRUE(RatioPresets::CorrectValues(c.field, minRatio, maxRatio, &a, &b));
        EXPECT_FLOAT_EQ(a, c.wantA) << c.field << " " << c.a;
        EXPECT_FLOAT_EQ(b, c.wantB) << c.field << " " << c.a;
    }
    float a = 3.0f, b = 2.0f;
    EXPECT_FALSE(RatioPresets::CorrectValues(2, minRatio, maxRatio, &a, &b));
    EXPECT_FALSE(RatioPresets::CorrectValues(0, 0.0f, maxRatio, &a, &b));
}
