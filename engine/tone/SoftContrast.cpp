// Luminance and soft contrast family. Each operator builds a half-scale 16-bit guide plane from
// the picture (luminance, contour sign, channel planes or a border frame), box-blurs it, and
// turns the overlay of the pixel's luminance with the blurred plane into a gain, mixed in by
// the masking curve at the pixel's luminance. All of them read and write the destination.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/EngineState.h"
#include "engine/denoising/DenoiseTables.h"
#include "engine/imaging/Blur.h"
#include "engine/tone/Tone.h"
#include "engine/tone/ToneInternal.h"

using namespace mp_tone;

namespace {

// A blurred plane value P (0..32767) on the 0..1 scale: P x 32769 / 2^30, just under P / 32767.
constexpr float kPlane = 32769.0f / 1073741824.0f;

// Selects how FillPlaneRows builds the guide plane; Channels yields three planes of width x height
// each and every other kind yields one.
enum class PlaneKind { Luminance, Contour, Channels, Border };

// Settings shared by RunSoft, FillPlaneRows and BlurPlanes for one call; the defaults are the soft
// contrast and soft detail layout (mask table pass named for row 2, layer row 3, geometry row 4,
// two blur passes).
struct SoftSetup {
    PlaneKind kind = PlaneKind::Luminance;
    // Table pass that RunSoft runs once before the plane is filled; the pixel lambdas then read
    // MP_CurveTable as the mask.
    MP_TaskFunc maskWorker = &MP_calcSplineCurveTableRow2;
    int32_t layerRow = 3;
    int32_t geometryRow = 4;
    float blurFactor = 0.0f;
    // Number of blur passes handed unchanged to whichever blur call BlurPlanes picks.
    int32_t passes = 2;
    float C = 0.0f;           // strength; below 0 inverts the plane (not for soft detail)
    bool invert = false;
    bool alwaysThreadedBlur = false;  // border light blurs on the pool in panorama mode too
    // RunSoft builds the power table only when this is 0 or more, or NaN, so the default of -1
    // skips that pass.
    float power = -1.0f;      // luminance contrast: the power-curve exponent m
    float border[4] = {0, 0, 0, 0};  // left, right, top, bottom (border light)
};

// Plane rows y0..y1-1 from the picture.
void FillPlaneRows(const SoftSetup& s, const MP_Params* q, const uint16_t* img, int32_t W, int32_t H,
                   int16_t* plane, int32_t y0, int32_t y1) {
    // Only the Channels case uses N: channel c goes to the plane at offset c x N.
    const size_t N = size_t(W) * size_t(H);
    switch (s.kind) {
        case PlaneKind::Luminance: {
            // With the fixed weights summing to 16384, the shift by 15 halves the 16-bit range,
            // e.g. a white pixel gives 65535 x 16384 >> 15 = 32767.
            const int64_t wr = FixedWeight(q->lumr, 16384.0), wg = FixedWeight(q->lumg, 16384.0),
                          wb = FixedWeight(q->lumb, 16384.0);
            for (int32_t y = y0; y < y1; ++y) {
                const uint16_t* p = img + size_t(y) * W * 3;
                int16_t* d = plane + size_t(y) * W;
                for (int32_t x = 0; x < W; ++x, p += 3) {
                    int64_t v = (wr * p[0] + wg * p[1] + wb * p[2]) >> 15;
                    // Capped so that weights summing above 1 cannot wrap the int16 plane value.
                    v = v > 32767 ? 32767 : v;
                    // Inversion mirrors the value about 32767, which is how a negative strength
                    // reverses the overlay.
                    d[x] = int16_t(s.invert ? 32767 - v : v);
                }
            }
            break;
        }
        case PlaneKind::Contour: {
            // Luminance as (r + 2g + b) / 4 on the 0..65535 scale, the same weights the contour
            // effect uses for its Lc.
            auto Y = [&](int32_t x, int32_t y) {
                const uint16_t* p = img + (size_t(y) * W + x) * 3;
                return int64_t((p[0] + 2 * p[1] + p[2]) >> 2);
            };
            for (int32_t y = y0; y < y1; ++y) {
                // The 7 x 7 window is clipped at the picture edges, e.g. at a corner it is 4 x 4,
                // so n below is 15 neighbours.
                const int32_t ya = std::max(0, y - 3), yb = std::min(H - 1, y + 3);
                int16_t* d = plane + size_t(y) * W;
                for (int32_t x = 0; x < W; ++x) {
                    const int32_t xa = std::max(0, x - 3), xb = std::min(W - 1, x + 3);
                    int64_t sum = 0;
                    for (int32_t yy = ya; yy <= yb; ++yy)
                        for (int32_t xx = xa; xx <= xb; ++xx) sum += Y(xx, yy);
                    const int64_t y0v = Y(x, y);
                    const int64_t n = int64_t(yb - ya + 1) * (xb - xa + 1) - 1;
                    // sum over the neighbours of Y(x, y) - Y(neighbour), mean truncated
                    const int64_t diff = n * y0v - (sum - y0v);
                    const int64_t mean = n > 0 ? diff / n : 0;
                    // Only the sign of the mean difference is kept: -16383, 0 or +16383.
                    const int64_t t = mean < 0 ? -16383 : (mean > 0 ? 16383 : 0);
                    // For C >= 0 a pixel brighter than its neighbours gives 32767, darker gives 1
                    // and equal gives 16384; for C < 0 the same cases give 0, 32766 and 16383.
                    d[x] = int16_t(s.C >= 0.0f ? 16384 + t : 16383 - t);
                }
            }
            break;
        }
        // Each channel is halved into its own plane (0..32767) and mirrored about 32767 when
        // inverted.
        case PlaneKind::Channels: {
            for (int32_t y = y0; y < y1; ++y) {
                const uint16_t* p = img + size_t(y) * W * 3;
                for (int32_t x = 0; x < W; ++x, p += 3) {
                    const size_t i = size_t(y) * W + x;
                    for (int c = 0; c < 3; ++c)
                        plane[c * N + i] = int16_t(s.invert ? 32767 - p[c] / 2 : p[c] >> 1);
                }
            }
            break;
        }
        // The four border values are scaled to 0..32767 and mirrored for a negative strength, e.g.
        // a border value of 0.75 becomes 24575, or 8192 when C < 0.
        case PlaneKind::Border: {
            int16_t v[4];
            for (int k = 0; k < 4; ++k) {
                int32_t b = TruncLimited(32767.0 * double(s.border[k]), 0, 32767);
                v[k] = int16_t(s.C < 0.0f ? 32767 - b : b);
            }
            for (int32_t y = y0; y < y1; ++y) {
                int16_t* d = plane + size_t(y) * W;
                // The top and bottom rows take their value over their full width, so the corners
                // follow top and bottom; with a single row only the top value is used, and with a
                // single column the right value overwrites the left.
                if (y == 0) {
                    std::fill(d, d + W, v[2]);
                } else if (y == H - 1) {
                    std::fill(d, d + W, v[3]);
                } else {
                    // 16384 is the neutral middle, about 0.5 on the plane scale.
                    std::fill(d, d + W, int16_t(16384));
                    d[0] = v[0];
                    d[W - 1] = v[1];
                }
            }
            break;
        }
    }
}

// Blurs each plane in place; 0, or -1 when a blur had no memory (or no work plane where one
// is required).
int BlurPlanes(const SoftSetup& s, int32_t W, int32_t H, int16_t* plane, int32_t planes, int16_t* work,
               bool workVariant) {
    // Kernel size is always even: 2 x trunc(0.5 x max(W, H) x blurFactor), e.g. 4000 x 3000 with
    // factor 0.25 gives 2 x 500 = 1000.
    const int32_t K = 2 * TruncLimited(0.5 * double(std::max(W, H)) * double(s.blurFactor), 0, 1 << 29);
    // In panorama mode the parameter-block blur is used, unless the setup asks for the pooled blur
    // regardless.
    const bool panorama = MP_UI_GetPanoramaMode() != 0 && !s.alwaysThreadedBlur;
    for (int32_t i = 0; i < planes; ++i) {
        int16_t* p = plane + size_t(i) * W * H;
        int rc;
        if (panorama) {
            // A zeroed parameter block carrying only the kernel size in p[0][0] and the pass count
            // in p[1][0].
            auto q = std::make_unique<MP_Params>();
            std::memset(q.get(), 0, sizeof(MP_Params));
            q->p[0][0] = float(K);
            q->p[1][0] = float(s.passes);
            rc = MP_BlurShortBufferParams(W, H, p, p, 2, 2, q.get());
        } else if (workVariant) {
            if (!work) return 0;  // soft contrast without a work plane: the plane stays unblurred
            rc = MP_MT_BlurShortBufferKernelSizeWork(K, s.passes, W, H, p, p, 2, 2, work);
        } else {
            rc = MP_MT_BlurShortBufferKernelSize(K, s.passes, W, H, p, p, 2, 2);
        }
        // Any blur failure stops at that plane, and RunSoft reports it as MP_OUTOFMEMORY.
        if (rc != 0) return -1;
    }
    return 0;
}

// The common run: frame, tables, plane pass, blur, final pass. makeEffect(planes, q) returns
// the effect; makePlain (may be null type) the plain row.
template <class MakeEffect, class MakePlain>
int32_t RunSoft(int32_t width, int32_t height, uint16_t* dst, int32_t dstBpp, MP_Params* params,
                const SoftSetup& s, int16_t* plane, int16_t* work, bool workVariant, int32_t progressStep,
                MakeEffect&& makeEffect, MakePlain&& makePlain) {
    MP_OperatorRows rows;
    rows.layerRow = s.layerRow;
    rows.geometryRow = s.geometryRow;
    rows.progressStep = progressStep;
    // Source and destination are both dst, so every operator in this family reads the picture it
    // writes.
    MP_DriverFrame frame(width, height, dst, dst, dstBpp, params, rows);
    // Params() and the table passes are used only after Begin succeeds; on failure nothing is
    // prepared.
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    const MP_Params* q = frame.Params();
    // s.power != s.power is true only for NaN, so a NaN exponent also builds the table; the
    // default of -1 does not.
    if (s.power >= 0.0f || s.power != s.power) {
        MP_PowerTableJob job;
        job.exponent = s.power;
        TaskFuncParams t;
        t.data = &job;
        MP_FrameTablePass(&MP_PowerTableTask, t);
    }
    {
        TaskFuncParams t;
        t.params = frame.Params();
        // The mask table must exist before makeEffect, because the effects capture MP_CurveTable
        // when they are made.
        MP_FrameTablePass(s.maskWorker, t);
    }
    const int32_t planes = s.kind == PlaneKind::Channels ? 3 : 1;
    // The border frame is filled in one call on this thread; the other kinds are filled by row
    // blocks, and each row writes only its own plane rows.
    if (s.kind == PlaneKind::Border) {
        FillPlaneRows(s, q, dst, width, height, plane, 0, height);
    } else {
        MP_ForBlocks(height, 0, [&](int32_t y0, int32_t y1) { FillPlaneRows(s, q, dst, width, height, plane, y0, y1); });
    }
    // The blur must follow a complete plane fill, since a window reaches across block boundaries;
    // on failure the frame is left without Finish.
    if (BlurPlanes(s, width, height, plane, planes, work, workVariant) != 0) return MP_OUTOFMEMORY;
    // The effect captures the plane pointer, so the buffer must outlive the pixel pass; callers
    // keep it alive until RunSoft returns.
    auto effect = makeEffect(static_cast<const int16_t*>(plane), q);
    int32_t rc;
    // Passing nullptr for makePlain selects the one-argument pixel pass with only the float
    // effect.
    if constexpr (std::is_same_v<std::decay_t<MakePlain>, std::nullptr_t>) {
        rc = frame.RunPixelPass(effect);
    } else {
        auto plain = makePlain(static_cast<const int16_t*>(plane), q);
        rc = frame.RunPixelPass(effect, plain);
    }
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// A per-run plane buffer of `planes` x width x height values (whole 2 MB pages); null when
// there is no memory.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using PlaneBuffer = std::unique_ptr<int16_t, FreeDeleter>;
// Bytes are width x height x planes x 2; on overflow the empty buffer is returned, which callers
// report as MP_OUTOFMEMORY.
PlaneBuffer AllocPlanes(int32_t W, int32_t H, int32_t planes) {
    size_t bytes = 0;
    if (__builtin_mul_overflow(size_t(W) * size_t(H), size_t(planes) * 2, &bytes)) return PlaneBuffer();
    return PlaneBuffer(static_cast<int16_t*>(MP_AllocateLarge(bytes)));
}

// ---- soft contrast ----

SoftSetup SoftContrastSetup(const MP_Params* p) {
    // Soft contrast: blur factor is a quarter of row 0, and C runs from -4 to 4 as row 1 goes from
    // 0 to 1; a negative C inverts the plane, and the effects use |C| as D, e.g. 0.25 gives C =
    // -2, D = 2.
    SoftSetup s;
    s.blurFactor = 0.25f * p->p[0][0];
    s.C = 8.0f * p->p[1][0] - 4.0f;
    s.invert = s.C < 0.0f;
    return s;
}

// The gain is the overlay of L with the blurred plane, relative to L, mixed with 1 by D and
// floored at 0; D = 0 gives g = 1 and leaves the pixel unchanged.
auto SoftContrastEffect(int32_t W, float D) {
    return [W, D](const int16_t* plane, const MP_Params* q) {
        const float* mask = MP_CurveTable;
        return [=](int32_t x, int32_t y, MP_Color c) {
            const float L = Luminance(q, c.r, c.g, c.b);
            const float F = float(plane[size_t(y) * W + x]) * kPlane;
            // The 0.001 keeps the ratio finite for black pixels.
            const float g = MP_Maxf(0.0f, Overlay(L, F) * D / (L + 0.001f) + (1.0f - D));
            const float t = mask[UnitIndex(L)];
            // Each gained channel is capped at 1, then mixed with the original by the mask value t
            // at the pixel's luminance.
            return MP_Color{MP_Minf(1.0f, g * c.r) * t + c.r * (1.0f - t), MP_Minf(1.0f, g * c.g) * t + c.g * (1.0f - t),
                            MP_Minf(1.0f, g * c.b) * t + c.b * (1.0f - t)};
        };
    };
}

auto SoftContrastPlain(int32_t W, float D) {
    return [W, D](const int16_t* plane, const MP_Params* q) {
        const float* mask = MP_CurveTable;
        // Works on 16-bit rows directly: the same gain, with the mask mix folded into a single
        // factor t x g + 1 - t that is applied to each sample and capped at 65535.
        return [=](int32_t y, const uint16_t* s, uint16_t* d) {
            const int16_t* pr = plane + size_t(y) * W;
            for (int32_t x = 0; x < W; ++x, s += 3, d += 3) {
                const float L = Luminance(q, float(s[0]) * kSample, float(s[1]) * kSample, float(s[2]) * kSample);
                const float F = float(pr[x]) * kPlane;
                const float g = MP_Maxf(0.0f, Overlay(L, F) * D / (L + 0.001f) + (1.0f - D));
                const float t = mask[UnitIndex(L)];
                const float gain = t * g + (1.0f - t);
                d[0] = MP_ClampSample(MP_Minf(float(s[0]) * gain, 65535.0f));
                d[1] = MP_ClampSample(MP_Minf(float(s[1]) * gain, 65535.0f));
                d[2] = MP_ClampSample(MP_Minf(float(s[2]) * gain, 65535.0f));
            }
        };
    };
}

// ---- soft detail ----

SoftSetup SoftDetailSetup(const MP_Params* p) {
    SoftSetup s;
    // Soft detail adds 0.01 to the blur factor so that the kernel cannot be zero, e.g. at least 2
    // x trunc(0.5 x 4000 x 0.01) = 40 for a 4000-pixel side.
    s.blurFactor = 0.25f * p->p[0][0] + 0.01f;
    s.C = 2.0f * p->p[1][0] - 1.0f;
    // The sign of v acts in the gain and never on the plane.
    s.invert = false;
    return s;
}

auto SoftDetailEffect(int32_t W, float v) {
    return [W, v](const int16_t* plane, const MP_Params* q) {
        const float* mask = MP_CurveTable;
        return [=](int32_t x, int32_t y, MP_Color c) {
            const float L = Luminance(q, c.r, c.g, c.b);
            const float F = float(plane[size_t(y) * W + x]) * kPlane;
            // v = 0 gives a = 1, and v = 1 gives the square root of L over its blurred
            // surroundings, e.g. L = 0.5 and F = 0.125 give about 1.99; negative v reverses the
            // effect.
            const float a = v * std::sqrt(L / (F + 0.001f)) + (1.0f - v);
            const float t = mask[UnitIndex(L)];
            return MP_Color{Clamp01(a * c.r) * t + c.r * (1.0f - t), Clamp01(a * c.g) * t + c.g * (1.0f - t),
                            Clamp01(a * c.b) * t + c.b * (1.0f - t)};
        };
    };
}

auto SoftDetailPlain(int32_t W, float v) {
    return [W, v](const int16_t* plane, const MP_Params* q) {
        const float* mask = MP_CurveTable;
        return [=](int32_t y, const uint16_t* s, uint16_t* d) {
            const int16_t* pr = plane + size_t(y) * W;
            for (int32_t x = 0; x < W; ++x, s += 3, d += 3) {
                // Luminance is taken on the raw sample scale: the mask uses SampleIndex, and the
                // ratio rescales Ls by kSample to match the effect.
                const float Ls = Luminance(q, float(s[0]), float(s[1]), float(s[2]));
                const float t = mask[SampleIndex(Ls)];
                const float F = float(pr[x]) * kPlane;
                const float a = v * std::sqrt(Ls * kSample / (F + 0.001f)) + (1.0f - v);
                const float gain = (1.0f - t) + t * a;
                d[0] = MP_ClampSample(float(s[0]) * gain);
                d[1] = MP_ClampSample(float(s[1]) * gain);
                d[2] = MP_ClampSample(float(s[2]) * gain);
            }
        };
    };
}

}  // namespace

// Rows: 0 strength s, 1 details (blur factor (p + 0.001) / 4, 3 passes), 2 brightness (power
// curve exponent), 3 masking spline, layer 4, geometry 5. The plane is inverted for any
// strength above 0; the result screens the pixel with its gained, curved value.
int32_t MP_calcPixelLuminanceContrast(int32_t width, int32_t height, uint16_t*, uint16_t* dst, int32_t,
                                      int32_t dstBpp, MP_Params* params) {
    // A strength above 0 makes C negative and so inverts the luminance plane; D = 2 x strength is
    // the overlay mix.
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    SoftSetup s;
    s.maskWorker = &MP_calcSplineCurveTableRow3;
    s.layerRow = 4;
    s.geometryRow = 5;
    s.blurFactor = (params->p[1][0] + 0.001f) * 0.25f;
    s.passes = 3;
    s.C = -2.0f * params->p[0][0];
    s.invert = s.C < 0.0f;
    // bb runs from 2 down to 0 as row 2 goes from 0 to 1; up to bb = 1 the exponent is 0.9 x bb +
    // 0.1 (0.1..1), above it bb cubed, e.g. row 2 = 0.5 gives 1 and row 2 = 0 gives 8.
    const float bb = 2.0f * (1.0f - params->p[2][0]);
    s.power = bb <= 1.0f ? 0.9f * bb + 0.1f : bb * bb * bb;
    if (s.power < 0.0f) s.power = 0.0f;  // a slider beyond its end keeps the curve defined
    const float D = 2.0f * params->p[0][0];
    // k weighs the screened result against the original pixel.
    const float k = std::sqrt(params->p[0][0]);
    // The plane is freed when planeBuf leaves scope, after RunSoft has finished the pixel pass.
    auto planeBuf = AllocPlanes(width, height, 1);
    if (!planeBuf) return MP_OUTOFMEMORY;
    const int32_t W = width;
    auto makeEffect = [W, D, k](const int16_t* plane, const MP_Params* q) {
        const float* mask = MP_CurveTable;
        // The table filled by RunSoft's power pass from s.power.
        const float* power = MP_GetTonePowerTable();
        return [=](int32_t x, int32_t y, MP_Color c) {
            const float L = Luminance(q, c.r, c.g, c.b);
            const float F = float(plane[size_t(y) * W + x]) * kPlane;
            const float g = MP_Maxf(0.0f, Overlay(L, F) / (L + 0.001f) * D + (1.0f - D));
            const float t = mask[UnitIndex(L)];
            auto ch = [&](float v) {
                const float Hc = Clamp01(g * v);
                // The power curve of the gained channel is mixed with the original by the mask.
                const float X = power[UnitIndex(Hc)] * t + v * (1.0f - t);
                // Screens the original with X, then mixes with the original by k, e.g. v = X = 0.5
                // screens to 0.75, which is kept whole when k = 1.
                return k * (1.0f - (1.0f - v) * (1.0f - X)) + (1.0f - k) * v;
            };
            return MP_Color{ch(c.r), ch(c.g), ch(c.b)};
        };
    };
    return RunSoft(width, height, dst, dstBpp, params, s, planeBuf.get(), nullptr, false, 8, makeEffect, nullptr);
}

// Rows: 0 smoothing (blur factor p / 4), 1 strength (C = 8 p - 4; below 0 the plane is
// inverted), 2 masking spline, layer 3, geometry 4.
int32_t MP_calcPixelSoftContrast(int32_t width, int32_t height, uint16_t*, uint16_t* dst, int32_t,
                                 int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    const SoftSetup s = SoftContrastSetup(params);
    const float D = std::fabs(s.C);
    // rc starts as MP_OUTOFMEMORY so that a failed allocation returns it; progress is reported as
    // complete either way.
    int32_t rc = MP_OUTOFMEMORY;
    if (auto planeBuf = AllocPlanes(width, height, 1)) {
        rc = RunSoft(width, height, dst, dstBpp, params, s, planeBuf.get(), nullptr, false, 8,
                     SoftContrastEffect(width, D), SoftContrastPlain(width, D));
    }
    MP_ReportProgress(1.0, 1.0);
    return rc;
}

// Takes a plane buffer and a work plane from the caller; guideImage is only checked for null, and
// a null work plane leaves the plane unblurred (see BlurPlanes).
int32_t MP_calcPixelSoftContrastWork(int32_t width, int32_t height, uint16_t*, uint16_t* dst, int32_t,
                                     int32_t dstBpp, MP_Params* params, int16_t* plane, uint16_t* guideImage,
                                     int16_t* work) {
    if (!plane || !guideImage) return MP_OUTOFMEMORY;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    const SoftSetup s = SoftContrastSetup(params);
    const float D = std::fabs(s.C);
    // Unlike the plain operator, this variant reports no final progress.
    return RunSoft(width, height, dst, dstBpp, params, s, plane, work, true, 8, SoftContrastEffect(width, D),
                   SoftContrastPlain(width, D));
}

// Rows: 0 smoothing (blur factor p / 4 + 0.01), 1 details (v = 2 p - 1), 2 masking spline,
// layer 3, geometry 4. The gain is the square root of the luminance over the blurred plane.
int32_t MP_calcPixelSoftDetail(int32_t width, int32_t height, uint16_t*, uint16_t* dst, int32_t,
                               int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // s.C (2p - 1) is passed as v, so soft detail runs from -1 to 1.
    const SoftSetup s = SoftDetailSetup(params);
    int32_t rc = MP_OUTOFMEMORY;
    if (auto planeBuf = AllocPlanes(width, height, 1)) {
        rc = RunSoft(width, height, dst, dstBpp, params, s, planeBuf.get(), nullptr, false, 8,
                     SoftDetailEffect(width, s.C), SoftDetailPlain(width, s.C));
    }
    MP_ReportProgress(1.0, 1.0);
    return rc;
}

int32_t MP_calcPixelSoftDetailWork(int32_t width, int32_t height, uint16_t*, uint16_t* dst, int32_t,
                                   int32_t dstBpp, MP_Params* params, int16_t* plane, uint16_t* guideImage,
                                   int16_t* work) {
    int32_t rc;
    // A work plane is required here too, and progress is reported on every path, including the
    // errors.
    if (!plane || !guideImage || !work) {
        rc = MP_OUTOFMEMORY;
    } else if (width < 1 || height < 1) {
        rc = MP_NORESOLUTION;
    } else {
        const SoftSetup s = SoftDetailSetup(params);
        // Progress step 0 here, unlike the 8 of the other runs.
        rc = RunSoft(width, height, dst, dstBpp, params, s, plane, work, true, 0, SoftDetailEffect(width, s.C),
                     SoftDetailPlain(width, s.C));
    }
    MP_ReportProgress(1.0, 1.0);
    return rc;
}

// Rows: 0 blur width (factor 0.05 p + 0.05), 1 strength (C = 6 p - 3), 2 masking spline,
// layer 3, geometry 4. The plane holds only the sign of the local luminance difference.
int32_t MP_calcPixelSoftContour(int32_t width, int32_t height, uint16_t*, uint16_t* dst, int32_t,
                                int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    SoftSetup s;
    s.kind = PlaneKind::Contour;
    // Blur factor from 0.05 to 0.1 as row 0 goes from 0 to 1; the plane is never inverted, and the
    // sign of C picks the contour mapping in FillPlaneRows instead.
    s.blurFactor = 0.05f * params->p[0][0] + 0.05f;
    s.C = 6.0f * params->p[1][0] - 3.0f;
    const float D = std::fabs(s.C);
    auto planeBuf = AllocPlanes(width, height, 1);
    if (!planeBuf) return MP_OUTOFMEMORY;
    const int32_t W = width;
    auto makeEffect = [W, D](const int16_t* plane, const MP_Params*) {
        const float* mask = MP_CurveTable;
        return [=](int32_t x, int32_t y, MP_Color c) {
            // Same (r + 2g + b) / 4 weights as the contour plane, on the 0..1 scale.
            const float Lc = (c.r + 2.0f * c.g + c.b) * 0.25f;
            const float F = float(plane[size_t(y) * W + x]) * kPlane;
            const float g = MP_Maxf(0.0f, Overlay(Lc, F) / (Lc + 0.001f) * D + (1.0f - D));
            const float t = mask[UnitIndex(Lc)];
            return MP_Color{MP_Minf(1.0f, g * c.r) * t + c.r * (1.0f - t), MP_Minf(1.0f, g * c.g) * t + c.g * (1.0f - t),
                            MP_Minf(1.0f, g * c.b) * t + c.b * (1.0f - t)};
        };
    };
    return RunSoft(width, height, dst, dstBpp, params, s, planeBuf.get(), nullptr, false, 8, makeEffect, nullptr);
}

// Rows: 0 blur width (factor 0.025 p + 0.005), 1 strength (C = 2 p), 2 masking spline, layer 3,
// geometry 4. Each channel against its own blurred plane.
int32_t MP_calcPixelSoftRGBContrast(int32_t width, int32_t height, uint16_t*, uint16_t* dst, int32_t,
                                    int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    SoftSetup s;
    s.kind = PlaneKind::Channels;
    // C = 2p, inverted only for a negative row value; the blur factor runs from 0.005 to 0.03.
    s.blurFactor = 0.025f * params->p[0][0] + 0.005f;
    s.C = 2.0f * params->p[1][0];
    s.invert = s.C < 0.0f;
    const float D = std::fabs(s.C);
    // Three planes, one per channel.
    auto planeBuf = AllocPlanes(width, height, 3);
    if (!planeBuf) return MP_OUTOFMEMORY;
    const int32_t W = width;
    const size_t N = size_t(width) * size_t(height);
    auto makeEffect = [W, N, D](const int16_t* plane, const MP_Params*) {
        const float* mask = MP_CurveTable;
        return [=](int32_t x, int32_t y, MP_Color c) {
            const size_t i = size_t(y) * W + x;
            auto ch = [&](float v, int k) {
                const float F = float(plane[k * N + i]) * kPlane;
                // Each channel is gained against its own blurred plane, using the channel value in
                // place of luminance.
                const float g = MP_Maxf(0.0f, Overlay(v, F) / (v + 0.001f) * D + (1.0f - D));
                return MP_Minf(1.0f, g * v);
            };
            // The mask is read once per pixel at the mean of the channels.
            const float t = mask[UnitIndex((c.r + c.g + c.b) * 0.3333f)];
            return MP_Color{ch(c.r, 0) * t + c.r * (1.0f - t), ch(c.g, 1) * t + c.g * (1.0f - t),
                            ch(c.b, 2) * t + c.b * (1.0f - t)};
        };
    };
    return RunSoft(width, height, dst, dstBpp, params, s, planeBuf.get(), nullptr, false, 8, makeEffect, nullptr);
}

// Rows: 0 blur width (factor 0.25 p + 0.05), 1 strength (C = 8 p - 4), 2..5 left, right, top and
// bottom border values (1 - p), 6 masking spline, layer 7, geometry 8. The plane is a frame of
// border values around a neutral middle, so the picture is lit or darkened from its edges.
int32_t MP_calcPixelSoftBorderlight(int32_t width, int32_t height, uint16_t*, uint16_t* dst, int32_t,
                                    int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    SoftSetup s;
    s.kind = PlaneKind::Border;
    s.maskWorker = &MP_calcSplineCurveTableRow6;
    s.layerRow = 7;
    s.geometryRow = 8;
    // Blur factor from 0.05 to 0.3; C from -4 to 4, with a negative C mirroring the border values.
    s.blurFactor = 0.25f * params->p[0][0] + 0.05f;
    s.C = 8.0f * params->p[1][0] - 4.0f;
    s.alwaysThreadedBlur = true;
    // Border value 1 - p, e.g. 0.25 gives 0.75, which FillPlaneRows turns into 24575.
    for (int k = 0; k < 4; ++k) s.border[k] = 1.0f - params->p[2 + k][0];
    const float D = std::fabs(s.C);
    const int32_t W = width;
    // The engine lock is held until return, through the whole run, because the plane lives in the
    // shared scratch block.
    std::unique_lock<std::recursive_mutex> lock(MP_EngineLock());  // the plane is the scratch block
    // The scratch block is not freed here, unlike the per-run plane buffers.
    auto* plane = static_cast<int16_t*>(ScratchBlock(uint64_t(width) * uint64_t(height) * 2));
    if (!plane) return MP_OUTOFMEMORY;
    auto makeEffect = [W, D](const int16_t* pl, const MP_Params*) {
        const float* mask = MP_CurveTable;
        return [=](int32_t x, int32_t y, MP_Color c) {
            const float Lm = (c.r + c.g + c.b) * 0.33333f;
            const float F = float(pl[size_t(y) * W + x]) * kPlane;
            const float g = MP_Maxf(0.0f, Overlay(Lm, F) / (Lm + 0.001f) * D + (1.0f - D));
            const float t = mask[UnitIndex(Lm)];
            return MP_Color{t * MP_Minf(1.0f, g * c.r) + (1.0f - t) * c.r, t * MP_Minf(1.0f, g * c.g) + (1.0f - t) * c.g,
                            t * MP_Minf(1.0f, g * c.b) + (1.0f - t) * c.b};
        };
    };
    auto makePlain = [W, D](const int16_t* pl, const MP_Params*) {
        const float* mask = MP_CurveTable;
        return [=](int32_t y, const uint16_t* s0, uint16_t* d) {
            const int16_t* pr = pl + size_t(y) * W;
            for (int32_t x = 0; x < W; ++x, s0 += 3, d += 3) {
                const float Lm = (float(s0[0]) * kSample + float(s0[1]) * kSample + float(s0[2]) * kSample) * 0.33333f;
                const float F = float(pr[x]) * kPlane;
                const float g = MP_Maxf(0.0f, Overlay(Lm, F) / (Lm + 0.001f) * D + (1.0f - D));
                const float t = mask[UnitIndex(Lm)];
                // As in the soft contrast plain row, the mask mix is one gain per pixel, and the
                // samples are capped at 65535.
                const float gain = (1.0f - t) + t * g;
                d[0] = MP_ClampSample(MP_Minf(float(s0[0]) * gain, 65535.0f));
                d[1] = MP_ClampSample(MP_Minf(float(s0[1]) * gain, 65535.0f));
                d[2] = MP_ClampSample(MP_Minf(float(s0[2]) * gain, 65535.0f));
            }
        };
    };
    return RunSoft(width, height, dst, dstBpp, params, s, plane, nullptr, false, 8, makeEffect, makePlain);
}
