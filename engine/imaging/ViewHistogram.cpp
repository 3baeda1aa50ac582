// The histogram view, the options window's small previews (kernel shape, power curve, colour
// disc) and the drawing primitives (lines, markers, grids, curves) of the picker views.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ViewInternal.h"
#include "engine/blocks/Spline.h"

using namespace mp_view;

namespace {

// Colours are 0xAARRGGBB with the alpha byte set, the same layout that Pixel builds.
constexpr uint32_t kHistBack = 0xFF202020u;
constexpr uint32_t kHistGrid = 0xFF606060u;
constexpr uint32_t kPreviewBack = 0xFF2E2E2Eu;
// Caps the points one line may plot at 2^24 (16777216), so a line with huge coordinates still
// ends.
constexpr int64_t kMaxLineSteps = int64_t(1) << 24;

// The histogram's dotted grid: rows Bh-1, Bh-1-k*sy and columns k*sx (every second pixel from
// the first). Without the inner grid only the lines on the frame's edge. A spacing of 0 (a
// histogram under 5 pixels) draws just the edge lines.
void HistogramGrid(uint32_t* dst, int32_t stride, int32_t Bw, int32_t Bh, bool inner) {
    // Worked example with the inner grid: Bh = 100 gives sy = 20 and rows 99, 79, 59, 39 and 19;
    // Bw = 100 gives columns 0, 20, 40, 60 and 80.
    const int32_t sy = Bh / 5, sx = Bw / 5;
    auto hline = [&](int32_t row) {
        for (int32_t x = 0; x < Bw; x += 2) dst[size_t(row) * size_t(stride) + size_t(x)] = kHistGrid;
    };
    auto vline = [&](int32_t col) {
        for (int32_t y = 0; y < Bh; y += 2) dst[size_t(y) * size_t(stride) + size_t(col)] = kHistGrid;
    };
    if (sy <= 0 || sx <= 0) {
        hline(Bh - 1);
        vline(0);
        return;
    }
    for (int32_t row = Bh - 1; row >= 0; row -= sy)
        if (inner || row == 0 || row == Bh - 1) hline(row);
    for (int32_t col = 0; col < Bw; col += sx)
        if (inner || col == 0 || col == Bw - 1) vline(col);
}

// Line stepping shared by the display and RGB48 lines: n points at half-step offsets.
template <class Plot>
void StepLine(float x0, float y0, float x1, float y1, int64_t maxSteps, Plot&& plot) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float len = std::sqrt(dx * dx + dy * dy);
    // A non-finite length (an infinite or NaN coordinate) gives one point and a zero step, so only
    // the start is tried. Example: (0,0) to (3,4) has length 5, so n = 5 and the step is (0.6,
    // 0.8). The points at k + 0.5 truncate to (0,0), (0,1), (1,2), (2,2) and (2,3), so the end
    // point itself is not plotted.
    int64_t n = std::isfinite(len) ? int64_t(std::min(len, float(kMaxLineSteps))) : 0;
    if (n <= 0) n = 1;
    const float ux = std::isfinite(len) ? dx / float(n) : 0.0f, uy = std::isfinite(len) ? dy / float(n) : 0.0f;
    // The step was computed from the uncapped n, so a smaller maxSteps drops the far end of the
    // line rather than spreading the points further apart.
    n = std::min(n, maxSteps);
    for (int64_t k = 0; k < n; ++k) {
        const float fx = x0 + ux * (float(k) + 0.5f), fy = y0 + uy * (float(k) + 0.5f);
        // Points whose position overflowed to a non-finite value are skipped one by one; the rest
        // of the line is still drawn.
        if (!std::isfinite(fx) || !std::isfinite(fy)) continue;
        plot(TruncInt(fx), TruncInt(fy));
    }
}

}  // namespace

