/*
 * Turns what the program is asked to open from outside into a request: ClassifyArguments sorts a
 * list of separate arguments, and SplitJoinedText takes apart one text whose paths were joined by
 * blanks. Both name a project, a hand-over list, one picture or a series by the path's ending.
 * They share the same helpers: the picture endings sorted longest first, backslash-to-slash
 * conversion and the test for the two exchange formats. ParseHandOverList walks a hand-over list's
 * XML, keeps the known values, checks folder and file names, and collects picture names by their
 * number; ReadHandOverList feeds it a file's bytes.
 */
#include "mainwindow/StartArguments.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace StartArguments {

namespace {

const QString kProjectEnding = QStringLiteral(".quietraProject");
const QString kListEnding = QStringLiteral(".lif");
const QString kRawDevelopment = QStringLiteral("-rawdevelopment");

// The picture endings, longest first (stable, so equal lengths keep the list's order).
const QStringList& LongestFirst() {
    // Built once, on the first call, from PictureExtensions. The order only decides which ending
    // SplitJoinedText tries first; HasPictureEnding answers the same either way.
    static const QStringList sorted = [] {
        QStringList s = PictureExtensions();
        std::stable_sort(s.begin(), s.end(),
                         [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return s;
    }();
    return sorted;
}

// Where the ending occurs with a blank or the end behind it (positions of its first character).
QList<qsizetype> EndingPositions(const QString& text, const QString& ending) {
    QList<qsizetype> positions;
    qsizetype from = 0;
    while (true) {
        // The search ignores case, so ".JPG" matches the ending ".jpg".
        const qsizetype p = text.indexOf(ending, from, Qt::CaseInsensitive);
        if (p < 0) break;
        const qsizetype end = p + ending.size();
        // Example: with "a.jpg b.jpg" and ".jpg", p=1 gives end=5, where a blank follows, so it is
        // kept. p=7 gives end=11, the text's size, so it is kept too. The result is {1, 7}.
        if (end == text.size() || text.at(end) == QLatin1Char(' ')) positions << p;
        // Moving on by one character, not by the ending's length, still finds occurrences that
        // overlap.
        from = p + 1;
    }
    return positions;
}

// Takes the path by value and returns the changed copy. The length stays the same, which
// SplitJoinedText relies on.
QString Slashes(QString path) { return path.replace(QLatin1Char('\\'), QLatin1Char('/')); }

bool HasPictureEnding(const QString& path) {
    for (const QString& ending : LongestFirst())
        if (path.endsWith(ending, Qt::CaseInsensitive)) return true;
    return false;
}

bool IsExchangeImage(const QString& path) {
    return path.endsWith(QStringLiteral(".ppm"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".pfm"), Qt::CaseInsensitive);
}

// A name without folder parts ("..", "." and names with a slash or backslash are refused).
bool IsBareFileName(const QString& name) {
    // An empty name is refused as well. So is any name with a colon, for example "C:x".
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1Char(':'));
}

}  // namespace

// A static list, built once. The split and classify functions reach it only through LongestFirst
// and HasPictureEnding.
const QStringList& PictureExtensions() {
    static const QStringList list = {
        ".ppm", ".pfm", ".jpg", ".jpe", ".jpeg", ".jif", ".tiff", ".tif", ".tif32", ".bmp",
        ".png", ".psd", ".pcx", ".tga", ".exr", ".hdr", ".cr2", ".crw", ".raf", ".fff",
        ".3fr", ".dng", ".kdc", ".dcr", ".mrw", ".nef", ".nrw", ".nrf", ".orf", ".rw2",
        ".raw", ".rwl", ".pef", ".srw", ".sr2", ".srf", ".arw", ".pcd", ".koa", ".iff",
        ".lbm", ".pict", ".pct", ".pic", ".sgi"};
    return list;
}

SRequest SplitJoinedText(QString text) {
    SRequest request;
    // The marker includes its blank, so only "-rawdevelopment " followed by a blank is seen;
    // remove() deletes every occurrence of it.
    const QString marker = kRawDevelopment + QLatin1Char(' ');
    if (text.contains(marker)) {
        request.rawDevelopment = true;
        text.remove(marker);
    }
    if (text.isEmpty()) return request;
    // The project and list endings are compared with case, unlike the picture endings. A list path
    // keeps its backslashes.
    if (text.endsWith(kProjectEnding)) {
        request.kind = SRequest::eProject;
        request.paths << Slashes(text);
        return request;
    }
    if (text.endsWith(kListEnding)) {
        request.kind = SRequest::eHandOverList;
        request.paths << text;
        return request;
    }
    for (const QString& ending : LongestFirst()) {
        const QList<qsizetype> positions = EndingPositions(text, ending);
        // Example: "C:\x y.jpg" has ".jpg" once, and it ends the text, so the whole text becomes
        // the picture "C:/x y.jpg". A single occurrence that is not at the end makes the loop go
        // on to the next ending.
        if (positions.size() == 1 && positions.front() + ending.size() == text.size()) {
            request.kind = SRequest::ePicture;
            request.paths << Slashes(text);
            request.exchangeImage = IsExchangeImage(text);
            return request;
        }
        // Example: "a.jpg b.jpg" with positions {1, 7} gives mid(0, 5) = "a.jpg". start then
        // becomes 6, and mid(6, 5) gives "b.jpg".
        if (positions.size() >= 2) {
            const QString slashed = Slashes(text);  // same length: positions stay valid
            qsizetype start = 0;
            for (qsizetype p : positions) {
                const qsizetype end = p + ending.size();
                request.paths << slashed.mid(start, end - start);
                start = end + 1;  // behind the joining blank
            }
            request.kind = SRequest::eSeries;
            return request;
        }
    }
    // No ending fits, so the whole text is reported as unknown.
    request.unknown << text;
    return request;
}

SRequest ClassifyArguments(const QStringList& arguments) {
    SRequest request;
    QStringList paths;
    for (const QString& argument : arguments) {
        // Only the exact, case-sensitive "-rawdevelopment" sets the flag. Empty arguments are
        // dropped.
        if (argument == kRawDevelopment) request.rawDevelopment = true;
        else if (!argument.isEmpty()) paths << argument;
    }
    // With exactly one path, the project and list endings are checked first, then the picture
    // endings.
    if (paths.size() == 1) {
        const QString& path = paths.front();
        if (path.endsWith(kProjectEnding)) {
            request.kind = SRequest::eProject;
            request.paths << Slashes(path);
        } else if (path.endsWith(kListEnding)) {
            request.kind = SRequest::eHandOverList;
            request.paths << path;
        } else if (HasPictureEnding(path)) {
            request.kind = SRequest::ePicture;
            request.paths << Slashes(path);
            request.exchangeImage = IsExchangeImage(path);
        } else {
            request.unknown << path;
        }
        return request;
    }
    // With several paths, a project or list among them goes to unknown, because only picture
    // endings count here.
    for (const QString& path : paths) {
        if (HasPictureEnding(path)) request.paths << Slashes(path);
        else request.unknown << path;
    }
    // If exactly one of several arguments has a picture ending, it becomes a single picture, but
    // exchangeImage is not set. If none has one, kind stays eNothing and all of them are listed in
    // unknown.
    if (request.paths.size() == 1) request.kind = SRequest::ePicture;
    else if (request.paths.size() > 1) request.kind = SRequest::eSeries;
    return request;
}

SHandOverList ParseHandOverList(const QByteArray& data) {
    SHandOverList list;
    // Keyed by the picture number, so picturePaths comes out in ascending number order, whatever
    // order the file uses.
    QMap<int, QString> pictures;
    // Matches four or more digits, so "Image123" is not a picture element.
    static const QRegularExpression kPictureName(QStringLiteral("^Image(\\d{4,})$"));
    QXmlStreamReader reader(data);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError()) break;
        if (!reader.isStartElement()) continue;
        const QString name = reader.name().toString();
        static const QStringList kValues = {"SourceApplication", "ImageCount", "ImportPath",
                                            "ExportPath", "PluginType", "ExportImage", "SourcePath"};
        // Only the list's values are read as text; any other element (the root too) is walked.
        if (!kValues.contains(name) && !kPictureName.match(name).hasMatch()) continue;
        // IncludeChildElements also takes the text of any nested elements.
        const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        if (reader.hasError()) break;
        if (name == QLatin1String("SourceApplication")) {
            list.sourceApplication = text;
        } else if (name == QLatin1String("ImageCount")) {
            bool ok = false;
            const qlonglong count = text.toLongLong(&ok);
            // Examples: "12000" gives 9999, "-5" gives 0, and "abc" gives 0. Until ImageCount is
            // read, pictures are checked against the default of 3.
            list.imageCount = ok ? int(std::clamp<qlonglong>(count, 0, kMaxListImages)) : 0;
        } else if (name == QLatin1String("ImportPath")) {
            list.importPath = text;
        } else if (name == QLatin1String("ExportPath")) {
            // isDir() checks the file system at parse time, so a folder that does not exist yet is
            // refused.
            if (text.isEmpty() || QFileInfo(text).isDir()) list.exportPath = text;
            else list.refused << QStringLiteral("ExportPath is no folder: ") + text;
        } else if (name == QLatin1String("PluginType")) {
            list.pluginType = text;
        } else if (name == QLatin1String("ExportImage")) {
            if (text.isEmpty() || IsBareFileName(text)) list.exportImage = text;
            else list.refused << QStringLiteral("ExportImage is no file name: ") + text;
        } else if (name == QLatin1String("SourcePath")) {
            // Example: "C:/src" becomes "C:/src/", and "NA" becomes empty.
            list.sourcePath = text == QLatin1String("NA") ? QString() : text + QLatin1Char('/');
        } else {
            const QRegularExpressionMatch match = kPictureName.match(name);
            if (!match.hasMatch()) continue;
            bool ok = false;
            // Too many digits for an int make ok false, and the element is skipped.
            const int number = match.captured(1).toInt(&ok);
            // The name must be the number's own form ("Image0007", not "Image00007").
            if (!ok || number >= list.imageCount ||
                name != QStringLiteral("Image%1").arg(number, 4, 10, QLatin1Char('0')))
                continue;
            if (!IsBareFileName(text)) {
                list.refused << QStringLiteral("%1 is no file name: %2").arg(name, text);
                continue;
            }
            // If the same number appears twice, the first name is kept.
            if (!pictures.contains(number)) pictures.insert(number, text);
        }
    }
    list.readToEnd = !reader.hasError();
    // The paths are built after the walk, so an ImportPath that follows the picture elements is
    // still used.
    for (const QString& picture : pictures) list.picturePaths << list.importPath + "/" + picture;
    return list;
}

// An unreadable file gives the defaults, including imageCount 3 and no pictures, with readToEnd
// set to false.
SHandOverList ReadHandOverList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SHandOverList list;
        list.readToEnd = false;
        return list;
    }
    return ParseHandOverList(file.readAll());
}

}  // namespace StartArguments
