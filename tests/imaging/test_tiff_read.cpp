// MP_LoadPicture decodes the common TIFF layouts with libtiff itself. Files are written here with
// libtiff from known samples, so the expected picture follows from the samples alone (16-bit as
// stored, 8-bit shifted up by 8 bits, grey in all three channels); FreeImage's own decode of each
// file must say the same, which is what the load gave before. The picture is 97 x 61, so strips
// of 7 rows and tiles of 16 x 16 end short at the right and bottom. Layouts left to FreeImage
// (planes, white as 0, an alpha sample, floats, bottom-up rows) must still load as FreeImage
// decodes them. Compressed files are decoded on one thread and on the task pool.
#include <FreeImage.h>
#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ImagingTestUtil.h"
#include "engine/imaging/PictureFile.h"

namespace {

constexpr int kW = 97, kH = 61;

struct Layout {
    const char* name;
    int bits = 16;
    int samples = 3;
    uint16_t compression = COMPRESSION_NONE;
    uint32_t rowsPerStrip = 0;  // 0: one strip
    uint32_t tile = 0;          // tile side; 0: strips
    uint16_t photometric = 0;   // 0: RGB for three samples, black as 0 for one
    uint16_t planar = PLANARCONFIG_CONTIG;
    uint16_t orientation = ORIENTATION_TOPLEFT;
    bool alpha = false;
    uint16_t predictor = 1;
};

// The file's samples, row by row, interleaved (planar files take the planes from them).
std::vector<uint16_t> Samples(const Layout& l) {
    std::mt19937 rng(uint32_t(l.bits * 10 + l.samples));
    const int spp = l.samples + (l.alpha ? 1 : 0);
    std::vector<uint16_t> v(size_t(kW) * kH * size_t(spp));
    for (size_t i = 0; i < v.size(); ++i) {
        // A ramp with noise: LZW and Deflate find something to compress, every value range used.
        const uint32_t ramp = uint32_t((i / size_t(spp)) % kW) * 600 + uint32_t(rng() % 4000);
        v[i] = uint16_t(l.bits == 16 ? ramp % 65536 : ramp % 256);
    }
    if (l.alpha)
        for (size_t i = size_t(spp) - 1; i < v.size(); i += size_t(spp)) v[i] = l.bits == 16 ? 65535 : 255;
    return v;
}

bool WriteTiff(const std::string& path, const Layout& l, const std::vector<uint16_t>& s) {
    std::unique_ptr<TIFF, void (*)(TIFF*)> t(TIFFOpen(path.c_str(), "w"), TIFFClose);
    if (!t) return false;
    const int spp = l.samples + (l.alpha ? 1 : 0);
    TIFF* f = t.get();
    TIFFSetField(f, TIFFTAG_IMAGEWIDTH, uint32_t(kW));
    TIFFSetField(f, TIFFTAG_IMAGELENGTH, uint32_t(kH));
    TIFFSetField(f, TIFFTAG_BITSPERSAMPLE, uint16_t(l.bits));
    TIFFSetField(f, TIFFTAG_SAMPLESPERPIXEL, uint16_t(spp));
    TIFFSetField(f, TIFFTAG_PHOTOMETRIC,
                 l.photometric ? l.photometric : l.samples == 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
    TIFFSetField(f, TIFFTAG_PLANARCONFIG, l.planar);
    TIFFSetField(f, TIFFTAG_COMPRESSION, l.compression);
    if (l.predictor != 1) TIFFSetField(f, TIFFTAG_PREDICTOR, l.predictor);
    TIFFSetField(f, TIFFTAG_ORIENTATION, l.orientation);
    if (l.alpha) {
        const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(f, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
    }
    const size_t bytes = size_t(l.bits / 8);
    // One plane's (or the interleaved) samples of a rectangle, packed, rows of `rw` pixels.
    auto pack = [&](uint32_t x0, uint32_t y0, uint32_t rw, uint32_t rh, int plane, std::vector<uint8_t>& out) {
        const int per = l.planar == PLANARCONFIG_CONTIG ? spp : 1;
        out.assign(size_t(rw) * rh * size_t(per) * bytes, 0);
        for (uint32_t y = 0; y < rh && y0 + y < uint32_t(kH); ++y)
            for (uint32_t x = 0; x < rw && x0 + x < uint32_t(kW); ++x)
                for (int c = 0; c < per; ++c) {
                    const uint16_t v = s[(size_t(y0 + y) * kW + x0 + x) * size_t(spp) + size_t(per == 1 ? plane : c)];
                    const size_t at = ((size_t(y) * rw + x) * size_t(per) + size_t(c)) * bytes;
                    if (bytes == 2) std::memcpy(&out[at], &v, 2);
                    else out[at] = uint8_t(v);
                }
    };
    const int planes = l.planar == PLANARCONFIG_CONTIG ? 1 : spp;
    std::vector<uint8_t> buf;
    if (l.tile) {
        TIFFSetField(f, TIFFTAG_TILEWIDTH, l.tile);
        TIFFSetField(f, TIFFTAG_TILELENGTH, l.tile);
        for (int p = 0; p < planes; ++p)
            for (uint32_t y = 0; y < uint32_t(kH); y += l.tile)
                for (uint32_t x = 0; x < uint32_t(kW); x += l.tile) {
                    pack(x, y, l.tile, l.tile, p, buf);
                    if (TIFFWriteTile(f, buf.data(), x, y, 0, uint16_t(p)) < 0) return false;
                }
        return true;
    }
    const uint32_t rps = l.rowsPerStrip ? l.rowsPerStrip : uint32_t(kH);
    TIFFSetField(f, TIFFTAG_ROWSPERSTRIP, rps);
    for (int p = 0; p < planes; ++p)
        for (uint32_t y = 0; y < uint32_t(kH); y += rps) {
            const uint32_t rows = std::min(rps, uint32_t(kH) - y);
            pack(0, y, kW, rows, p, buf);
            if (TIFFWriteEncodedStrip(f, TIFFComputeStrip(f, y, uint16_t(p)), buf.data(), tmsize_t(buf.size())) < 0)
                return false;
        }
    return true;
}

// The RGB48 picture of the samples: 8-bit samples shifted up by 8 bits, grey in all channels.
std::vector<uint16_t> Expected(const Layout& l, const std::vector<uint16_t>& s) {
    const int spp = l.samples + (l.alpha ? 1 : 0);
    std::vector<uint16_t> out(size_t(kW) * kH * 3);
    for (size_t p = 0; p < size_t(kW) * kH; ++p)
        for (int c = 0; c < 3; ++c) {
            const uint16_t v = s[p * size_t(spp) + size_t(l.samples == 3 ? c : 0)];
            out[p * 3 + size_t(c)] = l.bits == 16 ? v : uint16_t(v << 8);
        }
    return out;
}

// FreeImage's decode of the file as RGB48, as the load converted it before (16-bit types through
// FreeImage's RGB16 conversion, 8-bit ones through 24 bits, shifted up by 8 bits).
std::vector<uint16_t> FreeImageDecode(const std::string& path) {
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, path.c_str(), 0);
    if (!b) return {};
    const bool deep = FreeImage_GetImageType(b) != FIT_BITMAP;
    FIBITMAP* c = deep ? FreeImage_ConvertToRGB16(b) : FreeImage_ConvertTo24Bits(b);
    std::vector<uint16_t> out(size_t(kW) * kH * 3);
    for (int y = 0; y < kH && c; ++y) {
        const BYTE* row = FreeImage_GetScanLine(c, kH - 1 - y);
        for (int x = 0; x < kW; ++x) {
            uint16_t* d = &out[(size_t(y) * kW + size_t(x)) * 3];
            if (deep) {
                const auto* p = reinterpret_cast<const FIRGB16*>(row) + x;
                d[0] = p->red, d[1] = p->green, d[2] = p->blue;
            } else {
                const BYTE* p = row + 3 * x;
                d[0] = uint16_t(p[FI_RGBA_RED] << 8), d[1] = uint16_t(p[FI_RGBA_GREEN] << 8),
                d[2] = uint16_t(p[FI_RGBA_BLUE] << 8);
            }
        }
    }
    if (c) FreeImage_Unload(c);
    FreeImage_Unload(b);
    return out;
}

class TiffRead : public imaging_test::TempFolderTest {
protected:
    TiffRead() : TempFolderTest("tiff_read_test") {}
};

TEST_F(TiffRead, CommonLayoutsGiveTheSamplesAndFreeImagesDecode) {
    const Layout layouts[] = {
        {"rgb16.tif"},
        {"rgb8.tif", 8},
        {"grey16.tif", 16, 1},
        {"grey8.tif", 8, 1},
        {"rgb16-lzw-strips.tif", 16, 3, COMPRESSION_LZW, 7},
        {"rgb8-lzw-predictor.tif", 8, 3, COMPRESSION_LZW, 7, 0, 0, PLANARCONFIG_CONTIG, ORIENTATION_TOPLEFT, false, 2},
        {"rgb16-deflate-tiles.tif", 16, 3, COMPRESSION_ADOBE_DEFLATE, 0, 16},
        {"grey16-deflate-predictor.tif", 16, 1, COMPRESSION_ADOBE_DEFLATE, 5, 0, 0, PLANARCONFIG_CONTIG,
         ORIENTATION_TOPLEFT, false, 2},
        {"grey8-lzw-tiles.tif", 8, 1, COMPRESSION_LZW, 0, 32},
        {"rgb8-packbits-row-strips.tif", 8, 3, COMPRESSION_PACKBITS, 1},
        {"rgb8-none-tiles.tif", 8, 3, COMPRESSION_NONE, 0, 16},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        const std::string path = (dir_ / l.name).string();
        const std::vector<uint16_t> samples = Samples(l);
        ASSERT_TRUE(WriteTiff(path, l, samples));
        const std::vector<uint16_t> expected = Expected(l, samples);
        EXPECT_TRUE(FreeImageDecode(path) == expected);
        // One thread decodes block after block; more decode compressed blocks on the task pool.
        for (int threads : {1, 3, 8}) {
            SCOPED_TRACE(threads);
            imaging_test::WithThreads(threads, [&] {
                MP_Picture ours;
                const MP_PictureResult r = MP_LoadPicture(path, ours);
                ASSERT_TRUE(r.ok()) << r.message;
                ASSERT_EQ(ours.width, kW);
                ASSERT_EQ(ours.height, kH);
                EXPECT_TRUE(ours.messages.empty());
                EXPECT_TRUE(ours.pixels == expected);
            });
        }
    }
}

TEST_F(TiffRead, OtherLayoutsStillLoadAsFreeImageDecodesThem) {
    const Layout layouts[] = {
        {"planar.tif", 16, 3, COMPRESSION_NONE, 9, 0, 0, PLANARCONFIG_SEPARATE},
        {"white-is-zero.tif", 8, 1, COMPRESSION_NONE, 0, 0, PHOTOMETRIC_MINISWHITE},
        {"alpha.tif", 16, 3, COMPRESSION_LZW, 0, 0, 0, PLANARCONFIG_CONTIG, ORIENTATION_TOPLEFT, true},
        {"bottom-up.tif", 8, 3, COMPRESSION_NONE, 0, 0, 0, PLANARCONFIG_CONTIG, ORIENTATION_BOTLEFT},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        const std::string path = (dir_ / l.name).string();
        ASSERT_TRUE(WriteTiff(path, l, Samples(l)));
        const std::vector<uint16_t> reference = FreeImageDecode(path);
        ASSERT_FALSE(reference.empty());
        MP_Picture ours;
        const MP_PictureResult r = MP_LoadPicture(path, ours);
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_TRUE(ours.pixels == reference);
    }
}

// The task pool's decode: several workers, each with its own libtiff handle, decode the strips and
// tiles of one file at once (for the thread sanitizer's run as well as for the bytes).
TEST_F(TiffRead, CompressedBlocksOnEightThreadsGiveTheSamples) {
    const Layout layouts[] = {
        {"lzw-one-row-strips.tif", 16, 3, COMPRESSION_LZW, 1},
        {"deflate-tiles.tif", 8, 1, COMPRESSION_ADOBE_DEFLATE, 0, 16},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        const std::string path = (dir_ / l.name).string();
        const std::vector<uint16_t> samples = Samples(l);
        ASSERT_TRUE(WriteTiff(path, l, samples));
        imaging_test::WithThreads(8, [&] {
            for (int round = 0; round < 3; ++round) {
                MP_Picture ours;
                ASSERT_TRUE(MP_LoadPicture(path, ours).ok());
                EXPECT_TRUE(ours.pixels == Expected(l, samples));
            }
        });
    }
}

// Compressed data broken inside a strip: libtiff reports an error while decoding the pixels.
// FreeImage handed on a picture with made-up rows as if nothing had happened; the load now
// refuses it as damaged, naming libtiff's complaint, and gives it only to a caller that accepts
// damaged pictures (the rows FreeImage makes of it, with the complaint among the messages).
TEST_F(TiffRead, BrokenStripIsDamaged) {
    const Layout l{"broken.tif", 16, 3, COMPRESSION_LZW, 7};
    const std::string path = (dir_ / l.name).string();
    ASSERT_TRUE(WriteTiff(path, l, Samples(l)));
    std::string bytes = imaging_test::ReadAll(path);
    // libtiff writes the strips after the 8-byte header and the directory at the end.
    std::fill(bytes.begin() + 108, bytes.begin() + std::ptrdiff_t(bytes.size() / 2), '\x00');
    imaging_test::WriteAll(path, bytes);

    for (int threads : {1, 8}) {
        imaging_test::WithThreads(threads, [&] {
            MP_Picture refused;
            const MP_PictureResult r = MP_LoadPicture(path, refused);
            EXPECT_EQ(r.status, MP_PictureStatus::Damaged) << threads << " threads";
            EXPECT_NE(r.message.find("LZWDecode"), std::string::npos) << r.message;
            EXPECT_TRUE(refused.pixels.empty());
        });
    }

    MP_PictureLoadOptions accept;
    accept.acceptDamaged = true;
    MP_Picture taken;
    const MP_PictureResult a = MP_LoadPicture(path, taken, accept);
    ASSERT_TRUE(a.ok()) << a.message;
    EXPECT_EQ(taken.width, kW);
    EXPECT_EQ(taken.height, kH);
    EXPECT_FALSE(taken.messages.empty());
    EXPECT_TRUE(taken.pixels == FreeImageDecode(path));
}

}  // namespace
