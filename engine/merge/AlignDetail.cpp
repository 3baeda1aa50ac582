// Detail alignment: a grid of control points over the picture; each point looks for the small
// shift at which a diamond patch of the master's threshold bitmap around it matches the
// picture's bitmap best (border points only along the border), the displacement field is
// smoothed, and the picture is warped piecewise-affinely, two triangles per grid cell.
#include <algorithm>
#include <cfloat>
#include <vector>

#include "engine/blocks/Sampler.h"
#include "engine/merge/AlignInternal.h"

using namespace mp_align;

namespace {

// Upper limit on grid points per side. The grid tables are always 101 x 101, whatever v is, so
// GridRecord::At can use a fixed stride.
constexpr int kMaxPoints = 101;
// Upper limit on the patch radius. It sets the size of the patch buffer, 129 x 129 bytes.
constexpr int kMaxPatch = 64;

// Grid records: v points per side, positions of point (i, j) at [j * 101 + i]. They live on the
// heap (two tables of 101 x 101 points each are too large for a worker thread's stack).
struct GridRecord {
    int v = 2;
    float cellW = 0.0f, cellH = 0.0f;
    std::vector<float> x, y;
    // Fills the whole 101 x 101 table and then spreads v points evenly over each axis, with y held
    // to h-1 (h = 80, v = 3 gives rows 0, 40, 79). cellW and cellH are w / v and h / v, and they
    // later bound the search radius. Returns false only when allocation fails. v must be at least
    // 2 because of the division by v - 1.
    bool Init(int points, int32_t w, int32_t h) {
        v = points;
        cellW = float(w) / float(v);
        cellH = float(h) / float(v);
        try {
            x.assign(size_t(kMaxPoints) * kMaxPoints, 0.0f);
            y.assign(size_t(kMaxPoints) * kMaxPoints, 0.0f);
        } catch (const std::bad_alloc&) {
            return false;
        }
        for (int j = 0; j < v; ++j)
            for (int i = 0; i < v; ++i) {
                x[At(i, j)] = float(i) * float(w) / float(v - 1);
                y[At(i, j)] = std::min(float(h - 1), float(j) * float(h) / float(v - 1));
            }
        return true;
    }
    // Row-major index with the fixed stride kMaxPoints, not v.
    static size_t At(int i, int j) { return size_t(j) * kMaxPoints + size_t(i); }
};

// One triangle corner: where the pixel lands (starting grid) and where it is read from (displaced
// grid).
struct Corner {
    float dx, dy;  // destination position (starting grid)
    float sx, sy;  // source position (displaced grid)
};

// Bilinear or nearest sample of the source at (px, py) into o; false when the position's
// truncation lies outside the picture.
inline void WritePixel(int interpolation, const uint16_t* src, int32_t w, int32_t h, float px,
                       float py, uint16_t* o) {
    if (interpolation >= 1) {
        MP_tex2D16intBilinearWeighted(px, py, w, h, src, o, o + 1, o + 2);
        return;
    }
    // In nearest mode, positions outside the picture read the nearest edge pixel, because of the
    // clamping.
    const int32_t ix = TruncClamp(px, 0, w - 1), iy = TruncClamp(py, 0, h - 1);
    const uint16_t* s = src + (size_t(iy) * size_t(w) + size_t(ix)) * 3;
    o[0] = s[0];
    o[1] = s[1];
    o[2] = s[2];
}

// Warps one triangle: for each destination row between the top and bottom corner, the two edges
// give the destination span and the source positions at its ends; the source moves linearly
// along the span.
void WarpTriangle(Corner c[3], int interpolation, const uint16_t* src, uint16_t* dst, int32_t w,
                  int32_t h) {
    // Sorting by destination y gives the top, middle and bottom corners. Each row then uses the
    // long edge top-bot on one side and one of the two short edges on the other.
    std::sort(c, c + 3, [](const Corner& a, const Corner& b) { return a.dy < b.dy; });
    const Corner& top = c[0];
    const Corner& mid = c[1];
    const Corner& bot = c[2];
    const float height = bot.dy - top.dy;
    if (!(height > 0.0f)) return;  // a flat triangle covers no row
    // Interpolates destination x and source position at row y along edge a-b. A zero-height edge
    // gives a's values.
    auto along = [](const Corner& a, const Corner& b, float y, float* dx, float* sx, float* sy) {
        const float span = b.dy - a.dy;
        const float t = span > 0.0f ? (y - a.dy) / span : 0.0f;
        *dx = a.dx + t * (b.dx - a.dx);
        *sx = a.sx + t * (b.sx - a.sx);
        *sy = a.sy + t * (b.sy - a.sy);
    };
    // Truncation into -1..h lets rows wholly above or below the picture drop out of the loop
    // range.
    const int32_t yStart = TruncClamp(top.dy, -1, h), yEnd = TruncClamp(bot.dy, -1, h);
    for (int32_t y = std::max(0, yStart); y <= std::min(h - 1, yEnd); ++y) {
        // Clamping to the triangle's own y range avoids extrapolation. For top.dy = 3.6 the first
        // row is 3, and it is interpolated at 3.6.
        const float fy = std::clamp(float(y), top.dy, bot.dy);
        float lx, lsx, lsy, rx, rsx, rsy;
        along(top, bot, fy, &lx, &lsx, &lsy);
        // Rows above the middle corner use the upper short edge, the rest use the lower one.
        if (fy < mid.dy)
            along(top, mid, fy, &rx, &rsx, &rsy);
        else
            along(mid, bot, fy, &rx, &rsx, &rsy);
        // Puts the span in left-to-right order and swaps its source ends with it.
        if (rx < lx) {
            std::swap(lx, rx);
            std::swap(lsx, rsx);
            std::swap(lsy, rsy);
        }
        const float spanX = rx - lx;
        // Source movement per destination pixel. A zero-width span gives a step of 0, so a single
        // pixel is written.
        const float stepX = spanX > 0.0f ? (rsx - lsx) / spanX : 0.0f;
        const float stepY = spanX > 0.0f ? (rsy - lsy) / spanX : 0.0f;
        const int32_t x0 = TruncClamp(lx, 0, w - 1);
        const int32_t x1 = std::min(TruncClamp(rx, 0, w - 1), w - 1);
        // Moves the source start back to column x0. For lx = 10.4, x0 = 10 and frac = 0.4, so px =
        // lsx - 0.4 * stepX.
        const float frac = lx - float(x0);
        float px = lsx - frac * stepX, py = lsy - frac * stepY;
        int32_t firstRow;
        // Only the span's starting source row is tested. Later pixels rely on WritePixel's
        // clamping.
        if (!TruncInside(py, h, &firstRow)) continue;  // segment's source row outside
        uint16_t* d = dst + size_t(y) * size_t(w) * 3;
        // Inclusive of x1, so both span ends are written.
        for (int32_t x = x0; x <= x1; ++x, px += stepX, py += stepY)
            WritePixel(interpolation, src, w, h, px, py, d + 3 * size_t(x));
    }
}

struct WarpJob {
    const GridRecord* start;
    const GridRecord* moved;
    int interpolation;
    int32_t w, h;
    const uint16_t* src;
    uint16_t* dst;
};

}  // namespace

