// The encoders behind MP_SavePicture and the direct JPEG and PNG decodes of MP_LoadPicture
// against FreeImage's own writers and reader, fed by a bitmap this test builds itself: the 16-bit PNG written through libpng and the TIFF and JPEG written from
// wrapped pixel memory must give what FreeImage gives for the same pixels: the same samples,
// depth and resolution, and for JPEG the same bytes. The picture is large enough (4.6 MB as
// RGB48) for the huge-page buffers and several row stripes, and has an odd width, so that rows
// carry padding in FreeImage's layout.
#include <FreeImage.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/imaging/DirectWrite.h"
#include "engine/imaging/PictureFile.h"
#include "ImagingTestUtil.h"
#include "tests/common/SamplePhotos.h"

namespace fs = std::filesystem;

namespace {

constexpr int kW = 1101, kH = 700;

struct BitmapDeleter {
    void operator()(FIBITMAP* b) const {
        if (b) FreeImage_Unload(b);
    }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// A photograph-like picture: smooth ramps plus noise, every sample value range used.
std::vector<uint16_t> Picture() {
    std::mt19937 rng(50);
    std::normal_distribution<float> noise(0.0f, 900.0f);
    std::vector<uint16_t> v(size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) {
                const float s = 40.0f * x + 25.0f * y * (c + 1) / 3.0f + noise(rng);
                v[(size_t(y) * kW + x) * 3 + c] = uint16_t(std::clamp(s, 0.0f, 65535.0f));
            }
    return v;
}

// The reference bitmaps, filled sample by sample here: rows bottom-up, FreeImage's byte order.
Bitmap Reference48(const std::vector<uint16_t>& px) {
    Bitmap b(FreeImage_AllocateT(FIT_RGB16, kW, kH));
    for (int y = 0; y < kH; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b.get(), kH - 1 - y));
        for (int x = 0; x < kW; ++x) {
            const uint16_t* s = &px[(size_t(y) * kW + x) * 3];
            row[x] = FIRGB16{s[0], s[1], s[2]};
        }
    }
    return b;
}

Bitmap Reference24(const std::vector<uint16_t>& px) {
    Bitmap b(FreeImage_Allocate(kW, kH, 24));
    for (int y = 0; y < kH; ++y) {
        BYTE* row = FreeImage_GetScanLine(b.get(), kH - 1 - y);
        for (int x = 0; x < kW; ++x) {
            const uint16_t* s = &px[(size_t(y) * kW + x) * 3];
            row[3 * x + FI_RGBA_RED] = BYTE(s[0] >> 8);
            row[3 * x + FI_RGBA_GREEN] = BYTE(s[1] >> 8);
            row[3 * x + FI_RGBA_BLUE] = BYTE(s[2] >> 8);
        }
    }
    return b;
}

// Same type, size and resolution, and the same pixel bytes row by row (padding left out).
void ExpectSameBitmap(FIBITMAP* a, FIBITMAP* b) {
    ASSERT_TRUE(a && b);
    ASSERT_EQ(FreeImage_GetImageType(a), FreeImage_GetImageType(b));
    ASSERT_EQ(FreeImage_GetBPP(a), FreeImage_GetBPP(b));
    ASSERT_EQ(FreeImage_GetWidth(a), FreeImage_GetWidth(b));
    ASSERT_EQ(FreeImage_GetHeight(a), FreeImage_GetHeight(b));
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(a), FreeImage_GetDotsPerMeterX(b));
    EXPECT_EQ(FreeImage_GetDotsPerMeterY(a), FreeImage_GetDotsPerMeterY(b));
    const unsigned line = FreeImage_GetLine(a);
    for (unsigned y = 0; y < FreeImage_GetHeight(a); ++y)
        ASSERT_EQ(std::memcmp(FreeImage_GetScanLine(a, int(y)), FreeImage_GetScanLine(b, int(y)), line), 0) << "row " << y;
}

