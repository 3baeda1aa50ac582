/*
 * Moves 16-bit planes of one or three channels through crops, flips, mirrors and quarter turns.
 * SePa_GeometryResultSize gives the output size of a task, SePa_GeometryCopy writes each task into
 * a separate destination, and SePa_GeometryInPlace does crop, mirror and flip inside the same
 * buffer. SePa_TransformPlanes applies one task to a list of planes: unoccupied ones are swapped
 * for new zero planes of the output size, and occupied ones are turned through one spare buffer or
 * changed in place. Rows are split over MP_ForStripes, each stripe writing only its own
 * destination rows.
 */
#include "PainterGeometry.h"

#include <algorithm>
#include <cstring>

#include "engine/core/DriverFrame.h"

namespace {

constexpr int kTile = 64;

// dst (dw x dh) row y column x from src (w x h) by the quarter turn; tiles of 64 x 64 keep the
// column reads of the source within a few pages.
template <int C, bool kLeft>
void Turn(const uint16_t* src, int w, int h, uint16_t* dst) {
    // Example with w 4 and h 3: the destination is 3 x 4; a left turn fills its (0, 0) from source
    // (3, 0), the top-right corner, and a right turn from (0, 2), the bottom-left corner.
    const int dw = h, dh = w;
    // Stripes split destination rows, so no two stripes write the same row.
    MP_ForStripes(dh, [&](int32_t y0, int32_t y1) {
        for (int ty = y0; ty < y1; ty += kTile) {
            const int ty1 = std::min<int>(y1, ty + kTile);
            for (int tx = 0; tx < dw; tx += kTile) {
                const int tx1 = std::min(dw, tx + kTile);
                for (int y = ty; y < ty1; ++y) {
                    uint16_t* d = dst + (size_t(y) * dw + tx) * C;
                    for (int x = tx; x < tx1; ++x, d += C) {
                        // left: (w - 1 - y, x); right: (y, h - 1 - x)
                        const int sx = kLeft ? w - 1 - y : y;
                        const int sy = kLeft ? x : h - 1 - x;
                        const uint16_t* s = src + (size_t(sy) * w + sx) * C;
                        for (int c = 0; c < C; ++c) d[c] = s[c];
                    }
                }
            }
        }
    });
}

template <int C>
void Mirror(const uint16_t* src, int w, int h, uint16_t* dst) {
    MP_ForStripes(h, [&](int32_t y0, int32_t y1) {
        for (int y = y0; y < y1; ++y) {
            const uint16_t* s = src + size_t(y) * w * C;
            uint16_t* d = dst + size_t(y) * w * C;
            // Destination column x takes source column w - 1 - x, with channels kept in order.
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < C; ++c) d[size_t(x) * C + c] = s[size_t(w - 1 - x) * C + c];
        }
    });
}

// Row copies: destination row y from source row rowOf(y), columns from left on.
template <class RowOf>
void CopyRows(const uint16_t* src, int srcWidth, int channels, int left, int dw, int dh,
              uint16_t* dst, RowOf rowOf) {
    // One memcpy per destination row, taken from column left of source row rowOf(y).
    MP_ForStripes(dh, [&](int32_t y0, int32_t y1) {
        for (int y = y0; y < y1; ++y)
            std::memcpy(dst + size_t(y) * dw * channels,
                        src + (size_t(rowOf(y)) * srcWidth + left) * channels,
                        size_t(dw) * channels * sizeof(uint16_t));
    });
}

}  // namespace

// Example: a 4000 x 3000 plane turned either way gives 3000 x 4000; a flip or mirror keeps the
// size.
QSize SePa_GeometryResultSize(int task, const QSize& size, const QRect& crop) {
    switch (task) {
        case eGT_Crop: return crop.size();
        case eGT_RotateLeft:
        case eGT_RotateRight: return size.transposed();
        default: return size;
    }
}

// The crop must be non-empty and wholly inside: in 100 x 50, a crop at x 90 of width 10 ends at
// column 99 and passes, while width 11 ends at 100 and fails.
bool SePa_CropInside(const QRect& crop, const QSize& size) {
    return crop.left() >= 0 && crop.top() >= 0 && crop.right() >= crop.left() &&
           crop.bottom() >= crop.top() && crop.right() < size.width() &&
           crop.bottom() < size.height();
}

