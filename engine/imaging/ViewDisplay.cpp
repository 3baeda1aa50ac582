// Display conversion, region views, magnifier, letterbox placement, crop and texture views, the
// split preview, the colour disc and the preview brush overlay.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

#include "ViewInternal.h"
#include "engine/imaging/CropViewLayers.h"
#include "engine/blocks/Lut.h"
#include "engine/blocks/Sampler.h"

using namespace mp_view;

namespace mp_view {

// Returns a 65536-entry table that maps each 16-bit level v to 65535 x (v / 65535)^gamma, or null
// when allocation fails. The shared pointer lets a caller keep using a table while another call
// replaces the cached one.
std::shared_ptr<const std::vector<uint16_t>> DisplayGammaTable(float gamma) {
    // The table of the last gamma is kept: a pan redraws with the same gamma many times a second.
    static std::mutex mutex;
    static std::shared_ptr<const std::vector<uint16_t>> cached;
    static float cachedGamma = -1.0f;
    std::lock_guard<std::mutex> lock(mutex);
    // An exact float match reuses the cache; any other gamma rebuilds and replaces the single
    // cached table.
    if (cached && cachedGamma == gamma) return cached;
    std::vector<uint16_t> t = TryAlloc<uint16_t>(65536);
    if (t.empty()) return nullptr;
    for (int v = 0; v < int(t.size()); ++v) {
        const float p = std::pow(float(v) / 65535.0f, gamma);
        t[size_t(v)] = uint16_t(std::clamp(TruncInt(65535.0f * p), 0, 65535));
    }
    try {
        // make_shared reports failure by throwing, TryAlloc by an empty vector. Both end in null,
        // with the old cache kept.
        cached = std::make_shared<const std::vector<uint16_t>>(std::move(t));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    // The gamma is recorded only after the table is stored, so the cached table and its gamma
    // never disagree.
    cachedGamma = gamma;
    return cached;
}

// Fills every pixel outside r with colour and leaves the inside for the caller to draw. width is
// also the row stride.
void FillLetterboxBorder(uint32_t* dst, int32_t width, int32_t height, const MP_LetterboxRect& r, uint32_t colour) {
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* row = dst + size_t(y) * size_t(width);
        if (y < r.top || y >= r.bottom) {
            std::fill(row, row + width, colour);
        } else {
            std::fill(row, row + std::max(0, r.left), colour);
            // The right strip is filled only when r ends before the end of the row.
            if (r.right < width) std::fill(row + std::max(0, r.right), row + width, colour);
        }
    }
}

}  // namespace mp_view

// Converts interleaved 16-bit RGB to 32-bit pixels through DisplayPixel, with the rows split over
// ForRows.
void MP_MT_ConvertRGB48ToARGB32(int32_t width, int32_t height, const uint16_t* src, uint32_t* dst) {
    if (!src || !dst || width <= 0 || height <= 0) return;
    ForRows(0, height, [=](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y) {
            const uint16_t* s = src + size_t(y) * size_t(width) * 3;
            uint32_t* d = dst + size_t(y) * size_t(width);
            for (int32_t x = 0; x < width; ++x, s += 3) d[x] = DisplayPixel(s);
        }
    });
}

// Keeps the channel order and takes the high byte of each 16-bit sample.
void MP_MT_ConvertRGB48ToRGB24(int32_t width, int32_t height, const uint16_t* src, uint8_t* dst) {
    if (!src || !dst || width <= 0 || height <= 0) return;
    ForRows(0, height, [=](int32_t y0, int32_t y1) {
        const size_t n = size_t(width) * 3;
        for (int32_t y = y0; y < y1; ++y) {
            const uint16_t* s = src + size_t(y) * n;
            uint8_t* d = dst + size_t(y) * n;
            for (size_t i = 0; i < n; ++i) d[i] = uint8_t(s[i] >> 8);
        }
    });
}

