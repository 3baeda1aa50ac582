// The position picker's view, the white-balance temperature scale, the interface-style colour
// field and the sequence player's timeline strip.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Rescale.h"
#include "ImageStatistics.h"
#include "ViewInternal.h"
#include "engine/blocks/Spline.h"
#include "engine/blocks/Tables.h"

using namespace mp_view;

namespace {

// Grey level for guide lines, on the 0..65535 sample scale.
constexpr int32_t kGreyLine = 52000;

// Packed RGB48 scratch image whose rows are exactly w pixels, which is why w is also passed as the
// stride.
struct Work {
    std::vector<uint16_t> px;
    int32_t w, h;
    uint16_t* data() { return px.data(); }
};

// White cross reaching 8 pixels each way from the point, optionally with a marker sized by the
// screen level.
void Crosshair(Work& img, float x, float y, bool marker) {
    MP_DrawLine48(img.data(), img.w, img.h, x, y - 8.0f, x, y + 8.0f, 0xFFFF, 0xFFFF, 0xFFFF);
    MP_DrawLine48(img.data(), img.w, img.h, x - 8.0f, y, x + 8.0f, y, 0xFFFF, 0xFFFF, 0xFFFF);
    if (marker) MP_DrawMarker48(TruncInt(x), TruncInt(y), img.w, img.h, img.w, MP_UI_GetScreenSizeLevel(), img.data());
}

void Marker(Work& img, float x, float y) {
    MP_DrawMarker48(TruncInt(x), TruncInt(y), img.w, img.h, img.w, MP_UI_GetScreenSizeLevel(), img.data());
}

// Rescales the whole sw x sh source onto the whole scratch image. Nothing happens for a null
// source or non-positive sizes.
void ScaleInto(Work& img, int32_t sw, int32_t sh, const uint16_t* src) {
    if (!src || sw <= 0 || sh <= 0) return;
    MP_RescaleRegion(float(img.w), float(img.h), float(img.w), float(sw), float(sh), 0.0f, 0.0f, float(sw), float(sh),
                     src, img.data());
}

}  // namespace

