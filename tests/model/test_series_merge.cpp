// The series' result calculation, global weights, noise figures and colour-noise estimate,
// checked through the recorded operator and calibration calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "SeriesTestUtil.h"
#include "engine/core/EngineState.h"

namespace {

constexpr int W = 16, H = 12, PW = 8, PH = 6;

struct MergeFixture {
    SeriesFakes fakes;
    CExposureSeries s;
    CExposure* pic[3] = {};
    MergeFixture() {
        const float lum[] = {0.1f, 0.3f, 0.7f};
        for (int i = 0; i < 3; ++i) {
            pic[i] = MakePicture(W, H, PW, PH, lum[i], uint16_t(100 * i + 1));
            s.InsertExposure(pic[i]);
        }
        // The estimates are keyed by image pointer and must be in place before UpdateMaster,
        // because the master and the dark frame are chosen there. Contrast 3.0 marks pic[1] and
        // gamma 0.01 marks pic[0]; every other picture gets the engine's defaults.
        fakes.engine.contrast[pic[1]->m_pImage] = 3.0f;
        fakes.engine.gamma[pic[0]->m_pImage] = 0.01f;  // the dark frame
        s.UpdateMaster();  // master pic[1], dark pic[0], flat pic[2]
    }
    // Counts the recorded operator calls by kernel name, so a test can check how often one
    // operator ran during a single merge.
    int Count(const char* kernel) const {
        int n = 0;
        for (const auto& c : fakes.runner.calls)
            if (c.kernel == kernel) ++n;
        return n;
    }
};

}  // namespace

// StoreChangeState takes a snapshot of the series. The first CalcMerge(false) finds nothing
// changed, returns false and leaves no result image.
TEST(SeriesMerge, SkipsWhenUnchangedThenRecalculates) {
    MergeFixture f;
    ASSERT_EQ(f.s.Master(), f.pic[1]);
    f.s.StoreChangeState();
    EXPECT_FALSE(f.s.CalcMerge(false));
    EXPECT_EQ(f.s.ResultImage(), nullptr);
    EXPECT_TRUE(f.s.CalcMerge(false));  // the first call forgot the snapshot
    // Only the second call reached the window's calculation, and the running flag is back at 0
    // once it returns.
    EXPECT_EQ(f.fakes.window.calculations, 1);
    EXPECT_EQ(MP_UI_GetCalculationRunning(), 0);
}

// The full-size merge checks three things. The sharpen operator runs once, on the preview only.
// The dark calibration runs twice: once for the flat and once for the result. The flat correction
// runs once, with the dock's intensity of 0.25.
TEST(SeriesMerge, FullModeMakesTwoPassesAndSharpensOnlyThePreview) {
    MergeFixture f;
    f.fakes.dock.frames.darkActive = true;
    f.fakes.dock.frames.flatActive = true;
    f.fakes.dock.frames.intensity = 0.25f;
    ASSERT_TRUE(f.s.CalcMerge(true));
    EXPECT_FALSE(f.fakes.Preview());  // restored
    ASSERT_EQ(f.Count("MP_calcPixelSharpen"), 1);
    // The sharpen is expected as the first recorded call. It runs at the preview's 8 x 6 and
    // writes into the series' own preview image.
    const RecordedCall& sharpen = f.fakes.runner.calls[0];
    EXPECT_EQ(sharpen.width, PW);
    EXPECT_EQ(sharpen.height, PH);
    EXPECT_EQ(sharpen.dst, f.s.m_pPreviewImage);
    EXPECT_FLOAT_EQ(sharpen.params.p[0][0], 0.4f);
    EXPECT_FLOAT_EQ(sharpen.params.p[1][10], 1.0f);
    EXPECT_FLOAT_EQ(sharpen.params.p[1][11], 1.0f);
    EXPECT_FLOAT_EQ(sharpen.params.p[2][1], 100.0f);
    // The full result is the master copied as it is (the fake runner changes nothing).
    EXPECT_EQ(std::memcmp(f.s.m_pImage, f.pic[1]->m_pImage, size_t(W) * H * 6), 0);
    // Corrections only at full size: the flat is first calibrated with the dark frame (copy).
    ASSERT_EQ(f.fakes.engine.darks.size(), 2u);
    // The first dark calibration works at full width and takes pic[0]'s full-size image as the
    // dark frame.
    EXPECT_EQ(f.fakes.engine.darks[0].width, W);
    EXPECT_EQ(f.fakes.engine.darks[0].dark, f.pic[0]->m_pImage);
    ASSERT_EQ(f.fakes.engine.flats.size(), 1u);
    EXPECT_EQ(f.fakes.engine.flats[0].width, W);
    EXPECT_FLOAT_EQ(f.fakes.engine.flats[0].strength, 0.25f);
    EXPECT_NE(f.fakes.engine.flats[0].flat, f.pic[2]->m_pImage);
    // The compare view is refreshed only when the dock is hidden. Here it is visible, so there are
    // no refreshes; the preview test hides it and expects exactly one.
    EXPECT_EQ(f.fakes.window.compareRefreshes, 0);  // the dock is visible
}

