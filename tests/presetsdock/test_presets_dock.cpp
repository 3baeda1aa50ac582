// The presets dock offscreen over a temporary catalogue: layout, selection, thumbnails ticks,
// filters through the buttons and the search field, favourites, copy, rename, delete and the
// project round trip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/widgets/Editors.h"
#include "presets/catalogue/PresetsDock.h"
#include "views/ExposureLabel.h"
#include "tests/common/TestApp.h"

namespace {

QApplication& App() {
    return quietra_test::TestApplication("test_presetsdock");
}

void WritePreset(const QString& path, const QString& name, const QString& category,
                 const QString& tag = {}, uint32_t stamp = 1000) {
    CPostProcessing c;
    c.SetFileName(path);
    c.SetDisplayName(name);
    c.SetCategory(category);
    c.SetSearchTag(tag);
    c.SetTimeStamp(stamp);
    ASSERT_TRUE(c.Save(false)) << path.toStdString();
}

// System presets in name order (tile order): 0..11, then user presets 12, 13.
struct SSpec {
    const char* file;
    const char* name;
    const char* category;
    const char* tag;
};
const SSpec kSystem[] = {
    {"quietrapp_v3_a00.ini", "Klein", "web", "Internet"},
    {"quietrapp_v3_a01.ini", "Scharf", "sharpen", ""},
    {"quietrapp_v3_a02.ini", "Gross", "web", ""},
    {"quietrapp_v3_a03.ini", "Nacht", "nightshot", "Mond Sterne"},
    {"quietrapp_v3_a04.ini", "Halb", "percent", ""},
    {"quietrapp_v3_a05.ini", "Mittel", "web", ""},
    {"quietrapp_v3_a06.ini", "Handy", "mobile", ""},
    {"quietrapp_v3_a07.ini", "Sensor", "jpg", ""},
    {"quietrapp_v3_a08.ini", "Voll", "raw", ""},
    {"quietrapp_v3_a09.ini", "Galaxie", "astro", ""},
    {"quietrapp_v3_a10.ini", "Viertel", "percent", ""},
};

class PresetsDockTest : public ::testing::Test {
protected:
    PresetsDockTest() {
        App();
        system = dir.filePath("prog/settings/");
        user = dir.filePath("home/");
        QDir().mkpath(system);
        QDir().mkpath(user);
        for (const SSpec& s : kSystem) WritePreset(system + s.file, s.name, s.category, s.tag);
        // Tile 11: a file that is no preset.
        QFile bad(system + "quietrapp_v3_zz_broken.ini");
        bad.open(QIODevice::WriteOnly);
        bad.write("this is [not an ini file\n");
        bad.close();
        WritePreset(user + "quietrapp_vu_000000.ini", "Meins", "user", "", 2001);
        WritePreset(user + "quietrapp_vu_000003.ini", "Auch meins", "user", "", 2002);
    }

    std::unique_ptr<ZyrPresetsDockWidget> Make(QWidget* parent = nullptr) {
        ZyrPresetsDockWidget::SSetup setup;
        setup.systemFolder = system;
        setup.userFolder = user;
        setup.noPresets = [this] { ++noPresets; };
        ZyrPresetsDockWidget::SHooks hooks;
        hooks.askText = [this](QWidget*, const QString&, const QString&, QString& text) {
            proposed = text;
            if (!answer) return false;
            text = *answer;
            return true;
        };
        hooks.confirmationsOn = [] { return false; };
        hooks.countUsage = [this](const char* c) { counted << c; };
        hooks.reportFailure = [this](const QString& t) { failures << t; };
        hooks.renderThumbnail = [this](const CPostProcessing& chain, QSize size) -> std::optional<QPixmap> {
            if (!picture) return std::nullopt;
            rendered << QFileInfo(chain.FileName()).fileName();
            QPixmap pm(size);
            pm.fill(Qt::gray);
            return pm;
        };
        auto dock = std::make_unique<ZyrPresetsDockWidget>("Voreinstellungen", parent, setup, hooks);
        QObject::connect(dock.get(), &ZyrPresetsDockWidget::presetChosen,
                         [this](CPostProcessing* c, ZyrPresetGroupBox*) { applied << c->DisplayName(); });
        return dock;
    }