// Builds the W x H picker view in an RGB48 scratch image. The layers chosen by the flags are drawn
// in a fixed order: fill, picture, position, line, triangle, curve and colour. Later layers draw
// over earlier ones. The result goes to dst with a row length of W.
int32_t MP_UI_CalcPositionPickerView(int32_t pw, int32_t ph, const uint16_t* picture, int32_t W, int32_t H,
                                     uint32_t* dst, const float* values, int32_t bgR, int32_t bgG, int32_t bgB,
                                     const MP_PickerFlags& f) {
    if (!dst) return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0) return 0;
    Work img{TryAlloc<uint16_t>(size_t(W) * size_t(H) * 3, 0), W, H};
    if (img.px.empty()) return MP_OUTOFMEMORY;
    float v[12] = {};
    // values, when given, must hold at least 12 floats; without it every value is 0.
    if (values) std::memcpy(v, values, sizeof v);
    auto X = [W](float t) { return float(W) * t; };
    auto Y = [H](float t) { return float(H) * t; };
    const float px = X(v[0]), py = Y(v[1]);

    if (f.fill)
        for (size_t i = 0; i < img.px.size(); i += 3) {
            img.px[i] = uint16_t(std::clamp(bgR, 0, 65535));
            img.px[i + 1] = uint16_t(std::clamp(bgG, 0, 65535));
            img.px[i + 2] = uint16_t(std::clamp(bgB, 0, 65535));
        }
    // The pw x ph picture is stretched over the whole view.
    if (f.picture) ScaleInto(img, pw, ph, picture);
    if (f.position) {
        MP_DrawGrid48(img.data(), W, H, W, 4);
        switch (f.markerKind) {
            // 64 black spokes of radius 9 with 16 yellow spokes over them. The spoke ends are
            // truncated to whole pixels.
            case 1: {
                const float pi = 3.14159265f;
                for (int k = 0; k < 64; ++k) {
                    const float a = float(k) * pi / 32.0f;
                    MP_DrawLine48(img.data(), W, H, px + float(TruncInt(9.0f * std::sin(a))),
                                  py + float(TruncInt(9.0f * std::cos(a))), px, py, 0, 0, 0);
                }
                for (int k = 0; k < 16; ++k) {
                    const float a = float(k) * pi / 8.0f;
                    MP_DrawLine48(img.data(), W, H, px + float(TruncInt(9.0f * std::sin(a))),
                                  py + float(TruncInt(9.0f * std::cos(a))), px, py, 0xFFFF, 0xFFFF, 0);
                }
                break;
            }
            case 2:
                // The 250x250 start image replaces whatever was drawn before.
                ScaleInto(img, 250, 250, MP_GetStartImage());
                Crosshair(img, px, py, true);
                break;
            case 3:
                MP_DrawThickLine48(img.data(), W, H, 0.0f, py, float(W), py, kGreyLine, kGreyLine, kGreyLine);
                Crosshair(img, px, py, true);
                break;
            default:
                Crosshair(img, px, py, true);
                break;
        }
    }
    // Each end is pushed 1000 pixels further along the line's direction, so the line crosses the
    // whole view. Example: (0,0) to (30,40) has length 50 and moves each end by (600, 800). A
    // zero-length line keeps its two equal ends.
    if (f.line) {
        MP_DrawGrid48(img.data(), W, H, W, 4);
        const float x1 = X(v[2]), y1 = Y(v[3]);
        float dx = x1 - px, dy = y1 - py;
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len > 0.0f) {
            dx *= 1000.0f / len;
            dy *= 1000.0f / len;
        }
        MP_DrawThickLine48(img.data(), W, H, px - dx, py - dy, x1 + dx, y1 + dy, kGreyLine, kGreyLine, kGreyLine);
        Marker(img, px, py);
        Marker(img, x1, y1);
    }
    // Closed triangle through the three normalised points, each of which gets a marker.
    if (f.triangle) {
        const float p[3][2] = {{px, py}, {X(v[2]), Y(v[3])}, {X(v[4]), Y(v[5])}};
        for (int k = 0; k < 3; ++k) {
            const int n = (k + 1) % 3;
            MP_DrawLine48(img.data(), W, H, p[k][0], p[k][1], p[n][0], p[n][1], kGreyLine, kGreyLine, kGreyLine);
        }
        for (const auto& q : p) Marker(img, q[0], q[1]);
    }
    // T samples the spline at 256 evenly spaced inputs. The picture is then turned into a dimmed
    // grey: its 14-bit fixed-point luminance is mapped through T and mixed 9:1 with the plain
    // luminance. At L = 65535 and T = 1 this gives 32767.
    if (f.curve) {
        float T[256];
        for (int i = 0; i < 256; ++i)
            T[i] = MP_cubicSpline(float(i) / 255.0f, v[0], v[2], v[4], v[6], v[8], v[10], v[1], v[3], v[5], v[7], v[9],
                                  v[11], 1);
        float wr, wg, wb;
        MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
        const int64_t ir = std::clamp(TruncInt(16384.0f * wr), 0, 16384),
                      ig = std::clamp(TruncInt(16384.0f * wg), 0, 16384),
                      ib = std::clamp(TruncInt(16384.0f * wb), 0, 16384);
        for (size_t i = 0; i < img.px.size(); i += 3) {
            const int64_t L = std::min<int64_t>(65535, (ir * img.px[i] + ig * img.px[i + 1] + ib * img.px[i + 2]) >> 14);
            const float g = 32767.0f * (0.9f * T[L >> 8] + 0.1f * float(L) / 65535.0f);
            img.px[i] = img.px[i + 1] = img.px[i + 2] = uint16_t(std::clamp(TruncInt(g), 0, 65535));
        }
        int32_t tint[3] = {255, 255, 255};
        const int32_t kind = f.curveKind;
        if (kind == 1 || kind == 5) tint[0] = 255, tint[1] = 96, tint[2] = 64;
        else if (kind == 2 || kind == 6) tint[0] = 96, tint[1] = 255, tint[2] = 96;
        else if (kind == 3 || kind == 7) tint[0] = 96, tint[1] = 96, tint[2] = 255;
        // A 12-row ramp runs along the bottom. N rises linearly, or quadratically for kinds 4 and
        // above. The ramp's top row and, for kinds below 4, ten tick columns at m*W/11 get the
        // inverse grey (77823 - N) / 2, which is 38911 at N = 0 and 6144 at N = 65535.
        for (int32_t k = 0; k < W; ++k) {
            const float fk = float(k) / float(W);
            const int32_t N = kind >= 4 ? TruncInt(65535.0f * fk * fk) : TruncInt(65535.0f * fk);
            bool tick = false;
            if (kind < 4)
                for (int m = 1; m <= 10; ++m) tick = tick || k == TruncInt(float(m) * float(W) / 11.0f);
            for (int32_t r = std::max(0, H - 12); r < H; ++r) {
                uint16_t* p = img.data() + (size_t(r) * size_t(W) + size_t(k)) * 3;
                if (r == std::max(0, H - 12) || tick) {
                    p[0] = p[1] = p[2] = uint16_t((77823 - N) >> 1);
                } else {
                    for (int c = 0; c < 3; ++c) p[c] = uint16_t((N * tint[c]) >> 8);
                }
            }
        }
        // Optional 40% white diagonal from the bottom-left to the top-right corner.
        if (f.diagonal) MP_DrawLineBlend48(img.data(), W, H, 0.0f, float(H), float(W), 0.0f, 0xFFFF, 0xFFFF, 0xFFFF, 0.4f);
        MP_DrawSplineCurve48(img.data(), W, H, W, v, kind);
    }
    // The 80x80 colour wheel image fills the view. A diamond of radius 30, in the colour given by
    // values 2..4, is drawn at each corner and clipped, so a quarter of each shows.
    if (f.colour) {
        ScaleInto(img, 80, 80, MP_GetColorWheelImage());
        const uint16_t c[3] = {uint16_t(std::clamp(TruncInt(65535.0f * v[2]), 0, 65535)),
                               uint16_t(std::clamp(TruncInt(65535.0f * v[3]), 0, 65535)),
                               uint16_t(std::clamp(TruncInt(65535.0f * v[4]), 0, 65535))};
        const int32_t corners[4][2] = {{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}};
        for (const auto& k : corners)
            for (int32_t dy = -30; dy <= 30; ++dy)
                for (int32_t dx = -30 + std::abs(dy); dx <= 30 - std::abs(dy); ++dx) {
                    const int32_t x = k[0] + dx, y = k[1] + dy;
                    if (x < 0 || y < 0 || x >= W || y >= H) continue;
                    std::memcpy(img.data() + (size_t(y) * size_t(W) + size_t(x)) * 3, c, sizeof c);
                }
        Crosshair(img, px, py, true);
    }
    // DisplayPixel keeps the high byte of each 16-bit sample.
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
            dst[size_t(y) * size_t(W) + size_t(x)] = DisplayPixel(img.data() + (size_t(y) * size_t(W) + size_t(x)) * 3);
    return 0;
}

