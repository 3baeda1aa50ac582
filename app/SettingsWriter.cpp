/*
 * Runs queued write functions one at a time, in queue order, on a single thread that starts with
 * the first job. Queue appends a job and bumps a counter. Run takes jobs off the front and calls
 * each one without holding the mutex, then bumps a second counter. Flush compares the two counters
 * to wait for earlier jobs. A job that returns false or throws goes to Report, which hands its
 * path to the installed handler. One mutex guards all shared state, and the function-local static
 * object drains the queue when the program ends.
 */
#include "app/SettingsWriter.h"

#include <QCoreApplication>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace {

class CWriterThread {
public:
    ~CWriterThread() {
        // The program's end: whatever is still queued is written before the thread goes.
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable()) m_thread.join();
    }

    void Queue(const QString& path, std::function<bool()> write) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back({path, std::move(write)});
            ++m_queued;
            // The thread is started under the lock, so two first callers cannot both start it.
            if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
        }
        m_wake.notify_all();
    }

    void Flush() {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (std::this_thread::get_id() == m_thread.get_id()) return;  // a write waiting for itself
        // Only jobs queued before this call count: with 3 queued and 1 done, Flush waits until
        // done reaches 3, even if more jobs arrive meanwhile.
        const unsigned long long target = m_queued;
        m_done_cv.wait(lock, [&] { return m_done >= target; });
    }

    CSettingsWriter::FailureHandler SetHandler(CSettingsWriter::FailureHandler handler) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // After the swap the parameter holds the previous handler, which is returned.
        std::swap(m_handler, handler);
        return handler;
    }

private:
    struct SJob {
        QString path;
        std::function<bool()> write;
    };

    void Run() {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            // After stop, the loop keeps taking jobs until the queue is empty, and only then
            // leaves.
            m_wake.wait(lock, [&] { return m_stop || !m_jobs.empty(); });
            if (m_jobs.empty()) return;  // stopped and drained
            SJob job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // The write runs unlocked, so Queue, Flush and SetHandler are not held up by a slow
            // write.
            lock.unlock();
            bool ok = false;
            try {
                // An empty function counts as a failed write.
                ok = job.write && job.write();
            } catch (...) {
                ok = false;
            }
            if (!ok) Report(job.path);
            lock.lock();
            ++m_done;
            m_done_cv.notify_all();
        }
    }

    void Report(const QString& path) {
        CSettingsWriter::FailureHandler handler;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The handler is copied under the lock and called outside it.
            handler = m_handler;
        }
        if (!handler) {
            std::fprintf(stderr, "Settings: cannot write %s\n", qPrintable(path));
            return;
        }
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [handler, path] { handler(path); }, Qt::QueuedConnection);
        else
            handler(path);
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_done_cv;
    std::deque<SJob> m_jobs;
    unsigned long long m_queued = 0, m_done = 0;
    bool m_stop = false;
    CSettingsWriter::FailureHandler m_handler;
    std::thread m_thread;
};

CWriterThread& Writer() {
    static CWriterThread writer;
    return writer;
}

}  // namespace

void CSettingsWriter::Queue(const QString& path, std::function<bool()> write) { Writer().Queue(path, std::move(write)); }

void CSettingsWriter::Flush() { Writer().Flush(); }

CSettingsWriter::FailureHandler CSettingsWriter::SetFailureHandler(FailureHandler handler) {
    return Writer().SetHandler(std::move(handler));
}
