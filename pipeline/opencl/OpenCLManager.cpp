/*
 * Runs image operators on an OpenCL device through a runtime loaded while the program runs, and
 * falls back to the CPU routine when the device path is unavailable or fails. The expected order
 * is loadLibrary, then setMaxMemAllocSize and init for each OpenCL mode, then runKernel for each
 * operator; init refuses a mode whose allocation limit is still 0. runKernel limits the parameter
 * record, picks a mode through ChooseMode, then runs the whole picture, horizontal stripes or the
 * CPU routine. Whole-picture runs keep two device buffers between calls, and m_deviceCurrent and
 * m_pendingHost track a result that SyncToHost has not yet read back.
 */
#include "pipeline/opencl/OpenCLManager.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelActivity.h"
#include "engine/core/KernelCatalogue.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/ParamSanitize.h"
#include "engine/core/Progress.h"
#include "engine/blocks/Scalar.h"
#include "engine/blocks/Spline.h"

using namespace ocl;

// The embedded kernel source is a Qt resource of this static library; its registration must be
// referenced so the linker keeps it.
static void InitKernelResource() { Q_INIT_RESOURCE(kernels); }

namespace {

// Created on the first GetInstance and freed by ReleaseInstance.
OpenCLManager* g_OpenCLManager = nullptr;

// 61 underscores that frame each section of the log.
const std::string kSeparator(61, '_');

// std::endl flushes after every line.
void Log(const std::string& line) { std::cout << line << std::endl; }

// Posts a progress value to a step of the progress window.
void SendProgress(int32_t step, float value) {
    // The step's channel gets the range 0..1 before the value is reported against a total of 1.0.
    MP_SetProgressChannel(step, 0.0f, 1.0f);
    MP_ReportProgress(value, 1.0);
}

// The feature switches and the kernels the program leaves out, in the order they are put in
// front of the source (each in front of everything so far).
const char* const kFeatureDefines[] = {
    "FEATURE_FILTERLIST_LAYEREFFECT",     "FEATURE_FILTERLIST_LAYEREFFECT_EXT",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT2", "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL", "FEATURE_FILTERLIST_GEOMETRY"};
// ComposeSource turns each name into a define CL_DISABLE_Pixel<name>, listed after the feature
// switches.
const char* const kDisabledKernels[] = {
    "TMfattal",   "TMmeanlog",    "TMmeanexp",         "TMsigmoid",        "TMmeandiff",
    "TMmeanlin",  "TMgradlum",    "TMconstgradlum",    "TMlummeangrad",    "RadialBlur",
    "DirSharpen", "DirBlur",      "Rotate",            "AddReflector",     "Plastics",
    "WaxPaint",   "LightTuner",   "TiltShift",         "Focus",            "Sharpen",
    "ImageBloom", "SkySmooth",    "ColorContrast",     "LocalContour",     "LocalContrast",
    "VeilingGlare", "ChannelSmooth", "ColorPencilPaint", "ComicPaint",     "ColorIntensity",
    "LocalWhitebalance", "DeNoiseVariance", "Oilpaint", "ArtworkEnhance", "ColorEnhance",
    "Enhance"};

// Mode name for the timing line that runKernel logs; any unknown value reads "none".
const char* ModeLabel(int mode) {
    switch (mode) {
    case MP_CALCMODE_CPU: return "CPU";
    case MP_CALCMODE_OPENCL_CPU: return "OCL_CPU";
    case MP_CALCMODE_OPENCL_GPU: return "OCL_GPU";
    default: return "none";
    }
}

// Only the two OpenCL modes count; MP_CALCMODE_CPU and any other value do not.
bool IsOpenClMode(int mode) {
    return mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU;
}

// Every mode other than MP_CALCMODE_OPENCL_CPU maps to the GPU type, so callers test IsOpenClMode
// or DeviceOf first.
cl_device_type DeviceTypeOf(int mode) {
    return mode == MP_CALCMODE_OPENCL_CPU ? CL_DEVICE_TYPE_CPU : CL_DEVICE_TYPE_GPU;
}

// Operators whose CPU routine reads every point of its curve (x and y) through the slider
// range 0..1 rather than the spline's knot range -0.01..1.01 that the record's limits allow.
bool CurveReadAsSliders(const char* name) { return std::strcmp(name, "MP_calcPixelWarp") == 0; }

// Fills the fields of the record that the device reads and the host computes: the geometry
// count and the spline coefficients of the operator's rows, from the curve points the CPU
// routine uses.
void FillDeviceFields(const char* name, MP_Params* params) {
    // Geometry sets take 8 floats each in row g, and a set counts as used when its first float is
    // nonzero. The scan runs from the last set down and stops at the first used one, so with sets
    // 0 and 2 used and set 1 empty the count is 3. The count stays 0 when the operator has no
    // geometry row.
    params->geometry_needed = 0;
    const int32_t g = MP_GetKernelGeometryIndex(name);
    if (g >= 0 && g < MP_MAX_PARAMETER)
        for (int s = MP_MAX_GEOMETRYSETS - 1; s >= 0; --s)
            if (params->p[g][8 * s] != 0.0f) {
                params->geometry_needed = s + 1;
                break;
            }
    // The spline row holds 12 floats as six (x, y) pairs, with x at even indices and y at odd
    // ones. The six x values go to the coefficient routine first, then the six y values. For
    // MP_calcPixelWarp each value first passes through MP_SliderValue, as its CPU routine reads
    // them.
    const int32_t k = MP_GetKernelSplineIndex(name);
    if (k >= 0 && k < MP_MAX_PARAMETER) {
        float r[12];
        for (int i = 0; i < 12; ++i)
            r[i] = CurveReadAsSliders(name) ? MP_SliderValue(params->p[k][i]) : params->p[k][i];
        MP_cubicSplineCoefficients(r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7],
                                   r[9], r[11], params);
    }
}

}  // namespace

// --- Pure planning -------------------------------------------------------------------------

SKernelPackPlan MP_PlanKernelPacks(int32_t width, int32_t rows, int32_t budget, uint64_t s0,
                                   uint64_t g) {
    // Plans two passes over a width x rows area. The full pass is a multiple of the local width l0
    // wide; the remainder pass uses its own width as local width, so each global size divides by
    // its local size. budget is pixels per pack. Example: width 1000, rows 500, budget 8192, s0 64
    // and g 256 give l0 = 64 and usable = 960, so full = {0, 960, 64, 8 rows}; then rest = 40 and
    // remainder = {960, 40, 40, 204 rows}. A width or row count of 0 or less returns the plan as
    // default-constructed.
    SKernelPackPlan plan;
    if (width <= 0 || rows <= 0) return plan;
    // g is clamped to 1..256 and s0 to at least 1, so l0 is never 0 and the divisions below are
    // defined.
    g = std::min<uint64_t>(std::max<uint64_t>(g, 1), 256);
    s0 = std::max<uint64_t>(s0, 1);
    const int32_t l0 = static_cast<int32_t>(std::min<uint64_t>({s0, g, uint64_t(width)}));
    // usable is at least l0 because l0 never exceeds width, so the row division below never
    // divides by 0.
    const int32_t usable = (width / l0) * l0;
    const int32_t b = std::max(budget, 1);
    // At least one row per pack: a budget below the width would give empty packs.
    plan.full = {0, usable, l0, std::clamp(b / usable, 1, rows)};
    if (usable < width) {
        const int32_t rest = width - usable;
        // The remainder pass covers the last columns with one work group per row, its local width
        // equal to its column count.
        plan.remainder = {usable, rest, rest, std::clamp(b / rest, 1, rows)};
    }
    return plan;
}

