/*
 * Runs per-picture work on threads in waves: unstarted threads are started up to a limit, every
 * started thread is waited for, and this repeats until all are finished, keeping the largest wave
 * size. CAlignmentThread dispatches on its job number to cropping, preview rebuilding, data-file
 * reads and writes, turning and alignment-engine calls. For file jobs it marks failure by setting
 * bit 1 of m_iResult, which callers read only after the run. CLoadThread opens one picture with
 * FreeImage. CImageLoader runs those threads, reports progress per waited file, then collects each
 * bitmap, check flag and preview luminance in the order the files were added.
 */
#include "model/WorkerThreads.h"
#include "model/SeriesAlign.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/EngineState.h"
#include "engine/core/Dispatcher.h"
#include "engine/imaging/DataCodec.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/imaging/Rescale.h"
#include "engine/merge/MergeBuffers.h"
#include "model/DataFile.h"
#include "model/Exposure.h"
#include "model/FreeImageIO.h"
#include "model/ImageImport.h"
#include "model/ModelServices.h"

// ---------------------------------------------------------------------------------------------

CWorkerThreadList::~CWorkerThreadList() { DeleteThreads(); }

// Null entries count as finished, and an empty list is finished at once, so a run over it does
// nothing.
bool CWorkerThreadList::AllFinished() const {
    for (CWorkerThread* t : m_Threads)
        if (t && !t->isFinished()) return false;
    return true;
}

// Each thread is waited for before it is deleted, and the list is left empty.
void CWorkerThreadList::DeleteThreads() {
    for (CWorkerThread* t : m_Threads) {
        if (t) t->WaitForEnd();
        delete t;
    }
    m_Threads.clear();
}

// Waits for every thread that has been started, including those already finished; unstarted ones
// are skipped.
void CWorkerThreadList::WaitForStarted() {
    for (CWorkerThread* t : m_Threads)
        if (t && (t->isRunning() || t->isFinished())) t->WaitForEnd();
}

// Starts never-run threads in list order and stops after m_iLimit when it is positive; a limit of
// zero or less starts all. For example, with five unstarted threads and a limit of 2, this wave
// starts and returns the first two.
std::vector<CWorkerThread*> CWorkerThreadList::StartWave() {
    std::vector<CWorkerThread*> started;
    for (CWorkerThread* t : m_Threads) {
        if (!t || t->isRunning() || t->isFinished()) continue;
        t->start(QThread::InheritPriority);
        started.push_back(t);
        if (m_iLimit > 0 && int(started.size()) >= m_iLimit) break;
    }
    m_iLargestWave = std::max(m_iLargestWave, int(started.size()));
    return started;
}

// ---------------------------------------------------------------------------------------------

CAlignmentThreadPool::CAlignmentThreadPool(int threads) {
    // Without parallel file I/O each wave holds one thread; otherwise the requested count is
    // capped at 32. A request of zero or less therefore means no limit.
    m_iLimit = MP_UI_GetParallelFileIO() ? std::min(threads, 32) : 1;
}

// The list keeps the thread and deletes it with the others. It starts only in Run, so the caller
// fills its fields first.
CAlignmentThread* CAlignmentThreadPool::AddJob(int job) {
    auto* t = new CAlignmentThread(job);
    m_Threads.push_back(t);
    return t;
}

// Each pass starts one wave and waits for all started threads. At most the limit's count runs at
// once, and passes repeat until every thread is finished.
void CAlignmentThreadPool::Run() {
    while (!AllFinished()) {
        StartWave();
        // A thread that ended before we got to it is waited for as well (at once): its results
        // are read after Run.
        WaitForStarted();
    }
}

// Threads come back in the order they were added, so entry j belongs to the j-th AddJob call.
std::vector<CAlignmentThread*> CAlignmentThreadPool::Jobs() const {
    std::vector<CAlignmentThread*> jobs;
    for (CWorkerThread* t : m_Threads) jobs.push_back(static_cast<CAlignmentThread*>(t));
    return jobs;
}

// ---------------------------------------------------------------------------------------------

static void RebuildPreview(CExposure* e) {
    // Rescales the full image into the preview and box-downscales the weight map into its preview,
    // each only when both of its buffers exist.
    if (!e) return;
    if (e->m_pImage && e->m_pPreviewImage)
        MP_RescaleRegion(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight),
                         float(e->m_iPreviewWidth), float(e->m_iWidth), float(e->m_iHeight), 0.0f,
                         0.0f, float(e->m_iWidth), float(e->m_iHeight), e->m_pImage,
                         e->m_pPreviewImage);
    if (e->m_pWeightAdjustMap && e->m_pWeightAdjustMapPreview)
        MP_UI_BoxDownscaleMono16(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight),
                                 float(e->m_iPreviewWidth), float(e->m_iWidth), float(e->m_iHeight),
                                 0.0f, 0.0f, float(e->m_iWidth), float(e->m_iHeight),
                                 e->m_pWeightAdjustMap, e->m_pWeightAdjustMapPreview);
}

