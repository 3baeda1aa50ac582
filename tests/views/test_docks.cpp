// The histogram, information and EXIF docks driven offscreen; the EXIF dock on real JPEG files
// whose metadata exiv2 writes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <exiv2/exiv2.hpp>
#include <atomic>
#include <memory>

#include "ViewsTestSupport.h"
#include "app/Collapsible.h"
#include "model/Exposure.h"
#include "views/ExifDock.h"
#include "views/HistogramDock.h"
#include "views/InfoDock.h"

namespace {

// A 16 x 16 JPEG with the EXIF entries given ("Exif.Image.Make" = "..."), and a comment.
QString WriteJpeg(const QString& folder, const QString& name,
                  const std::vector<std::pair<const char*, const char*>>& entries,
                  const char* comment = nullptr) {
    const QString path = folder + "/" + name;
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(qRgb(90, 120, 150));
    EXPECT_TRUE(image.save(path, "JPEG"));
    auto file = Exiv2::ImageFactory::open(path.toStdString());
    file->readMetadata();
    Exiv2::ExifData exif;
    for (const auto& [key, value] : entries) exif[key] = std::string(value);
    file->setExifData(exif);
    if (comment) file->setComment(comment);
    file->writeMetadata();
    return path;
}

int VisibleSections(const ZyrExifDockwidget& dock) {
    int n = 0;
    for (int k = 0; k < ZyrExifDockwidget::kSections; ++k) n += !dock.Section(k)->isHidden();
    return n;
}

const std::vector<std::pair<const char*, const char*>> kCameraEntries = {
    {"Exif.Image.Make", "Quietra Test"},
    {"Exif.Image.Model", "Cam <1>"},
    {"Exif.Photo.ExposureTime", "1/250"},
    {"Exif.Photo.FNumber", "28/10"},
};

}  // namespace

