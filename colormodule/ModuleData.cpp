/*
 * Turns the layer settings into the engine's parameter record, skips engine runs whose inputs have
 * not changed, and runs an update cycle's steps off the interface thread. A cycle job asks for up
 * to five things: calculate, convert for display, build a mask overlay, draw a histogram, and save
 * a mask. RunCycleJob does them in that order and returns the pixel buffers in a result.
 * CCycleWorker keeps at most one pending job. A newer job absorbs the older job's requests, and a
 * single thread runs the pending job with the lock released.
 */
#include "colormodule/ModuleData.h"

#include <cstdio>
#include <cstring>

#include "colormodule/ColorLayerList.h"
#include "engine/core/MP_Params.h"
#include "engine/imaging/View.h"
#include "painter/engine/PainterMasks.h"

namespace ColorModule {

namespace {

void Line(const char* text) {
    // The trace goes to stdout and is flushed at once, so its lines keep their order with other
    // output.
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

template <typename T, size_t N>
bool SameArray(const T (&a)[N], const T (&b)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}

}  // namespace

bool IsEqualRecord(const SBaseData& a, const SBaseData& b) {
    // The image pointers are compared by address and not by pixel contents; the usage is not
    // compared either.
    return a.width == b.width && a.height == b.height && a.source == b.source &&
           a.destination == b.destination && SameArray(a.active, b.active) &&
           SameArray(a.hueStart, b.hueStart) && SameArray(a.hueEnd, b.hueEnd) &&
           SameArray(a.saturationMin, b.saturationMin) && SameArray(a.saturationMax, b.saturationMax) &&
           SameArray(a.sourceValue, b.sourceValue) && SameArray(a.softness, b.softness) &&
           SameArray(a.invert, b.invert) && SameArray(a.targetHue, b.targetHue) &&
           SameArray(a.targetSaturation, b.targetSaturation) &&
           SameArray(a.targetValue, b.targetValue) && SameArray(a.saturationGain, b.saturationGain) &&
           SameArray(a.contrast, b.contrast);
}

Helper::SImageData SData::GetBaseImage() const {
    if (!base) return Helper::SImageData();
    return Helper::SImageData(base->GetData(), base->GetSize());
}

SBaseData* SData::PrepareBaseData(int count, bool mask) {
    std::vector<SLayerData> layers;
    if (layerList) layers = layerList->CollectLayerData();
    return PrepareBaseData(layers, count, mask);
}

SBaseData* SData::PrepareBaseData(const std::vector<SLayerData>& layers, int count, bool mask) {
    // Mask records write into the intermediate picture and result records write into the result.
    Helper::CRGB48Buffer* dst = mask ? intermediate.get() : result.get();
    const Helper::SImageData src = GetBaseImage();
    // The member record is reset on every call, and callers receive a pointer to it, so each call
    // overwrites what the previous call returned.
    work = SBaseData();
    work.usage = mask ? eMASK : eRESULT;
    Line(mask ? "ColorModule::SData::PrepareBaseData() -> Data usage: eMASK"
              : "ColorModule::SData::PrepareBaseData() -> Data usage: eRESULT");
    if (count < 0) {
        Line("ColorModule::SData::PrepareBaseData() -> Using all layer.");
    } else {
        char line[128];
        std::snprintf(line, sizeof line, "ColorModule::SData::PrepareBaseData() -> Using first %d layer.", count);
        Line(line);
    }
    // Layers beyond the engine's MP_CM_LAYERS slots are ignored.
    const int n = std::min<int>(int(layers.size()), MP_CM_LAYERS);
    for (int i = 0; i < n; ++i) {
        const SLayerData& l = layers[size_t(i)];
        // Example: with a count of 2, only layers 0 and 1 are used, if active. Skipped layers keep
        // their zeroed slots with active = 0.
        if (!((count < 0 || i < count) && l.active)) continue;
        work.active[i] = 1;
        work.hueStart[i] = l.hueStart;
        work.hueEnd[i] = l.hueEnd;
        work.saturationMin[i] = l.satMin;
        work.saturationMax[i] = l.satMax;
        work.sourceValue[i] = l.srcVal;
        work.softness[i] = l.softness;
        work.invert[i] = l.invert ? 1 : 0;
        work.targetHue[i] = l.dstHue;
        work.targetSaturation[i] = l.dstSat;
        work.targetValue[i] = l.dstVal;
        work.saturationGain[i] = l.satGain;
        work.contrast[i] = l.contrast;
    }
    uint16_t* dstData = dst ? dst->GetData() : nullptr;
    if (src.IsValid() && dstData && dst->GetWidth() > 0 && dst->GetHeight() > 0) {
        // Mismatched sizes throw, and the caller must handle it.
        if (src.width != dst->GetWidth() || src.height != dst->GetHeight())
            throw Helper::CExceptionInvalidImageMetric();
        // If either image is missing, the record keeps its default size and null pointers.
        work.width = src.width;
        work.height = src.height;
        work.source = src.data;
        work.destination = dstData;
    }
    return &work;
}

bool CalcImageCached(SData& data, const SBaseData& record, uint64_t generation,
                     const CalcEffectsFunc& calcEffects) {
    SCachedRecord* cache = record.usage == eRESULT ? &data.lastResult
                           : record.usage == eMASK ? &data.lastMask
                                                   : nullptr;
    // A record whose usage is neither result nor mask is never run and counts as success. A cached
    // run is reused only when both the generation and the record match.
    if (!cache || (cache->valid && cache->generation == generation && IsEqualRecord(cache->record, record))) {
        Line("CColorModule::CalcImage() -> Calculation skipped since data haven't changed.");
        return true;
    }
    // The engine works on a copy, so the cache stores the record exactly as it was given.
    SBaseData run = record;
    // On failure the cache is left unchanged, so the next identical request runs again.
    if ((calcEffects ? calcEffects(&run) : MP_UI_CalcCMEffects(&run)) != MP_SUCCESS) return false;
    cache->record = record;
    cache->generation = generation;
    cache->valid = true;
    return true;
}

void SCycleJob::MergeOlder(const SCycleJob& older) {
    // A job from another session is dropped whole.
    if (older.session != session) return;
    flags |= older.flags;
    // Each request the newer job already has keeps its own data; only requests it lacks are taken
    // from the older job.
    if (!calc && older.calc) {
        calc = true;
        calcRecord = older.calcRecord;
    }
    if (!image && older.image) {
        image = true;
        showBase = older.showBase;
    }
    if (mask == eMASK_NONE && older.mask != eMASK_NONE) {
        mask = older.mask;
        maskRecord = older.maskRecord;
        maskLayer = older.maskLayer;
        maskColour = older.maskColour;
    }
    if (!saveMask && older.saveMask) {
        saveMask = true;
        saveRecord = older.saveRecord;
        saveLayer = older.saveLayer;
    }
    if (!histogram && older.histogram) {
        histogram = true;
        histogramSize = older.histogramSize;
    }
}

namespace {

bool Valid(const BufferRGB48& b) { return b && b->GetData() && b->GetWidth() > 0 && b->GetHeight() > 0; }

// The selection mask of one layer over the intermediate picture after the layers above it.
std::shared_ptr<Helper::CMono16Buffer> ModifiedMask(SData& data, const SCycleJob& job,
                                                    const SBaseData& record, const SLayerData& layer,
                                                    const CalcEffectsFunc& calcEffects) {
    // The mask matches the intermediate picture in size.
    if (!Valid(job.intermediate)) return nullptr;
    auto mask = std::make_shared<Helper::CMono16Buffer>();
    mask->Create(job.intermediate->GetSize(), Helper::eCP_ON_CREATE);
    // The layers above this one are calculated first, so the intermediate picture holds the
    // colours this layer selects from.
    if (!CalcImageCached(data, record, job.baseGeneration, calcEffects)) return nullptr;
    const int32_t r = MP_CM_CreateGrey16MaskBySelection(
        layer.hueStart, layer.hueEnd, layer.satMin, layer.satMax, layer.srcVal, layer.softness,
        layer.invert ? 1 : 0, job.intermediate->GetData(), mask->GetData(), mask->GetWidth(),
        mask->GetHeight());
    return r == MP_SUCCESS ? mask : nullptr;
}

}  // namespace

SCycleResult RunCycleJob(SData& data, const SCycleJob& job, const CalcEffectsFunc& calcEffects) {
    SCycleResult out;
    out.session = job.session;
    out.flags = job.flags;
    // Runs first, so the display, mask and histogram steps read an up-to-date result.
    if (job.calc) out.calcOk = CalcImageCached(data, job.calcRecord, job.baseGeneration, calcEffects);
    if (job.image) {
        const BufferRGB48& src = job.showBase ? job.base : job.result;
        if (Valid(src)) {
            std::shared_ptr<Helper::CARGB32Buffer> pixels;
            for (const auto& b : data.viewPool)
                if (b.use_count() == 1) pixels = b;  // nobody shows it any more
            if (!pixels) {
                pixels = std::make_shared<Helper::CARGB32Buffer>();
                // The pool grows to at most three buffers; beyond that, a one-off buffer is used
                // and freed once no longer shown.
                if (data.viewPool.size() < 3) data.viewPool.push_back(pixels);
            }
            pixels->Create(src->GetSize(), Helper::eCP_NO_CLEAR);
            MP_MT_ConvertRGB48ToARGB32(src->GetWidth(), src->GetHeight(), src->GetData(), pixels->GetData());
            out.viewPixels = std::move(pixels);
            out.image = true;
        }
    }
    // Both masks need the result and the intermediate picture at equal sizes; otherwise no overlay
    // is produced.
    if (job.mask != SCycleJob::eMASK_NONE && Valid(job.result) && Valid(job.intermediate) &&
        job.result->GetSize() == job.intermediate->GetSize()) {
        std::shared_ptr<Helper::CMono16Buffer> mask;
        if (job.mask == SCycleJob::eMASK_PICKABLE) {
            Line("ColorModule::CImage::GeneratePickableMask()");
            mask = std::make_shared<Helper::CMono16Buffer>();
            mask->Create(job.result->GetSize(), Helper::eCP_ON_CREATE);
            if (MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, job.result->GetData(),
                                                    mask->GetData(), mask->GetWidth(),
                                                    mask->GetHeight()) != MP_SUCCESS)
                mask.reset();
        } else {
            mask = ModifiedMask(data, job, job.maskRecord, job.maskLayer, calcEffects);
        }
        // A failed mask produces no overlay, and the view keeps its previous one.
        if (mask && mask->GetData() && mask->GetWidth() > 0 && mask->GetHeight() > 0) {
            auto overlay = std::make_shared<Helper::CARGB32Buffer>();
            overlay->Create(mask->GetSize(), Helper::eCP_ON_CREATE);
            const int w = mask->GetWidth(), h = mask->GetHeight();
            MP_UI_RenderMaskToARGB32(w, h, 0, 0, w, h, w, h, mask->GetData(), overlay->GetData(), 1,
                                     1.0f, job.maskColour.red(), job.maskColour.green(),
                                     job.maskColour.blue());
            out.overlayPixels = std::move(overlay);
            out.overlay = true;
        }
    }
    if (job.histogram && Valid(job.result) && job.histogramSize.width() > 0 &&
        job.histogramSize.height() > 0) {
        auto pixels = std::make_shared<Helper::CARGB32Buffer>();
        pixels->Create(job.histogramSize, Helper::eCP_ON_CREATE);
        const int hw = job.histogramSize.width(), hh = job.histogramSize.height();
        if (MP_UI_DrawHistogram(job.result->GetData(), pixels->GetData(), hw, job.result->GetWidth(),
                                job.result->GetHeight(), hw, hh, 1, 1, 1, 1, 0, 1) == MP_SUCCESS) {
            out.histogramPixels = std::move(pixels);
            out.histogram = true;
        }
    }
    // The saved mask uses its own record and layer, which are separate from the overlay's.
    if (job.saveMask) {
        auto mask = ModifiedMask(data, job, job.saveRecord, job.saveLayer, calcEffects);
        if (mask && mask->GetData() && mask->GetWidth() > 0 && mask->GetHeight() > 0) {
            out.savedMask = std::move(mask);
            out.saveMask = true;
        }
    }
    return out;
}

CCycleWorker::CCycleWorker(Runner runner) : m_runner(std::move(runner)) {}

CCycleWorker::~CCycleWorker() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        // A pending job is dropped rather than run; a job that is already running finishes before
        // the join returns.
        m_pending.reset();
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void CCycleWorker::Post(SCycleJob job) {
    if (m_inline) {
        // In inline mode the job runs at once on the caller's thread, with no merging.
        m_runner(job, true);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // An unrun pending job is merged into the new one, so no request is lost while stale
        // parameters are replaced.
        if (m_pending) job.MergeOlder(*m_pending);
        m_pending = std::move(job);
        // The thread starts on the first post.
        if (!m_thread.joinable()) m_thread = std::thread([this] { Loop(); });
    }
    m_wake.notify_one();
}

void CCycleWorker::Loop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // The predicate guards against spurious wake-ups and against a job posted before the wait
        // began.
        m_wake.wait(lock, [this] { return m_stop || m_pending.has_value(); });
        if (m_stop) return;
        SCycleJob job = std::move(*m_pending);
        m_pending.reset();
        m_running = true;
        // The lock is released while the job runs, so Post can queue the next job meanwhile.
        lock.unlock();
        m_runner(job, false);
        lock.lock();
        m_running = false;
        // Waiters are woken only when no newer job is queued.
        if (!m_pending) m_idle.notify_all();
    }
}

void CCycleWorker::WaitIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Returns at once when no job was ever posted.
    m_idle.wait(lock, [this] { return !m_running && !m_pending; });
}

bool CCycleWorker::IsBusy() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running || m_pending.has_value();
}

}  // namespace ColorModule
