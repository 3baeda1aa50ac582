/*
 * Checks two post-processing widgets through their Qt state. The export area shows buttons
 * according to the importing application and hand-over type, and it turns clicks into export or
 * cancel signals. The expert info area shows rows 6 and 7 and its closing label according to the
 * two grain reset buttons, but only when it recalculates or a clear button fires.
 */
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

#include "DockTestSupport.h"
#include "docks/postprocessing/ExportArea.h"

namespace {

struct SVisible {
    bool lr, ps, pse, cancel;
};

// Uses isHidden because isVisible also requires every ancestor to be shown, and the parent here is
// never shown.
SVisible Shown(const CExportArea& area) {
    return {!area.LightroomButton()->isHidden(), !area.PhotoshopButton()->isHidden(),
            !area.PhotoshopElementsButton()->isHidden(), !area.CancelButton()->isHidden()};
}

}  // namespace

TEST(ExportArea, ButtonsFollowTheHandOver) {
    DockApplication();
    QWidget parent;
    auto* layout = new QHBoxLayout(&parent);
    CExportArea area(&parent, layout);
    EXPECT_EQ(layout->count(), 4);
    EXPECT_EQ(area.PhotoshopButton()->text(), "  Export -> Photoshop");
    EXPECT_EQ(area.CancelButton()->text(), "  Abbrechen");
    EXPECT_EQ(area.CancelButton()->height(), 36);
    struct SCase {
        const char* application;
        const char* type;
        SVisible expected;
    } const cases[] = {
        {"", "", {false, false, false, false}},
        {"Photoshop", "FILTER", {false, true, false, true}},
        {"lightroom", "EXPORT", {false, false, false, false}},  // the case counts
        {"Lightroom", "EXPORT", {true, false, false, false}},
        {"Photoshop Elements", "filter", {false, false, true, false}},
    };
    // The cases run on one area in order, so each case must also hide what the previous case
    // showed; the lowercase lightroom row shows that matching is case-sensitive.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.application);
        area.SetImportApplication(c.application, c.type);
        const SVisible v = Shown(area);
        EXPECT_EQ(v.lr, c.expected.lr);
        EXPECT_EQ(v.ps, c.expected.ps);
        EXPECT_EQ(v.pse, c.expected.pse);
        EXPECT_EQ(v.cancel, c.expected.cancel);
    }
    // Clicks still count on buttons hidden by the last case, so each of the two export clicks adds
    // one exportRequested.
    QSignalSpy exports(&area, &CExportArea::exportRequested), cancels(&area, &CExportArea::cancelRequested);
    area.LightroomButton()->click();
    area.PhotoshopElementsButton()->click();
    area.CancelButton()->click();
    EXPECT_EQ(exports.count(), 2);
    EXPECT_EQ(cancels.count(), 1);
}

// Rows 6 and 7 follow the grains' reset buttons as of the last recalculation; a clear button
// resets its grain (here the reset disables itself, as the grain controls do).
TEST(ExpertInfoArea, RowsFollowTheGrainResets) {
    DockApplication();
    QWidget parent;
    QPushButton analog(&parent), fraktal(&parent);
    // Only the analog button disables itself on click.
    QObject::connect(&analog, &QPushButton::clicked, [&] { analog.setEnabled(false); });
    analog.setEnabled(false);
    fraktal.setEnabled(false);
    CExpertInfoArea area(&parent, &analog, &fraktal);
    EXPECT_EQ(area.Box()->title(), "Informations-Assistent");
    EXPECT_EQ(area.Box()->maximumWidth(), 254);
    // For example, 0000011- means rows 6 and 7 are shown and the closing label is hidden.
    auto rows = [&] {
        QString s;
        for (int r = 1; r <= 7; ++r) s += area.RowVisible(r) ? '1' : '0';
        return s + (area.ClosingLabel()->isHidden() ? "-" : "+");
    };
    EXPECT_EQ(rows(), "0000000+");
    analog.setEnabled(true);
    fraktal.setEnabled(true);
    EXPECT_EQ(rows(), "0000000+");  // no recalculation yet
    area.Recalc();
    EXPECT_EQ(rows(), "0000011-");
    // The click runs the analog reset, which disables it, and row 6 hides without a Recalc.
    area.ClearButton(6)->click();
    EXPECT_FALSE(analog.isEnabled());
    EXPECT_EQ(rows(), "0000001-");
    area.ClearButton(2)->click();  // rows 1..5 only recalculate
    EXPECT_EQ(rows(), "0000001-");
    fraktal.setEnabled(false);
    area.Recalc();
    EXPECT_EQ(rows(), "0000000+");
}
