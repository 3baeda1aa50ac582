// The labels of the RAW preview and of the exposure strip's thumbnails: each keeps a source and a
// target picture, is told when a recalculation is due, develops on a worker thread and turns the
// 16-bit result into its pixmap on the GUI thread. One calculation runs in the program at a time,
// and while it runs the dialog is busy (it swallows input). A spinner shows after a delay.
#pragma once

#include <QLabel>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/RawAdjust.h"

class QTimer;
class QPainter;
class CExposureSeries;

// A picture the labels pass around: interleaved RGB48 pixels, not owned.
struct SRawModuleImageRef {
    uint16_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    bool IsValid() const { return pixels && width > 0 && height > 0; }
};

// One calculation: develop source into target with these values (a full copy), built on the GUI
// thread and copied into the worker. series is what the real pipeline develops with.
struct SRawModuleCalcRequest {
    SRawModuleImageRef source;
    SRawModuleImageRef target;
    SRawModuleData values;
    CExposureSeries* series = nullptr;
};

// One entry of the series' picture list as the module sees it.
struct SRawModuleExposureInfo {
    SRawModuleImageRef full;
    SRawModuleImageRef preview;
    QString fileName;
    bool master = false;
    bool dark = false;
    bool flat = false;
    bool synthetic = false;
    // Shown in the strip: neither synthetic nor a dark or flat frame.
    bool IsListed() const { return !synthetic && !dark && !flat; }
};

// What a calculation needs of the current series. The real one reads CExposureSeries; tests give
// a fake. Everything but Develop runs on the GUI thread.
class IRawModulePipeline {
public:
    virtual ~IRawModulePipeline() = default;
    virtual CExposureSeries* Series() const = 0;  // null: none (fakes may say so too)
    virtual bool HasSeries() const = 0;
    virtual int ExposureCount() const = 0;
    // Nothing for an index outside the list or a missing entry.
    virtual std::optional<SRawModuleExposureInfo> Exposure(int index) const = 0;
    // Worker thread: develops request.source into request.target (same size, both valid); false
    // when nothing was developed (the target is then not shown).
    virtual bool Develop(const SRawModuleCalcRequest& request) = 0;
};

// The dialog's busy protocol as the labels use it.
class IRawModuleBusy {
public:
    virtual ~IRawModuleBusy() = default;
    virtual bool BeginBusy(QObject* abortTarget) = 0;
    virtual void EndBusy() = 0;
};

class CRawModuleCalcThread : public QThread {
    Q_OBJECT
public:
    CRawModuleCalcThread(QObject* parent, const SRawModuleCalcRequest& request, IRawModulePipeline* pipeline);
    // Set by run() when the pipeline developed the target; read on the GUI thread after wait().
    // Stored with release and loaded with acquire: the target's pixels the worker wrote are
    // then visible to the GUI thread (and to a thread sanitizer, which does not see inside Qt's
    // wait()).
    std::atomic<bool> m_bDeveloped{false};

protected:
    void run() override;

private:
    SRawModuleCalcRequest m_Request;
    IRawModulePipeline* m_pPipeline;
};

class CRawModuleLabel : public QLabel {
    Q_OBJECT
public:
    CRawModuleLabel(QWidget* parent, bool small, IRawModulePipeline* pipeline, IRawModuleBusy* busy);
    ~CRawModuleLabel() override;

    // Spinner delay and tick (500 ms and 100 ms; tests shorten them).
    void SetTimerIntervals(int delayMs, int progressMs);
    // Back to idle: nothing pending, nothing shown, no references.
    void ResetCalculation();
    // The thumbnails' update: marks pending when recalculate is set, else repaints when idle;
    // then calculates when pending and visible.
    void Update(bool recalculate, const SRawModuleData& values);
    void Calculate(int exposure, const SRawModuleData& values);
    bool StartCalculation(const SRawModuleCalcRequest& request);
    // Shows an RGB48 picture (nothing for an invalid reference).
    void ShowImage(const SRawModuleImageRef& image);

    // The one running calculation of the program (null when none).
    static CRawModuleCalcThread* RunningThread();
    // Waits until the running calculation's worker has returned (its finish path runs later).
    static void WaitForRunningThread();
    // The display conversion of every label: RGB48 to ARGB32, as ShowImage draws it.
    static QImage ToDisplayImage(const SRawModuleImageRef& image);

    bool m_bSmall;
    bool m_bUpdate = false;
    bool m_bCalculating = false;
    bool m_bShowProgress = false;
    bool m_bFailed = false;  // the last calculation could not run; the previous pixmap stays
    int m_iProgressStep = 0;
    int m_iExposure = -1;
    int m_iShown = 0;  // 0 none, 1 source, 2 result
    SRawModuleImageRef m_Source;
    SRawModuleImageRef m_Target;
    QTimer* m_pDelayTimer;
    QTimer* m_pProgressTimer;

signals:
    void SigUpdate(quint32 uiFlags);

public slots:
    void OnProgressTimeout();
    void OnCalcFinished();

protected:
    virtual std::vector<uint16_t>& GetCalcBuffer() = 0;
    virtual void OnImageShown(const SRawModuleImageRef& image) = 0;
    // The series index a thumbnail develops (-1: none); the preview passes its own.
    virtual int OwnerSeriesIndex() const { return -1; }
    // The shared steps of both updates; testVisible for thumbnails.
    void UpdateSteps(bool recalculate, int exposure, const SRawModuleData& values, bool testVisible);
    void DrawSpinner(QPainter& painter);
    void paintEvent(QPaintEvent* event) override;

    IRawModulePipeline* m_pPipeline;
    IRawModuleBusy* m_pBusy;
};

// While busy the dialog swallows this event for this object (target: the object is the abort
// target): presses, releases and moves reach the abort target alone; double clicks, keys,
// focus-in, wheel, tool tips and hover reach nobody.
bool RawModuleSwallowsWhileBusy(int eventType, bool target);
