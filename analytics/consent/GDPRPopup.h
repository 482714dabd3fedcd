#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/popups/Popup.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace Tavrick::Analytics {
class IAnalyticsManager;
}

namespace Tavrick::Network {
class OpenLinkButton;
}

namespace Tavrick::GDPR {

/// The consent popup: an optional 18+ toggle and the accept button. Only the accept button
/// closes it (the back key and a press on the background do not), so start-up, which waits
/// for the acceptance, can never be left waiting by a stray close.
class GDPRPopup : public UI::Popup {
public:
    Engine::Ref<Engine::Button> _acceptButon;
    /// May be none.
    Engine::Ref<Engine::Toggle> _eigteenToggle;
    /// The links to the terms of service and the privacy policy (either may be none).
    Engine::Ref<Network::OpenLinkButton> _termsButton;
    Engine::Ref<Network::OpenLinkButton> _privacyButton;

    /// Shows or hides the toggle, reports the show, and wires the accept button to
    /// `callbackAction` (may be empty) and the close.
    virtual void Init(std::function<void()> callbackAction, int eighteenToggleActive, int eighteenToggleChecked);
    /// The pages the two link buttons open; a button without a page is hidden.
    void SetLinks(const std::string& termsUrl, const std::string& privacyUrl);

protected:
    void Awake() override;

private:
    Analytics::IAnalyticsManager* _analyticsManager = nullptr;
    Engine::Subscription acceptClick_;
};

}  // namespace Tavrick::GDPR
