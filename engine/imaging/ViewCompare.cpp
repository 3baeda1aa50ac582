// Views of two pictures against each other (compare dock and compare window), the luminance
// band strip, the panorama viewer, the geometry painter's view, the sequence player's frame and
// the shadow around a stamped subtitle.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "ViewInternal.h"
#include "engine/blocks/Geometry.h"
#include "engine/blocks/Lut.h"
#include "engine/blocks/Sampler.h"

using namespace mp_view;

namespace {

// Half the width of each mode-1 band, as a fraction of the full level range. With 256 levels it
// spans about 11.6 levels on either side of the chosen level.
constexpr float kBandHalf = 0.045454547f;  // 1/22

// Builds a 0/1 mark for each level in 0..levels-1, reading L1 and L2 as fractions of the top
// level. Mode 1 marks two narrow open bands around L1 and L2. Mode 2 marks the levels between
// them, and mode 3 the levels outside them. Any other mode returns the table with nothing marked.
// The strip form makes the band edge at lv(L1) exclusive in modes 2 and 3. An empty result means
// allocation failed, and every caller then returns 0.
std::vector<uint8_t> BandTable(int32_t levels, float L1, float L2, int32_t mode, bool strip) {
    std::vector<uint8_t> band = TryAlloc<uint8_t>(size_t(levels), 0);
    if (band.empty() || mode <= 0 || mode > 3) return band;
    const float top = float(levels - 1);
    // lv turns a fraction into a level index by truncating. Fractions outside 0..1 give indices
    // outside the table, which only widen or empty the tested ranges, because v itself stays in
    // range.
    auto lv = [top](float f) { return TruncInt(top * f); };
    for (int32_t v = 0; v < levels; ++v) {
        bool m = false;
        // Example with 256 levels and L1 = 0.5: the bounds come out near 115.9 and 139.1 before
        // truncation, so roughly levels 116 to 138 are marked. A band whose bounds truncate to
        // adjacent integers marks nothing.
        if (mode == 1)
            m = (lv(L1 - kBandHalf) < v && v < lv(L1 + kBandHalf)) || (lv(L2 - kBandHalf) < v && v < lv(L2 + kBandHalf));
        else if (mode == 2)
            m = strip ? (lv(L1) < v && v <= lv(L2)) : (lv(L1) <= v && v <= lv(L2));
        else
            m = strip ? (v < lv(L1) || v >= lv(L2)) : (v <= lv(L1) || v >= lv(L2));
        band[size_t(v)] = m ? 1 : 0;
    }
    return band;
}

}  // namespace

