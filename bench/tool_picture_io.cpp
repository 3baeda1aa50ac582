// picture_io: times the engine's picture load and save (engine/imaging/PictureFile.h) apart.
//
//   picture_io [--rounds=N] [--threads=N] in out
//
// Loads `in` N times (default 3) and saves the picture to `out` N times, and prints the best and
// the median time of each half: the figures bench/picture_io_peers.sh sets beside OpenCV and
// libvips. The save is the real one: temporary file, flush to disk, rename.
//
// Exit codes: 0 success; 2 bad command line; 3 the input cannot be read; 4 the output cannot be
// written.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"
#include "engine/imaging/PictureFile.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void Print(const char* what, std::vector<double> t, const std::string& path) {
    std::sort(t.begin(), t.end());
    std::printf("%s %s: best %.3f s, median %.3f s (%zu rounds)\n", what, path.c_str(), t.front(),
                t[t.size() / 2], t.size());
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 3, threads = 0;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) rounds = std::atoi(argv[i] + 9);
        else if (std::strncmp(argv[i], "--threads=", 10) == 0) threads = std::atoi(argv[i] + 10);
        else files.emplace_back(argv[i]);
    }
    if (files.size() != 2 || rounds < 1 || rounds > 100 || threads < 0 || threads > 1024) {
        std::fprintf(stderr, "usage: picture_io [--rounds=N] [--threads=N] in out\n");
        return 2;
    }
    MP_SetThreadCount(threads > 0 ? threads : MP_MT_PoolThreadCount());

    MP_Picture picture;
    std::vector<double> load, save;
    for (int r = 0; r < rounds; ++r) {
        MP_Picture p;
        const auto t0 = std::chrono::steady_clock::now();
        const MP_PictureResult res = MP_LoadPicture(files[0], p);
        load.push_back(Seconds(t0));
        if (!res.ok()) {
            std::fprintf(stderr, "picture_io: %s\n", res.message.c_str());
            return 3;
        }
        picture = std::move(p);
    }
    for (int r = 0; r < rounds; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        const MP_PictureResult res =
            MP_SavePicture(files[1], picture.pixels.data(), picture.width, picture.height);
        save.push_back(Seconds(t0));
        if (!res.ok()) {
            std::fprintf(stderr, "picture_io: %s\n", res.message.c_str());
            return 4;
        }
    }
    std::printf("%d x %d, %d threads\n", picture.width, picture.height, MP_UI_GetThreadCount());
    Print("load", load, files[0]);
    Print("save", save, files[1]);
    return 0;
}
