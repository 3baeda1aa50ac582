/*
 * Runs compositor recalculations one at a time through an ISePa_JobRunner. Request either starts a
 * job or folds its area into one pending request. Start copies the painter's prepared record into
 * the worker lambda and hands the compositor call to the runner. Finished, reached from the
 * runner's done callback or from Wait, clears the current job, starts the pending one and emits
 * SigDone. An SJob's mutex and condition variable are the only state the worker and the GUI thread
 * share.
 */
#include "RecalcJobs.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>

#include "engine/core/MP_Params.h"
#include "painter/engine/PainterEffects.h"
#include "painter/model/Painter.h"

// Shared by the worker lambda and the GUI thread: finished and code are written under mutex, and
// Wait blocks on cv until finished is true.
struct CSePa_RecalcQueue::SJob {
    std::mutex mutex;
    std::condition_variable cv;
    bool finished = false;
    int code = MP_SUCCESS;
    QRect area;  // as the record has it: empty for the whole picture
};

void CSePa_ThreadJobRunner::Run(std::function<void()> work, std::function<void()> done) {
    QThreadPool::globalInstance()->start([work = std::move(work), done = std::move(done)] {
        work();
        // Queued to the application object, so done runs on the GUI thread after work has
        // returned, not on the pool thread.
        QMetaObject::invokeMethod(QCoreApplication::instance(), done, Qt::QueuedConnection);
    });
}

CSePa_RecalcQueue::CSePa_RecalcQueue(CSePa_Painter& painter, ISePa_JobRunner* runner, QObject* parent)
    : QObject(parent), m_painter(painter), m_runner(runner) {}

CSePa_RecalcQueue::~CSePa_RecalcQueue() {
    blockSignals(true);
    Wait();
}

void CSePa_RecalcQueue::Request(const QRect& area) {
    if (m_job) {
        // Merging example: a pending (0,0 10x10) plus (5,5 10x10) gives the bounding box (0,0
        // 15x15), and any empty area makes it the whole picture.
        if (!m_pending) m_pendingArea = area;
        else if (area.isEmpty() || m_pendingArea.isEmpty()) m_pendingArea = QRect();
        else m_pendingArea |= area;
        m_pending = true;
        return;
    }
    Start(area);
}

void CSePa_RecalcQueue::Start(const QRect& area) {
    // Prepared and copied here: the job never reads the painter's own record.
    bool fresh = false;
    auto record = std::make_shared<SSePa_EffectData>(m_painter.PrepareRecord(area, &fresh));
    const int flags = m_painter.Flags();
    auto job = std::make_shared<SJob>();
    // The record's end coordinates are exclusive: x0 10 and x1 20 give left 10, right 19, width
    // 10.
    if (record->iAreaX1 > record->iAreaX0 && record->iAreaY1 > record->iAreaY0)
        job->area = QRect(QPoint(record->iAreaX0, record->iAreaY0), QPoint(record->iAreaX1 - 1, record->iAreaY1 - 1));
    m_job = job;
    ++m_started;
    QPointer<CSePa_RecalcQueue> self(this);
    m_runner->Run(
        [record, flags, fresh, job] {
            int code = MP_OUTOFMEMORY;
            try {
                code = MP_UI_CalcSPEffects(record.get(), flags);
            } catch (const std::bad_alloc&) {
            }
            // A new output buffer holds nothing yet: a failed run leaves the input in it.
            if (code != MP_SUCCESS && fresh && record->pOutput && record->pInput)
                std::memcpy(record->pOutput, record->pInput,
                            size_t(record->iWidth) * size_t(record->iHeight) * 3 * sizeof(uint16_t));
            {
                const std::lock_guard<std::mutex> lock(job->mutex);
                job->code = code;
                job->finished = true;
            }
            job->cv.notify_all();
        },
        [self, job] {
            if (self) self->Finished(job);
        });
}

void CSePa_RecalcQueue::Finished(const std::shared_ptr<SJob>& job) {
    if (job != m_job) return;  // already delivered by Wait
    m_job.reset();
    const int code = job->code;
    m_doneArea = job->area;
    // The pending job starts before SigDone, so handlers of that signal still see IsBusy true.
    if (m_pending) {
        m_pending = false;
        Start(m_pendingArea);
    }
    emit SigDone(code);
}

void CSePa_RecalcQueue::Wait() {
    // Loops because Finished may start a pending job, and that job must be waited for too.
    while (m_job) {
        const std::shared_ptr<SJob> job = m_job;
        {
            std::unique_lock<std::mutex> lock(job->mutex);
            job->cv.wait(lock, [&] { return job->finished; });
        }
        Finished(job);
    }
}
