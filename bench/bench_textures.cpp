// The texture slots and user textures: the start's texture table (all add-on groups against
// the grain textures alone), a user texture made from a photograph per edge method at 1024 x 1024,
// the brightness matching's soft contrast on the CPU and through the OpenCL runner, one stencil
// search on the tile, texture database write and read (MB/s), and a 24 MP JPEG read into a
// 1024 x 1024 slot; when OpenCV is found, its peers beside the last three: matchTemplate of the
// circle's square on the tile, and imread + resize of the same JPEG.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <FreeImage.h>

#include <vector>

#include "bench/BenchOpenCl.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "mainwindow/assets/ImageFiles.h"
#include "mainwindow/assets/TextureCreation.h"
#include "mainwindow/assets/TextureDatabase.h"
#include "mainwindow/assets/TextureSlots.h"
#include "mainwindow/assets/UserTextures.h"
#include "painter/engine/Stencil.h"
#include "painter/engine/StencilRadius.h"
#include "pipeline/chain/KernelRunner.h"
#include "tests/common/SamplePhotos.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kSide = 1024;

struct Fixture {
    QTemporaryDir dir;
    Assets::TextureFolders folders;
    QString photo;
    Fixture() {
        static const bool started = (MP_UI_InitEngine(nullptr, 0), true);
        (void)started;
        folders = Assets::MakeTextureFolders(dir.path() + "/home/", dir.path() + "/program");
        QDir().mkpath(folders.user);
        photo = QString::fromStdString(quietra_test::SamplePhoto("coffee.png"));
    }
};
Fixture& Shared() {
    static Fixture f;
    return f;
}

// The photograph stretched to the tile.
const std::vector<uint16_t>& Tile() {
    static const std::vector<uint16_t> tile = [] {
        std::vector<uint16_t> t(size_t(kSide) * kSide * 3);
        Assets::LoadImageToRGB48(Shared().photo, kSide, kSide, t.data());
        return t;
    }();
    return tile;
}

