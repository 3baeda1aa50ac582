// Every FreeImage pixel type into RGB48: byte order, row order, grey expansion, the normalised
// float import, refused types, and the single- and multithreaded forms giving the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "ModelTestUtil.h"
#include "engine/core/EngineState.h"
#include "model/ImageImport.h"

namespace {

template <typename T>
T* Pixel(FIBITMAP* b, int x, int scanline, int samplesPerPixel) {
    return reinterpret_cast<T*>(FreeImage_GetScanLine(b, scanline)) + size_t(x) * samplesPerPixel;
}

// Expected normalised float import of v over the range mn..mx (double reference).
uint16_t FloatRef(double v, double mn, double mx) {
    // When the samples are all equal (mx <= mn) the range becomes 0.001, so (v - mn) / range is 0
    // and the result is 0 rather than a division by zero.
    double range = mx - mn;
    if (mx <= mn) range = 0.001;
    // The extra exponent only applies to ranges above 1; for range 1000 it is ln(ln(1000) + 1) =
    // ln(7.908), about 2.07, which flattens wide high-dynamic ranges.
    const double add = range > 1.0 ? std::log(std::log(range) + 1.0) : 0.0;
    const double q = std::pow((v - mn) / range, 1.0 / (double(MP_UI_GetGamma()) + add)) * 65535.0;
    // The negated test also catches NaN, which compares false with everything, so NaN and negative
    // results both map to 0.
    if (!(q > 0)) return 0;
    return q >= 65535 ? 65535 : uint16_t(q);
}

std::vector<uint16_t> Convert(FIBITMAP* b, bool mt, int* status = nullptr) {
    // The destination is pre-filled with 0xABCD so a conversion that refuses the bitmap can be
    // seen to have written nothing; its size is width * height * 3 samples.
    std::vector<uint16_t> out(size_t(FreeImage_GetWidth(b)) * FreeImage_GetHeight(b) * 3, 0xABCD);
    const int s = ConvertFiBitmapToRGB48(b, out.data(), mt);
    if (status) *status = s;
    return out;
}

}  // namespace

TEST(ConvertFiBitmapToRGB48, EightBitTypes) {
    for (bool mt : {false, true}) {
        // 24 bit: blue, green, red bytes; scan line 0 is the bottom row.
        FIBITMAP* b = FreeImage_Allocate(2, 2, 24);
        uint8_t* top = Pixel<uint8_t>(b, 0, 1, 3);
        top[FI_RGBA_RED] = 10, top[FI_RGBA_GREEN] = 20, top[FI_RGBA_BLUE] = 30;
        uint8_t* bottom = Pixel<uint8_t>(b, 1, 0, 3);
        bottom[FI_RGBA_RED] = 255, bottom[FI_RGBA_GREEN] = 1, bottom[FI_RGBA_BLUE] = 0;
        auto out = Convert(b, mt);
        // 8-bit samples are widened by a left shift of 8, so 10 becomes 2560, not 10 * 257.
        EXPECT_EQ(out[0], 10 << 8);
        EXPECT_EQ(out[1], 20 << 8);
        EXPECT_EQ(out[2], 30 << 8);
        EXPECT_EQ(out[9], 255 << 8);   // bottom right pixel, red
        EXPECT_EQ(out[10], 1 << 8);
        EXPECT_EQ(out[11], 0);
        FreeImage_Unload(b);

        // 32 bit RGBA: alpha ignored.
        FIBITMAP* a = FreeImage_Allocate(2, 1, 32);
        // On a 2 x 1 bitmap pixel 1 maps to output samples 3..5; the alpha of 0 must not darken or
        // drop it.
        uint8_t* p = Pixel<uint8_t>(a, 1, 0, 4);
        p[FI_RGBA_RED] = 7, p[FI_RGBA_GREEN] = 8, p[FI_RGBA_BLUE] = 9, p[FI_RGBA_ALPHA] = 0;
        out = Convert(a, mt);
        EXPECT_EQ(out[3], 7 << 8);
        EXPECT_EQ(out[4], 8 << 8);
        EXPECT_EQ(out[5], 9 << 8);
        FreeImage_Unload(a);
    }
    // 8-bit grey and 1-bit bitmaps go through 24 bits: equal R, G and B.
    FIBITMAP* g = FreeImage_Allocate(2, 1, 8);
    RGBQUAD* pal = FreeImage_GetPalette(g);
    // A grey ramp palette makes each index equal its grey level, so index 77 expands to 77 << 8 in
    // all three channels.
    for (int i = 0; i < 256; ++i) pal[i].rgbRed = pal[i].rgbGreen = pal[i].rgbBlue = BYTE(i);
    FreeImage_GetScanLine(g, 0)[0] = 77;
    auto out = Convert(g, true);
    EXPECT_EQ(out[0], 77 << 8);
    EXPECT_EQ(out[1], 77 << 8);
    EXPECT_EQ(out[2], 77 << 8);
    FreeImage_Unload(g);
    FIBITMAP* one = FreeImage_Allocate(8, 1, 1);
    RGBQUAD* p1 = FreeImage_GetPalette(one);
    p1[0] = {0, 0, 0, 0};
    p1[1] = {255, 255, 255, 0};
    // The most significant bit is the leftmost pixel: 0x80 sets pixel 0 to palette entry 1 (white)
    // and leaves pixel 1 at entry 0 (black, out[3] = 0).
    FreeImage_GetScanLine(one, 0)[0] = 0x80;  // first pixel white
    out = Convert(one, false);
    EXPECT_EQ(out[0], 255 << 8);
    EXPECT_EQ(out[3], 0);
    FreeImage_Unload(one);
}

