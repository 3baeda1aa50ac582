// The exposure dock's "analyse the series": the analysis of mainwindow/stacking over the
// window's series. The pictures are measured on a worker under the progress window; the report
// asks through the prompts service; the pictures the user switches off go through the window's
// activate command, which merges the series again.
#include <vector>

#include "mainwindow/MainWindow.h"
#include "mainwindow/ProcessingCommands.h"
#include "mainwindow/SeriesAccess.h"
#include "mainwindow/StandIns.h"
#include "mainwindow/WorkerJobs.h"
#include "mainwindow/stacking/SeriesAnalysisRun.h"
#include "model/Exposure.h"
#include "model/Series.h"

void ZyrMainWindow::AnalyseExposureSeries() {
    const CExposureSeries* series = m_pExposureSeries ? m_pExposureSeries->ExposureSeries() : nullptr;
    if (!series || series->Count() == 0 || IsBusy()) return;
    // The full-size pictures where the series keeps them, else the preview-size ones; the
    // buffers stay as they are until the analysis has ended (no job runs meanwhile, and the
    // window's commands wait while one does).
    std::vector<stacking::SAnalysisPicture> pictures;
    for (int i = 0; i < series->Count(); ++i) {
        stacking::SAnalysisPicture p;
        if (const CExposure* e = series->Exposure(i)) {
            const bool full = e->m_pImage != nullptr;
            p.image = full ? e->m_pImage : e->m_pPreviewImage;
            p.width = full ? e->m_iWidth : e->m_iPreviewWidth;
            p.height = full ? e->m_iHeight : e->m_iPreviewHeight;
            p.master = e->m_bMaster;
            p.active = e->m_bActive;
            p.synthetic = e->m_bSynthetic || !p.image;
            p.fileName = e->GetFileName();
        }
        pictures.push_back(p);
    }
    const std::vector<bool> before = [&] {
        std::vector<bool> a;
        for (const auto& p : pictures) a.push_back(p.active);
        return a;
    }();
    stacking::RunSeriesAnalysis(
        *m_prompts, Jobs(), std::move(pictures),
        [this, before](const std::vector<bool>& active) {
            for (size_t i = 0; i < active.size() && i < before.size(); ++i)
                if (active[i] != before[i]) Commands().activateExposure(int(i), active[i]);
            if (m_parts.exposureDock) m_parts.exposureDock->RefreshExposureWidgets();
        },
        {});
}
