// batch_run_demo PHOTOFOLDER HOME SHOTDIR: "Stapelverarbeitung..." of the main window on a screen
// (xvfb-run) over five noisy photographs (JPEG, "Entrausch-Automatik" "ausgewogen"): the window
// with its previews, the progress window while it counts, the results with their noise beside
// the sources'; then a second run cancelled during its second picture. Built with the tests,
// never run by them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <iostream>

#include "app/Progress.h"
#include "batch/window/BatchWindow.h"
#include "docks/postprocessing/PresetRunHost.h"
#include "engine/denoising/NoiseEstimate.h"
#include "engine/imaging/PictureFile.h"
#include "mainwindow/MainWindow.h"
#include "../../common/DemoSupport.h"
#include "../BracketPhotos.h"

namespace {

// Returns -1 when the file does not load, leaving *w and *h untouched; otherwise it stores the
// size, builds the engine's noise grid over the pixels and then takes the noise estimate over the
// whole picture.
float NoiseOf(const QString& file, int* w, int* h) {
    MP_Picture p;
    if (!MP_LoadPicture(file.toStdString(), p).ok()) return -1.0f;
    *w = p.width;
    *h = p.height;
    MP_UI_CalcNoiseGrid(p.width, p.height, p.pixels.data());
    return MP_UI_EstimateDeNoiseAll(p.width, p.height, p.pixels.data(), 1);
}

// Finds the first visible top-level batch window, or null. The window is opened by the main
// window's action, so it is searched for rather than held.
CBatchWindow* FindBatchWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<CBatchWindow*>(w); b && b->isVisible()) return b;
    return nullptr;
}

// Each of the five samples is scaled to 600 x 500 at gain 1 and gets Gaussian noise seeded with i
// + 1, so every file carries its own noise and reruns repeat it.
void WritePhotos(const QString& photos, const QString& folder) {
    QDir().mkpath(folder);
    const char* names[] = {"coffee.png", "chelsea.png", "astronaut.png", "rocket.jpg", "motorcycle_left.png"};
    for (int i = 0; i < 5; ++i) {
        QImage image = BracketPhoto(photos + "/" + names[i], 1.0f);
        SPicture48 p = PictureFromImage(image);
        AddGaussianNoise(p, 3000.0, unsigned(i + 1));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Pixels are interleaved RGB, three 16-bit values each; at width 600, x = 2, y = 1
                // starts at (600 + 2) * 3 = 1806.
                const uint16_t* px = &p.pixels[(size_t(y) * image.width() + x) * 3];
                // The high byte of each channel becomes the 8-bit value: 0xA37F >> 8 = 0xA3 = 163.
                image.setPixel(x, y, qRgb(px[0] >> 8, px[1] >> 8, px[2] >> 8));
            }
        image.save(folder + QString("/photo_%1.jpg").arg(i), "JPEG", 95);
    }
}

