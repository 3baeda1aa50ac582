// The animated viewers as dialogs, driven offscreen: sizes, settings that survive a restart,
// frames that stop when nothing moves and never read a picture a calculation is writing, mouse
// input through the scroll areas, the history browser over a real history folder, the variants
// browser over two uses, and the sequence player's controls.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "app/widgets/Sliders.h"
#include "engine/core/EngineState.h"
#include "views/AlgorithmBrowser.h"
#include "views/HistoryStore.h"
#include "views/HistoryView.h"
#include "views/PanoramaView.h"
#include "views/SequencePlayer.h"
#include "views/ViewerHosts.h"
#include "views/ViewerWidgets.h"
#include "ViewsTestSupport.h"

namespace {

const QSize kScreen(1920, 1080);

// A picture of w x h whose samples rise along x (RGB48).
std::vector<uint16_t> Ramp(int w, int h, int shift = 0) {
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) p[(size_t(y) * w + x) * 3 + c] = uint16_t((x * 600 + c * 9000 + shift) & 0xFFFF);
    return p;
}

class CFakePanoramaHost : public IPanoramaHost {
public:
    QString folder;
    std::vector<uint16_t> picture = Ramp(97, 61);
    int reads = 0;
    const uint16_t* CurrentImage(int* w, int* h) override {
        ++reads;
        *w = 97, *h = 61;
        return picture.data();
    }
    QString ProgramFolder() const override { return folder; }
};

TEST(PanoramaView, SizeInvertFlagsAcrossARestartAndSettledFramesSkipped) {
    ViewsApplication();
    QTemporaryDir dir;
    CFakePanoramaHost host;
    host.folder = dir.path() + "/";
    {
        ZyrPanoramaView view(host, nullptr, kScreen);
        EXPECT_EQ(view.ViewSize(), QSize(1696, 832));
        view.HorizontalInvertButton()->click();
        EXPECT_TRUE(view.State().invertHorizontal);
    }
    ZyrPanoramaView view(host, nullptr, QSize(640, 400));  // a small view keeps the test quick
    EXPECT_EQ(view.ViewSize(), QSize(544, 256));           // 575 x 287 rounded down to 32s
    view.show();
    EXPECT_TRUE(view.State().invertHorizontal);  // read back at the showing
    EXPECT_FALSE(view.State().invertVertical);
    EXPECT_TRUE(view.HorizontalInvertButton()->isChecked());
    ASSERT_NE(view.FrameTimer(), nullptr);
    const float interval = view.Pacer().Interval();
    EXPECT_TRUE(interval == 16.66f || interval == 33.33f || interval == 50.0f || interval == 66.66f || interval == 100.0f);
    EXPECT_EQ(view.FrameTimer()->interval(), int(interval));
    ASSERT_FALSE(view.Label()->pixmap().isNull());
    EXPECT_EQ(view.Label()->pixmap().size(), QSize(544, 256));

    // Left alone the drift stops and frames are skipped (at most 67 frames of 30 ms, fewer
    // at longer intervals).
    view.Pacer().SetInterval(30.0f);
    for (int i = 0; i < 80; ++i) view.calcView();
    const int drawn = view.FramesDrawn();
    view.calcView();
    EXPECT_EQ(view.FramesDrawn(), drawn);

    // A drag through the area (offset from the press point) moves it again and ends automatic.
    view.AutoButton()->click();
    EXPECT_TRUE(view.State().automatic);
    QWidget* viewport = view.Area()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(300, 150));
    QTest::mouseMove(viewport, QPoint(250, 150));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(250, 150));
    EXPECT_FALSE(view.State().automatic);
    EXPECT_FALSE(view.AutoButton()->isChecked());
    EXPECT_NE(view.State().yawSpeed, 0.0f);

    // While a calculation writes the picture no frame reads it.
    const int reads = host.reads;
    MP_UI_SetCalculationRunning(1);
    view.calcView();
    MP_UI_SetCalculationRunning(0);
    EXPECT_EQ(host.reads, reads);
    view.calcView();
    EXPECT_EQ(host.reads, reads + 1);

    view.done(0);
    EXPECT_EQ(view.FrameTimer(), nullptr);
}

