// The series' result: the reference picture copied into the result image, the preview result
// sharpened, the dark and flat correction frames applied; the global weights of the pictures
// and the noise figures of the master.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelCatalogue.h"
#include "engine/core/KernelFootprint.h"
#include "engine/blocks/Lut.h"
#include "engine/blocks/Scalar.h"
#include "engine/denoising/NoiseEstimate.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/merge/Align.h"
#include "engine/merge/Fusion.h"
#include "model/ModelServices.h"
#include "model/Series.h"

namespace {

QString TrSeries(const char* text) { return Model::Tr("CExposureSeries", text); }

// Reports on progress step 3. MergePass calls it only on its last pass, so a two-pass calculation
// shows its texts once, during the full-size pass.
void Message(const char* text, float fraction) {
    Model::Progress().SendText(3, TrSeries(text), 0);
    Model::Progress().SendProgress(3, fraction);
}

// A flat six-point curve: positions 0, 0.2 .. 1.0 at the even indexes, 1.0 at the odd ones.
void FlatSpline(float* row) {
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = 0.2f * float(i);
        row[2 * i + 1] = 1.0f;
    }
}

// Restores the engine switches and the preview flag however the calculation ends.
class MergeGuard {
public:
    // Records the panorama mode as it is before CalcMerge may switch it on. The destructor then
    // restores that mode and the saved preview flag on every return, including the early ones
    // before any work is done.
    explicit MergeGuard(bool previewSaved)
        : m_panorama(MP_UI_GetPanoramaMode()), m_preview(previewSaved) {}
    // The calculation-running flag is lowered only if SetRunning raised it, so a refused or
    // unchanged calculation never touches it.
    ~MergeGuard() {
        MP_UI_SetPanoramaMode(m_panorama);
        Model::Settings().SetPreviewMode(m_preview);
        if (m_running) MP_UI_SetCalculationRunning(0);
    }
    void SetRunning() {
        MP_UI_SetCalculationRunning(1);
        m_running = true;
    }

private:
    int m_panorama;
    bool m_preview;
    bool m_running = false;
};

// Set by CalcMerge just before its passes and cleared by its local Reset object, so a nested call
// returns false at once.
bool g_merging = false;

// The dark-frame values of the dock's sliders.
struct DarkValues {
    int passes, radius, sigma;
};
// Turns the slider values into integers; the +0.1 keeps a value that lands just under a whole
// number from being cut down. For example, 0.5 on each slider gives passes int(19.6)+1 = 20,
// radius int(1.1)+1 = 2 and sigma 1024 - (-2048) = 3072.
DarkValues DarkFrameValues(const SCorrectionFrameSettings& f) {
    const float it = MP_SliderValue(f.iteration), mx = MP_SliderValue(f.matrix),
                sg = MP_SliderValue(f.sigma);
    return {int(it * 39.0f + 0.1f) + 1, int(mx * 2.0f + 0.1f) + 1, 1024 - int(sg * -4096.0f)};
}

}  // namespace

// Only active pictures count. The order is the active master first. Failing that, the last active
// picture in series order whose average luminance is below 0.5, because the loop keeps overwriting
// darker. Otherwise the middle active picture: index 2 of 5, or index 2 of 4. It returns null when
// no picture is active.
uint16_t* CExposureSeries::ReferenceImage(bool preview) const {
    auto image = [preview](const CExposure* e) { return preview ? e->m_pPreviewImage : e->m_pImage; };
    std::vector<const CExposure*> active;
    for (const CExposure* e : m_Exposures)
        if (e->m_bActive) active.push_back(e);
    for (const CExposure* e : active)
        if (e->m_bMaster) return image(e);
    const CExposure* darker = nullptr;
    for (const CExposure* e : active)
        if (e->m_fAverageLuminance < 0.5f) darker = e;
    if (darker) return image(darker);
    if (active.empty()) return nullptr;
    return image(active[active.size() / 2]);
}