// Plots an opaque line into an ARGB buffer of rowLength pixels per row. Each channel keeps only
// its low 8 bits, so 256 becomes 0. Steps are capped at the height, with at least 1. Points
// outside width x height are dropped. Returns 0, or MP_ZEROPOINTER for a null buffer.
int32_t MP_DrawLine32(uint32_t* dst, int32_t rowLength, int32_t width, int32_t height, float x0, float y0, float x1,
                      float y1, int32_t r, int32_t g, int32_t b) {
    if (!dst) return MP_ZEROPOINTER;
    const uint32_t colour = Pixel(uint32_t(r) & 255, uint32_t(g) & 255, uint32_t(b) & 255);
    StepLine(x0, y0, x1, y1, std::max(1, height), [&](int32_t x, int32_t y) {
        if (x >= 0 && y >= 0 && x < width && y < height) dst[size_t(y) * size_t(rowLength) + size_t(x)] = colour;
    });
    return 0;
}

// Draws a Bw x Bh histogram of a packed RGB48 picture into dst. The steps are: clear the frame,
// draw the grid, bin sampled pixels, smooth, optionally accumulate, scale to the tallest shown
// bin, fill the areas, draw the curves and draw the grid again. A null or empty picture returns
// MP_ZEROPOINTER after the empty frame has been drawn.
int32_t MP_UI_DrawHistogram(const uint16_t* picture, uint32_t* dst, int32_t stride, int32_t width, int32_t height,
                            int32_t Bw, int32_t Bh, int32_t lumOn, int32_t redOn, int32_t greenOn, int32_t blueOn,
                            int32_t cumulative, int32_t innerGrid) {
    if (!dst) return MP_ZEROPOINTER;
    // stride must be at least Bw because every row is filled Bw pixels wide.
    if (Bw <= 0 || Bh <= 0 || stride < Bw) return MP_ZEROPOINTER;
    for (int32_t y = 0; y < Bh; ++y) std::fill(dst + size_t(y) * stride, dst + size_t(y) * stride + Bw, kHistBack);
    HistogramGrid(dst, stride, Bw, Bh, innerGrid != 0);
    if (!picture || width <= 0 || height <= 0) return MP_ZEROPOINTER;

    // Each array has Bw + 1 entries, all zero. A failed allocation returns MP_OUTOFMEMORY with
    // only the empty frame drawn.
    std::vector<int64_t> h[4];  // red, green, blue, luminance
    for (auto& a : h) {
        a = TryAlloc<int64_t>(size_t(Bw) + 1, 0);
        if (a.empty()) return MP_OUTOFMEMORY;
    }
    std::vector<int64_t> work = TryAlloc<int64_t>(size_t(Bw) + 1, 0);
    if (work.empty()) return MP_OUTOFMEMORY;

    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    // The luminance weights become 8-bit fixed point for the integer path; for example, 0.299
    // becomes 76.
    const int64_t ir = std::clamp(TruncInt(256.0f * wr), 0, 256), ig = std::clamp(TruncInt(256.0f * wg), 0, 256),
                  ib = std::clamp(TruncInt(256.0f * wb), 0, 256);
    // Only every t-th column and v-th row are sampled, at least every fourth; a width of 3000
    // gives t = 20.
    const int32_t t = std::max(4, width / 150), v = std::max(4, height / 150);
    auto bin = [Bw](int64_t b) { return size_t(std::clamp<int64_t>(b, 0, Bw - 1)); };
    for (int32_t y = 0; y < height; y += v)
        for (int32_t x = 0; x < width; x += t) {
            const uint16_t* s = picture + (size_t(y) * size_t(width) + size_t(x)) * 3;
            // Bins of 16384 and more use float arithmetic; smaller ones use (Bw * s) >> 16. For
            // example, Bw = 256 maps 32768 to bin 128 and 65535 to bin 255. Out-of-range results
            // are clamped into 0..Bw-1 by bin.
            if (Bw >= 16384) {
                for (int c = 0; c < 3; ++c) ++h[c][bin(TruncInt(float(Bw) * float(s[c] / 65536.0f)))];
                const float l = float(s[0]) / 65536.0f * wr + float(s[1]) / 65536.0f * wg + float(s[2]) / 65536.0f * wb;
                ++h[3][bin(TruncInt(float(Bw) * l))];
            } else {
                for (int c = 0; c < 3; ++c) ++h[c][bin((int64_t(Bw) * s[c]) >> 16)];
                const int64_t lum = (s[2] * ib + s[1] * ig + s[0] * ir) >> 8;
                ++h[3][bin((int64_t(Bw) * lum) >> 16)];
            }
        }
    // Box smoothing radius: 0 below 50 bins, otherwise Bw / 150 with at least 1. Bw = 300 gives a
    // 5-bin window. Counts are scaled by 64 so that averaging keeps fractions: a lone count of 1
    // becomes 64 / 5 = 12.
    const int32_t sm = Bw < 50 ? 0 : std::max(1, Bw / 150);
    if (sm >= 1)
        for (auto& a : h) {
            for (int32_t i = 0; i < Bw; ++i) {
                int64_t sum = 0;
                for (int32_t j = -sm; j <= sm; ++j) sum += 64 * a[size_t(std::clamp(i + j, 0, Bw - 1))];
                work[size_t(i)] = sum / (2 * sm + 1);
            }
            // Copying back only after the whole pass means every average reads unsmoothed
            // neighbours.
            std::copy(work.begin(), work.begin() + Bw, a.begin());
        }
    if (cumulative)
        for (auto& a : h)
            for (int32_t i = 1; i < Bw; ++i) a[size_t(i)] += a[size_t(i - 1)];

    const bool on[4] = {redOn != 0, greenOn != 0, blueOn != 0, lumOn != 0};
    int64_t M = 0;
    // The scale M is the largest value of a shown channel in bins lo..hi. This leaves out the
    // first and last sm + 1 bins; with Bw = 300 the range is 3..297. Taller bins outside it are
    // clipped at the top by the clamp in top. M is at least 1, so the division cannot be by zero
    // when nothing is shown.
    int32_t lo = sm + 1, hi = Bw - sm - 2;
    if (hi < lo) hi = lo;
    for (int k = 0; k < 4; ++k)
        if (on[k])
            for (int32_t i = lo; i <= hi && i < Bw; ++i) M = std::max(M, h[k][size_t(i)]);
    M = std::max<int64_t>(M, 1);
    // Row of a bar's top. A value equal to M reaches row 0, and a zero value gives Bh, which means
    // no bar.
    auto top = [&](int k, int32_t i) {
        const int64_t H = TruncInt(double(h[k][size_t(i)]) / double(M) * double(Bh));
        return int32_t(std::clamp<int64_t>(int64_t(Bh) - H, 0, Bh));
    };
    for (int32_t i = 0; i < Bw; ++i) {
        // Brightness ramp along the columns, from 0 up to at most 254 because i < Bw; for example,
        // Bw = 256 and i = 128 give 127.
        const uint32_t K = uint32_t(TruncInt(float(i) / float(Bw) * 255.0f));
        int32_t tops[4];
        // J is the highest top among the shown colour channels; hidden channels count as Bh.
        int32_t J = Bh;
        for (int k = 0; k < 4; ++k) {
            tops[k] = on[k] ? top(k, i) : Bh;
            if (k < 3 && on[k]) J = std::min(J, tops[k]);
        }
        J = std::max(J, 0);
        const int32_t L = tops[3];
        // From J down to the luminance top, K is added, saturating at 255, to each channel whose
        // bar reaches the row, over the background and grid. With luminance off, L is Bh and the
        // colour areas reach the bottom.
        for (int32_t y = J; y < L; ++y) {
            uint32_t& d = dst[size_t(y) * size_t(stride) + size_t(i)];
            uint32_t c[3] = {(d >> 16) & 255, (d >> 8) & 255, d & 255};
            for (int k = 0; k < 3; ++k)
                if (on[k] && y >= tops[k]) c[k] = std::min<uint32_t>(255, c[k] + K);
            d = Pixel(c[0], c[1], c[2]);
        }
        // Below the luminance top, the column is replaced by the grey ramp, which covers the
        // colour areas there.
        for (int32_t y = std::max(L, 0); y < Bh; ++y) dst[size_t(y) * size_t(stride) + size_t(i)] = Grey(K);
    }
    static const int32_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    auto curveRow = [&](int k, int32_t i) {
        // The 0.9 offset and the missing clamp make a curve row one row below the bar top for
        // non-zero heights; a zero count gives row Bh, which MP_DrawLine32 drops.
        return float(Bh - TruncInt(double(h[k][size_t(i)]) / double(M) * double(Bh) - 0.9));
    };
    // Channels are drawn in the order red, green, blue, luminance, so later curves overwrite
    // earlier ones where they cross.
    for (int32_t i = 0; i + 1 < Bw; ++i)
        for (int k = 0; k < 4; ++k)
            if (on[k])
                MP_DrawLine32(dst, stride, Bw, Bh, float(i), curveRow(k, i), float(i + 1), curveRow(k, i + 1),
                              colours[k][0], colours[k][1], colours[k][2]);
    // The grid is drawn again so that it shows over the filled areas.
    HistogramGrid(dst, stride, Bw, Bh, innerGrid != 0);
    return 0;
}