void BM_LoadAllTextures(benchmark::State& state) {
    Fixture& f = Shared();
    Assets::TextureGroupSelection groups;
    for (int g = 0; g < Assets::kTextureGroupCount; ++g) groups.group[g] = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        MP_UI_FreeAllTextures();
        state.ResumeTiming();
        Assets::CTextureTable table(f.folders);
        table.LoadAllTextures(groups);
    }
    state.SetLabel(state.range(0) ? "all groups" : "grain only");
    MP_UI_FreeAllTextures();
}
BENCHMARK(BM_LoadAllTextures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CreateTexture(benchmark::State& state) {
    Fixture& f = Shared();
    CCpuKernelRunner runner;
    Assets::TextureCreationChoices choices;
    choices.method = int(state.range(0));
    choices.structure = 0.06f;
    for (auto _ : state)
        benchmark::DoNotOptimize(Assets::MakeUserTextureFile(f.folders.user, f.photo, 800, choices, runner));
    const char* names[] = {"none", "mirror", "radial", "stencil 0.06"};
    state.SetLabel(names[choices.method]);
}
BENCHMARK(BM_CreateTexture)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SoftContrastCpu(benchmark::State& state) {
    CCpuKernelRunner runner;
    std::vector<uint16_t> tile = Tile();
    for (auto _ : state) benchmark::DoNotOptimize(Assets::EvenOutTileBrightness(tile.data(), runner));
}
BENCHMARK(BM_SoftContrastCpu)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SoftContrastOpenCl(benchmark::State& state) {
    if (!bench_ocl::Manager()) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    COpenClKernelRunner runner;
    std::vector<uint16_t> tile = Tile();
    for (auto _ : state) benchmark::DoNotOptimize(Assets::EvenOutTileBrightness(tile.data(), runner));
    state.SetLabel(bench_ocl::Manager() ? "OpenCL device" : "");
}
BENCHMARK(BM_SoftContrastOpenCl)->Unit(benchmark::kMillisecond)->Iterations(2);

// One search of the stencil copy: the circle in the middle of the shifted tile at the three
// structure sizes (0.03, 0.06, 0.1 with the texture creation's own radius limit).
void BM_StencilSearch(benchmark::State& state) {
    std::vector<uint16_t> tile = Tile();
    const float x = 0.5f, y = 0.5f, r = float(state.range(0)) / 100.0f;
    for (auto _ : state) {
        float sx = -1, sy = -1;
        MP_UI_SetStencilQuality(100);
        benchmark::DoNotOptimize(MP_StencilFindBestMatchUpTo(STENCIL_RADIUS_LIMIT, 1.0f, 1, 0, &x, &y, &r, kSide, kSide,
                                                             tile.data(), &sx, &sy));
    }
}
BENCHMARK(BM_StencilSearch)->Arg(3)->Arg(6)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_TextureDatabase(benchmark::State& state) {
    Fixture& f = Shared();
    const bool write = state.range(0) == 0;
    constexpr int kTextures = 8;
    QDir().mkpath(f.folders.user);
    for (int n = 0; n < kTextures; ++n) {
        QFile file(f.folders.user + Assets::UserTextureFileName(n));
        file.open(QIODevice::WriteOnly);
        file.write(reinterpret_cast<const char*>(Tile().data()), Assets::kUserTextureBytes);
    }
    Assets::LoadUserTextures(f.folders);  // presence needs loaded slots
    const QString path = f.dir.path() + "/set.tdb";
    QString error;
    Assets::WriteTextureDatabase(path, f.folders.user, &error);
    for (auto _ : state) {
        const int r = write ? Assets::WriteTextureDatabase(path, f.folders.user, &error)
                            : Assets::ReadTextureDatabase(path, f.folders.user, &error);
        if (r != 0) state.SkipWithError(error.toStdString().c_str());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kTextures * Assets::kTextureTileBytes);
    state.SetLabel(write ? "write" : "read");
    MP_UI_FreeAllTextures();
}
BENCHMARK(BM_TextureDatabase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The photograph enlarged to 6000 x 4000 as a JPEG (quality 90), made once; empty on failure.
QString Jpeg24Mp() {
    static const QString path = [] {
        Fixture& f = Shared();
        const QString jpeg = f.dir.path() + "/big.jpg";
        FIBITMAP* small = FreeImage_Load(FIF_PNG, f.photo.toUtf8().constData(), PNG_DEFAULT);
        FIBITMAP* big = small ? FreeImage_Rescale(small, 6000, 4000, FILTER_BILINEAR) : nullptr;
        const bool ok = big && FreeImage_Save(FIF_JPEG, big, jpeg.toUtf8().constData(), 90);
        if (big) FreeImage_Unload(big);
        if (small) FreeImage_Unload(small);
        return ok ? jpeg : QString();
    }();
    return path;
}

// A 24 MP JPEG (the photograph enlarged to 6000 x 4000) into a 1024 x 1024 slot.
void BM_Jpeg24MpIntoSlot(benchmark::State& state) {
    const QString jpeg = Jpeg24Mp();
    if (jpeg.isEmpty()) {
        state.SkipWithError("no 24 MP JPEG");
        return;
    }
    std::vector<uint16_t> slot(size_t(kSide) * kSide * 3);
    for (auto _ : state) benchmark::DoNotOptimize(Assets::LoadImageToRGB48(jpeg, kSide, kSide, slot.data()));
}
BENCHMARK(BM_Jpeg24MpIntoSlot)->Unit(benchmark::kMillisecond);

#ifdef QUIETRA_HAVE_OPENCV
// The peer of one stencil search: cv::matchTemplate (squared differences) of the square around
// the circle (side 2 x 1024 x r + 1, taken from the middle of the tile) over the whole tile, in
// float RGB as matchTemplate takes no 16-bit input; the conversion is outside the timing.
void BM_OpenCVMatchTemplate(benchmark::State& state) {
    const std::vector<uint16_t>& tile = Tile();
    cv::Mat t16(kSide, kSide, CV_16UC3, const_cast<uint16_t*>(tile.data())), tf, result;
    t16.convertTo(tf, CV_32FC3);
    const int rp = int(float(kSide) * float(state.range(0)) / 100.0f);
    const cv::Mat templ = tf(cv::Rect(kSide / 2 - rp, kSide / 2 - rp, 2 * rp + 1, 2 * rp + 1)).clone();
    for (auto _ : state) {
        cv::matchTemplate(tf, templ, result, cv::TM_SQDIFF);
        double lo;
        cv::Point at;
        cv::minMaxLoc(result, &lo, nullptr, &at, nullptr);
        benchmark::DoNotOptimize(at);
    }
}
BENCHMARK(BM_OpenCVMatchTemplate)->Arg(3)->Arg(6)->Arg(10)->Unit(benchmark::kMillisecond);

// The peer of the JPEG into a slot: cv::imread (8-bit) + cv::resize (bilinear) to 1024 x 1024.
void BM_OpenCVJpegIntoSlot(benchmark::State& state) {
    const QString jpeg = Jpeg24Mp();
    if (jpeg.isEmpty()) {
        state.SkipWithError("no 24 MP JPEG");
        return;
    }
    const std::string path = jpeg.toStdString();
    for (auto _ : state) {
        cv::Mat in = cv::imread(path, cv::IMREAD_COLOR), out;
        cv::resize(in, out, cv::Size(kSide, kSide), 0, 0, cv::INTER_LINEAR);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(BM_OpenCVJpegIntoSlot)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
