// Rotation and zoom alignment: a grid of centres around the picture centre and, for each, a
// series of angles or scales, every candidate scored by sampling the picture's threshold bitmap
// at the turned or scaled positions against the master's bitmap. The best transform is applied
// to the RGB48 picture by resampling and kept only when the agreement really improves.
#include <algorithm>
#include <vector>

#include "engine/blocks/Sampler.h"
#include "engine/merge/AlignInternal.h"

using namespace mp_align;

namespace {

// Pi in single precision; it turns the configured maximum angle from degrees into radians and
// turns the best angle back into degrees for the final check.
constexpr float kPi = 3.14159265358979f;

// Sample step in x and y; the default of 1 reads every column and row.
struct Grid {
    int32_t xs = 1, ys = 1;
};

// Sample steps: width / rate and height / rate, a step below 2 becomes 1; the centre rate
// applies when the centre is the picture centre.
Grid SampleGrid(int32_t w, int32_t h, float cx, float cy, int rate, int centreRate) {
    // The centre counts as the picture centre only within 0.001 of w/2 and h/2, which CentreOffset
    // gives exactly for m = 0.
    const bool atCentre = std::fabs(float(w) / 2.0f - cx) < 0.001f &&
                          std::fabs(float(h) / 2.0f - cy) < 0.001f;
    const int r = atCentre ? centreRate : rate;
    Grid g;
    // A rate of zero or below keeps the step at 1. For example, w = 4000 with rate 200 gives a
    // step of 20.
    if (r > 0) {
        g.xs = w / r;
        g.ys = h / r;
    }
    // A quotient of 0 (rate larger than the size) would make the callers' `x += xs` loops never
    // end, so it is raised to 1.
    if (g.xs < 2) g.xs = 1;
    if (g.ys < 2) g.ys = 1;
    return g;
}

// Parameters shared by every stripe of one resample. It lives on Resample's stack, which holds
// because RunGroupStripes waits for its stripes.
struct ResampleJob {
    int interpolation;
    int32_t width, height;
    MP_AlignPoint q[4];
    uint16_t* target;
    const uint16_t* source;
    bool zoom;
};

// Each stripe resamples rows t.y0 up to t.y1. The zoom path passes no column table.
void ResampleTask(TaskFuncParams t) {
    const ResampleJob& j = *static_cast<const ResampleJob*>(t.data);
    if (j.zoom)
        MP_MT_ZoomRGB48(j.interpolation, j.width, j.height, t.y0, t.y1, j.q[0], j.q[1], j.q[2],
                        j.q[3], j.target, j.source, nullptr);
    else
        MP_MT_RotateRGB48(j.interpolation, j.width, j.height, t.y0, t.y1, j.q[0], j.q[1],
                          j.q[2], j.q[3], j.target, j.source);
}

// Splits the resample of all h rows into Workers() stripes of the group.
void Resample(int group, bool zoom, int interpolation, int32_t w, int32_t h,
              const MP_AlignPoint q[4], uint16_t* target, const uint16_t* source) {
    ResampleJob job{interpolation, w, h, {q[0], q[1], q[2], q[3]}, target, source, zoom};
    TaskFuncParams t;
    t.data = &job;
    RunGroupStripes(group, Workers(), h, ResampleTask, t);
}

// The row's two edge points of the quad at v = y / height.
void RowEnds(int32_t y, int32_t h, const MP_AlignPoint& tl, const MP_AlignPoint& tr,
             const MP_AlignPoint& bl, const MP_AlignPoint& br, MP_AlignPoint* l,
             MP_AlignPoint* r) {
    // Both edge points are linear between the top and bottom corners. At y = 50 of h = 100, v =
    // 0.5 gives the midpoints. The last row reaches (h-1)/h, never the bottom corners themselves.
    const float v = float(y) / float(h);
    l->x = tl.x + v * (bl.x - tl.x);
    l->y = tl.y + v * (bl.y - tl.y);
    r->x = tr.x + v * (br.x - tr.x);
    r->y = tr.y + v * (br.y - tr.y);
}

// Shared frame of both searches: buffers, the agreement before and after, and the report of a
// finished search (both scores through the caller's pointers, one log line). The pointers read
// 0 until the search ends.
struct SearchStart {
    // The time stamp is taken here, so the logged time covers the whole search. The outputs are
    // zeroed at once, so an early return still leaves defined scores.
    SearchStart(const char* format, float* beforeTo, float* afterTo)
        : stamp(MP_GetTimeStamp()), logFormat(format), beforeOut(beforeTo), afterOut(afterTo) {
        if (beforeOut) *beforeOut = 0.0f;
        if (afterOut) *afterOut = 0.0f;
    }
    // Writes the stored scores, logs them and returns the code unchanged, so callers can end with
    // `return finish(code)`.
    int Finish(int code) const {
        if (beforeOut) *beforeOut = before;
        if (afterOut) *afterOut = after;
        LogResult(logFormat, before, after, stamp);
        return code;
    }

