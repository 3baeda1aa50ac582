/*
 * Converts a FreeImage bitmap of any supported pixel type into a buffer of three 16-bit samples
 * per pixel, with the top row first, and records whether the samples were floating point. Integer
 * bitmaps are copied or shifted. Float bitmaps are normalised over their own min/max and
 * gamma-curved. RescaleOnLoad decides a load size from the settings, a 500-pixel minimum and a
 * megapixel limit (MaxLoadMegapixels), and rescales with the filter chosen by RescaleFilter.
 */
#include "model/ImageImport.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "engine/core/EngineState.h"
#include "engine/blocks/Sample.h"
#include "engine/imaging/FreeImageConvert.h"
#include "model/ModelServices.h"

namespace {

// Whether the last import read floating-point samples (1) or integer samples (0).
std::atomic<int> g_importFlag{0};
// Atomic, so a conversion on a worker thread and a reader of GetImportFlag do not race. Each
// supported case in ConvertFiBitmapToRGB48 sets it before copying.
void MP_UI_SetImportFlag(int flag) { g_importFlag.store(flag); }

// The normalised float import over `channels` of every pixel of `stride` floats.
void ImportFloat(FIBITMAP* bitmap, int width, int height, int stride, int channels,
                 uint16_t* dst) {
    // The first pass writes 0 over negative and NaN samples in the bitmap itself, and finds
    // min/max while skipping infinities.
    float mn = 1e8f, mx = 0.0f;
    for (int k = 0; k < height; ++k) {
        float* s = reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, k));
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                float& v = s[size_t(x) * stride + c];
                if (!(v >= 0.0f)) v = 0.0f;  // negatives and NaN
                if (std::isinf(v)) continue;
                if (v < mn) mn = v;
                if (v > mx) mx = v;
            }
        }
    }
    // A uniform picture has no range; 0.001 keeps the division below finite.
    if (mx <= mn) mx = mn + 0.001f;
    float add = 0.0f;
    // Wide ranges flatten the curve further. Example: range 100 gives ln(ln 100 + 1) ≈ 1.724,
    // added to the gamma in the exponent. A range of 1 or below adds nothing.
    if (mx - mn > 1.0f) add = std::log(std::log(mx - mn) + 1.0f);
    if (MP_UI_GetLogOutput() == 1) std::printf("Min: %f | Max: %f -> add: %f\r\n", mn, mx, add);
    const float range = mx - mn;
    const float exponent = 1.0f / (MP_UI_GetGamma() + add);
    for (int k = 0; k < height; ++k) {
        const float* s = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, k));
        // FreeImage scanline 0 is the bottom row, so row k lands at height−1−k and the buffer
        // starts with the top row.
        uint16_t* d = dst + size_t(height - 1 - k) * size_t(width) * 3;
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                // A grey float bitmap feeds its single channel to R, G and B. RGBAF uses stride 4
                // but reads three channels, so alpha is skipped.
                const float v = s[size_t(x) * stride + (channels == 1 ? 0 : c)];
                const float q = float((double(v) - double(mn)) / double(range));
                d[size_t(x) * 3 + c] = MP_ClampSample(std::pow(q, exponent) * 65535.0f);
            }
        }
    }
}

// 24/32-bit bitmap, blue-green-red bytes, each byte shifted up by 8 bits.
void Import24(FIBITMAP* bitmap, int width, int height, uint16_t* dst) {
    // Bytes per pixel come from the unpadded line length, so 24-bit gives 3 and 32-bit gives 4.
    // Example: width 1000 with a 4000-byte line gives 4.
    const int bpp = int(FreeImage_GetLine(bitmap)) / width;
    for (int k = 0; k < height; ++k) {
        const BYTE* s = FreeImage_GetScanLine(bitmap, k);
        uint16_t* d = dst + size_t(height - 1 - k) * size_t(width) * 3;
        for (int x = 0; x < width; ++x, s += bpp, d += 3) {
            // 8-bit values move into the high byte, so 255 becomes 65280, not 65535.
            d[0] = uint16_t(s[FI_RGBA_RED] << 8);
            d[1] = uint16_t(s[FI_RGBA_GREEN] << 8);
            d[2] = uint16_t(s[FI_RGBA_BLUE] << 8);
        }
    }
}

