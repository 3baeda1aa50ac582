// The image-data browser driven offscreen: a folder of a three-shot bracket of one photograph
// and two other photographs becomes series tiles; the bracket's preview opens it as a project.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>

#include "app/Progress.h"
#include "batch/window/BatchTile.h"
#include "batch/window/BatchWindow.h"
#include "docks/postprocessing/PresetRunHost.h"
#include "engine/core/EngineStartup.h"
#include "BracketPhotos.h"
#include "common/SamplePhotos.h"
#include "engine/core/EngineState.h"
#include "model/Exposure.h"

namespace {

int g_argc = 1;
char g_name[] = "test_batchwindow";
char* g_argv[] = {g_name, nullptr};

QApplication& App() {
    static QApplication* app = qApp ? nullptr : new QApplication(g_argc, g_argv);
    (void)app;
    return *qobject_cast<QApplication*>(qApp);
}

QImage Photo(const char* name, float gain) {
    return BracketPhoto(QString::fromStdString(quietra_test::SamplePhoto(name)), gain);
}

struct BrowserFixture : ::testing::Test {
    QTemporaryDir dir;
    QTemporaryDir home;
    int freed = 0;
    void SetUp() override {
        App();
        for (const char* name : {"coffee.png", "chelsea.png", "astronaut.png"})
            if (quietra_test::SamplePhoto(name).empty()) GTEST_SKIP() << "python3-skimage photographs not installed";
        ASSERT_TRUE(dir.isValid());
        const float gains[] = {0.5f, 1.0f, 1.5f};
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(Photo("coffee.png", gains[i]).save(dir.path() + QString("/bracket_%1.jpg").arg(i), "JPEG", 95));
        ASSERT_TRUE(Photo("chelsea.png", 1.0f).save(dir.path() + "/cat.jpg", "JPEG", 95));
        ASSERT_TRUE(Photo("astronaut.png", 1.0f).save(dir.path() + "/astronaut.jpg", "JPEG", 95));
    }
    SBatchWindowHost Host() {
        SBatchWindowHost host;
        host.programFolder = home.path() + "/Quietra/";
        host.freeAllTextures = [this] { ++freed; };
        return host;
    }
    // Opens the browser on the folder with the grouping mode and waits for the tiles.
    void Load(CBatchWindow& w, int mode) {
        w.SetBrowserMode(true);
        w.show();
        w.GroupingCombo()->setCurrentIndex(w.GroupingCombo()->findData(mode));
        QSignalSpy done(&w, &CBatchWindow::loadingFinished);
        w.SourceEdit()->setText(dir.path());
        ASSERT_TRUE(done.count() > 0 || done.wait(60000));
    }
};

}  // namespace

TEST_F(BrowserFixture, AutomaticGroupingGathersTheBracket) {
    CBatchWindow w(nullptr, Host());
    Load(w, 0);
    int visible = 0;
    CBatchSeriesTile* bracket = nullptr;
    for (CBatchSeriesTile* t : w.Tiles()) {
        ASSERT_NE(t, nullptr);
        ++visible;
        if (t->Count() == 3) bracket = t;
        EXPECT_TRUE(t->IsReady());
    }
    EXPECT_EQ(visible, 3);
    ASSERT_NE(bracket, nullptr);
    for (const QString& f : bracket->SeriesFiles()) EXPECT_TRUE(f.contains("bracket_")) << f.toStdString();
    EXPECT_EQ(w.ImagesGroup()->title(), "Bilder: 3");
    // The thumbnails drawn on the load threads are the pictures the GUI thread draws through
    // the model's scratch, pixel for pixel.
    for (int j = 0; j < 3; ++j) {
        CExposure* e = bracket->Series()->Exposure(j);
        const QImage drawn = bracket->Thumbnail(j)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage scratch =
            e->GetPixmap(e->m_iPreviewWidth, e->m_iPreviewHeight).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(drawn.isNull()) << j;
        EXPECT_EQ(drawn, scratch) << j;
    }

    // Hovering the preview shows the enlarged picture in the popup.
    emit bracket->PreviewLabel()->entered();
    EXPECT_TRUE(w.HoverPopup()->isVisible());
    emit bracket->PreviewLabel()->left();
    EXPECT_FALSE(w.HoverPopup()->isVisible());

    // A double click on the preview opens the series and closes the window about 5 ms later.
    QTest::mouseDClick(bracket->PreviewLabel(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 5000));
    EXPECT_EQ(w.SeriesFiles().size(), 3);
}

