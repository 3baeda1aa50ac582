/*
 * Row forms of the weighted bilinear sampler. MakeRow picks the two source rows and their curve
 * weight once per output row. Each column is then blended from a left and a right sample offset,
 * with a horizontal curve weight computed per column or read from a column table. The column table
 * lets many rows share the same column positions. The Inside variants skip columns outside the
 * image, leaving those output pixels as they were.
 */
#include "Sampler.h"

namespace {

struct RowTap {
    const uint16_t* top;
    const uint16_t* bottom;
    // 14-bit weight of the bottom row, taken from the zoom curve.
    int64_t wy;
};

RowTap MakeRow(float y, int32_t w, int32_t h, const uint16_t* img) {
    using namespace mp_sampler;
    y = Sanitize(y);
    // The rows are clamped to the image, but the weight uses the unclamped truncated y. Example: y
    // = 10.5 looks up zoom entry trunc(0.5 × 255) = 127.
    const int32_t iy = static_cast<int32_t>(y);
    const int32_t y0 = Clamp(iy, 0, h - 1);
    const int32_t y1 = y0 + 1 < h ? y0 + 1 : h - 1;
    return {img + int64_t(y0) * w * 3, img + int64_t(y1) * w * 3, CurveWeight(y, iy)};
}

// One output pixel from the sample offsets of its left and right column and its weight.
inline void Blend(const RowTap& row, int64_t left, int64_t right, int64_t wx, uint16_t* out) {
    for (int c = 0; c < 3; ++c) {
        // Vertical step first, then horizontal, each shifted by 14, the same order as the
        // single-pixel Lerp<14>.
        const int64_t l = (int64_t(row.top[left + c]) * (16384 - row.wy) +
                           int64_t(row.bottom[left + c]) * row.wy) >> 14;
        const int64_t r = (int64_t(row.top[right + c]) * (16384 - row.wy) +
                           int64_t(row.bottom[right + c]) * row.wy) >> 14;
        out[c] = MP_ClampSampleInt((l * (16384 - wx) + r * wx) >> 14);
    }
}

template <bool Inside>
void WeightedRow(float x0, float dx, float y, int32_t w, int32_t h, const uint16_t* img,
                 uint16_t* out) {
    using namespace mp_sampler;
    const RowTap row = MakeRow(y, w, h, img);
    float x = x0;
    for (int32_t i = 0; i < w; ++i, x += dx) {
        const float sx = Sanitize(x);
        const int32_t ix = static_cast<int32_t>(sx);
        // The test uses the truncated position, which rounds toward zero, so x = -0.5 counts as
        // column 0 and is drawn.
        if (Inside && (ix < 0 || ix >= w)) continue;
        const int32_t xa = Clamp(ix, 0, w - 1);
        // The last column pairs with itself.
        const int32_t xb = xa + 1 < w ? xa + 1 : w - 1;
        Blend(row, int64_t(xa) * 3, int64_t(xb) * 3, CurveWeight(sx, ix), out + int64_t(i) * 3);
    }
}

template <bool Inside>
void RowByTable(float y, int32_t w, int32_t h, const uint16_t* img, uint16_t* out,
                const int32_t* table) {
    const RowTap row = MakeRow(y, w, h, img);
    for (int32_t i = 0; i < w; ++i) {
        const int32_t* e = table + int64_t(i) * 4;
        if (Inside && e[3] != 1) continue;
        Blend(row, e[0], e[1], e[2], out + int64_t(i) * 3);
    }
}

}  // namespace

void MP_tex2D16intBilinearWeightedRow(float x0, float dx, float y, int32_t w, int32_t h,
                                      const uint16_t* img, uint16_t* out) {
    WeightedRow<false>(x0, dx, y, w, h, img, out);
}

void MP_tex2D16intBilinearWeightedRowInside(float x0, float dx, float y, int32_t w, int32_t h,
                                            const uint16_t* img, uint16_t* out) {
    WeightedRow<true>(x0, dx, y, w, h, img, out);
}

void MP_CalcBilinearColumnTable(float x0, float dx, int32_t w, int32_t* table) {
    using namespace mp_sampler;
    float x = x0;
    for (int32_t i = 0; i < w; ++i, x += dx) {
        int32_t* e = table + int64_t(i) * 4;
        const float sx = Sanitize(x);
        const int32_t ix = static_cast<int32_t>(sx);
        // Invalid entries get only the flag. Offsets and weight are written just for valid
        // columns.
        if (ix < 0 || ix >= w) {
            e[3] = 0;
            continue;
        }
        // The offsets are sample offsets (column × 3), the form Blend reads.
        e[0] = ix * 3;
        e[1] = (ix + 1 < w ? ix + 1 : w - 1) * 3;
        e[2] = CurveWeight(sx, ix);
        e[3] = 1;
    }
}

void MP_tex2D16intBilinearWeightedRowByTable(float, float, float y, int32_t w, int32_t h,
                                             const uint16_t* img, uint16_t* out,
                                             const int32_t* table) {
    RowByTable<false>(y, w, h, img, out, table);
}

void MP_tex2D16intBilinearWeightedRowByTableInside(float, float, float y, int32_t w, int32_t h,
                                                   const uint16_t* img, uint16_t* out,
                                                   const int32_t* table) {
    RowByTable<true>(y, w, h, img, out, table);
}