// Cuts the picture into stripes of MP_KERNELSTRIPE_HEIGHT computed rows, each uploaded with up to
// reach rows above and below. offset always equals y minus reach, so uploadFirstRow is max(y -
// reach, 0), and outside the first stripe the computed rows start reach rows into the upload.
// Example with a stripe height of 100, reach 10 and height 250: stripe 0 uploads rows 0..109 and
// computes 0..99. Stripe 1 uploads rows 90..209 and computes buffer rows 10..109. Stripe 2 uploads
// rows 190..249 (60 rows) and computes 50 rows. No stripe uploads more than 2 x reach + stripe
// height rows.
std::vector<SKernelStripe> MP_PlanStripes(int32_t height, int32_t reach) {
    std::vector<SKernelStripe> stripes;
    if (height <= 0) return stripes;
    // A reach below 1 is taken as 1.
    const int32_t r2 = std::max(reach, 1);
    const int32_t S = MP_KERNELSTRIPE_HEIGHT;
    int32_t y = 0, offset = -r2, remaining = height;
    while (y < height) {
        SKernelStripe s;
        s.uploadRows = offset < 0 ? r2 + S : 2 * r2 + S;
        // Near the bottom the upload shrinks to the rows that exist: the rows remaining from y,
        // plus the reach rows above y outside the first stripe.
        if (y + S + r2 > height) s.uploadRows = remaining + (offset < 0 ? 0 : r2);
        s.uploadFirstRow = std::max(offset, 0);
        s.computeFirstRow = offset < 0 ? 0 : r2;
        s.computeRows = y + S > height ? remaining : S;
        s.imageRow = y;
        stripes.push_back(s);
        y += S;
        offset += S;
        remaining -= S;
    }
    return stripes;
}

// The CPU wins only when its time plus the copy is more than 2% below the OpenCL time. 40 ms of
// CPU and 8 ms of copy against 50 ms of OpenCL give 0.96, so the CPU wins; 45 + 5 against 50 gives
// 1.0, so OpenCL does.
bool MP_SpeedCheckPrefersCpu(double cpuMs, double copyMs, double openClMs) {
    const double ratio = (cpuMs + copyMs) / openClMs;
    return ratio < 0.98;  // NaN and +inf compare false: the kernel stays on OpenCL
}

// Straight-line estimate through two measured (pixels, ms) points, extrapolated on both sides. A
// falling slope is taken as 0 and the result never drops below 0. Example: (1e6, 10 ms) and (4e6,
// 25 ms) give 5e-6 ms per pixel, so 45 ms at 8e6 pixels. With equal or reversed pixel counts the
// figure is ms[0] at every size.
double MP_SpeedFigureAt(const double pixels[2], const double ms[2], double at) {
    const double span = pixels[1] - pixels[0];
    const double perPixel = span > 0.0 ? std::max(0.0, (ms[1] - ms[0]) / span) : 0.0;
    return std::max(0.0, ms[0] + perPixel * (at - pixels[0]));
}

// Copy time scales with the pixel count and has no fixed part, unlike the two interpolated run
// times.
bool MP_SpeedFiguresPreferCpu(const SKernelSpeedFigures& f, double pixels) {
    return MP_SpeedCheckPrefersCpu(MP_SpeedFigureAt(f.pixels, f.cpuMs, pixels),
                                   f.copyMsPerPixel * pixels,
                                   MP_SpeedFigureAt(f.pixels, f.deviceMs, pixels));
}

// --- Instance ------------------------------------------------------------------------------

OpenCLManager* OpenCLManager::GetInstance() {
    // Allocation throws no exception; if it fails the result is null and the next call tries
    // again.
    if (!g_OpenCLManager) g_OpenCLManager = new (std::nothrow) OpenCLManager();
    return g_OpenCLManager;
}

// The destructor releases the events, the resident buffers and both devices' handles, and unloads
// the runtime; a later GetInstance builds a fresh manager.
void OpenCLManager::ReleaseInstance() {
    delete g_OpenCLManager;
    g_OpenCLManager = nullptr;
}

// Reserves room for the two upload events and the per-pack kernel events, so pushes up to these
// counts do not reallocate during dispatch.
OpenCLManager::OpenCLManager() {
    m_waitList.reserve(2);
    m_kernelEvents.reserve(1024);
}

// Runtime calls are made only once the entry points were resolved. Events and buffers go first,
// then each device's program and queue before the context they belong to. The library is unloaded
// last, after every call through m_api.
OpenCLManager::~OpenCLManager() {
    if (m_loaded) {
        ReleaseEvents();
        ReleaseResident();
        auto release = [&](SDevice& d, const char* contextName) {
            if (d.program) checkErr(m_lastError = m_api.clReleaseProgram(d.program), "clReleaseProgram");
            if (d.queue)
                checkErr(m_lastError = m_api.clReleaseCommandQueue(d.queue), "clReleaseCommandQueue");
            if (d.context) checkErr(m_lastError = m_api.clReleaseContext(d.context), contextName);
            d = SDevice{};
        };
        release(m_cpu, "clReleaseContext");
        release(m_gpu, "clReleaseContext2");
    }
    m_library.Unload();
}

// Null for MP_CALCMODE_CPU and any unknown mode.
OpenCLManager::SDevice* OpenCLManager::DeviceOf(int mode) {
    if (mode == MP_CALCMODE_OPENCL_CPU) return &m_cpu;
    if (mode == MP_CALCMODE_OPENCL_GPU) return &m_gpu;
    return nullptr;
}

// Arms a one-time failure of the named call after skip matching checks have passed; a negative
// skip counts as 0. A new call replaces any armed failure.
void OpenCLManager::InjectFailure(const std::string& callName, int skip) {
    m_inject = callName;
    m_injectSkip = std::max(skip, 0);
}

// Only checks that name the armed call count down the skip. InjectFailure("clFinish", 2) lets two
// clFinish checks pass, fails the third, then disarms itself.
bool OpenCLManager::Injected(const char* callName) {
    if (m_inject.empty() || m_inject != callName) return false;
    if (m_injectSkip > 0) {
        --m_injectSkip;
        return false;
    }
    m_inject.clear();
    return true;
}

// --- Checks and log --------------------------------------------------------------------------

bool OpenCLManager::checkErr(int error, const char* name) {
    // On failure, logs the call name and the numeric code; returns whether the code was
    // CL_SUCCESS.
    if (error == CL_SUCCESS) return true;
    Log(std::string("ERROR checkErr: ") + name + " (" + std::to_string(error) + ")");
    return false;
}

// Besides the code, logs the build log when there is a program and the query entry point. The
// first query gets the size and the second the text. The buffer is one byte longer and ends in a 0
// whatever the runtime writes.
bool OpenCLManager::checkBuildErr(int error, const char* name, cl_device_id device,
                                  cl_program program) {
    if (error == CL_SUCCESS) return true;
    Log(std::string("ERROR checkBuildErr: ") + name + " (" + std::to_string(error) + ")");
    size_t size = 0;
    if (program && m_api.clGetProgramBuildInfo &&
        m_api.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) ==
            CL_SUCCESS) {
        std::vector<char> text(size + 1, '\0');
        m_api.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, text.data(),
                                    nullptr);
        text[size] = '\0';
        Log(text.data());
    }
    return false;
}

// Logs every pointer, found or not, and returns whether it is non-null.
bool OpenCLManager::checkFuncPtr(const void* pointer, const char* name) {
    char value[32];
    std::snprintf(value, sizeof value, "%p", pointer);
    Log(std::string(pointer ? "SUCCESS " : "ERROR ") + "checkFuncPtr: " + name + " " + value);
    return pointer != nullptr;
}

// Sets a fixed cap of 8192 and logs the value read back from the setter's store.
void OpenCLManager::calcPixelPerKernelPack() {
    Log(kSeparator);
    Log("Calculating PixelPerKernelPack");
    MP_UI_SetMaxPixelPerKernelPack(8192);
    Log("MaxPixelPerKernelPack: " + std::to_string(MP_UI_GetMaxPixelPerKernelPack()));
    Log(kSeparator);
}

// --- Runtime -------------------------------------------------------------------------------

bool OpenCLManager::loadLibrary() { return loadLibrary("libOpenCL.so.1", nullptr); }

