// kernel.ini and the start-up speed check: per kernel, whether its OpenCL twin pays off on this
// machine's device. The check runs on the first start and on every 20th start after it; the
// verdicts are the engine's force-CPU flags, which the catalogue reads at every dispatch.
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/DefaultRunParams.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelCatalogue.h"
#include "pipeline/opencl/OpenCLManager.h"

using namespace ocl;

namespace {

// The keys in file order; the first eight flags are read back, the six fusion flags only
// written.
const char* const kFlagKernels[] = {
    "MP_calcPixelReExposePicture",  "MP_calcPixelSyntheticExposePicture",
    "MP_calcPixelColorIntensity",   "MP_calcPixelDeNoiseMedian",
    "MP_calcPixelSharpen",          "MP_calcPixelColorSpaceConversion",
    "MP_calcPixelDeNoiseLumHD",     "MP_calcPixelHDLumSharpen",
    "MP_calcPixelZyrlumentropy",    "MP_calcPixelZyrlumrgb",
    "MP_calcPixelZyrlinear",        "MP_calcPixelZyrloglinear",
    "MP_calcPixelZyrquadriclinear", "MP_calcPixelZyrsatlig",
};
constexpr int kReadFlags = 8;
constexpr int kCheckRuns = 3;  // timed runs per path; the median counts

double NowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void StandardRows(MP_Params& p) {
    p.p[0][0] = 0.4f;
    for (int i = 0; i < 6; ++i) p.p[1][2 * i] = p.p[1][2 * i + 1] = 0.2f * float(i);
    p.p[2][0] = 0.0f;
    p.p[2][1] = 100.0f;
    std::fill(std::begin(p.p[3]), std::end(p.p[3]), 0.0f);
    p.p[4][0] = 0.0f;
    p.p[4][1] = 100.0f;
}

}  // namespace

std::string OpenCLManager::KernelIniPath() {
    return (QDir::homePath() + "/Quietra/kernel.ini").toStdString();
}

bool OpenCLManager::readKernelIni() {
    const QString path = QString::fromStdString(KernelIniPath());
    if (!QFileInfo::exists(path)) return false;
    QSettings ini(path, QSettings::IniFormat);
    m_startCounter = ini.value("forceCPU_MP_loaded", 0).toUInt() + 1;
    if (m_startCounter < 20) {
        ini.setValue("forceCPU_MP_loaded", int32_t(m_startCounter));
        for (int i = 0; i < kReadFlags; ++i) {
            const uint32_t v = ini.value(QString("forceCPU_") + kFlagKernels[i], 0).toUInt();
            MP_UI_SetKernelForceCPU(kFlagKernels[i], v ? 1 : 0);
        }
        ini.sync();
        return true;
    }
    m_startCounter = 0;
    return false;
}

void OpenCLManager::writeKernelIni() {
    const QString path = QString::fromStdString(KernelIniPath());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue("forceCPU_MP_loaded", int32_t(m_startCounter));
    for (const char* k : kFlagKernels)
        ini.setValue(QString("forceCPU_") + k, int32_t(MP_UI_GetKernelForceCPU(k)));
    ini.sync();
}

double OpenCLManager::measureCopyTime(int32_t width, int32_t height) {
    const int mode = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > 0.0 ? MP_CALCMODE_OPENCL_GPU
                                                                            : MP_CALCMODE_OPENCL_CPU;
    SDevice* dev = DeviceOf(mode);
    if (!m_loaded || !dev || !dev->queue || width <= 0 || height <= 0) return 0.0;
    const size_t bytes = size_t(width) * size_t(height) * 6;
    std::vector<uint8_t> host(bytes, 0x5A), back(bytes);
    int32_t result = 0;
    cl_mem buffer = CreateBuffer(dev->context, CL_MEM_READ_WRITE, bytes, result);
    if (!buffer) return 0.0;
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        const double t0 = NowMs();
        cl_int e1 = m_api.clEnqueueWriteBuffer(dev->queue, buffer, CL_TRUE, 0, bytes, host.data(), 0, nullptr, nullptr);
        cl_int e2 = m_api.clEnqueueReadBuffer(dev->queue, buffer, CL_TRUE, 0, bytes, back.data(), 0, nullptr, nullptr);
        if (!checkErr(e1, "clEnqueueWriteBuffer") || !checkErr(e2, "clEnqueueReadBuffer")) break;
        times.push_back(NowMs() - t0);
    }
    m_api.clReleaseMemObject(buffer);
    return Median(times);
}

