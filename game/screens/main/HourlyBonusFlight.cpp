#include "game/screens/main/HourlyBonusFlight.h"

#include "economy/bonus/HourlyBonusManager.h"
#include "economy/bonus/HourlyBonusTakeButton.h"
#include "economy/currency/counters/CurrencyCounter.h"
#include "economy/currency/fly/CurrencyFly.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/config/ConstantsConvert.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Game::Screens {

void HourlyBonusFlight::OnEnable() {
    Bonus::HourlyBonusTakeButton* take = button.Get();
    auto* manager = ServiceLocator::Get<Bonus::HourlyBonusManager>(true);
    if (!take || !manager) return;
    Engine::Ref<HourlyBonusFlight> self = this;
    _startSubscription = manager->BonusStartTakeEvent.Subscribe([self](const std::string& code) {
        HourlyBonusFlight* me = self.Get();
        Bonus::HourlyBonusTakeButton* own = me ? me->button.Get() : nullptr;
        if (own && code == own->HourlyBonusCode) me->OnTakeStarted();
    });
    _takenSubscription = take->BonusTaken.Subscribe([self] {
        if (HourlyBonusFlight* me = self.Get()) me->OnTaken();
    });
    if (Currency::CurrencyFly* flight = fly.Get())
        _landedSubscription = flight->RewardFlyEndEvent().Subscribe([self] {
            if (HourlyBonusFlight* me = self.Get()) me->Land();
        });
}

void HourlyBonusFlight::OnDisable() {
    _startSubscription.Reset();
    _takenSubscription.Reset();
    _landedSubscription.Reset();
    // The flight's routines end with the screen: a counter left holding would show a stale
    // balance until the scene is built again.
    if (auto waiting = std::move(_waiting)) waiting->Cancel();
}

void HourlyBonusFlight::OnTakeStarted() {
    Currency::CurrencyCounter* target = counter.Get();
    auto* manager = ServiceLocator::Get<Bonus::HourlyBonusManager>(true);
    Bonus::HourlyBonusTakeButton* take = button.Get();
    if (!target || !manager || !take || _waiting) return;
    const std::optional<std::string> currency = manager->GetBonusCurrencyID(take->HourlyBonusCode);
    // A bonus of another currency reaches its own display, not this counter.
    if (!currency || ConstantsConvert::StringToCurrency(*currency) != target->Currency()) return;
    _waiting = target->CreateWaiting("HourlyBonus", false);
    _waiting->SetAmount(manager->GetBonusCurrencyValue(take->HourlyBonusCode));
}

void HourlyBonusFlight::OnTaken() {
    // Written now rather than with the next save: a kill right after the take keeps the coins
    // and the restarted period together.
    if (auto* saves = ServiceLocator::Get<Saves::ISaveService>(true)) saves->Save(true);
    Bonus::HourlyBonusTakeButton* take = button.Get();
    auto* manager = ServiceLocator::Get<Bonus::HourlyBonusManager>(true);
    Currency::CurrencyFly* flight = fly.Get();
    Currency::CurrencyCounter* target = counter.Get();
    if (!take || !manager || !flight || !target || !flight->isActiveAndEnabled()) {
        Land();
        return;
    }
    const std::string code = take->HourlyBonusCode;
    const Currency::CurrencyReward reward(manager->GetBonusCurrencyID(code).value_or(""),
                                          manager->GetBonusCurrencyValue(code));
    // The icons gather half-way between the button and the counter.
    const Engine::Vector3 from = take->transform()->position();
    const Engine::Vector3 to = target->transform()->position();
    flight->FlyReward(reward, from, Engine::Vector3{1, 1, 1}, (from + to) * 0.5f, kFlyTime);
}

void HourlyBonusFlight::Land() {
    if (auto waiting = std::move(_waiting)) waiting->StartTriggerCallback(kCountTime);
}

}  // namespace Tavrick::Game::Screens