// m_api is cleared first, so no pointer from an earlier failed attempt survives. Resolution stops
// at the first entry point that cannot be resolved, and m_loaded stays false, so the manager
// behaves as not loaded. hiddenEntryPoint is passed to ResolveEntryPoint for every entry.
bool OpenCLManager::loadLibrary(const char* fileName, const char* hiddenEntryPoint) {
    if (m_loaded) return true;  // handles of the loaded runtime may be alive: never reload
    m_api = SOpenClApi{};
    if (!m_library.Load(fileName)) {
        Log("OpenCL.dll could not be loaded");
        return false;
    }
    Log("OpenCL.dll loaded");
    for (int i = 0; i < kEntryPointCount; ++i)
        if (!checkFuncPtr(ResolveEntryPoint(m_library, i, m_api, hiddenEntryPoint),
                          kEntryPointNames[i]))
            return false;
    m_loaded = true;
    return true;
}

// Asks for up to two platforms and uses only the first, then up to two devices of the mode's type
// on it and uses only the first. A failed call or a count of 0 returns false and leaves platform
// and device as they were.
bool OpenCLManager::FindDevice(int mode, cl_platform_id& platform, cl_device_id& device) {
    cl_platform_id platforms[2] = {};
    cl_uint count = 0;
    m_lastError = Injected("clGetPlatformIDs") ? CL_OUT_OF_RESOURCES
                                               : m_api.clGetPlatformIDs(2, platforms, &count);
    if (!checkErr(m_lastError, "clGetPlatformIDs") || count == 0) return false;
    cl_device_id devices[2] = {};
    cl_uint deviceCount = 0;
    m_lastError = Injected("clGetDeviceIDs")
                      ? CL_DEVICE_NOT_FOUND
                      : m_api.clGetDeviceIDs(platforms[0], DeviceTypeOf(mode), 2, devices, &deviceCount);
    if (!checkErr(m_lastError, "clGetDeviceIDs") || deviceCount == 0) return false;
    platform = platforms[0];
    device = devices[0];
    return true;
}

// The limit is zeroed first, so every early return leaves the mode at 0, which init rejects and
// ChooseMode never picks. Returns -1 on a failed query or an OpenCL 1.0 device, otherwise 0. An
// unavailable device, or one without a compiler, returns 0 with the limit still 0. The first
// platform-count query is only logged and checked.
int OpenCLManager::setMaxMemAllocSize(int mode) {
    Log(kSeparator);
    Log("OpenCLManager::setMaxMemAllocSize");
    MP_UI_SetMaxMemAllocSize(mode, 0.0);
    if (!m_loaded || !IsOpenClMode(mode)) return -1;
    const cl_device_type type = DeviceTypeOf(mode);
    Log("Device Type: " + std::to_string(type));
    Log("call clGetPlatformIDs(0, NULL, &num_platforms)");
    cl_uint num = 0;
    m_lastError = m_api.clGetPlatformIDs(0, nullptr, &num);
    Log(std::to_string(m_lastError) + " - num_platforms:" + std::to_string(num));
    if (!checkErr(m_lastError, "clGetPlatformIDs")) return -1;
    Log("call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    Log("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    if (!FindDevice(mode, platform, device)) return -1;
    cl_bool available = 0, compiler = 0;
    Log("call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)");
    m_lastError = m_api.clGetDeviceInfo(device, CL_DEVICE_AVAILABLE, sizeof available, &available, nullptr);
    Log(std::to_string(m_lastError));
    if (!checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_AVAILABLE ")) return -1;
    Log("call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), "
        "&compileravailable, NULL)");
    m_lastError = m_api.clGetDeviceInfo(device, CL_DEVICE_COMPILER_AVAILABLE, sizeof compiler,
                                        &compiler, nullptr);
    Log(std::to_string(m_lastError));
    if (!checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE ")) return -1;
    if (!available || !compiler) return 0;
    cl_ulong maxAlloc = 0;
    Log("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
        "&max_mem_alloc_size, NULL)");
    m_lastError = m_api.clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof maxAlloc,
                                        &maxAlloc, nullptr);
    Log(std::to_string(m_lastError));
    if (!checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE")) return -1;
    char version[512] = {};
    size_t versionSize = 0;
    Log("call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
        "&device_version_size_ret)");
    // The size passed is one less than the zeroed array, so the string always ends in a 0.
    m_lastError = m_api.clGetDeviceInfo(device, CL_DEVICE_VERSION, sizeof version - 1, version,
                                        &versionSize);
    Log(std::to_string(m_lastError));
    if (!checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_VERSION")) return -1;
    if (std::strncmp(version, "OpenCL 1.0", 10) == 0) {
        MP_UI_SetMaxMemAllocSize(mode, 0.0);
        return -1;
    }
    // The stored limit is the device's largest single allocation less 131072 bytes.
    MP_UI_SetMaxMemAllocSize(mode, static_cast<double>(maxAlloc) - 131072.0);
    return 0;
}

// Reads the common kernel file and the family files from the Qt resource and puts one define line
// per name in front of them. If the common file cannot be opened, the family files are skipped as
// well and only the defines are returned; resourceFound reports this. Names are collected as
// feature switches, then CL_DISABLE_Pixel names, then m_extraDefines, and written in reverse. For
// names A, B, C the text starts with "#define C", then B, then A.
std::string OpenCLManager::ComposeSource(bool* resourceFound) const {
    // The resource registration runs on every call, before the file is opened.
    InitKernelResource();
    QFile file(":/kernels/MP_calc.cl");
    std::string text;
    const bool open = file.open(QIODevice::ReadOnly);
    if (resourceFound) *resourceFound = open;
    if (open) text = file.readAll().toStdString();
    // The operator families' kernels follow the common part in name order ("MP_calc_<family>.cl").
    const QStringList parts = QDir(":/kernels").entryList({"MP_calc_*.cl"}, QDir::Files, QDir::Name);
    for (const QString& part : parts) {
        QFile partFile(":/kernels/" + part);
        if (!open || !partFile.open(QIODevice::ReadOnly)) continue;
        text += "\n";
        text += partFile.readAll().toStdString();
    }
    // Each define goes in front of everything so far: the composed text begins with the last.
    std::vector<std::string> names;
    for (const char* n : kFeatureDefines) names.emplace_back(n);
    for (const char* n : kDisabledKernels) names.push_back(std::string("CL_DISABLE_Pixel") + n);
    for (const std::string& n : m_extraDefines) names.push_back(n);
    std::string composed;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        composed += "#define ";
        composed += *it;
        composed += " \r\n";
    }
    composed += text;
    return composed;
}

// Returns -1 when the runtime is not loaded, the mode is not an OpenCL mode, no device is found or
// the mode's limit is 0. Otherwise it creates the context, queue and program for the mode's
// SDevice and builds the program, returning -1 if the build fails. Failed creation calls are only
// logged. A lost context or program ends as a failed build; a lost queue alone leaves a null
// queue, which UseDevice checks.
int OpenCLManager::init(int mode) {
    const double start = MP_GetTimeStamp();
    Log(kSeparator);
    Log("OpenCLManager::init");
    SDevice* dev = DeviceOf(mode);
    if (!m_loaded || !dev) return -1;
    Log(mode == MP_CALCMODE_OPENCL_CPU ? "Initializing OpenCL: CPU" : "Initializing OpenCL: GPU");
    int result = 0;
    Log("call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    if (!FindDevice(mode, platform, device) || MP_UI_GetMaxMemAllocSize(mode) <= 0.0) {
        result = -1;
    } else {
        // Queries the five consecutive platform parameters that start at CL_PLATFORM_PROFILE. The
        // values are read into a local and dropped; only errors are logged.
        for (cl_uint i = 0; i < 5; ++i) {
            char value[512] = {};
            size_t size = 0;
            m_lastError = m_api.clGetPlatformInfo(platform, CL_PLATFORM_PROFILE + i, sizeof value - 1,
                                                  value, &size);
            checkErr(m_lastError, "clGetPlatformInfo");
        }
        cl_uint units = 0, dims = 0;
        size_t sizes[8] = {}, group = 0;
        cl_ulong alloc = 0;
        char deviceName[512] = {}, cVersion[512] = {};
        m_lastError = m_api.clGetDeviceInfo(device, CL_DEVICE_MAX_COMPUTE_UNITS, sizeof units, &units, nullptr);
        checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS");
        Log("Compute units: " + std::to_string(units));
        m_lastError = m_api.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof dims, &dims, nullptr);
        checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS");
        Log("Max. workitem dimensions: " + std::to_string(dims));
        // Clamped to 8 so that the size query below fits the sizes array.
        dims = std::min<cl_uint>(dims, 8);
        m_lastError = m_api.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, dims * sizeof(size_t), sizes, nullptr);
        checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES");
        std::string joined;
        for (cl_uint i = 0; i < dims; ++i) joined += (i ? "/" : "") + std::to_string(sizes[i]);
        Log("Max. workitem sizes: " + joined);
        m_lastError = m_api.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof group, &group, nullptr);
        checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE");
        Log("Max. workgroup size: " + std::to_string(group));
        m_lastError = m_api.clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof alloc, &alloc, nullptr);
        checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE");
        Log("Max. memory allocsize: " + std::to_string(float(alloc) / 1048576.0f) + " MB");
        m_lastError = m_api.clGetDeviceInfo(device, CL_DEVICE_NAME, sizeof deviceName - 1, deviceName, nullptr);
        checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_NAME");
        Log(std::string("Device: ") + deviceName);
        m_lastError = m_api.clGetDeviceInfo(device, CL_DEVICE_OPENCL_C_VERSION, sizeof cVersion - 1, cVersion, nullptr);
        checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_OPENCL_C_VERSION");
        Log(cVersion);
        setDeviceVersion(cVersion);

        // A second init of the same device type replaces the earlier handles.
        if (dev->program) m_api.clReleaseProgram(dev->program);
        if (dev->queue) m_api.clReleaseCommandQueue(dev->queue);
        if (dev->context) m_api.clReleaseContext(dev->context);
        *dev = SDevice{};
        // Resetting the SDevice also empties its kernel cache, so HasKernel queries the new
        // program again.
        dev->platform = platform;
        dev->device = device;

        Log("call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)");
        // The context is bound to the chosen platform and holds one device, with no callback.
        const cl_context_properties properties[] = {
            CL_CONTEXT_PLATFORM, reinterpret_cast<cl_context_properties>(platform), 0};
        cl_int err = 0;
        dev->context = Injected("clCreateContext")
                           ? (err = CL_OUT_OF_RESOURCES, nullptr)
                           : m_api.clCreateContext(properties, 1, &device, nullptr, nullptr, &err);
        checkErr(m_lastError = err, "clCreateContext");

        // An out-of-order queue runs commands by their event dependencies, which the dispatch code
        // supplies through m_waitList, m_kernelEvents and clFinish. If the runtime rejects the
        // property, the queue is created in order instead.
        dev->queue = dev->context ? m_api.clCreateCommandQueue(dev->context, device,
                                                               CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE, &err)
                                  : (err = CL_OUT_OF_RESOURCES, nullptr);
        if (err == CL_INVALID_QUEUE_PROPERTIES) {
            Log(mode == MP_CALCMODE_OPENCL_CPU
                    ? "call clCreateCommandQueue(cpu_context, devices[0], command_queue_properties, &err)"
                    : "call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, &err)");
            dev->queue = m_api.clCreateCommandQueue(dev->context, device, 0, &err);
        }
        checkErr(m_lastError = err, "clCreateCommandQueue");

        bool found = false;
        const std::string source = ComposeSource(&found);
        if (!found) checkErr(-1, "MP_calc.cl");
        const char* strings[] = {source.c_str()};
        // The length includes the terminating 0.
        const size_t lengths[] = {source.size() + 1};
        Log("Creating program from source");
        Log("call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)");
        dev->program = dev->context ? m_api.clCreateProgramWithSource(dev->context, 1, strings,
                                                                       lengths, &err)
                                    : (err = CL_OUT_OF_RESOURCES, nullptr);
        checkErr(m_lastError = err, "clCreateProgramWithSource");
        Log(std::to_string(int64_t(MP_GetElapsedMs(start))) + " ms - clCreateProgramWithSource");

        // -cl-mad-enable lets the compiler fuse multiply and add at reduced accuracy.
        const char* options = "-cl-mad-enable";
        if (mode == MP_CALCMODE_OPENCL_GPU)
            Log(std::string("call clBuildProgram(gpu_program, 1, devices, ") + options + ", NULL, NULL )");
        err = Injected("clBuildProgram") ? CL_OUT_OF_RESOURCES
              : dev->program ? m_api.clBuildProgram(dev->program, 1, &device, options, nullptr, nullptr)
                             : CL_OUT_OF_RESOURCES;
        m_lastError = err;
        // A device without a built program is of no use to the dispatcher, whichever type.
        if (!checkBuildErr(err, "clBuildProgram", device, dev->program)) result = -1;
        // A failed init zeroes the limit, so ChooseMode never selects this mode.
        if (result != 0) MP_UI_SetMaxMemAllocSize(mode, 0.0);
    }
    Log(std::to_string(int64_t(MP_GetElapsedMs(start))) + " ms - OpenCL Init");
    return result;
}

