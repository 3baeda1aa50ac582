// The central preview driven offscreen: zoom, fit, drag, swap, navigator, status line,
// magnifier and the refresh button, with a fake main window behind it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>
#include <map>
#include <memory>

#include "ViewsTestSupport.h"
#include "app/widgets/ZyrSlider.h"
#include "engine/core/EngineState.h"
#include "views/PreviewLabel.h"
#include "views/PreviewWidget.h"
#include "views/ViewMath.h"

namespace {

// A preview whose scroll area is exactly area (the frame included).
struct SPreviewFixture {
    QApplication* app = ViewsApplication();  // before the host's pixmaps
    CFakePreviewHost host;
    CFakeRadar radar;
    QWidget window;
    QToolBar* toolBar;
    ZyrImagePreview* preview;

    explicit SPreviewFixture(QSize area = QSize(120, 70)) {
        auto* layout = new QVBoxLayout(&window);
        toolBar = new QToolBar(&window);
        layout->addWidget(toolBar);
        preview = new ZyrImagePreview(&host, toolBar, &window);
        layout->addWidget(preview);
        preview->ScrollArea()->setFixedSize(area);
        preview->SetRadarView(&radar);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QScrollBar* H() const { return preview->ScrollArea()->horizontalScrollBar(); }
    QScrollBar* V() const { return preview->ScrollArea()->verticalScrollBar(); }
    QWidget* Viewport() const { return preview->ScrollArea()->viewport(); }
    _QPreviewLabel* Label() const { return preview->Label(); }
    void SetZoom(int zoom) {
        preview->ZoomSlider()->setValueSilent(zoom);
        preview->sliderValueUpdated();
    }
    // A mouse event on the scroll area's viewport (presses over the label end there).
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), QPointF(Viewport()->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(Viewport(), &e);
    }
};

}  // namespace

TEST(ImagePreview, ZoomButtonsAndSliderResizeTheLabelAndUncheckFit) {
    SPreviewFixture f;
    f.preview->SetPreviewPixmap(PositionPixmap(200, 100));
    EXPECT_EQ(f.preview->Zoom(), 100);
    EXPECT_EQ(f.Label()->size(), QSize(200, 100));
    struct Step { void (ZyrImagePreview::*slot)(); int zoom; };
    const Step steps[] = {{&ZyrImagePreview::zoomOutClicked, 75}, {&ZyrImagePreview::zoomOutClicked, 50},
                          {&ZyrImagePreview::zoomInClicked, 75}, {&ZyrImagePreview::actualSizeClicked, 100},
                          {&ZyrImagePreview::zoomInClicked, 125}};
    for (const Step& s : steps) {
        f.preview->FitButton()->setChecked(true);
        (f.preview->*s.slot)();
        EXPECT_EQ(f.preview->Zoom(), s.zoom);
        EXPECT_FALSE(f.preview->IsFitChecked());
        EXPECT_EQ(f.Label()->size(), QSize(200 * s.zoom / 100, 100 * s.zoom / 100)) << s.zoom;
    }
}

TEST(ImagePreview, FitButtonFitsWithOnePercentToSpare) {
    // 600 x 400 in 120 x 70: the height binds, 0.175 x 99 = 17.325 -> 17 %.
    SPreviewFixture f(QSize(120, 70));
    f.preview->SetPreviewPixmap(PositionPixmap(600, 400));
    f.preview->FitButton()->click();
    EXPECT_TRUE(f.preview->IsFitChecked());
    EXPECT_EQ(f.preview->Zoom(), 17);
    EXPECT_EQ(f.Label()->size(), QSize(102, 68));
    // While fit is on, a resized area fits again; after a zoom step it does not.
    f.preview->ScrollArea()->setFixedSize(240, 140);
    EXPECT_EQ(f.preview->Zoom(), 34);
    f.preview->zoomInClicked();
    f.preview->ScrollArea()->setFixedSize(120, 70);
    EXPECT_EQ(f.preview->Zoom(), 50);
    // Without a pixmap there is nothing to fit.
    f.preview->ClearPreview();
    f.preview->fitToScreenClicked();
    EXPECT_EQ(f.preview->Zoom(), 100);
}

