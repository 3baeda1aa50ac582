// The dock's buttons that open other windows: the magnifier's compare window, the stencil and
// selective painters (with the engine switches around them), the information area's rows and
// the export buttons in the title area, driven through the dock's widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "DockTestSupport.h"
#include "docks/postprocessing/ExportArea.h"
#include "docks/postprocessing/Magnifier.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "engine/core/EngineState.h"
#include "pipeline/chain/PostProcessing.h"

namespace {

// The engine switches a local-correction window sees.
struct SSwitches {
    int stencil, selective, flag, open;
    bool operator==(const SSwitches&) const = default;
};
SSwitches Switches() {
    return {MP_UI_GetSelectivePainterActive(), MP_UI_GetSelectivePainterOptimizer(), MP_UI_GetSelectivePainterFlag(),
            MP_UI_GetSelectivePainterOpen()};
}

class CCompareRecorder : public ICompareWindow {
public:
    int Show(const std::wstring& title, const SComparePictures& pictures, float x, float y) override {
        titles.push_back(QString::fromStdWString(title));
        seen = pictures;
        centre = {x, y};
        return 1;
    }
    QStringList titles;
    SComparePictures seen;
    std::pair<float, float> centre{-1.0f, -1.0f};
};

class CHost : public CRecordingHost {
public:
    SComparePictures ComparePictures() const override { return pictures; }
    ICompareWindow* CompareWindow() override { return compare; }
    bool PrepareLocalWindow(ELocalWindow which) override {
        log << QStringLiteral("prepare %1").arg(int(which));
        atPrepare = Switches();
        return previewMode;
    }
    int RunLocalWindow(ELocalWindow which) override {
        log << QStringLiteral("run %1").arg(int(which));
        whileOpen = Switches();
        return answer;
    }
    void FinishLocalWindow(ELocalWindow which, bool before, bool accepted) override {
        log << QStringLiteral("finish %1 %2 %3").arg(int(which)).arg(int(before)).arg(int(accepted));
    }
    void OpenRawModule() override { log << QStringLiteral("raw"); }
    SComparePictures pictures;
    ICompareWindow* compare = nullptr;
    bool previewMode = true;
    int answer = 0;
    QStringList log;
    SSwitches atPrepare{}, whileOpen{};
};

using SFixture = TDockFixture<CHost>;

TEST(DockCompareWindow, TheMagnifierButtonOpensItOnTheHostsPictures) {
    SFixture f;
    // Without a compare window the button does nothing.
    f.dock->m_pRadarWindowButton->click();
    CCompareRecorder compare;
    f.host.compare = &compare;
    const uint16_t source[3] = {1, 2, 3}, result[3] = {4, 5, 6};
    f.host.pictures = {source, 1, 1, result, 1, 1};
    f.dock->m_pRadarWindowButton->click();
    ASSERT_EQ(compare.titles.size(), 1);
    EXPECT_EQ(compare.seen.source, source);
    EXPECT_EQ(compare.seen.result, result);
    EXPECT_EQ(compare.centre, std::make_pair(0.5f, 0.5f));
}

// Both areas start on; a switch click sets its own engine switch only and asks for a run.
TEST(DockLocalAreas, SwitchesDriveTheirOwnEngineSwitch) {
    SFixture f;
    auto& d = *f.dock;
    EXPECT_TRUE(d.m_pStencilActiveButton->isChecked());
    EXPECT_TRUE(d.m_pSelectivePainterActiveButton->isChecked());
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 1);
    EXPECT_EQ(MP_UI_GetSelectivePainterOptimizer(), 1);
    EXPECT_EQ(d.m_pSelectivePainterOpenButton->text(), "Lokale Anpassungen öffnen QUIETRA");

    d.m_pSelectivePainterActiveButton->click();
    EXPECT_EQ(MP_UI_GetSelectivePainterOptimizer(), 0);
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 1);
    EXPECT_EQ(f.host.updates, 1);
    d.m_pStencilActiveButton->click();
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 0);
    EXPECT_EQ(MP_UI_GetSelectivePainterOptimizer(), 0);
    EXPECT_EQ(f.host.updates, 2);
    EXPECT_FALSE(d.PainterSwitches().stencilActive);
    EXPECT_FALSE(d.PainterSwitches().selectivePainterActive);

    // The project keeps both; loading pushes each into its own engine switch.
    const QString path = f.home.filePath("p.quietraProject");
    {
        QSettings s(path, QSettings::IniFormat);
        d.SaveProject(s, f.home.path());
    }
    d.m_pStencilActiveButton->click();
    d.m_pSelectivePainterActiveButton->click();
    ASSERT_EQ(Switches().stencil, 1);
    QSettings s(path, QSettings::IniFormat);
    d.LoadProject(s, f.home.path());
    EXPECT_FALSE(d.m_pStencilActiveButton->isChecked());
    EXPECT_FALSE(d.m_pSelectivePainterActiveButton->isChecked());
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 0);
    EXPECT_EQ(MP_UI_GetSelectivePainterOptimizer(), 0);

    // Shown in the finish mode only.
    d.m_pExpertModeButton->click();
    EXPECT_FALSE(d.m_pSelectivePainterGroupBox->isVisibleTo(&d));
    EXPECT_FALSE(d.m_pStencilGroupBox->isVisibleTo(&d));
    d.m_pFinishModeButton->click();
    EXPECT_TRUE(d.m_pSelectivePainterGroupBox->isVisibleTo(&d));
    EXPECT_TRUE(d.m_pStencilGroupBox->isVisibleTo(&d));
}