// 16-bit samples with `stride` samples per pixel; grey (one channel) copied to R, G and B.
void Import16(FIBITMAP* bitmap, int width, int height, int stride, bool grey, uint16_t* dst) {
    for (int k = 0; k < height; ++k) {
        const uint16_t* s = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(bitmap, k));
        uint16_t* d = dst + size_t(height - 1 - k) * size_t(width) * 3;
        for (int x = 0; x < width; ++x, s += stride, d += 3) {
            d[0] = s[0];
            d[1] = grey ? s[0] : s[1];
            d[2] = grey ? s[0] : s[2];
        }
    }
}

void ApplyLuminanceWeights() {
    // The options window pushes its luminance weights into the engine again after every
    // import; the model keeps the engine's current weights (re-set to normalise them).
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    MP_UI_SetLuminanceWeights(r, g, b);
}

}  // namespace

int GetImportFlag() { return g_importFlag.load(); }

// The bitmap is never freed here, only the temporary 24-bit copy. The multithreaded copy exists
// only for 24/32-bit, RGB16 and RGBF; other types always use the single-threaded loops.
int ConvertFiBitmapToRGB48(FIBITMAP* bitmap, uint16_t* dst, bool multithreaded) {
    if (!bitmap || !dst || !FreeImage_HasPixels(bitmap)) return MP_IMPORT_NOPIXELS;
    const int width = int(FreeImage_GetWidth(bitmap)), height = int(FreeImage_GetHeight(bitmap));
    if (width <= 0 || height <= 0) return MP_IMPORT_NOPIXELS;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    switch (type) {
        case FIT_BITMAP: {
            FIBITMAP* source = bitmap;
            FIBITMAP* copy = nullptr;
            const FREE_IMAGE_COLOR_TYPE ct = FreeImage_GetColorType(bitmap);
            const unsigned bpp = FreeImage_GetBPP(bitmap);
            // Palettised, grey and other bit depths are first converted to 24 bits; if that fails,
            // the result is MP_IMPORT_FAILED and dst is left untouched.
            if (!((ct == FIC_RGB || ct == FIC_RGBALPHA) && (bpp == 24 || bpp == 32))) {
                copy = FreeImage_ConvertTo24Bits(bitmap);
                if (!copy) return MP_IMPORT_FAILED;
                source = copy;
            }
            MP_UI_SetImportFlag(0);
            if (multithreaded)
                MP_MT_CopyFromFreeImage24(width, height, source, int(FreeImage_GetPitch(source)), dst);
            else
                Import24(source, width, height, dst);
            // The temporary copy is freed after either copy path.
            if (copy) FreeImage_Unload(copy);
            break;
        }
        case FIT_UINT16:
            MP_UI_SetImportFlag(0);
            Import16(bitmap, width, height, 1, true, dst);
            break;
        case FIT_RGB16:
            MP_UI_SetImportFlag(0);
            if (multithreaded)
                MP_MT_CopyFromFreeImage48(width, height, bitmap, int(FreeImage_GetPitch(bitmap)), dst);
            else
                Import16(bitmap, width, height, 3, false, dst);
            break;
        case FIT_RGBA16:
            MP_UI_SetImportFlag(0);
            Import16(bitmap, width, height, 4, false, dst);
            break;
        case FIT_FLOAT:
            MP_UI_SetImportFlag(1);
            ImportFloat(bitmap, width, height, 1, 1, dst);
            break;
        case FIT_RGBF:
            MP_UI_SetImportFlag(1);
            if (multithreaded)
                MP_MT_CopyFromFreeImageFloat(width, height, bitmap, int(FreeImage_GetPitch(bitmap)), dst);
            else
                ImportFloat(bitmap, width, height, 3, 3, dst);
            break;
        case FIT_RGBAF:
            MP_UI_SetImportFlag(1);
            ImportFloat(bitmap, width, height, 4, 3, dst);
            break;
        default:
            // Other FreeImage types, such as FIT_DOUBLE or FIT_INT32, return here without touching
            // the flag, dst or the luminance weights.
            return MP_IMPORT_UNSUPPORTED;
    }
    // Reached only after a successful copy.
    ApplyLuminanceWeights();
    return MP_IMPORT_OK;
}

// Methods outside 0 to 5 fall back to bilinear.
FREE_IMAGE_FILTER RescaleFilter(int method) {
    switch (method) {
        case 0: return FILTER_BOX;
        case 1: return FILTER_BILINEAR;
        case 2: return FILTER_BSPLINE;
        case 3: return FILTER_BICUBIC;
        case 4: return FILTER_CATMULLROM;
        case 5: return FILTER_LANCZOS3;
        default: return FILTER_BILINEAR;
    }
}

