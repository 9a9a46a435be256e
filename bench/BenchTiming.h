#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace pegelwart::bench {

// Runs is odd so that the median is one of the measured times.
inline constexpr int kRuns = 15;

// The median of kRuns timings; `prepare` runs untimed before each.
inline double MedianMilliseconds(
    const std::function<void()>& action, const std::function<void()>& prepare = [] {}) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        action();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline void Report(const char* name, double milliseconds, double target) {
    std::printf("%-40s %8.2f ms   (target %.0f ms)%s\n", name, milliseconds, target,
                milliseconds <= target ? "" : "   TOO SLOW");
}

}  // namespace pegelwart::bench
