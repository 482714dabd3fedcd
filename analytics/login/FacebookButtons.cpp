/*
 * Shows or hides the login and logout buttons to match the flags in FacebookManager, and passes
 * their clicks on to it. Start sets the first state and then subscribes to three of the manager's
 * events, each of which runs the button's own UpdateVisibility. Clicks go the other way:
 * OnButtonClick hands a log line and a manager method to ClickWhenOnline, which calls that method.
 */
#include "analytics/login/FacebookButtons.h"

#include "analytics/login/FacebookManager.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/contracts/INetworkManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Facebook {

namespace {

void SetActiveIfChanged(Engine::GameObject* object, bool active) {
    if (object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

FacebookManager* FacebookButtonBase::Manager() {
    // Looked up again on each call until a manager is found, then kept.
    if (!_facebookManager) _facebookManager = ServiceLocator::Get<FacebookManager>();
    return _facebookManager.Get();
}

INetworkManager* FacebookButtonBase::Network() { return ServiceLocator::Get<INetworkManager>(); }

void FacebookButtonBase::Start() {
    UI::ButtonClickListener::Start();
    // The flags may have changed before this button starts, so they are read once here without
    // waiting for an event.
    UpdateVisibility();
    if (FacebookManager* manager = Manager()) {
        // A failed login ends the request too, so the login button comes back.
        for (Engine::Event<>* e : {&manager->LoginSuccessed, &manager->LogoutSuccessed, &manager->LoginFailed})
            subscriptions_ += e->Subscribe([this] { UpdateVisibility(); });
    }
}

void FacebookButtonLogin::UpdateVisibility() {
    FacebookManager* manager = Manager();
    if (!manager) return;
    // A successful login leaves LoginProcessed true as well, so the button stays hidden until
    // Logout clears both flags.
    SetActiveIfChanged(gameObject(), !manager->LoginCompleted && !manager->LoginProcessed);
}

void FacebookButtonBase::ClickWhenOnline(const char* logLine, void (FacebookManager::*action)()) {
    UI::ButtonClickListener::OnButtonClick();
    Engine::Debug::Log(logLine);
    // Offline, the network service tells the player and nothing else happens.
    INetworkManager* network = Network();
    // Only a service that answers no stops the click; when no service is found the action still
    // runs.
    if (network && !network->CheckNetworkConnection(true)) return;
    if (FacebookManager* manager = Manager()) (manager->*action)();
}

void FacebookButtonLogin::OnButtonClick() { ClickWhenOnline("FacebookButtonLogin: Click", &FacebookManager::Login); }

void FacebookButtonLogout::UpdateVisibility() {
    FacebookManager* manager = Manager();
    if (!manager) return;
    SetActiveIfChanged(gameObject(), manager->LoginCompleted);  // no web player build exists
}

void FacebookButtonLogout::OnButtonClick() { ClickWhenOnline("FacebookButtonLogout: Click", &FacebookManager::Logout); }

}  // namespace Tavrick::Facebook
