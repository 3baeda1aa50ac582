// The undo timeline over undo folders in a temporary per-user folder, driven offscreen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "ViewsTestSupport.h"
#include "views/ExposureLabel.h"
#include "views/TimelineDock.h"
#include "views/TimelineModel.h"

namespace {

TEST(TimelineModel, ShortCaptionAndTitle) {
    const QString c25(25, QChar('a'));
    EXPECT_EQ(Timeline::ShortCaption(c25), c25);
    const QString c26 = QString(22, QChar('b')) + "cdef";
    EXPECT_EQ(Timeline::ShortCaption(c26), QString(22, QChar('b')) + "...");
    EXPECT_EQ(Timeline::ShortCaption(c26).size(), 25);

    const auto title = [](int n, double usage, double free) {
        return Timeline::BuildTitle("Timeline Window", n, usage, free, "Undo-Eintrag", "Undo-Einträge", "verfügbar");
    };
    EXPECT_EQ(title(0, 0, -1), "Timeline Window");
    EXPECT_EQ(title(1, 0, -1), "Timeline Window - 1 Undo-Eintrag");
    EXPECT_EQ(title(3, 0.45, 120.33), "Timeline Window - 3 Undo-Einträge - 0.45 GB (120.33 GB verfügbar)");
}

TEST(TimelineModel, SuggestedDeleteCounts) {
    // 12 points (highest 11), keep 10, enough space: 11 - 10 + 1.
    EXPECT_EQ(Timeline::SuggestedDeleteCount(1.0, 100.0, 11, 10, 5.0), 2);
    // Free 1 GB, required 3 GB, 2 GB over 4 points (0.5 GB each): 2 GB missing = 4 points.
    EXPECT_EQ(Timeline::SuggestedDeleteCount(2.0, 1.0, 3, 10, 3.0), 4);
    // Missing less than one average point, nothing over the keep limit: 0.
    EXPECT_EQ(Timeline::SuggestedDeleteCount(2.0, 2.9, 3, 10, 3.0), 0);
    // Points of a few bytes against gigabytes missing: at most the number of points.
    EXPECT_EQ(Timeline::SuggestedDeleteCount(1e-9, 1.0, 3, 10, 500.0), 4);
    // A single point, nothing measured, failed query: nothing to suggest.
    EXPECT_EQ(Timeline::SuggestedDeleteCount(2.0, 1.0, 0, 10, 3.0), -1);
    EXPECT_EQ(Timeline::SuggestedDeleteCount(0.0, 1.0, 3, 10, 3.0), -1);
    EXPECT_EQ(Timeline::SuggestedDeleteCount(2.0, -1.0, 3, 10, 3.0), -1);
    // The last point is never deleted.
    EXPECT_FALSE(Timeline::MustDeleteMore(2.0, 0.5, 0, 10, 3.0));
    EXPECT_TRUE(Timeline::MustDeleteMore(2.0, 0.5, 1, 10, 3.0));
}

class CFakeTimelineHost : public ITimelineHost {
public:
    int changes = 0;
    QStringList calls;
    QString note;
    bool confirmations = false, answer = true;
    int ChangeCount() const override { return changes; }
    void SaveUndoPoint() override { calls << "save"; }
    void LoadUndoPoint(int i) override { calls << QString("load(%1)").arg(i); }
    void PointDeleted(int i) override { calls << QString("deleted(%1)").arg(i); }
    void PointsRescanned(int n) override { calls << QString("rescanned(%1)").arg(n); }
    void CaptionChanged(int i, const QString& c) override { calls << QString("caption(%1,%2)").arg(i).arg(c); }
    void SyncTimelineAction() override {}
    QSize PreviewSize() const override { return QSize(384, 288); }
    QRect WindowGeometry() const override { return QRect(0, 0, 1200, 800); }
    bool Confirmations() const override { return confirmations; }
    bool AskDelete(QWidget*) override { calls << "ask"; return answer; }
    bool AskNote(QWidget*, QString& text) override {
        text = note;
        return true;
    }
};

struct TimelineFixture : ::testing::Test {
    QTemporaryDir dir;
    QString home;
    CFakeTimelineHost host;
    std::unique_ptr<ZyrTimelineDockWidget> dock;
    std::vector<uint16_t> pixels = std::vector<uint16_t>(160 * 120 * 3, 0x8000);