// Draws two 16-bit RGB pictures of the same size, Iw by Ih, into a letterboxed Vw by Vh view. The
// view is split along the line from (x0, y0) to (x1, y1), given as fractions of the picture.
// Pixels left of the line come from the left picture (A, or B when swap is set) and the rest from
// the other. Pixels whose luminance falls in the band table are hatched, and colour 0 turns the
// output grey. Returns 0 for missing buffers, a non-positive view or a failed allocation, and 1
// otherwise, including when the letterbox is empty.
int32_t MP_UI_CalcCompareView(int32_t Vw, int32_t Vh, uint32_t* dst, int32_t Iw, int32_t Ih, const uint16_t* A,
                              const uint16_t* B, int32_t gammaA, int32_t gammaB, float x0, float y0, float x1, float y1,
                              int32_t swap, float level1, float level2, int32_t bandMode, int32_t colour) {
    if (!dst || !A || !B || Vw <= 0 || Vh <= 0) return 0;
    std::vector<int32_t> split = TryAlloc<int32_t>(size_t(Vh), 0);
    if (split.empty()) return 0;
    // Ordering the endpoints by y makes the interpolation parameter below grow with the row, so a
    // line given in either direction yields the same split.
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const MP_LetterboxRect r = MP_CalcLetterboxRect(Vw, Vh, Iw, Ih);
    FillLetterboxBorder(dst, Vw, Vh, r, Background());
    if (r.Empty()) return 1;
    // One less than the letterbox size, so a fraction of 1 lands on the last column or row rather
    // than one past it.
    const int32_t w = r.right - r.left - 1, h = r.bottom - r.top - 1;
    const int32_t c0 = r.left + TruncInt(x0 * float(w)), c1 = r.left + TruncInt(x1 * float(w));
    const int32_t r0 = r.top + TruncInt(y0 * float(h)), r1 = r.top + TruncInt(y1 * float(h));
    // The split column is worked out once per row before the parallel pass, which only reads it.
    for (int32_t row = r.top; row < r.bottom; ++row) {
        int32_t s;
        // A near-horizontal line (height difference up to 0.01) can't be interpolated by row. Rows
        // above r0 put the split at the right edge, so those rows come from the left picture. Rows
        // from r0 down put it at the left edge.
        if (std::fabs(y1 - y0) <= 0.01f) {
            s = row < r0 ? r.right : r.left;
        } else if (std::fabs(x1 - x0) <= 0.01f) {
            s = c0;
        } else {
            // t runs from 0 at r0 to 1 at r1 - 1 and extrapolates past both ends. Example: r0 =
            // 100, r1 = 201, c0 = 50, c1 = 150 give k = 1/100, so row 150 has t = 0.5 and split
            // 100. A line one row tall uses k = 1, so nothing divides by zero.
            const float k = (r1 - r0 - 1) <= 0 ? 1.0f : 1.0f / float(r1 - r0 - 1);
            const float t = float(row - r0) * k;
            s = TruncInt(float(c0) * (1.0f - t) + float(c1) * t);
        }
        // Clamping keeps an extrapolated split inside the letterbox.
        split[size_t(row)] = std::clamp(s, r.left, r.right - 1);
    }
    // The table has 65536 entries so the 16-bit luminance below indexes it directly. The
    // unstripped form keeps both band edges inclusive.
    const std::vector<uint8_t> band = BandTable(65536, level1, level2, bandMode, false);
    if (band.empty()) return 0;
    std::shared_ptr<const std::vector<uint16_t>> gammaTable;
    // The shared gamma table is fetched only when one side needs it. A null table means its
    // allocation failed.
    if (gammaA || gammaB) {
        gammaTable = DisplayGammaTable(MP_UI_GetGamma());
        if (!gammaTable) return 0;
    }
    const uint16_t* gamma = gammaTable ? gammaTable->data() : nullptr;
    const uint16_t* leftImg = swap ? B : A;
    const uint16_t* rightImg = swap ? A : B;
    const bool leftGamma = (swap ? gammaB : gammaA) != 0, rightGamma = (swap ? gammaA : gammaB) != 0;
    const int32_t rw = r.right - r.left, rh = r.bottom - r.top;
    ForRows(r.top, r.bottom, [&](int32_t ya, int32_t yb) {
        for (int32_t row = ya; row < yb; ++row) {
            // Nearest-sample row. The 64-bit product keeps Ih times the offset from overflowing,
            // and the min keeps the last view row inside the picture.
            const int32_t iy = std::min(Ih - 1, int32_t(int64_t(Ih) * (row - r.top) / rh));
            for (int32_t c = r.left; c < r.right; ++c) {
                const bool left = c < split[size_t(row)];
                const int32_t ix = std::min(Iw - 1, int32_t(int64_t(Iw) * (c - r.left) / rw));
                const uint16_t* s = (left ? leftImg : rightImg) + (size_t(iy) * size_t(Iw) + size_t(ix)) * 3;
                // (R + 2G + B) / 4 stays within 0..65535, since the largest sum is 4 x 65535, so
                // it is always a valid band index.
                const bool marked = band[(uint32_t(s[0]) + 2u * s[1] + s[2]) >> 2] != 0;
                uint32_t ch[3];
                const bool g = left ? leftGamma : rightGamma;
                // Each channel is optionally mapped through the gamma table, then reduced to 8
                // bits by dropping the low byte.
                for (int k = 0; k < 3; ++k) ch[k] = uint32_t(g ? gamma[s[k]] : s[k]) >> 8;
                // Marked pixels are inverted only on two diagonal families of period 4: c and row
                // equal mod 4, or c + row equal to 2 mod 4. This gives a crossed hatch with the
                // picture visible between the lines.
                if (marked && ((c & 3) == (row & 3) || ((c + row) & 3) == 2))
                    for (uint32_t& x : ch) x = 255 - x;
                // With colour off, the plain average of the three 8-bit channels is drawn as grey.
                dst[size_t(row) * size_t(Vw) + size_t(c)] =
                    colour ? Pixel(ch[0], ch[1], ch[2]) : Grey((ch[0] + ch[1] + ch[2]) / 3);
            }
        }
    });
    return 1;
}

