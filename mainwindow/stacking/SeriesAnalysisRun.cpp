/*
 * Runs the exposure-series analysis end to end. MeasureSeries finds the most detailed window of
 * the master picture, measures each non-synthetic picture's sharpness in that window and its mean
 * luminance, and gives the verdicts. AskAnalysisAction turns the counts into report buttons and
 * maps the pressed button to a switching-off action. RunSeriesAnalysis measures in the worker
 * job's first function; its second function asks, switches off and hands the active flags to the
 * caller. One SAnalysisPlanes buffer is reused for every picture.
 */
#include "mainwindow/stacking/SeriesAnalysisRun.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>

#include "app/Progress.h"
#include "engine/imaging/ImageStatistics.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/WorkerJobs.h"

namespace stacking {

namespace {

// Progress step id registered with AddStep and fed by SendProgress while measuring.
constexpr int kAnalysisStep = 37;

// Main-window context; AnalysisReport translates its report keys through this.
QString TrMain(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }
// Report box context, for the caption and button texts.
QString TrBox(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

}  // namespace

SAnalysisRun MeasureSeries(const std::vector<SAnalysisPicture>& pictures, const SAnalysisThresholds& thresholds,
                           const std::function<void(int, int)>& progress) {
    SAnalysisRun run;
    const int n = int(pictures.size());
    // One pair of work planes for every picture: the master's detail is made a band of rows at
    // a time to find the window, then each picture's detail at the window's samples only.
    SAnalysisPlanes work;
    // With several master pictures the last one's window is kept.
    for (int i = 0; i < n; ++i) {
        const SAnalysisPicture& p = pictures[size_t(i)];
        if (!p.master || !p.image) continue;
        const std::optional<SRect> rect = MostDetailedRectOf(p.image, p.width, p.height, work);
        // A window that cannot be made returns with measured false, so no report is shown.
        if (!rect) return run;
        run.rect = *rect;
    }
    for (int i = 0; i < n; ++i) {
        const SAnalysisPicture& p = pictures[size_t(i)];
        if (!p.synthetic && p.image) {
            SRect r = run.rect;
            // x1 and y1 stay 0 only when no master picture was measured.
            if (r.x1 == 0 && r.y1 == 0) r = SRect{0, 0, p.width, p.height};  // no master: the whole picture
            // The sharpness reads the detail plane at the window's samples only: it is made for
            // the sampled rows' blocks alone (a window outside a smaller picture holds no sample: 0).
            const std::optional<float> S = WindowSharpness(p.image, p.width, p.height, r, work);
            if (!S) return run;
            SMeasuredPicture m;
            m.index = i;
            m.S = *S;
            // L covers the whole picture, not only the window.
            m.L = MP_MT_GetMeanLuminance(float(p.width), float(p.height), p.image);
            m.active = p.active;
            m.fileName = p.fileName;
            // Synthetic and image-less pictures get no entry; index leads back to the series
            // position.
            run.list.push_back(m);
        }
        // Called for skipped pictures too, so the progress always ends at n of n.
        if (progress) progress(i + 1, n);
    }
    run.measured = true;
    run.counts = GiveVerdicts(run.list, thresholds);
    return run;
}

int AskAnalysisAction(IPrompts& prompts, const SAnalysisRun& run) {
    const SAnalysisCounts& c = run.counts;
    QStringList buttons;
    std::vector<int> actions;
    // Button order is sharpness, brightness, both, close; actions holds one action per button but
    // close, so the answer index selects it directly.
    if (c.sc >= 1) buttons << TrBox("Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren"), actions.push_back(2);
    if (c.lc >= 1) buttons << TrBox("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"), actions.push_back(1);
    if (c.lc >= 1 && c.sc >= 1) buttons << TrBox("Belichtungsreihenanalyse: Alle entfernen"), actions.push_back(3);
    buttons << TrBox("Belichtungsreihenanalyse: Schließen");
    // The sharpness button is the default only when blurred pictures exist; otherwise there is no
    // default (-1).
    const int a = prompts.Ask(IPrompts::eInformation, TrBox("Belichtungsreihenanalyse: Window Caption"),
                              AnalysisReport(run.list, c, TrMain), buttons, c.sc >= 1 ? 0 : -1);
    // Example: sc 2, lc 0 gives [blurred, close]; answer 0 gives 2, answer 1 falls past actions
    // and gives 0.
    return a >= 0 && a < int(actions.size()) ? actions[size_t(a)] : 0;
}

void RunSeriesAnalysis(IPrompts& prompts, IJobRunner& jobs, std::vector<SAnalysisPicture> pictures,
                       std::function<void(const std::vector<bool>&)> apply, std::function<void()> finished) {
    // Shared so the pictures live on in both job functions after this call returns.
    auto shared = std::make_shared<std::vector<SAnalysisPicture>>(std::move(pictures));
    auto run = std::make_shared<SAnalysisRun>();
    // The prompts object must outlive the job, since only its address is captured.
    IPrompts* asker = &prompts;
    jobs.Start(
        QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe analysieren"), 1, 0,
        [shared, run] {
            ZyrProgressThread::AddStep(kAnalysisStep, false);
            *run = MeasureSeries(*shared, SAnalysisThresholds{}, [](int i, int n) {
                ZyrProgressThread::SendProgress(kAnalysisStep, float(i) / float(n));
            });
        },
        [asker, shared, run, apply, finished] {
            // When measuring failed, no box appears but finished still runs.
            const int action = run->measured ? AskAnalysisAction(*asker, *run) : 0;
            if (action) {
                // Without a master picture the middle index n/2 is used, as SwitchOffFaulty
                // expects.
                int master = int(shared->size()) / 2;
                for (size_t i = 0; i < shared->size(); ++i)
                    if ((*shared)[i].master) master = int(i);
                SwitchOffFaulty(run->list, action, master);
                std::vector<bool> active;
                // Pictures without an entry keep their own flag; measured entries overwrite theirs
                // by series index.
                for (const SAnalysisPicture& p : *shared) active.push_back(p.active);
                for (const SMeasuredPicture& m : run->list) active[size_t(m.index)] = m.active;
                if (apply) apply(active);
            }
            if (finished) finished();
        });
}

}  // namespace stacking
