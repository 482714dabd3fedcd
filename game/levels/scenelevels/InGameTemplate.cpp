/*
 * Connects the restart and skip buttons to the level service, with an advertisement in between. A
 * click either acts at once, is dropped, or shows an advertisement whose answer arrives in
 * `OnAdsCallback`, which picks the action by placement.
 */
#include "game/levels/scenelevels/InGameTemplate.h"

#include "framework/ads/AdsWrapperManager.h"
#include "ui/widgets/CustomButton.h"

namespace Tavrick::UI::States::Templates {

using Wrappers::AdsCallbackResult;
using Wrappers::AdsWrapperManager;

void InGameTemplate::OnInit() {
    ResolveInjectedFields(false);
    if (CustomButton::CustomButton* restart = _restartButton.Get())
        restart->SetCallback([this] { OnRestartClickHandler(); });
    if (CustomButton::CustomButton* skip = _skipLevelButton.Get())
        skip->SetCallback([this] { OnSkipLevelClickHandler(); });
}

void InGameTemplate::OnRestartClickHandler() {
    AdsWrapperManager& ads = AdsWrapperManager::Instance();
    // An advertisement that isn't ready must not block a restart, so the level restarts directly.
    if (!ads.IsAnyAdsReady(_restartLevelInterstitial)) {
        if (_levelsService) _levelsService->RestartLevel();
        return;
    }
    // The answer comes on a later frame: the view may be gone by then.
    ads.ShowAds(_restartLevelInterstitial, [self = Engine::Ref<InGameTemplate>(this)](AdsCallbackResult result) {
        if (InGameTemplate* view = self.Get()) view->OnAdsCallback(result);
    });
}

void InGameTemplate::OnSkipLevelClickHandler() {
    AdsWrapperManager& ads = AdsWrapperManager::Instance();
    // A skip has to be earned by the reward, so without a ready advertisement the click does
    // nothing.
    if (!ads.IsAnyAdsReady(_skipLevelReward)) return;
    ads.ShowAds(_skipLevelReward, [self = Engine::Ref<InGameTemplate>(this)](AdsCallbackResult result) {
        if (InGameTemplate* view = self.Get()) view->OnAdsCallback(result);
    });
}

void InGameTemplate::OnAdsCallback(AdsCallbackResult result) {
    if (!_levelsService) return;
    // Restart ignores `result.Result`, while a skip needs it. The restart placement is tested
    // first, so the two placements must differ for a skip to be reached.
    if (result.Place == _restartLevelInterstitial)
        _levelsService->RestartLevel();
    else if (result.Place == _skipLevelReward && result.Result)
        _levelsService->NextLevel();
}

}  // namespace Tavrick::UI::States::Templates
