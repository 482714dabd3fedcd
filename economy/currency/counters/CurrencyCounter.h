#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "framework/config/Constants.h"
#include "framework/contracts/CurrencyCounterWaitingData.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/InjectService.h"

namespace Engine {
class Animator;
class Prefab;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace Tavrick::Currency {

/// The on-screen balance of one currency that reward and purchase animations drive. While any
/// held-back update is pending (`CreateWaiting`), the wallet's changes of its currency are not
/// shown; the number moves only when an update's start trigger counts it up or a cancel
/// releases it. Each arriving icon plays "Claim" and a particle burst.
class CurrencyCounter : public Engine::Behaviour, public Injectable {
public:
    static constexpr std::string_view LOG_START_SAMPLE = "Began to wait for the delayed update of the {0} counter. Reason: ";
    static constexpr std::string_view LOG_END_SAMPLE = "{0} counter updated. Reason: ";
    /// Seconds of scaled time a particle burst lives.
    static constexpr float PARTICLE_LIFETIME = 10.0f;

    CURRENCY Currency() const { return currentCurrency; }
    Engine::RectTransform* GetIconRect() const { return iconRectTransform.Get(); }

    /// Registers a pending update before the balance changes; the counter holds its number
    /// until the returned record is started or cancelled. `animate` false: arrivals play nothing.
    std::shared_ptr<CurrencyCounterWaitingData> CreateWaiting(const std::string& waitReason, bool animate);
    /// Shows the number at once.
    void UpdateCurrencyText(int amount);

    /// The number shown now.
    int CurrentAmount() const { return _currentAmount; }
    size_t PendingCount() const { return _waitingDictionary.size(); }

    CURRENCY currentCurrency = CURRENCY::Coins;
    Engine::Ref<Engine::Text> currencyCountText;
    Engine::Ref<Engine::RectTransform> iconRectTransform;
    Engine::Ref<Engine::Prefab> particleTemplate;
    Engine::Ref<Engine::Transform> particleContainer;
    Engine::Ref<Engine::Animator> animator;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBalanceChanged(ICurrencyManager::OptionalCurrency currency, int balance);
    void OnStartTrigger(CurrencyCounterWaitingData& data);
    void OnStepArrived();
    void OnCancel(CurrencyCounterWaitingData& data);
    bool RemovePending(const CurrencyCounterWaitingData& data);
    void ShowBalance();
    std::string Sample(std::string_view format) const;

    InjectService<ICurrencyManager> _currencyManager{this};
    std::vector<std::shared_ptr<CurrencyCounterWaitingData>> _waitingDictionary;
    int _currentAmount = 0;
    /// The counting tween; a new count replaces it, starting from the number shown.
    Engine::Tween _countTween;
    Engine::Subscription _balanceChangedSubscription;
};

}  // namespace Tavrick::Currency
