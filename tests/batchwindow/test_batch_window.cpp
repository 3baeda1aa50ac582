// The image-data browser driven offscreen: a folder of a three-shot bracket of one photograph
// and two other photographs becomes series tiles; the bracket's preview opens it as a project.
#include <gtest/gtest.h>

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

TEST_F(BrowserFixture, OutputFormatDefaultsPerMode) {
    CBatchWindow w(nullptr, Host());
    EXPECT_EQ(w.FormatCombo()->currentData().toString(), ".jpg");
    w.SetFusionMode(true);
    EXPECT_EQ(w.FormatCombo()->currentData().toString(), ".hdr");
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
