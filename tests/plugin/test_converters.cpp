// Sample conversions between the host's rows and the exchange file, and the pixel kinds.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Converters.h"

using namespace quietra_plugin;

namespace {

// Swaps the two bytes without any check of the machine's byte order. File samples are big-endian,
// so these tests assume a little-endian machine.
uint16_t BigEndian(uint16_t v) { return uint16_t((v >> 8) | (v << 8)); }

// Converts `samples` host samples (kind `kind`) to file samples.
template <typename THost, typename TFile>
std::vector<TFile> ToFile(int kind, const std::vector<THost>& host) {
    // true selects the host-to-file direction, and ToHost passes false. Init must succeed first,
    // since an uninitialised converter throws on use.
    auto converter = MakeConverter(kind, true);
    EXPECT_TRUE(converter && converter->Init());
    // The pixel count is the sample count divided by the host channels, so the six samples of kind
    // 2 give two pixels.
    const uint32_t pixels = uint32_t(host.size() / converter->GetSourceChannels());
    // The byte length of the whole vector is passed so LoadSource can refuse a row too short for
    // the pixel count.
    EXPECT_TRUE(converter->LoadSource(host.data(), int64_t(host.size() * sizeof(THost)), pixels));
    EXPECT_TRUE(converter->Convert(pixels));
    const void* data = nullptr;
    uint32_t bytes = 0;
    // GetResult gives a pointer and a byte count. The bytes are copied out while the converter is
    // still alive.
    EXPECT_TRUE(converter->GetResult(&data, &bytes, pixels));
    std::vector<TFile> out(bytes / sizeof(TFile));
    std::memcpy(out.data(), data, bytes);
    return out;
}

// File data here holds three samples per pixel, grey kinds included. The host sample count comes
// from GetDestChannels.
template <typename THost, typename TFile>
std::vector<THost> ToHost(int kind, const std::vector<TFile>& file) {
    auto converter = MakeConverter(kind, false);
    EXPECT_TRUE(converter && converter->Init());
    const uint32_t pixels = uint32_t(file.size() / 3);
    std::memcpy(converter->GetSourceBuffer(), file.data(), file.size() * sizeof(TFile));
    EXPECT_TRUE(converter->Convert(pixels));
    std::vector<THost> out(pixels * converter->GetDestChannels());
    std::memcpy(out.data(), converter->GetDestBuffer(), out.size() * sizeof(THost));
    return out;
}

}  // namespace

// Kind 0 means unsupported. Kinds 1 to 3 are RGB and 4 to 6 grey, at 8, 16 and 32 bits. An extra
// plane, as in the RGB48 case with 4 or the Gray16 case with 2, is still accepted. Too few planes,
// no planes or an odd depth are not.
TEST(PluginPixelKind, ModesPlanesAndDepths) {
    struct SCase { int mode, planes, depth, kind; };
    const SCase cases[] = {
        {kFilterModeRGB, 3, 8, 1}, {kFilterModeRGB48, 4, 16, 2}, {kFilterModeRGB96, 3, 32, 3},
        {kFilterModeGrayScale, 1, 8, 4}, {kFilterModeGray16, 2, 16, 5}, {kFilterModeGray32, 1, 32, 6},
        {kFilterModeRGB, 2, 8, 0},  // too few planes
        {9, 3, 8, 0},               // Lab
        {4, 4, 8, 0},               // CMYK
        {kFilterModeRGB, 3, 12, 0}, {kFilterModeGrayScale, 1, 1, 0}, {kFilterModeGrayScale, 0, 8, 0},
    };
    for (const SCase& c : cases) EXPECT_EQ(PixelKind(c.mode, c.planes, c.depth), c.kind) << c.mode << " " << c.depth;
    // The 8- and 16-bit kinds are written as ppm and the float kind as pfm. Kind 0 has no
    // extension, and ChannelCount throws EError for it.
    EXPECT_STREQ(FileExtension(1), "ppm");
    EXPECT_STREQ(FileExtension(5), "ppm");
    EXPECT_STREQ(FileExtension(6), "pfm");
    EXPECT_EQ(FileExtension(0), nullptr);
    EXPECT_THROW(ChannelCount(0), EError);
}

TEST(PluginConverter, SixteenBitHostScalesToTheFullRangeAndBack) {
    // 65535 / 32768 up, 32768 / 65535 down, truncated.
    const std::vector<uint16_t> host = {32768, 16384, 0, 1, 2, 32767};
    const std::vector<uint16_t> file = ToFile<uint16_t, uint16_t>(2, host);
    // Worked values, truncated: 16384 * 65535 / 32768 = 32767.5 gives 32767; 2 gives 3.99997, so
    // 3; 32767 gives 65533.00003, so 65533.
    const uint16_t expectedFile[] = {65535, 32767, 0, 1, 3, 65533};
    for (size_t i = 0; i < host.size(); ++i) EXPECT_EQ(BigEndian(file[i]), expectedFile[i]) << i;
    std::vector<uint16_t> back;
    for (uint16_t v : {65535, 32767, 0, 1, 3, 65534}) back.push_back(BigEndian(v));
    const std::vector<uint16_t> readBack = ToHost<uint16_t, uint16_t>(2, back);
    // Worked values: 32767 * 32768 / 65535 = 16383.75 gives 16383; 3 gives 1.50002, so 1; 1 gives
    // 0.5, so 0; 65534 gives 32767.5, so 32767. A round trip therefore does not always return the
    // host value, as 16384 comes back as 16383.
    const uint16_t expectedHost[] = {32768, 16383, 0, 0, 1, 32767};
    for (size_t i = 0; i < back.size(); ++i) EXPECT_EQ(readBack[i], expectedHost[i]) << i;
}

