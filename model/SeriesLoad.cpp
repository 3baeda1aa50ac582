// Loading pictures into the series: read two at a time by the image loader, then brought to
// the common size, checked, prepared and added one after the other.
#include "engine/core/EngineState.h"
#include "model/ImageImport.h"
#include "model/ModelServices.h"
#include "model/Series.h"
#include "model/WorkerThreads.h"

namespace {
QString TrSeries(const char* text) { return Model::Tr("CExposureSeries", text); }

// A stop asked for is answered by lowering the engine's stop flag, so that what follows runs
// whole; true when there was one.
bool AnswerStop(IModelProgress& progress) {
    if (!progress.CancelRequested()) return false;
    MP_UI_SetAbort(0);
    return true;
}
}  // namespace

void CExposureSeries::LoadExposures(std::vector<SLoadItem>& items, const SCorrectionFrameSettings* frames) {
    IModelProgress& progress = Model::Progress();
    progress.AddStep(1, false);
    progress.SetTitle(Model::Tr("ProgressWindowTitle", "Ladevorgang"));
    if (!AcquireReserve()) {
        progress.SendText(2, Model::Tr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
        ReleaseReserve();
        return;
    }
    const int countBefore = Count();

    CImageLoader loader;
    std::vector<size_t> handed;  // item index of each loader entry
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i].path.isEmpty()) {
            loader.AddFile(items[i].path, true);
            handed.push_back(i);
        }
    if (!handed.empty()) loader.Run();
    const bool unstarted = loader.HasUnstartedThreads();
    // A stop asked for while the files were read (the engine's stop flag ends a running decode)
    // ends the load: no picture read meanwhile is taken.
    bool stopped = progress.CancelRequested();
    for (size_t k = 0; k < handed.size(); ++k) {
        SLoadItem& item = items[handed[k]];
        item.bitmap = k < loader.m_Bitmaps.size() ? loader.m_Bitmaps[k] : nullptr;
        item.previewLuminance = k < loader.m_PreviewLuminances.size() ? loader.m_PreviewLuminances[k] : -1.0f;
    }

    progress.AddStep(2, false);
    progress.SetTitle(Model::Tr("ProgressWindowTitle", "Bildvorbereitung"));
    int commonWidth = -1, commonHeight = -1;
    int dropped = 0;
    bool full = false;
    const size_t n = items.size();

    for (size_t i = 0; i < n; ++i) {
        SLoadItem& item = items[i];
        if (item.path.isEmpty()) continue;
        stopped = stopped || progress.CancelRequested();
        if (full || stopped) {
            // The series is full or the load was stopped: the pictures not handled are released
            // and counted.
            if (item.bitmap) {
                FreeImage_Unload(item.bitmap);
                item.bitmap = nullptr;
                ++dropped;
            }
            continue;
        }

        progress.SendText(2, ExtractFileName(item.path) + ": " + TrSeries("Bild wird vorbereitet"), 0);
        progress.SendProgress(2, float(i + 1) / float(n));
        int tw = 0, th = 0;
        if (item.bitmap && commonWidth > 0) {
            const int w = int(FreeImage_GetWidth(item.bitmap)), h = int(FreeImage_GetHeight(item.bitmap));
            if (SeriesCommonSizeTarget(commonWidth, commonHeight, w, h)) {
                tw = commonWidth;
                th = commonHeight;
            }
        }
        if (item.bitmap) {
            item.bitmap = RescaleOnLoad(item.bitmap, tw, th);
            if (item.bitmap && commonWidth < 0) {
                commonWidth = int(FreeImage_GetWidth(item.bitmap));
                commonHeight = int(FreeImage_GetHeight(item.bitmap));
            }
        }
        const int countBeforeItem = Count();
        const bool nowFull = AddExposure(item);
        if (progress.CancelRequested()) {
            // Prepared while the engine's stop flag may have been up (its striped work not
            // started): the picture is not kept.
            if (Count() > countBeforeItem) {
                delete m_Exposures.back();
                m_Exposures.pop_back();
                ++dropped;
            }
            stopped = true;
            continue;
        }
        if (nowFull) {
            progress.SendText(2, TrSeries("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
            full = true;
        }
    }
    if (dropped > 0 || unstarted)
        progress.SendText(2, TrSeries("Es konnten nicht alle Bilder geladen werden."), 2);
    UpdateMaster();
    if (Count() > countBefore) {
        SortByLuminance();
        ReleaseReserve();
        ProcessAfterLoad(nullptr);
        if (ISeriesMainWindow* window = SeriesServices::MainWindow())
            window->AddStatistic("m_iLargestImageLoaded", double(m_iWidth) * double(m_iHeight));
        // The pictures kept get their result whole: a stop asked for before or during the
        // calculation is answered by lowering the engine's stop flag and calculating it anew.
        const bool stopBefore = AnswerStop(progress);
        CalcMerge(stopBefore, frames);
        if (!stopBefore && AnswerStop(progress)) CalcMerge(true, frames);
    }
    ReleaseReserve();
}

// The processing chosen in the RAW development window after a load, in this order: the
// luminance weights, the alignment, the exposure optimisation, the synthetic pictures anew and
// the automatic de-ghosting. With a picture given, only that picture is aligned and the
// de-ghosting is left out.
//
// A picture loaded while the alignment is chosen has no preview yet (the alignment builds it),
// so every way the alignment can end without building the previews builds them here from the
// unaligned pictures and says why: the window always gets a picture to show.
void CExposureSeries::ProcessAfterLoad(CExposure* exposure) {
    if (ISeriesMainWindow* window = SeriesServices::MainWindow()) window->ApplyLuminanceWeights();
    const SRawImportOptions o = Model::Settings().RawImport();

    const bool align = o.AnyAlignment();
    if (align) {
        const EAlignOutcome outcome = AlignExposures(
            2, o.alignDisplacement, o.alignRotation, o.alignZoom, o.alignDetail,
            o.alignMicroDetails, SRawImportOptions::AlignmentSliderValue(o.alignSearchRadius),
            SRawImportOptions::AlignmentSliderValue(o.alignPrecision), o.alignAutoCrop,
            o.alignInterpolation, o.alignMultiPass, exposure);
        const char* why = nullptr;
        switch (outcome) {
            case eAlignDone: break;
            case eAlignNoMaster:
                why = "Bildausrichtung nicht möglich: kein Masterbild. Die Bilder bleiben unausgerichtet.";
                break;
            case eAlignNoMemory:
                why = "Bildausrichtung nicht möglich: nicht genug Arbeitsspeicher. Die Bilder bleiben "
                      "unausgerichtet.";
                break;
            case eAlignCancelled:
                why = "Bildausrichtung abgebrochen. Die Bilder sind nicht vollständig ausgerichtet.";
                break;
        }
        if (why) {
            Model::Progress().SendText(6, TrSeries(why), 2);
            if (outcome != eAlignCancelled) RebuildPreviews();  // a cancelled run built them
        }
    }
    // After a stop only what the window needs to show the pictures runs, with the engine's stop
    // flag lowered so that it runs whole.
    IModelProgress& progress = Model::Progress();
    if (o.optimizeExposure && o.optimizeExposureCheck && !AnswerStop(progress)) OptimizeLatitude();
    const bool stopped = AnswerStop(progress);
    if (align || o.optimizeExposure) UpdateSyntheticExposures();
    if (o.deGhost && !exposure && !stopped) AutoDeGhost(o.deGhostStrength);
}
