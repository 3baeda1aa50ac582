// Pointilize: every pixel moves towards the colour of its brightest neighbour in a blurred
// brightness map, pass after pass, so colours run together into dabs.
// Ornament: soft dots along random sine curves, mirrored eight ways into a coverage map, paint
// the picture with one colour.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "EffectsCommon.h"
#include "PatternEffects.h"
#include "engine/core/Progress.h"
#include "engine/imaging/Blur.h"

using namespace mp_effects;

namespace {
using Block = std::unique_ptr<uint16_t, void (*)(void*)>;
// Wraps the block from MP_AllocateLarge in a unique_ptr released with std::free; a failed
// allocation leaves an empty Block, which the callers test before use.
Block AllocBlock(size_t bytes) { return Block(static_cast<uint16_t*>(MP_AllocateLarge(bytes)), &std::free); }
// Computes width x height x perPixel in size_t and returns false if either multiplication
// overflows, so a huge picture becomes MP_OUTOFMEMORY instead of a short buffer.
bool PictureBytes(int32_t width, int32_t height, size_t perPixel, size_t& bytes) {
    return !(__builtin_mul_overflow(size_t(width), size_t(height), &bytes) ||
             __builtin_mul_overflow(bytes, perPixel, &bytes));
}
}  // namespace

// Needs no scratch of the caller's: two RGB48 ping-pong buffers and one grey map are allocated
// here, and src is only read until the final copy, so src and dst may be the same buffer.
int32_t MP_calcPixelPointilize(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               MP_Params* params) {
    const float s = PreviewScale(params);
    const float s2 = s * s;
    // The pass count grows with the square of the preview scale: at scale 1 a slider of 0 gives 1
    // pass and 1 gives 50; at scale 0.5 a full slider gives trunc(0.25 x 49 + 1) = 13.
    const int32_t n = TruncInt(s2 * (Slider(params->p[0][0]) * 49.0f) + 1.0f);  // 1..50
    const float v = std::pow(Slider(params->p[1][0]), 0.9f) * 0.98f;
    // k is the weight out of 256 that a pixel keeps of its own colour: slider 0 gives k = 0 (the
    // neighbour's colour replaces it), slider 1 gives trunc(0.98 x 256) = 250 (only 6/256 of the
    // neighbour).
    const uint32_t k = uint32_t(TruncInt(v * 256.0f));  // 0..250
    // The weights are in units of 1/16384 but the sum is shifted by 15, which halves the
    // luminance; with weights summing to 1, white gives 65535 x 16384 >> 15 = 32767.
    const int32_t wr = TruncInt(MP_Clampf(params->lumr, 0.0f, 1.0f) * 16384.0f);
    const int32_t wg = TruncInt(MP_Clampf(params->lumg, 0.0f, 1.0f) * 16384.0f);
    const int32_t wb = TruncInt(MP_Clampf(params->lumb, 0.0f, 1.0f) * 16384.0f);

    // The engine lock is held for the whole operator, from the blur through the driver frame.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    size_t bytes = 0, greyBytes = 0;
    // Six bytes per RGB48 pixel for the two colour buffers, two per pixel for the grey map.
    if (!PictureBytes(width, height, 6, bytes) || !PictureBytes(width, height, 2, greyBytes)) return MP_OUTOFMEMORY;
    Block Y = AllocBlock(greyBytes), A = AllocBlock(bytes), B = AllocBlock(bytes);
    if (!Y || !A || !B) return MP_OUTOFMEMORY;
    // The progress channel is captured before the blur and set back after it, so the pass reports
    // below use the channel that was current on entry.
    const MP_ProgressChannel channel = MP_GetProgressChannel();

    // Half the weighted luminance plus half the chroma.
    uint16_t* grey = Y.get();
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const uint16_t* sp = src + size_t(y) * width * 3;
            uint16_t* o = grey + size_t(y) * width;
            for (int32_t x = 0; x < width; ++x, sp += 3) {
                const int32_t R = sp[0], G = sp[1], Bv = sp[2];
                const int32_t mx = std::max({R, G, Bv}), mn = std::min({R, G, Bv});
                const int64_t lum = (int64_t(wb) * Bv + int64_t(wg) * G + int64_t(wr) * R) >> 15;
                o[x] = uint16_t(std::min<int64_t>(65535, lum + ((mx - mn) >> 1)));
            }
        }
    });
    // The grey map is blurred in place; any failure of the blur is reported as MP_OUTOFMEMORY.
    if (MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, grey, grey, 2, 2) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_SetProgressChannel(channel.handle, channel.offset, channel.scale);

    // Only a strictly brighter neighbour replaces the current best, so on equal grey the pixel
    // keeps its own position, and otherwise the earlier entry in this order wins.
    static const int32_t kNeighbours[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    const uint16_t* in = src;
    uint16_t* out = nullptr;
    // Pass 0 reads src and writes B, pass 1 reads B and writes A, and so on; after the loop, out
    // holds the last buffer written.
    for (int32_t i = 0; i < n; ++i) {
        out = (i % 2 == 0) ? B.get() : A.get();
        const uint16_t* I = in;
        uint16_t* O = out;
        MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y) {
                const uint16_t* own = I + size_t(y) * width * 3;
                uint16_t* o = O + size_t(y) * width * 3;
                // The top and bottom rows and, just below, the first and last column are copied
                // unchanged on every pass, so border pixels never take a neighbour's colour and
                // the 3x3 lookups below never leave the picture.
                if (y == 0 || y == height - 1) {  // the border keeps its colour
                    std::memcpy(o, own, size_t(width) * 6);
                    continue;
                }
                o[0] = own[0], o[1] = own[1], o[2] = own[2];
                if (width > 1) {
                    const size_t last = size_t(width - 1) * 3;
                    o[last] = own[last], o[last + 1] = own[last + 1], o[last + 2] = own[last + 2];
                }
                for (int32_t x = 1; x < width - 1; ++x) {
                    int32_t bx = x, by = y;
                    // The grey map is built once from the source and never updated between passes,
                    // so each pixel keeps pulling from the same direction while colour travels one
                    // pixel further along that path with each pass.
                    uint16_t best = grey[size_t(y) * width + x];
                    for (const auto& d : kNeighbours) {
                        const uint16_t g = grey[size_t(y + d[1]) * width + (x + d[0])];
                        if (g > best) {
                            best = g;
                            bx = x + d[0];
                            by = y + d[1];
                        }
                    }
                    const uint16_t* b = I + (size_t(by) * width + bx) * 3;
                    const uint16_t* me = own + size_t(x) * 3;
                    uint16_t* w = o + size_t(x) * 3;
                    // With k = 0 the pixel takes the neighbour's colour outright; (256 - k) x
                    // 65535 + k x 65535 stays within 256 x 65535, which fits in 32 bits before the
                    // shift.
                    for (int c = 0; c < 3; ++c) w[c] = uint16_t(((256u - k) * b[c] + k * me[c]) >> 8);
                }
            }
        });
        // Progress is reported on passes 0, 8, 16 and so on, rising to at most 0.9 of the
        // operator.
        if (i % 8 == 0) MP_ReportProgress(0.9 * double(i + 1) / double(n), 1.0);
        in = out;
    }

    MP_OperatorRows rows;
    rows.layerRow = 2;
    rows.geometryRow = 3;
    rows.progressStep = 0;
    // The driver frame takes its layer settings from row 2 and its geometry from row 3 of the
    // parameter record.
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    const uint16_t* result = out;
    // When blending, the frame's pixel pass reads the finished pass buffer pixel by pixel;
    // otherwise the buffer is copied whole into dst after Finish, which is also the point where a
    // shared src/dst is first overwritten.
    if (frame.Blending()) {
        auto effect = [&](int32_t x, int32_t y, MP_Color) { return MP_SourceColor(result + (size_t(y) * width + x) * 3); };
        rc = frame.RunPixelPass(effect);
        if (rc != MP_SUCCESS) return rc;
        rc = frame.Finish();
        if (rc != MP_SUCCESS) return rc;
    } else {
        rc = frame.Finish();
        if (rc != MP_SUCCESS) return rc;
        std::memcpy(dst, result, bytes);
    }
    MP_ReportProgress(1.0, 1.0);
    return MP_SUCCESS;
}

