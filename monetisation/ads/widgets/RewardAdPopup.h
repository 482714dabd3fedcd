#pragma once

#include "framework/config/Constants.h"
#include "ui/popups/Popup.h"

namespace Tavrick::Currency {
class ICurrencyManager;
}
namespace Tavrick::UI {
class IconLoader;
class UniversalText;
}  // namespace Tavrick::UI

namespace Tavrick::Ads {

class IAdsManager;
class RewardAdButton;

/// A popup offering the rewarded advertisement of one placement, with its first reward's count
/// and big icon. Its button does the rest.
class RewardAdPopup : public UI::Popup {
public:
    void Init(PLACE adsPlaceID);

    Engine::Ref<IAdsManager> _adsManager;
    Engine::Ref<Currency::ICurrencyManager> _currencyManager;
    Engine::Ref<UI::UniversalText> RewardCountText;
    Engine::Ref<UI::IconLoader> _rewardIconLoader;
    Engine::Ref<RewardAdButton> AdButton;
    int _coinsRewarded = 0;
};

}  // namespace Tavrick::Ads
