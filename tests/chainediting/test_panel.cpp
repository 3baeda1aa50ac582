// The chosen list and the parameter pages as widgets, offscreen: a user's steps on the widgets
// reach the chain and ask for a run exactly as the commands say.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include "app/widgets/ZyrSlider.h"
#include "chainediting/FakeSweepEngine.h"
#include "chainediting/TestApp.h"
#include "pipeline/widgets/ChainEditorPanel.h"
#include "pipeline/widgets/OperatorLists.h"
#include "pipeline/widgets/ParameterPageWidget.h"
#include "pipeline/widgets/PositionPicker.h"
#include "pipeline/widgets/SliderSweep.h"

namespace {

using chainediting_test::App;

const char* kOperators = R"(<operators>
<operator visible="1" version="1" name="Entrauschen" kernel="MP_calcPixelDenoiseLike" type="enhance" pano="1">
  <slider visible="1" version="1" name="Stärke" min="0" max="100" default="0.5" grating="0" hastexture="0"/>
  <spline visible="1" version="1" name="Maskierung" category="1" default="1" color="0"/>
  <combo visible="1" version="1"/>
  <geometry visible="1" version="1" name="Geometrie"/>
</operator>
<operator visible="1" version="1" name="Maske entfernen" kernel="MP_calcPixelMaskRemoveLike" type="mask" pano="1">
  <combo visible="0" version="1"/>
  <geometry visible="0" version="1" name="Geometrie"/>
</operator>
</operators>)";

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(QString::fromUtf8(kOperators)));
        reg.AddDocument(doc);
        host.runChain = [this] { ++runs; };
        panel = std::make_unique<CChainEditorPanel>(reg, host, nullptr);
        panel->SetChain(&chain);
    }
    QListWidgetItem* Available(int op) {
        item.setData(kOperatorIndexRole, op);
        return &item;
    }
    COperatorRegister reg;
    CChainEditorCallbacks host;
    CPostProcessing chain;
    std::unique_ptr<CChainEditorPanel> panel;
    QListWidgetItem item;
    int runs = 0;
};

TEST_F(PanelTest, AUsersStepsReachTheChain) {
    _QListWidget* list = panel->ChosenList();
    EXPECT_FALSE(panel->ParameterStack()->isVisibleTo(panel.get()));
    // Double-click on an available operator: a checked row, its page with the defaults, a run.
    panel->addNewOperator(Available(0));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Entrauschen"));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(panel->ParameterStack()->isVisibleTo(panel.get()));
    CParameterPageWidget* page = panel->CurrentPageWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(panel->ParameterStack()->currentWidget(), page);
    ZyrSlider* slider = page->Slider(0);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 50);
    // The slider moved by the user: the block follows and the chain runs.
    slider->setValue(80);
    emit slider->valueUpdated();
    EXPECT_FLOAT_EQ(chain.Operators()[0].parameters[0].pfValues[0], 0.8f);
    EXPECT_EQ(runs, 2);
    // A curve point dragged and let go.
    ZyrPositionPicker* curve = page->Picker(eSPLINE, 0);
    ASSERT_NE(curve, nullptr);
    curve->mouseMove(0.4f, 0.0f);  // point 2 of "flat" (0.4, 1) sits at the top
    ASSERT_EQ(curve->Model().HoverIndex(), 2);
    curve->mouseDrag(0.45f, 0.7f);
    curve->mouseRelease(0.45f, 0.7f);
    EXPECT_NEAR(chain.Operators()[0].parameters[1].pfValues[4], 0.45f, 1e-6);
    EXPECT_NEAR(chain.Operators()[0].parameters[1].pfValues[5], 0.3f, 1e-6);
    EXPECT_EQ(curve->PresetCombo()->currentIndex(), 0);
    EXPECT_EQ(runs, 3);
    // A layer mode chosen: the block and the row's summary follow.
    const int green = page->LayerCombo(0)->findData(38);
    page->LayerCombo(0)->setCurrentIndex(green);
    EXPECT_FLOAT_EQ(chain.Operators()[0].parameters[2].pfValues[0], 38.0f);
    EXPECT_EQ(chain.GetOperatorBlendInfo(0), 3u);
    EXPECT_EQ(runs, 4);
    // Unchecked and checked: two runs; unchecked, a slider move runs nothing.
    list->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(chain.Operators()[0].bActive);
    slider->setValue(20);
    emit slider->valueUpdated();
    EXPECT_EQ(runs, 5);
    list->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(runs, 6);
    // Copy, reset the copy, remove the original.
    emit list->itemContextCopyClicked(list->item(0));
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_FLOAT_EQ(chain.Operators()[1].parameters[0].pfValues[0], 0.2f);
    emit list->itemContextResetClicked(list->item(1));
    EXPECT_FLOAT_EQ(chain.Operators()[1].parameters[0].pfValues[0], 0.5f);
    EXPECT_EQ(slider->value(), 50);
    emit list->itemContextRemoveClicked(list->item(0));
    ASSERT_EQ(list->count(), 1);
    ASSERT_EQ(chain.Operators().size(), 1u);
    EXPECT_EQ(runs, 9);
    // The last row removed: the stack hides; the page of an operator without controls shows the
    // notice.
    emit list->itemContextRemoveAllClicked();
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(panel->ParameterStack()->isVisibleTo(panel.get()));
    panel->addNewOperator(Available(1));
    EXPECT_TRUE(panel->CurrentPageWidget()->ShowsNotice());
}

