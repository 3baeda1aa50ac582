// Series adjustments: exposure optimisation targets, de-ghost blur radius, the turns and the
// crop of the whole series.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <mutex>

#include "SeriesTestUtil.h"
#include "engine/core/EngineState.h"
#include "model/SeriesAlign.h"

namespace {

// Records the current and target brightness for each image buffer and returns 0 without touching
// any pixels. The mutex guards the map against calls from several threads, and a second call for
// the same buffer overwrites the first.
class RecordingMatch : public CDefaultSeriesAlignEngine {
public:
    int MatchBrightness(int, int, int, int, float current, float target, uint16_t* image,
                        uint16_t*) override {
        std::lock_guard<std::mutex> lock(m);
        calls[image] = {current, target};
        return 0;
    }
    std::mutex m;
    std::map<const uint16_t*, std::pair<float, float>> calls;
};

// Installs the recording engine for the fixture's lifetime and removes it in the destructor. Each
// preview is filled with one grey level, so 0.40 becomes 26214 in every sample.
struct LatitudeFixture {
    SeriesFakes fakes;
    RecordingMatch engine;
    CExposureSeries s;
    std::vector<CExposure*> pic;
    explicit LatitudeFixture(std::vector<double> greys) {
        SeriesAlignServices::SetEngine(&engine);
        for (size_t i = 0; i < greys.size(); ++i) {
            CExposure* e = MakePicture(16, 12, 8, 6, float(greys[i]), uint16_t(i));
            for (int k = 0; k < 8 * 6 * 3; ++k) e->m_pPreviewImage[k] = uint16_t(greys[i] * 65535.0);
            s.InsertExposure(e);
            pic.push_back(e);
        }
    }
    ~LatitudeFixture() { SeriesAlignServices::SetEngine(nullptr); }
};

}  // namespace

// The three targets are looked up by each picture's full image buffer, taken in the series order,
// which is ascending luminance.
TEST(SeriesAdjust, OptimizeLatitudeSpreadsNarrowSeries) {
    LatitudeFixture f({0.40, 0.45, 0.48});
    MP_UI_SetLogOutput(0);
    f.s.OptimizeLatitude();
    EXPECT_EQ(MP_UI_GetLogOutput(), 0);  // the log switch is restored, not forced on
    ASSERT_EQ(f.engine.calls.size(), 3u);
    // lo = 0.40^(5/3), hi = 0.48^0.6, middle lo + (hi - lo) * 0.5^1.7 (tolerance 0.005 for
    // the mid-tone measurement of a uniform grey).
    const double lo = std::pow(0.40, 5.0 / 3.0), hi = std::pow(0.48, 0.6);
    const double expect[3] = {lo, lo + (hi - lo) * std::pow(0.5, 1.7), hi};
    EXPECT_NEAR(expect[0], 0.217, 0.001);
    EXPECT_NEAR(expect[1], 0.348, 0.001);
    EXPECT_NEAR(expect[2], 0.644, 0.001);
    for (int i = 0; i < 3; ++i) {
        auto it = f.engine.calls.find(f.s.Exposures()[size_t(i)]->m_pImage);
        ASSERT_NE(it, f.engine.calls.end());
        EXPECT_NEAR(it->second.second, expect[i], 0.005) << i;
    }
}

// With only two pictures, OptimizeLatitude never calls MatchBrightness.
TEST(SeriesAdjust, OptimizeLatitudeLeavesTwoPicturesAlone) {
    LatitudeFixture f({0.2, 0.7});
    f.s.OptimizeLatitude();
    EXPECT_TRUE(f.engine.calls.empty());
}

// Only the longer side counts, so 4000 x 6000 matches 6000 x 4000. Strength 0 gives 0.24 x 6000 -
// 1 = 1439 and strength 1 gives 0.0096 x 6000 - 1 = 56.6.
TEST(SeriesAdjust, DeGhostBlurRadius) {
    EXPECT_NEAR(CExposureSeries::DeGhostBlurRadius(6000, 4000, 0.5f), 747.8, 0.01);
    EXPECT_NEAR(CExposureSeries::DeGhostBlurRadius(4000, 6000, 0.0f), 0.24 * 6000 - 1, 0.01);
    EXPECT_NEAR(CExposureSeries::DeGhostBlurRadius(6000, 4000, 1.0f), 0.0096 * 6000 - 1, 0.01);
    // Out-of-range and NaN strengths are clamped to 0..1.
    EXPECT_NEAR(CExposureSeries::DeGhostBlurRadius(6000, 4000, NAN), 0.24 * 6000 - 1, 0.01);
    EXPECT_NEAR(CExposureSeries::DeGhostBlurRadius(6000, 4000, 10.0f), 0.0096 * 6000 - 1, 0.01);
}

// A turn swaps the width and height of the series, its preview and its pictures; a turn back to
// the right restores 6 x 4.
TEST(SeriesAdjust, TurnsSwapTheSeriesSize) {
    SeriesFakes fakes;
    CExposureSeries s;
    CExposure* e = MakePicture(6, 4, 3, 2, 0.5f, 1);
    s.InsertExposure(e);
    const uint16_t corner = e->m_pImage[(0 * 6 + 5) * 3];  // top-right pixel
    s.RotateLeft();
    EXPECT_EQ(s.m_iWidth, 4);
    EXPECT_EQ(s.m_iHeight, 6);
    EXPECT_EQ(s.m_iPreviewWidth, 2);
    EXPECT_EQ(s.m_iPreviewHeight, 3);
    EXPECT_EQ(e->m_iWidth, 4);
    EXPECT_EQ(e->m_pImage[0], corner);  // turned left: the top-right corner comes to top-left
    s.RotateRight();
    EXPECT_EQ(s.m_iWidth, 6);
    EXPECT_EQ(s.m_iHeight, 4);
}

// The rectangle is rejected for a negative origin, for a right edge past the width (41 > 40) and
// for zero width (10 to 10), and a rejection leaves the size as it was. (5, 5, 25, 20) crops to 20
// x 15.
TEST(SeriesAdjust, ResizeChecksRectangle) {
    SeriesFakes fakes;
    CExposureSeries s;
    s.InsertExposure(MakePicture(40, 30, 20, 15, 0.5f, 1));
    EXPECT_FALSE(s.Resize(-1, 0, 10, 10, false));
    EXPECT_FALSE(s.Resize(0, 0, 41, 10, false));
    EXPECT_FALSE(s.Resize(10, 0, 10, 10, false));
    EXPECT_EQ(s.m_iWidth, 40);
    EXPECT_TRUE(s.Resize(5, 5, 25, 20, true));
    EXPECT_EQ(s.m_iWidth, 20);
    EXPECT_EQ(s.m_iHeight, 15);
    EXPECT_EQ(s.Exposures()[0]->m_iWidth, 20);
}

// Both the full-size map and the preview map end at zero; the preview is filled with 77 first so
// the clearing can be seen.
TEST(SeriesAdjust, ClearWeightMapsZeroesBothSizes) {
    SeriesFakes fakes;
    CExposureSeries s;
    CExposure* e = MakePicture(16, 12, 8, 6, 0.5f, 1);
    s.InsertExposure(e);
    for (int i = 0; i < 8 * 6; ++i) e->m_pWeightAdjustMapPreview[i] = 77;
    s.ClearWeightMaps();
    for (int i = 0; i < 16 * 12; ++i) ASSERT_EQ(e->m_pWeightAdjustMap[i], 0);
    for (int i = 0; i < 8 * 6; ++i) ASSERT_EQ(e->m_pWeightAdjustMapPreview[i], 0);
}
