// The RAW adjust window's costs on the GUI thread: building the whole dialog (descriptors,
// groups, 99 controls) and one refresh of every control from the values, as after a profile or
// a reset. The development of the series runs elsewhere.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <random>
#include <vector>

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "model/Series.h"
#include "raw/module/RawModule.h"
#include "raw/module/RawModuleProfile.h"
#include "ModelTestUtil.h"
#include "BenchRawModuleValues.h"

namespace {
QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_rawmodule";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

std::optional<SRawModuleSeriesFacts> Series() { return SRawModuleSeriesFacts{1, QSize(6000, 4000)}; }

void BM_RawModuleConstruction(benchmark::State& state) {
    App();
    for (auto _ : state) {
        CRawModule dialog(nullptr, Series);
        benchmark::DoNotOptimize(dialog.m_pControls);
    }
}
BENCHMARK(BM_RawModuleConstruction)->Unit(benchmark::kMillisecond);

void BM_RawModuleRefreshAllControls(benchmark::State& state) {
    App();
    CRawModule dialog(nullptr, Series);
    dialog.Prepare();
    dialog.show();
    QApplication::processEvents();
    float v = 0.0f;
    for (auto _ : state) {
        v = v > 0.9f ? 0.0f : v + 0.1f;
        dialog.m_CurrentData.Set(SRawModuleData::eEXPOSE_EV, v);
        dialog.OnUpdate(4);
    }
}
BENCHMARK(BM_RawModuleRefreshAllControls)->Unit(benchmark::kMicrosecond);

// The profile bar's share of showing the window: both folders read, every file checked, the
// list rebuilt, with 250 user and 50 camera profiles.
void BM_RawProfilesLoad(benchmark::State& state) {
    App();
    QTemporaryDir home;
    RawModuleProfiles::SetHomePath(home.path());
    CRawModule dialog(nullptr, Series);
    dialog.Prepare();  // every value active: full files
    for (int k = 0; k < 300; ++k) {
        CRawModuleProfile p;
        p.SetFile(k < 250 ? GetUserProfileFileName(k) : QString("Camera %1 - ISO 100.prf").arg(k));
        p.m_Data = dialog.m_DefaultData;
        p.m_Data.strName = p.m_strFile;
        p.m_Data.strHash = CalcProfileHash(p.GetFileName());
        p.m_Data.iType = k < 250 ? 1 : 0;
        p.Store();
    }
    for (auto _ : state) {
        dialog.m_pProfileControls->LoadProfiles();
        benchmark::DoNotOptimize(dialog.m_pProfileControls->m_Profiles.size());
    }
    state.counters["profiles"] = double(dialog.m_pProfileControls->m_Profiles.size());
    RawModuleProfiles::SetHomePath(QString());
}
BENCHMARK(BM_RawProfilesLoad)->Unit(benchmark::kMillisecond);
// The values "Anwenden" hands onward, developed on one 24 MP picture (6000 x 4000) by the
// series' RAW development: typical ("EV" +1) and heavy (denoise, clarity, micro details,
// colour, vignette, grain as well), on 1 thread and on all of the machine's.
SRawModuleData Values(bool heavy) { return quietra_bench::RawModuleValues(heavy); }

void BM_RawDevelopment24MP(benchmark::State& state) {
    App();
    const bool heavy = state.range(0) != 0;
    const int threads = state.range(1) ? QThread::idealThreadCount() : 1;
    MP_UI_InitEngine(nullptr, threads);
    constexpr int kW = 6000, kH = 4000;
    std::vector<uint16_t> source(size_t(kW) * kH * 3), work(source.size());
    std::mt19937 random(7);
    for (size_t i = 0; i < source.size(); ++i) source[i] = uint16_t(8000 + (i / 3 % kW) * 6 + random() % 2000);
    CExposureSeries series;
    series.m_iWidth = kW;
    series.m_iHeight = kH;
    const SRawModuleData values = Values(heavy);
    for (auto _ : state)
        series.CalcRAWAdjustOnBuffer(values, kW, kH, source.data(), work.data(), -1, 0.0f, 1.0f, 1.0f);
    state.SetLabel(std::string(heavy ? "heavy" : "typical") + ", threads " + std::to_string(threads));
    MP_UI_ReleaseEngine();
}
BENCHMARK(BM_RawDevelopment24MP)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1);

// For comparison in the same run: LibRaw's dcraw_emu developing a 24 MP Bayer DNG (6000 x 4000,
// 16-bit RGGB, written with libtiff) to a 16-bit TIFF with its default interpolation; the
// program is started without a shell, its wall time measured (reading and writing included).
void BM_DcrawEmuDng24MP(benchmark::State& state) {
    const QString program = QStandardPaths::findExecutable("dcraw_emu");
    QTemporaryDir dir;
    const QString dng = dir.filePath("bench24.dng");
    if (program.isEmpty() || !dir.isValid() || !WriteTestDng(dng.toStdString(), 6000, 4000, 20000)) {
        state.SkipWithError("dcraw_emu (libraw-bin) missing or the DNG not written");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.start(program, {"-T", "-6", dng});
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            state.SkipWithError("dcraw_emu failed");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) * 1e-9);
    }
    state.SetLabel("dcraw_emu -T -6, 1 process");
}
BENCHMARK(BM_DcrawEmuDng24MP)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace
