/*
 * Program entry: turns off presets at the end of start-up, then passes a main-window factory and
 * an OpenCL setup object to RunQuietra, which runs the program. COpenClSetup adapts the
 * OpenCLManager singleton to the IOpenClSetup steps that start-up calls. It never keeps a pointer
 * between calls. With no manager, LoadLibrary gives false, the limit and init steps give -1,
 * LoadKernelSettings gives true and the remaining steps do nothing.
 */
#include "mainwindow/MainWindow.h"
#include "mainwindow/PresetsPart.h"
#include "app/OpenClChoice.h"
#include "app/Startup.h"
#include "engine/core/EngineState.h"
#include "pipeline/opencl/OpenCLManager.h"

namespace {

// Start-up's steps on the OpenCL manager. Every call fetches the instance anew and handles a
// missing one as "no OpenCL".
class COpenClSetup : public IOpenClSetup {
public:
    bool LoadLibrary() override {
        OpenCLManager* m = OpenCLManager::GetInstance();
        // False both when no manager exists and when the manager cannot load its library.
        return m && m->loadLibrary();
    }
    int SetMaxMemAllocSizeGpu() override { return Limit(MP_CALCMODE_OPENCL_GPU); }
    int InitGpu() override { return Init(MP_CALCMODE_OPENCL_GPU); }
    int SetMaxMemAllocSizeCpu() override { return Limit(MP_CALCMODE_OPENCL_CPU); }
    int InitCpu() override { return Init(MP_CALCMODE_OPENCL_CPU); }
    bool LoadKernelSettings() override {
        OpenCLManager* m = OpenCLManager::GetInstance();
        // Without a manager this reports success, so a missing manager is not also treated as a
        // failed read of the kernel settings.
        return !m || m->readKernelIni();
    }
    void CompareKernelSpeeds() override {
        if (OpenCLManager* m = OpenCLManager::GetInstance()) m->compareKernelSpeeds();
    }
    void SaveKernelSettings() override {
        if (OpenCLManager* m = OpenCLManager::GetInstance()) m->writeKernelIni();
    }
    void ComputePixelPerKernelPack() override {
        if (OpenCLManager* m = OpenCLManager::GetInstance()) m->calcPixelPerKernelPack();
    }
    // Release goes through the static call and does not look up the instance first.
    void Release() override { OpenCLManager::ReleaseInstance(); }

private:
    // Passes the manager's own result through; -1 means there was no manager.
    static int Limit(int mode) {
        OpenCLManager* m = OpenCLManager::GetInstance();
        return m ? m->setMaxMemAllocSize(mode) : -1;
    }
    static int Init(int mode) {
        OpenCLManager* m = OpenCLManager::GetInstance();
        return m ? m->init(mode) : -1;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Set before RunQuietra so that the flag is already in place when start-up runs.
    PresetsPart::SetEndStartUpWithoutPresets(true);
    CZyrMainWindowFactory windows;
    COpenClSetup openCl;
    return RunQuietra(argc, argv, windows, openCl);
}
