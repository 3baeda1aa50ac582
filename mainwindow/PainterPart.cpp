#include "mainwindow/PainterPart.h"

#include <QCoreApplication>

#include "app/Shortcuts.h"
#include "mainwindow/Cursors.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WorkerJobs.h"
#include "painter/paint/PaintingView.h"
#include "painter/window/SelectivePainter.h"

namespace {

SSePa_HostImage HostImage(const SImageRef& r) { return {r.pixels, r.width, r.height}; }

// The painter's recalculations as jobs of the main window's runner (no progress window).
class CWindowJobRunner : public ISePa_JobRunner {
public:
    explicit CWindowJobRunner(CWorkerJobs& jobs) : m_jobs(jobs) {}
    void Run(std::function<void()> work, std::function<void()> done) override {
        m_jobs.Start(QString(), 0, 0, std::move(work), std::move(done));
    }

private:
    CWorkerJobs& m_jobs;
};

}  // namespace

ISelectivePainter* CreateSelectivePainterWindow(QWidget* parent) {
    SSePa_WindowServices services;
    if (auto* window = dynamic_cast<ZyrMainWindow*>(parent)) {
        services.resultImage = [window] { return HostImage(window->GetResultImage()); };
        services.seriesImage = [window] { return HostImage(window->GetSeriesImage()); };
        services.ownedRunner = std::make_shared<CWindowJobRunner>(window->Jobs());
    }
    auto* painter = new CSelectivePainter(parent, std::move(services));
    painter->View()->SetCursors(AppCursor(ECursor::Pipette), AppCursor(ECursor::Fill));
    CShortcutRegistry shortcuts(CShortcutRegistry::DefaultFile(QCoreApplication::applicationDirPath()));
    painter->RegisterShortcuts(&shortcuts);
    return painter;
}
