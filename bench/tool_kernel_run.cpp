// kernel_run: runs one engine operator by kernel name on an image file and writes the result.
//
//   kernel_run in.png out.png MP_calcPixelDeNoiseLumHD 0.0=0.5 1.0=0.5 2.1=1 2.3=1 ... [--threads=N]
//
// Parameter rows are given as row.column=value (p[row][column] of the parameter record); every
// other value of the record is 0, except the luminance weights (the engine's) and the preview
// scaling factor (1). A six-point spline row needs its x values at the even and its y values
// at the odd columns. The result is written with 16 bits per channel for PNG and TIFF, with 8
// bits otherwise. Prints the time and the megapixels per second of the operator call.
#include <FreeImage.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/MP_Params.h"
#include "engine/core/Tables.h"
#include "engine/core/TaskPool.h"
#include "engine/imaging/ImageStatistics.h"

namespace {

bool LoadRGB48(const char* path, std::vector<uint16_t>& out, int& w, int& h) {
    FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path, 0);
    if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(path);
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) return false;
    FIBITMAP* src = FreeImage_Load(fif, path, 0);
    if (!src) return false;
    FIBITMAP* rgb16 = FreeImage_ConvertToRGB16(src);
    FreeImage_Unload(src);
    if (!rgb16) return false;
    w = static_cast<int>(FreeImage_GetWidth(rgb16));
    h = static_cast<int>(FreeImage_GetHeight(rgb16));
    if (w <= 0 || h <= 0 || static_cast<double>(w) * h > 1e9) {
        FreeImage_Unload(rgb16);
        return false;
    }
    out.resize(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        // FreeImage stores rows bottom-up.
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb16, h - 1 - y));
        uint16_t* d = out.data() + static_cast<size_t>(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            d[3 * x] = row[x].red;
            d[3 * x + 1] = row[x].green;
            d[3 * x + 2] = row[x].blue;
        }
    }
    FreeImage_Unload(rgb16);
    return true;
}

bool SaveRGB48(const char* path, const std::vector<uint16_t>& img, int w, int h) {
    FREE_IMAGE_FORMAT fif = FreeImage_GetFIFFromFilename(path);
    if (fif == FIF_UNKNOWN) return false;
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!bmp) return false;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bmp, h - 1 - y));
        const uint16_t* s = img.data() + static_cast<size_t>(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            row[x].red = s[3 * x];
            row[x].green = s[3 * x + 1];
            row[x].blue = s[3 * x + 2];
        }
    }
    bool ok;
    if (fif == FIF_PNG || fif == FIF_TIFF) {
        ok = FreeImage_Save(fif, bmp, path, 0);
    } else {
        FIBITMAP* b8 = FreeImage_ConvertTo24Bits(bmp);
        ok = b8 && FreeImage_Save(fif, b8, path, 0);
        if (b8) FreeImage_Unload(b8);
    }
    FreeImage_Unload(bmp);
    return ok;
}

// What engine start-up and the runner do before a neighbourhood operator runs: the shared math
// tables (the exp table behind the distance weights) and the superquadric footprint (lx,
// lx_max) for the kernel's reach, with the default exponent 4 when none is given.
void PrepareFootprint(const char* kernel, MP_Params* params) {
    MP_BuildMathTables();
    if (!(params->kernel_exponent > 0.0f)) params->kernel_exponent = 4.0f;
    MP_calcKernelFootprintForRun(kernel, params);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: kernel_run in.png out.png KERNEL [row.column=value ...] [--threads=N]\n");
    return 2;
}

// Set-up of the black/white-point kernels: as the post-processing run does, the points are the
// picture's own luminance minimum and maximum.
void PrepareToneKernel(const char* kernel, const std::vector<uint16_t>& img, int w, int h, MP_Params* params) {
    if (std::strcmp(kernel, "MP_calcPixelbwpoint") == 0 || std::strcmp(kernel, "MP_calcPixelautomaticbwpoint") == 0)
        MP_GetLuminanceMinMax(float(w), float(h), img.data(), &params->lummin, &params->lummax);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return Usage();
    FreeImage_Initialise(FALSE);

    MP_Params* params = static_cast<MP_Params*>(std::calloc(1, sizeof(MP_Params)));
    if (!params) return 1;
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = 1.0f;
    params->unit_kernel_multiplier = 0.5f;
    params->cpu_loopstep_mulitplier = 11.375f;
    params->loopstep = 1;

    int threads = MP_MT_PoolThreadCount();
    for (int i = 4; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strncmp(a, "--threads=", 10) == 0) {
            threads = std::atoi(a + 10);
            continue;
        }
        int row = -1, col = -1;
        char eq = 0;
        float value = 0.0f;
        if (std::sscanf(a, "%d.%d%c%f", &row, &col, &eq, &value) != 4 || eq != '=' || row < 0 ||
            row >= MP_MAX_PARAMETER || col < 0 || col >= MP_MAX_PARAMETERSETS) {
            std::fprintf(stderr, "bad parameter '%s' (row 0..%d, column 0..%d)\n", a,
                         MP_MAX_PARAMETER - 1, MP_MAX_PARAMETERSETS - 1);
            return Usage();
        }
        params->p[row][col] = value;
    }
    MP_SetThreadCount(threads);
    PrepareFootprint(argv[3], params);

    std::vector<uint16_t> img;
    int w = 0, h = 0;
    if (!LoadRGB48(argv[1], img, w, h)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // The destination starts as the picture: some operators work on the destination in place
    // (soft contrast family, highlight recovery) or blend it with the source (OriginalBlend).
    std::vector<uint16_t> out(img);
    PrepareToneKernel(argv[3], img, w, h, params);
    auto t0 = std::chrono::steady_clock::now();
    int32_t rc = MP_calcPixelByName(argv[3], w, h, img.data(), out.data(), 6, 6, params, -1,
                                    0.0f, 1.0f);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (rc != MP_SUCCESS) {
        std::fprintf(stderr, "%s returned %s (%d)\n", argv[3], MP_ResultName(rc), rc);
        return 1;
    }
    double mp = static_cast<double>(w) * h / 1e6;
    std::printf("%s %dx%d (%.2f MP), %d threads: %.3f s, %.2f MP/s\n", argv[3], w, h, mp,
                threads, s, mp / s);
    if (!SaveRGB48(argv[2], out, w, h)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    FreeImage_DeInitialise();
    std::free(params);
    return 0;
}
