// Damaged headers and files cut short: EXR, BMP and PNM files whose declared lengths do not fit
// the file are refused before their decoder runs; rows missing at the end are damage, never a
// complete picture with black rows.
#include <FreeImage.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/Progress.h"
#include "engine/imaging/PictureFile.h"
#include "engine/imaging/PictureHeader.h"
#include "ImagingTestUtil.h"

namespace fs = std::filesystem;

namespace {

using imaging_test::ReadAll;
using imaging_test::WriteAll;

void PutI32(std::string& bytes, size_t at, int32_t v) { std::memcpy(&bytes[at], &v, 4); }

// Offset of the value of EXR attribute `name` (after its name, type and size).
size_t ExrValue(const std::string& bytes, const std::string& name, const std::string& type) {
    const std::string key = name + std::string(1, '\0') + type + std::string(1, '\0');
    const size_t at = bytes.find(key);
    EXPECT_NE(at, std::string::npos) << name;
    return at == std::string::npos ? 0 : at + key.size() + 4;
}

class PictureHeader : public imaging_test::TempFolderTest {
protected:
    PictureHeader() : TempFolderTest("picture_header_test") {}
    // A small picture of w x h pixels written by the program's own save, as bytes.
    std::string Saved(const char* name, int w, int h) {
        std::vector<uint16_t> px(size_t(w) * h * 3);
        for (size_t i = 0; i < px.size(); ++i) px[i] = uint16_t(i * 977u + 12345u);
        const fs::path p = dir_ / name;
        EXPECT_TRUE(MP_SavePicture(p.string(), px.data(), w, h).ok());
        return ReadAll(p);
    }
    MP_PictureResult Load(const std::string& name, const std::string& bytes, bool accept = false,
                          MP_Picture* out = nullptr) {
        const fs::path p = dir_ / name;
        WriteAll(p, bytes);
        MP_Picture pic;
        MP_PictureLoadOptions options;
        options.acceptDamaged = accept;
        MP_PictureResult r = MP_LoadPicture(p.string(), pic, options);
        if (out) *out = std::move(pic);
        return r;
    }
};

// BMP, 16-bit PPM and TGA cut at any point: never a whole picture. 16 x 48 pixels; the BMP and
// the TGA store 48-byte rows, the PPM 96-byte rows.
TEST_F(PictureHeader, FilesCutShortAreDamagedAndNameTheRowsTheyHold) {
    struct Kind {
        const char* name;
        int rowBytes;
    };
    for (const Kind kind : {Kind{"cut.bmp", 16 * 3}, Kind{"cut.ppm", 16 * 6}, Kind{"cut.tga", 16 * 3}}) {
        SCOPED_TRACE(kind.name);
        const std::string whole = Saved(kind.name, 16, 48);
        // The rows end the BMP and the PPM; the TGA has a trailer after them (its rows start
        // after the 18-byte header and the image id).
        const bool tga = std::string(kind.name) == "cut.tga";
        const size_t data = tga ? 18 + size_t(uint8_t(whole[0])) : whole.size() - size_t(48) * kind.rowBytes;
        const size_t end = data + size_t(48) * kind.rowBytes;
        ASSERT_LE(end, whole.size());
        ASSERT_TRUE(Load(kind.name, whole).ok());
        // Cut inside the header's row data: just after the header, after 3 rows and a half,
        // one byte short of the end.
        struct Cut {
            size_t size;
            int rows;
        } cuts[] = {{data, 0}, {data + 3 * kind.rowBytes + kind.rowBytes / 2, 3}, {end - 1, 47}};
        for (const Cut& cut : cuts) {
            SCOPED_TRACE(cut.size);
            MP_PictureResult r = Load(kind.name, whole.substr(0, cut.size));
            EXPECT_EQ(r.status, MP_PictureStatus::Damaged) << r.message;
            EXPECT_NE(r.message.find("ends after " + std::to_string(cut.rows) + " of 48 rows"), std::string::npos)
                << r.message;
            // A caller that keeps partial pictures gets the picture and the named damage.
            MP_Picture pic;
            ASSERT_TRUE(Load(kind.name, whole.substr(0, cut.size), true, &pic).ok());
            EXPECT_EQ(pic.width, 16);
            EXPECT_EQ(pic.height, 48);
            ASSERT_FALSE(pic.messages.empty());
            EXPECT_NE(pic.messages.front().find("of 48 rows"), std::string::npos);
        }
    }
}

// Sizes of 0 or below, signs and other text in a header are errors, never a picture of another
// size; damage is refused even when the caller accepts partial pictures.
TEST_F(PictureHeader, ImpossiblePnmAndBmpHeadersAreErrors) {
    const std::string pixels(5 * 5 * 3, '\x40');
    struct Case {
        const char* what;
        std::string bytes;
        const char* named;  // text the message must hold
    } cases[] = {
        {"negative size", "P6\n-5 -5\n255\n" + pixels, "'-5'"},
        {"zero width", "P6\n0 5\n255\n" + pixels, "width of '0'"},
        {"zero height", "P5\n5 0\n255\n" + pixels, "height of '0'"},
        {"plus sign", "P6\n+5 5\n255\n" + pixels, "'+5'"},
        {"maximum 0", "P6\n5 5\n0\n" + pixels, "maximum value"},
        {"maximum 70000", "P6\n5 5\n70000\n" + pixels, "maximum value"},
        {"text instead of size", "P6\nfive 5\n255\n" + pixels, "'five'"},
        {"header only", "P6\n5 5\n", "maximum value"},
        {"negative PFM", "PF\n-5 5\n-1.0\n" + std::string(5 * 5 * 12, '\0'), "'-5'"},
        {"PFM scale 0", "PF\n5 5\n0\n" + std::string(5 * 5 * 12, '\0'), "scale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool accept : {false, true}) {
            MP_PictureResult r = Load(std::string(c.bytes.substr(0, 2) == "PF" ? "x.pfm" : "x.ppm"), c.bytes, accept);
            EXPECT_FALSE(r.ok());
            EXPECT_EQ(r.status, MP_PictureStatus::Damaged) << r.message;
            EXPECT_NE(r.message.find(c.named), std::string::npos) << r.message;
        }
        int32_t w = -1, h = -1;
        const fs::path p = dir_ / "x.ppm";
        EXPECT_FALSE(MP_ReadPictureSize(p.string(), &w, &h).ok());
    }
    // A BMP whose width or height is 0.
    const std::string bmp = Saved("a.bmp", 4, 4);
    for (size_t field : {size_t(18), size_t(22)}) {
        std::string bad = bmp;
        PutI32(bad, field, 0);
        MP_PictureResult r = Load("bad.bmp", bad, true);
        EXPECT_EQ(r.status, MP_PictureStatus::Damaged) << r.message;
        EXPECT_NE(r.message.find("declares"), std::string::npos) << r.message;
    }
    // A PSD cut anywhere in its pixels, and one that declares a height of 0.
    const std::string psd = Saved("a.psd", 4, 4);
    for (size_t cut : {psd.size() - 1, psd.size() - 40}) {  // 96 bytes of pixels: 3 planes of 4 x 4 x 16 bits
        MP_PictureResult r = Load("cut.psd", psd.substr(0, cut), false);
        EXPECT_EQ(r.status, MP_PictureStatus::Damaged) << r.message;
        EXPECT_NE(r.message.find("bytes of pixels"), std::string::npos) << r.message;
    }
    std::string flat = psd;
    std::memset(&flat[14], 0, 4);
    EXPECT_EQ(Load("flat.psd", flat, true).status, MP_PictureStatus::Damaged);
    ASSERT_TRUE(Load("whole.psd", psd).ok());
    // A top-down BMP (negative height) is a sound picture of 4 rows.
    std::string topDown = bmp;
    PutI32(topDown, 22, -4);
    MP_Picture pic;
    ASSERT_TRUE(Load("top.bmp", topDown, false, &pic).ok());
    EXPECT_EQ(pic.height, 4);
}

// A damaged EXR header is refused by the header check itself, before the decoder could ask for
// the memory an attribute declares.
TEST_F(PictureHeader, DamagedExrHeadersAreRefusedBeforeDecoding) {
    const int w = 8, h = 6;
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGBF, w, h);
    ASSERT_NE(bmp, nullptr);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bmp, y));
        for (int x = 0; x < w; ++x) row[x] = FIRGBF{0.1f * x, 0.2f * y, 0.5f};
    }
    const fs::path source = dir_ / "whole.exr";
    const bool saved = FreeImage_Save(FIF_EXR, bmp, source.c_str(), EXR_NONE);
    FreeImage_Unload(bmp);
    ASSERT_TRUE(saved) << "this FreeImage cannot write EXR";
    const std::string whole = ReadAll(source);
    ASSERT_TRUE(Load("ok.exr", whole).ok());

    const size_t window = ExrValue(whole, "dataWindow", "box2i");
    const size_t channels = ExrValue(whole, "channels", "chlist");
    ASSERT_GT(window, 0u);
    ASSERT_GT(channels, 0u);
    struct Case {
        const char* what;
        std::string bytes;
        MP_PictureStatus status;
        const char* named;
    };
    std::vector<Case> cases;
    std::string b = whole;
    PutI32(b, channels - 4, 850 * 1000 * 1000);  // an attribute of 850 MB in a file of 1 KB
    cases.push_back({"attribute longer than the file", b, MP_PictureStatus::Damaged, "more than the file holds"});
    b = whole;
    PutI32(b, channels - 4, -1);
    cases.push_back({"negative attribute length", b, MP_PictureStatus::Damaged, "more than the file holds"});
    b = whole;
    PutI32(b, window + 8, -3);  // xMax below xMin
    cases.push_back({"negative width", b, MP_PictureStatus::Damaged, "data window"});
    b = whole;
    PutI32(b, window + 12, 99999);  // 100000 rows: above the side limit
    cases.push_back({"too many rows", b, MP_PictureStatus::TooLarge, "100000"});
    b = whole;
    b[whole.find("dataWindow")] = 'X';
    cases.push_back({"no data window", b, MP_PictureStatus::Damaged, "no data window"});
    cases.push_back({"cut inside the header", whole.substr(0, window), MP_PictureStatus::Damaged, "EXR"});
    // The attributes are stored in name order; the header ends with a 0 after the last one.
    const size_t headerEnd = ExrValue(whole, "screenWindowWidth", "float") + 4 + 1;
    ASSERT_EQ(whole[headerEnd - 1], '\0');
    cases.push_back({"cut in the block table", whole.substr(0, headerEnd + 4), MP_PictureStatus::Damaged, "table"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MP_PictureResult r = Load("bad.exr", c.bytes);
        EXPECT_EQ(r.status, c.status) << r.message;
        EXPECT_NE(r.message.find(c.named), std::string::npos) << r.message;
        // The size query reads the same header.
        if (std::string(c.named) != "table") {
            int32_t rw = 0, rh = 0;
            EXPECT_FALSE(MP_ReadPictureSize((dir_ / "bad.exr").string(), &rw, &rh).ok());
        }
    }
}

}  // namespace

