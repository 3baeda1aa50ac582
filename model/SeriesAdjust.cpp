// Series adjustments: the exposure optimisation, the clearing of the adjustment maps, the
// de-ghost blur radius and the four geometric transforms of every picture of the series.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/blocks/Scalar.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/merge/MergeBuffers.h"
#include "model/ModelServices.h"
#include "model/Series.h"
#include "model/WorkerThreads.h"

namespace {
// The progress step under which every text and progress value of the exposure optimisation is
// posted; the caller-side window sees it as one step.
constexpr int kLatitudeStep = 7;
QString Tr(const char* text) { return Model::Tr("CExposureSeries", text); }
}  // namespace

// Measures each non-synthetic picture with a preview, then hands job 11 its current mid-tone
// luminance and a target, for the full image and the preview in place; nothing is changed unless
// more than two pictures were measured and a scratch buffer was had.
void CExposureSeries::OptimizeLatitude() {
    // The log switch is set back to what it was however the run ends.
    struct LogGuard {
        int saved = MP_UI_GetLogOutput();
        ~LogGuard() { MP_UI_SetLogOutput(saved); }
    } logGuard;
    MP_UI_SetLogOutput(0);
    MP_StartTimer();
    IModelProgress& progress = Model::Progress();
    progress.AddStep(kLatitudeStep, false);
    progress.SetTitle(Model::Tr("ProgressWindowTitle", "Belichtungsoptimierung"));
    const float g = MP_UI_GetLatitudeGammaExponent();
    progress.SendText(kLatitudeStep, Tr("Berechne Belichtungsreihen Optimierung"), 0);
    progress.SendProgress(kLatitudeStep, 0.0f);
    progress.SendText(kLatitudeStep, Tr("Belichtungen werden ermittelt"), 0);

    const int count = Count();
    const int pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    auto measurable = [&](const CExposure* e) {
        return e && !e->m_bSynthetic && e->m_pPreviewImage && pw > 0 && ph > 0;
    };
    // -1 marks a picture that was not measured; lo and hi start crossed so the first measurement
    // sets both.
    std::vector<float> lum(size_t(count), -1.0f);
    float lo = 1.0f, hi = 0.0f;
    int m = 0;
    for (int i = 0; i < count; ++i) {
        const CExposure* e = m_Exposures[size_t(i)];
        if (measurable(e)) {
            lum[size_t(i)] = MP_GetMidtoneMeanLuminance(float(pw), float(ph), e->m_pPreviewImage);
            lo = std::min(lo, lum[size_t(i)]);
            hi = std::max(hi, lum[size_t(i)]);
            ++m;
        }
        // The measuring loop fills the first tenth of the bar, the job set-up the next seven
        // tenths.
        progress.SendProgress(kLatitudeStep, float(i + 1) * 0.1f / float(count));
    }
    // A narrow spread is widened before it is shared out.
    if (hi - lo < 0.1f) {
        lo = MP_Powf(lo, 1.6666666f);
        hi = MP_Powf(hi, 0.6f);
    }
    // Six bytes per pixel: one RGB48 buffer of preview size.
    if (m > 2 && MP_GetScratchBuffer(uint64_t(pw) * uint64_t(ph) * 6)) {
        CAlignmentThreadPool pool(MP_UI_CountFreeImageBuffers(pw, ph, 7));
        int k = 0;
        for (int i = 0; i < count; ++i) {
            CExposure* e = m_Exposures[size_t(i)];
            const float L = lum[size_t(i)];
            if (measurable(e) && L >= lo && L <= hi) {
                // The k-th measured picture in list order gets the k-th target; with m 3, lo 0.2,
                // hi 0.6 and g 1 the targets are 0.2, 0.4 and 0.6. m > 2 keeps m - 1 above zero.
                const float T = lo + (hi - lo) * MP_Powf(float(k) / float(m - 1), g);
                CAlignmentThread* j = pool.AddJob(11);
                j->m_pExposure = e;
                j->m_pSource = e->m_pImage;
                j->m_pTarget = e->m_pImage;
                j->m_pSource2 = e->m_pPreviewImage;
                j->m_pTarget2 = e->m_pPreviewImage;
                j->m_iWidth = m_iWidth;
                j->m_iHeight = m_iHeight;
                j->m_iWidth2 = pw;
                j->m_iHeight2 = ph;
                j->m_fTarget = L;
                j->m_fTarget2 = T;
                ++k;
            }
            progress.SendProgress(kLatitudeStep, float(i + 1) * 0.7f / float(count) + 0.1f);
        }
        pool.Run();
    }
    progress.SendText(kLatitudeStep, Tr("Belichtungsreihen Optimierung abgeschlossen"), 0);
    progress.SendProgress(kLatitudeStep, 1.0f);
}

// NaN counts as 0. For 6000 x 4000: strength 0 gives 6000 x 0.48 x 0.5 - 1 = 1439, strength 1
// gives 6000 x 0.48 x 0.02 - 1 = 56.6.
float CExposureSeries::DeGhostBlurRadius(int width, int height, float strength) {
    if (!std::isfinite(strength)) strength = 0.0f;
    strength = std::clamp(strength, 0.0f, 1.0f);
    return float(std::max(width, height)) * 0.48f * (0.5f - 0.48f * strength) - 1.0f;
}

// Zeroes each picture's full and preview adjustment maps, two bytes per pixel at the picture's own
// sizes; absent maps and zero sizes are skipped.
void CExposureSeries::ClearWeightMaps() {
    for (CExposure* e : m_Exposures) {
        if (!e) continue;
        if (e->m_pWeightAdjustMap && e->m_iWidth > 0 && e->m_iHeight > 0)
            std::memset(e->m_pWeightAdjustMap, 0, size_t(e->m_iWidth) * size_t(e->m_iHeight) * 2);
        if (e->m_pWeightAdjustMapPreview && e->m_iPreviewWidth > 0 && e->m_iPreviewHeight > 0)
            std::memset(e->m_pWeightAdjustMapPreview, 0,
                        size_t(e->m_iPreviewWidth) * size_t(e->m_iPreviewHeight) * 2);
    }
}

// Runs one job per picture; the pool lives in its own scope, so it is gone before the series'
// sizes are exchanged.
void CExposureSeries::TransformAll(int job, const char* timing) {
    MP_StartTimer();
    MP_FreeScratchBuffer();
    {
        CAlignmentThreadPool pool(MP_UI_CountFreeImageBuffers(m_iWidth + 20, m_iHeight + 20, 6));
        for (CExposure* e : m_Exposures)
            if (e) pool.AddJob(job)->m_pExposure = e;
        pool.Run();
    }
    // The turns exchange the sides; the result images keep their byte size.
    if (job == 20 || job == 21) {
        std::swap(m_iWidth, m_iHeight);
        std::swap(m_iPreviewWidth, m_iPreviewHeight);
    }
    // timing is used as the printf format, so it must hold exactly one float conversion for the
    // elapsed milliseconds.
    if (MP_UI_GetLogOutput()) std::printf((std::string(timing) + "\n").c_str(), MP_GetTimerMs());
}

void CExposureSeries::Mirror() { TransformAll(22, "%11.4f ms Mirror"); }
void CExposureSeries::Flip() { TransformAll(23, "%11.4f ms Flip"); }
void CExposureSeries::RotateLeft() { TransformAll(20, "%11.4f ms RotateLeft"); }
void CExposureSeries::RotateRight() { TransformAll(21, "%11.4f ms RotateRight"); }
