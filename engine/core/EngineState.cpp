#include "EngineState.h"

#include <algorithm>
#include <atomic>

namespace {
int g_threadCount = 32;
std::atomic<int> g_abort{0};
int g_logOutput = 1;
float g_lumR = 0.3333f, g_lumG = 0.3334f, g_lumB = 0.3333f;
}  // namespace

int MP_UI_GetThreadCount() { return g_threadCount; }
void MP_SetThreadCount(int threads) { g_threadCount = std::max(1, threads); }
int MP_GetStripeMultiplier() { return 1; }

void MP_UI_SetAbort(int abort) { g_abort.store(abort); }
int MP_UI_GetAbort() { return g_abort.load(); }

void MP_UI_SetLogOutput(int on) { g_logOutput = on; }
int MP_UI_GetLogOutput() { return g_logOutput; }

void MP_UI_SetLuminanceWeights(float r, float g, float b) {
    float sum = r + g + b;
    if (sum > 0.0f) {
        r /= sum;
        g /= sum;
        b /= sum;
    }
    g_lumR = r;
    g_lumG = g;
    g_lumB = b;
}

void MP_UI_GetLuminanceWeights(float* r, float* g, float* b) {
    if (r) *r = g_lumR;
    if (g) *g = g_lumG;
    if (b) *b = g_lumB;
}

std::recursive_mutex& MP_EngineLock() {
    static std::recursive_mutex lock;
    return lock;
}

namespace {
float g_progress = 0.0f;
}

void MP_UI_ResetGlobalCalculationProgress() { g_progress = 0.0f; }

void MP_UI_SetGlobalCalculationProgress(float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction > g_progress) g_progress = fraction;
}

float MP_UI_GetGlobalCalculationProgress() { return std::clamp(g_progress, 0.0f, 1.0f); }

namespace {
std::atomic<int> g_panoramaMode{0};
}

void MP_UI_SetPanoramaMode(int mode) { g_panoramaMode.store(mode); }
int MP_UI_GetPanoramaMode() { return g_panoramaMode.load(); }
