#pragma once

#include "engine/core/Object.h"
#include "framework/config/Constants.h"
#include "game/levels/states/UIViewState.h"

namespace Tavrick::UI {
class UniversalText;
}
namespace Tavrick::UI::CustomButton {
class CustomButton;
}

namespace Tavrick::UI::States::Templates {

/// The level-complete view of a project run by the framework's level service; its
/// behaviour is the base view's.
class LevelCompleteTemplate : public UIViewState {
public:
    Engine::Ref<UniversalText> _levelCompleteLabel;
    Engine::Ref<CustomButton::CustomButton> _noThanksButton;
    PLACE _nextLevelInterstitial = PLACE::Loading;
};

}  // namespace Tavrick::UI::States::Templates
