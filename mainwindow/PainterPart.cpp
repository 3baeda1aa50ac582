#include "mainwindow/PainterPart.h"

#include <QCoreApplication>

#include "app/Shortcuts.h"
#include "mainwindow/Cursors.h"
#include "mainwindow/MainWindow.h"
#include "painter/paint/PaintingView.h"
#include "painter/window/SelectivePainter.h"

namespace {
SSePa_HostImage HostImage(const SImageRef& r) { return {r.pixels, r.width, r.height}; }
}  // namespace

ISelectivePainter* CreateSelectivePainterWindow(QWidget* parent) {
    SSePa_WindowServices services;
    if (auto* window = dynamic_cast<ZyrMainWindow*>(parent)) {
        services.resultImage = [window] { return HostImage(window->GetResultImage()); };
        services.seriesImage = [window] { return HostImage(window->GetSeriesImage()); };
    }
    auto* painter = new CSelectivePainter(parent, std::move(services));
    painter->View()->SetCursors(AppCursor(ECursor::Pipette), AppCursor(ECursor::Fill));
    CShortcutRegistry shortcuts(CShortcutRegistry::DefaultFile(QCoreApplication::applicationDirPath()));
    painter->RegisterShortcuts(&shortcuts);
    return painter;
}
