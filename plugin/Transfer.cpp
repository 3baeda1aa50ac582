// Moves the host's image into the exchange file and the result file back into the host, one row
// chunk at a time through the host's advanceState.
#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "PluginState.h"

namespace quietra_plugin {

namespace {

// One chunk of one row: columns from left up to but not including right, planes loPlane to hiPlane
// inclusive.
struct SChunkRect {
    int64_t top = 0, left = 0, bottom = 0, right = 0;
    int16_t loPlane = 0, hiPlane = 0;
};

bool UsesBigCoordinates(const FilterRecord& record) {
    return record.bigDocumentData && record.bigDocumentData->PluginUsing32BitCoordinates;
}

// Example: width 10, 4 pixels per chunk and chunk 2 give left 8 and right min(12, 10) = 10, so 2
// pixels; 3 planes give hiPlane 2, and loPlane stays 0.
SChunkRect MakeRowChunkRect(int64_t chunk, int64_t chunkPixels, int64_t width, int64_t row, int planes) {
    SChunkRect rect;
    rect.top = row;
    rect.bottom = row + 1;
    rect.left = chunk * chunkPixels;
    rect.right = std::min((chunk + 1) * chunkPixels, width);
    rect.hiPlane = int16_t(std::clamp(planes, 0, 32767) - 1);
    return rect;
}

uint32_t ChunkPixelCount(const SChunkRect& rect) {
    // Anything but exactly one non-empty row counts as 0 pixels, which both RunWrite and RunRead
    // refuse.
    if (rect.bottom - rect.top != 1 || rect.right <= rect.left) return 0;
    return uint32_t(rect.right - rect.left);
}

void GetImageSize(const FilterRecord& record, int64_t* height, int64_t* width) {
    // Sizes come from the 32-bit data only once prepare has asked for 32-bit coordinates; negative
    // sizes become 0, so no rows are visited.
    if (UsesBigCoordinates(record)) {
        *height = std::max<int64_t>(record.bigDocumentData->imageSize32.v, 0);
        *width = std::max<int64_t>(record.bigDocumentData->imageSize32.h, 0);
    } else {
        *height = std::max<int64_t>(record.imageSize.v, 0);
        *width = std::max<int64_t>(record.imageSize.h, 0);
    }
}

void SetHostRects(FilterRecord& record, const SChunkRect& rect) {
    if (UsesBigCoordinates(record)) {
        // Input and output get the same rectangle, narrowed to the coordinate width the host uses.
        const FilterRect32 r{int32_t(rect.top), int32_t(rect.left), int32_t(rect.bottom), int32_t(rect.right)};
        record.bigDocumentData->inRect32 = record.bigDocumentData->outRect32 = r;
    } else {
        const FilterRect16 r{int16_t(rect.top), int16_t(rect.left), int16_t(rect.bottom), int16_t(rect.right)};
        record.inRect = record.outRect = r;
    }
    record.inLoPlane = record.outLoPlane = rect.loPlane;
    record.inHiPlane = record.outHiPlane = rect.hiPlane;
    record.inputRate = record.maskRate = 65536;
}

int16_t TestAbort(const FilterRecord& record) {
    return record.abortProc && record.abortProc() ? kFilterUserCanceled : 0;
}

// Runs `step` for every chunk of every row, top row first; stops at the first failure.
template <typename Step>
int16_t ForEachChunk(FilterRecord& record, uint32_t chunkPixels, int planes, Step step) {
    int64_t height = 0, width = 0;
    GetImageSize(record, &height, &width);
    // Chunks per row round up: width 10 with 4 pixels per chunk gives 2 + 1 = 3. Callers refuse a
    // chunkPixels of 0 before calling, which this division needs.
    const int64_t chunks = width / chunkPixels + (width % chunkPixels ? 1 : 0);
    for (int64_t r = 0; r < height; ++r) {
        for (int64_t j = 0; j < chunks; ++j) {
            const SChunkRect rect = MakeRowChunkRect(j, chunkPixels, width, r, planes);
            int16_t code = step(rect);
            // The host is asked about cancelling only after a step succeeded; a step's own failure
            // is returned first.
            if (!code) code = TestAbort(record);
            if (code) return code;
        }
    }
    return 0;
}

bool WriteAll(int fd, const void* data, size_t count) {
    const char* p = static_cast<const char*>(data);
    // Partial writes go on from where they stopped; EINTR retries, while an error or a write of 0
    // bytes fails.
    while (count) {
        const ssize_t n = write(fd, p, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        count -= size_t(n);
    }
    return true;
}

bool ReadAll(int fd, void* data, size_t count) {
    char* p = static_cast<char*>(data);
    // Reaching the end of the file before count bytes have arrived is a failure, so a short result
    // file ends the transfer.
    while (count) {
        const ssize_t n = read(fd, p, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        count -= size_t(n);
    }
    return true;
}

int16_t WritePnmHeader(int fd, const SPnmHeader& header) {
    std::string text;
    char token[33];
    const auto add = [&](int written) {
        // snprintf returns the length it wanted, so a token of more than 31 characters is refused
        // rather than cut.
        if (written < 0 || written > 31) return false;
        text += token;
        text += '\n';
        return true;
    };
    if (!add(std::snprintf(token, sizeof token, "%s", header.magic.c_str())) ||
        !add(std::snprintf(token, sizeof token, "%lld", static_cast<long long>(header.width))) ||
        !add(std::snprintf(token, sizeof token, "%lld", static_cast<long long>(header.height))) ||
        !add(std::snprintf(token, sizeof token, "%lld", static_cast<long long>(header.maximum))))
        return kFilterParamError;
    return WriteAll(fd, text.data(), text.size()) ? 0 : kFilterWriteError;
}

// One header token: at most 32 characters ended by exactly one blank or LF.
int16_t ReadPnmToken(int fd, std::string* token) {
    token->clear();
    // EINTR does not use up a try, but a read that brings no byte (end of file or an error) does,
    // so a truncated header fails after 33 tries instead of looping. The ending blank or LF is
    // consumed.
    for (int i = 0; i < 33; ++i) {
        char c = 0;
        const ssize_t n = read(fd, &c, 1);
        if (n < 0 && errno == EINTR) {
            --i;
            continue;
        }
        if (n != 1) continue;
        if (c == ' ' || c == '\n') return 0;
        *token += c;
    }
    return kFilterParamError;
}

int64_t LeadingInteger(const std::string& text) {
    // errno is cleared so a range error from strtoll can be seen; out-of-range values give 0.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return errno ? 0 : value;
}

int16_t ReadPnmHeader(int fd, SPnmHeader* header) {
    std::string tokens[4];
    for (std::string& token : tokens)
        if (const int16_t code = ReadPnmToken(fd, &token)) return code;
    header->magic = tokens[0];
    // Width and height must be plain decimal numbers; anything else cannot match.
    for (int i = 1; i <= 2; ++i)
        if (tokens[i].empty() || tokens[i].find_first_not_of("0123456789") != std::string::npos) return kFilterReadError;
    header->width = std::max<int64_t>(LeadingInteger(tokens[1]), 0);
    header->height = std::max<int64_t>(LeadingInteger(tokens[2]), 0);
    // The maximum only passes through LeadingInteger here; RunRead then compares the header with
    // the one the converter expects.
    header->maximum = LeadingInteger(tokens[3]);
    return 0;
}

bool CreateConverter(CPluginData& data, int kind, bool toFile) {
    // Any earlier converter is freed first; release hands ownership to the plain-data struct,
    // where DeleteConverter or CloseEverything frees it.
    delete data.m_pConverter;
    data.m_pConverter = nullptr;
    data.m_pConverter = MakeConverter(kind, toFile).release();
    return data.m_pConverter != nullptr;
}

void DeleteConverter(CPluginData& data) {
    delete data.m_pConverter;
    data.m_pConverter = nullptr;
}

int16_t RunWrite(CPluginData& data, FilterRecord& record) {
    // The converter for the host's pixel kind works toward the file, and it must initialise before
    // any byte is written.
    if (!CreateConverter(data, HostPixelKind(record), true) || !data.m_pConverter->Init()) return kFilterParamError;
    IConvertBuffer& converter = *data.m_pConverter;
    const uint32_t chunkPixels = converter.GetChunkPixels();
    const int channels = int(converter.GetSourceChannels());
    // The converter's channel count must match either the image planes or the output layer planes,
    // or the chunk rectangles would ask for the wrong planes.
    if (!chunkPixels || (channels != record.planes && channels != record.outLayerPlanes)) return kFilterParamError;
    int64_t height = 0, width = 0;
    GetImageSize(record, &height, &width);
    // The header goes out before any pixel row, so the file opens with magic, width, height and
    // maximum.
    if (const int16_t code = WritePnmHeader(data.m_iInputFile, converter.GetDestHeader(width, height))) return code;
    return ForEachChunk(record, chunkPixels, channels, [&](const SChunkRect& rect) -> int16_t {
        const uint32_t pixels = ChunkPixelCount(rect);
        if (!WarnMissingAdvanceState(record)) return kFilterParamError;
        SetHostRects(record, rect);
        // advanceState fills inData for the rectangle just set; a non-zero result, such as a
        // cancel, ends the loop.
        if (const int16_t code = record.advanceState()) return code;
        const void* result = nullptr;
        uint32_t bytes = 0;
        if (!pixels || !record.inData || !converter.LoadSource(record.inData, record.inRowBytes, pixels) ||
            !converter.Convert(pixels) || !converter.GetResult(&result, &bytes, pixels))
            return kFilterParamError;
        return WriteAll(data.m_iInputFile, result, bytes) ? 0 : kFilterWriteError;
    });
}

int16_t RunRead(CPluginData& data, FilterRecord& record) {
    // The reading converter goes the other way: its source is the file and its destination the
    // host's planes.
    if (!CreateConverter(data, HostPixelKind(record), false) || !data.m_pConverter->Init()) return kFilterParamError;
    IConvertBuffer& converter = *data.m_pConverter;
    const uint32_t chunkPixels = converter.GetChunkPixels();
    const int channels = int(converter.GetDestChannels());
    if (!chunkPixels || (channels != record.planes && channels != record.inLayerPlanes)) return kFilterParamError;
    int64_t height = 0, width = 0;
    GetImageSize(record, &height, &width);
    SPnmHeader header;
    if (const int16_t code = ReadPnmHeader(data.m_iResultFile, &header)) return code;
    // A header that differs from what the converter expects for this image size is refused before
    // any pixel is read, so a result of another size or format never reaches the host.
    if (!(header == converter.GetSourceHeader(width, height))) return kFilterReadError;
    return ForEachChunk(record, chunkPixels, channels, [&](const SChunkRect& rect) -> int16_t {
        const uint32_t pixels = ChunkPixelCount(rect);
        const uint64_t sourceBytes = uint64_t(pixels) * converter.GetSourceBytesPerPixel();
        // Example: 4 pixels of 6 bytes each need 24 bytes, which must fit the converter's source
        // buffer before reading into it.
        if (!sourceBytes || sourceBytes > converter.GetSourceBufferBytes()) return kFilterReadError;
        if (!ReadAll(data.m_iResultFile, converter.GetSourceBuffer(), sourceBytes)) return kFilterReadError;
        if (!converter.Convert(pixels)) return kFilterParamError;
        const uint64_t destBytes = uint64_t(pixels) * converter.GetDestBytesPerPixel();
        if (!destBytes || destBytes > converter.GetDestBufferBytes()) return kFilterParamError;
        // The host is advanced only after the chunk has been read and converted.
        if (!WarnMissingAdvanceState(record)) return kFilterParamError;
        SetHostRects(record, rect);
        if (const int16_t code = record.advanceState()) return code;
        // A host row shorter than the chunk would be overrun: refused.
        if (!record.outData || record.outRowBytes < 0 || uint64_t(record.outRowBytes) < destBytes)
            return kFilterParamError;
        // Copies only the chunk's bytes into the host row at outData.
        std::memcpy(record.outData, converter.GetDestBuffer(), destBytes);
        return 0;
    });
}

}  // namespace

// The converter is deleted whether or not the write succeeded; the exchange file descriptors stay
// open for the caller.
int16_t WriteInputImage() {
    CPluginData* data = CurrentData();
    FilterRecord* record = CurrentRecord();
    const int16_t code = RunWrite(*data, *record);
    DeleteConverter(*data);
    return code;
}

int16_t ReadResultImage() {
    CPluginData* data = CurrentData();
    FilterRecord* record = CurrentRecord();
    const int16_t code = RunRead(*data, *record);
    DeleteConverter(*data);
    return code;
}

}  // namespace quietra_plugin
