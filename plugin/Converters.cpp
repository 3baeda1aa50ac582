/*
 * Classifies the host image into pixel kinds 1..6 and builds converters that move one chunk of at
 * most 1000 pixels at a time between host samples and the exchange file's 16-bit big-endian PPM or
 * little-endian float PFM samples. MakeConverter picks the sample types and direction from the
 * host kind. The caller then runs Init, and for each chunk calls LoadSource (or fills
 * GetSourceBuffer), then Convert, then GetResult. Integer samples are rescaled between host and
 * file ranges and floats pass through. Grey is copied to three channels, and three channels are
 * averaged to one.
 */
#include "Converters.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace quietra_plugin {

// Float samples are moved with memcpy and never swapped, so the native byte order has to match the
// file's little-endian floats.
static_assert(std::endian::native == std::endian::little, "the exchange floats are little-endian");

// Mode family and depth are checked separately. RGB modes with at least 3 planes give 1, 2 or 3
// for depth 8, 16 or 32, and grey modes with at least 1 plane give 4, 5 or 6; any other depth
// gives 0. Example: RGB48 at depth 16 gives byDepth(1) = 2.
int PixelKind(int imageMode, int planes, int depth) {
    const auto byDepth = [depth](int first) {
        switch (depth) {
        case 8: return first;
        case 16: return first + 1;
        case 32: return first + 2;
        default: return 0;
        }
    };
    if ((imageMode == kFilterModeRGB || imageMode == kFilterModeRGB48 || imageMode == kFilterModeRGB96) &&
        planes >= 3)
        return byDepth(1);
    if ((imageMode == kFilterModeGrayScale || imageMode == kFilterModeGray16 || imageMode == kFilterModeGray32) &&
        planes >= 1)
        return byDepth(4);
    return 0;
}

// Any kind outside 1..6, including 0, reaches Fail().
int ChannelCount(int kind) {
    if (kind >= 1 && kind <= 3) return 3;
    if (kind >= 4 && kind <= 6) return 1;
    Fail();
}

// Host kinds of 8 and 16 bits (1, 2, 4, 5) go through file kind 2 and float kinds through file
// kind 3, so a grey host image still uses a three-channel file.
int FileKindOf(int hostKind) {
    switch (hostKind) {
    case 1: case 2: case 4: case 5: return 2;
    case 3: case 6: return 3;
    default: return 0;
    }
}

const char* FileExtension(int hostKind) {
    const int file = FileKindOf(hostKind);
    return file == 2 ? "ppm" : file == 3 ? "pfm" : nullptr;
}

// Float kinds get a maximum of -1, the negative PFM scale that marks little-endian data. Kinds 1
// and 4 get 255, and any other kind leaves magic empty and maximum 0.
SPnmHeader MakePnmHeader(int kind, int64_t width, int64_t height) {
    SPnmHeader header;
    header.width = width;
    header.height = height;
    switch (kind) {
    case 2: case 5: header.magic = "P6"; header.maximum = 65535; break;
    case 3: case 6: header.magic = "PF"; header.maximum = -1; break;
    case 1: case 4: header.magic = "P6"; header.maximum = 255; break;
    default: break;
    }
    return header;
}

namespace {

// 3000 samples hold 1000 pixels of three channels; the 1000-pixel cap keeps grey chunks the same
// size.
constexpr uint32_t kBufferSamples = 3000;
constexpr uint32_t kMaxChunkPixels = 1000;

// One sample's conversion, by direction and sample types. 16-bit file samples are big-endian in
// the buffers, as in the file.
uint16_t ToBigEndian(uint16_t v) { return uint16_t((v >> 8) | (v << 8)); }
// A byte swap is its own inverse, so one function serves both ways.
uint16_t FromBigEndian(uint16_t v) { return ToBigEndian(v); }

// Direction 0 goes from host to file, 1 from file to host. 8-bit to file multiplies by 257, so 255
// becomes 65535; 16-bit to file clamps and truncates, so 32768 becomes 65535. File to 8-bit keeps
// the high byte of the swapped value (65535 to 255). File to 16-bit turns 65535 into 32768.
template <typename TDest, typename TSrc, int Direction>
float Element(TSrc v) {
    if constexpr (std::is_same_v<TSrc, float>) {
        return v;
    } else if constexpr (Direction == 0 && std::is_same_v<TSrc, uint8_t>) {
        return float(v) * 257.0f;
    } else if constexpr (Direction == 0) {
        return std::trunc(std::min(std::max(float(v) * 1.999969482421875f, 0.0f), 65535.0f));
    } else if constexpr (std::is_same_v<TDest, uint8_t>) {
        return float(FromBigEndian(v) >> 8);
    } else {
        return std::trunc(std::min(std::max(float(FromBigEndian(v)) * 0.5000076293945312f, 0.0f), 32768.0f));
    }
}

// Only integer file samples (Direction 0) are swapped to big-endian; host integers are plain
// casts.
template <typename TDest, int Direction>
TDest Store(float value) {
    if constexpr (std::is_same_v<TDest, float>) return value;
    else if constexpr (Direction == 0) return ToBigEndian(uint16_t(value));
    else return TDest(value);
}

template <typename TDest, typename TSrc, int Direction>
class CConvertBuffer final : public IConvertBuffer {
public:
    // Clear zeroes the sizes, so every getter fails RequireReady until Init has succeeded.
    CConvertBuffer(int destKind, int sourceKind) : m_iSourceKind(sourceKind), m_iDestKind(destKind) { Clear(); }