class CFakeLook : public IViewerLook {};

std::vector<uint8_t> Tile(int w, int h, uint8_t value) { return std::vector<uint8_t>(size_t(w) * h * 3, value); }

TEST(AlgorithmBrowser, ViewSizesHoverChoiceAndTwoUsesWithFewerTiles) {
    ViewsApplication();
    CFakeLook look;
    EXPECT_EQ(ZyrAlgorithmBrowser(look, nullptr, kScreen).ViewSize(), QSize(1727, 863));
    ZyrAlgorithmBrowser browser(look, nullptr, QSize(1280, 500));
    EXPECT_EQ(browser.ViewSize(), QSize(959, 479));

    // First use: ten tiles, closed without a choice.
    std::vector<std::vector<uint8_t>> first;
    for (int i = 0; i < 10; ++i) {
        first.push_back(Tile(120, 80, uint8_t(20 * i)));
        browser.SetTileImage(first.back().data(), i, 120, 80);
    }
    browser.SetTileCount(10);
    browser.SetTileNames({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
    browser.show();
    browser.exitClicked();
    EXPECT_EQ(browser.ChosenTile(), -1);
    first.clear();  // the caller frees its pictures after the use

    // Second use: three tiles; the slots of the first use are empty, not dangling.
    std::vector<std::vector<uint8_t>> second;
    for (int i = 0; i < 3; ++i) {
        second.push_back(Tile(120, 80, uint8_t(60 + 60 * i)));
        browser.SetTileImage(second.back().data(), i, 120, 80);
    }
    browser.SetTileCount(3);
    for (int i = 3; i < 10; ++i) EXPECT_TRUE(browser.State().tiles[size_t(i)].image.isNull()) << i;
    browser.show();
    // 3 landscape tiles: a 2 x 2 grid; let the tiles grow to full size.
    browser.Pacer().SetInterval(50.0f);
    for (int f = 0; f < 40; ++f) browser.calcView();
    EXPECT_EQ(browser.State().columns, 2);
    EXPECT_EQ(browser.State().rows, 2);

    QWidget* viewport = browser.Area()->viewport();
    // Background (the empty fourth cell): no hover, a double click does nothing.
    const QPoint empty(959 * 3 / 4, 479 * 3 / 4);
    QTest::mouseMove(viewport, empty);
    browser.calcView();
    EXPECT_EQ(browser.State().hovered, -1);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, empty);
    EXPECT_TRUE(browser.isVisible());
    // The second tile's cell centre: (3/4 W, 1/4 H); a press and a release 5 px away is a drag.
    const QPoint tile1(959 * 3 / 4, 479 / 4);
    QTest::mouseMove(viewport, tile1);
    browser.calcView();
    EXPECT_EQ(browser.State().hovered, 1);
    QTest::mousePress(viewport, Qt::LeftButton, {}, tile1);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, tile1 + QPoint(5, 0));
    EXPECT_EQ(browser.ReferenceTile(), 0);
    QTest::mouseMove(viewport, tile1);
    browser.calcView();
    QTest::mousePress(viewport, Qt::LeftButton, {}, tile1);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, tile1 + QPoint(4, 4));
    EXPECT_EQ(browser.ReferenceTile(), 1);
    // The frame shows the tile's own pixels, drawn at its pixel size.
    EXPECT_EQ(qRed(browser.Frame().pixel(tile1.x(), tile1.y() + 30)), 120);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, tile1);
    EXPECT_EQ(browser.ChosenTile(), 1);
    EXPECT_FALSE(browser.isVisible());
    EXPECT_EQ(browser.FrameTimer(), nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(browser.State().tiles[size_t(i)].image.isNull());

    browser.show();
    browser.CloseForReset();
    EXPECT_EQ(browser.ChosenTile(), -2);
}

