// The chain run: CPostProcessing::Process runs a chain over one of the two work buffers, in
// place, entry by entry through the kernel runner, with the noise-reduction passes and prime
// mode of preview runs and the finishing steps that follow a preview run.
//
// Upload and download flags let a device runner keep the image on the device between
// consecutive device kernels: a transfer is asked for only where the neighbouring effective step
// runs on the CPU, or where the chain begins or ends.
//
// A step whose kernel the runner does not have, or that returns an error, stops the run: the
// result says which step failed, and the buffer (partly processed) must not be shown as the
// result. State that the run changes for its duration (panorama mode, forced calculation mode,
// option bits, mask buffers, the calculation-running flag) is restored also then.
#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include <QCoreApplication>

#include "engine/core/EngineState.h"
#include "engine/core/KernelCatalogue.h"
#include "engine/denoising/NlmDenoise.h"
#include "engine/denoising/NoiseEstimate.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/imaging/Rescale.h"
#include "engine/imaging/View.h"
#include "engine/merge/Fusion.h"
#include "engine/smooth/MaskMono16.h"
#include "engine/textures/TextureGenerator.h"
#include "painter/engine/PainterEffects.h"
#include "pipeline/chain/ChainInternal.h"
#include "pipeline/chain/KeptOutputs.h"
#include "pipeline/chain/ResultNoiseChoice.h"
#include "pipeline/chain/KernelRunner.h"
#include "pipeline/chain/PostProcessing.h"
#include "pipeline/chain/WorkBuffers.h"

// Forwards to the engine's mask blend. EntryStep calls it after each non-mask entry while a mask
// source buffer of the picture's size exists, and passes the work buffer as the image, so the
// blend writes the chain result in place.
void IChainServices::BlendThroughMask(int32_t w, int32_t h, const uint16_t* maskSource,
                                      uint16_t* image, const uint16_t* accumulatedMask) {
    MP_MT_CalcMaskBlendRGB48(w, h, maskSource, image, accumulatedMask);
}

void IChainServices::ApplySelectivePainter(uint16_t* image, int32_t w, int32_t h,
                                           const SChainImageRef& seriesImage) {
    // The painter gets both the work image size and the series image's own size, so the two need
    // not match. Process calls this only in preview runs outside batch mode with the optimizer
    // switched on.
    MP_SP_ApplyRegisteredPainter(image, w, h, seriesImage.pixels, seriesImage.width,
                                 seriesImage.height);
}

void IChainServices::ApplyStencilCircles(const SStencilCircles& c, int32_t w, int32_t h,
                                         uint16_t* image) {
    // The count is clamped to 0..STENCIL_MAX_CIRCLES so the engine never reads past the fixed
    // circle arrays. The image is given as both source and target, so the circles are painted in
    // place.
    MP_StencilApplyCircles(std::clamp(c.count, 0, STENCIL_MAX_CIRCLES), c.dstx.data(), c.dsty.data(),
                           c.radius.data(), c.srcx.data(), c.srcy.data(), w, h, image, image);
}

void IChainServices::CalibrateDarkFrame(int32_t iterations, uint16_t* image, const uint16_t* dark,
                                        int32_t w, int32_t h, int32_t radius, int32_t sigma) {
    // DarkFlatViews maps its three sliders onto iterations 1..40, radius 1..3 and sigma 1024..5120
    // before calling this.
    MP_UI_CalibrateDarkFrame(iterations, image, dark, w, h, radius, sigma);
}

void IChainServices::ShowChannel(int32_t view, uint16_t* image, int32_t w, int32_t h,
                                 const uint16_t* unprocessed, float factor) {
    // Views 1 to 5 rewrite the image as one display channel. View 6 shows the difference to the
    // unprocessed image, scaled by factor, and is skipped when that image is null. Any other value
    // leaves the image unchanged.
    switch (view) {
        case 1: MP_MT_ShowLuminance(image, w, h); break;
        case 2: MP_MT_ShowChromaticity(image, w, h); break;
        case 3: MP_MT_ShowRedChannel(image, w, h); break;
        case 4: MP_MT_ShowGreenChannel(image, w, h); break;
        case 5: MP_MT_ShowBlueChannel(image, w, h); break;
        case 6:
            if (unprocessed) MP_MT_ShowDifference(image, unprocessed, w, h, factor);
            break;
        default: break;
    }
}

void IChainServices::DrawAreaOutline(int32_t w, int32_t h, uint16_t* image, const MP_Params& areaRecord) {
    if (w <= 0 || h <= 0) return;
    // A one-plane mask of w*h 16-bit values (2 bytes each) is built from the area record, and its
    // outline is drawn into the image. The deleter frees the plane on every path; a failed
    // allocation or an empty size leaves the image untouched.
    std::unique_ptr<uint16_t, decltype(&std::free)> plane(
        static_cast<uint16_t*>(std::malloc(static_cast<size_t>(w) * static_cast<size_t>(h) * 2u)), &std::free);
    if (!plane) return;
    MP_MT_CalcGeometryMask(w, h, 0, plane.get(), 2, 2, &areaRecord);
    MP_MT_DrawMaskOutline(w, h, image, plane.get());
}

namespace {

// These kernel names drive the pre-pass and the black/white point steps; no entry supplies them.
constexpr const char* kLocalContrast = "MP_calcPixelLocalContrast";
constexpr const char* kBwPoint = "MP_calcPixelbwpoint";
// This is the progress step id of preview runs. Thumbnail runs use -1, which Run turns into an
// empty progress range.
constexpr int32_t kProgressStep = 5;

bool CpuOnly(const char* name) { return MP_IsKernelCPUOnly(name) != 0; }
// The temporary Latin-1 byte array lives until the end of the full expression, so the pointer
// stays valid for the call.
bool CpuOnly(const QString& name) { return CpuOnly(name.toLatin1().constData()); }

// The steps of an active entry that would run.
struct EntrySteps {
    // These flags say whether the entry's local-contrast pre-pass, its own kernel and its
    // black/white point step would run. Callers filter out inactive entries; this struct does not.
    bool prePass = false;
    bool kernel = false;
    bool bwPoint = false;
    bool Any() const { return prePass || kernel || bwPoint; }
};

// The three steps are decided independently: the pre-pass for any positive iprecalcSmooth, the
// kernel only when CPostProcessing::IsOperatorEffective agrees, and the black/white step whenever
// bCalcBW is set.
EntrySteps StepsOf(const SPPOperator& e) {
    EntrySteps s;
    s.prePass = e.iprecalcSmooth > 0;
    s.kernel = CPostProcessing::IsOperatorEffective(e);
    s.bwPoint = e.bCalcBW;
    return s;
}

void LogMs(const char* format, double ms, bool onlyFull) {
    // Log level 0 prints nothing, and with onlyFull set the line needs level 1. The format must
    // take exactly one double.
    const int log = MP_UI_GetLogOutput();
    if (log == 0 || (onlyFull && log != 1)) return;
    std::printf(format, ms);
    std::fflush(stdout);
}

// The noise-reduction families of the prime and multi-pass rules.
enum class NrFamily { None, HD, UHD, U2HD, IterHD };

// Luminance and colour variants fall into the same family, and the iterated family has only a
// luminance name. Any other kernel is None and takes neither the prime rule nor the multi-pass
// rule.
NrFamily FamilyOf(const QString& name) {
    if (name == QLatin1String("MP_calcPixelDeNoiseLumHD") ||
        name == QLatin1String("MP_calcPixelDeNoiseHD"))
        return NrFamily::HD;
    if (name == QLatin1String("MP_calcPixelDeNoiseLumUHD") ||
        name == QLatin1String("MP_calcPixelDeNoiseUHD"))
        return NrFamily::UHD;
    if (name == QLatin1String("MP_calcPixelDeNoiseLumU2HD") ||
        name == QLatin1String("MP_calcPixelDeNoiseU2HD"))
        return NrFamily::U2HD;
    if (name == QLatin1String("MP_calcPixelDeNoiseLumIterHD")) return NrFamily::IterHD;
    return NrFamily::None;
}

bool IsLuminanceVariant(const QString& name) { return name.startsWith(QLatin1String("MP_calcPixelDeNoiseLum")); }

// The HD kernel that runs the second pass of a UHD or U2HD kernel.
QString HdSibling(const QString& name) {
    // The variant of the input is kept, so "MP_calcPixelDeNoiseUHD" is followed by
    // "MP_calcPixelDeNoiseHD".
    return IsLuminanceVariant(name) ? QStringLiteral("MP_calcPixelDeNoiseLumHD")
                                    : QStringLiteral("MP_calcPixelDeNoiseHD");
}

// Layer modes 37..42 stay; every other mode becomes 0 (normal) for a full-strength pass.
void LayerModeRule(float* row) {
    const float m = row[0];
    // The negated range test also sends NaN to 0. For example, 40 stays and 12 becomes 0.
    if (!(m >= 37.0f && m <= 42.0f)) row[0] = 0.0f;
}

// Truncation of a value that may be out of any integer's range or NaN (then 0).
int32_t SafeTrunc(float v) {
    // Only NaN compares unequal to itself.
    if (!(v == v)) return 0;
    // Clamping to ±1e6 keeps the cast defined. Truncation goes toward zero, so 3.7 gives 3 and
    // -2.5 gives -2.
    return static_cast<int32_t>(std::clamp(v, -1.0e6f, 1.0e6f));
}

const float kFlatSplineY[6] = {1, 1, 1, 1, 1, 1};


}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared helpers (ChainInternal.h)
// ---------------------------------------------------------------------------------------------