MP_AlignDetailLayout MP_AlignDetailGetLayout(int32_t width, int32_t height, float patchFactor,
                                             float searchFactor, float gridCell,
                                             float acceptance) {
    MP_AlignDetailLayout l;
    // Non-finite factors count as 0.
    const float d = std::isfinite(patchFactor) ? std::clamp(patchFactor, 0.0f, 10.0f) : 0.0f;
    const float e = std::isfinite(searchFactor) ? std::clamp(searchFactor, 0.0f, 100.0f) : 0.0f;
    // 10 at patch factor 0, 64 from factor 1 upward.
    l.patchRadius = std::min(kMaxPatch, 10 + int(54.0f * d));
    // Grows with picture size: 4000 x 3000 at search factor 1 gives 4 + trunc(7000 * 0.005) = 39.
    l.searchLimit = 4 + TruncClamp(double(int64_t(width) + height) * 0.005 * double(e), 0, 1 << 20);
    float g = std::isfinite(acceptance) ? acceptance : 0.8f;
    // Acceptance is kept in [0.8, 1). Non-finite input counts as 0.8.
    if (g < 0.8f) g = 0.8f;
    if (g >= 1.0f) g = std::nextafter(1.0f, 0.0f);
    l.acceptance = g;
    // v = trunc(sqrt(w * h / f^2 + 1)), the division in integers, limited to 2..101.
    const int64_t f = int64_t(std::isfinite(gridCell) ? std::clamp(gridCell, 1.0f, 1e6f) : 10.0f);
    const int64_t q = (int64_t(width) * int64_t(height)) / std::max<int64_t>(1, f * f);
    // Worked example: 4000 x 3000 with f = 100 gives q = 1200 and trunc(sqrt(1201)) = 34 points.
    // With f = 10 the result 346 is held to 101.
    l.points = std::clamp(int(std::sqrt(double(q + 1))), 2, kMaxPoints);
    return l;
}