// ---------------------------------------------------------------------------------------------
// Ornament.

namespace {
// Caps the point count and sizes the thickness and fade tables; with sliders limited to 0..1 the
// count reaches at most trunc(50000 x 1.5 + 1) = 75001.
constexpr int32_t kOrnamentPoints = 100000;  // the thickness and fade tables
// Every quarter of the points is cut into this many fixed ranges whatever the worker count:
// each range starts its strands without a previous dot, so the set of dots drawn depends on
// where the ranges begin, and a fixed cut keeps the ornament the same on every machine.
constexpr int32_t kRangesPerQuarter = 16;

// Stores max(cell, v) atomically: strands in different ranges and the mirrored copies can hit the
// same cell at once, and a maximum does not depend on the order of the writes, so the map comes
// out the same whatever the thread timing.
inline void KeepMax(uint16_t* cell, uint16_t v) {
    std::atomic_ref<uint16_t> a(*cell);
    uint16_t old = a.load(std::memory_order_relaxed);
    // A failed compare_exchange_weak reloads old, and the loop stops as soon as the stored value
    // is at least v.
    while (old < v && !a.compare_exchange_weak(old, v, std::memory_order_relaxed)) {
    }
}
}  // namespace

int32_t MP_calcPixelOrnament(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             MP_Params* params) {
    const float a = Slider(params->p[2][0]) * 1.5f;
    // v is kept as a float because it also divides the point index below; since i < count <= v, u
    // stays in 0..1.
    const float v = Slider(params->p[0][0]) * 50000.0f * a + 1.0f;
    const int32_t count = std::min(TruncInt(v), kOrnamentPoints);
    // The largest dot radius runs from 1 to 50 pixels, scaled by the preview scale.
    const float R = (Slider(params->p[1][0]) * 49.0f + 1.0f) * PreviewScale(params);
    const float m = Slider(params->p[3][0]) * 39.0f + 1.1f;
    // The strand count runs from trunc(1.1) = 1 to trunc(40.1) = 40.
    const int32_t strands = TruncInt(m);
    const float K = 2.0f * (Slider(params->p[4][0]) * 2.0f + 0.05f);
    const float f = Slider(params->p[5][0]);
    // The pattern number runs from 0 to 10000 and selects the random curves.
    const int32_t q = TruncInt(Slider(params->p[6][0]) * 10000.0f);
    const uint32_t colour[3] = {uint32_t(TruncInt(Slider(params->p[7][2]) * 65535.0f)),
                                uint32_t(TruncInt(Slider(params->p[7][3]) * 65535.0f)),
                                uint32_t(TruncInt(Slider(params->p[7][4]) * 65535.0f))};

    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    std::vector<uint16_t> map;
    std::vector<float> T, F;
    std::vector<int32_t> P;
    try {
        map.assign(size_t(width) * size_t(height), 0);
        T.assign(kOrnamentPoints, 0.0f);
        F.assign(kOrnamentPoints, 0.0f);
        P.assign(65536, 0);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }

    // Every pattern number gives its own repeatable ornament.
    MP_SetRandomSeed(0x87654321u);
    // The seed is replaced q + 1 times, each time from the low 15 bits of two draws, so the same
    // pattern number always leads to the same seed and to the same frequencies below, at a cost of
    // up to 10001 rounds.
    for (int32_t i = 0; i <= q; ++i) {
        const uint32_t r1 = uint32_t(MP_Random()), r2 = uint32_t(MP_Random());
        MP_SetRandomSeed(((r1 & 0x7FFFu) << 16) + (r2 & 0x7FFFu));
    }
    float freq[6];
    // Each frequency is a random value in [base, base + span) times K, with pairs (span, base); x
    // uses entries 0, 2 and 4, and y uses entries 1, 3 and 5.
    const float ranges[6][2] = {{0.75f, 0.25f}, {0.75f, 0.25f}, {1.5f, 0.5f}, {1.5f, 0.5f}, {2.0f, 1.0f}, {2.0f, 1.0f}};
    for (int i = 0; i < 6; ++i)
        freq[i] = (float(MP_Random() & 0x7FFF) / 32767.0f * ranges[i][0] + ranges[i][1]) * K;

    // The thickness is R x sqrt(sin(pi u)): zero at the first point, R halfway through, falling
    // again at the end. The fade is 1 for f = 0; for f = 1 it is 1 - u^0.25, which squeezes the
    // vertical swing as u grows.
    for (int32_t i = 0; i < count; ++i) {
        const float u = float(i) / v;
        T[i] = R * SqrtF(MP_Maxf(0.0f, std::sin(u * kPi)));
        F[i] = (1.0f - f) + f * (1.0f - std::pow(u, 0.25f));
    }
    // The falloff table maps a squared distance ratio d^2/t^2 (times 65535) to sqrt(1 -
    // sqrt(ratio)) x 65535: 65535 at the dot centre and 0 at its rim.
    for (int32_t i = 0; i < 65536; ++i)
        P[i] = int32_t(std::sqrt(std::max(0.0, 1.0 - std::sqrt(double(i) * (1.0 / 65535.0)))) * 65535.0);

    uint16_t* M = map.data();
    const MP_ProgressChannel channel = MP_GetProgressChannel();
    auto drawRange = [&](int32_t first, int32_t end) {
        for (int32_t s = 0; s < strands; ++s) {
            // Later strands get higher frequencies (cs = 1 for strand 0) and, through D2, wider
            // swings.
            const float cs = (float(s) / m) * (0.5f * float(s) + 1.9f) + 1.0f;
            float fr[6];
            for (int j = 0; j < 6; ++j) fr[j] = freq[j] * kPi * 2e-5f * cs;
            const float D2 = a * (float(s) / m + 0.5f);
            const float ax = 0.5f * D2, ay = 0.25f * D2;
            // The previous dot starts far off the picture, so the first point of every range is
            // always drawn.
            float px = -1e8f, py = -1e8f;
            for (int32_t i = first; i < end; ++i) {
                const float fi = float(i);
                // The curves swing around the top-left corner, so about half of each curve falls
                // at negative coordinates and is clipped by the bounds below; the mirroring then
                // fills the other corners. Only x drifts with i.
                const float x = float(width) * ax *
                                (0.4f * std::sin(fi * fr[0]) + 0.2f * std::sin(fi * fr[2]) +
                                 0.1f * std::sin(fi * fr[4]) + 2e-5f * fi);
                const float y = float(height) * ay *
                                (0.4f * std::sin(fi * fr[1]) + 0.2f * std::sin(fi * fr[3]) +
                                 0.1f * std::sin(fi * fr[5])) * F[i];
                // A point is drawn only if it moved more than half a pixel on some axis from the
                // last drawn point, which thins out dots where the curve moves slowly.
                if (!(std::fabs(x - px) > 0.5f || std::fabs(y - py) > 0.5f)) continue;
                px = x;
                py = y;
                const float t = T[i];
                const float t2 = t * t;
                // Skips points of zero thickness, such as i = 0, where sin(0) = 0.
                if (!(t2 > 0.0f)) continue;
                const int32_t e = TruncInt(t + 0.5f);
                const int32_t xi = TruncInt(x), yi = TruncInt(y);
                const float scale = 65535.0f / t2;
                for (int32_t ky = std::max(0, yi - e); ky <= yi + e; ++ky) {
                    const float dy = float(ky) - y;
                    if (dy * dy >= t2) continue;
                    for (int32_t kx = std::max(0, xi - e); kx <= xi + e; ++kx) {
                        const float dx = float(kx) - x;
                        const float d2 = dx * dx + dy * dy;
                        if (!(d2 < t2)) continue;
                        // d2 x scale is d^2/t^2 x 65535, clamped to the table's last index.
                        const uint16_t val = uint16_t(P[std::min(65535, TruncInt(d2 * scale))]);
                        // Four copies: the point itself and its left-right, top-bottom and double
                        // mirrors. Each pair is written only where it fits the picture.
                        if (kx < width && ky < height) {
                            KeepMax(&M[size_t(ky) * width + kx], val);
                            KeepMax(&M[size_t(ky) * width + (width - 1 - kx)], val);
                            KeepMax(&M[size_t(height - 1 - ky) * width + kx], val);
                            KeepMax(&M[size_t(height - 1 - ky) * width + (width - 1 - kx)], val);
                        }
                        // The same four copies with x and y swapped complete the eightfold
                        // symmetry; on a picture that is not square, only the part that fits the
                        // other axis is written.
                        if (kx < height && ky < width) {
                            KeepMax(&M[size_t(kx) * width + ky], val);
                            KeepMax(&M[size_t(kx) * width + (width - 1 - ky)], val);
                            KeepMax(&M[size_t(height - 1 - kx) * width + ky], val);
                            KeepMax(&M[size_t(height - 1 - kx) * width + (width - 1 - ky)], val);
                        }
                    }
                }
            }
        }
    };
    for (int32_t r = 0; r < 4; ++r) {
        // The point range is split into quarters; with count = 1000, quarter r = 0 covers 0..249,
        // and range j = 0 of it covers 0 up to trunc(250 x 1 / 16) = 15, exclusive. Consecutive
        // ranges share their ends, so every point belongs to exactly one range.
        const int64_t q0 = int64_t(r) * count / 4;
        const int64_t quarter = int64_t(r + 1) * count / 4 - q0;
        MP_ForStripes(kRangesPerQuarter, [&](int32_t j0, int32_t j1) {
            for (int32_t j = j0; j < j1; ++j) {
                const int64_t b = q0 + quarter * j / kRangesPerQuarter;
                const int64_t e = q0 + quarter * (j + 1) / kRangesPerQuarter;
                drawRange(int32_t(b), int32_t(std::min<int64_t>(e, count)));
            }
        });
        // The saved channel is set back after each parallel quarter, before its progress is
        // reported.
        MP_SetProgressChannel(channel.handle, channel.offset, channel.scale);
        MP_ReportProgress(0.25 * (r + 1), 1.0);
    }

    MP_OperatorRows rows;
    rows.layerRow = 8;
    rows.geometryRow = 9;
    rows.progressStep = 0;
    const MP_Color fc{float(colour[0]) / 65535.0f, float(colour[1]) / 65535.0f, float(colour[2]) / 65535.0f};
    // The blended path mixes the fill colour over the source in float, weighted by the coverage
    // map.
    auto effect = [&](int32_t x, int32_t y, MP_Color s) -> MP_Color {
        const float w = float(M[size_t(y) * width + x]) / 65535.0f;
        return {w * fc.r + (1.0f - w) * s.r, w * fc.g + (1.0f - w) * s.g, w * fc.b + (1.0f - w) * s.b};
    };
    auto plainRow = [&](int32_t y, const uint16_t* s, uint16_t* d) {
        const uint16_t* mr = M + size_t(y) * width;
        for (int32_t x = 0; x < width; ++x, s += 3, d += 3) {
            // The coverage is reduced to 0..16383 so the channel mix fits 32 bits: 16384 x 65535
            // at most. Full coverage leaves only 1/16384 of the source.
            const uint32_t c = mr[x] >> 2;
            for (int ch = 0; ch < 3; ++ch) d[ch] = uint16_t((s[ch] * (16384u - c) + colour[ch] * c) >> 14);
        }
    };
    // Both the float effect and the integer row form go to the pixel operator, with layer row 8
    // and geometry row 9.
    return MP_RunPixelOperator(width, height, src, dst, 6, params, rows, effect, plainRow);
}
