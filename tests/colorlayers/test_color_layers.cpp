// The layer widgets and the layer list offscreen, wired as the dialog wires them (every
// SigUpdate runs the list's update): opening, picking, the slider edits, copy and paste, reset,
// adding, removing and moving layers, picked colours and the list's state while a layer picks.
// Confirmation questions are answered yes by the options switch unless a case answers them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>

#include "LayerTestSupport.h"
#include "app/widgets/Editors.h"
#include "app/widgets/Sliders.h"
#include "colormodule/layers/ColorImage.h"
#include "colormodule/layers/ColorLayer.h"

using namespace ColorModule;

namespace {

using Flags = std::vector<unsigned>;

void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QString Number(const CColorLayer* layer) { return layer->Widgets().number->text(); }

}  // namespace

TEST(ColorLayerSliders, SourceEditsMoveTheSelectionAndKeepItsShape) {
    // OnSrcHue / OnSrcSat / OnSrcVal as plain functions on a record.
    struct Case { const char* name; float hs, he, smin, smax; int kind; float x;
                  float rhs, rhe, rsmin, rsmax, rval; } cases[] = {
        // The red range 0.95..0.05 (centre 0) turned to hue 0.5.
        {"hue", 0.95f, 0.05f, 0.8f, 1.0f, 0, 0.5f, 0.45f, 0.55f, 0.8f, 1.0f, 1.0f},
        // A range through red whose centre is 0.85 (0.7..0.0) turned to 0.25: 0.1..0.4.
        {"hue wrapped", 0.7f, 0.0f, 0.8f, 1.0f, 0, 0.25f, 0.1f, 0.4f, 0.8f, 1.0f, 1.0f},
        // 0.3..0.7 at 95 %: half width 0.2, the centre is limited to 0.8.
        {"sat", 0.95f, 0.05f, 0.3f, 0.7f, 1, 0.95f, 0.95f, 0.05f, 0.6f, 1.0f, 1.0f},
        {"sat low", 0.95f, 0.05f, 0.3f, 0.7f, 1, 0.1f, 0.95f, 0.05f, 0.1f, 0.5f, 1.0f},
        {"val", 0.95f, 0.05f, 0.3f, 0.7f, 2, 0.4f, 0.95f, 0.05f, 0.3f, 0.7f, 0.4f},
    };
    for (const Case& c : cases) {
        SLayerData d;
        d.hueStart = c.hs;
        d.hueEnd = c.he;
        d.satMin = c.smin;
        d.satMax = c.smax;
        d.UpdateCenters();
        if (c.kind == 0) MoveSrcHue(d, c.x);
        else if (c.kind == 1) MoveSrcSat(d, c.x);
        else MoveSrcVal(d, c.x);
        EXPECT_NEAR(d.hueStart, c.rhs, 1e-5f) << c.name;
        EXPECT_NEAR(d.hueEnd, c.rhe, 1e-5f) << c.name;
        EXPECT_NEAR(d.satMin, c.rsmin, 1e-5f) << c.name;
        EXPECT_NEAR(d.satMax, c.rsmax, 1e-5f) << c.name;
        EXPECT_NEAR(d.srcVal, c.rval, 1e-6f) << c.name;
    }
    // The hue slider shows degrees: hue 0.5 sits at 180 of 0..359 and reads back as 0.5.
    EXPECT_NEAR(HueToSliderRel(0.5f) * 359.0f, 180.0f, 1e-3f);
    EXPECT_NEAR(SliderRelToHue(180.0f / 359.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(HueToSliderRel(1.5f), 360.0f / 359.0f, 1e-6f);
}

TEST(ColorLayerWidget, SliderSlotsWriteTheRecordAndAskForTheWheelAndMask) {
    SListRig rig;
    rig.list.OnAddLayer();
    CColorLayer* layer = rig.Layer(0);
    layer->Data().satMin = 0.3f;
    layer->Data().satMax = 0.7f;
    layer->Data().UpdateCenters();
    rig.list.Update(0);
    rig.flags.clear();
    const auto& w = layer->Widgets();
    w.srcSliders->Sat()->SetValue(95, false);
    EXPECT_NEAR(layer->Data().satMin, 0.6f, 1e-5f);
    EXPECT_NEAR(layer->Data().satMax, 1.0f, 1e-5f);
    EXPECT_NEAR(layer->Data().srcSat, 0.8f, 1e-5f);
    w.srcSliders->Hue()->SetValue(180, false);
    EXPECT_NEAR(layer->Data().hueStart, 0.45f, 1e-5f);
    EXPECT_NEAR(layer->Data().hueEnd, 0.55f, 1e-5f);
    EXPECT_EQ(rig.flags, (Flags{115, 115}));
    // The update showed the new centre: 80 % and 180 degrees.
    EXPECT_EQ(w.srcSliders->Sat()->GetValue(), 80);
    EXPECT_EQ(w.srcSliders->Hue()->GetValue(), 180);
    // Destination sliders: hue, saturation and value each ask for the result and the mask.
    rig.flags.clear();
    w.dstSliders->Val()->SetValue(40, false);
    w.satContrast->SetValue(50, false);
    EXPECT_NEAR(layer->Data().dstVal, 0.4f, 1e-6f);
    EXPECT_NEAR(layer->Data().satGain, 0.75f, 1e-6f);  // 50 of -100..100
    EXPECT_EQ(rig.flags, (Flags{99, 99}));
}

TEST(ColorLayerWidget, OpeningALayerClosesTheOpenOne) {
    SListRig rig;
    ASSERT_TRUE(rig.list.AddLayer());
    ASSERT_TRUE(rig.list.AddLayer());
    rig.Layer(0)->OnOpen(true);
    rig.flags.clear();
    QTest::mouseClick(rig.Layer(1)->Widgets().open, Qt::LeftButton);
    EXPECT_EQ(rig.flags, (Flags{35, 51}));  // layer 1 closes, layer 2 opens
    EXPECT_FALSE(rig.Layer(0)->IsOpen());
    EXPECT_TRUE(rig.Layer(1)->IsOpen());
    EXPECT_EQ(rig.list.GetOpenLayer(), 1);
    EXPECT_FALSE(rig.Layer(0)->Widgets().toolRow->isVisible());
    EXPECT_TRUE(rig.Layer(1)->Widgets().toolRow->isVisible());
    EXPECT_TRUE(rig.Layer(1)->Widgets().open->isChecked());
    EXPECT_FALSE(rig.Layer(0)->Widgets().open->isChecked());
    // A layer that shows its mask asks for the mask as well when it opens; opening an open layer
    // does nothing.
    rig.Layer(0)->Data().showModifiedMask = true;
    rig.flags.clear();
    rig.Layer(0)->OnOpen(true);
    rig.Layer(0)->OnOpen(true);
    EXPECT_EQ(rig.flags, (Flags{35, 115}));
}

TEST(ColorLayerWidget, DeactivatingEndsASourcePickButNotADestinationPick) {
    SListRig rig;
    rig.list.OnAddLayer();
    CColorLayer* layer = rig.Layer(0);
    const auto& w = layer->Widgets();
    QTest::mouseClick(w.active, Qt::LeftButton);
    ASSERT_TRUE(layer->Data().active);
    rig.flags.clear();
    QTest::mouseClick(w.pickSrc, Qt::LeftButton);
    EXPECT_TRUE(layer->IsPickingSrc());
    EXPECT_TRUE(rig.host.shortcutEnabled);
    EXPECT_FALSE(rig.list.isEnabled());  // the list is disabled while a layer picks
    rig.flags.clear();
    layer->OnLayerActive(false);
    EXPECT_EQ(rig.flags, (Flags{99, 99}));
    EXPECT_FALSE(layer->IsPickingSrc());
    EXPECT_FALSE(rig.host.shortcutEnabled);
    EXPECT_TRUE(rig.list.isEnabled());
    // A destination pick goes on.
    layer->OnLayerActive(true);
    layer->OnPickDstColor(true);
    EXPECT_TRUE(rig.host.viewPicksDestination);
    rig.flags.clear();
    layer->OnLayerActive(false);
    EXPECT_EQ(rig.flags, (Flags{99}));
    EXPECT_TRUE(layer->IsPickingDst());
    EXPECT_TRUE(rig.host.viewPicksDestination);
    // Starting a source pick stops the destination pick first.
    layer->OnPickSrcColor(true);
    EXPECT_FALSE(layer->IsPickingDst());
    EXPECT_FALSE(rig.host.viewPicksDestination);
    EXPECT_EQ(rig.list.GetSrcPickingLayer(), 0);
}

TEST(ColorLayerWidget, ResetRestoresTheColoursButKeepsActiveAndPositions) {
    SListRig rig;
    rig.list.OnAddLayer();
    CColorLayer* layer = rig.Layer(0);
    SLayerData& d = layer->Data();
    d.active = true;
    d.srcPos = QPointF(0.2, 0.3);
    d.dstPos = QPointF(0.7, 0.1);
    d.invert = true;
    d.SetSrcHsv(0.5f, 0.5f, 0.5f, -0.1f, 0.1f, -0.2f, 0.2f);
    d.dstHue = 0.3f;
    rig.list.Update(0);
    EXPECT_TRUE(layer->Widgets().reset->isEnabled());
    // "Nein" keeps everything.
    rig.options.shown = true;
    {
        SAnswer no("Nein");
        rig.flags.clear();
        layer->OnReset();
        EXPECT_TRUE(no.asked);
    }
    EXPECT_TRUE(rig.flags.empty());
    EXPECT_TRUE(d.invert);
    rig.options.shown = false;
    layer->OnReset();
    EXPECT_EQ(rig.flags, (Flags{115}));
    EXPECT_TRUE(d.IsEffectiveEqual(SLayerData()));
    EXPECT_TRUE(d.active);
    EXPECT_EQ(d.srcPos, QPointF(0.2, 0.3));
    EXPECT_EQ(d.dstPos, QPointF(0.7, 0.1));
    EXPECT_FALSE(layer->Widgets().reset->isEnabled());
}

TEST(ColorLayerWidget, CopyAndPasteCarryTheWholeRecordAndAnEmptyClipboardPastesNothing) {
    SListRig rig;
    rig.list.OnAddLayer();
    rig.list.OnAddLayer();
    CColorLayer* first = rig.Layer(0);
    CColorLayer* second = rig.Layer(1);
    // Empty clipboard: no question, no signal, no change.
    rig.options.shown = true;
    {
        SAnswer watch("Ja");
        rig.flags.clear();
        second->OnPaste();
        QTest::qWait(20);  // a box would have been answered by now
        EXPECT_FALSE(watch.asked);
    }
    EXPECT_TRUE(rig.flags.empty());
    EXPECT_FALSE(second->Widgets().paste->isEnabled());
    rig.options.shown = false;
    SLayerData& d = first->Data();
    d.active = true;
    d.showModifiedMask = true;
    d.srcPos = QPointF(0.25, 0.5);
    d.SetSrcHsv(0.3f, 0.6f, 0.7f, -0.05f, 0.05f, -0.2f, 0.2f);
    rig.flags.clear();
    first->OnCopy();
    EXPECT_EQ(rig.flags, (Flags{0}));
    EXPECT_TRUE(second->Widgets().paste->isEnabled());
    d.hueStart = 0.9f;  // later changes do not reach the clipboard
    second->OnPaste();
    EXPECT_EQ(rig.flags, (Flags{0, 115}));
    const SLayerData& p = second->Data();
    EXPECT_TRUE(p.active);
    EXPECT_TRUE(p.showModifiedMask);
    EXPECT_EQ(p.srcPos, QPointF(0.25, 0.5));
    EXPECT_NEAR(p.hueStart, 0.25f, 1e-6f);
    EXPECT_NEAR(p.srcVal, 0.7f, 1e-6f);
}

TEST(ColorLayerList, AtMostSixLayersAndTheNewLayerButtonFollows) {
    SListRig rig;
    for (int i = 0; i < 7; ++i) rig.list.OnSCNewLayer();
    EXPECT_EQ(rig.list.GetLayerCount(), 6);
    EXPECT_FALSE(rig.list.AddLayer());
    EXPECT_FALSE(rig.list.NewLayerButton()->isEnabled());
    EXPECT_EQ(rig.list.GetOpenLayer(), 5);  // each new layer opens
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Number(rig.Layer(i)), QString("%1.").arg(i + 1));
    EXPECT_EQ(int(rig.list.CollectLayerData().size()), 6);
    // An invalid index gives a default record.
    EXPECT_TRUE(rig.list.GetLayerData(6).IsEffectiveEqual(SLayerData()));
    EXPECT_TRUE(rig.list.GetLayerData(-1).srcNotSet);
}

TEST(ColorLayerList, RemovingTheFirstOfThreeRenumbersTheRest) {
    SListRig rig;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(rig.list.AddLayer());
    rig.Layer(1)->Data().hueStart = 0.5f;
    rig.Layer(2)->Data().hueStart = 0.6f;
    QPointer<CColorLayer> removed = rig.Layer(0);
    rig.flags.clear();
    // From the layer's own remove button: the layer is the sender and must outlive the call.
    QTest::mouseClick(removed->Widgets().remove, Qt::LeftButton);
    EXPECT_EQ(rig.flags, (Flags{35}));
    ASSERT_EQ(rig.list.GetLayerCount(), 2);
    EXPECT_EQ(rig.Layer(0)->Index(), 0);
    EXPECT_EQ(rig.Layer(1)->Index(), 1);
    EXPECT_EQ(Number(rig.Layer(0)), "1.");
    EXPECT_EQ(Number(rig.Layer(1)), "2.");
    EXPECT_EQ(rig.Layer(0)->Data().hueStart, 0.5f);
    Flush();
    EXPECT_TRUE(removed.isNull());
    // Indices that name no layer are refused, the question notwithstanding.
    rig.flags.clear();
    rig.list.OnRemoveLayer(-1);
    rig.list.OnRemoveLayer(2);
    EXPECT_TRUE(rig.flags.empty());
    EXPECT_EQ(rig.list.GetLayerCount(), 2);
    // A picking layer that goes gives the pick shortcut back.
    rig.Layer(1)->OnPickSrcColor(true);
    rig.flags.clear();
    rig.list.OnRemoveLayer(1);
    Flush();
    EXPECT_FALSE(rig.host.shortcutEnabled);
    EXPECT_EQ(rig.list.GetSrcPickingLayer(), -1);
    EXPECT_TRUE(rig.list.isEnabled());
}

TEST(ColorLayerList, MovesSwapNeighboursAndRefuseTheEnds) {
    SListRig rig;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(rig.list.AddLayer());
    CColorLayer* a = rig.Layer(0);
    CColorLayer* c = rig.Layer(2);
    rig.list.Update(0);
    EXPECT_FALSE(a->Widgets().moveUp->isEnabled());
    EXPECT_FALSE(c->Widgets().moveDown->isEnabled());
    rig.flags.clear();
    rig.list.OnMoveLayerUp(0);
    rig.list.OnMoveLayerDown(2);
    EXPECT_TRUE(rig.flags.empty());
    QTest::mouseClick(c->Widgets().moveUp, Qt::LeftButton);
    EXPECT_EQ(rig.flags, (Flags{35}));
    EXPECT_EQ(rig.Layer(1), c);
    EXPECT_EQ(c->Index(), 1);
    EXPECT_EQ(Number(c), "2.");
    rig.list.OnMoveLayerDown(0);
    EXPECT_EQ(rig.Layer(1), a);
    EXPECT_EQ(rig.Layer(0), c);
}

TEST(ColorLayerList, FirstPickSetsTheResetPointsAndLaterPicksKeepThePrevious) {
    SListRig rig;
    rig.list.OnAddLayer();
    CColorLayer* layer = rig.Layer(0);
    const SLayerData& d = layer->Data();
    layer->OnPickSrcColor(true);
    rig.flags.clear();
    rig.list.OnSetSrcColor(QColor(0, 0, 255), QPointF(0.5, 0.25));  // blue: hue 2/3
    EXPECT_EQ(rig.flags.back(), 115u);
    EXPECT_FALSE(layer->IsPickingSrc());
    EXPECT_TRUE(d.active);
    EXPECT_TRUE(layer->Widgets().active->isChecked());
    EXPECT_TRUE(layer->Widgets().pickDst->isEnabled());
    EXPECT_FALSE(layer->Widgets().pickSrc->isChecked());
    EXPECT_FALSE(d.srcNotSet);
    EXPECT_FALSE(d.dstNotSet);
    EXPECT_NEAR(d.srcHue, 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(d.hueStart, 2.0f / 3.0f - 0.05f, 1e-5f);
    EXPECT_NEAR(d.srcSat, 0.9f, 1e-6f);  // saturation 1: range 0.8..1
    EXPECT_NEAR(d.srcHueReset, 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(d.dstHue, 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(d.dstHueReset, 2.0f / 3.0f, 1e-5f);
    EXPECT_EQ(d.srcPos, QPointF(0.5, 0.25));
    // Source and destination are equal: nothing to copy.
    EXPECT_FALSE(layer->Widgets().dstHeadline->isEnabled());
    // The second pick: green becomes the source, blue the reset point; the destination stays.
    layer->OnPickSrcColor(true);
    rig.list.OnSetSrcColor(QColor(0, 255, 0), QPointF(0.1, 0.1));
    EXPECT_NEAR(d.srcHue, 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(d.srcHueReset, 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(d.dstHue, 2.0f / 3.0f, 1e-5f);
    EXPECT_TRUE(layer->Widgets().dstHeadline->isEnabled());
    // The colour elements show the record: green source, blue destination.
    EXPECT_EQ(layer->Widgets().srcColor->Color().rgb(), QColor::fromHsvF(1.0f / 3.0f, 0.9f, 1.0f).rgb());
    EXPECT_EQ(layer->Widgets().dstColor->Color().blue(), 255);
    // A pick when no layer picks changes no record but still ends with 115.
    rig.flags.clear();
    rig.list.OnSetSrcColor(QColor(255, 255, 0), QPointF(0, 0));
    EXPECT_NEAR(d.srcHue, 1.0f / 3.0f, 1e-5f);
    EXPECT_EQ(rig.flags, (Flags{115}));
}

TEST(ColorLayerList, DestinationPickKeepsTheDestinationValue) {
    SListRig rig;
    rig.list.OnAddLayer();
    CColorLayer* layer = rig.Layer(0);
    SLayerData& d = layer->Data();
    d.active = true;
    d.dstVal = 0.4f;
    layer->OnPickDstColor(true);
    EXPECT_TRUE(rig.host.viewPicksDestination);
    rig.list.OnSetDstColor(QColor(255, 255, 0), QPointF(0.3, 0.3));  // yellow: hue 1/6
    EXPECT_NEAR(d.dstHue, 1.0f / 6.0f, 1e-5f);
    EXPECT_NEAR(d.dstSat, 1.0f, 1e-6f);
    EXPECT_NEAR(d.dstVal, 0.4f, 1e-6f);
    EXPECT_NEAR(d.dstHueReset, 1.0f / 6.0f, 1e-5f);  // the first pick is the reset point
    EXPECT_FALSE(d.dstNotSet);
    EXPECT_FALSE(rig.host.viewPicksDestination);
    layer->OnPickDstColor(true);
    rig.list.OnSetDstColor(QColor(128, 128, 128), QPointF(0.3, 0.3));  // grey: no hue
    EXPECT_NEAR(d.dstHue, 0.0f, 1e-6f);
    EXPECT_NEAR(d.dstSat, 0.0f, 1e-6f);
    EXPECT_NEAR(d.dstVal, 0.4f, 1e-6f);
    EXPECT_NEAR(d.dstHueReset, 1.0f / 6.0f, 1e-5f);  // then the previous colour is
}

TEST(ColorLayerList, DisabledWhilePickingWithItsScrollPositionKept) {
    SListRig rig;
    rig.list.resize(400, 300);
    for (int i = 0; i < 3; ++i) rig.list.OnAddLayer();
    QCoreApplication::processEvents();
    QScrollBar* bar = rig.list.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    bar->setValue(100);
    rig.Layer(2)->OnPickSrcColor(true);
    EXPECT_FALSE(rig.list.isEnabled());
    EXPECT_EQ(rig.list.SavedScrollPosition(), 100);
    bar->setValue(0);
    rig.list.OnSetSrcColor(QColor(255, 0, 0), QPointF(0.5, 0.5));
    EXPECT_TRUE(rig.list.isEnabled());
    EXPECT_EQ(bar->value(), 100);
    // A change of the scroll range in between discards the saved position.
    rig.Layer(2)->OnPickSrcColor(true);
    bar->setValue(0);
    rig.list.VerticalRangeChanged(0, bar->maximum());
    rig.list.OnSetSrcColor(QColor(255, 0, 0), QPointF(0.5, 0.5));
    EXPECT_EQ(bar->value(), 0);
    // Without the switch the list stays enabled.
    SListRig free(false);
    free.list.OnAddLayer();
    free.Layer(0)->OnPickSrcColor(true);
    EXPECT_TRUE(free.list.isEnabled());
}

TEST(ColorLayerList, ShortcutsActOnTheOpenLayer) {
    SListRig rig;
    const char* actions[] = {"openLayer1", "openLayer6", "newLayer", "deleteLayer", "pickSourceColor",
                             "pickDestinationColor", "invertSelection", "copyLayer", "pasteLayer",
                             "showMask", "saveMask", "resetLayer", "moveLayerUp", "moveLayerDown"};
    for (const char* action : actions) EXPECT_NE(rig.list.Shortcut(action), nullptr) << action;
    // With no layer open nothing happens.
    rig.flags.clear();
    rig.list.OnSCPickSourceColor();
    rig.list.OnSCInvertSelection();
    EXPECT_TRUE(rig.flags.empty());
    emit rig.list.Shortcut("newLayer")->activated();
    ASSERT_EQ(rig.list.GetLayerCount(), 1);
    CColorLayer* layer = rig.Layer(0);
    // On an inactive layer: picking a destination is refused, picking a source works.
    rig.list.OnSCPickDestinationColor();
    EXPECT_FALSE(layer->IsPickingDst());
    rig.list.OnSCPickSourceColor();
    EXPECT_TRUE(layer->IsPickingSrc());
    layer->StopPicking();
    layer->OnLayerActive(true);
    rig.flags.clear();
    rig.list.OnSCShowMask();
    rig.list.OnSCShowMask();
    rig.list.OnSCInvertSelection();
    EXPECT_EQ(rig.flags, (Flags{64, 4, 115}));
    EXPECT_TRUE(layer->Data().invert);
    int saves = 0;
    QObject::connect(&rig.list, &CColorLayerList::SigSaveModifiedMask, [&] { ++saves; });
    rig.list.OnSCSaveMask();
    EXPECT_EQ(saves, 1);
    rig.list.OnSCOpenLayer(0);
    EXPECT_FALSE(layer->IsOpen());
    rig.list.OnSCOpenLayer(7);
    emit rig.list.Shortcut("openLayer1")->activated();
    EXPECT_TRUE(layer->IsOpen());
    rig.list.OnSCDeleteLayer();
    Flush();
    EXPECT_EQ(rig.list.GetLayerCount(), 0);
}

TEST(ColorLayerWidget, CopyingTheSourceIntoTheDestinationTakesTheResetPointAsAPickDoes) {
    SListRig rig;
    rig.list.OnAddLayer();
    CColorLayer* layer = rig.Layer(0);
    SLayerData& d = layer->Data();
    d.SetSrcHsv(0.25f, 0.6f, 0.7f, -0.05f, 0.05f, -0.2f, 0.2f);
    d.dstHue = 0.5f;
    d.dstSat = 0.3f;
    d.dstVal = 0.4f;
    rig.flags.clear();
    // Never set: the copied colour becomes the reset point.
    layer->OnDstHeadline();
    EXPECT_EQ(rig.flags, (Flags{35}));
    EXPECT_FALSE(d.dstNotSet);
    EXPECT_NEAR(d.dstHue, 0.25f, 1e-6f);
    EXPECT_NEAR(d.dstSat, 0.6f, 1e-6f);
    EXPECT_NEAR(d.dstVal, 0.7f, 1e-6f);
    EXPECT_NEAR(d.dstHueReset, 0.25f, 1e-6f);
    EXPECT_NEAR(d.dstValReset, 0.7f, 1e-6f);
    // Set before: the previous destination becomes the reset point.
    d.SetSrcHsv(0.75f, 0.5f, 0.9f, -0.05f, 0.05f, -0.2f, 0.2f);
    layer->OnDstHeadline();
    EXPECT_NEAR(d.dstHue, 0.75f, 1e-6f);
    EXPECT_NEAR(d.dstVal, 0.9f, 1e-6f);
    EXPECT_NEAR(d.dstHueReset, 0.25f, 1e-6f);
    EXPECT_NEAR(d.dstValReset, 0.7f, 1e-6f);
}