int AlignDetail(int group, void* work, const void* owner, uint16_t* picture, int32_t width,
                int32_t height, int interpolation, float patchFactor, float searchFactor,
                float gridCell, float acceptance, float* before, float* after,
                const uint8_t* reference) {
    const double stamp = MP_GetTimeStamp();
    const char* const kLog = "AlignDetail %f -> %f | Time:%9.2f ms \r\n";
    // Outputs are zeroed first so that every early return leaves defined values.
    if (before) *before = 0.0f;
    if (after) *after = 0.0f;
    if (!owner || !picture || !after || !SizeOk(width, height)) return MP_ALIGN_NOPICTURE;
    const MP_AlignDetailLayout lay =
        MP_AlignDetailGetLayout(width, height, patchFactor, searchFactor, gridCell, acceptance);
    WorkBuffers buf;
    float vBefore = 0.0f, vAfter = 0.0f;
    // Every path from here on leaves through finish, which writes both agreements and logs them
    // with the elapsed time.
    auto finish = [&](int code) {
        if (before) *before = vBefore;
        *after = vAfter;
        LogResult(kLog, vBefore, vAfter, stamp);
        return code;
    };
    if (!reference || !buf.Take(work, width, height)) return finish(MP_ALIGN_NOBUFFER);
    if (!BuildBlurred(group, picture, buf.bitmap, buf.scratch, width, height, false))
        return finish(Stopped() ? MP_ALIGN_STOPPED : MP_ALIGN_FLAT);
    if (Stopped()) return finish(MP_ALIGN_STOPPED);  // the bitmap may be incomplete
    const uint8_t* bmp = buf.bitmap;
    vBefore = MP_CalcMTBEqualitySampled(reference, bmp, width, height);
    if (before) *before = vBefore;
    // The picture already agrees well enough with the master, so it is left unchanged.
    if (vBefore >= MP_def_pic_percentil_for_equal) return finish(MP_ALIGN_ALREADY);

    // Both grids start regular, so a point whose search finds nothing better keeps a zero
    // displacement.
    GridRecord start, moved;
    if (!start.Init(lay.points, width, height) || !moved.Init(lay.points, width, height))
        return finish(MP_ALIGN_NOBUFFER);
    const int v = lay.points;
    const int P = lay.patchRadius;

    // Sample plan: rows -P, -P+4, ... P; in row r columns -h_r, -h_r+4, ... h_r, h_r = P - |r|.
    int64_t T = 0;
    // T is the number of samples in the diamond plan. For P = 10 the rows have half-widths 0, 4,
    // 8, 8, 4, 0, which give 1 + 3 + 5 + 5 + 3 + 1 = 18 samples.
    for (int r = -P; r <= P; r += 4) T += ((2 * (P - std::abs(r)) + 1) >> 2) + 1;

    // A shift must match more than N0 samples to be taken. With T = 18 and acceptance 0.8, N0 = 14
    // and M = 4. Once M misses are counted, at most N0 matches remain possible, so scoring can
    // stop early without losing a winner.
    const int64_t N0 = int64_t(double(T) * double(lay.acceptance));
    const int64_t M = T - N0;

    std::vector<uint8_t> patch(size_t(2 * kMaxPatch + 1) * size_t(2 * kMaxPatch + 1));
    const int side = 2 * P + 1;
    // Reads clamp to the picture, so patches and screens near the border repeat edge bytes.
    auto at = [&](const uint8_t* b, int32_t x, int32_t y) {
        return b[size_t(Clamp(y, 0, height - 1)) * size_t(width) + size_t(Clamp(x, 0, width - 1))];
    };
    // Number of consecutive search rows without a gain that are tolerated before a point's search
    // ends.
    const int patience = std::max(0, MP_align_detail_count);

    for (int j = 0; j < v; ++j) {
        if (Stopped()) return finish(MP_ALIGN_STOPPED);
        for (int i = 0; i < v; ++i) {
            const int32_t x = TruncClamp(start.x[GridRecord::At(i, j)], 0, width - 1);
            const int32_t y = TruncClamp(start.y[GridRecord::At(i, j)], 0, height - 1);
            // Only the plan's rows are copied, but each copied row is copied in full.
            for (int r = -P; r <= P; r += 4)  // only the plan's rows are read
                for (int c = -P; c <= P; ++c)
                    patch[size_t(r + P) * size_t(side) + size_t(c + P)] = at(reference, x + c, y + r);
            // The radius is the smaller of the search limit and a quarter cell. A 100-pixel cell
            // and a limit of 39 give 25.
            int32_t Rx = std::min(lay.searchLimit, TruncClamp(start.cellW * 0.25f, 0, 1 << 20));
            int32_t Ry = std::min(lay.searchLimit, TruncClamp(start.cellH * 0.25f, 0, 1 << 20));
            // Points in the top and bottom rows move only sideways, and points in the outer
            // columns only vertically. The corners never move, so the frame's outline stays on the
            // picture's border.
            if (j == 0 || j == v - 1) Ry = 0;
            if (i == 0 || i == v - 1) Rx = 0;
            // The search ends early once every sample of the plan matches (best == T).
            int64_t best = N0, lastBest = -1;
            int counter = 0;
            for (int32_t ky = 0; ky <= 2 * Ry && best < T; ++ky) {
                const int32_t dy = Zigzag(ky);
                // Offsets that would put the point's centre outside the picture are skipped.
                if (y + dy < 0 || y + dy > height - 1) continue;
                for (int32_t kx = 0; kx <= 2 * Rx && best < T; ++kx) {
                    const int32_t dx = Zigzag(kx);
                    if (x + dx < 0 || x + dx > width - 1) continue;
                    const int32_t px = x + dx, py = y + dy;
                    // Quick screen by five pixels.
                    if (at(reference, x, y - 2) != at(bmp, px, py - 2) ||
                        at(reference, x - 2, y) != at(bmp, px - 2, py) ||
                        at(reference, x, y) != at(bmp, px, py) ||
                        at(reference, x + 2, y) != at(bmp, px + 2, py) ||
                        at(reference, x, y + 2) != at(bmp, px, py + 2))
                        continue;
                    // The count stops between rows once the misses reach M. A cut-off score cannot
                    // exceed N0, so it is never taken.
                    int64_t equal = 0, miss = 0;
                    for (int r = -P; r <= P && miss < M; r += 4) {
                        const int hr = P - std::abs(r);
                        const uint8_t* prow = patch.data() + size_t(r + P) * size_t(side);
                        for (int c = -hr; c <= hr; c += 4) {
                            if (prow[c + P] == at(bmp, px + c, py + r))
                                ++equal;
                            else
                                ++miss;
                        }
                    }
                    // Strict comparison, so on ties the offset visited first is kept.
                    if (equal > best) {
                        best = equal;
                        moved.x[GridRecord::At(i, j)] = start.x[GridRecord::At(i, j)] + float(dx);
                        moved.y[GridRecord::At(i, j)] = start.y[GridRecord::At(i, j)] + float(dy);
                    }
                }
                // Counts search rows in which best did not change. lastBest starts at -1, so the
                // first row always resets the counter. With patience 2, the third unchanged row
                // ends the search.
                if (best == lastBest) {
                    if (++counter > patience) break;
                } else {
                    counter = 0;
                    lastBest = best;
                }
            }
        }
    }

    // Smoothing of the inner points: 1-2-1 / 2-8-2 / 1-2-1 weights times 0.05 over the
    // displacements of a copy taken before smoothing.
    if (MP_GetAlignDetailSmoothing() && v > 2) {
        // The smoothing reads from a copy, so each point is averaged over unsmoothed neighbours.
        GridRecord copy;
        try {
            copy = moved;
        } catch (const std::bad_alloc&) {
            return finish(MP_ALIGN_NOBUFFER);
        }
        // The weights sum to 20, and 20 times 0.05 is 1. The result is a weighted mean of the
        // displacements, with the centre weighing 40 percent.
        static const int kW[3][3] = {{1, 2, 1}, {2, 8, 2}, {1, 2, 1}};
        // Only inner points are smoothed. Border points keep their search result.
        for (int j = 1; j <= v - 2; ++j)
            for (int i = 1; i <= v - 2; ++i) {
                float sx = 0.0f, sy = 0.0f;
                for (int b = -1; b <= 1; ++b)
                    for (int a = -1; a <= 1; ++a) {
                        const size_t k = GridRecord::At(i + a, j + b);
                        sx += float(kW[b + 1][a + 1]) * (copy.x[k] - start.x[k]);
                        sy += float(kW[b + 1][a + 1]) * (copy.y[k] - start.y[k]);
                    }
                const size_t k = GridRecord::At(i, j);
                moved.x[k] = start.x[k] + 0.05f * sx;
                moved.y[k] = start.y[k] + 0.05f * sy;
            }
    }

    // Warp: the destination corners are the starting grid, the source corners the displaced one.
    MP_MT_CopyRGB48(Workers(), group, width, height, picture, buf.copy);
    // Each cell is cut along its diagonal (i, j)-(i+1, j+1) into two triangles.
    for (int j = 0; j + 1 < v; ++j)
        for (int i = 0; i + 1 < v; ++i) {
            const int tri[2][3][2] = {{{i, j}, {i + 1, j}, {i + 1, j + 1}},
                                      {{i, j}, {i, j + 1}, {i + 1, j + 1}}};
            for (const auto& t : tri) {
                Corner c[3];
                bool still = true;
                for (int k = 0; k < 3; ++k) {
                    const size_t n = GridRecord::At(t[k][0], t[k][1]);
                    c[k] = {start.x[n], start.y[n], moved.x[n], moved.y[n]};
                    still = still && c[k].sx == c[k].dx && c[k].sy == c[k].dy;
                }
                // Reads from the untouched picture and writes into the copy. Triangles whose
                // corners did not move keep the copied pixels.
                if (!still) WarpTriangle(c, interpolation, picture, buf.copy, width, height);
            }
        }

    // A new bitmap of the warped copy, blurred with radius 2, is compared with the same sampled
    // measure.
    MP_UI_CreateMTB(group, buf.copy, buf.bitmap, width, height, nullptr, nullptr, nullptr);
    MP_UI_BlurMTB(group, 2, width, height, buf.bitmap, buf.scratch);
    vAfter = MP_CalcMTBEqualitySampled(reference, buf.bitmap, width, height);
    if (Stopped()) return finish(MP_ALIGN_STOPPED);  // the warped copy may be incomplete
    // The warp is applied only if it gains more than MP_align_minimum_improvement and reaches
    // MP_def_pic_min_equality. Otherwise the picture is unchanged.
    if (vAfter > vBefore + MP_align_minimum_improvement && vAfter >= MP_def_pic_min_equality) {
        CopyBackWhole(group, width, height, buf.copy, picture);
        return finish(MP_ALIGN_APPLIED);
    }
    return finish(MP_ALIGN_NOTBETTER);
}

int AlignMikro(int group, void* work, const void* owner, uint16_t* picture, int32_t width,
               int32_t height, int interpolation, float* before, float* after,
               const uint8_t* reference) {
    // With fixed settings: patch radius 10, search limit 4, grid cell 10 and acceptance 0.9. For P
    // = 10 this gives N0 = 16 of 18 samples and M = 2.
    return AlignDetail(group, work, owner, picture, width, height, interpolation, 0.0f, 0.0f,
                       10.0f, 0.9f, before, after, reference);
}