namespace {

// The nearest-sample walk of the region views: 14-bit fixed-point columns, float rows; every
// position is clamped to the source so a region past the edge repeats the border.
template <class PixelFn>
void RegionView(float viewWidth, float viewHeight, float viewStride, float srcRowLength, float srcHeight, float x0,
                float y0, float x1, float y1, uint32_t* dst, PixelFn&& pixel) {
    // The negated tests also reject NaN sizes.
    if (!(viewWidth > 0.0f) || !(viewHeight > 0.0f) || !dst) return;
    const int32_t W = TruncInt(viewWidth), H = TruncInt(viewHeight), stride = TruncInt(viewStride);
    const int32_t srcW = TruncInt(srcRowLength), srcH = TruncInt(srcHeight);
    // The stride is in pixels and must hold a full view row.
    if (W <= 0 || H <= 0 || srcW <= 0 || stride < W) return;
    const float dx = (x1 - x0) / viewWidth, dy = (y1 - y0) / viewHeight;
    // The column start and step are in 14-bit fixed point. Example: x0 = 10.5 and dx = 0.25 give X
    // = 172032 and step = 4096, so column j = 2 reads (172032 + 8192) >> 14 = 11.
    const int64_t X = TruncInt(x0 * 16384.0f), step = TruncInt(dx * 16384.0f);
    // Row stripes on the views' task group: an interactive pan redraws at full speed; each row
    // is computed alone, so the stripes never change the image.
    ForRows(0, H, [&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) {
            int32_t row = TruncInt(float(y0 + float(i) * dy));
            // Rows are clamped to the last source row only when srcH is positive; the lower clamp
            // to 0 always applies.
            row = std::max(0, srcH > 0 ? std::min(row, srcH - 1) : row);
            uint32_t* d = dst + size_t(i) * size_t(stride);
            for (int32_t j = 0; j < W; ++j) {
                int64_t col = (X + int64_t(j) * step) >> 14;
                col = std::clamp<int64_t>(col, 0, srcW - 1);
                // pixel receives the sample index row x srcW + col, not a byte offset.
                d[j] = pixel(size_t(row) * size_t(srcW) + size_t(col));
            }
        }
    });
}

}  // namespace

// Shows a region of a 16-bit RGB source in the view. Gamma 0 converts through DisplayPixel. Any
// other value maps the channels through the table for the global gamma, and draws nothing if that
// table can't be built.
void MP_UI_CalcExposureView(float viewWidth, float viewHeight, float viewStride, float srcRowLength, float srcHeight,
                            float x0, float y0, float x1, float y1, const uint16_t* src, uint32_t* dst,
                            int32_t gamma) {
    if (!src) return;
    if (gamma == 0) {
        RegionView(viewWidth, viewHeight, viewStride, srcRowLength, srcHeight, x0, y0, x1, y1, dst,
                   [src](size_t i) { return DisplayPixel(src + 3 * i); });
        return;
    }
    // table stays alive until RegionView returns, which keeps the raw pointer t valid for every
    // row task.
    const auto table = DisplayGammaTable(MP_UI_GetGamma());
    if (!table) return;
    const uint16_t* t = table->data();
    RegionView(viewWidth, viewHeight, viewStride, srcRowLength, srcHeight, x0, y0, x1, y1, dst, [&](size_t i) {
        const uint16_t* s = src + 3 * i;
        return Pixel(t[s[0]] >> 8, t[s[1]] >> 8, t[s[2]] >> 8);
    });
}

// The exposure view without gamma.
void MP_UI_CalcBenchmarkView(float viewWidth, float viewHeight, float viewStride, float srcRowLength, float srcHeight,
                             float x0, float y0, float x1, float y1, const uint16_t* src, uint32_t* dst) {
    MP_UI_CalcExposureView(viewWidth, viewHeight, viewStride, srcRowLength, srcHeight, x0, y0, x1, y1, src, dst, 0);
}

// Shows each weight, shifted by twice its looked-up adjustment, as an 8-bit grey clamped to
// 0..255. This is the same weight formula the sequence frame view uses. Missing weights or
// adjustments draw nothing.
void MP_UI_CalcGreyMapView(float viewWidth, float viewHeight, float viewStride, float srcRowLength, float srcHeight,
                           float x0, float y0, float x1, float y1, const uint16_t* weights, const int16_t* adjustments,
                           uint32_t* dst) {
    if (!weights || !adjustments) return;
    const int16_t* A = MP_GetWeightAdjustmentTable();
    RegionView(viewWidth, viewHeight, viewStride, srcRowLength, srcHeight, x0, y0, x1, y1, dst, [=](size_t i) {
        const int32_t v = (int32_t(weights[i]) + 2 * int32_t(A[int32_t(adjustments[i]) + 32768])) >> 8;
        return Grey(uint32_t(std::clamp(v, 0, 255)));
    });
}

