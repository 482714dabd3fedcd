/*
 * Passes the progress of a fly effect on to a currency panel. Awake looks up the effect, OnEnable
 * subscribes to it, and each landed element then reaches the panel through OnElementFlyComplete
 * until OnDisable drops the subscriptions.
 */
#include "support/debug/TestDemoUITemplates.h"

#include "engine/core/GameObject.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/ServiceLocator.h"
#include "ui/effects/FlyUIElementEffects.h"
#include "ui/panels/CurrencyPanel.h"

namespace Tavrick::Debuging {

void TestDemoUITemplates::Awake() {
    _flyUIElementsEffect = GetComponentInChildren<Effects::FlyCoins::IFlyUIElementEffect>();
}

void TestDemoUITemplates::OnEnable() {
    Effects::FlyCoins::IFlyUIElementEffect* effect = _flyUIElementsEffect.Get();
    if (!effect) return;
    Engine::Ref<TestDemoUITemplates> self = this;
    _tweenComplete = effect->OnFlyTweenCompleteEvent().Subscribe([] {});
    _elementComplete = effect->OnElementFlyCompleteEvent().Subscribe([self](int current, int total) {
        if (auto* me = self.Get()) me->OnElementFlyComplete(current, total);
    });
}

void TestDemoUITemplates::OnDisable() {
    _tweenComplete = {};
    _elementComplete = {};
}

void TestDemoUITemplates::Start() {
    // A manager that is already assigned wins over the one from the locator.
    if (!_currencyManager) _currencyManager = ServiceLocator::Get<Currency::ICurrencyManager>();
}

void TestDemoUITemplates::OnElementFlyComplete(int current, int total) {
    UI::CurrencyPanel* panel = _currencyPanel.Get();
    if (!panel || total <= 0) return;
    // The casts avoid integer division: 3 of 4 elements gives 0.75, not 0.
    panel->UpdateFromFly(static_cast<float>(current) / static_cast<float>(total));
}

}  // namespace Tavrick::Debuging
