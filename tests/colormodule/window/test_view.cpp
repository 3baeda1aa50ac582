// The colour module's image view over a fake layer list: destination picking with its wheel
// and the zoom kept for afterwards, the mask overlay colours, picking and the loupe, the colour
// under the pointer, mask saving, the zoom slots and the dialog's reject during a pick.
//
// Fixture: a 600 x 400 picture of four bands (red, green, blue, grey) in a view whose frame is
// 300 x 300: fitted 300 x 200 (0.5 view pixels per image pixel), so 1:1 is zoom 2, the
// maximum zoom 20, and zoom z shows 0.5 z view pixels per image pixel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QShortcut>
#include <QSignalSpy>
#include <cmath>
#include <QTest>

#include "ColorModuleTestSupport.h"
#include "app/widgets/Editors.h"
#include "app/widgets/Sliders.h"
#include "colormodule/ImageView.h"
#include "colormodule/Sections.h"

using namespace ColorModule;

namespace {

struct SViewFixture : SDialogFixture {
    CImage* view;
    SViewFixture() : SDialogFixture(600, 400) {
        view = dialog->ImageView();
        view->setFixedSize(302, 302);  // frame width 1: a 300 x 300 frame
        list->layers = {RedLayer(0.6f)};
        Show();
    }
    // The widget position of a relative picture position.
    QPointF At(double rx, double ry) const {
        const QRectF d = view->Geometry().drawRect;
        return QPointF(d.x() + rx * d.width(), d.y() + ry * d.height());
    }
};

const QPointF kRedBand(0.1, 0.5), kBlueBand(0.6, 0.5), kGreyBand(0.9, 0.5);

}  // namespace

