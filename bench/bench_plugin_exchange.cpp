// The filter plug-in's exchange at 24 MP: the whole round trip of the host's picture (written in
// chunks through advanceState, handed to a stand-in program that copies the file, read back)
// against one plain write and one plain read of the same bytes. The files live in $TMPDIR
// (run with TMPDIR=/dev/shm for tmpfs).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "FilterHost.h"
#include "PluginState.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

// A temporary HOME whose plugin.ini names a folder with a program that copies the exchange image.
struct SStandIn {
    std::string root;
    SStandIn() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/quietra-bench-XXXXXX";
        root = mkdtemp(pattern.data());
        mkdir((root + "/home").c_str(), 0700);
        mkdir((root + "/home/Quietra").c_str(), 0700);
        mkdir((root + "/bin").c_str(), 0700);
        std::ofstream(root + "/home/Quietra/plugin.ini") << "[General]\nApplicationPath=" << root << "/bin\n";
        std::ofstream(root + "/bin/Quietra")
            << "#!/bin/sh\nd=$(dirname \"$1\")\nfor f in \"$d\"/Quietra.p?m; do cp \"$f\" \"$d/Quietra_Processed.${f##*.}\"; done\n";
        chmod((root + "/bin/Quietra").c_str(), 0755);
        setenv("HOME", (root + "/home").c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
    }
    ~SStandIn() { std::system(("rm -rf '" + root + "'").c_str()); }
};

void BM_PluginRoundTrip(benchmark::State& state) {
    SStandIn standIn;
    const int depth = int(state.range(0));
    quietra_host::CFilterHost host(kWidth, kHeight, depth == 16 ? kFilterModeRGB48 : kFilterModeRGB96, 3, depth);
    for (int y = 0; y < kHeight; ++y) std::fill(host.Row(y), host.Row(y) + host.RowBytes(), uint8_t(y));
    for (auto _ : state) {
        if (host.RunFilter(&PluginMain) != 0) state.SkipWithError("the round trip failed");
    }
    state.counters["file_MB"] = double(kWidth) * kHeight * (depth == 16 ? 6 : 12) / 1e6;
}
BENCHMARK(BM_PluginRoundTrip)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The floor: the exchange file's bytes written once and read once, plus the copy the stand-in
// makes.
void BM_PlainWriteCopyRead(benchmark::State& state) {
    SStandIn standIn;
    const size_t bytes = size_t(kWidth) * kHeight * (state.range(0) == 16 ? 6 : 12);
    std::vector<char> data(bytes, 1);
    const std::string path = standIn.root + "/plain", copy = standIn.root + "/copy";
    for (auto _ : state) {
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        benchmark::DoNotOptimize(write(fd, data.data(), bytes));
        close(fd);
        std::system(("cp '" + path + "' '" + copy + "'").c_str());
        fd = open(copy.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(read(fd, data.data(), bytes));
        close(fd);
    }
}
BENCHMARK(BM_PlainWriteCopyRead)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