namespace {

// Invalid sizes or a stride below w make the preview drawers return 0 without drawing; only a null
// dst returns an error.
bool PreviewArgs(uint32_t* dst, int32_t w, int32_t h, int32_t stride) { return dst && w > 0 && h > 0 && stride >= w; }

void FillPreview(uint32_t* dst, int32_t w, int32_t h, int32_t stride) {
    for (int32_t y = 0; y < h; ++y) std::fill(dst + size_t(y) * stride, dst + size_t(y) * stride + w, kPreviewBack);
}

}  // namespace

int32_t MP_UI_DrawKernelShape(uint32_t* dst, int32_t w, int32_t h, int32_t stride, float e) {
    if (!dst) return MP_ZEROPOINTER;
    if (!PreviewArgs(dst, w, h, stride)) return 0;
    FillPreview(dst, w, h, stride);
    const uint32_t white = Grey(255);
    const float half = float(h) / 2.0f;
    for (int32_t i = 0; i < h; ++i) {
        const float u = std::fabs(float(i) - half) / half;
        const float c = std::pow(1.0f - std::pow(u, 2.0f / e), e / 2.0f) * float(w) / 2.0f;
        const int32_t ci = std::clamp(TruncInt(c), 0, w / 2);
        for (int32_t x = std::max(0, w / 2 - ci); x < std::min(w, w / 2 + ci); ++x) dst[size_t(i) * stride + x] = white;
    }
    for (int32_t y = 0; y < h; ++y) dst[size_t(y) * stride + size_t(w >> 1)] = white;
    for (int32_t x = 0; x < w - 1; ++x) dst[size_t(h >> 1) * stride + size_t(x)] = white;
    return 0;
}

