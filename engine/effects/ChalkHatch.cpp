// Chalk and hatching.
//  - ChalkPaint: the edges of a despeckled copy grow cones of chalk; the cones are textured
//    with a chalk grain and the picture's colours, lifted to full brightness, are laid over a
//    paper tone where the chalk lies.
//  - Hatching: short slanted anti-aliased strokes, each in the colour found at its middle,
//    drawn into a private copy of the picture and blended with the untouched source.
#include <algorithm>
#include <cmath>

#include "PaintCommon.h"
#include "Painting.h"
#include "engine/blocks/Sampler.h"
#include "engine/denoising/SmoothDenoise.h"

using namespace mp_paint;

// Rows: 0 chalk texture (slots 510..513), 1 edge curve exponent, 2 chalk size, 3 colour lift,
// 4 paper mix, 5 paper colour (columns 2..4), 6 layer row, 7 geometry row.
int32_t MP_calcPixelChalkPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, MP_Params* params) {
    // Held for the whole effect, including the nested despeckle call.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // Chalk texture index 0..3, added to the first chalk slot.
    const int32_t c = TruncClamp(double(Slider(params->p[0][0]) * 3.0f + 0.05f), 0, 3);
    // Edge curve exponent, running from 0.9 at slider 0 down to 0.25 at slider 1.
    const float gamma = (1.0f - std::sqrt(Slider(params->p[1][0]))) * 0.65f + 0.25f;
    const float size = Slider(params->p[2][0]);
    float reps = size * 20.0f + 2.0f;
    // Textures 1 and 2 repeat 0.4 times as often.
    if (c == 1 || c == 2) reps *= 0.4f;
    // Colour lift 0..16384 in 14-bit fixed point.
    const int32_t b = TruncClamp(double(Slider(params->p[3][0]) * 16384.0f), 0, 16384);
    // Paper mix: 0 keeps the paper colour and 1 the source colour, wherever the chalk leaves room.
    const float a = Slider(params->p[4][0]);
    const float paper[3] = {Slider(params->p[5][2]), Slider(params->p[5][3]), Slider(params->p[5][4])};
    const Texture tex = FetchTexture(MP_CHALK_SLOT_FIRST + c, 3);
    // A missing chalk texture fails as out of memory before any allocation.
    if (!tex.data) return MP_OUTOFMEMORY;
    const size_t n = Pixels(width, height);
    if (n == 0) return MP_SUCCESS;
    Buffer<uint16_t> work = Allocate<uint16_t>(n * 3), chroma = Allocate<uint16_t>(n * 3);
    Buffer<uint16_t> edges = Allocate<uint16_t>(n), mask = Allocate<uint16_t>(n);
    std::vector<float> curve;
    // The edge curve needs one entry per 16-bit value.
    if (!work || !chroma || !edges || !mask || !TryAssign(curve, 65536, 0.0f)) return MP_OUTOFMEMORY;

    // Despeckle into the work image (full strength, flat curve, no blend, no geometry).
    auto copy = std::make_unique<MP_Params>(*params);
    copy->p[0][0] = 1.0f;
    for (int i = 0; i < 6; ++i) {
        // Six curve points at x = 0, 0.2 .. 1, each with y = 1.
        copy->p[1][2 * i] = 0.2f * float(i);
        copy->p[1][2 * i + 1] = 1.0f;
    }
    copy->p[2][0] = 0.0f;
    copy->p[2][1] = 100.0f;
    std::fill(copy->p[3], copy->p[3] + MP_MAX_PARAMETERSETS, 0.0f);
    int32_t rc = MP_calcPixelDeNoiseMinMax(width, height, src, work.get(), srcBpp, dstBpp, copy.get());
    // Any despeckle failure other than a stop is reported as out of memory.
    if (rc != MP_SUCCESS) return rc == MP_ABORTED ? rc : MP_OUTOFMEMORY;

    const int32_t w = width, h = height;
    uint16_t* W = work.get();
    uint16_t* Ch = chroma.get();
    // Builds the chroma image: each despeckled pixel is lifted towards white by b, then scaled so
    // its largest channel is 65535.
    MP_ForBlocks(height, 0, [=](int32_t y0, int32_t y1) {
        for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) {
            float f[3];
            for (int k = 0; k < 3; ++k) {
                // The +1 keeps every channel above 0, so the vector length below is never zero.
                const int32_t v = ((int32_t(W[i * 3 + k]) * (16384 - b) + b * 65535) >> 14) + 1;
                f[k] = float(v) / 65535.0f;
            }
            const float nrm = 1.0f / std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
            float u[3];
            for (int k = 0; k < 3; ++k) u[k] = f[k] * nrm;
            // For example, W = (30000, 15000, 0) with b = 0 gives channels 65535, about 32768 and
            // about 2: the hue at full brightness.
            const float t = 65535.0f / MP_Maxf(MP_Maxf(u[0], u[1]), u[2]);
            for (int k = 0; k < 3; ++k) Ch[i * 3 + k] = MP_ClampSample(u[k] * t);
        }
    });
    float* CT = curve.data();
    MP_ForTable([=](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) {
            // Curved levels below 0.2 map to 0 and the rest stretch over 0..65535. With gamma 0.5
            // and i = 16384 the curved level is 0.5, giving (0.5 − 0.2) / 0.8 x 65535 ≈ 24575.
            const float pw = float(std::pow(double(i) / 65535.0, double(gamma)));
            CT[i] = float(MP_Maxf(0.0f, pw - 0.2f)) / 0.8f * 65535.0f;
        }
    });
    uint16_t* Ed = edges.get();
    MP_ForBlocks(height, 0, [=](int32_t y0, int32_t y1) {
        // Sum of the three channels, with coordinates clamped to the border.
        auto S = [=](int32_t x, int32_t y) {
            const uint16_t* p = W + (size_t(MP_Clamp(y, 0, h - 1)) * w + MP_Clamp(x, 0, w - 1)) * 3;
            return int32_t(p[0]) + p[1] + p[2];
        };
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const int32_t s0 = S(x, y);
                int32_t sum = 0;
                for (int32_t dy = -1; dy <= 1; ++dy)
                    for (int32_t dx = -1; dx <= 1; ++dx)
                        if (dx || dy) sum += std::abs(s0 - S(x + dx, y + dy));
                // Mean absolute difference per neighbour and per channel, used as the curve index.
                const int32_t e = MP_Min((sum >> 3) / 3, 65535);
                Ed[size_t(y) * w + x] = MP_ClampSample(CT[e]);
            }
    });

    // Cones: every task gathers, for its own rows, the cones of all source rows within reach,
    // so the mask is the maximum over all cones whatever the order of the tasks.
    const float d = MP_Maxf(7.0f, 0.02f * float(MP_Max(w, h))) * (0.5f + 0.5f * (1.0f - size));
    // For example, 1000 x 800 with size 0.5 gives max(7, 20) x 0.75 = 15, so reach is 16.
    const int32_t reach = int32_t(d) + 1;
    uint16_t* Mk = mask.get();
    std::memset(Mk, 0, n * 2);
    MP_ForBlocks(height, 1, [=](int32_t y0, int32_t y1) {
        // Scans source rows up to reach above and below the task's own rows.
        for (int32_t sy = MP_Max(0, y0 - reach); sy < MP_Min(h, y1 + reach); ++sy)
            for (int32_t sx = 0; sx < w; ++sx) {
                const int32_t f = Ed[size_t(sy) * w + sx];
                // Stronger edges make wider cones; a full edge gives R = trunc(d).
                const int32_t R = int32_t(d * (float(f) / 65535.0f));
                if (R < 1) continue;
                const float invR2 = 1.0f / float(R * R);
                // Only cone rows inside this task's rows are written, so no two tasks write the
                // same mask pixel.
                const int32_t dy0 = MP_Max(-R + 1, y0 - sy), dy1 = MP_Min(R - 1, y1 - 1 - sy);
                for (int32_t dy = dy0; dy <= dy1; ++dy)
                    for (int32_t dx = -R + 1; dx <= R - 1; ++dx) {
                        const int32_t x = sx + dx;
                        const int32_t q = dx * dx + dy * dy;
                        if (x < 0 || x >= w || q >= R * R) continue;
                        // Cone height falls from f at the centre to 0 at radius R with the squared
                        // distance, e.g. f / 2 at q = R² / 2.
                        const int32_t v = int32_t(float(f) * (1.0f - float(q) * invR2));
                        uint16_t& m = Mk[size_t(sy + dy) * w + x];
                        if (v > m) m = uint16_t(v);
                    }
            }
    });
    // Chalk grain, repeating `reps` times across the longer side.
    const float M = float(MP_Max(w, h));
    // Texture columns per pixel, so the grain repeats reps times across the longer side M.
    const float step = reps * float(tex.width) / M;
    const auto* T8 = static_cast<const uint8_t*>(tex.data);
    const int32_t tw = tex.width, th = tex.height;
    MP_ForBlocks(height, 0, [=](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            // Texture coordinates are 0 at the middle of the longer side in both directions, which
            // centres the grain.
            float col = -0.5f * float(tw) * reps;
            const float row = (float(y) / M - 0.5f) * float(th) * reps;
            for (int32_t x = 0; x < w; ++x, col += step) {
                const int32_t t = MP_tex2D8intBilinearSeemlessGreenInt(col, row, tw, th, T8);
                uint16_t& m = Mk[size_t(y) * w + x];
                // The grain sample, shifted right by 2 bits, scales the mask in 14-bit fixed
                // point.
                m = uint16_t((int32_t(m) * (t >> 2)) >> 14);
            }
        }
    });
    int32_t mx = 0;
    for (size_t i = 0; i < n; ++i) mx = MP_Max(mx, Mk[i]);
    float B = float(mx) / 65535.0f;
    // An all-zero mask sets B to 0.001, so the division stays finite and the mask stays 0.
    if (!(B > 0.0f)) B = 0.001f;
    const float invB = 1.0f / B;
    // Stretches the mask so its brightest pixel reaches 65535.
    for (size_t i = 0; i < n; ++i) Mk[i] = MP_ClampSample(float(Mk[i]) * invB);

    MP_ForBlocks(height, 0, [=](int32_t y0, int32_t y1) {
        for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) {
            const float u = float(Mk[i]) / 65535.0f;
            const uint16_t* s = src + i * 3;
            // The paper tone mixes the paper colour with the source by a, then the chalk colour
            // covers it by the mask share u.
            const double P0 = double(paper[0]) * 65535.0 * (1.0 - a) + double(a) * s[0];
            W[i * 3] = MP_ClampSample(P0 * (1.0 - u) + double(u) * Ch[i * 3]);
            for (int k = 1; k < 3; ++k) {
                const float P = paper[k] * 65535.0f * (1.0f - a) + a * float(s[k]);
                W[i * 3 + k] = MP_ClampSample(P * (1.0f - u) + u * float(Ch[i * 3 + k]));
            }
        }
    });
    // The result, held in the work buffer, goes to BlendOutput.
    return BlendOutput(width, height, src, dst, params, 6, 0, W);
}

