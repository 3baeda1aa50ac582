// The progress channel: the dispatcher stores the caller's progress handle, offset and scale
// before it runs an operator; the operator reports offset + scale x (its fraction of work done)
// at the steps of its outer loop. The application frame installs the sink that posts the value
// to its progress window; without a sink only the engine's progress fraction is raised.
#pragma once

#include <cstdint>

struct MP_ProgressChannel {
    int32_t handle = -1;  // step id of the progress window, -1 for none
    float offset = 0.0f;
    float scale = 1.0f;
};

// The receiver of progress reports (the application frame's SetCalculationProgress).
class IProgressSink {
public:
    virtual ~IProgressSink() = default;
    virtual int32_t SetCalculationProgress(int32_t stepId, float fraction) = 0;
};

void MP_SetProgressChannel(int32_t handle, float offset, float scale);
MP_ProgressChannel MP_GetProgressChannel();

// Installs the sink (null removes it). Not owned.
void MP_SetProgressSink(IProgressSink* sink);

// Reports offset + scale x done / total through the stored channel. With a sink installed the
// sink receives it (and raises the engine's global progress); without one only the engine's
// global calculation progress is raised.
void MP_ReportProgress(double done, double total);