// Draws a grid of columns by rows cells, each filled with one src colour made opaque. The outer
// edge of the view is white. When the view has fewer pixels than cells in either direction, the
// whole view turns white.
void MP_UI_CalcMagnifierGrid(int32_t viewWidth, int32_t viewHeight, int32_t columns, int32_t rows, const uint32_t* src,
                             uint32_t* dst) {
    if (!src || !dst || viewWidth <= 0 || viewHeight <= 0 || columns <= 0 || rows <= 0) return;
    // Integer division: leftover pixels go to the last cell through the min below. Example:
    // viewWidth 100 and columns 9 give cells 11 wide, and columns 88..99 belong to cell 8.
    const int32_t cw = viewWidth / columns, ch = viewHeight / rows;
    const uint32_t grid = Grey(0x2E), white = Grey(255);
    for (int32_t y = 0; y < viewHeight; ++y)
        for (int32_t x = 0; x < viewWidth; ++x) {
            uint32_t& d = dst[size_t(y) * size_t(viewWidth) + size_t(x)];
            if (x == 0 || y == 0 || x == viewWidth - 1 || y == viewHeight - 1 || cw <= 0 || ch <= 0) {
                d = white;
                continue;
            }
            const int32_t cx = std::min(x / cw, columns - 1), cy = std::min(y / ch, rows - 1);
            const int32_t lx = x - cx * cw, ly = y - cy * ch;
            const bool border = lx == 0 || ly == 0 || lx == cw - 1 || ly == ch - 1;
            // The borders of the centre cell (columns / 2, rows / 2) are drawn white and all other
            // cell borders grey; interiors take the cell's colour.
            if (border)
                d = (cx == columns / 2 && cy == rows / 2) ? white : grid;
            else
                d = 0xFF000000u | src[size_t(cy) * size_t(columns) + size_t(cx)];
        }
}

// Fits an Iw by Ih image into a Ww by Wh window, keeping its aspect ratio and centring it. S is
// the width the image would have at full window height. If that is too wide, the image takes the
// full width and is centred vertically. Example: an 800 x 600 window and a 4000 x 2000 image give
// S = 1200, so height 400, top 100 and bottom 500. Non-positive sizes return a default-constructed
// rect.
MP_LetterboxRect MP_CalcLetterboxRect(int32_t Ww, int32_t Wh, int32_t Iw, int32_t Ih) {
    MP_LetterboxRect r;
    if (Ww <= 0 || Wh <= 0 || Iw <= 0 || Ih <= 0) return r;
    const int32_t S = TruncInt(float(Iw) * float(Wh) / float(Ih));
    if (Ww < S) {
        const int32_t h = TruncInt(float(Ih) * float(Ww) / float(Iw));
        r.left = 0;
        r.right = Ww;
        r.top = (Wh - h) / 2;
        r.bottom = r.top + h;
    } else {
        r.top = 0;
        r.bottom = Wh;
        r.left = (Ww - S) / 2;
        r.right = r.left + S;
    }
    // Clamping keeps every edge inside the window.
    r.left = Clampi(r.left, 0, Ww);
    r.right = Clampi(r.right, 0, Ww);
    r.top = Clampi(r.top, 0, Wh);
    r.bottom = Clampi(r.bottom, 0, Wh);
    return r;
}

namespace {

// Writes the rect's edges as fractions of the window size into whichever pointers are non-null. A
// non-positive size divides by 1.
void WriteFractions(const MP_LetterboxRect& r, int32_t Ww, int32_t Wh, float* left, float* top, float* right,
                    float* bottom) {
    const float w = Ww > 0 ? float(Ww) : 1.0f, h = Wh > 0 ? float(Wh) : 1.0f;
    if (left) *left = float(r.left) / w;
    if (top) *top = float(r.top) / h;
    if (right) *right = float(r.right) / w;
    if (bottom) *bottom = float(r.bottom) / h;
}

}  // namespace

// Always returns 1; non-positive sizes give the fractions of a default rect.
int32_t MP_UI_CalcLetterbox(int32_t Ww, int32_t Wh, int32_t Iw, int32_t Ih, float* left, float* top, float* right,
                            float* bottom) {
    WriteFractions(MP_CalcLetterboxRect(Ww, Wh, Iw, Ih), Ww, Wh, left, top, right, bottom);
    return 1;
}

