// The picture tile (ZyrExposureLabel) and the exposure series dock over a fake series, driven
// offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ViewsTestSupport.h"
#include "app/widgets/Editors.h"
#include "app/widgets/ZyrSlider.h"
#include "views/ExposureDock.h"
#include "views/ExposureDockState.h"
#include "views/ExposureLabel.h"
#include "views/SeriesIcons.h"

namespace {

struct SLabelCase {
    const char* name;
    bool highlightable, keep, locked;
    bool startHighlighted;
    int clicks;            // single clicks
    int expectClicked;     // clicked() signals
    bool expectHighlighted;
};

// Each case starts from a fresh label with its flags set straight on the fields, so no state
// carries over. For example, "toggle on and off" gives two clicks and two clicked() signals, and
// the highlight goes false, true, false. The locked case takes two clicks, emits no signal and
// keeps the highlight false.
TEST(ExposureLabel, ClickRulesTable) {
    ViewsApplication();
    const SLabelCase cases[] = {
        {"toggle on", true, false, false, false, 1, 1, true},
        {"toggle on and off", true, false, false, false, 2, 2, false},
        {"keep: highlighted stays", true, true, false, true, 1, 1, true},
        {"keep: plain becomes highlighted", true, true, false, false, 1, 1, true},
        {"not highlightable never changes", false, false, false, false, 3, 3, false},
        {"click-locked: no signal, no change", true, false, true, false, 2, 0, false},
    };
    for (const SLabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        ZyrExposureLabel label;
        label.m_bHighlightable = c.highlightable;
        label.m_bKeepHighlight = c.keep;
        label.m_bClickLocked = c.locked;
        // Writing the field directly skips SetHighlighted, so the starting highlight applies no
        // style sheet.
        label.m_bHighlighted = c.startHighlighted;
        QSignalSpy clicked(&label, &ZyrExposureLabel::clicked);
        for (int i = 0; i < c.clicks; ++i) QTest::mouseClick(&label, Qt::LeftButton);
        EXPECT_EQ(clicked.count(), c.expectClicked);
        EXPECT_EQ(label.m_bHighlighted, c.expectHighlighted);
    }
}

// A default label is 104 x 60 with an empty style sheet. When the label is not highlightable,
// SetHighlighted changes neither the flag nor the sheet.
TEST(ExposureLabel, NotHighlightableIgnoresSetHighlighted) {
    ViewsApplication();
    ZyrExposureLabel label;
    EXPECT_TRUE(label.styleSheet().isEmpty());  // no look until asked
    EXPECT_EQ(label.size(), QSize(104, 60));
    label.m_bHighlightable = false;
    label.SetHighlighted(true);
    EXPECT_FALSE(label.m_bHighlighted);
    EXPECT_TRUE(label.styleSheet().isEmpty());
}

TEST(ExposureLabel, DoubleClickIsTwoClicksThenDoubleClicked) {
    ViewsApplication();
    ZyrExposureLabel label;
    QStringList order;
    QObject::connect(&label, &ZyrExposureLabel::clicked, [&] { order << "clicked"; });
    QObject::connect(&label, &ZyrExposureLabel::doubleClicked, [&] { order << "doubleClicked"; });
    // The window system delivers a press (and release), then the double click.
    QTest::mouseClick(&label, Qt::LeftButton);
    // The single click yields one clicked(). The double click adds one more clicked() and then
    // doubleClicked(), which makes three entries in that order.
    QTest::mouseDClick(&label, Qt::LeftButton);
    EXPECT_EQ(order, QStringList({"clicked", "clicked", "doubleClicked"}));
    EXPECT_FALSE(label.m_bHighlighted);  // toggled twice

    // Click-locked: only the double click reports.
    ZyrExposureLabel locked;
    // A click lock suppresses every clicked(), the one inside the double click too, but
    // doubleClicked() still arrives once.
    locked.m_bClickLocked = true;
    QSignalSpy clicked(&locked, &ZyrExposureLabel::clicked);
    QSignalSpy doubled(&locked, &ZyrExposureLabel::doubleClicked);
    QTest::mouseClick(&locked, Qt::LeftButton);
    QTest::mouseDClick(&locked, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(doubled.count(), 1);
}

// clicked() is emitted before the highlight toggles, so the handler reads the old state: false on
// the first click, true on the second.
TEST(ExposureLabel, HandlerSeesOldStateAndBorderWidth) {
    ViewsApplication();
    ZyrExposureLabel label;
    std::vector<bool> seen;
    QObject::connect(&label, &ZyrExposureLabel::clicked, [&] { seen.push_back(label.m_bHighlighted); });
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(seen, std::vector<bool>({false, true}));

    // With a highlight width of 3 the highlighted sheet is expected to have a 5 px outset border.
    // Switching the highlight off goes back to 1 px solid.
    label.m_iHighlightWidth = 3;
    label.SetHighlighted(true);
    EXPECT_TRUE(label.styleSheet().contains("border-width: 5px")) << label.styleSheet().toStdString();
    EXPECT_TRUE(label.styleSheet().contains("outset"));
    label.SetHighlighted(false);
    EXPECT_TRUE(label.styleSheet().contains("border-width: 1px"));
    EXPECT_TRUE(label.styleSheet().contains("solid"));
    EXPECT_FALSE(label.styleSheet().contains("STYLE_"));  // placeholders resolved
}

// These are pure rules with no widgets. Presets clamp to 0..4, so 9 gives 4 and -3 gives 0. With
// false as the first argument, RefuseSwitchOff refuses when one picture is active and allows it at
// two. MayDelete is false at a count of 1.
TEST(ExposureDockState, Rules) {
    using namespace ExposureDockState;
    EXPECT_EQ(ClampPreset(0), 0);
    EXPECT_EQ(ClampPreset(9), 4);
    EXPECT_EQ(ClampPreset(-3), 0);
    EXPECT_TRUE(RefuseSwitchOff(false, 1));
    EXPECT_FALSE(RefuseSwitchOff(false, 2));
    EXPECT_FALSE(RefuseSwitchOff(true, 1));
    EXPECT_FALSE(MayDelete(1));
    EXPECT_TRUE(MayDelete(2));
    // One box more than pictures while fewer than three; all three without a series.
    EXPECT_EQ(HighlightBoxCount(false, 0), 3);
    EXPECT_EQ(HighlightBoxCount(true, 1), 2);
    EXPECT_EQ(HighlightBoxCount(true, 2), 3);
    EXPECT_EQ(HighlightBoxCount(true, 3), 3);
    // Inverting three pictures swaps only the outer pair and leaves the middle in place; two
    // pictures swap their single pair.
    EXPECT_EQ(InvertSwaps(3), (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(InvertSwaps(2), (std::vector<std::pair<int, int>>{{0, 1}}));
    // The outputs start at -1 so the test can see they were written. The null middle pointer is
    // skipped without a crash.
    float a = -1, c = -1;
    AnalyseExposureValues(&a, nullptr, &c);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.9f);
}

// A series of pictures kept as plain records; every call is logged.
class CFakeDockHost : public IExposureDockHost {
public:
    // The fake host keeps the records in pictures. series switches HaveSeries and PictureCount,
    // calls logs each action as text, and dock must be set before any callback that reaches back
    // into the dock.
    std::vector<SExposureBoxView> pictures;
    bool series = true;
    QStringList calls;
    ZyrExposureDockWidget* dock = nullptr;

    bool HaveSeries() const override { return series; }
    // PictureCount reports 0 without a series even when records remain, while ActiveCount still
    // counts them.
    int PictureCount() const override { return series ? int(pictures.size()) : 0; }
    int ActiveCount() const override {
        int n = 0;
        for (const auto& p : pictures) n += p.active;
        return n;
    }
    // There is no bounds check, so i must be below pictures.size().
    SExposureBoxView Picture(int i) const override { return pictures[size_t(i)]; }
    QPixmap PicturePixmap(int, QSize size) override {
        QPixmap p(size);
        p.fill(Qt::gray);
        return p;
    }
    QPixmap WeightMapPixmap(int i, QSize size) override { return PicturePixmap(i, size); }
    // The flag is stored before the call is logged. The test expects the bool to print as 0 or 1,
    // as in "activate(1,0)".
    void ActivateExposure(int i, bool on) override {
        pictures[size_t(i)].active = on;
        calls << QString("activate(%1,%2)").arg(i).arg(on);
    }
    void DeleteExposure(int i) override { calls << QString("delete(%1)").arg(i); }
    void DisplayExposure(int i, bool colour) override { calls << QString("display(%1,%2)").arg(i).arg(colour); }
    // A slider moved by hand (fromPreset false) resets the dock's preset to index 0 before the
    // weight is stored. A change that comes from a preset leaves the index alone.
    void GlobalWeightChanged(int i, float w, bool fromPreset) override {
        // As the main window: a hand move resets the preset to custom.
        if (!fromPreset) dock->ResetPresetToIndex(0);
        pictures[size_t(i)].globalWeight = w;
        calls << QString("weight(%1,%2,%3)").arg(i).arg(w).arg(fromPreset);
    }
    void ExposureValueChanged(int i, float v) override { calls << QString("ev(%1,%2)").arg(i).arg(v); }
    void SyntheticExposure(int i) override { calls << QString("synthetic(%1)").arg(i); }
    void ResetDisplayStates() override { dock->ResetDisplayStates(); }
    // The fake does the preset work at once: with two pictures the weights become 0.2 and 0.5.
    // UpdateGroupBoxes(false) then pushes those weights into the sliders.
    void ApplyWeightPreset(int index) override {
        calls << QString("preset(%1)").arg(index);
        // The worker's result: picture k gets 0.2 + 0.3 k; the host then shows it.
        for (size_t k = 0; k < pictures.size(); ++k) pictures[k].globalWeight = 0.2f + 0.3f * float(k);
        dock->UpdateGroupBoxes(false);
    }
    void SwapExposures(int i, int j) override { calls << QString("swap(%1,%2)").arg(i).arg(j); }
    void ActivateAll() override { calls << "activateAll"; }
    void RecalculateSeries() override { calls << "recalculate"; }
    void AnalyseSeries() override { calls << "analyse"; }
    void RemoveUnused() override { calls << "removeUnused"; }
    void CountStatistic(const QString& name) override { calls << name; }
    void ShowDeleteRefused(QWidget*) override { calls << "refused"; }
};

// The fixture has two pictures, both counted as active, and the first is shown as master. The dock
// pointer is handed to the host before UpdateGroupBoxes, because the host's callbacks call back
// into the dock.
struct ExposureDockFixture : ::testing::Test {
    CFakeDockHost host;
    std::unique_ptr<ZyrExposureDockWidget> dock;
    void SetUp() override {
        ViewsApplication();
        host.pictures = {{"a.png", true, true, false, 0.5f, 0.5f}, {"b.png", true, false, false, 0.5f, 0.5f}};
        dock = std::make_unique<ZyrExposureDockWidget>(host, "Belichtungsreihe");
        host.dock = dock.get();
        dock->show();
        dock->UpdateGroupBoxes(false);
    }
};

// Two pictures give two visible boxes and hide the third. The master shows its label and has no
// delete button; the other box is the other way round.
TEST_F(ExposureDockFixture, TwoPicturesTwoBoxesMasterWithoutDelete) {
    EXPECT_EQ(dock->ShownBoxes(), 2);
    EXPECT_TRUE(dock->GroupBox(0)->isVisible());
    EXPECT_TRUE(dock->GroupBox(1)->isVisible());
    EXPECT_FALSE(dock->GroupBox(2)->isVisible());
    EXPECT_EQ(dock->GroupBox(0)->title(), "a.png");
    EXPECT_TRUE(dock->GroupBox(0)->MasterLabel()->isVisible());
    EXPECT_FALSE(dock->GroupBox(0)->DeleteButton()->isVisible());
    EXPECT_FALSE(dock->GroupBox(1)->MasterLabel()->isVisible());
    EXPECT_TRUE(dock->GroupBox(1)->DeleteButton()->isVisible());
    EXPECT_EQ(dock->Title(), "Belichtungsreihe mit 2 Bild(ern)");
    // The larger of the box's height and its size hint serves as the lower bound the content
    // height is checked against.
    const int boxHeight = std::max(dock->GroupBox(0)->height(), dock->GroupBox(0)->sizeHint().height());
    EXPECT_GT(boxHeight, 150);  // thumbnails, two sliders
    EXPECT_GE(dock->ContentWidget()->height(), 2 * boxHeight);
}

// The first switch-off is allowed while two pictures are active. After that box 0 is the only
// active one: the refusal is silent, the box is checked again and nothing is logged.
TEST_F(ExposureDockFixture, LastActivePictureStaysChecked) {
    ZyrExposureGroupBox* box1 = dock->GroupBox(1);
    box1->setChecked(false);
    box1->activateClicked(false);  // first off: allowed
    EXPECT_EQ(host.calls, QStringList({"activate(1,0)"}));
    ZyrExposureGroupBox* box0 = dock->GroupBox(0);
    box0->setChecked(false);
    box0->activateClicked(false);  // the only active one: refused silently
    EXPECT_TRUE(box0->isChecked());
    EXPECT_EQ(host.calls.size(), 1);
    // Deleting the only active picture is refused with the message.
    box0->deleteClicked();
    EXPECT_EQ(host.calls.last(), "refused");
}

// A thumbnail click asks for display with colour 1, while a weight-map click asks with colour 0.
// Clicking the same weight map again removes its highlight but still asks for display once more.
TEST_F(ExposureDockFixture, ThumbnailClickHighlightsAndAsksForPicture) {
    ZyrExposureLabel* thumb = dock->GroupBox(1)->Thumbnail();
    QTest::mouseClick(thumb, Qt::LeftButton);
    EXPECT_TRUE(thumb->m_bHighlighted);
    EXPECT_TRUE(dock->GroupBox(1)->DisplayMark());
    QTest::mouseClick(dock->GroupBox(0)->WeightMap(), Qt::LeftButton);
    EXPECT_FALSE(thumb->m_bHighlighted);  // the other label took the highlight
    EXPECT_TRUE(dock->GroupBox(0)->WeightMap()->m_bHighlighted);
    QTest::mouseClick(dock->GroupBox(0)->WeightMap(), Qt::LeftButton);
    EXPECT_FALSE(dock->GroupBox(0)->WeightMap()->m_bHighlighted);
    EXPECT_EQ(host.calls, QStringList({"display(1,1)", "display(0,0)", "display(0,0)"}));
}

// Preset 2 runs the fake host's ApplyWeightPreset, so weights 0.2 and 0.5 show as 20 and 50 on the
// 0..100 sliders. A hand move to 70 reports 0.7 with fromPreset 0, and the preset box falls back
// to index 0.
TEST_F(ExposureDockFixture, PresetMovesSlidersAndKeepsIndexHandMoveResets) {
    dock->PresetBox()->setCurrentIndex(2);
    EXPECT_EQ(host.calls, QStringList({"preset(2)"}));
    EXPECT_EQ(dock->PresetIndex(), 2);
    // 0.2 and 0.5 on a 0..100 slider.
    EXPECT_EQ(dock->GroupBox(0)->WeightSlider()->value(), 20);
    EXPECT_EQ(dock->GroupBox(1)->WeightSlider()->value(), 50);
    // A weight is never written negative by a preset.
    for (const auto& p : host.pictures) EXPECT_GE(p.globalWeight, 0.0f);

    dock->GroupBox(1)->WeightSlider()->setValue(70);
    dock->GroupBox(1)->sliderWeightValueChanged();
    EXPECT_EQ(host.calls.last(), "weight(1,0.7,0)");
    EXPECT_EQ(dock->PresetIndex(), 0);
    EXPECT_EQ(dock->PresetBox()->currentIndex(), 0);
}

// LoadPreset only clamps and stores the project value, so 9 is kept as 4. SavePreset returns that
// value, and no preset reaches the host.
TEST_F(ExposureDockFixture, ProjectKeyClampedAndNotApplied) {
    dock->LoadPreset(0);  // key missing reads as 0
    EXPECT_EQ(dock->PresetIndex(), 0);
    dock->LoadPreset(9);
    EXPECT_EQ(dock->PresetIndex(), 4);
    EXPECT_EQ(dock->SavePreset(), 4);
    EXPECT_TRUE(host.calls.isEmpty());  // loading applies nothing
}

// With two pictures, inverting logs one swap (0,1) followed by a recalculation. Without a series,
// inverting, resetting and changing the combo box log nothing, and the title loses its picture
// count.
TEST_F(ExposureDockFixture, InvertAndResetWithoutSeriesDoNothing) {
    dock->invertOrder();
    EXPECT_EQ(host.calls, QStringList({"swap(0,1)", "recalculate"}));
    host.calls.clear();
    host.series = false;
    dock->invertOrder();
    dock->resetAnalyseExposureSeries();
    dock->comboBoxIndexChanged(3);
    EXPECT_TRUE(host.calls.isEmpty());
    dock->UpdateGroupBoxes(false);
    EXPECT_EQ(dock->Title(), "Belichtungsreihe");
    EXPECT_FALSE(dock->GroupBox(0)->isVisible());
}

// The analyse button logs its usage counter name before the host's analysis.
TEST_F(ExposureDockFixture, AnalyseAndRemoveUnusedButtonsReachTheWindow) {
    ASSERT_TRUE(dock->AnalyseButton()->isEnabled());
    ASSERT_TRUE(dock->RemoveUnusedButton()->isEnabled());
    QTest::mouseClick(dock->AnalyseButton(), Qt::LeftButton);
    // The usage counter first, then the window's analysis.
    EXPECT_EQ(host.calls, QStringList({"m_iAnalyseExposureSeries", "analyse"}));
    host.calls.clear();
    QTest::mouseClick(dock->RemoveUnusedButton(), Qt::LeftButton);
    EXPECT_EQ(host.calls, QStringList({"removeUnused"}));

    // One picture: nothing can be unused; no series: neither command.
    host.pictures.resize(1);
    dock->UpdateGroupBoxes(false);
    EXPECT_TRUE(dock->AnalyseButton()->isEnabled());
    EXPECT_FALSE(dock->RemoveUnusedButton()->isEnabled());
    host.series = false;
    dock->UpdateGroupBoxes(false);
    EXPECT_FALSE(dock->AnalyseButton()->isEnabled());
    EXPECT_FALSE(dock->RemoveUnusedButton()->isEnabled());
}

// Each named icon must be non-null and draw more than 20 pixels with nonzero alpha at 32 x 32. An
// unknown name gives a null icon.
TEST(SeriesIcons, DrawnForEveryButtonOfTheDocks) {
    ViewsApplication();
    for (const char* name : {"ExposureDelete", "TimelineLoad", "TimelineEdit", "TimelineDelete",
                             "ExposureSeriesAnalyse", "ExposureSeriesRemoveUnused"}) {
        SCOPED_TRACE(name);
        const QIcon icon = SeriesIcon(QString::fromLatin1(name));
        ASSERT_FALSE(icon.isNull());
        // Something is drawn: not every pixel transparent.
        const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GT(opaque, 20);
    }
    EXPECT_TRUE(SeriesIcon(QStringLiteral("NoSuchSeriesIcon")).isNull());
}

TEST_F(ExposureDockFixture, DeleteButtonHasItsIcon) {
    EXPECT_FALSE(dock->GroupBox(1)->DeleteButton()->icon().isNull());
}

}  // namespace
