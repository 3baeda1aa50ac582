/*
 * Builds and restores the files of undo points. A preview canvas and a thumbnail are made from the
 * current RGB48 picture and written as a PNG, a raw little-endian thumbnail and an INI caption.
 * Later, undo folders are copied from a project's data folder into the per-user folder, and their
 * thumbnails and captions are read back. PreviewCanvasSize and FitPreview fix the geometry that
 * MakePreviewCanvas, MakeThumbnail and WritePreviewPng share, so a canvas vector must be used with
 * the QSize it was made for. Undo folders are addressed by index through UndoFolderIn and counted
 * only while contiguous, which bounds any stored undo level.
 */
#include "mainwindow/project/UndoPoints.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "engine/imaging/Rescale.h"
#include "mainwindow/project/ProjectFile.h"
#include "mainwindow/project/ProjectFolders.h"

namespace Project {

QSize PreviewCanvasSize(int screenWidth) {
    // Negative widths count as 0. A 1920-wide screen gives a 384 x 288 canvas, while 0 gives an
    // empty size, which makes every later step return empty.
    const int w = std::max(0, screenWidth) / 5;
    return QSize(w, w * 3 / 4);
}

QSize FitPreview(int width, int height, const QSize& canvas) {
    if (width <= 0 || height <= 0 || canvas.isEmpty()) return QSize();
    // The 1.0 term means pictures are only shrunk, never enlarged. For 6000 x 4000 on 384 x 288,
    // min(0.064, 0.072, 1) = 0.064, which gives 384 x 256.
    const double scale = std::min({double(canvas.width()) / width,
                                   double(canvas.height()) / height, 1.0});
    // Rounding half up and then clamping keeps a very thin picture at least one pixel wide and
    // never past the canvas.
    const int w = std::clamp(int(std::floor(width * scale + 0.5)), 1, canvas.width());
    const int h = std::clamp(int(std::floor(height * scale + 0.5)), 1, canvas.height());
    return QSize(w, h);
}

std::vector<uint16_t> MakePreviewCanvas(const uint16_t* image, int width, int height,
                                        const QSize& canvas, uint32_t background) {
    const QSize fit = FitPreview(width, height, canvas);
    if (!image || fit.isEmpty()) return {};
    try {
        std::vector<uint16_t> scaled(size_t(fit.width()) * size_t(fit.height()) * 3);
        std::vector<uint16_t> out(size_t(canvas.width()) * size_t(canvas.height()) * 3);
        // The whole source area, from (0, 0) to (width, height), is rescaled into the fit-sized
        // buffer.
        MP_RescaleRegion(float(fit.width()), float(fit.height()), float(fit.width()), float(width),
                         float(height), 0.0f, 0.0f, float(width), float(height), image,
                         scaled.data());
        // Each 8-bit channel of 0xRRGGBB is placed in its sample's high byte, so 0x804020 gives
        // 0x8000, 0x4000, 0x2000.
        const uint16_t bg[3] = {uint16_t(((background >> 16) & 0xFF) << 8),
                                uint16_t(((background >> 8) & 0xFF) << 8),
                                uint16_t((background & 0xFF) << 8)};
        for (size_t i = 0; i < out.size(); i += 3) std::copy(bg, bg + 3, out.begin() + long(i));
        // Centring with integer halves: a 384 x 256 fit on a 384 x 288 canvas gives top 16 and
        // left 0.
        const int top = (canvas.height() - fit.height()) / 2;
        const int left = (canvas.width() - fit.width()) / 2;
        for (int y = 0; y < fit.height(); ++y)
            std::copy_n(scaled.begin() + long(size_t(y) * fit.width() * 3), fit.width() * 3,
                        out.begin() + long((size_t(top + y) * canvas.width() + left) * 3));
        return out;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::vector<uint16_t> MakeThumbnail(const std::vector<uint16_t>& canvas, const QSize& size) {
    // The size check rejects a canvas vector smaller than the QSize claims, such as the empty
    // result of a failed MakePreviewCanvas.
    if (canvas.empty() || size.isEmpty() ||
        canvas.size() < size_t(size.width()) * size_t(size.height()) * 3)
        return {};
    try {
        std::vector<uint16_t> thumb(size_t(kThumbWidth) * kThumbHeight * 3);
        MP_RescaleRegion(float(kThumbWidth), float(kThumbHeight), float(kThumbWidth),
                         float(size.width()), float(size.height()), 0.0f, 0.0f,
                         float(size.width()), float(size.height()), canvas.data(), thumb.data());
        return thumb;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

bool WriteThumbnail(const QString& path, const std::vector<uint16_t>& thumbnail) {
    // Only a full 160 x 120 x 3 buffer is written: 57,600 samples, or 115,200 bytes.
    if (thumbnail.size() * 2 != size_t(kThumbBytes)) return false;
    QByteArray bytes(kThumbBytes, Qt::Uninitialized);
    for (size_t i = 0; i < thumbnail.size(); ++i)
        qToLittleEndian<quint16>(thumbnail[i], bytes.data() + i * 2);
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier undo.dat
    // in place.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool ReadThumbnail(const QString& path, std::vector<uint16_t>& buffer) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.read(kThumbBytes);
    // The buffer is reset to zeros before it is filled, so a short file leaves the trailing
    // samples zero. The i + 1 < size test ignores a final odd byte.
    buffer.assign(size_t(kThumbBytes / 2), 0);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        buffer[size_t(i / 2)] = qFromLittleEndian<quint16>(bytes.constData() + i);
    return true;
}

namespace {

bool WritePreviewPng(const QString& path, const std::vector<uint16_t>& canvas, const QSize& size) {
    QImage image(size, QImage::Format_RGB888);
    if (image.isNull()) return false;
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = image.scanLine(y);
        const uint16_t* src = canvas.data() + size_t(y) * size.width() * 3;
        // Keeping only the high byte maps each 16-bit sample to the 8 bits of RGB888.
        for (int x = 0; x < size.width() * 3; ++x) line[x] = uchar(src[x] >> 8);
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

}  // namespace

std::vector<uint16_t> WriteUndoExtras(const QString& undoFolder, const uint16_t* image, int width,
                                      int height, int screenWidth, uint32_t background,
                                      const QString& caption) {
    const QSize canvasSize = PreviewCanvasSize(screenWidth);
    const std::vector<uint16_t> canvas =
        MakePreviewCanvas(image, width, height, canvasSize, background);
    std::vector<uint16_t> thumb = MakeThumbnail(canvas, canvasSize);
    // Without a thumbnail nothing is written at all, not even the caption file.
    if (thumb.empty()) return {};
    WritePreviewPng(undoFolder + "/undo.png", canvas, canvasSize);
    WriteThumbnail(undoFolder + "/undo.dat", thumb);
    // The sync writes the INI file before returning, instead of whenever the QSettings object is
    // destroyed.
    QSettings s(undoFolder + "/datetime.ini", QSettings::IniFormat);
    s.setValue("datetime", caption);
    s.sync();
    return thumb;
}

int CountUndoFolders(const QString& parent) {
    int n = 0;
    // Counting stops at the first missing index or symlink, so temp0, temp1, temp3 counts 2.
    // kMaxUndoFolders caps the search.
    while (n < kMaxUndoFolders) {
        const QFileInfo info(UndoFolderIn(parent, n));
        if (!info.isDir() || info.isSymLink()) break;
        ++n;
    }
    return n;
}

int ClampUndoLevel(int level, const QString& parent) {
    // With no folders the range is -1..-1, so any level becomes -1; with three folders, a level of
    // 5 becomes 2.
    return std::clamp(level, -1, CountUndoFolders(parent) - 1);
}

bool ClearUndo(const QString& homePath, const std::function<void(float)>& progress) {
    // Only names like temp12 match; "temp", "temp1a" and other folders are left alone.
    static const QRegularExpression kUndoName(QStringLiteral("^temp[0-9]+$"));
    const QStringList folders =
        QDir(homePath).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    bool ok = true;
    for (int i = 0; i < folders.size(); ++i) {
        if (kUndoName.match(folders[i]).hasMatch()) {
            const QString path = QDir(homePath).filePath(folders[i]);
            if (!RemoveDir(path)) ok = false;
            std::printf("removeDir: %s\n", qPrintable(path));
        }
        // Progress counts every listed folder, matched or not, so it ends exactly at 1.
        if (progress) progress(float(i + 1) / float(folders.size()));
    }
    return ok;
}

int RestoreUndoPoints(const QString& dataFolder, const QString& homePath,
                      std::vector<SUndoEntry>& entries, const std::function<void(float)>& progress) {
    entries.clear();
    QSettings timeline(dataFolder + "/timeline.ini", QSettings::IniFormat);
    bool ok = false;
    int level = timeline.value("undolevel", -1).toInt(&ok);
    // A missing or non-numeric undolevel falls back to -1. The clamp uses the data folder's
    // contiguous folders, since those are the ones copied.
    level = ClampUndoLevel(ok ? level : -1, dataFolder);
    if (progress) progress(0.0f);
    for (int i = 0; i <= level; ++i) {
        const QString source = UndoFolderIn(dataFolder, i);
        const QString target = UndoFolderIn(homePath, i);
        std::printf("copyDir: %s -> %s\n", qPrintable(source), qPrintable(target));
        // The target is emptied first, so files from an earlier session never mix with the copied
        // ones.
        RemoveDir(target);
        CopyDir(source, target, true);
        // Copying fills 0 to 0.8 of the progress and reading fills the last 0.2. With level 1, the
        // reports are 0, 0.4, 0.8, then 0.9, 1.0 and a final 1.0.
        if (progress) progress(float(i + 1) / float(level + 1) * 0.8f);
    }
    // Declared outside the loop and zero-filled, so the first entry is black if its undo.dat
    // cannot be opened.
    std::vector<uint16_t> thumb(size_t(kThumbBytes / 2), 0);
    for (int i = 0; i <= level; ++i) {
        const QString folder = UndoFolderIn(dataFolder, i);
        ReadThumbnail(folder + "/undo.dat", thumb);  // unreadable: the previous one stays
        QSettings caption(folder + "/datetime.ini", QSettings::IniFormat);
        entries.push_back({thumb, caption.value("datetime").toString()});
        if (progress) progress(float(i + 1) / float(level + 1) * 0.2f + 0.8f);
    }
    if (progress) progress(1.0f);
    return level;
}

}  // namespace Project
