// The import options dialog offscreen: its start states, white balance by preset, spin box and
// strip, closing and confirming, and the record the loaders get.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <set>
#include <vector>

#include "app/SettingsWriter.h"
#include "app/WidgetTestSupport.h"
#include "app/widgets/Editors.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/View.h"
#include "raw/importoptions/RawDevelopmentWindow.h"
#include "raw/importoptions/WhiteBalancePicker.h"
#include "tests/common/TestApp.h"

using RawImport::SImportOptionsState;

namespace {

QApplication& App() {
    return quietra_test::TestApplication("test_importoptions");
}

// The columns in which the dialog's strip differs from the strip without a marker.
std::set<int> MarkerColumns(const QImage& strip) {
    std::vector<uint32_t> plain(100 * 30);
    MP_UI_DrawTemperatureScale(plain.data(), 100, 30, 100, 1000.0f, 16500.0f, -1.0f);
    std::set<int> columns;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x)
            if ((strip.pixel(x, y) & 0xffffffu) != (plain[size_t(y) * 100 + x] & 0xffffffu)) columns.insert(x);
    return columns;
}

// The centre of the marker (it is drawn a few columns wide); -1 without a marker.
int MarkerCentre(const QImage& strip) {
    const std::set<int> columns = MarkerColumns(strip);
    return columns.empty() ? -1 : (*columns.begin() + *columns.rbegin()) / 2;
}

// A press (or a move with the button held) at x on the strip, sent straight to the label.
void StripMouse(QWidget* strip, QEvent::Type type, int x) {
    const QPointF at(x, 10);
    QMouseEvent event(type, at, strip->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &event);
}

class RawDevelopmentWindow : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        ASSERT_TRUE(home.isValid());
    }
    std::unique_ptr<ZyrRAWDevelopmentWindow> Make() {
        auto w = std::make_unique<ZyrRAWDevelopmentWindow>(nullptr, home.path() + "/Quietra/");
        w->warn = [this](const QString&, const QString&) { ++warnings; };
        return w;
    }
    QString IniPath() const { return home.path() + "/Quietra/rawdev.ini"; }

    ScopedMainWindow main;
    QTemporaryDir home;
    int warnings = 0;
};

}  // namespace

TEST_F(RawDevelopmentWindow, StartsWithDefaultsWithoutAFile) {
    MP_UI_SetAlignMTBSize(6);
    auto w = Make();
    EXPECT_EQ(ZyrRAWDevelopmentWindow::Instance(), w.get());
    const SImportOptionsState s = w->State();
    EXPECT_TRUE(s.alignmentGroup);
    EXPECT_EQ(w->GetAlignmentQuality(), 1);  // "Qualität normal"
    EXPECT_TRUE(w->AlignmentQualityButton(1)->isChecked());
    EXPECT_EQ(s.alignInterpolation, 6);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);
    EXPECT_FALSE(w->DeGhostLocalComboBox()->isEnabled());
    EXPECT_LT(w->WhiteBalance(), 0.0f);
    EXPECT_TRUE(MarkerColumns(w->WhiteBalanceStrip()).empty());
    EXPECT_TRUE(w->WhiteBalanceSpinBox()->styleSheet().contains("color: transparent"));
    EXPECT_FALSE(QFile::exists(IniPath()));  // made, not yet closed

    const SRawImportOptions o = w->ImportOptions();
    EXPECT_TRUE(o.alignment && o.cameraDisplayMatch && o.autoRotate);
    EXPECT_EQ(o.colorSpaceIndex, 1);
    EXPECT_EQ(o.scaleMethod, 4);
    EXPECT_LT(o.temperature, 0.0f);
}

