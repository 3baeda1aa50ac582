// kernel_run: runs one engine operator by kernel name on a picture file and writes the result.
//
//   kernel_run [options] in.png out.png KERNEL [row.column=value ...]
//
//   e.g. kernel_run in.png out.png MP_calcPixelDeNoiseLumHD 0.0=0.5 1.0=0.5 2.1=1 2.3=1
//
// Parameter rows are given as row.column=value (p[row][column] of the parameter record: row
// 0..10, column 0..255, value a decimal number, "nan" or "inf" included; the engine sanitises
// slider values before the operator runs). Every other value of the record is 0, except the
// kernel's spline row (x = 0, 0.2, .., 1 at the even columns, y = 1 at the odd ones: full
// effect; y = x for the gradation operators), the opacity of its layer row (100), the engine
// values a chain run fills (luminance weights, kernel exponent, kernel multipliers, loop step,
// preview scaling factor 1) and the kernel footprint.
//
// Options (anywhere on the line):
//   --threads=N          engine thread count, 1..1024 (default: one per logical processor)
//   --overwrite-input    allow the output to be the input file
//   --mask               for a mask kernel: write the accumulated mask (grey) instead of the
//                        masked picture
//   --opencl             run through the OpenCL manager: the kernel's OpenCL twin on the first
//                        GPU, else on the OpenCL CPU device, with the CPU routine as fallback
//                        (prints the dispatch line: device, whole picture or stripes, result)
//   --help               this text
//
// The picture is read and written through the engine's picture file routines (PictureFile.h):
// pictures above the size limits, damaged pictures and unwritable targets are refused, and the
// output replaces an existing file only once it is completely written. The output has 16 bits
// per channel for PNG and TIFF, 8 bits for JPEG and other 8-bit formats. Prints the time and the
// megapixels per second of the operator call.
//
// Exit codes: 0 success; 2 bad command line; 3 the input cannot be read; 4 the output cannot be
// written (checked before the operator runs, and again when writing); 5 the operator failed.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelActivity.h"
#include "engine/core/KernelCatalogue.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/KernelTable.h"
#include "engine/core/MP_Params.h"
#include "engine/core/TaskPool.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/smooth/MaskRunSetup.h"
#include "engine/imaging/PictureFile.h"
#include "engine/textures/TextureGenerator.h"
#ifdef QUIETRA_KERNEL_RUN_OPENCL
#include "pipeline/opencl/OpenCLManager.h"
#endif

namespace {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 2;
constexpr int kExitInput = 3;
constexpr int kExitOutput = 4;
constexpr int kExitKernel = 5;
constexpr int kMaxThreads = 1024;

void PrintUsage(FILE* to) {
    std::fprintf(to,
                 "usage: kernel_run [--threads=N] [--overwrite-input] [--mask] [--opencl] in out KERNEL [row.column=value ...]\n"
                 "  row 0..%d, column 0..%d; --threads 1..%d\n"
                 "  exit codes: 0 ok, 2 bad command line, 3 input unreadable, 4 output unwritable, "
                 "5 operator failed\n",
                 MP_MAX_PARAMETER - 1, MP_MAX_PARAMETERSETS - 1, kMaxThreads);
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "kernel_run: %s\n", message.c_str());
    PrintUsage(stderr);
    return kExitUsage;
}

// A whole text as a non-negative decimal integer of at most `max`: no sign, no spaces, no
// trailing characters, no overflow.
bool ParseIndex(std::string_view text, int max, int* out) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v > max) return false;
    *out = v;
    return true;
}

// A whole text as a float: decimal or exponent form, "nan" and "inf" allowed (with a sign);
// trailing characters and values beyond the float range are refused.
bool ParseValue(std::string_view text, float* out) {
    if (text.empty()) return false;
    std::string_view body = text;
    bool negative = false;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
        if (body.empty() || body.front() == '+' || body.front() == '-') return false;
    }
    float v = 0.0f;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
    if (ec != std::errc() || end != body.data() + body.size()) return false;
    *out = negative ? -v : v;
    return true;
}

struct Assignment {
    int row = 0;
    int col = 0;
    float value = 0.0f;
};

