// How the stencil painter runs its searches: a job's work runs away from the GUI thread on
// copied values and must not touch a widget; its done function runs afterwards on the GUI
// thread and applies the answers. The window holds its own input back while a job runs.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QThread;
class ZyrProgressThread;

class IStencilJobRunner {
public:
    virtual ~IStencilJobRunner() = default;
    // progressSteps 0: no progress window; otherwise one with that many steps and the title,
    // to which the work reports (ZyrProgressThread, from any thread).
    virtual void Start(const QString& title, int progressSteps, std::function<void()> work,
                       std::function<void()> done) = 0;
    // Waits until no work runs any more; done functions not yet run are dropped (the window
    // is going away).
    virtual void Abandon() {}
};

// Runs work and done at once on the calling thread (tests, scripted runs).
class CInlineStencilJobs : public IStencilJobRunner {
public:
    void Start(const QString&, int, std::function<void()> work, std::function<void()> done) override {
        work();
        done();
    }
};

// One worker thread per job; done is posted back to the thread that started the job.
class CThreadStencilJobs : public QObject, public IStencilJobRunner {
public:
    explicit CThreadStencilJobs(QObject* parent = nullptr);
    ~CThreadStencilJobs() override;
    void Start(const QString& title, int progressSteps, std::function<void()> work,
               std::function<void()> done) override;
    void Abandon() override;

private:
    std::vector<QThread*> m_threads;
    std::unique_ptr<ZyrProgressThread> m_progress;
};
