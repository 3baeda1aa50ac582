// The worker of the batch window: one thread works through a job list the GUI thread built
// before starting it, from the last tile to the first (a run) or from the first to the last
// (previews). It reads only the jobs and its stop flag, and tells the GUI thread through queued
// signals; the window changes its tiles when those arrive.
//
// A run reports to step 11 of the progress window: for each tile "n/m abgeschlossen" with the
// remaining time, and an error for a tile without result; the counts are those of results
// written. Stopping (the progress window's cancel) lets the tile under way finish.
#pragma once

#include <QImage>
#include <QThread>

#include <atomic>
#include <vector>

#include "batch/run/BatchJob.h"

class CBatchProcessThread : public QThread {
    Q_OBJECT
public:
    // jobs: one entry per tile of the window's list (tileIndex -1: unchecked or empty entry).
    // preview: previews (no files written, pictures handed back through previewReady) instead
    // of a run.
    CBatchProcessThread(std::vector<SBatchJob> jobs, bool preview, IBatchReport& report = ProgressBatchReport());
    ~CBatchProcessThread() override;

    // Any thread: the next tile is not started.
    void RequestStop() { m_stop = true; }
    bool StopRequested() const { return m_stop; }
    // Read after finished(): files written and tiles that failed.
    const QStringList& Written() const { return m_written; }
    int Failed() const { return m_failed; }

    // The display picture of a result (8 bits a channel).
    static QImage DisplayImage(const SBatchPicture& picture);

signals:
    // A tile's work has ended (run: visited, done or failed; preview: its picture, or a null
    // image when it has none).
    void tileDone(quint32 index);
    void previewReady(quint32 index, const QImage& picture);

protected:
    void run() override;

private:
    void RunJobs();
    void RunPreviews();

    const std::vector<SBatchJob> m_jobs;
    const bool m_preview;
    IBatchReport& m_report;
    std::atomic<bool> m_stop{false};
    QStringList m_written;
    int m_failed = 0;
};
