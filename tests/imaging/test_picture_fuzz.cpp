// A short seeded fuzz run of the picture readers: small pictures of every format the program
// writes (the seed corpus, made here) are mutated a few hundred times; every load must end with a
// result, and a picture that loads must have the size it reports, within the limits. The
// sanitizer build runs the same test and checks every read on the way.
#include <FreeImage.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/imaging/PictureFile.h"
#include "ImagingTestUtil.h"

namespace fs = std::filesystem;

namespace {

using imaging_test::ReadAll;
using imaging_test::WriteAll;

// One mutation of `bytes`: flipped bits, a value a size field could hold, random bytes, a cut, a
// repeated or a removed piece.
std::string Mutate(std::string bytes, std::mt19937& rng) {
    if (bytes.empty()) return bytes;
    // A position with `span` bytes after it (0 when the file is shorter).
    auto at = [&](size_t span = 1) {
        return bytes.size() > span ? size_t(rng() % (bytes.size() - span + 1)) : size_t(0);
    };
    const int edits = 1 + int(rng() % 4);
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
        switch (rng() % 6) {
            case 0: bytes[at()] ^= char(1u << (rng() % 8)); break;
            case 1: {
                static const uint32_t values[] = {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0xFFFFu, 65536u, 850000000u};
                const uint32_t v = values[rng() % (sizeof values / sizeof values[0])];
                if (bytes.size() >= 4) std::memcpy(&bytes[at(4)], &v, 4);
                break;
            }
            case 2: {
                const size_t pos = at(), n = std::min<size_t>(1 + rng() % 16, bytes.size() - pos);
                for (size_t i = 0; i < n; ++i) bytes[pos + i] = char(rng());
                break;
            }
            case 3: bytes.resize(rng() % bytes.size()); break;
            case 4: {
                const size_t pos = at(), n = std::min<size_t>(1 + rng() % 64, bytes.size() - pos);
                bytes.insert(pos, bytes.substr(pos, n));
                break;
            }
            default: {
                const size_t pos = at(), n = std::min<size_t>(1 + rng() % 64, bytes.size() - pos);
                bytes.erase(pos, n);
                break;
            }
        }
    }
    return bytes;
}

}  // namespace

TEST(PictureFuzz, MutatedPicturesOfEveryFormatLoadOrFailCleanly) {
    std::string tmpl = (fs::temp_directory_path() / "picture_fuzz.XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl;

    // The seed corpus: 12 x 9 pixels in every format the save writes, and an EXR.
    const int w = 12, h = 9;
    std::vector<uint16_t> px(size_t(w) * h * 3);
    for (size_t i = 0; i < px.size(); ++i) px[i] = uint16_t(i * 2654435761u >> 16);
    std::vector<std::pair<std::string, std::string>> seeds;  // extension, bytes
    for (const char* ext : {"png", "tif", "bmp", "ppm", "jpg", "pfm", "tga", "pgm", "psd"}) {
        const fs::path p = dir / (std::string("seed.") + ext);
        if (MP_SavePicture(p.string(), px.data(), w, h).ok()) seeds.emplace_back(ext, ReadAll(p));
    }
    {
        FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGBF, w, h);
        const fs::path p = dir / "seed.exr";
        if (bmp && FreeImage_Save(FIF_EXR, bmp, p.c_str(), EXR_DEFAULT)) seeds.emplace_back("exr", ReadAll(p));
        if (bmp) FreeImage_Unload(bmp);
    }
    ASSERT_GE(seeds.size(), 6u);

    // Large but legal declared sizes are left out of the full load (they would spend the test's
    // time on allocation), after their size has been read through the same header checks.
    constexpr int64_t kLoadLimit = int64_t(1) << 22;
    std::mt19937 rng(20261214);
    int loaded = 0, refused = 0;
    for (const auto& [ext, bytes] : seeds) {
        for (int i = 0; i < 48; ++i) {
            const std::string mutated = Mutate(bytes, rng);
            const fs::path p = dir / ("m." + ext);
            WriteAll(p, mutated);
            SCOPED_TRACE(ext + " mutation " + std::to_string(i));
            int32_t dw = 0, dh = 0;
            const MP_PictureResult size = MP_ReadPictureSize(p.string(), &dw, &dh);
            if (size.ok() && int64_t(dw) * dh > kLoadLimit) continue;
            MP_Picture pic;
            const MP_PictureResult r = MP_LoadPicture(p.string(), pic);
            if (r.ok()) {
                ++loaded;
                EXPECT_GT(pic.width, 0);
                EXPECT_GT(pic.height, 0);
                EXPECT_LE(int64_t(pic.width) * pic.height, MP_PICTURE_MAX_PIXELS);
                EXPECT_EQ(pic.pixels.size(), size_t(pic.width) * size_t(pic.height) * 3);
            } else {
                ++refused;
                EXPECT_FALSE(r.message.empty());
                EXPECT_TRUE(pic.pixels.empty());
            }
        }
    }
    RecordProperty("loaded", loaded);
    RecordProperty("refused", refused);
    std::error_code ec;
    fs::remove_all(dir, ec);
}