// Returns the temperature at position, start + position * (end - start); for example, 2000, 10000
// and 0.25 give 4000. It returns this even when nothing is drawn, except for a null dst. One row
// is built and copied to all H rows.
float MP_UI_DrawTemperatureScale(uint32_t* dst, int32_t W, int32_t H, int32_t stride, float start, float end,
                                 float position) {
    if (!dst) return float(MP_ZEROPOINTER);
    const float result = start + position * (end - start);
    if (W <= 0 || H <= 0 || stride < W) return result;
    // Marker column; a position of 0.5 with W = 200 gives 100. That column is inverted, columns 98
    // and 99 are lightened toward 0.7, and columns 101 and 102 are darkened toward 0.3. At -3 none
    // of them fall inside the row.
    const int32_t m = std::clamp(TruncInt(float(W) * position), -3, W - 1);
    std::vector<uint32_t> row(size_t(W), 0);
    for (int32_t j = 0; j < W; ++j) {
        float c[3];
        MP_ColorTemperatureToRGB(start + float(j) / float(W) * (end - start), &c[0], &c[1], &c[2]);
        for (float& x : c) {
            if (j == m) x = 1.0f - x;
            else if (j == m - 2 || j == m - 1) x = (x + 0.7f) / 2.0f;
            else if (j == m + 1 || j == m + 2) x = (x + 0.3f) / 2.0f;
        }
        auto byte = [](float x) { return uint32_t(std::clamp(TruncInt(255.0f * x), 0, 255)); };
        row[size_t(j)] = Pixel(byte(c[0]), byte(c[1]), byte(c[2]));
    }
    for (int32_t i = 0; i < H; ++i) std::copy(row.begin(), row.end(), dst + size_t(i) * size_t(stride));
    return result;
}

