// The windows the post-processing dock opens in the main window: the magnifier's compare window
// on the series' picture and the result, and the selective painter on a result that does not
// already hold the painter's own effects.
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include "app/LanguageManager.h"
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"
#include "docks/postprocessing/Magnifier.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "engine/core/EngineState.h"
#include "mainwindow/DockWiring.h"
#include "mainwindow/WorkerJobs.h"
#include "painter/paint/PaintingView.h"
#include "painter/panels/MaskControls.h"
#include "painter/panels/PaintControls.h"
#include "painter/window/SelectivePainter.h"
#include "painterwindow/PainterScript.h"
#include "pipeline/widgets/ChainEditorPanel.h"
#include "pipeline/widgets/OperatorLists.h"
#include "pipeline/widgets/OperatorListsPanel.h"
#include "pipeline/widgets/ParameterPageWidget.h"
#include <QListWidgetItem>
#include <QSettings>
#include "views/PreviewWidget.h"

namespace {

std::vector<uint16_t> Pixels(const SImageRef& r) {
    if (!r.pixels) return {};
    return std::vector<uint16_t>(r.pixels, r.pixels + size_t(r.width) * r.height * 3);
}

// Once `window` is the modal window, runs `whileOpen` and closes it (polled from the event loop
// the modal window runs).
void WhenModal(QWidget* window, std::function<void()> whileOpen, bool* seen) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        if (QApplication::activeModalWidget() != window || !window->isVisible()) return;
        timer->stop();
        *seen = true;
        whileOpen();
        window->close();
        timer->deleteLater();
    });
    timer->start(5);
}

RgbImagePtr LoadNoisy(SWindowFixture& f, ZyrMainWindow& w) {
    const QString input = WriteNoisyPicture(f.home.path(), "noisy.png", 97, 61, 1500.0, 17);
    w.loadImage(input, true);
    EXPECT_TRUE(WaitIdle(w, 60000));
    return w.Series() ? w.Series()->Result() : nullptr;
}

}  // namespace

TEST(MainWindowDockWindows, MagnifierButtonOpensTheCompareWindowOnSeriesPictureAndResult) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    w.show();
    ASSERT_TRUE(LoadNoisy(f, w));
    ZyrPostProcessingDockWidget* dock = w.PostDock();
    CWindowDockHost* host = w.DockHost();
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->CompareWindow(), nullptr);

    const SComparePictures compare = host->ComparePictures();
    EXPECT_NE(compare.source, nullptr);
    EXPECT_EQ(compare.source, w.GetSeriesImage().pixels);
    EXPECT_EQ(compare.result, w.GetResultImage().pixels);
    EXPECT_EQ(compare.resultWidth, w.GetResultImage().width);
    const SComparePictures magnifier = host->MagnifierPictures();
    EXPECT_EQ(magnifier.source, w.GetFirstExposureImage().pixels);
    EXPECT_EQ(magnifier.result, w.GetResultImage().pixels);

    bool seen = false;
    WhenModal(w.Parts().srCompareWindow->Widget(), [] {}, &seen);
    dock->m_pRadarWindowButton->click();
    EXPECT_TRUE(seen);

    // A mouse position over the preview moves the magnifier there and draws it.
    const SImageRef shown = w.GetResultImage();
    ASSERT_EQ(shown.width, w.GetFirstExposureImage().width);
    w.Preview()->updateStatusBar(QPoint(shown.width / 4, shown.height / 2), qRgb(0, 0, 0));
    EXPECT_NEAR(dock->MagnifierState().actualX, 0.25f, 1.0f / shown.width);
    EXPECT_NEAR(dock->MagnifierState().actualY, 0.5f, 1.0f / shown.height);
    EXPECT_FALSE(dock->Radar().View().isNull());
}

