#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "framework/config/Constants.h"

namespace Tavrick::Analytics {

/// "tk_session_start_" + N for the first starts of the game (one event per start at most).
class SessionNumberTracker : public Engine::Behaviour {
public:
    static constexpr const char* PREFS_KEY_SESSIONS_COUNT = "sessionsCount";
    std::vector<int> _trackSessionsPoints{1, 2, 3, 4, 5};

protected:
    void Start() override;
};

/// The first time a balance of one currency reaches each listed value (one per change).
class CurrencyCountTracker : public Engine::Behaviour {
public:
    static constexpr const char* PREFS_KEY_CURRENCY_COUNT = "currencyTrackCount";
    CURRENCY trackCurrency = CURRENCY::Level;
    std::string eventPrefix = "tk_level_completed_";
    std::vector<int> trackCurrencyPoints{30, 40, 50, 75, 100, 150, 200};

    void OnBalanceChanged(std::optional<CURRENCY> currency, int value);

protected:
    void Start() override;

private:
    Engine::Task<void> TryInit();
    Engine::Subscription _balance;
};

/// Every change of the active scene.
class SceneTracker : public Engine::Behaviour {
public:
    void OnSceneChanged(Engine::Scene oldScene, Engine::Scene newScene);

protected:
    void Start() override;

private:
    Engine::Subscription _sceneChanged;
};

/// Every click of the button on its object, under `_buttonNameKey`.
class ButtonClickTracker : public Engine::Behaviour {
public:
    std::string _buttonNameKey;
    void OnButtonClick();

protected:
    void Start() override;

private:
    Engine::Subscription _click;
};

/// The store of the build, at each start.
class PlatformTracker : public Engine::Behaviour {
protected:
    void Start() override;
};

/// The fourth completed rewarded advertisement of the install, once.
class AdsOptimisationTracker : public Engine::Behaviour {
public:
    static constexpr const char* KEY = "AdsOptimisationTracker";
    int _adsBeforeTracked = 4;

    void OnRewardCompleted(PLACE place, const std::string& customReward);
    int Counter() const { return _adsBeforeTrackedCounter; }

protected:
    void Start() override;

private:
    Engine::Task<void> Init();
    int _adsBeforeTrackedCounter = 0;
    Engine::Subscription _reward;
};

}  // namespace Tavrick::Analytics
