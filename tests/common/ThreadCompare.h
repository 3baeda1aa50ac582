// Shared test helper: 1 thread and N threads must give the same bytes.
//
//   ExpectSameBytesAtThreadCounts([&] { return RunMyRoutine(...); });   // 1 vs 3 vs 8
//
// The routine returns what it produced as a byte-comparable container (std::vector of samples,
// a std::string, ...). It runs once per thread count with the engine's thread count set to
// that number; every result is compared byte for byte with the result at 1 thread, and the
// first differing element is reported. The engine's thread count is restored afterwards, also
// when an assertion inside the routine fails.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineState.h"

namespace quietra_test {

// Sets the engine's thread count for one scope and restores the old count at its end.
class ThreadCountScope {
public:
    explicit ThreadCountScope(int threads) : m_saved(MP_UI_GetThreadCount()) { MP_SetThreadCount(threads); }
    ~ThreadCountScope() { MP_SetThreadCount(m_saved); }
    ThreadCountScope(const ThreadCountScope&) = delete;
    ThreadCountScope& operator=(const ThreadCountScope&) = delete;

private:
    int m_saved;
};

// Index of the first element where a and b differ, or -1 when they are byte-identical.
template <class Container>
long FirstDifference(const Container& a, const Container& b) {
    using T = typename Container::value_type;
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(T)) != 0) return long(i);
    return a.size() == b.size() ? -1 : long(n);
}

// Runs routine() at each thread count and expects the bytes of every result to equal those at
// the first count (1 by default). Returns the result at the first count.
template <class Routine>
auto ExpectSameBytesAtThreadCounts(Routine&& routine, std::initializer_list<int> counts = {1, 3, 8}) {
    using Result = decltype(routine());
    std::vector<std::pair<int, Result>> results;
    for (int t : counts) {
        ThreadCountScope scope(t);
        results.emplace_back(t, routine());
    }
    const auto& reference = results.front();
    for (size_t i = 1; i < results.size(); ++i) {
        const long at = FirstDifference(reference.second, results[i].second);
        EXPECT_EQ(at, -1) << results[i].first << " threads differ from " << reference.first
                          << " thread(s) first at element " << at << " (sizes "
                          << reference.second.size() << " and " << results[i].second.size() << ")";
    }
    return reference.second;
}

}  // namespace quietra_test
