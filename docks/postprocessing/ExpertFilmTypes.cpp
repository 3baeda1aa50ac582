/*
 * Turns the film-type XML into combo rows and a value table. Parse walks the tokens once while
 * tracking element depth, takes qualifying "operator" elements with 25 named attributes each, and
 * collects a printable listing and the reader's error. Read hands Parse either the file's bytes or
 * an empty document.
 */
#include "docks/postprocessing/ExpertFilmTypes.h"

#include <QFile>
#include <QXmlStreamReader>
#include <cmath>

namespace FilmTypes {
namespace {

// The position in this list is the column in SFilmTypeRow: index 6 is grain strength and 7 is
// grain size, matching kGrainStrength and kGrainSize.
const char* const kColumns[25] = {"gradation",  "brightness", "contrast",   "denoisesharp", "saturation",
                                  "temperature", "grainstrength", "grainsize", "pal_red",   "pal_ora",
                                  "pal_yel",    "pal_grn",    "pal_cya",    "pal_blu",      "pal_pur",
                                  "pal_mag",    "infrared",   "colorize_i", "colorize_r",   "colorize_g",
                                  "colorize_b", "aura",       "vignette",   "blackpoint",   "whitepoint"};

// A missing attribute yields an empty string, which fails toFloat and reads 0. Values that parse
// to infinity or NaN also read 0.
float Number(const QXmlStreamAttributes& a, const char* name) {
    bool ok = false;
    const float v = a.value(QLatin1String(name)).toString().toFloat(&ok);
    return ok && std::isfinite(v) ? v : 0.0f;
}

}  // namespace

QString FilePath(const QString& programFolder) {
    QString folder = programFolder;
    while (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder + QStringLiteral("/settings/filmtypes_quietra.xml");
}

SFilmTypeFile Parse(const QByteArray& xml) {
    SFilmTypeFile out;
    out.listing = QStringLiteral("filmtypes: ");
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        ++depth;
        // The document element sits at depth 1, so operators directly at that depth are skipped;
        // operators nested at any deeper level are taken.
        if (depth < 2 || reader.name() != QLatin1String("operator")) continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (a.value(QLatin1String("visible")) != QLatin1String("1")) continue;
        const int version = a.value(QLatin1String("version")).toString().toInt();
        // A missing or non-numeric version reads 0. Once 512 value entries exist, separators are
        // skipped as well.
        if (version > kMaxVersion || int(out.values.size()) >= kMaxEntries) continue;
        const QString name = a.value(QLatin1String("name")).toString();
        if (name.contains(QLatin1String("Separator"))) {
            out.rows.push_back({name, -1});
        } else {
            SFilmTypeRow row{};
            for (int c = 0; c < 25; ++c) row[size_t(c)] = Number(a, kColumns[c]);
            // The id is the index the values row gets, so row id i maps to values[i], and the
            // first non-separator entry gets id 0.
            out.rows.push_back({name, int(out.values.size())});
            out.values.push_back(row);
        }
        out.listing += name + QStringLiteral(", ");
    }
    if (reader.hasError())
        out.error = QStringLiteral("ERROR in filmtypes.xml: %1 at line %2 column %3")
                        .arg(reader.errorString())
                        .arg(reader.lineNumber())
                        .arg(reader.columnNumber());
    return out;
}

SFilmTypeFile Read(const QString& path) {
    QFile file(path);
    // An unopenable file parses as an empty document: no rows, no error, and only the listing's
    // prefix.
    if (!file.open(QIODevice::ReadOnly)) return Parse(QByteArray("<filmtypes/>"));
    return Parse(file.readAll());
}

}  // namespace FilmTypes
