// The plug-in's state of one filter invocation and the steps the selectors run. PluginMain is the
// library's entry; the functions here are reachable for the tests through the static library.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Converters.h"
#include "FilterHostApi.h"

namespace quietra_plugin {

constexpr size_t kPathBytes = 4096;

// Kept in the host's data handle between selector calls: plain data, zeroed or set by Init.
struct CPluginData {
    int16_t* m_pResult;
    FilterRecord* m_pFilterRecord;
    int32_t m_iPluginKind;
    int32_t m_iInputFile;
    int32_t m_iResultFile;
    IConvertBuffer* m_pConverter;  // owned
    char m_szInputPath[kPathBytes];
    char m_szResultPath[kPathBytes];
    char m_szListPath[kPathBytes];
    char m_szRunFolder[kPathBytes];  // the private folder of the current start selector

    void Init();
};

// Entry with the same arguments as PluginMain.
void DispatchSelector(int16_t selector, void* record, intptr_t* data, int16_t* result);

// Current call's state (set by the dispatcher).
CPluginData* CurrentData();
FilterRecord* CurrentRecord();  // throws when there is no data or record

// Stores `code` as the host's result unless an earlier step already failed; true for 0.
bool RecordHostError(int16_t code);

int16_t EndHostTransfer();
int HostPixelKind(const FilterRecord& record);

// Pixel transfer between the host and the exchange files (the data's open descriptors).
int16_t WriteInputImage();
int16_t ReadResultImage();

// The start selector: write, hand over, wait, read back.
void DoStart();

// Host glue: handle services with a plain-memory fallback, messages.
bool HostHandleServicesUsable(const FilterHandleProcs* procs);
FilterHandle NewHostHandle(const FilterHandleProcs* procs, int32_t size);
void* LockHostHandle(const FilterHandleProcs* procs, FilterHandle handle);
void UnlockHostHandle(const FilterHandleProcs* procs, FilterHandle handle);
void DisposeHostHandle(const FilterHandleProcs* procs, FilterHandle handle);
void ShowMessage(FilterMessageProc proc, const char* text);
bool WarnMissingAdvanceState(const FilterRecord& record);
int16_t ShowAboutBox(const FilterAboutRecord* about);
const unsigned char* DescriptorBytes(uint32_t* byteCount);

// Longest wait for the program before it is stopped (milliseconds); tests shorten it.
void SetProgramTimeLimit(int64_t milliseconds);

}  // namespace quietra_plugin
