// RAW development of the series: the call table (triggers, parameter fields, carried fields,
// progress spans), the brilliance blend, the geometry test, the painter-mask round trip and the
// development of a series with a correction frame.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SeriesTestUtil.h"
#include "engine/core/EngineState.h"
#include "model/RawAdjust.h"
#include "pipeline/chain/KernelRunner.h"

namespace {

using V = SRawModuleData;

struct RawRecord {
    std::string kernel;
    int width = 0, height = 0;
    uint16_t* image = nullptr;
    std::shared_ptr<MP_Params> params;
    int step = 0;
    float offset = 0, span = 0;
    int panorama = 0;
};

// Records every call; `missing` kernels report themselves unavailable. `onRun` may change the
// image (to see what the pipeline does with a result).
class RecordingRunner : public IKernelRunner {
public:
    int32_t RunKernel(const char* name, int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t,
                      int32_t, MP_Params* p, int32_t step, float offset, float span, bool,
                      bool) override {
        RawRecord r;
        r.kernel = name;
        r.width = w;
        r.height = h;
        r.image = dst;
        r.params = std::make_shared<MP_Params>(*p);
        r.step = step;
        r.offset = offset;
        r.span = span;
        r.panorama = MP_UI_GetPanoramaMode();
        calls.push_back(r);
        EXPECT_EQ(src, dst);  // every call works in place
        if (onRun) onRun(name, w, h, dst);
        return 0;
    }
    bool IsAvailable(const char* name) const override { return !missing.count(name); }
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (const auto& c : calls) n.push_back(c.kernel);
        return n;
    }
    std::vector<RawRecord> calls;
    std::set<std::string> missing;
    std::function<void(const char*, int, int, uint16_t*)> onRun;
};

struct RawFixture {
    SeriesFakes fakes;
    RecordingRunner runner;
    CExposureSeries s;
    RawFixture() {
        RawAdjustServices::SetRunner(&runner);
        s.m_iWidth = 8;
        s.m_iHeight = 6;
    }
    ~RawFixture() {
        RawAdjustServices::SetRunner(nullptr);
        RawAdjustServices::SetPainter(nullptr);
    }
    // Develops an 8 x 6 picture (full size: s = 1) in place.
    std::vector<uint16_t> Run(const V& v, uint16_t fill = 30000) {
        std::vector<uint16_t> image(8 * 6 * 3, fill);
        s.CalcRAWAdjustOnBuffer(v, 8, 6, image.data(), image.data(), -1, 0.0f, 1.0f, 1.0f);
        return image;
    }
};

V With(std::initializer_list<std::pair<int, float>> changes) {
    V v = V::Neutral();
    for (auto [e, x] : changes) v.Set(e, x);
    return v;
}

void ExpectLayerAndCleared(const MP_Params& p, int layerRow, float opacity = 100.0f) {
    EXPECT_FLOAT_EQ(p.p[layerRow][0], 0.0f);
    EXPECT_FLOAT_EQ(p.p[layerRow][1], opacity);
    for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i) ASSERT_EQ(p.p[layerRow + 1][i], 0.0f) << i;
}

}  // namespace

TEST(RawAdjust, NeutralSetRunsNothingAndCopies) {
    RawFixture f;
    std::vector<uint16_t> src(8 * 6 * 3), dst(8 * 6 * 3, 7);
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(i * 997);
    MP_UI_SetGlobalCalculationProgress(0.3f);
    f.s.CalcRAWAdjustOnBuffer(V::Neutral(), 8, 6, src.data(), dst.data(), -1, 0, 1, 1);
    EXPECT_TRUE(f.runner.calls.empty());
    EXPECT_EQ(dst, src);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);
    // The luminance weights are pushed at the start, before clarity and before sharpening.
    EXPECT_EQ(f.fakes.window.luminancePushes, 3);

    // Null buffers: the progress is only reset, not forced to 1.
    MP_UI_SetGlobalCalculationProgress(0.3f);
    f.s.CalcRAWAdjustOnBuffer(V::Neutral(), 8, 6, nullptr, dst.data(), -1, 0, 1, 1);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.0f);
}

