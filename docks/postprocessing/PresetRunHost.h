// A host of the post-processing dock that serves the system ISO presets itself and runs the
// chain of the selected preset over one picture's preview: what the dock needs from the main
// window and the presets dock until those take the presets over. The run goes to a worker
// thread with the dock's settings record taken before it starts; the interface thread waits
// for it (the automatic search needs each preset's figure before its next step).
#pragma once

#include <QString>
#include <cstdint>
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
    explicit CPresetRunHost(std::vector<SIsoPreset> presets);
    ~CPresetRunHost() override;

    void SetDock(ZyrPostProcessingDockWidget* dock) { m_pDock = dock; }
    // The picture and the box its preview is fitted into; the noise of the preview is measured
    // and handed to the dock (source figures, ISO icon and value). iso: the picture's own ISO
    // from its metadata, -1 when unknown.
    void SetPicture(SPicture48 picture, int boxWidth, int boxHeight, int iso = -1);
    const SPicture48& Preview() const { return m_preview; }
    // The result of the last run (the preview size), its noise and the number of runs so far.
    const SPicture48& Result() const { return m_result; }
    float ResultNoise() const override { return m_resultNoise; }
    int Runs() const { return m_runs; }
    const QString& CurrentTitle() const { return m_current; }
    // The current preset's chain over a picture of any size (the full picture for saving);
    // false with a message when it cannot run.
    bool RunCurrent(const SPicture48& in, SPicture48* out, QString* error);
    // Luminance weights the dock's colour space chose (pushed into the engine before each run).
    void SetLuminanceWeights(float r, float g, float b) override;
    bool SelectPresetByTitle(const QString& title, int category) override;
    void UpdateCurrentPostProcessing() override;
    bool SafetyQuestions() const override { return false; }
    void Inform(const QString&, const QString&) override {}

private:
    bool Run(const SIsoPreset& preset, const SPicture48& in, SPicture48* out, float* noise, QString* error);

    ZyrPostProcessingDockWidget* m_pDock = nullptr;
    CIsoPresetStandIn m_presets;
    std::shared_ptr<IKernelRunner> m_runner;
    CPostProcessing m_chain;  // the chain of the selected preset, handed to the dock
    SPicture48 m_preview;
    SPicture48 m_result;
    float m_resultNoise = 0.0f;
    float m_weights[3] = {0.3f, 0.5f, 0.2f};
    QString m_current;
    bool m_resultValid = false;
    int m_runs = 0;
};
