// The presets dock's filters as plain functions: the eleven category buttons, which tiles the
// checked button and the search text show, the counts in the button captions and the search
// tags offered in the tag box. A preset whose file failed to load is never shown or counted.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace PresetFilter {

inline constexpr int kCategoryCount = 11;
inline constexpr int kAllIndex = 0;
inline constexpr int kUserIndex = 1;
inline constexpr int kFavouritesIndex = 10;

struct SCategory {
    const char* caption;  // source text in the context "ZyrPresetsDockWidget"
    const char* key;      // matched against a preset's "Category"
};
const std::array<SCategory, kCategoryCount>& Categories();
// The caption translated in the dock's context; empty outside 0..10.
QString TranslatedCaption(int index);

// What the filters read of one tile.
struct STile {
    bool loaded = true;
    bool favourite = false;
    QString category;
    QString title;      // translated category and name as the tile shows it
    QString searchTag;  // the search tag as shown
};

using CheckedButtons = std::array<bool, kCategoryCount>;

// Whether each tile is shown: the checked category button (or favourites), then the search
// text, contained in the title or the search tag in any letter case (empty: everything).
std::vector<bool> Shown(const std::vector<STile>& tiles, const CheckedButtons& checked,
                        const QString& search);

// How many loaded presets each button would show.
std::array<int, kCategoryCount> Counts(const std::vector<STile>& tiles);
// Button 0 always; the others while they would show something.
std::array<bool, kCategoryCount> Enabled(const std::array<int, kCategoryCount>& counts);
// The caption, followed by ": n" when n is above 0.
QString Caption(const QString& caption, int count);

// The first checked button among 1..10 whose key is a category (1..9), empty when none.
QString CheckedCategoryKey(const CheckedButtons& checked);

// The tag box's entries after its two fixed items: each whole tag (whole = true) and each word
// of it (letters in any script, digits and "_"), every text once, in tile order.
struct STagEntry {
    QString text;
    bool whole = false;
};
std::vector<STagEntry> TagEntries(const std::vector<STile>& tiles);

// The tag box item for a search text given the tag list (items 0 and 1 empty): 1 for an empty
// text, the text's position from 2 on, else 0.
int TagItemFor(const QStringList& tagList, const QString& text);

}  // namespace PresetFilter
