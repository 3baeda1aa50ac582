// The picture file routines on a 24 MP picture (6000 x 4000): loading a 16-bit TIFF, a JPEG and
// a float TIFF, and saving a 16-bit TIFF (temporary file, flush to disk, rename), at one thread
// and at all threads (the engine's conversions between FreeImage bitmaps and RGB48 run on the
// task pool; decoding and encoding are FreeImage's and single-threaded). The header-only check
// of an oversized declaration is timed too.
#include <FreeImage.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/imaging/DirectWrite.h"
#include "engine/imaging/FreeImageConvert.h"
#include "engine/imaging/PictureFile.h"

namespace fs = std::filesystem;

namespace {

constexpr int W = 6000, H = 4000;

std::vector<uint16_t> Picture() {
    // A smooth gradient with a little noise: compresses like a photograph.
    std::vector<uint16_t> v(size_t(W) * H * 3);
    uint32_t s = 12345;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                s = s * 1664525u + 1013904223u;
                v[(size_t(y) * W + x) * 3 + c] = uint16_t(x * 8 + y * 4 + c * 1000 + (s >> 28));
            }
    return v;
}

const fs::path& Folder() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("bench_picturefile." + std::to_string(::getpid()));
        fs::create_directories(d);
        const auto px = Picture();
        MP_SavePicture((d / "in.tif").string(), px.data(), W, H);
        MP_SavePicture((d / "in.jpg").string(), px.data(), W, H);
        FIBITMAP* f = FreeImage_AllocateT(FIT_RGBF, W, H);
        for (int y = 0; y < H; ++y) {
            auto* row = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(f, y));
            for (int x = 0; x < W; ++x) row[x] = FIRGBF{x * 0.001f, y * 0.002f, 1.5f};
        }
        FreeImage_Save(FIF_TIFF, f, (d / "float.tif").c_str(), TIFF_DEFAULT);
        FreeImage_Unload(f);
        return d;
    }();
    return dir;
}

int Threads(const benchmark::State& state) {
    return state.range(0) ? int(std::thread::hardware_concurrency()) : 1;
}