// One changed value per row: the calls that run and the fields they set.
TEST(RawAdjust, TriggersAndFields) {
    struct Case {
        const char* name;
        V values;
        std::vector<std::string> kernels;
        std::function<void(const std::vector<RawRecord>&)> check;
    };
    const std::vector<Case> cases = {
        {"equal white balance", With({{V::eWHITEBALANCE_RED, 0.7f}, {V::eWHITEBALANCE_GREEN, 0.7f},
                                      {V::eWHITEBALANCE_BLUE, 0.7f}}),
         {}, nullptr},
        {"cyan filter", With({{V::eCOLORFILTER_CYAN, 0.8f}}), {"MP_calcPixelColorFilter"},
         [](const std::vector<RawRecord>& c) {
             EXPECT_FLOAT_EQ(c[0].params->p[0][0], 0.5f);
             EXPECT_NEAR(c[0].params->p[1][0], 0.48f, 1e-6);
             EXPECT_FLOAT_EQ(c[0].params->p[2][0], 0.0f);
             ExpectLayerAndCleared(*c[0].params, 3);
         }},
        {"white point 1, black point 0", With({{V::eEXPOSE_WHITEPOINT, 1.0f}, {V::eEXPOSE_BLACKPOINT, 0.0f}}),
         {}, nullptr},
        {"white point 0.99", With({{V::eEXPOSE_WHITEPOINT, 0.99f}}), {"MP_calcPixelmanualbwpoint"},
         [](const std::vector<RawRecord>& c) {
             EXPECT_FLOAT_EQ(c[0].params->p[0][0], 0.0f);
             EXPECT_FLOAT_EQ(c[0].params->p[1][0], 0.99f);
         }},
        // Clarity above 0.25 is passed as it stands; S = M = L = 0.5 give the curve values
        // 0.5, 0.625, 0.625, 0.625, 0.625, 0.5 at 0, 0.2, ..., 1.
        {"clarity 0.4", With({{V::eDETAIL_CLARITY, 0.4f}}), {"MP_calcPixelLocalContrast"},
         [](const std::vector<RawRecord>& c) {
             const MP_Params& p = *c[0].params;
             EXPECT_FLOAT_EQ(p.p[0][0], 1.0f);
             EXPECT_FLOAT_EQ(p.p[1][0], 0.4f);
             const float values[6] = {0.5f, 0.625f, 0.625f, 0.625f, 0.625f, 0.5f};
             for (int i = 0; i < 6; ++i) {
                 EXPECT_NEAR(p.p[2][2 * i], 0.2 * i, 1e-6);
                 EXPECT_FLOAT_EQ(p.p[2][2 * i + 1], values[i]);
             }
         }},
        // d = 0.5: 0.5^1.5 x 0.35 + 0.5 = 0.6237437.
        {"vignette 0.75", With({{V::eDISTORTION_VIGNETTE, 0.75f}}), {"MP_calcPixelVignette"},
         [](const std::vector<RawRecord>& c) {
             const MP_Params& p = *c[0].params;
             EXPECT_NEAR(p.p[0][0], 0.6237437, 1e-5);
             EXPECT_FLOAT_EQ(p.p[4][3], 1.0f);
             ExpectLayerAndCleared(p, 5);
         }},
        // Smoothing 1: 0.25 - 0.1875 = 0.0625, twice.
        {"smoothing", With({{V::eDENOISE_SMOOTH, 1.0f}}),
         {"MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast"},
         [](const std::vector<RawRecord>& c) {
             for (const auto& r : c) EXPECT_NEAR(r.params->p[1][0], 0.0625, 1e-6);
         }},
        // Fractal grain 0.5: grain 0.05 / 0.94, intensity 0.3, contrast 0.425, grain 0.05 / 0.005.
        {"fractal grain", With({{V::eFX_FRACTALGRAIN, 0.5f}}),
         {"MP_calcPixelFractalGrain", "MP_calcPixelColorIntensity", "MP_calcPixelBasicTools",
          "MP_calcPixelFractalGrain"},
         [](const std::vector<RawRecord>& c) {
             EXPECT_NEAR(c[0].params->p[1][0], 0.94, 1e-6);
             EXPECT_NEAR(c[0].params->p[2][0], 0.75, 1e-6);
             EXPECT_NEAR(c[1].params->p[0][0], 0.3, 1e-6);
             EXPECT_NEAR(c[2].params->p[1][0], 0.425, 1e-6);
             EXPECT_NEAR(c[3].params->p[1][0], 0.005, 1e-6);
         }},
        {"left graduated filter", With({{V::eFX_ND_LEFT, 0.2f}}), {"MP_calcPixelTiltGamma"},
         [](const std::vector<RawRecord>& c) {
             const MP_Params& p = *c[0].params;
             EXPECT_FLOAT_EQ(p.p[0][0], 0.2f);
             EXPECT_FLOAT_EQ(p.p[2][0], 1.0f);
             EXPECT_FLOAT_EQ(p.p[2][1], 0.25f);
             EXPECT_FLOAT_EQ(p.p[2][2], 1.0f);
             EXPECT_FLOAT_EQ(p.p[2][3], 0.75f);
         }},
        // Eight values each: the last one alone starts the call and lands in row 7.
        {"black and white correction", With({{V::eCOLORBALANCE_BLACK_YB, 0.6f}}), {"MP_calcPixelBWcorrection"},
         [](const std::vector<RawRecord>& c) {
             const MP_Params& p = *c[0].params;
             for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(p.p[i][0], 0.5f) << i;
             EXPECT_FLOAT_EQ(p.p[7][0], 0.6f);
             ExpectLayerAndCleared(p, 8);
         }},
        {"palette", With({{V::ePALETTE_MAGENTA, 0.3f}, {V::ePALETTE_RED, 0.7f}}), {"MP_calcPixelColorPalette"},
         [](const std::vector<RawRecord>& c) {
             const MP_Params& p = *c[0].params;
             EXPECT_FLOAT_EQ(p.p[0][0], 0.7f);
             for (int i = 1; i < 7; ++i) EXPECT_FLOAT_EQ(p.p[i][0], 0.5f) << i;
             EXPECT_FLOAT_EQ(p.p[7][0], 0.3f);
             ExpectLayerAndCleared(p, 8);
         }},
        {"palette at 0.5005", With({{V::ePALETTE_MAGENTA, 0.5005f}}), {}, nullptr},
        {"polarising filter", With({{V::eFX_POLFILTER, 0.4f}}), {"MP_calcPixelPolfilter"},
         [](const std::vector<RawRecord>& c) { ExpectLayerAndCleared(*c[0].params, 3, 40.0f); }},
        {"sharpen", With({{V::eDENOISE_SHARPEN, 0.6f}, {V::eDENOISE_QUALITY, 1.0f}}),
         {"MP_calcPixelHDLumSharpen"},
         [](const std::vector<RawRecord>& c) {
             EXPECT_FLOAT_EQ(c[0].params->p[0][0], 0.6f);
             EXPECT_FLOAT_EQ(c[0].params->p[1][0], 1.0f);  // min(q + 0.001, 1)
         }},
        {"geometry", With({{V::eDISTORTION_ZOOM, 0.7f}, {V::eDISTORTION_TRAPEZH, 0.2f}}),
         {"MP_calcPixelRAWGeometry"},
         [](const std::vector<RawRecord>& c) {
             const MP_Params& p = *c[0].params;
             EXPECT_NEAR(p.p[4][0], 0.2, 1e-6);
             EXPECT_NEAR(p.p[9][0], 0.8, 1e-6);
             EXPECT_FLOAT_EQ(p.p[7][0], 0.5f);
             EXPECT_FLOAT_EQ(p.p[8][0], 0.0f);
         }},
    };
    for (const Case& c : cases) {
        RawFixture f;
        f.Run(c.values);
        EXPECT_EQ(f.runner.Names(), c.kernels) << c.name;
        if (c.check && f.runner.Names() == c.kernels) c.check(f.runner.calls);
    }
}