TEST_F(RawDevelopmentWindow, RecordEqualsTheControls) {
    auto w = Make();
    SImportOptionsState s;
    s.imageType[5] = true;
    s.colorspaceGroup = true;
    s.colorspaceIndex = 23;
    s.cameraDisplay = false;
    s.rawNormalize = true;
    s.scalePercent = 40;
    s.scaleMethod = 0;
    s.whiteBalanceGroup = true;
    s.denoiseGroup = true;
    s.denoiseQuality = {false, true, false};
    s.denoiseSlider = 1.0f;
    s.optimizeGroup = true;
    s.optimizeLights = true;
    s.alignQuality = {false, false, true, false, false};
    s.mtbIndex = 1;
    s.alignInterpolation = 2;
    s.alignRotate = true;
    s.alignGenetic = true;
    s.alignAccuracy = 0.0f;
    s.alignSearchRadius = 1.0f;
    s.deGhost = {true, true, 3, 1.0f, 0.0f, true};
    s.showAgain = true;
    w->ApplyState(s);
    const SImportOptionsState back = w->State();
    EXPECT_EQ(back.imageType, s.imageType);
    EXPECT_EQ(back.colorspaceIndex, 23);
    EXPECT_DOUBLE_EQ(back.scalePercent, 40.0);
    EXPECT_EQ(back.denoiseQuality, s.denoiseQuality);
    EXPECT_FLOAT_EQ(back.denoiseSlider, 1.0f);
    EXPECT_EQ(back.alignQuality, s.alignQuality);
    EXPECT_EQ(back.mtbIndex, 1);
    EXPECT_TRUE(back.alignRotate && back.alignGenetic && !back.alignZoom);
    EXPECT_FLOAT_EQ(back.alignAccuracy, 0.0f);
    EXPECT_FLOAT_EQ(back.alignSearchRadius, 1.0f);
    EXPECT_EQ(back.deGhost.localMethod, 3);
    EXPECT_FLOAT_EQ(back.deGhost.blend, 1.0f);
    EXPECT_TRUE(w->DeGhostLocalComboBox()->isEnabled());
    const SRawImportOptions o = w->ImportOptions();
    EXPECT_EQ(o.imageType, 6);
    EXPECT_EQ(w->GetImageType(), 6);
    EXPECT_EQ(o.alignQuality, 2);
    EXPECT_EQ(o.alignMtbIndex, 1);
    EXPECT_EQ(o.Quality(), 1);
    EXPECT_TRUE(o.whiteBalance && o.colorSpace && o.denoise && o.optimizeExposure && o.deGhost);
    EXPECT_FALSE(o.cameraDisplayMatch);
    EXPECT_EQ(o.scalePercent, 40);
    EXPECT_TRUE(w->IsShowAlwaysChecked());

    // The group states: kept, switched off for a load, given back.
    w->SaveGroupStates();
    w->SwitchOffGroups();
    const SRawImportOptions off = w->ImportOptions();
    EXPECT_FALSE(off.whiteBalance || off.colorSpace || off.denoise || off.optimizeExposure || off.alignment ||
                 off.deGhost);
    w->RestoreGroupStates();
    const SRawImportOptions again = w->ImportOptions();
    EXPECT_TRUE(again.whiteBalance && again.colorSpace && again.denoise && again.deGhost && again.alignment);
}

TEST_F(RawDevelopmentWindow, WhiteBalanceByPresetSpinBoxAndStrip) {
    auto w = Make();
    QListWidget* list = w->WhiteBalanceList();
    ASSERT_EQ(list->count(), 15);
    EXPECT_TRUE(list->item(14)->isHidden());

    // "Mittagssonne": 5700 K, marker at column (int)(100 x 4700 / 15500) = 30, number shown.
    list->setCurrentRow(9);
    EXPECT_FLOAT_EQ(w->WhiteBalance(), 5700.0f);
    EXPECT_EQ(w->WhiteBalanceSpinBox()->value(), 5700);
    EXPECT_EQ(MarkerCentre(w->WhiteBalanceStrip()), 30);
    EXPECT_FALSE(w->WhiteBalanceSpinBox()->styleSheet().contains("transparent"));

    // Back to "automatisch": no marker, no number.
    list->setCurrentRow(0);
    EXPECT_LT(w->WhiteBalance(), 0.0f);
    EXPECT_TRUE(MarkerColumns(w->WhiteBalanceStrip()).empty());
    EXPECT_TRUE(w->WhiteBalanceSpinBox()->styleSheet().contains("color: transparent"));

    // A click left of the strip gives 1000 K, a drag beyond its right end 16500 K (the strip
    // takes no clicks while the group is off).
    ZyrWhiteBalanceLabel* strip = w->WhiteBalanceLabel();
    StripMouse(strip, QEvent::MouseButtonPress, 10);
    EXPECT_LT(w->WhiteBalance(), 0.0f);
    w->WhiteBalanceGroup()->setChecked(true);
    StripMouse(strip, QEvent::MouseButtonPress, -20);
    EXPECT_FLOAT_EQ(w->WhiteBalance(), 1000.0f);
    EXPECT_EQ(list->currentRow(), 14);
    EXPECT_EQ(*MarkerColumns(w->WhiteBalanceStrip()).begin(), 0);
    StripMouse(strip, QEvent::MouseMove, 400);
    EXPECT_FLOAT_EQ(w->WhiteBalance(), 16500.0f);
    EXPECT_EQ(w->WhiteBalanceSpinBox()->value(), 16500);
    EXPECT_GE(*MarkerColumns(w->WhiteBalanceStrip()).rbegin(), 99);
    // Midway on the 260-pixel label: 130 / 260 x 15500 + 1000 = 8750 K.
    StripMouse(strip, QEvent::MouseButtonPress, 130);
    EXPECT_FLOAT_EQ(w->WhiteBalance(), 8750.0f);

    // A typed value: the strip follows and the hidden row is current (no preset highlighted).
    list->setCurrentRow(1);
    w->WhiteBalanceSpinBox()->setValue(4000);
    emit w->WhiteBalanceSpinBox()->editingFinished();
    EXPECT_FLOAT_EQ(w->WhiteBalance(), 4000.0f);
    EXPECT_EQ(list->currentRow(), 14);
    EXPECT_EQ(MarkerCentre(w->WhiteBalanceStrip()), int(100 * 3000 / 15500));  // 19
    // The hidden row or no row changes nothing.
    w->whiteBalanceSelected(14);
    w->whiteBalanceSelected(-1);
    EXPECT_FLOAT_EQ(w->WhiteBalance(), 4000.0f);
}