// Answers from the device's cache of (name, found) pairs when the name is there. Otherwise it
// creates and releases a kernel of that name to test it, and caches the answer either way. Returns
// false for a mode without a device or program, or for a null name.
bool OpenCLManager::HasKernel(int mode, const char* name) {
    SDevice* dev = DeviceOf(mode);
    if (!dev || !dev->program || !name) return false;
    for (const auto& [n, ok] : dev->kernels)
        if (n == name) return ok;
    cl_int err = 0;
    cl_kernel k = m_api.clCreateKernel(dev->program, name, &err);
    if (k) m_api.clReleaseKernel(k);
    const bool ok = k && err == CL_SUCCESS;
    dev->kernels.emplace_back(name, ok);
    return ok;
}

// Records that use any geometry set stay on the CPU. When the operator has a geometry row g of 1
// or more, the first value of row g - 1 must lie in 0 up to but excluding 32. NaN fails this test
// because both comparisons are false.
bool OpenCLManager::DeviceSupports(const char* name, const MP_Params* params) {
    if (params->geometry_needed != 0) return false;
    const int32_t g = MP_GetKernelGeometryIndex(name);
    if (g >= 1 && g < MP_MAX_PARAMETER) {
        const float mode = params->p[g - 1][0];
        if (!(mode >= 0.0f && mode < 32.0f)) return false;
    }
    return true;
}

// The multiplier is global; the name is not used.
float OpenCLManager::getUnitKernelMultiplier(const char* /*name*/) {
    return MP_UI_GetUnitKernelMultiplier();
}

// A reach above MP_MAX_KERNEL_HEIGHT skips MP_calcKernelWidths, clears every width and sets lx_max
// one above the maximum.
void OpenCLManager::calcKernelWidths(int32_t reach, MP_Params* params) {
    if (reach > MP_MAX_KERNEL_HEIGHT) {
        std::fill(std::begin(params->lx), std::end(params->lx), int16_t(0));
        params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
        return;
    }
    MP_calcKernelWidths(reach, params);
}

// --- Device buffers and events ------------------------------------------------------------

cl_mem OpenCLManager::CreateBuffer(cl_context context, cl_mem_flags flags, size_t size,
                                   int32_t& result) {
    // On success result is left as it was, so callers chain calls on result == 0. On failure, any
    // buffer handed back despite the error is released and null is returned. result becomes
    // MP_OUTOFMEMORY for an allocation failure and -6 for anything else.
    cl_int err = 0;
    cl_mem m = Injected("clCreateBuffer") ? (err = CL_MEM_OBJECT_ALLOCATION_FAILURE, nullptr)
                                          : m_api.clCreateBuffer(context, flags, size, nullptr, &err);
    m_lastError = err;
    if (!checkErr(err, "clCreateBuffer") || !m) {
        if (m) m_api.clReleaseMemObject(m);
        result = (err == CL_MEM_OBJECT_ALLOCATION_FAILURE) ? MP_OUTOFMEMORY : -6;
        return nullptr;
    }
    return m;
}

