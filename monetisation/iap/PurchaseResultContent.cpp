/*
 * Builds the two purchase result popups in code and fills them when shown. Registration stores one
 * builder per popup id; the builder lays out a panel with title, description and close button, and
 * connects the panel's content to the popup. Showing then reads two keys from the popup data by
 * position and writes their translations into the labels.
 */
#include "monetisation/iap/PurchaseResultContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/ServiceLocator.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupButtons.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::IAP {

namespace {

// The key at `index`, "" when the data holds no text there.
std::string KeyAt(const PopupData& data, size_t index) {
    // Data shorter than expected counts as an empty key, so callers may leave out trailing
    // entries.
    if (index >= data.size()) return "";
    // The cast matches the exact stored type, so a key held as `std::string` and one held as a
    // plain literal need separate tries.
    if (const auto* text = std::any_cast<std::string>(&data[index])) return *text;
    if (const auto* text = std::any_cast<const char*>(&data[index])) return *text ? *text : "";
    return "";
}

UI::UniversalText* Label(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
    Engine::GameObject* go = UI::UiChild(name, parent, size);
    go->AddComponent<Engine::Text>();
    return go->AddComponent<UI::UniversalText>();
}

void BuildPurchasePopup(Engine::GameObject& root, POPUP id) {
    root.AddComponent<Engine::Canvas>();
    Engine::GameObject* panel = UI::UiChild("Panel", root.transform(), {800, 900});
    panel->AddComponent<Engine::Image>();
    auto* popup = root.AddComponent<UI::Popup>();
    popup->PopupUniqueID = id;
    auto* content = panel->AddComponent<PurchaseResultContent>();
    content->TitleText = Label("Title", panel->transform(), {700, 100});
    content->DescriptionText = Label("Description", panel->transform(), {700, 400});
    // The content sits on the panel and the popup on the root, so this link must be set by hand.
    popup->_content = content;
    Engine::GameObject* close = UI::UiChild("CloseButton", panel->transform(), {200, 80});
    close->AddComponent<Engine::Image>();
    Label("Label", close->transform(), {180, 60});
    close->AddComponent<Engine::Button>();
    close->AddComponent<UI::ButtonCloseCurrent>();
}

}  // namespace

void PurchaseResultContent::Show(const PopupData& data) {
    auto* localisation = ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    auto show = [&](UI::UniversalText* text, const std::string& key) {
        if (!text) return;
        // An empty key skips the lookup and blanks the label, so text from an earlier show can't
        // linger.
        text->SetText(localisation && !key.empty() ? localisation->GetTranslation(key) : key);
    };
    show(TitleText.Get(), KeyAt(data, 0));
    show(DescriptionText.Get(), KeyAt(data, 1));
}

void RegisterPurchasePopups() {
    // The id is captured by value because the builder can outlive the loop variable.
    for (POPUP id : {POPUP::PurchaseSuccess, POPUP::PurchaseFailed})
        UI::RegisterUiPrefab("Popups/" + EnumToString(id), [id](Engine::GameObject& root) { BuildPurchasePopup(root, id); });
}

}  // namespace Tavrick::IAP
