/*
 * Forwards both calls to the shared AdsWrapperManager and keeps no state of its own.
 */
#include "economy/chestroom/ChestRoomWrapperAds.h"

#include <utility>

#include "framework/ads/AdsWrapperManager.h"

namespace Tavrick::ChestRoom {

bool ChestRoomWrapperAds::IsAnyAdsReady(PLACE place) { return Wrappers::AdsWrapperManager::Instance().IsAnyAdsReady(place); }

void ChestRoomWrapperAds::ShowAds(PLACE place, std::function<void(const Wrappers::AdsCallbackResult&)> callback) {
    // The callback moves into the lambda, so it outlives this call; an empty one is skipped, since
    // calling it would throw.
    Wrappers::AdsWrapperManager::Instance().ShowAds(
        place, [callback = std::move(callback)](Wrappers::AdsCallbackResult result) {
            if (callback) callback(result);
        });
}

}  // namespace Tavrick::ChestRoom
