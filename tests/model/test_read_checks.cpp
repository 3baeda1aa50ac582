// The image model reads pictures through the program's header checks: a damaged header, an
// impossible size or a file cut short gives no bitmap, before the decoder runs.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "engine/imaging/PictureFile.h"
#include "model/FreeImageIO.h"

namespace {

QString Write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
}

}  // namespace

TEST(ModelReadChecks, DamagedHeadersGiveNoBitmap) {
    QTemporaryDir dir;
    const QByteArray pixels(5 * 5 * 3, '\x40');
    // A sound picture loads.
    const QString sound = Write(dir, "sound.ppm", "P6\n5 5\n255\n" + pixels);
    FIBITMAP* ok = ReadBitmapFile(FIF_PPMRAW, sound, 0);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(ok), 5u);
    FreeImage_Unload(ok);
    // A size of -5 x -5 (the decoder alone reads it as 5 x 5), a PNG that declares 40000 x 30000.
    const QString negative = Write(dir, "negative.ppm", "P6\n-5 -5\n255\n" + pixels);
    EXPECT_EQ(ReadBitmapFile(FIF_PPMRAW, negative, 0), nullptr);
    const unsigned char huge[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
        0x00, 0x00, 0x9c, 0x40, 0x00, 0x00, 0x75, 0x30, 0x08, 0x02, 0x00, 0x00, 0x00, 0x43, 0x74, 0x77,
        0x57, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x60, 0xa0, 0x0c, 0x00,
        0x00, 0x00, 0x40, 0x00, 0x01, 0x89, 0xc9, 0xaf, 0x43, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e,
        0x44, 0xae, 0x42, 0x60, 0x82};
    const QString big = Write(dir, "huge.png", QByteArray(reinterpret_cast<const char*>(huge), sizeof huge));
    EXPECT_EQ(ReadBitmapFile(FIF_PNG, big, 0), nullptr);
    // The sound picture without its last row (the decoder alone fills it with black).
    const QString cut = Write(dir, "cut.ppm", "P6\n5 5\n255\n" + pixels.left(4 * 5 * 3));
    EXPECT_EQ(ReadBitmapFile(FIF_PPMRAW, cut, 0), nullptr);
    // A header-only read still answers for a sound file.
    FIBITMAP* header = ReadBitmapFile(FIF_PPMRAW, sound, FIF_LOAD_NOPIXELS);
    ASSERT_NE(header, nullptr);
    FreeImage_Unload(header);
}