void Load(benchmark::State& state, const char* name) {
    const std::string path = (Folder() / name).string();
    MP_SetThreadCount(Threads(state));
    for (auto _ : state) {
        MP_Picture pic;
        if (!MP_LoadPicture(path, pic).ok()) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(pic.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}

void BM_LoadTiff16(benchmark::State& state) { Load(state, "in.tif"); }
void BM_LoadJpeg(benchmark::State& state) { Load(state, "in.jpg"); }
void BM_LoadFloatTiff(benchmark::State& state) { Load(state, "float.tif"); }

void BM_SaveTiff16(benchmark::State& state) {
    MP_SetThreadCount(Threads(state));
    static const auto px = Picture();
    const std::string path = (Folder() / "out.tif").string();
    for (auto _ : state)
        if (!MP_SavePicture(path, px.data(), W, H).ok()) state.SkipWithError("save failed");
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}

// A JPEG declaring 65000 x 65000 pixels: refused from its header.
void BM_RefuseOversizedHeader(benchmark::State& state) {
    const fs::path small = Folder() / "small.jpg", bomb = Folder() / "bomb.jpg";
    if (!fs::exists(bomb)) {
        std::vector<uint16_t> px(16 * 16 * 3, 30000);
        MP_SavePicture(small.string(), px.data(), 16, 16);
        FILE* f = std::fopen(small.c_str(), "rb");
        std::string bytes(size_t(fs::file_size(small)), '\0');
        if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) state.SkipWithError("read");
        std::fclose(f);
        const size_t sof = bytes.find("\xFF\xC0", 2);
        bytes[sof + 5] = bytes[sof + 7] = char(0xFD);
        bytes[sof + 6] = bytes[sof + 8] = char(0xE8);
        f = std::fopen(bomb.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    for (auto _ : state) {
        MP_Picture pic;
        if (MP_LoadPicture(bomb.string(), pic).status != MP_PictureStatus::TooLarge) state.SkipWithError("not refused");
    }
}

// Side by side, the codecs the load and the save used before (FreeImage) and use now (libtiff and
// libjpeg directly), all threads. TIFF read: FreeImage's decode into its bitmap and the engine's
// copy to RGB48, against MP_LoadPicture (the direct decode), for the uncompressed 16-bit TIFF the
// save writes and for a 16-bit LZW and an 8-bit TIFF FreeImage writes. JPEG write (quality 75,
// into memory, no file): the 24-bit bitmap (made once) filled on the task pool and FreeImage's encoder,
// against the direct encoder fed from the RGB48 rows; both give the same bytes.
const std::string& TiffCopy(const char* name, int bpp, int flags) {
    static std::string paths[2];
    std::string& p = paths[bpp == 24 ? 1 : 0];
    if (p.empty()) {
        p = (Folder() / name).string();
        const auto px = Picture();
        FIBITMAP* b = bpp == 24 ? FreeImage_Allocate(W, H, 24) : FreeImage_AllocateT(FIT_RGB16, W, H);
        if (bpp == 24) MP_MT_CopyToFreeImage24(W, H, b, px.data());
        else MP_MT_CopyToFreeImage48(W, H, b, px.data());
        FreeImage_Save(FIF_TIFF, b, p.c_str(), flags);
        FreeImage_Unload(b);
    }
    return p;
}

const std::string& TiffFile(int which) {
    static const std::string plain = (Folder() / "in.tif").string();
    if (which == 0) return plain;
    return which == 1 ? TiffCopy("lzw16.tif", 48, TIFF_LZW) : TiffCopy("plain8.tif", 24, TIFF_NONE);
}

void BM_TiffRead_FreeImage(benchmark::State& state) {
    const std::string& path = TiffFile(int(state.range(0)));
    MP_SetThreadCount(int(std::thread::hardware_concurrency()));
    for (auto _ : state) {
        FIBITMAP* b = MP_DecodePictureFile(FIF_TIFF, path, 0);
        std::vector<uint16_t> px(size_t(W) * H * 3);
        const int pitch = int(FreeImage_GetPitch(b));
        if (FreeImage_GetImageType(b) == FIT_RGB16) MP_MT_CopyFromFreeImage48(W, H, b, pitch, px.data());
        else MP_MT_CopyFromFreeImage24(W, H, b, pitch, px.data());
        FreeImage_Unload(b);
        benchmark::DoNotOptimize(px.data());
    }
}

void BM_TiffRead_Direct(benchmark::State& state) {
    const std::string& path = TiffFile(int(state.range(0)));
    MP_SetThreadCount(int(std::thread::hardware_concurrency()));
    for (auto _ : state) {
        MP_Picture pic;
        if (!MP_LoadPicture(path, pic).ok()) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(pic.pixels.data());
    }
}

void BM_JpegWrite_FreeImage(benchmark::State& state) {
    static const auto px = Picture();
    MP_SetThreadCount(int(std::thread::hardware_concurrency()));
    // The bitmap made once (the save's was huge-page memory filled on the task pool): only the
    // fill and the encode are timed.
    FIBITMAP* b = FreeImage_Allocate(W, H, 24);
    for (auto _ : state) {
        MP_MT_CopyToFreeImage24(W, H, b, px.data());
        // Into a growing string through a handle, as the direct encoder writes (FreeImage's own
        // memory stream grows in small steps and would be slower for that alone).
        std::string out;
        FreeImageIO io{nullptr,
                       [](void* d, unsigned size, unsigned count, fi_handle h) {
                           static_cast<std::string*>(h)->append(static_cast<const char*>(d), size_t(size) * count);
                           return count;
                       },
                       [](fi_handle, long, int) { return 0; }, [](fi_handle h) { return long(static_cast<std::string*>(h)->size()); }};
        FreeImage_SaveToHandle(FIF_JPEG, b, &io, &out, 0);
        state.counters["bytes"] = double(out.size());
    }
    FreeImage_Unload(b);
}

void BM_JpegWrite_Direct(benchmark::State& state) {
    static const auto px = Picture();
    const MP_JpegSettings settings = MP_JpegSettingsFromFlags(0, 2835, 2835);
    for (auto _ : state) {
        std::string out;
        auto write = [](void* c, const void* d, size_t n) {
            static_cast<std::string*>(c)->append(static_cast<const char*>(d), n);
            return true;
        };
        auto rows = [](void* c, int32_t y, int32_t count, uint8_t* rgb) {
            const uint16_t* s = static_cast<const uint16_t*>(c) + size_t(y) * W * 3;
            for (size_t i = 0; i < size_t(count) * W * 3; ++i) rgb[i] = uint8_t(s[i] >> 8);
        };
        std::vector<std::string> messages;
        MP_EncodeJpegRGB24(write, &out, W, H, rows, const_cast<uint16_t*>(px.data()), settings, messages);
        state.counters["bytes"] = double(out.size());
    }
}

// The result writer's JPEG: a 24-bit bitmap carrying the program's two IPTC tags, saved to a file
// at quality 90 by FreeImage_Save (0) and by MP_SaveBitmap (1: the direct encoder with
// FreeImage's metadata markers, temporary file and rename); both files hold the same bytes.
void BM_TaggedJpegSave(benchmark::State& state) {
    static const auto px = Picture();
    MP_SetThreadCount(int(std::thread::hardware_concurrency()));
    FIBITMAP* b = FreeImage_Allocate(W, H, 24);
    MP_MT_CopyToFreeImage24(W, H, b, px.data());
    for (const char* key : {"OriginatingProgram", "ProgramVersion"}) {
        const std::string value = key[0] == 'O' ? "Quietra" : "3.1";
        FITAG* tag = FreeImage_CreateTag();
        FreeImage_SetTagKey(tag, key);
        FreeImage_SetTagType(tag, FIDT_ASCII);
        FreeImage_SetTagCount(tag, DWORD(value.size()));
        FreeImage_SetTagLength(tag, DWORD(value.size()));
        FreeImage_SetTagValue(tag, value.c_str());
        FreeImage_SetMetadata(FIMD_IPTC, b, key, tag);
        FreeImage_DeleteTag(tag);
    }
    const bool direct = state.range(0) == 1;
    const std::string path = (Folder() / (direct ? "tagged_direct.jpg" : "tagged_freeimage.jpg")).string();
    for (auto _ : state) {
        const bool ok = direct ? MP_SaveBitmap(path, b, FIF_JPEG, 90).ok() : FreeImage_Save(FIF_JPEG, b, path.c_str(), 90);
        if (!ok) state.SkipWithError("save failed");
    }
    state.SetLabel(direct ? "MP_SaveBitmap" : "FreeImage_Save");
    FreeImage_Unload(b);
}

}  // namespace

BENCHMARK(BM_LoadTiff16)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadJpeg)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadFloatTiff)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveTiff16)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RefuseOversizedHeader)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TiffRead_FreeImage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TiffRead_Direct)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JpegWrite_FreeImage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JpegWrite_Direct)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TaggedJpegSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
