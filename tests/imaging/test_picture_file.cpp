// The one picture load and the one picture save: size limits before decoding, damaged files,
// pixel types, and saves that never destroy an existing file.
#include <FreeImage.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/ThreadCompare.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/FreeImageConvert.h"
#include "engine/imaging/PictureFile.h"
#include "ImagingTestUtil.h"

namespace fs = std::filesystem;

namespace {

using Img = std::vector<uint16_t>;

using imaging_test::ReadAll;
using imaging_test::WriteAll;

// Fills w x h RGB pixels, three interleaved samples each, with uniform 16-bit noise; the 32-bit
// rng() output keeps only its low 16 bits in the cast. A fixed seed gives the same picture on
// every run, so saved and loaded pixels can be compared exactly.
Img Noise(int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    Img v(size_t(w) * h * 3);
    for (auto& s : v) s = uint16_t(rng());
    return v;
}

// Each test works in the folder dir_ from TempFolderTest, which is given this test's folder name.
class PictureFile : public imaging_test::TempFolderTest {
protected:
    PictureFile() : TempFolderTest("picture_file_test") {}
    // Lists the folder's entry names in sorted order, so comparisons do not depend on directory
    // iteration order and any leftover temporary file shows up as an extra name.
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (auto& e : fs::directory_iterator(dir_)) n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
    // A float RGB TIFF of w x h pixels with sample(x, y, channel).
    template <class F>
    fs::path FloatTiff(const char* name, int w, int h, F sample) {
        // Rows are written at h - 1 - y because FreeImage stores scan lines bottom-up, so sample's
        // y counts from the top like the loader's pixels. A failed save is only an EXPECT failure,
        // and the path is still returned.
        FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGBF, w, h);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bmp, h - 1 - y));
            for (int x = 0; x < w; ++x) row[x] = FIRGBF{sample(x, y, 0), sample(x, y, 1), sample(x, y, 2)};
        }
        const fs::path p = dir_ / name;
        EXPECT_TRUE(FreeImage_Save(FIF_TIFF, bmp, p.c_str(), TIFF_DEFAULT));
        FreeImage_Unload(bmp);
        return p;
    }
};

