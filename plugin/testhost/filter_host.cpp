// A filter host on the command line: loads the plug-in library, lists its descriptor and runs the
// filter on a picture read with FreeImage, then writes the result.
//   filter_host LIBRARY INPUT OUTPUT [--grey] [--depth 8|16|32] [--padding BYTES]
//               [--cancel-after N] [--no-handle-procs] [--no-advance-state] [--short-rows]
//   filter_host LIBRARY --list
// Ends with 0 when the filter's result is 0, else 1; prints the result code.
#include <dlfcn.h>

#include <FreeImage.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FilterHost.h"

using quietra_host::CFilterHost;
using quietra_host::SHostOptions;

namespace {

uint32_t U32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

int List(PluginDescriptorProc descriptor) {
    uint32_t size = 0;
    const unsigned char* bytes = descriptor(&size);
    if (!bytes || size < 10) return 1;
    const uint32_t count = U32(bytes + 6);
    size_t at = 10;
    for (uint32_t i = 0; i < count && at + 16 <= size; ++i) {
        const unsigned char* p = bytes + at;
        const std::string key{char(p[7]), char(p[6]), char(p[5]), char(p[4])};
        const uint32_t length = U32(p + 12);
        if (at + 16 + length > size) return 1;
        const unsigned char* value = p + 16;
        std::printf("%s", key.c_str());
        if (key == "name" || key == "catg") std::printf(" %.*s", value[0], reinterpret_cast<const char*>(value + 1));
        if (key == "8664" || key == "enbl") std::printf(" %s", reinterpret_cast<const char*>(value));
        if (key == "kind") std::printf(" %c%c%c%c", value[3], value[2], value[1], value[0]);
        std::printf("\n");
        at += 16 + length;
    }
    return 0;
}

// Host samples: 8-bit 0..255, 16-bit 0..32768, float as is; FreeImage rows are stored bottom up.
void ToHost(FIBITMAP* bitmap, CFilterHost& host) {
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    const int h = host.Height();
    for (int y = 0; y < h; ++y) {
        const BYTE* line = FreeImage_GetScanLine(bitmap, h - 1 - y);
        for (int x = 0; x < host.Width(); ++x) {
            for (int p = 0; p < host.Planes(); ++p) {
                double v = 0;
                if (type == FIT_BITMAP && host.Planes() == 3) v = line[x * 3 + (p == 0 ? FI_RGBA_RED : p == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE)];
                else if (type == FIT_BITMAP) v = line[x];
                else if (type == FIT_RGB16) v = std::round((&reinterpret_cast<const FIRGB16*>(line)[x].red)[p] * 32768.0 / 65535.0);
                else if (type == FIT_UINT16) v = std::round(reinterpret_cast<const WORD*>(line)[x] * 32768.0 / 65535.0);
                else if (type == FIT_RGBF) v = (&reinterpret_cast<const FIRGBF*>(line)[x].red)[p];
                else if (type == FIT_FLOAT) v = reinterpret_cast<const float*>(line)[x];
                host.SetSample(x, y, p, v);
            }
        }
    }
}

void FromHost(CFilterHost& host, FIBITMAP* bitmap) {
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    const int h = host.Height();
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, h - 1 - y);
        for (int x = 0; x < host.Width(); ++x) {
            for (int p = 0; p < host.Planes(); ++p) {
                const double v = host.Sample(x, y, p);
                if (type == FIT_BITMAP && host.Planes() == 3) line[x * 3 + (p == 0 ? FI_RGBA_RED : p == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE)] = BYTE(v);
                else if (type == FIT_BITMAP) line[x] = BYTE(v);
                else if (type == FIT_RGB16) (&reinterpret_cast<FIRGB16*>(line)[x].red)[p] = WORD(std::lround(std::min(v, 32768.0) * 65535.0 / 32768.0));
                else if (type == FIT_UINT16) reinterpret_cast<WORD*>(line)[x] = WORD(std::lround(std::min(v, 32768.0) * 65535.0 / 32768.0));
                else if (type == FIT_RGBF) (&reinterpret_cast<FIRGBF*>(line)[x].red)[p] = float(v);
                else if (type == FIT_FLOAT) reinterpret_cast<float*>(line)[x] = float(v);
            }
        }
    }
}

