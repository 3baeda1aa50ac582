// The colour picker, the rotation picker and the grid control, and the two pick modes of the
// preview they start: the handshake, the busy state, the values written.
#include <gtest/gtest.h>

#include <QPainter>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "RawModuleTestSupport.h"
#include "raw/module/RawModuleCustomControls.h"

namespace {
using V = SRawModuleData;

// The preview with a known 4 x 2 picture: top row red, green, blue, white; bottom row grey.
void ShowTestPicture(CRawModuleImage& image) {
    // A 4 x 2 picture gives every cell one exact colour, so a relative point maps to a known
    // pixel: the columns split the width into quarters and the rows split the height into halves.
    QImage img(4, 2, QImage::Format_RGB32);
    const QColor top[4] = {QColor(200, 10, 10), QColor(10, 200, 10), QColor(10, 10, 200), QColor(250, 250, 250)};
    for (int x = 0; x < 4; ++x) {
        img.setPixelColor(x, 0, top[x]);
        img.setPixelColor(x, 1, QColor(128, 128, 128));
    }
    // UpdateImageRect is called again after the pixmap changes. ImagePoint relies on the same call
    // to turn relative coordinates into widget pixels.
    image.setPixmap(QPixmap::fromImage(img));
    image.UpdateImageRect();
}

// Opens the dialog at 1200 x 800 and processes events before the test picture is set, so the
// resize has been handled when the image rectangle is computed.
struct SOpenDialog : SRawModuleFixture {
    SOpenDialog() {
        Open();
        dialog->resize(1200, 800);
        QCoreApplication::processEvents();
        ShowTestPicture(Image());
    }
    // EndBusy in the destructor clears any busy state a test leaves behind, such as a pick mode
    // that was never finished.
    ~SOpenDialog() { dialog->EndBusy(); }
    CRawModuleImage& Image() { return *dialog->m_pImage; }
    // These numbers are item numbers passed to Control. The tests read channel items 1, 2 and 3 as
    // red, green and blue, which the white balance checks below bear out.
    CRawModuleColorPicker& Color() { return *Control<CRawModuleColorPicker>(4); }
    CRawModuleRotatePicker& Rotate() { return *Control<CRawModuleRotatePicker>(72); }
    CRawModuleGridControl& Grid() { return *Control<CRawModuleGridControl>(68); }
    CRawModuleSpinBox& Channel(int item) { return *Control<CRawModuleSpinBox>(item); }
    CRawModuleSlider& RotateSlider() { return *Control<CRawModuleSlider>(71); }
    // Maps a relative point to widget pixels through the current image rectangle. With left 100,
    // width 400 and rx 0.6, x becomes 100 + 240 = 340, and toPoint rounds the result.
    QPoint ImagePoint(double rx, double ry) {
        const QRectF r = Image().UpdateImageRect();
        return QPointF(r.left() + rx * r.width(), r.top() + ry * r.height()).toPoint();
    }
};
}  // namespace