// Draws an N by M strip in which column i is a grey ramp at level t. Ten tick columns stand out
// from the ramp. Columns whose level is in the band table are drawn as a diagonal hatch that
// shifts with phase. Returns 0 for a null buffer, a non-positive size or a failed table
// allocation, else 1.
int32_t MP_UI_MarkLuminanceBands(int32_t N, int32_t M, uint32_t* dst, float level1, float level2, int32_t mode,
                                 int32_t phase) {
    if (!dst || N < 1 || M < 1) return 0;
    const std::vector<uint8_t> band = BandTable(256, level1, level2, mode, true);
    if (band.empty()) return 0;
    for (int32_t i = 0; i < N; ++i) {
        // t runs from 0 to at most (N - 1) x 255 / N, just under 255, so it always indexes the
        // 256-entry table.
        const int32_t t = int32_t(int64_t(i) * 255 / N);
        // Mode 0 compresses the ramp into 63..126; other modes use t as it is.
        uint32_t u = mode == 0 ? uint32_t((t >> 2) + 63) : uint32_t(t);
        // Ticks sit at k x N / 11 for k = 1..10, never on the end columns. Example: N = 110 puts
        // ticks at columns 10, 20, ..., 100. Column 10 has t = 23 and tick level (303 - 23) >> 1 =
        // 140.
        if (i > 0 && i < N - 1)
            for (int k = 1; k <= 10; ++k)
                if (i == int32_t(int64_t(k) * N / 11)) u = uint32_t((303 - t) >> 1);
        // Inside a band, the hatch level mixes u with the inverted ramp in the ratio 176:80.
        // Example: t = u = 200 gives (35200 + 4400) >> 8 = 154.
        const uint32_t v = band[size_t(t)] ? (176 * u + 80 * uint32_t(255 - t)) >> 8 : u;
        for (int32_t j = 0; j < M; ++j) {
            // The double modulo keeps a in 0..5 even when phase is negative.
            const int32_t a = ((phase + j) % 6 + 6) % 6;
            // Two diagonals of period 6 running in opposite directions; stepping phase moves them
            // along the rows.
            const bool hatch = a == i % 6 || a == 5 - ((i + 1) % 6);
            dst[size_t(j) * size_t(N) + size_t(i)] = Grey(hatch ? v : u);
        }
    }
    return 1;
}

