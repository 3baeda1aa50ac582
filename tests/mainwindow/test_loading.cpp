#include <QFile>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"
#include "engine/core/EngineState.h"
#include "mainwindow/StandIns.h"
#include "mainwindow/ViewParts.h"
#include "model/PostProcessingPixmaps.h"
#include "app/Collapsible.h"
#include "views/ExifDock.h"
#include "views/HistogramDock.h"
#include "views/InfoDock.h"
#include "views/PreviewLabel.h"
#include "views/PreviewWidget.h"

namespace {

struct SLoadFixture : SWindowFixture {
    QString a, b, c, d;
    SLoadFixture() {
        a = WriteNoisyPicture(home.path(), "a.png", 64, 48, 800.0, 1);
        b = WriteNoisyPicture(home.path(), "b.png", 64, 48, 800.0, 2);
        c = WriteNoisyPicture(home.path(), "c.png", 64, 48, 800.0, 3);
        d = WriteNoisyPicture(home.path(), "d.png", 64, 48, 800.0, 4);
    }
    QString Text(const QString& name, const QByteArray& content) {
        const QString path = home.path() + "/" + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }
};

}  // namespace

// More than three paths: the warning names 3 and exactly the first three reach the check.
TEST(MainWindowLoading, FourPathsWarnAndPassThree) {
    SLoadFixture f;
    ZyrMainWindow& w = f.Make();
    f.prompts.answers = {0};
    w.loadExposureLatitude({f.a, f.b, f.c, f.d}, true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_GE(f.prompts.Count("ask"), 1);
    EXPECT_EQ(f.prompts.log[0].title, "Hinweis");
    EXPECT_EQ(f.prompts.log[0].text, "Es können maximal 3 Bilder geladen werden.");
    EXPECT_EQ(f.prompts.log[0].buttons, QStringList{"Ok"});
    EXPECT_EQ(w.LastCheckedPaths(), (QStringList{f.a, f.b, f.c}));
    ASSERT_NE(w.Series(), nullptr);
    EXPECT_EQ(w.Series()->Count(), 3);
    EXPECT_EQ(w.Series()->PicturePath(2), f.c);
}

// A file that is not a picture is left out; the other one reaches the series. Only
// non-pictures: nothing is loaded, no series, no history entry.
TEST(MainWindowLoading, NonPictureIsDropped) {
    SLoadFixture f;
    ZyrMainWindow& w = f.Make();
    const QString text = f.Text("notes.png", "this is not a picture");
    w.loadExposureLatitude({text, f.a}, true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_NE(w.Series(), nullptr);
    EXPECT_EQ(w.Series()->Count(), 1);
    EXPECT_EQ(w.Series()->PicturePath(0), f.a);
    EXPECT_EQ(w.History().size(), 1);

    SLoadFixture g;
    ZyrMainWindow& v = g.Make();
    QSignalSpy finished(&v, &ZyrMainWindow::loadFinished);
    v.loadExposureLatitude({g.Text("x.jpg", "no"), g.Text("y.tif", "")}, true);
    ASSERT_TRUE(WaitIdle(v));
    EXPECT_EQ(v.Series(), nullptr);
    EXPECT_TRUE(v.History().isEmpty());
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_FALSE(v.Action("saveResultImageAct")->isEnabled());
}

// A cancelled dialog loads nothing; only the chosen filter is remembered.
TEST(MainWindowLoading, EmptyLoadLeavesNothing) {
    SLoadFixture f;
    ZyrMainWindow& w = f.Make();
    f.prompts.selectedFilterOut = "PNG (*.png)";
    w.Action("loadImageAct")->trigger();
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_EQ(f.prompts.Count("open"), 1);
    EXPECT_EQ(f.prompts.log[0].title, "Quietra Einzelbild laden");
    EXPECT_TRUE(f.prompts.log[0].filter.startsWith("Alle Bilder (*.jpeg *.jpg *.jp2 *.jif "));
    EXPECT_TRUE(f.prompts.log[0].filter.contains(";;Alle Dateien (*.*);;JPEG (*.jpeg *.jpg *.jp2 *.jif);;"));
    EXPECT_TRUE(f.prompts.log[0].filter.endsWith(";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)"));
    EXPECT_EQ(w.Series(), nullptr);
    EXPECT_TRUE(w.History().isEmpty());
    EXPECT_EQ(QSettings(f.HomePath() + "lastfilefilter.ini", QSettings::IniFormat).value("FileFilter").toString(),
              "PNG (*.png)");
    EXPECT_FALSE(QFile::exists(f.HomePath() + "lastsaveformat.ini"));
    // A chosen file is remembered by its folder.
    f.prompts.openFiles = {f.a};
    w.Action("loadImageAct")->trigger();
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_EQ(QSettings(f.HomePath() + "lastsaveformat.ini", QSettings::IniFormat).value("lastDialogPath").toString(),
              f.home.path());
    ASSERT_NE(w.Series(), nullptr);
}

// Where projects can be saved, a new load while a changed project is open asks first;
// "Abbrechen" keeps the old series untouched, "Nein" replaces it. A load without a new project
// adds to the series unasked.
TEST(MainWindowLoading, RefusedResetKeepsTheSeries) {
    SLoadFixture f;
    SMainWindowOptions o = f.Options();
    o.saveProject = [] { return true; };
    ZyrMainWindow& w = f.Make(QString(), o);
    w.loadImage(f.a, true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_NE(w.Series(), nullptr);
    ISeriesAccess* first = w.Series();
    EXPECT_TRUE(w.Action("saveProjectAct")->isEnabled());  // the result changed

    f.prompts.answers = {2};  // "Abbrechen"
    w.loadExposureLatitude({f.b}, true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_EQ(f.prompts.Count("ask"), 1);
    EXPECT_EQ(f.prompts.log.back().text, "Projekt nicht gespeichert. Speichern?");
    EXPECT_EQ(f.prompts.log.back().buttons, (QStringList{"Ja", "Nein", "Abbrechen"}));
    EXPECT_EQ(w.Series(), first);
    EXPECT_EQ(w.Series()->Count(), 1);
    EXPECT_EQ(w.Series()->PicturePath(0), f.a);
    EXPECT_EQ(w.History().size(), 1);

    w.loadImage(f.b, false);  // adds, no question
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_EQ(f.prompts.Count("ask"), 1);
    EXPECT_EQ(w.Series()->Count(), 2);

    f.prompts.answers = {1};  // "Nein"
    w.loadExposureLatitude({f.c}, true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_NE(w.Series(), nullptr);
    EXPECT_EQ(w.Series()->Count(), 1);
    EXPECT_EQ(w.Series()->PicturePath(0), f.c);
    const QStringList compare = CallsOf(w, "m_pCompareDock");
    EXPECT_GE(compare.count("SetUpdateLocked(true,false)"), 2);
    EXPECT_EQ(compare.count("SetUpdateLocked(true,false)"), compare.count("SetUpdateLocked(false,false)"));
}

// A picture of another size than the first is refused by the series with a message.
TEST(MainWindowLoading, SeriesRefusesAnotherSize) {
    SLoadFixture f;
    const QString big = WriteNoisyPicture(f.home.path(), "big.png", 80, 48, 800.0, 9);
    ZyrMainWindow& w = f.Make();
    w.loadExposureLatitude({f.a, big}, true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_NE(w.Series(), nullptr);
    EXPECT_EQ(w.Series()->Count(), 1);
    ASSERT_EQ(f.prompts.Count("tell"), 1);
    EXPECT_TRUE(f.prompts.log.back().text.startsWith("big.png: "));
}

// Filter-plug-in mode refuses new image data; the stacking wizard keeps the alignment size.
TEST(MainWindowLoading, RefusalsAndStacking) {
    SLoadFixture f;
    ZyrMainWindow& w = f.Make();
    const_cast<SDocument&>(w.Document()).pluginType = "FILTER";
    w.loadImageFromAction(f.a);
    w.loadAndStackImages();
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_EQ(w.Series(), nullptr);
    ASSERT_EQ(f.prompts.Count("tell"), 2);
    EXPECT_EQ(f.prompts.log[0].text, "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.");
    const_cast<SDocument&>(w.Document()).pluginType.clear();
    const int mtb = MP_UI_GetAlignMTBSize();
    w.loadAndStackImages();
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), mtb);
    EXPECT_EQ(f.prompts.log.back().title, "Bildsequenz stapeln");  // the wizard's first question
}

// The preview shows the result, the original while the right button is held.
TEST(MainWindowLoading, PreviewShowsResultAndOriginal) {
    SLoadFixture f;
    ZyrMainWindow& w = f.Make();
    w.resize(800, 600);
    w.show();
    QSignalSpy shown(&w, &ZyrMainWindow::resultShown);
    w.loadImage(f.a, true);
    ASSERT_TRUE(WaitIdle(w));
    // The first preset's preview, and once more when the automatic search settled on another:
    // each window run is shown.
    ASSERT_GE(shown.size(), 1);
    ASSERT_EQ(shown.size(), w.PreviewChainRuns());
    ZyrImagePreview* p = w.Preview();
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(w.StartDock()->isVisible());
    const CPreviewHost& pictures = w.PreviewHost();
    ASSERT_FALSE(pictures.ResultPixmap().isNull());
    EXPECT_EQ(p->Label()->pixmap().cacheKey(), pictures.ResultPixmap().cacheKey());
    EXPECT_EQ(pictures.ResultPixmap().size(), QSize(64, 48));
    EXPECT_NE(pictures.ResultPixmap().toImage(), pictures.SourcePixmap().toImage());
    EXPECT_TRUE(w.Action("saveResultImageAct")->isEnabled());
    // A new picture is fitted: it keeps its aspect and lies inside the view (a picture this
    // small stops at the largest zoom, 1000 %).
    EXPECT_TRUE(p->IsFitChecked());
    const QSize label = p->Label()->size(), area = p->ScrollArea()->size();
    EXPECT_LE(label.width(), area.width());
    EXPECT_LE(label.height(), area.height());
    EXPECT_NEAR(double(label.width()) / label.height(), 64.0 / 48.0, 0.05);
    // The right button held over the picture shows the unprocessed one.
    QWidget* view = p->ScrollArea()->viewport();
    QTest::mousePress(view, Qt::RightButton, {}, view->rect().center());
    EXPECT_EQ(p->Label()->pixmap().cacheKey(), pictures.SourcePixmap().cacheKey());
    QTest::mouseRelease(view, Qt::RightButton, {}, view->rect().center());
    EXPECT_EQ(p->Label()->pixmap().cacheKey(), pictures.ResultPixmap().cacheKey());
    // The start page comes back with a new project.
    f.prompts.answers = {1};  // "Nein"
    w.Action("newProjectAct")->trigger();
    EXPECT_EQ(w.Series(), nullptr);
    EXPECT_FALSE(w.Action("saveResultImageAct")->isEnabled());
}

// The program's own series behind the window: pictures go through the model's loader and the
// series' rules (a picture is brought to 500 pixels a side at least, then must have the first
// picture's size: 900 x 300 becomes 1500 x 500 and is refused), the series becomes the
// current one, reports the largest picture to the usage counters and merges once; the chain
// input is the merged result of the master's size.
TEST(MainWindowLoading, ExposureSeriesBehindTheWindow) {
    SWindowFixture f;
    const QString a = WriteNoisyPicture(f.home.path(), "a.png", 520, 500, 800.0, 11);
    const QString b = WriteNoisyPicture(f.home.path(), "b.png", 520, 500, 800.0, 12);
    const QString other = WriteNoisyPicture(f.home.path(), "other.png", 900, 300, 800.0, 14);
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    QSignalSpy finished(&w, &ZyrMainWindow::loadFinished);

    // Two of one size and one of another: the other is refused by the series, which says so
    // in the progress window (an error: the window waits for "Weiter").
    CProgressContinuer user;
    w.loadExposureLatitude({a, other, b}, true);
    ASSERT_TRUE(WaitIdle(w, 60000));
    ASSERT_EQ(user.logs.size(), 1);
    EXPECT_TRUE(user.logs[0].contains("other.png")) << user.logs[0].toStdString();
    ASSERT_NE(w.Series(), nullptr);
    CExposureSeries* series = w.Series()->ExposureSeries();
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(g_pExposureSeries, series);
    EXPECT_EQ(w.Series()->Count(), 2);
    QStringList paths{w.Series()->PicturePath(0), w.Series()->PicturePath(1)};
    paths.sort();
    EXPECT_EQ(paths, (QStringList{a, b}));
    ASSERT_TRUE(w.Series()->Master());
    EXPECT_EQ(w.Series()->Master()->width, 520);
    EXPECT_EQ(w.Series()->Master()->height, 500);
    EXPECT_EQ(w.Statistic("m_iLargestImageLoaded"), 520.0 * 500.0);
    EXPECT_GE(w.CalculationCount(), 1);
    EXPECT_EQ(w.History().size(), 1);

    // A new project drops the series and with it the current one.
    f.prompts.answers = {1};  // "Nein"
    w.newProject();
    EXPECT_EQ(w.Series(), nullptr);
    EXPECT_EQ(g_pExposureSeries, nullptr);
}

// The histogram dock draws the shown result's histogram, shows it large in the preview on a
// press, and unchecks its two actions when closed; the frame-colour action reaches the preview.
TEST(MainWindowLoading, HistogramDockAndFrameColourReachThePreview) {
    SLoadFixture f;
    ZyrMainWindow& w = f.Make();
    w.resize(800, 600);
    w.show();
    w.loadImage(f.a, true);
    ASSERT_TRUE(WaitIdle(w));
    auto* histogram = qobject_cast<ZyrHistogramDockWidget*>(w.StandIn("m_pHistogramDock")->Widget());
    ASSERT_NE(histogram, nullptr);
    QAction* show = w.Action("showHistogramMenuAct");
    ASSERT_TRUE(show->isEnabled());
    show->trigger();
    EXPECT_TRUE(histogram->isVisible());
    ASSERT_FALSE(histogram->HistogramLabel()->pixmap().isNull());
    // 270 x 160, at most the picture's own size.
    EXPECT_EQ(histogram->HistogramLabel()->pixmap().size(), QSize(64, 48));
    QTest::mousePress(histogram->HistogramLabel(), Qt::LeftButton);
    EXPECT_EQ(w.Preview()->Label()->pixmap().size(), QSize(64, 48));
    EXPECT_NE(w.Preview()->Label()->pixmap().cacheKey(), w.PreviewHost().ResultPixmap().cacheKey());
    EXPECT_TRUE(w.Preview()->IsFitOnceSet());
    histogram->close();
    EXPECT_FALSE(show->isChecked());
    // A project reset puts the EXIF dock's sections back: the first two open, the others closed.
    auto* exif = qobject_cast<ZyrExifDockwidget*>(w.StandIn("m_pExifDock")->Widget());
    ASSERT_NE(exif, nullptr);
    exif->Section(0)->SetOpened(false);
    exif->Section(4)->SetOpened(true);
    EXPECT_FALSE(w.Action("showHistogramAct")->isChecked());
    // The frame starts as the default layout leaves the action (grey card) and follows it.
    QAction* frame = w.Action("frameColorAct");
    ASSERT_FALSE(frame->isChecked());
    EXPECT_FALSE(w.Preview()->ScrollArea()->styleSheet().contains("rgb("));
    frame->setChecked(true);
    EXPECT_TRUE(w.Preview()->ScrollArea()->styleSheet().contains("rgb("));
    frame->setChecked(false);
    EXPECT_FALSE(w.Preview()->ScrollArea()->styleSheet().contains("rgb("));
    frame->setChecked(true);
    EXPECT_TRUE(w.Preview()->ScrollArea()->styleSheet().contains("rgb("));
    f.prompts.answers = {1};  // "Nein"
    w.newProject();
    EXPECT_TRUE(exif->Section(0)->IsOpened());
    EXPECT_FALSE(exif->Section(4)->IsOpened());
}

// After a load the preview shows the chain's result as drawn from the preview work buffer (with
// the ambient colour taken from the picture's border), the histogram dock gets the histogram of
// that buffer at its label's size (270 x 160, limited to the 64 x 48 picture) and the menu's
// histogram action an icon of 32 x 28; a new project gives the action its own icon back.
TEST(MainWindowLoading, ResultAndHistogramFromTheWorkBuffer) {
    SLoadFixture f;
    ZyrMainWindow& w = f.Make();
    w.Action("frameColorAct")->setChecked(true);  // the ambient frame (the default is grey)
    QAction* histogramAction = w.Action("showHistogramMenuAct");
    ASSERT_NE(histogramAction, nullptr);
    const QImage iconBefore = histogramAction->icon().pixmap(32, 28).toImage();
    w.loadImage(f.a, true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_NE(w.Series(), nullptr);
    const RgbImagePtr result = w.Series()->Result();
    ASSERT_TRUE(result);
    // The work buffer still holds the run's result: the shown image is its pixmap.
    const QPixmap fromBuffer = CreatePostProcessingPixmap(false, false);
    ASSERT_FALSE(fromBuffer.isNull());
    EXPECT_EQ(fromBuffer.size(), QSize(result->width, result->height));
    const QImage shown = w.PreviewHost().ResultPixmap().toImage();
    EXPECT_EQ(shown.size(), QSize(64, 48));
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              fromBuffer.toImage().convertToFormat(QImage::Format_RGB32));
    // The ambient frame: the border colour of the drawn result (not the default grey 0x2E).
    const QString frame = w.Preview()->ScrollArea()->styleSheet();
    EXPECT_TRUE(frame.contains("rgb(")) << frame.toStdString();
    EXPECT_FALSE(frame.contains("rgb(46, 46, 46)")) << frame.toStdString();
    const auto* dock = qobject_cast<const ZyrHistogramDockWidget*>(w.StandIn("m_pHistogramDock")->Widget());
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->HistogramLabel()->pixmap().size(), QSize(64, 48));
    EXPECT_NE(histogramAction->icon().pixmap(32, 28).toImage(), iconBefore);
    f.prompts.answers = {1};  // "Nein"
    w.newProject();
    EXPECT_EQ(histogramAction->icon().pixmap(32, 28).toImage(), iconBefore);
}