TEST_F(PanelTest, DragAndDropOrderAndGeometryPasteButtons) {
    panel->addNewOperator(Available(0));
    panel->addNewOperator(Available(1));
    panel->addNewOperator(Available(0));
    _QListWidget* list = panel->ChosenList();
    // The list moved its last row to the top (as a drop does), then reports the order.
    QListWidgetItem* moved = list->takeItem(2);
    list->insertItem(0, moved);
    emit list->orderChanged();
    ASSERT_EQ(chain.Operators().size(), 3u);
    const char* kernels[3] = {"MP_calcPixelDenoiseLike", "MP_calcPixelDenoiseLike", "MP_calcPixelMaskRemoveLike"};
    for (int r = 0; r < 3; ++r) EXPECT_EQ(chain.Operators()[size_t(r)].kernel, QString::fromLatin1(kernels[r])) << r;
    for (int r = 0; r < 3; ++r) EXPECT_EQ(list->item(r)->data(Qt::UserRole).toUInt(), chain.Operators()[size_t(r)].kernelHash);
    // Paste is enabled on every page by the first copy.
    list->setCurrentRow(0);
    CParameterPageWidget* page = panel->CurrentPageWidget();
    QPushButton* paste = page->GeometryButton(0, eGeoPaste);
    ASSERT_NE(paste, nullptr);
    EXPECT_FALSE(paste->isEnabled());
    page->GeometryButton(0, eGeoCopy)->click();
    EXPECT_TRUE(paste->isEnabled());
}

TEST_F(PanelTest, TexturePickIsReportedLikeASliderMove) {
    const char* xml = R"(<operators>
<operator visible="1" version="1" name="Textur" kernel="MP_calcPixelTextureLike" type="artistic" pano="1">
  <slider visible="1" version="1" name="Textur" min="0" max="40" default="0" grating="0" hastexture="1"/>
</operator>
</operators>)";
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QString::fromUtf8(xml)));
    reg.AddDocument(doc);
    panel = std::make_unique<CChainEditorPanel>(reg, host, nullptr);  // pages of the grown register
    panel->SetChain(&chain);
    std::vector<int> asked;
    int answer = 17;
    host.selectTexture = [&](int lo, int hi, int value) {
        asked = {lo, hi, value};
        return answer;
    };
    QStringList notBuilt;
    host.notBuilt = [&](const QString& what) { notBuilt << what; };
    panel->addNewOperator(Available(2));
    CParameterPageWidget* page = panel->CurrentPageWidget();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->TextureButton(0), nullptr);
    ZyrSlider* slider = page->Slider(0);
    QSignalSpy updated(slider, &ZyrSlider::valueUpdated);
    const int before = runs;
    page->TextureButton(0)->click();
    EXPECT_EQ(asked, (std::vector<int>{0, 40, 0}));
    EXPECT_EQ(slider->value(), 17);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(runs, before + 1);
    // cancelled: the selector answers the current value, which is reported again unchanged
    answer = 17;
    page->TextureButton(0)->click();
    EXPECT_EQ(updated.count(), 2);
    EXPECT_EQ(slider->value(), 17);
    // without a selector the command says so and changes nothing
    host.selectTexture = nullptr;
    page->TextureButton(0)->click();
    EXPECT_EQ(notBuilt.size(), 1);
    EXPECT_EQ(slider->value(), 17);
    EXPECT_EQ(updated.count(), 2);
}

