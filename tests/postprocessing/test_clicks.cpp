// The denoise check-state record: click sequences, the readers, the section and enabling rules.
#include <gtest/gtest.h>

#include <vector>

#include "docks/postprocessing/DeNoiseState.h"

namespace {

template <size_t N>
int CheckedCount(const std::array<bool, N>& a) {
    int n = 0;
    for (bool b : a) n += b;
    return n;
}

template <size_t N>
int FirstChecked(const std::array<bool, N>& a) {
    for (size_t i = 0; i < N; ++i)
        if (a[i]) return int(i);
    return -1;
}

struct SClick {
    int index;
    int checkedAfter;
    bool refresh;
};

}  // namespace

TEST(DeNoiseClicks, ExclusiveGroupsAfterEverySequence) {
    using Fn = bool (*)(SDeNoiseState&, int);
    struct Group {
        const char* name;
        Fn click;
        std::vector<SClick> clicks;
    } groups[] = {
        // Colour space: a repeat click keeps the choice and recalculates nothing.
        {"colour space", DeNoiseClicks::ColorSpace, {{3, 3, true}, {3, 3, false}, {9, 9, true}, {0, 0, true}, {0, 0, false}}},
        // Channel: the chosen view clicked again returns to RGB (and recalculates); RGB again
        // changes nothing.
        {"channel", DeNoiseClicks::Channel, {{6, 6, true}, {6, 0, true}, {0, 0, false}, {2, 2, true}, {5, 5, true}}},
        // Area: the same rule.
        {"area", DeNoiseClicks::Area, {{4, 4, true}, {4, 0, true}, {0, 0, false}, {7, 7, true}, {1, 1, true}}},
    };
    for (const Group& g : groups) {
        SDeNoiseState s;
        for (size_t k = 0; k < g.clicks.size(); ++k) {
            const SClick& c = g.clicks[k];
            EXPECT_EQ(g.click(s, c.index), c.refresh) << g.name << " click " << k;
            const bool space = std::string(g.name) == "colour space";
            const bool channel = std::string(g.name) == "channel";
            const int checked = space ? FirstChecked(s.colorSpace) : channel ? FirstChecked(s.channel) : FirstChecked(s.area);
            const int count = space ? CheckedCount(s.colorSpace) : channel ? CheckedCount(s.channel) : CheckedCount(s.area);
            EXPECT_EQ(checked, c.checkedAfter) << g.name << " click " << k;
            EXPECT_EQ(count, 1) << g.name << " click " << k;
        }
    }
}

TEST(DeNoiseClicks, PrimePlusAskedOncePerRunNeverWithSafetyOff) {
    struct Case {
        bool safety;
        bool answer;
        std::vector<SClick> clicks;
        int asked;
    } cases[] = {
        // Declined: the previous factor stays; the second choice is not asked again.
        {true, false, {{2, 0, false}, {2, 2, true}, {2, 2, false}, {1, 1, true}, {2, 2, true}}, 1},
        // Accepted.
        {true, true, {{1, 1, true}, {2, 2, true}, {0, 0, true}, {2, 2, true}}, 1},
        // Safety questions off: never asked.
        {false, false, {{2, 2, true}, {2, 2, false}, {0, 0, true}, {0, 0, false}}, 0},
    };
    for (const Case& c : cases) {
        DeNoiseClicks::AskPrimePlusPending() = true;  // a new program run
        SDeNoiseState s;
        int asked = 0;
        for (const SClick& click : c.clicks) {
            EXPECT_EQ(DeNoiseClicks::Prime(s, click.index, c.safety, [&] { ++asked; return c.answer; }), click.refresh);
            EXPECT_EQ(FirstChecked(s.prime), click.checkedAfter);
            EXPECT_EQ(CheckedCount(s.prime), 1);
        }
        EXPECT_EQ(asked, c.asked);
    }
    DeNoiseClicks::AskPrimePlusPending() = true;
}

TEST(DeNoiseClicks, ReadersWithNothingChecked) {
    SDeNoiseState s;
    EXPECT_FLOAT_EQ(s.PrimeFactor(), 1.0f);
    s.prime = {false, false, false};  // as a stored state might leave it
    s.channel.fill(false);
    s.area.fill(false);
    EXPECT_FLOAT_EQ(s.PrimeFactor(), 1.0f);
    EXPECT_EQ(s.ChannelMode(), 0);
    EXPECT_EQ(s.AreaIndex(), 0);
    s.prime = {true, true, false};
    EXPECT_FLOAT_EQ(s.PrimeFactor(), 1.75f);
    s.prime[2] = true;
    EXPECT_FLOAT_EQ(s.PrimeFactor(), 2.5f);
    s.channel[2] = s.channel[5] = true;  // the highest wins
    EXPECT_EQ(s.ChannelMode(), 5);
}

