#include "engine/smooth/LocalContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/core/Lut.h"
#include "engine/core/Luminance.h"
#include "engine/core/Progress.h"
#include "engine/core/Spline.h"
#include "engine/core/Tables.h"
#include "engine/smooth/MaskMono16.h"

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Buffer = std::unique_ptr<T[], FreeDeleter>;
template <class T>
Buffer<T> Allocate(size_t count) {
    return Buffer<T>(static_cast<T*>(MP_AllocateLarge(count * sizeof(T))));
}

void LuminancePlane(const uint16_t* image, const uint16_t* guide, uint16_t* plane, int32_t W, int32_t H,
                    MP_Params* params) {
    MP_LuminanceJob lj;
    lj.width = W;
    lj.src = image;
    lj.dst = plane;
    lj.guide = guide;
    TaskFuncParams tp;
    tp.params = params;
    tp.data = &lj;
    MP_FrameStripePass(MP_LuminancePlaneGuidedStripe, tp, H);
}

// Keeps the progress channel of the call and gives it back when the operator returns.
struct ProgressScope {
    MP_ProgressChannel saved = MP_GetProgressChannel();
    ~ProgressScope() { MP_SetProgressChannel(saved.handle, saved.offset, saved.scale); }
};

}  // namespace

float MP_LocalContrastStrength(float v) {
    float s = v - 0.25f;
    if (s > 0.0f) {
        s = 0.75f * std::pow(s / 0.75f, 0.75f);
        s = 2.0f * s;
    }
    return 5.0f * s;
}

bool MP_LocalContrastPreSmooth(int32_t W, int32_t H, const uint16_t* src, uint16_t* dst,
                               const MP_Params* params) {
    const size_t px = size_t(W) * size_t(H);
    Buffer<uint16_t> plane = Allocate<uint16_t>(px);
    if (!plane) return false;
    MP_Params local = *params;
    LuminancePlane(src, nullptr, plane.get(), W, H, &local);

    // Strength 0.5: s = 0.99 x 0.5^0.25, a = s^4, b = s^0.25, A = (1 - a) x 10.
    const float s = float(std::pow(0.5, 0.25)) * 0.99f;
    const float a = float(std::pow(double(s), 4.0));
    const float b = float(std::pow(double(s), 0.25));
    const float A = (1.0f - a) * 10.0f;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const uint16_t* Y = plane.get();
    MP_ForBlocks(H, 0, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const int32_t ys[3] = {std::max(0, y - 1), y, std::min(H - 1, y + 1)};
            for (int32_t x = 0; x < W; ++x) {
                int32_t xs[3] = {x - 1, x, x + 1};
                for (int32_t& xx : xs) xx = panorama ? (xx + W) % W : std::clamp(xx, 0, W - 1);
                int32_t mn = 65535, mx = 0, sum = 0;
                for (int32_t yy : ys)
                    for (int32_t xx : xs) {
                        const int32_t v = Y[size_t(yy) * size_t(W) + size_t(xx)];
                        mn = std::min(mn, v);
                        mx = std::max(mx, v);
                        sum += v;
                    }
                const int32_t L0 = Y[size_t(y) * size_t(W) + size_t(x)];
                float M = 1.0f;
                if (L0 != 0 && mx > mn) {
                    float k = float(mx - mn) * (1.0f / 65535.0f) * (A + 1.0f);
                    if (k > 1.0f) k = 1.0f;
                    const float w = float(0.111111 / (double(L0) + 0.001));
                    const float q = w * float(sum);
                    M = (k + q * (1.0f - k)) * b + (1.0f - b);
                }
                const size_t i = (size_t(y) * size_t(W) + size_t(x)) * 3;
                for (int c = 0; c < 3; ++c) dst[i + c] = MP_ClampSample(float(src[i + c]) * M);
            }
        }
    });
    return true;
}

