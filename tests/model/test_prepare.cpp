// Preparing a picture by the RAW import options: which operators run, with which parameters,
// recorded by a fake runner; the engine switches restored; unbuilt kernels reported.
#include <gtest/gtest.h>

#include "engine/core/KernelTable.h"

#include <cmath>
#include <cstring>

#include "ModelTestUtil.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/ImageStatistics.h"
#include "model/Exposure.h"

namespace {

// A checked exposure of w x h and a 24-bit grey bitmap of the same size with value `grey`.
FIBITMAP* GreyBitmap(int w, int h, uint8_t grey) {
    // FreeImage_GetLine is the byte width of one scanline, so the memset sets every channel byte
    // to `grey` and the bitmap reads as R = G = B = grey; the caller owns the bitmap until it is
    // handed to the exposure.
    FIBITMAP* b = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) std::memset(FreeImage_GetScanLine(b, y), grey, FreeImage_GetLine(b));
    return b;
}

// Sets the RAW options before CheckImage and Prepare so that Prepare reads them; a failed
// CheckImage is only recorded and Prepare still runs, and `ok` holds Prepare's result.
struct Prepared {
    explicit Prepared(ModelFakes& fakes, const SRawImportOptions& o, uint8_t grey = 51,
                      float previewLuminance = -1.0f) {
        fakes.SetRaw(o);
        FIBITMAP* b = GreyBitmap(64, 48, grey);
        EXPECT_TRUE(e.CheckImage("/x/pic.png", b));
        // The default previewLuminance of -1 is the value the option table's "preview luminance
        // -1" case depends on.
        ok = e.Prepare(b, previewLuminance);
    }
    CExposure e;
    bool ok = false;
};

// Returns the first recorded call of that kernel or nullptr; the pointer points into r.calls and
// is only valid while that vector is left unchanged.
const RecordedCall* Find(const FakeRunner& r, const std::string& name) {
    for (const auto& c : r.calls)
        if (c.kernel == name) return &c;
    return nullptr;
}

}  // namespace

// With SRawImportOptions{} no kernel runs and no text is posted, so the image keeps the bitmap's
// 8-bit grey moved to the high byte: 51 << 8 = 13056, a luminance of 13056 / 65535, about 0.1992.
TEST(Prepare, AllOptionsOffOnlyImportsAndBuildsPreview) {
    ModelFakes fakes;
    Prepared p(fakes, SRawImportOptions{});
    ASSERT_TRUE(p.ok);
    EXPECT_TRUE(fakes.runner.calls.empty());
    EXPECT_TRUE(fakes.progress.Texts().empty());
    EXPECT_EQ(p.e.m_pImage[0], 51 << 8);
    EXPECT_EQ(p.e.m_pPreviewImage[0], 51 << 8);  // 64 x 48 fits the preview budget as it is
    EXPECT_NEAR(p.e.m_fAverageLuminance, 51.0 * 256 / 65535, 0.01);
    EXPECT_FLOAT_EQ(p.e.m_fExposureValue, 0.5f);
}

// Names() is compared as an ordered vector, so each case fixes both which operators run and their
// order, for example the median before the combined pre-pass when hot pixels are on.
TEST(Prepare, OptionTable) {
    struct Case {
        const char* what;
        SRawImportOptions options;
        std::vector<std::string> kernels;
    };
    SRawImportOptions normal;
    normal.denoise = true;
    normal.denoiseStrength = 0.25f;
    SRawImportOptions adobe;
    adobe.colorSpace = true;
    adobe.colorSpaceIndex = 1;
    SRawImportOptions srgb = adobe;
    srgb.colorSpaceIndex = 0;
    SRawImportOptions hot = normal;
    hot.hotPixels = true;
    SRawImportOptions high;
    high.denoise = true;
    high.qualityNormal = false;
    high.qualityHigh = true;
    SRawImportOptions normalise;
    normalise.cameraDisplayMatch = true;
    normalise.normalizeColors = true;
    SRawImportOptions dark;
    dark.optimizeExposure = true;
    dark.optimizeDarkAreas = true;
    const Case cases[] = {
        {"normal denoise", normal, {"MP_calcPixelCombinedPrePass"}},
        {"Adobe RGB alone", adobe, {"MP_calcPixelColorSpaceConversion"}},
        {"sRGB alone", srgb, {}},
        {"hot pixels", hot, {"MP_calcPixelDeNoiseMedian", "MP_calcPixelCombinedPrePass"}},
        {"high quality", high, {"MP_calcPixelDeNoiseLumHD"}},
        {"preview luminance -1", normalise, {"MP_calcPixelBalanceShadowLight"}},
        {"dark areas", dark, {"MP_calcPixelCombinedPrePass"}},
    };
    // Each case gets fresh fakes so the recorded calls and progress of one case never add up with
    // the next.
    for (const Case& c : cases) {
        ModelFakes fakes;
        Prepared p(fakes, c.options);
        ASSERT_TRUE(p.ok) << c.what;
        EXPECT_EQ(fakes.runner.Names(), c.kernels) << c.what;
        for (const auto& call : fakes.runner.calls) {
            // Each recorded call must read and write the full image of width 64 in place, not the
            // preview.
            EXPECT_EQ(call.src, p.e.m_pImage) << c.what;  // in place on the full image
            EXPECT_EQ(call.dst, p.e.m_pImage) << c.what;
            EXPECT_EQ(call.width, 64) << c.what;
        }
    }
}

