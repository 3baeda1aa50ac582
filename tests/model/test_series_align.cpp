// Series alignment: pass order, iterations, exclusions and the crop with scripted searches, the
// master left untouched, and one real shifted pair aligned end to end by the engine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "SeriesTestUtil.h"
#include "engine/core/EngineState.h"
#include "model/SeriesAlign.h"
#include "model/WorkerThreads.h"

namespace {

struct Answer {
    int result = 0;
    float before = 0.0f, after = 0.0f;
    int left = -1, top = -1, right = -1, bottom = -1;  // -1: keep the preset
};

// Records every search (job, exposure index, iteration) and answers from a script keyed by job
// and exposure index; the re-exposure and luminance go to the real engine.
class ScriptedAlignEngine : public CDefaultSeriesAlignEngine {
public:
    int Search(CAlignmentThread& j) override {
        std::lock_guard<std::mutex> lock(m);
        calls.push_back({j.m_iJob, j.m_iExposureIndex, j.m_iIteration});
        sources.push_back(static_cast<const uint16_t*>(j.m_pSource));
        Answer a = fallback;
        auto it = script.find({j.m_iJob, j.m_iExposureIndex});
        if (it != script.end()) a = it->second;
        j.m_fMatchBefore = a.before;
        j.m_fMatchAfter = a.after;
        if (a.left >= 0) {
            j.m_iLeft = a.left;
            j.m_iTop = a.top;
            j.m_iRight = a.right;
            j.m_iBottom = a.bottom;
        }
        return a.result;
    }
    std::mutex m;
    std::vector<std::tuple<int, int, int>> calls;
    std::vector<const uint16_t*> sources;
    std::map<std::pair<int, int>, Answer> script;
    Answer fallback;
};

struct AlignFixture {
    SeriesFakes fakes;
    ScriptedAlignEngine engine;
    CExposureSeries s;
    std::vector<CExposure*> pic;
    AlignFixture(int w = 32, int h = 24, int count = 3) {
        SeriesAlignServices::SetEngine(&engine);
        for (int i = 0; i < count; ++i) {
            CExposure* e = MakePicture(w, h, w / 2, h / 2, 0.2f + 0.2f * float(i), uint16_t(50 * i + 3),
                                       QString("P%1.jpg").arg(i));
            s.InsertExposure(e);
            pic.push_back(e);
        }
        for (CExposure* e : s.Exposures()) e->m_bMaster = false;
        s.Exposures()[0]->m_bMaster = true;
    }
    ~AlignFixture() { SeriesAlignServices::SetEngine(nullptr); }
    std::vector<int> Jobs() const {
        std::vector<int> j;
        for (auto& c : engine.calls) j.push_back(std::get<0>(c));
        return j;
    }
    void Run(bool multiPass, bool autoCrop = false, CExposure* only = nullptr) {
        s.AlignExposures(2, true, true, true, true, true, 0.5f, 0.5f, autoCrop, 1, multiPass, only);
    }
};

}  // namespace

TEST(SeriesAlign, SinglePassRunsTranslationRotationReShiftZoomWithoutDetail) {
    AlignFixture f;
    f.engine.fallback = {0, 0.1f, 0.5f};
    const std::vector<uint16_t> master(f.s.Exposures()[0]->m_pImage,
                                       f.s.Exposures()[0]->m_pImage + 32 * 24 * 3);
    MP_UI_SetLogOutput(0);
    f.Run(false);
    EXPECT_EQ(MP_UI_GetLogOutput(), 0);  // the log switch is set back
    // Two exposures take part, each gets translation, rotation, translation again (both were
    // turned) and zoom in that order.
    EXPECT_EQ(f.Jobs(), (std::vector<int>{1, 1, 25, 25, 1, 1, 26, 26}));
    for (auto& c : f.engine.calls) EXPECT_EQ(std::get<2>(c), 1);
    // The master stays byte-exact; the searches compare with a separate re-exposed copy.
    EXPECT_EQ(0, std::memcmp(master.data(), f.s.Exposures()[0]->m_pImage, master.size() * 2));
    for (const uint16_t* src : f.engine.sources) EXPECT_NE(src, f.s.Exposures()[0]->m_pImage);
    EXPECT_EQ(f.s.m_iWidth, 32);
}