// Returns false when refused as nested, when unforced and nothing changed, when there is no
// reference image, or when a pass fails. It returns true only after every pass has run.
bool CExposureSeries::CalcMerge(bool force, const SCorrectionFrameSettings* runFrames) {
    // A calculation started from inside one (a dock reacting to a report) is refused.
    if (g_merging) return false;
    const bool previewSaved = Model::Settings().Options().previewMode;
    MergeGuard guard(previewSaved);
    // The panorama mode switched on here lasts only for this calculation; the guard puts back the
    // earlier mode.
    if (MP_UI_GetDeGhostPanorama() == 1) MP_UI_SetPanoramaMode(1);
    if (!force) {
        const bool changed = HasChanged(true);
        if (!changed) return false;
    }
    // Without an active picture there is nothing to copy: the result stays as it is.
    if (!ReferenceImage(true) || !ReferenceImage(false)) return false;
    g_merging = true;
    // Clears the nested-call flag on every return from here on, including a failing pass.
    struct Reset {
        ~Reset() { g_merging = false; }
    } reset;
    guard.SetRunning();

    ISeriesMainWindow* window = SeriesServices::MainWindow();
    ISeriesPostProcessingDock* dock = SeriesServices::PostProcessingDock();
    // Outside batch mode the global weights are recalculated from the exposure dock's weighting
    // index before the weight maps are built. An index outside 1..8 leaves them unchanged.
    if (!MP_UI_GetBatchMode())
        if (ISeriesExposureDock* exposureDock = SeriesServices::ExposureDock())
            CalcGlobalZyrWeights(exposureDock->WeightingIndex());
    MP_UI_SetWeightMapStepFactor(0.0f);
    MP_UI_SetWeightMapCurve(0);
    if (window) window->OnCalculationStarted();
    IModelProgress& progress = Model::Progress();
    progress.AddStep(3, false);
    progress.SetTitle(Model::Tr("ProgressWindowTitle", "Bildvorbereitung"));
    // The adjustment maps are applied through the adjustment curve of the de-ghost blend.
    MP_UI_BuildAdjustmentCurve(Model::Settings().RawImport().deGhostBlend);

    // The job's record, else the dock's values read once, before the passes.
    const SCorrectionFrameSettings frames =
        runFrames ? *runFrames : dock ? dock->CorrectionFrames() : SCorrectionFrameSettings();
    // In preview mode only pass 0 runs, at preview size. Otherwise pass 0 builds the preview
    // result and pass 1 the full-size result. MergePass derives its last pass the same way.
    const int passes = previewSaved ? 1 : 2;
    MP_UI_SetWeightMapNormalizeMethod(1);
    for (int pass = 0; pass < passes; ++pass)
        if (!MergePass(pass, previewSaved, frames)) return false;
    if (dock && !dock->IsVisible() && window) window->RefreshCompareDock();
    return true;
}

void CExposureSeries::CalcWeightMaps(bool preview) {
    // Without a kernel name no map is written.
    if (m_sFusionKernel.isEmpty()) return;
    const QByteArray kernel = m_sFusionKernel.toLatin1();
    const int w = preview ? m_iPreviewWidth : m_iWidth;
    const int h = preview ? m_iPreviewHeight : m_iHeight;
    // The operator dock's rows, the standard fields of a run at this size and the footprint of
    // the operator's radius (the windowed members read it).
    auto params = std::make_unique<MP_Params>();
    // The block is zeroed and then filled with the operator rows. Rows p[2][0] and p[5][0] are
    // overwritten for each picture, so every picture sees its own weight in them.
    std::memset(params.get(), 0, sizeof(MP_Params));
    for (int j = 0; j < MP_MAX_PARAMETER; ++j)
        for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k) params->p[j][k] = m_Params[j][k];
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = MP_CalcPreviewScalingFactor(m_iWidth, m_iHeight, w, h);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    for (CExposure* e : m_Exposures) {
        uint16_t* image = preview ? e->m_pPreviewImage : e->m_pImage;
        uint16_t* map = preview ? e->m_pWeightMapPreview : e->m_pWeightMap;
        const int ew = preview ? e->m_iPreviewWidth : e->m_iWidth;
        const int eh = preview ? e->m_iPreviewHeight : e->m_iHeight;
        // A picture is skipped when it lacks an image or a map, or when its size differs from the
        // series size for this mode.
        if (!image || !map || ew != w || eh != h) continue;
        // Per picture: its global weight is the exposure weight row; the luminance is weighed
        // as it is (exponent 1).
        const float weight = e->m_fGlobalWeight;
        // A weight that is not finite becomes 0.5; others are clamped, so 1.3 becomes 1.0 and -0.2
        // becomes 0.0.
        params->p[2][0] = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.5f;
        params->p[5][0] = 1.0f;
        // Both the operator's reach and the scaled radius are held at 1 or more. For example, a
        // reach of 10 with a multiplier of 1.5 gives a radius of 15. Above MP_MAX_KERNEL_HEIGHT,
        // lx is zeroed and lx_max is set one past that height instead of calculating the widths.
        const int32_t reach = std::max(1, MP_GetKernelSize(kernel.constData(), params.get()));
        const int32_t r = std::max(1, int32_t(float(reach) * params->unit_kernel_multiplier));
        if (r > MP_MAX_KERNEL_HEIGHT) {
            std::fill(std::begin(params->lx), std::end(params->lx), int16_t(0));
            params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
        } else {
            MP_calcKernelWidths(r, params.get());
        }
        // Grey16 destination: always the CPU routine (the device path writes RGB48 only).
        const int32_t rc = MP_calcPixelByName(kernel.constData(), w, h, image, map, 6, 2, params.get(), -1, 0.0f, 0.0f);
        // A failure is only printed to the standard output; the loop goes on with the remaining
        // pictures.
        if (rc != MP_SUCCESS)
            std::printf("CalcWeightMaps: %s gave %d for %s\n", kernel.constData(), int(rc), qPrintable(e->m_sFileName));
    }
}

