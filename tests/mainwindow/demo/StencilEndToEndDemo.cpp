// stencil_end_to_end_demo PICTURE SHOTDIR: the main window on a screen (xvfb-run) with a
// photograph given two dark "dust spots"; the dock's "Korrekturfenster Öffnen" opens the stencil
// painter, two circles are set over the spots (their sources searched), the window is accepted;
// screenshots of the window, of the result with the circles and with the dock's switch off.
// Prints the spots' mean brightness in each state. Built with the tests, never run by them.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <iostream>

#include "docks/postprocessing/PostProcessingDock.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WorkerJobs.h"
#include "painter/stencil/StencilPainter.h"
#include "../../common/DemoSupport.h"

namespace {

double SpotMean(const ZyrMainWindow& w, double fx, double fy) {
    const SImageRef r = w.GetResultImage();
    if (!r.pixels) return -1;
    const int cx = int(fx * r.width), cy = int(fy * r.height), d = std::max(1, r.height / 100);
    double sum = 0;
    int n = 0;
    for (int y = cy - d; y <= cy + d; ++y)
        for (int x = cx - d; x <= cx + d; ++x, ++n) sum += r.pixels[(size_t(y) * r.width + x) * 3 + 1];
    return sum / n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: stencil_end_to_end_demo PICTURE SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    quietra_demo::CDemoCatalogue catalogue;
    const QString shots = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(shots);
    // The photograph with two dark discs (radius 1 % of the height) as dust spots.
    QImage photo(QString::fromLocal8Bit(argv[1]));
    photo = photo.convertToFormat(QImage::Format_RGB32);
    const double spots[2][2] = {{0.30, 0.20}, {0.75, 0.30}};
    const int rs = photo.height() / 100;
    for (const auto& s : spots)
        for (int y = -rs; y <= rs; ++y)
            for (int x = -rs; x <= rs; ++x)
                if (x * x + y * y <= rs * rs) photo.setPixel(int(s[0] * photo.width()) + x, int(s[1] * photo.height()) + y, qRgb(20, 20, 20));
    const QString input = QDir::tempPath() + "/quietra-stencil-e2e.png";
    photo.save(input);
    quietra_demo::CDemoPrompts prompts;
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-stencil-e2e-home/";
    QDir().mkpath(options.homePath);
    QSettings(options.homePath + "graindefaultmode.ini", QSettings::IniFormat).setValue("graindefault", 0);
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->move(0, 0);
    window->resize(1900, 1060);
    window->show();
    auto* dock = window->PostDock();
    auto* stencil = dynamic_cast<CStencilPainter*>(window->Parts().stencilPainter);
    if (!dock || !stencil || !dock->m_pStencilOpenButton) return 1;
    bool started = false;
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        if (started) return;
        started = true;
        QTimer::singleShot(1500, [&] {
            std::cout << "spots before: " << SpotMean(*window, spots[0][0], spots[0][1]) << " "
                      << SpotMean(*window, spots[1][0], spots[1][1]) << std::endl;
            quietra_demo::Shot(shots + "/68_1_spots.png");
            // Inside the modal window: two circles over the spots, sources searched, accepted.
            QTimer::singleShot(1500, stencil, [&] {
                for (int i = 0; i < 2; ++i) {
                    SStencilCircleData c;
                    c.radius = 0.02f;
                    c.dstx = spots[i][0];
                    c.dsty = spots[i][1];
                    c.srcx = spots[i][0] + 0.06;
                    c.srcy = spots[i][1];
                    c.findbestmatch = 1;
                    stencil->SetStencil(i, c);
                }
                stencil->OnRecalcAll();
                QTimer::singleShot(4000, stencil, [&] {
                    stencil->Refresh();
                    QApplication::processEvents();
                    stencil->grab().save(shots + "/68_2_stencil_window.png");
                    stencil->accept();
                });
            });
            dock->m_pStencilOpenButton->click();  // modal until accepted
            QTimer::singleShot(500, [&] {
                window->Jobs().WaitIdle();
                QApplication::processEvents();
                std::cout << "circles: " << stencil->GetStencilCount() << "; spots corrected: "
                          << SpotMean(*window, spots[0][0], spots[0][1]) << " " << SpotMean(*window, spots[1][0], spots[1][1])
                          << std::endl;
                quietra_demo::Shot(shots + "/68_3_corrected.png");
                dock->m_pStencilActiveButton->click();
                QTimer::singleShot(1500, [&] {
                    window->Jobs().WaitIdle();
                    QApplication::processEvents();
                    std::cout << "switch off: " << SpotMean(*window, spots[0][0], spots[0][1]) << " "
                              << SpotMean(*window, spots[1][0], spots[1][1]) << std::endl;
                    quietra_demo::Shot(shots + "/68_4_switch_off.png");
                    app.exit(0);
                });
            });
        });
    });
    QTimer::singleShot(1000, [&] { window->loadImageFromAction(input); });
    QTimer::singleShot(180000, [&] { app.exit(3); });
    const int rc = app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
