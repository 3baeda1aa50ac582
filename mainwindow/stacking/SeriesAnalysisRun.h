// The exposure-series analysis as one command: the pictures are measured as a worker job under
// the progress window, the report is shown through the prompts service and the chosen pictures
// are switched off by the caller's function.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "mainwindow/stacking/SeriesAnalysis.h"

class IPrompts;
class IJobRunner;

namespace stacking {

// One picture of the series as the analysis reads it (full size; the image stays alive and
// unchanged until the analysis has ended).
struct SAnalysisPicture {
    const uint16_t* image = nullptr;
    int32_t width = 0, height = 0;
    bool master = false, active = true, synthetic = false;
    QString fileName;
};

struct SAnalysisRun {
    bool measured = false;  // false: the work planes could not be had
    SRect rect;
    std::vector<SMeasuredPicture> list;
    SAnalysisCounts counts;
};

// Measures every non-synthetic picture in the most detailed window of the master picture and
// gives the verdicts. progress(i + 1, n) after each picture. Any thread.
SAnalysisRun MeasureSeries(const std::vector<SAnalysisPicture>& pictures, const SAnalysisThresholds& thresholds,
                           const std::function<void(int, int)>& progress = {});

// The report box's answer: 0 closed, else the switching-off action 1, 2 or 3.
int AskAnalysisAction(IPrompts& prompts, const SAnalysisRun& run);

// The whole command. apply(active flags per series index) runs on the GUI thread when pictures
// were switched off; finished runs at every end.
void RunSeriesAnalysis(IPrompts& prompts, IJobRunner& jobs, std::vector<SAnalysisPicture> pictures,
                       std::function<void(const std::vector<bool>&)> apply, std::function<void()> finished);

}  // namespace stacking
