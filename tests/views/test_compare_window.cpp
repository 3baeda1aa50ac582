// The compare window: its picture area's geometry by tables (pan, centre, radar, magnifier), and
// the window driven offscreen (update flags, captions, radar toggle, results, nothing kept).
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <vector>

#include "ViewsTestSupport.h"
#include "views/CompareWindow.h"

namespace {

// A 212 x 162 label: view 200 x 150 inside a 6-pixel border; magnifier 40 x 30.
SCompareWindowGeometry Laid(int pictureW, int pictureH, int mode, double cx = 0.5, double cy = 0.5) {
    SCompareWindowGeometry g;
    g.Reset();
    g.picture = QSize(pictureW, pictureH);
    g.choices.displayMode = mode;
    g.Layout(212, 162);
    g.SetupCanvas(cx, cy);
    g.LayoutRadar();
    g.PlaceCanvas();
    g.UpdateMainView();
    return g;
}

}  // namespace

TEST(CompareWindowGeometry, PanLimitsAndCentre) {
    struct Case {
        int mode;
        double x, y;
        QPoint pan;
        double centreX, centreY;
    };
    // 400 x 300 picture, visible 200 x 150. Split: anchor (100, 75), pan x -300..100, y -150..0.
    // Side by side: anchor (50, 75), pan x -300..0.
    const Case cases[] = {
        {1, 0.5, 0.5, QPoint(-100, -75), 0.5, 0.5},
        {1, 0.0, 0.0, QPoint(100, 0), 0.0, 0.25},              // the top stops the pan
        {1, 1.0, 1.0, QPoint(-299, -150), 399.0 / 400, 0.75},  // last column; bottom stops
        {2, 0.5, 0.5, QPoint(-150, -75), 0.5, 0.5},
        {2, 0.0, 0.5, QPoint(0, -75), 50.0 / 400, 0.5},        // the half's left edge stops
        {3, 1.0, 0.5, QPoint(-300, -75), 350.0 / 400, 0.5},
    };
    for (const Case& c : cases) {
        const SCompareWindowGeometry g = Laid(400, 300, c.mode, c.x, c.y);
        EXPECT_EQ(g.panOffset, c.pan) << c.mode << " " << c.x << "," << c.y;
        EXPECT_NEAR(g.centreX, c.centreX, 1e-9);
        EXPECT_NEAR(g.centreY, c.centreY, 1e-9);
    }
    const SCompareWindowGeometry side = Laid(400, 300, 2);
    EXPECT_EQ(side.canvas, QRect(0, 0, 800, 300));
    EXPECT_EQ(side.visibleSize, QRect(0, 0, 200, 150));
    EXPECT_EQ(side.CanvasOffset(), QPoint(6, 6));

    // A small picture in split mode: visible area twice its width, centred; it slides so that
    // the middle meets either edge, and vertically it cannot move.
    SCompareWindowGeometry small = Laid(60, 40, 1);
    EXPECT_EQ(small.visibleSize, QRect(0, 0, 120, 40));
    EXPECT_EQ(small.CanvasOffset(), QPoint(6 + 40, 6 + 55));
    QPoint lo, hi;
    small.PanLimits(lo, hi);
    EXPECT_EQ(lo, QPoint(0, 0));
    EXPECT_EQ(hi, QPoint(60, 0));
    EXPECT_FALSE(small.radarUseful);
    EXPECT_TRUE(Laid(400, 300, 1).radarUseful);
}

TEST(CompareWindowGeometry, RadarCornerAndViewport) {
    for (int mode : {0, 1, 2, 3}) {
        const SCompareWindowGeometry g = Laid(400, 300, mode);
        // 42 pixels to the label's edge on the radar's side and below it (label 212 x 162).
        if (mode == 1 || mode == 3) EXPECT_EQ(g.radarRect.left(), 42) << mode;
        else EXPECT_EQ(211 - g.radarRect.right(), 42) << mode;
        EXPECT_EQ(161 - g.radarRect.bottom(), 42) << mode;
        EXPECT_EQ(g.radarFrameRect, g.radarRect.adjusted(-6, -6, 6, 6));
        EXPECT_TRUE(g.radarRect.contains(g.radarViewport)) << mode;
    }
    // Split at the middle, centred: the viewport covers half the radar's width and height.
    const SCompareWindowGeometry g = Laid(400, 300, 1);
    EXPECT_NEAR(g.radarViewport.width(), g.radarRect.width() / 2.0, 1.0);
    EXPECT_NEAR(g.radarViewport.height(), g.radarRect.height() / 2.0, 1.0);
    EXPECT_NEAR(g.radarViewport.left() - g.radarRect.left(), g.radarRect.width() / 4.0, 1.0);
}

