// Shift alignment: moves a picture of an exposure series by whole pixels so that its threshold
// bitmap agrees best with the master's, plus the striped RGB48 copy and shift the searches share.
#include <algorithm>
#include <cstring>

#include "engine/merge/AlignInternal.h"

using namespace mp_align;

namespace {

// Parameters shared by every stripe of a striped copy; both buffers hold width x 3 samples per
// row, so any row range is one contiguous run.
struct CopyJob {
    const uint16_t* src;
    uint16_t* dst;
    int32_t width;
};

// Copies rows y0 .. y1 - 1 of the stripe with a single memcpy, since rows lie back to back: a
// 100-pixel-wide stripe of rows 10 .. 19 moves 10 x 300 samples, 6000 bytes.
void CopyTask(TaskFuncParams t) {
    const CopyJob& j = *static_cast<const CopyJob*>(t.data);
    const size_t row = size_t(j.width) * 3;
    std::memcpy(j.dst + size_t(t.y0) * row, j.src + size_t(t.y0) * row,
                size_t(t.y1 - t.y0) * row * sizeof(uint16_t));
}

// Read by every stripe at once; stripes differ only in the target rows they write.
struct ShiftJob {
    int32_t dx, dy, width, height;
    uint16_t* target;
    const uint16_t* source;
};

// Hands the stripe's row range to the row-range overload, which clamps it to the picture.
void ShiftTask(TaskFuncParams t) {
    const ShiftJob& j = *static_cast<const ShiftJob*>(t.data);
    MP_MT_ShiftRGB48(j.dx, j.dy, j.width, j.height, t.y0, t.y1, j.target, j.source);
}

// Agreement of the candidate (dx, dy) on the sample grid; -1 when the overlap holds no sample or
// the candidate cannot beat `best`.
double ScoreShift(const uint8_t* ref, const uint8_t* bmp, int32_t w, int32_t h, int32_t dx,
                  int32_t dy, int32_t xs, int32_t ys, double best) {
    // The overlap holds the reference rows and columns whose shifted partner lies inside the
    // picture: for dy = 3 and h = 100, rows 0 .. 96 compare with rows 3 .. 99; for dy = -3, rows 3
    // .. 99 compare with rows 0 .. 96.
    const int32_t y0 = std::max(0, -dy), y1 = h - std::max(0, dy);
    const int32_t x0 = std::max(0, -dx), x1 = w - std::max(0, dx);
    if (y1 <= y0 || x1 <= x0) return -1.0;
    // perRow and rows round up, matching loops that start at x0 and y0: an overlap 97 wide with xs
    // = 10 samples x0, x0 + 10, ... x0 + 90, ten per row.
    const int64_t perRow = (int64_t(x1 - x0) + xs - 1) / xs;
    const int64_t rows = (int64_t(y1 - y0) + ys - 1) / ys;
    const int64_t total = perRow * rows;
    // A candidate must reach more than total x best matches; needed is that bound rounded down and
    // drives the early exit below.
    const int64_t needed = int64_t(std::trunc(double(total) * best));
    int64_t count = 0, rowsLeft = rows;
    for (int32_t y = y0; y < y1; y += ys) {
        const uint8_t* a = ref + size_t(y) * size_t(w);
        const uint8_t* b = bmp + size_t(y + dy) * size_t(w);
        for (int32_t x = x0; x < x1; x += xs) count += a[x] == b[x + dx];
        --rowsLeft;
        // Stops once even a full match on every remaining sampled row could not reach needed:
        // total 100 and best 0.8 give needed 80, and 50 matches with two rows of 10 left can reach
        // only 70.
        if (count + rowsLeft * perRow < needed) return -1.0;
    }
    // The strict comparison makes a tie keep the earlier candidate; the result is the matching
    // fraction of the sampled overlap.
    if (double(count) > double(total) * best) return double(count) / double(total);
    return -1.0;
}

}  // namespace

// Copies width x height pixels of 6 bytes and does nothing on null or equal buffers or an empty
// size. A negative group selects one memcpy on the calling thread; any other group splits the rows
// into at least one stripe run through RunGroupStripes.
void MP_MT_CopyRGB48(int stripes, int group, int32_t width, int32_t height,
                     const uint16_t* source, uint16_t* target) {
    if (!source || !target || width <= 0 || height <= 0 || source == target) return;
    if (group < 0) {
        std::memcpy(target, source, size_t(width) * size_t(height) * 6);
        return;
    }
    CopyJob job{source, target, width};
    TaskFuncParams t;
    t.data = &job;
    RunGroupStripes(group, std::max(1, stripes), height, CopyTask, t);
}

void mp_align::CopyBackWhole(int group, int32_t width, int32_t height, const uint16_t* result,
                             uint16_t* picture) {
    MP_MT_CopyRGB48(Workers(), group, width, height, result, picture);
    // After a stop request the copy is repeated as one memcpy on the calling thread (group -1),
    // which does not use the workers, so the picture receives every row of the result whichever
    // stripes ran.
    if (Stopped()) MP_MT_CopyRGB48(1, -1, width, height, result, picture);
}

