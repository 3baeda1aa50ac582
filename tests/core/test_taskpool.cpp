/*
 * Checks the task pool: how a row count is cut into stripes, that striped and per-worker runs
 * reach every row and worker once, and how numbered task groups grow, wait, abort and rethrow.
 * Each job is a captureless lambda that takes a TaskFuncParams by value, so results come back
 * through the record's data pointer or through static and thread_local variables. Tasks are
 * started into a group and then waited for, and after the wait the group's length is zero.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"

namespace {

using Stripes = std::vector<std::pair<int32_t, int32_t>>;

TEST(StripeRule, SplitsRowsAsTheRuleGives) {
    // Each expected end equals floor((i + 1) * rows / workers), so 10 rows over 4 workers end at
    // 2, 5, 7 and 10.
    EXPECT_EQ(MP_MT_Stripes(10, 4), (Stripes{{0, 2}, {2, 5}, {5, 7}, {7, 10}}));
    // With more workers than rows the empty stripes are left out, so 3 rows over 8 workers give
    // three one-row stripes.
    EXPECT_EQ(MP_MT_Stripes(3, 8), (Stripes{{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_TRUE(MP_MT_Stripes(0, 4).empty());
    EXPECT_EQ(MP_MT_Stripes(65536, 3), (Stripes{{0, 21845}, {21845, 43690}, {43690, 65536}}));
}

TEST(StripeRule, EveryRowVisitedExactlyOnce) {
    struct Case { int rows, workers; };
    for (Case c : {Case{0, 1}, {1, 8}, {7, 8}, {1000, 3}, {4000, 32}, {65536, 7}}) {
        std::vector<std::atomic<int>> seen(size_t(c.rows) + 1);
        TaskFuncParams task;
        task.data = &seen;
        MP_MT_RunStripes(
            [](TaskFuncParams t) {
                auto& s = *static_cast<std::vector<std::atomic<int>>*>(t.data);
                for (int y = t.y0; y < t.y1; ++y) s[size_t(y)]++;
            },
            task, c.rows, c.workers);
        for (int y = 0; y < c.rows; ++y) ASSERT_EQ(seen[size_t(y)].load(), 1) << c.rows << "/" << c.workers;
        // The striped run uses group 0 and leaves it empty once it returns.
        EXPECT_EQ(MP_MT_GroupLength(0), 0u);
    }
}

TEST(TaskGroups, ThreeHundredTasksGrowTheGroupAndAllAreWaitedFor) {
    // The job lambdas cannot capture, so the counter is static and is reset here for each run of
    // the test.
    static std::atomic<int> done{0};
    done = 0;
    TaskFuncParams task;
    for (int i = 0; i < 300; ++i)
        MP_MT_StartGroupTask(
            [](TaskFuncParams) {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                done++;
            },
            task, 5);
    EXPECT_EQ(MP_MT_GroupLength(5), 300u);
    // 300 tasks make group 5 grow to 512 slots.
    EXPECT_EQ(MP_MT_GroupCapacity(5), 512u);
    MP_MT_WaitForGroupTasks(5);
    EXPECT_EQ(done.load(), 300);
    EXPECT_EQ(MP_MT_GroupLength(5), 0u);
    EXPECT_EQ(MP_MT_GroupCapacity(5), 512u);  // clearing keeps the capacity
}

TEST(TaskGroups, AbortFlagStartsNothing) {
    static std::atomic<int> ran{0};
    ran = 0;
    MP_UI_SetAbort(1);
    TaskFuncParams task;
    // While the abort flag is set no stripe starts; once it is cleared, 100 rows over 4 workers
    // run as 4 stripes.
    MP_MT_RunStripes([](TaskFuncParams) { ran++; }, task, 100, 4);
    MP_UI_SetAbort(0);
    EXPECT_EQ(ran.load(), 0);
    MP_MT_RunStripes([](TaskFuncParams) { ran++; }, task, 100, 4);
    EXPECT_EQ(ran.load(), 4);
}

TEST(TaskGroups, TaskCopiesTheRecordWhenStarted) {
    static std::atomic<int> sum{0};
    sum = 0;
    TaskFuncParams task;
    for (int i = 1; i <= 10; ++i) {
        task.y0 = i;  // the driver may change the record at once
        MP_MT_StartTask([](TaskFuncParams t) { sum += t.y0; }, task);
    }
    MP_MT_WaitForTasks();
    // The sum 1 + 2 + ... + 10 = 55 holds only if each task saw the y0 that was set just before
    // its own start.
    EXPECT_EQ(sum.load(), 55);
}

TEST(TaskGroups, NestedWaitDoesNotDeadlock) {
    static std::atomic<int> inner{0};
    inner = 0;
    TaskFuncParams task;
    // More outer tasks than pool threads, each starting and waiting for its own group.
    const int outer = MP_MT_PoolThreadCount() * 2;
    for (int i = 0; i < outer && i < 30; ++i) {
        // Inner groups are numbered from 1, so they never share group 0, which holds the outer
        // tasks.
        task.index = i + 1;
        MP_MT_StartGroupTask(
            [](TaskFuncParams t) {
                TaskFuncParams in;
                for (int k = 0; k < 4; ++k) MP_MT_StartGroupTask([](TaskFuncParams) { inner++; }, in, t.index);
                MP_MT_WaitForGroupTasks(t.index);
            },
            task, 0);
    }
    MP_MT_WaitForTasks();
    // The loop caps the outer tasks at 30, and each outer task adds 4 inner increments.
    EXPECT_EQ(inner.load(), std::min(outer, 30) * 4);
}

TEST(TaskGroups, WorkerExceptionReachesTheWaiterAfterAllFinish) {
    static std::atomic<int> ran{0};
    ran = 0;
    TaskFuncParams task;
    EXPECT_THROW(MP_MT_RunStripes(
                     [](TaskFuncParams t) {
                         ran++;
                         // 40 rows over 4 workers make four stripes; stripe 1 throws, yet all four
                         // run before the bad_alloc reaches the caller, and group 0 is emptied.
                         if (t.index == 1) throw std::bad_alloc();
                     },
                     task, 40, 4),
                 std::bad_alloc);
    EXPECT_EQ(ran.load(), 4);
    EXPECT_EQ(MP_MT_GroupLength(0), 0u);
}

TEST(TaskGroups, PerWorkerJobsGetIndexAndCount) {
    static std::atomic<int> mask{0};
    mask = 0;
    TaskFuncParams task;
    // Only jobs that see count 5 set their index bit, so 0x1F shows that indexes 0 to 4 each ran.
    MP_MT_RunWorkers([](TaskFuncParams t) { if (t.count == 5) mask |= 1 << t.index; }, task, 5);
    EXPECT_EQ(mask.load(), 0x1F);
}

// Several threads run striped passes in the same group number at once (a worker job beside the
// GUI thread, the batch's load threads): each waits only for its own stripes, every row of each
// pass is visited once, a waiter never runs another thread's stripe, and every thread's group is
// empty afterwards. With one shared set of groups the threads cleared and waited for each
// other's futures.
thread_local int t_starter = -1;  // the test thread's number; -1 on the pool's threads

TEST(TaskGroups, ThreadsUsingTheSameGroupAtOnceEachWaitForTheirOwn) {
    constexpr int kThreads = 4, kPasses = 150, kRows = 97;
    struct SPass {
        int starter = 0;
        std::vector<std::atomic<int>> rows = std::vector<std::atomic<int>>(kRows);
    };
    static std::atomic<int> foreign{0};
    foreign = 0;
    std::vector<int> wrong(kThreads, 0), leftover(kThreads, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([i, &wrong, &leftover] {
            t_starter = i;
            for (int p = 0; p < kPasses; ++p) {
                SPass pass;
                pass.starter = i;
                TaskFuncParams task;
                task.data = &pass;
                MP_MT_RunStripes(
                    [](TaskFuncParams t) {
                        auto& s = *static_cast<SPass*>(t.data);
                        // Pool threads keep t_starter at -1, so a stripe counts as foreign only
                        // when another test thread runs it.
                        if (t_starter >= 0 && t_starter != s.starter) ++foreign;
                        for (int y = t.y0; y < t.y1; ++y) s.rows[size_t(y)]++;
                    },
                    task, kRows, 8, 0);
                // Adds one for each row whose count is not exactly 1 after the pass returns.
                for (const auto& r : pass.rows) wrong[size_t(i)] += r.load() != 1;
            }
            leftover[size_t(i)] = int(MP_MT_GroupLength(0));
        });
    for (auto& t : threads) t.join();
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(wrong[size_t(i)], 0) << i;
        EXPECT_EQ(leftover[size_t(i)], 0) << i;
    }
    EXPECT_EQ(foreign.load(), 0);
}

}  // namespace

TEST(StripeRule, RunAllStripesStartsEmptyStripesTooWithTheirSlot) {
    static int32_t seen[8][2];
    for (auto& s : seen) s[0] = s[1] = -1;
    TaskFuncParams task;
    // Unlike MP_MT_Stripes, all 8 stripes start, empty ones included, and each writes to the slot
    // of its index; stripe 2 ends at floor(3 * 3 / 8) = 1.
    MP_MT_RunAllStripes([](TaskFuncParams t) { seen[t.index][0] = t.y0, seen[t.index][1] = t.y1; },
                        task, 3, 8);
    // H = 3, N = 8: stripes end at 0,0,1,1,1,2,2,3.
    const int32_t expected[8][2] = {{0, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(seen[i][0], expected[i][0]) << i;
        EXPECT_EQ(seen[i][1], expected[i][1]) << i;
    }
}