// In preview mode only the preview-size pass runs. The dark calibration therefore runs once, at
// preview width, using the dark frame's preview image.
TEST(SeriesMerge, PreviewModeMakesOnePassWithTheCorrections) {
    MergeFixture f;
    f.fakes.SetPreview(true);
    f.fakes.dock.frames.darkActive = true;
    f.fakes.dock.visible = false;
    ASSERT_TRUE(f.s.CalcMerge(true));
    // The test switched preview on itself, so the merge leaves it on.
    EXPECT_TRUE(f.fakes.Preview());
    EXPECT_EQ(f.Count("MP_calcPixelSharpen"), 1);
    ASSERT_EQ(f.fakes.engine.darks.size(), 1u);
    EXPECT_EQ(f.fakes.engine.darks[0].width, PW);
    EXPECT_EQ(f.fakes.engine.darks[0].dark, f.pic[0]->m_pPreviewImage);
    EXPECT_TRUE(f.fakes.engine.flats.empty());  // flat toggle off
    EXPECT_EQ(f.s.m_pImage != nullptr, true);
    EXPECT_EQ(f.fakes.window.compareRefreshes, 1);
}

TEST(SeriesMerge, DarkFrameSliderMapping) {
    struct Case {
        float iteration, matrix, sigma;
        int passes, radius, threshold;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 1, 1, 1024}, {1.0f, 1.0f, 1.0f, 40, 3, 5120},
        {0.5f, 0.5f, 0.5f, 20, 2, 3072}, {-1.0f, 10.0f, nan, 1, 3, 1024},
        {nan, nan, 10.0f, 1, 1, 5120},
    };
    for (const Case& c : cases) {
        MergeFixture f;
        f.fakes.SetPreview(true);
        // Dark on, flat off, the three sliders from the case, and both remaining fields 0.
        f.fakes.dock.frames = {true, false, c.iteration, c.matrix, c.sigma, 0.0f, 0.0f};
        ASSERT_TRUE(f.s.CalcMerge(true));
        ASSERT_EQ(f.fakes.engine.darks.size(), 1u);
        EXPECT_EQ(f.fakes.engine.darks[0].passes, c.passes) << c.iteration;
        EXPECT_EQ(f.fakes.engine.darks[0].radius, c.radius) << c.matrix;
        EXPECT_EQ(f.fakes.engine.darks[0].sigma, c.threshold) << c.sigma;
    }
}

// The colour-cloud operator runs only from 0.01 upwards. At 0.0099 it is skipped, while at 0.01 it
// runs once with the slider value in p[1][0].
TEST(SeriesMerge, ColourCloudsFromOnePercent) {
    for (float cloud : {0.0f, 0.0099f, 0.01f, 0.8f}) {
        MergeFixture f;
        f.fakes.SetPreview(true);
        f.fakes.dock.frames.darkActive = true;
        f.fakes.dock.frames.cloud = cloud;
        ASSERT_TRUE(f.s.CalcMerge(true));
        const bool runs = cloud >= 0.01f;
        ASSERT_EQ(f.Count("MP_calcPixelColorClouds"), runs ? 1 : 0) << cloud;
        if (runs) {
            // The colour-cloud call is expected to be the last recorded operator call of the
            // merge.
            const RecordedCall& c = f.fakes.runner.calls.back();
            EXPECT_FLOAT_EQ(c.params.p[1][0], cloud);
            EXPECT_FLOAT_EQ(c.params.p[0][0], 0.05f);
            EXPECT_FLOAT_EQ(c.params.kernel_exponent, 7.0f);
            EXPECT_FLOAT_EQ(c.params.p[3][1], 100.0f);
            // Preview pass of an 16 x 12 series at 8 x 6: factor 0.5.
            EXPECT_FLOAT_EQ(c.params.previewscalingfactor, 0.5f);
        }
    }
}