    double stamp;
    const char* logFormat;
    float* beforeOut;
    float* afterOut;
    // When the caller gives no work block, this owns the allocation, which is freed with the
    // SearchStart.
    WorkBuffers buf;
    // Both scores stay 0 unless the search reaches the point that sets them.
    float before = 0.0f;
    float after = 0.0f;
};

// A result is kept only when it beats the old score by more than the configured margin and also
// reaches the absolute minimum equality.
bool KeepResult(float before, float after) {
    return after > before + MP_align_minimum_improvement && after >= MP_def_pic_min_equality;
}

}  // namespace

// Corners come in the order top-left, top-right, bottom-left, bottom-right. Each is turned by
// theta about (cx, cy) in polar form. For example, 100x100 about (50, 50) with theta = π/2 moves
// (0, 0) to (100, 0).
void MP_AlignRotationQuad(int32_t width, int32_t height, float theta, float cx, float cy,
                          MP_AlignPoint quad[4]) {
    const float px[4] = {0.0f, float(width), 0.0f, float(width)};
    const float py[4] = {0.0f, 0.0f, float(height), float(height)};
    for (int i = 0; i < 4; ++i) {
        const float dx = px[i] - cx, dy = py[i] - cy;
        const float J = std::sqrt(dx * dx + dy * dy);
        const float phi = std::atan2(dy, dx);
        quad[i].x = cx + J * std::cos(phi + theta);
        quad[i].y = cy + J * std::sin(phi + theta);
    }
}

// Scales each corner's distance from the centre, keeping the same corner order. Width 100, cx 50
// and scale 1.1 give x from -5 to 105.
void MP_AlignZoomQuad(int32_t width, int32_t height, float scale, float cx, float cy,
                      MP_AlignPoint quad[4]) {
    const float xl = cx + scale * (0.0f - cx), xr = cx + scale * (float(width) - cx);
    const float yt = cy + scale * (0.0f - cy), yb = cy + scale * (float(height) - cy);
    quad[0] = {xl, yt};
    quad[1] = {xr, yt};
    quad[2] = {xl, yb};
    quad[3] = {xr, yb};
}

// Agreement of the reference bitmap with the other bitmap read at grid points turned by `angle`
// about (cx, cy). Points that turn outside the picture are skipped and do not count, so the score
// divides by the inside samples only.
float MP_CompareMTBRotated(int /*group*/, int32_t* /*table*/, const uint8_t* reference,
                           const uint8_t* bitmap, int32_t width, int32_t height, float angle,
                           float cx, float cy, float /*minimum*/) {
    if (!reference || !bitmap || width <= 0 || height <= 0) return 0.0f;
    const Grid g = SampleGrid(width, height, cx, cy, MP_align_rotate_abtastrate,
                              MP_align_rotate_abtastrate_copy);
    // The rotation is computed once per call; each sample is then a 2x2 product with no trig.
    const float c = std::cos(angle), s = std::sin(angle);
    int64_t equal = 0, inside = 0;
    for (int32_t y = 0; y < height; y += g.ys) {
        const float ry = float(y) - cy;
        const uint8_t* a = reference + size_t(y) * size_t(width);
        for (int32_t x = 0; x < width; x += g.xs) {
            const float rx = float(x) - cx;
            int32_t ix, iy;
            if (!TruncInside(cx + rx * c - ry * s, width, &ix) ||
                !TruncInside(cy + rx * s + ry * c, height, &iy))
                continue;
            ++inside;
            equal += a[x] == bitmap[size_t(iy) * size_t(width) + size_t(ix)];
        }
    }
    // With no sample landing inside, the score is 0 rather than a division by zero.
    return inside > 0 ? float(double(equal) / double(inside)) : 0.0f;
}

