// The benchmark window: one 768 x 768 window of the built-in test picture is processed again
// and again, each frame with the operators of one of five timed phases (run by kernel name as
// worker jobs), and shown with a speedometer whose needle follows the frame time; the report
// lists megapixels per second per phase and, after 25 seconds, a score with stars, while two
// distortion operators keep animating over the whole picture until the window is closed.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "app/DialogBases.h"
#include "batch/benchmark/BenchmarkRun.h"

class IKernelRunner;
class QPushButton;
class QTextBrowser;
class QTimer;
namespace GUI {
class CComboBox;
}

// The processed window with the speedometer drawn over its top-left corner.
class benchmarkQLabel : public QLabel {
    Q_OBJECT
public:
    explicit benchmarkQLabel(QWidget* parent = nullptr);
    void SetFrameMs(float ms) { m_fFrameMs = ms; }
    float FrameMs() const { return m_fFrameMs; }
    float NeedleAngle() const { return m_fNeedleAngle; }
    float TargetAngle() const { return m_fTargetAngle; }
    void ResetNeedle() { m_fTargetAngle = m_fNeedleAngle = -120.0f; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_fFrameMs = 1000.0f;
    QImage m_DialImage;
    float m_fTargetAngle = -120.0f;
    float m_fNeedleAngle = -120.0f;
};

class ZyrBenchmarkWindow : public ZyrInfoDialog {
    Q_OBJECT
public:
    // What the window runs on: the kernel runner, how a frame's work is run (work on a worker,
    // done afterwards on the GUI thread; default: both at once here), a clock in milliseconds
    // (default: a steady clock) and the two texts of the system line.
    struct SHooks {
        std::shared_ptr<IKernelRunner> runner;
        std::function<void(std::function<void()> work, std::function<void()> done)> startJob;
        std::function<double()> clockMs;
        QString systemText;
        QString deviceText;  // the OpenCL device; empty: the logical cores are named
    };
    ZyrBenchmarkWindow(QWidget* parent, SHooks hooks);
    ~ZyrBenchmarkWindow() override;
    SHooks& Hooks() { return m_hooks; }

    // The plain state, for the report and the tests.
    const QString& Report() const { return m_strReport; }
    float PanX() const { return m_fPanX; }
    float PanTarget() const { return m_fPanTarget; }
    double ElapsedMs() const { return m_dElapsedMs; }
    const Benchmark::PhaseStats& Phases() const { return m_phases; }
    benchmarkQLabel* Speedometer() const { return m_pSpeedometer; }
    bool IsRunning() const { return m_pFrameTimer != nullptr; }

public slots:
    void textSizeComboBoxChanged(int index);
    void exitClicked();
    void done(int r) override;
    // One frame (the timer's slot); nothing while the last frame's work still runs.
    void calcView();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildReport();
    void FrameDone(int phase, double t, float frameMs);

    SHooks m_hooks;
    benchmarkQLabel* m_pSpeedometer = nullptr;
    GUI::CComboBox* m_pTextSizeComboBox = nullptr;
    QTextBrowser* m_pReportBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
    std::shared_ptr<std::vector<uint16_t>> m_pWorkImage;  // 768 x 768 RGB48, shared with the frame's job
    std::vector<uint32_t> m_pViewImage;                   // 768 x 768 RGB32
    double m_dStartStamp = 0.0;
    double m_dElapsedMs = 0.0;
    QTimer* m_pFrameTimer = nullptr;
    float m_fTimerInterval = 1.0f;
    float m_fPanX = 0.0f;
    float m_fPanTarget = 0.0f;
    QImage m_SourceImage;
    QString m_strReport;
    Benchmark::PhaseStats m_phases{};
    bool m_frameRunning = false;
    bool m_resultShown = false;  // the report holds the score (a slow machine gets it late)
    int m_run = 0;  // counts the shows: a frame of an earlier run is dropped
};
