/*
 * Holds one process-wide progress channel and an optional sink, and converts done/total into
 * offset + scale × fraction.
 */
#include "Progress.h"

#include "EngineState.h"

namespace {
MP_ProgressChannel g_channel;
IProgressSink* g_sink = nullptr;
}  // namespace

void MP_SetProgressChannel(int32_t handle, float offset, float scale) {
    g_channel.handle = handle;
    g_channel.offset = offset;
    g_channel.scale = scale;
}

MP_ProgressChannel MP_GetProgressChannel() { return g_channel; }

void MP_SetProgressSink(IProgressSink* sink) { g_sink = sink; }

void MP_ReportProgress(double done, double total) {
    // Offset 0.5, scale 0.5, done 25 of 100 reports 0.625; a total of zero or less counts as
    // finished, so offset + scale is reported.
    float fraction = total > 0.0 ? float(done / total) : 1.0f;
    float value = g_channel.offset + g_channel.scale * fraction;
    if (g_sink)
        g_sink->SetCalculationProgress(g_channel.handle, value);
    else
        MP_UI_SetGlobalCalculationProgress(value);
}
