// Services between the plug-in and its host: handles, messages, the about text and the
// descriptor by which the host lists the filter.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "PluginState.h"

namespace quietra_plugin {

bool HostHandleServicesUsable(const FilterHandleProcs* procs) {
    return procs && procs->version == 1 && procs->numProcs >= 8 && procs->newProc && procs->disposeProc &&
           procs->getSizeProc && procs->setSizeProc;
}

// Without usable host services a handle is a zeroed heap block that is its own locked address.
FilterHandle NewHostHandle(const FilterHandleProcs* procs, int32_t size) {
    if (size <= 0) return nullptr;
    if (HostHandleServicesUsable(procs)) return procs->newProc(size);
    return std::calloc(1, size_t(size));
}

void* LockHostHandle(const FilterHandleProcs* procs, FilterHandle handle) {
    if (!handle) return nullptr;
    if (HostHandleServicesUsable(procs)) return procs->lockProc ? procs->lockProc(handle, 1) : nullptr;
    return handle;
}

void UnlockHostHandle(const FilterHandleProcs* procs, FilterHandle handle) {
    if (handle && HostHandleServicesUsable(procs) && procs->unlockProc) procs->unlockProc(handle);
}

void DisposeHostHandle(const FilterHandleProcs* procs, FilterHandle handle) {
    if (!handle) return;
    if (HostHandleServicesUsable(procs)) procs->disposeProc(handle);
    else std::free(handle);
}

void ShowMessage(FilterMessageProc proc, const char* text) {
    if (proc) proc(text);
    else std::fprintf(stderr, "%s\n", text);
}

bool WarnMissingAdvanceState(const FilterRecord& record) {
    if (record.advanceState) return true;
    std::string text = "This plug-in requires Adobe Photoshop\xC2\xAE ^1 or later functionality.";
    text.replace(text.find("^1"), 2, "3.0");
    ShowMessage(record.messageProc, text.c_str());
    return false;
}

int16_t ShowAboutBox(const FilterAboutRecord* about) {
    Require(about != nullptr);
    if (!about->platformData) return kFilterParamError;
    ShowMessage(about->platformData->messageProc,
                "Quietra filter plug-in: hands the picture to Quietra for denoising and takes the result back.");
    return 0;
}

namespace {

void PutU16(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void PutU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
// A four-character code as a little-endian number whose most significant byte is the first
// character: its bytes appear reversed.
void PutCode(std::vector<unsigned char>& out, const char* code) {
    for (int i = 3; i >= 0; --i) out.push_back(uint8_t(code[i]));
}
std::vector<unsigned char> PString(const char* text) {
    const std::string value = std::string(1, char(std::strlen(text))) + text;
    return std::vector<unsigned char>(value.begin(), value.end());
}

void PutProperty(std::vector<unsigned char>& out, const char* key, std::vector<unsigned char> data) {
    while (data.size() % 4) data.push_back(0);
    PutCode(out, "8BIM");
    PutCode(out, key);
    PutU32(out, 0);
    PutU32(out, uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
}

std::vector<unsigned char> BuildDescriptor() {
    std::vector<unsigned char> out;
    PutU16(out, 1);
    PutU32(out, 0);
    PutU32(out, 10);
    std::vector<unsigned char> kind;
    PutCode(kind, "8BFM");
    PutProperty(out, "kind", kind);
    PutProperty(out, "name", PString("Quietra..."));
    PutProperty(out, "catg", PString("Korvell"));
    std::vector<unsigned char> version;
    PutU32(version, 4u << 16);  // major 4, minor 0
    PutProperty(out, "vers", version);
    const char entry[] = "PluginMain";
    PutProperty(out, "8664", std::vector<unsigned char>(entry, entry + sizeof(entry)));
    // Mode bits from the most significant bit of the first byte: 1 greyscale, 3 RGB.
    PutProperty(out, "mode", {0x50, 0x00, 0x00, 0x00});
    const char enable[] = "in (PSHOP_ImageMode,GrayScaleMode,Gray16Mode,Gray32Mode,RGBMode,RGB48Mode,RGB96Mode)";
    PutProperty(out, "enbl", std::vector<unsigned char>(enable, enable + sizeof(enable)));
    std::vector<unsigned char> largest;
    PutU32(largest, 2000000);
    PutU32(largest, 2000000);
    PutProperty(out, "ms32", largest);
    PutProperty(out, "flly", {0x80, 0x00, 0x00, 0x00});
    // Seven cases: input and output handling 4; works with blank data and filters layer masks,
    // with a selection also writes outside it; the source is copied in every case.
    std::vector<unsigned char> cases;
    for (int c = 0; c < 7; ++c) {
        const bool selection = c == 1 || c == 2 || c == 4 || c == 6;
        cases.insert(cases.end(), {4, 4, uint8_t(selection ? 0x0E : 0x06), 0});
    }
    PutProperty(out, "fici", cases);
    return out;
}

}  // namespace

const unsigned char* DescriptorBytes(uint32_t* byteCount) {
    static const std::vector<unsigned char> bytes = BuildDescriptor();
    if (byteCount) *byteCount = uint32_t(bytes.size());
    return bytes.data();
}

}  // namespace quietra_plugin