void ChainFillCommon(MP_Params& r, int32_t fullWidth, int32_t fullHeight, int32_t w, int32_t h) {
    // Every record starts fully zeroed, so any row a caller leaves unset reaches the kernel as 0.
    // The preview scaling factor falls back to 1 when the full size is unknown. The luminance
    // weights, exponent and loop step come from the current engine settings.
    std::memset(&r, 0, sizeof(MP_Params));
    r.previewscalingfactor = (fullWidth > 0 && fullHeight > 0)
                                 ? MP_CalcPreviewScalingFactor(fullWidth, fullHeight, w, h)
                                 : 1.0f;
    MP_UI_GetLuminanceWeights(&r.lumr, &r.lumg, &r.lumb);
    r.kernel_exponent = MP_UI_GetKernelExponent();
    r.loopstep = MP_UI_GetLoopstep();
}

void ChainSetSpline(float* row, const float x[6], const float y[6]) {
    // The six control points are interleaved as x0, y0, x1, y1 and so on, so the row must hold at
    // least 12 floats.
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = x[i];
        row[2 * i + 1] = y[i];
    }
}

// The all-ones y values of kFlatSplineY make this curve flat.
void ChainSetFlatSpline(float* row) { ChainSetSpline(row, kSplineX, kFlatSplineY); }

void ChainSetLayerRow(float* row) {
    // The first value is layer mode 0, which LayerModeRule treats as normal, and the second value
    // is 100.
    row[0] = 0.0f;
    row[1] = 100.0f;
}

void ChainApplyAreaGeometry(float* row, int32_t area, float sliderValue) {
    // The whole row is cleared first, so an area outside 1..7 leaves it all zero. s lies in
    // 0.5..1.5, with NaN counted as 0. With a slider of 0.5, s is 1.0 and area 1 gets 0.38 as its
    // second and third values. Only the first eight values are written, so MP_MAX_PARAMETERSETS
    // must be at least 8.
    std::fill(row, row + MP_MAX_PARAMETERSETS, 0.0f);
    const float s = std::clamp(sliderValue == sliderValue ? sliderValue : 0.0f, 0.0f, 1.0f) + 0.5f;
    float set[8];
    switch (area) {
        case 1: { const float v[8] = {1, 0.38f * s, 0.38f * s, 1, 0, 1, 0.5f, 0.5f}; std::memcpy(set, v, sizeof set); break; }
        case 2: { const float v[8] = {1, 0.3f * s, 0.3f * s, 1, 0.5f, 1, 0.5f, 0.5f}; std::memcpy(set, v, sizeof set); break; }
        case 3: { const float v[8] = {1, 0.25f * s, 0.25f * s, 1, 1, 1, 0.5f, 0.5f}; std::memcpy(set, v, sizeof set); break; }
        case 4: { const float v[8] = {1, 0.5f * s, 0.75f, 1, 1, 1, 0, 0.5f}; std::memcpy(set, v, sizeof set); break; }
        case 5: { const float v[8] = {1, 0.5f * s, 0.75f, 1, 1, 1, 1, 0.5f}; std::memcpy(set, v, sizeof set); break; }
        case 6: { const float v[8] = {1, 0.75f, 0.25f * s, 1, 1, 1, 0.5f, 0.5f}; std::memcpy(set, v, sizeof set); break; }
        case 7: { const float v[8] = {1, 0.25f * s, 0.75f, 1, 1, 1, 0.5f, 0.5f}; std::memcpy(set, v, sizeof set); break; }
        default: return;  // the row stays cleared
    }
    std::memcpy(row, set, sizeof set);
}

QString ChainRunName(const QString& kernel, float primeFactor) {
    // Only a prime factor above 1 renames a kernel, and NaN fails that test. Only HD and UHD
    // kernels are renamed: both move to the U2HD kernel of the same variant. U2HD, the iterated
    // kernel and all other kernels keep their names.
    if (primeFactor > 1.0f) {
        if (kernel == QLatin1String("MP_calcPixelDeNoiseLumHD") ||
            kernel == QLatin1String("MP_calcPixelDeNoiseLumUHD"))
            return QStringLiteral("MP_calcPixelDeNoiseLumU2HD");
        if (kernel == QLatin1String("MP_calcPixelDeNoiseHD") ||
            kernel == QLatin1String("MP_calcPixelDeNoiseUHD"))
            return QStringLiteral("MP_calcPixelDeNoiseU2HD");
    }
    return kernel;
}

void ChainApplyPrime(const QString& kernel, float f, MP_Params& r) {
    // Factors of 1 or below and NaN leave the record unchanged, as do kernels outside the HD, UHD
    // and U2HD families.
    if (!(f > 1.0f)) return;
    // The family comes from the name passed in. EntryStep passes the entry's stored kernel, so an
    // HD entry that runs as U2HD still takes the HD level rule below.
    const NrFamily family = FamilyOf(kernel);
    if (family == NrFamily::None || family == NrFamily::IterHD) return;
    // The scale m stays close to 1. For f = 2, ((2-1)/100)^1.15 is about 0.005, so m is about
    // 0.995; the lower bound 0.95 is not reached for factors up to 2.5.
    const float m = std::clamp(1.0f - std::pow((f - 1.0f) / 100.0f, 1.15f), 0.95f, 1.0f);
    r.p[0][0] *= m;
    const float q = r.p[1][0];
    // L turns the second value, in 0..1, into a level: 1..10 for HD, 11..20 for UHD (offset by
    // 11), and 1..50 for U2HD.
    int32_t L = 0;
    switch (family) {
        case NrFamily::HD: L = SafeTrunc(q * 9.0f + 0.1f) + 1; break;
        case NrFamily::UHD: L = SafeTrunc(q * 9.0f + 0.1f) + 11; break;
        default: L = SafeTrunc(q * 49.0f + 0.1f) + 1; break;
    }
    // The level is scaled by f and mapped back onto the slider. With f = 2 and q = 0.5: HD gives L
    // = 5 and nq = 9/49 ≈ 0.18; UHD gives L = 15 and nq = 29/49 ≈ 0.59; U2HD gives L = 25 and nq =
    // 1. Only the U2HD result is clamped to 0..1.
    float nq = (static_cast<float>(L) * f - 1.0f) / 49.0f;
    if (family == NrFamily::U2HD) nq = std::clamp(nq, 0.0f, 1.0f);
    r.p[1][0] = nq;
}

