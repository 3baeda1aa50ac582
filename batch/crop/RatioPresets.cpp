/*
 * Maps preset numbers 0..eCount-1 to translated labels and to the items of the preset menu, and
 * keeps the two size fields of a fixed ratio inside the frame's aspect limits. Each preset is one
 * table row holding a translation key and up to two extra words. Label translates every word in
 * the CCropTopControls context and joins them with spaces. BuildList walks the numbers in order
 * and puts a separator item before the first preset of each group.
 */
#include "batch/crop/RatioPresets.h"

#include <QCoreApplication>

#include "batch/crop/CropData.h"
#include "engine/core/Helper.h"

namespace RatioPresets {

namespace {

// key is never null; a null extra word is left out of the label.
struct SRow {
    const char* key;
    const char* extra1;
    const char* extra2;
};

// The 72 presets by number: label key, then up to two more words.
constexpr SRow kRows[] = {
    {"ItemDesc_Aspect_Free", nullptr, nullptr},
    {"ItemDesc_Aspect_Free_AB_Fixed", nullptr, nullptr},
    {"ItemDesc_Aspect_Free_AB", nullptr, nullptr},
    {"ItemDesc_Aspect_Foto", "(10 x 7)", nullptr},
    {"ItemDesc_Aspect_Foto", "(7 x 10)", nullptr},
    {"ItemDesc_Aspect_Foto", "(13 x 9)", nullptr},
    {"ItemDesc_Aspect_Foto", "(9 x 13)", nullptr},
    {"ItemDesc_Aspect_Foto", "(13 x 10)", nullptr},
    {"ItemDesc_Aspect_Foto", "(10 x 13)", nullptr},
    {"ItemDesc_Aspect_Foto", "(15 x 10)", nullptr},
    {"ItemDesc_Aspect_Foto", "(10 x 15)", nullptr},
    {"ItemDesc_Aspect_Foto", "(18 x 13)", nullptr},
    {"ItemDesc_Aspect_Foto", "(13 x 18)", nullptr},
    {"ItemDesc_Aspect_Foto", "(19 x 13)", nullptr},
    {"ItemDesc_Aspect_Foto", "(13 x 19)", nullptr},
    {"ItemDesc_Aspect_Foto", "(24 x 18)", nullptr},
    {"ItemDesc_Aspect_Foto", "(18 x 24)", nullptr},
    {"ItemDesc_Aspect_Foto", "(30 x 20)", nullptr},
    {"ItemDesc_Aspect_Foto", "(20 x 30)", nullptr},
    {"ItemDesc_Aspect_Mittelformat_Kleinst", nullptr, nullptr},
    {"ItemDesc_Aspect_Mittelformat_Kleinst", "(hoch)", nullptr},
    {"ItemDesc_Aspect_Mittelformat_Klassisch", nullptr, nullptr},
    {"ItemDesc_Aspect_Mittelformat_Rechteckig", nullptr, nullptr},
    {"ItemDesc_Aspect_Mittelformat_Rechteckig", "(hoch)", nullptr},
    {"ItemDesc_Aspect_Mittelformat_Gross", nullptr, nullptr},
    {"ItemDesc_Aspect_Mittelformat_Gross", "(hoch)", nullptr},
    {"ItemDesc_Aspect_Pocket_Film", nullptr, nullptr},
    {"ItemDesc_Aspect_Pocket_Film", "(hoch)", nullptr},
    {"ItemDesc_Aspect_Instamatic_Filme", nullptr, nullptr},
    {"ItemDesc_Aspect_Kleinbild_Halbformate", nullptr, nullptr},
    {"ItemDesc_Aspect_Minox_Filme", nullptr, nullptr},
    {"ItemDesc_Aspect_Minox_Filme", "(hoch)", nullptr},
    {"ItemDesc_Aspect_Portraet", "2:1", nullptr},
    {"ItemDesc_Aspect_Portraet", "1:2", nullptr},
    {"ItemDesc_Aspect_Portraet", "3:2", nullptr},
    {"ItemDesc_Aspect_Portraet", "2:3", nullptr},
    {"ItemDesc_Aspect_Portraet", "4:3", nullptr},
    {"ItemDesc_Aspect_Portraet", "3:4", nullptr},
    {"ItemDesc_Aspect_Din_A4", nullptr, nullptr},
    {"ItemDesc_Aspect_Din_A4", "(hoch)", nullptr},
    {"ItemDesc_Aspect_Din_B4", nullptr, nullptr},
    {"ItemDesc_Aspect_Din_B4", "(hoch)", nullptr},
    {"ItemDesc_Aspect_Din_C4", nullptr, nullptr},
    {"ItemDesc_Aspect_Din_C4", "(hoch)", nullptr},
    {"ItemDesc_Aspect_Din_D4", nullptr, nullptr},
    {"ItemDesc_Aspect_Din_D4", "(hoch)", nullptr},
    {"ItemDesc_Aspect_Goldener_Schnitt", nullptr, nullptr},
    {"ItemDesc_Aspect_Goldener_Schnitt", "(hoch)", nullptr},
    {"ItemDesc_Aspect_Postkarte", nullptr, nullptr},
    {"ItemDesc_Aspect_Postkarte", "(hoch)", nullptr},
    {"ItemDesc_Aspect_Postkarte_Gross", nullptr, nullptr},
    {"ItemDesc_Aspect_Postkarte_Gross", "(hoch)", nullptr},
    {"ItemDesc_Aspect_Postkarte_US", nullptr, nullptr},
    {"ItemDesc_Aspect_Postkarte_US", "(hoch)", nullptr},
    {"ItemDesc_Aspect_Postkarte_US_Gross", nullptr, nullptr},
    {"ItemDesc_Aspect_Postkarte_US_Gross", "(hoch)", nullptr},
    {"ItemDesc_Aspect_Monitor", "3:2", nullptr},
    {"ItemDesc_Aspect_Monitor", "2:3", "(hoch)"},
    {"ItemDesc_Aspect_Monitor", "4:3", nullptr},
    {"ItemDesc_Aspect_Monitor", "3:4", "(hoch)"},
    {"ItemDesc_Aspect_Monitor", "5:3", nullptr},
    {"ItemDesc_Aspect_Monitor", "3:5", "(hoch)"},
    {"ItemDesc_Aspect_Monitor", "5:4", nullptr},
    {"ItemDesc_Aspect_Monitor", "4:5", "(hoch)"},
    {"ItemDesc_Aspect_Monitor", "16:9", nullptr},
    {"ItemDesc_Aspect_Monitor", "9:16", "(hoch)"},
    {"ItemDesc_Aspect_Monitor", "16:10", nullptr},
    {"ItemDesc_Aspect_Monitor", "10:16", "(hoch)"},
    {"ItemDesc_Aspect_Monitor", "17:10", nullptr},
    {"ItemDesc_Aspect_Monitor", "10:17", "(hoch)"},
    {"ItemDesc_Aspect_Monitor", "25:16", nullptr},
    {"ItemDesc_Aspect_Monitor", "16:25", "(hoch)"},
};
// Ties the table length to the preset count, so adding a preset without a row does not compile.
static_assert(sizeof(kRows) / sizeof(kRows[0]) == CAspectRatio::eCount);

}  // namespace

QStringList Keys(int n) {
    // Out-of-range numbers give an empty list, and Label then gives an empty string.
    if (n < 0 || n >= CAspectRatio::eCount) return {};
    QStringList keys{QString::fromLatin1(kRows[n].key)};
    if (kRows[n].extra1) keys << QString::fromLatin1(kRows[n].extra1);
    if (kRows[n].extra2) keys << QString::fromLatin1(kRows[n].extra2);
    return keys;
}

QString Label(int n) {
    QStringList parts;
    for (const QString& key : Keys(n))
        parts << QCoreApplication::translate("CCropTopControls", key.toUtf8().constData());
    return parts.join(QLatin1Char(' '));
}

// The first number of each group: 3, 19, 26, 32, 38, 46, 48 and 56. Preset 0 never gets a
// separator.
bool SeparatorBefore(int n) {
    return n == 3 || n == 19 || n == 26 || n == 32 || n == 38 || n == 46 || n == 48 || n == 56;
}

std::vector<SItem> BuildList(bool usable) {
    std::vector<SItem> items;
    for (int n = 0; n < CAspectRatio::eCount; ++n) {
        // Without a usable picture only preset 0 is listed, and it gets no separator. Otherwise 72
        // presets and 8 separators make 80 items.
        if (!usable && n != 0) continue;
        // Separator items carry id -1 and no label.
        if (SeparatorBefore(n)) items.push_back({true, -1, {}});
        items.push_back({false, n, Label(n)});
    }
    return items;
}

bool CorrectValues(int field, float minRatio, float maxRatio, float* first, float* second) {
    // A ratio that is not positive, NaN included, leaves both fields untouched and returns false.
    // So does an unknown field.
    if (!(minRatio > 0.0f) || !(maxRatio > 0.0f)) return false;
    // Field 0 was edited, so second is clamped to first/maxRatio..first/minRatio and rounded to 2
    // decimals. With limits 0.5 and 2, first 10 and second 30 give second 20.
    if (field == 0)
        *second = Helper::RoundToDecimals(Helper::Clamp(*first / maxRatio, *second, *first / minRatio), 2);
    else if (field == 1)
        *first = Helper::RoundToDecimals(Helper::Clamp(minRatio * *second, *first, maxRatio * *second), 2);
    else
        return false;
    return true;
}

}  // namespace RatioPresets
