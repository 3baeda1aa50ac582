// make_textures <folder>: writes the program's generated texture files (the overlay textures)
// into <folder> under the names and in the format the texture loader reads: RGB48 samples at
// the file size, no header.
#include <cstdio>
#include <thread>

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/textures/TextureFiles.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_textures <folder>\n");
        return 2;
    }
    MP_UI_InitEngine(nullptr, int(std::thread::hardware_concurrency()));
    int failed = 0;
    const int count = MP_GetTextureFileCount();
    for (int i = 0; i < count; ++i) {
        MP_TextureFileInfo info;
        if (!MP_GetTextureFileInfo(i, &info)) continue;
        if (!MP_WriteTextureFile(argv[1], i)) {
            std::fprintf(stderr, "make_textures: cannot write %s/%s\n", argv[1], info.name);
            ++failed;
        }
    }
    std::printf("%d of %d texture files written to %s\n", count - failed, count, argv[1]);
    return failed ? 1 : 0;
}