// Before the runtime is loaded m_api holds no pointers, so nothing is released. Null entries are
// skipped, and both lists end empty.
void OpenCLManager::ReleaseEvents() {
    if (!m_loaded) return;
    for (cl_event e : m_waitList)
        if (e) m_api.clReleaseEvent(e);
    for (cl_event e : m_kernelEvents)
        if (e) m_api.clReleaseEvent(e);
    m_waitList.clear();
    m_kernelEvents.clear();
}

// Buffers go back to the runtime only while it is loaded, but the handles and the residency state
// reset either way. Input returns to slot 0 and output to slot 1, with no device-only picture and
// no size.
void OpenCLManager::ReleaseResident() {
    for (cl_mem& m : m_resident) {
        if (m && m_loaded) checkErr(m_lastError = m_api.clReleaseMemObject(m), "clReleaseMemObject");
        m = nullptr;
    }
    m_inputIndex = 0;
    m_outputIndex = 1;
    m_deviceCurrent = false;
    m_pendingHost = nullptr;
    m_residentWidth = m_residentHeight = 0;
}

// Writes a result that lives only on the device into the host buffer it belongs to, with a
// blocking read. m_pendingHost is cleared first, so a failed read is not retried. After each run
// the slots swap, so the input slot holds the latest output, and its size uses the destination
// bytes per pixel.
void OpenCLManager::SyncToHost() {
    if (!m_pendingHost) return;
    uint16_t* host = m_pendingHost;
    m_pendingHost = nullptr;
    cl_mem input = m_resident[m_inputIndex];
    const size_t bytes = size_t(m_residentWidth) * size_t(m_residentHeight) * size_t(m_residentDstBpp);
    cl_int err = Injected("clEnqueueReadBuffer") || !input || !m_residentQueue
                     ? CL_OUT_OF_RESOURCES
                     : m_api.clEnqueueReadBuffer(m_residentQueue, input, CL_TRUE, 0, bytes, host, 0,
                                                 nullptr, nullptr);
    m_lastError = err;
    if (!checkErr(err, "clEnqueueReadBuffer")) {
        // The device copy cannot be had: it is given up, the host keeps what it has.
        ReleaseResident();
    }
}

// --- Dispatch ------------------------------------------------------------------------------

const SKernelSpeedFigures* OpenCLManager::SpeedFigures(const std::string& name) const {
    // Null when no figures are stored under the name.
    const auto it = m_speedFigures.find(name);
    return it == m_speedFigures.end() ? nullptr : &it->second;
}

// Replaces any figures already stored under the name.
void OpenCLManager::SetSpeedFigures(const std::string& name, const SKernelSpeedFigures& figures) {
    m_speedFigures[name] = figures;
}

// Starts from CPU, then moves to the OpenCL CPU device and then the GPU when each one's limit
// exceeds the estimate, so the GPU wins when both qualify. Stored speed figures decide CPU-only
// for this pixel count; without them the catalogue's flag decides. A force mode overrides all of
// this, the pixel limit and the figures included, except for operators the catalogue marks
// CPU-only.
void OpenCLManager::ChooseMode(const char* name, int32_t width, int32_t height, double estimate) {
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const double pixels = double(uint32_t(width)) * double(uint32_t(height));
    // The stored flag answers for the full picture size; this start's figures answer per size.
    const SKernelSpeedFigures* figures = SpeedFigures(name);
    const bool cpuOnly = figures ? MP_SpeedFiguresPreferCpu(*figures, pixels) : MP_IsKernelCPUOnly(name) != 0;
    if (pixels <= 715827881.0 && !cpuOnly) {
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > estimate)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > estimate)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    }
    if (MP_UI_GetCalcForceMode() != 0 && !MP_IsKernelCPUOnly(name))
        MP_UI_SetCalcMode(MP_UI_GetCalcForceMode());
}

// The cheap checks come first because HasKernel may create a kernel on its first query. DeviceOf
// is non-null here because the mode passed IsOpenClMode.
bool OpenCLManager::UseDevice(const char* name, const MP_Params* params) {
    const int mode = MP_UI_GetCalcMode();
    return m_loaded && IsOpenClMode(mode) && DeviceOf(mode)->queue && HasKernel(mode, name) &&
           DeviceSupports(name, params);
}

int32_t OpenCLManager::CpuPath(const char* name, int32_t width, int32_t height, uint16_t* src,
                               uint16_t* dst, int32_t sbpp, int32_t dbpp, MP_Params* params,
                               int32_t step, float offset, float scale) {
    // The host must hold the newest picture before the CPU routine reads src.
    SyncToHost();
    // With the mode set to CPU, the log line in runKernel reports the CPU.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    params->unit_kernel_multiplier = getUnitKernelMultiplier(name);
    // The kernel widths are worked out again from the reach scaled by the unit multiplier.
    const int32_t r = std::max(1, MP_GetKernelSize(name, params));
    const int32_t r2 = std::max(1, int32_t(float(r) * params->unit_kernel_multiplier));
    calcKernelWidths(r2, params);
    const int32_t rc = MP_calcPixelByName(name, width, height, src, dst, sbpp, dbpp, params, step,
                                          offset, scale);
    m_deviceCurrent = false;  // the host picture changed: the device copy is out of date
    return rc;
}

// upload asks for src to be sent even when the device holds the current picture, and download asks
// for the result in dst. Only the whole-picture path can leave a result on the device, when
// download is false; the stripe and CPU paths always write dst.
int32_t OpenCLManager::runKernel(const char* name, int32_t width, int32_t height, uint16_t* src,
                                 uint16_t* dst, int32_t sbpp, int32_t dbpp, MP_Params* params,
                                 int32_t step, float offset, float scale, bool upload,
                                 bool download) {
    MP_StartTimer();
    if (!name || !params || !src || !dst || width <= 0 || height <= 0) {
        // The CPU dispatcher answers bad arguments with its result codes.
        SyncToHost();
        return MP_calcPixelByName(name, width, height, src, dst, sbpp, dbpp, params, step, offset, scale);
    }
    // Neutral settings as given: nothing to do, nothing written (in either calculation mode).
    if (!MP_IsKernelActive(name, params)) {
        SyncToHost();  // the caller may expect the earlier device result in the host buffer
        return 0;
    }
    // Every field worked out below (reach, footprint, spline coefficients, geometry count, work
    // split, device choice) comes from the slider values the CPU routine computes with: the
    // dispatcher limits them (ParamSanitize.h) before the routine runs, so a damaged record
    // (a radius slider of 10, NaN, a curve point outside the picture) would otherwise give the
    // device another footprint or curve than the CPU. The caller's parameter rows stay as
    // given; the completed fields are handed back at the end.
    MP_Params limited;
    MP_Params* run = params;
    if (MP_CountUnsafeParams(name, params) > 0) {
        limited = *params;
        MP_SanitizeParams(name, &limited);
        run = &limited;
    }
    FillDeviceFields(name, run);
    run->panoramamode = MP_UI_GetPanoramaMode();
    run->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    run->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    run->width = width;
    run->height = height;
    run->y_offset = 0;
    const int32_t r = std::max(1, MP_GetKernelSize(name, run));
    // Byte estimate for ChooseMode: both pixel sizes, times r + 250 rows, times 2, times width.
    // For 8 + 8 bytes, r = 10 and width 4000 this is 16 x 260 x 2 x 4000 = 33,280,000.
    const double estimate =
        double(uint32_t(uint32_t(sbpp + dbpp) * uint32_t(r + 250) * 2u * uint32_t(width)));
    ChooseMode(name, width, height, estimate);
    run->unit_kernel_multiplier = getUnitKernelMultiplier(name);
    run->anim_count = MP_UI_GetAnimCount();
    MP_calcLoopstepMultipliersForRun(name, run, MP_UI_GetLoopstepMultiplier());
    const int32_t r2 = std::max(1, int32_t(float(r) * run->unit_kernel_multiplier));
    calcKernelWidths(r2, run);

    int32_t result = 0;
    const char* split = "komplett";
    const double bytesPerPixel = double(sbpp + dbpp);
    // The whole picture runs in one go when it is shorter than one stripe plus its reach, when the
    // catalogue asks for the whole image, or when 90% of the chosen mode's limit exceeds the full
    // picture. A 1 GB limit against 6000 x 4000 pixels at 16 bytes (384 MB) runs whole. In CPU
    // mode the whole-picture path hands over to CpuPath.
    const bool whole = height < r2 + MP_KERNELSTRIPE_HEIGHT || MP_IsKernelWholeImage(name) ||
                       MP_UI_GetMaxMemAllocSize(MP_UI_GetCalcMode()) * 0.9 >
                           bytesPerPixel * double(width) * double(height);
    // A record that is neutral only once limited (a NaN strength taken as 0) is run like any
    // other: the early return above is for settings that are neutral as given, and the CPU
    // routine too computes (or copies) such a record rather than leaving the destination.
    if (whole) {
        result = runKernelWholeImage(name, width, height, src, dst, sbpp, dbpp, run, step,
                                     offset, scale, upload, download);
    } else if (UseDevice(name, run)) {
        split = "zerlegt";
        SyncToHost();
        // Overlap beyond the catalogue's reach: an operator takes its radius from the slider in
        // one product (trunc(p x 500 x ps x u)), the catalogue's reach truncates twice
        // (trunc(trunc(p x 500 x ps) x u)), and the two can differ by one row; the
        // non-local-means operators compare patches of radius 2 around every search position,
        // so their window reaches two rows past the search radius the catalogue gives.
        result = StripePath(name, width, height, src, dst, sbpp, dbpp, run, r2 + 3);
        // A failed stripe run leaves dst untouched, so the CPU routine can still compute from an
        // in-place src.
        if (result == 0) {
            m_deviceCurrent = false;
            // Progress is reported here once, at the end of the step's share, because StripePath
            // gives the pack loop no step.
            if (step >= 0) SendProgress(step, offset + scale);
        } else {
            split = "komplett";
            result = CpuPath(name, width, height, src, dst, sbpp, dbpp, run, step, offset, scale);
        }
    } else {
        result = CpuPath(name, width, height, src, dst, sbpp, dbpp, run, step, offset, scale);
    }
    if (run != params) {
        // The caller's record gets the completed fields; its parameter rows stay as given.
        std::memcpy(limited.p, params->p, sizeof params->p);
        *params = limited;
    }
    // The line shows the timer, the operator, the final mode, the split ("komplett" or "zerlegt"),
    // the scaled reach, the stripe height and the result code.
    if (MP_UI_GetLogOutput()) {
        char line[512];
        std::snprintf(line, sizeof line, "%11.4f ms %s/%s/%s(%d,%d),Err:%d", MP_GetTimerMs(), name,
                      ModeLabel(MP_UI_GetCalcMode()), split, r2, MP_KERNELSTRIPE_HEIGHT, result);
        Log(line);
    }
    return result;
}