// Float form of the letterbox, in window pixels with no truncation. Non-positive sizes write
// zeros. Always returns 1.
int32_t MP_UI_CalcLetterboxF(float Ww, float Wh, float Iw, float Ih, float* left, float* top, float* right,
                             float* bottom) {
    float l = 0, t = 0, r = 0, b = 0;
    if (Ww > 0 && Wh > 0 && Iw > 0 && Ih > 0) {
        const float L = Iw * Wh / Ih;
        // A fit at exactly the window width takes this branch, the same choice the integer form
        // makes.
        if (L <= Ww) {
            l = (Ww - L) / 2.0f;
            r = l + L;
            t = 0;
            b = Wh;
        } else {
            const float h = Ih * Ww / Iw;
            t = (Wh - h) / 2.0f;
            b = t + h;
            l = 0;
            r = Ww;
        }
        l = std::clamp(l, 0.0f, Ww);
        r = std::clamp(r, 0.0f, Ww);
        t = std::clamp(t, 0.0f, Wh);
        b = std::clamp(b, 0.0f, Wh);
    }
    if (left) *left = l;
    if (top) *top = t;
    if (right) *right = r;
    if (bottom) *bottom = b;
    return 1;
}

namespace {

// The view pixels shown in colour for the crop [x0, x1] x [y0, y1] of the picture in letterbox r:
// cx0 < x < cx1 and cy0 < y < cy1; the rest of the picture is shown greyed.
void CropInside(const MP_LetterboxRect& r, float x0, float y0, float x1, float y1, int32_t* inside) {
    // One less than the letterbox size, as in the compare view, so a fraction of 1 reaches the
    // last pixel.
    const int32_t w = r.right - r.left - 1, h = r.bottom - r.top - 1;
    // Rounds half away from zero.
    auto R = [](float v) { return v >= 0.0f ? TruncInt(v + 0.5f) : TruncInt(v - 0.5f); };
    // A left or top edge at or past the middle moves one pixel left or up; a right or bottom edge
    // at or before the middle moves one pixel right or down. Example: letterbox columns 0..99 with
    // x0 = 0.25 and x1 = 0.75 give inside[0] = 25 and inside[2] = 74, so columns 26 to 73 are
    // coloured.
    inside[0] = r.left + R(x0 * float(w)) - (x0 >= 0.5f ? 1 : 0);
    inside[1] = r.top + R(y0 * float(h)) - (y0 >= 0.5f ? 1 : 0);
    inside[2] = r.left + R(x1 * float(w)) + (x1 <= 0.5f ? 1 : 0);
    inside[3] = r.top + R(y1 * float(h)) + (y1 <= 0.5f ? 1 : 0);
}

// Luminance (R + 2G + B) / 4 is halved and lifted, so the greys span 16 for black to 143 for
// white.
inline uint32_t CropGrey(uint32_t R8, uint32_t G8, uint32_t B8) { return Grey((((R8 + 2 * G8 + B8) >> 2) + 32) >> 1); }

// The nearest picture sample of view pixel (x, y) inside letterbox r, as 8-bit channels.
template <class Fn>
void ForCropViewPixels(int32_t Ww, const MP_LetterboxRect& r, int32_t Iw, int32_t Ih, const uint16_t* src, Fn fn) {
    // fn receives the destination index in a Ww-wide view, the view position and the sample's
    // 8-bit channels. fn is copied into each row task, so it must be callable from different rows
    // at once.
    const int32_t rw = r.right - r.left, rh = r.bottom - r.top;
    ForRows(r.top, r.bottom, [=](int32_t ya, int32_t yb) {
        for (int32_t y = ya; y < yb; ++y) {
            // Nearest-sample mapping with 64-bit products; the min keeps the last row inside the
            // picture.
            const int32_t iy = std::min(Ih - 1, int32_t(int64_t(Ih) * (y - r.top) / rh));
            for (int32_t x = r.left; x < r.right; ++x) {
                const int32_t ix = std::min(Iw - 1, int32_t(int64_t(Iw) * (x - r.left) / rw));
                const uint16_t* s = src + (size_t(iy) * size_t(Iw) + size_t(ix)) * 3;
                fn(size_t(y) * size_t(Ww) + size_t(x), x, y, s[0] >> 8, s[1] >> 8, s[2] >> 8);
            }
        }
    });
}

}  // namespace

