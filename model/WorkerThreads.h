// Worker threads of the image model: a pool of numbered jobs run in waves, and the image
// loader that reads picture files two at a time. Workers never touch widgets: progress goes
// through Model::Progress(), which accepts reports from any thread.
#pragma once

#include <FreeImage.h>

#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/MP_Params.h"

class CExposure;

// A worker thread of the lists below. Its job is Work(); whoever waits for the thread reads the
// job's results after WaitForEnd(). The end is handed over through an atomic flag besides Qt's
// own wait (stored with release as run()'s last step, loaded with acquire after the wait), so
// that the thread sanitizer sees the order as well: the system's Qt is not instrumented.
class CWorkerThread : public QThread {
public:
    // Waits until the job has ended (at once when it has).
    void WaitForEnd() {
        wait();
        (void)m_bEnded.load(std::memory_order_acquire);
    }

protected:
    virtual void Work() = 0;

private:
    void run() final {
        Work();
        m_bEnded.store(true, std::memory_order_release);
    }
    std::atomic<bool> m_bEnded{false};
};

class CWorkerThreadList {
public:
    virtual ~CWorkerThreadList();
    bool AllFinished() const;
    void DeleteThreads();

    int m_iLimit = 0;                      // at most this many threads per wave; <= 0: no limit
    std::vector<CWorkerThread*> m_Threads;  // owned, in the order they were added
    // The largest number of threads that ran at once during the last Run (for tests).
    int m_iLargestWave = 0;

protected:
    // Starts every thread that is neither running nor finished, up to the limit; returns the
    // threads started in this wave.
    std::vector<CWorkerThread*> StartWave();
    // Waits for every started thread: afterwards all their results are this thread's to read.
    void WaitForStarted();
};

class CAlignmentThread : public CWorkerThread {
public:
    explicit CAlignmentThread(int job) : m_iJob(job) {}
    void Work() override;

    int32_t m_iJob = 0;
    int32_t m_iResult = 0;
    CExposure* m_pExposure = nullptr;
    void* m_pSource = nullptr;
    void* m_pTarget = nullptr;
    void* m_pSource2 = nullptr;
    void* m_pTarget2 = nullptr;
    int64_t m_iOffset = 0;
    int64_t m_iLength = 0;
    int32_t m_iWidth = 0;
    int32_t m_iHeight = 0;
    int32_t m_iWidth2 = 0;
    int32_t m_iHeight2 = 0;
    int32_t m_iLeft = 0, m_iTop = 0, m_iRight = 0, m_iBottom = 0;
    int32_t m_iExposureIndex = -1;
    int32_t m_iTaskSlot = -1;
    MP_Params* m_pParams = nullptr;
    uint16_t* m_pMap = nullptr;
    uint16_t* m_pMap2 = nullptr;
    QString m_sPath;
    QString m_sMapPath;
    uint8_t* m_pData = nullptr;
    float m_fPreviewLuminance = -1.0f;
    FIBITMAP* m_pBitmap = nullptr;
    QString m_sFile;
    int32_t m_iBytesPerPixel = 0;
    int32_t m_iSaveMode = 0;  // the project's "SaveMode" for the data-file encoding (job 16/17)
    int32_t m_iDecode = -1;   // job 17: 1 packed and coded, 0 plain, -1 the engine's compression switch
    // The alignment searches (jobs 25, 1, 26, 2, 3).
    float m_fPrecision = 0.0f;
    float m_fSearchRadius = 0.0f;
    float m_fFactor = 0.0f;
    int32_t m_iDetailBlock = 0;
    const uint8_t* m_pReferenceBitmap = nullptr;
    int32_t m_iInterpolation = 0;
    int32_t m_iIteration = 0;
    float m_fMatchBefore = 0.0f;
    float m_fMatchAfter = 0.0f;
    // The brightness match (job 11): measured and target mid-tone luminance.
    float m_fTarget = 0.0f;
    float m_fTarget2 = 0.0f;
    // The de-ghost mask (job 10): strength 0..1.
    float m_fStrength = 0.0f;
};

class CAlignmentThreadPool : public CWorkerThreadList {
public:
    // The limit: the requested count capped at 32 (0 or less: no limit) while parallel file work
    // is on, 1 while it is off.
    explicit CAlignmentThreadPool(int threads);
    ~CAlignmentThreadPool() override { DeleteThreads(); }
    CAlignmentThread* AddJob(int job);
    void Run();
    std::vector<CAlignmentThread*> Jobs() const;
};

class CLoadThread : public CWorkerThread {
public:
    CLoadThread(const QString& path, bool loadPixels) : m_sPath(path), m_bLoadPixels(loadPixels) {}
    ~CLoadThread() override;
    void Work() override;
    // Hands the bitmap to the caller (the thread then no longer releases it).
    FIBITMAP* TakeBitmap();

    QString m_sPath;
    bool m_bLoadPixels;
    FIBITMAP* m_pBitmap = nullptr;
    bool m_bChecked = false;  // only checking: the file is a readable image
    float m_fPreviewLuminance = -1.0f;
};

class CImageLoader : public CWorkerThreadList {
public:
    CImageLoader() { m_iLimit = 2; }
    ~CImageLoader() override;
    void AddFile(const QString& path, bool loadPixels);
    void Run();
    bool HasUnstartedThreads() const;
    void UpdateProgress();

    // One entry per file in the order of AddFile; bitmaps belong to the caller.
    std::vector<FIBITMAP*> m_Bitmaps;
    std::vector<bool> m_Checked;  // only-checking loads: the file is a readable image
    std::vector<float> m_PreviewLuminances;

private:
    std::set<CWorkerThread*> m_Waited;  // threads this Run has waited for
};
