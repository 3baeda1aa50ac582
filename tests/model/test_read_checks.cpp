// The image model reads pictures through the program's header checks: a damaged header, an
// impossible size or a file cut short gives no bitmap, before the decoder runs.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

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
    // A size of -5 x -5 (the decoder alone reads it as 5 x 5); a width above the side limit.
    const QString negative = Write(dir, "negative.ppm", "P6\n-5 -5\n255\n" + pixels);
    EXPECT_EQ(ReadBitmapFile(FIF_PPMRAW, negative, 0), nullptr);
    const QString wide = Write(dir, "wide.ppm", "P6\n70000 1\n255\n" + QByteArray(70000 * 3, '\x40'));
    EXPECT_EQ(ReadBitmapFile(FIF_PPMRAW, wide, 0), nullptr);
    // The sound picture without its last row (the decoder alone fills it with black).
    const QString cut = Write(dir, "cut.ppm", "P6\n5 5\n255\n" + pixels.left(4 * 5 * 3));
    EXPECT_EQ(ReadBitmapFile(FIF_PPMRAW, cut, 0), nullptr);
    // A header-only read still answers for a sound file.
    FIBITMAP* header = ReadBitmapFile(FIF_PPMRAW, sound, FIF_LOAD_NOPIXELS);
    ASSERT_NE(header, nullptr);
    FreeImage_Unload(header);
}