TEST_F(BrowserFixture, SinglePicturesAndTitles) {
    CBatchWindow w(nullptr, Host());
    Load(w, 1);
    ASSERT_EQ(w.Tiles().size(), 5u);
    // Sorted descending, case-insensitive: cat, bracket_2, bracket_1, bracket_0, astronaut.
    EXPECT_EQ(w.Tiles()[0]->title(), "cat_jpg");
    EXPECT_EQ(w.Tiles()[4]->title(), "astronaut_jpg");
    w.RemoveTile(1);
    EXPECT_EQ(w.Tiles().size(), 5u);
    EXPECT_EQ(w.Tiles()[1], nullptr);
    EXPECT_EQ(w.ImagesGroup()->title(), "Bilder: 4");
    // A relative source clears the tiles; the target never rescans.
    w.SourceEdit()->setText("relative/path");
    EXPECT_TRUE(w.Tiles().empty());
    EXPECT_EQ(w.ImagesGroup()->title(), "Bilder");
    w.close();
}

TEST_F(BrowserFixture, LeavingRestoresEngineSettingsOnce) {
    MP_UI_SetLogOutput(1);
    MP_UI_SetPanoramaMode(1);
    MP_UI_SetToneMappingMultiple(1);
    {
        CBatchWindow w(nullptr, Host());
        w.SetBrowserMode(true);
        w.show();
        EXPECT_EQ(MP_UI_GetBatchMode(), 1);
        EXPECT_EQ(MP_UI_GetLogOutput(), 0);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
        EXPECT_EQ(MP_UI_GetToneMappingMultiple(), 0);
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        w.close();
    }
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(MP_UI_GetBatchMode(), 0);
    EXPECT_EQ(MP_UI_GetLogOutput(), 1);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_EQ(MP_UI_GetToneMappingMultiple(), 1);
    MP_UI_SetLogOutput(0);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetToneMappingMultiple(0);
}

// Leaving ends the tile loads and previews (they run chains on the textures) before the
// textures are released.
TEST_F(BrowserFixture, LeavingEndsThePreviewsBeforeTheTexturesGo) {
    SBatchWindowHost host = Host();
    CBatchWindow* window = nullptr;
    int workingAtRelease = -1;
    host.freeAllTextures = [&] {
        workingAtRelease = window->PreviewsRunning() || window->IsLoading();
        ++freed;
    };
    CBatchWindow w(nullptr, host);
    window = &w;
    Load(w, 1);
    ASSERT_TRUE(w.PreviewsRunning());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(workingAtRelease, 0);
    EXPECT_FALSE(w.PreviewsRunning());
}

TEST_F(BrowserFixture, OutputFormatDefaultsPerMode) {
    CBatchWindow w(nullptr, Host());
    EXPECT_EQ(w.FormatCombo()->currentData().toString(), ".jpg");
    w.SetFusionMode(true);
    EXPECT_EQ(w.FormatCombo()->currentData().toString(), ".hdr");
}