// Runs the operator over the whole picture in two resident buffers that outlive the call.
// ChooseMode runs again with the full-picture byte count, so the mode can differ from the one
// runKernel's estimate chose. Any device failure brings back a device-only input, if one was used,
// and returns the CPU routine's result.
int32_t OpenCLManager::runKernelWholeImage(const char* name, int32_t width, int32_t height,
                                           uint16_t* src, uint16_t* dst, int32_t sbpp,
                                           int32_t dbpp, MP_Params* params, int32_t step,
                                           float offset, float scale, bool upload,
                                           bool download) {
    ChooseMode(name, width, height, double(sbpp + dbpp) * double(width) * double(height));
    params->unit_kernel_multiplier = getUnitKernelMultiplier(name);
    if (!UseDevice(name, params))
        return CpuPath(name, width, height, src, dst, sbpp, dbpp, params, step, offset, scale);

    SDevice& dev = *DeviceOf(MP_UI_GetCalcMode());
    // Resident buffers of another picture, byte size or device are not reused.
    const bool fits = m_residentWidth == width && m_residentHeight == height &&
                      m_residentSrcBpp == sbpp && m_residentDstBpp == dbpp &&
                      m_residentContext == dev.context;
    if (HasResidentBuffers() && !fits) {
        SyncToHost();
        ReleaseResident();
    }
    // A pending device result that belongs to another host buffer is written there before src
    // replaces it on the device.
    if (upload && m_pendingHost && m_pendingHost != src) SyncToHost();
    // The device copy is used only while it is the current picture; otherwise the host is.
    const bool sendSource = upload || !m_deviceCurrent || m_pendingHost == nullptr;
    // In that case the kernel reads the previous output still in the input slot, and no upload is
    // made.
    const bool deviceOnlyInput = !sendSource;
    if (sendSource && m_pendingHost) m_pendingHost = nullptr;  // src is the newer picture

    // The device gets a limited copy, and its derived fields are computed again only when limiting
    // changed a value.
    MP_Params record = *params;
    if (MP_SanitizeParams(name, &record) > 0) FillDeviceFields(name, &record);

    int32_t result = 0;
    const size_t pixels = size_t(width) * size_t(height);
    // Existing buffers are reused. An absent one is created, the input slot sized for src pixels
    // and the output slot for dst pixels. Creation stops at the first failure.
    for (int i = 0; i < 2 && result == 0; ++i) {
        cl_mem& m = m_resident[i == 0 ? m_inputIndex : m_outputIndex];
        if (!m) m = CreateBuffer(dev.context, CL_MEM_READ_WRITE, pixels * size_t(i == 0 ? sbpp : dbpp), result);
    }
    // Residency is recorded even on failure, and the failure path below clears it with
    // ReleaseResident.
    m_residentWidth = width;
    m_residentHeight = height;
    m_residentSrcBpp = sbpp;
    m_residentDstBpp = dbpp;
    m_residentContext = dev.context;
    m_residentQueue = dev.queue;
    cl_mem paramBuffer = result == 0 ? CreateBuffer(dev.context, CL_MEM_READ_ONLY, sizeof(MP_Params), result) : nullptr;
    cl_kernel kernel = nullptr;
    // Clears the events of earlier runs, so the wait list holds only this run's uploads.
    ReleaseEvents();
    if (result == 0) {
        cl_mem in = m_resident[m_inputIndex], out = m_resident[m_outputIndex];
        cl_event ev = nullptr;
        cl_int err = CL_SUCCESS;
        if (sendSource) {
            err = Injected("clEnqueueWriteBuffer") ? CL_OUT_OF_RESOURCES
                  : m_api.clEnqueueWriteBuffer(dev.queue, in, CL_FALSE, 0, pixels * size_t(sbpp), src, 0, nullptr, &ev);
            // The upload's event joins m_waitList, which every kernel pack waits on.
            if (checkErr(m_lastError = err, "clEnqueueWriteBuffer")) m_waitList.push_back(ev);
            else result = -6;
        }
        if (result == 0) {
            ev = nullptr;
            err = Injected("clEnqueueWriteBuffer") ? CL_OUT_OF_RESOURCES
                  : m_api.clEnqueueWriteBuffer(dev.queue, paramBuffer, CL_FALSE, 0, sizeof(MP_Params), &record, 0, nullptr, &ev);
            if (checkErr(m_lastError = err, "clEnqueueWriteBuffer")) m_waitList.push_back(ev);
            else result = -6;
        }
        if (result == 0) {
            kernel = Injected("clCreateKernel") ? (err = CL_INVALID_KERNEL_NAME, nullptr)
                                                : m_api.clCreateKernel(dev.program, name, &err);
            if (!checkErr(m_lastError = err, "clCreateKernel") || !kernel) result = -6;
        }
        if (result == 0) {
            // Arguments go in the order the kernels take them: width, height, input, output,
            // record.
            const cl_uint w = cl_uint(width), h = cl_uint(height);
            const bool args = !Injected("clSetKernelArg") &&
                              m_api.clSetKernelArg(kernel, 0, sizeof w, &w) == CL_SUCCESS &&
                              m_api.clSetKernelArg(kernel, 1, sizeof h, &h) == CL_SUCCESS &&
                              m_api.clSetKernelArg(kernel, 2, sizeof(cl_mem), &in) == CL_SUCCESS &&
                              m_api.clSetKernelArg(kernel, 3, sizeof(cl_mem), &out) == CL_SUCCESS &&
                              m_api.clSetKernelArg(kernel, 4, sizeof(cl_mem), &paramBuffer) == CL_SUCCESS;
            if (!checkErr(args ? CL_SUCCESS : CL_OUT_OF_RESOURCES, "clSetKernelArg")) result = -6;
        }
        if (result == 0 && enqueueKernelPacks(kernel, 0, width, height, MP_GetKernelWorkSplit(name, &record),
                                              dev.queue, step, offset, scale) != 0)
            result = -6;
        // Flush and finish run whatever happened before, so no enqueued command is still pending
        // when events and buffers are released.
        cl_int e1 = Injected("clFlush") ? CL_OUT_OF_RESOURCES : m_api.clFlush(dev.queue);
        cl_int e2 = Injected("clFinish") ? CL_OUT_OF_RESOURCES : m_api.clFinish(dev.queue);
        if (!checkErr(e1, "clFlush") || !checkErr(e2, "clFinish")) result = -6;
        // The result is read back only once the kernels are known to have succeeded: with
        // source and destination one buffer, an earlier read would overwrite the source that a
        // fallback computes from.
        if (result == 0 && download) {
            // The blocking read waits on the event of every kernel pack.
            err = Injected("clEnqueueReadBuffer") ? CL_OUT_OF_RESOURCES
                  : m_api.clEnqueueReadBuffer(dev.queue, out, CL_TRUE, 0, pixels * size_t(dbpp), dst,
                                              cl_uint(m_kernelEvents.size()), m_kernelEvents.data(), nullptr);
            if (!checkErr(m_lastError = err, "clEnqueueReadBuffer")) {
                result = -6;
                // A read that failed part-way may have written the destination: an in-place
                // source is restored from the device input before the fallback.
                if (src == dst && sbpp == dbpp &&
                    m_api.clEnqueueReadBuffer(dev.queue, in, CL_TRUE, 0, pixels * size_t(sbpp), src, 0,
                                              nullptr, nullptr) != CL_SUCCESS)
                    Log("ERROR checkErr: source restore (-6)");
            }
        }
    }
    if (result != 0) m_api.clFinish(dev.queue);  // nothing may still read or write the buffers
    ReleaseEvents();
    if (kernel) m_api.clReleaseKernel(kernel);
    if (paramBuffer) checkErr(m_lastError = m_api.clReleaseMemObject(paramBuffer), "clReleaseMemObject");

    // On success the slots swap, so the input slot holds this result for the next run or for
    // SyncToHost.
    if (result == 0) {
        if (download) {
            // Host and device agree. The buffers stay for the next run of this picture size:
            // allocating and first touching them anew costs more than the run itself on a CPU
            // device (seconds at 24 MP); a run of another size or the shut-down frees them.
            std::swap(m_inputIndex, m_outputIndex);
            m_deviceCurrent = false;
            m_pendingHost = nullptr;
        } else {
            // Without download, dst is not up to date. m_pendingHost remembers it, and
            // m_deviceCurrent lets the next run with upload false start from the device copy.
            std::swap(m_inputIndex, m_outputIndex);
            m_deviceCurrent = true;
            m_pendingHost = dst;
        }
        return 0;
    }
    // Failure: an input that lived only on the device is brought back before the CPU routine
    // computes from the host picture.
    if (deviceOnlyInput) SyncToHost();
    ReleaseResident();
    return CpuPath(name, width, height, src, dst, sbpp, dbpp, params, step, offset, scale);
}