TEST_F(RawDevelopmentWindow, EscapeStoresButDoesNotConfirm) {
    auto w = Make();
    main.fake.infoText = "dock text";
    QSignalSpy closed(w.get(), &ZyrRAWDevelopmentWindow::closed);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_TRUE(main.fake.infoText.contains("ZyrRAWDevelopmentWindow quietra"));
    w->WhiteBalanceGroup()->setChecked(true);
    w->WhiteBalanceList()->setCurrentRow(1);  // "Kerzenschein"
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->IsConfirmed());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(main.fake.infoText, "dock text");
    CSettingsWriter::Flush();  // written in the settings' own thread
    ASSERT_TRUE(QFile::exists(IniPath()));

    // A restart keeps the group's state; the temperature starts "automatisch" again.
    w.reset();
    auto again = Make();
    EXPECT_TRUE(again->WhiteBalanceGroup()->isChecked());
    EXPECT_EQ(again->WhiteBalanceList()->currentRow(), 0);
    EXPECT_LT(again->WhiteBalance(), 0.0f);
}

TEST_F(RawDevelopmentWindow, ConfirmSetsTheFlagAndPushesPanorama) {
    auto w = Make();
    MP_UI_SetDeGhostPanorama(0);
    int taken = 0;
    w->takeDeGhostSettings = [&](const RawImport::TDeghostValues& v) {
        ++taken;
        EXPECT_TRUE(v.panorama);
    };
    QSignalSpy closed(w.get(), &ZyrRAWDevelopmentWindow::closed);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_FALSE(w->IsConfirmed());
    RawImport::TDeghostValues v = w->DeghostValues();
    EXPECT_FALSE(v.panorama);  // taken from the engine at show
    v.panorama = true;
    w->UpdateDeGhostFromOperatorDock(v);
    EXPECT_EQ(MP_UI_GetDeGhostPanorama(), 0);  // only confirming pushes it
    QTest::mouseClick(w->ConfirmButton(), Qt::LeftButton);
    EXPECT_TRUE(w->IsConfirmed());
    EXPECT_EQ(MP_UI_GetDeGhostPanorama(), 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(taken, 2);  // the confirm and the close
    // Showing again clears the flag.
    w->show();
    EXPECT_FALSE(w->IsConfirmed());
    w->close();
    MP_UI_SetDeGhostPanorama(0);
}

TEST_F(RawDevelopmentWindow, QualityTypeAndMethodRules) {
    auto w = Make();
    QPushButton* plus = w->AlignmentQualityButton(4);
    plus->click();  // turns it on: warns, becomes the only one
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(plus->isChecked());
    EXPECT_FALSE(w->AlignmentQualityButton(1)->isChecked());
    EXPECT_EQ(w->GetAlignmentQuality(), 4);
    plus->click();  // already on: no warning, stays on
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(plus->isChecked());
    w->AlignmentQualityButton(0)->click();
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(w->GetAlignmentQuality(), 0);

    // The genetic box follows the correction boxes.
    EXPECT_TRUE(w->AlignGeneticCheckBox()->isEnabled());
    w->CorrectionBox(2)->setChecked(true);
    EXPECT_TRUE(w->AlignGeneticCheckBox()->isEnabled());
    w->CorrectionBox(2)->setChecked(false);
    EXPECT_FALSE(w->AlignGeneticCheckBox()->isEnabled());

    // Defaults: stored at once by a reset.
    w->ResetToDefaults();
    CSettingsWriter::Flush();
    ASSERT_TRUE(QFile::exists(IniPath()));
    SImportOptionsState stored = w->State();
    stored.alignQuality = {};
    ASSERT_TRUE(RawImport::ReadSettingsFile(IniPath(), stored));
    EXPECT_EQ(stored.AlignmentQuality(), 1);
    EXPECT_TRUE(stored.alignQuality[1]);
}