TEST(CompareWindowGeometry, MouseRecentresPansAndJumpsByRadar) {
    SCompareWindowGeometry g = Laid(400, 300, 1, 0.2, 0.3);
    // Double click on the picture: back to the middle; on the radar frame: nothing.
    const QPoint onRadar = g.radarRect.center();
    EXPECT_EQ(g.DoubleClick(onRadar), 0u);
    EXPECT_NEAR(g.centreX, 0.2, 1e-9);
    EXPECT_EQ(g.DoubleClick(QPoint(150, 30)), quint32(eCU_MAIN_VIEW));
    EXPECT_EQ(g.panOffset, QPoint(-100, -75));

    // Panning: the picture follows the mouse, 10 pixels left moves the centre 10 columns right.
    g.PlaceCanvas();
    EXPECT_EQ(g.MousePress(QPoint(150, 30)), 0u);
    EXPECT_EQ(g.dragMode, 1);
    EXPECT_EQ(g.MouseMove(QPoint(140, 30)), quint32(eCU_MAIN_VIEW));
    EXPECT_NEAR(g.centreX, 210.0 / 400, 1e-9);
    EXPECT_EQ(g.MouseRelease(QPoint(140, 30)), quint32(eCU_MAIN_VIEW));
    EXPECT_EQ(g.dragMode, 0);

    // A press on the radar jumps there and drags on it.
    g.PlaceCanvas();
    const QPoint corner = g.radarRect.topLeft() + QPoint(1, 1);
    EXPECT_EQ(g.MousePress(corner), quint32(eCU_MAIN_VIEW));
    EXPECT_EQ(g.dragMode, 2);
    // One radar pixel in from the top-left corner: 400 / radar width columns in (8 for 50);
    // the rows stop at the top.
    EXPECT_EQ(g.panOffset, QPoint(100 - 400 / g.radarRect.width(), 0));
    // The radar switched off: the same press pans instead.
    g.MouseRelease(corner);
    g.choices.radarEnabled = false;
    g.PlaceCanvas();
    g.MousePress(QPoint(150, 100));
    EXPECT_EQ(g.dragMode, 1);
}

TEST(CompareWindowGeometry, MagnifierCutAtTheEdgesAndPlacement) {
    // Centre (0, 0): the picture's top-left corner lies at label (106, 6).
    SCompareWindowGeometry g = Laid(400, 300, 1, 0.0, 0.0);
    g.choices.magnifierEnabled = true;
    EXPECT_EQ(g.visiblePart.translated(g.CanvasOffset()), QRect(QPoint(106, 6), QPoint(205, 155)));
    ASSERT_TRUE(g.UpdateZoomWindow(QPoint(108, 8)));
    // Source 13 x 10 around the mouse, 5 columns and 3 rows before the picture: cut to 8 x 7,
    // shown three times the size, moved by three times the cut.
    EXPECT_EQ(g.magnifiedRect.size(), QSize(24, 21));
    EXPECT_EQ(g.magnifierFrame, QRect(82, -13, 52, 42));
    EXPECT_EQ(g.magnifiedRect.topLeft(), QPoint(82 + 15, -13 + 9));
    EXPECT_EQ(g.zoomSplit, 19 - 15);
    EXPECT_DOUBLE_EQ(g.zoomWindow.left, 0.0);
    EXPECT_NEAR(g.zoomWindow.width, 7.0 / 400, 1e-7);
    EXPECT_NEAR(g.zoomWindow.height, 6.0 / 300, 1e-7);

    // Beside the mouse: the box stays right of it until less than 40 + 62 pixels remain to the
    // right edge, then left of it until as little remains to the left edge.
    SCompareWindowGeometry p = Laid(400, 300, 1);
    p.choices.magnifierEnabled = true;
    p.choices.placement = 1;
    struct Step {
        int x;
        int boxLeft;
    };
    const Step steps[] = {{100, 120}, {150, 150 - 20 - 52}, {120, 120 - 20 - 52}, {60, 80}};
    for (const Step& s : steps) {
        ASSERT_TRUE(p.UpdateZoomWindow(QPoint(s.x, 40))) << s.x;
        EXPECT_EQ(p.magnifierFrame.left(), s.boxLeft) << s.x;
        EXPECT_EQ(p.magnifierFrame.top(), 60);
    }
    // Over the radar the magnifier disappears; leaving the label hides it too.
    EXPECT_TRUE(p.UpdateZoomWindow(p.radarRect.center()));
    EXPECT_FALSE(p.magnifierShown);
    p.UpdateZoomWindow(QPoint(100, 40));
    EXPECT_EQ(p.Leave(), quint32(eCU_REPAINT));
    EXPECT_FALSE(p.magnifierShown);
}