// Draws the picture letterboxed, with the crop in colour and the rest grey, and reports the
// letterbox edges as fractions. Missing buffers write -1 to every output given and return 0;
// otherwise the result is 1.
int32_t MP_UI_CalcCropView(int32_t Ww, int32_t Wh, uint32_t* dst, int32_t Iw, int32_t Ih, const uint16_t* src,
                           float x0, float y0, float x1, float y1, float* left, float* top, float* right,
                           float* bottom) {
    if (!dst || !src) {
        for (float* o : {left, top, right, bottom})
            if (o) *o = -1.0f;
        return 0;
    }
    const MP_LetterboxRect r = MP_CalcLetterboxRect(Ww, Wh, Iw, Ih);
    // With left, top and right all supplied, only the fractions are written and nothing is drawn.
    if (left && top && right) {
        WriteFractions(r, Ww, Wh, left, top, right, bottom);
        return 1;
    }
    // A non-positive window draws nothing and leaves the fractions unwritten.
    if (Ww <= 0 || Wh <= 0) return 1;
    FillLetterboxBorder(dst, Ww, Wh, r, Background());
    if (!r.Empty()) {
        int32_t c[4];
        CropInside(r, x0, y0, x1, y1, c);
        ForCropViewPixels(Ww, r, Iw, Ih, src, [=](size_t i, int32_t x, int32_t y, uint32_t R8, uint32_t G8, uint32_t B8) {
            dst[i] = c[0] < x && x < c[2] && c[1] < y && y < c[3] ? Pixel(R8, G8, B8) : CropGrey(R8, G8, B8);
        });
    }
    // Here at least one of left, top and right is null; the others are filled.
    WriteFractions(r, Ww, Wh, left, top, right, bottom);
    return 1;
}

// Draws the letterboxed picture twice, once in colour and once in crop grey, so a caller can
// change the crop without resampling. Returns 0 for missing buffers or a non-positive window, else
// 1.
int32_t MP_UI_CalcCropViewLayers(int32_t Ww, int32_t Wh, uint32_t* colour, uint32_t* grey, int32_t Iw, int32_t Ih,
                                 const uint16_t* src) {
    if (!colour || !grey || !src || Ww <= 0 || Wh <= 0) return 0;
    const MP_LetterboxRect r = MP_CalcLetterboxRect(Ww, Wh, Iw, Ih);
    FillLetterboxBorder(colour, Ww, Wh, r, Background());
    FillLetterboxBorder(grey, Ww, Wh, r, Background());
    if (!r.Empty())
        ForCropViewPixels(Ww, r, Iw, Ih, src, [=](size_t i, int32_t, int32_t, uint32_t R8, uint32_t G8, uint32_t B8) {
            colour[i] = Pixel(R8, G8, B8);
            grey[i] = CropGrey(R8, G8, B8);
        });
    return 1;
}

// Writes the exclusive bounds of the coloured crop area in view pixels. An unusable window or an
// empty letterbox gives four zeros and returns 0.
int32_t MP_UI_CropViewInside(int32_t Ww, int32_t Wh, int32_t Iw, int32_t Ih, float x0, float y0, float x1, float y1,
                             int32_t* inside) {
    if (!inside) return 0;
    const MP_LetterboxRect r = MP_CalcLetterboxRect(Ww, Wh, Iw, Ih);
    if (Ww <= 0 || Wh <= 0 || r.Empty()) {
        std::fill(inside, inside + 4, 0);
        return 0;
    }
    CropInside(r, x0, y0, x1, y1, inside);
    return 1;
}