TEST(ColorModuleView, FixtureGeometry) {
    SViewFixture f;
    ASSERT_EQ(f.view->DisplayedImage().size(), QSize(600, 400));
    EXPECT_FLOAT_EQ(f.view->ZoomForScale(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(f.view->GetMaxZoom(), 20.0f);
    EXPECT_EQ(f.view->Geometry().drawRect, QRectF(1, 51, 300, 200));
    // The radar marks the whole picture.
    EXPECT_EQ(f.dialog->RadarControls()->Radar()->ZoomArea(), QRectF(0, 0, 1, 1));
}

TEST(ColorModuleView, DestinationPickShowsTheWheelAtZoomOneAndRestoresTheZoom) {
    SViewFixture f;
    f.view->SetZoom(QPointF(0.5, 0.5), 4.0f);
    f.list->dstPicking = 0;
    f.dialog->SetViewPicksDestination(true);
    f.dialog->OnUpdate(kUpdateResultMask);
    EXPECT_EQ(f.view->DisplayedImage(), f.view->WheelImage());
    EXPECT_EQ(f.view->WheelImage().size(), QSize(300, 300));  // min of the frame's sides
    EXPECT_FLOAT_EQ(f.view->Zoom(), 1.0f);
    EXPECT_FLOAT_EQ(f.view->SavedZoom(), 4.0f);
    // More updates during the same pick keep the zoom to come back to.
    f.dialog->OnUpdate(kUpdateResultWheelMask);
    f.dialog->OnUpdate(kUpdateResult);
    EXPECT_FLOAT_EQ(f.view->SavedZoom(), 4.0f);
    // The wheel is pickable inside its disc only; a click there hands the list its colour.
    EXPECT_TRUE(f.view->IsPickable(QPointF(0.5, 0.5)));
    EXPECT_FALSE(f.view->IsPickable(QPointF(0.01, 0.01)));
    f.list->dstPicking = -1;
    f.dialog->SetViewPicksDestination(false);
    f.dialog->OnUpdate(kUpdateResultMask);
    EXPECT_FLOAT_EQ(f.view->Zoom(), 4.0f);
    EXPECT_FLOAT_EQ(f.view->SavedZoom(), -1.0f);
    EXPECT_EQ(f.view->DisplayedImage().size(), QSize(600, 400));
}

TEST(ColorModuleView, ModifiedMaskOverlayInTheMarkerColour) {
    SViewFixture f;
    f.list->open = 0;
    f.list->layers[0].showModifiedMask = true;
    // Marker 3 (224, 224, 32) then an unknown id 9, which draws white. The overlay's colour is
    // the tint scaled by the mask: channel = (grey x tint) >> 8, alpha = grey.
    const struct {
        int id;
        QColor tint;
    } cases[] = {{3, QColor(224, 224, 32)}, {9, QColor(255, 255, 255)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        f.dialog->DisplayControls()->OnMMColorChanged(c.id);
        const QImage& overlay = f.view->OverlayImage();
        ASSERT_EQ(overlay.size(), QSize(600, 400));
        EXPECT_TRUE(f.view->ShowsOverlay());
        const QRgb red = overlay.pixel(60, 200), blue = overlay.pixel(360, 200);
        const int grey = qAlpha(red);
        EXPECT_GT(grey, 200);  // reds are selected
        EXPECT_EQ(qRed(red), (grey * c.tint.red()) >> 8);
        EXPECT_EQ(qGreen(red), (grey * c.tint.green()) >> 8);
        EXPECT_EQ(qBlue(red), (grey * c.tint.blue()) >> 8);
        EXPECT_EQ(qAlpha(blue), 0);  // blues are not
    }
}

TEST(ColorModuleView, SourcePickTakesPickableColoursOnly) {
    SViewFixture f;
    f.list->srcPicking = 0;
    f.dialog->DisplayControls()->OnPMColorChanged(true);  // white marks the unpickable
    f.dialog->OnUpdate(kUpdateResultMask);
    const QImage& overlay = f.view->OverlayImage();
    ASSERT_FALSE(overlay.isNull());
    // Grey (saturation 0) cannot be picked: opaque white; red can: transparent.
    EXPECT_EQ(overlay.pixel(540, 200), qRgba(254, 254, 254, 255));
    EXPECT_EQ(qAlpha(overlay.pixel(60, 200)), 0);
    EXPECT_TRUE(f.view->IsPickable(kRedBand));
    EXPECT_FALSE(f.view->IsPickable(kGreyBand));
    // A click on the red band hands the list the shown colour (high bytes of 60000, 3000,
    // 3000) and the relative position; a click on the grey band hands nothing.
    QTest::mouseClick(f.view, Qt::LeftButton, {}, f.At(0.1, 0.5).toPoint());
    QTest::mouseClick(f.view, Qt::LeftButton, {}, f.At(0.9, 0.5).toPoint());
    ASSERT_EQ(f.list->srcPicks.size(), 1u);
    EXPECT_EQ(f.list->srcPicks[0].first, QColor(234, 11, 11));
    EXPECT_NEAR(f.list->srcPicks[0].second.x(), 0.1, 0.004);
    EXPECT_NEAR(f.list->srcPicks[0].second.y(), 0.5, 0.004);
    EXPECT_TRUE(f.list->dstPicks.empty());
}

TEST(ColorModuleView, LoupeOnlyWhilePickingASourceAtFiveOrLessViewPixelsPerPixel) {
    SViewFixture f;
    const struct {
        const char* name;
        int src, dst;
        float zoom;  // display scale 0.5 x zoom
        bool shown;
    } cases[] = {
        {"source, scale 4", 0, -1, 8.0f, true},
        {"source, scale 5", 0, -1, 10.0f, true},
        {"source, scale 5.5", 0, -1, 11.0f, false},
        {"destination, scale 4", -1, 0, 8.0f, false},
        {"no pick, scale 4", -1, -1, 8.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.list->srcPicking = c.src;
        f.list->dstPicking = c.dst;
        f.dialog->OnUpdate(kUpdateResultMask);
        f.view->SetZoom(QPointF(0.1, 0.5), c.zoom);
        EXPECT_NEAR(f.view->Geometry().displayScale, 0.5f * c.zoom, 1e-5f);
        f.view->MouseAt(f.At(0.1, 0.5));
        EXPECT_EQ(f.view->Loupe()->isVisible(), c.shown);
        if (c.shown) {
            // The middle pixel is the colour under the pointer.
            EXPECT_EQ(QColor(f.view->Loupe()->Pixels().pixel(3, 3)), QColor(234, 11, 11));
        }
    }
    f.view->MouseLeft();
    EXPECT_FALSE(f.view->Loupe()->isVisible());
}

TEST(ColorModuleView, ColourFieldsFollowThePointer) {
    SViewFixture f;
    f.list->layers[0].active = false;  // the result is the picture itself
    f.dialog->OnUpdate(kUpdateResult);
    CHistogrammControls* h = f.dialog->HistogramControls();
    const struct {
        QPointF at;
        QColor colour;
    } cases[] = {{kRedBand, QColor(234, 11, 11)}, {kBlueBand, QColor(11, 11, 234)}, {kGreyBand, QColor(117, 117, 117)}};
    for (const auto& c : cases) {
        f.view->MouseAt(f.At(c.at.x(), c.at.y()));
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(h->ColorField(i)->isEnabled());
            EXPECT_EQ(h->ColorField(i)->Color(), c.colour) << i;
        }
    }
    f.view->MouseLeft();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(h->ColorField(i)->isEnabled());
        EXPECT_EQ(h->ColorField(i)->Color(), QColor(0, 0, 0));
    }
}

TEST(ColorModuleView, MaskSaveHandsTheProgramTheOpenLayersMask) {
    SViewFixture f;
    emit f.list->SigSaveModifiedMask();
    EXPECT_TRUE(f.services.savedMasks.empty()) << "no open layer: nothing to save";
    f.list->open = 0;
    emit f.list->SigSaveModifiedMask();
    ASSERT_EQ(f.services.savedMasks.size(), 1u);
    EXPECT_EQ(f.services.savedMasks[0], QSize(600, 400));
    EXPECT_GT(f.services.lastMask[size_t(200) * 600 + 60], 50000);  // red band selected
    EXPECT_EQ(f.services.lastMask[size_t(200) * 600 + 360], 0);     // blue band not
    f.list->layers[0].active = false;
    emit f.list->SigSaveModifiedMask();
    EXPECT_EQ(f.services.savedMasks.size(), 1u) << "an inactive layer has no mask";
}

TEST(ColorModuleView, ZoomSlotsWheelDoubleClickAndRadar) {
    SViewFixture f;
    CRadarControls* radar = f.dialog->RadarControls();
    // Relative zoom: 0 is the fitted view, 1 the maximum.
    f.view->SetZoomRel(1.0f);
    EXPECT_NEAR(f.view->Zoom(), 20.0f, 1e-3f);
    f.view->SetZoomRel(0.0f);
    EXPECT_FLOAT_EQ(f.view->Zoom(), 1.0f);
    // The wheel multiplies by 1.1 and divides again.
    f.view->OnWheel(120);
    EXPECT_NEAR(f.view->Zoom(), 1.1f, 1e-6f);
    f.view->OnWheel(-120);
    EXPECT_NEAR(f.view->Zoom(), 1.0f, 1e-6f);
    // Double click in the fitted view: 1:1 around the clicked point; again: fitted.
    f.view->OnDoubleClick(f.At(0.25, 0.25));
    EXPECT_FLOAT_EQ(f.view->Zoom(), 2.0f);
    EXPECT_NEAR(f.view->ZoomCenter().x(), 0.25, 1e-6);
    EXPECT_NEAR(f.view->ZoomCenter().y(), 0.375, 1e-6);  // held at 150 / 400
    EXPECT_EQ(radar->Radar()->ZoomArea(), f.view->Geometry().zoomArea);
    EXPECT_NEAR(radar->Radar()->ZoomArea().width(), 0.5, 1e-6);
    f.dialog->OnUpdate(0);
    EXPECT_FALSE(radar->OneToOneButton()->isEnabled());
    EXPECT_NEAR(radar->ZoomSlider()->GetValueRel(), f.view->GetZoomRel(), 0.01f);
    f.view->OnDoubleClick(f.At(0.5, 0.5));
    EXPECT_FLOAT_EQ(f.view->Zoom(), 1.0f);
    f.dialog->OnUpdate(0);
    EXPECT_TRUE(radar->OneToOneButton()->isEnabled());
    // A double click beside the picture does nothing.
    f.view->OnDoubleClick(QPointF(150, 20));
    EXPECT_FLOAT_EQ(f.view->Zoom(), 1.0f);
    // The radar recentres the zoomed view (at 1:1 the centre may move within 0.25..0.75 and
    // 0.375..0.625); the fitted view keeps the middle.
    f.view->OnZoom1To1();
    EXPECT_FLOAT_EQ(f.view->Zoom(), 2.0f);
    emit radar->Radar()->SigSetZoomCenter(QPointF(0.9, 0.9));
    EXPECT_NEAR(f.view->ZoomCenter().x(), 0.75, 1e-6);
    EXPECT_NEAR(f.view->ZoomCenter().y(), 0.625, 1e-6);
    EXPECT_EQ(radar->Radar()->ZoomArea(), QRectF(0.5, 0.25, 0.5, 0.75));
    // Hidden, the slots do nothing.
    f.dialog->hide();
    f.view->OnWheel(120);
    f.view->OnZoomOut();
    f.view->OnDoubleClick(f.At(0.5, 0.5));
    EXPECT_FLOAT_EQ(f.view->Zoom(), 2.0f);
}

TEST(ColorModuleView, RejectDuringAPickOnlyEndsThePick) {
    SViewFixture f;
    f.list->srcPicking = 0;
    f.dialog->SetPickShortcutEnabled(true);
    f.dialog->reject();
    EXPECT_EQ(f.list->stopAllPicking, 1);
    EXPECT_TRUE(f.dialog->isVisible());
    // Without a pick: OnAbort only writes its line, reject closes.
    f.dialog->OnAbort();
    EXPECT_EQ(f.list->stopAllPicking, 1);
    f.dialog->reject();
    EXPECT_FALSE(f.dialog->isVisible());
    EXPECT_EQ(f.dialog->result(), QDialog::Rejected);
}

TEST(ColorModuleView, EscapeEndsAPickAndOtherwiseClosesTheDialog) {
    SViewFixture f;
    f.dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.dialog.get()));
    // A pick: the layer list enables the shortcut; Escape ends the pick only.
    f.list->srcPicking = 0;
    f.dialog->SetPickShortcutEnabled(true);
    QSignalSpy shortcut(f.dialog->PickShortcut(), &QShortcut::activated);
    QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(shortcut.count(), 1);
    EXPECT_EQ(f.list->stopAllPicking, 1);
    EXPECT_TRUE(f.dialog->isVisible());
    // No pick, shortcut off: Escape is the dialog's own and closes it.
    f.dialog->SetPickShortcutEnabled(false);
    QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(f.dialog->isVisible());
    EXPECT_EQ(f.list->stopAllPicking, 1);
}