namespace {

// A stroke starts at (x0, y0) and spans 2L rows with opacity alpha. pending stays nonzero until
// some task takes the stroke.
struct Stroke {
    float x0, y0, alpha, L;
    uint32_t pending;
};

struct HatchJob {
    int32_t width, height;
    float sigma;
    Stroke* strokes;
    int32_t count;
    uint16_t* image;  // the private drawing
};

// Draws one stroke straight into the drawing, one row at a time, moving sigma columns per row.
void DrawStroke(const HatchJob& j, const Stroke& s) {
    const int32_t w = j.width, h = j.height;
    const float twoL = 2.0f * s.L;
    const int32_t u = int32_t(s.y0), A = int32_t(twoL);
    const float inv = 1.0f / twoL;
    // The colour comes from the stroke's middle as it currently stands in the drawing, so strokes
    // drawn earlier change it.
    const int32_t cx = MP_Clamp(int32_t(s.x0 + s.L * j.sigma), 0, w - 1);
    const int32_t cy = MP_Clamp(int32_t(s.y0 + s.L), 0, h - 1);
    const uint16_t* cp = j.image + (size_t(cy) * w + cx) * 3;
    const int32_t col[3] = {cp[0], cp[1], cp[2]};
    float x = s.x0;
    int32_t i = 0;
    for (int32_t y = u; y < MP_Min(u + A, h); ++y, x += j.sigma, ++i) {
        const int32_t q = int32_t(x);
        if (y < 0 || q < 0 || q >= w) continue;
        const float t = float(i) * inv;
        // Envelope rising from 0 to 1 over the first 80% of the stroke, then falling back towards
        // 0, e.g. t = 0.9 gives 0.5.
        const float E = t < 0.8f ? 1.25f * t : 1.0f - 5.0f * (t - 0.8f);
        const float f = x - float(q);
        // Anti-aliasing: the stroke's fractional column f splits its weight between pixel q and
        // pixel q + 1.
        const float w1 = (1.0f - f) * s.alpha * E;
        const int32_t a1 = MP_Clamp(int32_t(w1 * 16383.0f), 0, 16383);
        uint16_t* p = j.image + (size_t(y) * w + q) * 3;
        // Blends towards the stroke colour in 14-bit fixed point.
        for (int c = 0; c < 3; ++c) p[c] = uint16_t((int32_t(p[c]) * (16383 - a1) + col[c] * a1) >> 14);
        if (q + 1 < w) {
            const float w2 = E * s.alpha * (1.0f - w1);
            const int32_t a2 = MP_Clamp(int32_t(w2 * 16383.0f), 0, 16383);
            p += 3;
            for (int c = 0; c < 3; ++c) p[c] = uint16_t((int32_t(p[c]) * (16383 - a2) + col[c] * a2) >> 14);
        }
    }
}

// Draws, in index order, the pending strokes whose rows lie wholly inside [y0, y1).
void DrawRange(const HatchJob& j, int32_t y0, int32_t y1) {
    for (int32_t k = 0; k < j.count; ++k) {
        Stroke& s = j.strokes[k];
        // The rows first: only the task whose rows hold the stroke reads or clears its flag.
        const int32_t u = int32_t(s.y0), A = int32_t(2.0f * s.L);
        // Only strokes whose rows u .. u + A lie wholly in [y0, y1) are taken. Strokes crossing a
        // stripe border stay pending for the final serial call.
        if (u < y0 || int64_t(u) + A >= y1) continue;
        if (!s.pending) continue;
        // Cleared before drawing, so the later serial call does not draw the stroke again.
        s.pending = 0;
        // Strokes wholly outside the picture are cleared but not drawn.
        if (u >= j.height || int64_t(u) + A < 0) continue;
        DrawStroke(j, s);
    }
}

// Task entry point: the job arrives through the task's data pointer.
void HatchStripe(TaskFuncParams t) { DrawRange(*static_cast<const HatchJob*>(t.data), t.y0, t.y1); }

}  // namespace