// Like MP_CompareMTBRotated, but it divides by every grid point, so samples turning outside count
// as misses, and it can stop early once `minimum` is out of reach.
float MP_CompareMTBRotatedQuick(int32_t* /*table*/, const uint8_t* reference,
                                const uint8_t* bitmap, int32_t width, int32_t height,
                                float angle, float cx, float cy, float minimum) {
    if (!reference || !bitmap || width <= 0 || height <= 0) return 0.0f;
    const Grid g = SampleGrid(width, height, cx, cy, MP_align_rotate_abtastrate,
                              MP_align_rotate_abtastrate_copy);
    // Grid points per row and number of sampled rows, rounded up. Width 1000 with step 20 gives
    // 50.
    const int64_t perRow = (int64_t(width) + g.xs - 1) / g.xs;
    const int64_t rows = (int64_t(height) + g.ys - 1) / g.ys;
    // K is at least 1, so the final division never divides by zero.
    const int64_t K = std::max<int64_t>(1, perRow * rows);
    // The count of matches needed to reach `minimum`. For example, minimum 0.8 and K = 2500 give
    // 2000.
    const int64_t needed = minimum > 0.0f ? int64_t(std::trunc(double(minimum) * double(K))) : 0;
    const float c = std::cos(angle), s = std::sin(angle);
    int64_t equal = 0, rowsLeft = rows;
    for (int32_t y = 0; y < height; y += g.ys) {
        const float ry = float(y) - cy;
        const uint8_t* a = reference + size_t(y) * size_t(width);
        for (int32_t x = 0; x < width; x += g.xs) {
            const float rx = float(x) - cx;
            int32_t ix, iy;
            if (!TruncInside(cx + rx * c - ry * s, width, &ix) ||
                !TruncInside(cy + rx * s + ry * c, height, &iy))
                continue;
            equal += a[x] == bitmap[size_t(iy) * size_t(width) + size_t(ix)];
        }
        --rowsLeft;
        // Stops when even full matches on every remaining row, plus two more rows of slack, could
        // not reach `needed`. The returned value is then below `minimum`, so a caller passing its
        // best score never takes it.
        if (equal + rowsLeft * perRow + 2 * perRow < needed) break;
    }
    return float(double(equal) / double(K));
}

// A config flag chooses the early-stopping scorer (divides by all points) or the full one (divides
// by inside points). Their scores differ whenever samples fall outside.
float MP_CompareMTBRotation(int group, int32_t* table, const uint8_t* reference,
                            const uint8_t* bitmap, int32_t width, int32_t height, float angle,
                            float cx, float cy, float minimum) {
    if (MP_align_rotate_singleskip != 0)
        return MP_CompareMTBRotatedQuick(table, reference, bitmap, width, height, angle, cx, cy,
                                         minimum);
    return MP_CompareMTBRotated(group, table, reference, bitmap, width, height, angle, cx, cy,
                                minimum);
}

// A zoom maps x and y independently, so the source column of each sampled column and the source
// row of each sampled row serve every sample. The score divides by the samples inside on both
// axes.
float MP_CompareMTBZoomed(int32_t* /*table*/, const uint8_t* reference, const uint8_t* bitmap,
                          int32_t width, int32_t height, float scale, float cx, float cy,
                          float minimum) {
    if (!reference || !bitmap || width <= 0 || height <= 0) return 0.0f;
    const Grid g = SampleGrid(width, height, cx, cy, MP_align_zoom_abtastrate,
                              MP_align_sample_count);
    // Source column of every sampled column and source row of every sampled row, computed once.
    std::vector<int32_t> cols, srcCols, rows, srcRows;
    for (int32_t x = 0; x < width; x += g.xs) {
        int32_t ix;
        if (TruncInside(cx + scale * (float(x) - cx), width, &ix)) {
            cols.push_back(x);
            srcCols.push_back(ix);
        }
    }
    for (int32_t y = 0; y < height; y += g.ys) {
        int32_t iy;
        if (TruncInside(cy + scale * (float(y) - cy), height, &iy)) {
            rows.push_back(y);
            srcRows.push_back(iy);
        }
    }
    const int64_t H = int64_t(cols.size()) * int64_t(rows.size());
    // No sampled row or column maps inside the picture.
    if (H <= 0) return 0.0f;
    // Misses allowed before `minimum` becomes unreachable. Minimum 0.9 with H = 10000 allows 1000.
    // With no minimum, H misses can never be exceeded.
    const int64_t allowed =
        minimum > 0.0f ? int64_t(std::trunc((1.0 - double(minimum)) * double(H))) : H;
    int64_t equal = 0, miss = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        const uint8_t* a = reference + size_t(rows[r]) * size_t(width);
        const uint8_t* b = bitmap + size_t(srcRows[r]) * size_t(width);
        for (size_t k = 0; k < cols.size(); ++k) {
            if (a[cols[k]] == b[srcCols[k]])
                ++equal;
            else
                ++miss;
        }
        // Passing the allowance means `equal` can no longer reach minimum·H, so the returned score
        // stays below `minimum`.
        if (miss > allowed) break;
    }
    return float(double(equal) / double(H));
}