namespace {

// Per-channel levels, on a /256 scale, at seven equally spaced stops across the width; the first
// and last stops are equal.
const float kLevels[3][7] = {{100, 100, 54, 54, 54, 100, 100}, {54, 100, 100, 100, 54, 54, 54}, {54, 54, 54, 100, 100, 100, 54}};

// The clamp keeps k within 0..5 so that k + 1 stays in the table. fy moves the colour toward 0.4.
// Example: fx = 0.25 and fy = 0 give p = 1.5, so k = 1 and f = 0.5, and the colour is 77/256,
// 100/256, 54/256.
void SpectrumColour(float fx, float fy, bool bright, float out[3]) {
    const float p = 6.0f * std::clamp(fx, 0.0f, 0.99999f);
    const int k = std::clamp(TruncInt(p), 0, 5);
    const float f = p - float(k), g = fy;
    for (int c = 0; c < 3; ++c) {
        float v = 0.4f * g + (1.0f - g) * (f * kLevels[c][k + 1] + (1.0f - f) * kLevels[c][k]) / 256.0f;
        if (bright) v *= 1.9f;
        out[c] = v;
    }
}

uint32_t Byte(float x) { return uint32_t(std::clamp(TruncInt(255.0f * x), 0, 255)); }

}  // namespace

// Returns the 0xRRGGBB colour of the field at (mx, my), read before the 7x7 marker covers it. The
// marker has a dark outer ring and a light inside. The return is 0x5F5F5F when nothing is drawn or
// the point lies off the field.
int32_t MP_UI_DrawStyleSpectrum(uint32_t* dst, int32_t W, int32_t H, int32_t stride, float mx, float my, int32_t bright) {
    int32_t result = 0x5F5F5F;
    if (!dst || W <= 0 || H <= 0 || stride < W) return result;
    const int32_t cx = TruncInt(float(W) * mx), cy = TruncInt(float(H) * my);
    for (int32_t i = 0; i < H; ++i)
        for (int32_t j = 0; j < W; ++j) {
            float c[3];
            SpectrumColour(float(j) / float(W), float(i) / float(H), bright != 0, c);
            if (j == cx && i == cy) result = int32_t((Byte(c[0]) << 16) | (Byte(c[1]) << 8) | Byte(c[2]));
            if (std::abs(j - cx) < 4 && std::abs(i - cy) < 4) {
                const float v = (std::abs(j - cx) == 3 || std::abs(i - cy) == 3) ? 0.1f : 0.9f;
                c[0] = c[1] = c[2] = v;
            }
            dst[size_t(i) * size_t(stride) + size_t(j)] = Pixel(Byte(c[0]), Byte(c[1]), Byte(c[2]));
        }
    return result;
}

