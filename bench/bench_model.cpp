// Image model: picture import per FreeImage type, exposure transforms, data files and whole
// picture files in and out, each beside a peer (FreeImage's own conversion, OpenCV, zlib).
// Arguments: thread count (1 or all cores) where the engine's task pool is used.
#include <benchmark/benchmark.h>

#include <FreeImage.h>
#include <zlib.h>

#include <QDir>
#include <QString>

#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "model/DataFile.h"
#include "model/Exposure.h"
#include "model/FreeImageIO.h"
#include "model/ImageImport.h"
#include "model/ModelServices.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#endif

namespace {

// These are the in-memory test pictures.
constexpr int kW = 6000, kH = 4000;  // 24 MP
// 4896 × 3264 = 15,980,544 pixels, used for the picture files written to disk.
constexpr int kFW = 4896, kFH = 3264;  // 16 MP files

// hardware_concurrency may return 0, so the max keeps the result at 1 or more.
int AllThreads() { return int(std::max(1u, std::thread::hardware_concurrency())); }

// The static's initializer runs once, so FreeImage and the engine start up only on the first call,
// whichever benchmark runs first.
void Init() {
    static bool done = [] {
        FreeImage_Initialise();
        MP_UI_InitEngine(nullptr, AllThreads());
        MP_UI_SetLogOutput(0);
        return true;
    }();
    (void)done;
}

// FIT_BITMAP uses bpp through FreeImage_Allocate; other types go through FreeImage_AllocateT,
// where bpp is not used.
FIBITMAP* MakeBitmap(FREE_IMAGE_TYPE type, int bpp, int w, int h) {
    FIBITMAP* b = type == FIT_BITMAP ? FreeImage_Allocate(w, h, bpp) : FreeImage_AllocateT(type, w, h);
    for (int y = 0; y < h; ++y) {
        uint8_t* p = FreeImage_GetScanLine(b, y);
        // FreeImage_GetLine gives the bytes of pixel data in a row, excluding padding.
        const unsigned line = FreeImage_GetLine(b);
        if (type == FIT_RGBF) {
            auto* f = reinterpret_cast<float*>(p);
            // RGBF rows are filled as floats, line/4 of them, with values from 0 to 9.99.
            for (unsigned i = 0; i < line / 4; ++i) f[i] = float((i * 7 + y) % 1000) * 0.01f;
        } else {
            // Integer types get a byte pattern, i*13 + y, that wraps at 256.
            for (unsigned i = 0; i < line; ++i) p[i] = uint8_t(i * 13 + y);
        }
    }
    return b;
}

void BM_Convert(benchmark::State& state, FREE_IMAGE_TYPE type, int bpp) {
    Init();
    // range(0) is the thread count, and the last argument of ConvertFiBitmapToRGB48 is true only
    // when it is above 1.
    MP_SetThreadCount(int(state.range(0)));
    FIBITMAP* b = MakeBitmap(type, bpp, kW, kH);
    std::vector<uint16_t> dst(size_t(kW) * kH * 3);
    for (auto _ : state) {
        ConvertFiBitmapToRGB48(b, dst.data(), state.range(0) > 1);
        benchmark::DoNotOptimize(dst.data());
    }
    FreeImage_Unload(b);
    // Restores all threads so that later benchmarks do not inherit a count of 1.
    MP_SetThreadCount(AllThreads());
}
void BM_Convert24(benchmark::State& s) { BM_Convert(s, FIT_BITMAP, 24); }
void BM_Convert48(benchmark::State& s) { BM_Convert(s, FIT_RGB16, 48); }
void BM_ConvertRGBF(benchmark::State& s) { BM_Convert(s, FIT_RGBF, 96); }
// AllThreads() is evaluated when the benchmark is registered, before main runs.
BENCHMARK(BM_Convert24)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Convert48)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvertRGBF)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime();

