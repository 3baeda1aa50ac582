// The decision between OpenCL on the GPU and CPU-only processing at start-up.
#pragma once

#include <QString>
#include <QStringList>

// What start-up needs of the OpenCL manager. The manager plugs in here; until it exists the
// start-up uses CNoOpenCl, which reports the runtime as missing.
class IOpenClSetup {
public:
    virtual ~IOpenClSetup() = default;
    virtual bool LoadLibrary() = 0;
    virtual int SetMaxMemAllocSizeGpu() = 0;  // 0 on success
    virtual int InitGpu() = 0;                // 0 on success
    // The OpenCL CPU device (for example PoCL), tried only when start-up is asked to accept
    // one and no GPU is usable; 0 on success.
    virtual int SetMaxMemAllocSizeCpu() { return -1; }
    virtual int InitCpu() { return -1; }
    virtual bool LoadKernelSettings() = 0;
    virtual void CompareKernelSpeeds() = 0;
    virtual void SaveKernelSettings() = 0;
    virtual void ComputePixelPerKernelPack() = 0;
    virtual void Release() = 0;
};

class CNoOpenCl : public IOpenClSetup {
public:
    bool LoadLibrary() override { return false; }
    int SetMaxMemAllocSizeGpu() override { return -1; }
    int InitGpu() override { return -1; }
    bool LoadKernelSettings() override { return true; }
    void CompareKernelSpeeds() override {}
    void SaveKernelSettings() override {}
    void ComputePixelPerKernelPack() override {}
    void Release() override {}
};

// Runs the probe program by its absolute path (no shell) and waits at most timeoutMs. Its exit
// code, or -1 when it cannot start, crashes or times out (then it is killed).
int RunGpuGate(const QString& programPath, const QStringList& arguments, int timeoutMs);

// The error flag of the OpenCL decision: 0 OpenCL on the GPU in use, -1 unavailable. Traces
// every step to std::cout. allowCpuDevice asks the probe to accept an OpenCL CPU device.
int ChooseCalculationMode(const QString& programFolder, IOpenClSetup& openCl, int probeTimeoutMs,
                          bool allowCpuDevice);
