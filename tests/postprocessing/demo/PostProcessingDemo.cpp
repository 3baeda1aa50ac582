// The post-processing dock on a screen beside the result of a photograph with added noise, for
// screenshots under xvfb-run: the automatic mode runs on the system ISO presets, then the dock is
// shown in the finish mode (all sections open) and in the expert mode.
// Usage: postprocessing_demo PICTURE SHOTDIR [SIGMA [LOCALE]] (LOCALE de_DE, en_GB or fr_FR)
#include <QApplication>
#include <QTranslator>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

#include "docks/postprocessing/PostProcessingDock.h"
#include "docks/postprocessing/PresetRunHost.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"

namespace {

// Returns the photograph with Gaussian noise of strength sigma added; main treats an empty pixel
// buffer as a picture that could not be read.
SPicture48 Noisy(const QString& path, double sigma) {
    SPicture48 p = PictureFromImage(QImage(path));
    AddGaussianNoise(p, sigma, 7);
    return p;
}

QPixmap PixmapOf(const SPicture48& p) {
    QImage image(p.width, p.height, QImage::Format_RGB32);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // Each pixel holds three 16-bit channels in row order, so for width 4 the pixel at x
            // 2, y 1 starts at (4 + 2) * 3 = 18; the size_t casts keep large pictures from
            // overflowing int.
            const uint16_t* s = &p.pixels[(size_t(y) * size_t(p.width) + size_t(x)) * 3];
            // Shifting by 8 maps 16-bit channels onto 8 bits, for example 65535 to 255 and 30000
            // to 117.
            image.setPixel(x, y, qRgb(s[0] >> 8, s[1] >> 8, s[2] >> 8));
        }
    return QPixmap::fromImage(image);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: postprocessing_demo PICTURE SHOTDIR [SIGMA]\n");
        return 2;
    }
    const QString shots = QString::fromLocal8Bit(argv[2]);
    // mkpath also creates missing parent folders, so every later save has a directory.
    QDir().mkpath(shots);
    // Without a third argument the noise strength is 2500; atof gives 0 for text that is not a
    // number.
    const double sigma = argc > 3 ? std::atof(argv[3]) : 2500.0;
    QTranslator translator;
    const QString locale = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("de_DE");
    // If no translation file loads, the dock keeps its built-in texts.
    if (translator.load("zyrvantix_" + locale, QStringLiteral(QUIETRA_APP_DIR "/translations")))
        QCoreApplication::installTranslator(&translator);
    MP_UI_InitEngine("", MP_UI_GetThreadCount());
    const SPicture48 photo = Noisy(QString::fromLocal8Bit(argv[1]), sigma);
    if (photo.pixels.empty()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QMainWindow window;
    window.resize(1100, 860);
    auto* view = new QLabel(&window);
    view->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(view);
    CPresetRunHost host(SystemIsoPresets());
    auto* dock = new ZyrPostProcessingDockWidget(QStringLiteral("Expertenmodus"), &window, &host, QDir::tempPath() + "/");
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    // The host gets the dock only after the dock is built with a pointer to the host.
    host.SetDock(dock);
    host.SetPicture(photo, 760, 760, 400);
    window.show();
    // The result is read directly after this call, so the shown view is the outcome of the
    // automatic run.
    dock->ClickDeNoiseAutoButton();
    view->setPixmap(PixmapOf(host.Result()));
    std::printf("source ISO %.0f, result ISO %.0f, preset %s, runs %d\n", dock->SourceIso(), dock->ResultIso(),
                qPrintable(host.CurrentTitle()), host.Runs());
    // Every section open for the first picture.
    for (QPushButton* b : {dock->m_pDeNoiseAnalyticPlusButton, dock->m_pDeNoiseShowPlusButton,
                           dock->m_pDeNoiseAreaPlusButton, dock->m_pDeNoiseDarkFlatPlusButton})
        b->click();
    dock->m_pDeNoiseAreaButton[2]->click();
    // The timers are nested so that each screenshot waits for the previous change to repaint; the
    // lambdas capture main's locals by reference, which stay alive until exec returns.
    QTimer::singleShot(600, [&] {
        window.grab().save(shots + "/finish.png");
        // Clicking the chosen area again returns to the whole picture before the luminance shot.
        dock->m_pDeNoiseAreaButton[2]->click();
        dock->m_pDeNoiseChannelButton[1]->click();
        view->setPixmap(PixmapOf(host.Result()));
        QTimer::singleShot(400, [&] {
            window.grab().save(shots + "/finish_luminance.png");
            // A second click on the same channel returns the view to RGB.
            dock->m_pDeNoiseChannelButton[1]->click();
            // The lower areas: grain, local adjustments and scratch correction.
            dock->m_pDeNoiseGroupBox->setVisible(false);
            QTimer::singleShot(400, [&] {
                window.grab().save(shots + "/finish_lower.png");
                dock->m_pDeNoiseGroupBox->setVisible(true);
                dock->m_pExpertModeButton->click();
                QTimer::singleShot(400, [&] {
                    window.grab().save(shots + "/expert.png");
                    // quit ends the event loop, so exec returns and main exits after the last
                    // screenshot.
                    app.quit();
                });
            });
        });
    });
    return app.exec();
}