// Fills rows firstRow..endRow, clipped to the picture, of an interleaved three-channel 16-bit
// image. Destination pixel x reads the source at a position linear between the row's two quad edge
// points. Pixels whose source lies outside are not written, so the target keeps what it held.
void MP_MT_RotateRGB48(int interpolation, int32_t width, int32_t height, int32_t firstRow,
                       int32_t endRow, MP_AlignPoint tl, MP_AlignPoint tr, MP_AlignPoint bl,
                       MP_AlignPoint br, uint16_t* target, const uint16_t* source) {
    if (!target || !source || width <= 0 || height <= 0) return;
    for (int32_t y = std::max(0, firstRow); y < std::min(endRow, height); ++y) {
        MP_AlignPoint l, r;
        RowEnds(y, height, tl, tr, bl, br, &l, &r);
        // The step divides by width rather than width - 1, matching RowEnds, which also stops one
        // step short of the far corners.
        const float sx = (r.x - l.x) / float(width), sy = (r.y - l.y) / float(width);
        uint16_t* d = target + size_t(y) * size_t(width) * 3;
        for (int32_t x = 0; x < width; ++x) {
            const float px = l.x + float(x) * sx, py = l.y + float(x) * sy;
            int32_t ix, iy;
            if (!TruncInside(px, width, &ix) || !TruncInside(py, height, &iy)) continue;
            uint16_t* o = d + 3 * size_t(x);
            // Interpolation 1 or above samples bilinearly at the exact float position. Zero copies
            // the truncated (nearest lower) source pixel.
            if (interpolation >= 1) {
                MP_tex2D16intBilinearWeighted(px, py, width, height, source, o, o + 1, o + 2);
            } else {
                const uint16_t* s = source + (size_t(iy) * size_t(width) + size_t(ix)) * 3;
                o[0] = s[0];
                o[1] = s[1];
                o[2] = s[2];
            }
        }
    }
}

// Same row loop as the rotation, but the source row is taken from l.y for the whole row. This
// matches the axis-parallel quad of MP_AlignZoomQuad, where l.y and r.y are equal.
void MP_MT_ZoomRGB48(int interpolation, int32_t width, int32_t height, int32_t firstRow,
                     int32_t endRow, MP_AlignPoint tl, MP_AlignPoint tr, MP_AlignPoint bl,
                     MP_AlignPoint br, uint16_t* target, const uint16_t* source,
                     const int32_t* columnTable) {
    if (!target || !source || width <= 0 || height <= 0) return;
    for (int32_t y = std::max(0, firstRow); y < std::min(endRow, height); ++y) {
        MP_AlignPoint l, r;
        RowEnds(y, height, tl, tr, bl, br, &l, &r);
        int32_t iy;
        if (!TruncInside(l.y, height, &iy)) continue;  // the whole row's source lies outside
        const float step = (r.x - l.x) / float(width);
        uint16_t* d = target + size_t(y) * size_t(width) * 3;
        if (interpolation >= 1) {
            int32_t a, b;
            // Whether both the first and the last source column of the row lie inside chooses
            // between the two row samplers. A column table, when given, chooses their by-table
            // forms.
            const bool inside = TruncInside(l.x, width, &a) &&
                                TruncInside(l.x + float(width - 1) * step, width, &b);
            if (columnTable)
                (inside ? MP_tex2D16intBilinearWeightedRowByTable
                        : MP_tex2D16intBilinearWeightedRowByTableInside)(
                    l.x, step, l.y, width, height, source, d, columnTable);
            else
                (inside ? MP_tex2D16intBilinearWeightedRow
                        : MP_tex2D16intBilinearWeightedRowInside)(l.x, step, l.y, width,
                                                                  height, source, d);
            continue;
        }
        // Nearest sampling: every pixel of the row comes from the single source row iy, and
        // columns mapping outside are skipped.
        const uint16_t* srow = source + size_t(iy) * size_t(width) * 3;
        for (int32_t x = 0; x < width; ++x) {
            int32_t ix;
            if (!TruncInside(l.x + float(x) * step, width, &ix)) continue;
            d[3 * size_t(x)] = srow[3 * size_t(ix)];
            d[3 * size_t(x) + 1] = srow[3 * size_t(ix) + 1];
            d[3 * size_t(x) + 2] = srow[3 * size_t(ix) + 2];
        }
    }
}