class CFakeHistoryHost : public IHistoryViewHost {
public:
    CHistoryStore* store = nullptr;
    bool confirm = true;
    int cleared = 0;
    QString HistoryFolder() const override { return store->GetHistoryFolder(); }
    void CreateHistoryLists(QStringList* projects, QStringList* images) override {
        store->CreateHistoryLists(projects, images, true, true);
    }
    bool ConfirmClear(QWidget*) override { return confirm; }
    void ClearHistory() override {
        ++cleared;
        store->ClearHistory();
    }
};

struct HistoryViewFixture : ::testing::Test {
    QTemporaryDir dir;
    CPngThumbnailWriter writer;
    std::unique_ptr<CHistoryStore> store;
    CFakeHistoryHost host;
    std::vector<uint16_t> image = Ramp(97, 61);

    void SetUp() override {
        ViewsApplication();
        MP_UI_SetBatchMode(0);
        MP_UI_SetHistoryReady(1);
        store = std::make_unique<CHistoryStore>(dir.path() + "/History/", writer);
        host.store = store.get();
    }
    void AddPictures(const QStringList& names) {
        SHistorySeries s;
        for (const QString& name : names) {
            QFile f(dir.path() + "/" + name);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
            s.pictures.push_back({f.fileName(), false});
        }
        s.hasMaster = true;
        s.masterWidth = 97, s.masterHeight = 61;
        s.image = image.data(), s.width = 97, s.height = 61;
        store->AddHistoryEntry(false, QString(), &s);
    }
};

TEST_F(HistoryViewFixture, EmptyHistoryShowsTheNoticeWithoutCircle) {
    ZyrHistoryView view(host, nullptr, kScreen);
    EXPECT_EQ(view.ViewSize(), QSize(1727, 863));
    view.show();
    EXPECT_EQ(view.ImagesButton()->text(), "Bilder (0)");
    EXPECT_EQ(view.ProjectsButton()->text(), "Projekte (0)");
    const QImage& frame = view.Frame();
    // The bar line at trunc(0.98 * 863) = 845 is drawn at half opacity; no circle around it.
    const QRgb onLine = frame.pixel(863, 845), belowLine = frame.pixel(863, 847);
    EXPECT_GT(qRed(onLine), qRed(belowLine));
    EXPECT_EQ(frame.pixel(100, 847), belowLine);
    // The notice is white text in the middle band.
    int bright = 0;
    for (int y = int(0.45 * 863); y < int(0.55 * 863); ++y)
        for (int x = 0; x < 1727; x += 2) bright += qRed(frame.pixel(x, y)) > 200;
    EXPECT_GT(bright, 50);
    view.done(0);
}