// With the master inactive, the result is a plain copy of the reference picture, since the
// recording runner changes nothing. This lets memcmp identify which picture was chosen.
TEST(SeriesMerge, ReferencePicture) {
    MergeFixture f;
    f.pic[1]->m_bActive = false;  // the master
    ASSERT_TRUE(f.s.CalcMerge(true));
    // The last active picture darker than 0.5.
    EXPECT_EQ(std::memcmp(f.s.m_pImage, f.pic[0]->m_pImage, size_t(W) * H * 6), 0);
    // Raising pic[0]'s recorded luminance to 0.6 leaves neither active picture (0.6, 0.7) below
    // 0.5.
    f.pic[0]->m_fAverageLuminance = 0.6f;
    ASSERT_TRUE(f.s.CalcMerge(true));
    // None darker: the middle one of the active pictures (pic[0], pic[2] -> index 1).
    EXPECT_EQ(std::memcmp(f.s.m_pImage, f.pic[2]->m_pImage, size_t(W) * H * 6), 0);
}

// When no picture is active, CalcMerge returns false and the earlier result keeps its contents.
// before holds W x H x 3 samples, so the memcmp compares twice that many bytes.
TEST(SeriesMerge, NoActivePictureKeepsTheResult) {
    MergeFixture f;
    ASSERT_TRUE(f.s.CalcMerge(true));
    std::vector<uint16_t> before(f.s.m_pImage, f.s.m_pImage + W * H * 3);
    for (CExposure* e : f.pic) e->m_bActive = false;
    EXPECT_FALSE(f.s.CalcMerge(true));
    EXPECT_EQ(std::memcmp(f.s.m_pImage, before.data(), before.size() * 2), 0);
}

// 2^20 x 2^20 pixels x 3 samples x 2 bytes is 6 x 2^40 bytes. The failure must show the critical
// message and switch preview off. It must also clear the running flag and leave no result image.
TEST(SeriesMerge, OutOfMemoryAbandonsWithTheMessage) {
    MergeFixture f;
    // A series size no allocation can hold (the pictures themselves stay small).
    f.s.m_iWidth = 1 << 20;
    f.s.m_iHeight = 1 << 20;
    EXPECT_FALSE(f.s.CalcMerge(true));
    EXPECT_EQ(f.fakes.window.criticalTitle, "Kritischer Fehler");
    EXPECT_EQ(f.fakes.window.criticalText, "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
    EXPECT_FALSE(f.fakes.Preview());
    EXPECT_EQ(MP_UI_GetCalculationRunning(), 0);
    EXPECT_EQ(f.s.m_pImage, nullptr);
    // Restoring the size shows that a failed allocation leaves the series able to merge again.
    f.s.m_iWidth = W;
    f.s.m_iHeight = H;
    EXPECT_TRUE(f.s.CalcMerge(true));
}

// The window's series is set here, so the window has the series at hand while the calculation
// runs. One recorded calculation and no re-entry are expected.
TEST(SeriesMerge, ACalculationInsideACalculationIsRefused) {
    MergeFixture f;
    f.fakes.window.series = &f.s;
    EXPECT_TRUE(f.s.CalcMerge(true));
    EXPECT_EQ(f.fakes.window.calculations, 1);
    EXPECT_FALSE(f.fakes.window.reentered);
}

// With de-ghost panorama on and panorama mode 0 beforehand, the merge must leave panorama mode at
// 0. The saved de-ghost switch is put back so later tests start from it.
TEST(SeriesMerge, PanoramaModeRestored) {
    MergeFixture f;
    const int saved = MP_UI_GetDeGhostPanorama();
    MP_UI_SetDeGhostPanorama(1);
    MP_UI_SetPanoramaMode(0);
    EXPECT_TRUE(f.s.CalcMerge(true));
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    MP_UI_SetDeGhostPanorama(saved);
}

// Method 5 gives the master (index 1) 1.0 and each neighbour one step away 1 - (1/3)^0.75. That is
// 1 - 0.4387 = 0.561.
TEST(SeriesWeights, MethodsOnThreePictures) {
    MergeFixture f;
    ASSERT_EQ(f.s.Master(), f.pic[1]);
    f.s.CalcGlobalZyrWeights(5);
    const float side = 1.0f - std::pow(1.0f / 3.0f, 0.75f);
    EXPECT_NEAR(f.pic[0]->m_fGlobalWeight, 0.561f, 5e-4f);
    EXPECT_NEAR(f.pic[0]->m_fGlobalWeight, side, 1e-6f);
    EXPECT_FLOAT_EQ(f.pic[1]->m_fGlobalWeight, 1.0f);
    EXPECT_NEAR(f.pic[2]->m_fGlobalWeight, side, 1e-6f);
    // Method 1 sets 0.5 for every picture. Methods 0 and 9 leave the weights as they were, so the
    // 0.5 values survive both calls.
    f.s.CalcGlobalZyrWeights(1);
    for (CExposure* e : f.pic) EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 0.5f);
    f.s.CalcGlobalZyrWeights(0);  // and 9: nothing changes
    f.s.CalcGlobalZyrWeights(9);
    for (CExposure* e : f.pic) EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 0.5f);
    // Method 3: the master compares equal with itself.
    f.s.CalcGlobalZyrWeights(3);
    EXPECT_FLOAT_EQ(f.pic[1]->m_fGlobalWeight, 1.0f);
    for (CExposure* e : f.pic) EXPECT_TRUE(e->m_fGlobalWeight >= 0.0f && e->m_fGlobalWeight <= 1.0f);
}