FIBITMAP* Convert(FIBITMAP* source, bool grey, int depth) {
    if (grey) {
        if (depth == 8) return FreeImage_ConvertToGreyscale(source);
        return FreeImage_ConvertToType(source, depth == 16 ? FIT_UINT16 : FIT_FLOAT);
    }
    if (depth == 8) return FreeImage_ConvertTo24Bits(source);
    return FreeImage_ConvertToType(source, depth == 16 ? FIT_RGB16 : FIT_RGBF);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: filter_host LIBRARY INPUT OUTPUT [options] | filter_host LIBRARY --list\n");
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 2;
    }
    const auto main = reinterpret_cast<PluginMainProc>(dlsym(library, "PluginMain"));
    const auto descriptor = reinterpret_cast<PluginDescriptorProc>(dlsym(library, "PluginDescriptor"));
    if (!main || !descriptor) {
        std::fprintf(stderr, "the library lacks PluginMain or PluginDescriptor\n");
        return 2;
    }
    if (std::string(argv[2]) == "--list") return List(descriptor);
    if (argc < 4) return 2;
    bool grey = false;
    int depth = 0, padding = 0;
    SHostOptions options;
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--grey") grey = true;
        else if (arg == "--depth" && i + 1 < argc) depth = std::atoi(argv[++i]);
        else if (arg == "--padding" && i + 1 < argc) padding = std::atoi(argv[++i]);
        else if (arg == "--cancel-after" && i + 1 < argc) options.cancelAfterAborts = std::atoll(argv[++i]);
        else if (arg == "--no-handle-procs") options.handleProcs = false;
        else if (arg == "--no-advance-state") options.advanceState = false;
        else if (arg == "--short-rows") options.shortenOutRows = 1;
        else {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    FreeImage_Initialise();
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(argv[2]);
    FIBITMAP* source = format == FIF_UNKNOWN ? nullptr : FreeImage_Load(format, argv[2]);
    if (!source) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    if (!depth) {
        const FREE_IMAGE_TYPE type = FreeImage_GetImageType(source);
        depth = type == FIT_RGBF || type == FIT_RGBAF || type == FIT_FLOAT ? 32
                : type == FIT_RGB16 || type == FIT_RGBA16 || type == FIT_UINT16 ? 16 : 8;
    }
    FIBITMAP* bitmap = Convert(source, grey, depth);
    FreeImage_Unload(source);
    if (!bitmap) return 2;
    const int width = int(FreeImage_GetWidth(bitmap)), height = int(FreeImage_GetHeight(bitmap));
    const int mode = grey ? (depth == 8 ? kFilterModeGrayScale : depth == 16 ? kFilterModeGray16 : kFilterModeGray32)
                          : (depth == 8 ? kFilterModeRGB : depth == 16 ? kFilterModeRGB48 : kFilterModeRGB96);
    int16_t result = 0;
    {
        CFilterHost host(width, height, mode, grey ? 1 : 3, depth, padding, options);
        ToHost(bitmap, host);
        result = host.RunFilter(main);
        for (const std::string& message : host.Messages()) std::printf("message: %s\n", message.c_str());
        FromHost(host, bitmap);
    }
    std::printf("result %d\n", int(result));
    const FREE_IMAGE_FORMAT out = FreeImage_GetFIFFromFilename(argv[3]);
    const bool saved = out != FIF_UNKNOWN && FreeImage_Save(out, bitmap, argv[3]);
    FreeImage_Unload(bitmap);
    FreeImage_DeInitialise();
    dlclose(library);
    if (!saved) std::fprintf(stderr, "cannot write %s\n", argv[3]);
    return result == 0 && saved ? 0 : 1;
}
