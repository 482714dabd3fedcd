/*
 * Fills a popup for one placement: Init fetches the services, hands the placement to the button
 * and shows the first configured reward. Init has to be called for the popup to match its
 * placement.
 */
#include "monetisation/ads/widgets/RewardAdPopup.h"

#include <string>

#include "framework/contracts/IAdsManager.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/ads/widgets/RewardAdButton.h"
#include "ui/widgets/IconLoader.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Ads {

void RewardAdPopup::Init(PLACE adsPlaceID) {
    _adsManager = ServiceLocator::Get<IAdsManager>();
    _currencyManager = ServiceLocator::Get<Currency::ICurrencyManager>();
    // SetPlace also refreshes the button's own view.
    if (auto* button = AdButton.Get()) button->SetPlace(adsPlaceID);
    int count = 0;
    auto* ads = _adsManager.Get();
    auto* loader = _rewardIconLoader.Get();
    if (ads && loader) {
        auto rewards = ads->GetAdsPlaceRewardCurrency(adsPlaceID);
        if (!rewards.empty()) {
            count = rewards.front().count;
            if (auto* wallet = _currencyManager.Get())
                loader->LoadAsync(wallet->GetCurrencyIconAddress(rewards.front().CurrencyType(), true),
                                  nullptr);
        }
    }
    // A reward of 50 reads "+ 50"; a placement without currency rewards reads "+ 0".
    if (auto* text = RewardCountText.Get()) text->SetText("+ " + std::to_string(count));
}

}  // namespace Tavrick::Ads
