// Stand-ins for engine settings that the image utilities read, used only while engine/core
// does not define them itself: the definitions are weak, so the core's own ones win at link
// time as soon as they exist. Start values as the engine settings table gives them.
#include <chrono>

#include "ImagingCommon.h"

namespace {
float g_previewScalingFactor = 1.0f;
std::chrono::steady_clock::time_point g_timerStart;
}  // namespace

__attribute__((weak)) float MP_UI_GetGamma() { return 2.2f; }

__attribute__((weak)) void MP_UI_SetPreviewScalingFactor(float factor) {
    if (!(factor >= 0.0f)) factor = 0.0f;
    if (factor > 1.0f) factor = 1.0f;
    g_previewScalingFactor = factor;
}

__attribute__((weak)) float MP_UI_GetPreviewScalingFactor() { return g_previewScalingFactor; }

__attribute__((weak)) void MP_StartTimer() { g_timerStart = std::chrono::steady_clock::now(); }
