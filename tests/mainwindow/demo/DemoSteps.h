// The screen demos' script: steps run one after the other on the event loop, each after its
// delay in milliseconds.
#pragma once

#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

namespace quietra_demo {

inline void Steps(std::vector<std::pair<int, std::function<void()>>> steps, size_t i = 0) {
    if (i >= steps.size()) return;
    const int delay = steps[i].first;
    QTimer::singleShot(delay, [steps, i] {
        steps[i].second();
        Steps(steps, i + 1);
    });
}

}  // namespace quietra_demo