// Runs the operator stripe by stripe through buffers sized for the largest stripe, 2 x r2 + stripe
// height rows. Each stripe's computed rows are gathered into a scratch block. Returns
// MP_OUTOFMEMORY when the block cannot be had, CreateBuffer's code when a buffer cannot, -6 for
// other runtime failures and 0 on success. The device used is the one for the mode ChooseMode set.
int32_t OpenCLManager::StripePath(const char* name, int32_t width, int32_t height, uint16_t* src,
                                  uint16_t* dst, int32_t sbpp, int32_t dbpp, MP_Params* params,
                                  int32_t r2) {
    SDevice& dev = *DeviceOf(MP_UI_GetCalcMode());
    const size_t rowBytesIn = size_t(width) * size_t(sbpp), rowBytesOut = size_t(width) * size_t(dbpp);
    // The block holds the whole output picture, so dst is written in one copy at the end.
    auto* block = static_cast<uint8_t*>(MP_GetScratchBuffer(uint64_t(rowBytesOut) * uint64_t(height)));
    if (!block) return MP_OUTOFMEMORY;
    MP_Params record = *params;
    if (MP_SanitizeParams(name, &record) > 0) FillDeviceFields(name, &record);
    const size_t bufferRows = size_t(2 * r2 + MP_KERNELSTRIPE_HEIGHT);
    int32_t result = 0;
    cl_mem in = CreateBuffer(dev.context, CL_MEM_READ_ONLY, bufferRows * rowBytesIn, result);
    cl_mem out = result == 0 ? CreateBuffer(dev.context, CL_MEM_WRITE_ONLY, bufferRows * rowBytesOut, result) : nullptr;
    cl_mem paramBuffer = result == 0 ? CreateBuffer(dev.context, CL_MEM_READ_ONLY, sizeof(MP_Params), result) : nullptr;
    cl_kernel kernel = nullptr;
    if (result == 0) {
        cl_int err = 0;
        kernel = Injected("clCreateKernel") ? (err = CL_INVALID_KERNEL_NAME, nullptr)
                                            : m_api.clCreateKernel(dev.program, name, &err);
        if (!checkErr(m_lastError = err, "clCreateKernel") || !kernel) result = -6;
    }
    const int32_t budget = MP_GetKernelWorkSplit(name, &record);
    for (const SKernelStripe& s : MP_PlanStripes(height, r2)) {
        if (result != 0) break;
        // y_offset carries the upload's first picture row to the device and is written again for
        // every stripe.
        record.y_offset = s.uploadFirstRow;
        ReleaseEvents();
        cl_event e1 = nullptr, e2 = nullptr;
        // The upload starts at uploadFirstRow in src and fills the buffer from its row 0.
        cl_int err = Injected("clEnqueueWriteBuffer") ? CL_OUT_OF_RESOURCES
                     : m_api.clEnqueueWriteBuffer(dev.queue, in, CL_FALSE, 0, size_t(s.uploadRows) * rowBytesIn,
                                                  reinterpret_cast<uint8_t*>(src) + size_t(s.uploadFirstRow) * rowBytesIn,
                                                  0, nullptr, &e1);
        if (checkErr(m_lastError = err, "clEnqueueWriteBuffer")) m_waitList.push_back(e1);
        else result = -6;
        // The record write is skipped when the upload failed, and result stays -6.
        err = result != 0 ? CL_SUCCESS
              : m_api.clEnqueueWriteBuffer(dev.queue, paramBuffer, CL_FALSE, 0, sizeof(MP_Params), &record, 0, nullptr, &e2);
        if (result == 0 && checkErr(m_lastError = err, "clEnqueueWriteBuffer")) m_waitList.push_back(e2);
        else result = -6;
        if (result == 0) {
            // The kernel gets the uploaded row count as its height, while the packs cover only the
            // computed rows, starting computeFirstRow rows into the buffer.
            const cl_uint w = cl_uint(width), n = cl_uint(s.uploadRows);
            const bool args = !Injected("clSetKernelArg") &&
                              m_api.clSetKernelArg(kernel, 0, sizeof w, &w) == CL_SUCCESS &&
                              m_api.clSetKernelArg(kernel, 1, sizeof n, &n) == CL_SUCCESS &&
                              m_api.clSetKernelArg(kernel, 2, sizeof(cl_mem), &in) == CL_SUCCESS &&
                              m_api.clSetKernelArg(kernel, 3, sizeof(cl_mem), &out) == CL_SUCCESS &&
                              m_api.clSetKernelArg(kernel, 4, sizeof(cl_mem), &paramBuffer) == CL_SUCCESS;
            if (!checkErr(args ? CL_SUCCESS : CL_OUT_OF_RESOURCES, "clSetKernelArg")) result = -6;
        }
        if (result == 0 && enqueueKernelPacks(kernel, s.computeFirstRow, width, s.computeRows, budget,
                                              dev.queue, -1, 0.0f, 0.0f) != 0)
            result = -6;
        // Only the computed rows are read back, from their place in the output buffer to their
        // picture row in the block; the read waits on the pack events.
        if (result == 0) {
            err = Injected("clEnqueueReadBuffer") ? CL_OUT_OF_RESOURCES
                  : m_api.clEnqueueReadBuffer(dev.queue, out, CL_FALSE, size_t(s.computeFirstRow) * rowBytesOut,
                                              size_t(s.computeRows) * rowBytesOut, block + size_t(s.imageRow) * rowBytesOut,
                                              cl_uint(m_kernelEvents.size()), m_kernelEvents.data(), nullptr);
            if (!checkErr(m_lastError = err, "clEnqueueReadBuffer")) result = -6;
        }
        // Each stripe is drained before the next one overwrites the same buffers.
        cl_int f1 = Injected("clFlush") ? CL_OUT_OF_RESOURCES : m_api.clFlush(dev.queue);
        cl_int f2 = Injected("clFinish") ? CL_OUT_OF_RESOURCES : m_api.clFinish(dev.queue);
        if (!checkErr(f1, "clFlush") || !checkErr(f2, "clFinish")) result = -6;
        // Global progress is the share of picture rows finished after this stripe.
        MP_UI_SetGlobalCalculationProgress(float(s.imageRow + s.computeRows) / float(height));
    }
    if (result != 0 && dev.queue) m_api.clFinish(dev.queue);
    ReleaseEvents();
    // The destination is written only after every stripe succeeded: an in-place source stays
    // intact for the CPU fallback.
    if (result == 0) std::memcpy(dst, block, rowBytesOut * size_t(height));
    if (kernel) m_api.clReleaseKernel(kernel);
    for (cl_mem m : {in, out, paramBuffer})
        if (m) checkErr(m_lastError = m_api.clReleaseMemObject(m), "clReleaseMemObject");
    return result;
}

