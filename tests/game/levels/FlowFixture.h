#pragma once

// The game scene as the runner builds it (the meta room included), with test level objects under its level manager, the
// scriptable ads service behind the ads wrapper, and analytics that keep every parameter.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "economy/metaroom/MetaRoomTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/config/GameSettings.h"
#include "framework/services/MonoHelper.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/flow/GameController.h"
#include "game/levels/flow/GameScene.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/levels/states/CrossViewUI.h"
#include "game/levels/states/InGameUI.h"
#include "game/levels/states/LevelFailedUI.h"
#include "game/levels/states/MainUIStatesController.h"
#include "tests/analytics/RecordingAnalytics.h"
#include "tests/framework/ads/FakeAdsManager.h"
#include "tests/game/levels/LevelsFixture.h"

namespace LevelsTest {

using Tavrick::UI::States::MainUIState;

/// A level object that plays as the real kinds do towards the flow: it shows the tap overlay
/// when prepared and may drop a chest-room key. Its calls go to a log shared with the test.
class FlowLevel : public TestLevel, public Tavrick::IChestRoomDropKey {
public:
    std::shared_ptr<std::vector<std::string>> log;
    Engine::Event<Engine::GameObject*> keyCollected;
    int enableDropKeys = 0;

    void FirstRun() override {
        Record("FirstRun");
        if (auto* overlay = Tavrick::Helpers::TapToPlay1::Instance())
            overlay->Show(true, std::string(Tavrick::GameConstants::TapToPlayLabel), false);
    }
    void Activate() override { Record("Activate"); }
    void Deactivate() override { Record("Deactivate"); }
    Engine::Event<Engine::GameObject*>& OnKeyCollected() override { return keyCollected; }
    void EnableDropKeys() override { ++enableDropKeys; }
    void DisableDropKeys() override {}

private:
    void Record(const std::string& what) {
        if (log) log->push_back(what + " " + Tavrick::EnumToString(kind));
    }
};

/// Keeps each custom event with its parameters.
class ParameterAnalytics : public AnalyticsTest::RecordingAnalytics {
public:
    std::vector<std::tuple<std::string, int, std::string>> full;
    void CustomEvent(const std::string& key, int amount, const P& parameters) override {
        RecordingAnalytics::CustomEvent(key, amount, parameters);
        full.emplace_back(key, amount, parameters.is_null() ? "" : parameters.dump());
    }
    /// "key amount {parameters}" of every event with that key.
    std::vector<std::string> Lines(const std::string& key) const {
        std::vector<std::string> out;
        for (const auto& [k, amount, parameters] : full)
            if (k == key) out.push_back(k + " " + std::to_string(amount) + " " + parameters);
        return out;
    }
};

class FlowFixture : public LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        Tavrick::GameSettings::ResetForTests();
        Tavrick::MonoHelper::Initialize();
        Tavrick::Wrappers::AdsWrapperManager::ResetForTests();
        Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(&ads);
        Tavrick::ServiceLocator::Bind<Tavrick::IGameData>(&gameData);
        auto* go = Engine::GameObject::Create("Analytics");
        Engine::DontDestroyOnLoad(go);
        analytics = go->AddComponent<ParameterAnalytics>();
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(analytics);
        Tavrick::Game::Levels::ResetGameSceneForTests();
        Tavrick::Game::MetaRoom::RegisterMetaRoomTemplates();
        Tavrick::Game::Levels::RegisterGameScene();
    }
    void TearDown() override {
        LevelsFixture::TearDown();
        Tavrick::Wrappers::AdsWrapperManager::ResetForTests();
        Tavrick::Game::Levels::ResetGameSceneForTests();
    }

    /// A fresh engine, save disk, analytics and scene list inside one test (for a table of runs).
    void FreshGame() {
        Engine::Reset();
        Tavrick::Wrappers::AdsWrapperManager::ResetForTests();
        Tavrick::MonoHelper::ResetForTests();
        Tavrick::MonoHelper::Initialize();
        Tavrick::GameSettings::ResetForTests();
        Tavrick::Game::Levels::ResetGameSceneForTests();
        Tavrick::Game::MetaRoom::RegisterMetaRoomTemplates();
        Tavrick::Game::Levels::RegisterGameScene();
        saves->disk->clear();
        saves->records.clear();
        log->clear();
        Engine::GameObject* go = Engine::GameObject::Create("Analytics");
        Engine::DontDestroyOnLoad(go);
        analytics = go->AddComponent<ParameterAnalytics>();
        Tavrick::ServiceLocator::Bind<Tavrick::Analytics::IAnalyticsManager>(analytics);
    }

    /// The saved level counter of a player on displayed level `n` (before the game loads).
    void SavedOnLevel(int n) { (*saves->disk)["levelsData"] = R"({"lastLevelId":1,"levelAdd":)" + std::to_string(n - 1) + "}"; }

    /// Puts the level objects under the scene's manager, loads the game scene and runs until the
    /// first level is prepared and the interface is in `InGame`.
    void LoadGame(std::vector<LevelSpec> levels) {
        int i = 0;
        for (const LevelSpec& spec : levels) {
            auto shared = log;
            Tavrick::Game::Levels::AddGameSceneLevel(
                "Level" + std::to_string(++i) + "-" + Tavrick::EnumToString(spec.kind),
                [spec, shared](Engine::GameObject& go) {
                    auto* level = go.AddComponent<FlowLevel>();
                    level->kind = spec.kind;
                    level->totalSubLevels = spec.totalSubLevels;
                    level->templateLevel = spec.templateLevel;
                    level->log = shared;
                });
        }
        Engine::SceneManager::LoadScene(1);
        StepFrames(3);
    }

    Tavrick::GameController* Controller() const { return Engine::FindObjectOfType<Tavrick::GameController>(); }
    Tavrick::UI::States::MainUIStatesController* States() const {
        return Engine::FindObjectOfType<Tavrick::UI::States::MainUIStatesController>();
    }
    LevelsManager* Manager() const { return Tavrick::ServiceLocator::Get<LevelsManager>(true); }
    FlowLevel* Level() const { return dynamic_cast<FlowLevel*>(Controller()->CurrentLevel()); }
    Tavrick::UI::States::InGameUI* InGame() const {
        return States()->GetViewState<Tavrick::UI::States::InGameUI>();
    }
    Tavrick::UI::States::LevelFailedUI* Failed() const {
        return States()->GetViewState<Tavrick::UI::States::LevelFailedUI>();
    }
    MainUIState State() const { return States()->CurrentState(); }

    /// The player's tap on the overlay, as its button delivers it.
    void Tap() { Tavrick::Helpers::TapToPlay1::Instance()->Hide(true); }
    static void Click(Engine::Selectable* button) { Engine::EventSystem::Click(button); }
    /// A win, then time enough for the confetti and the delay before the level-complete view.
    void WinAndWait() {
        Level()->CompleteLevel();
        StepSeconds(Tavrick::GameConstants::Instance().LevelCompleteDelay() + 0.1);
    }

    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    AdsFakes::FakeAdsManager ads;
    OrderOnlyGameData gameData;
    ParameterAnalytics* analytics = nullptr;
};

}  // namespace LevelsTest