// Fills the area under b^p, where b = i/w, and shades each column grey by b. Example: p = 2 and w
// = h = 100 give column 50 b = 0.5 and top = 75, so rows 75..99 become Grey(127).
int32_t MP_UI_DrawPowerCurve(uint32_t* dst, int32_t w, int32_t h, int32_t stride, float p) {
    if (!dst) return MP_ZEROPOINTER;
    if (!PreviewArgs(dst, w, h, stride)) return 0;
    FillPreview(dst, w, h, stride);
    for (int32_t i = 0; i < w; ++i) {
        const float b = float(i) / float(w);
        const int32_t top = std::clamp(TruncInt(float(h) * (1.0f - std::pow(b, p))), 0, h);
        const uint32_t g = Grey(uint32_t(std::clamp(TruncInt(255.0f * b), 0, 255)));
        for (int32_t y = top; y < h; ++y) dst[size_t(y) * stride + size_t(i)] = g;
    }
    return 0;
}

// Each pixel gets the colour MP_ColorWheelToRGB returns for its position scaled into [0,1), with
// each channel multiplied by 255 and truncated.
int32_t MP_UI_DrawColorWheel(uint32_t* dst, int32_t w, int32_t h, int32_t stride) {
    if (!dst) return MP_ZEROPOINTER;
    if (!PreviewArgs(dst, w, h, stride)) return 0;
    for (int32_t i = 0; i < h; ++i)
        for (int32_t j = 0; j < w; ++j) {
            float r, g, b;
            MP_ColorWheelToRGB(float(j) / float(w), float(i) / float(h), &r, &g, &b);
            dst[size_t(i) * stride + size_t(j)] =
                Pixel(uint32_t(TruncInt(255.0f * r)), uint32_t(TruncInt(255.0f * g)), uint32_t(TruncInt(255.0f * b)));
        }
    return 0;
}

