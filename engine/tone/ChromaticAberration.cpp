// Chromatic aberration: colour fringes are pulled toward the grey of the pixel's own
// luminance where the mean colour difference to its neighbours is large. Each neighbour weighs
// by its distance (a flat window) and by how close its luminance is (1 / (|dL| + 0.05)), so
// fringes along edges of equal brightness count about twenty times more than differences
// across a brightness edge.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "NeighbourInternal.h"
#include "Neighbourhood.h"
#include "engine/core/EngineState.h"
#include "engine/denoising/DenoiseTables.h"

using namespace mp_nb;

namespace {
// D[d] = 1 / (|d| k + 0.05), d = -65535..65535.
float g_lumDiff[2 * 65535 + 1];
constexpr int32_t kMaxCaKernel = 30;  // the radius slider's full reach in pixels

struct CaRun {
    Window win;
    const uint16_t* src = nullptr;
    const uint16_t* plane = nullptr;
    const float* D = nullptr;
    float power = 0.0f;
};

// The mix weight s toward the pixel's grey.
inline float CaStrength(const CaRun& r, int32_t x, int32_t y) {
    const size_t centre = size_t(y) * size_t(r.win.width) + size_t(x);
    const uint16_t* c0 = r.src + centre * 3;
    const int32_t R0 = c0[0], G0 = c0[1], B0 = c0[2];
    const int32_t Lp = r.plane[centre];
    float sw = 0.0f, sd = 0.0f;
    ForWindow(r.win, x, y, [&](int32_t ky, int32_t kx, size_t i) {
        const float w = r.D[int32_t(r.plane[i]) - Lp] * MP_DistanceWeight(ky, kx);
        const uint16_t* c1 = r.src + i * 3;
        sw += w;
        sd += w * float(std::abs(R0 - int32_t(c1[0])) + std::abs(G0 - int32_t(c1[1])) + std::abs(B0 - int32_t(c1[2])));
    });
    if (!(sw > 0.0f)) return 0.0f;  // empty window: the pixel is its own neighbourhood
    const float m = sd * (0.3333f / 65535.0f) / sw;
    return std::clamp((m - 0.02f) * r.power, 0.0f, 1.0f);
}
}  // namespace

// Rows: 0 radius, 1 strength (power = 20 p), layer 2, geometry 3.
int32_t MP_calcPixelChromaticAberration(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                        int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 1;
    rows.outputBlock = true;
    rows.balancedRows = true;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    MP_Params* q = frame.Params();
    const float radius = MP_SliderValue(q->p[0][0]) * float(kMaxCaKernel) *
                         MP_SliderValue(q->previewscalingfactor, 0.0f, 1.0f, 1.0f) *
                         MP_SliderValue(q->unit_kernel_multiplier, 0.0f, 16.0f, 0.5f);
    const int32_t o = std::clamp(Trunc(radius, 0, kMaxHalf), 1, kMaxHalf);
    const float x = 1.0f / float(o * o);

    auto plane = TryAllocLarge<uint16_t>(size_t(width) * size_t(height));
    if (!plane) return MP_OUTOFMEMORY;
    const LumWeights lw = Weights(q, 16384.0);
    uint16_t* L = plane.get();
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) { LuminanceRows(src, L, width, y0, y1, lw); });
    CaRun run;
    run.win.width = width;
    run.win.height = height;
    run.win.half = o;
    run.win.step = 1;
    run.win.lxLimit = LxLimit(o, q);
    run.win.panorama = MP_UI_GetPanoramaMode() == 1;
    run.win.lx = q->lx;
    run.src = src;
    run.plane = L;
    run.D = g_lumDiff + 65535;
    run.power = 20.0f * MP_SliderValue(q->p[1][0]);
    FillSpatialWeights(o, run.win.lxLimit, x, q);
    MP_ForTable([](int32_t i0, int32_t i1) {
        for (int32_t d = i0; d < i1; ++d) {
            const float v = 1.0f / (float(d) * MP_INV65535 + 0.05f);
            g_lumDiff[65535 + d] = v;
            g_lumDiff[65535 - d] = v;
        }
    });

    const CaRun& r = run;
    auto effect = [&r](int32_t px, int32_t py, MP_Color c) {
        const float s = CaStrength(r, px, py);
        const float l = float(r.plane[size_t(py) * size_t(r.win.width) + size_t(px)]) * s * MP_INV65535;
        const float k = 1.0f - s;
        return MP_Color{c.r * k + l, c.g * k + l, c.b * k + l};
    };
    auto plainRow = [&r](int32_t py, const uint16_t* s, uint16_t* d) {
        for (int32_t px = 0; px < r.win.width; ++px, s += 3, d += 3) {
            const float st = CaStrength(r, px, py);
            const float l = float(r.plane[size_t(py) * size_t(r.win.width) + size_t(px)]) * st;
            const float k = 1.0f - st;
            d[0] = MP_ClampSample(float(s[0]) * k + l);
            d[1] = MP_ClampSample(float(s[1]) * k + l);
            d[2] = MP_ClampSample(float(s[2]) * k + l);
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