bool ParseAssignment(std::string_view text, Assignment* a, std::string* why) {
    const size_t eq = text.find('=');
    const size_t dot = text.find('.');
    if (eq == std::string_view::npos || dot == std::string_view::npos || dot > eq) {
        *why = "expected row.column=value";
        return false;
    }
    if (!ParseIndex(text.substr(0, dot), MP_MAX_PARAMETER - 1, &a->row)) {
        *why = "the row must be a whole number from 0 to " + std::to_string(MP_MAX_PARAMETER - 1);
        return false;
    }
    if (!ParseIndex(text.substr(dot + 1, eq - dot - 1), MP_MAX_PARAMETERSETS - 1, &a->col)) {
        *why = "the column must be a whole number from 0 to " + std::to_string(MP_MAX_PARAMETERSETS - 1);
        return false;
    }
    if (!ParseValue(text.substr(eq + 1), &a->value)) {
        *why = "the value must be a number within the float range (nan and inf allowed)";
        return false;
    }
    return true;
}

// User and system time of every thread of the process so far.
double ProcessCpuSeconds() {
    rusage u{};
    if (getrusage(RUSAGE_SELF, &u) != 0) return 0.0;
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + 1e-6 * double(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

bool ParseThreads(std::string_view text, int* threads) {
    return ParseIndex(text, kMaxThreads, threads) && *threads >= 1;
}

struct Options {
    std::vector<std::string> positional;
    std::vector<Assignment> assignments;
    int threads = 0;  // 0: one per logical processor
    bool overwriteInput = false;
    bool writeMask = false;
    bool opencl = false;
    bool help = false;
};

// Parses the whole command line; returns an empty text or what is wrong.
std::string ParseCommandLine(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            o->help = true;
        } else if (a == "--overwrite-input") {
            o->overwriteInput = true;
        } else if (a == "--mask") {
            o->writeMask = true;
        } else if (a == "--opencl") {
            o->opencl = true;
        } else if (a.rfind("--threads", 0) == 0) {
            std::string_view v;
            if (a.size() > 9 && a[9] == '=') {
                v = a.substr(10);
            } else if (a.size() == 9 && i + 1 < argc) {
                v = argv[++i];
            } else {
                return "unknown option '" + std::string(a) + "'";
            }
            if (!ParseThreads(v, &o->threads))
                return "--threads must be a whole number from 1 to " + std::to_string(kMaxThreads) +
                       ", not '" + std::string(v) + "'";
        } else if (a.size() > 1 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9')) {
            return "unknown option '" + std::string(a) + "'";
        } else if (o->positional.size() < 3) {
            o->positional.emplace_back(a);
        } else {
            Assignment as;
            std::string why;
            if (!ParseAssignment(a, &as, &why)) return "bad parameter '" + std::string(a) + "': " + why;
            o->assignments.push_back(as);
        }
    }
    if (o->help) return {};
    if (o->positional.size() < 3) return "expected an input file, an output file and a kernel name";
    return {};
}

// The fields a chain run fills before it runs an operator, from the engine's settings, for a
// record whose parameter rows are already set: quality, luminance weights, preview scale, kernel
// exponent and multipliers, image size and the geometry count of the kernel's geometry row.
void FillEngineFields(const char* kernel, int32_t width, int32_t height, MP_Params* params) {
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = 1.0f;  // kernel_run works on the full-size picture
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->anim_count = MP_UI_GetAnimCount();
    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    params->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    params->panoramamode = MP_UI_GetPanoramaMode();
    params->width = width;
    params->height = height;
    params->y_offset = 0;
    MP_calcLoopstepMultipliersForRun(kernel, params, MP_UI_GetLoopstepMultiplier());
    // geometry_needed: 1 + the last set whose direction is not 0 (0 when none).
    params->geometry_needed = 0;
    const int32_t g = MP_GetKernelGeometryIndex(kernel);
    if (g >= 0 && g < MP_MAX_PARAMETER)
        for (int k = 0; k < MP_MAX_GEOMETRYSETS; ++k)
            if (params->p[g][8 * k] != 0.0f) params->geometry_needed = k + 1;
}