// The second shift search runs only for the pictures the rotation search turned; without the
// translation switch it never runs.
TEST(SeriesAlign, ReShiftOnlyAfterAnAppliedTurn) {
    const struct {
        int rotation1, rotation2;
        bool translate;
        std::vector<std::tuple<int, int>> jobs;  // (job, exposure index)
    } cases[] = {
        {-5, 0, true, {{1, 1}, {1, 2}, {25, 1}, {25, 2}, {1, 2}, {26, 1}, {26, 2}}},
        {0, -4, true, {{1, 1}, {1, 2}, {25, 1}, {25, 2}, {1, 1}, {26, 1}, {26, 2}}},
        {-5, -5, true, {{1, 1}, {1, 2}, {25, 1}, {25, 2}, {26, 1}, {26, 2}}},
        {0, 0, false, {{25, 1}, {25, 2}, {26, 1}, {26, 2}}},
    };
    for (const auto& c : cases) {
        AlignFixture f;
        f.engine.fallback = {0, 0.1f, 0.5f};
        f.engine.script[{25, 1}] = {c.rotation1, 0.1f, 0.5f};
        f.engine.script[{25, 2}] = {c.rotation2, 0.1f, 0.5f};
        f.s.AlignExposures(2, c.translate, true, true, false, false, 0.5f, 0.5f, false, 1, false,
                           nullptr);
        // The jobs of one pass run side by side: compare each pass's jobs in index order.
        std::vector<std::tuple<int, int>> jobs;
        for (auto& call : f.engine.calls) jobs.emplace_back(std::get<0>(call), std::get<1>(call));
        for (size_t i = 1; i < jobs.size(); ++i)
            if (std::get<0>(jobs[i]) == std::get<0>(jobs[i - 1]) && jobs[i] < jobs[i - 1])
                std::swap(jobs[i], jobs[i - 1]);
        EXPECT_EQ(jobs, c.jobs) << c.rotation1 << " " << c.rotation2 << " " << c.translate;
    }
}

TEST(SeriesAlign, MultiPassIterationsAndDetailPasses) {
    {   // No improvement: stops after the second iteration; detail and micro-detail run there.
        AlignFixture f;
        f.engine.fallback = {0, 0.5f, 0.5f};
        f.Run(true);
        EXPECT_EQ(f.Jobs(), (std::vector<int>{1, 1, 25, 25, 1, 1, 26, 26, 1, 1, 25, 25, 1, 1, 26,
                                              26, 2, 2, 3, 3}));
    }
    {   // Large improvements: 6 iterations (the quality's limit).
        AlignFixture f;
        f.engine.fallback = {0, 0.0f, 0.5f};
        f.Run(true);
        int maxIteration = 0;
        for (auto& c : f.engine.calls) maxIteration = std::max(maxIteration, std::get<2>(c));
        EXPECT_EQ(maxIteration, 6);
    }
    {   // Improvement of 0.0004 in total (at the threshold): stops after 2. No turn is found,
        // so translation, zoom, detail and micro-detail add 0.0001 each.
        AlignFixture f;
        f.engine.fallback = {0, 0.0f, 0.0004f / 4.0f};  // per job; averaged over 2 exposures
        f.engine.script[{25, 1}] = {-5};
        f.engine.script[{25, 2}] = {-5};
        f.Run(true);
        int maxIteration = 0;
        for (auto& c : f.engine.calls) maxIteration = std::max(maxIteration, std::get<2>(c));
        EXPECT_EQ(maxIteration, 2);
    }
}

TEST(SeriesAlign, ResultCodesExcludeFromLaterPasses) {
    AlignFixture f;
    f.engine.fallback = {0, 0.0f, 0.1f};
    f.engine.script[{1, 1}] = {-3};    // too little structure: no more jobs at all
    f.engine.script[{2, 2}] = {-4};    // already matches in detail: no micro-detail
    f.Run(true);
    int jobsOf1 = 0, microOf2 = 0;
    for (auto& c : f.engine.calls) {
        if (std::get<1>(c) == 1) ++jobsOf1;
        if (std::get<1>(c) == 2 && std::get<0>(c) == 3) ++microOf2;
    }
    EXPECT_EQ(jobsOf1, 1);
    EXPECT_EQ(microOf2, 0);
    bool warned = false;
    for (const QString& t : f.fakes.progress.Texts())
        warned |= t.contains("enthält zu wenig Information");
    EXPECT_TRUE(warned);
}

TEST(SeriesAlign, NoMasterOrNoParticipantChangesNothing) {
    {
        AlignFixture f;
        for (CExposure* e : f.s.Exposures()) e->m_bMaster = false;
        std::vector<uint16_t> before(f.pic[1]->m_pImage, f.pic[1]->m_pImage + 32 * 24 * 3);
        f.Run(true);
        EXPECT_TRUE(f.engine.calls.empty());
        EXPECT_EQ(0, std::memcmp(before.data(), f.pic[1]->m_pImage, before.size() * 2));
    }
    {
        AlignFixture f;
        f.Run(true, false, f.s.Exposures()[0]);  // only the master: nobody takes part
        EXPECT_TRUE(f.engine.calls.empty());
    }
}