TEST(ImagePreview, WheelStepsUncheckFitAndMoveTheMagnifierView) {
    SPreviewFixture f;
    f.host.series = SPreviewSeries{"/p/a.png", "", 400, 200, 200, 100};
    f.preview->SetPreviewPixmap(PositionPixmap(200, 100));
    struct Case { int from, delta, to; };
    const Case cases[] = {{10, -120, 9}, {5, -120, 5}, {5, 120, 6}, {100, 120, 110}, {100, 0, 100}};
    for (const Case& c : cases) {
        f.SetZoom(c.from);
        f.preview->FitButton()->setChecked(true);
        f.radar.calls.clear();
        f.preview->wheelZoom(c.delta, QPoint(99, 49));
        EXPECT_EQ(f.preview->Zoom(), c.to) << c.from << " " << c.delta;
        EXPECT_FALSE(f.preview->IsFitChecked());
        ASSERT_EQ(f.radar.calls.size(), 1u);
        EXPECT_FLOAT_EQ(float(f.radar.calls[0].x()), 0.4975f);
        EXPECT_FLOAT_EQ(float(f.radar.calls[0].y()), 0.495f);
    }
    // A real wheel turn over the label: one notch down from 100, the view does not scroll.
    f.SetZoom(100);
    f.H()->setValue(30);
    QWheelEvent wheel(QPointF(10, 10), QPointF(f.Label()->mapToGlobal(QPoint(10, 10))), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f.Label(), &wheel);
    EXPECT_EQ(f.preview->Zoom(), 90);
    EXPECT_TRUE(wheel.isAccepted());
}

TEST(ImagePreview, NewPixmapOfTheSameSizeKeepsTheViewAnotherSizeCentres) {
    SPreviewFixture f;
    f.preview->SetPreviewPixmap(PositionPixmap(400, 300));
    const int hmax = f.H()->maximum(), vmax = f.V()->maximum();
    ASSERT_GT(hmax, 0);
    ASSERT_GT(vmax, 0);
    EXPECT_EQ(f.H()->value(), hmax / 2);  // a first pixmap is centred
    f.H()->setValue(50);
    f.V()->setValue(20);
    f.preview->SetPreviewPixmap(PositionPixmap(400, 300));
    EXPECT_EQ(f.H()->value(), 50);
    EXPECT_EQ(f.V()->value(), 20);
    f.preview->SetPreviewPixmap(PositionPixmap(500, 300));
    EXPECT_EQ(f.H()->value(), f.H()->maximum() / 2);
    EXPECT_EQ(f.V()->value(), f.V()->maximum() / 2);
    EXPECT_FALSE(f.preview->IsFitOnceSet());
}