namespace {

// Steps 1 and 2 of both searches: arguments, buffers, bitmap, flat test, before.
int Begin(int group, void* work, const void* owner, uint16_t* picture, int32_t width,
          int32_t height, float* after, const uint8_t* reference, SearchStart* st) {
    // Checked first, before any buffer exists. The callers return this code without the log line,
    // with the outputs already zeroed.
    if (!owner || !picture || !after || !SizeOk(width, height)) return MP_ALIGN_NOPICTURE;
    // A missing reference and a failed allocation both answer with the buffer code.
    if (!reference || !st->buf.Take(work, width, height)) return MP_ALIGN_NOBUFFER;
    // A failed build is reported as stopped when the flag is up, because then the flat verdict may
    // rest on an incomplete bitmap.
    if (!BuildBlurred(group, picture, st->buf.bitmap, st->buf.scratch, width, height, false))
        return Stopped() ? MP_ALIGN_STOPPED : MP_ALIGN_FLAT;
    if (Stopped()) return MP_ALIGN_STOPPED;  // the bitmap may be incomplete
    // APPLIED here only tells the caller to go on with the search.
    return MP_ALIGN_APPLIED;
}

// With pass reduction on, each later pass uses one fewer centre step: steps 3 gives 3 in pass 1
// and 2 in pass 2. The cap of 1000 bounds the (2C+1)² centre loop, and 0 leaves only the picture
// centre.
int CentreSteps(int steps, int pass) {
    int C = std::max(0, steps);
    if (MP_align_pass_reduce == 1) C = std::max(0, C - pass + 1);
    return std::min(C, 1000);
}

// m runs over -C..C, and the offset is m/(C+1) of half the span times the size. Size 1000, span
// 0.1, C = 2 and m = -1 give 500 - 16.67 = 483.33.
float CentreOffset(float span, int32_t m, int C, int32_t size) {
    return float(size) / 2.0f + (span / 2.0f) * (float(m) / float(C + 1)) * float(size);
}

// Agreement after the transform: the search score or the bitmap of the resampled copy.
float MeasureAfter(int group, uint16_t* copy, uint8_t* bitmap, uint8_t* scratch, int32_t w,
                   int32_t h, const uint8_t* reference, float best) {
    // In self-congruence mode the search score itself is the after score. Otherwise the copy is
    // re-thresholded into the bitmap buffer, which the search no longer needs, and is measured
    // like the before score.
    if (MP_align_use_self_congruence == 1) return best;
    MP_UI_CreateMTB(group, copy, bitmap, w, h, nullptr, nullptr, nullptr);
    MP_UI_BlurMTB(group, 2, w, h, bitmap, scratch);
    return MP_CalcMTBEqualitySampled(reference, bitmap, w, h);
}

// Resamples the picture through quad q into the copy buffer (where the quad reads outside the
// picture the copy keeps the picture's samples), scores the copy into st->after and writes it
// back only when it agrees clearly better than before. Answers MP_ALIGN_APPLIED, or
// MP_ALIGN_NOTBETTER / MP_ALIGN_STOPPED with the picture untouched.
int ApplyIfBetter(int group, bool zoom, int interpolation, uint16_t* picture, int32_t width, int32_t height,
                  const MP_AlignPoint q[4], const uint8_t* reference, float best, SearchStart* st) {
    // The copy starts as the picture, so pixels the resampler skips keep the picture's samples.
    MP_MT_CopyRGB48(Workers(), group, width, height, picture, st->buf.copy);
    // The resample writes into the copy and reads the untouched picture.
    Resample(group, zoom, interpolation, width, height, q, st->buf.copy, picture);
    st->after = MeasureAfter(group, st->buf.copy, st->buf.bitmap, st->buf.scratch, width, height, reference, best);
    if (Stopped()) return MP_ALIGN_STOPPED;  // the resampled copy may be incomplete
    if (!KeepResult(st->before, st->after)) return MP_ALIGN_NOTBETTER;
    CopyBackWhole(group, width, height, st->buf.copy, picture);
    return MP_ALIGN_APPLIED;
}

}  // namespace