    void SetUp() override {
        ViewsApplication();
        home = dir.path() + "/";
        dock = std::make_unique<ZyrTimelineDockWidget>(host, home, "Timeline Window");
    }
    // Points 0..n-1, each with a marker file naming its original number.
    void MakePoints(int n) {
        for (int i = 0; i < n; ++i) {
            const QString folder = Timeline::PointFolder(home, i);
            QDir().mkpath(folder);
            QFile marker(folder + "/undo.png");
            ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
            marker.write(QByteArray::number(i));
            dock->AddPoint(pixels.data(), 160, 120, i, QString("point %1").arg(i), i == n - 1);
        }
    }
    QByteArray Marker(int i) const {
        QFile f(Timeline::PointFolder(home, i) + "/undo.png");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
    }
};

TEST_F(TimelineFixture, TilesAndTitle) {
    MakePoints(3);
    EXPECT_EQ(dock->GetPointCount(), 3);
    EXPECT_TRUE(dock->windowTitle().startsWith("Timeline Window - 3 Undo-Einträge - ")) << dock->windowTitle().toStdString();
    // The newest tile is highlighted, the others not; thumbnails are click-locked.
    EXPECT_TRUE(dock->Thumbnail(2)->m_bHighlighted);
    EXPECT_FALSE(dock->Thumbnail(0)->m_bHighlighted);
    EXPECT_TRUE(dock->Thumbnail(0)->m_bClickLocked);
    dock->RemoveAllPoints();
    EXPECT_EQ(dock->GetPointCount(), 0);
}

TEST_F(TimelineFixture, DeletingPointOneRenumbersFoldersAndPreviews) {
    MakePoints(4);
    dock->DeletePoint(1);
    EXPECT_EQ(dock->GetPointCount(), 3);
    EXPECT_EQ(Marker(0), "0");
    EXPECT_EQ(Marker(1), "2");
    EXPECT_EQ(Marker(2), "3");
    EXPECT_FALSE(QFileInfo::exists(Timeline::PointFolder(home, 3)));
    EXPECT_EQ(dock->Caption(1), "point 2");
    EXPECT_TRUE(dock->Tooltip(1).contains(Timeline::PointFolder(home, 1) + "/undo.png"));
    EXPECT_EQ(dock->HighestIndex(), 2);
    EXPECT_EQ(host.calls, QStringList({"deleted(1)"}));
}

TEST_F(TimelineFixture, FailedRenameIsRepaired) {
    MakePoints(4);
    // A plain file named like the target blocks no rename on Linux, so make the folder of
    // point 3 unmovable by turning its parent read-only is not portable; instead a file at
    // temp3's place that is not a folder makes the rename of temp3 -> temp2 the only one.
    // Simplest reliable fault: point 2's folder is gone behind the dock's back.
    QDir(Timeline::PointFolder(home, 2)).removeRecursively();
    dock->DeletePoint(1);
    // Folders left: 0 and 3, renumbered 0 and 1; tiles follow them.
    EXPECT_EQ(Marker(0), "0");
    EXPECT_EQ(Marker(1), "3");
    EXPECT_FALSE(QFileInfo::exists(Timeline::PointFolder(home, 2)));
    EXPECT_EQ(dock->GetPointCount(), 2);
    EXPECT_EQ(dock->HighestIndex(), 1);
    EXPECT_EQ(host.calls.last(), "rescanned(2)");
}

TEST_F(TimelineFixture, TileButtonsCarryTheirIcons) {
    MakePoints(1);
    EXPECT_FALSE(dock->LoadButton(0)->icon().isNull());
    EXPECT_FALSE(dock->NoteButton(0)->icon().isNull());
    EXPECT_FALSE(dock->DeleteButton(0)->icon().isNull());
}

TEST_F(TimelineFixture, NoteIsWrittenAndShownLiterally) {
    MakePoints(2);
    host.note = "<b>x";
    dock->NoteButton(1)->click();
    EXPECT_EQ(dock->Tile(1)->title(), "<b>x");
    EXPECT_EQ(dock->Caption(1), "<b>x");
    EXPECT_TRUE(dock->Tooltip(1).contains("&lt;b&gt;x"));
    EXPECT_FALSE(dock->Tooltip(1).contains("<b>x"));
    QSettings ini(Timeline::PointFolder(home, 1) + "/datetime.ini", QSettings::IniFormat);
    EXPECT_EQ(ini.value("datetime").toString(), "<b>x");
}

TEST_F(TimelineFixture, LoadSavesFirstAfterChangesAndMarks) {
    MakePoints(3);
    host.changes = 4;
    dock->LoadButton(2)->click();
    EXPECT_EQ(host.calls, QStringList({"save", "load(2)"}));
    EXPECT_TRUE(dock->Thumbnail(2)->m_bHighlighted);
    EXPECT_FALSE(dock->Thumbnail(1)->m_bHighlighted);
    host.calls.clear();
    host.changes = 3;  // not above 3: no new point
    dock->LoadButton(0)->click();
    EXPECT_EQ(host.calls, QStringList({"load(0)"}));
}

TEST_F(TimelineFixture, DeleteAsksWhenConfirmationsAreOn) {
    MakePoints(2);
    host.confirmations = true;
    host.answer = false;
    dock->DeleteButton(0)->click();
    EXPECT_EQ(dock->GetPointCount(), 2);
    host.answer = true;
    dock->DeleteButton(0)->click();
    EXPECT_EQ(dock->GetPointCount(), 1);
    EXPECT_EQ(Marker(0), "1");
}

TEST_F(TimelineFixture, CleanUpKeepsTheLastPoint) {
    MakePoints(3);
    // Require more free space than any drive has: only the last point stays.
    dock->DeleteOldestPoints(10, 1e12, 3);
    EXPECT_EQ(dock->GetPointCount(), 1);
    EXPECT_EQ(Marker(0), "2");
}

TEST(TimelineModel, SizingDoesNotFollowLinks) {
    QTemporaryDir dir, outside;
    const QString home = dir.path() + "/";
    QDir().mkpath(home + "temp0");
    QFile big(outside.path() + "/big.bin");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(1 << 20, 'x'));
    big.close();
    QFile small(home + "temp0/a.bin");
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write(QByteArray(1000, 'y'));
    small.close();
    ASSERT_TRUE(QFile::link(outside.path(), home + "temp0/linked"));
    EXPECT_EQ(Timeline::FolderBytes(home + "temp0"), 1000);
    // Deleting the point removes the link, not what it points to.
    EXPECT_TRUE(Timeline::DeletePointFolders(home, 0, 0));
    EXPECT_TRUE(QFileInfo::exists(outside.path() + "/big.bin"));
}

}  // namespace
