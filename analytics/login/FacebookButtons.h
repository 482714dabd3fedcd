#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Tavrick {
class INetworkManager;
}

namespace Tavrick::Facebook {

class FacebookManager;

/// Shared by the login and logout buttons: the manager and the network service are looked up
/// when first needed (the scene binds the manager after the buttons may have been made), and
/// the button shows or hides itself whenever the login state changes.
class FacebookButtonBase : public UI::ButtonClickListener {
public:
    virtual void UpdateVisibility() = 0;

protected:
    void Start() override;
    FacebookManager* Manager();
    INetworkManager* Network();
    /// The click: logs the line, then runs the manager's `action` when the network is there.
    void ClickWhenOnline(const char* logLine, void (FacebookManager::*action)());

private:
    Engine::Ref<FacebookManager> _facebookManager;
    Engine::SubscriptionSet subscriptions_;
};

/// Shown while the player is neither logged in nor logging in; a click logs in.
class FacebookButtonLogin : public FacebookButtonBase {
public:
    void UpdateVisibility() override;
    void OnButtonClick() override;
};

/// Shown while the player is logged in; a click logs out.
class FacebookButtonLogout : public FacebookButtonBase {
public:
    void UpdateVisibility() override;
    void OnButtonClick() override;
};

}  // namespace Tavrick::Facebook
