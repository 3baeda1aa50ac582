// One picture of a batch scan, loaded on its own worker thread. The thread reads only its path
// and the flags copied into it on the GUI thread; the GUI thread takes the bitmap over in the
// handler of finished() (queued) and unloads it.
#pragma once

#include <FreeImage.h>

#include <QImage>
#include <QString>
#include <QThread>
#include <memory>

#include "model/Exposure.h"

// Loads a picture for the batch: camera RAW files (by name or content) as their embedded preview
// through LibRaw, or at half size where they have none; else the format from the content, then
// from the name; JPEGs fast; the header is checked against the picture limits
// before decoding; turned upright by its EXIF orientation; shrunk with the bicubic filter when
// above 12,000,000 pixels (BatchRules::ShrinkSize), its metadata kept. Null on any failure.
FIBITMAP* LoadBatchBitmap(const QString& path, bool logOutput);
// The picture of a camera RAW file for a tile: its embedded preview (JPEG or bitmap, turned by
// the file's flip), else the sensor data developed at half size; null when LibRaw cannot read
// the file or its sensor is above the picture limits.
FIBITMAP* LoadRawPreviewBitmap(const QString& path);
// The shrink above 12,000,000 pixels (bicubic, metadata kept); the given bitmap or its
// replacement.
FIBITMAP* ShrinkForBatch(FIBITMAP* bitmap, bool logOutput);

class CBatchLoadThread : public QThread {
    Q_OBJECT
public:
    // prepare: the loaded picture becomes a batch exposure on this thread (size check, 16-bit
    // conversion, preview, luminance; its date too with readDate), so the GUI thread only
    // places it; the bitmap is unloaded here. drawThumbnail (with prepare): the tile's
    // thumbnail of the picture is drawn here too, from its preview at preview size without
    // display gamma (what the GUI thread would draw in preview mode with the gamma off).
    CBatchLoadThread(const QString& path, bool logOutput, bool prepare = false, bool readDate = false,
                     bool drawThumbnail = false)
        : m_FilePath(path), m_bLogOutput(logOutput), m_bPrepare(prepare), m_bReadDate(readDate),
          m_bDrawThumbnail(drawThumbnail) {}
    ~CBatchLoadThread() override;

    const QString& FilePath() const { return m_FilePath; }
    // The loaded picture, read on the GUI thread after finished(); the caller takes it over.
    FIBITMAP* TakeBitmap();
    // With prepare: the prepared picture after finished() (null when the picture could not be
    // loaded or prepared); the caller takes it over.
    std::unique_ptr<CExposure> TakeExposure();
    float PrepareScale() const { return m_fPrepareScale; }
    // With drawThumbnail: the prepared picture's thumbnail after finished() (null when none was
    // drawn); the caller takes it over.
    QImage TakeThumbnail() { return std::move(m_Thumbnail); }

protected:
    void run() override;

private:
    const QString m_FilePath;
    const bool m_bLogOutput;
    const bool m_bPrepare;
    const bool m_bReadDate;
    const bool m_bDrawThumbnail = false;
    FIBITMAP* m_pBitmap = nullptr;
    std::unique_ptr<CExposure> m_pExposure;
    QImage m_Thumbnail;
    const float m_fPrepareScale = -1.0f;
};
