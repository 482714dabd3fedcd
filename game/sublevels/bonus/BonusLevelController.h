#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/levels/progression/ILevelController.h"

namespace Tavrick::Currency {
class ICurrencyManager;
}

namespace Tavrick::Game::Levels {
class FireTruckControllerV2;
}

namespace Tavrick::Game::Levels {
class PendingProgress;
}

namespace Tavrick::Sublevels {

class BonusLevel;

/// The bonus coin road: the scene's truck drives a road of coins; each coin driven into is paid
/// once its flight ended; passing the finish point wins and keeps them, a crash fails and takes
/// the run's coins back, as does leaving the run before the finish.
class BonusLevelController : public Engine::Behaviour, public ILevelController {
public:
    /// Degrees between the way to the finish and the truck's heading beyond which it is passed.
    static constexpr float FinishAngle = 120.0f;
    /// Speed below which the truck counts as standing.
    static constexpr float StuckSpeed = 0.1f;

    /// The roads; empty, it is filled from the children when the level wakes.
    std::vector<Engine::Ref<BonusLevel>> _subLevels;
    /// Seconds of real time the truck may stand before the restart blink shows.
    float StuckDelay = 0;
    Engine::Ref<Engine::GameObject> RestartBlinkObj;
    /// Set by the run; nothing reads it.
    bool enableInput = false;
    bool _levelComplete = false;
    /// Taken from the locator when first needed.
    Engine::Ref<Tavrick::Currency::ICurrencyManager> Currency;
    int _subLevelIndex = 0;
    int _level = 0;
    /// Real time at which the truck became slow; 0 while it moves.
    float StuckStartTime = 0;
    int _currentLastLevel = 0;
    /// Defaults to the scene's one truck.
    Engine::Ref<Game::Levels::FireTruckControllerV2> _fireTruck;
    /// Coins paid in this run and not yet kept or taken back.
    int CollectedCoins = 0;

    // ILevelController
    bool IsTemplateLevel() const override { return false; }
    Tavrick::LevelType LevelType() const override { return Tavrick::LevelType::Bonus; }
    int CurrentStage() const override { return 0; }
    Engine::GameObject* gameObject() const override { return Engine::Behaviour::gameObject(); }
    Engine::Event<>& OnLevelFailed() override { return _onLevelFailed; }
    /// Never raised.
    Engine::Event<>& OnLevelStageComplete() override { return _onLevelStageComplete; }
    Engine::Event<>& OnLevelComplete() override { return _onLevelComplete; }
    int SubLevel() const override { return _subLevelIndex; }
    void SetSubLevel(int value) override { _subLevelIndex = value; }
    int TotalSubLevels() const override { return static_cast<int>(_subLevels.size()); }
    int Level() const override { return _level; }
    void SetLevel(int value) override { _level = value; }
    int CurrentLastLevel() const override { return _currentLastLevel; }
    void SetCurrentLastLevel(int value) override { _currentLastLevel = value; }
    void FirstRun() override;
    void Activate() override;
    void Deactivate() override;
    void Show() override;
    void Hide() override;
    void CompleteLevel() override;

    /// The road of this run, or null.
    BonusLevel* CurrentRoad() const { return _currentRoad.Get(); }
    /// Coins the last ended run kept (won) and took back (crashed or left).
    int LastKeptCoins() const { return _lastKept; }
    int LastTakenBackCoins() const { return _lastTakenBack; }
    /// What the last ended run did with its coins, for a run report: "bonus coins +14 kept" after
    /// a win, "bonus coins 12 taken back" after a crash or a run left.
    std::string LastRunText() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    BonusLevel* Selected();
    Game::Levels::FireTruckControllerV2* Truck();
    Tavrick::Currency::ICurrencyManager* Wallet();
    void OnCollectCoin(int count);
    void CarCrush();
    void Win();
    void TakeBack();
    void SetBlink(bool shown);

    Engine::Event<> _onLevelFailed;
    Engine::Event<> _onLevelStageComplete;
    Engine::Event<> _onLevelComplete;
    Engine::Ref<BonusLevel> _currentRoad;
    Engine::Subscription _carCrush;
    Engine::Subscription _collectCoin;
    /// The level manager's pending progress (the run's coins until the finish), or null.
    Game::Levels::PendingProgress* Pending();
    int _lastKept = 0;
    int _lastTakenBack = 0;
    // A run is under way: between `Activate` and its finish, crash or take-back.
    bool _runActive = false;
    bool _lastRunKept = true;
};

}  // namespace Tavrick::Sublevels
