// De-ghosting masks: where an exposure's brightness structure disagrees with the master's, paint
// negative weight discs into the exposure's adjustment maps, so that the merge takes those
// regions from the other exposures. Structure is compared through three-level bitmaps (dark 0,
// bright 1, uncertain 2), cut at the picture's global 45 % / 55 % luminance points or at local
// points around every pixel.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/merge/Fusion.h"

namespace {

// These are the levels of the three-level bitmaps. A pixel uncertain in either bitmap never counts
// as a mismatch.
constexpr uint8_t kDark = 0, kBright = 1, kUncertain = 2;

// The clamp makes the result always index one of the four local methods and kRadius.
int32_t LocalMethodIndex() { return std::clamp(MP_UI_GetDeGhostLocalMethod(), 0, 3); }

// The 8-bit value of a pixel for the local method.
inline int32_t LocalValue(int32_t method, const uint16_t* p, uint32_t wr, uint32_t wg, uint32_t wb) {
    // Every case yields 0 .. 255. Method 0 shifts the 14-bit weights times 16-bit samples down 22
    // bits. Method 1 shifts r + 2g + b down 10 bits, where the largest value, 4 x 65535, gives
    // 255. Method 2 takes the top byte of the largest channel. The rest take the top byte of the
    // spread between the largest and smallest channel.
    switch (method) {
        case 0: return int32_t(std::min<uint32_t>((wr * p[0] + wg * p[1] + wb * p[2]) >> 22, 255));
        case 1: return int32_t(std::min<uint32_t>((uint32_t(p[0]) + 2u * p[1] + p[2]) >> 10, 255));
        case 2: return std::max(p[0], std::max(p[1], p[2])) >> 8;
        default: return (std::max(p[0], std::max(p[1], p[2])) - std::min(p[0], std::min(p[1], p[2]))) >> 8;
    }
}

// Produces luminance weights in 1/16384 steps, each clamped to 0 .. 1, with a NaN weight counting
// as 0.
void Weights(uint32_t* wr, uint32_t* wg, uint32_t* wb) {
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    auto w = [](float v) { return uint32_t((v == v ? std::clamp(v, 0.0f, 1.0f) : 0.0f) * 16384.0f); };
    *wr = w(r);
    *wg = w(g);
    *wb = w(b);
}

}  // namespace

// The cut points come from a 16384-bin histogram over a grid of about 400 x 400 samples, but every
// pixel is classified. Without a picture, bitmap or size, the outputs are 0 and 1 and the bitmap
// is untouched.
void MP_UI_CreateDeGhostMTB(const uint16_t* picture, uint8_t* bitmap, int32_t width, int32_t height, float* p45,
                            float* p55) {
    float lo = 0.0f, hi = 1.0f;
    if (picture && bitmap && width > 0 && height > 0) {
        uint32_t wr, wg, wb;
        Weights(&wr, &wg, &wb);
        auto bin = [&](const uint16_t* p) {
            // Weights in 1/16384 steps times 16-bit samples, shifted down 16 bits, give a 14-bit
            // bin.
            return std::min<uint32_t>((wr * p[0] + wg * p[1] + wb * p[2]) >> 16, 16383);
        };
        std::vector<uint32_t> hist(16384, 0);
        // A width of 6000 gives sx = 15, which yields 400 sampled columns.
        const int32_t sx = std::max(1, width / 400), sy = std::max(1, height / 400);
        uint64_t N = 0;
        for (int32_t y = 0; y < height; y += sy)
            for (int32_t x = 0; x < width; x += sx) {
                ++hist[bin(picture + (size_t(y) * size_t(width) + size_t(x)) * 3)];
                ++N;
            }
        const uint64_t t45 = N * 45 / 100, t55 = N * 55 / 100;
        uint64_t sum = 0;
        // lo becomes bin i when the count through bin i is still below 45 % of the samples and the
        // count through bin i + 1 reaches it. That is the bin just before the one holding the 45 %
        // point; hi is found the same way for 55 %. When no bin meets its condition, lo stays 0 or
        // hi stays 1.
        for (int32_t i = 0; i < 16383; ++i) {
            const uint64_t before = sum + hist[size_t(i)];
            const uint64_t after = before + hist[size_t(i) + 1];
            if (before < t45 && after >= t45) lo = float(i) / 16383.0f;
            if (before < t55 && after >= t55) hi = float(i) / 16383.0f;
            sum = before;
        }
        const uint32_t c45 = uint32_t(lo * 16383.0f), c55 = uint32_t(hi * 16383.0f);
        const size_t count = size_t(width) * size_t(height);
        for (size_t i = 0; i < count; ++i) {
            const uint32_t j = bin(picture + i * 3);
            // Bins below the lower cut are dark and bins above the upper cut bright; bins from cut
            // to cut inclusive are uncertain.
            bitmap[i] = j < c45 ? kDark : (j > c55 ? kBright : kUncertain);
        }
    }
    if (p45) *p45 = lo;
    if (p55) *p55 = hi;
}

