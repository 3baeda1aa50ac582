#pragma once

// Real photographs for the tests: the sample pictures of Debian's python3-skimage package
// (astronaut.png 512 x 512, chelsea.png 451 x 300, coffee.png 600 x 400, ...), read where the
// package installs them and never copied into the repository. scripts/setup.sh installs the
// package; a test that finds no photograph skips or falls back to a synthetic picture, as it says.

#include <cstdlib>
#include <fstream>
#include <string>

namespace quietra_test {

// The folder of the sample photographs; QUIETRA_SAMPLE_PHOTOS overrides it.
inline std::string SamplePhotoFolder() {
    if (const char* env = std::getenv("QUIETRA_SAMPLE_PHOTOS"); env && *env) return env;
    return "/usr/lib/python3/dist-packages/skimage/data";
}

// The path of one sample photograph, or "" when it is not installed.
inline std::string SamplePhoto(const std::string& name) {
    const std::string path = SamplePhotoFolder() + "/" + name;
    return std::ifstream(path).good() ? path : std::string();
}

}  // namespace quietra_test