// The chunk types of a PNG file in order, runs of IDAT as one.
std::vector<std::string> PngChunks(const std::string& bytes, std::string* phys) {
    std::vector<std::string> out;
    size_t at = 8;
    while (at + 8 <= bytes.size()) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        const size_t n = (size_t(p[0]) << 24) | (size_t(p[1]) << 16) | (size_t(p[2]) << 8) | p[3];
        const std::string type = bytes.substr(at + 4, 4);
        if (type == "pHYs" && phys) *phys = bytes.substr(at + 8, n);
        if (out.empty() || type != "IDAT" || out.back() != "IDAT") out.push_back(type);
        at += 12 + n;
    }
    return out;
}

// A bitmap with a comment: what the direct encoders cannot write, so FreeImage's writers keep it.
Bitmap WithComment(Bitmap b) {
    FITAG* tag = FreeImage_CreateTag();
    const char value[] = "result";
    FreeImage_SetTagKey(tag, "Comment");
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagCount(tag, sizeof(value));
    FreeImage_SetTagLength(tag, sizeof(value));
    FreeImage_SetTagValue(tag, value);
    FreeImage_SetMetadata(FIMD_COMMENTS, b.get(), "Comment", tag);
    FreeImage_DeleteTag(tag);
    return b;
}

// A small 24-bit picture (97 x 61, noise over ramps) for the metadata cases.
Bitmap Small24() {
    std::mt19937 rng(97);
    Bitmap b(FreeImage_Allocate(97, 61, 24));
    for (int y = 0; y < 61; ++y) {
        BYTE* row = FreeImage_GetScanLine(b.get(), y);
        for (int x = 0; x < 97 * 3; ++x) row[x] = BYTE((x + 3 * y + int(rng() % 40)) & 0xFF);
    }
    return b;
}

// Attaches a text tag as the result writer does: IPTC without, other models with the terminator.
void SetText(FIBITMAP* b, FREE_IMAGE_MDMODEL model, const char* key, const std::string& value) {
    FITAG* tag = FreeImage_CreateTag();
    const DWORD length = DWORD(value.size() + (model == FIMD_IPTC ? 0 : 1));
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagCount(tag, length);
    FreeImage_SetTagLength(tag, length);
    FreeImage_SetTagValue(tag, value.c_str());
    FreeImage_SetMetadata(model, b, key, tag);
    FreeImage_DeleteTag(tag);
}

class PictureEncoders : public imaging_test::TempFolderTest {
protected:
    PictureEncoders() : TempFolderTest("picture_encoders_test") {}
    std::string Path(const char* name) const { return (dir_ / name).string(); }
};

