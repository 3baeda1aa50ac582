/*
 * Holds the applied options record behind a mutex and moves it between the options file, the
 * engine and the window. Start seeds the defaults, creates a missing file, reads it and runs
 * Apply. Apply sanitizes the record and writes the file first; only on success does it store the
 * record and push the engine values. Reread restores the record from the file for Cancel. Readers
 * on other threads get locked copies or single fields.
 */
#include "presets/options/OptionsState.h"

#include <QFileInfo>

#include "presets/options/LuminanceWeights.h"

namespace Options {

COptionsState::COptionsState(const SEnvironment& environment, IEngineOptions& engine,
                             const CLuminanceWeights& weights)
    : m_env(environment), m_engine(engine), m_weights(weights),
      m_applied(DefaultOptions(environment.driveSizeGB)) {}

SProgramOptions COptionsState::ReadFile() {
    // Reading starts from the applied record, so keys the file lacks keep their current values. A
    // missing or unreadable file leaves the copy unchanged, and the read's result is not checked.
    SProgramOptions o = Current();
    ReadOptionsFile(m_env.filePath, o, m_env.driveSizeGB);
    m_programPathCleared = SanitizeOptions(o, m_env.programPath);
    return o;
}

bool COptionsState::Start() {
    Store(DefaultOptions(m_env.driveSizeGB));
    bool written = true;
    if (!QFileInfo(m_env.filePath).isFile()) written = WriteOptionsFile(m_env.filePath, Current());
    const SProgramOptions o = ReadFile();
    // Apply sanitizes again, finds nothing left to empty and would reset the flag, so the value
    // from this read is saved here and restored after Apply.
    const bool cleared = m_programPathCleared;
    const bool applied = Apply(o);
    if (!applied) {
        // The engine still gets the values read, even when the file cannot be rewritten.
        Store(o);
        PushEngineOptions(o, m_env.openClUsable, m_engine);
    }
    m_programPathCleared = cleared;
    return written && applied;
}

bool COptionsState::Apply(const SProgramOptions& edited) {
    SProgramOptions o = edited;
    m_programPathCleared = SanitizeOptions(o, m_env.programPath);
    // The file is written before anything is stored, so a failed write leaves the applied record
    // and the engine untouched; the cleared flag is still updated.
    if (!WriteOptionsFile(m_env.filePath, o)) return false;
    Store(o);
    PushEngineOptions(o, m_env.openClUsable, m_engine);
    return true;
}

SProgramOptions COptionsState::Reread() {
    const SProgramOptions o = ReadFile();
    Store(o);
    return o;
}

void COptionsState::Store(const SProgramOptions& options) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_applied = options;
}

SProgramOptions COptionsState::Current() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_applied;
}

SModelOptions COptionsState::ModelOptions(SModelOptions base) const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    base.displayGamma = m_applied.gammaView;
    base.multithreadCompression = m_applied.multithreadCompression;
    return base;
}

int COptionsState::ProgressDisplayIndex() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_applied.progressIndex;
}

bool COptionsState::SecurityQueriesShown() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_applied.securityQueries;
}

void COptionsState::LuminanceWeights(float* r, float* g, float* b) const {
    m_weights.Weights(r, g, b);
}

}  // namespace Options
