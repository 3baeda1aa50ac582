// Automatic de-ghosting of the series: every picture other than the reference (the master) is
// compared with the reference's threshold bitmap at preview size; where a picture disagrees,
// discs are painted into its adjustment maps (job 10), and the maps of the pictures so marked
// are then blurred (job 9) so that the ghost areas fade out softly in the result.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/imaging/Blur.h"
#include "engine/merge/Fusion.h"
#include "engine/merge/MergeBuffers.h"
#include "model/ModelServices.h"
#include "model/Series.h"
#include "model/SeriesAlign.h"
#include "model/WorkerThreads.h"

// ---- the engine side --------------------------------------------------------------------------

void ISeriesAlignEngine::DeGhostReference(int width, int height, const uint16_t* picture,
                                          uint8_t* bitmap, bool local) {
    if (!picture || !bitmap || width <= 0 || height <= 0) return;
    if (local)
        MP_UI_CreateDeGhostMTBLocal(picture, bitmap, width, height, nullptr, nullptr);
    else
        MP_UI_CreateDeGhostMTB(picture, bitmap, width, height, nullptr, nullptr);
}

int ISeriesAlignEngine::DeGhostMask(int previewWidth, int previewHeight, int width, int height,
                                    const uint16_t* picture, const uint8_t* referenceBitmap,
                                    int16_t* previewMap, int16_t* map, float strength) {
    return MP_UI_CalcDeGhostMask(previewWidth, previewHeight, width, height, picture,
                                 referenceBitmap, previewMap, map, strength);
}

int ISeriesAlignEngine::BlurMap(int width, int height, int16_t* map, const MP_Params& params) {
    if (!map || width <= 0 || height <= 0) return MP_ZEROPOINTER;
    const float radius = params.p[0][0], passes = params.p[1][0];
    if (!std::isfinite(radius) || !std::isfinite(passes) || radius < 1.0f || passes < 1.0f)
        return MP_SUCCESS;
    // A panorama wraps around at its sides; any other picture keeps its edge values.
    if (MP_UI_GetDeGhostPanorama() == 1)
        return MP_BlurShortBufferParams(width, height, map, map, 2, 2, &params);
    // trunc(R) / P per pass equals trunc(R / P) for a whole pass count. The task-pool blur holds
    // the engine lock, so the map blurs of several worker jobs take turns, each on all cores.
    const int total = int(std::min(radius, 1.0e9f));
    const int count = int(std::min(passes, float(MP_BLUR_MAX_PASSES)));
    return MP_MT_BlurShortBufferKernelSize(total, count, width, height, map, map, 2, 2);
}

// ---- the run ----------------------------------------------------------------------------------

namespace {
constexpr int kStep = 8;
QString Tr(const char* text) { return Model::Tr("CExposureSeries", text); }
void Trace(const char* format, double ms) {
    if (MP_UI_GetLogOutput()) std::printf(format, ms), std::printf("\n");
}
}  // namespace

