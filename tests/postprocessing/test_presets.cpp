// The system ISO presets: the embedded table, its rule (strengths rise with the step, so the
// result noise falls with the step on photographs), and the dock's automatic mode end to end
// on a photograph with added noise, with the chain run on a worker.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "DockTestSupport.h"
#include "common/SamplePhotos.h"
#include "docks/postprocessing/IsoPresets.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "docks/postprocessing/PresetRunHost.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/denoising/NoiseEstimate.h"

namespace {

// A photograph with Gaussian noise of the given sigma (16-bit units) added, or an empty picture
// when the photograph is not installed.
SPicture48 NoisyPhoto(const char* name, double sigma, unsigned seed = 7) {
    const std::string path = quietra_test::SamplePhoto(name);
    if (path.empty()) return {};
    SPicture48 p = PictureFromImage(QImage(QString::fromStdString(path)));
    AddGaussianNoise(p, sigma, seed);
    return p;
}

float NoiseOf(const SPicture48& grid, const SPicture48& p) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    MP_UI_CalcNoiseGrid(grid.width, grid.height, grid.pixels.data());
    return MP_UI_EstimateDeNoiseAll(p.width, p.height, p.pixels.data(), 1);
}

}  // namespace

TEST(IsoPresets, TableHoldsOnePresetPerStepAndCategory) {
    QString error;
    const std::vector<SIsoPreset> presets = SystemIsoPresets(&error);
    ASSERT_EQ(presets.size(), 102u) << error.toStdString();
    CIsoPresetStandIn standIn(presets);
    for (int step = 0; step < DeNoiseIso::kStepCount; ++step) {
        const int iso = DeNoiseIso::IsoOfStep(step);
        const SIsoPreset* d = standIn.Find(DeNoiseIso::PresetTitle("Prozentual", iso), "Prozentual", "Schärfen");
        const SIsoPreset* s = standIn.Find(DeNoiseIso::PresetTitle("Schärfen", iso), "Prozentual", "Schärfen");
        ASSERT_NE(d, nullptr) << iso;
        ASSERT_NE(s, nullptr) << iso;
        EXPECT_EQ(d->category, 2);
        EXPECT_EQ(s->category, 3);
        ASSERT_EQ(d->operators.size(), 2u);
        ASSERT_EQ(s->operators.size(), 3u);
        EXPECT_EQ(s->operators[2].kernel, "MP_calcPixelHDLumSharpen");
    }
    // The rule: both denoise strengths and the quality rise strictly with the step.
    const SIsoPreset* last = nullptr;
    for (const SIsoPreset& p : presets) {
        if (p.category != 2) continue;
        if (last)
            for (size_t k = 0; k < 2; ++k) {
                EXPECT_GT(p.operators[k].strength, last->operators[k].strength) << p.iso;
                EXPECT_GT(p.operators[k].quality, last->operators[k].quality) << p.iso;
            }
        last = &p;
    }
    EXPECT_EQ(standIn.Find("Prozentual ISO 401", "Prozentual", "Schärfen"), nullptr);
}

TEST(IsoPresets, BadTablesAreRefused) {
    struct Case { const char* text; bool ok; } cases[] = {
        {"2 400 MP_calcPixelDeNoiseLumHD:0.5:0.3\n", true},
        {"# comment only\n\n", true},
        {"2 401 MP_calcPixelDeNoiseLumHD:0.5:0.3\n", false},  // not an ISO step
        {"4 400 MP_calcPixelDeNoiseLumHD:0.5:0.3\n", false},  // no such category
        {"2 400 MP_calcPixelDeNoiseLumHD:1.5:0.3\n", false},  // above 1
        {"2 400 MP_calcPixelDeNoiseLumHD:nan:0.3\n", false},
        {"2 400 MP_calcPixelUnknown:0.5:0.3\n", false},
        {"2 400\n", false},
    };
    for (const Case& c : cases) {
        QString error;
        const auto presets = ParseIsoPresetTable(c.text, &error);
        EXPECT_EQ(!presets.empty() || QByteArray(c.text).startsWith('#'), c.ok) << c.text;
        EXPECT_EQ(error.isEmpty(), c.ok) << c.text;
    }
}

