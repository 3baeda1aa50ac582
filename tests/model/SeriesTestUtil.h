// Fakes of the windows the series reports to, a recording merge engine and small pictures.
#pragma once

#include <QString>

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "ModelTestUtil.h"
#include "engine/core/EngineState.h"
#include "model/Series.h"

// Holds the arguments of one CalibrateDarkFrame call. The dark frame is kept as a pointer, so
// tests compare it by identity.
struct DarkCall {
    int passes, width, height, radius, sigma;
    const uint16_t* dark;
};
struct FlatCall {
    int width, height;
    float strength;
    const uint16_t* flat;
};

// Estimates looked up by image pointer (gamma 0.5 and contrast 0 for an unknown image); the
// calibrations are recorded and leave the image alone.
class FakeMergeEngine : public ISeriesMergeEngine {
public:
    // The lookup is by buffer address, not by content, so the same pixels in another buffer get
    // the default.
    float EstimateGamma(int, int, const uint16_t* image) override {
        auto it = gamma.find(image);
        return it == gamma.end() ? 0.5f : it->second;
    }
    // The float argument is ignored; only the image pointer picks the answer.
    float EstimateContrast(int, int, const uint16_t* image, float) override {
        auto it = contrast.find(image);
        return it == contrast.end() ? 0.0f : it->second;
    }
    // Records the call and returns 0 without writing the image.
    int CalibrateDarkFrame(int passes, uint16_t*, const uint16_t* d, int w, int h, int radius,
                           int sigma) override {
        darks.push_back({passes, w, h, radius, sigma, d});
        return 0;
    }
    int CalibrateFlatFrame(uint16_t*, const uint16_t* f, int w, int h, float s) override {
        flats.push_back({w, h, s, f});
        return 0;
    }
    std::map<const uint16_t*, float> gamma, contrast;
    std::vector<DarkCall> darks;
    std::vector<FlatCall> flats;
};

// Each update or show call only counts up; figures keeps just the last noise figures shown.
class FakePostDock : public ISeriesPostProcessingDock {
public:
    SCorrectionFrameSettings CorrectionFrames() const override { return frames; }
    bool IsVisible() const override { return visible; }
    void UpdateDarkFlatButtons() override { ++buttonUpdates; }
    void UpdateDarkFlatLoadButton() override { ++loadButtonUpdates; }
    void ShowNoiseFigures(const SNoiseFigures& f) override {
        figures = f;
        ++shown;
    }
    SCorrectionFrameSettings frames;
    bool visible = true;
    int buttonUpdates = 0, loadButtonUpdates = 0, shown = 0;
    SNoiseFigures figures;
};

class FakeExposureDock : public ISeriesExposureDock {
public:
    int WeightingIndex() const override { return index; }
    int index = 0;
};

class FakeMainWindow : public ISeriesMainWindow {
public:
    // When series is set, the callback starts CalcMerge(true) from inside the running calculation
    // and stores its answer in reentered.
    void OnCalculationStarted() override {
        ++calculations;
        if (series) reentered = series->CalcMerge(true);
    }
    void RefreshCompareDock() override { ++compareRefreshes; }
    void ApplyLuminanceWeights() override { ++luminancePushes; }
    QString SourceApplication() const override { return source; }
    int SaveMode() const override { return saveMode; }
    // A repeated statistic name overwrites the earlier value.
    void AddStatistic(const QString& name, double value) override { stats[name] = value; }
    void ShowCriticalMessage(const QString& title, const QString& text) override {
        criticalTitle = title;
        criticalText = text;
    }
    int calculations = 0, compareRefreshes = 0, luminancePushes = 0;
    QString source;
    int saveMode = 8;
    std::map<QString, double> stats;
    QString criticalTitle, criticalText;
    CExposureSeries* series = nullptr;  // when set, a calculation tries to start another one
    bool reentered = false;
};

// Installs the model fakes and the series fakes for one test.
class SeriesFakes : public ModelFakes {
public:
    // The compression and realtime preview settings are saved here so the destructor can restore
    // them after a test changes them.
    SeriesFakes() {
        SeriesServices::SetMainWindow(&window);
        SeriesServices::SetPostProcessingDock(&dock);
        // The exposure dock is installed as null, so a test that needs exposureDock must pass it
        // to SetExposureDock itself.
        SeriesServices::SetExposureDock(nullptr);
        SeriesServices::SetMergeEngine(&engine);
        m_compression = MP_UI_GetDataCompression();
        m_realtime = MP_UI_GetRealtimePreview();
    }
    ~SeriesFakes() {
        SeriesServices::SetMainWindow(nullptr);
        SeriesServices::SetPostProcessingDock(nullptr);
        SeriesServices::SetExposureDock(nullptr);
        SeriesServices::SetMergeEngine(nullptr);
        MP_UI_SetDataCompression(m_compression);
        MP_UI_SetRealtimePreview(m_realtime);
    }
    // Copies the current options, changes only previewMode and writes them back, so the other
    // options stay as they were.
    void SetPreview(bool on) {
        SModelOptions o = settings.Options();
        o.previewMode = on;
        settings.SetOptions(o);
    }
    bool Preview() const { return settings.Options().previewMode; }
    FakeMainWindow window;
    FakePostDock dock;
    FakeExposureDock exposureDock;
    FakeMergeEngine engine;

private:
    int m_compression = 1, m_realtime = 0;
};

// A picture of w x h (preview pw x ph) filled with a pattern from seed, with the given average
// luminance recorded. Adjustment maps hold a pattern too.
inline CExposure* MakePicture(int w, int h, int pw, int ph, float luminance, uint16_t seed,
                              const QString& name = "IMG.jpg") {
    // The caller owns the returned exposure. If AllocateBuffers fails, it comes back with its
    // sizes set but no pattern, luminance or name.
    auto* e = new CExposure();
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = pw;
    e->m_iPreviewHeight = ph;
    if (!e->AllocateBuffers()) return e;
    // The multiplication and % bind before the addition, then the cast wraps. For seed 3, value 0
    // is 3 and value 1 is 3 + 35761 = 35764.
    for (size_t i = 0; i < size_t(w) * size_t(h) * 3; ++i)
        e->m_pImage[i] = uint16_t(seed + i * 2654435761u % 60000u);
    for (size_t i = 0; i < size_t(pw) * size_t(ph) * 3; ++i)
        e->m_pPreviewImage[i] = uint16_t(seed + 7 + i * 40503u % 60000u);
    // Adjustments range from -1000 to 1006 depending on seed. For seed 3, entry 0 is 0 - 1000 + 3
    // = -997.
    for (size_t i = 0; i < size_t(w) * size_t(h); ++i)
        e->m_pWeightAdjustMap[i] = int16_t(int(i % 2001) - 1000 + seed % 7);
    // The luminance is only recorded, not measured from the pattern.
    e->m_fAverageLuminance = luminance;
    e->m_sFileName = name;
    e->m_sFilePath = "/pictures/" + name;
    return e;
}
