// Floyd-Steinberg dithering and artefact removal. Both requantise the picture with error
// diffusion; artefact removal first smooths flat areas by a multi-scale average and weighs the
// diffused error by how flat each pixel's surroundings are. Both read the picture from the
// destination and write it there; the source argument is not read. The diffusion runs on the
// calling thread, row by row from the top, because every pixel depends on the errors before it.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "NeighbourInternal.h"
#include "Neighbourhood.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Geometry.h"
#include "engine/core/Progress.h"

using namespace mp_nb;

namespace {

struct Diffusion {
    int32_t width = 0, height = 0;
    float levels = 65535.0f;
    int32_t errorScale = 512;    // E
    uint16_t* picture = nullptr; // the destination: read as the picture, written as the result
    uint16_t* diff = nullptr;    // the values being quantised, errors added
    const uint16_t* flat = nullptr;  // artefact removal: neighbour weights; null: the picture's samples
    const MP_Params* params = nullptr;
    int32_t geometryRow = -1;
    int32_t layerMode = 0;
    float opacity = 1.0f;
};

void Diffuse(const Diffusion& j) {
    const int32_t W = j.width, H = j.height;
    const float L = j.levels, invL = 1.0f / L;
    const bool geometry = j.params->geometry_needed != 0;
    const MP_Params* p = j.params;
    for (int32_t y = 0; y < H; ++y) {
        for (int32_t x = 0; x < W; ++x) {
            const size_t i = size_t(y) * size_t(W) + size_t(x);
            uint16_t* o16 = j.picture + i * 3;
            float g = 1.0f;
            if (geometry) {
                g = MP_calcGeometryMethodOpacity(x, y, W, H, j.geometryRow, const_cast<MP_Params*>(p));
                // Outside the selection: the picture stays, and no error is passed on.
                if (g <= 0.0f) continue;
            }
            const uint16_t* m16 = j.diff + i * 3;
            const MP_Color o = MP_SourceColor(o16);
            const MP_Color m = MP_SourceColor(m16);
            const float mv[3] = {m.r, m.g, m.b};
            float qv[3];
            int32_t e[3];
            for (int c = 0; c < 3; ++c) {
                qv[c] = float(Trunc(mv[c] * L, 0, 65535)) * invL;
                e[c] = Trunc((mv[c] - qv[c]) * float(j.errorScale), 0, 1 << 20);
            }
            // Error to the four unprocessed neighbours, each weighed by its own sample (dithering)
            // or its flatness (artefact removal), in 1/2048 steps.
            auto pass = [&](int32_t nx, int32_t ny, int32_t k) {
                const size_t n = size_t(ny) * size_t(W) + size_t(nx);
                uint16_t* d = j.diff + n * 3;
                for (int c = 0; c < 3; ++c) {
                    const int64_t wn = j.flat ? int64_t(j.flat[n]) : int64_t(j.picture[n * 3 + c]);
                    d[c] = uint16_t(std::min<int64_t>(65535, int64_t(d[c]) + ((wn * k * e[c]) >> 11)));
                }
            };
            if (x < W - 1) pass(x + 1, y, 7);
            if (y < H - 1) {
                if (x >= 1) pass(x - 1, y + 1, 3);
                pass(x, y + 1, 5);
                if (x < W - 1) pass(x + 1, y + 1, 1);
            }
            MP_Color c = MP_calcLayerMethodOpacity(o, MP_Color{qv[0], qv[1], qv[2]}, j.layerMode, j.opacity);
            if (g < 1.0f) c = MP_MixColor(o, c, g);
            MP_WriteColor(o16, c);
        }
        if (y % 1024 == 0) MP_ReportProgress(double(y) / double(H) * 0.3 + 0.7, 1.0);
    }
}

}  // namespace

// Rows: 0 intensity (levels), layer 1, geometry 2. Works on the destination in place.
int32_t MP_calcPixelDitherFS(int32_t width, int32_t height, uint16_t*, uint16_t* dst, int32_t, int32_t dstBpp,
                             MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // Work buffers first: a picture too large for them is refused before anything is prepared.
    const size_t samples = size_t(width) * size_t(height) * 3;
    auto diff = TryAllocLarge<uint16_t>(samples);
    if (!diff) return MP_OUTOFMEMORY;
    MP_OperatorRows rows;
    rows.layerRow = 1;
    rows.geometryRow = 2;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, dst, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    std::memcpy(diff.get(), dst, samples * sizeof(uint16_t));
    if (MP_UI_GetAbort()) return MP_ABORTED;
    Diffusion j;
    j.width = width;
    j.height = height;
    j.levels = (1.0f - std::pow(MP_SliderValue(frame.Params()->p[0][0]), 0.001f)) * 65503.0f + 32.0f;
    j.errorScale = 512;
    j.picture = dst;
    j.diff = diff.get();
    j.params = frame.Params();
    j.geometryRow = 2;
    j.layerMode = frame.Layer().mode;
    j.opacity = frame.Layer().opacity;
    Diffuse(j);
    return frame.Finish();
}

