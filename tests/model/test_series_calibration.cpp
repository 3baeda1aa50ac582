// The series' default merge engine runs the real dark-frame calibration: a hot pixel marked by
// the dark frame is replaced from its neighbours in the result.
#include <gtest/gtest.h>

#include <map>

#include "SeriesTestUtil.h"

namespace {

constexpr int W = 16, H = 12, PW = 8, PH = 6;

// The real calibrations, with the estimates that choose master and dark frame scripted.
class EstimatesOnly : public CDefaultSeriesMergeEngine {
public:
    float EstimateGamma(int, int, const uint16_t* image) override {
        auto it = gamma.find(image);
        return it == gamma.end() ? 0.5f : it->second;
    }
    float EstimateContrast(int, int, const uint16_t* image, float) override {
        auto it = contrast.find(image);
        return it == contrast.end() ? 0.0f : it->second;
    }
    std::map<const uint16_t*, float> gamma, contrast;
};

// darkActive: the dock's switch; record: the job's own record, which the merge takes instead.
uint16_t ResultAtHotPixel(bool darkActive, const SCorrectionFrameSettings* record = nullptr) {
    SeriesFakes fakes;
    EstimatesOnly engine;
    SeriesServices::SetMergeEngine(&engine);
    CExposureSeries s;
    CExposure* pic[3];
    const float lum[] = {0.1f, 0.3f, 0.7f};
    for (int i = 0; i < 3; ++i) {
        pic[i] = MakePicture(W, H, PW, PH, lum[i], uint16_t(i + 1));
        s.InsertExposure(pic[i]);
    }
    for (int i = 0; i < W * H * 3; ++i) {
        pic[0]->m_pImage[i] = 0;       // dark frame: black ...
        pic[1]->m_pImage[i] = 2000;    // master: dark flat grey ...
    }
    const int hot = (6 * W + 8) * 3;
    for (int c = 0; c < 3; ++c) {
        pic[0]->m_pImage[hot + c] = 60000;  // ... with one hot pixel
        pic[1]->m_pImage[hot + c] = 30000;  // ... which shows in the master too
    }
    engine.gamma[pic[0]->m_pImage] = 0.01f;
    engine.contrast[pic[1]->m_pImage] = 3.0f;
    s.UpdateMaster();
    fakes.dock.frames.darkActive = darkActive;
    EXPECT_TRUE(s.CalcMerge(true, record));
    EXPECT_EQ(s.GetDarkExposure(), pic[0]);
    const uint16_t v = s.m_pImage ? s.m_pImage[hot] : 0;
    SeriesServices::SetMergeEngine(nullptr);
    return v;
}

}  // namespace

TEST(SeriesCalibration, DarkFrameReplacesHotPixelInResult) {
    EXPECT_EQ(ResultAtHotPixel(false), 30000);
    // With the dark frame the hot pixel is blended towards its clean neighbours' mean (2000) by
    // its own luminance l = 30000 / 4 (of 16384): (30000 l + 2000 (16384 - l)) / 16384 = 14818
    // (tolerance 60 for the integer luminance weights).
    const double l = 30000.0 / 4.0;
    EXPECT_NEAR(ResultAtHotPixel(true), (30000.0 * l + 2000.0 * (16384.0 - l)) / 16384.0, 60.0);
}

// A merge job's own record of the correction frames holds over the dock's switch.
TEST(SeriesCalibration, TheJobsRecordHoldsOverTheDock) {
    SCorrectionFrameSettings on, off;
    on.darkActive = true;
    const double l = 30000.0 / 4.0;
    EXPECT_NEAR(ResultAtHotPixel(false, &on), (30000.0 * l + 2000.0 * (16384.0 - l)) / 16384.0, 60.0);
    EXPECT_EQ(ResultAtHotPixel(true, &off), 30000);
}
