// Film grain: hashed white noise blurred (add grain), noise summed over octaves of growing grid
// size (fractal grain) and a grain texture stamped at jittered positions in seven sizes (analog
// grain). Each grain field is signed, independent of the picture, added to the channels and
// weighted per pixel by a luminance masking spline in 14-bit fixed point.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "NeighbourInternal.h"
#include "Neighbourhood.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/Blur.h"
#include "engine/imaging/Rescale.h"

using namespace mp_nb;

namespace {
float g_mask[MP_TABLE_SIZE];
int32_t g_mask14[MP_TABLE_SIZE];

constexpr int32_t kGrainZero = 32639;  // every byte 0x7F: the planes' zero

void FillGrainMask(const MP_Params* p, int32_t row) {
    FillSpline(g_mask, p, row);
    MP_ForTable([](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) g_mask14[i] = Trunc(double(g_mask[i]) * 16384.0, 0, 16384);
    });
}

// The luminance index of the grain blends: weights x 16383 (not 16384), shifted by 14.
inline int32_t GrainLumIndex(const LumWeights& w, int32_t R, int32_t G, int32_t B) {
    return int32_t((w.r * R + w.g * G + w.b * B) >> 14) & 0xFFFF;
}

inline uint16_t GrainBlend(int32_t v, int32_t vg, int32_t m) {
    return uint16_t(((16384 - m) * v + m * vg) >> 14);
}

// The 32-bit recurrence of the engine's generators.
inline uint32_t Step(uint32_t s) { return s * 214013u + 2531011u; }
inline int32_t Draw(uint32_t s) { return int32_t((s >> 16) & 0x7FFF); }

// Seeds `count` generators as the grain set-up does: the engine generator restarts at
// 0x12345678 (after `discard` draws), each slot gets two draws (high first), then `steps`
// replacement steps of its own. The engine slots are left in the same states.
void SeedSlots(uint32_t* state, int32_t count, int32_t discard, int64_t steps) {
    MP_SetRandomSeed(0x12345678u);
    for (int32_t i = 0; i < discard; ++i) MP_Random();
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t hi = uint32_t(MP_Random() & 0x7FFF);
        const uint32_t lo = uint32_t(MP_Random() & 0x7FFF);
        state[i] = (hi << 16) + lo;
    }
    for (int32_t i = 0; i < count; ++i) {
        uint32_t s = state[i];
        for (int64_t k = 0; k < steps; ++k) {
            const uint32_t s1 = Step(s);
            const uint32_t s2 = Step(s1);
            s = (uint32_t(Draw(s1)) << 16) + uint32_t(Draw(s2));
        }
        state[i] = s;
        MP_SetSlotRandomSeed(i, s);
    }
}

// The final pass of all three grain operators: field(x, y) is the pixel's grain value and
// channel(t, c) the signed value added to channel c of the pixel for that value (taken once
// per pixel, not once per channel).
template <class FieldFn, class ChannelFn>
int32_t GrainFinalPass(MP_DriverFrame& frame, FieldFn&& field, ChannelFn&& channel) {
    const MP_Params* q = frame.Params();
    const LumWeights lw = Weights(q, 16383.0);
    const int32_t w = frame.Width();
    auto effect = [&](int32_t x, int32_t y, MP_Color s) {
        const int32_t R = RawSample(s.r), G = RawSample(s.g), B = RawSample(s.b);
        const float t = g_mask[GrainLumIndex(lw, R, G, B)];
        const int32_t v[3] = {R, G, B};
        float o[3];
        const float sv[3] = {s.r, s.g, s.b};
        const int32_t f = field(x, y);
        for (int c = 0; c < 3; ++c) {
            const int32_t vg = std::clamp(v[c] + channel(f, c), 0, 65535);
            o[c] = t * float(vg) * kSample + (1.0f - t) * sv[c];
        }
        return MP_Color{o[0], o[1], o[2]};
    };
    auto plainRow = [&](int32_t y, const uint16_t* s, uint16_t* d) {
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) {
            const int32_t m = g_mask14[GrainLumIndex(lw, s[0], s[1], s[2])];
            const int32_t f = field(x, y);
            for (int c = 0; c < 3; ++c) {
                const int32_t v = s[c];
                d[c] = GrainBlend(v, std::clamp(v + channel(f, c), 0, 65535), m);
            }
        }
    };
    if (int32_t rc = frame.RunPixelPass(effect, plainRow); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

// The same value for every channel.
inline int32_t SameForEveryChannel(int32_t t, int) { return t; }
}  // namespace