TEST(SeriesAlign, AutoCropWidensNarrowAreaTo500) {
    AlignFixture f(800, 600, 2);
    f.engine.fallback = {0, 0.0f, 0.1f};
    f.engine.script[{1, 1}] = {0, 0.0f, 0.1f, 250, 0, 550, 600};  // 300 x 600 still covered
    f.Run(false, true);
    EXPECT_EQ(f.s.m_iWidth, 500);  // 100 steps, one pixel per side
    EXPECT_EQ(f.s.m_iHeight, 600);
    for (CExposure* e : f.s.Exposures()) EXPECT_EQ(e->m_iWidth, 500);
}

TEST(SeriesAlign, DarkExposureReExposedAndBack) {
    AlignFixture f(32, 24, 2);
    CExposure* dark = f.s.Exposures()[1];
    for (size_t i = 0; i < size_t(32 * 24 * 3); ++i) dark->m_pImage[i] = uint16_t(655);  // ~0.01
    std::vector<uint16_t> seen;
    struct Peek : ScriptedAlignEngine {
        std::vector<uint16_t>* out;
        int Search(CAlignmentThread& j) override {
            out->assign(static_cast<uint16_t*>(j.m_pTarget), static_cast<uint16_t*>(j.m_pTarget) + 3);
            return -5;
        }
    } peek;
    peek.out = &seen;
    SeriesAlignServices::SetEngine(&peek);
    f.s.AlignExposures(2, true, false, false, false, false, 0.5f, 0.5f, false, 1, false, nullptr);
    // Target (1 - 0.01)^2 = 0.9801: exponent ((1.5 - 0.9801) / 1.0)^1.3.
    const double e = std::pow(1.5 - 0.9801, 1.3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], std::pow(655.0 / 65535.0, e) * 65535.0, 40.0);
    EXPECT_NEAR(dark->m_pImage[0], 655, 3);  // brought back with the inverse curve
}

TEST(SeriesAlign, RealShiftedPairIsAligned) {
    SeriesFakes fakes;
    SeriesAlignServices::SetEngine(nullptr);
    constexpr int W = 160, H = 120;
    // Blocks of 6 x 6 pixels of pseudo-random grey: plenty of structure, no repetition.
    auto value = [](int x, int y) {
        const uint32_t h = uint32_t((x + 16) / 6) * 73856093u ^ uint32_t((y + 16) / 6) * 19349663u;
        return uint16_t(((h * 2654435761u) >> 16) % 50000u + 8000u);
    };
    CExposureSeries s;
    CExposure* a = MakePicture(W, H, W / 2, H / 2, 0.5f, 1, "A.jpg");
    CExposure* b = MakePicture(W, H, W / 2, H / 2, 0.5f, 1, "B.jpg");
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                a->m_pImage[(size_t(y) * W + x) * 3 + c] = value(x, y);
                b->m_pImage[(size_t(y) * W + x) * 3 + c] = value(x + 4, y + 3);  // shifted
            }
    s.InsertExposure(a);
    s.InsertExposure(b);
    a->m_bMaster = true;
    b->m_bMaster = false;
    auto error = [&]() {
        double sum = 0.0;
        for (int y = 20; y < H - 20; ++y)
            for (int x = 20; x < W - 20; ++x)
                sum += std::abs(int(a->m_pImage[(size_t(y) * W + x) * 3]) -
                                int(b->m_pImage[(size_t(y) * W + x) * 3]));
        return sum;
    };
    const double before = error();
    s.AlignExposures(2, true, false, false, false, false, 0.5f, 0.5f, false, 1, false, nullptr);
    // The shift of (4, 3) is undone to within one pixel: one of the 3 x 3 residual shifts
    // leaves the interior (almost) identical to the master.
    double best = before;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            double sum = 0.0;
            for (int y = 20; y < H - 20; ++y)
                for (int x = 20; x < W - 20; ++x)
                    sum += std::abs(int(a->m_pImage[(size_t(y + dy) * W + x + dx) * 3]) -
                                    int(b->m_pImage[(size_t(y) * W + x) * 3]));
            best = std::min(best, sum);
        }
    EXPECT_LT(best, before * 0.01);
}

TEST(SeriesAlign, BadSettingsRunClean) {
    const float values[] = {0.0f, 1.0f, -1.0f, 10.0f, NAN};
    for (float v : values) {
        AlignFixture f;
        f.engine.fallback = {0, 0.0f, 0.1f};
        const int interpolation = std::isnan(v) ? 0 : int(v);
        f.s.AlignExposures(int(std::isnan(v) ? 0 : v), true, true, true, true, true, v, v, true,
                           interpolation, true, nullptr);
        EXPECT_EQ(f.s.m_iWidth, 32) << v;
        EXPECT_FALSE(f.engine.calls.empty()) << v;
    }
}