// Draws texture slot 0..1279 letterboxed into the view; bpp 3 means 8-bit channels, otherwise
// 16-bit. Kind 0 draws the bilinear green channel as grey. Kind 1 draws colour, with the key
// colour shown as a checkerboard. Kind 2 draws channels offset by 0x7FFF at half range, and any
// other kind the mean of red and green. Returns 0 for bad arguments or a missing texture, else 1.
int32_t MP_UI_CalcTextureSlotView(int32_t vw, int32_t vh, uint32_t* dst, int32_t slot) {
    if (!dst || slot < 0 || slot > 1279 || vw <= 0 || vh <= 0) return 0;
    const uint16_t* tex = MP_GetTextureData(slot);
    const int32_t Tw = MP_GetTextureWidth(slot), Th = MP_GetTextureHeight(slot);
    if (!tex || Tw <= 0 || Th <= 0) return 0;
    const int32_t bpp = MP_GetTextureBytesPerPixel(slot), kind = MP_GetTextureKind(slot);
    const bool eightBit = bpp == 3;
    const uint8_t* tex8 = reinterpret_cast<const uint8_t*>(tex);
    const MP_LetterboxRect r = MP_CalcLetterboxRect(vw, vh, Tw, Th);
    FillLetterboxBorder(dst, vw, vh, r, Background());
    const int32_t iw = r.right - r.left, ih = r.bottom - r.top;
    ForRows(r.top, r.bottom, [=](int32_t ya, int32_t yb) {
        for (int32_t y = ya; y < yb; ++y)
            for (int32_t x = r.left; x < r.right; ++x) {
                // Spreading over iw + 1 keeps the sample position below the texture size.
                const float fx = float(x - r.left) * float(Tw) / float(iw + 1);
                const float fy = float(y - r.top) * float(Th) / float(ih + 1);
                uint32_t& d = dst[size_t(y) * size_t(vw) + size_t(x)];
                if (kind == 0) {
                    const int32_t g = eightBit ? MP_tex2D8intBilinearGreenInt(fx, fy, Tw, Th, tex8)
                                               : MP_tex2D16intBilinearGreenInt(fx, fy, Tw, Th, tex);
                    d = Grey(uint32_t(Clampi(g, 0, 65535) >> 8));
                    continue;
                }
                int32_t R, G, B;
                if (eightBit)
                    MP_tex2D8intNearestToInt(fx, fy, Tw, Th, tex8, &R, &G, &B);
                else
                    MP_tex2D16intNearestToInt(fx, fy, Tw, Th, tex, &R, &G, &B);
                if (kind == 1) {
                    // Red and blue above 65279 with no green is the key colour.
                    if (R > 65279 && B > 65279 && G == 0) {
                        // Key colour: an 8-pixel checkerboard.
                        const bool one = ((x & 8) != 0) != ((y & 8) != 0);
                        d = Grey(one ? 0x4F : 0x2F);
                    } else {
                        d = Pixel(uint32_t(R) >> 8, uint32_t(G) >> 8, uint32_t(B) >> 8);
                    }
                } else if (kind == 2) {
                    // Example: a channel of 0 becomes 0x7FFF >> 9 = 63, and 32768 becomes 127.
                    d = Pixel(uint32_t(R + 0x7FFF) >> 9, uint32_t(G + 0x7FFF) >> 9, uint32_t(B + 0x7FFF) >> 9);
                } else {
                    // (R + G) >> 9 is their mean in 8 bits; two full channels give 255.
                    d = Grey(uint32_t(R + G) >> 9);
                }
            }
    });
    return 1;
}

namespace {

// The pen colour as RGB, with the alpha removed.
uint32_t PenColour(int kind) { return uint32_t(MP_UI_GetPenColor(kind)) & 0xFFFFFFu; }

// Half of a pixel's colour plus half the pen colour x 1.5, opaque.
uint32_t DividerPixel(uint32_t c) {
    const uint32_t pen = PenColour(2);
    uint32_t out = 0xFF000000u;
    // Each channel is halved before adding, so the sum stays at most 254 and never carries into
    // the next channel.
    for (int s = 0; s < 24; s += 8) out |= ((((c >> s) & 255) >> 1) + (((pen >> s) & 255) >> 1)) << s;
    return out;
}

void DrawDivider(uint32_t* dst, int32_t width, int32_t height, int32_t stride) {
    // The divider is the single middle column, width / 2, blended in place.
    const int32_t c = width / 2;
    for (int32_t y = 0; y < height; ++y) {
        uint32_t& d = dst[size_t(y) * size_t(stride) + size_t(c)];
        d = DividerPixel(d);
    }
}

}  // namespace

// Fills the view with the background and draws the divider. The stride is in pixels. Returns
// MP_ZEROPOINTER for a null buffer and 0 otherwise.
int32_t MP_UI_FillSplitBackground(uint32_t* dst, int32_t width, int32_t height, int32_t stride) {
    if (!dst) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || stride < width) return 0;
    const uint32_t bg = Background();
    for (int32_t y = 0; y < height; ++y) std::fill(dst + size_t(y) * stride, dst + size_t(y) * stride + width, bg);
    DrawDivider(dst, width, height, stride);
    return 0;
}

