/*
 * Checks how FreeImage bitmaps, written to disk and read back, turn into interleaved top-row-first
 * 16-bit RGB buffers through the MP_MT_CopyFromFreeImage functions, and how such buffers go back
 * into float bitmaps. The fixture gives every test its own temporary directory. SaveAndLoad writes
 * a bitmap there, checks the detected file type and returns the loaded copy. The pixel helpers
 * address FreeImage's bottom-up scan lines by a row counted from the top. The tests cover row
 * order, the byte shift of 8-bit sources, the float range stretch and gamma, non-finite and
 * constant samples, and the export inverting the import.
 */
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/imaging/FreeImageConvert.h"

namespace fs = std::filesystem;

namespace {

using Img = std::vector<uint16_t>;

class FreeImageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed and test name keep the directory apart from other tests and runs;
        // TearDown removes it with everything inside.
        dir_ = fs::temp_directory_path() /
               ("quietra-fi-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Saves and loads back through FreeImage's narrow file functions.
    FIBITMAP* SaveAndLoad(FIBITMAP* bmp, FREE_IMAGE_FORMAT fif, const char* name, int flags = 0) {
        const std::string path = (dir_ / name).string();
        // EXPECT rather than ASSERT, so a failure is recorded and the loaded result is still
        // returned. The file-type check reads the file's signature, so it confirms the format was
        // actually written, not just named.
        EXPECT_TRUE(FreeImage_Save(fif, bmp, path.c_str(), flags));
        EXPECT_EQ(FreeImage_GetFileType(path.c_str(), 0), fif);
        // The loaded bitmap belongs to the caller, who must FreeImage_Unload it.
        FIBITMAP* loaded = FreeImage_Load(fif, path.c_str(), 0);
        EXPECT_NE(loaded, nullptr);
        return loaded;
    }

    fs::path dir_;
};

// The top row of the picture is the last scan line.
FIRGB16* Pixel16(FIBITMAP* bmp, int x, int yTop) {
    const int h = int(FreeImage_GetHeight(bmp));
    return reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bmp, h - 1 - yTop)) + x;
}

TEST_F(FreeImageFiles, SixteenBitPngAndTiffKeepRowOrder) {
    const int w = 7, h = 5;
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            FIRGB16* p = Pixel16(bmp, x, y);
            // Red encodes both row and column (bottom right is 4006), so any flipped or shifted
            // row shows up. Blue is 65535 only on the top row, which marks it.
            p->red = WORD(1000 * y + x);
            p->green = WORD(65535 - 7 * x);
            p->blue = WORD(y == 0 ? 65535 : 3 * x + y);
        }
    const std::pair<FREE_IMAGE_FORMAT, const char*> files[] = {{FIF_PNG, "a.png"},
                                                               {FIF_TIFF, "a.tif"}};
    for (auto [fif, name] : files) {
        FIBITMAP* loaded = SaveAndLoad(bmp, fif, name);
        ASSERT_EQ(FreeImage_GetImageType(loaded), FIT_RGB16) << name;
        Img dst(size_t(w) * h * 3, 0);
        // dst is laid out top row first, so the loop below indexes it directly by y from the top.
        EXPECT_EQ(MP_MT_CopyFromFreeImage48(w, h, loaded, int(FreeImage_GetPitch(loaded)), dst.data()),
                  MP_SUCCESS);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* d = &dst[(size_t(y) * w + x) * 3];
                ASSERT_EQ(d[0], 1000 * y + x) << name;
                ASSERT_EQ(d[1], 65535 - 7 * x) << name;
                ASSERT_EQ(d[2], y == 0 ? 65535 : 3 * x + y) << name;
            }
        // A bitmap smaller than the size asked for is refused.
        EXPECT_EQ(MP_MT_CopyFromFreeImage48(w + 1, h, loaded, int(FreeImage_GetPitch(loaded)),
                                            dst.data()),
                  MP_ZEROPOINTER);
        FreeImage_Unload(loaded);
    }
    FreeImage_Unload(bmp);
}