// The three unnamed float arguments are not used.
int AlignRotate(int pass, int group, void* work, const void* owner, uint16_t* picture,
                int32_t width, int32_t height, int interpolation, float, float, float,
                float* before, float* after, int32_t* left, int32_t* top, int32_t* right,
                int32_t* bottom, const uint8_t* reference) {
    // Constructed first, so the time stamp and zeroed outputs exist before any check.
    SearchStart st("AlignRotate %f -> %f | Time:%9.2f ms \r\n", before, after);
    auto finish = [&](int code) { return st.Finish(code); };
    const int begun = Begin(group, work, owner, picture, width, height, after, reference, &st);
    if (begun == MP_ALIGN_NOPICTURE) return begun;
    if (begun != MP_ALIGN_APPLIED) return finish(begun);
    uint8_t* bmp = st.buf.bitmap;
    const float mx = float(width) / 2.0f, my = float(height) / 2.0f;
    // Angle 0 at the picture centre is the unrotated agreement. Minimum 0 keeps the quick scorer
    // from stopping early.
    const float centreScore =
        MP_CompareMTBRotation(group, nullptr, reference, bmp, width, height, 0.0f, mx, my, 0.0f);
    st.before = MP_align_use_self_congruence == 1
                    ? centreScore
                    : MP_CalcMTBEqualitySampled(reference, bmp, width, height);
    if (before) *before = st.before;
    // Already agreeing at the equality percentile, the picture is left as it is.
    if (st.before >= MP_def_pic_percentil_for_equal) return finish(MP_ALIGN_ALREADY);

    // In both modes this equals centreScore, so every candidate must beat the unrotated score.
    float best = MP_align_use_self_congruence == 1 ? st.before : centreScore;
    // A fixed baseline for each sweep's start score and its early-stop test. It stays put while
    // `best` rises.
    const float start = best;
    float bestAngle = 0.0f, bestCx = mx, bestCy = my;
    const int C = CentreSteps(MP_align_rotate_centersteps, pass);
    const int A = std::clamp(MP_align_rotate_anglesteps, 0, 100000);
    // The coarse step is about the cube root of A: A = 1000 gives 10 and A = 27 gives 3, never
    // below 1.
    const int k0 = std::max(1, int(std::pow(float(A), 1.0f / 3.0f) + 0.5f));
    // A non-finite configured angle or span becomes 0.
    const float maxAngle = std::isfinite(MP_align_rotate_maxangle) ? MP_align_rotate_maxangle : 0.0f;
    const float span = std::isfinite(MP_align_rotate_centerspan) ? MP_align_rotate_centerspan : 0.0f;
    // The angle grows with the square of k/A, so steps are dense near zero and sparse near the
    // maximum. A maximum of 2 degrees with k/A = 0.5 gives 0.5 degrees, about 0.00873 rad.
    auto angleOf = [&](int d, int k) {
        const float t = float(k) / float(A);
        return float(d) * t * t * (maxAngle / 180.0f) * kPi;
    };
    // Visits (2C+1)² centres, each axis zigzagging outward from the middle. A = 0 skips the
    // search.
    for (int mi = 0; mi <= 2 * C && A > 0; ++mi) {
        const float cy = CentreOffset(span, Zigzag(mi), C, height);
        for (int ni = 0; ni <= 2 * C; ++ni) {
            // The stop flag is polled once per centre.
            if (Stopped()) return finish(MP_ALIGN_STOPPED);
            const float cx = CentreOffset(span, Zigzag(ni), C, width);
            // Each centre is swept clockwise and anticlockwise.
            for (int d = -1; d <= 1; d += 2) {
                // sweepBest starts at the baseline, so kBest stays 0 when no coarse step beats the
                // unrotated score.
                float sweepBest = start, prev = start;
                int fall = 0, kBest = 0;
                for (int k = k0; k <= A; k += k0) {
                    const float th = angleOf(d, k);
                    const float sc = MP_CompareMTBRotation(group, nullptr, reference, bmp, width,
                                                           height, th, cx, cy, best);
                    if (sc > best) {
                        best = sc;
                        bestAngle = th;
                        bestCx = cx;
                        bestCy = cy;
                    }
                    if (sc > sweepBest) {
                        sweepBest = sc;
                        kBest = k;
                    }
                    // Counts consecutive drops. The sweep ends after three drops once the score is
                    // under 95% of the baseline.
                    fall = sc < prev ? fall + 1 : 0;
                    prev = sc;
                    if (fall >= 3 && sc < 0.95f * start) break;
                }
                // Refines the steps between the coarse neighbours of kBest. With k0 = 10, kBest =
                // 50 gives 41..59. With kBest = 0 it tries 1..k0-1 near zero.
                for (int k = std::max(1, kBest - k0 + 1); k <= std::min(A, kBest + k0 - 1); ++k) {
                    // Multiples of k0 were already scored in the coarse sweep.
                    if (k % k0 == 0) continue;
                    const float th = angleOf(d, k);
                    const float sc = MP_CompareMTBRotation(group, nullptr, reference, bmp, width,
                                                           height, th, cx, cy, best);
                    if (sc > best) {
                        best = sc;
                        bestAngle = th;
                        bestCx = cx;
                        bestCy = cy;
                    }
                }
            }
        }
    }
    // An angle under 0.0001 degrees, including none better than the baseline, counts as no
    // improvement. The negated test also catches NaN.
    if (!(std::fabs(bestAngle * 180.0f / kPi) > 0.0001f)) return finish(MP_ALIGN_NOTBETTER);

    MP_AlignPoint q[4];
    MP_AlignRotationQuad(width, height, bestAngle, bestCx, bestCy, q);
    const int applied = ApplyIfBetter(group, false, interpolation, picture, width, height, q, reference, best, &st);
    if (applied != MP_ALIGN_APPLIED) return finish(applied);
    // Each edge takes the inner one of its two quad corners, truncated and then kept within the
    // picture.
    if (left) *left = std::max(0, TruncClamp(std::max(q[0].x, q[2].x), -width, width));
    if (right) *right = std::min(width, TruncClamp(std::min(q[1].x, q[3].x), 0, 2 * width));
    if (top) *top = std::max(0, TruncClamp(std::max(q[0].y, q[1].y), -height, height));
    if (bottom) *bottom = std::min(height, TruncClamp(std::min(q[2].y, q[3].y), 0, 2 * height));
    return finish(MP_ALIGN_APPLIED);
}

