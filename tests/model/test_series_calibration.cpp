// The series' default merge engine runs the real dark-frame calibration: a hot pixel marked by
// the dark frame is replaced from its neighbours in the result.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QTemporaryDir>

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

// What starts the merge: a merge of its own, or one the series starts by itself after removing
// a picture or adding a synthetic one.
enum class EStart { Merge, Remove, Synthetic };

// darkActive: the dock's switch; record: the job's own record, which the merge takes instead.
// Removal: a third picture (0.7) is removed; synthetic: a synthetic picture joins the dark frame
// and the master.
uint16_t ResultAtHotPixel(bool darkActive, const SCorrectionFrameSettings* record = nullptr,
                          EStart start = EStart::Merge) {
    SeriesFakes fakes;
    EstimatesOnly engine;
    SeriesServices::SetMergeEngine(&engine);
    CExposureSeries s;
    CExposure* pic[3];
    const float lum[] = {0.1f, 0.3f, 0.7f};
    for (int i = 0; i < 3; ++i) {
        pic[i] = MakePicture(W, H, PW, PH, lum[i], uint16_t(i + 1));
        if (start != EStart::Synthetic || i < 2) s.InsertExposure(pic[i]);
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
    switch (start) {
        case EStart::Merge: EXPECT_TRUE(s.CalcMerge(true, record)); break;
        case EStart::Remove:
            s.RemoveExposure(pic[2], true, false, record);
            EXPECT_EQ(s.Count(), 2);
            break;
        case EStart::Synthetic:
            delete pic[2];
            MP_UI_SetRealtimePreview(1);  // the series merges after the change by itself
            s.AddSyntheticExposure(nullptr, 0.5f, true, true, record);
            EXPECT_EQ(s.Count(), 3);
            break;
    }
    EXPECT_EQ(s.GetDarkExposure(), pic[0]);
    const uint16_t v = s.m_pImage ? s.m_pImage[hot] : 0;
    SeriesServices::SetMergeEngine(nullptr);
    return v;
}

// A dark frame and a master as 16-bit PNGs of LW x LH (the load takes pictures of at least
// 500.25 pixels a side as they are) with the hot pixel of above at (LX, LY); the estimates are
// scripted by the pictures' first sample, as the load makes the images.
constexpr int LW = 501, LH = 501, LX = 250, LY = 250;

class EstimatesByContent : public CDefaultSeriesMergeEngine {
public:
    float EstimateGamma(int, int, const uint16_t* image) override { return image[0] == 0 ? 0.01f : 0.5f; }
    float EstimateContrast(int, int, const uint16_t* image, float) override { return image[0] == 2000 ? 3.0f : 0.0f; }
};

bool WriteFrame(const QString& path, uint16_t ground, uint16_t hot) {
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, LW, LH);
    if (!b) return false;
    for (int y = 0; y < LH; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, LH - 1 - y));  // bottom up
        for (int x = 0; x < LW; ++x) {
            const WORD v = (x == LX && y == LY) ? hot : ground;
            row[x].red = row[x].green = row[x].blue = v;
        }
    }
    const bool ok = FreeImage_Save(FIF_PNG, b, path.toLocal8Bit().constData(), PNG_Z_BEST_SPEED) != 0;
    FreeImage_Unload(b);
    return ok;
}

// The merge that ends a load, with the dock's switch and the load job's record.
uint16_t LoadedResultAtHotPixel(bool darkActive, const SCorrectionFrameSettings* record) {
    QTemporaryDir dir;
    const QString dark = dir.filePath("D.png"), master = dir.filePath("M.png");
    EXPECT_TRUE(WriteFrame(dark, 0, 60000) && WriteFrame(master, 2000, 30000));
    SeriesFakes fakes;
    EstimatesByContent engine;
    SeriesServices::SetMergeEngine(&engine);
    fakes.dock.frames.darkActive = darkActive;
    CExposureSeries s;
    std::vector<SLoadItem> items(2);
    items[0].path = dark;
    items[1].path = master;
    s.LoadExposures(items, record);
    EXPECT_EQ(s.Count(), 2);
    EXPECT_EQ(s.m_iWidth, LW);
    const CExposure* d = s.GetDarkExposure();
    EXPECT_TRUE(d && d->GetFileName() == "D.png");
    const uint16_t v = s.m_pImage && s.m_iWidth == LW ? s.m_pImage[(size_t(LY) * LW + LX) * 3] : 0;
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

// The merges the series starts by itself inside another job (a load, a removed picture, an added
// synthetic picture) take that job's record over the dock's switch as well: dark on in the record
// gives the blended hot pixel (30000 l + 2000 (16384 - l)) / 16384 with l = 7500, 14818 (+-60),
// dark off in the record leaves it at 30000.
TEST(SeriesCalibration, MergesAfterAChangeTakeTheJobsRecord) {
    SCorrectionFrameSettings on, off;
    on.darkActive = true;
    const double l = 30000.0 / 4.0;
    const double blended = (30000.0 * l + 2000.0 * (16384.0 - l)) / 16384.0;
    for (EStart start : {EStart::Remove, EStart::Synthetic}) {
        SCOPED_TRACE(int(start));
        EXPECT_NEAR(ResultAtHotPixel(false, &on, start), blended, 60.0);
        EXPECT_EQ(ResultAtHotPixel(true, &off, start), 30000);
    }
    SCOPED_TRACE("load");
    EXPECT_NEAR(LoadedResultAtHotPixel(false, &on), blended, 60.0);
    EXPECT_EQ(LoadedResultAtHotPixel(true, &off), 30000);
}