TEST_F(PictureEncoders, SavedFilesHoldWhatFreeImageWritesForTheSamePixels) {
    const std::vector<uint16_t> px = Picture();
    const Bitmap ref48 = Reference48(px), ref24 = Reference24(px);

    // 16-bit PNG and TIFF: decoded by FreeImage (not the program's loader), the same 16-bit
    // samples and resolution as the reference; and back through MP_LoadPicture unchanged.
    for (const char* name : {"a.png", "a.tif"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(MP_SavePicture(Path(name), px.data(), kW, kH).ok());
        const Bitmap ours(FreeImage_Load(FreeImage_GetFIFFromFilename(name), Path(name).c_str(), 0));
        ExpectSameBitmap(ours.get(), ref48.get());
        MP_Picture back;
        ASSERT_TRUE(MP_LoadPicture(Path(name), back).ok());
        EXPECT_EQ(back.width, kW);
        EXPECT_EQ(back.height, kH);
        EXPECT_TRUE(back.pixels == px);
    }

    // The PNG carries the chunks FreeImage's writer gives such a bitmap: 72 dpi in pHYs
    // (2835 dots per metre, unit metre) and no others.
    std::string phys;
    EXPECT_EQ(PngChunks(imaging_test::ReadAll(dir_ / "a.png"), &phys),
              (std::vector<std::string>{"IHDR", "pHYs", "IDAT", "IEND"}));
    EXPECT_EQ(phys, std::string("\x00\x00\x0b\x13\x00\x00\x0b\x13\x01", 9));

    // JPEG: the same encoder and options as before, so the very same bytes as FreeImage's
    // writer gives for the reference bitmap.
    ASSERT_TRUE(MP_SavePicture(Path("a.jpg"), px.data(), kW, kH).ok());
    ASSERT_TRUE(FreeImage_Save(FIF_JPEG, ref24.get(), Path("ref.jpg").c_str(), 0));
    EXPECT_TRUE(imaging_test::ReadAll(dir_ / "a.jpg") == imaging_test::ReadAll(dir_ / "ref.jpg"));
}

// MP_LoadPicture decodes colour JPEGs with libjpeg itself: the pixels must be FreeImage's decode
// with the default flags (each byte shifted up by 8 bits), for the chroma layouts cameras write
// and for progressive files. A grey JPEG is left to FreeImage and still loads.
TEST_F(PictureEncoders, JpegLoadGivesFreeImagesDecode) {
    const Bitmap ref24 = Reference24(Picture());
    const Bitmap grey(FreeImage_ConvertToGreyscale(ref24.get()));
    struct Case {
        const char* name;
        FIBITMAP* bitmap;
        int flags;
    };
    for (const Case& c : {Case{"420.jpg", ref24.get(), 90},
                          Case{"444.jpg", ref24.get(), 90 | JPEG_SUBSAMPLING_444},
                          Case{"422.jpg", ref24.get(), 75 | JPEG_SUBSAMPLING_422},
                          Case{"progressive.jpg", ref24.get(), 85 | JPEG_PROGRESSIVE},
                          Case{"grey.jpg", grey.get(), 90}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, c.bitmap, Path(c.name).c_str(), c.flags));
        const Bitmap decoded(FreeImage_Load(FIF_JPEG, Path(c.name).c_str(), 0));
        const Bitmap rgb(FreeImage_ConvertTo24Bits(decoded.get()));
        MP_Picture ours;
        const MP_PictureResult r = MP_LoadPicture(Path(c.name), ours);
        ASSERT_TRUE(r.ok()) << r.message;
        ASSERT_EQ(ours.width, kW);
        ASSERT_EQ(ours.height, kH);
        for (int y = 0; y < kH; ++y) {
            const BYTE* s = FreeImage_GetScanLine(rgb.get(), kH - 1 - y);
            const uint16_t* d = &ours.pixels[size_t(y) * kW * 3];
            for (int x = 0; x < kW; ++x, s += 3, d += 3) {
                ASSERT_EQ(d[0], uint16_t(s[FI_RGBA_RED] << 8)) << x << "," << y;
                ASSERT_EQ(d[1], uint16_t(s[FI_RGBA_GREEN] << 8)) << x << "," << y;
                ASSERT_EQ(d[2], uint16_t(s[FI_RGBA_BLUE] << 8)) << x << "," << y;
            }
        }
    }
}

// 16-bit RGB PNGs are decoded by libpng itself as well: the samples as written, for files written
// by FreeImage compressed and stored; interlaced and 8-bit files are left to FreeImage and
// still load (8-bit samples shifted up by 8 bits). A file cut short is refused as before.
TEST_F(PictureEncoders, PngLoadGivesFreeImagesDecode) {
    const std::vector<uint16_t> px = Picture();
    const Bitmap ref48 = Reference48(px), ref24 = Reference24(px);
    struct Case {
        const char* name;
        FIBITMAP* bitmap;
        int flags;
    };
    for (const Case& c : {Case{"fast.png", ref48.get(), PNG_Z_BEST_SPEED}, Case{"stored.png", ref48.get(), PNG_Z_NO_COMPRESSION},
                          Case{"interlaced.png", ref48.get(), PNG_INTERLACED | PNG_Z_BEST_SPEED},
                          Case{"eight.png", ref24.get(), PNG_Z_BEST_SPEED}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, c.bitmap, Path(c.name).c_str(), c.flags));
        MP_Picture ours;
        const MP_PictureResult r = MP_LoadPicture(Path(c.name), ours);
        ASSERT_TRUE(r.ok()) << r.message;
        ASSERT_EQ(ours.width, kW);
        ASSERT_EQ(ours.height, kH);
        if (c.bitmap == ref48.get()) {
            EXPECT_TRUE(ours.pixels == px);
            continue;
        }
        for (size_t i = 0; i < px.size(); ++i) ASSERT_EQ(ours.pixels[i], uint16_t(px[i] & 0xFF00)) << i;
    }
    const std::string bytes = imaging_test::ReadAll(dir_ / "fast.png");
    imaging_test::WriteAll(dir_ / "cut.png", bytes.substr(0, bytes.size() / 2));
    MP_Picture cut;
    EXPECT_EQ(MP_LoadPicture(Path("cut.png"), cut).status, MP_PictureStatus::DecodeFailed);
    EXPECT_TRUE(cut.pixels.empty());
}

