#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "framework/config/Constants.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/InjectService.h"

namespace Engine {
class Image;
}

namespace Tavrick::UI {

class UniversalText;

/// The balance counter of one currency: follows the wallet's balance events and counts with a
/// short tween, or, while `UpdateFromFlyElements` is set, shows increases as reward flights
/// report their progress.
class CurrencyPanel : public Engine::Behaviour, public Injectable {
public:
    /// `progress` of the coins arrived so far, clamped to 0..1; only while following flights.
    void UpdateFromFly(float progress);
    bool UpdateFromFlyElements() const { return _updateFromFlyElements; }
    void SetUpdateFromFlyElements(bool value) { _updateFromFlyElements = value; }
    Engine::Image* Icon() const { return _icon.Get(); }

    bool _updateFromFlyElements = false;
    bool _tweenCounterChange = true;
    int _maxCurrencyAmountToShow = 9999;
    float _counterChangeDuration = 0.5f;
    Engine::Ref<UniversalText> _label;
    Engine::Ref<Engine::Image> _icon;
    CURRENCY _currency = CURRENCY::Coins;
    std::string _postFix;

protected:
    void Awake() override { ServiceLocator::ResolveServicesInComponent(this); }
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void Start() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    void OnBalanceIncreased(Currency::ICurrencyManager::OptionalCurrency currency, int added, int before);
    void OnBalanceDecrease(Currency::ICurrencyManager::OptionalCurrency currency, int removed, int before);
    void UpdateInternal();
    void UpdateText(int value);
    void TweenUpdateText(int value);

    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    int _currentCurrencyAmount = 0;
    int _currentAmount = 0;
    int _currencyAddedAmount = 0;
    int _currencyAddedActualAmount = 0;
    Engine::Tween _tween;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Tavrick::UI
