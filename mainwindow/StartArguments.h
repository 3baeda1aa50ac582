// What the program is asked to open from outside its own dialogs: the start arguments, a second
// start's arguments and a plug-in's hand-over list ("Data.lif"). Plain functions, no widget; the
// window's dispatcher (StartArgumentsPart.*) acts on what they answer.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace StartArguments {

// The picture endings recognised in arguments (lower case, with the dot), in the order tried.
const QStringList& PictureExtensions();

// What a set of arguments asks for.
struct SRequest {
    enum EKind { eNothing, eProject, eHandOverList, ePicture, eSeries };
    EKind kind = eNothing;
    QStringList paths;          // the project, the list, the picture or the series' pictures
    bool rawDevelopment = false;  // "-rawdevelopment" was given
    bool exchangeImage = false;   // a single ".ppm" or ".pfm" picture (the plug-in's form)
    QStringList unknown;          // arguments that name no picture, project or list
};

// One joined text (arguments joined by single blanks, so paths with blanks stay whole): a
// project when it ends with ".quietraProject", a list when it ends with ".lif", else split at
// picture endings. An ending counts only where a blank or the text's end follows it; endings
// are tried longest first and matched without regard to case on the text itself. A text whose
// last ending occurs once is one picture (mixed endings are not split); an ending found twice
// or more splits the text behind each occurrence. Backslashes of project and picture paths
// become slashes. "-rawdevelopment " is taken out first.
SRequest SplitJoinedText(QString text);

// The argument list of a start or a second start, one path per element; "-rawdevelopment" is an
// element of its own. One element: a project, a list or a picture by its ending. Several: the
// elements with a picture ending form a series; the others are named in unknown.
SRequest ClassifyArguments(const QStringList& arguments);

// The values kept from a hand-over list.
struct SHandOverList {
    QString sourceApplication;
    int imageCount = 3;
    QString importPath;
    QString exportPath;
    QString pluginType;
    QString exportImage;
    QString sourcePath;        // empty for "NA", else the value with "/" appended
    QStringList picturePaths;  // ImportPath + "/" + name, by picture number
    QStringList refused;       // values that were not taken, as trace lines
    bool readToEnd = true;     // false when the reader stopped at an error
};

// The largest picture count a list may announce.
constexpr int kMaxListImages = 9999;

// Reads a list's bytes (UTF-8, with or without byte-order mark). Each element's text is taken
// as the XML gives it (character references decoded), trimmed. ImageCount is a decimal number
// bounded to 0..kMaxListImages (0 when it is none); a picture element "ImageNNNN" counts when
// its number is below the ImageCount read so far. The reader stops at the first error and keeps
// what it read. Checked before use: ExportImage must be a bare file name, ExportPath an existing
// folder, a picture's name a bare file name (so its path stays inside ImportPath); a refused
// value is left empty (a refused picture left out) and named in refused.
SHandOverList ParseHandOverList(const QByteArray& data);
// The same from a file; a file that cannot be read gives the defaults with readToEnd false.
SHandOverList ReadHandOverList(const QString& path);

}  // namespace StartArguments