// The same disc as a grey image: the weighted sum of the wheel colour, clamped to 0..255.
int32_t MP_UI_DrawColorWheelLuminance(uint32_t* dst, int32_t w, int32_t h, int32_t stride, float wr, float wg,
                                      float wb) {
    if (!dst) return MP_ZEROPOINTER;
    if (!PreviewArgs(dst, w, h, stride)) return 0;
    for (int32_t i = 0; i < h; ++i)
        for (int32_t j = 0; j < w; ++j) {
            float r, g, b;
            MP_ColorWheelToRGB(float(j) / float(w), float(i) / float(h), &r, &g, &b);
            dst[size_t(i) * stride + size_t(j)] =
                Grey(uint32_t(std::clamp(TruncInt(255.0f * (wr * r + wg * g + wb * b)), 0, 255)));
        }
    return 0;
}

namespace {

// Shared body of the 48-bit lines. The target rows are exactly width pixels of 3 samples each.
// Points outside the buffer are dropped, and write receives a pointer to the pixel's first sample.
template <class Write>
int32_t Line48(uint16_t* target, int32_t width, int32_t height, float x0, float y0, float x1, float y1,
               Write&& write) {
    if (!target) return MP_ZEROPOINTER;
    StepLine(x0, y0, x1, y1, kMaxLineSteps, [&](int32_t x, int32_t y) {
        if (x >= 0 && y >= 0 && x < width && y < height) write(target + (size_t(y) * size_t(width) + size_t(x)) * 3, x, y);
    });
    return 0;
}

// Clamps to the 16-bit range; for example, 70000 becomes 65535 and -5 becomes 0.
uint16_t Channel(int32_t v) { return uint16_t(std::clamp(v, 0, 65535)); }

}  // namespace

int32_t MP_DrawLine48(uint16_t* target, int32_t width, int32_t height, float x0, float y0, float x1, float y1, int32_t r,
                      int32_t g, int32_t b) {
    return Line48(target, width, height, x0, y0, x1, y1, [=](uint16_t* p, int32_t, int32_t) {
        p[0] = Channel(r);
        p[1] = Channel(g);
        p[2] = Channel(b);
    });
}

// Opacity is clamped to 0..1, and a non-finite value counts as 0, which leaves pixels unchanged.
// Example: a = 0.4, colour 65535 over 0 gives 26214.
int32_t MP_DrawLineBlend48(uint16_t* target, int32_t width, int32_t height, float x0, float y0, float x1, float y1,
                           int32_t r, int32_t g, int32_t b, float opacity) {
    const float a = std::isfinite(opacity) ? std::clamp(opacity, 0.0f, 1.0f) : 0.0f;
    return Line48(target, width, height, x0, y0, x1, y1, [=](uint16_t* p, int32_t, int32_t) {
        const int32_t c[3] = {r, g, b};
        for (int k = 0; k < 3; ++k) p[k] = Channel(TruncInt(a * float(c[k]) + (1.0f - a) * float(p[k])));
    });
}