// A 16-bit PNG written from a bitmap (the result writer's path) goes to libpng directly when the
// bitmap carries nothing but pixels and resolution: the file must hold what FreeImage's own
// writer gives for the same bitmap and flags, the same chunks (pHYs with the bitmap's resolution)
// and samples. A bitmap with a comment, or an interlaced file, stays with FreeImage's writer and
// still matches it.
TEST_F(PictureEncoders, BitmapPngHoldsWhatFreeImageWrites) {
    const std::vector<uint16_t> px = Picture();
    const Bitmap plain = Reference48(px);
    FreeImage_SetDotsPerMeterX(plain.get(), 11811);  // 300 dpi across, 150 dpi down
    FreeImage_SetDotsPerMeterY(plain.get(), 5906);
    const Bitmap commented = WithComment(Reference48(px));

    struct Case {
        const char* name;
        FIBITMAP* bitmap;
        int flags;
    };
    for (const Case& c : {Case{"default.png", plain.get(), 0}, Case{"fast.png", plain.get(), PNG_Z_BEST_SPEED},
                          Case{"best.png", plain.get(), PNG_Z_BEST_COMPRESSION},
                          Case{"stored.png", plain.get(), PNG_Z_NO_COMPRESSION},
                          Case{"interlaced.png", plain.get(), PNG_Z_DEFAULT_COMPRESSION | PNG_INTERLACED},
                          Case{"comment.png", commented.get(), 0}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MP_SaveBitmap(Path(c.name), c.bitmap, FIF_PNG, c.flags).ok());
        const std::string ref = std::string("ref_") + c.name;
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, c.bitmap, Path(ref.c_str()).c_str(), c.flags));
        std::string ourPhys, refPhys;
        const std::vector<std::string> ours = PngChunks(imaging_test::ReadAll(dir_ / c.name), &ourPhys);
        EXPECT_EQ(ours, PngChunks(imaging_test::ReadAll(dir_ / ref), &refPhys));
        EXPECT_EQ(ourPhys, refPhys);
        const Bitmap back(FreeImage_Load(FIF_PNG, Path(c.name).c_str(), 0));
        const Bitmap refBack(FreeImage_Load(FIF_PNG, Path(ref.c_str()).c_str(), 0));
        ExpectSameBitmap(back.get(), refBack.get());
        ExpectSameBitmap(back.get(), c.bitmap);
    }
}