    // Example: an 8-bit grey host image going to PPM has 1 and 3 channels. That gives 3000/3 =
    // 1000 pixels per chunk, with 1 source byte and 6 destination bytes per pixel, so the chunks
    // are 1000 and 6000 bytes. Returns false for kinds outside 1..6.
    bool Init() override {
        if (m_iSourceKind < 1 || m_iSourceKind > 6 || m_iDestKind < 1 || m_iDestKind > 6) return false;
        m_uSourceChannels = uint32_t(ChannelCount(m_iSourceKind));
        m_uDestChannels = uint32_t(ChannelCount(m_iDestKind));
        m_uChunkPixels = std::min(kBufferSamples / std::max(m_uSourceChannels, m_uDestChannels), kMaxChunkPixels);
        m_uSourceBytesPerPixel = m_uSourceChannels * uint32_t(sizeof(TSrc));
        m_uDestBytesPerPixel = m_uDestChannels * uint32_t(sizeof(TDest));
        m_uSourceChunkBytes = m_uChunkPixels * m_uSourceBytesPerPixel;
        m_uDestChunkBytes = m_uChunkPixels * m_uDestBytesPerPixel;
        m_uSourceSamples = m_uChunkPixels * m_uSourceChannels;
        m_uDestSamples = m_uChunkPixels * m_uDestChannels;
        m_fReciprocal = 1.0f / float(m_uSourceChannels);
        return m_uSourceChannels && m_uDestChannels && m_uChunkPixels;
    }

    void Clear() override {
        m_uSourceChannels = m_uDestChannels = m_uChunkPixels = 0;
        m_uSourceBytesPerPixel = m_uDestBytesPerPixel = m_uSourceChunkBytes = m_uDestChunkBytes = 0;
        m_uSourceSamples = m_uDestSamples = 0;
        m_fReciprocal = 0.0f;
        m_source.fill(TSrc{});
        m_dest.fill(TDest{});
    }

    uint32_t GetChunkPixels() const override { RequireReady(); return m_uChunkPixels; }
    uint32_t GetSourceChannels() const override { RequireReady(); return m_uSourceChannels; }
    uint32_t GetDestChannels() const override { RequireReady(); return m_uDestChannels; }

    // A null pointer or a pixel count outside 1..chunk pixels fails a Require. Too few bytes, or
    // more than one chunk, returns false and leaves the buffer untouched.
    bool LoadSource(const void* data, int64_t byteCount, uint32_t pixels) override {
        RequirePixels(pixels);
        Require(data != nullptr);
        const uint64_t bytes = uint64_t(pixels) * m_uSourceBytesPerPixel;
        if (bytes > m_uSourceChunkBytes || byteCount < 0 || bytes > uint64_t(byteCount)) return false;
        std::memcpy(m_source.data(), data, bytes);
        return true;
    }

    // Only the first `pixels` pixels of the loaded chunk are converted. A grey source copies its
    // single converted value into every destination channel, whatever the destination kind is.
    bool Convert(uint32_t pixels) override {
        RequirePixels(pixels);
        const bool sourceColour = m_iSourceKind >= 1 && m_iSourceKind <= 3;
        const bool sourceGrey = m_iSourceKind >= 4 && m_iSourceKind <= 6;
        const bool destColour = m_iDestKind >= 1 && m_iDestKind <= 3;
        const bool destGrey = m_iDestKind >= 4 && m_iDestKind <= 6;
        for (uint32_t i = 0; i < pixels; ++i) {
            const uint32_t s = i * m_uSourceChannels;
            const uint32_t d = i * m_uDestChannels;
            if (sourceColour && destColour) {
                Require(m_uSourceChannels == m_uDestChannels);
                for (uint32_t c = 0; c < m_uSourceChannels; ++c) Dest(d + c) = Store<TDest, Direction>(Element(Source(s + c)));
            } else if (sourceColour && destGrey) {
                float sum = 0.0f;
                for (uint32_t c = 0; c < m_uSourceChannels; ++c) sum += Element(Source(s + c));
                // Element has already put each sample into the destination scale, so the sum times
                // 1/channels is the mean in that scale.
                Dest(d) = Mean(sum * m_fReciprocal);
            } else if (sourceGrey) {
                const TDest value = Store<TDest, Direction>(Element(Source(s)));
                for (uint32_t c = 0; c < m_uDestChannels; ++c) Dest(d + c) = value;
            } else {
                return false;
            }
        }
        return true;
    }