// Shows A on the left half and B on the right, unscaled, around the point (px, py) given as
// fractions of the picture. Mode 0 treats the two halves as one window on a shared position, so B
// continues where A stops. Any other mode shows the same area of both pictures side by side.
// Returns MP_ZEROPOINTER for a null buffer, 0 otherwise.
int32_t MP_UI_CalcSplitPreview(uint32_t* dst, int32_t Vw, int32_t Vh, int32_t stride, float px, float py, int32_t Iw,
                               int32_t Ih, const uint16_t* A, const uint16_t* B, int32_t mode, int32_t frame) {
    if (!dst) return MP_ZEROPOINTER;
    if (Vw <= 0 || Vh <= 0 || stride < Vw) return 0;
    // The top row is centred on py and kept within the picture. A picture shorter than the view
    // gets a negative top that centres it; for example, Ih = 400 and Vh = 600 give T = -100.
    int32_t T = std::max(0, TruncInt(float(Ih) * py - float(Vh / 2)));
    T = Ih < Vh ? (Ih - Vh) / 2 : std::min(T, Ih - Vh);
    int32_t L;
    if (mode == 0) {
        L = std::max(0, TruncInt(float(Iw) * px - float(Vw / 2)));
        L = Iw < Vw ? (Iw - Vw) / 2 : std::min(L, Iw - Vw);
    } else {
        // In the other modes each half is Vw / 2 wide, so the window is half as wide and centred
        // on px within that half.
        L = std::max(0, TruncInt(float(Iw) * px - float(Vw / 4)));
        L = Iw < Vw / 2 ? (Iw - Vw) / 4 : std::min(L, Iw - Vw / 2);
    }
    const int32_t half = Vw / 2;
    for (int32_t r = 0; r < Vh; ++r) {
        uint32_t* d = dst + size_t(r) * size_t(stride);
        for (int32_t c = 0; c < Vw; ++c) {
            const bool right = c >= half;
            const uint16_t* img = right ? B : A;
            const int32_t ix = mode == 0 ? L + c : L + (right ? c - half : c);
            const int32_t iy = T + r;
            // A null picture or a position outside it is drawn as the fixed value 0x3F000000.
            if (!img || ix < 0 || iy < 0 || ix >= Iw || iy >= Ih)
                d[c] = 0x3F000000u;
            else
                d[c] = DisplayPixel(img + (size_t(iy) * size_t(Iw) + size_t(ix)) * 3);
        }
    }
    // Edge shading: half colour, with the alpha of the bottom-right pixel.
    const uint32_t alpha = dst[size_t(Vh - 1) * size_t(stride) + size_t(Vw - 1)] & 0xFF000000u;
    // Halves each channel; the shift and mask keep bits from crossing between channels.
    auto shade = [alpha](uint32_t& p) { p = alpha | ((p >> 1) & 0x7F7F7Fu); };
    for (int32_t r = 0; r < Vh; ++r) {
        shade(dst[size_t(r) * size_t(stride)]);
        if (Vw > 1) shade(dst[size_t(r) * size_t(stride) + size_t(Vw - 1)]);
    }
    for (int32_t c = 0; c < Vw; ++c) {  // the corners are halved twice
        shade(dst[size_t(c)]);
        if (Vh > 1) shade(dst[size_t(Vh - 1) * size_t(stride) + size_t(c)]);
    }
    DrawDivider(dst, Vw, Vh, stride);
    if (frame != 0) {
        const uint32_t pen = 0xFF000000u | PenColour(3);
        for (int32_t r = 0; r < Vh; ++r)
            for (int32_t c = 0; c < Vw; ++c) {
                // Draws a 3-pixel dashed frame in pen colour 3: (r + c) & 4 gives runs of 4 pixels
                // drawn and 4 skipped along each edge.
                const bool edge = c < 3 || c >= Vw - 3 || r < 3 || r >= Vh - 3;
                if (edge && ((r + c) & 4) == 0) dst[size_t(r) * size_t(stride) + size_t(c)] = pen;
            }
    }
    return 0;
}

