// The exposure dock's series commands on the window's real series: the analysis button measures
// the pictures on a worker, its report asks through the window's prompts, and the picture the
// user switches off is switched off in the series and in the dock. And the history entries the
// window writes for a load and for a project save.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "MainWindowTestSupport.h"
#include "common/SamplePhotos.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SeriesAccess.h"
#include "model/Exposure.h"
#include "model/Series.h"
#include "views/ExposureDock.h"

namespace {

// Two pictures of one size: the photograph and a copy at 1 % of its brightness (very dark: mean
// luminance far below 0.01). The report has one brightness verdict and no sharpness verdict (the
// dark picture has almost no pixel between 5 % and 95 %, so no sharpness, and the photograph
// then has no valid neighbour), so its buttons are "deactivate exposure problems" and "close";
// the first switches the dark picture off in the series and in the dock.
TEST(SeriesAnalysisWindow, DockButtonSwitchesTheDarkPictureOff) {
    const std::string photo = quietra_test::SamplePhoto("coffee.png");
    if (photo.empty()) GTEST_SKIP() << "python3-skimage's photographs are not installed";
    SWindowFixture f;
    QSettings(f.HomePath() + "options.ini", QSettings::IniFormat).setValue("automatics/m_pAutoSafeBoxCheckBox", false);
    const QImage coffee =
        QImage(QString::fromStdString(photo)).convertToFormat(QImage::Format_RGB888).scaled(150, 100);
    QImage dark = coffee;
    for (int y = 0; y < dark.height(); ++y)
        for (int x = 0; x < dark.width() * 3; ++x) dark.scanLine(y)[x] = uchar(dark.scanLine(y)[x] / 100);
    const QString a = f.home.path() + "/a.png", b = f.home.path() + "/dark.png";
    ASSERT_TRUE(coffee.save(a));
    ASSERT_TRUE(dark.save(b));
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    w.show();
    w.loadExposureLatitude({a, b}, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Series() && w.Series()->Count() == 2 && !w.IsBusy(); }, 60000));
    auto* dock = dynamic_cast<ZyrExposureDockWidget*>(w.Parts().exposureDock);
    ASSERT_NE(dock, nullptr);
    dock->UpdateGroupBoxes(false);
    ASSERT_TRUE(dock->AnalyseButton()->isEnabled());
    const CExposureSeries* series = w.Series()->ExposureSeries();
    int darkIndex = -1;
    for (int i = 0; i < series->Count(); ++i)
        if (series->Exposure(i)->GetFilePath() == b) darkIndex = i;
    ASSERT_GE(darkIndex, 0);

    f.prompts.answers = {0};
    dock->AnalyseButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.prompts.Count("ask") >= 1 && !w.IsBusy(); }, 20000));
    const auto& report = f.prompts.log.back();
    EXPECT_EQ(report.buttons.size(), 2);  // one action and "close"
    EXPECT_TRUE(report.text.contains("dark.png"));
    EXPECT_FALSE(report.text.contains("a.png"));
    for (int i = 0; i < series->Count(); ++i)
        EXPECT_EQ(series->Exposure(i)->m_bActive, i != darkIndex) << i;
    EXPECT_FALSE(dock->GroupBox(darkIndex)->isChecked());
}

// A load writes a picture entry and "Projekt speichern unter" a project entry naming the project
// file, each with its thumbnail. (The save command is disabled while a job runs, so a save
// asked for meanwhile writes neither the project nor an entry.)
TEST(SeriesHistoryWindow, LoadAndProjectSaveWriteHistoryEntries) {
    SWindowFixture f;
    const QString a = WriteNoisyPicture(f.home.path(), "a.png", 97, 61, 500.0, 1);
    const QString b = WriteNoisyPicture(f.home.path(), "b.png", 97, 61, 500.0, 2);
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    w.show();
    w.loadExposureLatitude({a, b}, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Series() && w.Series()->Count() == 2 && !w.IsBusy(); }, 60000));
    QAction* saveAs = w.Action("saveProjectAsAct");
    ASSERT_NE(saveAs, nullptr);
    ASSERT_TRUE(saveAs->isEnabled());
    const QString project = f.home.path() + "/series.quietraProject";
    f.prompts.saveFiles = {project};
    saveAs->trigger();
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_TRUE(QFileInfo::exists(project));
    const QString history = w.GetProgramHomePath() + "History/";
    const QStringList entries = QDir(history).entryList({"hist_*.ini"}, QDir::Files, QDir::Name);
    ASSERT_EQ(entries.size(), 2) << entries.join(' ').toStdString();
    QSettings load(history + entries[0], QSettings::IniFormat), saved(history + entries[1], QSettings::IniFormat);
    EXPECT_FALSE(load.value("IsProject").toBool());
    EXPECT_EQ(load.value("Images").toInt(), 2);
    EXPECT_TRUE(saved.value("IsProject").toBool());
    EXPECT_EQ(saved.value("ProjectPath").toString(), project);
    EXPECT_TRUE(QFileInfo::exists(history + "image_000000001.png"));
    EXPECT_TRUE(QFileInfo::exists(history + "image_000000002.png"));
    EXPECT_EQ(QSettings(history + "index.ini", QSettings::IniFormat).value("Index").toInt(), 2);
}

}  // namespace