int AlignZoom(int pass, int group, void* work, const void* owner, uint16_t* picture,
              int32_t width, int32_t height, int interpolation, float, float, float,
              float* before, float* after, int32_t* left, int32_t* top, int32_t* right,
              int32_t* bottom, const uint8_t* reference) {
    SearchStart st("AlignZoom   %f -> %f | Time:%9.2f ms \r\n", before, after);
    auto finish = [&](int code) { return st.Finish(code); };
    const int begun = Begin(group, work, owner, picture, width, height, after, reference, &st);
    if (begun == MP_ALIGN_NOPICTURE) return begun;
    if (begun != MP_ALIGN_APPLIED) return finish(begun);
    uint8_t* bmp = st.buf.bitmap;
    const float mx = float(width) / 2.0f, my = float(height) / 2.0f;
    // Every zoom score goes through here. `minimum` lets the scorer stop once it cannot win.
    auto score = [&](float s, float cx, float cy, float minimum) {
        return MP_CompareMTBZoomed(nullptr, reference, bmp, width, height, s, cx, cy, minimum);
    };
    // Scale 1 at the picture centre is the unscaled agreement.
    const float centreScore = score(1.0f, mx, my, 0.0f);
    st.before = MP_align_use_self_congruence == 1
                    ? centreScore
                    : MP_CalcMTBEqualitySampled(reference, bmp, width, height);
    if (before) *before = st.before;
    if (st.before >= MP_def_pic_percentil_for_equal) return finish(MP_ALIGN_ALREADY);

    // As with rotation, this equals centreScore in both modes.
    float best = MP_align_use_self_congruence == 1 ? st.before : centreScore;
    float bestScale = 1.0f, bestCx = mx, bestCy = my;
    const int C = CentreSteps(MP_align_zoom_centersteps, pass);
    const int S = std::clamp(MP_align_zoom_steps, 0, 100000);
    const float percent = std::isfinite(MP_align_zoom_percent) ? MP_align_zoom_percent : 0.0f;
    const float span = std::isfinite(MP_align_zoom_centerspan) ? MP_align_zoom_centerspan : 0.0f;

    // Compares scales just below 1 (D) with scales just above 1 (E) at the centre. A clear gap of
    // at least 0.005 restricts the search to the better side: -1 keeps only scales above 1, and 1
    // only scales below.
    int direction = 0;
    if (MP_align_zoom_predict_direction == 1) {
        const float D = score(0.99f, mx, my, 0.0f) + score(0.98f, mx, my, 0.0f);
        const float E = score(1.01f, mx, my, 0.0f) + score(1.02f, mx, my, 0.0f);
        if (D < E && std::fabs(D - E) >= 0.005f) direction = -1;
        if (E < D && std::fabs(D - E) >= 0.005f) direction = 1;
    }
    for (int mi = 0; mi <= 2 * C && S > 0; ++mi) {
        const float cy = CentreOffset(span, Zigzag(mi), C, height);
        for (int ni = 0; ni <= 2 * C; ++ni) {
            if (Stopped()) return finish(MP_ALIGN_STOPPED);
            const float cx = CentreOffset(span, Zigzag(ni), C, width);
            // i over 0..2S gives m over -S..S in zigzag order. m = 0 is skipped because scale 1 is
            // the baseline.
            for (int i = 0; i <= 2 * S; ++i) {
                const int m = Zigzag(i);
                if (m == 0 || (direction == -1 && m >= 0) || (direction == 1 && m < 0)) continue;
                // The scale reaches 1 - percent at m = S. Percent 0.05 with S = 10 and m = 3 gives
                // 0.985.
                const float s = 1.0f - float(m) * percent / float(S);
                const float sc = score(s, cx, cy, best);
                if (sc > best) {
                    best = sc;
                    bestScale = s;
                    bestCx = cx;
                    bestCy = cy;
                }
            }
        }
    }
    // Fine sweep around the best scale at the best centre, one coarse step wide.
    const float anchor = bestScale;
    // m runs over -(S-1)..S-1 in steps of percent/S². Percent 0.05 with S = 10 tries up to ±0.0045
    // in steps of 0.0005, at the best centre only.
    for (int i = 0; i <= 2 * S - 2; ++i) {
        const int m = Zigzag(i);
        if (m == 0) continue;
        const float s = anchor - float(m) * percent / float(S) / float(S);
        const float sc = score(s, bestCx, bestCy, best);
        if (sc > best) {
            best = sc;
            bestScale = s;
        }
    }
    // A scale within 0.0001 of 1 counts as no improvement.
    if (!(std::fabs(bestScale - 1.0f) > 0.0001f)) return finish(MP_ALIGN_NOTBETTER);

    MP_AlignPoint q[4];
    MP_AlignZoomQuad(width, height, bestScale, bestCx, bestCy, q);
    const int applied = ApplyIfBetter(group, true, interpolation, picture, width, height, q, reference, best, &st);
    if (applied != MP_ALIGN_APPLIED) return finish(applied);
    // Only an enlargement moves the quad's corners outside the picture. Width 100, cx 50 and scale
    // 1.1 give left 5 and right 95. A reduction leaves the crop outputs unwritten.
    if (bestScale > 1.0f) {
        if (left) *left = TruncClamp(-q[0].x, 0, width);
        if (top) *top = TruncClamp(-q[0].y, 0, height);
        if (right) *right = width - TruncClamp(q[1].x - float(width), 0, width);
        if (bottom) *bottom = height - TruncClamp(q[3].y - float(height), 0, height);
    }
    return finish(MP_ALIGN_APPLIED);
}