TEST(ImagePreview, DragScrollsDoubleClickSwitchesAndRightButtonSwaps) {
    SPreviewFixture f;
    f.host.source = PositionPixmap(400, 300);
    f.host.result = PositionPixmap(400, 300);
    f.preview->SetPreviewPixmap(f.host.result);
    f.H()->setValue(100);
    f.V()->setValue(100);
    // The picture follows the hand: dragging right and down by (30, 20) scrolls back.
    f.Mouse(QEvent::MouseButtonPress, QPoint(60, 30), Qt::LeftButton, Qt::LeftButton);
    f.Mouse(QEvent::MouseMove, QPoint(90, 50), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(f.H()->value(), 70);
    EXPECT_EQ(f.V()->value(), 80);
    f.Mouse(QEvent::MouseButtonRelease, QPoint(90, 50), Qt::LeftButton, Qt::NoButton);
    // The right button shows the source while held; the same size keeps the scroll values.
    f.Mouse(QEvent::MouseButtonPress, QPoint(60, 30), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(f.Label()->pixmap().cacheKey(), f.host.source.cacheKey());
    EXPECT_EQ(f.H()->value(), 70);
    f.Mouse(QEvent::MouseButtonRelease, QPoint(60, 30), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(f.Label()->pixmap().cacheKey(), f.host.result.cacheKey());
    EXPECT_EQ(f.H()->value(), 70);
    EXPECT_EQ(f.V()->value(), 80);
    // Double clicks switch between fit and 1:1.
    f.Mouse(QEvent::MouseButtonDblClick, QPoint(60, 30), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(f.preview->IsFitChecked());
    EXPECT_EQ(f.preview->Zoom(), 23);  // the height binds: 70/300 x 99 = 23.1
    f.Mouse(QEvent::MouseButtonDblClick, QPoint(60, 30), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(f.preview->IsFitChecked());
    EXPECT_EQ(f.preview->Zoom(), 100);
}

TEST(ImagePreview, NavigatorOnlyOverALargePictureAndAfterFivePixelsForOtherButtons) {
    // 600 x 400 at 100 % in 200 x 150: navigator 60 x 45 before the aspect fit, 60 x 40 after.
    SPreviewFixture f(QSize(200, 150));
    f.preview->SetPreviewPixmap(PositionPixmap(600, 400));
    auto drawn = [&] {
        f.Label()->repaint();
        return f.Label()->NavigatorDrawn();
    };
    EXPECT_FALSE(drawn());
    f.Mouse(QEvent::MouseButtonPress, QPoint(100, 70), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(drawn());
    EXPECT_EQ(f.Label()->NavigatorRect().size(), QSize(60, 40));
    f.Mouse(QEvent::MouseButtonRelease, QPoint(100, 70), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(drawn());
    f.Mouse(QEvent::MouseButtonPress, QPoint(100, 70), Qt::RightButton, Qt::RightButton);
    EXPECT_FALSE(drawn());
    f.Mouse(QEvent::MouseMove, QPoint(104, 70), Qt::NoButton, Qt::RightButton);  // 16
    EXPECT_FALSE(drawn());
    f.Mouse(QEvent::MouseMove, QPoint(103, 74), Qt::NoButton, Qt::RightButton);  // 9 + 16 = 25
    EXPECT_TRUE(drawn());
    f.Mouse(QEvent::MouseMove, QPoint(101, 70), Qt::NoButton, Qt::RightButton);  // stays
    EXPECT_TRUE(drawn());
    f.Mouse(QEvent::MouseButtonRelease, QPoint(101, 70), Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(drawn());
    // Fitted, the picture is never larger than the view: no navigator even on a left press.
    f.preview->FitToScreen();
    f.Mouse(QEvent::MouseButtonPress, QPoint(100, 70), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(drawn());
    f.Mouse(QEvent::MouseButtonRelease, QPoint(100, 70), Qt::LeftButton, Qt::NoButton);
}

TEST(ImagePreview, StatusLineTellsFileSizePositionAndColour) {
    SPreviewFixture f(QSize(300, 200));
    f.preview->SetPreviewPixmap(PositionPixmap(400, 300));
    // Without a series the line stays as it was.
    f.preview->updateStatusBar(QPoint(10, 20), qRgb(1, 2, 3));
    EXPECT_EQ(f.preview->InfoLabel()->text(), "");
    f.host.series = SPreviewSeries{"/p/a.jpg", "Cam X", 4000, 3000, 400, 300};
    f.preview->updateStatusBar(QPoint(10, 20), qRgb(1, 2, 3));
    EXPECT_EQ(f.preview->InfoLabel()->text(), "/p/a.jpg - 4000x3000 Pixel (12.00 Abkürzung Megapixel)");
    EXPECT_EQ(f.preview->CameraLabel()->text(), " - Cam X");
    EXPECT_EQ(f.preview->PositionCaption()->text(), "Position");
    EXPECT_EQ(f.preview->PositionLabel()->text(), "(105,205) -");
    EXPECT_EQ(f.preview->RedLabel()->text(), "1");
    EXPECT_EQ(f.preview->BlueLabel()->text(), "3");
    EXPECT_TRUE(f.preview->Swatch()->styleSheet().contains("rgb(1, 2, 3)"));
    // The loader halved the picture once: positions are in pixels of the file.
    int w = 0, h = 0;
    MP_UI_LimitImageSize(40000, 20000, &w, &h);
    ASSERT_EQ(MP_UI_GetImageSizeDivisor(), 2);
    f.preview->updateStatusBar(QPoint(10, 20), qRgb(1, 2, 3));
    EXPECT_EQ(f.preview->PositionLabel()->text(), "(210,410) -");
    MP_UI_LimitImageSize(600, 600, &w, &h);
    ASSERT_EQ(MP_UI_GetImageSizeDivisor(), 1);
    // A real move over the label at 50 %: label (20, 30) is pixmap (40, 60), whose colour the
    // position pixmap gives as (40, 60, 7).
    f.SetZoom(50);
    f.radar.calls.clear();
    QTest::mouseMove(f.Label(), QPoint(20, 30));
    EXPECT_EQ(f.preview->PositionLabel()->text(), "(405,605) -");
    EXPECT_EQ(f.preview->RedLabel()->text(), "40");
    EXPECT_EQ(f.preview->GreenLabel()->text(), "60");
    ASSERT_FALSE(f.radar.calls.empty());
    EXPECT_FLOAT_EQ(float(f.radar.calls.back().x()), 40.5f / 400.0f);
    // Leaving clears it.
    f.preview->clearStatusBar();
    EXPECT_EQ(f.preview->InfoLabel()->text(), "");
    EXPECT_EQ(f.preview->Swatch()->styleSheet(), "");
}

// Moves over the picture restyle the status line only where its look changes: the colour
// labels once, the swatch when the colour under the mouse differs, the frame only when its
// colour does.
TEST(ImagePreview, StatusLineAndFrameAreRestyledOnlyOnChange) {
    SPreviewFixture f(QSize(300, 200));
    f.preview->SetPreviewPixmap(PositionPixmap(400, 300));
    f.host.series = SPreviewSeries{"/p/a.jpg", "", 4000, 3000, 400, 300};
    struct SCounter : QObject {
        std::map<QObject*, int> styled;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::StyleChange) ++styled[o];
            return false;
        }
    } counter;
    QObject* const red = f.preview->RedLabel();
    QObject* const swatch = f.preview->Swatch();
    QObject* const frame = f.preview->ScrollArea();
    for (QObject* o : {red, swatch, frame}) o->installEventFilter(&counter);

    f.preview->updateStatusBar(QPoint(10, 20), qRgb(1, 2, 3));
    const std::map<QObject*, int> first = counter.styled;
    ASSERT_GE(counter.styled[swatch], 1);  // the filter does see a restyle
    for (int i = 0; i < 5; ++i) f.preview->updateStatusBar(QPoint(11 + i, 20), qRgb(1, 2, 3));
    for (QObject* o : {red, swatch, frame}) EXPECT_EQ(counter.styled[o], first.count(o) ? first.at(o) : 0);

    const int redBefore = counter.styled[red], swatchBefore = counter.styled[swatch];
    f.preview->updateStatusBar(QPoint(30, 20), qRgb(9, 2, 3));
    EXPECT_EQ(counter.styled[red], redBefore);
    EXPECT_GT(counter.styled[swatch], swatchBefore);
    EXPECT_TRUE(f.preview->Swatch()->styleSheet().contains("rgb(9, 2, 3)"));
    // A new result of the same ambient colour leaves the frame's sheet alone.
    const int frameBefore = counter.styled[frame];
    f.preview->SetPreviewPixmap(PositionPixmap(400, 300));
    EXPECT_EQ(counter.styled[frame], frameBefore);
}

TEST(ImagePreview, RefreshButtonFollowsTheOutOfDateStateAndTheOneShotSkip) {
    SPreviewFixture f;
    f.preview->SetRefreshNeeded(true);
    EXPECT_EQ(f.host.outOfDate, 1);
    EXPECT_TRUE(f.preview->IsRefreshEnabled());
    // An interrupted real-time run: marked out of date, then the skip keeps the button enabled
    // through exactly one more call.
    f.preview->SetSkipRefreshUpdate(true);
    f.preview->SetRefreshNeeded(false);
    EXPECT_TRUE(f.preview->IsRefreshEnabled());
    EXPECT_EQ(f.host.outOfDate, 1);
    f.preview->SetRefreshNeeded(false);
    EXPECT_FALSE(f.preview->IsRefreshEnabled());
    f.preview->SetRefreshNeeded(true);
    f.preview->RealTimeButton()->toggle();  // any change of real-time disables refresh
    EXPECT_FALSE(f.preview->IsRefreshEnabled());
}

TEST(ImagePreview, ModeButtonsReachTheMainWindowAndPreviewModeForcesRealTime) {
    SPreviewFixture f;
    f.preview->RealTimeButton()->setChecked(false);
    f.preview->PreviewModeButton()->setChecked(false);
    f.host.commands.clear();
    f.preview->PreviewModeButton()->setChecked(true);
    EXPECT_EQ(f.host.commands, (QStringList{"previewMode(1)", "realTime(1)"}));
    EXPECT_TRUE(f.preview->RealTimeButton()->isChecked());
    f.host.commands.clear();
    f.preview->updateMirror();
    f.preview->updateRotateRight();
    f.preview->RefreshButton()->setEnabled(true);
    f.preview->RefreshButton()->click();
    EXPECT_EQ(f.host.commands, (QStringList{"mirror(0)", "rotateRight(0)", "refresh(0)"}));
    // The geometry buttons hide behind the spacer until asked for.
    EXPECT_FALSE(f.preview->AdditionalButton()->isChecked());
    EXPECT_TRUE(f.preview->GeometrySpacerAction()->isVisible());
    f.preview->AdditionalButton()->setChecked(true);
    EXPECT_FALSE(f.preview->GeometrySpacerAction()->isVisible());
}

TEST(ImagePreview, SaveAndRestoreZoomAndScroll) {
    SPreviewFixture f;
    f.preview->SetPreviewPixmap(PositionPixmap(400, 300));
    f.SetZoom(200);
    f.H()->setValue(123);
    f.V()->setValue(45);
    f.preview->SaveZoomAndScroll();
    f.preview->FitToScreen();
    EXPECT_TRUE(f.preview->IsFitChecked());
    f.preview->RestoreZoomAndScroll();
    EXPECT_FALSE(f.preview->IsFitChecked());
    EXPECT_EQ(f.preview->Zoom(), 200);
    EXPECT_EQ(f.H()->value(), 123);
    EXPECT_EQ(f.V()->value(), 45);
    // Fit once: only a change of the flag fits; a new pixmap clears it.
    f.SetZoom(100);
    f.preview->FitToScreenOnce(true);
    EXPECT_NE(f.preview->Zoom(), 100);
    f.SetZoom(100);
    f.preview->FitToScreenOnce(true);
    EXPECT_EQ(f.preview->Zoom(), 100);
    f.preview->SetPreviewPixmap(PositionPixmap(400, 300));
    EXPECT_FALSE(f.preview->IsFitOnceSet());
}

TEST(ImagePreview, ColourPickMagnifierShowsTheNearest7x7Block) {
    SPreviewFixture f(QSize(300, 200));
    CFakePickMode pick;
    SetPreviewPickMode(&pick);
    f.preview->SetPreviewPixmap(PositionPixmap(100, 80));
    QLabel* magnifier = f.Label()->Magnifier();
    // No pick running: hidden, nothing drawn.
    QTest::mouseMove(f.Label(), QPoint(10, 10));
    EXPECT_FALSE(magnifier->isVisible());
    EXPECT_TRUE(magnifier->pixmap().isNull());
    pick.mode = kPickModeColour;
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    // At the corner the block is the pixmap's first 7 x 7: the centre cell shows pixel (3, 3).
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(f.Label()->mapToGlobal(QPoint(1, 1))),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.Label(), &move);
    EXPECT_FALSE(magnifier->isVisible());  // only entering shows it
    const QImage grid = magnifier->pixmap().toImage();
    ASSERT_EQ(grid.size(), QSize(105, 105));
    EXPECT_EQ(grid.pixel(52, 52), qRgb(3, 3, 7));
    EXPECT_EQ(grid.pixel(7, 7), qRgb(0, 0, 7));
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(f.Label()->mapToGlobal(QPoint(1, 1))));
    QCoreApplication::sendEvent(f.Label(), &enter);
    EXPECT_TRUE(magnifier->isVisible());
    EXPECT_TRUE(f.Label()->IsMouseInside());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.Label(), &leave);
    EXPECT_FALSE(magnifier->isVisible());
    EXPECT_FALSE(f.Label()->IsMouseInside());
    // A pixmap lower than 7 pixels has no block to read: the magnifier keeps its picture.
    f.preview->SetPreviewPixmap(PositionPixmap(100, 5));
    const qint64 before = magnifier->pixmap().cacheKey();
    QTest::mouseMove(f.Label(), QPoint(3, 2));
    EXPECT_EQ(magnifier->pixmap().cacheKey(), before);
    QGuiApplication::restoreOverrideCursor();
    SetPreviewPickMode(nullptr);
}

TEST(ImagePreview, EnglishStatusLineAndRemainingTime) {
    SPreviewFixture f;
    QTranslator translator;
    ASSERT_TRUE(translator.load("zyrvantix_en_GB", QStringLiteral(QUIETRA_APP_DIR "/translations")));
    QCoreApplication::installTranslator(&translator);
    f.host.series = SPreviewSeries{"/p/a.jpg", "", 4000, 3000, 400, 300};
    f.preview->updateStatusBar(QPoint(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(f.preview->InfoLabel()->text(), "/p/a.jpg - 4000x3000 pixels (12.00 MP)");
    const ViewMath::SRemainingWords words{
        QCoreApplication::translate("_QPreviewLabel", "verbleibende Berechnungszeit"),
        QCoreApplication::translate("_QPreviewLabel", "Minuten"),
        QCoreApplication::translate("_QPreviewLabel", "Minute"),
        QCoreApplication::translate("_QPreviewLabel", "Sekunden")};
    EXPECT_EQ(ViewMath::RemainingTimeText(ViewMath::RemainingSeconds(0.2f, 12000.0f), words),
              "remaining time: 53 s");
    EXPECT_EQ(ViewMath::RemainingTimeText(ViewMath::RemainingSeconds(0.3f, 100000.0f), words),
              "remaining time: 4 min 17 s");
    QCoreApplication::removeTranslator(&translator);
}
