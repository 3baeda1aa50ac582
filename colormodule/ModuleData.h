// The colour module's data and the engine half of its update cycle.
//
// SData holds the base picture (a copy of the main window's result taken when the dialog
// opens, with a generation number), the module result and intermediate buffers, the work
// record that PrepareBaseData fills from the layers, and the two caches of the last calculated
// records. The engine steps of a cycle (the layer pass for the result and for a mask, the
// masks, the display conversion, the overlay and the histogram) run as one SCycleJob on the
// module's worker (CCycleWorker) over copies of the records: the GUI thread never waits for
// the engine lock that a chain run may hold. While a job runs, only the worker touches the
// pixels of the module buffers and the caches; a newer request replaces a waiting one (the
// newest wins, nothing it asks for is lost). Tests run the jobs inline.
#pragma once

#include <QColor>
#include <QSize>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "colormodule/LayerData.h"
#include "engine/colormodule/ColorModule.h"
#include "engine/core/Helper.h"
#include "engine/core/HelperBuffers.h"

namespace ColorModule {

class CColorLayerList;
class CDisplayControls;

using BufferRGB48 = std::shared_ptr<Helper::CRGB48Buffer>;

// A calculated record and the generation of the base picture it was calculated from.
struct SCachedRecord {
    SBaseData record;
    uint64_t generation = 0;
    bool valid = false;
};

// Two records are equal when all thirteen arrays are element-wise equal and the size and both
// pointers are equal (the usage is not compared; floats exactly).
bool IsEqualRecord(const SBaseData& a, const SBaseData& b);

// The engine's layer pass; tests put a counting stand-in here.
using CalcEffectsFunc = std::function<int32_t(SBaseData*)>;

// What the module asks the rest of the program for.
class IColorModuleServices {
public:
    virtual ~IColorModuleServices() = default;
    // The current result picture (RGB48, owned by the caller of the module; the module copies
    // it when it opens); invalid when there is none.
    virtual Helper::SImageData GetResultImage() = 0;
    // Saves a grey16 mask (asks for the file, writes it). Called on the GUI thread; the
    // pixels are valid only during the call.
    virtual void SaveMask(int width, int height, const uint16_t* mask) = 0;
};

struct SData {
    CDisplayControls* displayControls = nullptr;
    CColorLayerList* layerList = nullptr;
    BufferRGB48 base;  // the copy of the result picture taken at opening
    uint64_t baseGeneration = 0;  // new for every copied picture
    BufferRGB48 result;        // module result: destination of the result calculation
    BufferRGB48 intermediate;  // destination of the mask calculation
    SBaseData work;            // filled by PrepareBaseData
    // Touched by the worker only while a job runs.
    SCachedRecord lastResult;
    SCachedRecord lastMask;
    // Display pixels of earlier jobs, reused by the worker once the view has let go of them
    // (fully overwritten, so never cleared).
    std::vector<std::shared_ptr<Helper::CARGB32Buffer>> viewPool;

    // The base picture as pointer and size; invalid without one.
    Helper::SImageData GetBaseImage() const;
    // Fills the work record from the first `count` layers (all for count < 0) for the result
    // (mask false) or the intermediate (mask true). Throws CExceptionInvalidImageMetric when
    // the base picture and the destination differ in size.
    SBaseData* PrepareBaseData(int count, bool mask);
    // The same from given records (the layer list's collection).
    SBaseData* PrepareBaseData(const std::vector<SLayerData>& layers, int count, bool mask);
};

// The engine steps of one update cycle, with everything they need copied.
struct SCycleJob {
    enum EMask { eMASK_NONE = 0, eMASK_PICKABLE = 1, eMASK_MODIFIED = 2 };

    uint64_t session = 0;  // the opening it belongs to; older results are dropped
    unsigned flags = 0;    // the update flags it serves
    BufferRGB48 base, result, intermediate;
    uint64_t baseGeneration = 0;
    // Layer pass for the module result.
    bool calc = false;
    SBaseData calcRecord;
    // Display conversion of the module result (or the base picture).
    bool image = false;
    bool showBase = false;
    // Mask for the overlay, and mask for saving.
    EMask mask = eMASK_NONE;
    SBaseData maskRecord;   // layers above the open one, usage eMASK
    SLayerData maskLayer;   // the open layer's selection
    QColor maskColour;
    bool saveMask = false;
    SBaseData saveRecord;
    SLayerData saveLayer;
    // Histogram of the module result at this size.
    bool histogram = false;
    QSize histogramSize;

    // Takes what an older waiting job asked for and this one does not.
    void MergeOlder(const SCycleJob& older);
};

// What a job hands back to the GUI thread.
struct SCycleResult {
    uint64_t session = 0;
    unsigned flags = 0;
    bool calcOk = true;
    bool image = false;  // view pixels made
    std::shared_ptr<Helper::CARGB32Buffer> viewPixels;
    bool overlay = false;  // overlay pixels made
    std::shared_ptr<Helper::CARGB32Buffer> overlayPixels;
    bool histogram = false;
    std::shared_ptr<Helper::CARGB32Buffer> histogramPixels;
    bool saveMask = false;
    std::shared_ptr<Helper::CMono16Buffer> savedMask;
};

// CalcImage: runs the layer pass for the record unless the cache of its kind already holds an
// equal record of the same base generation. True when the destination is current.
bool CalcImageCached(SData& data, const SBaseData& record, uint64_t generation,
                     const CalcEffectsFunc& calcEffects);

// Runs a job's engine steps in their order: result pass, image conversion, mask (with its
// pass), overlay, histogram, saved mask. Touches the module buffers and the caches.
SCycleResult RunCycleJob(SData& data, const SCycleJob& job, const CalcEffectsFunc& calcEffects);

// One worker thread with one waiting slot. Post() replaces (merges into) a waiting job; the
// thread runs one job at a time. In inline mode Post() runs the job on the caller's thread.
class CCycleWorker {
public:
    // inlineRun: the job runs on the caller's thread (inline mode).
    using Runner = std::function<void(SCycleJob&, bool inlineRun)>;
    explicit CCycleWorker(Runner runner);
    ~CCycleWorker();
    CCycleWorker(const CCycleWorker&) = delete;
    CCycleWorker& operator=(const CCycleWorker&) = delete;

    void SetInline(bool on) { m_inline = on; }
    bool IsInline() const { return m_inline; }
    void Post(SCycleJob job);
    // Waits until no job runs or waits (tests, benchmarks).
    void WaitIdle();
    bool IsBusy() const;

private:
    void Loop();

    Runner m_runner;
    bool m_inline = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::optional<SCycleJob> m_pending;
    bool m_running = false;
    bool m_stop = false;
    std::thread m_thread;
};

}  // namespace ColorModule
