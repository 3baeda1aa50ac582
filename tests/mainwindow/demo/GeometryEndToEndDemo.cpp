// geometry_end_to_end_demo PICTURE SHOTDIR [KERNEL [ONLY]]: the main window on a screen (xvfb-run)
// with a photograph; "Experte" chosen, a colour operator with a geometry parameter added
// (KERNEL, default MP_calcPixelNegative: every pixel it reaches changes plainly; ONLY switches
// the operators chosen before it off), its geometry
// button opens the geometry painter; a positive shape is added, moved, resized and sharpened,
// a negative one added inside it, "Beenden". The shown result is then checked against the
// engine's own geometry opacity of the written shapes: where the opacity is 0 it must equal the
// result before the operator was added, where it is 1 the result with the operator on the
// whole picture (shown just before the painter opened). The reference without the operator is
// the chain run once more (the picture shown right after the switch to the expert mode is the
// last run of the finishing mode, which the expert chain does not reproduce to the bit; the
// demo prints how far it lies off). The painter opened again shows the two shapes; the operator
// switched off again must give the reference exactly. Each stage prints the chain and the run
// record it would take. Screenshots with ImageMagick's import. Built with the tests, never run
// by them.
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <cstring>
#include <vector>

#include "app/LanguageManager.h"
#include "engine/blocks/Geometry.h"
#include "app/widgets/ZyrSlider.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WorkerJobs.h"
#include "pipeline/widgets/ChainEditorPanel.h"
#include "pipeline/widgets/OperatorLists.h"
#include "pipeline/widgets/OperatorListsPanel.h"
#include "pipeline/widgets/ParameterPageWidget.h"
#include "views/GeometryPainter.h"
#include "../../common/DemoSupport.h"

namespace {

std::vector<uint16_t> Shown(const ZyrMainWindow& window, int* width, int* height) {
    const SImageRef image = window.GetCurrentImage();
    *width = image.width;
    *height = image.height;
    if (!image.pixels) return {};
    return std::vector<uint16_t>(image.pixels, image.pixels + size_t(image.width) * size_t(image.height) * 3);
}

// The painter's 256 floats as the operator's geometry parameter receives them.
class CFloatsPicker : public IGeometryPicker {
public:
    void GetGeometrySet(int slot, float values[8]) const override {
        std::copy(floats + 8 * slot, floats + 8 * slot + 8, values);
    }
    void SetGeometrySet(int slot, const float values[8]) override { std::copy(values, values + 8, floats + 8 * slot); }
    void SetPointsFromValues() override { std::fill(std::begin(floats), std::end(floats), 0.0f); }
    void EmitValueUpdated() override {}
    float floats[kGeometryFloats] = {};
};

// Largest channel difference of pixel i between two RGB48 pictures.
int Difference(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, size_t i) {
    int d = 0;
    for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(int(a[i * 3 + k]) - int(b[i * 3 + k])));
    return d;
}

