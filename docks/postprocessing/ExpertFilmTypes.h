// The film types of the post-processing dock: the shipped file "filmtypes_quietra.xml" in the
// "settings" folder beside the program, read into combo rows (entries and separator lines) and
// the table of 25 look values per film type that the chain run applies. Plain values; the
// dock's film-type area shows them.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "pipeline/chain/RunSettings.h"

struct SFilmTypeEntry {
    QString name;
    int id = -1;  // the film type's index in the table; -1 for a separator line
};

struct SFilmTypeFile {
    std::vector<SFilmTypeEntry> rows;   // the combo's rows in file order
    std::vector<SFilmTypeRow> values;   // by id; id 0 stands for "no film type"
    QString listing;                    // "filmtypes: " and each taken name followed by ", "
    QString error;                      // the parse error line, empty when the file parsed
};

namespace FilmTypes {
inline constexpr int kMaxEntries = 512;
inline constexpr int kMaxVersion = 300;
inline constexpr int kGrainStrength = 6;  // column of "grainstrength"
inline constexpr int kGrainSize = 7;      // column of "grainsize"

// The file beside the program: <programFolder>/settings/filmtypes_quietra.xml.
QString FilePath(const QString& programFolder);
// Every "operator" element below the document element, in order: taken when "visible" is "1",
// "version" at most 300 (missing counts as 0) and fewer than 512 entries exist; a name with
// "Separator" in it gives a separator line, which takes no id. Values that are missing, do not
// parse or are not finite read 0. A parse error keeps what was read before it.
SFilmTypeFile Parse(const QByteArray& xml);
// The file read; a missing or unreadable file gives no rows.
SFilmTypeFile Read(const QString& path);
}  // namespace FilmTypes
