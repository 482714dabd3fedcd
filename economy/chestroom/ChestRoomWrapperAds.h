#pragma once

#include "economy/chestroom/ChestRoomAds.h"
#include "engine/core/Component.h"

namespace Tavrick::ChestRoom {

/// The chest room's reopen advertisement through the process-wide ad wrapper; it sits on the
/// service's object, where the service finds it.
class ChestRoomWrapperAds : public Engine::Component, public IChestRoomAds {
public:
    bool IsAnyAdsReady(PLACE place) override;
    void ShowAds(PLACE place, std::function<void(const Wrappers::AdsCallbackResult&)> callback) override;
};

}  // namespace Tavrick::ChestRoom