TEST(Prepare, NormalDenoiseStrengthAndDarkBoost) {
    SRawImportOptions o;
    o.denoise = true;
    o.denoiseStrength = 0.25f;
    {
        ModelFakes fakes;
        Prepared p(fakes, o);
        // Normal-quality denoise is carried by the combined pre-pass, so its parameters are looked
        // up by kernel name rather than by call position.
        const RecordedCall* c = Find(fakes.runner, "MP_calcPixelCombinedPrePass");
        ASSERT_NE(c, nullptr);
        EXPECT_NEAR(c->params.p[0][0], 0.5f, 1e-6);  // sqrt(0.25)
        // Mask bits without white balance: the multipliers stay 1, the matrices are sRGB in
        // and XYZ -> sRGB out.
        EXPECT_EQ(c->params.p[2][0], 1.0f);
        EXPECT_EQ(c->params.p[1][0], 0.0f);
        EXPECT_EQ(c->params.p[3][0], g_ColorSpaceMatrices[0][0]);
        EXPECT_EQ(c->params.p[4][8], g_ColorSpaceMatrices[24][8]);
        EXPECT_EQ(c->params.loopstep, 1);
        // One progress text is posted, prefixed with the file name from the CheckImage path.
        EXPECT_EQ(fakes.progress.Texts(), std::vector<QString>{"pic.png: Entrauschen wird berechnet"});
    }
    {
        // The dark-area switch raises the strength by 0.5 x (1 - L), with L measured on the image.
        o.denoiseDark = true;
        ModelFakes fakes;
        // Grey 51 << 8: average luminance 0.1992 (about 0.2).
        Prepared p(fakes, o, 51);
        // The fake runner leaves the pixels alone, so L is the grey's own luminance, 13056 / 65535
        // = 0.1992, giving 0.5 + 0.5 x 0.8008 = 0.9004.
        const float L = MP_UI_GetAverageLuminance(64, 48, p.e.m_pImage);
        EXPECT_NEAR(L, 0.2f, 0.002f);
        const RecordedCall* c = Find(fakes.runner, "MP_calcPixelCombinedPrePass");
        ASSERT_NE(c, nullptr);
        EXPECT_NEAR(c->params.p[0][0], 0.5 + 0.5 * (1 - L), 1e-5);  // 0.9 at L = 0.2
        EXPECT_NEAR(c->params.p[0][0], 0.9, 0.002);
    }
}