// Draws two pictures of any sizes into a Dw by Dh view. Both are sampled over the same window (x0,
// y0)-(x1, y1), given as fractions of each picture, so pictures of different resolution line up.
// Modes 0 and 1 overlay the two at a split column; modes 2 and above show them side by side.
// Returns MP_ZEROPOINTER for missing buffers, and 0 both for bad sizes and after drawing.
int32_t MP_UI_CalcCompareWindowView(const SCompareViewParams& p) {
    if (!p.dst || !p.imageA || !p.imageB) return MP_ZEROPOINTER;
    const int32_t Dw = p.dstWidth, Dh = p.dstHeight;
    if (Dw <= 0 || Dh <= 0 || p.widthA <= 0 || p.heightA <= 0 || p.widthB <= 0 || p.heightB <= 0) return 0;
    // Picture A is sampled bilinearly when bilinear is 1, shifted half a texel so texel centres
    // align and floored at 0. Otherwise the nearest texel is used, clamped to the picture.
    auto sampleA = [&](float x, float y, uint32_t* c) {
        if (p.bilinear == 1) {
            uint16_t r, g, b;
            MP_tex2D16intBilinearToShort(std::max(0.0f, x * float(p.widthA) - 0.5f), std::max(0.0f, y * float(p.heightA) - 0.5f),
                                         p.widthA, p.heightA, p.imageA, &r, &g, &b);
            c[0] = r, c[1] = g, c[2] = b;
        } else {
            const int32_t ix = std::clamp(TruncInt(x * float(p.widthA)), 0, p.widthA - 1);
            const int32_t iy = std::clamp(TruncInt(y * float(p.heightA)), 0, p.heightA - 1);
            const uint16_t* s = p.imageA + (size_t(iy) * size_t(p.widthA) + size_t(ix)) * 3;
            c[0] = s[0], c[1] = s[1], c[2] = s[2];
        }
    };
    // Picture B goes through the Limit samplers, which return ints. The clamp below brings their
    // results back to the 16-bit range, so both sides produce the same scale.
    auto sampleB = [&](float x, float y, uint32_t* c) {
        int32_t r, g, b;
        if (p.bilinear == 1)
            MP_tex2D16intBilinearLimitToInt(std::max(0.0f, x * float(p.widthB) - 0.5f),
                                            std::max(0.0f, y * float(p.heightB) - 0.5f), p.widthB, p.heightB, p.imageB,
                                            &r, &g, &b);
        else
            MP_tex2D16intNearestLimitToInt(x * float(p.widthB), y * float(p.heightB), p.widthB, p.heightB, p.imageB, &r,
                                           &g, &b);
        c[0] = uint32_t(std::clamp(r, 0, 65535)), c[1] = uint32_t(std::clamp(g, 0, 65535)),
        c[2] = uint32_t(std::clamp(b, 0, 65535));
    };
    ForRows(0, Dh, [&](int32_t ya, int32_t yb) {
        for (int32_t i = ya; i < yb; ++i) {
            // Row positions step linearly across the window; column positions depend on the mode
            // below.
            const float y = p.y0 + float(i) * (p.y1 - p.y0) / float(Dh);
            for (int32_t j = 0; j < Dw; ++j) {
                float x;
                bool showB;
                // In the overlay modes both pictures use the same x, so the split column only
                // chooses which one is visible. Mode 0 shows B left of split, mode 1 right of it.
                if (p.mode <= 1) {
                    x = p.x0 + float(j) * (p.x1 - p.x0) / float(Dw);
                    showB = p.mode == 0 ? j < p.split : j >= p.split;
                } else {
                    // In the side-by-side modes the right part restarts at x0 from column split,
                    // so both parts show the same region from its left edge. Example: Dw = 800,
                    // split = 400 and a window of 0..1 put x = 0 at columns 0 and 400. Mode 2
                    // shows B on the left, higher modes on the right.
                    const bool leftPart = j < p.split;
                    x = leftPart ? p.x0 + float(j) * (p.x1 - p.x0) / float(Dw)
                                 : p.x0 + float(j - p.split) * (p.x1 - p.x0) / float(Dw);
                    showB = p.mode == 2 ? leftPart : !leftPart;
                }
                uint32_t c[3];
                if (showB) sampleB(x, y, c);
                else sampleA(x, y, c);
                // Channels are reduced to 8 bits by dropping the low byte.
                p.dst[size_t(i) * size_t(Dw) + size_t(j)] = Pixel(c[0] >> 8, c[1] >> 8, c[2] >> 8);
            }
        }
    });
    return 0;
}

namespace {

// A position in panorama pixel coordinates, not clamped.
struct PanoPoint {
    float x, y;
};

// Maps view pixel (c, r) to a point in an equirectangular panorama of Pw by Ph. The row gives X
// within +-0.5 / zoom and the column gives Y within +-1 / zoom, with a fixed forward component of
// 0.7. The resulting ray is turned by yaw and pitch. Longitude from atan2 puts x in [0, Pw), and
// latitude from asin puts y in [0, Ph]. A larger zoom narrows the field of view.
PanoPoint Project(float yaw, float pitch, float zoom, int32_t c, int32_t r, int32_t W, int32_t H, int32_t Pw, int32_t Ph) {
    const float X = -0.5f / zoom + (float(r) / float(H)) * (1.0f / zoom);
    const float Y = -1.0f / zoom + (float(c) / float(W)) * (2.0f / zoom);
    const float sa = std::sin(yaw), ca = std::cos(yaw), sb = std::sin(pitch), cb = std::cos(pitch);
    const float v1 = X * sa * sb + Y * ca - 0.7f * sa * cb;
    const float v2 = -X * cb - 0.7f * sb;
    const float v3 = -X * ca * sb + Y * sa + 0.7f * ca * cb;
    const float len = std::sqrt(v1 * v1 + v2 * v2 + v3 * v3);
    const float pi = 3.14159265f;
    PanoPoint p;
    p.x = float(Pw) * (0.5f - std::atan2(v3, v1) / (2.0f * pi));
    // The clamp stops rounding from pushing v2 / len past +-1, which would make asin return NaN. A
    // zero-length ray maps to the middle row.
    p.y = float(Ph) * (0.5f - std::asin(std::clamp(len > 0.0f ? v2 / len : 0.0f, -1.0f, 1.0f)) / pi);
    return p;
}

}  // namespace

