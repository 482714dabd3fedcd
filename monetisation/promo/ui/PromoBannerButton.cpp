/*
 * Ties a button to one scheduler entry by its id and switches its game object on or off with that
 * entry's state. Init looks up the entry and hands the id to the linked countdown, while scheduler
 * events and the polling in Update lead to UpdateButton. That method does nothing until scheduler
 * and entry are both known.
 */
#include "monetisation/promo/ui/PromoBannerButton.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/promo/ui/PromoTimerText.h"

namespace Tavrick::Promo {

void PromoBannerButton::Start() {
    UI::ButtonClickListener::Start();
    if (!PromoID.empty()) Init(PromoID);
}

void PromoBannerButton::Init(const std::string& id) {
    PromoID = id;
    _promoManager = ServiceLocator::Get<IPromoManager>(true);
    promoConfig = _promoManager ? _promoManager->GetPromoConfigByID(id) : nullptr;
    if (PromoTimerText* timer = PromoTimer.Get()) timer->Init(id);
    UpdateButton();
}

void PromoBannerButton::OnEnable() {
    ResolveInjectedFields(true);
    _subscriptions.Clear();
    if (IPromoManager* promo = _promoManager.Get()) {
        _subscriptions += promo->PromoStarted().Subscribe([this](const PromoConfig&) { UpdateButton(); });
        _subscriptions += promo->PromoCompleted().Subscribe([this](const PromoConfig&) { UpdateButton(); });
    }
    UpdateButton();
}

void PromoBannerButton::UpdateButton() {
    IPromoManager* promo = _promoManager.Get();
    if (!promo || !promoConfig) return;
    bool visible = promo->IsPromoCanBeShowed(*promoConfig);
    // With this flag the countdown alone decides, replacing the scheduler's answer instead of
    // adding to it.
    if (CheckEmptyTime) visible = (promo->GetPromoEndDate(*promoConfig) - Engine::Clock::Now()).TotalSeconds() > 0;
    gameObject()->SetActive(visible);
}

void PromoBannerButton::Update() {
    if (!promoConfig || promoConfig->ActivePeriod <= 0) return;
    updateTimer -= Engine::Time::unscaledDeltaTime;
    // The timer starts at 0, so the first elapsed time already refreshes; unscaled time keeps it
    // going while the time scale is zero.
    if (updateTimer < 0) {
        updateTimer = 1.0f;
        UpdateButton();
    }
}

void PromoBannerButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    // A button without an entry does nothing.
    if (IPromoManager* promo = _promoManager.Get(); promo && promoConfig) promo->ShowPromo(promoConfig->PromoID);
}

}  // namespace Tavrick::Promo
