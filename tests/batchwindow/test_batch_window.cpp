// The image-data browser driven offscreen: a folder of a three-shot bracket of one photograph
// and two other photographs becomes series tiles; the bracket's preview opens it as a project.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "batch/window/BatchTile.h"
#include "batch/window/BatchWindow.h"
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
