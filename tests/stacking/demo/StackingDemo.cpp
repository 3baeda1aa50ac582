// stacking_demo SHOTDIR: the main window on a screen (xvfb-run). Eight noisy, shifted frames
// made from a sample photograph (16-bit TIFFs whose first carries a camera maker in its EXIF; the
// fourth a JPEG stored turned, with an EXIF orientation that turns it upright) are stacked as
// "Lightframes" through the "Datei" menu's stacking command, the questions answered by a
// script (the first one on the real box), the result saved as a 16-bit TIFF, its noise
// compared with one frame's and its EXIF maker printed. Then a series with a
// dark and a blurred picture is analysed and both are switched off on the real report box.
// Built with the tests, never run by them.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <exiv2/exiv2.hpp>

#include <cmath>
#include <iostream>
#include <random>

#include "common/DemoSupport.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/stacking/SeriesAnalysisRun.h"
#include "stacking/StackingTestFrames.h"

namespace {

// Clicks the button with this text on the open box after a screenshot.
void ShootAndClick(const QString& shot, const QString& button) {
    QTimer::singleShot(700, [shot, button] {
        quietra_demo::Shot(shot);
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button) b->click();
    });
}

class CStackPrompts : public IPrompts {
public:
    CWidgetPrompts* widgets = nullptr;
    QStringList files;
    QString save, shots;
    int Ask(EIcon icon, const QString& title, const QString& text, const QStringList& buttons, int d) override {
        std::cout << "ask: " << title.toStdString() << std::endl;
        if (title == "Bildsequenz stapeln") {
            ShootAndClick(shots + "/01_kind_question.png", "Lightframes");
            return widgets->Ask(icon, title, text, buttons, d);
        }
        if (title.startsWith("Belichtungsreihenanalyse")) {
            ShootAndClick(shots + "/04_analysis_report.png", buttons.size() > 3 ? buttons[2] : buttons[0]);
            return widgets->Ask(icon, title, text, buttons, d);
        }
        if (title == "Bildausrichtungs-Modus") return 1;  // shift
        return d >= 0 ? d : 0;                            // the suggested answer, else the first
    }
    // The wizard's questions in their own look: the first two on the real boxes.
    int AskStyled(EIcon icon, const QString& title, const QString& text, const QStringList& buttons, int d,
                  const SBoxStyle& style) override {
        const bool kind = title == "Bildsequenz stapeln";
        if (!kind && title != "Bildausrichtungs-Modus") return Ask(icon, title, text, buttons, d);
        std::cout << "ask: " << title.toStdString() << std::endl;
        ShootAndClick(shots + (kind ? "/01_kind_question.png" : "/01b_alignment_question.png"),
                      kind ? "Lightframes" : "Verschiebung");
        return widgets->AskStyled(icon, title, text, buttons, d, style);
    }
    void Tell(EIcon, const QString& title, const QString& text) override {
        std::cout << "tell: " << title.toStdString() << " " << text.toStdString() << std::endl;
    }
    QString OpenFile(const QString&, const QString&, const QString&, QString*) override { return {}; }
    QStringList OpenFiles(const QString&, const QString&, const QString&, QString*) override { return files; }
    QString SaveFile(const QString&, const QString& proposed, const QString&, QString*) override {
        std::cout << "proposed: " << proposed.toStdString() << std::endl;
        return save;
    }
};

void SetExif(const QString& path, const char* key, const Exiv2::Value& value) {
    auto image = Exiv2::ImageFactory::open(path.toStdString());
    image->readMetadata();
    Exiv2::ExifData exif = image->exifData();
    exif[key].setValue(&value);
    image->setExifData(exif);
    image->writeMetadata();
}

std::string ExifText(const QString& path, const char* key) {
    auto image = Exiv2::ImageFactory::open(path.toStdString());
    image->readMetadata();
    const auto it = image->exifData().findKey(Exiv2::ExifKey(key));
    return it == image->exifData().end() ? std::string("(none)") : it->toString();
}