// Finds the colour wheel position whose colour is nearest (R, G, B) in squared distance. A coarse
// pass tries every fourth position from 0 to 252 on each axis. A fine pass then tries every
// position within 4 of the best, limited to 0..255. Results are fractions of 256. They start at
// 0.5, and that value is kept only if no candidate's distance is under 1e8.
void MP_FindColorWheelPosition(float R, float G, float B, float* x, float* y) {
    float best = 1e8f, bx = 0.5f, by = 0.5f;
    auto consider = [&](int xi, int yi) {
        float r, g, b;
        MP_ColorWheelToRGB(float(xi) / 256.0f, float(yi) / 256.0f, &r, &g, &b);
        const float d = (r - R) * (r - R) + (g - G) * (g - G) + (b - B) * (b - B);
        // Strict comparison keeps the first of equal candidates in scan order.
        if (d < best) {
            best = d;
            bx = float(xi) / 256.0f;
            by = float(yi) / 256.0f;
        }
    };
    for (int yi = 0; yi <= 252; yi += 4)
        for (int xi = 0; xi <= 252; xi += 4) consider(xi, yi);
    // Converts back to integer positions for the refinement window: 4096 coarse evaluations and at
    // most 81 fine ones.
    const int X = TruncInt(bx * 256.0f), Y = TruncInt(by * 256.0f);
    for (int yi = std::max(0, Y - 4); yi <= std::min(255, Y + 4); ++yi)
        for (int xi = std::max(0, X - 4); xi <= std::min(255, X + 4); ++xi) consider(xi, yi);
    if (x) *x = bx;
    if (y) *y = by;
}

// ---- Preview brush overlay ----

namespace {

// The last overlay and the parameters it was built from, so an identical request reuses it.
struct OverlayState {
    std::vector<uint32_t> buffer;
    int32_t width = 0, height = 0, r = 0, g = 0, b = 0;
    float strength = 0.0f;
};
// Shared by the three functions below. A pointer from MP_UI_GetPreviewOverlay stays valid only
// until a Calc with different parameters or a Release.
OverlayState g_overlay;

}  // namespace

// Builds a width by height ARGB disc centred on the buffer, with radius half the larger side and
// colour (r, g, b). Alpha falls from the centre to the rim and is scaled by strength; pixels
// outside the disc are 0.
void MP_UI_CalcPreviewOverlay(int32_t width, int32_t height, int32_t r, int32_t g, int32_t b, float strength) {
    OverlayState& o = g_overlay;
    // Reuse needs a built buffer and all parameters equal, with strength compared as an exact
    // float.
    if (!o.buffer.empty() && o.width == width && o.height == height && o.r == r && o.g == g && o.b == b &&
        o.strength == strength)
        return;
    // The old buffer is freed before allocating, so the old and new buffers never exist at the
    // same time.
    o.buffer.clear();
    o.buffer.shrink_to_fit();
    o.width = width;
    o.height = height;
    o.r = r;
    o.g = g;
    o.b = b;
    o.strength = strength;
    // Parameters are stored even when the size is invalid; the empty buffer still forces a rebuild
    // on the next call.
    if (width <= 0 || height <= 0) return;
    o.buffer = TryAlloc<uint32_t>(size_t(width) * size_t(height), 0u);
    if (o.buffer.empty()) return;
    const float F = float(std::max(width, height));
    const float Q = (F * 0.5f) * (F * 0.5f);
    const uint32_t colour = ((uint32_t(r) & 255) << 16) | ((uint32_t(g) & 255) << 8) | (uint32_t(b) & 255);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const float dx = float(width) * 0.5f - float(x), dy = float(height) * 0.5f - float(y);
            const float rr = dx * dx + dy * dy;
            if (rr >= Q) continue;
            // k is 255 x rr / Q: 0 at the centre, rising to near 255 at the rim.
            const int32_t k = TruncInt(255.0f * (1.0f - (Q - rr) / Q));
            // a runs from 31 at the centre down to 1, so every pixel inside the disc has some
            // alpha before strength is applied. Example: strength 2 gives 62 at the centre.
            const int32_t a = std::max(1, (255 - k) >> 3);
            const int32_t alpha = std::clamp(TruncInt(float(a) * strength), 0, 255);
            o.buffer[size_t(y) * size_t(width) + size_t(x)] = (uint32_t(alpha) << 24) | colour;
        }
}

// Null when no overlay is built.
const uint32_t* MP_UI_GetPreviewOverlay() { return g_overlay.buffer.empty() ? nullptr : g_overlay.buffer.data(); }

// Resets all state and releases the buffer, so the next Calc always rebuilds.
void MP_UI_ReleasePreviewOverlay() { g_overlay = OverlayState(); }
