#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Debug.h"

namespace Engine {

/// A fresh engine for each test: every object, routine and frame hook gone, time at zero, a
/// temporary data folder with empty preferences, a fixed wall clock (2026-01-01 12:00 UTC,
/// local offset zero), the random generator seeded, and a capture of every log line.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    /// Runs one frame of `dt` seconds.
    void Step(float dt = kStep);
    void StepFrames(int frames, float dt = kStep);
    /// Runs frames of `dt` until `seconds` of unscaled time have passed.
    void StepSeconds(double seconds, float dt = kStep);
    /// Runs frames until `done` holds or `maxFrames` ran; returns whether it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600, float dt = kStep);
    /// Runs `feed` at the input phase of every following frame (scripted input).
    void FeedInput(std::function<void()> feed);
    /// Reloads preferences from the data folder, as a restarted game would.
    void RestartPreferences();

    LogCapture logs;
    std::string dataDir;
};

}  // namespace Engine