// FreeImage's own conversion of a 24-bit bitmap to RGB16 (a peer of the import).
void BM_FreeImageConvertToRGB16(benchmark::State& state) {
    Init();
    FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, kW, kH);
    for (auto _ : state) {
        FIBITMAP* c = FreeImage_ConvertToRGB16(b);
        benchmark::DoNotOptimize(c);
        FreeImage_Unload(c);
    }
    FreeImage_Unload(b);
}
BENCHMARK(BM_FreeImageConvertToRGB16)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- transforms ----
struct BigExposure {
    // Both buffers are 6 bytes per pixel, three 16-bit channels, as the memset sizes show; the
    // preview is 1224 × 816.
    BigExposure() {
        e.m_iWidth = kW;
        e.m_iHeight = kH;
        e.m_iPreviewWidth = 1224;
        e.m_iPreviewHeight = 816;
        e.AllocateBuffers();
        std::memset(e.m_pImage, 0x55, size_t(kW) * kH * 6);
        std::memset(e.m_pPreviewImage, 0x55, size_t(1224) * 816 * 6);
    }
    CExposure e;
};

void BM_ExposureMirror(benchmark::State& state) {
    Init();
    BigExposure b;
    // The same exposure is transformed in place each iteration, so every pass starts from the
    // previous result.
    for (auto _ : state) b.e.Mirror();
}
void BM_ExposureFlip(benchmark::State& state) {
    Init();
    BigExposure b;
    for (auto _ : state) b.e.Flip();
}
void BM_ExposureRotateRight(benchmark::State& state) {
    Init();
    BigExposure b;
    for (auto _ : state) b.e.RotateRight();
}
BENCHMARK(BM_ExposureMirror)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExposureFlip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExposureRotateRight)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUIETRA_HAVE_OPENCV
void BM_OpenCvFlipRotate(benchmark::State& state) {
    cv::Mat m(kH, kW, CV_16UC3, cv::Scalar(0x5555, 0x5555, 0x5555)), out;
    for (auto _ : state) {
        // flipCode 1 mirrors around the vertical axis and flipCode 0 flips upside down, matching
        // Mirror and Flip; argument 2 matches RotateRight.
        if (state.range(0) == 0) cv::flip(m, out, 1);
        if (state.range(0) == 1) cv::flip(m, out, 0);
        if (state.range(0) == 2) cv::rotate(m, out, cv::ROTATE_90_CLOCKWISE);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_OpenCvFlipRotate)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// ---- data files ----
std::vector<uint8_t>& Image24MP() {
    // 24 MP × 6 bytes = 144,000,000 bytes, written as uint16; 18000 is the number of values in a
    // 6000-pixel row, so each row is a ramp offset by twice its row number, for example i=18001
    // gives 3 + 2 = 5, and the largest value, 53997 + 7998 = 61995, stays below 65535.
    static std::vector<uint8_t> v = [] {
        std::vector<uint8_t> d(size_t(kW) * kH * 6);
        auto* s = reinterpret_cast<uint16_t*>(d.data());
        for (size_t i = 0; i < d.size() / 2; ++i) s[i] = uint16_t((i % 18000) * 3 + (i / 18000) * 2);
        return d;
    }();
    return v;
}

QString BenchFolder() {
    // mkpath succeeds if the folder already exists, so every call can use it.
    const QString dir = QDir::tempPath() + "/bench_model";
    QDir().mkpath(dir);
    return dir;
}

// Arguments: compression level (-1 = none), threads (1 = serial parts, else parallel parts).
void BM_WriteDataFile(benchmark::State& state) {
    Init();
    const int level = int(state.range(0));
    // A level of -1 turns data compression off; any other level turns it on with that level.
    MP_UI_SetDataCompression(level >= 0 ? 1 : 0);
    if (level >= 0) MP_UI_SetCompressionLevel(level);
    MP_SetThreadCount(int(state.range(1)));
    SModelOptions o;
    // Compression runs in parallel parts only when more than one thread is requested.
    o.multithreadCompression = state.range(1) > 1;
    Model::DefaultSettings().SetOptions(o);
    const auto& data = Image24MP();
    const QString path = BenchFolder() + "/CMap.dat";
    for (auto _ : state) WriteDataFile(data.data(), data.size(), path);
    std::vector<uint8_t> back(data.size());
    // After timing, the file is read back: a nonzero return from ReadDataFile or any byte
    // difference marks the run as failed.
    if (ReadDataFile(back.data(), back.size(), path) || back != data) state.SkipWithError("round trip");
    MP_SetThreadCount(AllThreads());
}
// 5 levels × 2 thread settings give 10 runs.
BENCHMARK(BM_WriteDataFile)
    ->ArgsProduct({{-1, 0, 1, 3, 5}, {1, AllThreads()}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

void BM_Zlib_compress2(benchmark::State& state) {
    const auto& data = Image24MP();
    // compressBound gives the worst-case output size, so compress2 has enough room at any level.
    std::vector<uint8_t> out(compressBound(uLong(data.size())));
    for (auto _ : state) {
        // n has to be reset each time because compress2 replaces it with the compressed length.
        uLongf n = uLongf(out.size());
        compress2(out.data(), &n, data.data(), uLong(data.size()), int(state.range(0)));
        benchmark::DoNotOptimize(n);
    }
}
// Levels 0 to 5 cover the levels used by BM_WriteDataFile.
BENCHMARK(BM_Zlib_compress2)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// ---- whole files: file -> RGB48 -> file ----
QString MakeFile(FREE_IMAGE_FORMAT format, const char* name, int flags) {
    const QString path = BenchFolder() + "/" + name;
    // JPEG gets an 8-bit 24 bpp source and the other formats get RGB16.
    FIBITMAP* b = format == FIF_JPEG ? MakeBitmap(FIT_BITMAP, 24, kFW, kFH)
                                     : MakeBitmap(FIT_RGB16, 48, kFW, kFH);
    FiSave(format, b, path, flags);
    FreeImage_Unload(b);
    return path;
}

void RoundTrip(benchmark::State& state, FREE_IMAGE_FORMAT format, const char* name, int flags) {
    Init();
    const QString in = MakeFile(format, name, flags);
    const QString out = BenchFolder() + "/out_" + name;
    std::vector<uint16_t> rgb(size_t(kFW) * kFH * 3);
    for (auto _ : state) {
        // Each timed iteration covers load, conversion to RGB48, rebuilding a bitmap and saving.
        FIBITMAP* b = LoadImageToFiBitmap(in, nullptr);
        ConvertFiBitmapToRGB48(b, rgb.data(), true);
        FreeImage_Unload(b);
        // Back to a file: 16 bits per channel except for JPEG.
        FIBITMAP* w = format == FIF_JPEG ? FreeImage_Allocate(kFW, kFH, 24)
                                         : FreeImage_AllocateT(FIT_RGB16, kFW, kFH);
        for (int y = 0; y < kFH; ++y) {
            // Scanline y takes rgb row kFH-1-y, because FreeImage's scanline 0 is the bottom row.
            const uint16_t* s = rgb.data() + size_t(kFH - 1 - y) * kFW * 3;
            if (format == FIF_JPEG) {
                uint8_t* d = FreeImage_GetScanLine(w, y);
                for (int x = 0; x < kFW; ++x) {
                    // Keeps the high byte of each channel, for example 0xABCD becomes 0xAB; the
                    // FI_RGBA_* offsets place channels in FreeImage's byte order.
                    d[x * 3 + FI_RGBA_RED] = uint8_t(s[x * 3] >> 8);
                    d[x * 3 + FI_RGBA_GREEN] = uint8_t(s[x * 3 + 1] >> 8);
                    d[x * 3 + FI_RGBA_BLUE] = uint8_t(s[x * 3 + 2] >> 8);
                }
            } else {
                // 16-bit rows copy straight across, kFW × 6 bytes each.
                std::memcpy(FreeImage_GetScanLine(w, y), s, size_t(kFW) * 6);
            }
        }
        FiSave(format, w, out, flags);
        FreeImage_Unload(w);
    }
}
void BM_RoundTripPng16(benchmark::State& s) { RoundTrip(s, FIF_PNG, "a.png", PNG_Z_BEST_SPEED); }
void BM_RoundTripTiff16(benchmark::State& s) { RoundTrip(s, FIF_TIFF, "a.tif", TIFF_NONE); }
void BM_RoundTripJpeg(benchmark::State& s) { RoundTrip(s, FIF_JPEG, "a.jpg", JPEG_QUALITYGOOD); }
BENCHMARK(BM_RoundTripPng16)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_RoundTripTiff16)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_RoundTripJpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The two halves of the PNG round trip, to see where the time goes.
void BM_LoadPng16(benchmark::State& state) {
    Init();
    const QString in = MakeFile(FIF_PNG, "l.png", PNG_Z_BEST_SPEED);
    std::vector<uint16_t> rgb(size_t(kFW) * kFH * 3);
    for (auto _ : state) {
        FIBITMAP* b = LoadImageToFiBitmap(in, nullptr);
        ConvertFiBitmapToRGB48(b, rgb.data(), true);
        FreeImage_Unload(b);
    }
}
void BM_SavePng16(benchmark::State& state) {
    Init();
    FIBITMAP* w = MakeBitmap(FIT_RGB16, 48, kFW, kFH);
    const QString out = BenchFolder() + "/s.png";
    for (auto _ : state) FiSave(FIF_PNG, w, out, int(state.range(0)));
    FreeImage_Unload(w);
}
BENCHMARK(BM_LoadPng16)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
// Compares the fastest zlib setting with no compression.
BENCHMARK(BM_SavePng16)->Arg(PNG_Z_BEST_SPEED)->Arg(PNG_Z_NO_COMPRESSION)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

#ifdef QUIETRA_HAVE_OPENCV
void BM_OpenCvLoadPng16(benchmark::State& state) {
    Init();
    // Rewrites the same l.png used by BM_LoadPng16.
    const QString in = MakeFile(FIF_PNG, "l.png", PNG_Z_BEST_SPEED);
    for (auto _ : state) {
        cv::Mat m = cv::imread(in.toStdString(), cv::IMREAD_UNCHANGED);
        benchmark::DoNotOptimize(m.data);
    }
}
BENCHMARK(BM_OpenCvLoadPng16)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void OpenCvRoundTrip(benchmark::State& state, FREE_IMAGE_FORMAT format, const char* name,
                     std::vector<int> params) {
    Init();
    // Only PNG gets a save flag; TIFF and JPEG sources are written with flags 0.
    const QString in = MakeFile(format, name, format == FIF_PNG ? PNG_Z_BEST_SPEED : 0);
    const std::string out = (BenchFolder() + "/cv_" + name).toStdString();
    for (auto _ : state) {
        cv::Mat m = cv::imread(in.toStdString(), cv::IMREAD_UNCHANGED);
        // params holds key/value pairs in OpenCV's imwrite layout.
        cv::imwrite(out, m, params);
    }
}
void BM_OpenCvRoundTripPng16(benchmark::State& s) {
    OpenCvRoundTrip(s, FIF_PNG, "a.png", {cv::IMWRITE_PNG_COMPRESSION, 1});
}
void BM_OpenCvRoundTripTiff16(benchmark::State& s) {
    OpenCvRoundTrip(s, FIF_TIFF, "a.tif", {cv::IMWRITE_TIFF_COMPRESSION, 1});
}
void BM_OpenCvRoundTripJpeg(benchmark::State& s) {
    OpenCvRoundTrip(s, FIF_JPEG, "a.jpg", {cv::IMWRITE_JPEG_QUALITY, 75});
}
BENCHMARK(BM_OpenCvRoundTripPng16)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_OpenCvRoundTripTiff16)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_OpenCvRoundTripJpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
#endif

}  // namespace