double NoiseDb(const std::vector<uint16_t>& a, const std::vector<uint16_t>& clean, int w, int h, int margin) {
    double s = 0;
    size_t n = 0;
    for (int y = margin; y < h - margin; ++y)
        for (int x = margin; x < w - margin; ++x)
            for (int c = 0; c < 3; ++c) {
                const double d = double(a[(size_t(y) * w + x) * 3 + c]) - clean[(size_t(y) * w + x) * 3 + c];
                s += d * d;
                ++n;
            }
    return 10.0 * std::log10(65535.0 * 65535.0 / (s / double(n)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: stacking_demo SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    quietra_demo::CDemoCatalogue catalogue;  // the program's German texts
    const QString shots = QString::fromLocal8Bit(argv[1]);
    const int w = 600, h = 400;
    const std::vector<uint16_t> clean = stacking_test::SmallPhoto("coffee.png", w, h);
    if (clean.empty()) {
        std::cerr << "python3-skimage is not installed" << std::endl;
        return 1;
    }
    stacking_test::SFrames frames;
    std::mt19937 gen(11);
    std::normal_distribution<double> noise(0.0, 3000.0);
    QStringList files;
    std::vector<uint16_t> first;
    for (int i = 0; i < 8; ++i) {
        const int dx = i == 0 ? 0 : (i % 3) - 1, dy = i == 0 ? 0 : ((i / 3) % 3) - 1;
        std::vector<uint16_t> f(clean.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int sx = std::clamp(x + dx, 0, w - 1), sy = std::clamp(y + dy, 0, h - 1);
                    const double v = clean[(size_t(sy) * w + sx) * 3 + c] + noise(gen);
                    f[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(std::lround(v), 0L, 65535L));
                }
        if (i == 0) first = f;
        const QString path = frames.dir.path() + QString::asprintf(i == 3 ? "/frame_%03d.jpg" : "/frame_%03d.tiff", i);
        if (i == 3) {
            // Stored turned counter-clockwise (h x w); orientation 6 asks for a clockwise turn.
            std::vector<uint16_t> turned(f.size());
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 3; ++c)
                        turned[(size_t(w - 1 - x) * h + y) * 3 + c] = f[(size_t(y) * w + x) * 3 + c];
            MP_SavePicture(path.toStdString(), turned.data(), h, w);
            SetExif(path, "Exif.Image.Orientation", Exiv2::UShortValue(6));
        } else {
            MP_SavePicture(path.toStdString(), f.data(), w, h);
        }
        if (i == 0) SetExif(path, "Exif.Image.Make", Exiv2::AsciiValue("Quietra Demo Camera"));
        files << path;
    }
    CStackPrompts prompts;
    prompts.files = files;
    prompts.shots = shots;
    prompts.save = frames.dir.path() + "/stacked.tiff";
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-stacking-demo-home/";
    QDir().mkpath(options.homePath);
    // A grain default stored: no first-start question over the window.
    QFile grain(options.homePath + "graindefaultmode.ini");
    if (grain.open(QIODevice::WriteOnly)) grain.write("[General]\ngraindefault=1\n");
    grain.close();
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    CWidgetPrompts widgetPrompts(window);
    prompts.widgets = &widgetPrompts;
    window->show();
    QTimer::singleShot(1500, [&] {
        window->Action("loadAndStackImagesAct")->trigger();
        // The progress window while the frames are stacked.
        QTimer::singleShot(1200, [&] { quietra_demo::Shot(shots + "/02_progress.png"); });
        auto wait = std::make_shared<QTimer>();
        QObject::connect(wait.get(), &QTimer::timeout, [&, wait] {
            if (window->Jobs().IsBusy() || !QFile::exists(prompts.save)) return;
            wait->stop();
            MP_Picture out;
            if (!MP_LoadPicture(prompts.save.toStdString(), out).ok()) {
                std::cerr << "no stacked picture" << std::endl;
                app.exit(1);
                return;
            }
            const double one = NoiseDb(first, clean, w, h, 4), stacked = NoiseDb(out.pixels, clean, w, h, 4);
            std::cout << "PSNR one frame " << one << " dB, stacked " << stacked << " dB, gain " << stacked - one
                      << " dB" << std::endl;
            std::cout << "stacked size " << out.width << " x " << out.height << ", EXIF maker of the result: "
                      << ExifText(prompts.save, "Exif.Image.Make") << std::endl;
            // The analysis of a series with a dark and a blurred picture.
            static std::vector<uint16_t> blurred = clean, dark = clean;
            for (int pass = 0; pass < 3; ++pass) {
                std::vector<uint16_t> b = blurred;
                for (int y = 1; y < h - 1; ++y)
                    for (int x = 1; x < w - 1; ++x)
                        for (int c = 0; c < 3; ++c) {
                            int s = 0;
                            for (int d = -1; d <= 1; ++d)
                                s += blurred[(size_t(y + d) * w + x) * 3 + c] + blurred[(size_t(y) * w + x + d) * 3 + c];
                            b[(size_t(y) * w + x) * 3 + c] = uint16_t(s / 6);
                        }
                blurred = b;
            }
            for (auto& v : dark) v = uint16_t(v / 100);
            std::vector<stacking::SAnalysisPicture> series = {
                {clean.data(), w, h, false, true, false, "IMG_01.png"},
                {clean.data(), w, h, true, true, false, "IMG_02.png"},
                {blurred.data(), w, h, false, true, false, "IMG_03.png"},
                {dark.data(), w, h, false, true, false, "IMG_04.png"},
                {clean.data(), w, h, false, true, false, "IMG_05.png"}};
            stacking::RunSeriesAnalysis(
                prompts, window->Jobs(), series,
                [](const std::vector<bool>& active) {
                    std::cout << "active:";
                    for (bool a : active) std::cout << ' ' << a;
                    std::cout << std::endl;
                },
                [&] { QTimer::singleShot(300, [&] { app.quit(); }); });
        });
        wait->start(200);
    });
    const int rc = app.exec();
    delete window;
    return rc;
}