// Target pixel (x, y) takes source pixel (x + dx, y + dy), with both coordinates clamped to the
// picture, so the part the shift uncovers repeats the edge: with dx = 2 on width 100, target
// columns 98 and 99 both read source column 99. Only rows firstRow .. endRow - 1 are written,
// after the range is clamped into 0 .. height.
void MP_MT_ShiftRGB48(int32_t dx, int32_t dy, int32_t width, int32_t height, int32_t firstRow,
                      int32_t endRow, uint16_t* target, const uint16_t* source) {
    if (!target || !source || width <= 0 || height <= 0) return;
    firstRow = Clamp(firstRow, 0, height);
    endRow = Clamp(endRow, firstRow, height);
    for (int32_t y = firstRow; y < endRow; ++y) {
        // The sum is formed in 64 bits so that a large dy cannot overflow before the clamp.
        const int64_t sy = std::clamp<int64_t>(int64_t(y) + dy, 0, height - 1);
        const uint16_t* s = source + size_t(sy) * size_t(width) * 3;
        uint16_t* d = target + size_t(y) * size_t(width) * 3;
        for (int32_t x = 0; x < width; ++x) {
            const int64_t sx = std::clamp<int64_t>(int64_t(x) + dx, 0, width - 1);
            d[3 * size_t(x)] = s[3 * size_t(sx)];
            d[3 * size_t(x) + 1] = s[3 * size_t(sx) + 1];
            d[3 * size_t(x) + 2] = s[3 * size_t(sx) + 2];
        }
    }
}

// Splits all rows into stripes for Workers() workers of the group; each stripe runs the row-range
// overload on the same job through ShiftTask.
void MP_MT_ShiftRGB48(int group, int32_t dx, int32_t dy, int32_t width, int32_t height,
                      uint16_t* target, const uint16_t* source) {
    if (!target || !source || width <= 0 || height <= 0) return;
    ShiftJob job{dx, dy, width, height, target, source};
    TaskFuncParams t;
    t.data = &job;
    RunGroupStripes(group, Workers(), height, ShiftTask, t);
}