// JPEGs are encoded by libjpeg directly from the rows: every save must give the bytes FreeImage's
// writer gives for the same bitmap and flags, over the quality levels (numbers and named levels,
// the named ones winning over a number), the four chroma layouts, progressive, optimised and
// baseline files, and the bitmap's resolution in the JFIF header (300 x 150 dpi). A bitmap with a
// comment stays with FreeImage's writer (the comment marker is in both files).
TEST_F(PictureEncoders, JpegSavesAreFreeImagesBytes) {
    const std::vector<uint16_t> px = Picture();
    const Bitmap plain = Reference24(px);
    FreeImage_SetDotsPerMeterX(plain.get(), 11811);
    FreeImage_SetDotsPerMeterY(plain.get(), 5906);
    const Bitmap commented = WithComment(Reference24(px));
    struct Case {
        FIBITMAP* bitmap;
        int flags;
    };
    const Case cases[] = {
        {plain.get(), 0},
        {plain.get(), 1},
        {plain.get(), 10},
        {plain.get(), 50},
        {plain.get(), 90},
        {plain.get(), 100},
        {plain.get(), JPEG_QUALITYSUPERB},
        {plain.get(), JPEG_QUALITYBAD | 90},
        {plain.get(), JPEG_QUALITYNORMAL | JPEG_QUALITYAVERAGE},
        {plain.get(), 85 | JPEG_SUBSAMPLING_411},
        {plain.get(), 85 | JPEG_SUBSAMPLING_420},
        {plain.get(), 85 | JPEG_SUBSAMPLING_422},
        {plain.get(), 85 | JPEG_SUBSAMPLING_444},
        {plain.get(), 85 | JPEG_SUBSAMPLING_422 | JPEG_SUBSAMPLING_444},
        {plain.get(), 80 | JPEG_PROGRESSIVE},
        {plain.get(), 80 | JPEG_OPTIMIZE},
        {plain.get(), 95 | JPEG_PROGRESSIVE | JPEG_OPTIMIZE | JPEG_SUBSAMPLING_444},
        {plain.get(), 70 | JPEG_BASELINE},
        {commented.get(), 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags << (c.bitmap == commented.get() ? " commented" : ""));
        const MP_PictureResult r = MP_SaveBitmap(Path("ours.jpg"), c.bitmap, FIF_JPEG, c.flags);
        ASSERT_TRUE(r.ok()) << r.message;
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, c.bitmap, Path("ref.jpg").c_str(), c.flags));
        const std::string ours = imaging_test::ReadAll(dir_ / "ours.jpg");
        EXPECT_GT(ours.size(), 1000u);
        EXPECT_TRUE(ours == imaging_test::ReadAll(dir_ / "ref.jpg"));
    }
}

// The picture save's JPEG, from a real photograph: without a bitmap hook the rows come from the
// RGB48 buffer, with one from the bitmap the hook saw (its resolution), and a hook that attaches a
// comment sends the bitmap to FreeImage; each file is the bytes FreeImage writes for that bitmap.
TEST_F(PictureEncoders, PictureJpegSavesAreFreeImagesBytes) {
    const std::string photo = quietra_test::SamplePhoto("coffee.png");
    if (photo.empty()) GTEST_SKIP() << "coffee.png not installed";
    MP_Picture pic;
    ASSERT_TRUE(MP_LoadPicture(photo, pic).ok());
    const int w = pic.width, h = pic.height;
    Bitmap ref(FreeImage_Allocate(w, h, 24));
    for (int y = 0; y < h; ++y) {
        BYTE* row = FreeImage_GetScanLine(ref.get(), h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = &pic.pixels[(size_t(y) * w + x) * 3];
            row[3 * x + FI_RGBA_RED] = BYTE(s[0] >> 8);
            row[3 * x + FI_RGBA_GREEN] = BYTE(s[1] >> 8);
            row[3 * x + FI_RGBA_BLUE] = BYTE(s[2] >> 8);
        }
    }
    auto same = [&](const char* name, FIBITMAP* reference) {
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, reference, Path("ref.jpg").c_str(), 0));
        EXPECT_TRUE(imaging_test::ReadAll(dir_ / name) == imaging_test::ReadAll(dir_ / "ref.jpg")) << name;
    };
    ASSERT_TRUE(MP_SavePicture(Path("plain.jpg"), pic.pixels.data(), w, h).ok());
    same("plain.jpg", ref.get());

    MP_PictureSaveOptions hooked;
    hooked.prepareBitmap = [](FIBITMAP* b) { FreeImage_SetDotsPerMeterX(b, 11811); };
    ASSERT_TRUE(MP_SavePicture(Path("hooked.jpg"), pic.pixels.data(), w, h, hooked).ok());
    FreeImage_SetDotsPerMeterX(ref.get(), 11811);
    same("hooked.jpg", ref.get());

    MP_PictureSaveOptions commentHook;
    commentHook.prepareBitmap = [](FIBITMAP* b) {
        FreeImage_SetDotsPerMeterX(b, 11811);
        Bitmap tagged = WithComment(Bitmap(FreeImage_Clone(b)));
        FreeImage_CloneMetadata(b, tagged.get());
    };
    ASSERT_TRUE(MP_SavePicture(Path("comment.jpg"), pic.pixels.data(), w, h, commentHook).ok());
    const Bitmap refComment = WithComment(Bitmap(FreeImage_Clone(ref.get())));
    same("comment.jpg", refComment.get());
    EXPECT_NE(imaging_test::ReadAll(dir_ / "comment.jpg").find("result"), std::string::npos);
}

