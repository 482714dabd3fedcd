/*
 * Restarts the level from the failure view, showing an advertisement first if one is ready. The
 * button is wired once in OnInit, while the levels manager is looked up afresh on each entry,
 * before the base class enters the view.
 */
#include "game/levels/states/LevelFailedUI.h"

#include "engine/ui/Button.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/progression/LevelsManager.h"

namespace Tavrick::UI::States {

using Wrappers::AdsWrapperManager;

void LevelFailedUI::OnInit() {
    if (Engine::Button* restart = _restartButton.Get())
        _restartSubscription = restart->onClick.Subscribe([this] { OnRestartClickHandler(); });
}

void LevelFailedUI::OnEnter() {
    _levelsManager = ServiceLocator::Get<Game::Levels::LevelsManager>(true);
    UIViewState::OnEnter();
}

void LevelFailedUI::OnRestartClickHandler() {
    AdsWrapperManager& ads = AdsWrapperManager::Instance();
    if (!ads.IsAnyAdsReady(PLACE::LevelRestart)) {
        if (Game::Levels::LevelsManager* levels = _levelsManager.Get()) levels->RestartLevel();
        return;
    }
    // The callback can run after this view is gone, so it holds a reference to check instead of
    // using the raw pointer.
    Engine::Ref<LevelFailedUI> self(this);
    ads.ShowAds(PLACE::LevelRestart, [self](Wrappers::AdsCallbackResult result) {
        LevelFailedUI* view = self.Get();
        // Only the placement is compared: an advertisement that ends without success still
        // restarts the level.
        if (!view || result.Place != PLACE::LevelRestart) return;
        if (Game::Levels::LevelsManager* levels = view->_levelsManager.Get()) levels->RestartLevel();
    });
}

}  // namespace Tavrick::UI::States
