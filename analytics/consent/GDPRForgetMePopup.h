#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "ui/popups/Popup.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Tavrick::GDPR {

/// What the forget-me confirmation runs once the player confirms.
struct GDPRForgetMePopupData {
    std::function<Engine::Task<void>()> Callback;
};

/// The forget-me confirmation: checks the network, locks itself with a loading indicator and
/// awaits the forget-me sequence.
class GDPRForgetMePopup : public UI::Popup {
public:
    Engine::Ref<Engine::Button> acceptButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::GameObject> loaderImageGO;

    /// Takes the `GDPRForgetMePopupData` from the first element of `data`.
    void Show(const PopupData& data) override;
    Engine::Task<void> Accept();

protected:
    void OnDestroy() override;

private:
    std::function<Engine::Task<void>()> _callback;
    Engine::Subscription acceptClick_;  // one listener, however often it is shown
};

}  // namespace Tavrick::GDPR
