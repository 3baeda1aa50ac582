// chain_editing_demo PICTURE SHOTDIR: the main window on a screen (xvfb-run) with a photograph,
// the "Experte" mode of the post-processing dock, and a chain edited there step by step: a
// denoise operator added by double-click, its slider and a curve point moved, its row unchecked
// and checked, copied, reset and removed. Every step waits for the new preview and prints the
// time from the change to the preview shown. Screenshots with ImageMagick's import. Built with
// the tests, never run by them.
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <iostream>

#include "app/widgets/ZyrSlider.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "mainwindow/MainWindow.h"
#include "pipeline/widgets/ChainEditorPanel.h"
#include "pipeline/widgets/OperatorLists.h"
#include "pipeline/widgets/OperatorListsPanel.h"
#include "pipeline/widgets/ParameterPageWidget.h"
#include "pipeline/widgets/PositionPicker.h"
#include "../../common/DemoSupport.h"

namespace {

using quietra_demo::CDemoPrompts;
using quietra_demo::Shot;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: chain_editing_demo PICTURE SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    QTranslator program;
    if (program.load("zyrvantix_de_DE", QStringLiteral(QUIETRA_TRANSLATIONS))) app.installTranslator(&program);
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString shots = QString::fromLocal8Bit(argv[2]);
    CDemoPrompts prompts;
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-chain-demo-home/";
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->move(0, 0);
    window->resize(1900, 1150);
    window->show();

    auto* dock = window->findChild<ZyrPostProcessingDockWidget*>();
    auto* editor = window->findChild<CChainEditorPanel*>();
    auto* lists = window->findChild<COperatorListsPanel*>();
    if (!dock || !editor || !lists) {
        std::cerr << "no expert dock in the window" << std::endl;
        return 1;
    }
    // The steps, each started once the preview of the one before is on screen.
    std::vector<std::pair<const char*, std::function<void()>>> steps;
    size_t next = 0;
    QElapsedTimer clock;
    bool started = false;
    int failures = 0;
    std::function<void()> runNext;
    auto page = [&] { return editor->CurrentPageWidget(); };
    // The row of the added operator (the chain of the preset in use comes before it).
    int added = -1;
    auto row = [&](int r) { return editor->ChosenList()->item(r); };
    runNext = [&] {
        if (next >= steps.size()) {
            QTimer::singleShot(500, [&] { app.exit(failures); });
            return;
        }
        const auto& [name, step] = steps[next++];
        std::cout << "step: " << name << std::endl;
        clock.restart();
        step();
    };
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        if (!started) {
            started = true;
            dock->show();
            dock->raise();
            window->resizeDocks({dock}, {300}, Qt::Horizontal);
            dock->m_pExpertModeButton->click();
            QTimer::singleShot(800, [&] { runNext(); });
            return;
        }
        if (next == 0) return;
        std::cout << "  preview after " << clock.elapsed() << " ms, chain of " << dock->PostProcessing()->Operators().size()
                  << " entries" << std::endl;
        const QString file = shots + QStringLiteral("/chain_%1_%2.png").arg(next).arg(QString::fromLatin1(steps[next - 1].first));
        QTimer::singleShot(400, [&, file] {
            Shot(file);
            runNext();
        });
    });
    steps.push_back({"add", [&] {
        // A denoise operator of the post-processing list, double-clicked.
        QListWidget* list = lists->PostProcessList();
        for (int r = 0; r < list->count(); ++r) {
            QListWidgetItem* it = list->item(r);
            const int op = it->data(kOperatorIndexRole).toInt();
            if (lists->Register().Definitions()[size_t(op)].kernel == QLatin1String("MP_calcPixelDeNoiseLumHD")) {
                emit list->itemDoubleClicked(it);
                added = editor->ChosenList()->count() - 1;
                return;
            }
        }
        std::cerr << "no denoise operator in the list" << std::endl;
        ++failures;
        app.exit(1);
    }});
    steps.push_back({"slider", [&] {
        ZyrSlider* s = page()->Slider(0);
        s->setValueRel(0.9f);
        emit s->valueUpdated();
    }});
    steps.push_back({"curve", [&] {
        ZyrPositionPicker* curve = page()->Picker(eSPLINE, 0);
        if (!curve) {
            std::cout << "  (no curve on this page)" << std::endl;
            emit page()->Slider(0)->valueUpdated();
            return;
        }
        const float x = curve->Model().X(2), y = curve->Model().Y(2);
        curve->mouseMove(x, 1.0f - y);
        curve->mouseDrag(x + 0.05f, 0.8f);
        curve->mouseRelease(x + 0.05f, 0.8f);
    }});
    steps.push_back({"uncheck", [&] { row(added)->setCheckState(Qt::Unchecked); }});
    steps.push_back({"check", [&] { row(added)->setCheckState(Qt::Checked); }});
    steps.push_back({"copy", [&] { emit editor->ChosenList()->itemContextCopyClicked(row(added)); }});
    steps.push_back({"reset", [&] { emit editor->ChosenList()->itemContextResetClicked(row(added + 1)); }});
    steps.push_back({"remove", [&] { emit editor->ChosenList()->itemContextRemoveClicked(row(added)); }});
    QTimer::singleShot(1000, [&] { window->loadImageFromAction(picture); });
    QTimer::singleShot(240000, [&] {
        std::cerr << "timed out at step " << next << std::endl;
        app.exit(3);
    });
    const int rc = app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
