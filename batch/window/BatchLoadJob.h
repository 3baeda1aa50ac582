// One picture of a batch scan, loaded on its own worker thread. The thread reads only its path
// and the flags copied into it on the GUI thread; the GUI thread takes the bitmap over in the
// handler of finished() (queued) and unloads it.
#pragma once

#include <FreeImage.h>

#include <QString>
#include <QThread>

// Loads a picture for the batch: the format from the content, else from the name; JPEGs fast,
// camera RAW files as their embedded preview; the header is checked against the picture limits
// before decoding; turned upright by its EXIF orientation; shrunk with the bicubic filter when
// above 12,000,000 pixels (BatchRules::ShrinkSize), its metadata kept. Null on any failure.
FIBITMAP* LoadBatchBitmap(const QString& path, bool logOutput);

class CBatchLoadThread : public QThread {
    Q_OBJECT
public:
    CBatchLoadThread(const QString& path, bool logOutput) : m_FilePath(path), m_bLogOutput(logOutput) {}
    ~CBatchLoadThread() override;

    const QString& FilePath() const { return m_FilePath; }
    // The loaded picture, read on the GUI thread after finished(); the caller takes it over.
    FIBITMAP* TakeBitmap();
    float PrepareScale() const { return m_fPrepareScale; }

protected:
    void run() override;

private:
    const QString m_FilePath;
    const bool m_bLogOutput;
    FIBITMAP* m_pBitmap = nullptr;
    const float m_fPrepareScale = -1.0f;
};
