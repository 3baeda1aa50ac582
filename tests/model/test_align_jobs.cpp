// The stacking wizard's combined alignment jobs 30 and 31: which searches run in which order,
// with which iteration number, when the repeated first search is left out, and which result
// the job keeps.
#include <gtest/gtest.h>

#include <mutex>
#include <utility>
#include <vector>

#include "SeriesTestUtil.h"
#include "model/SeriesAlign.h"
#include "model/WorkerThreads.h"

namespace {

// Answers every search from a list of results in call order and records (job, iteration) and
// the rectangle the search found on entry.
class SequenceEngine : public CDefaultSeriesAlignEngine {
public:
    int Search(CAlignmentThread& j) override {
        std::lock_guard<std::mutex> lock(m);
        calls.emplace_back(j.m_iJob, j.m_iIteration);
        rectangles.push_back({j.m_iLeft, j.m_iTop, j.m_iRight, j.m_iBottom});
        // Each search narrows the rectangle, so a preset between searches would show.
        j.m_iLeft += 1;
        j.m_iRight -= 1;
        const size_t i = calls.size() - 1;
        return i < results.size() ? results[i] : 0;
    }
    std::mutex m;
    std::vector<std::pair<int, int>> calls;
    std::vector<std::vector<int>> rectangles;
    std::vector<int> results;
};

}  // namespace

TEST(CombinedAlignJobs, OrderIterationsSkipAndResult) {
    struct Case {
        int job;
        std::vector<int> results;                   // answers in call order
        std::vector<std::pair<int, int>> expected;  // (search job, iteration)
        int finalResult;
    };
    const Case cases[] = {
        // 30: rotation at iterations 4 and 5, then translation, then zoom.
        {30, {0, -3, 0, -4}, {{25, 4}, {25, 5}, {1, 4}, {26, 4}}, -4},
        // 30: no improvement in the first rotation leaves out the second one.
        {30, {-5, 0, -2}, {{25, 4}, {1, 4}, {26, 4}}, -2},
        // 31: translation twice, then rotation, then zoom.
        {31, {0, 0, 0, -1}, {{1, 4}, {1, 4}, {25, 4}, {26, 4}}, -1},
        {31, {-5, 0, 0}, {{1, 4}, {25, 4}, {26, 4}}, 0},
    };
    for (const Case& c : cases) {
        SequenceEngine engine;
        engine.results = c.results;
        SeriesAlignServices::SetEngine(&engine);
        CAlignmentThreadPool pool(1);
        CAlignmentThread* j = pool.AddJob(c.job);
        j->m_iWidth = 40;
        j->m_iHeight = 30;
        j->m_iIteration = 4;
        j->m_iLeft = 7;  // preset to the whole picture before the first search
        pool.Run();
        SeriesAlignServices::SetEngine(nullptr);
        EXPECT_EQ(engine.calls, c.expected) << c.job;
        EXPECT_EQ(j->m_iResult, c.finalResult) << c.job;
        ASSERT_FALSE(engine.rectangles.empty());
        EXPECT_EQ(engine.rectangles[0], (std::vector<int>{0, 0, 40, 30})) << c.job;
        // Preset once: every later search starts from what the one before left.
        for (size_t i = 1; i < engine.rectangles.size(); ++i)
            EXPECT_EQ(engine.rectangles[i][0], int(i)) << c.job;
        EXPECT_EQ(j->m_iJob, c.job);  // the job keeps its own code
        EXPECT_EQ(j->m_iIteration, 4);
    }
}
