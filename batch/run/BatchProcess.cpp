/*
 * The batch worker's run picks either the preview loop or the run loop. Both call RunBatchJob for
 * each checked tile and stop between tiles once m_stop is set. The run loop also counts written
 * files and failures, which the GUI reads after the thread finishes.
 */
#include "batch/run/BatchProcess.h"

#include <QCoreApplication>

#include "app/Progress.h"
#include "batch/run/BatchRunRules.h"
#include "engine/core/EngineState.h"

CBatchProcessThread::CBatchProcessThread(std::vector<SBatchJob> jobs, bool preview, IBatchReport& report)
    : m_jobs(std::move(jobs)), m_preview(preview), m_report(report) {}

// Stops before the next tile and blocks until the tile under way has finished.
CBatchProcessThread::~CBatchProcessThread() {
    m_stop = true;
    wait();
}

QImage CBatchProcessThread::DisplayImage(const SBatchPicture& p) {
    if (p.width < 1 || p.height < 1) return QImage();
    QImage image(p.width, p.height, QImage::Format_RGB32);
    for (int y = 0; y < p.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uint16_t* in = &p.pixels[size_t(y) * size_t(p.width) * 3];
        // Keeps the high byte of each 16-bit sample.
        for (int x = 0; x < p.width; ++x) row[x] = qRgb(in[3 * x] >> 8, in[3 * x + 1] >> 8, in[3 * x + 2] >> 8);
    }
    return image;
}

void CBatchProcessThread::run() {
    if (m_preview)
        RunPreviews();
    else
        RunJobs();
}

void CBatchProcessThread::RunPreviews() {
    for (size_t i = 0; i < m_jobs.size() && !m_stop; ++i) {
        QImage image;
        if (m_jobs[i].tileIndex >= 0) {
            const SBatchJobResult r = RunBatchJob(m_jobs[i], m_report);
            if (r.ok) image = DisplayImage(r.picture);
        }
        // Emitted for every entry, with a null image for unchecked, failed or fused ones.
        emit previewReady(quint32(i), image);
    }
}

void CBatchProcessThread::RunJobs() {
    int n = 0;
    for (const SBatchJob& job : m_jobs)
        if (job.tileIndex >= 0) ++n;
    // The animation count is reset here and raised per checked tile, with a new random seed before
    // each.
    MP_UI_SetAnimCount(0);
    int finished = 0;
    double totalMs = 0.0;
    const int count = int(m_jobs.size());
    for (int index = count - 1; index >= 0 && !m_stop; --index) {
        const SBatchJob& job = m_jobs[size_t(index)];
        if (job.tileIndex >= 0) {
            MP_AdvanceRandomSeed();
            MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1);
            const double stamp = MP_GetTimeStamp();
            const SBatchJobResult r = RunBatchJob(job, m_report);
            ++finished;
            totalMs += MP_GetElapsedMs(stamp);
            if (r.ok) {
                m_written << r.path;
            } else {
                ++m_failed;
                m_report.Text(job.title + ": " + r.error, 2);
            }
            // With 3 of 5 tiles done in 60000 ms, the estimate is 60000 x 2 / 3 = 40000 ms.
            const int64_t estimate = BatchRun::RemainingEstimateMs(totalMs, n, finished);
            m_report.Text(BatchRun::ProgressText(int(m_written.size()), n, estimate), 1);
        }
        emit tileDone(quint32(index));
        // The bar rises as index falls: with 4 entries, index 3 gives 0.25 and index 0 gives 1.0.
        ZyrProgressThread::SendProgress(BatchRun::kBatchStep, 1.0f - float(index) / float(count));
    }
}
