// The filters over the tiles: category buttons, favourites, search, counts and search tags.
#include <gtest/gtest.h>

#include "presets/catalogue/PresetFilter.h"

namespace {

using namespace PresetFilter;

// Six tiles: two web presets (one a favourite), a user preset, a sharpening preset whose file
// failed to load, a night shot with an umlaut in its tag, a favourite that failed to load.
std::vector<STile> Tiles() {
    return {
        {true, false, "web", "Web: Klein", "Internet Foto"},
        {true, true, "web", "Web: Gross", ""},
        {true, false, "user", "Benutzer: Mein Bild", "Straße"},
        {false, false, "sharpen", "Schärfen: Kaputt", "Foto"},
        {true, false, "nightshot", "Nachtaufnahme: Sterne", "Mond Ärger"},
        {false, true, "astro", "Astronomie: Kaputt", ""},
    };
}

CheckedButtons Only(int b) {
    CheckedButtons c{};
    if (b >= 0) c[b] = true;
    return c;
}

std::vector<int> ShownIndexes(const CheckedButtons& checked, const QString& search) {
    const auto shown = Shown(Tiles(), checked, search);
    std::vector<int> out;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i]) out.push_back(static_cast<int>(i));
    return out;
}

TEST(PresetFilter, TruthTable) {
    struct SCase {
        CheckedButtons checked;
        QString search;
        std::vector<int> shown;
    };
    CheckedButtons webAndUser = Only(7);
    webAndUser[1] = true;
    CheckedButtons allAndFav = Only(0);
    allAndFav[10] = true;
    CheckedButtons webAndFav = Only(7);
    webAndFav[10] = true;
    const std::vector<SCase> cases = {
        {Only(0), "", {0, 1, 2, 4}},             // all loaded, failed ones never
        {Only(7), "", {0, 1}},                   // "Web"
        {webAndUser, "", {0, 1, 2}},             // a project may check two
        {Only(3), "", {}},                       // "Schärfen": its only preset failed
        {Only(10), "", {1}},                     // favourites, the failed one left out
        {allAndFav, "", {0, 1, 2, 4}},           // "Alle" wins over favourites
        {webAndFav, "", {1}},                    // favourites win over categories
        {Only(-1), "", {}},                      // nothing checked shows nothing
        {Only(0), "foto", {0}},                  // tag, any case; failed tile 3 not shown
        {Only(0), "WEB", {0, 1}},                // title, any case
        {Only(0), QString::fromUtf8("straße"), {2}},
        {Only(0), QString::fromUtf8("ärger"), {4}},  // umlauts compare as letters
        {Only(0), QString::fromUtf8("ÄRGER"), {4}},
        {Only(7), "gross", {1}},                 // search inside the checked category
        {Only(0), "zzz", {}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ShownIndexes(c.checked, c.search), c.shown) << c.search.toStdString();
}

TEST(PresetFilter, CountsEnabledAndCaptions) {
    const auto n = Counts(Tiles());
    const std::array<int, kCategoryCount> expected = {4, 1, 0, 0, 0, 0, 0, 2, 1, 0, 1};
    EXPECT_EQ(n, expected);
    const auto e = Enabled(n);
    const std::array<bool, kCategoryCount> enabled = {true, true,  false, false, false, false,
                                                     false, true, true,  false, true};
    EXPECT_EQ(e, enabled);
    EXPECT_TRUE(Enabled(Counts({}))[0]);
    EXPECT_EQ(Caption("Web", 2), "Web: 2");
    EXPECT_EQ(Caption("Astronomie", 0), "Astronomie");
    EXPECT_EQ(TranslatedCaption(11), "");
    EXPECT_EQ(TranslatedCaption(-1), "");
    EXPECT_EQ(CheckedCategoryKey(Only(7)), "web");
    EXPECT_EQ(CheckedCategoryKey(Only(0)), "");
    EXPECT_EQ(CheckedCategoryKey(Only(10)), "");
}

TEST(PresetFilter, TagEntriesSplitWordsInAnyScript) {
    std::vector<STile> tiles = Tiles();
    tiles.push_back({true, false, "web", "x", "Internet Foto"});  // a tag seen before
    tiles.push_back({true, false, "web", "y", "Foto"});           // a word seen as a whole
    const auto tags = TagEntries(tiles);
    std::vector<std::pair<QString, bool>> got;
    for (const auto& t : tags) got.emplace_back(t.text, t.whole);
    const std::vector<std::pair<QString, bool>> expected = {
        {"Internet Foto", true}, {"Internet", false}, {"Foto", false},
        {QString::fromUtf8("Straße"), true}, {QString::fromUtf8("Mond Ärger"), true},
        {"Mond", false}, {QString::fromUtf8("Ärger"), false}};
    EXPECT_EQ(got, expected);

    const QStringList list = {"", "", "Internet Foto", "Internet", "Foto"};
    EXPECT_EQ(TagItemFor(list, ""), 1);
    EXPECT_EQ(TagItemFor(list, "Foto"), 4);
    EXPECT_EQ(TagItemFor(list, "foto"), 0);  // the box shows exact tags only
    EXPECT_EQ(TagItemFor(list, "Fot"), 0);
}

}  // namespace