TEST(ConvertFiBitmapToRGB48, SixteenBitTypes) {
    FIBITMAP* grey = FreeImage_AllocateT(FIT_UINT16, 1, 2);
    Pixel<uint16_t>(grey, 0, 1, 1)[0] = 40000;  // top row
    Pixel<uint16_t>(grey, 0, 0, 1)[0] = 3;
    auto out = Convert(grey, true);
    EXPECT_EQ(out, (std::vector<uint16_t>{40000, 40000, 40000, 3, 3, 3}));
    FreeImage_Unload(grey);

    for (bool mt : {false, true}) {
        FIBITMAP* rgb = FreeImage_AllocateT(FIT_RGB16, 1, 2);
        uint16_t* t = Pixel<uint16_t>(rgb, 0, 1, 3);
        t[0] = 1, t[1] = 2, t[2] = 65535;
        uint16_t* b = Pixel<uint16_t>(rgb, 0, 0, 3);
        b[0] = 4, b[1] = 5, b[2] = 6;
        EXPECT_EQ(Convert(rgb, mt), (std::vector<uint16_t>{1, 2, 65535, 4, 5, 6}));
        FreeImage_Unload(rgb);
    }
    FIBITMAP* rgba = FreeImage_AllocateT(FIT_RGBA16, 2, 1);
    uint16_t* q = Pixel<uint16_t>(rgba, 0, 0, 4);
    // Each RGBA16 pixel has four samples; q[3] and q[7] are alpha and must not appear in the
    // packed three-sample output.
    q[0] = 9, q[1] = 8, q[2] = 7, q[3] = 6, q[4] = 100, q[5] = 200, q[6] = 300, q[7] = 0;
    EXPECT_EQ(Convert(rgba, false), (std::vector<uint16_t>{9, 8, 7, 100, 200, 300}));
    FreeImage_Unload(rgba);
}