// Times the kernel forced to the CPU and then through OpenCL (the first device run, which builds
// the kernel and places the picture, untimed); the medians of `runs` timed runs per path.
void OpenCLManager::TimeBothPaths(const char* name, int32_t width, int32_t height, uint16_t* src,
                                  uint16_t* dst, int32_t sbpp, int32_t dbpp, MP_Params* params,
                                  bool upload, bool download, int runs, double& cpuMs,
                                  double& deviceMs) {
    const MP_Params rows = *params;
    auto timed = [&](bool up) {
        *params = rows;
        const double t0 = NowMs();
        runKernel(name, width, height, src, dst, sbpp, dbpp, params, -1, 0.0f, 0.0f, up, download);
        return NowMs() - t0;
    };
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    std::vector<double> cpu, device;
    for (int i = 0; i < runs; ++i) cpu.push_back(timed(upload));
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    timed(true);
    for (int i = 0; i < runs; ++i) device.push_back(timed(upload));
    SyncToHost();
    *params = rows;
    cpuMs = Median(cpu);
    deviceMs = Median(device);
}

bool OpenCLManager::testKernelSpeed(const char* name, int32_t width, int32_t height,
                                    uint16_t* src, uint16_t* dst, int32_t sbpp, int32_t dbpp,
                                    MP_Params* params, bool upload, bool download,
                                    double copyMs) {
    const int log = MP_UI_GetLogOutput();
    MP_UI_SetLogOutput(0);
    double cpuMs = 0.0, deviceMs = 0.0;
    TimeBothPaths(name, width, height, src, dst, sbpp, dbpp, params, upload, download, kCheckRuns,
                  cpuMs, deviceMs);
    m_lastCpuMs = cpuMs;
    m_lastDeviceMs = deviceMs;
    const bool verdict = MP_SpeedCheckPrefersCpu(cpuMs, copyMs, deviceMs);
    std::cout << name << (verdict ? " --> CPU: " : " --> GPU: ") << (verdict ? cpuMs : deviceMs)
              << (verdict ? " vs GPU: " : " vs CPU: ") << (verdict ? deviceMs : cpuMs) << std::endl;
    MP_UI_SetLogOutput(log ? log : 1);
    return verdict;
}