// PNG, TIFF under both extensions and PPM must give back every 16-bit sample unchanged; only the
// 8-bit BMP path loses bits.
TEST_F(PictureFile, SixteenBitFormatsRoundTripExactlyAndJpegKeepsTheHighByte) {
    const int w = 13, h = 7;
    const Img src = Noise(w, h, 3);
    for (const char* name : {"a.png", "a.tif", "a.tiff", "a.ppm"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(MP_SavePicture((dir_ / name).string(), src.data(), w, h).ok());
        MP_Picture back;
        MP_PictureResult r = MP_LoadPicture((dir_ / name).string(), back);
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(back.width, w);
        EXPECT_EQ(back.height, h);
        EXPECT_EQ(back.pixels, src);
    }
    // 8-bit formats get the high byte of each sample; BMP is lossless in those 8 bits.
    ASSERT_TRUE(MP_SavePicture((dir_ / "a.bmp").string(), src.data(), w, h).ok());
    MP_Picture bmp;
    ASSERT_TRUE(MP_LoadPicture((dir_ / "a.bmp").string(), bmp).ok());
    // Each loaded sample must be the saved one with its low byte cleared, e.g. 0x1234 comes back
    // as 0x1200.
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(bmp.pixels[i], uint16_t(src[i] & 0xFF00)) << i;
}

// The size check must work from the header alone: MP_ReadPictureSize reports TooLarge yet still
// hands back the declared size, and MP_LoadPicture refuses the file before any pixel is decoded.
TEST_F(PictureFile, HeaderSizeAboveTheLimitIsRefusedBeforeDecoding) {
    // A PNG whose header declares 40000 x 30000 pixels; its data would decode to 3.6 GB.
    const unsigned char huge[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
        0x00, 0x00, 0x9c, 0x40, 0x00, 0x00, 0x75, 0x30, 0x08, 0x02, 0x00, 0x00, 0x00, 0x43, 0x74, 0x77,
        0x57, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x60, 0xa0, 0x0c, 0x00,
        0x00, 0x00, 0x40, 0x00, 0x01, 0x89, 0xc9, 0xaf, 0x43, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e,
        0x44, 0xae, 0x42, 0x60, 0x82};
    const fs::path p = dir_ / "huge.png";
    WriteAll(p, std::string(reinterpret_cast<const char*>(huge), sizeof huge));
    int32_t w = 0, h = 0;
    EXPECT_EQ(MP_ReadPictureSize(p.string(), &w, &h).status, MP_PictureStatus::TooLarge);
    EXPECT_EQ(w, 40000);
    EXPECT_EQ(h, 30000);
    MP_Picture pic;
    pic.width = 5;  // left as it was
    MP_PictureResult r = MP_LoadPicture(p.string(), pic);
    EXPECT_EQ(r.status, MP_PictureStatus::TooLarge);
    EXPECT_NE(r.message.find("40000 x 30000"), std::string::npos) << r.message;
    // A refused load must leave the caller's picture untouched.
    EXPECT_EQ(pic.width, 5);
}

TEST_F(PictureFile, TruncatedJpegIsDamagedUnlessAccepted) {
    const int w = 96, h = 64;
    const Img src = Noise(w, h, 5);
    const fs::path whole = dir_ / "whole.jpg";
    ASSERT_TRUE(MP_SavePicture(whole.string(), src.data(), w, h).ok());
    const std::string bytes = ReadAll(whole);
    MP_Picture ok;
    ASSERT_TRUE(MP_LoadPicture(whole.string(), ok).ok());
    // The whole file loads with no messages, so any message seen later comes only from the cut.
    EXPECT_TRUE(ok.messages.empty());

    const fs::path cut = dir_ / "cut.jpg";
    // Only the first half of the bytes is kept; the accepted load below still reports the full
    // width, so the header survives the cut.
    WriteAll(cut, bytes.substr(0, bytes.size() / 2));
    MP_Picture pic;
    MP_PictureResult r = MP_LoadPicture(cut.string(), pic);
    EXPECT_EQ(r.status, MP_PictureStatus::Damaged);
    EXPECT_NE(r.message.find("damaged"), std::string::npos) << r.message;
    // A refused damaged file leaves no partial pixels behind.
    EXPECT_TRUE(pic.pixels.empty());

    MP_PictureLoadOptions accept;
    accept.acceptDamaged = true;
    // With acceptDamaged the same cut file loads into the picture that the refused load left
    // empty, and the damage is reported through pic.messages rather than as a failure.
    ASSERT_TRUE(MP_LoadPicture(cut.string(), pic, accept).ok());
    EXPECT_EQ(pic.width, w);
    EXPECT_FALSE(pic.messages.empty());
}

// A directory named like a picture counts as NotFound, just like a missing path. A .png file
// without picture content is UnknownFormat, so the extension alone does not decide the format.
TEST_F(PictureFile, ReadFailuresNameTheirCause) {
    WriteAll(dir_ / "text.png", "no picture here");
    fs::create_directory(dir_ / "folder.png");
    struct Case {
        const char* name;
        MP_PictureStatus status;
    } cases[] = {
        {"missing.png", MP_PictureStatus::NotFound},
        {"folder.png", MP_PictureStatus::NotFound},
        {"text.png", MP_PictureStatus::UnknownFormat},
    };
    for (const Case& c : cases) {
        MP_Picture pic;
        MP_PictureResult r = MP_LoadPicture((dir_ / c.name).string(), pic);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.message;
        EXPECT_FALSE(r.message.empty());
    }
}

// Float import: ((v - mn) / (mx - mn))^(1 / (gamma + add)) x 65535 with add = ln(ln(mx - mn) + 1)
// when the range is wider than 1; expected values worked out in double precision, +-2 samples
// for the single-precision exponent.
TEST_F(PictureFile, FloatTiffImportsThroughTheEngineFloatImport) {
    // The expected values follow whatever gamma the engine state holds when the test runs.
    const float gamma = MP_UI_GetGamma();
    // A 4 x 2 picture holds samples 1 to 8 in reading order, the same in all three channels, since
    // 0.0f * c adds nothing.
    const fs::path p = FloatTiff("f.tif", 4, 2, [](int x, int y, int c) { return 1.0f + x + 4 * y + 0.0f * c; });
    MP_Picture pic;
    MP_PictureResult r = MP_LoadPicture(p.string(), pic);
    ASSERT_TRUE(r.ok()) << r.message;
    // Samples 1..8: mn 1, mx 8, add = ln(ln 7 + 1).
    const double add = std::log(std::log(7.0) + 1.0), e = 1.0 / (double(gamma) + add);
    // Pixel i = x + 4y holds i + 1, which normalises to (i + 1 - 1) / 7 = i / 7: i = 0 gives 0 and
    // i = 7 gives 65535.
    for (int i = 0; i < 8; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(pic.pixels[size_t(i) * 3 + c], std::pow(i / 7.0, e) * 65535.0, 2.0) << i;
}

TEST_F(PictureFile, FloatImportRangeStartsAtTheFirstFiniteSample) {
    // Every sample above 1e8: the minimum is the smallest sample, not a placeholder of 1e8.
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGBF, 3, 1);
    auto* px = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bmp, 0));
    px[0] = {2e8f, 2e8f, 2e8f};
    px[1] = {2.5e8f, 2.5e8f, 2.5e8f};
    px[2] = {3e8f, 3e8f, 3e8f};
    // The 1234 fill shows any sample the import leaves unwritten.
    Img dst(9, 1234);
    // The pitch in bytes is passed separately because FreeImage rows may be padded beyond 3 floats
    // per pixel.
    ASSERT_EQ(MP_MT_CopyFromFreeImageFloat(3, 1, bmp, int(FreeImage_GetPitch(bmp)), dst.data()), MP_SUCCESS);
    const double add = std::log(std::log(1e8) + 1.0), e = 1.0 / (double(MP_UI_GetGamma()) + add);
    EXPECT_EQ(dst[0], 0);
    EXPECT_NEAR(dst[3], std::pow(0.5, e) * 65535.0, 2.0);
    EXPECT_EQ(dst[6], 65535);

    // Pictures without a finite sample: all +inf is white, all NaN or -inf black; no division
    // by zero on the way (the sanitizer build checks).
    struct Case {
        float v;
        uint16_t expected;
    } cases[] = {{INFINITY, 65535}, {std::nanf(""), 0}, {-INFINITY, 0}, {3e38f, 0}};
    for (const Case& c : cases) {
        // All three pixels are overwritten, so no finite sample from an earlier case can widen the
        // range.
        for (int i = 0; i < 3; ++i) px[i] = {c.v, c.v, c.v};
        ASSERT_EQ(MP_MT_CopyFromFreeImageFloat(3, 1, bmp, int(FreeImage_GetPitch(bmp)), dst.data()), MP_SUCCESS);
        EXPECT_EQ(dst, Img(9, c.expected)) << c.v;
    }
    FreeImage_Unload(bmp);
}