TEST_F(FreeImageFiles, JpegAnd32BitBitmapsShiftBytesUp) {
    // Grey halves aligned to the 16-pixel coding blocks survive JPEG almost exactly.
    const int w = 32, h = 32;
    // Each 24-bit row of 32 pixels takes 96 bytes, already a multiple of four, so the pitch adds
    // no padding.
    FIBITMAP* bmp = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bmp, h - 1 - y);
        const BYTE v = y < 16 ? 200 : 50;
        for (int x = 0; x < w; ++x) line[3 * x] = line[3 * x + 1] = line[3 * x + 2] = v;
    }
    FIBITMAP* jpg = SaveAndLoad(bmp, FIF_JPEG, "a.jpg", JPEG_QUALITYSUPERB);
    ASSERT_EQ(FreeImage_GetBPP(jpg), 24u);
    Img dst(size_t(w) * h * 3);
    EXPECT_EQ(MP_MT_CopyFromFreeImage24(w, h, jpg, int(FreeImage_GetPitch(jpg)), dst.data()),
              MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const uint16_t s = dst[(size_t(y) * w + x) * 3 + c];
                ASSERT_EQ(s & 0xFF, 0);  // byte << 8
                // The tolerance of 2 absorbs JPEG's rounding in the flat halves.
                ASSERT_NEAR(s >> 8, y < 16 ? 200 : 50, 2) << x << "," << y;
            }
    FreeImage_Unload(jpg);
    FreeImage_Unload(bmp);

    // 32 bits per pixel (PNG with alpha): blue, green, red, alpha; the alpha byte is ignored.
    FIBITMAP* rgba = FreeImage_Allocate(3, 2, 32);
    for (int y = 0; y < 2; ++y) {
        BYTE* line = FreeImage_GetScanLine(rgba, 1 - y);
        for (int x = 0; x < 3; ++x) {
            // The FI_RGBA offsets give each channel's byte position on the platform in use. Red
            // varies with both row and column, so channel and row mix-ups are caught.
            line[4 * x + FI_RGBA_RED] = BYTE(10 + x + 100 * y);
            line[4 * x + FI_RGBA_GREEN] = BYTE(20 + x);
            line[4 * x + FI_RGBA_BLUE] = BYTE(30 + y);
            // The transparent middle pixel must still import its colour unchanged.
            line[4 * x + FI_RGBA_ALPHA] = BYTE(x == 1 ? 0 : 255);
        }
    }
    FIBITMAP* png = SaveAndLoad(rgba, FIF_PNG, "a.png");
    // Confirms the PNG came back as 32 bits per pixel, so the four-byte path of the 24-bit copier
    // is the one being tested.
    ASSERT_EQ(FreeImage_GetBPP(png), 32u);
    Img d32(3 * 2 * 3);
    EXPECT_EQ(MP_MT_CopyFromFreeImage24(3, 2, png, int(FreeImage_GetPitch(png)), d32.data()),
              MP_SUCCESS);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // For example, x = 2, y = 1 gives red 112 << 8 = 28672.
            EXPECT_EQ(d32[(y * 3 + x) * 3], (10 + x + 100 * y) << 8);
            EXPECT_EQ(d32[(y * 3 + x) * 3 + 1], (20 + x) << 8);
            EXPECT_EQ(d32[(y * 3 + x) * 3 + 2], (30 + y) << 8);
        }
    FreeImage_Unload(png);
    FreeImage_Unload(rgba);
}

FIRGBF* PixelF(FIBITMAP* bmp, int x, int yTop) {
    const int h = int(FreeImage_GetHeight(bmp));
    return reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bmp, h - 1 - yTop)) + x;
}

TEST_F(FreeImageFiles, FloatImportStretchesTheRangeAndRaisesToOneOverGamma) {
    const int w = 4, h = 3;
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGBF, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            FIRGBF* p = PixelF(bmp, x, y);
            p->red = 0.1f + 0.2f * x;  // 0.1 .. 0.7
            p->green = 0.25f;
            p->blue = y == 2 ? 0.9f : 0.5f;
        }
    FIBITMAP* tif = SaveAndLoad(bmp, FIF_TIFF, "f.tif");
    ASSERT_EQ(FreeImage_GetImageType(tif), FIT_RGBF);
    Img dst(size_t(w) * h * 3);
    EXPECT_EQ(MP_MT_CopyFromFreeImageFloat(w, h, tif, int(FreeImage_GetPitch(tif)), dst.data()),
              MP_SUCCESS);
    // mn = 0.1, mx = 0.9, add = 0: ((v - 0.1) / 0.8)^(1 / 2.2) x 65535.
    auto expect = [](double v) { return std::pow((v - 0.1) / 0.8, 1.0 / 2.2) * 65535.0; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* d = &dst[(size_t(y) * w + x) * 3];
            // Red 0.1 at x = 0 maps to 0, and 0.7 at x = 3 gives 0.75^(1/2.2), about 0.877, times
            // 65535, about 57500.
            EXPECT_NEAR(d[0], expect(0.1 + 0.2 * x), 2.0);
            EXPECT_NEAR(d[1], expect(0.25), 2.0);
            EXPECT_NEAR(d[2], expect(y == 2 ? 0.9 : 0.5), 2.0);
        }
    FreeImage_Unload(tif);
    FreeImage_Unload(bmp);
}

