#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <random>
#include <vector>

#include "engine/core/EngineState.h"

namespace imaging_test {

// The bytes of a file, and a file of the given bytes (replaced when it exists).
inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::vector<uint16_t> RandomImage(int w, int h, int channels, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint16_t> v(size_t(w) * size_t(h) * size_t(channels));
    for (auto& s : v) s = uint16_t(rng() & 0xFFFF);
    return v;
}

// Runs f with the engine's thread count set to n and restores it afterwards.
template <class F>
void WithThreads(int n, F f) {
    const int old = MP_UI_GetThreadCount();
    MP_SetThreadCount(n);
    f();
    MP_SetThreadCount(old);
}

// A fixture with a fresh temporary folder per test (removed afterwards), named after `prefix`.
class TempFolderTest : public ::testing::Test {
protected:
    explicit TempFolderTest(const char* prefix) : prefix_(prefix) {}
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / (prefix_ + ".XXXXXX")).string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;

private:
    std::string prefix_;
};

}  // namespace imaging_test
