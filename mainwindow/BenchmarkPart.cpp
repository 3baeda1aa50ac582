/*
 * Fills the benchmark window's hooks from the main window. The system text is always set. The
 * shared kernel runner and a job starter that goes through the window's job queue are set only
 * when a window is given. Open reads the device text again just before running modally.
 */
#include "mainwindow/BenchmarkPart.h"

#include <QSysInfo>

#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WorkerJobs.h"
#include "pipeline/opencl/OpenCLManager.h"

namespace {

ZyrBenchmarkWindow::SHooks WindowHooks(ZyrMainWindow* window) {
    ZyrBenchmarkWindow::SHooks hooks;
    hooks.systemText = QSysInfo::prettyProductName();
    if (!window) return hooks;
    hooks.runner = window->SharedKernelRunner();
    QPointer<ZyrMainWindow> owner(window);
    // The QPointer guards the window: once it is destroyed, a start request is dropped and neither
    // work nor done runs.
    hooks.startJob = [owner](std::function<void()> work, std::function<void()> done) {
        if (owner) owner->Jobs().Start(QString(), 0, 0, std::move(work), std::move(done));
    };
    return hooks;
}

}  // namespace

CBenchmarkPart::CBenchmarkPart(QWidget* parent, ZyrMainWindow* window)
    : ZyrBenchmarkWindow(parent, WindowHooks(window)) {}

void CBenchmarkPart::Open() {
    Record(QStringLiteral("exec"));
    Hooks().deviceText.clear();
    // Only calculation mode 3 with an OpenCL manager present sets a device text; in every other
    // case the text stays empty.
    if (MP_UI_GetCalcMode() == 3)
        if (OpenCLManager* manager = OpenCLManager::GetInstance())
            Hooks().deviceText = QString::fromStdString(manager->deviceVersion());
    exec();
}
