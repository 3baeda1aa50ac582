// The page that plays the web animation: "Web.html" beside the "ImageSequence" folder of the 14
// frames, which it refers to by relative paths, so the folder can be moved or uploaded whole.
// A script shows the frames in an endless loop, one a second. The user's title and author are
// HTML-escaped; the file is UTF-8 and says so.
#pragma once

#include <QByteArray>
#include <QString>

namespace Export {

struct SWebPageTexts {
    QString pageTitle;    // "<display name> <edition> - <version>"
    QString heading;      // title and author combined; empty: no heading line
    QString dateText;     // local date, e.g. "Tue Dec 15 2026"
    QString timeText;     // local time, e.g. "10:05:04"
    QString createdWith;  // the translated "Erstellt mit"
    QString homepage;     // the homepage address setting; empty: the program's name without a link
};

// "%1 %2 - V3.32.03498" of the display and edition names.
QString WebPageTitle(const QString& displayName, const QString& editionName);

// The page's bytes (UTF-8, line feeds only).
QByteArray WebPageText(const SWebPageTexts& texts);

// Writes folder + "/Web.html" (a temporary file renamed over it); false with *error set when it
// cannot be written.
bool WriteWebPage(const QString& folder, const SWebPageTexts& texts, QString* error);

}  // namespace Export