// The markers an encoder wrote between the file header and its own tables, from hand-made files:
// the JFIF APP0 right after SOI is the header and left out, any other marker kept as it stands;
// not a JPEG, a length beyond the end or no table before the end give false.
TEST(JpegHeaderMarkers, TakesWhatFollowsTheHeaderUpToTheFirstTable) {
    const std::string soi("\xFF\xD8", 2);
    const std::string jfif("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x48\x00\x48\x00\x00", 18);
    const std::string com("\xFF\xFE\x00\x04" "ab", 6);
    const std::string app13("\xFF\xED\x00\x05xyz", 7);
    const std::string app0Other("\xFF\xE0\x00\x07JFXX\x00", 9);
    const std::string dqt("\xFF\xDB\x00\x03\x00", 5);
    const std::string sof("\xFF\xC0\x00\x03\x08", 5);
    struct Case {
        std::string file;
        bool ok;
        std::string markers;
    };
    const Case cases[] = {
        {soi + jfif + com + app13 + dqt, true, com + app13},
        {soi + jfif + dqt, true, ""},
        {soi + app13 + sof, true, app13},                // no JFIF (a baseline file)
        {soi + app0Other + com + dqt, true, app0Other + com},  // an APP0 that is not JFIF is kept
        {soi + jfif + jfif + dqt, true, jfif},           // only the first APP0 is the header
        {soi + jfif + com, false, ""},                   // no table before the end
        {soi + jfif + com.substr(0, 5), false, ""},      // length beyond the end
        {std::string("\x89PNG", 4) + com + dqt, false, ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::string markers = "left over";
        EXPECT_EQ(MP_JpegHeaderMarkers(cases[i].file, markers), cases[i].ok) << i;
        if (cases[i].ok) {
            EXPECT_TRUE(markers == cases[i].markers) << i;
        }
    }
}

// JPEGs of bitmaps carrying metadata go through the direct encoder with FreeImage's markers: each
// save gives the bytes FreeImage's writer gives for the same bitmap and flags. The result files'
// two IPTC tags at default, progressive/optimised/4:4:4 and baseline settings (a baseline file has
// no markers at all), an ICC profile with a comment and an XMP packet, and a bitmap with a
// thumbnail (still written by FreeImage).
TEST_F(PictureEncoders, JpegSavesWithMetadataAreFreeImagesBytes) {
    const Bitmap tagged = Small24();
    SetText(tagged.get(), FIMD_IPTC, "OriginatingProgram", "Quietra");
    SetText(tagged.get(), FIMD_IPTC, "ProgramVersion", "3.1");
    const Bitmap profiled = Small24();
    std::vector<BYTE> icc(300);
    for (size_t i = 0; i < icc.size(); ++i) icc[i] = BYTE(i * 7);
    ASSERT_TRUE(FreeImage_CreateICCProfile(profiled.get(), icc.data(), long(icc.size())));
    SetText(profiled.get(), FIMD_COMMENTS, "Comment", "denoised");
    SetText(profiled.get(), FIMD_XMP, "XMLPacket", "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"></x:xmpmeta>");
    const Bitmap thumbed = Small24();
    SetText(thumbed.get(), FIMD_IPTC, "OriginatingProgram", "Quietra");
    const Bitmap thumb = Small24();
    ASSERT_TRUE(FreeImage_SetThumbnail(thumbed.get(), thumb.get()));
    struct Case {
        FIBITMAP* bitmap;
        int flags;
        std::vector<std::string> inFile, notInFile;
    };
    const Case cases[] = {
        {tagged.get(), 0, {"Photoshop 3.0", "Quietra", "3.1", "JFIF"}, {}},
        {tagged.get(), 95 | JPEG_PROGRESSIVE | JPEG_OPTIMIZE | JPEG_SUBSAMPLING_444, {"Photoshop 3.0", "Quietra"}, {}},
        {tagged.get(), 70 | JPEG_BASELINE, {}, {"Photoshop 3.0", "Quietra", "JFIF"}},
        {profiled.get(), 90, {"ICC_PROFILE", "denoised", "http://ns.adobe.com/xap/1.0/"}, {"Photoshop 3.0"}},
        {thumbed.get(), 90, {"Quietra"}, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "case " << i);
        const MP_PictureResult r = MP_SaveBitmap(Path("ours.jpg"), c.bitmap, FIF_JPEG, c.flags);
        ASSERT_TRUE(r.ok()) << r.message;
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, c.bitmap, Path("ref.jpg").c_str(), c.flags));
        const std::string ours = imaging_test::ReadAll(dir_ / "ours.jpg");
        EXPECT_TRUE(ours == imaging_test::ReadAll(dir_ / "ref.jpg"));
        for (const std::string& text : c.inFile) EXPECT_NE(ours.find(text), std::string::npos) << text;
        for (const std::string& text : c.notInFile) EXPECT_EQ(ours.find(text), std::string::npos) << text;
    }
}