TEST(ColorModuleView, PickColorTakesTheNearestEdgePixelOutsideThePicture) {
    ColorModuleApplication();
    QImage image(4, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) image.setPixel(x, y, qRgba(x * 60, y * 100, 7, 128));
    const struct {
        QPointF r;
        QPoint pixel;
    } cases[] = {{{0.0, 0.0}, {0, 0}},   {{0.49, 0.51}, {1, 1}}, {{0.99, 0.2}, {3, 0}},
                 {{-3.0, 9.0}, {0, 1}},  {{1e12, -1e12}, {3, 0}},
                 {{std::nan(""), 0.7}, {0, 1}}};
    for (const auto& c : cases) {
        QColor colour;
        ASSERT_TRUE(CImage::PickColor(colour, image, false, c.r));
        EXPECT_EQ(colour, QColor(c.pixel.x() * 60, c.pixel.y() * 100, 7)) << c.r.x() << "," << c.r.y();
        ASSERT_TRUE(CImage::PickColor(colour, image, true, c.r));
        EXPECT_EQ(colour.alpha(), 128);
    }
    QColor colour(1, 2, 3);
    EXPECT_FALSE(CImage::PickColor(colour, QImage(), false, QPointF(0.5, 0.5)));
    EXPECT_EQ(colour, QColor(0, 0, 0));
}