// The tile operations: cutting re-enables an earlier cut label; a paste the full bracket refuses
// goes back to its tile; a picture moved into a series of its own gets a new tile; an emptied
// tile is disabled (hidden, not counted).
TEST_F(BrowserFixture, TileOperationsMovePictures) {
    CBatchWindow w(nullptr, Host());
    Load(w, 0);
    CBatchSeriesTile* bracket = nullptr;
    std::vector<CBatchSeriesTile*> singles;
    for (CBatchSeriesTile* t : w.Tiles()) {
        if (t->Count() == 3)
            bracket = t;
        else
            singles.push_back(t);
    }
    ASSERT_NE(bracket, nullptr);
    ASSERT_EQ(singles.size(), 2u);
    CBatchSeriesTile* a = singles[0];
    CBatchSeriesTile* b = singles[1];

    emit a->cutExposure(a->Thumbnail(0));
    EXPECT_FALSE(a->Thumbnail(0)->isEnabled());
    emit b->cutExposure(b->Thumbnail(0));
    EXPECT_TRUE(a->Thumbnail(0)->isEnabled());
    EXPECT_EQ(w.CutSourceTile(), b);
    EXPECT_EQ(w.CutLabel(), b->Thumbnail(0));

    emit bracket->pasteExposure();  // three pictures already: refused, back to b
    EXPECT_EQ(bracket->Count(), 3);
    EXPECT_EQ(b->Count(), 1);
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(b->Thumbnail(0)->isEnabled());
    EXPECT_EQ(w.CutSourceTile(), nullptr);

    const QString moved = bracket->SeriesFiles()[1];
    emit bracket->createNewSeries(bracket->Thumbnail(1));
    ASSERT_EQ(w.Tiles().size(), 4u);
    CBatchSeriesTile* fresh = w.Tiles().back();
    EXPECT_EQ(bracket->Count(), 2);
    EXPECT_EQ(fresh->SeriesFiles(), QStringList{moved});
    EXPECT_TRUE(fresh->IsReady());
    EXPECT_EQ(w.ImagesGroup()->title(), "Bilder: 4");

    emit b->cutExposure(b->Thumbnail(0));
    emit bracket->pasteExposure();
    EXPECT_EQ(bracket->Count(), 3);
    EXPECT_FALSE(b->isVisible());  // emptied: disabled, still listed
    EXPECT_EQ(b->Series(), nullptr);
    EXPECT_EQ(w.Tiles().size(), 4u);
    EXPECT_EQ(w.ImagesGroup()->title(), "Bilder: 3");

    emit fresh->removeExposure(fresh->Thumbnail(0));
    EXPECT_FALSE(fresh->isVisible());
    EXPECT_EQ(w.ImagesGroup()->title(), "Bilder: 2");
    EXPECT_TRUE(QFileInfo::exists(moved));  // removing from the list never touches the file

    // The browser's menu opens the series only.
    const std::vector<QAction*> menu = bracket->PrepareMenu(bracket->Thumbnail(0));
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0]->text(), "Als Projekt öffnen");
    EXPECT_EQ(menu[1], nullptr);
    w.close();
}

// The tile's menu in batch mode: a tile still loading offers only "Bild deaktivieren"; a ready
// one opens, deactivates and removes its series, moves the picture under the pointer and, while
// a picture is cut, pastes.
TEST(BatchSeriesTile, ContextMenuEntries) {
    App();
    CBatchSeriesTile tile(false, nullptr, true);
    const auto texts = [](const std::vector<QAction*>& entries) {
        QStringList out;
        for (QAction* a : entries) out << (a ? a->text() : QString("---"));
        return out;
    };
    EXPECT_EQ(texts(tile.PrepareMenu(nullptr)), QStringList{"Bild deaktivieren"});
    tile.SetReady(true);
    EXPECT_EQ(texts(tile.PrepareMenu(nullptr)),
              (QStringList{"Als Projekt öffnen", "---", "Bild deaktivieren", "Bild entfernen"}));
    // A thumbnail that shows no picture of the series is no menu label.
    EXPECT_EQ(texts(tile.PrepareMenu(tile.Thumbnail(0))).size(), 4);
    CBatchSeriesTile::SetPasteAvailable(true);
    EXPECT_EQ(texts(tile.PrepareMenu(nullptr)),
              (QStringList{"Als Projekt öffnen", "---", "Bild deaktivieren", "Bild entfernen", "---", "Bild einfügen"}));
    CBatchSeriesTile::SetPasteAvailable(false);
    QSignalSpy removed(&tile, &CBatchSeriesTile::removeSeries);
    tile.PrepareMenu(nullptr)[3]->trigger();
    EXPECT_EQ(removed.count(), 1);
    tile.PrepareMenu(nullptr)[2]->trigger();
    EXPECT_FALSE(tile.isChecked());
    EXPECT_EQ(tile.TakeExposure(tile.Thumbnail(0), true), nullptr);  // shows nothing: no change
}