// Renders a W by H view of a 16-bit equirectangular panorama into dst, with a row stride of stride
// pixels, every pixel opaque. It returns without drawing for missing buffers, non-positive sizes
// or a stride below W. It also returns for a zoom that is not a positive finite number, or a
// non-finite angle.
void MP_UI_CalcPanoramaView(float yaw, float pitch, float zoom, int32_t W, int32_t H, int32_t stride, int32_t Pw,
                            int32_t Ph, const uint16_t* pano, uint32_t* dst) {
    if (!pano || !dst || W <= 0 || H <= 0 || Pw <= 0 || Ph <= 0 || stride < W) return;
    if (!(zoom > 0.0f) || !std::isfinite(zoom) || !std::isfinite(yaw) || !std::isfinite(pitch)) return;
    // Block size in pixels. Larger blocks for wide views mean fewer exact projections.
    const int32_t Bk = W < 1600 ? 16 : 32;
    // Packs 8-bit channels as opaque ARGB at (c, r), using the caller's stride.
    auto write = [&](int32_t c, int32_t r, uint32_t R, uint32_t G, uint32_t B) {
        dst[size_t(r) * size_t(stride) + size_t(c)] = 0xFF000000u | (R << 16) | (G << 8) | B;
    };
    // Blocks of rows in stripes; each block either interpolates its corners' positions or,
    // across the seam or near a pole, projects every pixel exactly.
    const int32_t blockRows = (H + Bk - 1) / Bk;
    // The stripes are split over block rows, so each task owns whole blocks.
    ForRows(0, blockRows, [&](int32_t b0, int32_t b1) {
        for (int32_t by = b0; by < b1; ++by)
            for (int32_t bx = 0; bx * Bk < W; ++bx) {
                const int32_t c0 = bx * Bk, r0 = by * Bk;
                const int32_t c1 = std::min(W, c0 + Bk), r1 = std::min(H, r0 + Bk);
                const PanoPoint p00 = Project(yaw, pitch, zoom, c0, r0, W, H, Pw, Ph);
                // Corners are projected a full block step apart even for a clipped block at the
                // right or bottom edge, so interpolation there uses the full block's spacing.
                const PanoPoint p10 = Project(yaw, pitch, zoom, c0 + Bk, r0, W, H, Pw, Ph);
                const PanoPoint p01 = Project(yaw, pitch, zoom, c0, r0 + Bk, W, H, Pw, Ph);
                const PanoPoint p11 = Project(yaw, pitch, zoom, c0 + Bk, r0 + Bk, W, H, Pw, Ph);
                const float minX = std::min({p00.x, p10.x, p01.x, p11.x}), maxX = std::max({p00.x, p10.x, p01.x, p11.x});
                // A horizontal spread of half the panorama width or more means the block straddles
                // the seam where x wraps. Interpolating across it would sweep through the whole
                // panorama.
                bool smooth = maxX - minX < float(Pw) / 2.0f;
                // Any corner in the top or bottom 5% of rows, near a pole where longitude changes
                // fast, sends the block to exact projection.
                for (const PanoPoint& q : {p00, p10, p01, p11})
                    smooth = smooth && q.y > 0.05f * float(Ph) && q.y < 0.95f * float(Ph);
                for (int32_t r = r0; r < r1; ++r) {
                    const float fy = float(r - r0) / float(Bk);
                    // Left and right edge positions are interpolated down the block, then across
                    // it for each column: a bilinear interpolation of the four corners.
                    const float lx = p00.x + (p01.x - p00.x) * fy, ly = p00.y + (p01.y - p00.y) * fy;
                    const float rx = p10.x + (p11.x - p10.x) * fy, ry = p10.y + (p11.y - p10.y) * fy;
                    for (int32_t c = c0; c < c1; ++c) {
                        if (smooth) {
                            const float fx = float(c - c0) / float(Bk);
                            // The nearest sample is clamped, so interpolation that lands slightly
                            // past the panorama stays inside it.
                            const int32_t ix = std::clamp(TruncInt(lx + (rx - lx) * fx), 0, Pw - 1);
                            const int32_t iy = std::clamp(TruncInt(ly + (ry - ly) * fx), 0, Ph - 1);
                            const uint16_t* s = pano + (size_t(iy) * size_t(Pw) + size_t(ix)) * 3;
                            write(c, r, s[0] >> 8, s[1] >> 8, s[2] >> 8);
                        } else {
                            const PanoPoint q = Project(yaw, pitch, zoom, c, r, W, H, Pw, Ph);
                            const MP_Float3 s = MP_tex2D16intNearestSeemless(q.x, q.y, Pw, Ph, pano);
                            // back scales a float channel by 65535, clamps it to the 16-bit range
                            // and drops it to 8 bits. It treats the sampler's result as a fraction
                            // of full scale.
                            auto back = [](float v) { return uint32_t(std::clamp(TruncInt(65535.0f * v), 0, 65535)) >> 8; };
                            write(c, r, back(s.x), back(s.y), back(s.z));
                        }
                    }
                }
            }
    });
}

