// The preset browser's pictures and the HTML gallery without widgets: names of the gallery, its
// folders and pictures, the page, the 8-bit browser pictures and the loop that writes the
// pictures one after the other. The presets dock's wiring (mainwindow/PresetsPart.*) runs them
// as one job of the main window.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace PresetGallery {

// A name that stays one file name: "/", "\", the characters other systems refuse (: * ? " < > |)
// and control characters become "_"; leading dots and blanks and trailing blanks are dropped.
QString CleanFileName(const QString& text);

// "<program name> Gallery YYYYMMDD_HHMMSS" of the moment now; cleaned as a file name.
QString GalleryName(const QString& programName, const QDateTime& now);
// The checked category's caption, "gallery" when shorter than 2 characters; cleaned.
QString GalleryCategory(const QString& caption);
// "%03d_" + the cleaned text + ".jpg".
QString PictureFileName(int number, const QString& text);

// Everything the page shows; texts arrive translated and are escaped here.
struct SGalleryPage {
    QString title;        // "<program name> <edition>"
    QString galleryWord;  // "Gallery"
    QString category;     // the folder name under images/
    QString cameraWord;   // "Kamera"
    QString isoWord;      // "ISO"
    QString createdWith;  // "created with"
    QString cameraModel;  // shown when longer than 1 character
    int iso = 0;          // shown when above 0
    QString homePage;     // linked only when an http(s) address
    QString version = QStringLiteral("V3.32.03498");
    QDate date;
    QStringList entries;  // picture file names, the unprocessed picture first
};
// The HTML page, one line per row of the layout, each ending with a line break. The pictures
// are linked as "images/<category>/<file>", percent-encoded; every shown text is escaped.
QString PageText(const SGalleryPage& page);
// Writes the page through a temporary file; false (nothing at path) when it failed.
bool WritePage(const QString& path, const QString& text);

// The browser picture of an RGB48 result: full size below 30 presets, from 30 on every second
// pixel of every second row (halves rounded down); each byte the sample's high byte. Empty when
// the picture is empty or no memory is left for it.
std::vector<uint8_t> BrowserPicture(const uint16_t* rgb48, int width, int height, bool half, int* outWidth,
                                    int* outHeight);
inline bool BrowserHalfSize(int presetCount) { return presetCount >= 30; }
inline constexpr int kMaxBrowserPresets = 512;
inline constexpr int kAskAbovePresets = 100;

// The loop of a gallery: the unprocessed picture as 000, then preset k (from 1) under its
// number. After each picture Escape is looked at; while the question is open the clock is
// held, "Ja" stops after that picture.
struct SGalleryRun {
    QStringList names;  // per shown preset: its translated category and name
    bool withOriginal = true;  // the browser has no unprocessed picture
    QString originalWord;  // "Originalbild"
    // Writes picture index (-1 the unprocessed picture, else the preset) to file; false when
    // that picture failed (the gallery goes on; the page leaves it out).
    std::function<bool(int index, const QString& fileName)> writePicture;
    // Escape (or the progress window's cancel) was pressed: the question is asked.
    std::function<bool()> escapePressed;
    // "Nein": the mark goes; a picture the stop cut short is made once more.
    std::function<void()> clearEscape;
    std::function<bool()> askStop;  // "Berechnung abbrechen?": true on "Ja"
    std::function<void(float progress, double elapsedMs)> progress;
};
struct SGalleryResult {
    QStringList entries;  // the pictures written, in order
    int done = 0;         // presets done (written or failed)
    int failed = 0;
    bool stopped = false;
    double elapsedMs = 0;  // without the time the question was open
};
SGalleryResult RunGallery(const SGalleryRun& run);

}  // namespace PresetGallery