TEST_F(PanelTest, SweepIsAskedForFirstAndHandsEachRecalculatedStepsCaption) {
    chainediting_test::CFakeSweepEngine engine;
    panel->SetSweepEngine(&engine);
    bool answer = false;
    int asked = 0;
    QStringList captions;
    host.beginSweep = [&] {
        ++asked;
        return answer;
    };
    host.sweepCaption = [&](const QString& c) { captions << c; };
    panel->addNewOperator(Available(0));  // "Stärke" 0..100 at 50
    const int before = runs;
    // A slider the page does not have: nobody is asked.
    panel->sliderButtonPressed(3);
    EXPECT_EQ(asked, 0);
    // Declined: the engine and the chain stay as they were.
    panel->sliderButtonPressed(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(engine.realtime);
    EXPECT_FLOAT_EQ(engine.loopstep, 0.65f);
    EXPECT_EQ(runs, before);
    // Accepted: the first step runs at once (an empty account) with its caption: 50 + 1/750 of
    // 0..100 is 50.13, shown truncated; no unit.
    answer = true;
    panel->sliderButtonPressed(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(engine.realtime);
    EXPECT_FLOAT_EQ(engine.loopstep, 0.45f);
    EXPECT_FLOAT_EQ(engine.exponent, 3.5f);
    EXPECT_EQ(runs, before + 1);
    EXPECT_EQ(captions, QStringList{QStringLiteral("Stärke 50")});
    // Escape before the next step: that step is the last, the settings come back.
    engine.escape = true;
    panel->previewShown();
    QCoreApplication::processEvents();
    EXPECT_FALSE(engine.realtime);
    EXPECT_FLOAT_EQ(engine.loopstep, 0.65f);
    EXPECT_FLOAT_EQ(engine.exponent, 2.0f);
    EXPECT_EQ(captions.size(), 2);
    panel->SetSweepEngine(nullptr);
}

TEST_F(PanelTest, PickerViewsDrawTheSeriesPictureAndTheLayerRowsBrowserButtonReportsOnlyFromTheCurrentPage) {
    panel->addNewOperator(Available(0));
    CParameterPageWidget* page = panel->CurrentPageWidget();
    ZyrPositionPicker* curve = page->Picker(eSPLINE, 0);
    ASSERT_NE(curve, nullptr);
    curve->AdaptToImage(97, 61);  // the view 233 x 349
    // Without a picture the curve view is the flat background 11776 through the curve: the
    // shown grey is 32767 x (0.9 T(L) + 0.1 L) with L = 11776/65535 = 0.1797 (the curve of
    // this page is the flat preset at 1, so T = 1): 32767 x 0.918 = 30078, 8 bits 117.
    // Over a picture of 40960 (L = 0.625): 32767 x 0.9625 = 31538, 8 bits 123.
    auto grey = [&] { return qRed(curve->View()->pixmap().toImage().pixel(116, 20)); };
    const int flat = grey();
    EXPECT_NEAR(flat, 117, 2);
    std::vector<uint16_t> picture(97 * 61 * 3, 40960);
    ZyrPositionPicker::SetPictureSource([&] { return SPickerPicture{picture.data(), 97, 61}; });
    curve->UpdateView();
    EXPECT_NEAR(grey(), 123, 2);
    ZyrPositionPicker::SetPictureSource({});
    curve->UpdateView();
    EXPECT_EQ(grey(), flat);

    // The layer row's browser button: hidden, reported once per click of the current page.
    QPushButton* browser = page->LayerModeButton(0);
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isHidden());
    QSignalSpy pressed(panel.get(), &CChainEditorPanel::layerModeBrowserPressed);
    browser->click();
    EXPECT_EQ(pressed.count(), 1);
    panel->addNewOperator(Available(1));  // another page current: the old page's button is not
    browser->click();
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(panel->CurrentPageWidget()->LayerModeButton(0), nullptr);  // a hidden layer row has none
}

// A chain loaded by the program (a preset, a search step) shows its rows at once and its page in
// later event-loop turns; the page is built once per operator and refilled for every entry.
TEST_F(PanelTest, AChainLoadShowsItsPageLaterBuiltOnceAndFilledWithTheNewEntry) {
    auto settle = [&] {
        for (int i = 0; i < 10 && panel->PagePending(); ++i) QCoreApplication::processEvents();
    };
    settle();
    // Three chains of one "Entrauschen" entry each, strengths 0.3, 0.7 and 0.2.
    CChainEditor filler(reg, host);
    CPostProcessing chains[3];
    const float strength[3] = {0.3f, 0.7f, 0.2f};
    for (int c = 0; c < 3; ++c) {
        filler.SetChain(&chains[c]);
        ASSERT_TRUE(filler.AddNew(0));
        chains[c].Operators()[0].parameters[0].pfValues[0] = strength[c];
    }
    runs = 0;

    // Two loads in one turn: the rows at once, no page built in the loading step, then one page
    // showing the second chain's entry (70, not 30).
    panel->SetChain(&chains[0]);
    panel->SetChain(&chains[1]);
    ASSERT_EQ(panel->ChosenList()->count(), 1);
    EXPECT_EQ(panel->ChosenList()->item(0)->text(), QStringLiteral("Entrauschen"));
    EXPECT_TRUE(panel->PagePending());
    EXPECT_EQ(panel->BuiltPages(), 0);
    settle();
    EXPECT_FALSE(panel->PagePending());
    EXPECT_EQ(panel->BuiltPages(), 1);
    auto* page = qobject_cast<CParameterPageWidget*>(panel->ParameterStack()->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Slider(0)->value(), 70);
    EXPECT_TRUE(panel->ParameterStack()->isVisibleTo(panel.get()));

    // The next load reuses that page; while it waits, a move on the page shown changes nothing,
    // and asking for the current page fills it at once.
    panel->SetChain(&chains[2]);
    EXPECT_TRUE(panel->PagePending());
    page->Slider(0)->setValue(90);
    emit page->Slider(0)->valueUpdated();
    EXPECT_FLOAT_EQ(chains[2].Operators()[0].parameters[0].pfValues[0], 0.2f);
    EXPECT_FLOAT_EQ(chains[1].Operators()[0].parameters[0].pfValues[0], 0.7f);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(panel->CurrentPageWidget(), page);
    EXPECT_FALSE(panel->PagePending());
    EXPECT_EQ(page->Slider(0)->value(), 20);
    settle();
    EXPECT_EQ(panel->BuiltPages(), 1);
    EXPECT_EQ(page->Slider(0)->value(), 20);

    // A user's command while a load's page waits shows its page in the same step.
    panel->SetChain(&chains[0]);
    panel->addNewOperator(Available(1));
    EXPECT_FALSE(panel->PagePending());
    ASSERT_NE(panel->ParameterStack()->currentWidget(), nullptr);
    EXPECT_TRUE(static_cast<CParameterPageWidget*>(panel->ParameterStack()->currentWidget())->ShowsNotice());
    EXPECT_EQ(panel->BuiltPages(), 2);
}

}  // namespace
