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

namespace Tavrick::Helpers {

/// The older tap overlay (no scene of the game uses it): it watches the screen itself and hides
/// with the tap event on the first touch (or primary mouse press), optionally not over UI.
class TapToPlay : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> tapToPlayUI;
    Engine::Ref<UI::UniversalText> label;
    bool _checkUI = false;
    bool disableTapToPlay = false;

    Engine::Event<> OnTapEvent;

    static TapToPlay* Instance();

    void Show(bool show, const std::string& text);
    void Hide(bool raiseTapEvent);
    bool CheckTapOnUi() const { return _checkUI; }
    void SetCheckTapOnUi(bool value) { _checkUI = value; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Tavrick::Helpers
