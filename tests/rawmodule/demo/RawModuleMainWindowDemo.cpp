// rawmodule_window_demo PICTURE HOME SHOTDIR: the main window on HOME (xvfb-run) with the
// picture loaded; "Bearbeiten" -> "Raw Adjust Window", group "Belichtung", "EV" +1, "Anwenden";
// the window opened again (values kept, the group's button framed). Screenshots with
// ImageMagick's import. Built with the tests, never run by them.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QTranslator>
#include <iostream>

#include "app/Progress.h"
#include "app/Style.h"
#include "engine/core/EngineStartup.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ViewParts.h"
#include "raw/module/RawModule.h"
#include "../../common/DemoSupport.h"
#include "RawModuleDemoWindow.h"

namespace {

using quietra_demo::Shot;
// Mean of the red, green and blue values (0..255) of the shown result.
double ShownMean(const ZyrMainWindow& w) {
    const QImage image = w.PreviewHost().ResultPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum += qRed(p) + qGreen(p) + qBlue(p);
        }
    return image.isNull() ? -1 : sum / (3.0 * image.width() * image.height());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: rawmodule_window_demo PICTURE HOME SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString shots = QString::fromLocal8Bit(argv[3]);
    ZyrMainWindow* window = StartRawDemoWindow(QString::fromLocal8Bit(argv[2]));
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        static bool started = false;  // the development shows a result again
        if (started) return;
        started = true;
        CRawModule* raw = RawModuleInstance();
        if (!raw) {
            std::cerr << "no RAW adjust window" << std::endl;
            app.exit(1);
            return;
        }
        QObject::connect(raw, &CRawModule::SigApply, [](const SRawModuleData& v) {
            std::cout << "handed onward: EV " << v.Value(SRawModuleData::eEXPOSE_EV) << std::endl;
        });
        // The window's commands follow the loaded picture a moment after the result shows.
        QTimer::singleShot(1500, [&, raw] {
        QTimer::singleShot(1200, [&, raw] {
            raw->m_pSelector->m_Buttons[4]->click();  // group 3 "Belichtung"
            dynamic_cast<CRawModuleSlider*>(raw->m_pControls->GetControl(24))->SetValue(1, false);
            QTimer::singleShot(600, [&, raw] {
                Shot(shots + "/raw_e2e_exposure_plus1.png");
                std::cout << "mean before: " << ShownMean(*window) << std::endl;
                // While the development runs: the progress window's title and how late a 10 ms
                // probe timer on the GUI thread comes (the window answering).
                auto* probe = new QTimer(window);
                auto* clock = new QElapsedTimer;
                clock->start();
                auto* late = new qint64(0);
                QObject::connect(probe, &QTimer::timeout, [=] {
                    *late = std::max(*late, clock->restart() - 10);
                    ZyrProgressThread* progress = ZyrProgressThread::Global();
                    ZyrProgressWindow* pw = progress ? progress->Window() : nullptr;
                    static QString seen;
                    if (pw && pw->isVisible() && pw->windowTitle() != seen) {
                        seen = pw->windowTitle();
                        std::cout << "progress: " << seen.toStdString() << std::endl;
                        static int n = 0;
                        Shot(shots + QString("/raw_e2e_progress_%1.png").arg(++n));
                        clock->restart();  // the screenshot itself holds the GUI thread
                    }
                });
                probe->start(10);
                QObject::connect(window, &ZyrMainWindow::resultShown, probe, [=] {
                    std::cout << "mean after: " << ShownMean(*window) << ", GUI thread late at most "
                              << *late << " ms" << std::endl;
                    probe->stop();
                });
                raw->m_pLowerControls->m_pApplyButton->click();
                QTimer::singleShot(8000, [&] {
                    Shot(shots + "/raw_e2e_after_apply.png");
                    QTimer::singleShot(1200, [&] {
                        QTimer::singleShot(800, [&] {
                            Shot(shots + "/raw_e2e_reopened.png");
                            if (CRawModule* r = RawModuleInstance()) r->reject();
                            app.quit();
                        });
                    });
                    window->Action("rawModuleAct")->trigger();
                });
            });
        });
        window->Action("rawModuleAct")->trigger();
        });
    });
    // Notices of the start (a first run on HOME) are answered as a person would, with OK.
    QTimer notices;
    AnswerDemoNotices(notices);
    window->loadImage(picture, true);
    const int rc = app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