// OnSetColor writes all three channel spin boxes without their own value signals. It then raises
// exactly one SigUpdate, carrying flag 7, for the whole colour.
TEST(RawModulePickers, PickedColourSetsTheChannelsSilentlyInOneUpdate) {
    SOpenDialog f;
    QSignalSpy channelSignals(&f.Channel(1), &GUI::CSpinBoxExt::SigValueChanged);
    QSignalSpy updates(&f.Controls(), &CRawModuleControls::SigUpdate);
    f.Color().OnSetColor(QColor(200, 100, 50));
    EXPECT_EQ(channelSignals.count(), 0);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 7u);
    EXPECT_EQ(f.Channel(1).value(), 200);
    EXPECT_EQ(f.Channel(2).value(), 100);
    EXPECT_EQ(f.Channel(3).value(), 50);
    // Channels 0..255 stored as v / 255.
    EXPECT_NEAR(f.Current().Value(V::eWHITEBALANCE_RED), 200.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(f.Current().Value(V::eWHITEBALANCE_GREEN), 100.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(f.Current().Value(V::eWHITEBALANCE_BLUE), 50.0f / 255.0f, 1e-6f);
    // The swatch and the reset button follow at the refresh.
    f.Controls().UpdateControls(true);
    EXPECT_EQ(f.Color().m_Color, QColor(200, 100, 50));
    EXPECT_TRUE(f.Color().m_pResetButton->isEnabled());
    // The reset button puts the channels back to their default of 255, after which it disables
    // itself.
    f.Color().m_pResetButton->click();
    f.Controls().UpdateControls(true);
    EXPECT_EQ(f.Channel(1).value(), 255);
    EXPECT_FALSE(f.Color().m_pResetButton->isEnabled());
    // The group's defaults reset them as well.
    f.Color().OnSetColor(QColor(10, 20, 30));
    // SetGroupDefaults on the picker's group resets the white balance channels too, so the stored
    // value again equals m_DefaultData.
    f.Controls().SetGroupDefaults(f.Color().m_iGroup);
    f.Controls().UpdateControls(true);
    EXPECT_EQ(f.Channel(2).value(), 255);
    EXPECT_FLOAT_EQ(f.Current().Value(V::eWHITEBALANCE_GREEN), f.dialog->m_DefaultData.Value(V::eWHITEBALANCE_GREEN));
    EXPECT_FALSE(f.Color().m_pResetButton->isEnabled());
}

// The grid button and both grid sliders each emit flag 4. They change only the grid's own members
// and never the developed values.
TEST(RawModulePickers, GridSwitchesAndSlidersEmitFourAndChangeNoValue) {
    SOpenDialog f;
    f.Controls().UpdateControls(true);
    EXPECT_FALSE(f.Grid().m_pGridButton->isChecked());
    // While the grid is off, its size slider is disabled and sits at the relative middle, 0.5.
    EXPECT_FALSE(f.Grid().m_pSizeSlider->IsEnabled());
    EXPECT_FLOAT_EQ(f.Grid().m_pSizeSlider->GetValueRel(), 0.5f);
    const SRawModuleData before = f.Current();
    QSignalSpy updates(&f.Controls(), &CRawModuleControls::SigUpdate);
    f.Grid().m_pGridButton->click();
    f.Grid().m_pSizeSlider->SetValue(80, false);
    f.Grid().m_pOpacitySlider->SetValue(20, false);
    ASSERT_EQ(updates.count(), 3);
    for (const auto& u : updates) EXPECT_EQ(u[0].toUInt(), 4u);
    EXPECT_TRUE(f.Grid().m_bGridEnabled);
    EXPECT_NEAR(f.Grid().m_fGridSize, 0.8f, 1e-6f);
    EXPECT_NEAR(f.Grid().m_fGridOpacity, 0.2f, 1e-6f);
    EXPECT_TRUE(f.Current().IsEqual(before));
    f.Controls().UpdateControls(true);
    EXPECT_TRUE(f.Grid().m_pOpacitySlider->IsEnabled());
    // Visible only while its group can be seen.
    f.Controls().m_iSelectedGroup = f.Grid().m_iGroup;
    EXPECT_TRUE(f.Controls().IsGridVisible());
    f.Controls().m_iSelectedGroup = (f.Grid().m_iGroup + 1) % 11;
    EXPECT_FALSE(f.Controls().IsGridVisible());
    // Each opening of the module starts without a grid.
    f.Controls().ActivateContent();
    EXPECT_FALSE(f.Grid().m_bGridEnabled);
    EXPECT_FLOAT_EQ(f.Grid().m_fGridSize, 0.5f);
}

// The width becomes 3 only when both sides exceed Full HD. 2560 x 1080 and 1920 x 1440 each exceed
// one side only, so they stay at 1.
TEST(RawModulePickers, HorizonLineWidthOnlyAboveFullHdInBothDirections) {
    const struct {
        QSize screen;
        int width;
    } cases[] = {{{1920, 1080}, 1}, {{1921, 1081}, 3}, {{2560, 1080}, 1}, {{1920, 1440}, 1}, {{3840, 2160}, 3}};
    for (const auto& c : cases) EXPECT_EQ(CRawModuleRotatePicker::LineWidthFor(c.screen), c.width) << c.screen.width();
}

TEST(RawModulePickModes, PipetteTakesThePixelOfItsCellAndEndsThroughTheControls) {
    SOpenDialog f;
    QSignalSpy updates(f.dialog.get(), &CRawModule::SigApply);  // never: nothing is accepted
    // The pick button enters pick-colour mode, marks the dialog busy and enables the abort
    // shortcut. All three are undone when the mode ends.
    f.Color().m_pPickButton->click();
    EXPECT_EQ(f.Image().m_eMode, CRawModuleImage::eMODE_PICK_COLOR);
    EXPECT_TRUE(f.dialog->m_bBusy);
    EXPECT_TRUE(f.Controls().m_pAbortShortcut->isEnabled());
    // The right button does nothing in this mode; another mode is not entered.
    QTest::mouseClick(&f.Image(), Qt::RightButton, {}, f.ImagePoint(0.5, 0.5));
    f.Rotate().m_pPickButton->click();
    EXPECT_EQ(f.Image().m_eMode, CRawModuleImage::eMODE_PICK_COLOR);
    f.Rotate().OnPickRotate(false);
    // Relative (0.6, 0.3) lies in cell (2, 0) of the 4 x 2 picture: blue.
    QTest::mouseClick(&f.Image(), Qt::LeftButton, {}, f.ImagePoint(0.6, 0.3));
    // A single left click both applies the colour and ends the mode.
    EXPECT_EQ(f.Image().m_eMode, CRawModuleImage::eMODE_NONE);
    EXPECT_FALSE(f.dialog->m_bBusy);
    EXPECT_FALSE(f.Color().m_pPickButton->isChecked());
    EXPECT_FALSE(f.Controls().m_pAbortShortcut->isEnabled());
    EXPECT_EQ(f.Channel(1).value(), 10);
    EXPECT_EQ(f.Channel(3).value(), 200);
    EXPECT_NEAR(f.Current().Value(V::eWHITEBALANCE_BLUE), 200.0f / 255.0f, 1e-6f);
    // Edges never read outside the picture.
    QColor c;
    // GetPixelColor keeps edge coordinates inside the picture. (1.0, 1.0) yields the bottom-right
    // grey cell rather than column 4 or row 2, and -0.2 yields the top-left red cell.
    ASSERT_TRUE(f.Image().GetPixelColor(c, QPointF(1.0, 1.0)));
    EXPECT_EQ(c, QColor(128, 128, 128));
    ASSERT_TRUE(f.Image().GetPixelColor(c, QPointF(-0.2, 0.0)));
    EXPECT_EQ(c, QColor(200, 10, 10));
    // Without a picture a click does nothing and the mode stays.
    f.Color().m_pPickButton->click();
    // Once the pixmap is cleared, PickColorAt writes nothing and leaves the mode running.
    f.Image().setPixmap(QPixmap());
    f.Image().PickColorAt(QPointF(0.5, 0.5));
    EXPECT_EQ(f.Image().m_eMode, CRawModuleImage::eMODE_PICK_COLOR);
    // The abort (Escape, or the dialog's abort signal) ends it.
    emit f.Controls().m_pAbortShortcut->activated();
    EXPECT_EQ(f.Image().m_eMode, CRawModuleImage::eMODE_NONE);
    EXPECT_FALSE(f.Color().m_pPickButton->isChecked());
}

TEST(RawModulePickModes, HorizonLineSetsTheRotationSlider) {
    // A line 60 right and 11 up: atan(11/60) = 10.389 degrees, so the rotation rises by
    // round(60 * 10.389) = 623 minutes of arc.
    SOpenDialog f;
    // The rotate pick starts at stage 1 (waiting for a press) with a limit of 1200, and marks the
    // dialog busy.
    f.Rotate().m_pPickButton->click();
    EXPECT_EQ(f.Image().m_eMode, CRawModuleImage::eMODE_PICK_ROTATE);
    EXPECT_EQ(f.Image().m_iRotateStage, 1);
    EXPECT_EQ(f.Image().m_iRotateMax, 1200);
    EXPECT_TRUE(f.dialog->m_bBusy);
    const QPoint a = f.ImagePoint(0.3, 0.6), b = a + QPoint(60, -11);
    // The press moves the pick to stage 2. Each move then recomputes m_iRotateNew from the start
    // value, which is 0 here.
    QTest::mousePress(&f.Image(), Qt::LeftButton, {}, a);
    EXPECT_EQ(f.Image().m_iRotateStage, 2);
    QTest::mouseMove(&f.Image(), b);
    EXPECT_EQ(f.Image().m_iRotateNew, 623);
    EXPECT_TRUE(f.Image().m_bRotateValid);
    // The release writes the slider. The stored value maps -1200..1200 onto 0..1, so (623 + 1200)
    // / 2400 gives about 0.7596.
    QTest::mouseRelease(&f.Image(), Qt::LeftButton, {}, b);
    EXPECT_EQ(f.RotateSlider().GetValue(), 623);
    EXPECT_NEAR(f.Current().Value(V::eDISTORTION_ROTATE), (623.0f + 1200.0f) / 2400.0f, 1e-6f);
    EXPECT_EQ(f.Image().m_eMode, CRawModuleImage::eMODE_NONE);
    EXPECT_FALSE(f.dialog->m_bBusy);
    EXPECT_FALSE(f.Rotate().m_pPickButton->isChecked());

    // From a start of 623 a line falling by the same angle brings it back to 0.
    f.Rotate().m_pPickButton->click();
    EXPECT_EQ(f.Image().m_iRotateStart, 623);
    QTest::mousePress(&f.Image(), Qt::LeftButton, {}, a);
    QTest::mouseMove(&f.Image(), a + QPoint(60, 11));
    QTest::mouseRelease(&f.Image(), Qt::LeftButton, {}, a + QPoint(60, 11));
    EXPECT_EQ(f.RotateSlider().GetValue(), 0);
}

// None of these ways of ending the pick changes the rotation. Each one still leaves the mode, the
// busy state and the pick button reset.
TEST(RawModulePickModes, HorizonPickEndsWithoutAValue) {
    SOpenDialog f;
    const QPoint a = f.ImagePoint(0.2, 0.5);
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"press and release on one spot",
         [&] {
             QTest::mousePress(&f.Image(), Qt::LeftButton, {}, a);
             QTest::mouseRelease(&f.Image(), Qt::LeftButton, {}, a);
         }},
        {"a line at 44 degrees exceeds 1200",
         [&] {
             QTest::mousePress(&f.Image(), Qt::LeftButton, {}, a);
             QTest::mouseMove(&f.Image(), a + QPoint(50, -48));
             EXPECT_FALSE(f.Image().m_bRotateValid);
             // atan(48/50) = 43.83 degrees: 2630 on top of the start of 120.
             EXPECT_EQ(f.Image().m_iRotateNew, 2750);
             QTest::mouseRelease(&f.Image(), Qt::LeftButton, {}, a + QPoint(50, -48));
         }},
        {"right button", [&] { QTest::mouseClick(&f.Image(), Qt::RightButton, {}, a); }},
        {"release beside the picture",
         [&] {
             // Releasing at (1, 1) lies outside the picture's rectangle.
             QTest::mousePress(&f.Image(), Qt::LeftButton, {}, a);
             QTest::mouseRelease(&f.Image(), Qt::LeftButton, {}, QPoint(1, 1));
         }},
        {"the dialog's abort", [&] { emit f.dialog->SigAbort(); }},
    };
    for (const auto& c : cases) {
        // Each case restarts from a slider value of 120. OnControlUpdated writes that value into
        // the data, so that `before` matches the slider.
        f.RotateSlider().SetValue(120, false);
        f.Controls().OnControlUpdated();
        const float before = f.Current().Value(V::eDISTORTION_ROTATE);
        f.Rotate().m_pPickButton->click();
        ASSERT_EQ(f.Image().m_eMode, CRawModuleImage::eMODE_PICK_ROTATE) << c.what;
        c.act();
        EXPECT_EQ(f.Image().m_eMode, CRawModuleImage::eMODE_NONE) << c.what;
        EXPECT_FALSE(f.dialog->m_bBusy) << c.what;
        EXPECT_FALSE(f.Rotate().m_pPickButton->isChecked()) << c.what;
        EXPECT_EQ(f.RotateSlider().GetValue(), 120) << c.what;
        EXPECT_FLOAT_EQ(f.Current().Value(V::eDISTORTION_ROTATE), before) << c.what;
    }
}

// After ActivateContent the angle circle button is checked. Clicking it only flips
// m_bShowAngleCircle and emits a single flag 4, with no recalculation.
TEST(RawModulePickModes, AngleCircleSwitchRepaintsWithoutRecalculation) {
    SOpenDialog f;
    QSignalSpy updates(&f.Controls(), &CRawModuleControls::SigUpdate);
    f.Controls().ActivateContent();
    f.Controls().UpdateControls(true);
    EXPECT_TRUE(f.Rotate().m_pAngleCircleButton->isChecked());
    updates.clear();
    f.Rotate().m_pAngleCircleButton->click();
    EXPECT_FALSE(f.Rotate().m_bShowAngleCircle);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 4u);
}
