// The options as the program holds them between the window and the file: the applied record
// that other parts read (on any thread, as a locked copy), the start-up sequence, apply and
// cancel. The options window is a thin view over this state.
#pragma once

#include <QString>
#include <mutex>

#include "app/Progress.h"
#include "model/ModelServices.h"
#include "pipeline/chain/RunSettings.h"
#include "presets/options/OptionsRecord.h"

namespace Options {

class CLuminanceWeights;

class COptionsState : public IProgressOptions, public IOptionsState {
public:
    struct SEnvironment {
        QString filePath;         // options.ini
        QString programPath;      // the running program (editor paths naming it are emptied)
        int driveSizeGB = 0;      // of the drive holding the per-user folder; 0 unknown
        bool openClUsable = false;  // an OpenCL device is usable (no calculation mode forced)
    };
    COptionsState(const SEnvironment& environment, IEngineOptions& engine,
                  const CLuminanceWeights& weights);

    // Start-up: defaults; a missing file is created with them; the file is read, written back
    // in full and the engine values are pushed. False when a write failed.
    bool Start();
    // Writes `edited` and pushes the engine values; the record becomes the applied one. False
    // (and the applied record unchanged) when the file cannot be written.
    bool Apply(const SProgramOptions& edited);
    // The applied record as the file holds it (what Cancel restores).
    SProgramOptions Reread();

    // True when the last read or apply emptied an editor path naming the program itself.
    bool ProgramPathCleared() const { return m_programPathCleared; }
    bool OpenClUsable() const { return m_env.openClUsable; }
    const SEnvironment& Environment() const { return m_env; }

    // A copy of the applied record (any thread).
    SProgramOptions Current() const;
    // The model's switches from the applied record; previewMode and filterMode are kept.
    SModelOptions ModelOptions(SModelOptions base) const;

    // IProgressOptions
    int ProgressDisplayIndex() const override;
    bool SecurityQueriesShown() const override;
    // IOptionsState
    void LuminanceWeights(float* r, float* g, float* b) const override;

private:
    SProgramOptions ReadFile();
    void Store(const SProgramOptions& options);

    SEnvironment m_env;
    IEngineOptions& m_engine;
    const CLuminanceWeights& m_weights;
    mutable std::mutex m_mutex;
    SProgramOptions m_applied;
    bool m_programPathCleared = false;
};

}  // namespace Options