// A brightening stroke is laid into the chain's results once the painter is closed; opened
// again from the dock, the painter works on the result without that stroke, with the stencil
// switch off and the open flag on, and the switches come back when it closes.
TEST(MainWindowDockWindows, SelectivePainterOpensOnTheResultWithoutItsOwnEffects) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    w.show();
    ASSERT_TRUE(LoadNoisy(f, w));
    ZyrPostProcessingDockWidget* dock = w.PostDock();
    ASSERT_NE(dock, nullptr);
    auto* painter = dynamic_cast<CSelectivePainter*>(w.Parts().selectivePainter);
    ASSERT_NE(painter, nullptr);
    // The preview mode and the painter's masks are the program's, not the window's: both go
    // back for the tests after this one.
    struct SRestore {
        ZyrMainWindow& w;
        CSelectivePainter* painter;
        ~SRestore() {
            painter->Clear();
            if (!w.Preview()->PreviewModeButton()->isChecked()) w.Preview()->PreviewModeButton()->toggle();
            WaitIdle(w, 60000);
        }
    } restore{w, painter};
    // Full size: the painter's own size, so opening it recalculates without a mode change.
    if (QPushButton* mode = w.Preview()->PreviewModeButton(); mode->isChecked()) {
        mode->toggle();
        ASSERT_TRUE(WaitIdle(w, 60000));
    }
    const std::vector<uint16_t> plain = Pixels(w.GetResultImage());
    ASSERT_FALSE(plain.empty());

    // A stroke in the brightening slot, as the painter's own test paints it.
    ASSERT_TRUE(painter->Init(63));
    painter->show();
    QComboBox* rows = painter->MaskControls()->SubTypeSelector();
    rows->setCurrentIndex(rows->findData(2));
    painter->PaintControls()->EditButton(0)->click();
    CSePa_Image* view = painter->View();
    const QRect r = view->Geometry().rectImage;
    const QPoint from(r.left() + r.width() / 4, r.top() + r.height() / 2);
    SePaSend(view, QEvent::MouseButtonPress, Qt::LeftButton, from, Qt::LeftButton);
    for (int i = 1; i <= 20; ++i) SePaSend(view, QEvent::MouseMove, Qt::NoButton, from + QPoint(r.width() / 40 * i, 0), Qt::LeftButton);
    SePaSend(view, QEvent::MouseButtonRelease, Qt::LeftButton, from + QPoint(r.width() / 2, 0), Qt::NoButton);
    w.Jobs().WaitIdle();
    painter->close();

    // With the switch on, the window's chain run lays the stroke over the result.
    ASSERT_EQ(MP_UI_GetSelectivePainterOptimizer(), 1);
    w.updateCurrentPostProcessing();
    ASSERT_TRUE(WaitIdle(w, 60000));
    const std::vector<uint16_t> painted = Pixels(w.GetResultImage());
    ASSERT_EQ(painted.size(), plain.size());
    ASSERT_NE(painted, plain);

    MP_UI_SetSelectivePainterFlag(3);
    bool seen = false;
    std::vector<uint16_t> shown;
    int stencil = -1, selective = -1, open = -1, flag = -1;
    WhenModal(painter, [&] {
        shown = Pixels(w.GetResultImage());
        stencil = MP_UI_GetSelectivePainterActive();
        selective = MP_UI_GetSelectivePainterOptimizer();
        open = MP_UI_GetSelectivePainterOpen();
        flag = MP_UI_GetSelectivePainterFlag();
    }, &seen);
    dock->m_pSelectivePainterOpenButton->click();
    ASSERT_TRUE(seen);
    EXPECT_EQ(shown, plain);
    EXPECT_EQ(stencil, 0);
    EXPECT_EQ(selective, 0);
    EXPECT_EQ(open, 1);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 1);
    EXPECT_EQ(MP_UI_GetSelectivePainterOptimizer(), 1);
    EXPECT_EQ(MP_UI_GetSelectivePainterOpen(), 0);
    EXPECT_EQ(MP_UI_GetSelectivePainterFlag(), 3);
    // Closed: the result is recalculated with the stroke again.
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_EQ(Pixels(w.GetResultImage()), painted);
}

TEST(MainWindowDockWindows, ExpertQuestionsGoThroughThePromptsAndTheSweepAsksOutsidePreviewMode) {
    SWindowFixture f;
    f.NoDenoiseSearch();
    ZyrMainWindow& w = f.Make();
    ASSERT_TRUE(LoadNoisy(f, w));
    ZyrPostProcessingDockWidget* dock = w.PostDock();
    ASSERT_NE(dock, nullptr);
    CChainEditorPanel* panel = dock->m_pChainEditor;
    // The first operator whose page has a slider, added to the chain.
    int op = -1;
    const auto& defs = dock->m_pOperatorLists->Register().Definitions();
    for (int i = 0; i < int(defs.size()) && op < 0; ++i)
        if (panel->Editor().Page(i).Control(eSLIDER, 0)) op = i;
    ASSERT_GE(op, 0);
    QListWidgetItem item;
    item.setData(kOperatorIndexRole, op);
    panel->addNewOperator(&item);
    ASSERT_TRUE(WaitIdle(w, 60000));
    _QListWidget* list = panel->ChosenList();
    const int rows = list->count();

    // The confirmation option on (no options file): the removal asks the window's prompts; "Nein"
    // keeps the row.
    f.prompts.answers = {1};
    emit list->itemContextRemoveClicked(list->item(rows - 1));
    ASSERT_FALSE(f.prompts.log.empty());
    EXPECT_EQ(f.prompts.log.back().title, QStringLiteral("Operator entfernen"));
    EXPECT_EQ(f.prompts.log.back().buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    EXPECT_EQ(list->count(), rows);

    // The sweep in preview mode: no question, its use counted, the first step's caption in the
    // preview; Escape before that step makes it the last.
    ASSERT_TRUE(CLanguageManager::instance()->m_bPreviewMode);
    size_t asked = f.prompts.log.size();
    const double used = w.Statistic(QStringLiteral("m_iAnimModeUsed"));
    panel->sliderButtonPressed(0);
    MP_UI_SetEscapePressed(1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_EQ(f.prompts.log.size(), asked);
    EXPECT_EQ(w.Statistic(QStringLiteral("m_iAnimModeUsed")), used + 1);
    EXPECT_FALSE(w.Preview()->PlaybackText().isEmpty());
    EXPECT_EQ(MP_UI_GetRealtimePreview(), 0);

    // Outside the preview mode the sweep asks whatever the option; "Nein" starts nothing.
    QSettings(f.HomePath() + "options.ini", QSettings::IniFormat).setValue("automatics/m_pAutoSafeBoxCheckBox", false);
    TogglePreviewMode(w);
    ASSERT_TRUE(WaitIdle(w, 60000));
    ASSERT_FALSE(CLanguageManager::instance()->m_bPreviewMode);
    f.prompts.answers = {1};
    panel->sliderButtonPressed(0);
    ASSERT_EQ(f.prompts.log.size(), asked + 1);
    EXPECT_EQ(f.prompts.log.back().title, QStringLiteral("Titel Echtzeit-Wiedergabe"));
    EXPECT_EQ(w.Statistic(QStringLiteral("m_iAnimModeUsed")), used + 1);
    EXPECT_FALSE(CLanguageManager::instance()->m_bPreviewMode);

    // The option off: the removal goes without a question.
    asked = f.prompts.log.size();
    emit list->itemContextRemoveClicked(list->item(rows - 1));
    EXPECT_EQ(list->count(), rows - 1);
    EXPECT_EQ(f.prompts.log.size(), asked);
    TogglePreviewMode(w);
    ASSERT_TRUE(WaitIdle(w, 60000));
}