void OpenCLManager::compareKernelSpeeds() {
    const double start = NowMs();
    std::cout << std::string(61, '_') << std::endl << "Checking kernel specific execution speeds" << std::endl;
    constexpr int32_t W = 700, H = 700;
    const size_t samples = size_t(W) * H * 3;
    std::unique_ptr<uint16_t[]> src(new (std::nothrow) uint16_t[samples]);
    std::unique_ptr<uint16_t[]> dst(new (std::nothrow) uint16_t[samples]);
    if (src && dst) {
        std::mt19937 random(0x51E7u);
        for (size_t i = 0; i < samples; ++i) src[i] = uint16_t(random() % 32767u);
        std::memset(dst.get(), 0, samples * sizeof(uint16_t));
        // The second size: twice the side (the check's own picture repeated; its content only
        // matters for the timing). Without the memory the check keeps its one size.
        std::unique_ptr<uint16_t[]> bigSrc(new (std::nothrow) uint16_t[4 * samples]);
        std::unique_ptr<uint16_t[]> bigDst(new (std::nothrow) uint16_t[4 * samples]);
        if (bigSrc && bigDst) {
            for (size_t i = 0; i < 4 * samples; ++i) bigSrc[i] = src[i % samples];
            std::memset(bigDst.get(), 0, 4 * samples * sizeof(uint16_t));
        }
        auto record = std::make_unique<MP_Params>();
        MP_Params& p = *record;
        MP_FillDefaultRunParams(&p);
        std::cout << "Calulating GPU buffer copy time ..." << std::endl;
        // The transfer cost is measured with a real upload and read-back of the test picture.
        const double copyMs = measureCopyTime(W, H);
        std::cout << "Time Buffercopy: " << copyMs << " ms" << std::endl;
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        // Each twin is timed at the check's picture and at one with four times its pixels: the
        // two figures per path give the time at every size, the flag the verdict at the full
        // size, and this start's dispatches choose per size from the figures.
        auto check = [&](const char* name, int32_t w, int32_t h) {
            m_speedFigures.erase(name);
            MP_UI_SetKernelForceCPU(name, 0);
            const MP_Params rows = p;
            SKernelSpeedFigures f;
            f.pixels[0] = double(w) * h;
            f.pixels[1] = 4.0 * f.pixels[0];
            f.copyMsPerPixel = copyMs / (double(W) * H);
            const bool small = testKernelSpeed(name, w, h, src.get(), dst.get(), 6, 6, &p, false,
                                               false, copyMs);
            f.cpuMs[0] = m_lastCpuMs;
            f.deviceMs[0] = m_lastDeviceMs;
            if (bigSrc && bigDst) {
                const int log = MP_UI_GetLogOutput();
                MP_UI_SetLogOutput(0);
                TimeBothPaths(name, 2 * w, 2 * h, bigSrc.get(), bigDst.get(), 6, 6, &p, false, false,
                              1, f.cpuMs[1], f.deviceMs[1]);
                MP_UI_SetLogOutput(log ? log : 1);
            } else {
                f.pixels[1] = f.pixels[0];  // no second size: the small verdict holds everywhere
            }
            p = rows;
            const bool full = f.pixels[1] > f.pixels[0]
                                  ? MP_SpeedFiguresPreferCpu(f, MP_SPEEDCHECK_FULL_PIXELS) : small;
            std::cout << name << " at " << 2 * w << " x " << 2 * h << ": CPU " << f.cpuMs[1]
                      << " ms, GPU " << f.deviceMs[1] << " ms; at 24 MP --> "
                      << (full ? "CPU" : "GPU") << std::endl;
            if (f.pixels[1] > f.pixels[0]) m_speedFigures[name] = f;
            MP_UI_SetKernelForceCPU(name, full ? 1 : 0);
            return full;
        };
        // A kernel without a device twin runs on the CPU in any case: nothing to compare.
        const int mode = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > 0.0
                             ? MP_CALCMODE_OPENCL_GPU : MP_CALCMODE_OPENCL_CPU;
        auto checkIfTwin = [&](const char* name, int32_t w, int32_t h) {
            if (!HasKernel(mode, name)) {
                std::cout << name << " --> CPU: no OpenCL kernel" << std::endl;
                return;
            }
            check(name, w, h);
        };
        StandardRows(p);
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        checkIfTwin("MP_calcPixelReExposePicture", W, H);
        p.p[0][0] = 0.4f;
        checkIfTwin("MP_calcPixelSyntheticExposePicture", W, H);
        StandardRows(p);
        checkIfTwin("MP_calcPixelColorIntensity", W, H);
        StandardRows(p);
        p.p[0][0] = 0.5f;
        checkIfTwin("MP_calcPixelDeNoiseMedian", W, H);
        StandardRows(p);
        p.p[0][0] = 0.5f;
        checkIfTwin("MP_calcPixelSharpen", W, H);
        for (int i = 0; i < 9; ++i) p.p[0][i] = 0.5f;
        checkIfTwin("MP_calcPixelColorSpaceConversion", W, H);
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.445f;
        for (int i = 0; i < 6; ++i) p.p[2][2 * i] = p.p[2][2 * i + 1] = 0.2f * float(i);
        p.p[3][0] = 0.0f;
        p.p[3][1] = 100.0f;
        std::fill(std::begin(p.p[4]), std::end(p.p[4]), 0.0f);
        if (HasKernel(mode, "MP_calcPixelDeNoiseLumHD")) {
            const bool v = check("MP_calcPixelDeNoiseLumHD", 500, 500);
            MP_UI_SetKernelForceCPU("MP_calcPixelHDLumSharpen", v ? 1 : 0);
            // The flag answers for the iterated variant and the sharpen too: so do the figures.
            if (const SKernelSpeedFigures* f = SpeedFigures("MP_calcPixelDeNoiseLumHD")) {
                m_speedFigures["MP_calcPixelDeNoiseLumIterHD"] = *f;
                m_speedFigures["MP_calcPixelHDLumSharpen"] = *f;
            }
        } else {
            std::cout << "MP_calcPixelDeNoiseLumHD --> CPU: no OpenCL kernel" << std::endl;
        }
        SyncToHost();
        ReleaseResident();
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    std::cout << "compareKernelSpeeds: " << (NowMs() - start) << " ms" << std::endl;
}
