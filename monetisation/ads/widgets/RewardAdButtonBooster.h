#pragma once

#include "engine/core/Event.h"
#include "framework/config/Constants.h"
#include "framework/contracts/IAdsManager.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/ILocalisationManager.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::Ads {

/// A booster button: uses a held booster, or without one offers a rewarded advertisement whose
/// success uses the booster (0.1 s of game time later).
class RewardAdButtonBooster : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;
    /// Raises `OnBoosterUse`.
    void BoosterUse();
    /// The advertisement mark shows only without boosters while an advertisement is ready.
    void UpdateView();

    PLACE _place = PLACE::Loading;
    /// The currency whose balance counts as held boosters.
    CURRENCY _booster = CURRENCY::Coins;
    REASON _currencyReason = REASON::Ads;
    Engine::Ref<Engine::GameObject> _adsObject;
    Engine::Event<> OnBoosterUse;
    Engine::Event<> OnNoadsClick;

protected:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

private:
    bool HasBoosters();
    bool IsAdReady();

    InjectService<IAdsManager> _adsManager{this};
    InjectService<Localisation::ILocalisationManager> _localisationManager{this};
    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Tavrick::Ads
