/*
 * Builds the before-and-after animation frames and the sizes, captions and names around them.
 * WriteAnimationFrames checks the two pictures, then for each of the 14 frames lets
 * ComposeAnimationFrame join them at the column from AnimationSplit, rescales the joined picture
 * to MovieFrameSize (pasted on a black canvas at MovieFrameOffset) or to WebFrameSize, and writes
 * it as a JPEG through SaveImageToFile. A CQuietReport per frame swallows the writer's messages
 * and keeps the first error for the caller. The remaining helpers are plain functions used when
 * the job is set up.
 */
#include "mainwindow/export/Animation.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstring>
#include <new>

#include "engine/imaging/Rescale.h"

namespace Export {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }

// The writer's messages stay out of the progress window (14 frames would each say "saved");
// the first error is kept for the caller.
class CQuietReport : public Output::ISaveReport {
public:
    void Message(int, const QString& text, int level, float) override { Keep(text, level); }
    void Text(int, const QString& text, int level) override { Keep(text, level); }
    QString error;

private:
    // Only messages of level 2 or above count as errors, and only the first is kept, so the first
    // failure reported is the one handed back.
    void Keep(const QString& text, int level) {
        if (level >= 2 && error.isEmpty()) error = text;
    }
};

}  // namespace

// Frames 1..4 and 10..13 both map to k = 1..4, so the split moves by a fifth of the width per
// frame; all other frames give 0. The product is taken in 64 bits so a large width cannot
// overflow. Example: width 1000, frame 3 or 12 gives 600.
int AnimationSplit(int frame, int width) {
    int k = 0;
    if (frame >= 1 && frame <= 4) k = frame;
    if (frame >= 10 && frame <= 13) k = frame - 9;
    return int(int64_t(k) * width / 5);
}

// Frame 0 has split 0 with the unprocessed picture on the right, so it shows that picture whole;
// frames 5..9 have split 0 with the processed picture on the right, so they show it whole.
// Example: width 1000, frame 2 gives split 400, columns 0..399 processed and 400..999 unprocessed,
// copied row by row in two memcpy calls.
void ComposeAnimationFrame(int frame, const uint16_t* processed, const uint16_t* unprocessed, int width, int height,
                           uint16_t* out) {
    const int split = AnimationSplit(frame, width);
    const uint16_t* left = frame <= 4 ? processed : unprocessed;
    const uint16_t* right = frame <= 4 ? unprocessed : processed;
    const size_t row = size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        const size_t at = size_t(y) * row;
        std::memcpy(out + at, left + at, size_t(split) * 3 * sizeof(uint16_t));
        std::memcpy(out + at + size_t(split) * 3, right + at + size_t(split) * 3,
                    size_t(width - split) * 3 * sizeof(uint16_t));
    }
}

// Fits to 800 wide first and falls back to 600 high when the height derived from that would exceed
// 600. Example: 1000 x 1000 gives th = 800 > 600, so tw = 800 x 600 / 800 = 600 and the frame is
// 600 x 600; 100 x 50 is enlarged to 800 x 400.
QSize MovieFrameSize(int width, int height) {
    if (width < 1 || height < 1) return {1, 1};
    int64_t tw = kMovieWidth;
    int64_t th = int64_t(kMovieWidth) * height / width;
    if (th > kMovieHeight) {
        tw = int64_t(kMovieWidth) * kMovieHeight / th;
        th = kMovieHeight;
    }
    return {int(std::max<int64_t>(1, tw)), int(std::max<int64_t>(1, th))};
}

// Example: a 600 x 600 frame sits at (100, 0), an 800 x 400 frame at (0, 100); an odd difference
// rounds down.
QPoint MovieFrameOffset(QSize frame) {
    return {(kMovieWidth - frame.width()) / 2, (kMovieHeight - frame.height()) / 2};
}

// The portrait branch is tried first, so a taller-than-wide picture is bounded by its height only.
// Example: 2000 x 3000 gives 682 x 1024 (2000 x 1024 / 3000, truncated); 3000 x 2000 gives 1280 x
// 853.
QSize WebFrameSize(int width, int height) {
    int64_t tw = std::max(1, width), th = std::max(1, height);
    if (th > tw && th > 1024) {
        tw = tw * 1024 / th;
        th = 1024;
    } else if (tw > 1280) {
        th = th * 1280 / tw;
        tw = 1280;
    }
    return {int(std::max<int64_t>(1, tw)), int(std::max<int64_t>(1, th))};
}