bool SePa_GeometryCopy(int task, const uint16_t* src, const QSize& size, int channels,
                       const QRect& crop, uint16_t* dst) {
    const int w = size.width(), h = size.height();
    // Fails without pointers, on an empty size, or on a channel count other than 1 or 3; dst must
    // hold the output size of the task.
    if (!src || !dst || w < 1 || h < 1 || (channels != 1 && channels != 3)) return false;
    switch (task) {
        case eGT_Crop:
            if (!SePa_CropInside(crop, size)) return false;
            CopyRows(src, w, channels, crop.left(), crop.width(), crop.height(), dst,
                     [&](int y) { return crop.top() + y; });
            return true;
        case eGT_Flip:
            CopyRows(src, w, channels, 0, w, h, dst, [&](int y) { return h - 1 - y; });
            return true;
        case eGT_Mirror:
            channels == 1 ? Mirror<1>(src, w, h, dst) : Mirror<3>(src, w, h, dst);
            return true;
        case eGT_RotateLeft:
            channels == 1 ? Turn<1, true>(src, w, h, dst) : Turn<3, true>(src, w, h, dst);
            return true;
        case eGT_RotateRight:
            channels == 1 ? Turn<1, false>(src, w, h, dst) : Turn<3, false>(src, w, h, dst);
            return true;
        // An unknown task copies nothing and returns false.
        default: return false;
    }
}

namespace {

template <int C>
void MirrorInPlace(uint16_t* p, int w, int h) {
    MP_ForStripes(h, [&](int32_t y0, int32_t y1) {
        for (int y = y0; y < y1; ++y) {
            uint16_t* row = p + size_t(y) * w * C;
            // Swaps from both ends toward the middle; in an odd width the middle column stays.
            for (int x = 0, r = w - 1; x < r; ++x, --r)
                for (int c = 0; c < C; ++c) std::swap(row[size_t(x) * C + c], row[size_t(r) * C + c]);
        }
    });
}

}  // namespace

bool SePa_GeometryInPlace(int task, uint16_t* plane, const QSize& size, int channels,
                          const QRect& crop) {
    const int w = size.width(), h = size.height();
    if (!plane || w < 1 || h < 1 || (channels != 1 && channels != 3)) return false;
    const size_t row = size_t(w) * channels;
    // Quarter turns are not done in place and return false here.
    switch (task) {
        case eGT_Crop: {
            if (!SePa_CropInside(crop, size)) return false;
            // Destination row y never reaches a later source row: one pass front to back.
            const size_t out = size_t(crop.width()) * channels;
            for (int y = 0; y < crop.height(); ++y)
                std::memmove(plane + size_t(y) * out,
                             plane + size_t(crop.top() + y) * row + size_t(crop.left()) * channels,
                             out * sizeof(uint16_t));
            return true;
        }
        case eGT_Mirror:
            channels == 1 ? MirrorInPlace<1>(plane, w, h) : MirrorInPlace<3>(plane, w, h);
            return true;
        case eGT_Flip:
            // Only the upper h / 2 rows are walked, each swapped with its mirror row, so every
            // pair is swapped once and the middle row of an odd height stays.
            MP_ForStripes(h / 2, [&](int32_t y0, int32_t y1) {
                for (int y = y0; y < y1; ++y)
                    std::swap_ranges(plane + size_t(y) * row, plane + size_t(y + 1) * row,
                                     plane + size_t(h - 1 - y) * row);
            });
            return true;
        default: return false;
    }
}

void SePa_TransformPlanes(int task, const std::vector<SSePa_PlaneRef>& planes, const QSize& size,
                          int channels, const QRect& crop) {
    const QSize out = SePa_GeometryResultSize(task, size, crop);
    // n is the element count of every plane after the task.
    const size_t n = size_t(out.width()) * size_t(out.height()) * size_t(channels);
    const bool turn = task == eGT_RotateLeft || task == eGT_RotateRight;
    // Memory first: zero planes (untouched until written) and the turns' one spare plane.
    std::vector<SePa_Buffer16> zero;
    SePa_Buffer16 spare;
    bool anyOccupied = false;
    for (const SSePa_PlaneRef& p : planes) {
        // Empty planes are skipped; the spare is needed only when some occupied plane is turned.
        if (p.plane->empty()) continue;
        if (p.occupied) anyOccupied = true;
        else zero.emplace_back(n);
    }
    if (turn && anyOccupied) spare.resize(n);
    size_t z = 0;
    for (const SSePa_PlaneRef& p : planes) {
        if (p.plane->empty()) continue;
        if (!p.occupied) {
            // zero is taken in the order the first loop made it, one per unoccupied non-empty
            // plane.
            p.plane->swap(zero[z++]);
            continue;
        }
        if (turn) {
            // The turned plane has as many elements: the old one becomes the next spare.
            SePa_GeometryCopy(task, p.plane->data(), size, channels, crop, spare.data());
            p.plane->swap(spare);
        } else {
            SePa_GeometryInPlace(task, p.plane->data(), size, channels, crop);
            p.plane->resize(n);  // a crop keeps the front of its storage
        }
    }
}