// Draws a picture letterboxed into a Vw by Vh view, overlaid with the opacity of the geometry
// described by the float sets, at the given strength. Returns 0 while a calculation is running,
// for missing buffers or for a non-positive view, and 1 otherwise.
int32_t MP_UI_CalcGeometryView(int32_t Vw, int32_t Vh, uint32_t* dst, int32_t Iw, int32_t Ih, const uint16_t* picture,
                               const float* sets, int32_t floatCount, float strength) {
    if (MP_UI_GetCalculationRunning() || !dst || !picture || Vw <= 0 || Vh <= 0) return 0;
    const MP_LetterboxRect r = MP_CalcLetterboxRect(Vw, Vh, Iw, Ih);
    FillLetterboxBorder(dst, Vw, Vh, r, Background());
    if (r.Empty()) return 1;
    const int32_t iw = r.right - r.left, ih = r.bottom - r.top;
    // The geometry tables are engine-wide: prepared and read under the engine lock.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // The lock is held for the whole drawing, row workers included. At most MP_MAX_PARAMETERSETS
    // floats are copied from the start of record.p[0]; the rest of the record stays
    // zero-initialised.
    MP_Params record{};
    const int32_t n = std::clamp(floatCount, 0, MP_MAX_PARAMETERSETS);
    if (sets && n > 0) std::copy(sets, sets + n, record.p[0]);
    const bool haveSets = sets && n > 0;
    // The geometry is prepared for the letterbox size, because the opacity below is queried in
    // letterbox coordinates.
    if (haveSets) MP_PrepareGeometry(iw, ih, 0, &record);
    // Strength becomes a weight of 0..256; a NaN or infinite strength counts as 0.
    const int32_t s = TruncInt(256.0f * (std::isfinite(strength) ? std::clamp(strength, 0.0f, 1.0f) : 0.0f));
    ForRows(r.top, r.bottom, [&](int32_t ya, int32_t yb) {
        for (int32_t y = ya; y < yb; ++y)
            for (int32_t x = r.left; x < r.right; ++x) {
                const int32_t cx = x - r.left, cy = y - r.top;
                int32_t c[3];
                // The bilinear sample is spread over iw + 1 so the last letterbox column stays
                // inside the picture.
                MP_tex2D16intBilinearToInt(float(cx) * float(Iw) / float(iw + 1), float(cy) * float(Ih) / float(ih + 1), Iw,
                                           Ih, picture, &c[0], &c[1], &c[2]);
                uint32_t out[3];
                if (!haveSets) {
                    // Without sets, the picture is shown at full brightness.
                    for (int k = 0; k < 3; ++k) out[k] = uint32_t(std::clamp(c[k], 0, 65535)) >> 8;
                } else if (record.geometry_needed > 0) {
                    // The opacity is scaled to 16 bits so it mixes with the 16-bit channels.
                    const int64_t o = TruncInt(65535.0f * MP_calcGeometryMethodOpacity(cx, cy, iw, ih, 0, &record));
                    for (int k = 0; k < 3; ++k)
                        out[k] = uint32_t(std::clamp<int64_t>((s * o + (256 - s) * int64_t(c[k])) >> 17, 0, 255));
                } else {
                    // When no geometry is needed, the picture alone is drawn, dimmed by the weight
                    // left over from strength and halved.
                    for (int k = 0; k < 3; ++k) out[k] = uint32_t(std::clamp<int64_t>(((256 - s) * int64_t(c[k])) >> 17, 0, 255));
                }
                dst[size_t(y) * size_t(Vw) + size_t(x)] = Pixel(out[0], out[1], out[2]);
            }
    });
    return 1;
}