TEST(DeNoiseClicks, ModeButtonsEnabledOnlyWithoutViewingAids) {
    struct Case {
        const char* what;
        void (*set)(SDeNoiseState&);
        bool enabled;
    } cases[] = {
        {"start", [](SDeNoiseState&) {}, true},
        {"measuring areas", [](SDeNoiseState& s) { DeNoiseClicks::ShowAreas(s); }, false},
        {"luminance view", [](SDeNoiseState& s) { DeNoiseClicks::Channel(s, 1); }, false},
        {"dark frame shown", [](SDeNoiseState& s) { s.darkShow = true; }, false},
        {"flat frame shown", [](SDeNoiseState& s) { s.flatShow = true; }, false},
        {"area 3", [](SDeNoiseState& s) { DeNoiseClicks::Area(s, 3); }, false},
        {"areas on and off", [](SDeNoiseState& s) { DeNoiseClicks::ShowAreas(s); DeNoiseClicks::ShowAreas(s); }, true},
        {"channel ends a frame view", [](SDeNoiseState& s) { s.darkShow = true; DeNoiseClicks::Channel(s, 0); }, true},
    };
    for (const Case& c : cases) {
        SDeNoiseState s;
        c.set(s);
        EXPECT_EQ(s.ModeButtonsEnabled(), c.enabled) << c.what;
    }
    // The measuring-area button returns the view to RGB.
    SDeNoiseState s;
    DeNoiseClicks::Channel(s, 4);
    DeNoiseClicks::ShowAreas(s);
    EXPECT_EQ(s.ChannelMode(), 0);
}

TEST(DeNoiseClicks, SectionRules) {
    SDeNoiseState s;
    SDeNoiseVisibility v = DeNoiseVisibility(s);
    EXPECT_EQ(v.sectionRows, (std::array<bool, eSectionCount>{false, true, true, false, false, false}));
    EXPECT_FALSE(v.levelButtons);  // automatic mode not chosen
    DeNoiseClicks::Auto(s);
    EXPECT_TRUE(DeNoiseVisibility(s).levelButtons);
    DeNoiseClicks::Section(s, eSectionAutomatic);  // closed: levels hidden with the section
    EXPECT_FALSE(DeNoiseVisibility(s).levelButtons);
    DeNoiseClicks::ShowAreas(s);
    EXPECT_FALSE(DeNoiseVisibility(s).colorNoise);  // section closed
    DeNoiseClicks::Section(s, eSectionAutomatic);
    EXPECT_TRUE(DeNoiseVisibility(s).colorNoise);
    // Difference slider: channel 6 and section 4 open.
    DeNoiseClicks::Channel(s, 6);
    EXPECT_FALSE(DeNoiseVisibility(s).differenceSlider);
    DeNoiseClicks::Section(s, eSectionShow);
    EXPECT_TRUE(DeNoiseVisibility(s).differenceSlider);
    // Area slider and outline: an area other than the whole picture and section 5 open;
    // opening the section again shows them at once.
    DeNoiseClicks::Area(s, 2);
    EXPECT_FALSE(DeNoiseVisibility(s).areaSliderAndOutline);
    DeNoiseClicks::Section(s, eSectionArea);
    EXPECT_TRUE(DeNoiseVisibility(s).areaSliderAndOutline);
    DeNoiseClicks::Section(s, eSectionArea);
    EXPECT_FALSE(DeNoiseVisibility(s).areaSliderAndOutline);
    DeNoiseClicks::Section(s, eSectionArea);
    EXPECT_TRUE(DeNoiseVisibility(s).areaSliderAndOutline);
    DeNoiseClicks::Area(s, 0);
    EXPECT_FALSE(DeNoiseVisibility(s).areaSliderAndOutline);
}

TEST(DeNoiseClicks, LevelsAndModes) {
    SDeNoiseState s;
    // Option on: the chosen level again only re-checks it; another level runs the search.
    EXPECT_FALSE(DeNoiseClicks::Level(s, 2, true));
    EXPECT_TRUE(DeNoiseClicks::Level(s, 0, true));
    EXPECT_EQ(FirstChecked(s.level), 0);
    EXPECT_EQ(CheckedCount(s.level), 1);
    EXPECT_FLOAT_EQ(s.LevelTarget(), 0.0035f);
    // Option off: every click runs.
    EXPECT_TRUE(DeNoiseClicks::Level(s, 0, false));
    EXPECT_EQ(FirstChecked(s.level), 0);
    // At most one mode at a time.
    DeNoiseClicks::Auto(s);
    DeNoiseClicks::SharpenAuto(s);
    EXPECT_TRUE(!s.modeAuto && s.modeSharpenAuto && !s.modeOriginal);
    DeNoiseClicks::Original(s);
    EXPECT_TRUE(!s.modeAuto && !s.modeSharpenAuto && s.modeOriginal);
    // Project-reset state.
    DeNoiseClicks::ResetPrime(s);
    DeNoiseClicks::ResetLevel(s);
    DeNoiseClicks::ResetModes(s);
    DeNoiseClicks::ResetColorSpace(s);
    SDeNoiseState fresh;
    EXPECT_EQ(s.prime, fresh.prime);
    EXPECT_EQ(s.level, fresh.level);
    EXPECT_EQ(s.colorSpace, fresh.colorSpace);
    EXPECT_FALSE(s.modeAuto || s.modeSharpenAuto || s.modeOriginal || s.showAreas);
}
