// Shared set-up of the OpenCL tests: the manager on the machine's OpenCL CPU device (PoCL),
// built once per test program, and small pictures and parameter records.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelCatalogue.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/MP_Params.h"
#include "engine/core/ParamSanitize.h"
#include "engine/blocks/Tables.h"
#include "pipeline/opencl/OpenCLManager.h"

namespace opencl_test {

using Image = std::vector<uint16_t>;

// The CPU device's allocation limit as the manager found it when the program was built.
inline double& DeviceMemLimit() {
    static double limit = 0.0;
    return limit;
}

// Whether this machine has an OpenCL platform with a CPU device (set by Device()).
inline bool& CpuDeviceFound() {
    static bool found = false;
    return found;
}

// The global manager with the CPU device's program built, or null when this machine has no
// OpenCL platform with a CPU device (the tests that need one then skip) or when the program
// did not build on it (the tests then fail: a broken kernel file must not pass as a skip).
inline OpenCLManager* Device() {
    static bool tried = false;
    static OpenCLManager* ready = nullptr;
    if (!tried) {
        tried = true;
        MP_BuildMathTables();  // the CPU routines' exponential and root tables
        OpenCLManager* m = OpenCLManager::GetInstance();
        if (m && m->loadLibrary() && m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0 &&
            MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0) {
            CpuDeviceFound() = true;
            m->SetExtraDefines({"MP_PARAMS_LAYOUT_CHECK"});
            if (m->init(MP_CALCMODE_OPENCL_CPU) == 0) {
                ready = m;
                DeviceMemLimit() = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
            }
        }
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    return ready;
}

#define REQUIRE_DEVICE()                                                         \
    OpenCLManager* dev = opencl_test::Device();                                  \
    if (!dev && opencl_test::CpuDeviceFound())                                   \
        FAIL() << "the kernel program did not build on the OpenCL CPU device";   \
    if (!dev) GTEST_SKIP() << "no OpenCL platform with a CPU device here";       \
    (void)dev

inline Image RandomImage(int w, int h, uint32_t seed, int lo = 0, int hi = 65535) {
    std::mt19937 r(seed);
    std::uniform_int_distribution<int> d(lo, hi);
    Image img(size_t(w) * h * 3);
    for (auto& v : img) v = uint16_t(d(r));
    return img;
}

inline std::unique_ptr<MP_Params> Record() {
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->lummin = 0.0f;
    p->lummax = 1.0f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = 4.0f;
    return p;
}

// Six-point curve in row `row`: x at 0, 0.2, ..., 1 and the given y values.
inline void Curve(MP_Params& p, int row, const float (&y)[6]) {
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y[i];
    }
}

inline int MaxDiff(const Image& a, const Image& b) {
    int m = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return a.size() == b.size() ? m : 65536;
}

// Keeps the engine's calculation settings of a test to the test.
struct ModeScope {
    int force = MP_UI_GetCalcForceMode();
    double cpuLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    int pano = MP_UI_GetPanoramaMode();
    ~ModeScope() {
        MP_UI_SetCalcForceMode(force);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, cpuLimit);
        MP_UI_SetPanoramaMode(pano);
        if (OpenCLManager* m = OpenCLManager::GetInstance()) m->InjectFailure("");
    }
};

// Lets the named kernels run on the device for the length of a test: an earlier speed check
// of the same program may have flagged them for the CPU, and an earlier test of a manager
// without a device may have cleared the device's allocation limit. Use inside a ModeScope,
// which restores the limit; the flags are restored here.
struct DeviceAllowed {
    std::vector<std::pair<std::string, int>> saved;
    explicit DeviceAllowed(std::initializer_list<const char*> names) {
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) <= 0.0)
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, DeviceMemLimit());
        for (const char* n : names) {
            saved.emplace_back(n, MP_UI_GetKernelForceCPU(n));
            MP_UI_SetKernelForceCPU(n, 0);
        }
    }
    ~DeviceAllowed() {
        for (const auto& [n, v] : saved) MP_UI_SetKernelForceCPU(n.c_str(), v);
    }
};

// A picture with flat areas, gradients, a vertical edge and patches of noise: the footprint
// operators weigh samples by their luminance difference, so a picture must hold small and large
// differences for their twins to be tried on both.
inline Image StructuredScene(int w, int h, uint32_t seed) {
    std::mt19937 r(seed);
    std::normal_distribution<float> n(0.0f, 900.0f);
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                float v = 9000.0f + 30000.0f * float(y) / float(h) + (x > w / 2 ? 15000.0f : 0.0f) + 4000.0f * c;
                if ((x / 5 + y / 7) % 4 == 0) v += n(r);
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0.0f, 65535.0f));
            }
    return img;
}

// The CPU routine of `name` by name, with the fields the chain runner fills before every
// operator (multipliers, footprint), worked out as the runner does from the limited slider
// values the routine computes with.
inline Image CpuResult(const char* name, int w, int h, const Image& src, const MP_Params& rec) {
    Image out = src;
    auto p = std::make_unique<MP_Params>(rec);
    MP_SanitizeParams(name, p.get());
    p->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    MP_calcLoopstepMultipliersForRun(name, p.get(), MP_UI_GetLoopstepMultiplier());
    MP_calcKernelFootprintForRun(name, p.get());
    EXPECT_EQ(MP_calcPixelByName(name, w, h, out.data(), out.data(), 6, 6, p.get(), -1, 0, 0), 0);
    return out;
}

// The same run through the manager (the device when it takes the run), in place; `log` gets
// the manager's log lines of the run.
inline Image DeviceResult(OpenCLManager* m, const char* name, int w, int h, const Image& src,
                          const MP_Params& rec, std::string* log = nullptr) {
    Image out = src;
    auto p = std::make_unique<MP_Params>(rec);
    const int logOn = MP_UI_GetLogOutput();
    MP_UI_SetLogOutput(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(m->runKernel(name, w, h, out.data(), out.data(), 6, 6, p.get(), -1, 0, 0, true, true), 0);
    const std::string text = testing::internal::GetCapturedStdout();
    MP_UI_SetLogOutput(logOn);
    if (log) *log = text;
    return out;
}

}  // namespace opencl_test
