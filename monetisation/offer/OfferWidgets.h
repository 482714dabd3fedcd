#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/IPromoCustomBehavior.h"
#include "framework/services/InjectService.h"
#include "monetisation/offer/IOfferService.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Tavrick::Offer {

/// Opens the offers window ("tk_btn_click" with "ShowOffers" first).
class ShowOffersWindowButton : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;

    InjectService<IOfferService> _offerService{this};
    InjectService<Analytics::IAnalyticsManager> _analyticsManager{this};

protected:
    void Start() override;
};

/// Keeps its object active exactly while offers are available.
class OffersBannerDeactivator : public Engine::Behaviour, public Injectable {
public:
    InjectService<IOfferService> _offerService{this};

protected:
    void OnEnable() override;
    void OnDisable() override { _availableSubscription.Reset(); }

private:
    void Refresh();
    Engine::Subscription _availableSubscription;
};

/// A promotion condition: shown only while offers are available.
class OfferCustomPromo : public Engine::Behaviour, public IPromoCustomBehavior {
public:
    void InitPromo(const PromoConfig&) override {}
    bool CanBeShowed() override;
};

}  // namespace Tavrick::Offer