// ---------------------------------------------------------------------------------------------
// Upload / download look-ups
// ---------------------------------------------------------------------------------------------

bool CPostProcessing::NeedsUpload(int k) const {
    // This walks back from entry k-1 to the nearest active entry with any step. It asks whether
    // that entry's last step (black/white point, else kernel, else pre-pass) is CPU-only, since
    // only then must the image go up to the device again. With no such entry the chain begins here
    // and an upload is requested. A k above the size is clamped.
    for (int i = std::min(k, static_cast<int>(m_operators.size())) - 1; i >= 0; --i) {
        const SPPOperator& e = m_operators[static_cast<size_t>(i)];
        if (!e.bActive) continue;
        const EntrySteps s = StepsOf(e);
        if (!s.Any()) continue;
        if (s.bwPoint) return CpuOnly(kBwPoint);
        if (s.kernel) return CpuOnly(e.kernel);
        return CpuOnly(kLocalContrast);
    }
    return true;
}

bool CPostProcessing::NeedsDownload(int k) const {
    // This mirrors NeedsUpload. It walks forward from k+1 and asks about the first step of the
    // next entry that runs (pre-pass, else kernel, else black/white point). With none left the
    // chain ends and a download is requested. A negative k starts at entry 0.
    for (int i = std::max(k + 1, 0); i < static_cast<int>(m_operators.size()); ++i) {
        const SPPOperator& e = m_operators[static_cast<size_t>(i)];
        if (!e.bActive) continue;
        const EntrySteps s = StepsOf(e);
        if (!s.Any()) continue;
        if (s.prePass) return CpuOnly(kLocalContrast);
        if (s.kernel) return CpuOnly(e.kernel);
        return CpuOnly(kBwPoint);
    }
    return true;
}

std::vector<QString> CPostProcessing::MissingKernels(const IKernelRunner& runner) const {
    // Each name the runner lacks is listed once, in chain order, for every step of an active
    // entry. The kernel is checked under its stored name, whether or not the entry is effective,
    // not under the name ChainRunName would give it.
    std::vector<QString> missing;
    auto need = [&](const QString& name) {
        if (!runner.IsAvailable(name.toLatin1().constData()) &&
            std::find(missing.begin(), missing.end(), name) == missing.end())
            missing.push_back(name);
    };
    for (const SPPOperator& e : m_operators) {
        if (!e.bActive) continue;
        if (e.iprecalcSmooth > 0) need(QString::fromLatin1(kLocalContrast));
        need(e.kernel);
        if (e.bCalcBW) need(QString::fromLatin1(kBwPoint));
    }
    return missing;
}

// ---------------------------------------------------------------------------------------------
// The run
// ---------------------------------------------------------------------------------------------

ChainRunner::ChainRunner(CPostProcessing& chain, const SChainRunContext& context, bool thumbnail,
                         uint16_t* buffer, int32_t w, int32_t h, int32_t fullWidth,
                         int32_t fullHeight)
    : m_chain(chain),
      m_settings(context.settings ? *context.settings : m_defaultSettings),
      m_runner(context.runner ? *context.runner : m_cpuRunner),
      m_observer(context.observer ? *context.observer : m_noObserver),
      m_services(context.services ? *context.services : m_noServices),
      m_thumbnail(thumbnail),
      m_buffer(buffer),
      m_w(w),
      m_h(h),
      m_fullWidth(fullWidth),
      m_fullHeight(fullHeight) {}

bool ChainRunner::Run(const char* name, uint16_t* src, MP_Params& record, int32_t stepId,
                      float start, float span, bool upload, bool download) {
    // Once a failure is recorded, every later Run does nothing and returns false; this is how one
    // error ends the remaining steps.
    if (!m_result.ok) return false;
    // An unavailable kernel fails with code -9 before anything touches the buffer.
    if (!m_runner.IsAvailable(name)) {
        Fail(-9, QCoreApplication::translate("ChainRunner", "Operator nicht verfügbar: %1")
                     .arg(QString::fromLatin1(name)));
        return false;
    }
    // A negative step id means no progress reporting, so the range is cleared.
    if (stepId < 0) start = span = 0.0f;
    // The source may differ from the work buffer (blend kernels read the chain-start copy), but
    // the result is always written to the work buffer.
    const int32_t rc = m_runner.RunKernel(name, m_w, m_h, src, m_buffer, 6, 6, &record, stepId,
                                          start, span, upload, download);
    if (rc != 0) {
        // Code -1 is reported as out of memory. Any other nonzero code carries the engine's result
        // name and the number.
        if (rc == -1)
            Fail(rc, ChainOutOfMemoryMessage() + QStringLiteral(" (%1)").arg(QString::fromLatin1(name)));
        else
            Fail(rc, QCoreApplication::translate("ChainRunner", "%1 fehlgeschlagen: %2 (%3)")
                         .arg(QString::fromLatin1(name), QString::fromLatin1(MP_ResultName(rc)))
                         .arg(rc));
        return false;
    }
    return true;
}

bool ChainRunner::Run(const QString& name, uint16_t* src, MP_Params& record, int32_t stepId,
                      float start, float span, bool upload, bool download) {
    // The byte array keeps the Latin-1 name alive for the whole call.
    const QByteArray n = name.toLatin1();
    return Run(n.constData(), src, record, stepId, start, span, upload, download);
}

void ChainRunner::Fail(int32_t code, const QString& message) {
    // Only the first failure is kept, so the result names the step that stopped the run.
    if (!m_result.ok) return;
    m_result.ok = false;
    m_result.code = code;
    m_result.message = message;
}

int32_t ChainRunner::StepId() const { return m_thumbnail ? -1 : kProgressStep; }

void ChainRunner::SendMessage(const QString& text, float fraction) {
    // Thumbnail runs report nothing to the observer.
    if (!m_thumbnail) m_observer.SendMessage(kProgressStep, text, 0, fraction);
}

void ChainRunner::SendProgress(float fraction) {
    if (!m_thumbnail) m_observer.SendProgress(kProgressStep, fraction);
}

SChainRunResult CPostProcessing::Process(int32_t fullWidth, int32_t fullHeight, bool thumbnail,
                                         const SChainRunContext& context) {
    int32_t w = 0, h = 0;
    uint16_t* buffer = GetPostProcessingBuffer(thumbnail, &w, &h);
    // Without a buffer, or with an empty size, the run fails with code -2 before any engine state
    // changes.
    if (!buffer || w < 1 || h < 1) {
        SChainRunResult r;
        r.ok = false;
        r.code = -2;
        r.message = QCoreApplication::translate("ChainRunner", "Kein Arbeitspuffer vorhanden");
        return r;
    }
    // Each call gets a fresh runner, so the result, the chain-start copy and the failure state
    // never carry over between runs.
    ChainRunner run(*this, context, thumbnail, buffer, w, h, fullWidth, fullHeight);
    return run.Process();
}