TEST(Prepare, HighQualityDenoiseSigma) {
    // N = 0.5, slider 1, dark box off: sigma = 0.5^0.75, about 0.595.
    EXPECT_NEAR(DenoiseSigma(1.0f, 0.5f, false, 0.0f), std::pow(0.5, 0.75), 1e-6);
    // 0.5^0.75 = 0.5946, which rounds to the 0.595 checked here.
    EXPECT_NEAR(DenoiseSigma(1.0f, 0.5f, false, 0.0f), 0.595, 0.001);
    // Dark box: a = 0.12 - (1 - L) x 0.04.
    EXPECT_NEAR(DenoiseSigma(0.5f, 0.5f, true, 0.25f), std::pow(0.5, 0.12 - 0.75 * 0.04) * std::pow(0.5, 0.75), 1e-6);
    // Bad values stay inside 0..1 and are no NaN.
    for (float s : {0.0f, 1.0f, 10.0f, -1.0f, NAN})
        for (float n : {0.0f, 1.0f, 10.0f, -1.0f, NAN}) {
            // Slider and noise values of 0, 1, 10, -1 and NaN are crossed, 25 pairs; a NaN result
            // fails the range check because every comparison with NaN is false.
            const float v = DenoiseSigma(s, n, true, 0.5f);
            EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << s << " " << n;
        }

    // Ultra quality sends the denoise to the HD luminance kernel instead of the combined pre-pass,
    // with fixed values in rows 1 to 3.
    SRawImportOptions o;
    o.denoise = true;
    o.qualityNormal = false;
    o.qualityUltra = true;
    o.denoiseStrength = 1.0f;
    ModelFakes fakes;
    Prepared p(fakes, o);
    const RecordedCall* c = Find(fakes.runner, "MP_calcPixelDeNoiseLumHD");
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->params.p[1][0], 0.445f);
    EXPECT_FLOAT_EQ(c->params.p[2][10], 1.0f);
    EXPECT_FLOAT_EQ(c->params.p[3][1], 100.0f);
}

TEST(Prepare, WhiteBalanceTemperatureMapping) {
    // Two points of the mapping are checked: this temperature maps to itself and 1000 maps to the
    // top value 16500.
    EXPECT_NEAR(WhiteBalanceTemperature(0.35385185f * 15500 + 1000), 0.35385185f * 15500 + 1000, 0.05);
    EXPECT_NEAR(WhiteBalanceTemperature(1000.0f), 16500.0f, 0.05);
    SRawImportOptions o;
    o.whiteBalance = true;
    o.temperature = 1000.0f;
    ModelFakes fakes;
    Prepared p(fakes, o);
    const RecordedCall* c = Find(fakes.runner, "MP_calcPixelCombinedPrePass");
    ASSERT_NE(c, nullptr);
    float r, g, b;
    // The expected multipliers come from the white value at the mapped 16500, not the raw 1000,
    // measured on the same image; red lands in p[2][0] and blue in p[2][2].
    MP_GetWhiteValue(16500.0f, 64, 48, p.e.m_pImage, &r, &g, &b);
    EXPECT_NEAR(c->params.p[2][0], r, 1e-4);
    EXPECT_NEAR(c->params.p[2][2], b, 1e-4);
}

