// A small filter host: holds one picture in the host's row layout (interleaved planes, padded
// rows), answers advanceState for the plug-in's rectangles, provides handle services and runs the
// selectors in the order an image editor does. Used by filter_host and the plug-in's tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FilterHostApi.h"

namespace quietra_host {

struct SHostOptions {
    bool handleProcs = true;        // false: the plug-in falls back to its own memory
    bool advanceState = true;       // false: the host lacks the callback
    bool bigDocument = true;        // offer 32-bit coordinates
    int64_t cancelAfterAborts = -1; // abortProc answers "cancel" from this call on (-1 never)
    int32_t shortenOutRows = 0;     // bytes taken off outRowBytes
};

class CFilterHost {
public:
    // mode: kFilterMode*; planes 1 or 3 (more allowed); depth 8, 16 or 32; rowPadding extra bytes
    // per row.
    CFilterHost(int width, int height, int imageMode, int planes, int depth, int rowPadding = 0,
                SHostOptions options = {});
    ~CFilterHost();
    CFilterHost(const CFilterHost&) = delete;
    CFilterHost& operator=(const CFilterHost&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Planes() const { return m_planes; }
    int Depth() const { return m_depth; }
    size_t RowBytes() const { return m_rowBytes; }
    uint8_t* Row(int y) { return m_pixels.data() + size_t(y) * m_rowBytes; }
    // Sample `plane` of pixel (x, y) as a double (8 and 16-bit integers, floats).
    double Sample(int x, int y, int plane) const;
    void SetSample(int x, int y, int plane, double value);

    // Runs about; or prepare, start, continue (while the rectangles are non-empty) and finish.
    // Returns the first non-zero result or 0; `selectors` lists the selectors called.
    int16_t RunFilter(PluginMainProc main, std::vector<int>* selectors = nullptr);
    int16_t Call(PluginMainProc main, int16_t selector);

    FilterRecord& Record() { return m_record; }
    intptr_t& Data() { return m_data; }
    const std::vector<std::string>& Messages() const { return m_messages; }
    int64_t AdvanceCalls() const { return m_advanceCalls; }
    const std::vector<int64_t>& ChunkWidths() const { return m_chunkWidths; }
    int LockedHandles() const { return m_locks; }

private:
    static int16_t AdvanceState();
    static uint8_t Abort();
    static void Message(const char* text);
    static FilterHandle NewHandle(int32_t size);
    static void DisposeHandle(FilterHandle handle);
    static int32_t HandleSize(FilterHandle handle);
    static int16_t SetHandleSize(FilterHandle handle, int32_t size);
    static void* LockHandle(FilterHandle handle, uint8_t moveHigh);
    static void UnlockHandle(FilterHandle handle);
    int16_t Advance();

    int m_width, m_height, m_planes, m_depth;
    size_t m_rowBytes;
    std::vector<uint8_t> m_pixels;
    FilterRecord m_record{};
    FilterBigDocument m_big{};
    FilterHandleProcs m_procs{};
    SHostOptions m_options;
    intptr_t m_data = 0;
    std::vector<std::string> m_messages;
    int64_t m_advanceCalls = 0;
    int64_t m_abortCalls = 0;
    std::vector<int64_t> m_chunkWidths;
    int m_locks = 0;
};

}  // namespace quietra_host
