// The history store in a temporary folder: numbering, thumbnails, duplicates, limits, validity.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <thread>

#include "engine/core/EngineState.h"
#include "views/HistoryStore.h"

namespace {

// Wraps the PNG thumbnail writer and counts each call, so tests can tell whether the store asked
// for a thumbnail at all while still getting a real file to read back.
class CCountingWriter : public IHistoryThumbnailWriter {
public:
    CPngThumbnailWriter png;
    int calls = 0;
    bool WriteThumbnail(const QString& path, const uint16_t* rgb48, int w, int h) override {
        ++calls;
        return png.WriteThumbnail(path, rgb48, w, h);
    }
};

// Each test gets a fresh temporary folder, with the store rooted at its History subfolder, plus a
// 97 x 61 three-channel 16-bit picture used as the thumbnail source.
struct HistoryFixture : ::testing::Test {
    QTemporaryDir dir;
    CCountingWriter writer;
    std::unique_ptr<CHistoryStore> store;
    // Every sample is 0xC000, so an 8-bit thumbnail made from it reads 0xC0 in each channel, the
    // high byte, which is what the pixel checks below expect.
    std::vector<uint16_t> image = std::vector<uint16_t>(97 * 61 * 3, 0xC000);

    // The batch-mode and history-ready flags are process-wide and some tests change them, so each
    // test resets them here: batch off and history ready are both needed for any entry to be
    // written.
    void SetUp() override {
        MP_UI_SetBatchMode(0);
        MP_UI_SetHistoryReady(1);
        store = std::make_unique<CHistoryStore>(dir.path() + "/History/", writer);
    }
    // Writes a one-byte file, because validity checks look for the named file on disk; its content
    // is never read as a picture.
    QString Picture(const QString& name) {
        const QString path = dir.path() + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return path;
    }
    // Marks every path as a real picture (not synthetic) and makes the master size match the 97 x
    // 61 buffer, so the thumbnail is built from the fixture's image.
    SHistorySeries Series(const QStringList& paths) {
        SHistorySeries s;
        for (const QString& p : paths) s.pictures.push_back({p, false});
        s.hasMaster = true;
        s.cameraData = "Maker Model ISO 100";
        s.masterWidth = 97;
        s.masterHeight = 61;
        s.image = image.data();
        s.width = 97;
        s.height = 61;
        return s;
    }
    // Counts what the store lists after building both lists, returning the project list's size or
    // the picture list's size.
    int Listed(bool projects) {
        QStringList p, i;
        store->CreateHistoryLists(&p, &i, true, true);
        return int(projects ? p.size() : i.size());
    }
};

TEST_F(HistoryFixture, FirstEntryWithThumbnailAndIndex) {
    const SHistorySeries s = Series({Picture("a.png")});
    store->AddHistoryEntry(false, QString(), &s);
    // Numbering starts at 1, and the index file records the last number handed out.
    EXPECT_EQ(store->ReadHistoryIndex(), 1);
    // Entry and thumbnail file names carry the number zero-padded to nine digits.
    const QString entry = dir.path() + "/History/hist_000000001.ini";
    ASSERT_TRUE(QFile::exists(entry));
    QImage thumb(dir.path() + "/History/image_000000001.png");
    ASSERT_FALSE(thumb.isNull());
    // 97 x 61 scaled up to about 50,000 pixels: s = sqrt(5917 / 50000) = 0.344 -> 281 x 177.
    EXPECT_EQ(thumb.size(), CHistoryStore::ThumbnailSize(97, 61));
    EXPECT_EQ(thumb.size(), QSize(281, 177));
    EXPECT_EQ(qRed(thumb.pixel(10, 10)), 0xC0);
    EXPECT_EQ(CHistoryStore::GetHistoryEntryImagePaths(entry), QStringList({dir.path() + "/a.png"}));
    EXPECT_EQ(CHistoryStore::GetHistoryEntryCameraData(entry), "Maker Model ISO 100");
    EXPECT_EQ(CHistoryStore::GetHistoryEntryWidth(entry), 97);
    EXPECT_GT(CHistoryStore::GetHistoryEntryDayNumber(entry), 2400000);
}

// The window writes the entry at once and the thumbnail later from another thread: the entry
// alone is valid and listed, the thumbnail written from a plain thread is the one the one-step
// entry writes, and a duplicate entry still replaces the older one.
TEST_F(HistoryFixture, EntryFirstThumbnailFromAnotherThread) {
    const SHistorySeries s = Series({Picture("a.png")});
    EXPECT_EQ(store->AddHistoryEntryWithoutThumbnail(false, QString(), &s), 1);
    EXPECT_EQ(writer.calls, 0);
    EXPECT_FALSE(QFile::exists(store->ThumbnailPath(1)));
    EXPECT_TRUE(store->IsHistoryIndexValid(1));
    EXPECT_EQ(Listed(false), 1);
    bool written = false;
    // The thumbnail call is static and takes the folder and entry number explicitly, which is why
    // it can run on a plain thread with no access to the store object.
    std::thread worker([&] {
        written = CHistoryStore::WriteHistoryThumbnail(store->GetHistoryFolder(), 1, image.data(), 97, 61, writer);
    });
    worker.join();
    EXPECT_TRUE(written);
    QImage thumb(store->ThumbnailPath(1));
    EXPECT_EQ(thumb.size(), QSize(281, 177));
    // (280, 176) is the bottom-right pixel of a 281 x 177 image, so the whole area was filled from
    // the source.
    EXPECT_EQ(qRed(thumb.pixel(280, 176)), 0xC0);
    // No picture, or an empty one: nothing written.
    EXPECT_FALSE(CHistoryStore::WriteHistoryThumbnail(store->GetHistoryFolder(), 2, nullptr, 97, 61, writer));
    // A zero width is rejected just like a null buffer.
    EXPECT_FALSE(CHistoryStore::WriteHistoryThumbnail(store->GetHistoryFolder(), 2, image.data(), 0, 61, writer));
    EXPECT_FALSE(QFile::exists(store->ThumbnailPath(2)));
    // The same series again: entry 2 replaces entry 1 and its thumbnail.
    EXPECT_EQ(store->AddHistoryEntryWithoutThumbnail(false, QString(), &s), 2);
    EXPECT_FALSE(QFile::exists(store->EntryPath(1)));
    EXPECT_FALSE(QFile::exists(store->ThumbnailPath(1)));
    EXPECT_EQ(Listed(false), 1);
    MP_UI_SetHistoryReady(0);
    // While history is not ready the call writes nothing and returns 0 instead of an entry number.
    EXPECT_EQ(store->AddHistoryEntryWithoutThumbnail(false, QString(), &s), 0);
    MP_UI_SetHistoryReady(1);
}

TEST(HistoryStore, ThumbnailSizes) {
    // Sizes aim at about 50,000 pixels and truncate: s = sqrt(50000 / 12,000,000) = 0.0645, giving
    // 258.2 x 193.6, which becomes 258 x 193; 200 x 200 is scaled up by 1.118 to 223.6, giving
    // 223.
    EXPECT_EQ(CHistoryStore::ThumbnailSize(4000, 3000), QSize(258, 193));
    EXPECT_EQ(CHistoryStore::ThumbnailSize(200, 200), QSize(223, 223));
    // Here s = sqrt(0.5) = 0.707, which would truncate the width to 0, so the width is clamped to
    // 1, while the height 70710.7 becomes 70710.
    const QSize thin = CHistoryStore::ThumbnailSize(1, 100000);
    EXPECT_EQ(thin.width(), 1);  // never 0
    EXPECT_EQ(thin.height(), 70710);
}

TEST_F(HistoryFixture, DuplicateReplacedWithItsThumbnail) {
    const SHistorySeries s = Series({Picture("a.png"), Picture("b.png")});
    store->AddHistoryEntry(false, QString(), &s);
    store->AddHistoryEntry(false, QString(), &s);
    EXPECT_FALSE(QFile::exists(store->EntryPath(1)));
    EXPECT_FALSE(QFile::exists(store->ThumbnailPath(1)));
    EXPECT_TRUE(QFile::exists(store->EntryPath(2)));
    EXPECT_EQ(Listed(false), 1);
    // Another picture set is another entry; a project with the same pictures too.
    const SHistorySeries other = Series({Picture("c.png")});
    store->AddHistoryEntry(false, QString(), &other);
    const QString project = Picture("p.quietraProject");
    // A project entry is kept apart from picture entries even when it names the same pictures, so
    // it adds to the project list only.
    store->AddHistoryEntry(true, project, &s);
    EXPECT_EQ(Listed(false), 2);
    EXPECT_EQ(Listed(true), 1);
    store->AddHistoryEntry(true, project, &s);
    EXPECT_EQ(Listed(true), 1);
}

TEST_F(HistoryFixture, SyntheticPicturesAreLeftOut) {
    SHistorySeries s = Series({Picture("a.png"), Picture("b.png")});
    // Synthetic pictures are dropped from both the stored paths and the stored image count.
    s.pictures[0].synthetic = true;
    store->AddHistoryEntry(false, QString(), &s);
    const QString entry = store->EntryPath(1);
    EXPECT_EQ(CHistoryStore::GetHistoryEntryImagePaths(entry), QStringList({dir.path() + "/b.png"}));
    EXPECT_EQ(CHistoryStore::GetHistoryEntryImageCount(entry), 1);
}

TEST_F(HistoryFixture, LimitsCountValidEntriesOnly) {
    // 250 picture entries, each of its own picture; one more removes the oldest valid one.
    QDir().mkpath(dir.path() + "/History");
    // Entry 1 names a missing picture: invalid, never counted, never trimmed.
    for (int n = 1; n <= 250; ++n) {
        // Entries are written straight as INI files, bypassing the store, so that 250 of them can
        // exist without 250 thumbnails being made.
        QSettings e(store->EntryPath(n), QSettings::IniFormat);
        e.setValue("IsProject", false);
        e.setValue("ProductFamily", 5);
        e.setValue("Images", 1);
        e.setValue("ImagePath_00000", n == 1 ? dir.path() + "/gone.png" : Picture(QString("p%1.png").arg(n)));
    }
    // With the index at 250, the next entry added becomes number 251.
    store->WriteHistoryIndex(250);
    EXPECT_EQ(Listed(false), 249);
    const SHistorySeries s = Series({Picture("new1.png")});
    store->AddHistoryEntry(false, QString(), &s);
    // 249 valid entries plus one gives exactly 250, which is still within the limit, so nothing is
    // trimmed yet.
    EXPECT_EQ(Listed(false), 250);
    EXPECT_TRUE(QFile::exists(store->EntryPath(2)));
    const SHistorySeries t = Series({Picture("new2.png")});
    // The 251st valid entry pushes the count over 250, so the lowest-numbered valid entry, number
    // 2, is deleted, while the invalid number 1 is skipped.
    store->AddHistoryEntry(false, QString(), &t);
    EXPECT_EQ(Listed(false), 250);
    EXPECT_FALSE(QFile::exists(store->EntryPath(2)));  // the oldest valid one went
    EXPECT_TRUE(QFile::exists(store->EntryPath(1)));   // the invalid one stays
    // Project entries are untouched by the picture limit (and limited to 100 on their own).
    EXPECT_EQ(Listed(true), 0);
}

TEST_F(HistoryFixture, ValidityRules) {
    QDir().mkpath(dir.path() + "/History");
    const QString pic = Picture("a.png");
    const struct {
        const char* name;
        // A family of 0 means no ProductFamily key is written at all; only family 5 counts as
        // valid.
        int family;  // 0: key missing
        bool project;
        QString target;
        bool valid;
    } cases[] = {
        {"pictures", 5, false, pic, true},
        {"other family", 4, false, pic, false},
        {"no family", 0, false, pic, false},
        {"project", 5, true, pic, true},
        {"project missing", 5, true, dir.path() + "/none.quietraProject", false},
    };
    int n = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = store->EntryPath(n++);
        {
            QSettings e(path, QSettings::IniFormat);
            e.setValue("IsProject", c.project);
            if (c.family) e.setValue("ProductFamily", c.family);
            if (c.project) e.setValue("ProjectPath", c.target);
            else {
                e.setValue("Images", 1);
                e.setValue("ImagePath_00000", c.target);
            }
        }
        EXPECT_EQ(CHistoryStore::IsHistoryEntryValid(path), c.valid);
    }
    // A picture entry with no pictures is valid.
    const QString empty = store->EntryPath(n);
    {
        QSettings e(empty, QSettings::IniFormat);
        e.setValue("IsProject", false);
        e.setValue("ProductFamily", 5);
        e.setValue("Images", 0);
    }
    EXPECT_TRUE(CHistoryStore::IsHistoryEntryValid(empty));
    // An entry written without date or width keys reads back a fixed day number and a width of -1.
    EXPECT_EQ(CHistoryStore::GetHistoryEntryDayNumber(empty), 134217727);
    EXPECT_EQ(CHistoryStore::GetHistoryEntryWidth(empty), -1);
}