// The record's rows before the command line's values: all 0, except the spline row (the
// operator definitions' flat curve at full effect, x = 0, 0.2, .., 1 and y = 1; y = x for the
// gradation operators) and the opacity of the layer row (100 %), so that a run that names only
// the sliders shows the operator's full effect.
void FillDefaultRows(const char* kernel, MP_Params* params) {
    const int32_t s = MP_GetKernelSplineIndex(kernel);
    const int32_t g = MP_GetKernelGeometryIndex(kernel);
    if (s >= 0 && s < MP_MAX_PARAMETER) {
        const bool identity = MP_IsKernelNeutralCurveIdentity(kernel) != 0;
        for (int i = 0; i < 6; ++i) {
            params->p[s][2 * i] = float(i) / 5.0f;
            params->p[s][2 * i + 1] = identity ? float(i) / 5.0f : 1.0f;
        }
    }
    if (g >= 1 && g - 1 != s && g - 1 < MP_MAX_PARAMETER) params->p[g - 1][1] = 100.0f;
}

// Snow draws no flakes (and succeeds) when its atlas slot is empty, so the fill-on-failure
// below never reaches it: its atlas is made before the run.
void FillSnowAtlas(const char* kernel) {
    if (std::strcmp(kernel, "MP_calcPixelSnow") == 0 && !MP_GetTextureData(32)) MP_FillSystemTexture(32);
}

// Set-up of one kernel run, as the execute step of a chain run does it before every operator:
// the kernel footprint (lx, lx_max) for the catalogue's kernel size, so windowed operators run
// at full reach. Kernels that need more before they run (textures, work buffers) get it here.
int32_t SetUpKernel(const char* kernel, int32_t width, int32_t height, const uint16_t* picture,
                    MP_Params* params) {
    FillEngineFields(kernel, width, height, params);
    MP_calcKernelFootprintForRun(kernel, params);
    // The black and white point operators stretch between the picture's measured luminance
    // extremes, which the chain run measures before it runs them.
    if (std::strcmp(kernel, "MP_calcPixelbwpoint") == 0 || std::strcmp(kernel, "MP_calcPixelautomaticbwpoint") == 0)
        MP_GetLuminanceMinMax(float(width), float(height), picture, &params->lummin, &params->lummax);
    FillSnowAtlas(kernel);
    return MP_SUCCESS;
}

// Starts the engine as the program does. Its start-up lines go to the console unconditionally;
// a tool whose output is one result line keeps them out of standard output.
void StartEngine(int threads) {
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    if (saved >= 0 && null >= 0) ::dup2(null, STDOUT_FILENO);
    if (null >= 0) ::close(null);
    MP_UI_InitEngine("", threads);
    MP_UI_SetLogOutput(0);
    std::fflush(stdout);
    if (saved >= 0) {
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
    }
}

}  // namespace

// --opencl: the device comes up as at start-up (GPU first, else the OpenCL CPU device), and the
// operator runs through the OpenCL manager. Without the pipeline library (engine-only builds)
// or without a device the operator runs on the CPU.
bool StartOpenCl() {
#ifdef QUIETRA_KERNEL_RUN_OPENCL
    OpenCLManager* m = OpenCLManager::GetInstance();
    if (!m || !m->loadLibrary()) return false;
    bool up = false;
    for (int mode : {MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_OPENCL_CPU})
        if (!up && m->setMaxMemAllocSize(mode) == 0 && m->init(mode) == 0) up = true;
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetLogOutput(1);
    return up;
#else
    return false;
#endif
}

int32_t RunByName(bool opencl, const char* kernel, int32_t w, int32_t h, uint16_t* src,
                  uint16_t* dst, MP_Params* params) {
#ifdef QUIETRA_KERNEL_RUN_OPENCL
    if (opencl)
        if (OpenCLManager* m = OpenCLManager::GetInstance())
            return m->runKernel(kernel, w, h, src, dst, 6, 6, params, -1, 0.0f, 1.0f, true, true);
#endif
    (void)opencl;
    return MP_calcPixelByName(kernel, w, h, src, dst, 6, 6, params, -1, 0.0f, 1.0f);
}

