// The result savers at 24 MP: the four float formats (.hdr, .exr, .pfm, .tif32 as LZW TIFF) and
// the exposure with its weight as alpha (8-bit .tif, 16-bit .tiff), each as MB/s of the pixels
// handed in, beside ImageMagick's `convert` and libvips' `vips copy` writing the same formats
// from the same pixels (read from a file first: the peers' rows include their decode of that
// file). Files go to a temporary folder; the rows measure wall time.
//
//   bench_output [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <vector>

#include "BenchSaveReport.h"
#include "engine/imaging/PictureFile.h"
#include "mainwindow/output/ResultSavers.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

using bench_save::CSilentReport;
using bench_save::Folder;

// A float picture with smooth gradients and a little hash noise, values 0..4.
FIBITMAP* FloatPicture() {
    static FIBITMAP* bmp = [] {
        FIBITMAP* b = FreeImage_AllocateT(FIT_RGBF, kW, kH);
        for (int y = 0; y < kH; ++y) {
            auto* px = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(b, y));
            for (int x = 0; x < kW; ++x) {
                const unsigned h = unsigned(x) * 2654435761u ^ unsigned(y) * 40503u;
                const float n = float(h & 1023) / 8192.0f;
                px[x] = {4.0f * float(x) / kW + n, 4.0f * float(y) / kH + n, 2.0f + n};
            }
        }
        return b;
    }();
    return bmp;
}

struct SExposure {
    std::vector<ushort> rgb, weight;
    std::vector<short> correction;
    SExposure() : rgb(size_t(kW) * kH * 3), weight(size_t(kW) * kH), correction(size_t(kW) * kH) {
        for (size_t i = 0; i < weight.size(); ++i) {
            const unsigned h = unsigned(i) * 2654435761u;
            rgb[i * 3] = ushort(h >> 16);
            rgb[i * 3 + 1] = ushort((i * 7) & 0xFFFF);
            rgb[i * 3 + 2] = ushort(40000 + (h & 4095));
            weight[i] = ushort(h >> 8);
            correction[i] = short(int(h & 2047) - 1024);
        }
    }
};
const SExposure& Exposure() {
    static SExposure e;
    return e;
}

void BM_Float(benchmark::State& state, const char* name) {
    const QString path = Folder().path() + "/" + name;
    for (auto _ : state) {
        CSilentReport report;
        Output::SaveFloatImageToFile(path, kW, kH, FloatPicture(), report);
        if (report.failed) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kW * kH * 12);
}

void BM_Weighted(benchmark::State& state, const char* name) {
    const QString path = Folder().path() + "/" + name;
    const SExposure& e = Exposure();
    for (auto _ : state) {
        CSilentReport report;
        Output::SaveExposureWithWeight(path, e.rgb.data(), e.weight.data(), e.correction.data(), kW, kH, true,
                                       QString(), 0, report);
        if (report.failed) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kW * kH * 8);  // RGB48 + weight + correction
}

// The peers read the same pixels from a file our savers wrote: the float picture as PFM, the
// exposure as 16-bit RGBA TIFF.
QString PeerSource(bool floats) {
    const QString path = Folder().path() + (floats ? "/source.pfm" : "/source.tiff");
    if (!QFile::exists(path)) {
        CSilentReport report;
        if (floats) {
            Output::SaveFloatImageToFile(path, kW, kH, FloatPicture(), report);
        } else {
            const SExposure& e = Exposure();
            Output::SaveExposureWithWeight(path, e.rgb.data(), e.weight.data(), e.correction.data(), kW, kH, true,
                                           QString(), 0, report);
        }
    }
    return path;
}

void BM_Peer(benchmark::State& state, const char* program, QStringList args, bool floats) {
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        state.SkipWithError("peer not installed");
        return;
    }
    const QString source = PeerSource(floats);
    for (QString& a : args) a.replace("SRC", source).replace("DIR", Folder().path());
    for (auto _ : state) {
        if (QProcess::execute(program, args) != 0) state.SkipWithError("peer failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kW * kH * (floats ? 12 : 8));
}

#define QUIETRA_ROW(fn, label, ...) \
    BENCHMARK_CAPTURE(fn, label, __VA_ARGS__)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)

QUIETRA_ROW(BM_Float, hdr, "r.hdr");
QUIETRA_ROW(BM_Float, exr, "r.exr");
QUIETRA_ROW(BM_Float, pfm, "r.pfm");
QUIETRA_ROW(BM_Float, tif32_lzw, "r.tif32");
QUIETRA_ROW(BM_Weighted, tif_8bit_alpha, "w.tif");
QUIETRA_ROW(BM_Weighted, tiff_16bit_alpha, "w.tiff");

QUIETRA_ROW(BM_Peer, convert_hdr, "convert", QStringList{"SRC", "DIR/c.hdr"}, true);
QUIETRA_ROW(BM_Peer, convert_exr, "convert", QStringList{"SRC", "DIR/c.exr"}, true);
QUIETRA_ROW(BM_Peer, convert_pfm, "convert", QStringList{"SRC", "DIR/c.pfm"}, true);
QUIETRA_ROW(BM_Peer, convert_tif32_lzw, "convert", QStringList{"SRC", "-define", "quantum:format=floating-point", "-depth", "32", "-compress", "lzw", "DIR/c.tif"}, true);
QUIETRA_ROW(BM_Peer, convert_tiff_16bit_alpha, "convert", QStringList{"SRC", "-compress", "none", "DIR/c16.tiff"}, false);
QUIETRA_ROW(BM_Peer, vips_hdr, "vips", QStringList{"copy", "SRC", "DIR/v.hdr"}, true);
QUIETRA_ROW(BM_Peer, vips_tif32_lzw, "vips", QStringList{"copy", "SRC", "DIR/v.tif[compression=lzw]"}, true);
QUIETRA_ROW(BM_Peer, vips_tiff_16bit_alpha, "vips", QStringList{"copy", "SRC", "DIR/v16.tiff"}, false);

}  // namespace