TEST(PluginConverter, EightBitHostRepeatsTheByteAndReadsTheHighByte) {
    const std::vector<uint8_t> host = {0, 1, 128, 255, 7, 200};
    const std::vector<uint16_t> file = ToFile<uint8_t, uint16_t>(1, host);
    // Multiplying by 257 repeats the byte in both halves, so 128 becomes 0x8080. Reading keeps the
    // high byte, so the round trip is exact.
    for (size_t i = 0; i < host.size(); ++i) EXPECT_EQ(BigEndian(file[i]), host[i] * 257) << i;
    EXPECT_EQ((ToHost<uint8_t, uint16_t>(1, file)), host);
    // Only the high byte counts on the way back.
    EXPECT_EQ((ToHost<uint8_t, uint16_t>(1, {BigEndian(0x12FF), BigEndian(0x00FF), BigEndian(0xFF00)})),
              (std::vector<uint8_t>{0x12, 0x00, 0xFF}));
}

TEST(PluginConverter, GreyHostsReplicateOutAndTakeTheRoundedMeanBack) {
    // Writing: one grey sample fills all three channels.
    const std::vector<uint16_t> written = ToFile<uint16_t, uint16_t>(5, {16384});
    // 16384 scales as in the 16-bit test to 32767, which is written into each of the three
    // channels.
    EXPECT_EQ(written, (std::vector<uint16_t>(3, BigEndian(32767))));
    // 16-bit: channels 65535, 65535, 0 read as 32768, 32768, 0; mean 21845.33 -> 21845.
    // 65535, 0, 0: mean 10922.67 -> 10923 (half away from zero).
    EXPECT_EQ((ToHost<uint16_t, uint16_t>(5, {BigEndian(65535), BigEndian(65535), 0, BigEndian(65535), 0, 0})),
              (std::vector<uint16_t>{21845, 10923}));
    // 8-bit: high bytes 255, 1, 1: mean 85.67 -> 86; 1, 2, 2 -> 1.67 -> 2; 1, 1, 2 -> 1.33 -> 1.
    EXPECT_EQ((ToHost<uint8_t, uint16_t>(4, {BigEndian(0xFF00), BigEndian(0x0100), BigEndian(0x01FF),
                                                       BigEndian(0x0100), BigEndian(0x0200), BigEndian(0x0200),
                                                       BigEndian(0x0100), BigEndian(0x0100), BigEndian(0x0200)})),
              (std::vector<uint8_t>{86, 2, 1}));
    // Float: the mean clamped to 0..1, not rounded.
    const std::vector<float> grey = ToHost<float, float>(6, {0.5f, 1.5f, 2.0f, 0.1f, 0.2f, 0.3f, -1.f, -2.f, 0.f});
    // The first pixel's mean, (0.5 + 1.5 + 2.0) / 3 = 1.33, clamps to 1. The third pixel's mean of
    // -1 clamps to 0.
    EXPECT_FLOAT_EQ(grey[0], 1.0f);
    EXPECT_NEAR(grey[1], 0.2f, 1e-6);
    EXPECT_FLOAT_EQ(grey[2], 0.0f);
}

TEST(PluginConverter, RgbFloatsPassUnchangedBothWays) {
    const std::vector<float> host = {-0.5f, 2.5f, 0.25f, 1e-3f, 1.0f, 7.0f};
    // Kind 3 copies samples as they are, keeping values outside 0..1, unlike the clamped grey
    // float mean.
    EXPECT_EQ((ToFile<float, float>(3, host)), host);
    EXPECT_EQ((ToHost<float, float>(3, host)), host);
}

TEST(PluginConverter, ChunksAndBoundsAreChecked) {
    auto converter = MakeConverter(1, true);
    ASSERT_TRUE(converter->Init());
    // For kind 1, a chunk is 1000 pixels of 3 source bytes each, written as three 16-bit samples
    // of 6 bytes, so the destination buffer is 6000 bytes.
    EXPECT_EQ(converter->GetChunkPixels(), 1000u);
    EXPECT_EQ(converter->GetSourceBytesPerPixel(), 3u);
    EXPECT_EQ(converter->GetDestBytesPerPixel(), 6u);
    EXPECT_EQ(converter->GetDestBufferBytes(), 6000u);
    std::vector<uint8_t> row(3000);
    // More pixels than the chunk, none, or a row shorter than asked.
    EXPECT_THROW(converter->LoadSource(row.data(), 3000, 1001), EError);
    EXPECT_THROW(converter->Convert(0), EError);
    // A short row only returns false: 5 bytes cannot hold 2 pixels of 3 bytes. Too many pixels,
    // zero pixels and a null row throw instead.
    EXPECT_FALSE(converter->LoadSource(row.data(), 5, 2));
    EXPECT_THROW(converter->LoadSource(nullptr, 3000, 1), EError);
    // Not initialised: every operation refuses.
    auto fresh = MakeConverter(2, false);
    EXPECT_THROW(fresh->GetChunkPixels(), EError);
    EXPECT_EQ(MakeConverter(0, true), nullptr);
    // The float kind gets a PF header with a scale of -1, which in the PFM format marks
    // little-endian data. The 16-bit kind gets P6 with maxval 65535.
    EXPECT_EQ(MakePnmHeader(6, 5, 4), (SPnmHeader{"PF", 5, 4, -1}));
    EXPECT_EQ(MakePnmHeader(2, 5, 4), (SPnmHeader{"P6", 5, 4, 65535}));
}
