// Where a GUI-thread stall is spent (demos and benchmarks only, never the tests): while the
// environment variable QUIETRA_STALL_TRACE=MS is set, a watchdog thread signals the GUI thread
// every 10 ms of each gap longer than MS between two ticks of the caller's event-loop timer, and
// the signal handler writes the GUI thread's stack to stderr. Symbol names need the program
// linked with ENABLE_EXPORTS (-rdynamic).
#pragma once

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace quietra_demo {

inline void WriteGuiStack(int) {
    void* frames[64];
    const int n = backtrace(frames, 64);
    static const char line[] = "---- GUI thread stack\n";
    (void)!write(2, line, sizeof line - 1);
    backtrace_symbols_fd(frames, n, 2);
}

// Watches last (the clock's nanoseconds at the GUI thread's latest tick) while it lives; made on
// the GUI thread.
class CStallTrace {
public:
    CStallTrace(const QElapsedTimer& clock, const std::atomic<qint64>& last) : m_gui(pthread_self()) {
        const char* threshold = std::getenv("QUIETRA_STALL_TRACE");
        m_thresholdNs = threshold ? qint64(std::atof(threshold) * 1e6) : 0;
        if (m_thresholdNs <= 0) return;
        std::signal(SIGUSR2, WriteGuiStack);
        m_watch = std::thread([this, &clock, &last] {
            while (!m_stop) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                const qint64 since = last.load(), now = clock.nsecsElapsed();
                if (now - since > m_thresholdNs) {
                    std::fprintf(stderr, "---- stall since %.0f ms, now %.0f ms\n", since / 1e6, now / 1e6);
                    pthread_kill(m_gui, SIGUSR2);
                }
            }
        });
    }
    ~CStallTrace() {
        m_stop = true;
        if (m_watch.joinable()) m_watch.join();
    }
    CStallTrace(const CStallTrace&) = delete;
    CStallTrace& operator=(const CStallTrace&) = delete;

    static bool On() { return std::getenv("QUIETRA_STALL_TRACE") != nullptr; }

private:
    qint64 m_thresholdNs = 0;
    pthread_t m_gui;
    std::atomic<bool> m_stop{false};
    std::thread m_watch;
};

}  // namespace quietra_demo
