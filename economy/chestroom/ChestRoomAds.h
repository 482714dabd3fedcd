#pragma once

#include <functional>

#include "framework/config/Constants.h"
#include "framework/contracts/AdsCallbackResult.h"

namespace Tavrick::ChestRoom {

/// What the chest room asks of the ad wrapper to reopen the room: an advertisement ready for a
/// placement, and showing one that answers once.
class IChestRoomAds {
public:
    virtual ~IChestRoomAds() = default;
    virtual bool IsAnyAdsReady(PLACE place) = 0;
    virtual void ShowAds(PLACE place, std::function<void(const Wrappers::AdsCallbackResult&)> callback) = 0;
};

}  // namespace Tavrick::ChestRoom
