#pragma once

// The wall time of each measured frame, for benchmarks bound at the median and the 99th
// percentile of a frame rather than at their mean.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace Tavrick::Bench {

class FrameTimes {
public:
    // Reserved up front, so recording a frame allocates nothing.
    FrameTimes() { micros_.reserve(1 << 20); }

    /// Runs one frame and records its time.
    template <class Frame>
    void Time(Frame&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        const auto end = std::chrono::steady_clock::now();
        if (micros_.size() < micros_.capacity())
            micros_.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        ++frames_;
    }

    /// Sets "median_us", "p99_us" and "allocations_per_frame" (`allocations` over the frames run).
    void Report(benchmark::State& state, long allocations) {
        std::sort(micros_.begin(), micros_.end());
        auto at = [&](double q) {
            return micros_.empty() ? 0.0 : micros_[static_cast<size_t>(q * static_cast<double>(micros_.size() - 1))];
        };
        state.counters["median_us"] = at(0.5);
        state.counters["p99_us"] = at(0.99);
        state.counters["allocations_per_frame"] =
            frames_ ? static_cast<double>(allocations) / static_cast<double>(frames_) : 0.0;
    }

private:
    std::vector<double> micros_;
    long frames_ = 0;
};

}  // namespace Tavrick::Bench
