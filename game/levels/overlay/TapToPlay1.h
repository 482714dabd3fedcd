#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick {
class IGameData;
class WeekCounterPanel;
}

namespace Tavrick::Helpers {

/// The "TAP TO PLAY" overlay every level kind shows when it is prepared. Its scene button calls
/// `Hide(true)`, whose `OnTapEvent` starts play. One instance per scene.
class TapToPlay1 : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> tapToPlayUI;
    /// The truck upgrades panel.
    Engine::Ref<Engine::GameObject> UpgradePanel;
    Engine::Ref<UI::UniversalText> label;
    bool _checkUI = false;
    Engine::Ref<WeekCounterPanel> _weeksPanel;
    /// Cleared by `Show`; levels set it while they are hidden.
    bool disableTapToPlay = false;
    /// The game data, taken from the locator on first use.
    Engine::Ref<IGameData> _gameData;

    Engine::Event<> OnTapEvent;

    /// The scene's overlay, or null.
    static TapToPlay1* Instance();

    /// Sets the label, shows the upgrade panel when asked and, for a fresh attempt ("TAP TO
    /// PLAY") with test levels on in the game data, the week panel with the level manager's
    /// week and day; then shows or hides the overlay.
    void Show(bool show, const std::string& text, bool ShowUpgrade);
    /// Hides the overlay, the upgrade panel and the week panel; raises `OnTapEvent` when asked.
    void Hide(bool raiseTapEvent);
    /// The overlay checks taps against UI and still reads "TAP TO PLAY".
    bool IsFirstTap() const;
    bool CheckTapOnUi() const { return _checkUI; }
    void SetCheckTapOnUi(bool value) { _checkUI = value; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tavrick::Helpers
