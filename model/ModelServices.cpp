/*
 * Implements the default services for the image model and the switch between defaults and
 * installed services. Three static defaults stand behind three atomic pointers: the dispatcher
 * runner, the console progress and the plain settings. Each accessor returns the installed object,
 * or its default when none is installed, so callers never get null. CModelSettings guards both of
 * its records with one mutex and hands out copies. RunKernel goes through whichever runner is
 * installed and reports unavailable kernels through whichever progress sink is installed.
 */
#include "model/ModelServices.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdio>

#include "engine/core/Dispatcher.h"

int32_t CDispatcherRunner::Run(const char* kernel, int32_t width, int32_t height, uint16_t* src,
                               uint16_t* dst, MP_Params* params) {
    // The two 6s are the bytes per pixel of source and destination. The last three arguments are
    // no progress step (-1), offset 0 and span 1.
    return MP_calcPixelByName(kernel, width, height, src, dst, 6, 6, params, -1, 0.0f, 1.0f);
}

void CConsoleProgress::SendText(int stepId, const QString& text, int level) {
    // Texts below level 1 are dropped, and stepId is not used, so only warnings and errors reach
    // standard error.
    if (level >= 1) std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

SRawImportOptions CModelSettings::RawImport() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_raw;
}
SModelOptions CModelSettings::Options() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_options;
}
void CModelSettings::SetRawImport(const SRawImportOptions& options) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_raw = options;
}
void CModelSettings::SetOptions(const SModelOptions& options) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_options = options;
}

void CModelSettings::SetPreviewMode(bool on) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_options.previewMode = on;
}

namespace {
CDispatcherRunner g_dispatcherRunner;
CConsoleProgress g_consoleProgress;
CModelSettings g_defaultSettings;
std::atomic<IOperatorRunner*> g_runner{nullptr};
std::atomic<IModelProgress*> g_progress{nullptr};
std::atomic<IModelSettings*> g_settings{nullptr};
}  // namespace

namespace Model {
IOperatorRunner& Runner() {
    // The pointer is reloaded on every call, so SetRunner affects the next lookup; a reference
    // already returned keeps pointing at the old runner.
    IOperatorRunner* r = g_runner.load();
    return r ? *r : g_dispatcherRunner;
}
IModelProgress& Progress() {
    IModelProgress* p = g_progress.load();
    return p ? *p : g_consoleProgress;
}
IModelSettings& Settings() {
    IModelSettings* s = g_settings.load();
    return s ? *s : g_defaultSettings;
}
void SetRunner(IOperatorRunner* runner) { g_runner.store(runner); }
void SetProgress(IModelProgress* progress) { g_progress.store(progress); }
void SetSettings(IModelSettings* settings) { g_settings.store(settings); }
CModelSettings& DefaultSettings() { return g_defaultSettings; }

int32_t RunKernel(const char* kernel, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                  MP_Params* params) {
    const int32_t result = Runner().Run(kernel, width, height, src, dst, params);
    // Only these two codes produce the warning; every other result, errors included, is returned
    // without a report.
    if (result == MP_NOTAVAILABLE || result == MP_UNKNOWNKERNEL) {
        Progress().SendText(2, Tr("IExposure", "Operator nicht verfügbar") + ": " + kernel, 1);
    }
    return result;
}

QString Tr(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}
}  // namespace Model