SChainRunResult ChainRunner::Process() {
    // Every non-thumbnail run counts as a preview run. Only preview runs take the prime factor,
    // the multi-pass noise reduction, the kept outputs and the finishing steps.
    const bool preview = !m_thumbnail;
    const SChainRunSettings& s = m_settings;
    std::vector<SPPOperator>& ops = m_chain.Operators();
    // Section lines are printed only with logging on, only for preview runs, and not when realtime
    // preview is 1.
    const bool sections = MP_UI_GetLogOutput() != 0 && MP_UI_GetRealtimePreview() != 1 && preview;
    auto section = [&](const char* line) {
        if (sections) {
            std::printf("%s\n", line);
            std::fflush(stdout);
        }
    };

    // A. Start. Nothing in the program stops a run from outside; a run clears the stop flag.
    MP_UI_SetAbort(0);
    // This flag is cleared again at the end of Process, whether the run succeeded or not.
    MP_UI_SetPreviewProcessing(preview ? 1 : 0);
    section("BEGIN");
    if (preview) {
        {
            // A scratch block left by a larger picture (a full-size run) is given back; one of
            // this picture's order is kept, so that the operators of every slider change do not
            // fault in fresh pages (they write the block before they read it).
            std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
            // The threshold is 24 bytes per pixel, e.g. 19.2 MB for a 1000×800 preview; only a
            // larger block is freed. The size check and the free happen together under the engine
            // lock.
            if (MP_GetScratchBufferSize() > static_cast<uint64_t>(m_w) * static_cast<uint64_t>(m_h) * 24u)
                MP_FreeScratchBuffer();
        }
        // Preview runs mark the calculation as running and tell the observer the result is
        // changing. At the end, only preview runs clear the running flag.
        MP_UI_SetCalculationRunning(1);
        m_observer.OnResultChanging();
    }
    if (s.dockExists) {
        // Film settings are copied into the chain only while the dock exists. NaN intensity or
        // grain becomes 0, and both are clamped to 0..1.
        m_chain.SetFilmType(s.filmTypeIndex);
        m_chain.SetFilmTypeIntensity(std::clamp(s.filmTypeIntensity == s.filmTypeIntensity ? s.filmTypeIntensity : 0.0f, 0.0f, 1.0f));
        m_chain.SetFilmGrain(std::clamp(s.filmTypeGrain == s.filmTypeGrain ? s.filmTypeGrain : 0.0f, 0.0f, 1.0f));
    }
    const int panorama = MP_UI_GetPanoramaMode();
    // Panorama mode is turned off for pictures under 500 pixels on either side. The saved mode is
    // restored at the end on every path.
    if (m_w < 500 || m_h < 500) MP_UI_SetPanoramaMode(0);
    const double stamp = MP_GetTimeStamp();

    // Blend kernels read the picture as it stood before the first entry, so the 6-byte-per-pixel
    // copy is taken only when an active entry uses one. If the copy cannot be allocated, the run
    // fails with -1 and every later Run returns at once.
    const size_t bytes = static_cast<size_t>(m_w) * static_cast<size_t>(m_h) * 6u;
    bool anyBlend = false;
    for (const SPPOperator& e : ops)
        if (e.bActive && MP_IsBlendKernel(e.kernel.toLatin1().constData())) anyBlend = true;
    if (anyBlend) {
        m_chainStart.reset(static_cast<uint16_t*>(MP_AllocateLarge(bytes)));
        if (m_chainStart)
            std::memcpy(m_chainStart.get(), m_buffer, bytes);
        else
            Fail(-1, ChainOutOfMemoryMessage());
    }

    // The weights are set before any record is filled, because ChainFillCommon reads them into
    // every step's record. Automatic weights are measured from the buffer as it stands at the
    // start.
    if (s.hasOptionLuminanceWeights) MP_UI_SetLuminanceWeights(s.optionLumR, s.optionLumG, s.optionLumB);
    if (s.autoLuminanceWeights) MP_UI_CalcAutoLuminanceWeights(m_buffer, m_w, m_h);

    // Film type runs before the entries when the pre/post setting is 0, and after them otherwise.
    if (MP_UI_GetFilmTypPrePost() == 0) {
        section("Process Filmtype (Pre) --------------------------------------------");
        FilmTypeStep();
    }

    int n = 0;
    for (const SPPOperator& e : ops)
        if (e.bActive) ++n;
    // n counts active entries and is at least 1, so progress fractions never divide by zero. Entry
    // a owns the progress range a/n..(a+1)/n.
    if (n == 0) n = 1;

    // The entry loop is skipped while the noise view, or a dark or flat frame view, is shown.
    const bool loop = MP_UI_GetDeNoiseShow() == 0 && !s.darkFrameView && !s.flatFrameView;
    if (loop) {
        section("Post-Processing ---------------------------------------------------");
        // Mask entries force calculation mode 1. The mode is saved here and put back after the
        // loop, even when an entry failed.
        const int forceMode = MP_UI_GetCalcForceMode();
        std::vector<int> active;
        for (size_t k = 0; k < ops.size(); ++k)
            if (ops[k].bActive) active.push_back(static_cast<int>(k));
        // Leading entries unchanged since the last preview run of the same picture are taken
        // from what that run kept (see KeptOutputs.h).
        std::vector<QByteArray> keys = KeepableEntryKeys(active);
        // Each pixel holds three 16-bit channels.
        const size_t count = static_cast<size_t>(m_w) * static_cast<size_t>(m_h) * 3u;
        CKeptChainOutputs& kept = CKeptChainOutputs::Instance();
        std::unique_lock<std::mutex> keptLock(kept.Busy(), std::defer_lock);
        // Preview runs only try the lock. If another holder has it, this run neither takes nor
        // keeps outputs. Thumbnail runs never lock and have no keys anyway.
        if (!m_thumbnail && !keptLock.try_lock()) keys.clear();
        size_t a = 0;
        if (keptLock.owns_lock()) kept.SetLastTaken(0);
        if (!keys.empty() && m_result.ok) {
            kept.Begin(KeepContext(), m_buffer, count);
            // Take copies back the outputs of as many leading entries as still match and returns
            // their count. For example, with four active entries and the first two unchanged since
            // the last run, a = 2: progress jumps to 0.5 and the loop starts with the third entry.
            a = static_cast<size_t>(kept.Take(keys, m_buffer, count));
            kept.SetLastTaken(static_cast<int>(a));
            if (a > 0) SendProgress(static_cast<float>(a) / n);
        }
        for (; a < active.size() && m_result.ok; ++a) {
            EntryStep(active[a], static_cast<int>(a), n);
            // Only entries within the keyed prefix are stored. A failed entry drops its own slot
            // and all following ones, so a partly processed buffer is never kept.
            if (a < keys.size()) {
                if (m_result.ok)
                    kept.Keep(static_cast<int>(a), keys[a], m_buffer, count);
                else
                    kept.DropFrom(static_cast<int>(a));
            }
        }
        {
            // The mask work buffers that mask entries allocated are given back under the engine
            // lock after the last entry.
            std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
            MP_UI_FreeMaskBuffers();
        }
        MP_UI_SetCalcForceMode(forceMode);
    }

    // Dark and flat views overwrite the processed buffer; they apply to preview runs only.
    if (preview && m_result.ok) DarkFlatViews();

    if (MP_UI_GetFilmTypPrePost() != 0 && m_result.ok) {
        section("Process Filmtype (Post) -------------------------------------------");
        FilmTypeStep();
    }

    // The finishing steps (result noise, grain, selective painter) run only for successful preview
    // runs. The painter also needs batch mode off and the optimizer on.
    if (preview && m_result.ok) {
        ResultNoise();
        Grains();
        if (m_result.ok && MP_UI_GetBatchMode() == 0 && MP_UI_GetSelectivePainterOptimizer() != 0) {
            const double t = MP_GetTimeStamp();
            m_services.ApplySelectivePainter(m_buffer, m_w, m_h, s.seriesImage);
            LogMs("%11.4f ms SelectivePainter()\n", MP_GetElapsedMs(t), false);
        }
    }

    // The stencil circles are painted in thumbnail runs as well.
    if (m_result.ok && MP_UI_GetSelectivePainterActive() != 0) {
        const double t = MP_GetTimeStamp();
        m_services.ApplyStencilCircles(s.stencilCircles, m_w, m_h, m_buffer);
        LogMs("%11.4f ms StencilPainter()\n", MP_GetElapsedMs(t), false);
    }

    // The chain-start copy is released before the display steps.
    m_chainStart.reset();

    if (preview && m_result.ok) {
        DisplaySteps();
        // Only a successful preview run marks the result current; after a failure it stays
        // outdated.
        m_chain.m_bResultOutdated = false;
    }

    // The panorama mode is restored on every path, including failures.
    MP_UI_SetPanoramaMode(panorama);
    section("END");
    const double ms = MP_GetElapsedMs(stamp);
    LogMs("%11.4f ms Process()\n", ms, true);
    // The statistic takes the time truncated to whole milliseconds.
    m_observer.AddStatistic(QStringLiteral("m_iHighestPPCalcTime"), static_cast<int64_t>(ms));
    m_result.milliseconds = ms;
    if (preview) MP_UI_SetCalculationRunning(0);
    MP_UI_SetPreviewProcessing(0);
    return m_result;
}