TEST_F(HistoryFixture, NothingInBatchModeOrWhileNotReady) {
    const SHistorySeries s = Series({Picture("a.png")});
    // Entries are refused first in batch mode and then while history is not ready; neither attempt
    // may leave a file, an index, or a thumbnail call behind.
    MP_UI_SetBatchMode(1);
    store->AddHistoryEntry(false, QString(), &s);
    MP_UI_SetBatchMode(0);
    MP_UI_SetHistoryReady(0);
    store->AddHistoryEntry(false, QString(), &s);
    MP_UI_SetHistoryReady(1);
    EXPECT_EQ(store->ReadHistoryIndex(), 0);
    // The store may create the History folder, but it has to stay empty.
    EXPECT_FALSE(QDir(dir.path() + "/History").exists() && !QDir(dir.path() + "/History").isEmpty());
    EXPECT_EQ(writer.calls, 0);
}

TEST_F(HistoryFixture, ClearRemovesFilesAndRestartsNumbering) {
    const SHistorySeries s = Series({Picture("a.png")});
    store->AddHistoryEntry(false, QString(), &s);
    // Clearing deletes every file in the folder and resets the index, so numbering starts again at
    // 1.
    store->ClearHistory();
    EXPECT_EQ(store->ReadHistoryIndex(), 0);
    EXPECT_TRUE(QDir(dir.path() + "/History").entryList(QDir::Files).isEmpty());
}

}  // namespace
