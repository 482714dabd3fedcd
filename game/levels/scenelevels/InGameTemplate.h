#pragma once

#include "engine/core/Object.h"
#include "framework/config/Constants.h"
#include "framework/contracts/AdsCallbackResult.h"
#include "framework/services/InjectService.h"
#include "game/levels/scenelevels/ILevelsService.h"
#include "game/levels/states/UIViewState.h"

namespace Tavrick::UI {
class UniversalText;
}
namespace Tavrick::UI::CustomButton {
class CustomButton;
}

namespace Tavrick::UI::States::Templates {

/// The in-game view of a project run by the framework's level service: restart (after an
/// interstitial when one is ready) and skip (for a rewarded advertisement).
class InGameTemplate : public UIViewState, public Injectable {
public:
    /// Resolves the level service and binds the restart and skip buttons that exist.
    void OnInit() override;

    virtual void OnSkipLevelClickHandler();
    virtual void OnRestartClickHandler();
    /// Restarts when the answer is for the restart placement, skips when it is a granted one
    /// for the skip placement.
    virtual void OnAdsCallback(Wrappers::AdsCallbackResult result);

    Engine::Ref<UniversalText> _levelLabel;
    Engine::Ref<CustomButton::CustomButton> _restartButton;
    Engine::Ref<CustomButton::CustomButton> _skipLevelButton;
    InjectService<Services::ILevelsService> _levelsService{this};
    PLACE _restartLevelInterstitial = PLACE::Loading;
    PLACE _skipLevelReward = PLACE::Loading;
};

}  // namespace Tavrick::UI::States::Templates
