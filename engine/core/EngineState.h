// The engine's process-wide state and settings: one setter and one getter per value.
#pragma once

#include <cstdint>
#include <mutex>

#include "MP_Params.h"

// Thread count: the number of stripes a driver cuts (32 before start-up).
int MP_UI_GetThreadCount();
void MP_SetThreadCount(int threads);  // start-up only: stores max(1, threads)
int MP_GetStripeMultiplier();         // fixed at 1

// Abort flag: while 1 the task start functions start nothing.
void MP_UI_SetAbort(int abort);
int MP_UI_GetAbort();

// Console timing and debug lines are printed only while 1.
void MP_UI_SetLogOutput(int on);
int MP_UI_GetLogOutput();

// Luminance weights, normalised to sum 1 when their sum is positive.
void MP_UI_SetLuminanceWeights(float r, float g, float b);
void MP_UI_GetLuminanceWeights(float* r, float* g, float* b);

// One engine operation at a time: every routine that uses the module job records, the scratch
// block or the shared work tables holds this lock (recursive, so operators may run operators).
std::recursive_mutex& MP_EngineLock();

// Global calculation progress 0..1: only ever raised, reset explicitly.
void MP_UI_ResetGlobalCalculationProgress();
void MP_UI_SetGlobalCalculationProgress(float fraction);
float MP_UI_GetGlobalCalculationProgress();

// Panorama mode: 0 off, 1 on (selective shapes, samplers and blurs wrap around horizontally).
void MP_UI_SetPanoramaMode(int mode);
int MP_UI_GetPanoramaMode();
