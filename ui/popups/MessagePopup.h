#pragma once

#include <functional>
#include <string>

#include "ui/popups/Popup.h"

namespace Engine {
class Button;
}

namespace Tavrick::UI {

class UniversalText;

/// A title, a description and an accept button; the two texts are translation keys.
class MessagePopup : public Popup {
public:
    using Action = std::function<void()>;

    /// Translates the keys into the texts when a localisation service is bound (the texts stay
    /// as they are without one) and wires the accept button.
    void Init(const std::string& title, const std::string& description, Action acceptCallback);
    void AcceptClicked();

    Engine::Ref<UniversalText> TitleText;
    Engine::Ref<UniversalText> DescriptionText;
    Engine::Ref<Engine::Button> acceptButton;

private:
    Action acceptCallback;
    Engine::Subscription _acceptClick;
};

}  // namespace Tavrick::UI