    // The pointer refers to this converter's own array and stays valid until the next Convert,
    // Clear or destruction.
    bool GetResult(const void** data, uint32_t* byteCount, uint32_t pixels) const override {
        RequirePixels(pixels);
        Require(data != nullptr && byteCount != nullptr);
        const uint64_t bytes = uint64_t(pixels) * m_uDestBytesPerPixel;
        if (bytes > m_uDestChunkBytes) return false;
        *data = m_dest.data();
        *byteCount = uint32_t(bytes);
        return true;
    }

    SPnmHeader GetSourceHeader(int64_t width, int64_t height) const override { return MakePnmHeader(m_iSourceKind, width, height); }
    SPnmHeader GetDestHeader(int64_t width, int64_t height) const override { return MakePnmHeader(m_iDestKind, width, height); }
    void* GetSourceBuffer() override { return m_source.data(); }
    // Callers that fill GetSourceBuffer directly may write at most this many bytes, which is one
    // chunk.
    uint32_t GetSourceBufferBytes() const override { return m_uSourceChunkBytes; }
    uint32_t GetSourceBytesPerPixel() const override { return m_uSourceBytesPerPixel; }
    const void* GetDestBuffer() const override { return m_dest.data(); }
    uint32_t GetDestBufferBytes() const override { return m_uDestChunkBytes; }
    uint32_t GetDestBytesPerPixel() const override { return m_uDestBytesPerPixel; }

private:
    static float Element(TSrc v) { return quietra_plugin::Element<TDest, TSrc, Direction>(v); }

    // Grey destination: the channels' mean, rounded half away from zero and clamped for integer
    // samples, clamped to 0..1 for floats.
    static TDest Mean(float mean) {
        if constexpr (std::is_same_v<TDest, float>) {
            return std::min(std::max(mean, 0.0f), 1.0f);
        } else {
            const float top = std::is_same_v<TDest, uint8_t> ? 255.0f : 65535.0f;
            const float rounded = mean < 0.0f ? mean - 0.5f : mean + 0.5f;
            const float value = std::trunc(std::min(std::max(rounded, 0.0f), top));
            if constexpr (Direction == 0) return Store<TDest, 0>(value);
            else return TDest(value);
        }
    }

    void RequireReady() const {
        // Every size that Init sets must be non-zero, so a converter after Clear or a failed Init
        // is rejected.
        Require(m_uSourceChannels && m_uDestChannels && m_uChunkPixels && m_uSourceBytesPerPixel &&
                m_uDestBytesPerPixel && m_fReciprocal > 0.0f);
    }
    void RequirePixels(uint32_t pixels) const {
        RequireReady();
        Require(pixels >= 1 && pixels <= m_uChunkPixels);
    }
    TSrc Source(uint32_t i) const {
        // Both limits are checked, so an index inside the array but past the initialised chunk
        // still fails.
        Require(i < m_uSourceSamples && i < kBufferSamples);
        return m_source[i];
    }
    TDest& Dest(uint32_t i) {
        Require(i < m_uDestSamples && i < kBufferSamples);
        return m_dest[i];
    }

    uint32_t m_uSourceChannels, m_uDestChannels, m_uChunkPixels, m_uSourceBytesPerPixel, m_uDestBytesPerPixel;
    uint32_t m_uSourceChunkBytes, m_uDestChunkBytes, m_uSourceSamples, m_uDestSamples;
    float m_fReciprocal;
    int m_iSourceKind;
    int m_iDestKind;
    std::array<TSrc, kBufferSamples> m_source;
    std::array<TDest, kBufferSamples> m_dest;
};

}  // namespace

std::unique_ptr<IConvertBuffer> MakeConverter(int hostKind, bool toFile) {
    const int fileKind = FileKindOf(hostKind);
    if (!fileKind) return nullptr;
    const int depthClass = (hostKind - 1) % 3;  // 0: 8 bits, 1: 16 bits, 2: float
    if (toFile) {
        if (depthClass == 0) return std::make_unique<CConvertBuffer<uint16_t, uint8_t, 0>>(fileKind, hostKind);
        if (depthClass == 1) return std::make_unique<CConvertBuffer<uint16_t, uint16_t, 0>>(fileKind, hostKind);
        return std::make_unique<CConvertBuffer<float, float, 0>>(fileKind, hostKind);
    }
    if (depthClass == 0) return std::make_unique<CConvertBuffer<uint8_t, uint16_t, 1>>(hostKind, fileKind);
    if (depthClass == 1) return std::make_unique<CConvertBuffer<uint16_t, uint16_t, 1>>(hostKind, fileKind);
    return std::make_unique<CConvertBuffer<float, float, 1>>(hostKind, fileKind);
}

}  // namespace quietra_plugin
