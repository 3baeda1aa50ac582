// A host of the post-processing dock that serves the system ISO presets itself and runs the
// chain of the selected preset over one picture's preview: what the dock needs from the main
// window and the presets dock until those take the presets over. Each run is a job: its work
// (the chain over a copy of the preview, with the dock's settings record and the chain copied
// on the interface thread when the run is asked for) runs on a worker, its end on the
// interface thread. The job starter decides where: by default the work runs on a thread the
// caller waits for, so a selection answers at once; the main window hands its worker jobs, and
// the automatic search then goes on from each figure as it arrives. At most one run is under
// way: a newer request, a new picture or a reset drops the result of the one before.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "docks/postprocessing/DockHost.h"
#include "docks/postprocessing/IsoPresets.h"
#include "model/Series.h"

class ZyrPostProcessingDockWidget;
class IKernelRunner;
class QImage;

struct SPicture48 {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint16_t> pixels;  // RGB48, rows one after the other
};

// A picture read through Qt (16 bits per channel where the file has them); empty when the
// image is null.
SPicture48 PictureFromImage(const QImage& image);
// Adds Gaussian noise of the given sigma (16-bit units), the same for the same seed: the test
// scenes on which the ISO presets are checked, timed and shown.
void AddGaussianNoise(SPicture48& picture, double sigma, unsigned seed);

class CPresetRunHost : public IPostProcessingDockHost {
public:
    // Starts work on a worker and calls done on the interface thread once it has ended.
    using JobStarter = std::function<void(std::function<void()> work, std::function<void()> done)>;

    explicit CPresetRunHost(std::vector<SIsoPreset> presets);
    ~CPresetRunHost() override;

    // Null: the default (a thread the caller waits for).
    void SetJobStarter(JobStarter starter);
    // The starter of the picture's measuring job when it differs from the runs' (null: theirs).
    void SetMeasureStarter(JobStarter starter) { m_measureStarter = std::move(starter); }
    // A preset run or the measuring of a picture is under way, or a run waits for the one before.
    bool IsRunning() const { return m_running || m_queued || m_measuresUnderWay > 0; }

    void SetDock(ZyrPostProcessingDockWidget* dock) { m_pDock = dock; }
    // The picture and the box its preview is fitted into; the noise of the preview is measured
    // and handed to the dock (source figures, ISO icon and value). iso: the picture's own ISO
    // from its metadata, -1 when unknown. A run under way for the picture before is dropped.
    // Measured before this returns, on a thread waited for.
    void SetPicture(SPicture48 picture, int boxWidth, int boxHeight, int iso = -1);
    // The same over pixels read in place (owner keeps them alive and unchanged), scaled and
    // measured as a job of the job starter; preset runs asked for meanwhile wait for it.
    // measured: called on the interface thread once the figures are in (also when the preview
    // could not be made), never for a picture a newer one replaced. wait: measured on a thread
    // the caller waits for, whatever the job starter.
    void SetPictureShared(std::shared_ptr<const void> owner, const uint16_t* pixels, int width, int height,
                          int boxWidth, int boxHeight, int iso, std::function<void()> measured, bool wait = false);
    // Called on the thread that scales and measures a picture (tests check where it runs).
    static void SetMeasureHook(std::function<void()> hook);
    const SPicture48& Preview() const { return m_previewShared ? *m_previewShared : NoPicture(); }
    // The result of the last run (the preview size), its noise and the number of runs so far.
    // Until a run ends it is the preview itself (the same pixels, not a copy).
    const SPicture48& Result() const { return m_result ? *m_result : NoPicture(); }
    float ResultNoise() const override { return m_resultNoise; }
    int Runs() const { return m_runs; }
    const QString& CurrentTitle() const { return m_current; }
    // The current preset's chain over a picture of any size (the full picture for saving);
    // false with a message when it cannot run.
    bool RunCurrent(const SPicture48& in, SPicture48* out, QString* error);
    // Luminance weights the dock's colour space chose (pushed into the engine before each run).
    void SetLuminanceWeights(float r, float g, float b) override;
    // The weights the dock's denoising colour space set last (every run of the dock's chains
    // carries them).
    void LuminanceWeights(float* r, float* g, float* b) const {
        *r = m_weights[0];
        *g = m_weights[1];
        *b = m_weights[2];
    }
    bool SelectPresetByTitle(const QString& title, int category) override;
    bool SelectPresetByTitleLater(const QString& title, int category, std::function<void(bool)> figure) override;
    void UpdateCurrentPostProcessing() override;
    bool SafetyQuestions() const override { return false; }
    void Inform(const QString&, const QString&) override {}

protected:
    // The last run has ended and no other is under way (interface thread).
    virtual void OnIdle() {}

private:
    struct SRun;
    struct SMeasure;
    static void Measure(SMeasure& job);
    void Measured(const std::shared_ptr<SMeasure>& job);
    std::shared_ptr<SRun> PrepareRun(const SIsoPreset& preset, std::shared_ptr<const SPicture48> in, bool preview);
    static void Work(SRun& run);
    // Starts the run (or queues it behind the one under way, dropping any queued before).
    void Launch(std::shared_ptr<SRun> run);
    void Ended(const std::shared_ptr<SRun>& run);
    // The run under way and the queued one no longer count; their figure functions hear false.
    void DropRuns();

    ZyrPostProcessingDockWidget* m_pDock = nullptr;
    CIsoPresetStandIn m_presets;
    std::shared_ptr<IKernelRunner> m_runner;
    CPostProcessing m_chain;  // the chain of the selected preset, handed to the dock
    static const SPicture48& NoPicture();
    // The measured preview, handed to the runs as it is, and the last result. Neither is copied
    // on the interface thread: a copy of a preview-size picture there costs a visible stall.
    std::shared_ptr<const SPicture48> m_previewShared;
    std::shared_ptr<const SPicture48> m_result;
    float m_resultNoise = 0.0f;
    float m_weights[3] = {0.3f, 0.5f, 0.2f};
    QString m_current;
    bool m_resultValid = false;
    int m_runs = 0;
    JobStarter m_starter;
    JobStarter m_measureStarter;
    bool m_running = false;            // a job is started and has not ended yet
    std::shared_ptr<SRun> m_live;      // the run whose result counts (null: dropped)
    std::shared_ptr<SRun> m_queued;    // asked for while another ran
    std::shared_ptr<SMeasure> m_measure;  // the picture being measured (null: none or dropped)
    int m_measuresUnderWay = 0;        // measuring jobs started whose end has not come yet
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);  // ends of jobs after destruction do nothing
};