// Falls back from the current calc mode's limit to the CPU limit, then to 1073741824 / 12 / 10^6 ≈
// 89.48 megapixels.
double MaxLoadMegapixels() {
    double limit = MP_UI_GetMaxPictureMegapixels(MP_UI_GetCalcMode());
    if (limit <= 0.0) limit = MP_UI_GetMaxPictureMegapixels(MP_CALCMODE_CPU);
    if (limit <= 0.0) limit = 1073741824.0 / 12.0 / 1000000.0;
    return limit;
}

void RescaleOnLoadSize(int width, int height, int percent, int targetWidth, int targetHeight,
                       float* newWidth, float* newHeight, double maxMegapixels) {
    // Percentages outside the spin box's 10..900 are clamped to it.
    if (percent < 10) percent = 10;
    if (percent > 900) percent = 900;
    // The percentage scales the area, so the side factor is its square root, truncated to whole
    // percent. Example: 50% gives f = 70, and 6000×4000 becomes 4200×2800; 400% gives f = 200.
    const float s = std::sqrt(float(percent) * 0.01f);
    const unsigned f = unsigned(s * 100.0f);
    unsigned uw = unsigned(width) * f / 100u, uh = unsigned(height) * f / 100u;
    if (uw < 1) uw = 1;
    if (uh < 1) uh = 1;
    float nw = float(uw), nh = float(uh);
    // The shorter side is raised to 500.25 while keeping the aspect ratio. Example: 800×400 gives
    // k ≈ 0.7996 and 1000.5×500.25.
    if (nw < 500.25f || nh < 500.25f) {
        const float k = std::min(nw / 500.25f, nh / 500.25f);
        nw /= k;
        nh /= k;
    }
    // Runs after the minimum, shrinking both sides by 0.5% per step, so the megapixel limit wins
    // over the 500-pixel minimum.
    while (double(nw) * double(nh) / 1000000.0 > maxMegapixels) {
        nw *= 0.995f;
        nh *= 0.995f;
    }
    // A full target size overrides the percentage, the minimum and the limit.
    if (targetWidth > 0 && targetHeight > 0) {
        nw = float(targetWidth);
        nh = float(targetHeight);
    }
    *newWidth = nw;
    *newHeight = nh;
}

FIBITMAP* RescaleOnLoad(FIBITMAP* bitmap, int targetWidth, int targetHeight) {
    if (!bitmap) return nullptr;
    const SRawImportOptions raw = Model::Settings().RawImport();
    const SModelOptions options = Model::Settings().Options();
    const FREE_IMAGE_FILTER filter = RescaleFilter(raw.scaleMethod);
    // With the filter mode option on, the picture keeps 100%.
    const int percent = options.filterMode ? 100 : raw.scalePercent;
    const int W = int(FreeImage_GetWidth(bitmap)), H = int(FreeImage_GetHeight(bitmap));
    if (W <= 0 || H <= 0) return bitmap;
    float nw, nh;
    RescaleOnLoadSize(W, H, percent, targetWidth, targetHeight, &nw, &nh, MaxLoadMegapixels());
    // Within one pixel of the current size, the same bitmap is returned unchanged.
    if (std::fabs(float(W) - nw) < 1.0f && std::fabs(float(H) - nh) < 1.0f) return bitmap;
    const double start = MP_GetTimeStamp();
    std::printf("ReScaling Image: %d,%d -> %g,%g\n", W, H, double(nw), double(nh));
    // int() truncates, so 1000.5 becomes 1000.
    FIBITMAP* scaled = FreeImage_Rescale(bitmap, int(nw), int(nh), filter);
    FIBITMAP* result = bitmap;
    // On success the source is unloaded and the scaled bitmap returned; on failure the original
    // comes back. Either way, the caller holds exactly one bitmap afterwards.
    if (scaled) {
        FreeImage_CloneMetadata(scaled, bitmap);
        std::printf("Clone Metadata\n");
        std::printf("Unload Source Image\n");
        FreeImage_Unload(bitmap);
        result = scaled;
    }
    std::printf("ReScaling finsihed - %11.4f ms\n", MP_GetElapsedMs(start));
    return result;
}