TEST_F(HistoryViewFixture, SearchBrowseDoubleClickAndClear) {
    AddPictures({"beach.png"});
    AddPictures({"forest.png", "Beach2.png"});
    AddPictures({"city.png"});
    ZyrHistoryView view(host, nullptr, QSize(1280, 1024));  // 1151 x 575
    view.show();
    EXPECT_EQ(view.ImagesButton()->text(), "Bilder (3)");
    view.SearchField()->setText("BEACH");
    EXPECT_EQ(view.ImagesButton()->text(), "Bilder (2)");
    view.SearchField()->setText("");
    // The position stayed on the newer of the two found; move to the newest, let it settle and
    // find it under the mouse in the centre of the row.
    EXPECT_FLOAT_EQ(view.State().Shown().target, 1.0f);
    view.toEnd();
    view.Pacer().SetInterval(100.0f);
    for (int i = 0; i < 40; ++i) view.calcView();
    QWidget* viewport = view.Area()->viewport();
    // Background above the row: a double click does nothing.
    QTest::mouseMove(viewport, QPoint(575, 20));
    view.calcView();
    EXPECT_TRUE(view.EntryUnderMouse().isEmpty());
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(575, 20));
    EXPECT_TRUE(view.isVisible());
    EXPECT_TRUE(view.GetChosenEntry().isEmpty());
    // The centre thumbnail's bottom is at y = 287 + 0.15 * 575 = 373; its middle above that.
    QTest::mouseMove(viewport, QPoint(575, 300));
    view.calcView();
    ASSERT_FALSE(view.EntryUnderMouse().isEmpty());
    EXPECT_TRUE(view.EntryUnderMouse().endsWith("hist_000000003.ini")) << view.EntryUnderMouse().toStdString();
    // Keys move the target; the automatic sweep is switched off by a press in the band.
    view.toStart();
    EXPECT_FLOAT_EQ(view.State().Shown().target, 0.0f);
    view.AutoButton()->setChecked(true);
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(1150, 570));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(1150, 570));
    EXPECT_FALSE(view.AutoButton()->isChecked());
    EXPECT_NEAR(view.State().Shown().target, 1150.0 / 1151.0 * 2.0, 1e-4);
    for (int i = 0; i < 40; ++i) view.calcView();
    QTest::mouseMove(viewport, QPoint(575, 300));
    view.calcView();
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(575, 300));
    EXPECT_FALSE(view.isVisible());
    EXPECT_TRUE(view.GetChosenEntry().endsWith("hist_000000003.ini"));
    EXPECT_EQ(view.FrameTimer(), nullptr);

    // The cache keeps the thumbnails; clearing the history empties folder and cache.
    EXPECT_GE(view.FindCachedThumbnail(ZyrHistoryView::ThumbnailFile(view.GetChosenEntry())), 0);
    view.show();
    EXPECT_TRUE(view.GetChosenEntry().isEmpty());  // emptied at every showing
    host.confirm = false;
    view.clearClicked();
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(host.cleared, 0);
    host.confirm = true;
    view.clearClicked();
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(host.cleared, 1);
    EXPECT_EQ(view.FindCachedThumbnail(ZyrHistoryView::ThumbnailFile(dir.path() + "/History/hist_000000003.ini")), -1);
}

