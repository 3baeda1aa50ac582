/*
 * Answers the dock's filter questions from plain STile values and an eleven-entry category table.
 * Index 0 matches everything, index 10 matches favourites, and 1..9 compare a tile's category with
 * a key. Shown and Counts share InCategory and both skip unloaded tiles, so a button's count
 * equals what it shows when only it is checked and the search text is empty.
 */
#include "presets/catalogue/PresetFilter.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace PresetFilter {

const std::array<SCategory, kCategoryCount>& Categories() {
    // The order must match kAllIndex, kUserIndex and kFavouritesIndex; QT_TRANSLATE_NOOP only
    // marks the captions, which TranslatedCaption translates on use.
    static const std::array<SCategory, kCategoryCount> table = {{
        {QT_TRANSLATE_NOOP("ZyrPresetsDockWidget", "Alle"), ""},
        {QT_TRANSLATE_NOOP("ZyrPresetsDockWidget", "Benutzer"), "user"},
        {QT_TRANSLATE_NOOP("ZyrPresetsDockWidget", "Prozentual"), "percent"},
        {QT_TRANSLATE_NOOP("ZyrPresetsDockWidget", "Schärfen"), "sharpen"},
        {QT_TRANSLATE_NOOP("ZyrPresetsDockWidget", "APS-C"), "jpg"},
        {QT_TRANSLATE_NOOP("ZyrPresetsDockWidget", "Vollformat"), "raw"},
        {QT_TRANSLATE_NOOP("ZyrPresetsDockWidget", "Mobile"), "mobile"},
        {QT_TRANSLATE_NOOP("ZyrPresetsDockWidget", "Web"), "web"},
        {QT_TRANSLATE_NOOP("ZyrPresetsDockWidget", "Nachtaufnahme"), "nightshot"},
        {QT_TRANSLATE_NOOP("ZyrPresetsDockWidget", "Astronomie"), "astro"},
        {QT_TRANSLATE_NOOP("ZyrPresetsDockWidget", "Favouriten"), "favourites"},
    }};
    return table;
}

QString TranslatedCaption(int index) {
    // Guards the table index; out-of-range numbers give an empty text.
    if (index < 0 || index >= kCategoryCount) return {};
    return QCoreApplication::translate("ZyrPresetsDockWidget", Categories()[index].caption);
}

namespace {
bool InCategory(const STile& t, int button) {
    if (button == kAllIndex) return true;
    if (button == kFavouritesIndex) return t.favourite;
    // Exact, case-sensitive comparison of the tile's category with the button's key.
    return t.category == QLatin1String(Categories()[button].key);
}
}  // namespace

std::vector<bool> Shown(const std::vector<STile>& tiles, const CheckedButtons& checked,
                        const QString& search) {
    std::vector<bool> shown(tiles.size(), false);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const STile& t = tiles[i];
        if (!t.loaded) continue;
        bool s = false;
        // All wins over every other button; favourites, when checked without All, ignores any
        // checked category buttons; otherwise any one checked button 1..9 suffices. Example:
        // buttons 3 and 10 checked shows only the favourites.
        if (checked[kAllIndex]) {
            s = true;
        } else if (!checked[kFavouritesIndex]) {
            for (int b = 1; b < kFavouritesIndex && !s; ++b) s = checked[b] && InCategory(t, b);
        } else {
            s = t.favourite;
        }
        // The search narrows only tiles the buttons already let through.
        if (s && !search.isEmpty())
            s = t.title.contains(search, Qt::CaseInsensitive) ||
                t.searchTag.contains(search, Qt::CaseInsensitive);
        shown[i] = s;
    }
    return shown;
}

std::array<int, kCategoryCount> Counts(const std::vector<STile>& tiles) {
    std::array<int, kCategoryCount> n{};
    for (const STile& t : tiles) {
        if (!t.loaded) continue;
        for (int b = 0; b < kCategoryCount; ++b)
            if (InCategory(t, b)) ++n[b];
    }
    return n;
}

std::array<bool, kCategoryCount> Enabled(const std::array<int, kCategoryCount>& counts) {
    std::array<bool, kCategoryCount> e{};
    // Button 0 stays enabled even when no preset is loaded.
    for (int b = 0; b < kCategoryCount; ++b) e[b] = b == kAllIndex || counts[b] > 0;
    return e;
}

QString Caption(const QString& caption, int count) {
    // Example: "Web" with 3 gives "Web: 3"; with 0 just "Web".
    return count > 0 ? caption + QStringLiteral(": %1").arg(count) : caption;
}

QString CheckedCategoryKey(const CheckedButtons& checked) {
    for (int b = 1; b < kCategoryCount; ++b)
        if (checked[b]) return b == kFavouritesIndex ? QString() : QString(Categories()[b].key);
    return {};
}

std::vector<STagEntry> TagEntries(const std::vector<STile>& tiles) {
    // Words in any script: without Unicode properties "\W" would split "Schärfen" at the "ä".
    static const QRegularExpression separator(QStringLiteral("\\W+"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    std::vector<STagEntry> out;
    QStringList seen;
    // The seen list covers whole tags and words alike, so a text keeps the kind it first appeared
    // as. Tags "Web" then "Web Mobile" give Web (whole), Web Mobile (whole), Mobile (word).
    auto add = [&](const QString& text, bool whole) {
        if (text.isEmpty() || seen.contains(text, Qt::CaseSensitive)) return;
        seen.append(text);
        out.push_back({text, whole});
    };
    for (const STile& t : tiles) {
        if (t.searchTag.isEmpty()) continue;
        add(t.searchTag, true);
        for (const QString& part : t.searchTag.split(separator, Qt::SkipEmptyParts)) add(part, false);
    }
    return out;
}

int TagItemFor(const QStringList& tagList, const QString& text) {
    // Searching from 2 keeps the two fixed empty items from matching; indexOf gives -1 when the
    // text is not found, which maps to 0.
    if (text.isEmpty()) return 1;
    const int at = tagList.indexOf(text, 2);
    return at >= 2 ? at : 0;
}

}  // namespace PresetFilter
