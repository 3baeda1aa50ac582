/*
 * Checks that SDataBufferList writes each entry's pixel buffer to its own file and reads it back,
 * once with the engine's data compression off and once on. The fixture builds three parallel
 * entries (file name, buffer, width, height, bytes per pixel) in a temporary folder, and the third
 * has no buffer. The tests expect Load to check every file before copying into any buffer. They
 * expect a failed Save to leave the earlier files as they were, and a malformed list to be refused
 * before any file is created.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/Helper.h"
#include "engine/core/HelperBuffers.h"

namespace {

using Helper::CExceptionIOFailure;
using Helper::SDataBufferList;

// Restores the engine's data-compression switch.
struct CompressionScope {
    // Initialised before the constructor body runs, so it holds the switch value from before this
    // scope changed it.
    int saved = MP_UI_GetDataCompression();
    explicit CompressionScope(int on) { MP_UI_SetDataCompression(on); }
    ~CompressionScope() { MP_UI_SetDataCompression(saved); }
};

std::vector<uint16_t> Pattern(size_t count, uint32_t seed) {
    std::vector<uint16_t> v(count);
    // Each value is the index times a fixed odd constant plus the seed, shifted right by 7 and cut
    // to 16 bits, so the two seeds give different, varied buffers to compare word by word.
    for (size_t i = 0; i < count; ++i) v[i] = uint16_t((i * 2654435761u + seed) >> 7);
    return v;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(data), data.size());
}

class DataBufferListTest : public ::testing::TestWithParam<int> {
protected:
    QTemporaryDir dir;
    // Declared after dir, so the switch is set while the fixture is built and restored when it is
    // destroyed; GetParam is 0 for raw and 1 for compressed.
    CompressionScope compression{GetParam()};
    // An RGB48 image of 10 x 7, a grey16 mask of 9 x 5 and an entry without a buffer.
    std::vector<uint16_t> rgb = Pattern(10 * 7 * 3, 1), mask = Pattern(9 * 5, 2);
    SDataBufferList list;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Six bytes per pixel for three 16-bit channels: 10 x 7 x 6 = 420 bytes, the 210 words of
        // rgb.
        Add(Path("rgb.dat"), rgb.data(), 10, 7, 6);
        Add(Path("mask.dat"), mask.data(), 9, 5, 2);
        Add(Path("skipped.dat"), nullptr, 4, 4, 6);
    }
    QString Path(const char* name) const { return dir.filePath(name); }
    void Add(const QString& name, uint16_t* buffer, int w, int h, int bpp) {
        list.fileNames.append(name);
        list.buffers.append(buffer);
        list.widths.append(w);
        list.heights.append(h);
        list.bytesPerPixel.append(bpp);
    }
};

TEST_P(DataBufferListTest, SurvivesSaveAndLoad) {
    list.Save();
    EXPECT_TRUE(QFile::exists(Path("rgb.dat")));
    EXPECT_FALSE(QFile::exists(Path("skipped.dat")));
    if (!GetParam()) {
        // Raw files hold exactly the pixel bytes with nothing else: 10 x 7 x 6 = 420.
        EXPECT_EQ(QFile(Path("rgb.dat")).size(), 10 * 7 * 6);
    }
    const std::vector<uint16_t> rgb0 = rgb, mask0 = mask;
    std::fill(rgb.begin(), rgb.end(), 0);
    std::fill(mask.begin(), mask.end(), 0);
    list.Load();
    EXPECT_EQ(rgb, rgb0);
    EXPECT_EQ(mask, mask0);
    // No temporary file is left beside the data files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_P(DataBufferListTest, RefusesTruncatedLongerCorruptOrMissingFiles) {
    list.Save();
    const QByteArray good = ReadAll(Path("mask.dat"));
    const std::vector<uint16_t> rgb0 = rgb, mask0 = mask;
    std::fill(rgb.begin(), rgb.end(), 7);
    std::fill(mask.begin(), mask.end(), 7);
    QByteArray corrupt = good;
    // Flips bits of the middle byte; only compressed files are expected to notice this, so raw
    // files get a three-byte file instead.
    corrupt[corrupt.size() / 2] = char(corrupt[corrupt.size() / 2] ^ 0x5A);
    for (const QByteArray& bad :
         {good.left(good.size() - 1), good.left(good.size() / 2), good + QByteArray(1, 'x'),
          QByteArray(), GetParam() ? corrupt : good.left(3)}) {
        WriteAll(Path("mask.dat"), bad);
        // rgb.dat comes before mask.dat and is intact, so the unchanged rgb buffer shows Load
        // checks every file before writing to any buffer.
        EXPECT_THROW(list.Load(), CExceptionIOFailure) << bad.size();
        // None of the buffers changed, not even the one whose file was fine.
        EXPECT_EQ(rgb, std::vector<uint16_t>(rgb.size(), 7));
        EXPECT_EQ(mask, std::vector<uint16_t>(mask.size(), 7));
    }
    QFile::remove(Path("mask.dat"));
    EXPECT_THROW(list.Load(), CExceptionIOFailure);
    WriteAll(Path("mask.dat"), good);
    list.Load();
    EXPECT_EQ(rgb, rgb0);
    EXPECT_EQ(mask, mask0);
}

TEST_P(DataBufferListTest, FailedSaveKeepsEveryOldFile) {
    list.Save();
    const QByteArray oldRgb = ReadAll(Path("rgb.dat")), oldMask = ReadAll(Path("mask.dat"));
    std::fill(rgb.begin(), rgb.end(), 1);
    std::fill(mask.begin(), mask.end(), 1);
    // The last entry's folder does not exist: its write fails after the others were written.
    Add(Path("no/such/folder/late.dat"), mask.data(), 9, 5, 2);
    EXPECT_THROW(list.Save(), CExceptionIOFailure);
    // Byte-equal old contents show the first two entries' new data was not committed when a later
    // entry failed.
    EXPECT_EQ(ReadAll(Path("rgb.dat")), oldRgb);
    EXPECT_EQ(ReadAll(Path("mask.dat")), oldMask);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_P(DataBufferListTest, RefusesMalformedLists) {
    // Bad sizes are refused before any file is touched.
    for (auto bad : {std::array<int, 3>{0, 5, 2}, {9, -5, 2}, {9, 5, 0},
                     {1 << 30, 1 << 30, 1 << 30}}) {
        SDataBufferList one;
        one.fileNames.append(Path("bad.dat"));
        one.buffers.append(mask.data());
        one.widths.append(bad[0]);
        one.heights.append(bad[1]);
        one.bytesPerPixel.append(bad[2]);
        EXPECT_THROW(one.Save(), CExceptionIOFailure) << bad[0] << "x" << bad[1] << "x" << bad[2];
        EXPECT_THROW(one.Load(), CExceptionIOFailure);
        EXPECT_FALSE(QFile::exists(Path("bad.dat")));
    }
    SDataBufferList empty;
    EXPECT_THROW(empty.Save(), CExceptionIOFailure);
    EXPECT_THROW(empty.Load(), CExceptionIOFailure);
    // Five names but six heights; the mismatch fails the whole list, so rgb.dat is not written
    // either.
    list.heights.append(3);  // arrays of different lengths
    EXPECT_THROW(list.Save(), CExceptionIOFailure);
    EXPECT_THROW(list.Load(), CExceptionIOFailure);
    EXPECT_FALSE(QFile::exists(Path("rgb.dat")));
    list.heights.removeLast();
    // The lengths match again and only the second entry's empty name is wrong, yet the first
    // entry's file must still not appear.
    list.fileNames[1] = QString();  // an entry without a file name
    EXPECT_THROW(list.Save(), CExceptionIOFailure);
    EXPECT_FALSE(QFile::exists(Path("rgb.dat")));
}

INSTANTIATE_TEST_SUITE_P(Compression, DataBufferListTest, ::testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param ? std::string("Compressed") : std::string("Raw");
                         });

}  // namespace
