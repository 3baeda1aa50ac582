// Series alignment: every exposure that takes part is brought into register with the master in
// iterations of up to five search passes (rotation, translation, zoom, detail, micro-detail),
// the series is optionally cropped to the area every aligned exposure still covers, and the
// synthetic exposures and all previews are rebuilt.
//
// The master itself is never changed: the searches compare against a re-exposed copy of it
// (its mean brightness moved towards the middle), rebuilt after a crop. Exposures that are
// nearly black or white are re-exposed before the searches and brought back afterwards with the
// inverse curve, so they keep the alignment.
#include "model/SeriesAlign.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Scalar.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/merge/Align.h"
#include "engine/merge/MergeBuffers.h"
#include "model/ModelServices.h"
#include "model/Series.h"
#include "model/WorkerThreads.h"

// ---- the default engine ----------------------------------------------------------------------

int CDefaultSeriesAlignEngine::Search(CAlignmentThread& j) {
    // Job numbers pick the search: 1 translation, 25 rotation, 26 zoom, 2 detail, 3 micro-detail.
    // A missing target, source or reference bitmap, or any other job number, answers -2, the
    // interface's missing-picture code, without touching the job's outputs.
    auto* target = static_cast<uint16_t*>(j.m_pTarget);
    const void* source = j.m_pSource;
    if (!target || !source || !j.m_pReferenceBitmap) return -2;
    // The task slot is the exposure index, so it is held to 0..31, the same range as the 1..32
    // thread limit of the run.
    const int slot = std::clamp(j.m_iTaskSlot, 0, 31);
    switch (j.m_iJob) {
        case 1:
            return AlignScroll(slot, j.m_pData, source, target, j.m_iWidth, j.m_iHeight,
                               j.m_fPrecision, j.m_fSearchRadius, &j.m_fMatchBefore,
                               &j.m_fMatchAfter, &j.m_iLeft, &j.m_iTop, &j.m_iRight, &j.m_iBottom,
                               j.m_pReferenceBitmap);
        case 25:
            return AlignRotate(j.m_iIteration, slot, j.m_pData, source, target, j.m_iWidth,
                               j.m_iHeight, j.m_iInterpolation, j.m_fPrecision, 0.1f, j.m_fFactor,
                               &j.m_fMatchBefore, &j.m_fMatchAfter, &j.m_iLeft, &j.m_iTop,
                               &j.m_iRight, &j.m_iBottom, j.m_pReferenceBitmap);
        case 26:
            return AlignZoom(j.m_iIteration, slot, j.m_pData, source, target, j.m_iWidth,
                             j.m_iHeight, j.m_iInterpolation, j.m_fPrecision, 0.1f, j.m_fFactor,
                             &j.m_fMatchBefore, &j.m_fMatchAfter, &j.m_iLeft, &j.m_iTop,
                             &j.m_iRight, &j.m_iBottom, j.m_pReferenceBitmap);
        // Only the geometric searches (1, 25, 26) receive the rectangle pointers; detail and
        // micro-detail report only the match before and after.
        case 2:
            return AlignDetail(slot, j.m_pData, source, target, j.m_iWidth, j.m_iHeight,
                               j.m_iInterpolation, j.m_fPrecision, j.m_fSearchRadius,
                               float(j.m_iDetailBlock), j.m_fFactor, &j.m_fMatchBefore,
                               &j.m_fMatchAfter, j.m_pReferenceBitmap);
        case 3:
            return AlignMikro(slot, j.m_pData, source, target, j.m_iWidth, j.m_iHeight,
                              j.m_iInterpolation, &j.m_fMatchBefore, &j.m_fMatchAfter,
                              j.m_pReferenceBitmap);
        default:
            return -2;
    }
}

float CDefaultSeriesAlignEngine::AverageLuminance(int width, int height, const uint16_t* image) {
    return MP_UI_GetAverageLuminance(float(width), float(height), image);
}

// Only `from` and `to` are filled; every other parameter slot stays zero from the
// value-initialised block.
void CDefaultSeriesAlignEngine::ReExpose(int width, int height, const uint16_t* source,
                                         uint16_t* target, float from, float to) {
    MP_Params p{};
    p.p[0][0] = from;
    p.p[1][0] = to;
    MP_ReExposeRGB48(width, height, source, target, 6, 6, &p);
}