// While a painter window is open its own corrections are off (the result it works on must not
// hold them); afterwards the flags come back and the painter's switch is on whatever it was.
TEST(DockLocalAreas, OpenButtonsRunTheWindowBetweenPrepareAndFinish) {
    struct SCase {
        const char* what;
        bool selective;      // the selective painter, else the stencil painter
        bool switchBefore;   // the window's own switch before
        int answer;          // the window's result
        SSwitches whileOpen;
    };
    // Before each case: stencil 1, flag 5, open 0 (and the window's own switch as given).
    const SCase cases[] = {
        {"painter accepted", true, true, 1, {0, 0, 0, 1}},
        {"painter cancelled, switch off before", true, false, 0, {0, 0, 0, 1}},
        {"stencil accepted", false, true, 1, {0, -1, 5, 0}},
        {"stencil cancelled, switch off before", false, false, 0, {0, -1, 5, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SFixture f;
        auto& d = *f.dock;
        QPushButton* own = c.selective ? d.m_pSelectivePainterActiveButton : d.m_pStencilActiveButton;
        if (!c.switchBefore) own->click();
        MP_UI_SetSelectivePainterFlag(5);
        MP_UI_SetSelectivePainterOpen(0);
        const SSwitches before = Switches();
        f.host.answer = c.answer;
        f.host.previewMode = c.selective;
        (c.selective ? d.m_pSelectivePainterOpenButton : d.m_pStencilOpenButton)->click();
        const int which = int(c.selective ? ELocalWindow::eSelectivePainter : ELocalWindow::eStencil);
        EXPECT_EQ(f.host.log, QStringList({QStringLiteral("prepare %1").arg(which), QStringLiteral("run %1").arg(which),
                                           QStringLiteral("finish %1 %2 %3").arg(which).arg(int(c.selective)).arg(int(c.answer == 1))}));
        SSwitches expected = c.whileOpen;
        if (expected.selective < 0) expected.selective = before.selective;  // the stencil leaves it
        EXPECT_EQ(f.host.atPrepare, expected);
        EXPECT_EQ(f.host.whileOpen, expected);
        SSwitches after = before;
        (c.selective ? after.selective : after.stencil) = 1;
        EXPECT_EQ(Switches(), after);
        EXPECT_TRUE(own->isChecked());
    }
}

// The information area sits in the dock and follows the grains' reset buttons; its clear button
// resets the natural grain. The export buttons sit in the title area.
// The two slots without a button: the RAW entry asks the host for the RAW module's window; the
// combined information slot, called by no information button, shows nothing and asks nothing.
TEST(DockLocalAreas, RawEntryAndCombinedInformationSlots) {
    SFixture f;
    ASSERT_TRUE(QMetaObject::invokeMethod(f.dock.get(), "rawOpenButtonClicked"));
    EXPECT_EQ(f.host.log, QStringList{"raw"});
    const int updates = f.host.updates;
    ASSERT_TRUE(QMetaObject::invokeMethod(f.dock.get(), "combinedRAWSelectiveStencilInfoButtonClicked"));
    EXPECT_EQ(f.host.log, QStringList{"raw"});
    EXPECT_EQ(f.host.updates, updates);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(DockInfoAndExportAreas, BuiltByTheDockAndWiredToItsGrainControls) {
    SFixture f;
    auto& d = *f.dock;
    CExpertInfoArea* info = d.ExpertInfoArea();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(d.isAncestorOf(info->Box()));
    EXPECT_FALSE(info->RowVisible(6));
    EXPECT_TRUE(info->ClosingLabel()->isVisibleTo(&d));

    d.m_pGrainAnalogFormButton[2]->click();  // natural grain form 3: its reset enabled
    ASSERT_TRUE(d.m_pGrainAnalogResetButton->isEnabled());
    EXPECT_FALSE(info->RowVisible(6));  // the area follows only on a recalculation
    d.m_pFinishModeButton->click();
    EXPECT_TRUE(info->RowVisible(6));
    EXPECT_FALSE(info->ClosingLabel()->isVisibleTo(&d));

    info->ClearButton(6)->click();
    EXPECT_EQ(d.GetAnalogGrainForm(), 1);
    EXPECT_FALSE(d.m_pGrainAnalogResetButton->isEnabled());
    EXPECT_FALSE(info->RowVisible(6));
    EXPECT_TRUE(info->ClosingLabel()->isVisibleTo(&d));

    CExportArea* exportArea = d.ExportArea();
    ASSERT_NE(exportArea, nullptr);
    EXPECT_TRUE(d.titleBarWidget()->isAncestorOf(exportArea->PhotoshopButton()));
    d.SetImportApplication("Photoshop", "FILTER");
    EXPECT_FALSE(exportArea->PhotoshopButton()->isHidden());
    EXPECT_FALSE(exportArea->CancelButton()->isHidden());
    EXPECT_TRUE(exportArea->LightroomButton()->isHidden());
}

}  // namespace