TEST_F(HistoryViewFixture, DragLeftMovesTowardsNewerEntriesAndTheWheelDoesNothing) {
    for (int i = 0; i < 4; ++i) AddPictures({QString("p%1.png").arg(i)});
    ZyrHistoryView view(host, nullptr, QSize(1280, 1024));
    view.show();
    view.toStart();
    view.AutoButton()->setChecked(true);
    QWidget* viewport = view.Area()->viewport();
    // Each movement reports the step since the previous one: 350 pixels to the left in two
    // steps is 1.25 entries towards the newer end, and switches the automatic sweep off.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(700, 200));
    QTest::mouseMove(viewport, QPoint(500, 200));
    QTest::mouseMove(viewport, QPoint(350, 200));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(350, 200));
    EXPECT_FALSE(view.AutoButton()->isChecked());
    EXPECT_FLOAT_EQ(view.State().Shown().target, 1.25f);
    QWheelEvent wheel(QPointF(300, 200), viewport->mapToGlobal(QPointF(300, 200)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSignalSpy zoom(view.Area(), &historyviewQScrollArea::wheelZoom);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_EQ(zoom.count(), 1);
    EXPECT_FLOAT_EQ(view.State().Shown().target, 1.25f);
    EXPECT_EQ(view.Area()->verticalScrollBar()->value(), 0);
    view.done(0);
}

class CFakeSequence : public ISequenceSource {
public:
    int count = 2;
    std::vector<std::vector<uint16_t>> images, maps;
    std::vector<std::vector<int16_t>> details;
    CFakeSequence() {
        for (int i = 0; i < 3; ++i) {
            images.push_back(Ramp(97, 61, i * 20000));
            maps.emplace_back(size_t(97) * 61, 40000);
            details.emplace_back(size_t(97) * 61, 0);
        }
    }
    int ExposureCount() const override { return count; }
    int Width() const override { return 97; }
    int Height() const override { return 61; }
    const uint16_t* Image(int i) const override { return images[size_t(i)].data(); }
    const uint16_t* Map(int i) const override { return maps[size_t(i)].data(); }
    const int16_t* DetailMap(int i) const override { return details[size_t(i)].data(); }
    QString FileName(int i) const override { return QString("/x/picture%1.png").arg(i); }
};

TEST(SequencePlayer, OnePictureDrawsNothingTwoPlayAndDefaultsDisableTheirButton) {
    ViewsApplication();
    CFakeSequence source;
    source.count = 1;
    CSequencePlayer player(source, nullptr, QSize(1000, 800));
    EXPECT_EQ(player.size(), QSize(800, 640));
    player.show();
    EXPECT_EQ(player.ImageLabel()->Builds(), 0);
    EXPECT_TRUE(player.ImageLabel()->pixmap().isNull());
    EXPECT_TRUE(player.TimelineLabel()->pixmap().isNull());
    player.OnTimer();
    EXPECT_EQ(player.ImageLabel()->Builds(), 0);
    player.hide();

    source.count = 2;
    player.show();
    EXPECT_GT(player.ImageLabel()->Builds(), 0);
    EXPECT_FALSE(player.TimelineLabel()->pixmap().isNull());
    EXPECT_TRUE(player.Timer()->isActive());
    EXPECT_FLOAT_EQ(player.Model().state.m_fSpeed, 0.8f);
    EXPECT_FALSE(player.BottomControls()->DefaultButton()->isEnabled());
    EXPECT_TRUE(player.ModeButton(0)->isChecked());

    // A mode change away from the defaults enables the button; the defaults disable it again.
    player.OnModeChanged(1);
    EXPECT_TRUE(player.ModeButton(1)->isChecked());
    EXPECT_TRUE(player.BottomControls()->DefaultButton()->isEnabled());
    player.BottomControls()->DefaultButton()->click();
    EXPECT_FALSE(player.BottomControls()->DefaultButton()->isEnabled());
    EXPECT_EQ(player.Model().state.m_iMode, 0);

    // The timeline press sets the position; playing advances it on the timer.
    player.OnSequencePosRel(0.5f);
    EXPECT_FLOAT_EQ(player.Model().state.m_fPosition, 0.5f);
    player.PlayButton()->click();
    EXPECT_TRUE(player.Model().playing);
    QTRY_VERIFY_WITH_TIMEOUT(player.Model().state.m_fPosition != 0.5f, 2000);
    player.BottomControls()->CloseButton()->click();
    EXPECT_FALSE(player.isVisible());
    EXPECT_FALSE(player.Timer()->isActive());
    player.ResetState();
    EXPECT_FLOAT_EQ(player.Model().state.m_fSpeed, 0.0f);
}

TEST(SequencePlayer, TheStripSpreadsEveryPictureOfALongerSeries) {
    // Five uniform pictures, picture i with red 0x1000 (i + 1); the blend switched off, so the
    // strip shows picture trunc(5 o / W) at thumbnail column o: picture 1 at the left end and
    // picture 5 at the right end, where o = W - Tw and Tw is at most a fifth of W.
    ViewsApplication();
    CFakeSequence source;
    source.count = 5;
    source.images.clear();
    for (int i = 0; i < 5; ++i) {
        std::vector<uint16_t> picture(size_t(97) * 61 * 3);
        for (size_t k = 0; k < picture.size(); k += 3)
            picture[k] = uint16_t(0x1000 * (i + 1)), picture[k + 1] = 0x8000, picture[k + 2] = 0x2000;
        source.images.push_back(picture);
        if (i >= 3) {
            source.maps.emplace_back(size_t(97) * 61, 40000);
            source.details.emplace_back(size_t(97) * 61, 0);
        }
    }
    CSequencePlayer player(source, nullptr, QSize(1000, 800));
    player.show();
    player.TopControls()->BlendButton()->setChecked(false);
    EXPECT_FALSE(player.Model().state.m_bImageBlend);
    player.TimelineLabel()->UpdateTimeline();
    const QImage strip = player.TimelineLabel()->pixmap().toImage();
    ASSERT_FALSE(strip.isNull());
    const int W = strip.width(), H = strip.height();
    ASSERT_LE(int(float(H) * 97.0f / 61.0f), W / 5);
    EXPECT_EQ(strip.pixel(0, H / 2), 0xFF108020u);
    EXPECT_EQ(strip.pixel(W - 1, H / 2), 0xFF508020u);
    player.hide();
}

}  // namespace