    static std::vector<int> Shown(const ZyrPresetsDockWidget& d) {
        std::vector<int> out;
        for (int i = 0; i < d.PresetCount(); ++i)
            if (d.GetPresetAt(i)->m_bShown) out.push_back(i);
        return out;
    }
    static int Highlighted(const ZyrPresetsDockWidget& d) {
        int n = 0;
        for (int i = 0; i < d.PresetCount(); ++i) n += d.GetPresetAt(i)->IsHighlighted();
        return n;
    }

    QTemporaryDir dir;
    QString system, user;
    int noPresets = 0;
    bool picture = true;  // the window has a picture to render thumbnails from
    std::optional<QString> answer;
    QString proposed;
    QStringList counted, failures, rendered, applied;
};

TEST_F(PresetsDockTest, CatalogueButtonsAndFirstFilter) {
    auto dock = Make();
    ASSERT_TRUE(dock->IsLoaded());
    ASSERT_EQ(dock->PresetCount(), 14);
    EXPECT_EQ(dock->GetPresetAt(0)->Chain().DisplayName(), "Klein");
    EXPECT_TRUE(dock->GetPresetAt(11)->m_bLoadFailed);
    EXPECT_TRUE(dock->GetPresetAt(12)->m_bUserPreset);
    EXPECT_EQ(dock->GetPresetAt(14), nullptr);
    EXPECT_EQ(dock->GetPresetAt(-1), nullptr);
    // Captions with counts of loaded presets: 13 loaded, 3 web, 2 user, none favourite.
    EXPECT_EQ(dock->CategoryButton(0)->text(), "Alle: 13");
    EXPECT_EQ(dock->CategoryButton(7)->text(), "Web: 3");
    EXPECT_EQ(dock->CategoryButton(1)->text(), "Benutzer: 2");
    EXPECT_EQ(dock->CategoryButton(10)->text(), "Favouriten");
    EXPECT_FALSE(dock->CategoryButton(10)->isEnabled());
    EXPECT_EQ(Shown(*dock), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}));
    EXPECT_EQ(dock->GetCheckedCategoryText(), "Alle");
    EXPECT_EQ(dock->GetCategoryText(11), "");
    EXPECT_FALSE(dock->IsCategoryChecked(-1));
    // Tags: whole tags and their words after the two fixed items.
    EXPECT_EQ(dock->TagList(), (QStringList{"", "", "Internet", "Mond Sterne", "Mond", "Sterne"}));
    EXPECT_EQ(dock->TagBox()->currentIndex(), 1);
    // Buttons of the three kinds of tile.
    EXPECT_EQ(dock->GetPresetAt(0)->SaveButton(), nullptr);
    EXPECT_NE(dock->GetPresetAt(12)->DeleteButton(), nullptr);
    EXPECT_TRUE(applied.isEmpty());
}

TEST_F(PresetsDockTest, NoShippedPresetEndsStartUp) {
    QDir(system).removeRecursively();
    auto dock = Make();
    EXPECT_EQ(noPresets, 1);
    EXPECT_FALSE(dock->IsLoaded());
    EXPECT_EQ(dock->PresetCount(), 0);
}

TEST_F(PresetsDockTest, DockedOneColumnFloatingSeveral) {
    QMainWindow window;
    auto dock = Make(&window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock.get());
    window.resize(900, 700);
    window.show();
    dock->RelayoutPresetTiles();
    auto columns = [&] {
        int maxColumn = -1;
        for (int i = 0; i < dock->TileGrid()->count(); ++i) {
            int r, c, rs, cs;
            dock->TileGrid()->getItemPosition(i, &r, &c, &rs, &cs);
            maxColumn = std::max(maxColumn, c);
        }
        return maxColumn + 1;
    };
    EXPECT_EQ(columns(), 1);
    EXPECT_EQ(dock->TileGrid()->count(), 13);

    dock->setFloating(true);
    const int w = dock->GetPresetAt(0)->sizeHint().width();
    for (int width : {282, 2 * (w + 8) + 3, 3 * (w + 8)}) {
        dock->setMinimumWidth(0);
        dock->resize(width, 600);
        dock->RelayoutPresetTiles();
        EXPECT_EQ(columns(), std::max(1, width / (w + 8))) << width;
    }
    window.removeDockWidget(dock.get());
    dock->setParent(nullptr);
}

