// options.ini: one full write (66 keys, temporary file and rename) and one read into the record.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "presets/options/OptionsRecord.h"

// Each iteration rewrites the same options.ini with the defaults for 500. The QTemporaryDir
// removes the folder when the benchmark returns.
static void BM_OptionsWrite(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/options.ini";
    const Options::SProgramOptions options = Options::DefaultOptions(500);
    for (auto _ : state) benchmark::DoNotOptimize(Options::WriteOptionsFile(path, options));
}
BENCHMARK(BM_OptionsWrite)->Unit(benchmark::kMicrosecond);

// The file is written once before the loop. Each iteration reads it into a fresh default record,
// so every read starts from the same state.
static void BM_OptionsRead(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/options.ini";
    Options::WriteOptionsFile(path, Options::DefaultOptions(500));
    for (auto _ : state) {
        Options::SProgramOptions options = Options::DefaultOptions(500);
        benchmark::DoNotOptimize(Options::ReadOptionsFile(path, options, 500));
    }
}
BENCHMARK(BM_OptionsRead)->Unit(benchmark::kMicrosecond);