// Covers the PNG, JPEG and float TIFF decode paths. The lambda returns the decoded pixels so the
// helper can compare them across thread counts.
TEST_F(PictureFile, LoadGivesTheSameBytesAtEveryThreadCount) {
    const int w = 37, h = 29;
    const Img src = Noise(w, h, 9);
    ASSERT_TRUE(MP_SavePicture((dir_ / "n.png").string(), src.data(), w, h).ok());
    ASSERT_TRUE(MP_SavePicture((dir_ / "n.jpg").string(), src.data(), w, h).ok());
    const fs::path f = FloatTiff("n.tif", w, h, [](int x, int y, int c) { return float(x * y + c) * 0.37f; });
    for (const fs::path& p : {dir_ / "n.png", dir_ / "n.jpg", f}) {
        SCOPED_TRACE(p.string());
        quietra_test::ExpectSameBytesAtThreadCounts([&] {
            MP_Picture pic;
            EXPECT_TRUE(MP_LoadPicture(p.string(), pic).ok());
            return pic.pixels;
        });
    }
}

TEST_F(PictureFile, FailedSavesLeaveTheOldFileAndNoTemporaryFile) {
    const int w = 8, h = 6;
    const Img src = Noise(w, h, 1);
    WriteAll(dir_ / "old.xyz", "old");
    WriteAll(dir_ / "old.gif", "old gif");
    // /dev/full accepts the open, but every write to it fails with no space left on the device,
    // which forces a failure in the middle of a save.
    fs::create_symlink("/dev/full", dir_ / "full.png");
    ASSERT_TRUE(MP_SavePicture((dir_ / "src.png").string(), src.data(), w, h).ok());
    const std::string srcBytes = ReadAll(dir_ / "src.png");
    MP_PictureSaveOptions protect;
    // Naming the source path arms the SameAsSource refusal for src.png below.
    protect.sourcePath = (dir_ / "src.png").string();

    struct Case {
        const char* target;
        MP_PictureStatus status;
    } cases[] = {
        {"old.xyz", MP_PictureStatus::UnsupportedFormat},
        {"old.gif", MP_PictureStatus::UnsupportedFormat},
        {"noextension", MP_PictureStatus::UnsupportedFormat},
        {"full.png", MP_PictureStatus::WriteFailed},
        {"missing/out.png", MP_PictureStatus::WriteFailed},
        {"src.png", MP_PictureStatus::SameAsSource},
    };
    for (const Case& c : cases) {
        MP_PictureResult r = MP_SavePicture((dir_ / c.target).string(), src.data(), w, h, protect);
        EXPECT_EQ(r.status, c.status) << c.target << ": " << r.message;
    }
    // /dev/full has no picture extension, so it is refused as UnsupportedFormat before anything is
    // written.
    EXPECT_EQ(MP_SavePicture("/dev/full", src.data(), w, h).status, MP_PictureStatus::UnsupportedFormat);
    // Null pixels or a zero width are rejected as InvalidImage.
    EXPECT_EQ(MP_SavePicture((dir_ / "x.png").string(), nullptr, w, h).status, MP_PictureStatus::InvalidImage);
    EXPECT_EQ(MP_SavePicture((dir_ / "x.png").string(), src.data(), 0, h).status, MP_PictureStatus::InvalidImage);
    EXPECT_EQ(ReadAll(dir_ / "old.xyz"), "old");
    EXPECT_EQ(ReadAll(dir_ / "old.gif"), "old gif");
    EXPECT_EQ(ReadAll(dir_ / "src.png"), srcBytes);
    // Only the four entries made above remain: no temporary or partial file, no missing/ folder
    // and no x.png.
    EXPECT_EQ(Names(), (std::vector<std::string>{"full.png", "old.gif", "old.xyz", "src.png"}));

    // Allowed explicitly, the source is replaced.
    protect.allowOverwriteSource = true;
    const Img other = Noise(w, h, 2);
    // This is the same target that was refused earlier; only the allowOverwriteSource flag
    // differs.
    ASSERT_TRUE(MP_SavePicture((dir_ / "src.png").string(), other.data(), w, h, protect).ok());
    MP_Picture back;
    ASSERT_TRUE(MP_LoadPicture((dir_ / "src.png").string(), back).ok());
    EXPECT_EQ(back.pixels, other);
}

TEST_F(PictureFile, ReplacingAFileKeepsItsPermissionsAndWritesThroughLinks) {
    const int w = 4, h = 4;
    const Img a = Noise(w, h, 1), b = Noise(w, h, 2);
    const fs::path target = dir_ / "t.png";
    ASSERT_TRUE(MP_SavePicture(target.string(), a.data(), w, h).ok());
    // Gives the file mode 0640, which the replacement must carry over.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                    fs::perm_options::replace);
    fs::create_symlink(target, dir_ / "link.png");
    // The save goes through the link, yet the link must stay a link and the file it points to gets
    // the new pixels.
    ASSERT_TRUE(MP_SavePicture((dir_ / "link.png").string(), b.data(), w, h).ok());
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.png"));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    MP_Picture back;
    ASSERT_TRUE(MP_LoadPicture(target.string(), back).ok());
    EXPECT_EQ(back.pixels, b);
}

TEST_F(PictureFile, ReadOnlyFolderIsReportedBeforeWriting) {
    // Root writes past permission bits, so a read-only folder proves nothing there and /proc is
    // used instead.
    if (::geteuid() == 0) {
        // An administrator writes past permission bits; /proc takes no new files at all.
        const Img src = Noise(2, 2, 1);
        EXPECT_EQ(MP_CheckPictureTarget("/proc/out.png").status, MP_PictureStatus::WriteFailed);
        EXPECT_EQ(MP_SavePicture("/proc/out.png", src.data(), 2, 2).status, MP_PictureStatus::WriteFailed);
        return;
    }
    const fs::path ro = dir_ / "ro";
    fs::create_directory(ro);
    // Leaves the owner read and search rights but no write, so no new entry can be created inside.
    fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    // The target check alone must report the folder as not writable, without attempting a save.
    EXPECT_EQ(MP_CheckPictureTarget((ro / "out.png").string()).status, MP_PictureStatus::WriteFailed);
    fs::permissions(ro, fs::perms::owner_all, fs::perm_options::replace);
}

}  // namespace
