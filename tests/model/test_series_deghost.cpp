// Automatic de-ghosting of the series: which pictures are compared with which reference, which
// maps are blurred with which radius, and the map blur itself at its edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

#include "SeriesTestUtil.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "model/SeriesAlign.h"

namespace {

struct MaskCall {
    int pw, ph, w, h;
    const uint16_t* picture;
    const uint8_t* reference;
    int16_t* previewMap;
    int16_t* map;
    float strength;
};
struct BlurCall {
    int w, h;
    int16_t* map;
    float radius, passes;
};

// Records the de-ghost calls and answers each picture's mask job from a script (0 when not
// scripted); nothing is painted or blurred.
class RecordingDeGhost : public CDefaultSeriesAlignEngine {
public:
    void DeGhostReference(int w, int h, const uint16_t* picture, uint8_t* bitmap, bool local) override {
        referencePicture = picture;
        referenceBitmap = bitmap;
        referenceSize = {w, h};
        referenceLocal = local;
        mtbSizeDuringRun = MP_UI_GetAlignMTBSize();
    }
    int DeGhostMask(int pw, int ph, int w, int h, const uint16_t* picture, const uint8_t* ref,
                    int16_t* previewMap, int16_t* map, float strength) override {
        std::lock_guard<std::mutex> lock(m);
        masks.push_back({pw, ph, w, h, picture, ref, previewMap, map, strength});
        auto it = answer.find(picture);
        return it == answer.end() ? 0 : it->second;
    }
    int BlurMap(int w, int h, int16_t* map, const MP_Params& p) override {
        std::lock_guard<std::mutex> lock(m);
        blurs.push_back({w, h, map, p.p[0][0], p.p[1][0]});
        return 0;
    }
    std::mutex m;
    std::map<const uint16_t*, int> answer;
    std::vector<MaskCall> masks;
    std::vector<BlurCall> blurs;
    const uint16_t* referencePicture = nullptr;
    uint8_t* referenceBitmap = nullptr;
    std::pair<int, int> referenceSize;
    bool referenceLocal = false;
    int mtbSizeDuringRun = 0;
};

struct DeGhostFixture {
    SeriesFakes fakes;
    RecordingDeGhost engine;
    CExposureSeries s;
    std::vector<CExposure*> pic;
    explicit DeGhostFixture(int count) {
        SeriesAlignServices::SetEngine(&engine);
        for (int i = 0; i < count; ++i) {
            CExposure* e = MakePicture(60, 40, 30, 20, 0.3f + 0.2f * float(i), uint16_t(i));
            s.InsertExposure(e);
            pic.push_back(e);
        }
        for (CExposure* e : pic) e->m_bMaster = false;
    }
    ~DeGhostFixture() { SeriesAlignServices::SetEngine(nullptr); }
};

}  // namespace

TEST(SeriesDeGhost, MarksAgainstMasterAndBlursOnlyMarkedMaps) {
    DeGhostFixture f(3);
    f.pic[1]->m_bMaster = true;
    f.engine.answer[f.pic[0]->m_pPreviewImage] = 1;   // ghosts found
    f.engine.answer[f.pic[2]->m_pPreviewImage] = 0;   // none
    MP_UI_SetAlignMTBSize(6);
    f.s.AutoDeGhost(0.5f);

    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);  // restored
    EXPECT_EQ(f.engine.mtbSizeDuringRun, 4);
    EXPECT_EQ(f.engine.referencePicture, f.pic[1]->m_pPreviewImage);
    EXPECT_EQ(f.engine.referenceSize, std::make_pair(30, 20));
    EXPECT_FALSE(f.engine.referenceLocal);

    ASSERT_EQ(f.engine.masks.size(), 2u);  // every picture but the reference
    for (const MaskCall& c : f.engine.masks) {
        EXPECT_NE(c.picture, f.pic[1]->m_pPreviewImage);
        EXPECT_EQ(c.reference, f.engine.referenceBitmap);
        EXPECT_EQ(c.pw, 30);
        EXPECT_EQ(c.ph, 20);
        EXPECT_EQ(c.w, 60);
        EXPECT_EQ(c.h, 40);
        EXPECT_FLOAT_EQ(c.strength, 0.5f);
        const CExposure* e = c.picture == f.pic[0]->m_pPreviewImage ? f.pic[0] : f.pic[2];
        EXPECT_EQ(c.map, e->m_pWeightAdjustMap);
        EXPECT_EQ(c.previewMap, e->m_pWeightAdjustMapPreview);
    }

    // Only picture 0 was marked: its full-size map with 60 x 0.48 x 0.26 - 1 = 6.488, then its
    // preview map with 30 x 0.48 x 0.26 - 1 = 2.744, both over 2 passes.
    ASSERT_EQ(f.engine.blurs.size(), 2u);
    EXPECT_EQ(f.engine.blurs[0].map, f.pic[0]->m_pWeightAdjustMap);
    EXPECT_EQ(f.engine.blurs[0].w, 60);
    EXPECT_NEAR(f.engine.blurs[0].radius, 6.488, 1e-4);
    EXPECT_FLOAT_EQ(f.engine.blurs[0].passes, 2.0f);
    EXPECT_EQ(f.engine.blurs[1].map, f.pic[0]->m_pWeightAdjustMapPreview);
    EXPECT_EQ(f.engine.blurs[1].h, 20);
    EXPECT_NEAR(f.engine.blurs[1].radius, 2.744, 1e-4);

    const std::vector<float> expected = {0.0f, 0.2f, 0.7f, 1.0f};
    EXPECT_EQ(f.fakes.progress.Fractions(), expected);
}