// Draws a crossfade of two Sw by Sh frames, A and B, into a Vw by Vh view, optionally shaded by
// their per-pixel weights. Returns MP_ZEROPOINTER for a missing buffer, and 0 both for bad sizes
// and after drawing.
int32_t MP_UI_CalcSequenceFrameView(int32_t Sw, int32_t Sh, const uint16_t* A, const uint16_t* wA, const int16_t* aA,
                                    const uint16_t* B, const uint16_t* wB, const int16_t* aB, int32_t Vw, int32_t Vh,
                                    uint32_t* dst, float crossfade, float light, int32_t mode, int32_t smooth) {
    if (!A || !wA || !aA || !B || !wB || !aB || !dst) return MP_ZEROPOINTER;
    if (Sw <= 0 || Sh <= 0 || Vw <= 0 || Vh <= 0) return 0;
    float cf = std::isfinite(crossfade) ? std::clamp(crossfade, 0.0f, 1.0f) : 0.0f;
    // Without smooth, the crossfade snaps to whichever frame is nearer; exactly 0.5 goes to B.
    if (smooth != 1) cf = cf >= 0.5f ? 1.0f : 0.0f;
    // d is B's share out of 256 and e the shading amount out of 255; non-finite inputs count as 0.
    const int64_t d = TruncInt(cf * 256.0f);
    const int64_t e = TruncInt((std::isfinite(light) ? std::clamp(light, 0.0f, 1.0f) : 0.0f) * 255.0f);
    const int16_t* adj = MP_GetWeightAdjustmentTable();
    // The background colour with the low bit of each channel cleared.
    const uint32_t bg = uint32_t(MP_UI_GetBackgroundColor()) & 0xFEFEFEu;
    ForRows(0, Vh, [&](int32_t ya, int32_t yb) {
        for (int32_t i = ya; i < yb; ++i)
            for (int32_t j = 0; j < Vw; ++j) {
                // Nearest source pixel. The 64-bit product keeps j x Sw from overflowing.
                const size_t sx = size_t(std::min<int64_t>(Sw - 1, int64_t(j) * Sw / Vw));
                const size_t sy = size_t(std::min<int64_t>(Sh - 1, int64_t(Sh) * i / Vh));
                const size_t k = sy * size_t(Sw) + sx;
                // The weight plus twice the adjustment looked up for this pixel. Adding 32768
                // turns the signed adjustment into a table index, as in the grey map view.
                const int64_t wa = int64_t(wA[k]) + 2 * adj[int32_t(aA[k]) + 32768];
                const int64_t wb = int64_t(wB[k]) + 2 * adj[int32_t(aB[k]) + 32768];
                // Negative weights count as 0. Dividing the crossfaded weight by 2^16 lands it
                // near 0..256, so m acts as a mask fraction out of 256.
                const int64_t m = (std::max<int64_t>(wb, 0) * d + std::max<int64_t>(wa, 0) * (256 - d)) >> 16;
                // Mode 1 shades the whole view as a light map, mode 2 only its right half; other
                // modes use the background mask.
                const bool lightMap = mode == 1 || (mode == 2 && j >= Vw / 2);
                uint32_t out[3];
                for (int c = 0; c < 3; ++c) {
                    const int64_t col = (int64_t(A[k * 3 + c]) * (256 - d) + int64_t(B[k * 3 + c]) * d) >> 8;
                    int64_t o;
                    if (!lightMap) {
                        const int64_t ch = (bg >> (16 - 8 * c)) & 255;
                        // An 8-pixel checkerboard: alternating cells use the background channel at
                        // full or half strength, lifted to 16 bits.
                        const bool full = ((j >> 3) & 1) == ((i >> 3) & 1);
                        const int64_t g = full ? ch << 8 : ch << 7;
                        // Mixes the frame with the checkerboard by the weight; a pixel of weight 0
                        // shows pure background.
                        const int64_t masked = (col * m + g * (256 - m)) >> 8;
                        // Blends the plain and masked colour by e. The shift by 16 removes both
                        // the 8-bit weight and the low byte, so with e = 0 the result is the plain
                        // crossfade, col >> 8.
                        o = ((256 - e) * col + e * masked) >> 16;
                    } else {
                        // In the light map, the weight times 1.5 scales the colour, so full weight
                        // brightens it.
                        const int64_t kk = (m * 3) >> 1;
                        o = ((256 - e) * col + e * ((kk * col) >> 8));
                        // Any value at or above 2^24 would exceed 255 after the shift, so it
                        // saturates.
                        o = o >= (int64_t(1) << 24) ? 255 : o >> 16;
                    }
                    out[c] = uint32_t(std::clamp<int64_t>(o, 0, 255));
                }
                dst[size_t(i) * size_t(Vw) + size_t(j)] = Pixel(out[0], out[1], out[2]);
            }
    });
    return 0;
}