TEST(Prepare, PreviewLuminanceMatchesAndSwitchesAreRestored) {
    SRawImportOptions o;
    o.cameraDisplayMatch = true;
    o.normalizeColors = true;
    o.optimize = true;
    // All three engine switches start at 0 so that the checks at the end show Prepare gives back
    // whatever it changed while running.
    MP_UI_SetCalcForceMode(0);
    MP_UI_SetLogOutput(0);
    MP_UI_SetPanoramaMode(0);
    ModelFakes fakes;
    Prepared p(fakes, o, 51, 0.7f);
    EXPECT_EQ(fakes.runner.Names(),
              (std::vector<std::string>{"MP_calcPixelReExposePicture", "MP_calcPixelReExposePicture",
                                        "MP_calcPixelBalanceShadowLight", "MP_calcPixelWeighedBW"}));
    // M = 0.1992, so e = 0.5 + 0.5 x 0.5008^0.175, about 0.94, well inside the clamp to 0.01..1.
    const float M = 51.0f * 256 / 65535;
    const double e = std::clamp(0.5 + 0.5 * std::pow(0.7 - M, 0.175), 0.01, 1.0);
    EXPECT_NEAR(fakes.runner.calls[1].params.p[1][0], e, 1e-3);
    EXPECT_FLOAT_EQ(fakes.runner.calls[1].params.p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(fakes.runner.calls[2].params.p[0][0], 0.4f);
    EXPECT_FLOAT_EQ(fakes.runner.calls[3].params.p[1][1], 100.0f);
    // The preview luminance changes only the re-expose parameter; the exposure value stays at 0.5.
    EXPECT_FLOAT_EQ(p.e.m_fExposureValue, 0.5f);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(MP_UI_GetLogOutput(), 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
}

TEST(Prepare, AlignmentLeavesPreviewUnbuilt) {
    SRawImportOptions o;
    o.alignment = true;
    o.alignZoom = true;
    ModelFakes fakes;
    fakes.SetRaw(o);
    FIBITMAP* b = GreyBitmap(64, 48, 51);
    CExposure e;
    ASSERT_TRUE(e.CheckImage("/x/a.png", b));
    ASSERT_TRUE(e.AllocateBuffers());
    // The preview is 6 bytes per pixel, three 16-bit channels, and is zeroed before LoadPixels
    // runs without Prepare.
    std::memset(e.m_pPreviewImage, 0, size_t(e.m_iPreviewWidth) * e.m_iPreviewHeight * 6);
    ASSERT_TRUE(e.LoadPixels(b, -1.0f));
    // LoadPixels takes the bitmap by reference and sets the caller's pointer to null once it has
    // released it.
    EXPECT_EQ(b, nullptr);  // released
}

TEST(Prepare, UnbuiltKernelLeavesPictureAndPostsWarning) {
    // The real dispatcher with the shadow/light balance taken out of the kernel table for the
    // test (as an operator that is not built yet).
    struct Unbuilt {
        // The destructor puts the saved routine back even when an assertion ends the test early,
        // so later tests see the full kernel table.
        MP_KernelFunc saved = MP_SetKernelRoutineForTest("MP_calcPixelBalanceShadowLight", nullptr);
        ~Unbuilt() { MP_SetKernelRoutineForTest("MP_calcPixelBalanceShadowLight", saved); }
    } unbuilt;
    ModelFakes fakes;
    // A null runner sends the calls to the real dispatcher, so the fake runner records nothing
    // here.
    Model::SetRunner(nullptr);
    SRawImportOptions o;
    o.normalizeColors = true;
    Prepared p(fakes, o);
    ASSERT_TRUE(p.ok);
    // The missing operator leaves the image at its imported grey and Prepare still reports
    // success.
    EXPECT_EQ(p.e.m_pImage[0], 51 << 8);
    bool warned = false;
    for (const auto& ev : fakes.progress.events)
        if (ev.kind == "text" && ev.level == 1 && ev.text.contains("MP_calcPixelBalanceShadowLight"))
            warned = true;
    EXPECT_TRUE(warned);
}

TEST(Prepare, SyntheticExposureAndReExpose) {
    ModelFakes fakes;
    Prepared src(fakes, SRawImportOptions{});
    CExposure syn;
    // An exposure of -1 gives the default 0.5, and one call copies from the source's image into
    // the synthetic one.
    ASSERT_TRUE(syn.CreateSynthetic(&src.e, -1.0f));
    EXPECT_TRUE(syn.m_bSynthetic);
    EXPECT_FLOAT_EQ(syn.m_fExposureValue, 0.5f);
    ASSERT_EQ(fakes.runner.calls.size(), 1u);
    EXPECT_EQ(fakes.runner.calls[0].src, src.e.m_pImage);
    EXPECT_EQ(fakes.runner.calls[0].dst, syn.m_pImage);
    EXPECT_FLOAT_EQ(fakes.runner.calls[0].params.p[1][0], 0.5f);

    // In preview mode only the preview is computed.
    SModelOptions preview;
    preview.previewMode = true;
    fakes.SetOptions(preview);
    // In preview mode the single call writes only into the synthetic exposure's preview buffer.
    ASSERT_TRUE(syn.CreateSynthetic(&src.e, 0.8f));
    EXPECT_TRUE(syn.m_bMadeInPreviewMode);
    EXPECT_EQ(fakes.runner.calls.back().dst, syn.m_pPreviewImage);

    fakes.runner.calls.clear();
    // ReExpose reuses the 0.8 given at creation in p[0][0] and puts the new exposure 0.3 in
    // p[1][0] of its first call.
    syn.ReExpose(0.3f);
    ASSERT_EQ(fakes.runner.calls.size(), 2u);
    EXPECT_EQ(fakes.runner.calls[0].dst, syn.m_pPreviewImage);
    EXPECT_FLOAT_EQ(fakes.runner.calls[0].params.p[0][0], 0.8f);
    EXPECT_FLOAT_EQ(fakes.runner.calls[0].params.p[1][0], 0.3f);
    EXPECT_FLOAT_EQ(syn.m_fExposureValue, 0.3f);

    CExposure none;
    // Without a source exposure CreateSynthetic fails and returns false.
    EXPECT_FALSE(none.CreateSynthetic(nullptr, 0.5f));  // no file to return to
}