TEST_F(PresetsDockTest, ClickAppliesOnceAndLeavesOneHighlight) {
    auto dock = Make();
    dock->show();
    ZyrPresetGroupBox* a = dock->GetPresetAt(2);
    ZyrPresetGroupBox* b = dock->GetPresetAt(4);
    QTest::mouseClick(a->ThumbnailLabel(), Qt::LeftButton);
    EXPECT_EQ(applied, QStringList{"Gross"});
    QTest::mouseClick(b->ThumbnailLabel(), Qt::LeftButton);
    QTest::mouseClick(b->ThumbnailLabel(), Qt::LeftButton);  // again: applied again, stays on
    EXPECT_EQ(applied, (QStringList{"Gross", "Halb", "Halb"}));
    EXPECT_EQ(Highlighted(*dock), 1);
    EXPECT_TRUE(b->IsHighlighted());
    EXPECT_EQ(dock->GetSelectedPreset(), b);
    EXPECT_EQ(dock->FindPresetByTitle(b->Title()), b);
}

TEST_F(PresetsDockTest, TicksRenderAtMostTwoCategoryFirstAndNoneHidden) {
    auto dock = Make();
    dock->show();
    dock->ClickCategory(8);  // "Nachtaufnahme": applies tile 3 (first shown)
    rendered.clear();
    dock->createOnePreview();
    EXPECT_EQ(rendered, (QStringList{"quietrapp_v3_a03.ini", "quietrapp_v3_a00.ini"}));
    // No night shot left: the category pass finds nothing, the second pass takes the next tile.
    dock->createOnePreview();
    EXPECT_EQ(rendered.size(), 3);
    EXPECT_EQ(rendered.last(), "quietrapp_v3_a01.ini");
    dock->ClickCategory(0);  // no category: both passes take a tile in order
    dock->createOnePreview();
    EXPECT_EQ(rendered.mid(3), (QStringList{"quietrapp_v3_a02.ini", "quietrapp_v3_a04.ini"}));
    dock->hide();
    dock->createOnePreview();
    EXPECT_EQ(rendered.size(), 5);
    dock->show();
    // Without a picture (or while the window is busy) a tick renders nothing and marks nothing.
    picture = false;
    dock->createOnePreview();
    EXPECT_EQ(rendered.size(), 5);
    picture = true;
    dock->createOnePreview();
    EXPECT_EQ(rendered.mid(5), (QStringList{"quietrapp_v3_a05.ini", "quietrapp_v3_a06.ini"}));
    for (int i = 0; i < 20; ++i) dock->createOnePreview();
    EXPECT_EQ(rendered.size(), 14);  // every tile once, the broken one included (it stays hidden)
    // A new picture: everything again, the selected tile first and at once.
    rendered.clear();
    applied.clear();
    dock->RecalculatePreviews(true);
    EXPECT_EQ(rendered, QStringList{"quietrapp_v3_a03.ini"});
    EXPECT_EQ(applied, QStringList{"Nacht"});
    EXPECT_TRUE(dock->PreviewTimerActive());
    dock->StopPreviewCreation();
    EXPECT_FALSE(dock->PreviewTimerActive());
}

