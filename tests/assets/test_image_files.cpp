/*
 * Exercises the picture loaders and the JPEG writer on files made with FreeImage in a per-test
 * temporary folder. The checks cover the order and codes of request errors, stretching to the
 * buffer size while reporting the file's own size and progress, exact copying at equal size, grey
 * as a truncated channel mean, JPEG writing limited to JPEG names, and failed writes that leave an
 * existing file intact.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <FreeImage.h>

#include <cstdlib>
#include <unistd.h>
#include <vector>

#include "AssetsTestSupport.h"
#include "mainwindow/assets/ImageFiles.h"

using namespace Assets;
using namespace AssetsTest;

namespace {

class ImageFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const char* name) const { return dir.path() + "/" + name; }
    QTemporaryDir dir;
};

// A 16-bit TIFF from RGB48 samples given top row first.
bool WriteTiff(const QString& path, int width, int height, const std::vector<uint16_t>& rgb) {
    // FreeImage stores rows bottom-up, so input row y goes to scan line height-1-y. rgb must hold
    // width*height*3 samples. The file is saved uncompressed, and the bitmap is freed whether or
    // not the save succeeds.
    FIBITMAP* bm = FreeImage_AllocateT(FIT_RGB16, width, height);
    if (!bm) return false;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bm, height - 1 - y));
        for (int x = 0; x < width; ++x) {
            const uint16_t* p = &rgb[(size_t(y) * width + x) * 3];
            line[x].red = p[0];
            line[x].green = p[1];
            line[x].blue = p[2];
        }
    }
    const bool ok = FreeImage_Save(FIF_TIFF, bm, path.toUtf8().constData(), TIFF_NONE);
    FreeImage_Unload(bm);
    return ok;
}

// The checks come in a fixed order: a null buffer (-2), then the size (-7: a width or height below
// 1, or a side such as 70000 above the limit, even with an empty path), then an empty path (-8),
// then an unreadable file (-1).
TEST_F(ImageFilesTest, RequestChecksComeInTheirOrder) {
    ASSERT_TRUE(WriteFlatPicture(Path("p.tif"), 4, 4, 1, 2, 3));
    uint16_t buffer[4 * 4 * 3];
    const struct {
        const char* name;
        QString path;
        int w, h;
        bool buffer;
        int expected;
    } cases[] = {
        {"null buffer before everything", "", 0, 0, false, -2},
        {"size before path", "", 0, 4, true, -7},
        {"height below 1", Path("p.tif"), 4, -3, true, -7},
        {"side above the limit", Path("p.tif"), 70000, 1, true, -7},
        {"empty path", "", 4, 4, true, -8},
        {"missing file", Path("absent.tif"), 4, 4, true, -1},
        {"not a picture", Path("p.tif.txt"), 4, 4, true, -1},
    };
    ASSERT_TRUE(WriteBytes(Path("p.tif.txt"), "hello", 5));
    for (const auto& c : cases) {
        uint16_t* b = c.buffer ? buffer : nullptr;
        EXPECT_EQ(LoadImageToRGB48(c.path, c.w, c.h, b), c.expected) << c.name;
        EXPECT_EQ(LoadImageToGrey16(c.path, c.w, c.h, b), c.expected) << c.name;
        // Saving goes to o.jpg whenever a path is given, so the cases where loading fails with -1
        // succeed as saves and expect 0.
        EXPECT_EQ(SaveRGB48AsJpeg(c.path.isEmpty() ? QString() : Path("o.jpg"), b, 90, c.w, c.h),
                  c.expected == -1 ? 0 : c.expected)
            << c.name;
    }
}

TEST_F(ImageFilesTest, PictureIsStretchedToTheBufferAndItsSizeReported) {
    // Left half dark red, right half light blue.
    const int w = 2000, h = 1000;
    std::vector<uint16_t> rgb(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &rgb[(size_t(y) * w + x) * 3];
            p[0] = x < w / 2 ? 30000 : 1000;
            p[1] = 2000;
            p[2] = x < w / 2 ? 500 : 60000;
        }
    ASSERT_TRUE(WriteTiff(Path("wide.tif"), w, h, rgb));
    std::vector<uint16_t> buffer(size_t(1024) * 1024 * 3, 7);
    int outW = 0, outH = 0;
    std::vector<double> progress;
    // A 2000 x 1000 file is stretched unevenly into 1024 x 1024. outW and outH report the file's
    // own size, and the last progress value is exactly 1.0.
    ASSERT_EQ(LoadImageToRGB48(Path("wide.tif"), 1024, 1024, buffer.data(), &outW, &outH,
                               [&](double p) { progress.push_back(p); }),
              0);
    EXPECT_EQ(outW, 2000);
    EXPECT_EQ(outH, 1000);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0);
    // Columns 100 and 923 lie well inside each half, so interpolation at the middle boundary
    // cannot affect them.
    for (int y : {0, 511, 1023}) {
        const uint16_t* left = &buffer[(size_t(y) * 1024 + 100) * 3];
        const uint16_t* right = &buffer[(size_t(y) * 1024 + 923) * 3];
        EXPECT_EQ(left[0], 30000) << y;
        EXPECT_EQ(left[2], 500) << y;
        EXPECT_EQ(right[0], 1000) << y;
        EXPECT_EQ(right[2], 60000) << y;
    }
}

TEST_F(ImageFilesTest, PictureOfTheRequestedSizeIsCopiedExactly) {
    const int w = 7, h = 5;
    std::vector<uint16_t> rgb(size_t(w) * h * 3);
    uint32_t state = 12345;
    // Linear-congruential values (upper 16 bits) make any swapped channel, flipped row or
    // resampling show in the comparison.
    for (uint16_t& v : rgb) v = uint16_t((state = state * 1103515245u + 12345u) >> 16);
    ASSERT_TRUE(WriteTiff(Path("exact.tif"), w, h, rgb));
    std::vector<uint16_t> buffer(rgb.size());
    ASSERT_EQ(LoadImageToRGB48(Path("exact.tif"), w, h, buffer.data()), 0);
    EXPECT_EQ(buffer, rgb);
}

TEST_F(ImageFilesTest, GreyIsTheTruncatedMeanOfTheChannels) {
    ASSERT_TRUE(WriteFlatPicture(Path("red.tif"), 6, 4, 65535, 0, 0));
    ASSERT_TRUE(WriteFlatPicture(Path("mix.tif"), 6, 4, 100, 200, 2));  // 302 / 3 = 100.67
    std::vector<uint16_t> grey(6 * 4, 1);
    ASSERT_EQ(LoadImageToGrey16(Path("red.tif"), 6, 4, grey.data()), 0);
    // 65535 / 3 = 21845, and for mix.tif (100 + 200 + 2) / 3 = 100.67 truncates to 100.
    for (uint16_t g : grey) EXPECT_EQ(g, 21845);
    ASSERT_EQ(LoadImageToGrey16(Path("mix.tif"), 6, 4, grey.data()), 0);
    for (uint16_t g : grey) EXPECT_EQ(g, 100);
}

TEST_F(ImageFilesTest, JpegIsWrittenOnlyUnderAJpegName) {
    // Top half red, bottom half blue: the rows must not come out upside down.
    const int w = 16, h = 16;
    std::vector<uint16_t> rgb(size_t(w) * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rgb[(size_t(y) * w + x) * 3 + (y < h / 2 ? 0 : 2)] = 0xFFFF;
    // The extension check ignores case and accepts both "jpg" and "jpeg". "e.jpg.png" counts by
    // its last extension only and is refused.
    for (const char* name : {"a.JPG", "b.jpeg", "c.Jpg"}) {
        ASSERT_EQ(SaveRGB48AsJpeg(Path(name), rgb.data(), 100, w, h), 0) << name;
        std::vector<uint16_t> back(rgb.size());
        ASSERT_EQ(LoadImageToRGB48(Path(name), w, h, back.data()), 0) << name;
        EXPECT_GT(back[0], 0xF000) << name;                 // top left red
        EXPECT_LT(back[2], 0x1000) << name;
        EXPECT_LT(back[back.size() - 3], 0x1000) << name;   // bottom right blue
        EXPECT_GT(back[back.size() - 1], 0xF000) << name;
    }
    for (const char* name : {"d.tif", "e.jpg.png", "f"}) {
        EXPECT_EQ(SaveRGB48AsJpeg(Path(name), rgb.data(), 90, w, h), -1) << name;
        EXPECT_FALSE(QFile::exists(Path(name))) << name;
    }
    // A target that cannot be written is reported, and an existing file stays whole.
    EXPECT_EQ(SaveRGB48AsJpeg(Path("missing/g.jpg"), rgb.data(), 90, w, h), -1);
    const QByteArray before = ReadAll(Path("a.JPG"));
    // The folder becomes read-only for the owner, so the file cannot be replaced. Permissions are
    // restored right after so the temporary folder can be removed.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const int locked = SaveRGB48AsJpeg(Path("a.JPG"), rgb.data(), 10, w, h);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Root ignores folder permissions, so the failure is only expected for other users. When
    // failure is reported, the earlier bytes must remain.
    if (::getuid() != 0) EXPECT_EQ(locked, -1);
    if (locked == -1) EXPECT_EQ(ReadAll(Path("a.JPG")), before);
}

}  // namespace