// Two pictures and no UpdateMaster call, so the series has no master.
TEST(SeriesWeights, WithoutMasterMethodsThreeAndFourGiveOne) {
    SeriesFakes fakes;
    CExposureSeries s;
    s.InsertExposure(MakePicture(W, H, PW, PH, 0.2f, 1));
    s.InsertExposure(MakePicture(W, H, PW, PH, 0.6f, 2));
    for (int method : {3, 4}) {
        s.CalcGlobalZyrWeights(method);
        EXPECT_FLOAT_EQ(s.Exposure(0)->m_fGlobalWeight, 1.0f) << method;
        EXPECT_FLOAT_EQ(s.Exposure(1)->m_fGlobalWeight, 1.0f) << method;
    }
    // Method 5 without master takes count / 2 = 1 as the centre.
    s.CalcGlobalZyrWeights(5);
    // With centre 1, picture 0 lies one step away and gets 1 - 0.5^0.75 = 1 - 0.5946 = 0.405. The
    // centre itself gets 1.
    EXPECT_NEAR(s.Exposure(0)->m_fGlobalWeight, 1.0f - std::pow(0.5f, 0.75f), 1e-6f);
    EXPECT_FLOAT_EQ(s.Exposure(1)->m_fGlobalWeight, 1.0f);
}

TEST(SeriesMerge, ExposureDockChoosesTheWeights) {
    MergeFixture f;
    f.fakes.exposureDock.index = 1;
    SeriesServices::SetExposureDock(&f.fakes.exposureDock);
    ASSERT_TRUE(f.s.CalcMerge(true));
    for (CExposure* e : f.pic) EXPECT_FLOAT_EQ(e->m_fGlobalWeight, 0.5f);
}