namespace {

// Records every progress report; raises the engine's stop flag at report `stopAt` (0: never).
struct RecordingSink : IProgressSink {
    std::vector<float> fractions;
    size_t stopAt = 0;
    int32_t SetCalculationProgress(int32_t, float fraction) override {
        fractions.push_back(fraction);
        if (stopAt && fractions.size() == stopAt) MP_UI_SetAbort(1);
        return 0;
    }
};

}  // namespace

// A large but legal picture takes its time: the load reports how far it has read and ends as
// stopped, with nothing handed on, when the engine's stop flag rises meanwhile. 600 x 400 pixels
// of noise in a 16-bit PNG stand in for it.
TEST_F(PictureHeader, LoadReportsProgressAndStopsOnTheStopFlag) {
    const int w = 600, h = 400;
    std::vector<uint16_t> px(size_t(w) * h * 3);
    uint32_t s = 7;
    for (auto& v : px) v = uint16_t((s = s * 1664525u + 1013904223u) >> 16);
    const fs::path p = dir_ / "big.png";
    ASSERT_TRUE(MP_SavePicture(p.string(), px.data(), w, h).ok());
    RecordingSink sink;
    MP_SetProgressSink(&sink);
    MP_SetProgressChannel(1, 0.0f, 1.0f);
    MP_UI_SetAbort(0);
    MP_Picture pic;
    const MP_PictureResult whole = MP_LoadPicture(p.string(), pic);
    EXPECT_TRUE(whole.ok()) << whole.message;
    EXPECT_EQ(pic.pixels, px);
    ASSERT_GE(sink.fractions.size(), 10u);  // about every 1 % of the file
    EXPECT_TRUE(std::is_sorted(sink.fractions.begin(), sink.fractions.end()));
    EXPECT_GE(sink.fractions.front(), 0.0f);
    EXPECT_FLOAT_EQ(sink.fractions.back(), 1.0f);

    sink.fractions.clear();
    sink.stopAt = 3;
    MP_Picture stopped;
    const MP_PictureResult r = MP_LoadPicture(p.string(), stopped);
    EXPECT_EQ(r.status, MP_PictureStatus::Stopped) << r.message;
    EXPECT_TRUE(stopped.pixels.empty());
    EXPECT_LT(sink.fractions.back(), 0.5f);  // the decoder read no further than the stop

    // A flag left raised by an earlier run does not stop the next load.
    MP_Picture again;
    EXPECT_TRUE(MP_LoadPicture(p.string(), again).ok());
    MP_UI_SetAbort(0);
    MP_SetProgressSink(nullptr);
}