int32_t MP_calcPixelLocalContrast(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, int32_t,
                                  int32_t dstBpp, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    ProgressScope progressScope;
    const MP_ProgressChannel ch = progressScope.saved;
    try {
        const MP_Params& p = *params;
        const MP_KernelReach reach = MP_CalcKernelReach(p.p[0][0], 500.0f, &p, 500);
        const int32_t r = reach.radius, step = reach.step;
        const float sigma = MP_LocalContrastStrength(p.p[1][0]);
        const float blurRadius = p.previewscalingfactor * 20.0f;
        const float f = 65535.0f / (2.0f * float(r) * float(r));
        const size_t px = size_t(W) * size_t(H);
        if (px / size_t(W) != size_t(H) || px > SIZE_MAX / 16) return MP_OUTOFMEMORY;
        const int32_t N = std::max(1, MP_UI_GetThreadCount() * std::max(1, MP_GetStripeMultiplier()));

        // Footprint half widths, kept to the weight tables' reach.
        int32_t lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
        for (int32_t i = 0; i <= 2 * MP_MAX_KERNEL_HEIGHT; ++i) lx[i] = std::clamp<int32_t>(p.lx[i], 0, 500);
        int32_t reachX = r;
        for (int32_t dy = -r; dy <= r; ++dy) reachX = std::max(reachX, lx[500 + dy]);

        Buffer<uint16_t> mask = Allocate<uint16_t>(px);
        Buffer<uint16_t> smoothed = Allocate<uint16_t>(px * 3);
        Buffer<uint16_t> lum = Allocate<uint16_t>(px);
        const bool guided = MP_UI_GetOptionBits() >= 1;
        Buffer<uint16_t> guide = guided ? Allocate<uint16_t>(px * 3) : Buffer<uint16_t>();
        if (!mask || !smoothed || !lum) return MP_OUTOFMEMORY;
        const size_t side = size_t(2 * reachX + 1);
        std::vector<float> gradation(65536), contrast(65536), range(131071), gauss(size_t(2 * r + 1) * side);

        std::unique_ptr<MP_Params> local(new MP_Params(p));
        if (!MP_LocalContrastPreSmooth(W, H, src, smoothed.get(), local.get())) return MP_OUTOFMEMORY;
        if (guide && MP_UI_GetOptionBits() > 0)
            MP_calcChromaticityPrePass(p.p[0][0], smoothed.get(), guide.get(), W, H);

        const float* sp = p.p[2];
        MP_ForTable([&](int32_t i0, int32_t i1) {
            MP_cubicSplineTable(i0, i1, gradation.data(), sp[0], sp[2], sp[4], sp[6], sp[8], sp[10], sp[1],
                                sp[3], sp[5], sp[7], sp[9], sp[11]);
            for (int32_t i = i0; i < i1; ++i) {
                const double t = double(i) / 65535.0;
                contrast[size_t(i)] = float(std::pow(t, 1.0 + 4.0 * t));
                const float w = float(1.0 / (double(i) / 65535.0 + 0.01));
                range[size_t(65535 + i)] = w;
                range[size_t(65535 - i)] = w;
            }
        });
        LuminancePlane(smoothed.get(), guide && MP_UI_GetOptionBits() > 0 ? guide.get() : nullptr, lum.get(), W,
                       H, local.get());
        smoothed.reset();
        MP_SetProgressChannel(ch.handle, ch.offset, ch.scale);
        MP_ReportProgress(0.2, 1.0);

        MP_MT_CalcDetailMask(0.8f, 0.0f, sigma, 1, N, W, H, lum.get(), mask.get(), local.get());
        if (blurRadius >= 0.001f) {
            MP_MT_NormalizeMaskMono16(mask.get(), W, H, local.get());
            MP_BlurMaskMono16(mask.get(), W, H, blurRadius);
        }
        MP_MT_NormalizeMaskMono16(mask.get(), W, H, local.get());
        MP_MT_InvertMaskMono16(mask.get(), W, H, 0, local.get());

        const float* expTable = MP_GetExpTable();
        MP_ForKernelRows(r, [&](int32_t k0, int32_t k1) {
            for (int32_t dy = k0; dy <= k1; ++dy)
                for (int32_t dx = -reachX; dx <= reachX; ++dx) {
                    const float v = f * float(dx * dx + dy * dy);
                    const int32_t i = v >= 65535.0f ? 65535 : (v > 0.0f ? int32_t(v) : 0);
                    gauss[size_t(dy + r) * side + size_t(dx + reachX)] = expTable[i];
                }
        });
        MP_ReportProgress(0.5, 1.0);
        // The main passes report into the second half of the range.
        MP_SetProgressChannel(ch.handle, ch.offset + ch.scale * 0.5f, ch.scale * 0.5f);

        const bool panorama = MP_UI_GetPanoramaMode() != 0;
        const uint16_t* L = lum.get();
        const uint16_t* mk = mask.get();
        // Bilateral mean of the luminance around (x, y), raw scale.
        auto mean = [&](int32_t x, int32_t y, int32_t L0) {
            int32_t dy = -r;
            if (panorama) {
                if (y - r < 0) dy = -y;
            } else if (y + dy < 0) {
                dy += (-(y + dy) + step - 1) / step * step;
            }
            const int32_t dyEnd = y + r >= H - 1 ? H - 1 - y : r;
            float sw = 0.0f, swl = 0.0f;
            for (; dy <= dyEnd; dy += step) {
                const int32_t h = lx[500 + dy];
                const uint16_t* row = L + size_t(y + dy) * size_t(W);
                const float* g = &gauss[size_t(dy + r) * side + size_t(reachX)];
                int32_t dx = -h, dxEnd = h;
                if (!panorama) {
                    if (x + dx < 0) dx += (-(x + dx) + step - 1) / step * step;
                    if (x + h >= W - 1) dxEnd = W - 1 - x;
                }
                for (; dx <= dxEnd; dx += step) {
                    int32_t xx = x + dx;
                    if (panorama) xx = ((xx % W) + W) % W;
                    const int32_t v = row[xx];
                    const float w = range[size_t(65535 + v - L0)] * g[dx];
                    sw += w;
                    swl += w * float(v);
                }
            }
            return sw > 0.0f ? swl / sw : float(L0);
        };

        MP_OperatorRows rows;
        rows.layerRow = 3;
        rows.geometryRow = 4;
        rows.progressStep = 1;
        MP_DriverFrame frame(W, H, src, dst, dstBpp, local.get(), rows);
        if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
        const float* grad = gradation.data();
        const float* curve = contrast.data();
        auto effect = [&](int32_t x, int32_t y, MP_Color s) -> MP_Color {
            const size_t i = size_t(y) * size_t(W) + size_t(x);
            const int32_t m = mk[i];
            if (m <= 255) return s;
            const int32_t L0 = L[i];
            const float l0 = float(L0) / 65535.0f;
            const float A = mean(x, y, L0);
            const float d = l0 - A / 65535.0f;
            const float dv = std::fabs(d) * 65535.0f;
            const float c = curve[(dv < 2147483520.0f ? int64_t(dv) : 0) & 0xFFFF];
            const float n = d >= 0.0f ? l0 + sigma * c : l0 - sigma * c;
            const float q = n / (l0 + 0.001f);
            const float k = grad[L0] * float(m) / 65535.0f;
            const float cs[3] = {s.r, s.g, s.b};
            float e[3];
            for (int ch3 = 0; ch3 < 3; ++ch3) {
                const float col = MP_ClampUnit(cs[ch3] * q);
                e[ch3] = col * k + cs[ch3] * (1.0f - k);
            }
            return MP_Color{e[0], e[1], e[2]};
        };
        auto plainRow = [&](int32_t y, const uint16_t* s, uint16_t* d) {
            for (int32_t x = 0; x < W; ++x, s += 3, d += 3) {
                const size_t i = size_t(y) * size_t(W) + size_t(x);
                const int32_t m = mk[i];
                if (m <= 255) {
                    d[0] = s[0];
                    d[1] = s[1];
                    d[2] = s[2];
                    continue;
                }
                const int32_t L0 = L[i];
                const float A = mean(x, y, L0);
                const float dv = std::fabs(float(L0) - A);
                const float c = curve[size_t(dv < 2147483520.0f ? int64_t(dv) : 0) & 0xFFFF];
                const float n = A <= float(L0) ? float(L0) + sigma * 65535.0f * c : float(L0) - sigma * 65535.0f * c;
                const float q = n / (float(L0) + 65.536f);
                const float k = grad[L0] * float(m) / 65535.0f;
                float F = 1.0f + k * (q - 1.0f);
                if (!(F > 0.0f)) F = 0.0f;
                for (int c3 = 0; c3 < 3; ++c3) d[c3] = MP_ClampSample(std::min(65535.0f, float(s[c3]) * F));
            }
        };
        if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
        return frame.Finish();
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
}