// The weight maps come from the series' fusion kernel, once per picture and pass size, with
// the picture's global weight as the exposure weight (worked values: a weight w gives
// trunc(w x 65534 + 1); entropy with W = 1, D = 0.5, E = 1 gives 0.5 -> 32768 on black and
// for white, L = (16382 x 65535) >> 14 = 65526, x = 0.999863, 0.500137 x 0.000137 x 65534 + 1
// = 5.5 -> 5).
TEST(SeriesMerge, WeightMapsFromTheFusionKernel) {
    // The odd width 97 splits into 48 black and 49 white columns, because the fill switches at x <
    // w / 2. That is the same split the checks use with mw / 2 and mw - mw / 2.
    constexpr int w = 97, h = 61, pw = 48, ph = 30;
    float lr = 0, lg = 0, lb = 0;
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    // Near-equal luminance weights make black and white the ends of the luminance range. The
    // previous weights are saved and restored after the cases.
    MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    auto all = [](const uint16_t* map, int n, uint16_t value) {
        return std::all_of(map, map + n, [value](uint16_t v) { return v == value; });
    };
    struct Case {
        const char* kernel;
        bool preview;
        float weight0, weight1;
        uint16_t black0, white0, black1;  // picture 0 on black and white, picture 1 (black)
    };
    // Worked values for the averaging kernel, where a weight w gives trunc(w x 65534 + 1): 0.5 ->
    // 32768, 1.0 -> 65535, 0 -> 1, and 0.25 -> 16384.5 -> 16384.
    const Case cases[] = {
        {"MP_calcPixelZyraverage", false, 0.5f, 1.0f, 32768, 32768, 65535},
        {"MP_calcPixelZyraverage", true, 0.0f, 0.25f, 1, 1, 16384},
        {"MP_calcPixelFastZyrentropy", false, 0.5f, 0.0f, 32768, 5, 1},
        {"", false, 0.5f, 0.5f, 65535, 65535, 65535},  // no kernel: full weight stays
    };
    for (const Case& c : cases) {
        SeriesFakes fakes;
        fakes.SetPreview(c.preview);
        CExposureSeries s;
        CExposure* pic[2] = {MakePicture(w, h, pw, ph, 0.2f, 1), MakePicture(w, h, pw, ph, 0.6f, 2)};
        for (CExposure* e : pic) {
            // Left half black, right half white, at both sizes.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int k = 0; k < 3; ++k) e->m_pImage[(size_t(y) * w + x) * 3 + k] = x < w / 2 ? 0 : 65535;
            for (int y = 0; y < ph; ++y)
                for (int x = 0; x < pw; ++x)
                    for (int k = 0; k < 3; ++k)
                        e->m_pPreviewImage[(size_t(y) * pw + x) * 3 + k] = x < pw / 2 ? 0 : 65535;
            s.InsertExposure(e);
        }
        // The kernel name selects the weight operator; an empty name runs none.
        s.m_sFusionKernel = c.kernel;
        s.m_Params[3][0] = 0.5f;  // day/night centre
        s.m_Params[2][0] = 0.9f;  // the dock's slider in the exposure-weight row is replaced
        pic[0]->m_fGlobalWeight = c.weight0;
        pic[1]->m_fGlobalWeight = c.weight1;
        ASSERT_TRUE(s.CalcMerge(true)) << c.kernel;
        // Full-size mode computes both sizes, preview mode only the preview maps.
        for (const bool preview : {true, false}) {
            const int mw = preview ? pw : w, mh = preview ? ph : h;
            // In preview mode the full-size maps are not computed and keep the full weight 65535.
            const bool computed = preview || !c.preview;
            for (int i = 0; i < 2; ++i) {
                const uint16_t* map = preview ? pic[i]->m_pWeightMapPreview : pic[i]->m_pWeightMap;
                ASSERT_NE(map, nullptr);
                const uint16_t black = !computed ? 65535 : i == 0 ? c.black0 : c.black1;
                // Picture 1 is expected to weigh its white half like its black half, except with
                // weight 0 in the entropy case, where both halves are 1.
                const uint16_t white = !computed ? 65535 : i == 0 ? c.white0 : (c.weight1 == 0.0f ? 1 : c.black1);
                for (int y = 0; y < mh; ++y) {
                    EXPECT_TRUE(all(map + size_t(y) * mw, mw / 2, black)) << c.kernel << " " << preview << " " << i;
                    EXPECT_TRUE(all(map + size_t(y) * mw + mw / 2, mw - mw / 2, white))
                        << c.kernel << " " << preview << " " << i << " " << map[size_t(y) * mw + mw - 1];
                }
            }
        }
        EXPECT_FLOAT_EQ(s.m_Params[2][0], 0.9f);  // the series' own rows stay as the dock gave them
    }
    MP_UI_SetLuminanceWeights(lr, lg, lb);
}

// ---- noise figures ----

TEST(SeriesNoise, WithoutMasterNoEstimate) {
    // A single picture, and UpdateMaster is never called.
    SeriesFakes fakes;
    CExposureSeries s;
    s.InsertExposure(MakePicture(W, H, PW, PH, 0.2f, 1));
    s.SetDenoiseSourceValue();
    ASSERT_EQ(fakes.dock.shown, 1);
    EXPECT_FALSE(fakes.dock.figures.colorKnown);
    EXPECT_FLOAT_EQ(fakes.dock.figures.source, 0.0f);
    EXPECT_EQ(fakes.dock.figures.sourceText, " 0.00%");
    EXPECT_EQ(fakes.dock.figures.iso, -1);
    // Without a master there is no estimate: the dock is shown once with zero figures, an ISO of
    // -1 and no operator calls.
    EXPECT_TRUE(fakes.runner.calls.empty());
}