// Each point paints a 3x3 block, clipped pixel by pixel, so a line along the buffer's edge still
// draws its inside part.
int32_t MP_DrawThickLine48(uint16_t* target, int32_t width, int32_t height, float x0, float y0, float x1, float y1,
                           int32_t r, int32_t g, int32_t b) {
    if (!target) return MP_ZEROPOINTER;
    StepLine(x0, y0, x1, y1, kMaxLineSteps, [&](int32_t x, int32_t y) {
        for (int32_t yy = y - 1; yy <= y + 1; ++yy)
            for (int32_t xx = x - 1; xx <= x + 1; ++xx)
                if (xx >= 0 && yy >= 0 && xx < width && yy < height) {
                    uint16_t* p = target + (size_t(yy) * size_t(width) + size_t(xx)) * 3;
                    p[0] = Channel(r);
                    p[1] = Channel(g);
                    p[2] = Channel(b);
                }
    });
    return 0;
}

namespace {

// Draws a (2d+1)-square without its four corner pixels. The centre is clamped to 1..size-2.
// Outline pixels get 0x3FFF and inner pixels 0xFFFF. Rows are stride pixels long. Nothing is drawn
// for a null target, a buffer under 3x3 or a negative d. Example: d = 2 covers 21 pixels, 9 inner
// and 12 outline.
template <class Write>
void Marker48(int32_t x, int32_t y, int32_t width, int32_t height, int32_t stride, int32_t d, uint16_t* target,
              Write&& write) {
    if (!target || width < 3 || height < 3 || d < 0) return;
    d = std::min(d, std::max(width, height));
    x = std::clamp(x, 1, width - 2);
    y = std::clamp(y, 1, height - 2);
    for (int32_t dy = -d; dy <= d; ++dy)
        for (int32_t dx = -d; dx <= d; ++dx) {
            if (std::abs(dx) == d && std::abs(dy) == d) continue;  // corners
            const int32_t px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= width || py >= height) continue;
            const bool outline = std::abs(dx) == d || std::abs(dy) == d;
            write(target + (size_t(py) * size_t(stride) + size_t(px)) * 3, outline ? 0x3FFF : 0xFFFF);
        }
}

}  // namespace

void MP_DrawMarker48(int32_t x, int32_t y, int32_t width, int32_t height, int32_t stride, int32_t d, uint16_t* target) {
    Marker48(x, y, width, height, stride, d, target, [](uint16_t* p, int32_t v) { p[0] = p[1] = p[2] = uint16_t(v); });
}

// Opacity becomes a weight in 1/256 steps; for example, 0.5 gives t = 128, and white over 0
// becomes 32767. A NaN opacity gives t = 0, which keeps the pixel.
void MP_DrawMarkerBlend48(int32_t x, int32_t y, int32_t width, int32_t height, int32_t stride, int32_t d,
                          uint16_t* target, float opacity) {
    const int32_t t = std::clamp(TruncInt(opacity * 256.0f), 0, 256);
    Marker48(x, y, width, height, stride, d, target, [t](uint16_t* p, int32_t v) {
        for (int k = 0; k < 3; ++k) p[k] = uint16_t((t * v + (256 - t) * int32_t(p[k])) >> 8);
    });
}