// Searches every cell of a W x H grid for the smallest sum of absolute channel differences to rgb.
// Ties keep the first cell in row order. The result is 0.5, 0.5 for an empty grid. Either output
// pointer may be null.
void MP_UI_FindStyleSpectrumPosition(int32_t W, int32_t H, int32_t rgb, int32_t bright, float* x, float* y) {
    float best = 100.0f, bx = 0.5f, by = 0.5f;
    const float r = float((rgb >> 16) & 255) / 256.0f, g = float((rgb >> 8) & 255) / 256.0f, b = float(rgb & 255) / 256.0f;
    for (int32_t i = 0; i < H; ++i)
        for (int32_t j = 0; j < W; ++j) {
            float c[3];
            SpectrumColour(float(j) / float(W), float(i) / float(H), bright != 0, c);
            const float d = std::fabs(c[1] - g) + std::fabs(c[0] - r) + std::fabs(c[2] - b);
            if (d < best) {
                best = d;
                bx = float(j) / float(W);
                by = float(i) / float(H);
            }
        }
    if (x) *x = bx;
    if (y) *y = by;
}

int32_t MP_UI_CalcTimelineStrip(int32_t Fw, int32_t Fh, int32_t W, int32_t H, int32_t F, const uint16_t* const* frames,
                                uint32_t* dst, int32_t smooth) {
    if (!dst || W <= 0 || H <= 0) return MP_ZEROPOINTER;
    // Thumbnail width keeps the frame's aspect ratio; for example, H = 90 with 1920x1080 frames
    // gives 160.
    const int32_t Tw = (Fw > 0 && Fh > 0) ? TruncInt(float(H) * float(Fw) / float(Fh)) : 0;
    std::vector<uint16_t> strip = TryAlloc<uint16_t>(size_t(W) * size_t(H) * 3, 0x2E00);
    if (strip.empty()) return MP_OUTOFMEMORY;
    if (Tw > 0 && F > 0 && frames) {
        // Each thumbnail's place, frames and mix; every frame that a thumbnail shows is scaled
        // to Tw x H once and shared by all thumbnails that show it.
        struct Thumb {
            // o is the left column in the strip; a and b index the scaled frames; s is b's weight
            // out of 256.
            int32_t o, a, b, s;
        };
        // Thumbnails are spread evenly from 0 to W - Tw. W = 1000 and Tw = 160 give n = 6 at 0,
        // 168, ..., 840. With Tw > W, one thumbnail is drawn, clipped to the strip.
        const int32_t n = std::max(1, W / Tw);
        std::vector<Thumb> thumbs(static_cast<size_t>(n));
        std::vector<int32_t> slot(size_t(F), -1);
        std::vector<int32_t> used;
        // Gives each distinct frame one slot in used, so repeated frames are scaled only once.
        const auto use = [&](int32_t index) {
            if (slot[size_t(index)] < 0) {
                slot[size_t(index)] = int32_t(used.size());
                used.push_back(index);
            }
            return slot[size_t(index)];
        };
        for (int32_t i = 0; i < n; ++i) {
            Thumb& t = thumbs[size_t(i)];
            t.o = TruncInt(float(W - Tw) * float(i) / float(std::max(n - 1, 1)));
            if (smooth == 0) {
                // Frame F * o / W; for example, F = 100, o = 168 and W = 1000 give frame 16.
                t.a = use(std::min(TruncInt(float(F) * float(t.o) / float(W)), F - 1));
                t.b = t.a;
                t.s = 0;
            } else {
                // Blends two neighbouring frames: p = 16.7 gives frames 16 and 17 with s = 179.
                const float p = float(std::max(F - 1, 1)) * float(t.o) / float(W);
                const int32_t ia = std::min(TruncInt(p), F - 1), ib = std::min(ia + 1, F - 1);
                t.s = TruncInt(256.0f * (p - float(ia)));
                t.a = use(ia);
                t.b = use(ib);
            }
        }
        const size_t thumbSamples = size_t(Tw) * size_t(H) * 3;
        std::vector<uint16_t> scaled = TryAlloc<uint16_t>(thumbSamples * used.size());
        if (scaled.empty()) return MP_OUTOFMEMORY;
        // The rows of all scaled frames as one range, so that every thread has rows to scale.
        ForRows(0, int64_t(used.size()) * H, [&](int32_t k0, int32_t k1) {
            while (k0 < k1) {
                // One stripe may span several frames. With H = 90, rows 80..200 become frame 0
                // rows 80..89, frame 1 rows 0..89 and frame 2 rows 0..19.
                const int32_t u = k0 / H, r0 = k0 % H, r1 = std::min(H, r0 + (k1 - k0));
                uint16_t* out = scaled.data() + thumbSamples * size_t(u);
                // A null frame pointer leaves that thumbnail as plain background grey.
                if (const uint16_t* frame = frames[used[size_t(u)]])
                    MP_RescaleRegionRows(float(Tw), float(H), float(Tw), float(Fw), float(Fh), 0.0f, 0.0f, float(Fw),
                                         float(Fh), frame, out, r0, r1);
                else
                    std::fill(out + size_t(r0) * size_t(Tw) * 3, out + size_t(r1) * size_t(Tw) * 3, uint16_t(0x2E00));
                k0 += r1 - r0;
            }
        });
        // The thumbnails in their order along each row (a later one covers an earlier one where
        // they touch), columns outside the strip dropped.
        ForRows(0, H, [&](int32_t y0, int32_t y1) {
            for (int32_t y = y0; y < y1; ++y)
                for (const Thumb& t : thumbs) {
                    const uint16_t* a = scaled.data() + thumbSamples * size_t(t.a) + size_t(y) * size_t(Tw) * 3;
                    const uint16_t* b = scaled.data() + thumbSamples * size_t(t.b) + size_t(y) * size_t(Tw) * 3;
                    // Clips the thumbnail's columns to the strip; a thumbnail fully outside it is
                    // skipped.
                    const int32_t x0 = std::max(0, -t.o), x1 = std::min(Tw, W - t.o);
                    if (x1 <= x0) continue;
                    uint16_t* d = strip.data() + (size_t(y) * size_t(W) + size_t(t.o + x0)) * 3;
                    if (smooth == 0) {
                        std::memcpy(d, a + size_t(x0) * 3, size_t(x1 - x0) * 6);
                        continue;
                    }
                    for (int32_t k = x0 * 3; k < x1 * 3; ++k, ++d)
                        *d = uint16_t((t.s * b[k] + (256 - t.s) * a[k]) >> 8);
                }
        });
    }
    // Perforation: 7 rows at the top and the bottom, holes in rows 3..5 at columns (c & 7) 2..5.
    for (int32_t r = 0; r < 7; ++r)
        for (int32_t edge = 0; edge < 2; ++edge) {
            // With H under 14 the top and bottom bands overlap. Hole pixels are skipped, so the
            // thumbnail shows through them; for example, x = 10 gives x & 7 = 2, which is a hole.
            const int32_t y = edge == 0 ? r : H - 1 - r;
            if (y < 0 || y >= H) continue;
            for (int32_t x = 0; x < W; ++x) {
                const bool hole = r >= 3 && r <= 5 && (x & 7) >= 2 && (x & 7) <= 5;
                if (hole) continue;
                uint16_t* p = &strip[(size_t(y) * size_t(W) + size_t(x)) * 3];
                p[0] = p[1] = p[2] = 0x2E00;
            }
        }
    // The strip becomes dst with a row length of W.
    MP_MT_ConvertRGB48ToARGB32(W, H, strip.data(), dst);
    return 0;
}
