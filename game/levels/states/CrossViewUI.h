#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/levels/states/CrossViewState.h"

namespace Engine {
class GameObject;
}
namespace Tavrick {
class GameController;
}
namespace Tavrick::Game::Levels {
class LevelsManager;
}
namespace Tavrick::Game::MetaRoom {
struct CatShowSave;
}
namespace Tavrick::Saves {
class ISaveService;
}
namespace Tavrick::UI {
class CurrencyPanel;
class UniversalText;
}  // namespace Tavrick::UI
namespace Tavrick::UI::CustomButton {
class CustomIndicatorButton;
}
namespace Tavrick::UI {
class DropDownSettingsPanel;
}
namespace Tavrick::Effects::FlyCoins {
class IFlyUIElementEffect;
}

namespace Tavrick::UI::States {

/// The overlay present in every state: level label, coin panel, settings, chest-room keys,
/// open-meta-room button, fly-coin effect and the background behind the level-end views.
class CrossViewUI : public CrossViewState {
public:
    Engine::Ref<DropDownSettingsPanel> _dropDownSettings;
    Engine::Ref<GameController> _gameController;
    /// The chest-room keys panel's scene object.
    Engine::Ref<Engine::GameObject> _keysPanel;
    Engine::Ref<Engine::GameObject> _background;
    Engine::Ref<CurrencyPanel> _currencyPanel;
    Engine::Ref<Engine::GameObject> _levelsPanel;
    Engine::Ref<UniversalText> _levelLabel;
    Engine::Ref<CustomButton::CustomIndicatorButton> _openMetaGameButton;
    /// Found among the children at init.
    Engine::Ref<Effects::FlyCoins::IFlyUIElementEffect> _flyUiElementEffect;
    Engine::Ref<Game::Levels::LevelsManager> _levelsManager;
    std::shared_ptr<Game::MetaRoom::CatShowSave> CatSave;
    Engine::Ref<Saves::ISaveService> Saves;

    CurrencyPanel* GetCurrencyPanel() const { return _currencyPanel.Get(); }
    Engine::GameObject* LevelsPanel() const { return _levelsPanel.Get(); }
    CustomButton::CustomIndicatorButton* OpenMetaGameButton() const { return _openMetaGameButton.Get(); }
    Effects::FlyCoins::IFlyUIElementEffect* FlyUiElementEffect() const { return _flyUiElementEffect.Get(); }

    void HideBackGround();
    void ShowBackground();

    void OnInit() override;
    void OnEnter(MainUIState prev, MainUIState current) override;

protected:
    void Start() override;
};

}  // namespace Tavrick::UI::States