// The blur needs `work` as a scratch buffer of the bitmap's size, which the run allocates next to
// the master bitmap.
void CDefaultSeriesAlignEngine::ThresholdBitmap(int width, int height, const uint16_t* image,
                                                uint8_t* bitmap, uint8_t* work) {
    MP_UI_CreateMTB(0, image, bitmap, width, height, nullptr, nullptr, nullptr);
    MP_UI_BlurMTB(0, 2, width, height, bitmap, work);
}

int CDefaultSeriesAlignEngine::MatchBrightness(int width, int height, int previewWidth,
                                               int previewHeight, float current, float target,
                                               uint16_t* image, uint16_t* preview) {
    // No second full-size buffer is passed; only the image and its preview are re-exposed.
    return MP_UI_MatchBrightnessBisect(width, height, previewWidth, previewHeight, current, target,
                                       image, nullptr, preview);
}

namespace {
CDefaultSeriesAlignEngine g_defaultAlignEngine;
// Null means no engine is installed, and `Engine()` then hands out the default instance.
ISeriesAlignEngine* g_alignEngine = nullptr;
}  // namespace

void SeriesAlignServices::SetEngine(ISeriesAlignEngine* engine) { g_alignEngine = engine; }
ISeriesAlignEngine& SeriesAlignServices::Engine() {
    return g_alignEngine ? *g_alignEngine : g_defaultAlignEngine;
}

// ---- the run ---------------------------------------------------------------------------------

namespace {

// The progress step that every text and progress call of the alignment run reports to.
constexpr int kStep = 6;

QString Tr(const char* text) { return Model::Tr("CExposureSeries", text); }

void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes only while the engine's log switch is on, and appends the newline itself. During
// `AlignExposures` the switch is forced on by `LogSwitchGuard`.
void Log(const char* format, ...) {
    if (!MP_UI_GetLogOutput()) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fputc('\n', stdout);
}

// Sets the engine's log switch back however the run ends.
struct LogSwitchGuard {
    // The member initialiser runs before the constructor body, so the previous setting is saved
    // before it is overwritten with 1.
    int saved = MP_UI_GetLogOutput();
    LogSwitchGuard() { MP_UI_SetLogOutput(1); }
    ~LogSwitchGuard() { MP_UI_SetLogOutput(saved); }
};

// Releases with `free` because every `Buffer` comes from `malloc`.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Buffer = std::unique_ptr<T[], FreeDeleter>;

template <class T>
Buffer<T> Allocate(size_t count) {
    // At least one element is requested, so a zero count cannot return null and be mistaken for a
    // failed allocation.
    return Buffer<T>(static_cast<T*>(std::malloc(std::max<size_t>(count, 1) * sizeof(T))));
}

struct Pass {
    int job;
    int slot;  // the improvement the pass adds to: 0 R, 1 S, 2 Z, 3 D, 4 M
    const char* text;
    const char* timing;
};
// The pass order of one iteration. The shift search comes first: a turn about a centre away
// from the picture's middle also moves the picture, so a rotation search run on a shifted
// picture answers the shift with a slight turn that leaves the corners a pixel or more off.
// After a turn was applied the shift search runs once more on the turned pictures, for the
// whole-pixel part of the movement the turn's centre grid could not reach.
constexpr int kReShift = 2;
// Both shift entries use slot 1, so the re-shift's gain is added to the first shift's improvement
// rather than replacing it.
constexpr Pass kPasses[6] = {
    {1, 1, "Berechne Verschiebungs-Bildausrichtung", "%11.4f ms AlignScroll Gesamt"},
    {25, 0, "Berechne Rotate-Bildausrichtung", "%11.4f ms AlignRotate Gesamt"},
    {1, 1, "Berechne Verschiebungs-Bildausrichtung", "%11.4f ms AlignScroll Gesamt"},
    {26, 2, "Berechne Zoom-Bildausrichtung", "%11.4f ms AlignZoom Gesamt"},
    {2, 3, "Berechne Detail-Bildausrichtung", "%11.4f ms AlignDetail Gesamt"},
    {3, 4, "Berechne Mikrodetail-Bildausrichtung", "%11.4f ms AlignMikro Gesamt"},
};

}  // namespace