namespace {

struct SPictures {
    std::vector<uint16_t> original, processed;
    SCompareWindowData data;
    SPictures(int w, int h) : original(size_t(w) * h * 3, 8000), processed(size_t(w) * h * 3, 40000) {
        data.originalImage = original.data();
        data.originalWidth = w;
        data.originalHeight = h;
        data.processedImage = processed.data();
        data.processedWidth = w;
        data.processedHeight = h;
    }
};

}  // namespace

TEST(CompareWindow, FlagsCaptionsAndRadarToggle) {
    ViewsApplication();
    CSRCompareWindow window;
    SPictures big(1500, 1100);
    window.Prepare(big.data);
    EXPECT_EQ(window.windowTitle(), "Compare view");
    QSignalSpy spy(window.TopControls(), &CSuRe_TopControls::SigUpdate);
    window.TopControls()->OnDisplayModeChanged(0);  // split to split: render only
    window.TopControls()->OnDisplayModeChanged(1);
    window.TopControls()->OnDisplayModeChanged(2);  // split to side by side: recentre
    window.TopControls()->OnZoomEnabled(true);
    window.TopControls()->OnZoomEnabled(false);
    std::vector<quint32> flags;
    for (const QList<QVariant>& args : spy) flags.push_back(args.at(0).toUInt());
    EXPECT_EQ(flags, (std::vector<quint32>{16, 16, 18, 192, 1}));
    window.TopControls()->OnDisplayModeChanged(1);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.InfoArea()->LeftText(), "Compare Window Original Image FAMILY_QUIETRA");
    EXPECT_EQ(window.InfoArea()->RightText(), "Compare Window Processed Image FAMILY_QUIETRA");
    EXPECT_TRUE(window.TopControls()->RadarToggle()->isEnabled());
    EXPECT_TRUE(window.TopControls()->DisplayButton(1)->isChecked());
    EXPECT_FALSE(window.TopControls()->PlacementButton(0)->isEnabled());
    ASSERT_FALSE(window.ImageView()->MainImage().isNull());
    // Mode 1: original (dark) left of the middle, processed (bright) right of it.
    const QImage& main = window.ImageView()->MainImage();
    EXPECT_LT(qGray(main.pixel(5, 5)), qGray(main.pixel(main.width() - 5, 5)));
    QTest::mouseClick(window.TopControls()->DisplayButton(0), Qt::LeftButton);
    EXPECT_EQ(window.InfoArea()->LeftText(), "Compare Window Processed Image FAMILY_QUIETRA");

    // The magnifier follows the mouse once switched on, and leaves with it.
    CSuRe_Image* view = window.ImageView();
    const QPoint inside = view->rect().center() + QPoint(-40, -30);
    QTest::mouseMove(view, inside);
    window.TopControls()->MagnifierToggle()->click();
    EXPECT_TRUE(window.TopControls()->PlacementButton(1)->isEnabled());
    QMouseEvent move(QEvent::MouseMove, QPointF(inside + QPoint(5, 5)), view->mapToGlobal(QPointF(inside)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    EXPECT_TRUE(view->Geometry().magnifierShown);
    EXPECT_FALSE(view->MagnifierImage().isNull());
    EXPECT_EQ(view->Geometry().magnifierFrame.center(), inside + QPoint(5, 5));
    window.hide();

    SPictures fitting(40, 30);
    const char16_t title[] = u"Vergleich";
    fitting.data.title = title;
    fitting.data.originalCaption = u"links";
    window.Prepare(fitting.data);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "Vergleich");
    EXPECT_EQ(window.InfoArea()->LeftText(), "links");
    EXPECT_FALSE(window.TopControls()->RadarToggle()->isEnabled());
    window.hide();
    window.Release();
}

