#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/config/Constants.h"
#include "framework/contracts/IAdsManager.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/ILocalisationManager.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick::Ads {

/// The rewarded-advertisement button: shows the placement's reward text and its cool-down,
/// can hide itself while nothing is ready or run a show/hide cycle, and asks the ads service
/// for the advertisement on click. The service grants the placement's rewards itself; the
/// button only flies the first reward's icons to `_currencyFlyAnchor`.
class RewardAdButton : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;
    void SetPlace(PLACE place);
    PLACE GetPlace() const { return Place; }
    /// Writes the reward text and the cool-down mark; nothing without an ads service.
    void UpdateView();

    PLACE Place = PLACE::Loading;
    bool HideButtonWithoutAds = false;
    float _activeDelaySecondsHide = 0.0f;
    float _activeOnlySecondsShow = 0.0f;
    float _activeOnlySecondsHide = 0.0f;
    Engine::Ref<UI::UniversalText> RewardTextField;
    Engine::Ref<UI::UniversalText> TimerTextField;
    /// Shown while the placement cools down.
    Engine::Ref<Engine::GameObject> TimerObject;
    bool RewardCountFromConfig = true;
    bool RewardNameFromConfig = false;
    /// Localisation key appended to the reward text.
    std::string RewardCustomText;
    Engine::Ref<Engine::Transform> _currencyFlyAnchor;
    Engine::Event<> OnNoAds;
    Engine::Event<> OnSuccess;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void Update() override;

private:
    /// Hides, waits, then shows the button for a while when ready and hides it again, in
    /// unscaled time, for as long as the button exists (its object's activity does not stop it).
    static Engine::Task<void> ShowHideCycle(Engine::Ref<RewardAdButton> self);
    void OnRewardCompleted(PLACE place);

    InjectService<IAdsManager> _adsManager{this};
    InjectService<Localisation::ILocalisationManager> _localisationManager{this};
    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    InjectService<Analytics::IAnalyticsManager> _analyticsManager{this};
    bool _timerNeedBeUpdated = false;
    float _timer = 0.0f;
    Engine::SubscriptionSet _subscriptions;
    Engine::RoutineHandle _cycle;
};

}  // namespace Tavrick::Ads
