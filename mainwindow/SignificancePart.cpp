// The exposure dock's "remove unused pictures": the significance check of
// docks/postprocessing/Significance.* over the window's series, its boxes and its jobs.
#include <QCoreApplication>
#include <QFileInfo>

#include <iostream>
#include <memory>
#include <optional>

#include "app/Style.h"
#include "docks/postprocessing/Significance.h"
#include "mainwindow/stacking/SeriesAnalysis.h"
#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowProcessing.h"
#include "mainwindow/ProcessingCommands.h"
#include "mainwindow/ProjectPart.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/WorkerJobs.h"
#include "model/Exposure.h"
#include "model/Series.h"
#include "mainwindow/SeriesAccess.h"

namespace {

// Looks the text up in the "CExposureSeries" translation context, so these boxes use the same
// translations as the series' own messages.
QString TrSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

// The question boxes' style sheet, with placeholders such as #STYLE_TEXTCOLOR and
// STYLE_BORDERRADIUS-1 that Ask fills from the active style each time a box is shown.
const char* const kQuestionStyle =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:250px; min-height: 24px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; "
    "border: 1px solid #STYLE_MAINCOLOR+3; }";

// Gives the significance check the window's series to read and does every change through the four
// callbacks: undo point, recalculation, detaching one picture, and reloading a reduced file list.
// It holds only references, so it must not outlive the series, jobs, prompts and trace it was
// given; CheckSeriesSignificance keeps it on the stack for one RunCheck.
class CWindowSignificanceHost : public Significance::IHost {
public:
    CWindowSignificanceHost(const CExposureSeries& document, CWorkerJobs& jobs, IPrompts& prompts,
                            std::ostream& trace, std::function<void()> undo,
                            std::function<void()> recalculate, std::function<void(int)> detach,
                            std::function<void(const QStringList&)> reload)
        : m_document(document), m_jobs(jobs), m_prompts(prompts), m_trace(trace),
          m_undo(std::move(undo)), m_recalculate(std::move(recalculate)), m_detach(std::move(detach)),
          m_reload(std::move(reload)) {}

    // Makes one entry per series index, including an index with no exposure (a default SPicture),
    // so positions match the indices that Measure and Detach receive.
    std::vector<SPicture> Pictures() const override {
        std::vector<SPicture> pictures;
        for (int i = 0; i < m_document.Count(); ++i) {
            const CExposure* e = m_document.Exposure(i);
            SPicture p;
            if (e) {
                // A picture counts only when it is active and not synthetic; a switched-off or
                // computed picture is listed but not counted.
                p.counted = e->m_bActive && !e->m_bSynthetic;
                p.fileName = e->GetFileName();
                p.filePath = e->GetFilePath();
            }
            pictures.push_back(p);
        }
        return pictures;
    }

    // Answers nullopt for an index without an exposure and 0.0 for a picture without a weight map;
    // otherwise the measure's own answer, which for the edge method may itself be nullopt.
    std::optional<double> Measure(int index, Significance::EMethod method) override {
        const CExposure* e = m_document.Exposure(index);
        if (!e) return std::nullopt;
        // Preview mode picks the preview weight map, so it matches the current image and the
        // CurrentWidth and CurrentHeight size used with it.
        const bool preview = e->PreviewMode();
        const uint16_t* image = e->CurrentImage();
        const uint16_t* weight = preview ? e->m_pWeightMapPreview : e->m_pWeightMap;
        const int width = e->CurrentWidth(), height = e->CurrentHeight();
        if (!weight) return 0.0;  // no weight map: the picture adds nothing to the merge
        // The measure runs as one of the window's jobs (under its progress window); the check
        // waits for it.
        auto result = std::make_shared<std::optional<double>>();
        // The job lambda copies its captures, so its answer goes through the shared slot that both
        // the job and this call hold; eWeight gives the mean of the weight map, any other method
        // the weighted edge measure.
        m_jobs.Start(TrSeries("Signifikanz-Prüfung"), 1, 0,
                     [=] {
                         *result = method == Significance::eWeight
                                       ? std::optional<double>(stacking::Mono16Mean(weight, width, height))
                                       : stacking::WeightedEdgeMeasure(image, weight, width, height);
                     },
                     [] {});
        // Blocks until the job has ended, which makes Measure synchronous; the slot is read only
        // after that.
        m_jobs.WaitIdle();
        return *result;
    }

    int Ask(const QString&, const QString& text, const QString& informative,
            const QStringList& buttons) override {
        // The check's questions share one look: no parent, wide buttons, the last one (the
        // reject role) red.
        IPrompts::SBoxStyle style;
        style.styleSheet = ActiveStyle().ReplaceStylePlaceholders(QString::fromLatin1(kQuestionStyle));
        // The last button is the cancel button; an empty list gives -1. The detailed text repeats
        // the question, then a blank line and the informative text.
        style.cancelButton = int(buttons.size()) - 1;
        style.withoutParent = true;
        return m_prompts.AskStyled(IPrompts::eQuestion, text, text + "\n\n" + informative, buttons, 0, style);
    }
    void Tell(const QString& title, const QString& text) override {
        m_prompts.Tell(IPrompts::eInformation, title, text);
    }
    void TellOutOfMemory() override {
        m_prompts.Tell(IPrompts::eCritical, TrSeries("Fehler"),
                       TrSeries("Es steht nicht genug Arbeitsspeicher zur Verfügung."));
    }
    // Each line goes to the trace as a std::string followed by " \r\n".
    void Trace(const QString& line) override { m_trace << line.toStdString() << " \r\n"; }
    // Progress reports are dropped here.
    void Progress(int, double) override {}
    void SetUndoPoint() override { m_undo(); }
    void Detach(int index) override { m_detach(index); }
    void Recalculate() override { m_recalculate(); }
    void Reload(const QStringList& paths) override {
        // Waits for the window's jobs first, so the reload never starts while a measure job is
        // still running.
        m_jobs.WaitIdle();
        m_reload(paths);
    }

private:
    const CExposureSeries& m_document;
    CWorkerJobs& m_jobs;
    IPrompts& m_prompts;
    std::ostream& m_trace;
    std::function<void()> m_undo, m_recalculate;
    std::function<void(int)> m_detach;
    std::function<void(const QStringList&)> m_reload;
};

}  // namespace

// Gives a default SResult, without asking anything, when there is no exposure series, the series
// is empty, or the window is busy.
Significance::SResult ZyrMainWindow::CheckSeriesSignificance() {
    const CExposureSeries* series = m_pExposureSeries ? m_pExposureSeries->ExposureSeries() : nullptr;
    if (!series || series->Count() == 0 || IsBusy()) return {};
    CWindowSignificanceHost host(
        *series, *m_pJobs, *m_prompts, *m_trace,
        [this] { m_pProjectPart->SetUndo(); },
        [this] { m_pCommands->RecalculateSeries(); },
        [this](int index) { m_pCommands->deleteExposure(index); },
        [this](const QStringList& paths) {
            // The reduced series replaces the project without the save question.
            const int savePrompt = MP_UI_GetSavePromptEnabled();
            // The current setting is read first and put back after the load, so the user's
            // save-prompt choice survives the reload.
            MP_UI_SetSavePromptEnabled(0);
            loadExposureLatitude(paths, true);
            MP_UI_SetSavePromptEnabled(savePrompt);
        });
    // RunCheck drives the whole check through the host: listing, measuring, asking, and then
    // detaching, recalculating or reloading.
    return Significance::RunCheck(host);
}