// Rows: 0 density, 1 stroke length, 2 slant, 3 stroke strength, 4 layer row, 5 geometry row.
// The strokes are drawn into a private copy of the source (never into the caller's picture);
// the first phase always cuts 4 stripes, so the picture is the same for every thread count.
int32_t MP_calcPixelHatching(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             MP_Params* params) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const float g = 0.99f * Slider(params->p[0][0]) + 0.01f;
    const float ps = PreviewScale(params);
    const size_t n = Pixels(width, height);
    if (n == 0) return MP_SUCCESS;
    // The stroke count grows with width plus height: 1000 + 800 at g = 0.5 gives 225000 strokes.
    const int64_t N = int64_t(float(height + width) * 250.0f * g);
    // The length scale grows as height to the power 0.6. For example, height 1000, preview 1 and
    // slider 1 give about 63.
    const float m = std::sqrt(ps) * float(std::pow(double(height), 0.6)) * (0.99f * Slider(params->p[1][0]) + 0.01f);
    // Slant in columns per row; slider 0.5 gives vertical strokes.
    const float sigma = (Slider(params->p[2][0]) - 0.5f) * 4.0f;
    // Works out to 0.4 x the slider.
    const float strength = 0.4f * (1.0f - (1.0f - Slider(params->p[3][0])));
    Buffer<uint16_t> image = Allocate<uint16_t>(n * 3);
    std::vector<Stroke> strokes;
    // Strokes are handled in batches of up to 65536.
    if (!image || !TryAssign(strokes, 65536, Stroke{})) return MP_OUTOFMEMORY;
    std::memcpy(image.get(), src, n * 6);
    // A fixed seed, so the same settings give the same strokes.
    MP_SetRandomSeed(0x12345678u);

    HatchJob job{width, height, sigma, strokes.data(), 0, image.get()};
    // Batches are drawn one after another, each spread over the whole picture.
    for (int64_t first = 0; first < N; first += 65536) {
        const int32_t cnt = int32_t(std::min<int64_t>(65536, N - first));
        for (int32_t k = 0; k < cnt; ++k) {
            Stroke& s = strokes[size_t(k)];
            const int32_t r1 = MP_Random();
            s.x0 = (float(r1) / 32768.0f * 1.2f - 0.1f) * float(width);
            // Start rows follow the stroke index from −0.2 to 1.2 of the height, so strokes are
            // sorted top to bottom.
            s.y0 = (float(k) / float(cnt + 1) * 1.4f - 0.2f) * float(height);
            const int32_t r2 = MP_Random();
            s.alpha = float(r2) / 32768.0f * strength;
            const int32_t r3 = MP_Random();
            // Between half of m and all of m, and at least 1.
            s.L = MP_Maxf(1.0f, (float(r3) / 32768.0f * 0.5f + 0.5f) * m);
            // Marks every stroke of the batch as pending.
            s.pending = 0xFFFF;
        }
        job.count = cnt;
        TaskFuncParams task;
        task.data = &job;
        task.params = params;
        // Always 4 stripes, whatever the thread count.
        for (int32_t j = 0; j < 4; ++j) {
            task.y0 = MP_Max(0, int32_t(int64_t(j) * height / 4));
            task.y1 = MP_Min(height, int32_t(int64_t(j + 1) * height / 4));
            task.index = j;
            if (task.y1 > task.y0) MP_MT_StartTask(&HatchStripe, task);
        }
        // All stripes must finish first, because the serial call draws border-crossing strokes
        // over the stripes' rows.
        MP_MT_WaitForTasks();
        // Draws, in index order, the pending strokes that fit in rows −height .. 2 x height.
        DrawRange(job, -height, 2 * height);
        MP_ReportProgress(double(first), double(N));
    }
    // The drawing is blended with the untouched source.
    return BlendOutput(width, height, src, dst, params, 4, 8, image.get());
}