// Noise 0.5 at quality 0 and s = 1: two passes with 0.5^1.2 and a third of it, qualities 0.001
// and 0.0005; spans 0.75 and 0.25 of (0.1 x 995.8) / total, total = 0.001 + 99.58.
TEST(RawAdjust, LuminanceNoiseSpansAndStrengths) {
    RawFixture f;
    f.Run(With({{V::eDENOISE_NOISE, 0.5f}, {V::eDENOISE_QUALITY, 0.0f}}));
    ASSERT_EQ(f.runner.Names(), (std::vector<std::string>{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD"}));
    const double strength = std::pow(0.5, 1.2), W = 0.1 * 995.8, total = 0.001 + W;
    const auto& a = f.runner.calls[0];
    const auto& b = f.runner.calls[1];
    EXPECT_NEAR(a.params->p[0][0], strength, 1e-5);
    EXPECT_NEAR(b.params->p[0][0], strength * 0.33333, 1e-5);
    EXPECT_NEAR(a.params->p[1][0], 0.001, 1e-7);
    EXPECT_NEAR(b.params->p[1][0], 0.0005, 1e-7);
    EXPECT_NEAR(a.span, 0.75 * W / total, 1e-5);
    EXPECT_NEAR(b.span, 0.25 * W / total, 1e-5);
    EXPECT_NEAR(a.offset, 0.0, 1e-7);
    EXPECT_NEAR(b.offset, 0.75 * W / total, 1e-5);
    EXPECT_EQ(a.step, -1);
    // A preview (s = 0.5 for half the series' longer side) scales the strength by sqrt(s).
    RawFixture g;
    g.s.m_iWidth = 16;
    g.s.m_iHeight = 12;
    g.Run(With({{V::eDENOISE_NOISE, 0.5f}}));
    ASSERT_FALSE(g.runner.calls.empty());
    EXPECT_NEAR(g.runner.calls[0].params->p[0][0], std::sqrt(0.5) * strength, 1e-5);
    EXPECT_NEAR(g.runner.calls[0].params->previewscalingfactor, 0.5, 1e-6);
}

// Fields a call does not set keep what earlier calls wrote: the white balance alone finds
// zeros in p[0][0] and in row 1 beyond its layer fields; after the colour temperature it finds
// the temperature in p[0][0] and the temperature's flat curve (position 0.2 at p[1][2]).
TEST(RawAdjust, FieldsCarryFromEarlierCalls) {
    RawFixture alone;
    alone.Run(With({{V::eWHITEBALANCE_RED, 0.6f}}));
    ASSERT_EQ(alone.runner.Names(), std::vector<std::string>{"MP_calcPixelWhitebalance"});
    const MP_Params& a = *alone.runner.calls[0].params;
    EXPECT_FLOAT_EQ(a.p[0][0], 0.0f);
    EXPECT_FLOAT_EQ(a.p[0][2], 0.6f);
    EXPECT_FLOAT_EQ(a.p[0][3], 0.5f);
    EXPECT_FLOAT_EQ(a.p[1][2], 0.0f);

    RawFixture after;
    after.Run(With({{V::eWHITEBALANCE_RED, 0.6f}, {V::eWHITEBALANCE_TEMPERATURE, 0.7f}}));
    ASSERT_EQ(after.runner.Names(),
              (std::vector<std::string>{"MP_calcPixelColorTemperature", "MP_calcPixelWhitebalance"}));
    const MP_Params& b = *after.runner.calls[1].params;
    EXPECT_FLOAT_EQ(b.p[0][0], 0.7f);
    EXPECT_FLOAT_EQ(b.p[1][0], 0.0f);    // overwritten by the layer row
    EXPECT_FLOAT_EQ(b.p[1][1], 100.0f);
    EXPECT_FLOAT_EQ(b.p[1][2], 0.2f);    // second curve position of call 9's flat curve
    EXPECT_FLOAT_EQ(b.p[1][3], 1.0f);
}

// Brilliance 0.25: k = 0.5 x 16384 = 8192, so the result is (copy + result) / 2 rounded down.
// p[0][0] = 0.25 x m^1.5 with m the mean luminance of the uniform grey before the call.
TEST(RawAdjust, BrillianceBlendsHalfWay) {
    RawFixture f;
    f.runner.onRun = [](const char*, int w, int h, uint16_t* img) {
        for (int i = 0; i < w * h * 3; ++i) img[i] = 10001;
    };
    const std::vector<uint16_t> out = f.Run(With({{V::eEXPOSE_BRILLIANCE, 0.25f}}), 30000);
    ASSERT_EQ(f.runner.Names(), std::vector<std::string>{"MP_calcPixelWeighedBW"});
    for (uint16_t x : out) ASSERT_EQ(x, (30000 * 8192 + 10001 * 8192) >> 14);
    const double m = 30000.0 / 65535.0;
    EXPECT_NEAR(f.runner.calls[0].params->p[0][0], 0.25 * std::pow(m, 1.5), 0.01);
}

TEST(RawAdjust, PanoramaModeDuringRunAndRestored) {
    RawFixture f;
    MP_UI_SetPanoramaMode(0);
    V v = With({{V::eFX_FOG, 0.3f}, {V::eFX_AURA, 0.3f}});
    v.SetFlag(V::ePANORAMA_MODE, true);
    f.Run(v);
    ASSERT_EQ(f.runner.calls.size(), 2u);
    for (const auto& c : f.runner.calls) EXPECT_EQ(c.panorama, 1);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
}

TEST(RawAdjust, UnbuiltKernelIsSkippedWithWarning) {
    RawFixture f;
    f.runner.missing = {"MP_calcPixelReduceFog"};
    f.Run(With({{V::eFX_FOG, 0.3f}, {V::eFX_AURA, 0.3f}}));
    EXPECT_EQ(f.runner.Names(), std::vector<std::string>{"MP_calcPixelGaussAura"});
    bool named = false;
    for (const QString& t : f.fakes.progress.Texts()) named |= t.contains("MP_calcPixelReduceFog");
    EXPECT_TRUE(named);
}

// Out-of-range and NaN sliders: NaN stands for the neutral setting, the rest is clamped to 0..1.
TEST(RawAdjust, BadSliderValuesAreCheckedBeforeUse) {
    for (float bad : {-1.0f, 10.0f, NAN}) {
        RawFixture f;
        V v = V::Neutral();
        for (int e = 0; e < V::eFLOAT_COUNT; ++e) v.Set(e, bad);
        f.Run(v);
        for (const auto& c : f.runner.calls) {
            for (int r = 0; r < MP_MAX_PARAMETER; ++r)
                for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
                    ASSERT_TRUE(std::isfinite(c.params->p[r][i])) << c.kernel << " " << bad;
            EXPECT_TRUE(std::isfinite(c.offset) && std::isfinite(c.span));
        }
        if (std::isnan(bad)) EXPECT_TRUE(f.runner.calls.empty());
    }
}

TEST(RawAdjust, GeometryTest) {
    struct Case {
        int value;
        float x;
        bool active;
    };
    const Case cases[] = {
        {V::eDISTORTION_ROTATE, 0.50005f, false}, {V::eDISTORTION_ROTATE, 0.5002f, true},
        {V::eDISTORTION_LENS, 0.5002f, true},     {V::eDISTORTION_ZOOM, 0.5005f, false},
        {V::eDISTORTION_ZOOM, 0.502f, true},      {V::eDISTORTION_SCROLLV, 0.49f, true},
        {V::eDISTORTION_VIGNETTE, 0.9f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CExposureSeries::IsRAWGeometryActive(With({{c.value, c.x}})), c.active)
            << V::GetValueName(c.value).toStdString() << " " << c.x;
    V autofit = V::Neutral();
    autofit.SetFlag(V::eDISTORTION_AUTOFIT, true);
    EXPECT_FALSE(CExposureSeries::IsRAWGeometryActive(autofit));
}

namespace {
class FakePainter : public IRawPainterMasks {
public:
    bool GetPainterData(SSePa_EffectData& copy) override {
        copy = data;
        return present;
    }
    SSePa_EffectData data{};
    bool present = true;
};
}  // namespace

// A grey16 mask travels as a grey RGB48 picture and comes back from the red channel. The fake
// geometry writes value + 1 into red and 0 into green and blue, so a wrong channel shows.
TEST(RawAdjust, PainterMasksRoundTripAndProgress) {
    RawFixture f;
    FakePainter painter;
    RawAdjustServices::SetPainter(&painter);
    const int w = 5, h = 4;
    std::vector<uint16_t> mask(size_t(w * h)), comMask(size_t(w * h), 9), comImage(size_t(w * h * 3), 100);
    for (int i = 0; i < w * h; ++i) mask[size_t(i)] = uint16_t(i * 1000);
    painter.data.iMaskWidth = w;
    painter.data.iMaskHeight = h;
    painter.data.apStdMask[3] = mask.data();
    painter.data.apComMask[1] = comMask.data();
    painter.data.apComImage[1] = comImage.data();
    bool grey = true;
    f.runner.onRun = [&](const char*, int ww, int hh, uint16_t* img) {
        for (int i = 0; i < ww * hh; ++i) {
            grey &= img[3 * i] == img[3 * i + 1] && img[3 * i] == img[3 * i + 2];
            img[3 * i] = uint16_t(img[3 * i] + 1);
            img[3 * i + 1] = img[3 * i + 2] = 0;
        }
    };
    f.s.CalcRAWAdjustSelectivePainterMasks(With({{V::eDISTORTION_ROTATE, 0.6f}}));
    EXPECT_TRUE(grey);
    ASSERT_EQ(f.runner.calls.size(), 3u);  // standard mask 3, composite mask 1, composite image 1
    for (const auto& c : f.runner.calls) {
        EXPECT_EQ(c.kernel, "MP_calcPixelRAWGeometry");
        EXPECT_NEAR(c.params->p[3][0], 0.6, 1e-6);
    }
    for (int i = 0; i < w * h; ++i) ASSERT_EQ(mask[size_t(i)], uint16_t(i * 1000 + 1));
    for (int i = 0; i < w * h; ++i) ASSERT_EQ(comMask[size_t(i)], 10);
    EXPECT_EQ(comImage[0], 101);  // the composite image in place: red + 1
    EXPECT_EQ(comImage[1], 0);

    // 15 + 4 steps from 0.7 to 0.9, then 0.9 once more.
    const std::vector<float> p = f.fakes.progress.Fractions();
    ASSERT_EQ(p.size(), 20u);
    EXPECT_NEAR(p[0], 0.7 + 0.2 / 31, 1e-6);
    EXPECT_NEAR(p[14], 0.7 + 0.2 * 15 / 31, 1e-6);
    EXPECT_NEAR(p[15], 0.7 + 0.2 * 15 / 31 + 0.25 * 0.2 * 16 / 31, 1e-6);
    EXPECT_NEAR(p[18], 0.9, 1e-6);
    EXPECT_NEAR(p[19], 0.9, 1e-6);

    // Neutral geometry: nothing is transformed and nothing posted.
    RawFixture g;
    RawAdjustServices::SetPainter(&painter);
    g.s.CalcRAWAdjustSelectivePainterMasks(With({{V::eDISTORTION_VIGNETTE, 0.9f}}));
    EXPECT_TRUE(g.runner.calls.empty());
    EXPECT_TRUE(g.fakes.progress.Fractions().empty());
}

// A master and a dark frame: only the master is developed (n = 1); with geometry values the
// dark frame gets the geometry call too so that it stays in register.
TEST(RawAdjust, SeriesDevelopsPicturesNotCorrectionFrames) {
    for (bool geometry : {false, true}) {
        RawFixture f;
        FakePainter painter;
        painter.present = false;
        RawAdjustServices::SetPainter(&painter);
        CExposure* master = MakePicture(8, 6, 4, 3, 0.5f, 1);
        CExposure* dark = MakePicture(8, 6, 4, 3, 0.01f, 2);
        f.s.InsertExposure(master);
        f.s.InsertExposure(dark);
        dark->m_bDark = true;
        V v = With({{V::eFX_FOG, 0.3f}});
        if (geometry) v.Set(V::eDISTORTION_ROTATE, 0.6f);
        f.s.CalcRAWAdjust(v);
        std::vector<std::string> masterCalls, darkCalls;
        for (const auto& c : f.runner.calls)
            (c.image == master->m_pImage ? masterCalls : darkCalls).push_back(c.kernel);
        if (geometry) {
            EXPECT_EQ(masterCalls, (std::vector<std::string>{"MP_calcPixelRAWGeometry", "MP_calcPixelReduceFog"}));
            EXPECT_EQ(darkCalls, std::vector<std::string>{"MP_calcPixelRAWGeometry"});
        } else {
            EXPECT_EQ(masterCalls, std::vector<std::string>{"MP_calcPixelReduceFog"});
            EXPECT_TRUE(darkCalls.empty());
        }
        bool titled = false;
        for (const auto& e : f.fakes.progress.events)
            titled |= e.kind == "title" && e.text.endsWith(" 1/1");
        EXPECT_TRUE(titled);
        // The master's share ends at 1.0 without geometry, at 0.7 with it (the masks follow).
        const std::vector<float> p = f.fakes.progress.Fractions();
        ASSERT_FALSE(p.empty());
        EXPECT_NEAR(p.back(), geometry ? 0.7f : 1.0f, 1e-6);
    }
}

// When the masks' work buffer cannot be had, nothing is developed and the user is told.
TEST(RawAdjust, MaskBufferShortageAbandonsDevelopment) {
    RawFixture f;
    FakePainter painter;
    painter.data.iMaskWidth = INT_MAX;
    painter.data.iMaskHeight = INT_MAX;
    RawAdjustServices::SetPainter(&painter);
    CExposure* master = MakePicture(8, 6, 4, 3, 0.5f, 1);
    f.s.InsertExposure(master);
    f.s.CalcRAWAdjust(With({{V::eDISTORTION_ROTATE, 0.6f}, {V::eFX_FOG, 0.3f}}));
    EXPECT_TRUE(f.runner.calls.empty());
    EXPECT_FALSE(f.fakes.window.criticalText.isEmpty());
}

// The built kernels end to end on a small photograph-like picture (smooth gradients, an edge
// and noise): every value at 0, 1, -1, 10 and NaN, and a denoise and sharpen set, run clean
// and keep the picture's size and a sound result.
TEST(RawAdjust, BuiltKernelsRunEndToEnd) {
    SeriesFakes fakes;
    CExposureSeries s;
    const int w = 48, h = 32;
    s.m_iWidth = w;
    s.m_iHeight = h;
    std::vector<uint16_t> picture(size_t(w * h * 3));
    uint32_t seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1664525u + 1013904223u;
                const int base = (x < w / 2 ? 12000 : 40000) + y * 300 + c * 2000;
                picture[size_t((y * w + x) * 3 + c)] = uint16_t(base + int(seed >> 22) - 512);
            }
    std::vector<V> sets;
    for (float x : {0.0f, 1.0f, -1.0f, 10.0f, NAN}) {
        V v = V::Neutral();
        for (int e = 0; e < V::eFLOAT_COUNT; ++e) v.Set(e, x);
        sets.push_back(v);
    }
    sets.push_back(With({{V::eDENOISE_NOISE, 0.6f}, {V::eDENOISE_QUALITY, 0.0f},
                         {V::eDENOISE_COLOR, 0.5f}, {V::eDENOISE_SHARPEN, 0.5f}}));
    for (const V& v : sets) {
        std::vector<uint16_t> out(picture.size(), 0);
        s.CalcRAWAdjustOnBuffer(v, w, h, picture.data(), out.data(), -1, 0, 1, 1);
        EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);
    }
    // Denoise and sharpen really change the picture, and the noise falls.
    std::vector<uint16_t> out(picture.size());
    s.CalcRAWAdjustOnBuffer(With({{V::eDENOISE_NOISE, 0.8f}, {V::eDENOISE_QUALITY, 0.0f}}), w, h,
                            picture.data(), out.data(), -1, 0, 1, 1);
    auto roughness = [&](const std::vector<uint16_t>& img) {
        double sum = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 1; x < w / 2 - 1; ++x)
                sum += std::abs(int(img[size_t((y * w + x) * 3)]) - int(img[size_t((y * w + x - 1) * 3)]));
        return sum;
    };
    EXPECT_NE(out, picture);
    EXPECT_LT(roughness(out), roughness(picture));
}
