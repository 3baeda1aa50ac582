// Helpers of the chain run shared by ChainRun.cpp and FilmType.cpp (and reachable by tests).
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/MP_Params.h"
#include "pipeline/chain/KernelRunner.h"
#include "pipeline/chain/PostProcessing.h"
#include "pipeline/chain/RunSettings.h"

// x positions of the six-point curves that the run builds.
inline constexpr float kSplineX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

// A fresh record: all bytes 0, the preview scaling factor of the buffer against the full size
// (1 when the full size is unknown), the engine's luminance weights, kernel exponent, loop step.
void ChainFillCommon(MP_Params& r, int32_t fullWidth, int32_t fullHeight, int32_t w, int32_t h);
void ChainSetSpline(float* row, const float x[6], const float y[6]);
void ChainSetFlatSpline(float* row);
void ChainSetLayerRow(float* row);  // normal layer mode, opacity 100 %
// Clears the geometry row and, for area 1..7, puts the preset area of that kind (size = the
// area-size slider's relative value + 0.5) into its first set.
void ChainApplyAreaGeometry(float* row, int32_t area, float sliderValue);
// The kernel that runs for an entry at a prime factor (finer noise-reduction variants above 1).
QString ChainRunName(const QString& kernel, float primeFactor);
// Strength and search-size changes of the prime mode, chosen by the entry's own kernel.
void ChainApplyPrime(const QString& kernel, float primeFactor, MP_Params& r);
// Fills the analog grain's shape slot with its generated texture when the slot is empty or of
// another form (under the engine lock).
void EnsureGrainShape(int32_t slot);

class ChainRunner {
public:
    ChainRunner(CPostProcessing& chain, const SChainRunContext& context, bool thumbnail,
                uint16_t* buffer, int32_t w, int32_t h, int32_t fullWidth, int32_t fullHeight);

    SChainRunResult Process();
    void FilmTypeStep();
    const SChainRunResult& Result() const { return m_result; }

private:
    struct FreeDeleter {
        void operator()(uint16_t* p) const { std::free(p); }
    };

    bool Run(const char* name, uint16_t* src, MP_Params& record, int32_t stepId, float start,
             float span, bool upload, bool download);
    bool Run(const QString& name, uint16_t* src, MP_Params& record, int32_t stepId, float start,
             float span, bool upload, bool download);
    void Fail(int32_t code, const QString& message);
    int32_t StepId() const;
    void SendMessage(const QString& text, float fraction);
    void SendProgress(float fraction);

    void EntryStep(int k, int a, int n);
    // Keys of the leading active entries whose outputs may be kept (empty: keeping is off).
    std::vector<QByteArray> KeepableEntryKeys(const std::vector<int>& active) const;
    QByteArray KeepContext() const;
    // Kept outputs are for preview-sized runs only (a 24 MP run would keep 144 MB per entry;
    // at this size at most 2 places x 5 pictures x 11.5 MB).
    static constexpr int64_t kMaxKeptPixels = 1600 * 1200;
    void ToneMapping(const char* runName, MP_Params& r,
                     const float (*entryRows)[MP_MAX_PARAMETERSETS], int t3, float start,
                     float span, bool up, bool down);
    void NoiseReductionPasses(const QString& runName, int family, MP_Params& r, float start,
                              float span, bool up, bool down);
    void DarkFlatViews();
    void ResultNoise();
    void Grains();
    void DisplaySteps();

    CPostProcessing& m_chain;
    SChainRunSettings m_defaultSettings;
    CCpuKernelRunner m_cpuRunner;
    IChainRunObserver m_noObserver;
    IChainServices m_noServices;
    const SChainRunSettings& m_settings;
    IKernelRunner& m_runner;
    IChainRunObserver& m_observer;
    IChainServices& m_services;
    bool m_thumbnail;
    uint16_t* m_buffer;
    int32_t m_w, m_h;
    int32_t m_fullWidth, m_fullHeight;
    std::unique_ptr<uint16_t, FreeDeleter> m_chainStart;
    SChainRunResult m_result;
};