void CExposureSeries::AutoDeGhost(float strength) {
    if (!std::isfinite(strength)) strength = 0.0f;
    strength = std::clamp(strength, 0.0f, 1.0f);
    IModelProgress& progress = Model::Progress();
    progress.AddStep(kStep, false);
    progress.SetTitle(Model::Tr("ProgressWindowTitle", "Geisterbildkorrektur"));
    progress.SendText(kStep, Tr("Ermittle Geisterbilder"), 0);
    progress.SendProgress(kStep, 0.0f);
    if (MP_UI_GetLogOutput()) std::printf("Automatic De-Ghosting\n");

    MP_FreeScratchBuffer();
    // The threshold-bitmap size is set back however the run ends.
    struct SizeGuard {
        int saved = MP_UI_GetAlignMTBSize();
        ~SizeGuard() { MP_UI_SetAlignMTBSize(saved); }
    } sizeGuard;
    MP_UI_SetAlignMTBSize(4);

    if (ISeriesMainWindow* window = SeriesServices::MainWindow()) window->ApplyLuminanceWeights();
    MP_UI_SetDeGhostLocal(Model::Settings().RawImport().deGhostLocal ? 1 : 0);
    MP_UI_SetDeGhostLocalMethod(0);

    const int pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    const int count = Count();
    ISeriesAlignEngine& engine = SeriesAlignServices::Engine();

    // The reference: the last picture flagged as master, the first one when none is.
    CExposure* reference = nullptr;
    for (CExposure* e : m_Exposures)
        if (e && e->m_bMaster) reference = e;
    if (!reference && count > 0) reference = m_Exposures[0];

    std::unique_ptr<uint8_t, decltype(&std::free)> bitmap(nullptr, &std::free);
    if (pw > 0 && ph > 0 && reference && reference->m_pPreviewImage)
        bitmap.reset(static_cast<uint8_t*>(std::malloc(size_t(pw) * size_t(ph))));

    if (bitmap) {
        MP_StartTimer();
        engine.DeGhostReference(pw, ph, reference->m_pPreviewImage, bitmap.get(),
                                MP_UI_GetDeGhostLocal() == 1);
        Trace("%11.4f ms Reference MTB", MP_GetTimerMs());
        progress.SendProgress(kStep, 0.2f);

        std::vector<CExposure*> marked;
        {
            MP_StartTimer();
            CAlignmentThreadPool pool(MP_UI_CountFreeImageBuffers(m_iWidth, m_iHeight, 1));
            std::vector<std::pair<CAlignmentThread*, CExposure*>> jobs;
            for (int i = 0; i < count; ++i) {
                CExposure* e = m_Exposures[size_t(i)];
                if (!e || e == reference || e->m_bSynthetic) continue;
                CAlignmentThread* j = pool.AddJob(10);
                j->m_pExposure = e;
                j->m_fStrength = strength;
                j->m_iWidth = m_iWidth;
                j->m_iHeight = m_iHeight;
                j->m_iWidth2 = pw;
                j->m_iHeight2 = ph;
                j->m_pTarget = e->m_pPreviewImage;
                j->m_pReferenceBitmap = bitmap.get();
                j->m_pMap = reinterpret_cast<uint16_t*>(e->m_pWeightAdjustMap);
                j->m_pMap2 = reinterpret_cast<uint16_t*>(e->m_pWeightAdjustMapPreview);
                j->m_iExposureIndex = i;
                jobs.emplace_back(j, e);
            }
            pool.Run();
            for (auto& [j, e] : jobs)
                if (j->m_iResult == 1) marked.push_back(e);
            Trace("%11.4f ms CalcDeGhostWeights()", MP_GetTimerMs());
        }
        progress.SendText(kStep, Tr("Glätte Geisterbildbereiche"), 0);
        progress.SendProgress(kStep, 0.7f);

        // One parameter block per size; the jobs only read it.
        auto blurAll = [&](bool preview) {
            MP_StartTimer();
            const int w = preview ? pw : m_iWidth, h = preview ? ph : m_iHeight;
            auto params = std::make_unique<MP_Params>();
            params->p[0][0] = DeGhostBlurRadius(w, h, strength);
            params->p[1][0] = 2.0f;
            CAlignmentThreadPool pool(MP_UI_CountFreeImageBuffers(w, h, 2));
            for (CExposure* e : marked) {
                int16_t* map = preview ? e->m_pWeightAdjustMapPreview : e->m_pWeightAdjustMap;
                if (!map) continue;
                CAlignmentThread* j = pool.AddJob(9);
                j->m_pExposure = e;
                j->m_pMap = reinterpret_cast<uint16_t*>(map);
                j->m_iWidth = w;
                j->m_iHeight = h;
                j->m_pParams = params.get();
            }
            pool.Run();
            Trace(preview ? "%11.4f ms CalcDeGhostBlur()-Preview" : "%11.4f ms CalcDeGhostBlur()-Fullsize",
                  MP_GetTimerMs());
        };
        blurAll(false);
        blurAll(true);
    }
    progress.SendProgress(kStep, 1.0f);
}