// Searches whole-pixel shifts up to R in each direction for the one whose threshold bitmap agrees
// best with reference, and applies it to picture in place only when the agreement improves enough.
// The result is an MP_ALIGN code. after is required; before, left, top, right and bottom are
// optional.
int AlignScroll(int group, void* work, const void* owner, uint16_t* picture, int32_t width,
                int32_t height, float /*unused*/, float radiusFactor, float* before, float* after,
                int32_t* left, int32_t* top, int32_t* right, int32_t* bottom,
                const uint8_t* reference) {
    const double stamp = MP_GetTimeStamp();
    float vBefore = 0.0f, vAfter = 0.0f;
    // Outputs start as no shift, with zero scores and the full picture as rectangle, so every
    // early return leaves them defined.
    if (before) *before = 0.0f;
    if (after) *after = 0.0f;
    if (left) *left = 0;
    if (top) *top = 0;
    if (right) *right = width;
    if (bottom) *bottom = height;
    if (!owner || !picture || !after || !SizeOk(width, height)) return MP_ALIGN_NOPICTURE;
    // R = trunc((w + h) / 2 * radius * factor), never beyond the picture (NaN gives 0).
    const int32_t R = TruncClamp(double(width + height) * 0.5 * double(MP_align_scroll_radius) *
                                     double(radiusFactor),
                                 0, std::max(width, height) - 1);

    const char* const kLog = "AlignScroll %f -> %f | Time:%9.2f ms \r\n";
    WorkBuffers buf;
    // Without a reference bitmap or work buffers the call ends before any score exists and logs
    // both scores as 0.
    if (!reference || !buf.Take(work, width, height)) {
        LogResult(kLog, vBefore, vAfter, stamp);
        return MP_ALIGN_NOBUFFER;
    }
    // Every exit after this point goes through finish, which publishes both scores and writes the
    // log line with the elapsed time.
    auto finish = [&](int code) {
        if (before) *before = vBefore;
        *after = vAfter;
        LogResult(kLog, vBefore, vAfter, stamp);
        return code;
    };
    // A false result is reported as a stop when a stop was requested, and as a flat picture
    // otherwise.
    if (!BuildBlurred(group, picture, buf.bitmap, buf.scratch, width, height, true))
        return finish(Stopped() ? MP_ALIGN_STOPPED : MP_ALIGN_FLAT);
    if (Stopped()) return finish(MP_ALIGN_STOPPED);  // the bitmap may be incomplete
    vBefore = MP_CalcMTBEqualitySampled(reference, buf.bitmap, width, height);
    if (before) *before = vBefore;
    const double enough = double(MP_def_pic_percentil_for_equal);
    // A picture already at the equality percentile is not searched.
    if (double(vBefore) >= enough) return finish(MP_ALIGN_ALREADY);

    const int32_t rate = MP_align_scroll_abtastrate > 0 ? MP_align_scroll_abtastrate : 1;
    // The steps give about rate samples per row and rate sampled rows: width 4000 and rate 100
    // give xs = 40. A rate of 0 or below counts as 1, which samples a single column per row.
    const int32_t xs = std::max(1, width / rate), ys = std::max(1, height / rate);
    // Patience is half the configured limit, at least 1: a limit of 6 ends a scan after 3
    // consecutive candidates that left best unchanged.
    const int32_t rowPatience = std::max(1, MP_align_scroll_limit >> 1);
    const int32_t colPatience = std::max(1, MP_align_scroll_count >> 1);

    double best = 0.0;
    int32_t bestDx = 0, bestDy = 0;
    // Phase 0 admits only offset 0, phase 1 only negative and phase 2 only positive offsets. Each
    // scan over ky = 0 .. 2R therefore takes offset 0 first, then the negative offsets, then the
    // positive ones, each in Zigzag's order.
    auto inPhase = [](int phase, int32_t v) {
        return phase == 0 ? v == 0 : (phase == 1 ? v < 0 : v > 0);
    };
    for (int rowPhase = 0; rowPhase < 3; ++rowPhase) {
        int32_t rowCounter = 0;
        double rowLast = -1.0;
        for (int32_t ky = 0; ky <= 2 * R; ++ky) {
            if (Stopped()) return finish(MP_ALIGN_STOPPED);
            if (best >= enough) break;
            const int32_t dy = Zigzag(ky);
            if (!inPhase(rowPhase, dy)) continue;
            bool rowScored = false;
            for (int colPhase = 0; colPhase < 3; ++colPhase) {
                int32_t colCounter = 0;
                double colLast = -1.0;
                for (int32_t kx = 0; kx <= 2 * R; ++kx) {
                    if (best >= enough) break;
                    const int32_t dx = Zigzag(kx);
                    if (!inPhase(colPhase, dx)) continue;
                    const int32_t y0 = std::max(0, -dy), y1 = height - std::max(0, dy);
                    const int32_t x0 = std::max(0, -dx), x1 = width - std::max(0, dx);
                    // Candidates without overlap are skipped before scoring, so they neither mark
                    // the row as scored nor count toward patience.
                    if (y1 <= y0 || x1 <= x0) continue;  // no overlap: not scored
                    const double s = ScoreShift(reference, buf.bitmap, width, height, dx, dy,
                                                xs, ys, best);
                    // ScoreShift returns a value only for a strict improvement, so best only grows
                    // and the first of equally good shifts is kept.
                    if (s >= 0.0) {
                        best = s;
                        bestDx = dx;
                        bestDy = dy;
                    }
                    rowScored = true;
                    // colLast starts at -1, so the first candidate of a phase always resets the
                    // counter. The exact comparison works because best changes only by assignment
                    // from ScoreShift.
                    if (best == colLast) {
                        if (++colCounter >= colPatience) break;
                    } else {
                        colCounter = 0;
                        colLast = best;
                    }
                }
            }
            // Rows where nothing overlapped leave the row patience untouched.
            if (!rowScored) continue;
            if (best == rowLast) {
                if (++rowCounter >= rowPatience) break;
            } else {
                rowCounter = 0;
                rowLast = best;
            }
        }
    }
    // Offsets that stayed at 0 leave nothing to apply.
    if (bestDx == 0 && bestDy == 0) return finish(MP_ALIGN_NOTBETTER);

    // The bitmap is rebuilt from the shifted copy rather than shifted itself, so it describes
    // exactly the shifted pixels, repeated edges included. f and l receive values this function
    // does not use.
    MP_MT_ShiftRGB48(group, bestDx, bestDy, width, height, buf.copy, picture);
    float f = 0.0f, l = 0.0f;
    MP_UI_CreateMTB(group, buf.copy, buf.bitmap, width, height, &f, nullptr, &l);
    MP_UI_BlurMTB(group, 2, width, height, buf.bitmap, buf.scratch);
    vAfter = MP_CalcMTBEqualitySampled(reference, buf.bitmap, width, height);
    if (Stopped()) return finish(MP_ALIGN_STOPPED);  // the shifted copy may be incomplete
    // The shift is kept only when it beats the before score by the minimum improvement and also
    // reaches the minimum equality; otherwise picture is not touched.
    if (vAfter > vBefore + MP_align_minimum_improvement && vAfter >= MP_def_pic_min_equality) {
        CopyBackWhole(group, width, height, buf.copy, picture);
        // The rectangle follows the offset: bestDx = 5 on width 100 gives left -5 and right 95.
        if (left) *left = -bestDx;
        if (right) *right = width - bestDx;
        if (top) *top = -bestDy;
        if (bottom) *bottom = height - bestDy;
        return finish(MP_ALIGN_APPLIED);
    }
    return finish(MP_ALIGN_NOTBETTER);
}
