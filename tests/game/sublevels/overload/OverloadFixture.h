#pragma once

// An overload level built as the game scene builds it, with settings of the test's own: one
// sublevel at a time, the default timings, and scripted presses of the first finger.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/Text.h"
#include "game/levels/flow/GameScene.h"
#include "game/sublevels/overload/H2OFireTruck.h"
#include "game/sublevels/overload/H2OTank.h"
#include "game/sublevels/overload/LevelOverloadController.h"
#include "game/sublevels/overload/OberloadTextHints.h"
#include "game/sublevels/overload/OverloadProgressPanel.h"
#include "game/sublevels/overload/OverloadRegistration.h"
#include "game/sublevels/overload/OverloadSettings.h"
#include "platform/Haptics.h"
#include "tests/game/sublevels/SublevelsFixture.h"

namespace SublevelsTest {

using namespace Tavrick::Sublevels;

class OverloadFixture : public SublevelsFixture {
protected:
    void SetUp() override {
        SublevelsFixture::SetUp();
        RegisterOverload();
        settings = std::make_unique<OverloadSettings>();
        settings->truckPrefab = Engine::Resources::Load<Engine::Prefab>("Sublevels/Overload/Truck");
        settings->overloadUIPrefab = Engine::Resources::Load<Engine::Prefab>("Sublevels/Overload/UI");
        {
            Engine::BuildScope scope;
            Engine::GameObject* root = Engine::GameObject::Create("Level");
            BuildLevelOverload(*root);
            level = root->GetComponent<LevelOverloadController>();
        }
        level->_settings = settings.get();
        tank = level->_waterTank.Get();
    }
    void TearDown() override {
        Engine::Input::Simulated().MouseUp(0);
        Tavrick::Game::Levels::ResetGameSceneForTests();
        SublevelsFixture::TearDown();
    }

    static H2OTruckLevelModel Sublevel(float tankFill, std::vector<float> trucks) {
        H2OTruckLevelModel model;
        model.waterTankMaxFill = tankFill;
        for (float capacity : trucks) {
            H2OTruckModel truck;
            truck.maxFill = capacity;
            model.subLevels.push_back(truck);
        }
        return model;
    }

    /// Starts an attempt of `model` and waits until its first truck can be filled.
    void Play(const H2OTruckLevelModel& model) {
        settings->levels = {model};
        level->SetSubLevel(0);
        level->FirstRun();
        ASSERT_TRUE(StepUntil([&] { return level->IsPlayStarted(); })) << "play never started";
        WaitForTurn();
    }
    /// Waits until a truck stands under the tank and presses count.
    void WaitForTurn() {
        ASSERT_TRUE(StepUntil([&] {
            return level->IsTurnOpen() && level->enableInput &&
                   Engine::Time::realtimeSinceStartup - level->_ActivateTime >=
                       LevelOverloadController::InputDelay;
        })) << "no turn";
    }
    void Press(Engine::Vector2 at = {540, 700}) {
        Engine::Input::Simulated().SetMousePosition({at.x, at.y, 0});
        Engine::Input::Simulated().MouseDown(0);
    }
    void Release() { Engine::Input::Simulated().MouseUp(0); }
    /// Holds for `seconds` of pouring (from the press frame on; the release frame pours no
    /// more), then lets go.
    void PourFor(float seconds) {
        Hold(seconds);
        Release();
        Step();
    }
    /// Presses and holds for `seconds` of frames of equal length.
    void Hold(float seconds) {
        const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60.0f)));
        HoldFrames(frames, seconds / static_cast<float>(frames));
    }
    void HoldFrames(int frames, float dt) {
        Press();
        for (int i = 0; i < frames; ++i) Step(dt);
    }

    H2OTruckModel& Truck(int i) { return level->_currentSubLevel.subLevels[static_cast<size_t>(i)]; }
    H2OFireTruck* TruckObject() { return level->_currentTruck.Get(); }
    OberloadTextHints* Hints() { return level->_hints.Get(); }
    OverloadProgressPanel* Panel() { return level->_uiProgress.Get(); }
    static bool Shown(const Engine::Ref<Engine::Text>& label) {
        return label && label->gameObject()->activeSelf();
    }
    int Count(Platform::Haptics::Pattern pattern) const {
        int n = 0;
        for (auto p : Platform::Haptics::Calls()) n += p == pattern;
        return n;
    }

    std::unique_ptr<OverloadSettings> settings;
    LevelOverloadController* level = nullptr;
    H2OTank* tank = nullptr;
};

}  // namespace SublevelsTest