// Draws n + 1 dotted rows, counted from the bottom, and n + 1 dotted columns, marking every second
// pixel. Edge lines are set to 0xBFFF. Inner lines move each sample halfway toward 49151, so 0
// becomes 24575 and 65535 becomes 57343. Example: n = 4 and h = 101 give rows 100, 75, 50, 25 and
// 0.
void MP_DrawGrid48(uint16_t* target, int32_t w, int32_t h, int32_t stride, int32_t n) {
    if (!target || w <= 0 || h <= 0 || n <= 0) return;
    auto lighten = [](uint16_t* p, bool edge) {
        for (int k = 0; k < 3; ++k) p[k] = edge ? 0xBFFF : uint16_t(TruncInt(float(p[k]) * 0.5f + 24575.625f));
    };
    for (int32_t i = 0; i <= n; ++i) {
        const int32_t row = TruncInt(float(h - 1) - float(h - 1) * float(i) / float(n));
        const int32_t col = TruncInt(float(w - 1) * float(i) / float(n));
        if (row >= 0 && row < h) {
            const bool edge = row == 0 || row == h - 1;
            for (int32_t x = 0; x < w; x += 2) lighten(target + (size_t(row) * size_t(stride) + size_t(x)) * 3, edge);
        }
        if (col >= 0 && col < w) {
            const bool edge = col == 0 || col == w - 1;
            for (int32_t y = 0; y < h; y += 2) lighten(target + (size_t(y) * size_t(stride) + size_t(col)) * 3, edge);
        }
    }
}

// pt holds six interleaved (x, y) pairs; the x values and then the y values are passed to
// MP_cubicSpline. The curve takes 3w samples, three per column, and each sample paints three rows.
int32_t MP_DrawSplineCurve48(uint16_t* target, int32_t w, int32_t h, int32_t stride, const float pt[12], int32_t kind) {
    if (!target) return MP_ZEROPOINTER;
    if (w <= 0 || h <= 0 || !pt) return 0;
    MP_DrawGrid48(target, w, h, stride, 5);
    for (int32_t k = 0; k < 3 * w; ++k) {
        const float y = MP_cubicSpline(float(k) / float(3 * w), pt[0], pt[2], pt[4], pt[6], pt[8], pt[10], pt[1], pt[3],
                                       pt[5], pt[7], pt[9], pt[11], 0);
        const int32_t col = std::min(k / 3, w - 1);
        // For y = 0.25 and h = 100, the row is 75. Values below 0 give rows beyond h, which the
        // clamp below pins to the bottom row.
        const int32_t r = std::max(0, h - TruncInt(float(h) * y));
        int32_t c[3];
        // In-range values are light grey, values below 0 bluish and values above 1 orange. Kinds
        // 1/5, 2/6 and 3/7 halve the other two channels to tint toward red, green or blue.
        if (y >= 0.0f && y <= 1.0f) c[0] = c[1] = c[2] = 52000;
        else if (y < 0.0f) c[0] = 16000, c[1] = 16000, c[2] = 52000;
        else c[0] = 52000, c[1] = 22000, c[2] = 16000;
        if (kind == 1 || kind == 5) c[1] /= 2, c[2] /= 2;
        if (kind == 2 || kind == 6) c[0] /= 2, c[2] /= 2;
        if (kind == 3 || kind == 7) c[0] /= 2, c[1] /= 2;
        for (int32_t rr = r - 1; rr <= r + 1; ++rr) {
            uint16_t* p = target + (size_t(std::clamp(rr, 0, h - 1)) * size_t(stride) + size_t(col)) * 3;
            p[0] = uint16_t(c[0]);
            p[1] = uint16_t(c[1]);
            p[2] = uint16_t(c[2]);
        }
    }
    // Half-opaque markers sized by the screen level are drawn at the six control points.
    const int32_t d = MP_UI_GetScreenSizeLevel();
    for (int i = 0; i < 6; ++i)
        MP_DrawMarkerBlend48(TruncInt(pt[2 * i] * float(w)), h - TruncInt(pt[2 * i + 1] * float(h)), w, h, stride, d,
                             target, 0.5f);
    return 0;
}