TEST(SeriesNoise, MasterFiguresAndTexts) {
    SeriesFakes fakes;
    CExposureSeries s;
    CExposure* e = MakePicture(64, 48, 32, 24, 0.2f, 1);
    e->m_iIso = 800;
    s.InsertExposure(e);
    s.UpdateMaster();
    s.SetDenoiseSourceValue();
    ASSERT_EQ(fakes.dock.shown, 1);
    const SNoiseFigures& f = fakes.dock.figures;
    EXPECT_TRUE(f.colorKnown);
    EXPECT_EQ(f.iso, 800);
    // The source text is source x 100 x 0.666, clamped to 0..99.9 and printed as %5.2f%%.
    EXPECT_EQ(f.sourceText,
              QString::asprintf("%5.2f%%", std::clamp(f.source * 100.0f * 0.666f, 0.0f, 99.9f)));
    EXPECT_EQ(f.colorText, "  0.0%");  // the fake runner changes nothing: m = 0
    // In batch mode the colour figure is not known.
    MP_UI_SetBatchMode(1);
    s.SetDenoiseSourceValue();
    EXPECT_FALSE(fakes.dock.figures.colorKnown);
    MP_UI_SetBatchMode(0);
}

// ---- colour-noise estimate ----

namespace {
// The colour noise reduction replaced by a runner that raises the red channel by delta.
class ShiftRunner : public IOperatorRunner {
public:
    // Ignores the kernel name and parameters. It raises red by delta, saturating at 65535, and
    // copies green and blue.
    int32_t Run(const char*, int32_t w, int32_t h, uint16_t* src, uint16_t* dst, MP_Params*) override {
        for (size_t i = 0; i < size_t(w) * size_t(h); ++i) {
            dst[i * 3] = uint16_t(std::min(65535, int(src[i * 3]) + delta));
            dst[i * 3 + 1] = src[i * 3 + 1];
            dst[i * 3 + 2] = src[i * 3 + 2];
        }
        return 0;
    }
    int delta = 0;
};
}  // namespace

TEST(SeriesColorNoise, CurveOfTheMeanChange) {
    SeriesFakes fakes;
    ShiftRunner runner;
    Model::SetRunner(&runner);
    std::vector<uint16_t> image(size_t(40) * 30 * 3, 20000);
    struct Case {
        double m, expected, tolerance;
    };
    // Worked values, where r = 1 / (1 + 8e-7 m^-5). m = 0.02 gives 8e-7 x 3.125e8 = 250, so r =
    // 1/251 = 0.004. m = 0.05 gives 2.56, so r = 0.28. m = 0.1 gives 0.08, so r = 0.926.
    for (const Case c : {Case{0.02, 0.004, 0.0005}, Case{0.05, 0.28, 0.005}, Case{0.1, 0.93, 0.005}}) {
        runner.delta = int(std::lround(c.m * 65535.0));
        // m is taken back from the whole-number delta, so the reference uses the shift the runner
        // really applied.
        const double m = double(runner.delta) / 65535.0;
        const double reference = 1.0 / std::max(1.0, 1.0 + 8e-7 * std::pow(m, -5.0));
        const float r = CExposureSeries::EstimateColorNoise(image.data(), 40, 30);
        EXPECT_NEAR(r, reference, 1e-5) << c.m;
        EXPECT_NEAR(r, c.expected, c.tolerance) << c.m;
    }
    Model::SetRunner(&fakes.runner);
    // A zero deviation gives 0, and so does a null image.
    EXPECT_FLOAT_EQ(CExposureSeries::ColorNoiseFromDeviation(0.0), 0.0f);
    EXPECT_FLOAT_EQ(CExposureSeries::EstimateColorNoise(nullptr, 40, 30), 0.0f);
}

TEST(SeriesColorNoise, OnePixelAndFlatGreyWithTheRealOperator) {
    SeriesFakes fakes;
    ShiftRunner runner;
    runner.delta = 13107;  // 0.2 of the range in one pixel
    Model::SetRunner(&runner);
    uint16_t one[3] = {100, 200, 300};
    // One pixel raised by 0.2 gives 8e-7 x 0.2^-5 = 0.0025, so r = 1/1.0025 = 0.9975.
    const double m = 13107.0 / 65535.0;
    EXPECT_NEAR(CExposureSeries::EstimateColorNoise(one, 1, 1),
                1.0 / std::max(1.0, 1.0 + 8e-7 * std::pow(m, -5.0)), 1e-5);
    Model::SetRunner(nullptr);  // the engine's colour noise reduction
    std::vector<uint16_t> grey(size_t(64) * 48 * 3, 30000);
    // The operator leaves a flat grey picture (all but rounding) as it is: m ~ 0 gives 0.
    EXPECT_NEAR(CExposureSeries::EstimateColorNoise(grey.data(), 64, 48), 0.0f, 1e-9f);
    // The recording runner is put back so later code in the test does not reach the engine's
    // operator.
    Model::SetRunner(&fakes.runner);
}