// Rows: 0 smoothing weight, 1 scale count, 2 quantisation, layer 3, geometry 4. Works on the
// destination in place.
int32_t MP_calcPixelRemoveArtifacts(int32_t width, int32_t height, uint16_t*, uint16_t* dst, int32_t,
                                    int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // Work buffers first: a picture too large for them is refused before anything is prepared.
    const size_t pixels = size_t(width) * size_t(height);
    auto diff = TryAllocLarge<uint16_t>(pixels * 3);
    auto flat = TryAllocLarge<uint16_t>(pixels);
    if (!diff || !flat) return MP_OUTOFMEMORY;
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 0;
    MP_DriverFrame frame(width, height, dst, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const MP_Params* q = frame.Params();
    const float a = 1.0f - MP_SliderValue(q->p[0][0]);
    const int32_t d = Trunc(8.0f * MP_SliderValue(q->p[1][0]) + 1.0f, 1, 9);

    float omega[10];
    for (int32_t i = 0; i <= d; ++i) omega[i] = std::pow(1.0f - float(i) / float(2 * d + 1), 1.0f + 8.0f * a);
    // The scales U = 0, 1, 3, 7, ... up to 2^d (and below the width), with their sampling steps.
    int32_t scaleU[10], scaleV[10], scales = 0;
    for (int32_t i = 0, U = 0; i <= d && U <= (1 << d) && U < width; ++i, U = 2 * U + 1) {
        int32_t V = 256;
        for (int32_t lim = 4, v = 1; lim <= 512; lim *= 2, v *= 2)
            if (U < lim) {
                V = v;
                break;
            }
        scaleU[scales] = U;
        scaleV[scales] = V;
        ++scales;
    }
    const uint16_t* P = dst;
    uint16_t *Df = diff.get(), *Fl = flat.get();
    const float meanScale = 0.3333f / 65535.0f;
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                const size_t i = size_t(y) * size_t(width) + size_t(x);
                const uint16_t* s = P + i * 3;
                const float l = float(int32_t(s[0]) + s[1] + s[2]) * meanScale;
                float ws[3] = {0, 0, 0}, Wt = 0.0f, Pv = 0.0f;
                int64_t Ntot = 0;
                for (int32_t k = 0; k < scales; ++k) {
                    const int32_t U = scaleU[k], V = scaleV[k];
                    float sum[3] = {0, 0, 0};
                    for (int32_t dy = -U; dy <= U; dy += V) {
                        const int32_t yy = std::clamp(y + dy, 0, height - 1);
                        const uint16_t* row = P + size_t(yy) * size_t(width) * 3;
                        for (int32_t dx = -U; dx <= U; dx += V) {
                            const uint16_t* n = row + size_t(std::clamp(x + dx, 0, width - 1)) * 3;
                            sum[0] += float(n[0]);
                            sum[1] += float(n[1]);
                            sum[2] += float(n[2]);
                            const float dl = float(int32_t(n[0]) + n[1] + n[2]) * meanScale - l;
                            Pv += dl * dl;
                        }
                    }
                    const int32_t side = (2 * U) / V + 1;
                    const int32_t nU = side * side;
                    for (int c = 0; c < 3; ++c) ws[c] += omega[k] * sum[c] / float(nU);
                    Wt += omega[k];
                    Ntot += nU;
                }
                const float var = Ntot > 0 ? Pv / float(Ntot) : 0.0f;
                Fl[i] = MP_ClampSample((1.0f - var) * 65535.0f);
                const float beta = std::min(1.0f, 1.5f * std::sqrt(var));
                for (int c = 0; c < 3; ++c)
                    Df[i * 3 + c] = MP_ClampSample(beta * float(s[c]) + (1.0f - beta) * (Wt > 0.0f ? ws[c] / Wt : float(s[c])));
            }
        }
    });
    MP_ReportProgress(0.7, 1.0);
    if (MP_UI_GetAbort()) return MP_ABORTED;
    Diffusion j;
    j.width = width;
    j.height = height;
    j.levels = (1.0f - std::pow(MP_SliderValue(q->p[2][0]), 0.001f)) * 65521.0f + 14.0f;
    j.errorScale = 128;
    j.picture = dst;
    j.diff = Df;
    j.flat = Fl;
    j.params = q;
    j.geometryRow = 4;
    j.layerMode = frame.Layer().mode;
    j.opacity = frame.Layer().opacity;
    Diffuse(j);
    return frame.Finish();
}