void CExposureSeries::RebuildPreviews() {
    const int limit = MP_UI_CountFreeImageBuffers(m_iWidth, m_iHeight, 0);
    Log("Using up to %d threads at 32BIT", limit);
    // The thread count comes from the free image buffers for the series size; one job 5 is queued
    // per non-null exposure.
    CAlignmentThreadPool pool(limit);
    for (CExposure* e : m_Exposures)
        if (e) pool.AddJob(5)->m_pExposure = e;
    pool.Run();
}

bool CExposureSeries::Resize(int left, int top, int right, int bottom, bool rebuildPreview) {
    // Right and bottom are exclusive and the rectangle must lie inside the picture and be
    // non-empty. For example, 10..110 across becomes a width of 100.
    if (left < 0 || top < 0 || right > m_iWidth || bottom > m_iHeight || right <= left ||
        bottom <= top)
        return false;
    for (CExposure* e : m_Exposures)
        if (e) e->Crop(left, top, right, bottom, rebuildPreview);
    m_iWidth = right - left;
    m_iHeight = bottom - top;
    // The preview size is taken from the first exposure after its crop; with no first exposure the
    // old preview size stays.
    const CExposure* first = m_Exposures.empty() ? nullptr : m_Exposures.front();
    if (first) {
        m_iPreviewWidth = first->m_iPreviewWidth;
        m_iPreviewHeight = first->m_iPreviewHeight;
    }
    // The result images of the old size are useless now; without new ones both stay absent.
    FreeImages();
    // Result buffers of the old size are always dropped, and if the new ones cannot be allocated,
    // any partial set is freed as well.
    if (!AllocateBuffers()) FreeImages();
    IExposure::ResizeScratch(m_iWidth, m_iHeight);
    return true;
}

