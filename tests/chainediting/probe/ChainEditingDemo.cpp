// chain_editing_demo PICTURE SHOTDIR: the main window on a screen (xvfb-run) with a photograph,
// the "Experte" mode of the post-processing dock, and a chain edited there step by step: a
// denoise operator added by double-click, its slider and a curve point moved, its row unchecked
// and checked, copied, reset and removed; then the geometry painter and the texture selector
// opened from their page buttons, and a real-time sweep started. Every step waits for the new
// preview and prints the time from the change to the preview shown (a step whose window closes
// without a change goes on after a pause). Screenshots with ImageMagick's import. Built with the
// tests, never run by them.
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <iostream>

#include "app/widgets/ZyrSlider.h"
#include "engine/core/EngineState.h"
#include "views/PreviewWidget.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "mainwindow/MainWindow.h"
#include "pipeline/widgets/ChainEditorPanel.h"
#include "pipeline/widgets/OperatorLists.h"
#include "pipeline/widgets/OperatorListsPanel.h"
#include "pipeline/widgets/ParameterPageWidget.h"
#include "pipeline/widgets/PositionPicker.h"
#include "../../common/DemoSupport.h"

namespace {

using quietra_demo::Shot;

// The demo's prompts, a yes/no question answered "Ja" (the remove's confirmation).
class CDemoPrompts : public quietra_demo::CDemoPrompts {
public:
    int Ask(EIcon icon, const QString& title, const QString& text, const QStringList& buttons, int defaultButton) override {
        const int other = quietra_demo::CDemoPrompts::Ask(icon, title, text, buttons, defaultButton);
        return !buttons.isEmpty() && buttons.front() == QCoreApplication::translate("ZyrPostProcessingDockWidget", "Ja")
                   ? 0 : other;
    }
};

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
    // A stored grain default: no first-start question over the preview.
    QDir().mkpath(options.homePath);
    QSettings(options.homePath + "graindefaultmode.ini", QSettings::IniFormat).setValue("graindefault", 0);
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
    bool awaiting = false;  // a step waits for its preview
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
        awaiting = true;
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
        if (next == 0 || !awaiting) return;
        awaiting = false;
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
        // The curve's view over the picture, as the dock shows it.
        QPointer<ZyrPositionPicker> shown(curve);
        QTimer::singleShot(300, [&, shown] {
            if (shown) shown->grab().save(shots + QStringLiteral("/chain_curve_view.png"));
        });
    }});
    steps.push_back({"uncheck", [&] { row(added)->setCheckState(Qt::Unchecked); }});
    steps.push_back({"check", [&] { row(added)->setCheckState(Qt::Checked); }});
    steps.push_back({"copy", [&] { emit editor->ChosenList()->itemContextCopyClicked(row(added)); }});
    steps.push_back({"reset", [&] { emit editor->ChosenList()->itemContextResetClicked(row(added + 1)); }});
    steps.push_back({"remove", [&] { emit editor->ChosenList()->itemContextRemoveClicked(row(added)); }});
    // A modal window's step: the window is shot once it shows and closed; when closing it runs
    // nothing, the next step follows after a pause.
    auto modal = [&](const char* shot, std::function<QWidget*()> dialog, std::function<void()> open) {
        const size_t mine = next;
        QTimer::singleShot(1500, [&, shot, dialog] {
            Shot(shots + QStringLiteral("/chain_%1.png").arg(QString::fromLatin1(shot)));
            if (QWidget* w = dialog()) w->close();
        });
        open();
        QTimer::singleShot(3000, [&, mine] {
            if (awaiting && next == mine) {
                awaiting = false;
                std::cout << "  (closed without a change)" << std::endl;
                runNext();
            }
        });
    };
    // The operator of the geometry and texture steps: the first whose page shows a geometry.
    steps.push_back({"add_geometry", [&] {
        QListWidget* list = lists->PostProcessList();
        for (int r = 0; r < list->count(); ++r) {
            QListWidgetItem* it = list->item(r);
            const int op = it->data(kOperatorIndexRole).toInt();
            CParameterPageWidget* candidate = editor->PageWidget(op);
            if (candidate && candidate->Page().Count(eGEO) > 0 && candidate->GeometryButton(0, eGeoEdit)) {
                emit list->itemDoubleClicked(it);
                added = editor->ChosenList()->count() - 1;
                return;
            }
        }
        std::cerr << "no operator with a geometry" << std::endl;
        app.exit(1);
    }});
    steps.push_back({"geometry_painter", [&] {
        modal("geometry_painter_open", [&] { return window->Parts().geometryPainter ? window->Parts().geometryPainter->Widget() : nullptr; },
              [&] { page()->GeometryButton(0, eGeoEdit)->click(); });
    }});
    steps.push_back({"add_texture", [&] {
        QListWidget* list = lists->PostProcessList();
        for (int r = 0; r < list->count(); ++r) {
            QListWidgetItem* it = list->item(r);
            const int op = it->data(kOperatorIndexRole).toInt();
            CParameterPageWidget* candidate = editor->PageWidget(op);
            for (int k = 0; candidate && candidate->Slider(k); ++k)
                if (candidate->TextureButton(k)) {
                    emit list->itemDoubleClicked(it);
                    added = editor->ChosenList()->count() - 1;
                    return;
                }
        }
        std::cerr << "no operator with a texture" << std::endl;
        app.exit(1);
    }});
    steps.push_back({"texture_selector", [&] {
        int k = 0;
        while (page()->Slider(k) && !page()->TextureButton(k)) ++k;
        modal("texture_selector_open", [&] { return window->Parts().textureSelector ? window->Parts().textureSelector->Widget() : nullptr; },
              [&, k] { page()->TextureButton(k)->click(); });
    }});
    steps.push_back({"sweep", [&] {
        // A sweep of the page's first slider for a few seconds, then Escape; its previews are
        // counted, the caption of the last recalculated step is in the preview.
        awaiting = false;
        auto previews = std::make_shared<int>(0);
        auto counter = QObject::connect(window, &ZyrMainWindow::resultShown, [previews] { ++*previews; });
        clock.restart();
        editor->sliderButtonPressed(0);
        QTimer::singleShot(4000, [&, previews, counter] {
            Shot(shots + QStringLiteral("/chain_sweep_running.png"));
            std::cout << "  sweep: " << *previews << " previews in " << clock.elapsed() << " ms, caption \""
                      << window->Preview()->PlaybackText().toStdString() << "\"" << std::endl;
            QObject::disconnect(counter);
            MP_UI_SetEscapePressed(1);
            QTimer::singleShot(2000, [&] { runNext(); });
        });
    }});
    QTimer::singleShot(1000, [&] { window->loadImageFromAction(picture); });
    QTimer::singleShot(600000, [&] {
        std::cerr << "timed out at step " << next << std::endl;
        app.exit(3);
    });
    const int rc = app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