// The chain and the run record a run of the window would take now, as one line per entry.
void DescribeChain(const ZyrMainWindow& window, const char* when) {
    const ZyrMainWindow::SChainJob job = window.TakeChainJob(CLanguageManager::instance()->m_bPreviewMode);
    const SChainRunSettings& s = job.settings;
    std::cout << "  [" << when << "] preview " << s.previewMode << " channel " << s.channelView << " area "
              << s.areaMode << " prime " << s.primeFactor << " grain " << s.analogGrain << "/" << s.fractalGrain
              << " film " << s.filmTypeIndex << " dark " << s.darkFrameActive << " circles " << s.stencilCircles.count
              << " series " << (s.seriesImage.pixels != nullptr) << std::endl;
    if (!job.chain) return;
    for (const SPPOperator& op : job.chain->Operators()) {
        std::cout << "    " << op.kernel.toStdString() << (op.bActive ? "" : " (off)");
        for (size_t k = 0; k < op.parameters.size() && k < 8; ++k) std::cout << " " << op.parameters[k].pfValues[0];
        std::cout << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: geometry_end_to_end_demo PICTURE SHOTDIR [KERNEL [ONLY]]" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    quietra_demo::CDemoCatalogue catalogue;  // the program's German texts
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString shots = QString::fromLocal8Bit(argv[2]);
    const QString kernel = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("MP_calcPixelNegative");
    const bool only = argc > 4 && QString::fromLocal8Bit(argv[4]) == QStringLiteral("ONLY");
    quietra_demo::CDemoPrompts prompts;
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-geometry-e2e-home/";
    QDir().mkpath(options.homePath);
    QSettings(options.homePath + "graindefaultmode.ini", QSettings::IniFormat).setValue("graindefault", 0);
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->move(0, 0);
    window->resize(1900, 1150);
    window->show();
    auto* dock = window->findChild<ZyrPostProcessingDockWidget*>();
    auto* editor = window->findChild<CChainEditorPanel*>();
    auto* lists = window->findChild<COperatorListsPanel*>();
    auto* painter = window->Parts().geometryPainter ? dynamic_cast<CGeometryPainter*>(window->Parts().geometryPainter->Widget())
                                                    : nullptr;
    if (!dock || !editor || !lists || !painter) {
        std::cerr << "no expert dock or painter in the window" << std::endl;
        return 1;
    }
    int failures = 0;
    int stage = 0;  // 0 loading, 1 operator added, 2 painter open, 3 after the painter
    std::vector<uint16_t> original;      // the result before the operator was added
    std::vector<uint16_t> beforeShapes;  // the result with the operator on the whole picture
    int bw = 0, bh = 0;
    CFloatsPicker written;  // the shapes as the painter wrote them
    auto openPainter = [&] {
        CParameterPageWidget* page = editor->CurrentPageWidget();
        QPushButton* edit = page ? page->GeometryButton(0, eGeoEdit) : nullptr;
        if (!edit) {
            std::cerr << "no geometry button" << std::endl;
            app.exit(1);
            return;
        }
        edit->click();  // modal: the painter's script runs from inside
    };
    auto painterScript = [&] {
        auto shot = [&](const char* name) {
            QApplication::processEvents();
            quietra_demo::Shot(shots + "/" + name + ".png");
        };
        CGeometryLabel* label = painter->Label();
        QTest::mouseMove(label, label->rect().center());
        painter->SetPointerInside(true);
        painter->Bottom()->Button(CGePaBottomControls::eShowAll)->click();
        shot("e2e_2_painter_open");
        painter->Bottom()->Button(CGePaBottomControls::eAddPos)->click();
        CGeometry& g = label->Sets().Slot(0);
        const QPoint c = g.GetCenter();
        QTest::mouseMove(label, c + QPoint(2, 2));
        QTest::mousePress(label, Qt::LeftButton, {}, c + QPoint(2, 2));
        QTest::mouseMove(label, c + QPoint(-120, -40));
        QTest::mouseRelease(label, Qt::LeftButton, {}, c + QPoint(-120, -40));
        const QRect r = g.GetRect().ToQRect();
        const QPoint right(r.right(), g.GetCenter().y());
        QTest::mouseMove(label, right);
        QTest::mousePress(label, Qt::LeftButton, {}, right);
        QTest::mouseMove(label, right + QPoint(-60, 0));
        QTest::mouseRelease(label, Qt::LeftButton, {}, right + QPoint(-60, 0));
        painter->Top()->Sharpness()->setValueRel(0.95f);
        emit painter->Top()->Sharpness()->controlFinished();
        painter->Bottom()->Button(CGePaBottomControls::eAddNeg)->click();
        label->Sets().Slot(1).SetSize(QPoint(40, 40));
        label->Sets().Slot(1).SetCenter(g.GetCenter());
        painter->OnUpdateGeometry();
        label->Sets().WriteAllToPicker(&written);
        std::cout << "  sets " << label->Sets().CountActive() << std::endl;
        QTimer::singleShot(2500, [&, shot] {
            shot("e2e_3_painter_shapes");
            stage = 3;
            painter->Bottom()->Button(CGePaBottomControls::eFinish)->click();
        });
    };
    // The result before the operator, then the operator KERNEL added to the chain.
    std::function<void()> addOperator = [&] {
        // The result in expert mode before the operator is added.
        window->Jobs().WaitIdle();
        QApplication::processEvents();
        int ow = 0, oh = 0;
        original = Shown(*window, &ow, &oh);
        DescribeChain(*window, "before the operator");
        // The same chain run once more at once: a measure of whether the picture taken above is
        // what this chain gives.
        {
            stage = 11;  // its result is let pass
            editor->Editor().RunChainNow();
            for (int k = 0; k < 20; ++k) {
                QApplication::processEvents();
                QTest::qWait(20);
                window->Jobs().WaitIdle();
            }
            int w2 = 0, h2 = 0;
            const std::vector<uint16_t> rerun = Shown(*window, &w2, &h2);
            int largest = 0;
            long differing = 0;
            for (size_t i = 0; rerun.size() == original.size() && i < rerun.size() / 3; ++i) {
                const int d = Difference(rerun, original, i);
                largest = std::max(largest, d);
                differing += d != 0;
            }
            std::cout << "  the chain run again at once: " << differing << " pixels differ (largest " << largest
                      << ")" << std::endl;
            original = rerun;
            stage = 1;
        }
        std::cout << "  chain before the operator:";
        for (int r = 0; r < editor->ChosenList()->count(); ++r)
            std::cout << " \"" << editor->ChosenList()->item(r)->text().toStdString() << "\"";
        std::cout << std::endl;
        // The operator KERNEL, a colour operator with a visible geometry parameter.
        QListWidget* list = lists->PostProcessList();
        for (int r = 0; r < list->count(); ++r) {
            const int op = list->item(r)->data(kOperatorIndexRole).toInt();
            const SOperatorDefinition& d = lists->Register().Definitions()[size_t(op)];
            if (list->item(r)->isHidden() || d.Count('G') == 0) continue;
            if (d.type != eOP_COLOR || d.kernel != kernel) continue;
            std::cout << "operator " << d.kernel.toStdString() << " \"" << d.name.toStdString() << "\""
                      << std::endl;
            emit list->itemDoubleClicked(list->item(r));
            return;
        }
        std::cerr << "no colour operator " << kernel.toStdString() << " with a geometry" << std::endl;
        app.exit(1);
    };
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        if (stage == 0) {
            stage = 1;
            dock->show();
            dock->raise();
            window->resizeDocks({dock}, {300}, Qt::Horizontal);
            dock->m_pExpertModeButton->click();
            QTimer::singleShot(800, [&] {
                // ONLY: the operators already chosen are switched off first, so that the chain
                // is the one operator and its shapes; their result comes as stage 10.
                if (only) {
                    stage = 10;
                    for (int r = 0; r < editor->ChosenList()->count(); ++r) editor->Editor().SetChecked(r, false);
                    editor->Editor().RunChainNow();
                    return;
                }
                addOperator();
            });
            return;
        }
        if (stage == 10) {
            stage = 11;  // the results of the other switches are let pass
            QTimer::singleShot(800, [&] {
                window->Jobs().WaitIdle();
                QApplication::processEvents();
                stage = 1;
                addOperator();
            });
            return;
        }
        if (stage == 11) return;
        if (stage == 1) {
            stage = 2;
            QTimer::singleShot(800, [&] {
                quietra_demo::Shot(shots + "/e2e_1_operator.png");
                beforeShapes = Shown(*window, &bw, &bh);
                DescribeChain(*window, "operator on the whole picture");
                std::cout << "  chain with the operator:";
                for (int r = 0; r < editor->ChosenList()->count(); ++r)
                    std::cout << " \"" << editor->ChosenList()->item(r)->text().toStdString() << "\""
                              << (editor->ChosenList()->item(r)->checkState() == Qt::Checked ? "" : " (off)");
                std::cout << std::endl;
                std::cout << "  preview mode " << CLanguageManager::instance()->m_bPreviewMode << ", shown " << bw
                          << "x" << bh << std::endl;
                QTimer::singleShot(1200, painter, painterScript);
                openPainter();
                // Back from the painter: the result of the last change is shown or comes next.
                QTimer::singleShot(1000, [&] {
                    window->Jobs().WaitIdle();  // the run of the last change
                    QApplication::processEvents();
                    quietra_demo::Shot(shots + "/e2e_4_after.png");
                    int w = 0, h = 0;
                    const std::vector<uint16_t> after = Shown(*window, &w, &h);
                    DescribeChain(*window, "after the painter");
                    if (after.empty() || w != bw || h != bh) {
                        std::cerr << "result size changed: " << w << "x" << h << std::endl;
                        app.exit(1);
                        return;
                    }
                    if (original.size() != after.size()) {
                        std::cerr << "the result before the operator has another size" << std::endl;
                        app.exit(1);
                        return;
                    }
                    // The engine's opacity of the written shapes at every pixel of the result.
                    auto params = std::make_unique<MP_Params>();
                    std::memset(params.get(), 0, sizeof(MP_Params));
                    std::copy(std::begin(written.floats), std::end(written.floats), params->p[0]);
                    if (MP_PrepareGeometry(w, h, 0, params.get()) != MP_SUCCESS || params->geometry_needed == 0) {
                        std::cerr << "no geometry prepared" << std::endl;
                        app.exit(1);
                        return;
                    }
                    // outside: opacity 0; full: opacity 1; edge: in between.
                    long outside = 0, outsideChanged = 0, full = 0, fullChanged = 0, fullAsEverywhere = 0,
                         edge = 0, edgeChanged = 0;
                    int outsideMax = 0, fullMaxToEverywhere = 0;
                    double outsideSum = 0.0, outsideSquares = 0.0;
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) {
                            const size_t i = size_t(y) * w + x;
                            const float g = MP_calcGeometryMethodOpacity(x, y, w, h, 0, params.get());
                            const int toOriginal = Difference(after, original, i);
                            if (g <= 0.0f) {
                                ++outside;
                                outsideChanged += toOriginal != 0;
                                outsideMax = std::max(outsideMax, toOriginal);
                                const double d = double(after[i * 3 + 1]) - double(original[i * 3 + 1]);
                                outsideSum += d;
                                outsideSquares += d * d;
                            } else if (g >= 1.0f) {
                                ++full;
                                fullChanged += toOriginal > 256;
                                const int toEverywhere = Difference(after, beforeShapes, i);
                                fullAsEverywhere += toEverywhere <= 1;
                                fullMaxToEverywhere = std::max(fullMaxToEverywhere, toEverywhere);
                            } else {
                                ++edge;
                                edgeChanged += toOriginal > 256;
                            }
                        }
                    const auto share = [](long part, long all) { return 100.0 * double(part) / double(std::max(1L, all)); };
                    std::cout << "  " << w << "x" << h << " pixels: opacity 0 at " << outside << ", 1 at " << full
                              << ", between at " << edge << std::endl;
                    std::cout << "  opacity 0: " << share(outsideChanged, outside)
                              << " % differ from the result without the operator (largest difference " << outsideMax
                              << ")" << std::endl;
                    std::cout << "  opacity 1: " << share(fullChanged, full)
                              << " % differ by more than 256 from the result without the operator, "
                              << share(fullAsEverywhere, full)
                              << " % equal (within 1) to the operator on the whole picture (largest difference "
                              << fullMaxToEverywhere << ")" << std::endl;
                    if (outside > 0) {
                        const double mean = outsideSum / double(outside);
                        std::cout << "  opacity 0, green: mean difference " << mean << ", spread "
                                  << std::sqrt(std::max(0.0, outsideSquares / double(outside) - mean * mean)) << std::endl;
                    }
                    std::cout << "  soft edge: " << share(edgeChanged, edge) << " % differ by more than 256" << std::endl;
                    // Only where the shapes reach: nothing changed at opacity 0, and the shapes changed
                    // the picture somewhere.
                    if (outsideChanged != 0 || fullChanged + edgeChanged == 0) ++failures;
                    // Opened again: the two shapes come back from the operator's parameter.
                    QTimer::singleShot(1200, painter, [&] {
                        QTest::mouseMove(painter->Label(), painter->Label()->rect().center());
                        painter->SetPointerInside(true);
                        painter->Bottom()->Button(CGePaBottomControls::eShowAll)->click();
                        QTimer::singleShot(800, [&] {
                            quietra_demo::Shot(shots + "/e2e_5_reopened.png");
                            const int sets = painter->Label()->Sets().CountActive();
                            std::cout << "  reopened with " << sets << " sets" << std::endl;
                            if (sets != 2) ++failures;
                            painter->Bottom()->Button(CGePaBottomControls::eFinish)->click();
                            // The operator switched off again: the chain before it must give the
                            // result taken before the operator was added.
                            QTimer::singleShot(1500, [&] {
                                window->Jobs().WaitIdle();
                                const int last = editor->ChosenList()->count() - 1;
                                editor->Editor().SetChecked(last, false);
                                editor->Editor().RunChainNow();
                                QTimer::singleShot(1500, [&] {
                                    window->Jobs().WaitIdle();
                                    QApplication::processEvents();
                                    DescribeChain(*window, "operator switched off");
                                    int w2 = 0, h2 = 0;
                                    const std::vector<uint16_t> again = Shown(*window, &w2, &h2);
                                    int largest = 0;
                                    long differing = 0;
                                    for (size_t i = 0; again.size() == original.size() && i < again.size() / 3; ++i) {
                                        const int d = Difference(again, original, i);
                                        largest = std::max(largest, d);
                                        differing += d != 0;
                                    }
                                    std::cout << "  operator off again: " << differing
                                              << " pixels differ from the result before it (largest " << largest << ")"
                                              << std::endl;
                                    app.exit(failures);
                                });
                            });
                        });
                    });
                    openPainter();
                });
            });
        }
    });
    QTimer::singleShot(1000, [&] { window->loadImageFromAction(picture); });
    QTimer::singleShot(180000, [&] {
        std::cerr << "timed out at stage " << stage << std::endl;
        app.exit(3);
    });
    const int rc = app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
