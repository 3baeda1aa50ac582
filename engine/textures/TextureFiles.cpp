/*
 * Writes one generated texture file to disk. It looks up the file's description, draws its RGB48
 * picture into a buffer, writes the buffer under a temporary name and then renames it into place.
 */
#include "TextureFiles.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

bool MP_WriteTextureFile(const char* folder, int32_t index) {
    MP_TextureFileInfo info;
    if (!folder || !MP_GetTextureFileInfo(index, &info)) return false;
    std::vector<uint16_t> pixels;
    try {
        // A failed allocation returns false instead of letting the exception leave the function.
        pixels.resize(size_t(info.width) * size_t(info.height) * 3);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!MP_DrawTextureFile(info.slot, pixels.data())) return false;
    const std::string path = std::string(folder) + "/" + info.name;
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    const size_t n = pixels.size();
    bool ok = std::fwrite(pixels.data(), sizeof(uint16_t), n, f) == n;
    ok = (std::fclose(f) == 0) && ok;
    // After a short write, a failed close or a failed rename, the temporary file is removed, so no
    // partial file is left behind.
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}