// Compares each pixel with the 45 % and 55 % points of the 8-bit values in the diamond |dx| + |dy|
// <= R around it, clipped at the picture edges. The reported points are fixed at 0.45 and 0.55,
// which pass the caller's range check.
void MP_UI_CreateDeGhostMTBLocal(const uint16_t* picture, uint8_t* bitmap, int32_t width, int32_t height,
                                 float* p45, float* p55) {
    if (p45) *p45 = 0.45f;
    if (p55) *p55 = 0.55f;
    if (!picture || !bitmap || width <= 0 || height <= 0) return;
    // A full diamond holds 2R² + 2R + 1 pixels: 41 for R = 4, 61 for R = 5 and 85 for R = 6.
    static const int32_t kRadius[4] = {4, 6, 5, 4};
    const int32_t method = LocalMethodIndex();
    const int32_t R = kRadius[method];
    uint32_t wr, wg, wb;
    Weights(&wr, &wg, &wb);
    const size_t count = size_t(width) * size_t(height);
    std::unique_ptr<uint16_t[]> plane(new (std::nothrow) uint16_t[count]);
    // The value plane saves recomputing each value up to 85 times. When it cannot be allocated,
    // value recomputes from the picture with the same result.
    if (plane)
        for (size_t i = 0; i < count; ++i) plane[i] = uint16_t(LocalValue(method, picture + i * 3, wr, wg, wb));
    auto value = [&](size_t i) {
        return plane ? int32_t(plane[i]) : LocalValue(method, picture + i * 3, wr, wg, wb);
    };
    uint8_t hist[256];  // at most 85 neighbours: byte counters suffice
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            std::fill(hist, hist + 256, uint8_t(0));
            int32_t c = 0;
            for (int32_t j = -R; j <= R; ++j) {
                const int32_t yy = y + j;
                if (yy < 0 || yy >= height) continue;
                const int32_t h = R - std::abs(j);
                const int32_t a = std::max(x - h, 0), b = std::min(x + h, width - 1);
                for (int32_t xx = a; xx <= b; ++xx) {
                    ++hist[value(size_t(yy) * size_t(width) + size_t(xx))];
                    ++c;
                }
            }
            // lo is the first value where the running count exceeds 45 % of the neighbours, and hi
            // the first where it exceeds 55 %. With 41 neighbours, t45 = 18 and t55 = 22, so lo is
            // the 19th-smallest value and hi the 23rd.
            const int32_t t45 = c * 45 / 100, t55 = c * 55 / 100;
            int32_t run = 0, lo = 255, hi = 255;
            bool haveLo = false;
            for (int32_t v = 0; v < 256; ++v) {
                run += hist[v];
                if (!haveLo && run > t45) {
                    lo = v;
                    haveLo = true;
                }
                if (haveLo && run > t55) {
                    hi = v;
                    break;
                }
            }
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            const int32_t v = value(i);
            uint8_t level = kUncertain;
            // For method 0, values below 9 or above 247 stay uncertain even outside the cuts.
            if (v < lo && (method != 0 || v >= 9)) level = kDark;
            else if (v > hi && (method != 0 || v <= 247)) level = kBright;
            bitmap[i] = level;
        }
}

