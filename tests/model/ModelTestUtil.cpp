#include "ModelTestUtil.h"

#include "tests/common/TestDng.h"

bool WriteTestDng(const std::string& path, int width, int height, uint16_t level) {
    // Green photosites at the level, red and blue at half of it.
    return WriteMosaicDng(path, width, height, "Quietra", "Test Camera", [level](int x, int y) {
        return ((x + y) & 1) == 1 ? level : uint16_t(level / 2);
    });
}
