#pragma once

#include <string>

#include "engine/core/Event.h"
#include "monetisation/offer/IOfferPlatform.h"

namespace Tavrick::Offer {

/// The offerwall: opens the store's offers window and turns the rewards it reports into wallet
/// grants.
class IOfferService {
public:
    virtual ~IOfferService() = default;
    virtual Engine::Event<>& Available() = 0;
    virtual Engine::Event<const std::string&, int>& RewardEvent() = 0;
    /// Without a platform the error callback runs at once.
    virtual void ShowOffersWindow(OfferCallback showCallback, OfferCallback closeCallback,
                                  OfferCallback errorCallback) = 0;
    virtual bool IsOfferAvailable() = 0;
};

}  // namespace Tavrick::Offer