TEST_F(FreeImageFiles, FloatImportOfNegativeNanInfinityAndConstantPictures) {
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGBF, 2, 1);
    FIRGBF* p = PixelF(bmp, 0, 0);
    p[0] = {-0.5f, std::nanf(""), 1.0f};
    p[1] = {INFINITY, 0.5f, -INFINITY};
    // Filling with 1234 shows that every output sample gets written.
    Img dst(6, 1234);
    EXPECT_EQ(MP_MT_CopyFromFreeImageFloat(2, 1, bmp, int(FreeImage_GetPitch(bmp)), dst.data()),
              MP_SUCCESS);
    // Negative and NaN samples are 0 in the bitmap now; the range is 0 .. 1.
    EXPECT_EQ(p[0].red, 0.0f);
    EXPECT_EQ(p[0].green, 0.0f);
    EXPECT_EQ(p[1].blue, 0.0f);
    EXPECT_EQ(dst[0], 0);
    EXPECT_EQ(dst[1], 0);
    EXPECT_EQ(dst[2], 65535);
    EXPECT_EQ(dst[3], 65535);  // +infinity: full scale
    EXPECT_NEAR(dst[4], std::pow(0.5, 1.0 / 2.2) * 65535.0, 2.0);
    // -infinity ends up as 0, like the other negative samples.
    EXPECT_EQ(dst[5], 0);

    FIRGBF* q = PixelF(bmp, 0, 0);
    // Both pixels now hold the same value in every channel, so the minimum equals the maximum.
    q[0] = q[1] = {0.3f, 0.3f, 0.3f};
    EXPECT_EQ(MP_MT_CopyFromFreeImageFloat(2, 1, bmp, int(FreeImage_GetPitch(bmp)), dst.data()),
              MP_SUCCESS);
    EXPECT_EQ(dst, Img(6, 0));  // a constant picture imports as 0
    FreeImage_Unload(bmp);
}

TEST_F(FreeImageFiles, FloatExportPutsTheTopRowLastAndInvertsTheImport) {
    const int w = 3, h = 4;
    Img src(size_t(w) * h * 3);
    // The steps of 5000 spread the samples over the whole range. Pinning 0 and 65535 makes the
    // import's stretch map exactly back onto [0, 1], which lets the round trip below stay within
    // 2.
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(i * 5000 % 65536);
    src[0] = 0;
    src[1] = 65535;
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGBF, w, h);
    EXPECT_EQ(MP_MT_CopyToFreeImageFloat(w, h, bmp, src.data()), MP_SUCCESS);
    // Row y = 0 of src lands in the last scan line.
    const FIRGBF* last = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bmp, h - 1));
    EXPECT_NEAR(last[0].red, 0.0f, 1e-7f);
    EXPECT_NEAR(last[0].green, 1.0f, 1e-6f);
    // src[3] is the red of the second pixel; export raises v / 65535 to the power 2.2, undoing the
    // import's 1 / 2.2.
    EXPECT_NEAR(last[1].red, std::pow(src[3] / 65535.0, 2.2), 1e-6);
    FIBITMAP* tif = SaveAndLoad(bmp, FIF_TIFF, "e.tif");
    Img back(src.size());
    EXPECT_EQ(MP_MT_CopyFromFreeImageFloat(w, h, tif, int(FreeImage_GetPitch(tif)), back.data()),
              MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) EXPECT_NEAR(back[i], src[i], 2) << i;

    // Float RGB source: v^gamma.
    std::vector<float> fsrc(size_t(w) * h * 3, 0.5f);
    fsrc[0] = 1.0f;
    // The float source is raised to the gamma power directly, with no scaling, so 1.0 stays 1.0
    // and 0.5 becomes 0.5^2.2.
    EXPECT_EQ(MP_MT_CopyFloatToFreeImageFloat(w, h, bmp, fsrc.data()), MP_SUCCESS);
    last = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bmp, h - 1));
    EXPECT_EQ(last[0].red, 1.0f);
    EXPECT_NEAR(last[0].green, std::pow(0.5, 2.2), 1e-6);
    // Both the bitmap built here and the one loaded from the file need unloading.
    FreeImage_Unload(tif);
    FreeImage_Unload(bmp);
}

}  // namespace
