#include <algorithm>
#include <FreeImage.h>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <gtest/gtest.h>
#include <random>

#include "MainWindowTestSupport.h"
#include "common/SamplePhotos.h"
#include "engine/blocks/Sample.h"
#include "engine/denoising/NoiseEstimate.h"
#include "engine/imaging/PictureFile.h"
#include "views/PreviewLabel.h"
#include "views/PreviewWidget.h"

namespace {

// The coffee cup of the sample photographs (600 x 400).
const std::string kPhoto = quietra_test::SamplePhoto("coffee.png");

// A real photograph with Gaussian noise added (sigma in samples), or a synthetic picture when
// the photograph is not on this machine; written as a 16-bit PNG.
QString NoisyPhotograph(const QString& folder) {
    MP_Picture photo;
    if (!kPhoto.empty() && MP_LoadPicture(kPhoto, photo).ok()) {
        // The series wants at least 500 pixels a side: a smaller photograph is doubled (each
        // pixel becomes a 2 x 2 block) before the noise goes in.
        if (photo.width < 500 || photo.height < 500) {
            MP_Picture big;
            big.width = photo.width * 2;
            big.height = photo.height * 2;
            big.pixels.resize(size_t(big.width) * big.height * 3);
            for (int y = 0; y < big.height; ++y)
                for (int x = 0; x < big.width; ++x)
                    for (int c = 0; c < 3; ++c)
                        big.pixels[(size_t(y) * big.width + x) * 3 + c] =
                            photo.pixels[(size_t(y / 2) * photo.width + x / 2) * 3 + c];
            photo = std::move(big);
        }
        // The middle 600 x 500 of it: as large as the series asks for, no larger (the whole
        // doubled photograph costs the chain four times as much).
        const int cw = std::min(photo.width, 600), ch = std::min(photo.height, 500);
        const int x0 = (photo.width - cw) / 2, y0 = (photo.height - ch) / 2;
        MP_Picture cut;
        cut.width = cw;
        cut.height = ch;
        cut.pixels.resize(size_t(cw) * ch * 3);
        for (int y = 0; y < ch; ++y)
            std::copy_n(photo.pixels.begin() + ((size_t(y0 + y) * photo.width + x0) * 3), size_t(cw) * 3,
                        cut.pixels.begin() + size_t(y) * cw * 3);
        photo = std::move(cut);
        std::mt19937 rng(41);
        std::normal_distribution<double> noise(0.0, 2500.0);
        for (uint16_t& v : photo.pixels) v = MP_ClampSample(double(v) + noise(rng));
        const QString path = folder + "/noisy_photo.png";
        EXPECT_TRUE(MP_SavePicture(path.toStdString(), photo.pixels.data(), photo.width, photo.height).ok());
        return path;
    }
    return WriteNoisyPicture(folder, "noisy_photo.png", 640, 520, 2500.0, 41);
}

QAction* FileMenuAction(ZyrMainWindow& w, const QString& text) {
    for (QAction* a : w.Menu("fileMenu")->actions())
        if (a->text() == text) return a;
    return nullptr;
}

float Noise(const MP_Picture& p) {
    return MP_UI_EstimateDeNoise(p.width, p.height, p.pixels.data(), 1);
}

}  // namespace

// A user opens a noisy photograph through "Datei", sees it denoised and saves a 16-bit TIFF of
// the same size that is not the original and measures less noise.
TEST(MainWindowEndToEnd, OpenDenoiseSave) {
    SWindowFixture f;
    const QString input = NoisyPhotograph(f.home.path());
    const QString output = f.home.path() + "/result";  // the filter's extension is added
    // The program's own series: the model's loader, preparation and merge.
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    w.show();
    QSignalSpy shown(&w, &ZyrMainWindow::resultShown);
    QSignalSpy saved(&w, &ZyrMainWindow::resultSaved);

    f.prompts.openFiles = {input};
    QAction* load = FileMenuAction(w, "Quietra Einzelbild laden...");
    ASSERT_NE(load, nullptr);
    load->trigger();
    ASSERT_TRUE(WaitIdle(w, 60000));
    // The first preset's preview, and once more when the automatic search settled on another:
    // each window run is shown.
    ASSERT_GE(shown.size(), 1);
    ASSERT_EQ(shown.size(), w.PreviewChainRuns());
    EXPECT_GT(w.ChainSettings().lumStrength, 0.0f);
    EXPECT_FALSE(w.Preview()->Label()->pixmap().isNull());

    f.prompts.saveFiles = {output};
    f.prompts.selectedFilterOut = "TIFF 16-Bit (*.tiff)";
    QAction* save = FileMenuAction(w, "Ergebnisbild speichern...");
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(save->isEnabled());
    save->trigger();
    ASSERT_TRUE(WaitIdle(w, 60000));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0][1].toBool());
    const QString written = saved[0][0].toString();
    EXPECT_EQ(written, output + ".tiff");
    ASSERT_EQ(f.prompts.Count("save"), 1);
    EXPECT_EQ(f.prompts.log.back().title, "Ergebnisbild speichern");
    EXPECT_TRUE(f.prompts.log.back().filter.startsWith("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff)"));

    // 16 bits per channel on disk.
    FIBITMAP* dib = FreeImage_Load(FIF_TIFF, written.toLocal8Bit().constData(), 0);
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(dib), FIT_RGB16);
    FreeImage_Unload(dib);

    MP_Picture in, out;
    ASSERT_TRUE(MP_LoadPicture(input.toStdString(), in).ok());
    ASSERT_TRUE(MP_LoadPicture(written.toStdString(), out).ok());
    EXPECT_EQ(out.width, in.width);
    EXPECT_EQ(out.height, in.height);
    EXPECT_NE(out.pixels, in.pixels);
    const float before = Noise(in), after = Noise(out);
    RecordProperty("noise_before", std::to_string(before));
    RecordProperty("noise_after", std::to_string(after));
    EXPECT_LT(after, before * 0.8f) << "noise " << before << " -> " << after;
}

// Saving over the picture's own file is refused before anything runs; nothing is written.
TEST(MainWindowEndToEnd, SaveOverTheSourceIsRefused) {
    SWindowFixture f;
    const QString input = WriteNoisyPicture(f.home.path(), "own.png", 48, 32, 1500.0, 5);
    const QByteArray before = [&] { QFile q(input); q.open(QIODevice::ReadOnly); return q.readAll(); }();
    ZyrMainWindow& w = f.Make();
    w.loadImage(input, true);
    ASSERT_TRUE(WaitIdle(w));
    QSignalSpy saved(&w, &ZyrMainWindow::resultSaved);
    f.prompts.saveFiles = {input};
    w.saveResultImage();
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_FALSE(saved[0][1].toBool());
    EXPECT_EQ(f.prompts.Count("tell"), 1);
    QFile q(input);
    q.open(QIODevice::ReadOnly);
    EXPECT_EQ(q.readAll(), before);
    // A folder that does not exist fails as well, with a message.
    f.prompts.saveFiles = {f.home.path() + "/missing/x.tiff"};
    w.saveResultImage();
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_EQ(saved.size(), 2);
    EXPECT_FALSE(saved[1][1].toBool());
    EXPECT_EQ(f.prompts.Count("tell"), 2);
}
