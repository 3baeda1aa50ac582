// Black and white points: a 65536-entry table maps every sample from [black, white] onto the
// full range; the pixel pass maps each channel through it.
#include <cstring>

#include "engine/core/EngineState.h"
#include "engine/tone/Tone.h"
#include "engine/tone/ToneInternal.h"

using namespace mp_tone;

namespace {

// t[i] = trunc(clamp((i x k - black) / (white - black), 0, 1) x 65535). A range that is not
// positive gives the identity (bwpoint family) or counts as a range of 1 (per-channel points).
void BuildPointTable(uint16_t* t, float black, float white, bool rangeOfOne) {
    const float r = white - black;
    const bool identity = !(r > 0.0f) && !rangeOfOne;
    const float f = (r > 0.0f) ? 1.0f / r : 1.0f;
    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) {
            if (identity) {
                t[i] = uint16_t(i);
                continue;
            }
            const float v = (float(i) * kSample - black) * f;
            t[i] = MP_FloatToSample(Clamp01(v));
        }
    });
}

inline int32_t SampleOf(float unit) {  // the 16-bit sample a frame colour came from
    return SampleIndex(unit * 65535.0f + 0.5f);
}

// The table map through the frame: plain rows look up (or take the half mean), the blending
// worker gets t[s] x k per channel. `tables` holds one table, or three (R, G, B) one after the
// other when perChannel is set.
int32_t RunTableMap(MP_DriverFrame& frame, const uint16_t* table, bool perChannel, bool half) {
    const uint16_t* tR = table;
    const uint16_t* tG = perChannel ? table + kTableSize : table;
    const uint16_t* tB = perChannel ? table + 2 * kTableSize : table;
    auto effect = [=](int32_t, int32_t, MP_Color s) {
        return MP_Color{float(tR[SampleOf(s.r)]) * kSample, float(tG[SampleOf(s.g)]) * kSample,
                        float(tB[SampleOf(s.b)]) * kSample};
    };
    const int32_t w = frame.Width();
    auto plainRow = [=](int32_t, const uint16_t* s, uint16_t* d) {
        if (half) {
            for (int32_t x = 0; x < 3 * w; x += 3) {
                d[x] = uint16_t((uint32_t(s[x]) + tR[s[x]]) >> 1);
                d[x + 1] = uint16_t((uint32_t(s[x + 1]) + tG[s[x + 1]]) >> 1);
                d[x + 2] = uint16_t((uint32_t(s[x + 2]) + tB[s[x + 2]]) >> 1);
            }
        } else {
            for (int32_t x = 0; x < 3 * w; x += 3) {
                d[x] = tR[s[x]];
                d[x + 1] = tG[s[x + 1]];
                d[x + 2] = tB[s[x + 2]];
            }
        }
    };
    int32_t rc = frame.RunPixelPass(effect, plainRow);
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// bwpoint, bwpointHalf and automaticbwpoint: the points are lummin and lummax of the record.
int32_t RecordPoints(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t dstBpp,
                     MP_Params* params, int32_t layerRow, int32_t geometryRow, bool half) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = layerRow;
    rows.geometryRow = geometryRow;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    auto* table = static_cast<uint16_t*>(ScratchBlock(uint64_t(kTableSize) * 2));
    if (!table) return MP_OUTOFMEMORY;
    BuildPointTable(table, params->lummin, params->lummax, false);
    return RunTableMap(frame, table, false, half);
}

}  // namespace

int32_t MP_calcPixelbwpoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                            int32_t dstBpp, MP_Params* params) {
    return RecordPoints(width, height, src, dst, dstBpp, params, -1, -1, false);
}

int32_t MP_calcPixelbwpointHalf(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                int32_t dstBpp, MP_Params* params) {
    return RecordPoints(width, height, src, dst, dstBpp, params, -1, -1, true);
}

// Rows: layer 0, geometry 1.
int32_t MP_calcPixelautomaticbwpoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                     int32_t dstBpp, MP_Params* params) {
    return RecordPoints(width, height, src, dst, dstBpp, params, 0, 1, false);
}

// Rows: 0 black slider (b = 0.499 s), 1 white slider (w = 0.501 + 0.499 s), layer 2, geometry 3.
// The points are written into lummin/lummax of the caller's record. One progress report at the
// end of the run, also when it fails.
int32_t MP_calcPixelmanualbwpoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                  int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    const float b = 0.499f * params->p[0][0];
    const float w = 0.501f + 0.499f * params->p[1][0];
    int32_t rc;
    {
        MP_OperatorRows rows;
        rows.layerRow = 2;
        rows.geometryRow = 3;
        rows.progressStep = 0;
        MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
        rc = frame.Begin();
        if (rc == MP_SUCCESS) {
            auto* table = static_cast<uint16_t*>(ScratchBlock(uint64_t(kTableSize) * 2));
            if (!table) {
                rc = MP_OUTOFMEMORY;
            } else {
                params->lummin = b;
                params->lummax = w;
                BuildPointTable(table, b, w, false);
                rc = RunTableMap(frame, table, false, false);
            }
        }
    }
    MP_ReportProgress(1.0, 1.0);
    return rc;
}

// Rows: 0/1 red black and white, 2/3 green, 4/5 blue, layer 6, geometry 7. One table per
// channel; lummin/lummax of the caller's record keep the last (blue) pair.
int32_t MP_calcPixelManualRGBpoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                   int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    auto* tables = static_cast<uint16_t*>(ScratchBlock(uint64_t(kTableSize) * 2 * 3));
    if (!tables) return MP_OUTOFMEMORY;
    for (int c = 0; c < 3; ++c) {
        const float b = 0.499f * params->p[2 * c][0];
        const float w = 0.501f + 0.499f * params->p[2 * c + 1][0];
        params->lummin = b;
        params->lummax = w;
        BuildPointTable(tables + c * kTableSize, b, w, true);
    }
    return RunTableMap(frame, tables, true, false);
}
