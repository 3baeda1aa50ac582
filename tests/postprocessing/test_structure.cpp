// The structure assistant's values: remembered per type across switches, the to-zero and
// to-full buttons, the type table's shown sliders and colours.
#include <gtest/gtest.h>

#include <cmath>

#include "docks/postprocessing/StructureAssistant.h"

namespace {

std::array<int, 4> Shown(const SExpertState& s) {
    std::array<int, 4> v{};
    for (int i = 0; i < 4; ++i) v[size_t(i)] = int(std::lround(s.structureValues[size_t(i)] * 100.0f));
    return v;
}

TEST(StructureAssistant, ValuesAreRememberedPerType) {
    SExpertState s;
    Structure::ClickType(s, 1);
    EXPECT_EQ(Shown(s), (std::array<int, 4>{100, 100, 100, 100}));
    s.structureValues = {0.4f, 0.6f, 0.8f, 1.0f};
    Structure::SliderMoved(s);
    Structure::ClickType(s, 5);  // never visited: full strength
    EXPECT_EQ(Shown(s), (std::array<int, 4>{100, 100, 100, 100}));
    Structure::ClickType(s, 1);
    EXPECT_EQ(Shown(s), (std::array<int, 4>{40, 60, 80, 100}));
    EXPECT_EQ(s.structureType, 1);
}

TEST(StructureAssistant, ToZeroThenTheTypesOwnButtonBringsBackItsValues) {
    SExpertState s;
    Structure::ClickType(s, 3);
    s.structureValues = {0.5f, 0.5f, 0.25f, 0.75f};
    Structure::SliderMoved(s);
    EXPECT_TRUE(Structure::ToZero(s));
    EXPECT_FALSE(Structure::ToZero(s));  // already 0: nothing to recalculate
    EXPECT_EQ(Shown(s), (std::array<int, 4>{0, 0, 0, 0}));
    Structure::ClickType(s, 3);  // own button again: values before the to-zero button
    EXPECT_EQ(Shown(s), (std::array<int, 4>{50, 50, 25, 75}));
    EXPECT_EQ(s.structureType, 3);
    EXPECT_TRUE(Structure::ToFull(s));
    EXPECT_FALSE(Structure::ToFull(s));
    Structure::ClickType(s, 11);  // out of range: nothing changes
    EXPECT_EQ(s.structureType, 3);
    EXPECT_EQ(Shown(s), (std::array<int, 4>{100, 100, 100, 100}));
}

TEST(StructureAssistant, TypeTable) {
    EXPECT_TRUE(Structure::Type(7).fourthShown);
    for (int t : {8, 9, 10}) EXPECT_FALSE(Structure::Type(t).fourthShown) << t;
    EXPECT_EQ(Structure::Type(6).colors[0], 0xdf8f1fu);
    EXPECT_EQ(Structure::Type(9).colors[2], 0x1f1f7fu);
    EXPECT_EQ(Structure::Type(0).colors, (std::array<uint32_t, 4>{0xffffff, 0xffffff, 0xffffff, 0xffffff}));
    EXPECT_EQ(Structure::Type(0).grooves[0], nullptr);
    EXPECT_STREQ(Structure::Type(5).grooves[1], "df9f7f");
}

}  // namespace