CExposureSeries::EAlignOutcome CExposureSeries::AlignExposures(int firstDetailPass, bool translate, bool rotate, bool zoom,
                                     bool detail, bool microDetail, float searchRadius,
                                     float precision, bool autoCrop, int interpolation,
                                     bool multiPass, CExposure* onlyExposure) {
    IModelProgress& progress = Model::Progress();
    ISeriesAlignEngine& engine = SeriesAlignServices::Engine();
    // NaN must be replaced before clamping: `std::clamp` compares with `<`, which is false for
    // NaN, so NaN would pass straight through.
    if (!std::isfinite(searchRadius)) searchRadius = 0.0f;
    if (!std::isfinite(precision)) precision = 0.0f;
    searchRadius = std::clamp(searchRadius, 0.0f, 1.0f);
    precision = std::clamp(precision, 0.0f, 1.0f);
    interpolation = std::clamp(interpolation, 0, 6);

    // 1. Set-up.
    progress.AddStep(kStep, false);
    progress.SetTitle(Model::Tr("ProgressWindowTitle", "Bildausrichtung"));
    MP_UI_SetAlignQuality(std::clamp(engine.AlignmentQuality(), 0, 4));
    LogSwitchGuard logSwitch;
    MP_UI_CalcZoomTable(interpolation);
    int width = m_iWidth, height = m_iHeight;
    Log("_____________________________________________________________");
    Log("Alignment -> Radius: %f Quality: %f", double(searchRadius), double(precision));
    progress.SendText(kStep, Tr("Berechne Bildausrichtung"), 0);
    progress.SendProgress(kStep, 0.0f);

    // 2. The master image and the pass share.
    auto masterImage = [this]() -> uint16_t* {
        uint16_t* image = nullptr;
        for (const CExposure* e : m_Exposures)
            if (e && e->m_bMaster) image = e->m_pImage;
        return image;
    };
    uint16_t* master = masterImage();
    const int switches = int(translate) + int(rotate) + int(zoom) + int(detail) + int(microDetail);
    // Each enabled search gets an equal share of 0.85 (0.95 without translation). With translation
    // and rotation on, each gets 0.425; with three switches and no translation, each gets about
    // 0.317. Each share is later divided by the iteration limit.
    float passShare = translate ? 0.85f : 0.95f;
    if (switches > 0) passShare /= float(switches);
    MP_FreeScratchBuffer();
    if (ISeriesMainWindow* window = SeriesServices::MainWindow()) window->ApplyLuminanceWeights();

    // 3. Nothing to align against.
    if (!master || width <= 0 || height <= 0) return eAlignNoMaster;

    // 4. The reference: a re-exposed copy of the master, its mean moved towards the middle.
    progress.SendText(kStep, Tr("Masterbild wird temporär umbelichtet"), 0);
    // The size is computed in `size_t` so that a large width times height cannot overflow `int`.
    const size_t pixels = size_t(width) * size_t(height);
    // RGB48 holds three 16-bit samples per pixel.
    Buffer<uint16_t> reference = Allocate<uint16_t>(pixels * 3);
    float masterTarget = 0.5f;
    // The lambda captures `width` and `height` by reference, so a rebuild after a crop uses the
    // new size. For a master mean of 0.3 the target is 0.7, which gives an exponent of
    // (0.8/1.0)^1.3 ≈ 0.748 and brightens the copy.
    auto buildReference = [&]() {
        masterTarget = 1.0f - engine.AverageLuminance(width, height, master);
        engine.ReExpose(width, height, master, reference.get(), 0.5f, masterTarget);
    };

    // 5. Master bitmap and work bitmap; without either (or the reference) the run ends.
    Buffer<uint8_t> masterBitmap = Allocate<uint8_t>(pixels);
    Buffer<uint8_t> workBitmap = Allocate<uint8_t>(pixels);
    // The run ends before any exposure is changed; the buffers already obtained are released by
    // their deleters.
    if (!reference || !masterBitmap || !workBitmap) return eAlignNoMemory;
    buildReference();

    // 6. The exposures that take part.
    const int count = std::min<int>(int(m_Exposures.size()), kMaxExposures);
    auto takesPart = [&](int i) {
        const CExposure* e = m_Exposures[size_t(i)];
        // An exposure takes part when it is non-null, is neither master nor synthetic, and, if
        // `onlyExposure` is given, is that one.
        return e && (!onlyExposure || onlyExposure == e) && !e->m_bMaster && !e->m_bSynthetic;
    };
    int participants = 0;
    for (int i = 0; i < count; ++i) participants += takesPart(i) ? 1 : 0;
    Log("%d Pictures found for alignment", participants);

    // 7. Re-expose nearly black or white exposures.
    float reExposed[kMaxExposures] = {-1.0f, -1.0f, -1.0f};
    const bool reExpose = switches > 0 && participants > 0;
    if (reExpose) {
        const double t = MP_GetTimeStamp();
        for (int i = 0; i < count; ++i) {
            if (!takesPart(i)) continue;
            CExposure* e = m_Exposures[size_t(i)];
            if (!e->m_pImage) continue;
            const float m = engine.AverageLuminance(width, height, e->m_pImage);
            // Only means at or below 0.02 or at or above 0.98 are treated, and a NaN mean is
            // skipped. For example, m = 0.99 gives a target of 0.0001 and an exponent of about
            // 1.69, which darkens the picture; m = 0.01 gives a target of 0.9801 and an exponent
            // of about 0.43, which brightens it.
            if (!(m <= 0.02f || m >= 0.98f)) continue;
            const float target = MP_Powf(1.0f - m, 2.0f);
            Log("Umbelichtung von %f auf %f", double(m), double(target));
            progress.SendText(kStep, e->GetFileName() + " " + Tr("wird temporär umbelichtet"), 0);
            // The exposure is re-exposed in place. Its own target value is recorded so the inverse
            // curve can be applied after the searches.
            engine.ReExpose(width, height, e->m_pImage, e->m_pImage, 0.5f, target);
            reExposed[i] = target;
        }
        Log("%11.4f ms Umbelichtung", MP_GetElapsedMs(t));
    }

    // 8. Iteration limits.
    MP_UI_SetAlignReExposed(multiPass ? 1 : 0);
    // The switch is written to the engine and read back, so the engine's stored value decides.
    // With several iterations, at least two run and at most `MP_align_job_count`.
    const bool several = MP_UI_GetAlignReExposed() != 0;
    const int minIterations = several ? 2 : 1;
    const int maxIterations = several ? std::max(1, MP_align_job_count) : 1;
    const float threshold = MP_align_job_threshold;

    // 9. Working state.
    bool excluded[kMaxExposures] = {};
    const double runStart = MP_GetTimeStamp();
    // Order R, S, Z, D, M, matching `Pass::slot` and `passOn`.
    float improvement[5] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};  // R, S, Z, D, M
    // Set before a detail or micro-detail pass reads its results and cleared by any success. After
    // a pass in which no job succeeds, later iterations skip that search.
    bool detailExhausted = false, microExhausted = false;
    float overall = 0.0f;
    const int limit = std::clamp(MP_UI_CountFreeImageBuffers(width, height, 8), 1, 32);
    Log("Using up to %d threads at 32BIT", limit);
    int real = 0;
    for (const CExposure* e : m_Exposures)
        if (e && !e->m_bMaster && !e->m_bSynthetic) ++real;
    // The scratch count is at most the thread limit and at most the number of non-master,
    // non-synthetic exposures, but never below one. That count ignores `onlyExposure`.
    const int scratchCount = std::max(1, std::min(limit, real));
    std::vector<Buffer<uint8_t>> scratch;
    for (int i = 0; i < scratchCount; ++i)
        scratch.push_back(Buffer<uint8_t>(static_cast<uint8_t*>(std::malloc(pixels * 8))));
    float fraction = 0.0f;
    const bool passOn[5] = {rotate, translate, zoom, detail, microDetail};

    // 10. Iterations; a cancel request ends them before the next pass.
    bool cancelled = false;
    int k = 0;
    while (!cancelled) {
        const float sum = improvement[0] + improvement[1] + improvement[2] + improvement[3] +
                          improvement[4];
        // Until `minIterations` are done the loop always continues. After that it stops at
        // `maxIterations`, or when the summed improvement is not above the threshold, which
        // includes a NaN sum. For example, with threshold 0.01 and a sum of 0.005 after the second
        // iteration, the loop ends.
        if (k >= minIterations && (k >= maxIterations || !(sum > threshold))) break;
        ++k;
        // The master bitmap is rebuilt every iteration from the reference, which a crop may have
        // rebuilt at a new size.
        engine.ThresholdBitmap(width, height, reference.get(), masterBitmap.get(), workBitmap.get());
        // The still-valid rectangle starts as the whole picture and is narrowed by each geometric
        // result of this iteration.
        int left = 0, top = 0, right = width, bottom = height;

        bool turned[kMaxExposures] = {};
        for (int p = 0; p < 6; ++p) {
            const int slot = kPasses[p].slot;
            // Slots are zeroed even for disabled searches, so a disabled search's starting 1.0
            // never holds the loop open. The re-shift adds to the first shift's value instead.
            if (p != kReShift) improvement[slot] = 0.0f;
            if (!passOn[slot]) continue;
            if (progress.CancelRequested()) {
                cancelled = true;
                break;
            }
            const int job = kPasses[p].job;
            // `k` is already 1-based here: with `firstDetailPass` set to 2, the first iteration
            // skips both detail searches.
            if (job == 2 && (detailExhausted || k < firstDetailPass)) continue;
            if (job == 3 && (microExhausted || k < firstDetailPass)) continue;
            auto runs = [&](int i) {
                // The re-shift runs only for exposures whose rotation succeeded in this iteration;
                // exposures excluded earlier never run again.
                return takesPart(i) && !excluded[i] && (p != kReShift || turned[i]);
            };
            int jobs = 0;
            for (int i = 0; i < count; ++i) jobs += runs(i) ? 1 : 0;
            // A re-shift with nothing to do is skipped entirely. Other passes with no jobs still
            // run an empty pool and take their progress share.
            if (p == kReShift && jobs == 0) continue;
            CAlignmentThreadPool pool(limit);
            progress.SendText(kStep, Tr(kPasses[p].text), 0);
            const double t = MP_GetTimeStamp();
            int created = 0;
            for (int i = 0; i < count; ++i) {
                if (!runs(i)) continue;
                CExposure* e = m_Exposures[size_t(i)];
                CAlignmentThread* a = pool.AddJob(job);
                a->m_pExposure = e;
                a->m_pSource = reference.get();
                // The search writes its result into the exposure's own image, against the
                // re-exposed master copy.
                a->m_pTarget = e->m_pImage;
                a->m_iWidth = width;
                a->m_iHeight = height;
                a->m_fPrecision = precision;
                a->m_fSearchRadius = searchRadius;
                a->m_fFactor = 0.9f;
                a->m_iDetailBlock = 64;
                a->m_pReferenceBitmap = masterBitmap.get();
                a->m_iExposureIndex = i;
                a->m_iTaskSlot = i;
                a->m_iInterpolation = interpolation;
                a->m_iIteration = k;
                // Jobs share the scratch buffers in turn: with 5 jobs and 2 buffers, they get
                // buffers 0, 1, 0, 1, 0.
                a->m_pData = scratch[size_t(created % scratchCount)].get();
                ++created;
            }
            pool.Run();
            float gain = 0.0f;
            if (job == 2) detailExhausted = true;
            if (job == 3) microExhausted = true;
            for (CAlignmentThread* a : pool.Jobs()) {
                // Only the geometric searches narrow the rectangle. For example, results
                // (3,0,1000,998) and (0,2,997,1000) intersect to (3,2,997,998).
                if (job == 25 || job == 1 || job == 26) {
                    left = std::max(left, a->m_iLeft);
                    top = std::max(top, a->m_iTop);
                    right = std::min(right, a->m_iRight);
                    bottom = std::min(bottom, a->m_iBottom);
                }
                const QString name = a->m_pExposure ? a->m_pExposure->GetFileName() : QString();
                const int i = std::clamp(a->m_iExposureIndex, 0, kMaxExposures - 1);
                const char* status = nullptr;
                int level = 0;
                switch (a->m_iResult) {
                    case 0:
                        status = "wurde erfolgreich ausgerichtet";
                        // Only successful jobs add to the gain, as their match after minus their
                        // match before.
                        gain += a->m_fMatchAfter - a->m_fMatchBefore;
                        if (job == 25) turned[i] = true;
                        if (job == 2) detailExhausted = false;
                        if (job == 3) microExhausted = false;
                        break;
                    case -1: status = "nicht genug freier Speicher verfügbar"; level = 2; break;
                    case -2: status = "enthält einen Leerzeiger"; level = 2; break;
                    case -3:
                        status = "enthält zu wenig Information";
                        level = 1;
                        // Too little structure removes the exposure from every later pass and
                        // iteration of this run.
                        excluded[i] = true;
                        break;
                    case -4:
                        status = "benötigt keine Ausrichtung";
                        level = 1;
                        // An exposure that needs no alignment is excluded only when a detail
                        // search reports it; a geometric pass still lets it run later.
                        if (job == 2 || job == 3) excluded[i] = true;
                        break;
                    case -5: status = "erreichte keine Verbesserung"; level = 1; break;
                    // Other codes, including -6 for a raised stop flag, produce no status text but
                    // are still logged.
                    default: break;
                }
                if (status) {
                    progress.SendText(kStep, name + " " + Tr(status), level);
                    progress.SendProgress(kStep, fraction);
                }
                Log("%d to Master - from %f to %f - Error:%d", a->m_iExposureIndex,
                    double(a->m_fMatchBefore), double(a->m_fMatchAfter), a->m_iResult);
            }
            // The gain is averaged over all participants, not over the jobs of this pass. For
            // example, a gain of 0.06 with three participants adds 0.02.
            improvement[slot] += gain / float(std::max(participants, 1));
            Log(kPasses[p].timing, MP_GetElapsedMs(t));
            if (p != kReShift) {  // the re-shift's progress share is the rotation's
                fraction += passShare / float(maxIterations);
                progress.SendProgress(kStep, fraction);
            }
            // A stop during the pass: its searches left their pictures whole (stopped searches
            // change nothing), no crop follows.
            if (progress.CancelRequested()) {
                cancelled = true;
                break;
            }
        }

        if (cancelled) break;
        // Crop to the area every aligned exposure still covers.
        if (autoCrop && (left > 0 || top > 0 || right < width || bottom < height)) {
            MP_StartTimer();
            progress.SendText(kStep, Tr("Unnötige Bereiche werden entfernt"), 0);
            Log("Cropping Images");
            Log("Old size: %d/%d - %d/%d", width, height, m_iPreviewWidth, m_iPreviewHeight);
            Log("Planned Size: %d,%d - %d,%d", left, top, right, bottom);
            int steps = 0;
            // Each step widens a side shorter than `kMinSide` by one pixel at each end, clamped to
            // the picture, until both sides reach `kMinSide`. A picture that is itself smaller
            // than `kMinSide` stops at the 1000-step cap.
            for (; steps < 1000; ++steps) {
                if (right - left < kMinSide) {
                    --left;
                    ++right;
                } else if (bottom - top >= kMinSide) {
                    break;
                }
                if (bottom - top < kMinSide) {
                    --top;
                    ++bottom;
                }
                left = std::max(left, 0);
                top = std::max(top, 0);
                right = std::min(right, width);
                bottom = std::min(bottom, height);
            }
            Log("Count: %d Cropped Size: %d,%d - %d,%d", steps, left, top, right, bottom);
            // Previews are not rebuilt per crop, because all of them are rebuilt once at the end
            // of the run.
            if (Resize(left, top, right, bottom, false)) {
                width = m_iWidth;
                height = m_iHeight;
                master = masterImage();
                // The reference and the bitmaps follow the new size.
                const size_t n = size_t(width) * size_t(height);
                // The scratch buffers are reallocated at eight bytes per pixel of the new size.
                for (auto& s : scratch) s.reset(static_cast<uint8_t*>(std::malloc(n * 8)));
                // The reference buffer keeps its larger allocation; `buildReference` writes only
                // the new width times height.
                if (master) buildReference();  // reference is larger than needed: reused
            }
            Log("New size: %d/%d - %d/%d", width, height, m_iPreviewWidth, m_iPreviewHeight);
            fraction += 0.1f / float(maxIterations);
            progress.SendProgress(kStep, fraction);
            Log("%11.4f ms Alignment Rescale", MP_GetTimerMs());
            // Without a master after the crop, no further iteration can run.
            if (!master) break;
        }
        Log("Alignment Pass %d - avg.Improvement S:%6.4f R:%6.4f Z:%6.4f D:%6.4f M:%6.4f", k,
            double(improvement[1]), double(improvement[0]), double(improvement[2]),
            double(improvement[3]), double(improvement[4]));
        overall += improvement[0] + improvement[1] + improvement[2] + improvement[3] +
                   improvement[4];
    }

    // The stop is answered here: bringing the pictures back and building their previews must
    // run whole, which the engine's stop flag would prevent.
    if (cancelled) MP_UI_SetAbort(0);

    // 11./12. Bring the re-exposed exposures back with the inverse curve.
    Log("Overall Improvement: %7.5f", double(overall));
    // The scratch memory is released before the exposures are brought back.
    scratch.clear();
    if (reExpose) {
        const double t = MP_GetTimeStamp();
        for (int i = 0; i < count; ++i) {
            CExposure* e = m_Exposures[size_t(i)];
            if (reExposed[i] >= 0.0f && e && e->m_pImage)
                engine.ReExpose(width, height, e->m_pImage, e->m_pImage, reExposed[i], 0.5f);
        }
        Log("%11.4f ms Zurückbelichtung", MP_GetElapsedMs(t));
    }
    Log("%11.4f ms Alignment Full", MP_GetElapsedMs(runStart));

    // 15. Synthetic exposures from the master and every preview anew.
    master = masterImage();
    progress.SendText(kStep, Tr("Erstelle Preview Belichtungsreihe"), 0);
    MP_StartTimer();
    for (CExposure* e : m_Exposures)
        if (e && e->m_bSynthetic && master && e->m_pImage)
            engine.ReExpose(width, height, master, e->m_pImage, 0.5f, e->m_fExposureValue);
    // Every exposure gets a fresh preview, which also covers the crops made with preview
    // rebuilding off.
    RebuildPreviews();
    Log("%11.4f ms build Preview exposure", MP_GetTimerMs());
    progress.SendProgress(kStep, 1.0f);
    return cancelled ? eAlignCancelled : eAlignDone;
}