// A picture placed in a tile while loading draws only itself: the pictures already shown keep
// their pixmaps (the engine's views would wait for the load threads on the shared pool); a full
// refresh draws all again.
TEST(BatchSeriesTile, PlacedPictureDrawsOnlyItself) {
    App();
    auto picture = [](float luminance, uint16_t seed) {
        auto* e = new CExposure();
        e->m_iWidth = e->m_iPreviewWidth = 24;
        e->m_iHeight = e->m_iPreviewHeight = 16;
        if (e->AllocateBuffers())
            for (size_t i = 0; i < size_t(24) * 16 * 3; ++i)
                e->m_pImage[i] = e->m_pPreviewImage[i] = uint16_t(seed * 9000 + (i * 40503u) % 20000u);
        e->m_fAverageLuminance = luminance;
        e->m_sFileName = "p.jpg";
        return e;
    };
    CBatchSeriesTile tile(true, nullptr, true);
    ASSERT_TRUE(tile.AddExposure(picture(0.3f, 1)));
    const qint64 first = tile.Thumbnail(0)->pixmap().cacheKey();
    ASSERT_FALSE(tile.Thumbnail(0)->pixmap().isNull());
    ASSERT_TRUE(tile.AddExposure(picture(0.6f, 3)));  // brighter: second
    ASSERT_EQ(tile.Count(), 2);
    EXPECT_EQ(tile.Thumbnail(0)->pixmap().cacheKey(), first);
    EXPECT_NE(tile.Thumbnail(1)->pixmap().cacheKey(), first);
    tile.RefreshThumbnails();
    EXPECT_NE(tile.Thumbnail(0)->pixmap().cacheKey(), first);
}

// The fusion batch: the operator combo mirrors the operator dock (its current operator chosen
// on showing, a choice handed back), the panorama switch sets the engine's mode until the
// window is left, and the denoise automatic is not offered; the RAW preparation button opens
// the RAW development window.
TEST_F(BrowserFixture, FusionControlsFollowTheOperatorDock) {
    MP_UI_SetPanoramaMode(0);
    SBatchWindowHost host = Host();
    QStringList selected;
    int rawOpened = 0;
    host.operatorTexts = [] { return QStringList{"Fusion A", "Fusion B", "Fusion C"}; };
    host.currentOperator = [] { return QString("Fusion B"); };
    host.selectOperator = [&selected](const QString& text) { selected << text; };
    host.prepareRaw = [&rawOpened] { ++rawOpened; };
    CBatchWindow w(nullptr, host);
    w.SetBrowserMode(false);
    w.SetFusionMode(true);
    w.show();
    EXPECT_TRUE(w.FusionCombo()->isVisible());
    EXPECT_TRUE(w.PanoramaCheck()->isVisible());
    EXPECT_FALSE(w.AutomaticCheck()->isVisible());
    EXPECT_FALSE(w.PresetCombo()->isVisible());
    EXPECT_EQ(w.FusionCombo()->count(), 3);
    EXPECT_EQ(w.FusionCombo()->currentText(), "Fusion B");
    w.FusionCombo()->setCurrentIndex(2);
    emit w.FusionCombo()->activated(2);
    EXPECT_EQ(selected.last(), "Fusion C");
    QTest::mouseClick(w.PanoramaCheck(), Qt::LeftButton);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    QTest::mouseClick(w.PrepareButton(), Qt::LeftButton);
    EXPECT_EQ(rawOpened, 1);
    w.close();
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_FALSE(w.PanoramaCheck()->isChecked());
    w.SetFusionMode(false);
    EXPECT_FALSE(w.FusionCombo()->isVisibleTo(&w));
    EXPECT_TRUE(w.AutomaticCheck()->isVisibleTo(&w));
}

