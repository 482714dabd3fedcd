/*
 * Builds popup object trees in code and registers them as prefabs under the addresses the popup
 * service asks for. `BuildPopup` makes the part shared by all popups, and the message popup's
 * builder then looks up children by name to fill its fields. The builders are only stored here;
 * each gets its root object when it is called.
 */
#include "ui/popups/PopupTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/Constants.h"
#include "framework/config/EnumNames.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupButtons.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::UI {

namespace {

UniversalText* Label(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
    Engine::GameObject* go = UiChild(name, parent, size);
    go->AddComponent<Engine::Text>();
    return go->AddComponent<UniversalText>();
}

Engine::Button* ButtonChild(const char* name, Engine::Transform* parent) {
    Engine::GameObject* go = UiChild(name, parent, {200, 80});
    go->AddComponent<Engine::Image>();
    Label("Label", go->transform(), {180, 60});
    return go->AddComponent<Engine::Button>();
}

// The names "Panel", "Title" and "Description" are relied on by the message builder's `Find`
// calls, so a rename must be made in both places.
template <class TPopup>
TPopup* BuildPopup(Engine::GameObject& root, POPUP id) {
    root.AddComponent<Engine::Canvas>();
    Engine::GameObject* panel = UiChild("Panel", root.transform(), {800, 900});
    panel->AddComponent<Engine::Image>();
    auto* popup = root.AddComponent<TPopup>();
    popup->PopupUniqueID = id;
    Label("Title", panel->transform(), {700, 100});
    Label("Description", panel->transform(), {700, 400});
    Engine::Button* close = ButtonChild("CloseButton", panel->transform());
    close->gameObject()->AddComponent<ButtonCloseCurrent>();
    ApplyLayout(root, "Popups/Popup");
    return popup;
}

}  // namespace

void RegisterPopupTemplates() {
    for (const auto& member : EnumMembers<POPUP>()) {
        POPUP id = member.value;
        // `POPUP::Message` gives "Popups/Message", the form `GetPopupAddress` produces when no
        // override applies.
        std::string address = "Popups/" + std::string(member.name);
        if (id == POPUP::Message) {
            // `id` is captured by value because the builder outlives this loop turn.
            RegisterUiPrefab(address, [id](Engine::GameObject& root) {
                auto* popup = BuildPopup<MessagePopup>(root, id);
                Engine::Transform* panel = root.transform()->Find("Panel");
                popup->TitleText = panel->Find("Title")->gameObject()->GetComponent<UniversalText>();
                popup->DescriptionText = panel->Find("Description")->gameObject()->GetComponent<UniversalText>();
                popup->acceptButton = ButtonChild("AcceptButton", panel);
                // Comes after the shared layout and after the accept button exists, so it can
                // address that button too.
                ApplyLayout(root, "Popups/Message");
            });
        } else {
            RegisterUiPrefab(address, [id](Engine::GameObject& root) { BuildPopup<Popup>(root, id); });
        }
    }
}

}  // namespace Tavrick::UI