std::vector<QByteArray> ChainRunner::KeepableEntryKeys(const std::vector<int>& active) const {
    std::vector<QByteArray> keys;
    // Only preview-sized runs on the CPU routines, without mask buffers left over.
    const int64_t pixels = int64_t(m_w) * int64_t(m_h);
    // Nothing is keyed for thumbnails, for pictures above kMaxKeptPixels, for runners without the
    // kept routines, or while a mask source buffer is left over.
    if (m_thumbnail || pixels > kMaxKeptPixels || !KeptRoutinesOf(m_runner) ||
        MP_UI_GetMaskSourceBuffer() != nullptr)
        return keys;
    // This is the same clamp as in EntryStep, so the names tested here are the ones the run will
    // use.
    float f = m_settings.primeFactor;
    if (!(f >= 1.0f)) f = 1.0f;
    f = std::min(f, 2.5f);
    for (const int k : active) {
        const SPPOperator& e = m_chain.Operators()[static_cast<size_t>(k)];
        // Keys stop at the first entry that is not in a noise-reduction family, or that has a
        // pre-pass, a black/white step, or a mask, blend or tone-mapping kernel. A chain of HD, a
        // sharpen kernel, then HD therefore yields one key.
        const QByteArray name = ChainRunName(e.kernel, f).toLatin1();
        // The non-local-means families read only the picture, their record and the run-wide
        // key; any other kind ends the kept part.
        if (FamilyOf(QString::fromLatin1(name)) == NrFamily::None || e.iprecalcSmooth > 0 ||
            e.bCalcBW || MP_IsMaskKernel(name.constData()) != 0 ||
            MP_IsBlendKernel(name.constData()) != 0 || MP_IsTMKernel(name.constData()) != 0)
            break;
        // The key holds the stored kernel name, a NUL separator, the four flags, the block count
        // and every parameter value as raw bytes, so any change to the entry gives a different
        // key.
        QByteArray key = e.kernel.toLatin1();
        key.append('\0');
        const int32_t flags[4] = {e.bActive ? 1 : 0, e.iprecalcSmooth, e.bCalcBW ? 1 : 0, e.bReadBWPoint ? 1 : 0};
        key.append(reinterpret_cast<const char*>(flags), sizeof flags);
        const int32_t blocks = static_cast<int32_t>(e.parameters.size());
        key.append(reinterpret_cast<const char*>(&blocks), sizeof blocks);
        for (const auto& b : e.parameters)
            key.append(reinterpret_cast<const char*>(b.pfValues.data()), sizeof(float) * MP_MAX_PARAMETERSETS);
        keys.push_back(key);
    }
    return keys;
}