TEST(SeriesDeGhost, ReferenceChoiceSkipsSyntheticAndClampsStrength) {
    struct Case {
        int master;        // picture flagged as master, -1 none
        bool synthetic2;   // picture 2 is synthetic
        float strength;
        int reference;     // expected reference picture
        size_t masks;      // expected mask jobs
        float used;        // strength handed to the jobs
    };
    const Case cases[] = {
        {-1, false, 0.5f, 0, 2, 0.5f},   // no master: the first picture
        {2, false, 0.5f, 2, 2, 0.5f},    // the master, wherever it stands
        {0, true, 0.5f, 0, 1, 0.5f},     // synthetic pictures are not compared
        {0, false, NAN, 0, 2, 0.0f},     // NaN strength counts as 0
        {0, false, -1.0f, 0, 2, 0.0f},
        {0, false, 10.0f, 0, 2, 1.0f},
    };
    for (const Case& c : cases) {
        DeGhostFixture f(3);
        if (c.master >= 0) f.pic[size_t(c.master)]->m_bMaster = true;
        f.pic[2]->m_bSynthetic = c.synthetic2;
        for (CExposure* e : f.pic) f.engine.answer[e->m_pPreviewImage] = 1;
        f.s.AutoDeGhost(c.strength);
        EXPECT_EQ(f.engine.referencePicture, f.pic[size_t(c.reference)]->m_pPreviewImage) << c.master;
        ASSERT_EQ(f.engine.masks.size(), c.masks) << c.master;
        for (const MaskCall& m : f.engine.masks) EXPECT_FLOAT_EQ(m.strength, c.used);
        // Every marked picture gets both its maps blurred, with the radius of the clamped strength.
        ASSERT_EQ(f.engine.blurs.size(), 2 * c.masks);
        EXPECT_NEAR(f.engine.blurs[0].radius, CExposureSeries::DeGhostBlurRadius(60, 40, c.used), 1e-4);
    }
}

TEST(SeriesDeGhost, WithoutPreviewOnlyProgressIsPosted) {
    DeGhostFixture f(2);
    f.s.m_iPreviewWidth = 0;  // no reference buffer can be had
    f.s.AutoDeGhost(0.5f);
    EXPECT_EQ(f.engine.referencePicture, nullptr);
    EXPECT_TRUE(f.engine.masks.empty());
    EXPECT_TRUE(f.engine.blurs.empty());
    const std::vector<float> expected = {0.0f, 1.0f};
    EXPECT_EQ(f.fakes.progress.Fractions(), expected);
}

// Reference of the map blur with clamped edges: per pass a horizontal then a vertical window of
// radius r, each output ((sum >> 8) x (65536 div (2r + 1))) >> 8 (the 16-bit map blur's fixed-point
// rule), written independently of the engine.
static std::vector<int16_t> ReferenceMapBlur(std::vector<int16_t> m, int w, int h, int r, int passes) {
    const int64_t k = 65536 / (2 * r + 1);
    std::vector<int16_t> t(m.size());
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int64_t sum = 0;
                for (int d = -r; d <= r; ++d) sum += m[size_t(y * w + std::clamp(x + d, 0, w - 1))];
                t[size_t(y * w + x)] = int16_t(((sum >> 8) * k) >> 8);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int64_t sum = 0;
                for (int d = -r; d <= r; ++d) sum += t[size_t(std::clamp(y + d, 0, h - 1) * w + x)];
                m[size_t(y * w + x)] = int16_t(((sum >> 8) * k) >> 8);
            }
    }
    return m;
}

// The default map blur on a 20 x 3 ramp 0, 1500, ..., 28500 along x, total radius 2 over 2 passes
// (radius 1 each). Clamped edges: the reference above (tolerance 2 for rounding order). A
// panorama wraps instead: x0 then mixes in the far right (near 10000 instead of about 500).
TEST(SeriesDeGhost, MapBlurEdgesFollowThePanoramaSwitch) {
    CDefaultSeriesAlignEngine engine;
    const int w = 20, h = 3;
    MP_Params p{};
    p.p[0][0] = 2.0f;
    p.p[1][0] = 2.0f;
    const int saved = MP_UI_GetDeGhostPanorama();
    std::vector<int16_t> ramp(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ramp[size_t(y * w + x)] = int16_t(1500 * x);
    const std::vector<int16_t> expected = ReferenceMapBlur(ramp, w, h, 1, 2);
    for (int panorama : {0, 1}) {
        MP_UI_SetDeGhostPanorama(panorama);
        std::vector<int16_t> map = ramp;
        ASSERT_EQ(engine.BlurMap(w, h, map.data(), p), 0);
        for (int i = 0; i < w * h; ++i) {
            if (panorama == 0)
                EXPECT_NEAR(map[size_t(i)], expected[size_t(i)], 2) << i;
            else if (i % w == 0)
                EXPECT_GT(map[size_t(i)], 6000);
        }
    }
    // A NaN or zero radius leaves the map as it is.
    MP_UI_SetDeGhostPanorama(0);
    std::vector<int16_t> map(size_t(w * h), 1234);
    map[7] = -5000;
    const std::vector<int16_t> before = map;
    for (float r : {0.0f, -1.0f, NAN}) {
        p.p[0][0] = r;
        EXPECT_EQ(engine.BlurMap(w, h, map.data(), p), 0);
        EXPECT_EQ(map, before);
    }
    MP_UI_SetDeGhostPanorama(saved);
}
