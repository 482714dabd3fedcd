/*
 * Registers the update popup's prefab and places the version check in the loader. BuildUpdatePopup
 * assembles the object tree in code: a canvas root with the popup component, and a panel with two
 * texts and two buttons. It hands both buttons to the popup, whose Init later subscribes to them
 * or hides the close button.
 */
#include "support/version/VersionRegistration.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/startup/FrameworkScenes.h"
#include "support/version/AuditClientVersionService.h"
#include "support/version/UpdateClientVersionPopup.h"
#include "support/version/UpdateVersionButton.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/popups/PopupButtons.h"

namespace Tavrick::Support {

namespace {

Engine::GameObject* TextChild(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
    Engine::GameObject* go = UI::UiChild(name, parent, size);
    go->AddComponent<Engine::Text>();
    return go;
}

Engine::Button* ButtonChild(const char* name, Engine::Transform* parent) {
    Engine::GameObject* go = UI::UiChild(name, parent, {200, 80});
    go->AddComponent<Engine::Image>();
    TextChild("Label", go->transform(), {180, 60});
    return go->AddComponent<Engine::Button>();
}

void BuildUpdatePopup(Engine::GameObject& root) {
    root.AddComponent<Engine::Canvas>();
    Engine::GameObject* panel = UI::UiChild("Panel", root.transform(), {800, 900});
    panel->AddComponent<Engine::Image>();
    TextChild("Title", panel->transform(), {700, 100});
    TextChild("Description", panel->transform(), {700, 400});
    auto* popup = root.AddComponent<UI::UpdateClientVersionPopup>();
    // The same id that the version check passes when it asks for the popup.
    popup->PopupUniqueID = POPUP::Update;
    Engine::Button* close = ButtonChild("CloseButton", panel->transform());
    // Does the closing for this button, since the popup's own handler on it only answers.
    close->gameObject()->AddComponent<UI::ButtonCloseCurrent>();
    popup->_btnClose = close;
    Engine::Button* update = ButtonChild("UpdateButton", panel->transform());
    // Sits on the button itself and needs nothing from the popup's Init, so the store link also
    // works for a hard update, where Init returns before it subscribes to any click.
    update->gameObject()->AddComponent<UI::UpdateVersionButton>();
    popup->_btnUpdate = update;
    // Applied last, when the named children and their components already exist.
    UI::ApplyLayout(root, "Popups/Update");
}

}  // namespace

void RegisterVersionGate() {
    UI::RegisterUiPrefab("Popups/Update", BuildUpdatePopup);
    // The chunk is added before the child that is placed in it.
    AddLoaderChunk(kVersionGateChunk, 0.0f);
    AddLoaderChild(kVersionGateChunk, "AuditClientVersionService",
                   [](Engine::GameObject& child) { child.AddComponent<AuditClientVersionService>(); });
}

}  // namespace Tavrick::Support