// The direct encoder writes handed-in markers where FreeImage writes its own: encoding the tagged
// bitmap's rows with the markers taken from FreeImage's file gives that file byte for byte, and
// without them it differs (so the markers above cannot have come from FreeImage's writer alone).
TEST(JpegDirectEncoder, WritesHandedInMarkersWhereFreeImageWritesItsOwn) {
    const Bitmap tagged = Small24();
    SetText(tagged.get(), FIMD_IPTC, "OriginatingProgram", "Quietra");
    SetText(tagged.get(), FIMD_COMMENTS, "Comment", "denoised");
    FIMEMORY* memory = FreeImage_OpenMemory();
    ASSERT_TRUE(FreeImage_SaveToMemory(FIF_JPEG, tagged.get(), memory, 85));
    BYTE* data = nullptr;
    DWORD size = 0;
    ASSERT_TRUE(FreeImage_AcquireMemory(memory, &data, &size));
    const std::string reference(reinterpret_cast<const char*>(data), size);
    FreeImage_CloseMemory(memory);

    auto encode = [&](const std::string& markers) {
        MP_JpegSettings settings = MP_JpegSettingsFromFlags(85, FreeImage_GetDotsPerMeterX(tagged.get()),
                                                            FreeImage_GetDotsPerMeterY(tagged.get()));
        settings.markers = markers;
        std::string out;
        std::vector<std::string> messages;
        auto write = [](void* context, const void* bytes, size_t n) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(bytes), n);
            return true;
        };
        auto rows = [](void* context, int32_t y, int32_t count, uint8_t* rgb) {
            FIBITMAP* b = static_cast<FIBITMAP*>(context);
            for (int32_t i = 0; i < count; ++i, rgb += 97 * 3) {
                const BYTE* s = FreeImage_GetScanLine(b, 60 - (y + i));
                for (int x = 0; x < 97; ++x) {
                    rgb[3 * x] = s[3 * x + FI_RGBA_RED];
                    rgb[3 * x + 1] = s[3 * x + FI_RGBA_GREEN];
                    rgb[3 * x + 2] = s[3 * x + FI_RGBA_BLUE];
                }
            }
        };
        EXPECT_TRUE(MP_EncodeJpegRGB24(write, &out, 97, 61, rows, tagged.get(), settings, messages));
        return out;
    };
    std::string markers;
    ASSERT_TRUE(MP_JpegHeaderMarkers(reference, markers));
    EXPECT_NE(markers.find("Photoshop 3.0"), std::string::npos);
    EXPECT_NE(markers.find("denoised"), std::string::npos);
    EXPECT_TRUE(encode(markers) == reference);
    EXPECT_FALSE(encode("") == reference);
}

}  // namespace