// Rows: 0 amount, 1 smoothing, 2 masking spline, layer 3, geometry 4.
int32_t MP_calcPixelAddGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                             int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // Work buffers first: a picture too large for them is refused before anything is prepared.
    auto grain = TryAllocLarge<int16_t>(size_t(width) * size_t(height));
    if (!grain) return MP_OUTOFMEMORY;
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    MP_Params* q = frame.Params();
    const float longest = float(std::max(width, height));
    const int32_t a = Trunc(double(longest * MP_SliderValue(q->p[0][0]) * 32766.0f / 4000.0f + 1.0f), 1, 32767);
    const float sigma = MP_SliderValue(q->p[1][0]) * 0.05f;

    FillGrainMask(q, 2);
    // Hashed white noise: the pixel position and the engine generator's state (read, not
    // advanced) give a value in -a .. a - 1.
    const uint32_t S = MP_GetRandomSeed();
    int16_t* G = grain.get();
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            int16_t* row = G + size_t(y) * size_t(width);
            const uint32_t uy = uint32_t(y);
            for (int32_t x = 0; x < width; ++x) {
                const uint32_t ux = uint32_t(x);
                const uint32_t e = 7u * uy + 236u + ux * (uy + 17u);
                const uint32_t f = 13u * uy + 246u + ux * (uy + 11u);
                const int32_t r = int32_t(((e * f * 51379u - S * 12727479u) >> 16) & 0x7FFFu);
                row[x] = int16_t(((r * 2 * a) >> 15) - a);
            }
        }
    });
    // The grain's mean, summed per row and then in row order (the same for any thread count).
    std::vector<int64_t> rowSums(size_t(height), 0);
    auto meanOf = [&]() {
        MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y) {
                int64_t sum = 0;
                const int16_t* row = G + size_t(y) * size_t(width);
                for (int32_t x = 0; x < width; ++x) sum += row[x];
                rowSums[size_t(y)] = sum;
            }
        });
        int64_t total = 0;
        for (int64_t v : rowSums) total += v;
        return double(total) / (double(width) * double(height));
    };
    const double meanBefore = meanOf();
    const float rho = std::max(longest * sigma * 0.48f - 1.0f, 1.0f);
    const int32_t passes = rho >= 3.0f ? 3 : (rho >= 2.0f ? 2 : 1);
    if (MP_UI_GetPanoramaMode() != 0) {
        MP_Params blur;
        std::memset(&blur, 0, sizeof blur);
        blur.p[0][0] = rho;
        blur.p[1][0] = float(passes);
        MP_BlurShortBufferParams(width, height, G, G, 0, 2, &blur);
    } else {
        MP_MT_BlurShortBufferKernelSize(Trunc(rho, 0, width), passes, width, height, G, G, 2, 2);
    }
    // The box blur's fixed point (sums shifted right by 8 before the weight) floors every
    // pass, which shifts a field of small signed values down by up to about 85 per pass: a
    // faint grain would darken the picture. The shift is measured and taken out again, so the
    // blurred grain keeps the mean it had.
    const int32_t bias = int32_t(std::lround(meanOf() - meanBefore));
    return GrainFinalPass(
        frame, [G, width, bias](int32_t x, int32_t y) { return int32_t(G[size_t(y) * size_t(width) + size_t(x)]) - bias; },
        SameForEveryChannel);
}

