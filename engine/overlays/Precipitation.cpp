// Rain: thin, slightly slanted, anti-aliased light-grey streaks scattered over the picture.
// The drops are placed on the calling thread by the seeded generator and drawn by groups in
// three phases (four quarter groups, then two half groups, then the drops that cross the
// middle or an edge), so tasks running at once never touch the same pixel.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "DrawnOverlays.h"
#include "OverlayCommon.h"

using namespace mp_overlays;

namespace {

// Every drop blends toward this value, the same in all three channels, so streaks are neutral
// grey.
constexpr int32_t kDropColor = 52428;  // 0xCCCC

// Holds one entry per drop, indexed by drop number. group holds the RainGroup result, which
// decides the phase in which the drop is drawn.
struct Drops {
    std::vector<float> x, opacity, length;
    std::vector<int32_t> group;
};

// Blends one pixel towards the drop colour by A / 16384.
inline void Wet(uint16_t* p, int32_t A) {
    // A is a 14-bit weight: 0 leaves the pixel unchanged and 16384 gives the drop colour. For
    // example, A = 8192 on a channel of 0 gives (8192 x 52428) >> 14 = 26214.
    for (int ch = 0; ch < 3; ++ch)
        p[ch] = uint16_t((int32_t(p[ch]) * (16384 - A) + A * kDropColor) >> 14);
}

// Drop i starts at row i x height / N, so the drops spread evenly down the picture. It then walks
// L rows down, shifting wind columns per row. A drop that can leave the picture wraps around both
// axes instead of being clipped.
void DrawDrop(uint16_t* img, int32_t width, int32_t height, int32_t N, int32_t i, const Drops& d, float wind) {
    const float spacing = float(height) / float(N);
    int32_t r = int32_t(float(i) * spacing);
    // Float rounding can put the start row on height, so the row is folded back into range.
    if (r >= height) r -= height;
    if (r < 0) r += height;
    const float length = d.length[size_t(i)];
    const int32_t L = int32_t(length);
    float x = d.x[size_t(i)];
    const int32_t c0 = int32_t(x);
    // wind lies in [-1, 1], so the streak drifts at most L columns, and the L + 1 margin covers
    // both sampled columns. A drop inside these bounds skips all wrap tests.
    const bool inside = r + L < height && c0 - L - 1 >= 0 && c0 + L + 1 < width;
    const float op = d.opacity[size_t(i)];
    int32_t row = r;
    for (int32_t k = 0; k < L; ++k) {
        if (!inside) {
            if (x < 0.0f) x += float(width);
            else if (x >= float(width)) x -= float(width);
            if (row >= height) row -= height;
        }
        const float t = float(k) / length;
        // Opacity ramps up over the first 80% of the streak and falls to zero over the last 20%.
        // For example, t = 0.5 gives P = 0.625 and t = 0.9 gives P = 0.5.
        const float P = t < 0.8f ? t * 1.25f : 1.0f - (t - 0.8f) * 5.0f;
        int32_t c = int32_t(x);
        // The weight is split between columns c and c + 1 by the fractional position, which
        // anti-aliases the streak across two pixels.
        const float f = 1.0f - (x - float(c));
        const int32_t A1 = int32_t(16384.0f * op * P * f);
        const int32_t A2 = int32_t(16384.0f * op * P * (1.0f - f));
        int32_t c1 = c + 1;
        if (!inside) {
            if (c < 0) c += width;
            else if (c >= width) c -= width;
            // For a wrapping drop, c1 = width becomes column 0, so a streak at the right edge
            // continues on the left.
            if (c1 < 0) c1 += width;
            else if (c1 >= width) c1 -= width;
        }
        uint16_t* rowp = img + size_t(row) * size_t(width) * 3;
        if (c >= 0 && c < width) Wet(rowp + size_t(c) * 3, A1);
        if (c1 >= 0 && c1 < width) Wet(rowp + size_t(c1) * 3, A2);
        x += wind;
        ++row;
    }
}

}  // namespace

namespace mp_drawn {

// Classifies a drop by the column span c - L - 1 .. c + L + 1 its streak can reach. It returns 0
// to 3 when the span fits in one quarter, 10 or 11 when it fits in the left or right half but
// crosses a quarter line, and -1 otherwise. Example: width 400, x 150, length 20 gives 129..171,
// inside 100..199, so group 1.
int32_t RainGroup(float x, float length, int32_t width) {
    const int32_t c = int32_t(x), L = int32_t(length);
    const int32_t a = c - L - 1, b = c + L + 1;
    const int32_t q1 = width / 4, q2 = 2 * width / 4, q3 = 3 * width / 4;
    if (a >= 0 && b < q1) return 0;
    if (a >= q1 && b < q2) return 1;
    if (a >= q2 && b < q3) return 2;
    if (a >= q3 && b < width) return 3;
    if (b < width / 2 && a >= 0) return 10;
    if (a >= width / 2 && b < width) return 11;
    return -1;
}

}  // namespace mp_drawn