int main(int argc, char** argv) {
    Options opt;
    const std::string bad = ParseCommandLine(argc, argv, &opt);
    if (opt.help) {
        PrintUsage(stdout);
        return kExitOk;
    }
    if (!bad.empty()) return UsageError(bad);
    const std::string& inPath = opt.positional[0];
    const std::string& outPath = opt.positional[1];
    const std::string& kernel = opt.positional[2];

    const int32_t index = MP_FindKernel(kernel.c_str());
    if (index < 0) return UsageError("unknown kernel '" + kernel + "'");
    if (!MP_GetKernelTable()[size_t(index)].routine)
        return UsageError("kernel '" + kernel + "' is not built yet");

    // The output is checked before anything runs: a run of minutes must not end in a refused file.
    MP_PictureSaveOptions saveOptions;
    saveOptions.sourcePath = inPath;
    saveOptions.allowOverwriteSource = opt.overwriteInput;
    MP_PictureResult check = MP_CheckPictureTarget(outPath, saveOptions);
    if (!check.ok()) {
        std::fprintf(stderr, "kernel_run: %s\n", check.message.c_str());
        return kExitOutput;
    }

    const int threads = opt.threads > 0 ? opt.threads : MP_MT_PoolThreadCount();
    StartEngine(threads);
    if (opt.opencl && !StartOpenCl()) std::fprintf(stderr, "kernel_run: no OpenCL device, running on the CPU\n");

    MP_Picture picture;
    MP_PictureResult loaded = MP_LoadPicture(inPath, picture);
    if (!loaded.ok()) {
        std::fprintf(stderr, "kernel_run: %s\n", loaded.message.c_str());
        MP_UI_ReleaseEngine();
        return kExitInput;
    }
    const int32_t w = picture.width, h = picture.height;

    std::unique_ptr<MP_Params> params(new (std::nothrow) MP_Params{});
    // The destination starts as the picture itself: some operators work on the destination in
    // place (the soft-contrast family, highlight recovery) or blend it as the current result
    // (detail recovery, original blend).
    std::vector<uint16_t> out;
    try {
        out = picture.pixels;
    } catch (const std::bad_alloc&) {
        params.reset();
    }
    if (!params) {
        std::fprintf(stderr, "kernel_run: not enough memory for the result\n");
        MP_UI_ReleaseEngine();
        return kExitKernel;
    }
    FillDefaultRows(kernel.c_str(), params.get());
    for (const Assignment& a : opt.assignments) params->p[a.row][a.col] = a.value;
    int32_t rc = SetUpKernel(kernel.c_str(), w, h, picture.pixels.data(), params.get());

    // A mask kernel runs as in a chain: mask work buffers, the picture as the image from before,
    // the CPU mode; nothing for other kernels.
    const SMaskRunState maskRun = MP_MaskRunBegin(kernel.c_str(), w, h, picture.pixels.data());
    const double cpu0 = ProcessCpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    if (rc == MP_SUCCESS)
        rc = RunByName(opt.opencl, kernel.c_str(), w, h, picture.pixels.data(), out.data(), params.get());
    // The program's own textures are made on first need (making all of them takes seconds): an
    // operator that finds a texture slot empty says so before it writes anything; then every
    // empty slot is filled as the texture loader would fill it, and the operator runs again.
    if (rc == MP_MISSINGTEXTURE || rc == MP_OUTOFMEMORY) {
        MP_FillSystemTextures();
        out = picture.pixels;
        rc = RunByName(opt.opencl, kernel.c_str(), w, h, picture.pixels.data(), out.data(), params.get());
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = ProcessCpuSeconds() - cpu0;
    MP_MaskRunEnd(maskRun, out.data(), w, h, rc == MP_SUCCESS && opt.writeMask);
    if (rc != MP_SUCCESS) {
        const char* name = MP_ResultName(rc);
        std::fprintf(stderr, "kernel_run: %s returned %s (%d)\n", kernel.c_str(),
                     *name ? name : "an unknown result", rc);
        MP_UI_ReleaseEngine();
        return kExitKernel;
    }
    const double mp = double(w) * double(h) / 1e6;
    // The processor time of every thread beside the wall time: their ratio is how many threads were
    // busy on average, which tells a serial part (few busy) from extra work per thread (many busy,
    // little gain).
    std::printf("%s %dx%d (%.2f MP), %d threads: %.3f s, %.2f MP/s, processor %.3f s\n", kernel.c_str(), w, h, mp,
                MP_UI_GetThreadCount(), s, s > 0.0 ? mp / s : 0.0, cpu);

    MP_PictureResult saved = MP_SavePicture(outPath, out.data(), w, h, saveOptions);
    MP_UI_ReleaseEngine();
    if (!saved.ok()) {
        std::fprintf(stderr, "kernel_run: %s\n", saved.message.c_str());
        return kExitOutput;
    }
    return kExitOk;
}