// The byte count is computed in 64 bits, so 32767 x 32767 x 6 does not overflow; any non-positive
// argument gives 0.
static uint64_t Bytes(int w, int h, int bpp) {
    if (w <= 0 || h <= 0 || bpp <= 0) return 0;
    return uint64_t(w) * uint64_t(h) * uint64_t(bpp);
}

void CAlignmentThread::Work() {
    CExposure* e = m_pExposure;
    switch (m_iJob) {
        case 4:
        case 28:
            if (e) e->Crop(m_iLeft, m_iTop, m_iRight, m_iBottom, m_iJob == 28);
            break;
        case 5:
        case 19:
            RebuildPreview(e);
            break;
        // Writes the picture to m_sPath and the weight map to m_sMapPath. With compression on, the
        // picture is encoded in place, written and decoded back. Synthetic pictures write only the
        // map, and a missing buffer or a nonzero write result sets bit 1.
        case 16: {
            if (!e) {
                m_iResult |= 1;
                break;
            }
            const uint64_t n = Bytes(e->m_iWidth, e->m_iHeight, 6);
            if (!e->m_bSynthetic) {
                if (!e->m_pImage) {
                    m_iResult |= 1;
                } else {
                    const bool code = MP_UI_GetDataCompression() != 0;
                    if (code) MP_EncodeDataBuffer(e->m_pImage, e->m_iWidth, e->m_iHeight, m_iSaveMode, n);
                    if (WriteDataFile(e->m_pImage, n, m_sPath)) m_iResult |= 1;
                    if (code) MP_DecodeDataBuffer(e->m_pImage, e->m_iWidth, e->m_iHeight, m_iSaveMode, n);
                }
            }
            if (!e->m_pWeightAdjustMap ||
                WriteDataFile(e->m_pWeightAdjustMap, Bytes(e->m_iWidth, e->m_iHeight, 2), m_sMapPath))
                m_iResult |= 1;
            break;
        }
        // Reads the picture and map back. A negative m_iDecode follows the current compression
        // setting, any other value decodes when nonzero, using m_iSaveMode. The project loader
        // passes 0 or 1 from the compression recorded in the project.
        case 17: {
            if (!e) {
                m_iResult |= 1;
                break;
            }
            const uint64_t n = Bytes(e->m_iWidth, e->m_iHeight, 6);
            if (!e->m_bSynthetic) {
                if (!e->m_pImage || ReadDataFile(e->m_pImage, n, m_sPath, m_iDecode))
                    m_iResult |= 1;
                else if ((m_iDecode < 0 ? MP_UI_GetDataCompression() != 0 : m_iDecode != 0) &&
                         MP_DecodeDataBuffer(e->m_pImage, e->m_iWidth, e->m_iHeight, m_iSaveMode, n) != MP_SUCCESS)
                    m_iResult |= 1;
            }
            if (!e->m_pWeightAdjustMap ||
                ReadDataFile(e->m_pWeightAdjustMap, Bytes(e->m_iWidth, e->m_iHeight, 2), m_sMapPath, m_iDecode))
                m_iResult |= 1;
            break;
        }
        // Writes the part of m_pData given by m_iOffset and m_iLength to m_sFile; a nonzero result
        // sets bit 1.
        case 18:
            if (WriteDataFilePart(m_pData, m_iOffset, m_iLength, m_sFile)) m_iResult |= 1;
            break;
        case 20:
            if (e) e->RotateLeft();
            break;
        case 21:
            if (e) e->RotateRight();
            break;
        case 22:
            if (e) e->Mirror();
            break;
        case 23:
            if (e) e->Flip();
            break;
        // Loads the file into a FreeImage bitmap kept in m_pBitmap, filling m_fPreviewLuminance.
        case 29:
            m_pBitmap = LoadImageToFiBitmap(m_sFile, &m_fPreviewLuminance);
            break;
        // A plain buffer of width x height x m_iBytesPerPixel bytes; the project saver passes 6
        // for pictures and 2 for maps.
        case 32:
            if (!m_pData ||
                WriteDataFile(m_pData, Bytes(m_iWidth, m_iHeight, m_iBytesPerPixel), m_sFile))
                m_iResult |= 1;
            break;
        case 33:
            if (!m_pData ||
                ReadDataFile(m_pData, Bytes(m_iWidth, m_iHeight, m_iBytesPerPixel), m_sFile))
                m_iResult |= 1;
            break;
        // Jobs 1, 25 and 26 search the whole picture, so the rectangle is reset to it first; jobs
        // 2 and 3 keep the caller's rectangle. The engine's result replaces m_iResult.
        case 1: case 2: case 3: case 25: case 26:
            if (m_iJob == 1 || m_iJob == 25 || m_iJob == 26) {
                m_iLeft = 0;
                m_iTop = 0;
                m_iRight = m_iWidth;
                m_iBottom = m_iHeight;
            }
            m_iResult = SeriesAlignServices::Engine().Search(*this);
            break;
        case 30:
        case 31: {
            // The stacking wizard's combined searches: the first search twice (unless it found
            // no improvement), then the other two; the rectangle is preset once.
            m_iLeft = 0;
            m_iTop = 0;
            m_iRight = m_iWidth;
            m_iBottom = m_iHeight;
            const int first = m_iJob == 30 ? 25 : 1, second = m_iJob == 30 ? 1 : 25;
            const int job = m_iJob;
            const int iteration = m_iIteration;
            auto search = [this](int sub, int it) {
                m_iJob = sub;
                m_iIteration = it;
                m_iResult = SeriesAlignServices::Engine().Search(*this);
            };
            search(first, iteration);
            // For job 30 the order is 25 at the given iteration, 25 again at the next iteration,
            // then 1, then 26. For job 31 it is 1, 1, 25, 26, with every search at the same
            // iteration. A result of -5 from the first search drops the repeat.
            if (m_iResult != -5) search(first, first == 25 ? iteration + 1 : iteration);
            search(second, iteration);
            search(26, iteration);
            // Restoring job and iteration keeps the thread identified as the combined job;
            // m_iResult is left with job 26's result.
            m_iJob = job;
            m_iIteration = iteration;
            break;
        }
        case 11:
            m_iResult = SeriesAlignServices::Engine().MatchBrightness(
                m_iWidth, m_iHeight, m_iWidth2, m_iHeight2, m_fTarget, m_fTarget2,
                static_cast<uint16_t*>(m_pTarget), static_cast<uint16_t*>(m_pTarget2));
            break;
        // Without parameters the result is MP_ZEROPOINTER and the engine is not called.
        case 9:
            m_iResult = m_pParams ? SeriesAlignServices::Engine().BlurMap(
                                        m_iWidth, m_iHeight, reinterpret_cast<int16_t*>(m_pMap), *m_pParams)
                                  : MP_ZEROPOINTER;
            break;
        case 10:
            m_iResult = SeriesAlignServices::Engine().DeGhostMask(
                m_iWidth2, m_iHeight2, m_iWidth, m_iHeight, static_cast<const uint16_t*>(m_pTarget),
                m_pReferenceBitmap, reinterpret_cast<int16_t*>(m_pMap2),
                reinterpret_cast<int16_t*>(m_pMap), m_fStrength);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------

CLoadThread::~CLoadThread() {
    // The thread is joined before its bitmap is freed; a bitmap already taken by TakeBitmap is not
    // freed here.
    WaitForEnd();
    if (m_pBitmap) FreeImage_Unload(m_pBitmap);
}

// Ownership passes to the caller, so a second call returns null.
FIBITMAP* CLoadThread::TakeBitmap() {
    FIBITMAP* b = m_pBitmap;
    m_pBitmap = nullptr;
    return b;
}

void CLoadThread::Work() {
    const double start = MP_GetTimeStamp();
    const FREE_IMAGE_FORMAT format = FiReadableFormat(m_sPath);
    // An unreadable format reports the file name and leaves m_bChecked false and no bitmap.
    if (format == FIF_UNKNOWN) {
        Model::Progress().SendText(
            1, ExtractFileName(m_sPath) + ": " + Model::Tr("CLoadThread", "Datei ist kein Bild"), 2);
        return;
    }
    // Check-only threads stop after the format test, marked as checked.
    if (!m_bLoadPixels) {
        m_bChecked = true;
        return;
    }
    int flags = 0;
    if (format == FIF_JPEG) flags = JPEG_ACCURATE | JPEG_EXIFROTATE;
    // With camera display matching on, a raw file's embedded preview is decoded to RGB48 only to
    // measure its average luminance. The preview is then freed and the full read follows.
    if (format == FIF_RAW && Model::Settings().RawImport().cameraDisplayMatch) {
        const double t = MP_GetTimeStamp();
        FIBITMAP* preview = ReadBitmapFile(FIF_RAW, m_sPath, RAW_PREVIEW);
        if (preview) {
            const int w = int(FreeImage_GetWidth(preview)), h = int(FreeImage_GetHeight(preview));
            std::vector<uint16_t> buffer;
            if (w > 0 && h > 0) {
                buffer.resize(size_t(w) * size_t(h) * 3);
                if (ConvertFiBitmapToRGB48(preview, buffer.data(), false) == MP_IMPORT_OK)
                    m_fPreviewLuminance = MP_UI_GetAverageLuminance(float(w), float(h), buffer.data());
            }
            FreeImage_Unload(preview);
        }
        if (MP_UI_GetLogOutput())
            std::printf("%8.2f ms PrvLumLoad: %s - PrevLum:%f \n", MP_GetElapsedMs(t),
                        m_sPath.toUtf8().constData(), m_fPreviewLuminance);
    }
    FIBITMAP* bitmap = ReadBitmapFile(format, m_sPath, flags);
    if (MP_UI_GetLogOutput())
        std::printf("%8.2f ms       Load: %s\n", MP_GetElapsedMs(start), m_sPath.toUtf8().constData());
    // A JPEG was turned by its loader already (JPEG_EXIFROTATE); every other format is turned
    // here, so each picture is turned exactly once.
    if (format == FIF_JPEG) {
        MarkOrientationApplied(bitmap);
        m_pBitmap = bitmap;
    } else {
        m_pBitmap = RotateByExifOrientation(bitmap);
    }
}

CImageLoader::~CImageLoader() { DeleteThreads(); }

// Threads are only created here; Run starts them.
void CImageLoader::AddFile(const QString& path, bool loadPixels) {
    m_Threads.push_back(new CLoadThread(path, loadPixels));
}

bool CImageLoader::HasUnstartedThreads() const {
    for (CWorkerThread* t : m_Threads)
        if (t && !t->isRunning() && !t->isFinished()) return true;
    return false;
}

void CImageLoader::UpdateProgress() {
    if (m_Threads.empty()) return;
    // The threads waited for so far (and missing ones) count as finished: a thread that ended
    // on its own before its turn to be waited for is counted at its turn, so the reports rise
    // by one file each (1/3, 2/3, 1).
    int finished = 0;
    for (CWorkerThread* t : m_Threads)
        if (!t || m_Waited.count(t)) ++finished;
    Model::Progress().SendProgress(1, float(finished) / float(m_Threads.size()));
}

void CImageLoader::Run() {
    IModelProgress& progress = Model::Progress();
    progress.AddStep(1, false);
    progress.SendText(1, Model::Tr("CImageLoader", "Ladevorgang"), 0);
    progress.SetTitle(Model::Tr("ProgressWindowTitle", "Bilder laden"));
    // Works like the pool's Run, but reports each file name before its thread starts. Each thread
    // is waited for once, tracked in m_Waited, with progress sent after every wait.
    while (!AllFinished()) {
        int started = 0;
        for (CWorkerThread* t : m_Threads) {
            if (!t || t->isRunning() || t->isFinished()) continue;
            auto* load = static_cast<CLoadThread*>(t);
            const QString what = load->m_bLoadPixels ? Model::Tr("CImageLoader", "Lade Bild")
                                                     : Model::Tr("CImageLoader", "Prüfe Datei");
            progress.SendText(1, what + ": " + ExtractFileName(load->m_sPath), 0);
            t->start(QThread::InheritPriority);
            // A limit of 1 or less starts one thread per wave, since the check follows the
            // increment.
            if (++started >= m_iLimit) break;
        }
        m_iLargestWave = std::max(m_iLargestWave, started);
        for (CWorkerThread* t : m_Threads) {
            if (t && !m_Waited.count(t) && (t->isRunning() || t->isFinished())) {
                t->WaitForEnd();
                m_Waited.insert(t);
                UpdateProgress();
            }
        }
    }
    // Index k of m_Bitmaps, m_Checked and m_PreviewLuminances belongs to the k-th AddFile. The
    // bitmaps are taken from the threads first, so deleting the threads does not free them.
    for (CWorkerThread* t : m_Threads) {
        auto* load = static_cast<CLoadThread*>(t);
        m_Bitmaps.push_back(load->TakeBitmap());
        m_Checked.push_back(load->m_bChecked);
        m_PreviewLuminances.push_back(load->m_fPreviewLuminance);
    }
    DeleteThreads();
}
