/*
 * Forwards the upgrade buttons' advertisement calls to the shared ad manager, fixing the placement
 * and reducing its result to one bool.
 */
#include "game/levels/upgrades/UpgradeWrapperAds.h"

#include <utility>

#include "framework/ads/AdsWrapperManager.h"
#include "framework/config/Constants.h"

namespace Tavrick::Game::Levels {

bool UpgradeWrapperAds::IsAnyAdsReady() { return Wrappers::AdsWrapperManager::Instance().IsAnyAdsReady(PLACE::Upgrades); }

void UpgradeWrapperAds::ShowAds(std::function<void(bool result)> callback) {
    Wrappers::AdsWrapperManager::Instance().ShowAds(
        PLACE::Upgrades, [callback = std::move(callback)](Wrappers::AdsCallbackResult result) {
            // A result for another placement is reported as false even if that advertisement was
            // completed.
            if (callback) callback(result.Place == PLACE::Upgrades && result.Result);
        });
}

}  // namespace Tavrick::Game::Levels