TEST(ConvertFiBitmapToRGB48, FloatNormalisation) {
    // Grey float in 0..0.3: stretched over its own range with add = 0.
    FIBITMAP* g = FreeImage_AllocateT(FIT_FLOAT, 3, 1);
    float* s = Pixel<float>(g, 0, 0, 1);
    s[0] = 0.05f, s[1] = 0.3f, s[2] = 0.1f;
    auto out = Convert(g, false);
    // 0.05 is the minimum and 0.3 the maximum, so they map to 0 and 65535; 0.1 lies inside the
    // range and is compared with the double reference within 1 step.
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[3], 65535);
    EXPECT_NEAR(out[6], FloatRef(0.1f, 0.05f, 0.3f), 1);
    EXPECT_EQ(out[6], out[7]);
    EXPECT_EQ(out[6], out[8]);
    FreeImage_Unload(g);

    // RGB float up to 1000 with a negative sample: add = ln(ln(1000) + 1), about 2.07; the
    // negative sample becomes 0 in the bitmap. Both forms use the normalised import.
    for (bool mt : {false, true}) {
        FIBITMAP* f = FreeImage_AllocateT(FIT_RGBF, 2, 1);
        float* v = Pixel<float>(f, 0, 0, 3);
        // Pixel 0 holds (-5, 1000, 500) and pixel 1 holds (250, NaN, 0); once -5 and NaN are
        // zeroed the range is 0..1000.
        const float in[6] = {-5.0f, 1000.0f, 500.0f, 250.0f, NAN, 0.0f};
        std::memcpy(v, in, sizeof in);
        out = Convert(f, mt);
        // The conversion writes the cleaned samples back into the bitmap, which is why the source
        // array itself is checked.
        EXPECT_EQ(v[0], 0.0f) << mt;
        EXPECT_EQ(v[4], 0.0f) << mt;  // NaN also 0
        EXPECT_EQ(out[0], 0) << mt;
        EXPECT_EQ(out[1], 65535) << mt;
        EXPECT_NEAR(out[2], FloatRef(500, 0, 1000), 1) << mt;
        EXPECT_NEAR(out[3], FloatRef(250, 0, 1000), 1) << mt;
        EXPECT_NEAR(std::log(std::log(1000.0) + 1.0), 2.07, 0.01);
        FreeImage_Unload(f);
    }

    // RGBA float: alpha ignored; all samples equal: every pixel 0.
    FIBITMAP* a = FreeImage_AllocateT(FIT_RGBAF, 2, 1);
    float* w = Pixel<float>(a, 0, 0, 4);
    // The colour samples are all 0.7, so only the alpha values 99 and -3 differ; if alpha were
    // counted the range would be nonzero and the output would not be all 0.
    for (int i = 0; i < 8; ++i) w[i] = 0.7f;
    w[3] = 99.0f;  // alpha of the first pixel stays out of the range
    w[7] = -3.0f;
    out = Convert(a, false);
    for (uint16_t v : out) EXPECT_EQ(v, 0);
    EXPECT_EQ(GetImportFlag(), 1);
    FreeImage_Unload(a);
}

TEST(ConvertFiBitmapToRGB48, RefusedTypesLeaveDestinationUntouched) {
    for (FREE_IMAGE_TYPE t : {FIT_INT16, FIT_UINT32, FIT_INT32, FIT_DOUBLE, FIT_COMPLEX}) {
        FIBITMAP* b = FreeImage_AllocateT(t, 2, 2);
        ASSERT_NE(b, nullptr);
        int status = -1;
        auto out = Convert(b, true, &status);
        EXPECT_EQ(status, MP_IMPORT_UNSUPPORTED) << t;
        // Each refused type must return MP_IMPORT_UNSUPPORTED and leave every 0xABCD sentinel in
        // place.
        for (uint16_t v : out) EXPECT_EQ(v, 0xABCD) << t;
        FreeImage_Unload(b);
    }
    uint16_t dst[3] = {1, 2, 3};
    // A null bitmap returns MP_IMPORT_NOPIXELS before touching dst.
    EXPECT_EQ(ConvertFiBitmapToRGB48(nullptr, dst, true), MP_IMPORT_NOPIXELS);
    EXPECT_EQ(dst[0], 1);
}

TEST(ConvertFiBitmapToRGB48, ThreadedFormsGiveSameBytes) {
    std::mt19937 rng(7);
    // 37 x 23 does not divide evenly among 3 or 8 threads, so the uneven last band of rows is
    // covered.
    const int w = 37, h = 23;
    FIBITMAP* b24 = FreeImage_Allocate(w, h, 24);
    FIBITMAP* b48 = FreeImage_AllocateT(FIT_RGB16, w, h);
    FIBITMAP* bf = FreeImage_AllocateT(FIT_RGBF, w, h);
    for (int y = 0; y < h; ++y) {
        uint8_t* p = FreeImage_GetScanLine(b24, y);
        // FreeImage_GetLine is the row width in bytes, here 37 * 3 = 111.
        for (unsigned i = 0; i < FreeImage_GetLine(b24); ++i) p[i] = uint8_t(rng());
        uint16_t* q = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(b48, y));
        for (int i = 0; i < w * 3; ++i) q[i] = uint16_t(rng());
        float* f = reinterpret_cast<float*>(FreeImage_GetScanLine(bf, y));
        // The floats are non-negative and never NaN, so the write-back zeroing leaves the bitmap
        // unchanged; both conversions of the same bitmap then see identical input whichever runs
        // first.
        for (int i = 0; i < w * 3; ++i) f[i] = float(rng() % 100000) / 37.0f;
    }
    for (FIBITMAP* b : {b24, b48, bf}) {
        for (int threads : {1, 3, 8}) {
            MP_SetThreadCount(threads);
            EXPECT_EQ(Convert(b, true), Convert(b, false)) << threads;
        }
        FreeImage_Unload(b);
    }
    // This puts back the thread count of 8 that the test environment gives the engine at startup.
    MP_SetThreadCount(8);
}
