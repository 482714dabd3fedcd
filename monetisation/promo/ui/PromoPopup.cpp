/*
 * Guards both ways a promotion popup comes into view, Show and UnHide, with a fresh scheduler
 * check; a refusal is logged and the popup closed instead.
 */
#include "monetisation/promo/ui/PromoPopup.h"

#include "engine/core/Debug.h"
#include "framework/contracts/IPromoManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Promo {

bool PromoPopup::CanBeShown() {
    IPromoManager* promo = ServiceLocator::Get<IPromoManager>(true);
    // A missing scheduler counts as a no, so the popup then closes.
    return promo && promo->IsPromoCanBeShowed(promoConfig);
}

void PromoPopup::Show(const PopupData& data) {
    if (CanBeShown()) {
        UI::Popup::Show(data);
        return;
    }
    Engine::Debug::Log("PromoPopup can't be shown cause promo can't be");
    Close();
}

void PromoPopup::UnHide() {
    if (CanBeShown()) {
        UI::Popup::UnHide();
        return;
    }
    Engine::Debug::Log("PromoPopup can't be unhided cause promo can't be shown");
    Close();
}

}  // namespace Tavrick::Promo
