/*
 * Checks the texture database that saves and restores the 64 user textures. It covers the file
 * layout, the round trip and the error codes. The layout is a 4-byte count, one presence byte per
 * user texture, then one tile per present texture, each tile holding the high byte of every 16-bit
 * sample. Each test starts from an empty texture table, and the user folder lies under a temporary
 * directory. A texture takes part only when both its file and its slot exist. Reads that fail
 * leave the user folder as it was.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "AssetsTestSupport.h"
#include "engine/core/EngineState.h"
#include "mainwindow/assets/TextureDatabase.h"
#include "mainwindow/assets/TextureSlots.h"

using namespace Assets;
using namespace AssetsTest;

namespace {

class TextureDatabaseTest : public ::testing::Test {
protected:
    // The engine is started once for all tests; freeing every texture here and in TearDown keeps
    // slots loaded by one test out of the next.
    void SetUp() override {
        StartEngineOnce();
        ASSERT_TRUE(dir.isValid());
        // The folder is only named, not created, so a write into it must make it or fail.
        user = dir.path() + "/home/textures/";
        MP_UI_FreeAllTextures();
    }
    void TearDown() override { MP_UI_FreeAllTextures(); }

    // A user texture file together with a loaded slot, as after the user created it.
    void AddTexture(int n, const std::vector<uint16_t>& samples) {
        ASSERT_TRUE(WriteUserTexture(user, n, samples));
        // The slot has to be allocated as well as the file written; the database skips files whose
        // slot is empty.
        MP_UI_AllocTexture(kUserTextureFirstSlot + n, 512, 512, 3, 1);
    }

    QTemporaryDir dir;
    QString user;
};

TEST_F(TextureDatabaseTest, PathGetsItsExtensionOnlyWhenMissing) {
    // The existing extension is recognised without regard to case and kept as written.
    EXPECT_EQ(TextureDatabasePath("/a/set.TDB"), "/a/set.TDB");
    EXPECT_EQ(TextureDatabasePath("/a/set.tdb"), "/a/set.tdb");
    EXPECT_EQ(TextureDatabasePath("/a/set"), "/a/set.tdb");
    // Only the last suffix counts, so ".tdb.bak" still gets ".tdb" appended.
    EXPECT_EQ(TextureDatabasePath("/a/set.tdb.bak"), "/a/set.tdb.bak.tdb");
}

TEST_F(TextureDatabaseTest, EmptyPathIsRefused) {
    // -8 is the code for an empty path, returned before any file is touched.
    EXPECT_EQ(WriteTextureDatabase("", user, nullptr), -8);
    EXPECT_EQ(ReadTextureDatabase("", user, nullptr), -8);
}

TEST_F(TextureDatabaseTest, EmptySetIs68Bytes) {
    const QString path = dir.path() + "/empty.tdb";
    ASSERT_EQ(WriteTextureDatabase(path, user, nullptr), 0);
    const QByteArray bytes = ReadAll(path);
    ASSERT_EQ(bytes.size(), 68);
    // The count is stored as a 4-byte little-endian integer, 0x40 = 64 presence entries, even when
    // none is set.
    EXPECT_EQ(bytes.left(4), QByteArray("\x40\x00\x00\x00", 4));
    EXPECT_EQ(bytes.mid(4), QByteArray(64, '\0'));
}

// A file without a loaded slot (after the textures were freed) is not part of the set, nor is
// a file cut short: the presence bytes promise only tiles that follow.
TEST_F(TextureDatabaseTest, PresenceNamesExactlyTheTilesWritten) {
    AddTexture(0, FlatTexture(0x1234, 0x8000, 0xFFFF));
    // Texture 5 shows a file whose slot is empty; texture 9 shows a slot whose file is 2000 bytes,
    // far short of kUserTextureBytes.
    ASSERT_TRUE(WriteUserTexture(user, 5, FlatTexture(1, 2, 3)));  // file, but no slot
    MP_UI_AllocTexture(kUserTextureFirstSlot + 9, 512, 512, 3, 1);   // slot, short file
    const std::vector<uint16_t> shortFile(1000, 7);
    ASSERT_TRUE(WriteBytes(user + UserTextureFileName(9), shortFile.data(), 2000));
    AddTexture(63, FlatTexture(0x00FF, 0x0100, 0xABCD));

    const QString path = dir.path() + "/set.tdb";
    ASSERT_EQ(WriteTextureDatabase(path, user, nullptr), 0);
    const QByteArray bytes = ReadAll(path);
    // Only textures 0 and 63 qualify, so two tiles follow the 68-byte header.
    ASSERT_EQ(bytes.size(), 68 + 2 * kTextureTileBytes);
    for (int n = 0; n < 64; ++n) EXPECT_EQ(bytes[4 + n], (n == 0 || n == 63) ? 1 : 0) << n;
    // High bytes of the samples, R G B.
    EXPECT_EQ(bytes.mid(68, 6), QByteArray("\x12\x80\xFF\x12\x80\xFF", 6));
    // Tile 63 starts with its own high bytes, so the tiles follow each other without padding.
    EXPECT_EQ(bytes.mid(68 + kTextureTileBytes, 3), QByteArray("\x00\x01\xAB", 3));
    // The file ends on the last pixel of tile 63, so nothing follows the last tile.
    EXPECT_EQ(bytes.right(3), QByteArray("\x00\x01\xAB", 3));
}

// Every sample of a texture that differs from pixel to pixel and row to row reaches its tile as
// its high byte, in place: no row or channel is moved, dropped or repeated.
TEST_F(TextureDatabaseTest, EveryTileByteIsTheHighByteOfItsSample) {
    std::vector<uint16_t> samples(size_t(kUserTextureBytes / 2));
    // Multiplying by 40503 and XOR-ing with i >> 7 makes neighbouring pixels and rows differ, so a
    // shifted row or swapped channel would show.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = uint16_t((i * 40503u) ^ (i >> 7));
    AddTexture(4, samples);
    const QString path = dir.path() + "/set.tdb";
    ASSERT_EQ(WriteTextureDatabase(path, user, nullptr), 0);
    const QByteArray bytes = ReadAll(path);
    // Together with the loop below, this size means one tile byte per 16-bit sample of a user
    // texture file.
    ASSERT_EQ(bytes.size(), 68 + kTextureTileBytes);
    size_t wrong = 0, first = samples.size();
    for (size_t i = 0; i < samples.size(); ++i)
        if (uint8_t(bytes[qsizetype(68 + i)]) != uint8_t(samples[i] >> 8) && wrong++ == 0) first = i;
    EXPECT_EQ(wrong, 0u) << "first wrong byte at sample " << first;
}

TEST_F(TextureDatabaseTest, WriteFailureIsReportedAndKeepsTheOldFile) {
    const QString path = dir.path() + "/missing-folder/set.tdb";
    QString error;
    // -1 is the code for an I/O failure, and the error text is filled in.
    EXPECT_EQ(WriteTextureDatabase(path, user, &error), -1);
    EXPECT_FALSE(error.isEmpty());
    // Nothing is left at the target path after the failed write.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(TextureDatabaseTest, RoundTripReplacesTheSetAndExpandsBytes) {
    AddTexture(2, FlatTexture(0x80FF, 0x0000, 0xFF00));
    const QString path = dir.path() + "/set.tdb";
    ASSERT_EQ(WriteTextureDatabase(path, user, nullptr), 0);

    // The set on disk now differs: another file that the database does not hold.
    ASSERT_TRUE(WriteUserTexture(user, 7, FlatTexture(9, 9, 9)));
    // Texture 2 now exists only in the database, and texture 7 only on disk.
    QFile::remove(user + UserTextureFileName(2));

    QString error;
    ASSERT_EQ(ReadTextureDatabase(path, user, &error), 0) << error.toStdString();
    // A successful read replaces the whole set, so a file missing from the database is deleted.
    EXPECT_FALSE(QFile::exists(user + UserTextureFileName(7)));
    const QByteArray bytes = ReadAll(user + UserTextureFileName(2));
    ASSERT_EQ(bytes.size(), kUserTextureBytes);
    const auto* s = reinterpret_cast<const uint16_t*>(bytes.constData());
    // A byte b is widened to b * 257, filling both halves of the sample: 0x80 gives 0x8080 and
    // 0xFF gives 0xFFFF.
    EXPECT_EQ(s[0], 0x8080);  // byte 0x80 becomes 0x8080
    EXPECT_EQ(s[1], 0x0000);
    EXPECT_EQ(s[2], 0xFFFF);
    // Index N - 3 is the red sample of the last pixel, so the expansion reaches the end of the
    // file.
    EXPECT_EQ(s[size_t(kUserTextureBytes / 2) - 3], 0x8080);
    // No temporary files stay behind.
    EXPECT_EQ(QDir(user).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{UserTextureFileName(2)});
}

TEST_F(TextureDatabaseTest, CountZeroEmptiesTheSet) {
    ASSERT_TRUE(WriteUserTexture(user, 1, FlatTexture(1, 1, 1)));
    const QString path = dir.path() + "/zero.tdb";
    // A count of zero with no presence bytes is a valid, empty database.
    ASSERT_TRUE(WriteBytes(path, "\0\0\0\0", 4));
    ASSERT_EQ(ReadTextureDatabase(path, user, nullptr), 0);
    EXPECT_FALSE(QFile::exists(user + UserTextureFileName(1)));
}

// Broken databases change nothing: the old user texture file stays as it was.
TEST_F(TextureDatabaseTest, BrokenDatabasesLeaveTheOldSet) {
    const std::vector<uint16_t> old = FlatTexture(0x1111, 0x2222, 0x3333);
    ASSERT_TRUE(WriteUserTexture(user, 3, old));

    // A well-formed database with count 1, presence byte 1 and one tile of 0x7F; the cases below
    // cut or extend it.
    QByteArray oneTile("\x01\x00\x00\x00\x01", 5);
    oneTile.append(QByteArray(int(kTextureTileBytes), '\x7F'));
    QByteArray count65("\x41\x00\x00\x00", 4);
    // Count 65 exceeds the 64 user textures and is refused even though 65 presence bytes follow.
    count65.append(QByteArray(65, '\0'));
    QByteArray countMinus1("\xFF\xFF\xFF\xFF", 4);
    QByteArray shortPresence("\x40\x00\x00\x00", 4);
    shortPresence.append(QByteArray(10, '\0'));
    QByteArray tooLong = oneTile;
    tooLong.append('x');
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"no count", QByteArray("\x01\x00", 2)},
        {"count 65", count65},
        {"count -1", countMinus1},
        {"presence cut short", shortPresence},
        {"tile cut short", oneTile.left(oneTile.size() - 1)},
        {"bytes after the last tile", tooLong},
    };
    for (const auto& c : cases) {
        const QString path = dir.path() + "/broken.tdb";
        ASSERT_TRUE(WriteBytes(path, c.bytes.constData(), c.bytes.size()));
        QString error;
        // Each malformed layout gives -1 with an error text rather than a partial load.
        EXPECT_EQ(ReadTextureDatabase(path, user, &error), -1) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        const QByteArray kept = ReadAll(user + UserTextureFileName(3));
        ASSERT_EQ(kept.size(), kUserTextureBytes) << c.name;
        EXPECT_EQ(0, std::memcmp(kept.constData(), old.data(), size_t(kUserTextureBytes))) << c.name;
        // A single entry shows that no temporary file from the failed read is left in the folder.
        EXPECT_EQ(QDir(user).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1) << c.name;
    }
    // A missing database is also -1, and it does not empty the set.
    EXPECT_EQ(ReadTextureDatabase(dir.path() + "/absent.tdb", user, nullptr), -1);
    EXPECT_TRUE(QFile::exists(user + UserTextureFileName(3)));
}

// The main window's commands: the extension is added where missing, and a load reloads the user
// slots from the files whether or not the database was taken.
TEST_F(TextureDatabaseTest, CommandsAppendTheExtensionAndReloadTheSlots) {
    // Add-on, per-user and program texture folders, in that order.
    const TextureFolders folders{dir.path() + "/home/Addons/textures/", user, dir.path() + "/program/textures/"};
    AddTexture(0, FlatTexture(0xC000, 0x4000, 0x2000));
    EXPECT_EQ(SaveTextureDatabase("", user, nullptr), -8);
    EXPECT_EQ(LoadTextureDatabase("", folders, nullptr), -8);
    // The save command appends ".tdb" to a name without an extension.
    ASSERT_EQ(SaveTextureDatabase(dir.path() + "/mine", user, nullptr), 0);
    ASSERT_TRUE(QFile::exists(dir.path() + "/mine.tdb"));

    DeleteAllUserTextureFiles(user);
    MP_UI_FreeAllTextures();
    ASSERT_EQ(LoadTextureDatabase(dir.path() + "/mine.tdb", folders, nullptr), 0);
    // Slot 800 is where user texture 0 lands.
    const auto* texel = reinterpret_cast<const uint8_t*>(MP_GetTextureData(800));
    ASSERT_NE(texel, nullptr);
    EXPECT_EQ(MP_GetTextureWidth(800), 512);
    // After the load the slot holds 8-bit channels, the high bytes 0xC0, 0x40 and 0x20 of the
    // written samples.
    EXPECT_EQ(texel[0], 0xC0);
    EXPECT_EQ(texel[1], 0x40);
    EXPECT_EQ(texel[2], 0x20);

    MP_UI_FreeAllTextures();
    ASSERT_TRUE(WriteBytes(dir.path() + "/broken.tdb", "\x41\0\0\0", 4));
    // The refused database (count 65) still leads to a reload from the files left by the previous
    // load, so slot 800 is filled again.
    EXPECT_EQ(LoadTextureDatabase(dir.path() + "/broken.tdb", folders, nullptr), -1);
    texel = reinterpret_cast<const uint8_t*>(MP_GetTextureData(800));
    ASSERT_NE(texel, nullptr);
    EXPECT_EQ(texel[0], 0xC0);
}

}  // namespace
