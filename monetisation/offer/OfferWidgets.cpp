/*
 * Ties a button, a banner and a promotion condition to the offer service; when that service is
 * absent the button opens nothing, the banner's object is deactivated and the condition answers
 * no.
 */
#include "monetisation/offer/OfferWidgets.h"

#include "engine/core/GameObject.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Offer {

void ShowOffersWindowButton::Start() {
    UI::ButtonClickListener::Start();
    ResolveInjectedFields(true);
}

void ShowOffersWindowButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    if (_analyticsManager) _analyticsManager->CustomEvent("tk_btn_click", 0, {{"pr_content_id", "ShowOffers"}});
    if (_offerService) _offerService->ShowOffersWindow({}, {}, {});
}

void OffersBannerDeactivator::OnEnable() {
    ResolveInjectedFields(true);
    // Subscribing comes before the first Refresh, since Refresh may deactivate the object and so
    // run OnDisable, which can only reset a subscription already stored.
    if (IOfferService* offers = _offerService.Get())
        _availableSubscription = offers->Available().Subscribe([this] { Refresh(); });
    Refresh();
}

void OffersBannerDeactivator::Refresh() {
    IOfferService* offers = _offerService.Get();
    // Deactivating disables this component too, which ends the subscription.
    gameObject()->SetActive(offers && offers->IsOfferAvailable());
}

bool OfferCustomPromo::CanBeShowed() {
    IOfferService* offers = ServiceLocator::Get<IOfferService>(true);
    return offers && offers->IsOfferAvailable();
}

}  // namespace Tavrick::Offer