QByteArray ChainRunner::KeepContext() const {
    const SChainRunSettings& s = m_settings;
    QByteArray key;
    // Each value is appended as raw bytes. Equal settings therefore give equal keys only while the
    // value types and their sizes stay the same.
    auto add = [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    add(m_w);
    add(m_h);
    add(m_fullWidth);
    add(m_fullHeight);
    add(s.primeFactor);
    add(s.areaMode);
    add(s.areaSize);
    add(s.showMasks);
    float lr = 0, lg = 0, lb = 0;
    // These are the current engine weights, read after Process has applied the option or automatic
    // weights.
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    add(lr);
    add(lg);
    add(lb);
    add(MP_UI_GetKernelExponent());
    add(MP_UI_GetLoopstep());
    add(MP_UI_GetPanoramaMode());
    add(MP_UI_GetOptionBits());
    add(MP_UI_GetCalcForceMode());
    add(MP_DeNoiseGetPlainPath());
    add(MP_UI_GetThreadCount());  // same bytes at any count; kept apart all the same
    const IChainSourceImage* source = m_chain.SourceImage();
    // Without a source image the depth map size defaults to 1, as in the step records.
    add(source ? source->DepthMapWidth() : 1);
    add(source ? source->DepthMapHeight() : 1);
    add(KeptRoutinesOf(m_runner));
    return key;
}

void ChainRunner::EntryStep(int k, int a, int n) {
    // One active entry runs as: an optional pre-pass, the entry's kernel (possibly as several
    // passes), an optional black/white point step, then the mask blend. Any failed step returns
    // early and leaves m_result failed.
    const SPPOperator& entry = m_chain.Operators()[static_cast<size_t>(k)];
    const SChainRunSettings& s = m_settings;
    const bool preview = !m_thumbnail;

    // 1. Record, run name and prime factor.
    auto record = std::make_unique<MP_Params>();
    MP_Params& r = *record;
    ChainFillCommon(r, m_fullWidth, m_fullHeight, m_w, m_h);
    float f = 1.0f;
    if (preview) {
        // Only preview runs use the prime factor. It is clamped to 1..2.5, and NaN counts as 1.
        f = s.primeFactor;
        if (!(f >= 1.0f)) f = 1.0f;
        f = std::min(f, 2.5f);
    }
    // Thumbnails run the stored kernel name, never the U2HD replacement.
    const QString runName = m_thumbnail ? entry.kernel : ChainRunName(entry.kernel, f);
    const QByteArray runNameBytes = runName.toLatin1();
    const char* rn = runNameBytes.constData();

    // 2.-3. Progress base, geometry row, entry rows.
    const float start0 = static_cast<float>(a) / static_cast<float>(n);
    // g is the row that holds the kernel's area geometry; a negative value means the kernel has
    // none.
    const int32_t g = MP_GetKernelGeometryIndex(rn);
    auto entryRows = std::make_unique<float[][MP_MAX_PARAMETERSETS]>(MP_MAX_PARAMETER);
    for (int row = 0; row < MP_MAX_PARAMETER; ++row)
        std::fill(entryRows[row], entryRows[row] + MP_MAX_PARAMETERSETS, 0.0f);
    // Blocks beyond MP_MAX_PARAMETER are dropped, and missing blocks leave zero rows.
    const size_t blocks = std::min<size_t>(entry.parameters.size(), MP_MAX_PARAMETER);
    for (size_t b = 0; b < blocks; ++b)
        std::memcpy(entryRows[b], entry.parameters[b].pfValues.data(), sizeof(float) * MP_MAX_PARAMETERSETS);
    // The area geometry goes into the entry rows, so the pre-pass, which copies row g, sees it
    // too.
    const bool area = s.areaMode != 0 && g >= 0 && g < MP_MAX_PARAMETER;
    if (area) ChainApplyAreaGeometry(entryRows[g], s.areaMode, s.areaSize);

    // 4. Luminance range before the operator.
    if (entry.bReadBWPoint) MP_GetLuminanceMinMax(static_cast<float>(m_w), static_cast<float>(m_h), m_buffer, &r.lummin, &r.lummax);

    // 5. Mask kernels run on the CPU with the mask work buffers.
    const bool mask = MP_IsMaskKernel(rn) != 0;
    // Mask kernels get the mask work buffers and forced mode 1 for the rest of the loop. Process
    // frees the buffers and restores the mode after the last entry.
    if (mask) {
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        MP_UI_AllocMaskBuffers(m_w, m_h);
        MP_UI_SetCalcForceMode(1);
    }

    const bool effective = CPostProcessing::IsOperatorEffective(entry);
    // 6. Local-contrast pre-pass.
    float p = 0.0f;
    // The pre-pass record is built from scratch. It takes fixed first values and a spline, the
    // second value of row g-1 (or 100 when g is 0 or there is no such row), and a copy of the
    // geometry row.
    if (entry.iprecalcSmooth > 0) {
        for (int row = 0; row < MP_MAX_PARAMETER; ++row) std::fill(r.p[row], r.p[row] + MP_MAX_PARAMETERSETS, 0.0f);
        r.p[0][0] = 0.05f;
        r.p[1][0] = 0.0f;
        static const float preY[6] = {1, 1, 1, 1, 0.8f, 1};
        ChainSetSpline(r.p[2], kSplineX, preY);
        r.p[3][0] = 0.0f;
        r.p[3][1] = g >= 1 && g <= MP_MAX_PARAMETER ? entryRows[g - 1][1] : 100.0f;
        if (g >= 0 && g < MP_MAX_PARAMETER) std::memcpy(r.p[4], entryRows[g], sizeof(float) * MP_MAX_PARAMETERSETS);
        // The pre-pass output goes next to the entry's kernel if the entry is effective, else to
        // the black/white step, else to the next entry. The download follows whichever of these
        // runs on the CPU.
        const bool down = effective ? CpuOnly(rn) : entry.bCalcBW ? CpuOnly(kBwPoint) : m_chain.NeedsDownload(k);
        // The pre-pass takes the first half of the entry's progress share. For n = 4 and a = 1 it
        // covers 0.25..0.375, and the kernel then covers 0.375..0.5.
        if (!Run(kLocalContrast, m_buffer, r, StepId(), start0, 0.5f / n, m_chain.NeedsUpload(k), down)) return;
        p = 0.5f;
    }

    // 7. The step record's rows, area geometry, prime changes.
    for (int row = 0; row < MP_MAX_PARAMETER; ++row)
        std::memcpy(r.p[row], entryRows[row], sizeof(float) * MP_MAX_PARAMETERSETS);
    if (area) ChainApplyAreaGeometry(r.p[g], s.areaMode, s.areaSize);
    // Prime changes use the entry's stored kernel name; see ChainApplyPrime.
    if (preview) ChainApplyPrime(entry.kernel, f, r);
    // The mask display ("Maske anzeigen") is drawn only in the on-screen preview run, for the
    // mask operators and for every other operator with a display row (masked local contrast).
    if (!s.showMasks) {
        // Without mask display, the kernel's show row is zeroed. A value of -1 means the kernel
        // has no such row.
        const int showRow = MP_MaskShowRow(rn);
        if (showRow >= 0) r.p[showRow][0] = 0.0f;
    }

    // 8.-12.
    SendMessage(entry.displayName, (a + p) / n);
    // After a pre-pass, the upload depends only on where the pre-pass kernel runs; otherwise it
    // depends on the previous entry.
    const bool up = entry.iprecalcSmooth > 0 ? CpuOnly(kLocalContrast) : m_chain.NeedsUpload(k);
    // When a black/white step follows, the download depends on that step's kernel instead of the
    // next entry.
    const bool down = entry.bCalcBW ? CpuOnly(kBwPoint) : m_chain.NeedsDownload(k);
    const IChainSourceImage* source = m_chain.SourceImage();
    r.depthmapwidth = source ? source->DepthMapWidth() : 1;
    r.depthmapheight = source ? source->DepthMapHeight() : 1;
    // A negative count of 3D passes counts as 0.
    const int t3 = std::max(0, MP_UI_GetTM3d());
    const float start = (a + p) / n;
    const float span = (1.0f - p) / n;

    const NrFamily family = FamilyOf(runName);
    // Tone-mapping kernels are checked before blend and noise reduction. Noise-reduction families
    // get their multi-pass rule only in preview runs, so thumbnails run them once with the
    // unchanged record.
    if (MP_IsTMKernel(rn)) {
        ToneMapping(rn, r, entryRows.get(), t3, start, span, up, down);
    } else if (MP_IsBlendKernel(rn)) {
        // Blend kernels read the chain-start copy and write to the work buffer.
        Run(rn, m_chainStart.get(), r, StepId(), start, span, up, down);
    } else if (preview && family != NrFamily::None) {
        NoiseReductionPasses(runName, static_cast<int>(family), r, start, span, up, down);
    } else {
        Run(rn, m_buffer, r, StepId(), start, span, up, down);
    }
    if (!m_result.ok) return;

    // 17. Black and white point after the operator.
    if (entry.bCalcBW) {
        // The upload for the black/white step depends on whichever step ran last in this entry.
        const bool bwUp = effective ? CpuOnly(rn) : entry.iprecalcSmooth > 0 ? CpuOnly(kLocalContrast) : m_chain.NeedsUpload(k);
        const bool bwDown = m_chain.NeedsDownload(k);
        // The record is cleared, and only the luminance range measured after the operator is
        // passed. Step id -1 keeps this step out of the progress reports.
        for (int row = 0; row < MP_MAX_PARAMETER; ++row) std::fill(r.p[row], r.p[row] + MP_MAX_PARAMETERSETS, 0.0f);
        MP_GetLuminanceMinMax(static_cast<float>(m_w), static_cast<float>(m_h), m_buffer, &r.lummin, &r.lummax);
        if (!Run(kBwPoint, m_buffer, r, -1, 0.0f, 0.0f, bwUp, bwDown)) return;
    }

    // End-of-entry progress is reported even when the entry ran nothing.
    SendProgress(static_cast<float>(a + 1) / n);

    // 19. Mask work buffers: blend the result through the accumulated mask (not after a mask
    // kernel itself), then remember the result as the next mask source.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // The lock is held to the end of the method. Only a mask source of the picture's size is used.
    // After a mask kernel the blend is skipped and only the copy is made, so the next entry blends
    // through this result.
    uint16_t* maskSource = MP_UI_GetMaskSourceBuffer();
    if (maskSource && MP_UI_GetMaskBufferWidth() == m_w && MP_UI_GetMaskBufferHeight() == m_h) {
        if (!mask) m_services.BlendThroughMask(m_w, m_h, maskSource, m_buffer, MP_UI_GetAccumulatedMask());
        std::memcpy(maskSource, m_buffer, static_cast<size_t>(m_w) * m_h * 6u);
    }
}

void ChainRunner::ToneMapping(const char* rn, MP_Params& r, const float (*entryRows)[MP_MAX_PARAMETERSETS],
                              int t3, float start, float span, bool up, bool down) {
    // x keeps the larger of the first values of rows 3 and 4, taken before any change, for use as
    // the first value of the 3D sharpen passes.
    const float x = std::max(r.p[3][0], r.p[4][0]);
    // M repeat passes, clamped to 0..20. With any repeats, the second value is eased first: q =
    // 0.5 gives 0.25 + 0.5·0.153 ≈ 0.326.
    const int M = std::clamp(MP_UI_GetToneMappingMultiple(), 0, 20);
    if (M >= 1) {
        const float q = r.p[1][0];
        r.p[1][0] = q * (1.0f - q) + q * std::pow(q, 2.71f);
    }
    // The span is split into 2·t3 + 21 units: 20 - M for the main pass, 1 for each repeat, 2 for
    // each sharpen/denoise pair, and 1 for the last sharpen. For t3 = 2 and M = 3, d = span/25 and
    // the main pass takes 17d.
    const float d = span / static_cast<float>(2 * t3 + 21);
    // The main pass downloads only when neither repeats nor 3D passes follow.
    if (!Run(rn, m_buffer, r, StepId(), start, (20 - M) * d, up, (t3 > 0 || M != 0) ? false : down)) return;
    const int savedBits = MP_UI_GetOptionBits();
    // b, whether any option bits were set, becomes the upload and download flag of every later
    // pass. The bits themselves are cleared during the repeats and restored afterwards, even after
    // a failed repeat.
    const bool b = savedBits != 0;
    if (M >= 1) {
        MP_UI_SetOptionBits(0);
        for (int i = 0; i < M && m_result.ok; ++i) {
            r.p[0][0] = 0.0f;
            // The second value moves halfway towards 0.5 on each repeat, e.g. 0.326, then 0.413,
            // then 0.457.
            r.p[1][0] = r.p[1][0] * 0.5f + 0.25f;
            r.p[3][0] = 0.0f;
            r.p[4][0] = 0.0f;
            std::memcpy(r.p[7], entryRows[7], sizeof(float) * MP_MAX_PARAMETERSETS);
            // The last repeat downloads when no 3D passes follow and the chain asked for a
            // download.
            Run(rn, m_buffer, r, StepId(), start + (20 - M + i) * d, d, b, b || (i == M - 1 && t3 == 0 && down));
        }
        MP_UI_SetOptionBits(savedBits);
    }
    if (t3 > 0 && m_result.ok) {
        // D spreads the sharpen values (i+1)/D over the passes. For t3 = 2, D = 3.4 and the values
        // are 0.29 and 0.59; for t3 = 20, D = 14 and the values reach about 1.43.
        const float D = (1.7f - (t3 - 2) / 18.0f) * t3;
        for (int i = 0; i < t3 && m_result.ok; ++i) {
            r.p[0][0] = x;
            r.p[1][0] = (i + 1) / D;
            // Each sub-kernel reads its row 2 from entry row 7, re-copied before every call
            // because the kernel gets the record by pointer.
            std::memcpy(r.p[2], entryRows[7], sizeof(float) * MP_MAX_PARAMETERSETS);
            if (!Run("MP_calcPixelSubSharpen", m_buffer, r, StepId(), start + (20 + 2 * i) * d, d, b, b)) return;
            std::memcpy(r.p[2], entryRows[7], sizeof(float) * MP_MAX_PARAMETERSETS);
            if (!Run("MP_calcPixelSubDeNoiseAverage", m_buffer, r, StepId(), start + (21 + 2 * i) * d, d, b, b)) return;
        }
        std::memcpy(r.p[2], entryRows[7], sizeof(float) * MP_MAX_PARAMETERSETS);
        Run("MP_calcPixelSubSharpen", m_buffer, r, StepId(), start + (2 * t3 + 21) * d, d, b, b || down);
    }
}

void ChainRunner::NoiseReductionPasses(const QString& runName, int familyValue, MP_Params& r,
                                       float start, float span, bool up, bool down) {
    const NrFamily family = static_cast<NrFamily>(familyValue);
    const QByteArray nameBytes = runName.toLatin1();
    const char* rn = nameBytes.constData();
    // The record is saved first, because every later pass starts again from the entry's values.
    auto saved = std::make_unique<MP_Params>(r);
    // HD runs a full pass with the layer mode rule over 75% of the span, then a second pass from
    // the saved record with the first value cut to a third and the second halved (0.6 and 0.4
    // become 0.2 and 0.2). The image stays on the device between the two passes.
    if (family == NrFamily::HD) {
        LayerModeRule(r.p[3]);
        if (!Run(rn, m_buffer, r, StepId(), start, 0.75f * span, up, false)) return;
        r = *saved;
        r.p[0][0] *= 0.33333f;
        r.p[1][0] *= 0.5f;
        Run(rn, m_buffer, r, StepId(), start + 0.75f * span, 0.25f * span, false, down);
        return;
    }
    if (family == NrFamily::UHD || family == NrFamily::U2HD) {
        // UHD and U2HD run their own kernel over 75% or 85% of the span, then the HD kernel of the
        // same variant. A transfer between the two is asked for only when exactly one of them is
        // CPU-only.
        const float first = family == NrFamily::UHD ? 0.75f : 0.85f;
        const QString sibling = HdSibling(runName);
        const bool x = CpuOnly(rn) != CpuOnly(sibling);
        LayerModeRule(r.p[3]);
        if (!Run(rn, m_buffer, r, StepId(), start, first * span, up, x)) return;
        r = *saved;
        r.p[0][0] *= 0.33333f;
        // The second value is lifted into 0.2..1; for example, 0.5 becomes 0.6.
        r.p[1][0] = std::clamp(r.p[1][0], 0.0f, 1.0f) * 0.8f + 0.2f;
        Run(sibling, m_buffer, r, StepId(), start + first * span, (1.0f - first) * span, x, down);
        return;
    }
    // The iterated luminance operator: N = 1..200 passes of falling strength, as long as the
    // strength stays above 0.001; every pass but the last in normal layer mode.
    const float p = r.p[0][0];
    const float q = r.p[1][0];
    const float iterSlider = std::clamp(r.p[2][0] == r.p[2][0] ? r.p[2][0] : 0.0f, 0.0f, 1.0f);
    // N is 1..200, taken from the third value. m is the last pass whose strength p·0.9659^(i-1) is
    // above 0.001, and is at least 1. For p = 0.01 the strength falls below 0.001 after pass 67,
    // so m = min(N, 67).
    const int N = static_cast<int>(iterSlider * 199.0f + 1.0f);
    int m = 1;
    for (int i = 1; i <= N; ++i)
        if (p * std::pow(0.9659f, static_cast<float>(i - 1)) > 0.001f) m = i;
    for (int i = 1; i <= m && m_result.ok; ++i) {
        r = *saved;
        r.p[0][0] = p * std::pow(0.9659f, static_cast<float>(i - 1));
        // The second value halves every pass, and every pass but the last gets the layer mode rule
        // on row 4.
        r.p[1][0] = q * std::pow(0.5f, static_cast<float>(i - 1));
        if (i < m) LayerModeRule(r.p[4]);
        // The span is cut into m + 1 parts, and pass i starts at part i: for m = 3, at 1/4, 2/4
        // and 3/4 of the span. Only the first pass uploads, and only the last downloads.
        const float passStart = start + i * span / (m + 1);
        if (!Run(rn, m_buffer, r, StepId(), passStart, span / (m + 1), i == 1 ? up : false, i == m ? down : false)) return;
        SendProgress(passStart);
    }
}

void ChainRunner::DarkFlatViews() {
    const SChainRunSettings& s = m_settings;
    const size_t bytes = static_cast<size_t>(m_w) * m_h * 6u;
    // A frame is used only when it has pixels and exactly the picture's size. A mismatch is logged
    // and the buffer is left as is. The copy assumes the frames hold 6 bytes per pixel, like the
    // buffer.
    auto fits = [&](const SChainImageRef& img, const char* what) {
        if (!img.pixels) return false;
        if (img.width == m_w && img.height == m_h) return true;
        std::printf("CPostProcessing::Process() -> %s frame of %dx%d refused for a %dx%d picture\n", what,
                    img.width, img.height, m_w, m_h);
        std::fflush(stdout);
        return false;
    };
    // The dark view replaces the processed picture with the dark exposure.
    if (s.darkFrameView && fits(s.darkExposure, "dark")) std::memcpy(m_buffer, s.darkExposure.pixels, bytes);
    // The flat view replaces the buffer, after the dark view if both are on. It is calibrated with
    // the dark exposure when dark frames are active.
    if (s.flatFrameView && fits(s.flatExposure, "flat")) {
        std::memcpy(m_buffer, s.flatExposure.pixels, bytes);
        if (s.darkFrameActive && fits(s.darkExposure, "dark")) {
            auto rel = [](float v) { return std::clamp(v == v ? v : 0.0f, 0.0f, 1.0f); };
            // With all three sliders at 0.5, iterations is 20, radius 2 and sigma 3072.
            const int iterations = static_cast<int>(39.0f * rel(s.darkFlatIterations) + 0.1f) + 1;
            const int radius = static_cast<int>(2.0f * rel(s.darkFlatMatrix) + 0.1f) + 1;
            const int sigma = 1024 + static_cast<int>(4096.0f * rel(s.darkFlatSigma));
            m_services.CalibrateDarkFrame(iterations, m_buffer, s.darkExposure.pixels, m_w, m_h, radius, sigma);
        }
    }
    // Full progress is reported even when neither view applied.
    SendProgress(1.0f);
}

void ChainRunner::ResultNoise() {
    // The estimate only reads the picture: a figure nobody takes is not measured.
    if (!m_settings.dockExists) return;
    // An observer that implements IResultNoiseChoice can decline the measurement; any other
    // observer always gets it.
    const auto* choice = dynamic_cast<const IResultNoiseChoice*>(&m_observer);
    if (choice && !choice->WantsResultNoise(!m_settings.previewMode)) return;
    const float e = MP_UI_EstimateDeNoiseAll(m_w, m_h, m_buffer, 1);
    // Outside preview mode the figure is scaled by 66.6 and clamped to 0..99.9, so e = 0.03 shows
    // " 2.00%". In preview mode the observer gets the raw estimate with "---" and false.
    if (!m_settings.previewMode) {
        // The measured value is shown as it is (never capped at the source's noise, which
        // would hide a result noisier than its source).
        const float shown = std::clamp(e * 100.0f * 0.666f, 0.0f, 99.9f);
        m_observer.SetResultNoise(e, QString::asprintf("%5.2f%%", static_cast<double>(shown)), true);
    } else {
        m_observer.SetResultNoise(e, QStringLiteral("---"), false);
    }
}

void EnsureGrainShape(int32_t slot) {
    // The texture loader fills the grain shapes at start-up on a thread of its own, and again
    // after a project reset in a job: a run that comes before it (a picture opened at once)
    // found the slot empty, and the grain operator refused the run as out of memory. The shape
    // is the generated one either way, so the run makes it itself; the loader's later fill
    // writes the same texture.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // The method returns early only when the slot holds data with 6 bytes per pixel. An empty
    // slot, or any other depth, is refilled, all under the engine lock.
    if (MP_GetTextureData(slot) && MP_GetTextureBytesPerPixel(slot) == 6) return;
    MP_FillSystemTexture(slot);
}

void ChainRunner::Grains() {
    // One record serves both grain steps; ChainFillCommon clears it before each.
    const SChainRunSettings& s = m_settings;
    auto rel = [](float v) { return std::clamp(v == v ? v : 0.0f, 0.0f, 1.0f); };
    auto record = std::make_unique<MP_Params>();
    MP_Params& r = *record;
    if (s.analogGrain) {
        ChainFillCommon(r, m_fullWidth, m_fullHeight, m_w, m_h);
        static const int sizes[6] = {0, 3, 6, 9, 12, 15};
        // Forms 1..6 pick sizes 0, 3, …, 15, and anything else picks 0. The first value g/17 gets
        // a tiny offset so it is never exactly 0. For form 3, g = 6, the first value is about
        // 0.353, and the texture slot is 906.
        const int g = (s.analogGrainForm >= 1 && s.analogGrainForm <= 6) ? sizes[s.analogGrainForm - 1] : 0;
        r.p[0][0] = g / 17.0f + 0.000001f;
        r.p[1][0] = rel(s.analogGrainIso);
        r.p[2][0] = rel(s.analogGrainSize);
        r.p[3][0] = s.analogGrainRandom == s.analogGrainRandom ? s.analogGrainRandom : 0.0f;
        static const float masks[4][6] = {{1, 1, 1, 1, 1, 1},
                                          {0, 0.05f, 0.15f, 0.4f, 0.85f, 1},
                                          {1, 0.85f, 0.4f, 0.15f, 0.05f, 0},
                                          {1, 0.7f, 0.1f, 0.1f, 0.7f, 1}};
        // Masks 1..4 pick one of the y curves; any other value uses the flat first curve.
        const int mask = (s.analogGrainMask >= 1 && s.analogGrainMask <= 4) ? s.analogGrainMask : 1;
        ChainSetSpline(r.p[4], kSplineX, masks[mask - 1]);
        r.p[5][2] = r.p[5][3] = r.p[5][4] = 1.0f;
        ChainSetLayerRow(r.p[6]);
        if (s.areaMode != 0) ChainApplyAreaGeometry(r.p[7], s.areaMode, s.areaSize);
        EnsureGrainShape(900 + g);
        // Each grain kernel runs with both transfers requested, and both report the same progress
        // range. A failed analog grain returns before the fractal grain is set up.
        if (!Run("MP_calcPixelAnalogGrain", m_buffer, r, kProgressStep, 0.25f, 0.25f, true, true)) return;
    }
    if (s.fractalGrain) {
        ChainFillCommon(r, m_fullWidth, m_fullHeight, m_w, m_h);
        r.p[0][0] = rel(s.fractalGrainIso);
        r.p[1][0] = s.fractalGrainRandom == s.fractalGrainRandom ? s.fractalGrainRandom : 0.0f;
        r.p[2][0] = rel(s.fractalGrainIteration);
        ChainSetFlatSpline(r.p[3]);
        ChainSetLayerRow(r.p[4]);
        if (s.areaMode != 0) ChainApplyAreaGeometry(r.p[5], s.areaMode, s.areaSize);
        Run("MP_calcPixelFractalGrain", m_buffer, r, kProgressStep, 0.25f, 0.25f, true, true);
    }
}

void ChainRunner::DisplaySteps() {
    const SChainRunSettings& s = m_settings;
    // The noise-view rectangles are drawn onto the finished picture.
    if (MP_UI_GetDeNoiseShow() != 0) MP_UI_ShowDeNoiseRectangles(m_w, m_h, m_buffer);

    double t = MP_GetTimeStamp();
    // Channels 1..5 need no second image. Channel 6 compares against the first exposure rescaled
    // to the picture size.
    if (s.channelView >= 1 && s.channelView <= 5) {
        m_services.ShowChannel(s.channelView, m_buffer, m_w, m_h, nullptr, 0.0f);
    } else if (s.channelView == 6) {
        const SChainImageRef& first = s.firstExposure;
        if (first.pixels && first.width > 0 && first.height > 0) {
            // The scratch copy is freed on leaving the block. With no first exposure, or a failed
            // allocation, the picture is left as is. The difference factor is clamped to 0..1,
            // with NaN counted as 0.
            std::unique_ptr<uint16_t, decltype(&std::free)> scratch(
                static_cast<uint16_t*>(MP_AllocateLarge(static_cast<size_t>(m_w) * m_h * 6u)), &std::free);
            if (scratch) {
                MP_MT_RescaleRegion(static_cast<float>(m_w), static_cast<float>(m_h), static_cast<float>(m_w),
                                    static_cast<float>(first.width), static_cast<float>(first.height), 0.0f, 0.0f,
                                    static_cast<float>(first.width), static_cast<float>(first.height), first.pixels,
                                    scratch.get());
                const float factor = std::clamp(s.differenceValue == s.differenceValue ? s.differenceValue : 0.0f, 0.0f, 1.0f);
                m_services.ShowChannel(6, m_buffer, m_w, m_h, scratch.get(), factor);
            }
        }
    }
    LogMs("%11.4f ms Channels anzeigen\n", MP_GetElapsedMs(t), true);

    t = MP_GetTimeStamp();
    // The outline needs both area mode and the outline switch. Its geometry sits in row 0 of an
    // otherwise empty record.
    if (s.areaMode != 0 && s.areaOutline) {
        auto record = std::make_unique<MP_Params>();
        std::memset(record.get(), 0, sizeof(MP_Params));
        ChainApplyAreaGeometry(record->p[0], s.areaMode, s.areaSize);
        m_services.DrawAreaOutline(m_w, m_h, m_buffer, *record);
    }
    LogMs("%11.4f ms Area anzeigen\n", MP_GetElapsedMs(t), true);
}
