/*
 * Gives a scene three ways to announce a placement through CheckPromoPlacement: a click, being
 * enabled, or a stretch without input. Each looks up the scheduler when enabled and reports
 * nothing if there is none.
 */
#include "monetisation/promo/ui/PromoTriggers.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Promo {

void PromoPlaceButton::OnEnable() { promoManager = ServiceLocator::Get<IPromoManager>(true); }

void PromoPlaceButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    if (IPromoManager* promo = promoManager.Get()) promo->CheckPromoPlacement(place);
}

void PromoPlaceOnEnable::OnEnable() {
    ResolveInjectedFields(true);
    if (_promoManager) _promoManager->CheckPromoPlacement(place);
}

void PromoPlaceWithoutActions::OnEnable() {
    ResolveInjectedFields(true);
    _timer = 0.0f;
}

void PromoPlaceWithoutActions::Update() {
    // Returning here keeps the time counted so far: with 60 seconds set, 40 idle seconds before a
    // popup leave 20 to go after it.
    if ((_popupsManager && _popupsManager->IsPopupShowing()) || (_adsManager && _adsManager->IsAdsShowedNow())) return;
    if (Engine::Input::anyKey() || Engine::Input::touchCount() > 0) {
        _timer = 0.0f;
        return;
    }
    _timer += Engine::Time::unscaledDeltaTime;
    if (_timer >= _seconds) {
        _timer = 0.0f;
        if (_promoManager) _promoManager->CheckPromoPlacement(_place);
    }
}

}  // namespace Tavrick::Promo