TEST(HistogramDock, OneRequestPerToggleNoneAtStartAndLabelPresses) {
    ViewsApplication();
    ZyrHistogramDockWidget dock("Zyr-Histogramm");
    QSignalSpy update(&dock, &ZyrHistogramDockWidget::updateHistogram);
    QSignalSpy show(&dock, &ZyrHistogramDockWidget::showHistogram);
    QSignalSpy closed(&dock, &ZyrHistogramDockWidget::closeClicked);
    dock.show();
    EXPECT_EQ(update.size(), 0);
    EXPECT_TRUE(dock.IsLuminanceChecked() && dock.IsRedChecked() && dock.IsGreenChecked() &&
                dock.IsBlueChecked());
    EXPECT_FALSE(dock.IsCumulativeChecked());
    int expected = 0;
    for (QCheckBox* box : {dock.LuminanceBox(), dock.RedBox(), dock.GreenBox(), dock.BlueBox(),
                           dock.CumulativeBox()}) {
        box->click();
        EXPECT_EQ(update.size(), ++expected) << box->text().toStdString();
    }
    EXPECT_FALSE(dock.IsLuminanceChecked());
    EXPECT_TRUE(dock.IsCumulativeChecked());
    EXPECT_EQ(dock.HistogramLabel()->size(), QSize(270, 160));
    QTest::mousePress(dock.HistogramLabel(), Qt::RightButton);
    QTest::mousePress(dock.HistogramLabel(), Qt::LeftButton);
    EXPECT_EQ(show.size(), 2);
    QTest::mousePress(dock.ContentWidget(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(show.size(), 2);
    dock.close();
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(dock.isVisible());
}

TEST(InfoDock, SideDocksKeep282PixelsBandsKeep188) {
    ViewsApplication();
    QMainWindow window;
    window.setCentralWidget(new QWidget(&window));
    window.resize(900, 700);
    auto* dock = new ZyrInfoDockWidget("Informationen", &window);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
    dock->SetSizeConstrained(false);
    EXPECT_EQ(dock->maximumWidth(), QWIDGETSIZE_MAX);  // the base's 282 is lifted at once
    dock->SetSizeConstrained(true);  // hidden: nothing changes until shown
    EXPECT_EQ(dock->maximumWidth(), QWIDGETSIZE_MAX);
    window.show();
    dock->show();
    EXPECT_EQ(dock->minimumWidth(), 282);
    EXPECT_EQ(dock->maximumWidth(), 282);
    EXPECT_EQ(dock->minimumHeight(), 200);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    dock->show();
    EXPECT_EQ(dock->minimumHeight(), 188);
    EXPECT_EQ(dock->maximumHeight(), 188);
    EXPECT_EQ(dock->maximumWidth(), QWIDGETSIZE_MAX);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->hide();
    dock->show();
    EXPECT_EQ(dock->maximumWidth(), 282);
    EXPECT_EQ(dock->maximumHeight(), QWIDGETSIZE_MAX);
    dock->SetSizeConstrained(false);
    EXPECT_EQ(dock->minimumWidth(), 1);
    EXPECT_EQ(dock->maximumWidth(), QWIDGETSIZE_MAX);
    EXPECT_EQ(dock->sizeHint(), QSize(1, 1));
}

TEST(InfoDock, StartModeHidesScrollBarsAndCentresTheText) {
    ViewsApplication();
    ZyrInfoDockWidget dock{QString()};
    dock.SetSizeConstrained(false);
    dock.SetStartMode(true);
    QString text;
    for (int i = 0; i < 200; ++i) text += QStringLiteral("<p>Zeile %1 mit etwas Text</p>").arg(i);
    dock.SetInfoText(text);
    dock.SetInfoText(text);  // replaced, not appended
    EXPECT_EQ(dock.Browser()->toPlainText().count("Zeile 199"), 1);
    dock.resize(400, 300);
    dock.show();
    dock.resize(420, 310);
    QScrollBar* v = dock.Browser()->verticalScrollBar();
    EXPECT_EQ(dock.Browser()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(dock.Browser()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    ASSERT_GT(v->maximum(), 0);
    EXPECT_EQ(v->value(), v->maximum() / 2);
    EXPECT_EQ(dock.ContentWidget()->size(), QSize(410, 300));
    EXPECT_EQ(dock.Browser()->size(), QSize(410, 302));
    EXPECT_TRUE(dock.GetInfoText().contains("Zeile 17"));
}

TEST(ExifDock, RealJpegsGiveOneSectionPerGroup) {
    ViewsApplication();
    QTemporaryDir dir;
    const QString camera = WriteJpeg(dir.path(), "camera.jpg", kCameraEntries);
    const QString comment = WriteJpeg(dir.path(), "comment.jpg", {}, "nur ein Kommentar");
    ZyrExifDockwidget dock("Exif-Informationen");
    CExposure a, b;
    a.SetFilePath(camera);
    b.SetFilePath(comment);
    dock.SetExposure(&a);
    EXPECT_EQ(VisibleSections(dock), 2);
    EXPECT_FALSE(dock.Section(0)->isHidden());
    EXPECT_FALSE(dock.Section(1)->isHidden());
    EXPECT_EQ(dock.windowTitle(), "Exif-Informationen: camera.jpg");
    // The model escapes the values: the camera's "<1>" is text, not markup.
    EXPECT_TRUE(dock.Browser(0)->toPlainText().contains("Cam <1>"));
    dock.SetExposure(&b);
    EXPECT_EQ(VisibleSections(dock), 0);
    EXPECT_EQ(dock.windowTitle(), "Exif-Informationen: comment.jpg");
}

// A picture without read metadata is read on a worker; the dock shows it when it arrives. Asked
// for another picture meanwhile, the newer request wins: the older read never shows, and a
// reset drops a read still on its way. A picture whose metadata are read shows at once.
TEST(ExifDock, WorkerReadsShowTheNewestPictureOnly) {
    ViewsApplication();
    QTemporaryDir dir;
    const QString oldPath = WriteJpeg(dir.path(), "old.jpg", {{"Exif.Image.Make", "Alte Kamera"}});
    const QString newPath = WriteJpeg(dir.path(), "new.jpg", {{"Exif.Image.Make", "Neue Kamera"}});
    ZyrExifDockwidget dock("Exif-Informationen");
    QStringList titles;
    QObject::connect(&dock, &QWidget::windowTitleChanged, [&](const QString& t) { titles << t; });
    auto waitForRead = [&] {
        for (int i = 0; i < 500 && dock.ReadPending(); ++i) QTest::qWait(5);
        return !dock.ReadPending();
    };
    CExposure older, newer;
    older.SetFilePath(oldPath);
    newer.SetFilePath(newPath);
    QStringList arrived;
    auto record = [&](const QString& path, const CExposure& read) { arrived << path + "=" + read.m_sMake; };
    dock.RequestExposure(&older, record);
    dock.RequestExposure(&newer, record);
    EXPECT_EQ(dock.windowTitle(), "Exif-Informationen: new.jpg");
    titles.clear();
    EXPECT_FALSE(older.m_bMetadataLoaded);  // the pictures themselves are not read here
    EXPECT_FALSE(newer.m_bMetadataLoaded);
    ASSERT_TRUE(waitForRead());
    // Every read done and delivered: the older one too, however the two were ordered.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(arrived, QStringList{newPath + "=Neue Kamera"});
    EXPECT_EQ(dock.windowTitle(), "Exif-Informationen: new.jpg");
    EXPECT_TRUE(dock.Browser(0)->toPlainText().contains("Neue Kamera"));
    for (const QString& t : titles) EXPECT_FALSE(t.contains("old.jpg")) << t.toStdString();

    // A reset while a read is on its way: nothing arrives, the new picture's title stays.
    CExposure third;
    third.SetFilePath(oldPath);
    dock.RequestExposure(&third, record);
    EXPECT_EQ(dock.windowTitle(), "Exif-Informationen: old.jpg");
    EXPECT_EQ(VisibleSections(dock), 0);  // the tables of new.jpg no longer show
    dock.Reset();
    EXPECT_FALSE(dock.ReadPending());
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(arrived.size(), 1);
    EXPECT_EQ(VisibleSections(dock), 0);

    // Read metadata show at once, with no read.
    newer.GetMetadata();
    dock.RequestExposure(&newer, record);
    EXPECT_FALSE(dock.ReadPending());
    EXPECT_TRUE(dock.Browser(0)->toPlainText().contains("Neue Kamera"));
    EXPECT_EQ(arrived.size(), 1);
}

// Two pictures read at the same time on two threads each get their own values: the library's
// tag-to-text conversion writes one shared buffer.
TEST(ExifDock, ReadsOnTwoThreadsKeepTheirOwnValues) {
    ViewsApplication();
    QTemporaryDir dir;
    const QString paths[2] = {WriteJpeg(dir.path(), "a.jpg", {{"Exif.Image.Make", "Alte Kamera"}}),
                              WriteJpeg(dir.path(), "b.jpg", {{"Exif.Image.Make", "Neue Kamera"}})};
    const QString makes[2] = {"Alte Kamera", "Neue Kamera"};
    std::atomic<int> wrong{0};
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (int task = 0; task < 4; ++task)
        pool.start([&, task] {
            for (int round = 0; round < 25; ++round) {
                const int k = (task + round) & 1;
                CExposure read;
                read.SetFilePath(paths[k]);
                read.GetMetadata();
                if (read.m_sMake != makes[k] || !read.m_MetadataTables[1].contains(makes[k])) ++wrong;
            }
        });
    pool.waitForDone();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(ExifDock, SectionHeightsFollowRowsAndOpenState) {
    ViewsApplication();
    ZyrExifDockwidget dock("Exif-Informationen");
    dock.show();
    QString table = "<table>";
    for (int i = 0; i < 10; ++i) table += "<TR><TD>k</TD><TD>v</TD></TR>";
    table += "</table>";
    dock.SetMetadata("x.jpg", {{1, "Exif - main info"}, {2, "Exif - advanced info"}},
                     {{1, table}, {2, "<table><TR><TD>a</TD></TR></table>"}});
    EXPECT_EQ(dock.Section(0)->height(), 237);
    EXPECT_EQ(dock.Section(1)->height(), 84);  // 17 + 67
    EXPECT_EQ(dock.ContentWidget()->height(), 237 + 84 + 50);
    dock.Section(0)->SetOpened(false);  // re-sizes at once
    EXPECT_EQ(dock.Section(0)->height(), 50);
    EXPECT_EQ(dock.ContentWidget()->height(), 50 + 84 + 50);
    EXPECT_EQ(dock.ContentWidget()->width(), 600);
    dock.Section(3)->SetOpened(true);
    dock.ResetSections();
    EXPECT_TRUE(dock.Section(0)->IsOpened());
    EXPECT_TRUE(dock.Section(1)->IsOpened());
    EXPECT_FALSE(dock.Section(3)->IsOpened());
}

TEST(ExifDock, GpsLinkOfTheMasterWithSignsAndNothingWithoutIt) {
    ViewsApplication();
    QTemporaryDir dir;
    std::vector<std::pair<const char*, const char*>> entries = kCameraEntries;
    entries.insert(entries.end(), {{"Exif.GPSInfo.GPSLatitudeRef", "S"},
                                   {"Exif.GPSInfo.GPSLatitude", "33/1 51/1 5400/100"},
                                   {"Exif.GPSInfo.GPSLongitudeRef", "W"},
                                   {"Exif.GPSInfo.GPSLongitude", "151/1 12/1 3000/100"}});
    const QString gpsPath = WriteJpeg(dir.path(), "gps.jpg", entries);
    const QString plainPath = WriteJpeg(dir.path(), "plain.jpg", kCameraEntries);
    auto master = std::make_unique<CExposure>();
    master->SetFilePath(gpsPath);
    CExposure plain;
    plain.SetFilePath(plainPath);

    ZyrExifDockwidget dock("Exif-Informationen");
    CExposure* current = master.get();
    dock.SetMasterGps([&current]() -> std::optional<SGpsPosition> {
        if (!current) return std::nullopt;
        return SGpsPosition::Of(*current);
    });
    dock.SetMapBaseAddress("https://map.example/");
    QStringList opened;
    dock.SetUrlOpener([&opened](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    dock.SetExposure(master.get());
    EXPECT_EQ(VisibleSections(dock), 3);  // main, advanced, GPS
    dock.show();
    EXPECT_FALSE(dock.GpsButton()->isHidden());
    // Another picture without GPS shown by a thumbnail click leaves the button as it is.
    dock.SetExposure(&plain);
    EXPECT_FALSE(dock.GpsButton()->isHidden());
    dock.GpsButton()->click();
    ASSERT_EQ(opened.size(), 1);
    // 33 deg 51' 54" S, 151 deg 12' 30" W; the model keeps single precision (about 1e-5).
    const QString link = opened[0];
    ASSERT_TRUE(link.startsWith("https://map.example/#map=17/-")) << link.toStdString();
    const QStringList parts = link.mid(QString("https://map.example/#map=17/").size()).split('/');
    ASSERT_EQ(parts.size(), 2);
    EXPECT_NEAR(parts[0].toDouble(), -33.865, 1e-5);
    EXPECT_NEAR(parts[1].toDouble(), -151.2083333, 1e-5);
    // A master without GPS hides the button when the dock is shown.
    current = &plain;
    dock.hide();
    dock.show();
    EXPECT_TRUE(dock.GpsButton()->isHidden());
    // The project is reset: the master is gone, the dock keeps its own copy of the shown maps,
    // and a click opens nothing.
    dock.SetExposure(master.get());
    master.reset();
    current = nullptr;
    dock.resizeContent();
    dock.gpsButtonClicked();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(VisibleSections(dock), 3);
    EXPECT_TRUE(dock.Browser(2)->toPlainText().contains("GPSLatitude"));
}
