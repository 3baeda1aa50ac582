// Pixel kinds of the host's image, the exchange-image headers and the chunk converters that move
// samples between the host's rows and the exchange file (scale, byte order, channel count).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "FilterHostApi.h"
#include "PluginErrors.h"

namespace quietra_plugin {

// 0 unsupported; 1..3 RGB of 8, 16 (0..32768) and 32-bit float samples; 4..6 greyscale likewise.
// File kinds: 2 (PPM "P6", 16-bit big-endian) and 3 (PFM "PF", little-endian floats).
int PixelKind(int imageMode, int planes, int depth);
int ChannelCount(int kind);   // throws for kind 0
int FileKindOf(int hostKind); // 2 or 3; 0 for kind 0
const char* FileExtension(int hostKind);  // "ppm", "pfm" or nullptr

struct SPnmHeader {
    std::string magic;
    int64_t width = 0;
    int64_t height = 0;
    int64_t maximum = 0;
    bool operator==(const SPnmHeader&) const = default;
};
SPnmHeader MakePnmHeader(int kind, int64_t width, int64_t height);

class IConvertBuffer {
public:
    virtual ~IConvertBuffer() = default;
    virtual bool Init() = 0;
    virtual void Clear() = 0;
    virtual uint32_t GetChunkPixels() const = 0;
    virtual uint32_t GetSourceChannels() const = 0;
    virtual uint32_t GetDestChannels() const = 0;
    virtual bool LoadSource(const void* data, int64_t byteCount, uint32_t pixels) = 0;
    virtual bool Convert(uint32_t pixels) = 0;
    virtual bool GetResult(const void** data, uint32_t* byteCount, uint32_t pixels) const = 0;
    virtual SPnmHeader GetSourceHeader(int64_t width, int64_t height) const = 0;
    virtual SPnmHeader GetDestHeader(int64_t width, int64_t height) const = 0;
    virtual void* GetSourceBuffer() = 0;
    virtual uint32_t GetSourceBufferBytes() const = 0;
    virtual uint32_t GetSourceBytesPerPixel() const = 0;
    virtual const void* GetDestBuffer() const = 0;
    virtual uint32_t GetDestBufferBytes() const = 0;
    virtual uint32_t GetDestBytesPerPixel() const = 0;
};

// Converter for a host image of `hostKind`: toFile true writes host rows into the exchange file,
// false reads file rows back into the host. Null for kind 0.
std::unique_ptr<IConvertBuffer> MakeConverter(int hostKind, bool toFile);

}  // namespace quietra_plugin
