// The before-and-after animation of the current picture: 14 frames in which the result slides in
// over the unprocessed picture from the left, stays, and is covered again by the unprocessed
// picture sliding in from the left. The frames are written as JPEG files through the result
// writer, either fitted into a black 800 x 600 canvas for the movie or scaled to at most
// 1280 x 1024 for the web page.
//
// Everything here is plain: it runs on a worker thread on pictures copied on the GUI thread.
#pragma once

#include <QDateTime>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "batch/crop/CropData.h"
#include "mainwindow/export/ResultWriter.h"

namespace Export {

constexpr int kAnimationFrames = 14;
constexpr int kAnimationStep = 14;          // the progress window's step
constexpr int kMovieWidth = 800;
constexpr int kMovieHeight = 600;
constexpr int kAnimationFrameMs = 1000;     // the page's delay and the movie's frame duration

// The column at which frame i (0..13) changes from one picture to the other (W = width):
// 0 for frames 0 and 5..9, i x W / 5 for 1..4 and (i - 9) x W / 5 for 10..13.
int AnimationSplit(int frame, int width);

// Frame i of the two RGB48 pictures (w x h each) into out (w x h x 3): frames 0..4 take the
// first `split` columns of each row from the processed picture and the rest from the
// unprocessed one, frames 5..13 the first `split` columns from the unprocessed picture.
void ComposeAnimationFrame(int frame, const uint16_t* processed, const uint16_t* unprocessed, int width, int height,
                           uint16_t* out);

// The scaled frame's size in the movie: 800 wide, or 600 high when that is too tall; never
// below 1 x 1. Smaller pictures are enlarged.
QSize MovieFrameSize(int width, int height);
// Where a frame of that size sits on the 800 x 600 canvas (centred, integer halves).
QPoint MovieFrameOffset(QSize frame);
// The web page's frame size: portrait pictures above 1024 rows become 1024 high, others above
// 1280 columns become 1280 wide; smaller pictures keep their size. Never below 1 x 1.
QSize WebFrameSize(int width, int height);

// The movie file of a dialog answer: ".mov" appended unless it already ends so (any case).
QString MovieFilePath(const QString& chosen);
// The title alone, the author alone, "title - author", or empty.
QString AnimationCaption(const QString& title, const QString& author);
// displayName + infix + "YYYYMMDD" + "_" + "HHMMSS" of the local time.
QString AnimationName(const QString& displayName, const QString& infix, const QDateTime& now);

// What the frame writer needs, copied on the GUI thread.
struct SAnimationJob {
    std::vector<uint16_t> processed, unprocessed;  // RGB48, width x height each
    int width = 0, height = 0;
    bool movie = false;           // 800 x 600 canvas with 3 % margins cut; else the web size
    int jpegQuality = 80;         // 10..100 (100: the options' quality)
    SWriterOptions options;
    bool withCaption = false;     // the crop record goes to the writer with every frame
    SCropData caption;
    QString folder;               // the frames become folder + "/0000.jpg" .. "/0013.jpg"
};

// Writes the 14 frames; progress(fraction) after each. Answers the frame files in order, or
// empty with *error set when a frame could not be made or written (the frames written so far
// stay for the caller to remove).
QStringList WriteAnimationFrames(const SAnimationJob& job, const std::function<void(float)>& progress, QString* error);

}  // namespace Export