// Rows: 0 ISO (amplitude), 1 random steps, 2 iterations, 3 masking spline, layer 4, geometry 5.
int32_t MP_calcPixelFractalGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                 int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // Work buffers first: a picture too large for them is refused before anything is prepared.
    const size_t pixels = size_t(width) * size_t(height);
    auto noise = TryAllocLarge<int16_t>(pixels);
    auto acc = TryAllocLarge<uint16_t>(pixels);
    auto work = TryAllocLarge<uint16_t>(pixels);
    if (!noise || !acc || !work) return MP_OUTOFMEMORY;
    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    MP_Params* q = frame.Params();
    const int32_t m = Trunc(std::pow(double(MP_SliderValue(q->p[0][0])), 0.75) * 32766.0 + 1.0, 1, 32767);
    const int32_t o = Trunc(double(MP_SliderValue(q->p[1][0])) * 1000.0, 0, 1000);
    const int32_t N = Trunc(double(MP_SliderValue(q->p[2][0])) * 50.0, 0, 50);

    uint32_t slots[8];
    SeedSlots(slots, 8, 17351, o);
    FillGrainMask(q, 3);
    uint16_t* A = acc.get();
    MP_ForStripes(height, [&](int32_t y0, int32_t y1) {
        std::fill(A + size_t(y0) * size_t(width), A + size_t(y1) * size_t(width), uint16_t(kGrainZero));
    });
    const int32_t qa = int32_t(double(m) / (std::sqrt(double(N)) + 1.0));
    int16_t* Nz = noise.get();
    for (int32_t B = 0; B <= N; ++B) {
        const int32_t Aoct = N - B;
        const int32_t D = width / std::max(1, Aoct + 1), F = height / std::max(1, Aoct + 1);
        const int32_t E = width / std::max(1, Aoct), Gh = height / std::max(1, Aoct);
        if (D >= 16 && F >= 16 && E >= 16 && Gh >= 16) {
            // Noise: eight generators, each over one eighth of the grid rows, from its slot's
            // state (the same sequence in every octave).
            auto noiseTask = [&](int32_t j0, int32_t j1) {
                for (int32_t j = j0; j < j1; ++j) {
                    const int32_t r0 = std::max(0, int32_t(double(j) * 0.125 * F));
                    const int32_t r1 = std::min(F, int32_t(double(j + 1) * 0.125 * F));
                    uint32_t s = slots[j];
                    for (int32_t y = r0; y < r1; ++y) {
                        int16_t* row = Nz + size_t(y) * size_t(D);
                        for (int32_t x = 0; x < D; ++x) {
                            s = Step(s);
                            row[x] = int16_t(((Draw(s) * qa) >> 14) - qa);
                        }
                    }
                }
            };
            MP_ForTable(noiseTask, 8);
            MP_ForStripes(F, [&](int32_t y0, int32_t y1) {
                for (size_t i = size_t(y0) * size_t(D); i < size_t(y1) * size_t(D); ++i)
                    A[i] = uint16_t(std::clamp(int32_t(A[i]) + int32_t(Nz[i]), 0, 65535));
            });
            if (B < N) {
                MP_MT_ResampleRegion(float(E), float(Gh), float(E), float(D), float(F), 0.0f, 0.0f, float(D),
                                     float(F), A, work.get());
                std::memcpy(A, work.get(), size_t(E) * size_t(Gh) * sizeof(uint16_t));
            }
        }
    }
    MP_ReportProgress(1.0, 1.0);
    return GrainFinalPass(
        frame, [A, width](int32_t x, int32_t y) { return int32_t(A[size_t(y) * size_t(width) + size_t(x)]) - kGrainZero; },
        SameForEveryChannel);
}

namespace {

// s -> a s + c of the engine generators' recurrence taken n times at once (for a whole row of
// splats another task draws for).
struct StepJump {
    uint32_t a = 1, c = 0;
};
StepJump JumpOf(uint64_t n) {
    StepJump out, sq{214013u, 2531011u};
    for (; n > 0; n >>= 1) {
        if (n & 1) out = {out.a * sq.a, out.c * sq.a + sq.c};
        sq = {sq.a * sq.a, sq.c * sq.a + sq.c};
    }
    return out;
}

// Whether rows [lo, hi] taken modulo h meet the band [b0, b1).
bool RowsMeetBand(int64_t lo, int64_t hi, int32_t h, int32_t b0, int32_t b1) {
    if (b1 <= b0) return false;
    if (hi - lo + 1 >= h) return true;
    int64_t l = lo % h;
    if (l < 0) l += h;
    const int64_t e = l + (hi - lo + 1);  // rows l .. e - 1, then e - h .. on wrap
    return (l < b1 && e > b0) || (e > h && e - h > b0);
}
}  // namespace