// ---- the run ----

namespace {

// Five noisy photographs at 600 x 500 (the batch refuses smaller sides), as JPEGs.
struct RunFixture : ::testing::Test {
    QTemporaryDir dir, target, home;
    void SetUp() override {
        App();
        static bool engine = [] {
            MP_UI_InitEngine("", MP_UI_GetThreadCount());
            return true;
        }();
        (void)engine;
        const char* names[] = {"coffee.png", "chelsea.png", "astronaut.png", "rocket.jpg", "coffee.png"};
        for (int i = 0; i < 5; ++i) {
            if (quietra_test::SamplePhoto(names[i]).empty()) GTEST_SKIP() << "python3-skimage photographs not installed";
            QImage image = Photo(names[i], i == 4 ? 0.8f : 1.0f);
            SPicture48 p = PictureFromImage(image);
            AddGaussianNoise(p, 3000.0, unsigned(i + 1));
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const uint16_t* px = &p.pixels[(size_t(y) * image.width() + x) * 3];
                    image.setPixel(x, y, qRgb(px[0] >> 8, px[1] >> 8, px[2] >> 8));
                }
            ASSERT_TRUE(image.save(dir.path() + QString("/photo_%1.jpg").arg(i), "JPEG", 95));
        }
    }
    SBatchWindowHost Host() {
        SBatchWindowHost host;
        host.programFolder = home.path() + "/Quietra/";
        host.addExtensionToTitle = false;
        return host;
    }
    // Batch mode on the folder, single pictures, the preset of ISO 10 once (fast); waits for
    // the previews.
    void Load(CBatchWindow& w) {
        w.SetBrowserMode(false);
        w.SetFusionMode(false);
        w.show();
        QSignalSpy previews(&w, &CBatchWindow::previewsFinished);
        w.AutomaticCheck()->setChecked(false);
        w.SourceEdit()->setText(dir.path());
        ASSERT_TRUE(previews.count() > 0 || previews.wait(60000));
        w.TargetEdit()->setText(target.path());
    }
};

}  // namespace

TEST_F(RunFixture, StartWritesEveryCheckedTileAndResets) {
    CBatchWindow w(nullptr, Host());
    Load(w);
    ASSERT_EQ(w.Tiles().size(), 5u);
    EXPECT_EQ(w.PreviewsComputed(), 5);
    EXPECT_EQ(w.ProgressBar()->value(), w.ProgressBar()->maximum());
    EXPECT_EQ(w.StatusLabel()->text(), "Bilder anpassen oder Berechnung starten");
    // The middle tile is unchecked: four results, never over the existing photo_3.jpg.
    w.Tiles()[2]->setChecked(false);
    QFile existing(target.path() + "/photo_3.jpg");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QSignalSpy finished(&w, &CBatchWindow::runFinished);
    QTest::mouseClick(w.StartButton(), Qt::LeftButton);
    EXPECT_TRUE(w.IsProcessing());
    EXPECT_FALSE(w.ProcessingGroup()->isEnabled());  // nothing restarts previews meanwhile
    // The preview-size pictures are given back before the full-size work; the files stay known.
    for (CBatchSeriesTile* tile : w.Tiles()) {
        EXPECT_EQ(tile->Series(), nullptr);
        EXPECT_EQ(tile->SeriesFiles().size(), 1);
    }
    ASSERT_TRUE(finished.wait(60000));
    const QString t = target.path() + "/";
    EXPECT_EQ(w.LastRunFiles(), (QStringList{t + "photo_0.jpg", t + "photo_1.jpg", t + "photo_3_0.jpg", t + "photo_4.jpg"}));
    EXPECT_EQ(QFileInfo(t + "photo_3.jpg").size(), 0);
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files).size(), 5);
    EXPECT_EQ(w.TargetEdit()->text(), "");  // reset after the run
    EXPECT_TRUE(w.ProcessingGroup()->isEnabled());
}

