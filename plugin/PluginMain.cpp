// Selector dispatch, the plug-in data in the host's handle, prepare and finish.
#include <unistd.h>

#include <cstring>
#include <new>

#include "PluginState.h"

namespace quietra_plugin {

namespace {

// Process-wide state of the current call (the host calls on one thread at a time).
CPluginData* g_data = nullptr;
// The locked data handle and the procs that locked it, kept so the dispatcher can unlock it after
// the selector with the same services, even when a step threw.
FilterHandle g_lockedHandle = nullptr;
const FilterHandleProcs* g_lockedProcs = nullptr;
void* g_basicSuite = nullptr;

// Run at the start and at the end of every dispatch, so no pointer from one host call is seen by
// the next.
void ClearState() {
    g_data = nullptr;
    g_lockedHandle = nullptr;
    g_lockedProcs = nullptr;
    g_basicSuite = nullptr;
}

bool UsesBigCoordinates(const FilterRecord& record) {
    return record.bigDocumentData && record.bigDocumentData->PluginUsing32BitCoordinates;
}

// On the first call *data is 0: a new handle is made, locked and initialised, and only then stored
// in *data, while later calls lock the handle the host kept. If a fresh handle cannot be locked it
// is disposed and *data stays 0, so the call ends with a memory error.
int16_t CreatePluginData(FilterRecord* record, intptr_t* data, int16_t* result) {
    Require(record && data && result);
    const FilterHandleProcs* procs = record->handleProcs;
    CPluginData* pluginData = nullptr;
    FilterHandle handle = reinterpret_cast<FilterHandle>(*data);
    if (handle) {
        pluginData = static_cast<CPluginData*>(LockHostHandle(procs, handle));
    } else {
        handle = NewHostHandle(procs, int32_t(sizeof(CPluginData)));
        if (handle) {
            pluginData = static_cast<CPluginData*>(LockHostHandle(procs, handle));
            if (pluginData) {
                pluginData->Init();
                *data = reinterpret_cast<intptr_t>(handle);
            } else {
                DisposeHostHandle(procs, handle);
            }
        }
    }
    *result = 0;
    if (!pluginData) return kFilterMemoryError;
    // Later steps write failures through this pointer into the host's result, which was just set
    // to 0 so RecordHostError keeps the first one.
    pluginData->m_pResult = result;
    pluginData->m_pFilterRecord = record;
    g_data = pluginData;
    g_lockedHandle = handle;
    g_lockedProcs = procs;
    return 0;
}

void DoPrepare() {
    FilterRecord* record = CurrentRecord();
    // A pixel kind of 0 means the mode, plane count and depth are not supported; the host gets a
    // bad-mode result and nothing else is set.
    if (!RecordHostError(HostPixelKind(*record) ? 0 : kFilterBadMode)) return;
    if (record->bigDocumentData) record->bigDocumentData->PluginUsing32BitCoordinates = 1;
    record->bufferSpace = 0;
}

// Serves both continue and finish: clearing the rectangles tells the host no more data is wanted.
void DoFinish() {
    Require(g_data != nullptr);
    RecordHostError(EndHostTransfer());
}

// After a failure: nothing stays open, no converter remains, the host needs no more data.
void CloseEverything() {
    if (!g_data) return;
    // Descriptors of -1 mean closed, so each file is closed at most once here.
    if (g_data->m_iResultFile >= 0) close(g_data->m_iResultFile);
    if (g_data->m_iInputFile >= 0) close(g_data->m_iInputFile);
    g_data->m_iResultFile = g_data->m_iInputFile = -1;
    delete g_data->m_pConverter;
    g_data->m_pConverter = nullptr;
    // Failures while ending the transfer are swallowed so the code already chosen for the host
    // result stands.
    try {
        EndHostTransfer();
    } catch (...) {
    }
}

}  // namespace

void CPluginData::Init() {
    // Everything is zeroed first; the descriptors then get -1 so that 0, a valid descriptor, is
    // never taken for an open file.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    m_iPluginKind = 1;
    m_iInputFile = -1;
    m_iResultFile = -1;
}

CPluginData* CurrentData() { return g_data; }

FilterRecord* CurrentRecord() {
    Require(g_data && g_data->m_pFilterRecord);
    return g_data->m_pFilterRecord;
}

bool RecordHostError(int16_t code) {
    if (code == 0) return true;
    // Only the first failure is kept: a bad mode stored earlier is not replaced by a later write
    // error.
    if (g_data && g_data->m_pResult && *g_data->m_pResult == 0) *g_data->m_pResult = code;
    return false;
}

int HostPixelKind(const FilterRecord& record) { return PixelKind(record.imageMode, record.planes, record.depth); }

int16_t EndHostTransfer() {
    if (!g_data || !g_data->m_pFilterRecord) return kFilterParamError;
    FilterRecord& record = *g_data->m_pFilterRecord;
    if (UsesBigCoordinates(record)) {
        record.bigDocumentData->inRect32 = record.bigDocumentData->outRect32 = record.bigDocumentData->maskRect32 = {};
    } else {
        record.inRect = record.outRect = record.maskRect = {};
    }
    return 0;
}

void DispatchSelector(int16_t selector, void* record, intptr_t* data, int16_t* result) {
    if (!record || !data || !result) return;
    ClearState();
    FilterRecord* filter = nullptr;
    try {
        // The about selector gets a different record and creates no plug-in data.
        if (selector == kFilterSelectorAbout) {
            auto* about = static_cast<FilterAboutRecord*>(record);
            g_basicSuite = about->sSPBasic;
            *result = ShowAboutBox(about);
        } else {
            filter = static_cast<FilterRecord*>(record);
            g_basicSuite = filter->sSPBasic;
            *result = CreatePluginData(filter, data, result);
            if (*result == 0) {
                switch (selector) {
                case kFilterSelectorPrepare: DoPrepare(); break;
                case kFilterSelectorStart: DoStart(); break;
                case kFilterSelectorContinue:
                case kFilterSelectorFinish: DoFinish(); break;
                default: break;  // no parameters, no dialog
                }
            }
        }
    } catch (EError error) {
        // An EError carries its host code, bad_alloc maps to a memory error and anything else to a
        // parameter error; each path first closes the files and the converter.
        CloseEverything();
        *result = error;
    } catch (const std::bad_alloc&) {
        CloseEverything();
        *result = kFilterMemoryError;
    } catch (...) {
        CloseEverything();
        *result = kFilterParamError;
    }
    // Unlocking runs after the catch blocks, so the handles are unlocked on success and on failure
    // alike.
    if (g_lockedHandle) UnlockHostHandle(g_lockedProcs, g_lockedHandle);
    if (filter && filter->parameters) UnlockHostHandle(filter->handleProcs, filter->parameters);
    ClearState();
}

}  // namespace quietra_plugin

extern "C" __attribute__((visibility("default"))) void PluginMain(int16_t selector, void* record, intptr_t* data,
                                                                   int16_t* result) {
    // Nothing may escape into the host.
    try {
        quietra_plugin::DispatchSelector(selector, record, data, result);
    } catch (...) {
        if (result) *result = kFilterParamError;
    }
}

// The bytes are built once on first use; a failure while building gives a null pointer and a count
// of 0.
extern "C" __attribute__((visibility("default"))) const unsigned char* PluginDescriptor(uint32_t* byteCount) {
    try {
        return quietra_plugin::DescriptorBytes(byteCount);
    } catch (...) {
        if (byteCount) *byteCount = 0;
        return nullptr;
    }
}