TEST(CompareWindow, ResultsAndNothingKeptAfterClosing) {
    ViewsApplication();
    CSRCompareWindow window;
    SPictures pictures(300, 200);
    struct Case {
        const char* name;
        GUI::CDialog::EReturnValue expected;
    };
    const Case cases[] = {{"accept", GUI::CDialog::eACCEPTED},
                          {"escape", GUI::CDialog::eREJECTED},
                          {"controlled", GUI::CDialog::eCONTROLLED_CLOSED}};
    for (const Case& c : cases) {
        const std::string how = c.name;
        bool drawn = false;
        QTimer::singleShot(0, &window, [&] {
            drawn = !window.ImageView()->MainImage().isNull();
            if (how == "accept") QTest::mouseClick(window.PageControls()->AcceptButton(), Qt::LeftButton);
            else if (how == "escape") QTest::keyClick(&window, Qt::Key_Escape);
            else window.CloseControlled();
        });
        EXPECT_EQ(window.Show(&pictures.data), c.expected) << c.name;
        EXPECT_TRUE(drawn) << c.name;
        EXPECT_EQ(window.ImageView()->BufferBytes(), 0u) << c.name;
        EXPECT_FALSE(window.ImageView()->HasAnyImage()) << c.name;
        EXPECT_EQ(window.Data().processedImage, nullptr) << c.name;
        EXPECT_EQ(window.Data().originalImage, nullptr) << c.name;
    }

    // A record without a picture, or with a side of 0, is refused unopened.
    SCompareWindowData missing = pictures.data;
    missing.originalImage = nullptr;
    SCompareWindowData flat = pictures.data;
    flat.processedHeight = 0;
    const SCompareWindowData* refused[] = {nullptr, &missing, &flat};
    for (const SCompareWindowData* d : refused) {
        bool opened = false;
        QTimer::singleShot(0, &window, [&] {
            opened = window.isVisible();
            window.CloseControlled();
        });
        EXPECT_EQ(window.Show(d), GUI::CDialog::eCONTROLLED_CLOSED);
        QCoreApplication::processEvents();
        EXPECT_FALSE(opened);
    }
}

// The captions and the close button speak the chosen language; the button is at least 152
// pixels wide and wide enough for its text (the untranslated key included).
TEST(CompareWindow, CaptionsAndCloseButtonTranslated) {
    ViewsApplication();
    struct Case {
        const char* locale;  // "" for no translation
        const char *original, *processed, *accept, *acceptTip;
    };
    const Case cases[] = {
        {"", "Compare Window Original Image FAMILY_QUIETRA", "Compare Window Processed Image FAMILY_QUIETRA",
         "Compare Window Accept", "tooltip Compare Window Accept"},
        {"de_DE", "Original", "Mit Quietra bearbeitet", "Schließen", "Schließt die Vergleichsansicht"},
        {"en_GB", "Original", "Processed with Quietra", "Close", "Closes the compare view"},
        {"fr_FR", "Original", "Traité avec Quietra", "Fermer", "Ferme la vue de comparaison"},
    };
    for (const Case& c : cases) {
        QTranslator translator;
        if (*c.locale) {
            ASSERT_TRUE(translator.load(QStringLiteral("zyrvantix_%1").arg(c.locale),
                                        QStringLiteral(QUIETRA_APP_DIR "/translations")))
                << c.locale;
            QCoreApplication::installTranslator(&translator);
        }
        {
            CSRCompareWindow window;
            SPictures pictures(300, 200);
            window.Prepare(pictures.data);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            EXPECT_EQ(window.InfoArea()->LeftText(), QString::fromUtf8(c.original)) << c.locale;
            EXPECT_EQ(window.InfoArea()->RightText(), QString::fromUtf8(c.processed)) << c.locale;
            const QPushButton* accept = window.PageControls()->AcceptButton();
            EXPECT_EQ(accept->text(), QString::fromUtf8(c.accept)) << c.locale;
            EXPECT_TRUE(accept->toolTip().contains(QString::fromUtf8(c.acceptTip))) << c.locale;
            EXPECT_EQ(accept->height(), 34);
            EXPECT_GE(accept->width(), 152) << c.locale;
            // The room the style asks for the text and the frame: the text is never cut.
            EXPECT_GE(accept->width(), accept->sizeHint().width()) << c.locale;
            EXPECT_GT(accept->width(), accept->fontMetrics().horizontalAdvance(accept->text())) << c.locale;
            window.hide();
            window.Release();
        }
        QCoreApplication::removeTranslator(&translator);
    }
}