TEST(IsoPresets, ResultNoiseFallsWithTheStepOnPhotographs) {
    StartEngine();
    DockApplication();
    const std::vector<SIsoPreset> presets = SystemIsoPresets();
    for (const char* name : {"coffee.png", "astronaut.png"}) {
        SPicture48 photo = NoisyPhoto(name, 2500.0);
        if (photo.pixels.empty()) GTEST_SKIP() << name << " is not installed";
        CPresetRunHost host(presets);
        host.SetPicture(photo, 200, 200);
        float previous = 1e9f;
        for (int step = 0; step < DeNoiseIso::kStepCount; step += 5) {
            ASSERT_TRUE(host.SelectPresetByTitle(DeNoiseIso::PresetTitle("Prozentual", DeNoiseIso::IsoOfStep(step)), 2));
            const float noise = host.ResultNoise();
            EXPECT_LT(noise, previous) << name << " step " << step;
            previous = noise;
        }
    }
}

// End to end: a photograph with added noise; the source and result ISO show, the automatic mode
// selects an ISO preset; level 0 lowers the result figure, level 4 raises it; the saved result
// is less noisy than the picture.
TEST(IsoPresets, AutomaticModeOnANoisyPhotograph) {
    StartEngine();
    DockApplication();
    const SPicture48 photo = NoisyPhoto("coffee.png", 2500.0);
    if (photo.pixels.empty()) GTEST_SKIP() << "coffee.png is not installed";
    QTemporaryDir home;
    CPresetRunHost host(SystemIsoPresets());
    StartEngine();
    MP_UI_SetGrainEngineActiveMode(0);  // no film grain: the search measures the denoise alone
    ZyrPostProcessingDockWidget dock("Expertenmodus", nullptr, &host, home.path() + "/");
    host.SetDock(&dock);
    host.SetPicture(photo, 200, 200, 400);
    // Noise 0.0284 (v = 2.84): ISO 320.
    EXPECT_EQ(dock.SourceIso(), 320.0f);
    EXPECT_FALSE(dock.m_pDeNoiseBeforeIsoLabel->pixmap().isNull());
    EXPECT_EQ(dock.m_pDeNoiseIsoValueLabel->text(), "ISO 400  ");
    dock.ClickDeNoiseAutoButton();
    EXPECT_TRUE(host.CurrentTitle().startsWith("Prozentual ISO ")) << host.CurrentTitle().toStdString();
    EXPECT_FALSE(dock.m_pDeNoiseAfterIsoLabel->pixmap().isNull());
    EXPECT_GT(dock.ResultIso(), 0.0f);
    const float level2 = dock.ResultNoiseValue();
    EXPECT_NEAR(level2, 0.011f, 0.2f * 0.011f);  // the search met the middle target
    EXPECT_EQ(host.ResultNoise(), level2);
    // Selecting the shown preset again runs nothing; a prime click runs it with the new factor.
    const int runs = host.Runs();
    EXPECT_TRUE(host.SelectPresetByTitle(host.CurrentTitle(), 2));
    EXPECT_EQ(host.Runs(), runs);
    dock.m_pDeNoisePrimeButton[1]->click();
    EXPECT_EQ(host.Runs(), runs + 1);
    dock.m_pDeNoisePrimeButton[0]->click();
    EXPECT_EQ(host.Runs(), runs + 2);
    EXPECT_EQ(dock.ResultNoiseValue(), level2);  // the same preset and settings, the same figure
    dock.m_pDeNoiseAutoLevelButton[0]->click();
    const float level0 = dock.ResultNoiseValue();
    EXPECT_LT(level0, level2);
    dock.m_pDeNoiseAutoLevelButton[4]->click();
    const float level4 = dock.ResultNoiseValue();
    EXPECT_GT(level4, level2);
    // Back to the middle level; the full picture through the chosen preset, saved and read.
    dock.m_pDeNoiseAutoLevelButton[2]->click();
    SPicture48 full;
    QString error;
    ASSERT_TRUE(host.RunCurrent(photo, &full, &error)) << error.toStdString();
    QImage out(full.width, full.height, QImage::Format_RGBX64);
    for (int y = 0; y < full.height; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(out.scanLine(y));
        for (int x = 0; x < full.width; ++x) {
            for (int c = 0; c < 3; ++c) row[4 * x + c] = full.pixels[(size_t(y) * size_t(full.width) + size_t(x)) * 3 + size_t(c)];
            row[4 * x + 3] = 65535;
        }
    }
    const QString path = home.path() + "/result.png";
    ASSERT_TRUE(out.save(path));
    const SPicture48 saved = PictureFromImage(QImage(path));
    ASSERT_EQ(saved.pixels.size(), full.pixels.size());
    const float before = NoiseOf(photo, photo);
    const float after = NoiseOf(photo, saved);
    EXPECT_LT(after, 0.6f * before) << before << " -> " << after;
}
