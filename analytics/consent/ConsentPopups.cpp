#include "analytics/consent/ConsentPopups.h"

#include "analytics/consent/GDPRForgetMePopup.h"
#include "analytics/consent/GDPRPopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/popups/PopupButtons.h"

namespace Tavrick::GDPR {

namespace {

Engine::GameObject* Panel(Engine::GameObject& root) {
    root.AddComponent<Engine::Canvas>();
    Engine::GameObject* panel = UI::UiChild("Panel", root.transform(), {800, 900});
    panel->AddComponent<Engine::Image>();
    UI::UiChild("Title", panel->transform(), {700, 100})->AddComponent<Engine::Text>();
    UI::UiChild("Description", panel->transform(), {700, 400})->AddComponent<Engine::Text>();
    return panel;
}

Engine::Button* ButtonChild(const char* name, Engine::GameObject* panel) {
    Engine::GameObject* go = UI::UiChild(name, panel->transform(), {200, 80});
    go->AddComponent<Engine::Image>();
    return go->AddComponent<Engine::Button>();
}

}  // namespace

void RegisterConsentPopups() {
    UI::RegisterUiPrefab("Popups/GDPR", [](Engine::GameObject& root) {
        Engine::GameObject* panel = Panel(root);
        auto* popup = root.AddComponent<GDPRPopup>();
        popup->PopupUniqueID = POPUP::GDPR;
        popup->_acceptButon = ButtonChild("AcceptButton", panel);
        Engine::GameObject* toggle = UI::UiChild("EighteenToggle", panel->transform(), {80, 80});
        toggle->AddComponent<Engine::Image>();
        popup->_eigteenToggle = toggle->AddComponent<Engine::Toggle>();
    });
    UI::RegisterUiPrefab("Popups/GDPRForget", [](Engine::GameObject& root) {
        Engine::GameObject* panel = Panel(root);
        auto* popup = root.AddComponent<GDPRForgetMePopup>();
        popup->PopupUniqueID = POPUP::GDPRForget;
        popup->acceptButton = ButtonChild("AcceptButton", panel);
        Engine::Button* close = ButtonChild("CloseButton", panel);
        close->gameObject()->AddComponent<UI::ButtonCloseCurrent>();
        popup->closeButton = close;
        Engine::GameObject* loader = UI::UiChild("Loader", panel->transform(), {120, 120});
        loader->AddComponent<Engine::Image>();
        loader->SetActive(false);
        popup->loaderImageGO = loader;
    });
}

}  // namespace Tavrick::GDPR
