// OpenCLManager: the program's one gateway to OpenCL. It loads the runtime at run time, builds
// the embedded kernel program for the first CPU or GPU device of the first platform, and runs
// an operator by kernel name on the device, on the whole picture or in stripes of 500 rows,
// falling back to the operator's CPU routine (MP_calcPixelByName) after any OpenCL failure.
//
// Residency: a whole-picture run with download false leaves its result on the device, and the
// next run with upload false continues from there. The manager remembers which host buffer is
// behind the device copy; every run that does not continue on the device (CPU path, stripe
// path, inactive operator, fallback) first reads that pending result back, so a chain that mixes
// device and CPU operators gives the all-CPU result. Resident buffers of another picture size
// are re-created. The two resident buffers stay allocated between runs of one picture size
// (also after a download) and are freed by a run of another size, a failure, or the shut-down.
//
// Not re-entrant: callers run one operator at a time (the chain run, start-up's speed check).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/MP_Params.h"
#include "pipeline/opencl/OpenClApi.h"

// One pass of kernel packs over a column range (see MP_PlanKernelPacks).
struct SKernelPackPass {
    int32_t firstColumn = 0;
    int32_t columns = 0;      // 0: the pass is empty
    int32_t localWidth = 0;   // work-group width; global widths are whole multiples of it
    int32_t rowsPerPack = 0;  // at least 1
};
struct SKernelPackPlan {
    SKernelPackPass full;       // the widest multiple of the local width
    SKernelPackPass remainder;  // the columns right of it, one group wide
};
// Pack geometry of a run over `width` columns and `rows` rows with a pixel budget per pack, on
// a device whose first work-item size is s0 and whose work-group size is g (capped at 256).
SKernelPackPlan MP_PlanKernelPacks(int32_t width, int32_t rows, int32_t budget, uint64_t s0,
                                   uint64_t g);

// One stripe of a striped run: rows [uploadFirstRow, uploadFirstRow + uploadRows) of the picture
// go to the device; buffer rows [computeFirstRow, computeFirstRow + computeRows) are computed and
// land at picture row imageRow. y_offset of the record = uploadFirstRow.
struct SKernelStripe {
    int32_t uploadFirstRow = 0;
    int32_t uploadRows = 0;
    int32_t computeFirstRow = 0;
    int32_t computeRows = 0;
    int32_t imageRow = 0;
};
constexpr int32_t MP_KERNELSTRIPE_HEIGHT = 500;
std::vector<SKernelStripe> MP_PlanStripes(int32_t height, int32_t reach);

// The speed check's verdict: true (keep the kernel on the CPU) when
// (cpuMs + copyMs) / openClMs < 0.98; a zero or undefined ratio keeps it on OpenCL.
bool MP_SpeedCheckPrefersCpu(double cpuMs, double copyMs, double openClMs);

// The speed check's figures of one kernel at two picture sizes. Each path's time at another
// size is read off the straight line through its two figures (a fixed cost per call plus a cost
// per pixel): a small picture measures mostly the CPU routine's fixed cost (tables, scratch
// block, task start), so a verdict from it alone does not hold for a 24 MP picture.
struct SKernelSpeedFigures {
    double pixels[2] = {0.0, 0.0};
    double cpuMs[2] = {0.0, 0.0};
    double deviceMs[2] = {0.0, 0.0};
    double copyMsPerPixel = 0.0;  // one upload and read-back, per pixel
};
// A path's time at `pixels` from its two figures; the cost per pixel is never taken below 0
// (a noisy pair) and the time never below 0.
double MP_SpeedFigureAt(const double pixels[2], const double ms[2], double at);
// The verdict at that picture size: MP_SpeedCheckPrefersCpu on the times read off there.
bool MP_SpeedFiguresPreferCpu(const SKernelSpeedFigures& f, double pixels);
// The full picture size the stored flags answer for (a 24 MP picture, 6000 x 4000).
constexpr double MP_SPEEDCHECK_FULL_PIXELS = 6000.0 * 4000.0;

