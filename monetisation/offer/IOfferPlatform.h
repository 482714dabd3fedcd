#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Tavrick::Offer {

using OfferCallback = std::function<void()>;

/// One offerwall vendor behind the offer service.
class IOfferPlatform {
public:
    virtual ~IOfferPlatform() = default;
    /// Offers became available.
    virtual Engine::Event<>& Available() = 0;
    /// A reward: the currency member's name and the amount.
    virtual Engine::Event<const std::string&, int>& RewardEvent() = 0;
    virtual bool IsOfferAvailable() = 0;
    virtual void Init(bool useBackendRewards) = 0;
    virtual void ShowOffersWindow(OfferCallback showCallback, OfferCallback closeCallback,
                                  OfferCallback errorCallback) = 0;
};

}  // namespace Tavrick::Offer