TEST_F(PresetsDockTest, SearchAndCategoryButtons) {
    auto dock = Make();
    dock->show();
    dock->ClickCategory(7);  // "Web"
    EXPECT_EQ(Shown(*dock), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(applied, QStringList{"Klein"});
    applied.clear();
    // Typing while "Web" is checked switches to "Alle" without applying a preset.
    QTest::keyClicks(dock->SearchField(), "sTERN");
    EXPECT_TRUE(dock->IsCategoryChecked(0));
    EXPECT_FALSE(dock->IsCategoryChecked(7));
    EXPECT_EQ(dock->SearchField()->text(), "sTERN");
    EXPECT_EQ(Shown(*dock), std::vector<int>{3});
    EXPECT_TRUE(applied.isEmpty());
    EXPECT_EQ(dock->TagBox()->currentIndex(), 0);
    // A tag chosen in the box becomes the search text.
    dock->TagBox()->setCurrentIndex(2);
    EXPECT_EQ(dock->SearchField()->text(), "Internet");
    EXPECT_EQ(Shown(*dock), std::vector<int>{0});
    // "Alle" keeps the search, another category clears it.
    dock->ClickCategory(0);
    EXPECT_EQ(dock->SearchField()->text(), "Internet");
    dock->ClickCategory(2);
    EXPECT_EQ(dock->SearchField()->text(), "");
    EXPECT_EQ(Shown(*dock), (std::vector<int>{4, 10}));
    EXPECT_EQ(dock->TagBox()->currentIndex(), 1);
}

TEST_F(PresetsDockTest, FavouriteCopyRenameDelete) {
    auto dock = Make();
    dock->show();
    ZyrPresetGroupBox* web = dock->GetPresetAt(2);
    web->FavouriteButton()->click();
    EXPECT_TRUE(dock->Favourites().IsFavourite(web->Chain().FileName()));
    EXPECT_EQ(dock->CategoryButton(10)->text(), "Favouriten: 1");
    dock->ClickCategory(10);
    EXPECT_EQ(Shown(*dock), std::vector<int>{2});
    web->FavouriteButton()->click();  // the last favourite unmarked: back to "Alle"
    EXPECT_TRUE(dock->IsCategoryChecked(0));
    EXPECT_FALSE(dock->CategoryButton(10)->isEnabled());

    // Copy: the next number after 0 and 3 is 4; the source keeps its file and time stamp.
    answer = "Gross Kopie";
    const uint32_t stamp = web->Chain().TimeStamp();
    web->CopyButton()->click();
    EXPECT_EQ(proposed, web->Chain().GetTranslatedName() + " (Kopie)");
    ASSERT_EQ(dock->PresetCount(), 15);
    ZyrPresetGroupBox* copy = dock->GetPresetAt(14);
    EXPECT_EQ(QFileInfo(copy->Chain().FileName()).fileName(), "quietrapp_vu_000004.ini");
    EXPECT_EQ(copy->Chain().DisplayName(), "Gross Kopie");
    EXPECT_EQ(copy->Chain().Category(), "user");
    EXPECT_TRUE(copy->IsHighlighted());
    EXPECT_EQ(Highlighted(*dock), 1);
    EXPECT_EQ(applied.last(), "Gross Kopie");
    EXPECT_EQ(web->Chain().TimeStamp(), stamp);
    EXPECT_EQ(dock->CategoryButton(1)->text(), "Benutzer: 3");
    EXPECT_TRUE(counted.contains("m_iPresetCreated"));

    // Rename: the title follows, the file keeps its name.
    answer = "Umbenannt";
    copy->RenameButton()->click();
    EXPECT_EQ(QSettings(copy->Chain().FileName(), QSettings::IniFormat).value("DisplayName").toString(),
              "Umbenannt");
    EXPECT_TRUE(copy->Title().contains("Umbenannt"));
    // Cancelled: nothing changes, nothing is counted.
    answer.reset();
    const int counts = counted.size();
    copy->RenameButton()->click();
    copy->CopyButton()->click();
    EXPECT_EQ(counted.size(), counts);
    EXPECT_EQ(dock->PresetCount(), 15);

    // Delete: the file and the tile go; the selection moves to the first shown tile.
    const QString path = copy->Chain().FileName();
    copy->DeleteButton()->click();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(dock->PresetCount(), 14);
    EXPECT_EQ(Highlighted(*dock), 1);
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(PresetsDockTest, MovesSwapOnlyTwoUserPresetsAndTheirFiles) {
    auto dock = Make();
    ZyrPresetGroupBox* first = dock->GetPresetAt(12);   // "Meins", quietrapp_vu_000000.ini
    ZyrPresetGroupBox* second = dock->GetPresetAt(13);  // "Auch meins", quietrapp_vu_000003.ini
    const QString a = first->Chain().FileName(), b = second->Chain().FileName();
    emit first->movePresetDownClicked(first);
    EXPECT_EQ(dock->GetPresetAt(12), second);
    EXPECT_EQ(dock->GetPresetAt(13), first);
    EXPECT_EQ(QSettings(a, QSettings::IniFormat).value("DisplayName").toString(), "Auch meins");
    EXPECT_EQ(QSettings(b, QSettings::IniFormat).value("DisplayName").toString(), "Meins");
    // The first user preset moved up would swap with a shipped preset: nothing happens, and the
    // shipped file is never written.
    const QString shipped = dock->GetPresetAt(11)->Chain().FileName();
    const QDateTime stamp = QFileInfo(shipped).lastModified();
    emit second->movePresetUpClicked(second);
    EXPECT_EQ(dock->GetPresetAt(12), second);
    EXPECT_EQ(QFileInfo(shipped).lastModified(), stamp);
    // The last tile moved down: nothing.
    emit first->movePresetDownClicked(first);
    EXPECT_EQ(dock->GetPresetAt(13), first);
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(PresetsDockTest, FailedDeleteIsReportedAndTheTileStays) {
    auto dock = Make();
    ZyrPresetGroupBox* mine = dock->GetPresetAt(12);
    // A folder in place of the file cannot be removed as a file.
    const QString path = mine->Chain().FileName();
    QFile::remove(path);
    QDir().mkpath(path + "/inside");
    mine->DeleteButton()->click();
    EXPECT_EQ(dock->PresetCount(), 14);
    EXPECT_EQ(failures.size(), 1);
}

TEST_F(PresetsDockTest, ProjectRoundTrip) {
    QTemporaryDir data;
    const QString projectFile = data.filePath("project.ini");
    {
        auto dock = Make();
        dock->resize(282, 400);
        dock->show();
        dock->GetPresetAt(0)->Chain().SetDisplayName("Verändert A");
        dock->GetPresetAt(0)->SetResetButtonEnabled(true);
        dock->GetPresetAt(13)->Chain().SetDisplayName("Verändert B");
        dock->GetPresetAt(13)->SetResetButtonEnabled(true);
        dock->ClickCategory(7);  // "Web"
        dock->SelectPreset(dock->GetPresetAt(5));
        dock->TileArea()->verticalScrollBar()->setValue(300);
        ASSERT_EQ(dock->TileArea()->verticalScrollBar()->value(), 300);
        QFile stale(data.filePath("quietrapp_v3_old.ini"));
        stale.open(QIODevice::WriteOnly);
        stale.close();
        QSettings settings(projectFile, QSettings::IniFormat);
        dock->SaveProject(settings, data.path());
    }
    {
        QSettings settings(projectFile, QSettings::IniFormat);
        EXPECT_EQ(settings.value("PresetsDock/Selected").toInt(), 5);
        EXPECT_TRUE(settings.value("Filter/Button7").toBool());
        EXPECT_FALSE(settings.value("Filter/Button0").toBool());
        EXPECT_EQ(QDir(data.path()).entryList({"quietrapp_*.ini"}, QDir::Files),
                  (QStringList{"quietrapp_v3_a00.ini", "quietrapp_vu_000003.ini"}));
        EXPECT_EQ(settings.value("PresetsDock/ScrollVerPos").toInt(), 300);
    }
    applied.clear();
    auto dock = Make();
    dock->resize(282, 400);
    dock->show();
    QSettings settings(projectFile, QSettings::IniFormat);
    dock->LoadProject(settings, data.path());
    EXPECT_TRUE(dock->GetPresetAt(5)->m_bCalculated);
    EXPECT_TRUE(dock->IsCategoryChecked(7));
    EXPECT_EQ(Shown(*dock), (std::vector<int>{0, 2, 5}));
    EXPECT_TRUE(dock->GetPresetAt(0)->HasUnsavedChanges());
    EXPECT_EQ(dock->GetPresetAt(0)->Chain().DisplayName(), "Verändert A");
    EXPECT_EQ(dock->GetPresetAt(13)->Chain().DisplayName(), "Verändert B");
    EXPECT_FALSE(dock->GetPresetAt(2)->HasUnsavedChanges());
    EXPECT_TRUE(applied.isEmpty());
    dock->RecalculatePreviews(true);
    EXPECT_EQ(applied, QStringList{"Mittel"});
    EXPECT_TRUE(dock->GetPresetAt(5)->IsHighlighted());
    EXPECT_EQ(dock->TileArea()->verticalScrollBar()->value(), 300);
}

TEST_F(PresetsDockTest, ProjectWithoutFilterKeysShowsAll) {
    QTemporaryDir data;
    auto dock = Make();
    dock->show();
    dock->ClickCategory(7);
    QSettings settings(data.filePath("p.ini"), QSettings::IniFormat);
    settings.setValue("PresetsDock/Selected", -1);
    dock->LoadProject(settings, data.path());
    EXPECT_TRUE(dock->IsCategoryChecked(0));
    EXPECT_EQ(Shown(*dock).size(), 13u);
    applied.clear();
    dock->RecalculatePreviews(true);
    EXPECT_EQ(applied, QStringList{"Klein"});
}

// Thumbnails as background work: one under way at a time, the checked category's first; one
// that arrives after a stop is dropped, one that could not be made leaves its tile due, and a
// refused start is simply tried again at the next tick. The tick never renders at once then.
TEST_F(PresetsDockTest, BackgroundThumbnailsOneAtATimeAndLateOnesDropped) {
    auto dock = Make();
    struct SStart {
        QString file;
        ZyrPresetsDockWidget::SHooks::ThumbnailDelivery deliver;
    };
    std::vector<SStart> started;
    bool accept = true;
    dock->Hooks().startThumbnail = [&](const CPostProcessing& chain, QSize size,
                                       ZyrPresetsDockWidget::SHooks::ThumbnailDelivery deliver) {
        EXPECT_EQ(size, QSize(ZyrPresetGroupBox::kThumbnailWidth, ZyrPresetGroupBox::kThumbnailHeight));
        if (!accept) return false;
        started.push_back({QFileInfo(chain.FileName()).fileName(), std::move(deliver)});
        return true;
    };
    QPixmap pm(ZyrPresetGroupBox::kThumbnailWidth, ZyrPresetGroupBox::kThumbnailHeight);
    pm.fill(Qt::gray);
    dock->show();
    dock->ClickCategory(8);  // "Nachtaufnahme": tile 3 first
    rendered.clear();
    dock->createOnePreview();
    dock->createOnePreview();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].file, "quietrapp_v3_a03.ini");
    EXPECT_TRUE(dock->ThumbnailPending());
    started[0].deliver(pm);
    EXPECT_TRUE(dock->GetPresetAt(3)->m_bPreviewRendered);
    EXPECT_FALSE(dock->ThumbnailPending());
    dock->createOnePreview();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].file, "quietrapp_v3_a00.ini");
    // Stopped (a reset, a new picture) while it was made: dropped, the tile stays due.
    dock->StopPreviewCreation();
    started[1].deliver(pm);
    EXPECT_FALSE(dock->GetPresetAt(0)->m_bPreviewRendered);
    EXPECT_FALSE(dock->ThumbnailPending());
    dock->createOnePreview();
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[2].file, "quietrapp_v3_a00.ini");
    started[2].deliver(std::nullopt);  // not made after all
    EXPECT_FALSE(dock->GetPresetAt(0)->m_bPreviewRendered);
    accept = false;  // the window is busy with the user's work
    dock->createOnePreview();
    EXPECT_FALSE(dock->ThumbnailPending());
    accept = true;
    dock->createOnePreview();
    ASSERT_EQ(started.size(), 4u);
    started[3].deliver(pm);
    EXPECT_TRUE(dock->GetPresetAt(0)->m_bPreviewRendered);
    // Delivered after its dock is gone: nothing happens.
    dock->createOnePreview();
    ASSERT_EQ(started.size(), 5u);
    dock.reset();
    started[4].deliver(pm);
    EXPECT_TRUE(rendered.isEmpty());
}

}  // namespace