class OpenCLManager {
public:
    static OpenCLManager* GetInstance();  // null when it cannot be created
    static void ReleaseInstance();

    OpenCLManager();
    ~OpenCLManager();
    OpenCLManager(const OpenCLManager&) = delete;
    OpenCLManager& operator=(const OpenCLManager&) = delete;

    // Loads "libOpenCL.so.1" and resolves the entry points; false when either is missing.
    bool loadLibrary();
    // The same with another library file, and one entry point that is treated as missing
    // (tests of a runtime without the library or with an incomplete one).
    bool loadLibrary(const char* fileName, const char* hiddenEntryPoint);
    int setMaxMemAllocSize(int mode);
    int init(int mode);
    void calcPixelPerKernelPack();
    void setDeviceVersion(const std::string& version) { m_deviceVersion = version; }
    const std::string& deviceVersion() const { return m_deviceVersion; }

    int32_t runKernel(const char* name, int32_t width, int32_t height, uint16_t* src,
                      uint16_t* dst, int32_t srcBytesPerPixel, int32_t dstBytesPerPixel,
                      MP_Params* params, int32_t progressStep, float progressOffset,
                      float progressScale, bool upload, bool download);
    int32_t runKernelWholeImage(const char* name, int32_t width, int32_t height, uint16_t* src,
                                uint16_t* dst, int32_t srcBytesPerPixel,
                                int32_t dstBytesPerPixel, MP_Params* params,
                                int32_t progressStep, float progressOffset, float progressScale,
                                bool upload, bool download);
    int enqueueKernelPacks(ocl::cl_kernel kernel, int32_t firstRow, int32_t width, int32_t rows,
                           int32_t budget, ocl::cl_command_queue queue, int32_t progressStep,
                           float progressOffset, float progressScale);
    void calcKernelWidths(int32_t reach, MP_Params* params);
    float getUnitKernelMultiplier(const char* name);

    bool checkErr(int error, const char* name);
    bool checkBuildErr(int error, const char* name, ocl::cl_device_id device,
                       ocl::cl_program program);
    bool checkFuncPtr(const void* pointer, const char* name);

    // kernel.ini and the speed check.
    bool readKernelIni();
    void writeKernelIni();
    void compareKernelSpeeds();
    bool testKernelSpeed(const char* name, int32_t width, int32_t height, uint16_t* src,
                         uint16_t* dst, int32_t srcBytesPerPixel, int32_t dstBytesPerPixel,
                         MP_Params* params, bool upload, bool download, double copyMs);
    // Milliseconds of one real upload and read-back of width x height RGB48 pixels on the
    // device of the current mode (median of several), or 0 without a device.
    double measureCopyTime(int32_t width, int32_t height);
    // The figures this start's speed check measured (none after flags read from kernel.ini);
    // while a kernel has them, the dispatcher chooses its path per picture size from them.
    const SKernelSpeedFigures* SpeedFigures(const std::string& name) const;
    void SetSpeedFigures(const std::string& name, const SKernelSpeedFigures& figures);
    void ClearSpeedFigures() { m_speedFigures.clear(); }

    // Reads a result that is only on the device back into its host buffer.
    void SyncToHost();
    // Whether the program of the mode holds a kernel of that name (asked once per name).
    bool HasKernel(int mode, const char* name);
    // Whether the device kernels reproduce this record's settings (layer modes 0..31 and no
    // selective geometry); other settings run on the CPU routine.
    static bool DeviceSupports(const char* name, const MP_Params* params);
    // State of the device copy, for tests.
    bool HasResidentBuffers() const { return m_resident[0] || m_resident[1]; }
    bool HasPendingDownload() const { return m_pendingHost != nullptr; }

