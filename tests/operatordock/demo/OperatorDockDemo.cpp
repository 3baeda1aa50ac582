// The operator dock on a screen, for screenshots under xvfb-run:
//   operatordock_demo OUTDIR
// writes dock.png (as the program shows it, "Zyr Preset Entropie weich" chosen) and
// dock_groups.png (every group shown, to look at the hidden controls' layout).
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QMainWindow>
#include <QPixmap>

#include "app/widgets/Editors.h"
#include "presets/operators/OperatorDock.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QMainWindow window;
    auto* dock = new ZyrOperatorDockWidget(QStringLiteral("Zyr Algorithmen"), &window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.resize(600, 400);
    window.show();
    dock->PresetList()->setCurrentIndex(3);
    dock->ShowExportButtons(QStringLiteral("Photoshop"), QStringLiteral("FILTER"));
    app.processEvents();
    window.grab().save(out + "/dock.png");

    dock->ShowExportButtons(QString(), QString());
    dock->setMinimumHeight(0);
    dock->setMaximumHeight(QWIDGETSIZE_MAX);
    for (QGroupBox* g : dock->findChildren<QGroupBox*>()) g->show();
    dock->OperatorList()->show();
    dock->DynamicTextLabel()->show();
    dock->UpdateDynamicRangeText(true, false, 1.0);
    window.resize(600, 1050);
    app.processEvents();
    window.grab().save(out + "/dock_groups.png");
    return 0;
}
