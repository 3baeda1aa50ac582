// Runs a command-line tool as a user does, without a shell: fork and exec, standard output and
// error into files of a folder, exit code, wall and processor time, peak memory.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "imaging/ImagingTestUtil.h"

namespace tools_test {

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
    double seconds = 0.0;     // wall time
    double cpuSeconds = 0.0;  // user + system time of the process
    long maxRssKb = 0;
};

inline RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::filesystem::path& folder) {
    RunResult r;
    const std::filesystem::path outFile = folder / "stdout.txt", errFile = folder / "stderr.txt";
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::FILE* o = std::freopen(outFile.c_str(), "w", stdout);
        std::FILE* e = std::freopen(errFile.c_str(), "w", stderr);
        if (!o || !e) ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    struct rusage ru {};
    ::wait4(pid, &status, 0, &ru);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.maxRssKb = ru.ru_maxrss;
    r.cpuSeconds = double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
                   1e-6 * double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec);
    r.out = imaging_test::ReadAll(outFile);
    r.err = imaging_test::ReadAll(errFile);
    return r;
}

}  // namespace tools_test
