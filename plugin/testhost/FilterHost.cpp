/*
 * A test host that keeps an image in memory and drives the plug-in's entry through prepare, start,
 * continue and finish. Each call sets a file-wide pointer to the current host so the static
 * callbacks for advancing, aborting, messages and handles can reach it, and clears it afterwards.
 * Handles are heap blocks with a size and a lock count in front of the data. Options switch off
 * handle services, advanceState or 32-bit coordinates, shorten output rows or cancel after a
 * number of abort checks.
 */
#include "FilterHost.h"

#include <cstdlib>
#include <cstring>

namespace quietra_host {

namespace {

CFilterHost* g_host = nullptr;  // the host of the current selector call

// A handle points at this header and callers get bytes; calloc reserves size bytes beyond the
// struct.
struct SBlock {
    int32_t size;
    int32_t locks;
    alignas(16) unsigned char bytes[1];
};

SBlock* BlockOf(FilterHandle handle) { return static_cast<SBlock*>(handle); }

}  // namespace

CFilterHost::CFilterHost(int width, int height, int imageMode, int planes, int depth, int rowPadding,
                         SHostOptions options)
    : m_width(width), m_height(height), m_planes(planes), m_depth(depth), m_options(options) {
    // Example: width 5, 3 planes, depth 16 and padding 2 give 5·3·2 + 2 = 32 bytes per row.
    m_rowBytes = size_t(width) * size_t(planes) * size_t(depth / 8) + size_t(rowPadding);
    m_pixels.assign(m_rowBytes * size_t(height), 0);
    m_procs = {1, 8, &NewHandle, &DisposeHandle, &HandleSize, &SetHandleSize, &LockHandle, &UnlockHandle,
               nullptr, nullptr};
    m_record.abortProc = &Abort;
    // The 16-bit size is capped at 32767 while the 32-bit size holds the true values, so large
    // images need the bigDocument option.
    m_record.imageSize = {int16_t(height > 32767 ? 32767 : height), int16_t(width > 32767 ? 32767 : width)};
    m_record.planes = int16_t(planes);
    m_record.imageMode = int16_t(imageMode);
    m_record.bufferSpace = 12345;
    m_record.handleProcs = options.handleProcs ? &m_procs : nullptr;
    m_record.advanceState = options.advanceState ? &AdvanceState : nullptr;
    m_record.inLayerPlanes = m_record.outLayerPlanes = int16_t(planes);
    m_record.depth = int16_t(depth);
    m_big.imageSize32 = {height, width};
    m_record.bigDocumentData = options.bigDocument ? &m_big : nullptr;
    m_record.messageProc = &Message;
}

CFilterHost::~CFilterHost() {
    if (!m_data) return;
    // The plug-in's data handle is freed by whichever allocator made it: this host's handle
    // services or the plug-in's own calloc fallback.
    if (m_options.handleProcs) DisposeHandle(reinterpret_cast<FilterHandle>(m_data));
    else std::free(reinterpret_cast<void*>(m_data));  // the plug-in's own zeroed block
}

double CFilterHost::Sample(int x, int y, int plane) const {
    // Offset: row start plus (x·planes + plane) samples of depth/8 bytes each; depths other than 8
    // and 16 are read as float.
    const uint8_t* p = m_pixels.data() + size_t(y) * m_rowBytes + (size_t(x) * m_planes + plane) * (m_depth / 8);
    if (m_depth == 8) return *p;
    if (m_depth == 16) {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    float f;
    std::memcpy(&f, p, 4);
    return f;
}

void CFilterHost::SetSample(int x, int y, int plane, double value) {
    uint8_t* p = m_pixels.data() + size_t(y) * m_rowBytes + (size_t(x) * m_planes + plane) * (m_depth / 8);
    if (m_depth == 8) {
        *p = uint8_t(value);
    } else if (m_depth == 16) {
        const uint16_t v = uint16_t(value);
        std::memcpy(p, &v, 2);
    } else {
        const float f = float(value);
        std::memcpy(p, &f, 4);
    }
}

int16_t CFilterHost::Call(PluginMainProc main, int16_t selector) {
    g_host = this;
    int16_t result = 0;
    // The about selector gets its own record with only the message proc, while the data pointer is
    // still the host's.
    if (selector == kFilterSelectorAbout) {
        FilterPlatformData platform{nullptr, &Message};
        FilterAboutRecord about{&platform, nullptr};
        main(selector, &about, &m_data, &result);
    } else {
        main(selector, &m_record, &m_data, &result);
    }
    g_host = nullptr;
    return result;
}

int16_t CFilterHost::RunFilter(PluginMainProc main, std::vector<int>* selectors) {
    const auto call = [&](int16_t selector) {
        if (selectors) selectors->push_back(selector);
        return Call(main, selector);
    };
    int16_t result = call(kFilterSelectorPrepare);
    if (result) return result;
    result = call(kFilterSelectorStart);
    // Continue repeats while the plug-in leaves a non-empty rectangle, checked in the coordinate
    // set it chose, up to a million times.
    const auto empty = [this] {
        const bool big = m_record.bigDocumentData && m_big.PluginUsing32BitCoordinates;
        return big ? m_big.inRect32.bottom <= m_big.inRect32.top && m_big.outRect32.bottom <= m_big.outRect32.top
                   : m_record.inRect.bottom <= m_record.inRect.top && m_record.outRect.bottom <= m_record.outRect.top;
    };
    for (int i = 0; result == 0 && !empty() && i < 1000000; ++i) result = call(kFilterSelectorContinue);
    // Finish runs after start even when start failed; the first failure wins over finish's result.
    const int16_t finish = call(kFilterSelectorFinish);
    return result ? result : finish;
}

int16_t CFilterHost::AdvanceState() { return g_host ? g_host->Advance() : int16_t(kFilterParamError); }

int16_t CFilterHost::Advance() {
    ++m_advanceCalls;
    const bool big = m_record.bigDocumentData && m_big.PluginUsing32BitCoordinates;
    const FilterRect32 rect = big ? m_big.inRect32
                                  : FilterRect32{m_record.inRect.top, m_record.inRect.left, m_record.inRect.bottom,
                                                 m_record.inRect.right};
    // Only one-row, non-empty rectangles inside the image are accepted, matching how the plug-in
    // chunks rows.
    if (rect.top < 0 || rect.left < 0 || rect.bottom > m_height || rect.right > m_width || rect.bottom != rect.top + 1 ||
        rect.right <= rect.left)
        return kFilterParamError;
    m_chunkWidths.push_back(rect.right - rect.left);
    // inData and outData point at the same bytes, so the filter writes its result in place.
    uint8_t* start = Row(rect.top) + size_t(rect.left) * m_planes * (m_depth / 8);
    m_record.inData = m_record.outData = start;
    m_record.inRowBytes = int32_t(m_rowBytes);
    // shortenOutRows lets a test make outRowBytes smaller than a chunk needs.
    m_record.outRowBytes = int32_t(m_rowBytes) - m_options.shortenOutRows;
    return 0;
}

uint8_t CFilterHost::Abort() {
    // A negative limit never cancels; a limit of 2 lets two checks pass and cancels from the third
    // on.
    if (!g_host || g_host->m_options.cancelAfterAborts < 0) return 0;
    return g_host->m_abortCalls++ >= g_host->m_options.cancelAfterAborts ? 1 : 0;
}

void CFilterHost::Message(const char* text) {
    if (g_host) g_host->m_messages.emplace_back(text);
}

FilterHandle CFilterHost::NewHandle(int32_t size) {
    if (size <= 0) return nullptr;
    auto* block = static_cast<SBlock*>(std::calloc(1, sizeof(SBlock) + size_t(size)));
    if (block) block->size = size;
    return block;
}

void CFilterHost::DisposeHandle(FilterHandle handle) { std::free(handle); }
int32_t CFilterHost::HandleSize(FilterHandle handle) { return handle ? BlockOf(handle)->size : 0; }
// Resizing always fails with a memory error.
int16_t CFilterHost::SetHandleSize(FilterHandle, int32_t) { return kFilterMemoryError; }

void* CFilterHost::LockHandle(FilterHandle handle, uint8_t) {
    if (!handle) return nullptr;
    // The per-block and per-host lock counts let tests check that every lock was matched by an
    // unlock.
    ++BlockOf(handle)->locks;
    if (g_host) ++g_host->m_locks;
    return BlockOf(handle)->bytes;
}

void CFilterHost::UnlockHandle(FilterHandle handle) {
    if (!handle) return;
    --BlockOf(handle)->locks;
    if (g_host) --g_host->m_locks;
}

}  // namespace quietra_host