// Darkens picture pixels around the text of a mask placed at (originX, originY), within 5 pixels
// of the box [x0, x1] x [y0, y1]. Each pixel that is not itself text is scaled by the share of
// non-text mask samples in the 11 by 11 window around it. Text pixels are skipped and keep their
// value. Only the first channel of the mask is tested.
void MP_MT_ShadeAroundMask(uint16_t* picture, const uint16_t* mask, int32_t pictureWidth, int32_t maskWidth,
                           int32_t maskHeight, int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t originX,
                           int32_t limitX, int32_t originY, int32_t limitY) {
    if (!picture || !mask || pictureWidth <= 0 || maskWidth <= 0 || maskHeight <= 0) return;
    // The limits are the last column and row shaded; never past the mask's own area (the crop the
    // mask covers), so a limit one past the end cannot reach the row below the picture.
    limitX = std::min(limitX, originX + maskWidth - 1);
    limitY = std::min(limitY, originY + maskHeight - 1);
    // The shaded area is the box widened by 5 pixels on each side, then clamped to the origin and
    // limits.
    const int32_t gx0 = std::clamp(x0 - 5, originX, limitX), gx1 = std::clamp(x1 + 5, originX, limitX);
    const int32_t gy0 = std::clamp(y0 - 5, originY, limitY), gy1 = std::clamp(y1 + 5, originY, limitY);
    auto text = [&](int32_t mx, int32_t my) { return mask[(size_t(my) * size_t(maskWidth) + size_t(mx)) * 3] != 0; };
    // The end row is exclusive, hence gy1 + 1, taken in 64 bits so it can't overflow.
    ForRows(gy0, int64_t(gy1) + 1, [&](int32_t ya, int32_t yb) {
        for (int32_t y = ya; y < yb; ++y)
            for (int32_t x = gx0; x <= gx1; ++x) {
                const int32_t mx = x - originX, my = y - originY;
                // Pixels left of or above the picture, or past its width, are skipped.
                if (x < 0 || y < 0 || x >= pictureWidth) continue;
                if (mx >= 0 && my >= 0 && mx < maskWidth && my < maskHeight && text(mx, my)) continue;
                int64_t n = 0, a = 0;
                // Window samples outside the mask are left out of both counts, so a pixel near the
                // mask's edge is judged only on the samples it has.
                for (int32_t wy = my - 5; wy <= my + 5; ++wy)
                    for (int32_t wx = mx - 5; wx <= mx + 5; ++wx) {
                        if (wx < 0 || wy < 0 || wx >= maskWidth || wy >= maskHeight) continue;
                        ++a;
                        n += text(wx, wy) ? 1 : 0;
                    }
                if (a == 0) continue;  // a window with no samples leaves the pixel alone
                // Example: 121 samples of which 30 are text give f = 256 x 91 / 121 = 192, so each
                // channel is scaled to 3/4.
                const int64_t f = (256 * (a - n)) / a;
                uint16_t* p = picture + (size_t(y) * size_t(pictureWidth) + size_t(x)) * 3;
                for (int c = 0; c < 3; ++c) p[c] = uint16_t((int64_t(p[c]) * f) >> 8);
            }
    });
}
