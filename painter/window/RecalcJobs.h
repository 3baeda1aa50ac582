// Whole-picture recalculations of the painted result as worker jobs. The record is prepared and
// copied on the GUI thread; the job runs the compositor on it and touches no widget; the result
// comes back on the GUI thread. One job at a time: requests while one runs collapse into one
// more run afterwards, on the records as they are then (the newest wins). While a job runs the
// window holds back painting input and leaves the display as it is.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

class CSePa_Painter;

// Runs work off the GUI thread and then done on the GUI thread.
class ISePa_JobRunner {
public:
    virtual ~ISePa_JobRunner() = default;
    virtual void Run(std::function<void()> work, std::function<void()> done) = 0;
    // Like Run, under a progress window with this title where the runner has one (a picture
    // read for a composite slot: "Bild einladen").
    virtual void RunWithProgress(const QString& title, std::function<void()> work, std::function<void()> done) {
        (void)title;
        Run(std::move(work), std::move(done));
    }
};

// The global thread pool; done is queued to the application's event loop.
class CSePa_ThreadJobRunner : public ISePa_JobRunner {
public:
    void Run(std::function<void()> work, std::function<void()> done) override;
};

// Both at once on the calling thread (tests).
class CSePa_InlineJobRunner : public ISePa_JobRunner {
public:
    void Run(std::function<void()> work, std::function<void()> done) override {
        work();
        done();
    }
};

class CSePa_RecalcQueue : public QObject {
    Q_OBJECT
public:
    CSePa_RecalcQueue(CSePa_Painter& painter, ISePa_JobRunner* runner, QObject* parent = nullptr);
    ~CSePa_RecalcQueue() override;

    // A recalculation over the area (mask pixels; empty: the whole picture). Requests made
    // while a job runs merge: their areas' bounding box, or the whole picture if one asks so.
    void Request(const QRect& area = QRect());
    bool IsBusy() const { return bool(m_job); }
    // Blocks until no job writes the painted result (the last one's outcome is delivered).
    void Wait();
    int Started() const { return m_started; }
    // The area the job that ended last recalculated (empty: the whole picture).
    QRect DoneArea() const { return m_doneArea; }

signals:
    // A job ended with the compositor's code (MP_OUTOFMEMORY when memory ran out).
    void SigDone(int code);

private:
    struct SJob;
    void Start(const QRect& area);
    void Finished(const std::shared_ptr<SJob>& job);

    CSePa_Painter& m_painter;
    ISePa_JobRunner* m_runner;
    std::shared_ptr<SJob> m_job;
    bool m_pending = false;
    QRect m_pendingArea, m_doneArea;
    int m_started = 0;
};
