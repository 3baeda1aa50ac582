/*
 * Decides at start-up whether the engine calculates with OpenCL on the GPU, with OpenCL on the CPU
 * device, or without OpenCL. The separate GpuGate program runs first, in its own process. Only
 * when it exits with 0 is the OpenCL library loaded here and a device sized and initialised. The
 * result is 0 for OpenCL in use and -1 otherwise, and the engine's force mode and memory limits
 * are set to match.
 */
#include "app/OpenClChoice.h"

#include <QFileInfo>
#include <QProcess>
#include <iostream>

#include "engine/core/EngineState.h"

int RunGpuGate(const QString& programPath, const QStringList& arguments, int timeoutMs) {
    // -1 stands for every failure: not executable, not started, timed out or crashed. Otherwise
    // the gate's own exit code is returned.
    if (!QFileInfo(programPath).isExecutable()) return -1;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(programPath, arguments);
    // The timeout applies to start and finish separately, so a hung gate can hold up start-up for
    // about twice the timeout plus two seconds.
    if (!process.waitForStarted(timeoutMs)) return -1;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(2000);
        return -1;
    }
    if (process.exitStatus() != QProcess::NormalExit) return -1;
    return process.exitCode();
}

int ChooseCalculationMode(const QString& programFolder, IOpenClSetup& openCl, int probeTimeoutMs,
                          bool allowCpuDevice) {
    int flag = 0;
    const int probe = RunGpuGate(programFolder + "/GpuGate",
                                 allowCpuDevice ? QStringList{"--allow-cpu"} : QStringList{},
                                 probeTimeoutMs);
    std::cout << "GpuGate = " << probe << std::endl;
    if (probe != 0) {
        flag = -1;
    } else if (!openCl.LoadLibrary()) {
        flag = -1;
    } else {
        const int error = openCl.SetMaxMemAllocSizeGpu();
        std::cout << "g_OpenCLManager.setMaxMemAllocSize finished, error: " << error << std::endl;
        // The CPU device is tried only when the GPU sizing failed, the caller allowed it, the CPU
        // sizing succeeded and the engine reports a positive CPU allocation size.
        if (error != 0 && allowCpuDevice && openCl.SetMaxMemAllocSizeCpu() == 0 &&
            MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0) {
            // No usable GPU, and the OpenCL CPU device was asked for: it takes the GPU's place.
            std::cout << "call MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU)" << std::endl;
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
            std::cout << "call g_OpenCLManager.init(MP_CALCMODE_OPENCL_CPU)" << std::endl;
            flag = openCl.InitCpu() != 0 ? -1 : 0;
        } else if (error != 0) {
            flag = -1;
        } else {
            std::cout << "call MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU)" << std::endl;
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
            std::cout << "OpenCL GPU -> possible maximum picture size: "
                      << MP_UI_GetMaxPictureMegapixels(MP_CALCMODE_OPENCL_GPU) << " Megapixel"
                      << std::endl;
            std::cout << "call MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,0.0)" << std::endl;
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
            std::cout << "call g_OpenCLManager.init(MP_CALCMODE_OPENCL_GPU)" << std::endl;
            flag = openCl.InitGpu() != 0 ? -1 : 0;
        }
    }
    std::cout << "siErrorFlag: " << flag << std::endl;
    // Any failure zeroes both OpenCL memory limits and forces plain CPU calculation, so no OpenCL
    // mode is left selectable.
    if (flag != 0) {
        std::cout << "OpenCL init failed" << std::endl;
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)" << std::endl;
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    } else {
        std::cout << "OpenCL init successful" << std::endl;
        std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)" << std::endl;
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    std::cout << std::string(61, '_') << std::endl;
    std::cout << "OpenCL initialisation finished" << std::endl;
    return flag;
}
