// geometry_end_to_end_demo PICTURE SHOTDIR: the main window on a screen (xvfb-run) with a
// photograph; "Experte" chosen, a colour operator with a geometry parameter added, its geometry
// button opens the geometry painter; a positive shape is added, moved, resized and sharpened,
// a negative one added inside it, "Beenden"; the shown result is compared with the one before
// the shapes (changed pixels inside and outside the positive shape), and the painter opened
// again shows the two shapes. Screenshots with ImageMagick's import. Built with the tests,
// never run by them.
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <vector>

#include "app/LanguageManager.h"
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: geometry_end_to_end_demo PICTURE SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    quietra_demo::CDemoCatalogue catalogue;  // the program's German texts
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString shots = QString::fromLocal8Bit(argv[2]);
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
    std::vector<uint16_t> beforeShapes;
    int bw = 0, bh = 0;
    QRect positive;  // the positive shape in picture pixels (from the painter's label)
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
        // The positive shape in picture pixels: the label shows the picture letterboxed in its
        // view (6-pixel border).
        const QRect shape = g.GetRect().ToQRect();
        const int vw = label->width() - 12, vh = label->height() - 12;
        const double scale = std::min(double(vw) / bw, double(vh) / bh);
        const double ox = 6 + (vw - bw * scale) / 2, oy = 6 + (vh - bh * scale) / 2;
        positive = QRect(QPoint(int((shape.left() - ox) / scale), int((shape.top() - oy) / scale)),
                         QPoint(int((shape.right() - ox) / scale), int((shape.bottom() - oy) / scale)));
        std::cout << "  sets " << label->Sets().CountActive() << ", positive shape in the picture " << positive.x()
                  << "," << positive.y() << " " << positive.width() << "x" << positive.height() << std::endl;
        QTimer::singleShot(2500, [&, shot] {
            shot("e2e_3_painter_shapes");
            stage = 3;
            painter->Bottom()->Button(CGePaBottomControls::eFinish)->click();
        });
    };
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        if (stage == 0) {
            stage = 1;
            dock->show();
            dock->raise();
            window->resizeDocks({dock}, {300}, Qt::Horizontal);
            dock->m_pExpertModeButton->click();
            QTimer::singleShot(800, [&] {
                // The first listed operator of a colour or exposure kind with a visible geometry.
                QListWidget* list = lists->PostProcessList();
                for (int r = 0; r < list->count(); ++r) {
                    const int op = list->item(r)->data(kOperatorIndexRole).toInt();
                    const SOperatorDefinition& d = lists->Register().Definitions()[size_t(op)];
                    if (list->item(r)->isHidden() || d.Count('G') == 0) continue;
                    if (d.type != eOP_COLOR) continue;
                    std::cout << "operator " << d.kernel.toStdString() << " \"" << d.name.toStdString() << "\""
                              << std::endl;
                    emit list->itemDoubleClicked(list->item(r));
                    return;
                }
                std::cerr << "no operator with a geometry" << std::endl;
                app.exit(1);
            });
            return;
        }
        if (stage == 1) {
            stage = 2;
            QTimer::singleShot(800, [&] {
                quietra_demo::Shot(shots + "/e2e_1_operator.png");
                beforeShapes = Shown(*window, &bw, &bh);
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
                    if (after.empty() || w != bw || h != bh) {
                        std::cerr << "result size changed: " << w << "x" << h << std::endl;
                        app.exit(1);
                        return;
                    }
                    long inside = 0, insideChanged = 0, outside = 0, outsideChanged = 0;
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) {
                            const size_t i = (size_t(y) * w + x) * 3;
                            bool changed = false;
                            for (int k = 0; k < 3; ++k)
                                changed = changed || std::abs(int(after[i + k]) - int(beforeShapes[i + k])) > 256;
                            const bool in = positive.contains(x, y);
                            (in ? inside : outside) += 1;
                            (in ? insideChanged : outsideChanged) += changed;
                        }
                    std::cout << "  changed: inside the positive shape " << 100.0 * insideChanged / std::max(1L, inside)
                              << " %, outside " << 100.0 * outsideChanged / std::max(1L, outside) << " %" << std::endl;
                    if (insideChanged + outsideChanged == 0) ++failures;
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
                            QTimer::singleShot(500, [&] { app.exit(failures); });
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