// Starts a run in the shown window and waits for the previews first.
bool PrepareRun(CBatchWindow& b, const QString& source, const QString& target) {
    // The spy exists before the source is set, since setting it starts the previews; they may
    // already be done, hence the isEmpty check before waiting up to 120 s.
    QSignalSpy previews(&b, &CBatchWindow::previewsFinished);
    b.SourceEdit()->setText(source);
    if (previews.isEmpty() && !previews.wait(120000)) return false;
    b.TargetEdit()->setText(target);
    b.FormatCombo()->setCurrentIndex(b.FormatCombo()->findData(".jpg"));
    b.AutomaticCheck()->setChecked(true);
    b.StrengthCombo()->setCurrentIndex(2);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The arguments are checked before any QApplication exists, so a usage error returns 2 without
    // opening a screen.
    if (argc < 4) {
        std::cerr << "usage: batch_run_demo PHOTOFOLDER HOME SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    quietra_demo::CDemoCatalogue catalogue;  // the program's German texts
    const QString photos = argv[1];
    const QString home = QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + "/";
    const QString shots = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(shots);
    // The three working folders sit beside HOME; target and second are emptied and recreated so no
    // earlier result is counted, and the source photographs are rewritten on every start.
    const QString source = home + "../batch_source", target = home + "../batch_target", second = home + "../batch_second";
    QDir(target).removeRecursively();
    QDir(second).removeRecursively();
    QDir().mkpath(target);
    QDir().mkpath(second);
    WritePhotos(photos, source);

    quietra_demo::CDemoPrompts prompts;
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = home;
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->resize(1400, 1000);
    window->show();
    int rc = 0;
    // The inner timer is armed before trigger() below, because trigger() returns only once the
    // batch window closes; QApplication::exit(rc) then ends the program with the code the inner
    // lambda set.
    QTimer::singleShot(1500, [&] {
        // exec() of the window runs inside this trigger; the lambda below drives it.
        QTimer::singleShot(500, [&] {
            CBatchWindow* b = FindBatchWindow();
            if (!b || !PrepareRun(*b, source, target)) {
                std::cerr << "no batch window or no previews" << std::endl;
                // rc is set as well, so the exit after trigger() also reports 3.
                rc = 3;
                QApplication::exit(3);
                return;
            }
            QTest::qWait(300);
            std::cout << "automatic " << b->AutomaticCheck()->isChecked() << ", strength "
                      << b->StrengthCombo()->currentText().toStdString() << ", status "
                      << b->StatusLabel()->text().toStdString() << std::endl;
            quietra_demo::Shot(shots + "/01_batch_window.png");
            QSignalSpy finished(b, &CBatchWindow::runFinished);
            QTest::mouseClick(b->StartButton(), Qt::LeftButton);
            // The progress window while the run counts.
            for (int shot = 0; finished.isEmpty() && shot < 3;) {
                ZyrProgressThread* progress = b->RunProgress();
                const QString log = progress && progress->Window() ? progress->Window()->Log()->toPlainText() : QString();
                if (log.contains(QString("%1/5").arg(shot + 1))) {
                    quietra_demo::Shot(shots + QString("/0%1_progress_%2_of_5.png").arg(shot + 2).arg(shot + 1));
                    std::cout << "progress log:\n" << log.toStdString() << std::endl;
                    ++shot;
                }
                QTest::qWait(20);
            }
            if (finished.isEmpty()) finished.wait(300000);
            for (const QString& file : b->LastRunFiles()) {
                int w = 0, h = 0, sw = 0, sh = 0;
                // completeBaseName drops the last extension and "_jpg" is removed, so a result
                // photo_2_jpg.jpg is compared with the source photo_2.jpg.
                const QString name = QFileInfo(file).completeBaseName().remove("_jpg");
                // A file that fails to load prints noise -1 with size 0 x 0.
                const float after = NoiseOf(file, &w, &h), before = NoiseOf(source + "/" + name + ".jpg", &sw, &sh);
                std::cout << "result " << file.toStdString() << " " << w << " x " << h << " noise " << after
                          << " (source " << sw << " x " << sh << " noise " << before << ")" << std::endl;
            }
            // The second run, cancelled during its second picture.
            if (!PrepareRun(*b, source, second)) {
                rc = 4;
            } else {
                QSignalSpy again(b, &CBatchWindow::runFinished);
                QTest::mouseClick(b->StartButton(), Qt::LeftButton);
                (void)QTest::qWaitFor([&] { return b->CountVisibleTiles() == 4; }, 120000);
                if (ZyrProgressThread* progress = b->RunProgress(); progress && progress->Window()) {
                    QTest::mouseClick(progress->Window()->CancelButton(), Qt::LeftButton);
                    QTest::qWait(100);
                    quietra_demo::Shot(shots + "/05_cancel.png");
                }
                // If no progress window was found, the run is left to finish and this waits up to
                // 120 s for it.
                if (again.isEmpty()) again.wait(120000);
                std::cout << "second run wrote " << b->LastRunFiles().size() << ": "
                          << b->LastRunFiles().join(", ").toStdString() << std::endl;
            }
            // Closing the batch window ends its exec, letting trigger() return.
            b->close();
        });
        window->Action("batchProcessingAct")->trigger();
        QApplication::exit(rc);
    });
    const int code = app.exec();
    // The main window was created with new and no parent, so it is deleted here once the event
    // loop has returned.
    delete window;
    return code;
}