MP_OVERLAY_ROUTINE(MP_calcPixelRain) {
    (void)srcBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float dens = Slider(params->p[0][0]) * 0.99f + 0.01f;
    // The drop count grows with width + height. For example, 1000 x 500 at the lowest density 0.01
    // gives 1500 x 50 x 0.01 = 750 drops, capped at 2^30.
    const int64_t N64 = int64_t(float(int64_t(width) + height) * 50.0f * dens);
    const int32_t N = int32_t(std::min<int64_t>(N64, int64_t(1) << 30));
    // Streak length grows as height^0.6, so taller pictures get longer drops.
    const float g = (Slider(params->p[1][0]) * 0.99f + 0.01f) * float(std::pow(double(height), 0.6));
    const float wind = (Slider(params->p[2][0]) - 0.5f) * 2.0f;
    const float transp = Slider(params->p[3][0]);

    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    const size_t bytes = size_t(width) * size_t(height) * 6;

    // Everything that can fail is had before the destination is written.
    uint16_t* saved = nullptr;
    if (frame.Blending()) {
        saved = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(bytes)));
        if (!saved) return MP_OUTOFMEMORY;
    }
    Drops d;
    if (!Allocate(d.x, size_t(N)) || !Allocate(d.opacity, size_t(N)) || !Allocate(d.length, size_t(N)) ||
        !Allocate(d.group, size_t(N)))
        return MP_OUTOFMEMORY;
    // The source is saved for the blend pass only after every allocation has succeeded.
    if (saved) std::memcpy(saved, src, bytes);
    if (dst != src) std::memcpy(dst, src, bytes);

    // The generator is reseeded with a constant before drops are placed, so placement depends only
    // on the picture size and the sliders.
    MP_SetRandomSeed(0x12345678u);
    for (int32_t i = 0; i < N; ++i) {
        const int32_t r1 = MP_Random(), r2 = MP_Random(), r3 = MP_Random();
        // Only the low 15 bits of each draw are used. x lies in [0, width), opacity is at most
        // about 0.4 x (1 - transp), and length lies in [0.5 g, g) but is never below 1.
        d.x[size_t(i)] = float(width) / 32768.0f * float(r1 & 0x7FFF);
        d.opacity[size_t(i)] = (1.0f - transp) * 0.8f / 65536.0f * float(r2 & 0x7FFF);
        d.length[size_t(i)] = std::max(1.0f, g * (float(r3 & 0x7FFF) / 32768.0f * 0.5f + 0.5f));
        d.group[size_t(i)] = mp_drawn::RainGroup(d.x[size_t(i)], d.length[size_t(i)], width);
    }

    // Three phases; within a phase the groups' column ranges are disjoint.
    const int32_t phases[3][4] = {{0, 1, 2, 3}, {10, 11, -2, -2}, {-1, -2, -2, -2}};
    // counts[ph] gives how many leading entries of phases[ph] are used. The -2 padding matches no
    // drop.
    const int32_t counts[3] = {4, 2, 1};
    for (int ph = 0; ph < 3; ++ph) {
        MP_ForStripes(counts[ph], [&](int32_t g0, int32_t g1) {
            // Each group is drawn by one task, which scans all N drops and draws only those in its
            // own group, in index order.
            for (int32_t gi = g0; gi < g1; ++gi) {
                const int32_t group = phases[ph][gi];
                for (int32_t i = 0; i < N; ++i)
                    if (d.group[size_t(i)] == group) DrawDrop(dst, width, height, N, i, d, wind);
            }
        });
    }

    if (saved) {
        MP_BlendPassJob job;
        job.base = saved;
        job.effect = dst;
        job.output = dst;
        job.width = width;
        job.height = height;
        job.layerMode = frame.Layer().mode;
        job.opacity = frame.Layer().opacity;
        job.geometryRow = 5;
        // The untouched copy in saved is the base and the rain-painted dst is the effect. The
        // result is written back into dst.
        rc = MP_RunBlendPass(job, frame.Params(), 8);
        if (rc != MP_SUCCESS) return rc;
    }
    return frame.Finish();
}