// Rows: 0 texture (slots 900..917), 1 ISO, 2 size, 3 random steps, 4 masking spline, 5 grain
// colour (elements 2..4), layer 6, geometry 7.
int32_t MP_calcPixelAnalogGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                int32_t dstBpp, MP_Params* params) {
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    // The seven grain planes (one after the other, each width x height) live in the engine's
    // scratch block, which a preview run keeps between runs: the grain after every preview
    // finds its pages there instead of faulting in a fresh block. Work buffers first: a picture
    // too large for them is refused before anything is prepared.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const size_t plane = size_t(width) * size_t(height);
    auto* P = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(plane) * 7u * sizeof(uint16_t)));
    if (!P) return MP_OUTOFMEMORY;
    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, dstBpp, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    MP_Params* q = frame.Params();
    const int32_t slot = 900 + Trunc(double(MP_SliderValue(q->p[0][0])) * 17.0 + 0.05, 0, 17);
    const uint16_t* tex = MP_GetTextureData(slot);
    const int32_t tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    if (!tex || tw < 1 || th < 1 || MP_GetTextureBytesPerPixel(slot) != 6) return MP_OUTOFMEMORY;
    const float Astr = std::sqrt(MP_SliderValue(q->p[1][0]));
    const float psf = MP_SliderValue(q->previewscalingfactor, 0.0f, 1.0f, 1.0f);
    const float Dsize = std::pow(MP_SliderValue(q->p[2][0]), 1.5f) * 10.0f * psf + 1.0f;
    const int32_t C = Trunc(double(MP_SliderValue(q->p[3][0])) * 1000.0, 0, 1000);
    float col[3] = {MP_SliderValue(q->p[5][2]), MP_SliderValue(q->p[5][3]), MP_SliderValue(q->p[5][4])};
    const float cm = std::max(col[0], std::max(col[1], col[2]));
    for (float& c : col) c = cm > 0.0f ? c / cm : 1.0f;
    int32_t K[3];
    for (int c = 0; c < 3; ++c) K[c] = Trunc(double(col[c]) * 16384.0, 0, 16384);

    auto T = TryAlloc<uint16_t>(size_t(tw) * size_t(th));
    if (!T) return MP_OUTOFMEMORY;
    FillGrainMask(q, 4);
    MP_ForStripes(th, [&](int32_t y0, int32_t y1) {
        for (size_t i = size_t(y0) * size_t(tw); i < size_t(y1) * size_t(tw); ++i) T[i] = tex[i * 3 + 1];
    });
    MP_ForStripes(int64_t(height) * 7, [&](int32_t y0, int32_t y1) {
        std::fill(P + size_t(y0) * size_t(width), P + size_t(y1) * size_t(width), uint16_t(kGrainZero));
    });
    uint32_t slots[7];
    SeedSlots(slots, 7, 0, int64_t(C) + int64_t(253.0f * Astr));

    // Every plane is cut into bands of rows, one unit of work each; the units are taken one
    // after the other by the tasks. A unit walks all of its plane's splats in their order (the
    // generator jumps over rows of splats that cannot reach its band) and writes only its own
    // rows, so every sample receives the same sums in the same order as in one pass: the
    // saturating sums, and so the bytes, do not depend on the thread count.
    const int32_t bands = std::clamp(MP_UI_GetThreadCount(), 1, std::max(1, height));
    const int32_t units = 7 * bands;
    std::atomic<int32_t> nextUnit{0};
    const float kw = (Astr / 7.0f) * float(kGrainZero) * MP_INV65535;
    const uint16_t* Tx = T.get();
    auto splatUnit = [&](int32_t unit) {
        const int32_t i = unit / bands, band = unit % bands;
        const int32_t b0 = int32_t(int64_t(band) * height / bands);
        const int32_t b1 = int32_t(int64_t(band + 1) * height / bands);
        if (b1 <= b0) return;
        float c = Dsize;
        for (int32_t k = 0; k <= i; ++k) c = 0.1f + 0.9f * c;
        // A splat spans at most 64 columns and rows, and never more than the image: one
        // wrap then brings every column and row into range.
        c = std::min(c, 30.0f);
        uint32_t s = slots[i];
        const float span = 2.0f * c;
        const float txStep = float(tw) / span, tyStep = float(th) / span;
        uint64_t perRow = 0;
        for (float x = -c; x < float(width) + c; x += span) ++perRow;
        const StepJump skip = JumpOf(3 * perRow);
        uint16_t* Pi = P + size_t(i) * plane;
        const int64_t reach = int64_t(std::ceil(2.0f * c)) + 2;
        for (float y = -c; y < float(height) + c; y += span) {
            // The rows a splat of this row can touch: py within c of y, then c either side.
            const int64_t yf = int64_t(std::floor(y));
            if (!RowsMeetBand(yf - reach, yf + reach, height, b0, b1)) {
                s = skip.a * s + skip.c;
                continue;
            }
            for (float x = -c; x < float(width) + c; x += span) {
                s = Step(s);
                const int32_t r1 = Draw(s) - 16383;
                s = Step(s);
                const int32_t r2 = Draw(s) - 16383;
                s = Step(s);
                const int32_t r3 = Draw(s) - 16383;
                const float px = x + float(r1) * c / 16384.0f, py = y + float(r2) * c / 16384.0f;
                const int32_t wt = int32_t(float(r3) * kw);
                const int32_t xa = int32_t(px - c), xb = int32_t(px + c);
                const int32_t ya = int32_t(py - c), yb = int32_t(py + c);
                float tyf = float(th) * 0.5f + (py - float(ya)) * tyStep;
                int32_t yy = ya % height;
                if (yy < 0) yy += height;
                for (int32_t yi = ya; yi <= yb; ++yi, tyf -= tyStep, yy = yy + 1 == height ? 0 : yy + 1) {
                    if (yy < b0 || yy >= b1) continue;
                    const int32_t ty = Trunc(tyf, 0, th - 1);
                    const uint16_t* trow = Tx + size_t(ty) * size_t(tw);
                    uint16_t* prow = Pi + size_t(yy) * size_t(width);
                    float txf = float(tw) * 0.5f + (px - float(xa)) * txStep;
                    // xx = xi mod width, carried along the row instead of divided out.
                    int32_t xx = xa % width;
                    if (xx < 0) xx += width;
                    for (int32_t xi = xa; xi <= xb; ++xi, txf -= txStep, xx = xx + 1 == width ? 0 : xx + 1) {
                        const int32_t tx = Trunc(txf, 0, tw - 1);
                        uint16_t& v = prow[xx];
                        // The sums saturate at the ends of the 16-bit range.
                        v = MP_ClampSampleInt(int64_t(v) + ((int64_t(trow[tx]) * wt) >> 14));
                    }
                }
            }
        }
    };
    MP_ForTable(
        [&](int32_t, int32_t) {
            for (int32_t u = nextUnit.fetch_add(1, std::memory_order_relaxed); u < units;
                 u = nextUnit.fetch_add(1, std::memory_order_relaxed))
                splatUnit(u);
        },
        bands);
    return GrainFinalPass(
        frame,
        [P, plane, width](int32_t x, int32_t y) {
            const uint16_t* g = P + size_t(y) * size_t(width) + size_t(x);
            return int32_t(g[0]) + g[plane] + g[2 * plane] + g[3 * plane] + g[4 * plane] + g[5 * plane] +
                   g[6 * plane] - 7 * kGrainZero;
        },
        [K](int32_t t, int c) { return int32_t((int64_t(K[c]) * t) >> 14); });
}