TEST_F(RunFixture, CancelDuringTheSecondTileLeavesTwo) {
    CBatchWindow w(nullptr, Host());
    Load(w);
    QSignalSpy finished(&w, &CBatchWindow::runFinished);
    QTest::mouseClick(w.StartButton(), Qt::LeftButton);
    ASSERT_NE(w.RunProgress(), nullptr);
    ZyrProgressWindow* progress = w.RunProgress()->Window();
    ASSERT_NE(progress, nullptr);
    // The run's cancel button of the progress window (not "Fortfahren").
    EXPECT_TRUE(progress->CancelButton()->isVisibleTo(progress));
    EXPECT_TRUE(progress->CancelButton()->toolTip().contains("Abbrechen"));
    // The first tile is reported done (hidden) while the second is under way: cancel.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.CountVisibleTiles() == 4; }, 60000));
    QTest::mouseClick(progress->CancelButton(), Qt::LeftButton);
    ASSERT_TRUE(finished.count() > 0 || finished.wait(60000));
    EXPECT_EQ(w.LastRunFiles().size(), 2);
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(RunFixture, RenameOnlyCopiesUnderTheMask) {
    CBatchWindow w(nullptr, Host());
    Load(w);
    w.RenameCheck()->setChecked(true);
    w.MaskEdit()->setText("Üb#");
    emit w.MaskEdit()->editingFinished();
    EXPECT_EQ(w.MaskEdit()->text(), "_b#");
    w.SubfolderCheck()->setChecked(false);
    w.Tiles()[1]->setChecked(false);
    QSignalSpy finished(&w, &CBatchWindow::runFinished);
    QTest::mouseClick(w.StartButton(), Qt::LeftButton);
    ASSERT_TRUE(finished.count() > 0 || finished.wait(10000));
    // Series numbers from the end of the list: photo_0 (last) is 1, photo_4 (first) is 5; the
    // unchecked second tile uses up number 4.
    const QStringList names = QDir(target.path()).entryList(QDir::Files);
    EXPECT_EQ(names, (QStringList{"_b1_01.jpg", "_b2_01.jpg", "_b3_01.jpg", "_b5_01.jpg"}));
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/photo_0.jpg"));  // originals kept
}

// A thumbnail keeps its scaled picture between paints and scales anew for a new picture or a
// new size: a 20 x 10 picture fills 42 x 21 of a 44 x 34 label (rows 6..26), 86 x 43 of an
// 88 x 68 one (rows 12..54), centred.
TEST(BatchThumbnail, ScalesAgainForANewPictureOrSize) {
    App();
    CBatchThumbnail label(nullptr);
    label.setLineWidth(0);
    label.setFixedSize(44, 34);
    QPixmap red(20, 10), blue(20, 10);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    label.setPixmap(red);
    EXPECT_EQ(label.grab().toImage().pixelColor(22, 17), QColor(Qt::red));
    label.setPixmap(blue);
    EXPECT_EQ(label.grab().toImage().pixelColor(22, 17), QColor(Qt::blue));
    label.setFixedSize(88, 68);
    const QImage big = label.grab().toImage();
    EXPECT_EQ(big.pixelColor(44, 14), QColor(Qt::blue));  // above the small picture's rows
    EXPECT_EQ(big.pixelColor(3, 52), QColor(Qt::blue));   // left of them
    EXPECT_NE(big.pixelColor(44, 5), QColor(Qt::blue));   // above the picture
}