    // Test hooks. The next OpenCL call of that name (after `skip` successful ones) fails with
    // CL_OUT_OF_RESOURCES; an empty name stops the injection.
    void InjectFailure(const std::string& callName, int skip = 0);
    // Extra "#define" names put in front of the source at the next init (tests build the
    // parameter-layout kernel this way).
    void SetExtraDefines(const std::vector<std::string>& names) { m_extraDefines = names; }
    // The composed source the next init builds (the defines, then the kernel resource).
    std::string ComposeSource(bool* resourceFound = nullptr) const;
    // Runs the parameter-layout kernel: out receives one 32-bit word per field of the device
    // record (the layout test compares them with the host record). False on any failure.
    bool ReadBackParamsLayout(int mode, const MP_Params& params, std::vector<uint32_t>& out);

    const ocl::SOpenClApi& api() const { return m_api; }
    int32_t lastError() const { return m_lastError; }
    uint32_t startCounter() const { return m_startCounter; }
    // The per-user kernel.ini: HOME + "/Quietra/kernel.ini".
    static std::string KernelIniPath();

private:
    struct SDevice {
        ocl::cl_platform_id platform = nullptr;
        ocl::cl_device_id device = nullptr;
        ocl::cl_context context = nullptr;
        ocl::cl_command_queue queue = nullptr;
        ocl::cl_program program = nullptr;
        std::vector<std::pair<std::string, bool>> kernels;  // names asked for, and the answer
    };
    SDevice* DeviceOf(int mode);
    bool Injected(const char* callName);
    bool FindDevice(int mode, ocl::cl_platform_id& platform, ocl::cl_device_id& device);
    void ReleaseEvents();
    void ReleaseResident();
    int32_t CpuPath(const char* name, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                    int32_t srcBytesPerPixel, int32_t dstBytesPerPixel, MP_Params* params,
                    int32_t progressStep, float progressOffset, float progressScale);
    int32_t StripePath(const char* name, int32_t width, int32_t height, uint16_t* src,
                       uint16_t* dst, int32_t srcBytesPerPixel, int32_t dstBytesPerPixel,
                       MP_Params* params, int32_t r2);
    void ChooseMode(const char* name, int32_t width, int32_t height, double estimate);
    void TimeBothPaths(const char* name, int32_t width, int32_t height, uint16_t* src,
                       uint16_t* dst, int32_t srcBytesPerPixel, int32_t dstBytesPerPixel,
                       MP_Params* params, bool upload, bool download, int runs, double& cpuMs,
                       double& deviceMs);
    bool UseDevice(const char* name, const MP_Params* params);
    ocl::cl_mem CreateBuffer(ocl::cl_context context, ocl::cl_mem_flags flags, size_t size,
                             int32_t& result);

    int32_t m_lastError = 0;
    uint32_t m_startCounter = 0;  // starts since the last speed check (kernel.ini)
    SDevice m_cpu;
    SDevice m_gpu;
    ocl::cl_mem m_resident[2] = {nullptr, nullptr};
    int32_t m_inputIndex = 0;
    int32_t m_outputIndex = 1;
    int32_t m_residentWidth = 0, m_residentHeight = 0, m_residentSrcBpp = 0, m_residentDstBpp = 0;
    bool m_deviceCurrent = false;        // resident input holds the current picture
    uint16_t* m_pendingHost = nullptr;   // host buffer older than the resident input
    ocl::cl_context m_residentContext = nullptr;
    ocl::cl_command_queue m_residentQueue = nullptr;
    std::vector<ocl::cl_event> m_waitList;
    std::vector<ocl::cl_event> m_kernelEvents;
    std::string m_deviceVersion;
    ocl::COpenClLibrary m_library;
    ocl::SOpenClApi m_api;
    bool m_loaded = false;
    std::string m_inject;
    int m_injectSkip = 0;
    std::vector<std::string> m_extraDefines;
    std::map<std::string, SKernelSpeedFigures> m_speedFigures;
    double m_lastCpuMs = 0.0, m_lastDeviceMs = 0.0;  // the last testKernelSpeed's medians
};