// Pass 0 works at preview size and pass 1 at full size. Synthetic pictures made in the other mode
// are recreated from the master before the reference is chosen, because the reference may be one
// of them.
bool CExposureSeries::MergePass(int pass, bool previewSaved, const SCorrectionFrameSettings& frames) {
    const bool last = pass == (previewSaved ? 0 : 1);
    const bool preview = pass == 0;
    Model::Settings().SetPreviewMode(preview);
    const int w = preview ? m_iPreviewWidth : m_iWidth;
    const int h = preview ? m_iPreviewHeight : m_iHeight;
    if (last) Message("Berechne Zyr-Bild", 0.0f);
    for (CExposure* e : m_Exposures)
        if (e->m_bSynthetic && e->m_bMadeInPreviewMode != preview && m_pMaster && e != m_pMaster)
            e->CreateSynthetic(m_pMaster, e->m_fExposureValue);
    const uint16_t* reference = ReferenceImage(preview);
    // Buffers are allocated only when both result images are missing. If just one exists, a
    // missing destination ends the pass with false at the next check, without a message.
    if (!m_pImage && !m_pPreviewImage && !AllocateBuffers()) {
        // Out of memory: the calculation is abandoned with the program's message; the program
        // runs on with the series as it was.
        const QString text = Model::Tr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
        Model::Progress().SendText(3, text, 2);
        if (ISeriesMainWindow* window = SeriesServices::MainWindow())
            window->ShowCriticalMessage(Model::Tr("IExposure", "Kritischer Fehler"), text);
        return false;
    }
    uint16_t* dst = preview ? m_pPreviewImage : m_pImage;
    if (!dst || !reference || w <= 0 || h <= 0) return false;
    if (ISeriesMainWindow* window = SeriesServices::MainWindow()) window->ApplyLuminanceWeights();
    if (last) Message("Erzeuge Gewichtungsmaps", 0.01f);
    MP_StartTimer();
    MP_FreeScratchBuffer();
    // Six bytes per pixel, three 16-bit channels: a 4000×3000 result copies 72,000,000 bytes. The
    // reference is assumed to have the same size as this pass's result.
    std::memcpy(dst, reference, size_t(w) * size_t(h) * 6);
    CalcWeightMaps(preview);

    // Only the preview result is sharpened, in place, with fixed operator rows and a flat spline.
    if (preview) {
        MP_Params s{};
        s.loopstep = MP_UI_GetLoopstep();
        MP_UI_GetLuminanceWeights(&s.lumr, &s.lumg, &s.lumb);
        s.previewscalingfactor = MP_UI_GetPreviewScalingFactor();
        s.kernel_exponent = MP_UI_GetKernelExponent();
        s.p[0][0] = 0.4f;
        FlatSpline(s.p[1]);
        s.p[2][0] = 0.0f;
        s.p[2][1] = 100.0f;
        Model::RunKernel("MP_calcPixelSharpen", w, h, dst, dst, &s);
    }
    if (last) Message("Korrekturbilder verrechnen", 0.3f);

    // Correction frames only at the size the user works at.
    if (previewSaved || (w == m_iWidth && h == m_iHeight)) {
        ISeriesMergeEngine& engine = SeriesServices::MergeEngine();
        const DarkValues dv = DarkFrameValues(frames);
        CExposure* darkExposure = GetDarkExposure();
        const uint16_t* dark = darkExposure ? (preview ? darkExposure->m_pPreviewImage : darkExposure->m_pImage) : nullptr;
        // This decides the colour-cloud step and also whether the flat frame itself is
        // dark-calibrated before use.
        const bool darkApplies = dark && frames.darkActive;
        if (darkApplies) {
            engine.CalibrateDarkFrame(dv.passes, dst, dark, w, h, dv.radius, dv.sigma);
            if (last) Message("Korrekturbilder verrechnen", 0.5f);
            const float cloud = MP_SliderValue(frames.cloud);
            // The colour-cloud step runs only when its slider gives 0.01 or more.
            if (cloud >= 0.01f) {
                MP_Params c{};
                c.loopstep = MP_UI_GetLoopstep();
                MP_UI_GetLuminanceWeights(&c.lumr, &c.lumg, &c.lumb);
                c.previewscalingfactor = MP_CalcPreviewScalingFactor(m_iWidth, m_iHeight, w, h);
                c.kernel_exponent = 7.0f;
                c.p[0][0] = 0.05f;
                c.p[1][0] = cloud;
                FlatSpline(c.p[2]);
                c.p[3][0] = 0.0f;
                c.p[3][1] = 100.0f;
                Model::RunKernel("MP_calcPixelColorClouds", w, h, dst, dst, &c);
            }
        }
        if (last) Message("Korrekturbilder verrechnen", 0.7f);
        CExposure* flatExposure = GetFlatExposure();
        const uint16_t* flat = flatExposure ? (preview ? flatExposure->m_pPreviewImage : flatExposure->m_pImage) : nullptr;
        if (flat && frames.flatActive) {
            const float strength = MP_SliderValue(frames.intensity);
            uint16_t* copy = nullptr;
            if (darkApplies) {
                // The flat frame is dark-calibrated on a copy so the stored flat picture stays
                // unchanged. If the copy cannot be allocated, the uncalibrated flat is applied
                // instead.
                copy = static_cast<uint16_t*>(std::malloc(size_t(w) * size_t(h) * 6));
                if (copy) {
                    std::memcpy(copy, flat, size_t(w) * size_t(h) * 6);
                    engine.CalibrateDarkFrame(dv.passes, copy, dark, w, h, dv.radius, dv.sigma);
                }
            }
            engine.CalibrateFlatFrame(dst, copy ? copy : flat, w, h, strength);
            std::free(copy);
        }
    }
    if (ISeriesPostProcessingDock* dock = SeriesServices::PostProcessingDock())
        dock->UpdateDarkFlatLoadButton();
    if (last) Message("Zyr-Berechnung abgeschlossen", 1.0f);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Global weights
// ---------------------------------------------------------------------------------------------

void CExposureSeries::CalcGlobalZyrWeights(int method) {
    // Methods outside 1..8, or an empty series, leave every weight as it is. The threshold-bitmap
    // size is set to 4 for the comparisons and restored on both exits.
    if (method < 1 || method > 8 || Count() == 0) return;
    const int savedSize = MP_UI_GetAlignMTBSize();
    MP_UI_SetAlignMTBSize(4);
    const int n = Count();
    const int pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    std::vector<float> lum(size_t(n), 0.0f);
    for (int i = 0; i < n; ++i) {
        const CExposure* e = m_Exposures[size_t(i)];
        // A picture without a preview counts as luminance 0, which also pulls lo down to 0.
        lum[size_t(i)] = e->m_pPreviewImage && pw > 0 && ph > 0
                             ? MP_MT_GetMeanLuminance(float(pw), float(ph), e->m_pPreviewImage)
                             : 0.0f;
    }
    float lo = 1.0f, hi = 0.0f;
    for (float l : lum) {
        lo = std::min(lo, l);
        hi = std::max(hi, l);
    }
    // When all luminances are equal, for example 0.3, hi becomes 0.301, so method 8 never divides
    // by zero.
    if (hi <= lo) hi = lo + 0.001f;

    // Equality of each picture's threshold bitmap with the master's (methods 3 and 4). Without
    // a master there is nothing to compare with: every picture counts as equal.
    std::vector<float> equal(size_t(n), 1.0f);
    // The master, synthetic pictures and pictures without a preview keep an equality of 1.0.
    if ((method == 3 || method == 4) && m_pMaster && m_pMaster->m_pPreviewImage && pw > 0 && ph > 0) {
        const size_t bytes = size_t(pw) * size_t(ph);
        std::unique_ptr<uint8_t, decltype(&std::free)> ref(static_cast<uint8_t*>(std::malloc(bytes)), &std::free);
        std::unique_ptr<uint8_t, decltype(&std::free)> bmp(static_cast<uint8_t*>(std::malloc(bytes)), &std::free);
        std::unique_ptr<uint8_t, decltype(&std::free)> scr(static_cast<uint8_t*>(std::malloc(bytes)), &std::free);
        // If any of the three buffers cannot be allocated, the function returns before any weight
        // is written.
        if (!ref || !bmp || !scr) {
            MP_UI_SetAlignMTBSize(savedSize);
            return;  // no weight changes
        }
        MP_UI_CreateMTB(-1, m_pMaster->m_pPreviewImage, ref.get(), pw, ph, nullptr, nullptr, nullptr);
        MP_UI_BlurMTB(-1, 2, pw, ph, ref.get(), scr.get());
        for (int i = 0; i < n; ++i) {
            const CExposure* e = m_Exposures[size_t(i)];
            if (e == m_pMaster || e->m_bSynthetic || !e->m_pPreviewImage) continue;
            MP_UI_CreateMTB(-1, e->m_pPreviewImage, bmp.get(), pw, ph, nullptr, nullptr, nullptr);
            MP_UI_BlurMTB(-1, 2, pw, ph, bmp.get(), scr.get());
            equal[size_t(i)] = MP_CalcMTBEqualitySampled(ref.get(), bmp.get(), pw, ph);
        }
    }
    int masterIndex = IndexOf(m_pMaster);
    // Without a master in the series, method 5 measures distances from the middle index.
    if (masterIndex < 0) masterIndex = n / 2;
    for (int i = 0; i < n; ++i) {
        CExposure* e = m_Exposures[size_t(i)];
        const float l = lum[size_t(i)];
        const float q = equal[size_t(i)];
        float w = e->m_fGlobalWeight;
        switch (method) {
            case 1: w = 0.5f; break;
            // Worked values: luminance 0.4 gives 1, and luminance 0.8 gives 1 - sqrt(0.4) ≈ 0.37.
            case 2: w = std::clamp(1.0f - std::sqrt(std::fabs(0.4f - l)), 0.0f, 1.0f); break;
            case 3: w = q * q; break;
            case 4: {
                // Fixed pictures get d = 0.5, so the factor is 1 and the weight is just q². A
                // non-fixed picture at luminance 0.5 gets d = 0, so the factor is 0.5.
                const bool fixed = e == m_pMaster || e->m_bSynthetic || !m_pMaster;
                const float d = fixed ? 0.5f : std::fabs(0.5f - l);
                w = q * q * (0.5f + 0.5f * std::pow(2.0f * d, 0.25f));
                break;
            }
            case 5:
                // With 5 pictures and the master at index 2, index 0 gets 1 - 0.4^0.75 ≈ 0.50; the
                // master itself gets 1.
                w = 1.0f - std::pow(float(std::abs(masterIndex - i)) / float(n), 0.75f);
                break;
            // With lo 0.2 and hi 0.6, luminance 0.6 gives 1 - 0.4/0.5 = 0.2, and the darkest
            // picture gives 1.
            case 6: w = std::clamp(1.0f - (l - lo) / (hi + 0.1f - lo), 0.0f, 1.0f); break;
            // Luminance 0.5 gives 1, luminance 0.25 gives about 0.71, and luminance 0 or 1 gives
            // 0.
            case 7: w = std::clamp(std::sqrt(std::max(0.0f, 1.0f - 2.0f * std::fabs(0.5f - l))), 0.0f, 1.0f); break;
            case 8:
                // The darkest picture gets 0.001^0.25 ≈ 0.18 and the brightest gets 1.
                w = std::clamp(std::pow((l - lo) / (hi - lo) * 0.999f + 0.001f, 0.25f), 0.0f, 1.0f);
                break;
        }
        e->m_fGlobalWeight = w;
    }
    MP_UI_SetAlignMTBSize(savedSize);
}

// ---------------------------------------------------------------------------------------------
// Noise figures
// ---------------------------------------------------------------------------------------------

void CExposureSeries::SetDenoiseSourceValue() {
    // Calculates the noise figures and shows them in the post-processing dock, if there is one.
    const SNoiseFigures f = CalcNoiseFigures();
    if (ISeriesPostProcessingDock* dock = SeriesServices::PostProcessingDock()) dock->ShowNoiseFigures(f);
}

SNoiseFigures CExposureSeries::CalcNoiseFigures() const {
    // The noise is measured on the last picture flagged as master that has a full-size image. The
    // ISO is read from m_pMaster, the series' master pointer, instead.
    CExposure* master = nullptr;
    for (CExposure* e : m_Exposures)
        if (e->m_bMaster && e->m_pImage) master = e;
    SNoiseFigures f;
    if (master) {
        MP_UI_CalcNoiseGrid(master->m_iWidth, master->m_iHeight, master->m_pImage);
        f.source = MP_UI_EstimateDeNoiseAll(master->m_iWidth, master->m_iHeight, master->m_pImage, 1);
        if (!std::isfinite(f.source)) f.source = 0.0f;
    }
    // The source figure is scaled by 0.666 and clamped. For example, 0.05 becomes " 3.33%".
    f.sourceText = QString::asprintf("%5.2f%%", std::clamp(f.source * 100.0f * 0.666f, 0.0f, 99.9f));
    // The colour noise is estimated only outside batch mode and only with a master image.
    if (!MP_UI_GetBatchMode() && master) {
        f.color = EstimateColorNoise(master->m_pImage, master->m_iWidth, master->m_iHeight);
        f.colorKnown = true;
        f.colorText = QString::asprintf("%5.1f%%", std::clamp(f.color * 100.0f, 0.0f, 99.9f));
    }
    f.iso = m_pMaster ? m_pMaster->m_iIso : -1;
    return f;
}

bool CExposureSeries::FuseToFloat(FIBITMAP* bitmap, float dynamics) const {
    // Only RGBF bitmaps whose size matches the full or the preview size are filled. The full size
    // is checked first, so if the two sizes are equal the full-size buffers are used.
    if (!bitmap || FreeImage_GetImageType(bitmap) != FIT_RGBF) return false;
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    bool preview = false;
    if (w == m_iWidth && h == m_iHeight) preview = false;
    else if (w == m_iPreviewWidth && h == m_iPreviewHeight) preview = true;
    else return false;
    SWeightMapSet set;
    std::memset(&set, 0, sizeof set);
    set.width = w;
    set.height = h;
    int used = 0;
    const CExposure* lastDark = nullptr;
    std::vector<const CExposure*> active;
    for (const CExposure* e : m_Exposures) {
        if (!e->m_bActive) continue;
        active.push_back(e);
        uint16_t* image = preview ? e->m_pPreviewImage : e->m_pImage;
        uint16_t* weights = preview ? e->m_pWeightMapPreview : e->m_pWeightMap;
        int16_t* adjust = preview ? e->m_pWeightAdjustMapPreview : e->m_pWeightAdjustMap;
        if (e->m_fExposureValue < 0.5f) lastDark = e;
        if (e->m_bMaster) set.referenceImage = image;
        // At most the first three active pictures that have an image, a weight map and an
        // adjustment map are handed over.
        if (used < 3 && image && weights && adjust) {
            set.images[used] = image;
            set.weightMaps[used] = weights;
            set.adjustmentMaps[used] = adjust;
            ++used;
        }
    }
    // A nonzero count also means that the list of active pictures is not empty, so the
    // middle-index fallback below has a picture to use.
    if (used == 0) return false;
    if (!set.referenceImage) {
        // Without an active master, the reference is the last active picture with an exposure
        // value below 0.5, else the middle active picture. This criterion differs from
        // ReferenceImage, which uses the average luminance.
        const CExposure* r = lastDark ? lastDark : active[active.size() / 2];
        set.referenceImage = preview ? r->m_pPreviewImage : r->m_pImage;
    }
    set.dynamics = std::clamp(dynamics, 0.0f, 1.0f);
    set.floatImage = bitmap;
    return MP_UI_CalcExposureWeightMaps(&set, 0, h, 4) == MP_SUCCESS;
}

// Returns the master's horizontal resolution, with negative values given as 0, and 0 when there is
// no master.
int CExposureSeries::MasterDpi() const { return m_pMaster ? std::max(m_pMaster->m_iResolutionX, 0) : 0; }