QString MovieFilePath(const QString& chosen) {
    return chosen.endsWith(QLatin1String(".mov"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".mov");
}

QString AnimationCaption(const QString& title, const QString& author) {
    if (!title.isEmpty() && !author.isEmpty()) return title + QStringLiteral(" - ") + author;
    return title.isEmpty() ? author : title;
}

QString AnimationName(const QString& displayName, const QString& infix, const QDateTime& now) {
    return displayName + infix + now.date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("_") +
           now.time().toString(QStringLiteral("HHmmss"));
}

QStringList WriteAnimationFrames(const SAnimationJob& job, const std::function<void(float)>& progress, QString* error) {
    const int w = job.width, h = job.height;
    const size_t pixels = size_t(w) * size_t(h) * 3;
    // Both pictures must hold exactly width x height x 3 samples, since the composer indexes them
    // with the same row stride.
    if (w < 1 || h < 1 || job.processed.size() != pixels || job.unprocessed.size() != pixels) {
        if (error) *error = Tr("Die Animation braucht das Ergebnisbild und das unbearbeitete Bild in gleicher Größe.");
        return {};
    }
    const QSize scaled = job.movie ? MovieFrameSize(w, h) : WebFrameSize(w, h);
    const int tw = scaled.width(), th = scaled.height();
    std::vector<uint16_t> composite, frame, canvas;
    // All buffers are sized before the loop, so a memory shortage becomes one error message
    // instead of an exception leaving the worker; the canvas exists only for the movie.
    try {
        composite.resize(pixels);
        frame.resize(size_t(tw) * size_t(th) * 3);
        if (job.movie) canvas.resize(size_t(kMovieWidth) * kMovieHeight * 3);
    } catch (const std::bad_alloc&) {
        if (error) *error = Tr("Nicht genügend Arbeitsspeicher für die Animation.");
        return {};
    }
    // Baseline JPEG: the movie's frames go into the file as they are.
    SWriterOptions options = job.options;
    if (job.movie) options.jpgProgressive = false;
    // Only 1..99 is passed on; 100 or any value outside leaves the quality to the writer options.
    // Example: 80 stays 80, 100 gives nullopt.
    const std::optional<int> quality =
        job.jpegQuality >= 1 && job.jpegQuality < 100 ? std::optional<int>(job.jpegQuality) : std::nullopt;
    QStringList files;
    for (int i = 0; i < kAnimationFrames; ++i) {
        ComposeAnimationFrame(i, job.processed.data(), job.unprocessed.data(), w, h, composite.data());
        SResultPicture picture;
        if (job.movie) {
            // 3 % cut from every edge, then centred on the black canvas.
            MP_MT_RescaleRegion(float(tw), float(th), float(tw), float(w), float(h), 0.03f * w, 0.03f * h, 0.97f * w,
                                0.97f * h, composite.data(), frame.data());
            // The canvas is cleared to black, then the scaled frame is copied row by row to the
            // offset; for a 600-wide frame each row lands at canvas column 100.
            std::fill(canvas.begin(), canvas.end(), uint16_t(0));
            const QPoint at = MovieFrameOffset(scaled);
            for (int y = 0; y < th; ++y)
                std::memcpy(canvas.data() + (size_t(y + at.y()) * kMovieWidth + size_t(at.x())) * 3,
                            frame.data() + size_t(y) * tw * 3, size_t(tw) * 3 * sizeof(uint16_t));
            picture = {canvas.data(), kMovieWidth, kMovieHeight, nullptr};
        } else {
            // The web frame takes the whole picture as source region, scaled to tw x th.
            MP_MT_RescaleRegion(float(tw), float(th), float(tw), float(w), float(h), 0.0f, 0.0f, float(w), float(h),
                                composite.data(), frame.data());
            picture = {frame.data(), tw, th, nullptr};
        }
        // Example: frame 3 becomes folder + "/0003.jpg"; the zero padding keeps the files in frame
        // order when sorted by name.
        const QString path = job.folder + QStringLiteral("/%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        // A fresh report per frame, so the error taken from it belongs to this frame's write.
        CQuietReport report;
        const EWriteStatus status =
            SaveImageToFile(path, picture, quality, options, job.withCaption ? &job.caption : nullptr, QString(), report);
        // Without a kept message a generic text naming the file is used; any failure ends the run
        // at once.
        if (status != EWriteStatus::Ok) {
            if (error)
                *error = report.error.isEmpty()
                             ? Tr("Das Bild „%1“ konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(path))
                             : report.error;
            return {};
        }
        files << path;
        // Scaled by 0.995 so the last frame reports 0.995 rather than completion; after frame
        // index 6 the value is 7 / 14 x 0.995 ≈ 0.4975.
        if (progress) progress(float(i + 1) / kAnimationFrames * 0.995f);
    }
    return files;
}

}  // namespace Export