// Enqueues a 2-D kernel over c columns and rows b to b + d, in packs that MP_PlanKernelPacks plans
// from e pixels per pack. The device's largest first-dimension work-item size and its group size
// bound the local width. Each pack waits on m_waitList, adds its event to m_kernelEvents and is
// finished before the next, so packs run one after another. Returns -6 at the first failure; the
// events so far are left for ReleaseEvents.
int OpenCLManager::enqueueKernelPacks(cl_kernel kernel, int32_t b, int32_t c, int32_t d,
                                      int32_t e, cl_command_queue queue, int32_t step,
                                      float offset, float scale) {
    double stamp = MP_GetTimeStamp();
    SDevice* dev = DeviceOf(MP_UI_GetCalcMode());
    if (!dev || !dev->device) return -6;
    size_t sizes[8] = {}, group = 1;
    cl_uint dims = 0;
    cl_int err = m_api.clGetDeviceInfo(dev->device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof dims, &dims, nullptr);
    if (!checkErr(m_lastError = err, "max_work_item_dimensions")) return -6;
    dims = std::clamp<cl_uint>(dims, 1, 8);
    err = m_api.clGetDeviceInfo(dev->device, CL_DEVICE_MAX_WORK_ITEM_SIZES, dims * sizeof(size_t), sizes, nullptr);
    if (!checkErr(m_lastError = err, "max_work_item_sizes")) return -6;
    // If the group-size query fails, 256 is used for the GPU and 1 otherwise.
    if (m_api.clGetDeviceInfo(dev->device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof group, &group, nullptr) != CL_SUCCESS)
        group = dev == &m_gpu ? 256 : 1;
    const SKernelPackPlan plan = MP_PlanKernelPacks(c, d, e, sizes[0], group);
    double done = 0.0;
    const double total = double(c) * double(d);
    for (const SKernelPackPass& pass : {plan.full, plan.remainder}) {
        if (pass.columns <= 0) continue;
        for (int32_t row = 0; row < d; row += pass.rowsPerPack) {
            const int32_t rows = std::min(pass.rowsPerPack, d - row);
            // The global offset moves the pack to its pass's first column and to row b + row; the
            // local size is one row high.
            const size_t goff[2] = {size_t(pass.firstColumn), size_t(b + row)};
            const size_t gsize[2] = {size_t(pass.columns), size_t(rows)};
            const size_t lsize[2] = {size_t(pass.localWidth), 1};
            cl_event ev = nullptr;
            err = Injected("clEnqueueNDRangeKernel") ? CL_OUT_OF_RESOURCES
                  : m_api.clEnqueueNDRangeKernel(queue, kernel, 2, goff, gsize, lsize,
                                                 cl_uint(m_waitList.size()), m_waitList.data(), &ev);
            m_lastError = err;
            if (!checkErr(err, "clEnqueueNDRangeKernel")) return -6;
            m_kernelEvents.push_back(ev);
            done += double(pass.columns) * double(rows);
            // Progress maps the finished share into offset to offset + scale: half the pixels with
            // offset 0.2 and scale 0.5 gives 0.45. The step channel is updated at most once every
            // 100 ms, the global progress after every pack.
            const float progress = offset + float(done * double(scale) / total);
            if (step >= 0 && MP_GetElapsedMs(stamp) >= 100.0) {
                SendProgress(step, progress);
                stamp = MP_GetTimeStamp();
            }
            MP_UI_SetGlobalCalculationProgress(progress);
            err = Injected("clFinish") ? CL_OUT_OF_RESOURCES : m_api.clFinish(queue);
            if (!checkErr(m_lastError = err, "clFinish")) return -6;
        }
    }
    return 0;
}

// Runs the program's MP_ParamsLayout kernel as a single work item on the given record and reads
// 4096 32-bit words back into out. out is zero-filled first, so it holds zeros when the run fails
// before the read. Returns false when the mode has no loaded device, a buffer or the kernel cannot
// be made, or any step fails.
bool OpenCLManager::ReadBackParamsLayout(int mode, const MP_Params& params,
                                         std::vector<uint32_t>& out) {
    SDevice* dev = DeviceOf(mode);
    if (!m_loaded || !dev || !dev->queue || !dev->program) return false;
    constexpr size_t kWords = 4096;
    out.assign(kWords, 0u);
    int32_t result = 0;
    cl_mem in = CreateBuffer(dev->context, CL_MEM_READ_ONLY, sizeof(MP_Params), result);
    cl_mem words = result == 0 ? CreateBuffer(dev->context, CL_MEM_WRITE_ONLY, kWords * 4, result) : nullptr;
    cl_int err = 0;
    cl_kernel kernel = result == 0 ? m_api.clCreateKernel(dev->program, "MP_ParamsLayout", &err) : nullptr;
    bool ok = kernel && err == CL_SUCCESS;
    if (ok) {
        const size_t one = 1;
        ok = m_api.clEnqueueWriteBuffer(dev->queue, in, CL_TRUE, 0, sizeof(MP_Params), &params, 0, nullptr, nullptr) == CL_SUCCESS &&
             m_api.clSetKernelArg(kernel, 0, sizeof(cl_mem), &in) == CL_SUCCESS &&
             m_api.clSetKernelArg(kernel, 1, sizeof(cl_mem), &words) == CL_SUCCESS &&
             m_api.clEnqueueNDRangeKernel(dev->queue, kernel, 1, nullptr, &one, &one, 0, nullptr, nullptr) == CL_SUCCESS &&
             m_api.clFinish(dev->queue) == CL_SUCCESS &&  // the queue runs out of order
             m_api.clEnqueueReadBuffer(dev->queue, words, CL_TRUE, 0, kWords * 4, out.data(), 0, nullptr, nullptr) == CL_SUCCESS;
    }
    if (kernel) m_api.clReleaseKernel(kernel);
    for (cl_mem m : {in, words})
        if (m) m_api.clReleaseMemObject(m);
    return ok;
}