// Compares the picture's own bitmap with referenceBitmap in square blocks, from 16 pixels down.
// For each block with too many mismatches it paints a disc of value -ratio^0.25 x strength into
// previewMap, and into fullMap when the scaling factor allows. It returns -1 on bad input or a
// failed allocation, 1 if any disc was painted, and 0 otherwise.
int32_t MP_UI_CalcDeGhostMask(int32_t width, int32_t height, int32_t fullWidth, int32_t fullHeight,
                              const uint16_t* picture, const uint8_t* referenceBitmap, int16_t* previewMap,
                              int16_t* fullMap, float strength) {
    if (!picture || !referenceBitmap || width <= 0 || height <= 0) return -1;
    const size_t count = size_t(width) * size_t(height);
    std::unique_ptr<uint8_t[]> own(new (std::nothrow) uint8_t[count]);
    if (!own) return -1;
    // A NaN strength counts as 0.
    if (!(strength == strength)) strength = 0.0f;
    const bool local = MP_UI_GetDeGhostLocal() != 0;
    float p45 = 0.0f, p55 = 1.0f;
    if (local)
        MP_UI_CreateDeGhostMTBLocal(picture, own.get(), width, height, &p45, &p55);
    else
        MP_UI_CreateDeGhostMTB(picture, own.get(), width, height, &p45, &p55);
    // Strength lowers the mismatch bound: 0.14 global and 0.18 local at strength 0, and 0.08 and
    // 0.12 at strength 1.
    const float minError = (local ? 0.18f : 0.14f) - 0.06f * strength;
    std::printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", double(minError), double(p45), double(p55));
    // Cut points near 0 or 1 mean the picture's luminance bunches at one end, and no mask is
    // painted.
    if (p45 <= 0.02f || p45 >= 0.98f || p55 <= 0.02f || p55 >= 0.98f) return 0;

    static const int32_t kBlocks[9] = {16, 14, 12, 10, 8, 6, 4, 2, 1};
    // Seven sizes stop at 2-pixel blocks; local method 3 adds 1-pixel blocks.
    const int32_t blockCount = LocalMethodIndex() == 3 ? 9 : 7;
    const bool panorama = MP_UI_GetDeGhostPanorama() == 1;
    // A preview scaling factor of 0 (or not a number) would divide by zero: such a factor means
    // no full-size picture is known, so the full map is then left alone.
    const float scale = MP_UI_GetPreviewScalingFactor();
    const bool paintFull = fullMap && fullWidth > 0 && fullHeight > 0 && scale > 0.0f;
    // Disc radii never exceed the picture's diagonal (a larger disc paints nothing more).
    const float previewDiagonal = std::sqrt(float(width) * float(width) + float(height) * float(height));
    const float fullDiagonal = paintFull ? std::sqrt(float(fullWidth) * float(fullWidth) + float(fullHeight) * float(fullHeight)) : 0.0f;
    int32_t result = 0;
    uint8_t* bits = own.get();
    for (int32_t bi = 0; bi < blockCount; ++bi) {
        const int32_t b = kBlocks[bi];
        // Block size sets the disc radius 66 x (b / 16)^0.8: 66 for 16, about 38 for 8 and about
        // 12.5 for 2.
        const float g = std::pow(float(b) / 16.0f, 0.8f);
        for (int32_t y0 = 0; y0 < height; y0 += b)
            for (int32_t x0 = 0; x0 < width; x0 += b) {
                const int32_t y1 = std::min(y0 + b, height), x1 = std::min(x0 + b, width);
                int32_t n = 0, mismatch = 0, uncertain = 0;
                for (int32_t y = y0; y < y1; ++y)
                    for (int32_t x = x0; x < x1; ++x) {
                        const size_t i = size_t(y) * size_t(width) + size_t(x);
                        const uint8_t r = referenceBitmap[i], e = bits[i];
                        ++n;
                        if (r == kUncertain || e == kUncertain)
                            ++uncertain;
                        else if (r != e)
                            ++mismatch;
                    }
                const float ratio = float(mismatch) / float(n);
                // A block paints when mismatches exceed a minError share of all its pixels and
                // uncertain pixels stay below 65 %. The negated tests also reject NaN.
                if (!(ratio > minError) || !(float(uncertain) / float(n) < 0.65f)) continue;
                result = 1;
                // Painted pixels are marked uncertain in the own bitmap only. This raises the
                // uncertain share of later, smaller blocks over them, so a smaller block lying
                // wholly inside a painted one is skipped.
                for (int32_t y = y0; y < y1; ++y) std::fill(bits + size_t(y) * size_t(width) + size_t(x0), bits + size_t(y) * size_t(width) + size_t(x1), kUncertain);
                const float radius = 66.0f * g;
                const float disc = -std::pow(ratio, 0.25f) * strength;
                // The centre uses the nominal block size, even for blocks clipped at the right or
                // bottom edge.
                const float cx = float(x0 + b / 2), cy = float(y0 + b / 2);
                const float rPreview = std::min(radius, previewDiagonal);
                MP_UI_PaintWeightDisc(width, height, cx, cy, previewMap, rPreview, disc);
                // In panorama mode, copies shifted one picture width left and right let a disc
                // near one side continue on the other.
                if (panorama) {
                    MP_UI_PaintWeightDisc(width, height, cx + float(width), cy, previewMap, rPreview, disc);
                    MP_UI_PaintWeightDisc(width, height, cx - float(width), cy, previewMap, rPreview, disc);
                }
                if (paintFull) {
                    // scale is the preview size over the full size, so coordinates and radius are
                    // divided by it. Scale 0.25 puts cx 100 at 400, with radius 66 / 0.25 = 264
                    // for 16-pixel blocks, still capped at the full diagonal.
                    const float fx = cx / scale, fy = cy / scale;
                    const float fr = std::min(radius / scale, fullDiagonal);
                    MP_UI_PaintWeightDisc(fullWidth, fullHeight, fx, fy, fullMap, fr, disc);
                    if (panorama) {
                        MP_UI_PaintWeightDisc(fullWidth, fullHeight, fx + float(fullWidth), fy, fullMap, fr, disc);
                        MP_UI_PaintWeightDisc(fullWidth, fullHeight, fx - float(fullWidth), fy, fullMap, fr, disc);
                    }
                }
            }
    }
    return result;
}
