#include "analytics/consent/ConsentPopups.h"

#include "analytics/consent/GDPRForgetMePopup.h"
#include "analytics/consent/GDPRPopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/popups/PopupButtons.h"
#include "ui/widgets/LocalizedText.h"
#include "ui/widgets/OpenLinkButton.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::GDPR {

namespace {

// A text showing the translation of `key`.
void TranslatedText(const char* name, Engine::Transform* parent, Engine::Vector2 size, const char* key) {
    Engine::GameObject* go = UI::UiChild(name, parent, size);
    go->AddComponent<Engine::Text>()->raycastTarget = false;
    go->AddComponent<UI::UniversalText>();
    go->AddComponent<UI::LocalizedText>()->mTerm = key;
}

Engine::GameObject* Panel(Engine::GameObject& root, const char* titleKey, const char* descriptionKey) {
    root.AddComponent<Engine::Canvas>();
    Engine::GameObject* panel = UI::UiChild("Panel", root.transform(), {800, 900});
    panel->AddComponent<Engine::Image>();
    TranslatedText("Title", panel->transform(), {700, 100}, titleKey);
    TranslatedText("Description", panel->transform(), {700, 400}, descriptionKey);
    return panel;
}

Engine::Button* ButtonChild(const char* name, Engine::GameObject* panel, const char* labelKey) {
    Engine::GameObject* go = UI::UiChild(name, panel->transform(), {200, 80});
    go->AddComponent<Engine::Image>();
    TranslatedText("Label", go->transform(), {200, 80}, labelKey);
    return go->AddComponent<Engine::Button>();
}

}  // namespace

void RegisterConsentPopups() {
    UI::RegisterUiPrefab("Popups/GDPR", [](Engine::GameObject& root) {
        Engine::GameObject* panel = Panel(root, kConsentTitleKey, kConsentDescriptionKey);
        auto* popup = root.AddComponent<GDPRPopup>();
        popup->PopupUniqueID = POPUP::GDPR;
        popup->_acceptButon = ButtonChild("AcceptButton", panel, kConsentAcceptKey);
        Engine::Button* terms = ButtonChild("TermsButton", panel, kConsentTermsKey);
        popup->_termsButton = terms->gameObject()->AddComponent<Network::OpenLinkButton>();
        Engine::Button* privacy = ButtonChild("PrivacyButton", panel, kConsentPrivacyKey);
        popup->_privacyButton = privacy->gameObject()->AddComponent<Network::OpenLinkButton>();
        Engine::GameObject* toggle = UI::UiChild("EighteenToggle", panel->transform(), {80, 80});
        toggle->AddComponent<Engine::Image>();
        popup->_eigteenToggle = toggle->AddComponent<Engine::Toggle>();
        UI::ApplyLayout(root, "Popups/GDPR");
    });
    UI::RegisterUiPrefab("Popups/GDPRForget", [](Engine::GameObject& root) {
        Engine::GameObject* panel = Panel(root, kForgetTitleKey, kForgetDescriptionKey);
        auto* popup = root.AddComponent<GDPRForgetMePopup>();
        popup->PopupUniqueID = POPUP::GDPRForget;
        popup->acceptButton = ButtonChild("AcceptButton", panel, kForgetAcceptKey);
        Engine::Button* close = ButtonChild("CloseButton", panel, kForgetCloseKey);
        close->gameObject()->AddComponent<UI::ButtonCloseCurrent>();
        popup->closeButton = close;
        Engine::GameObject* loader = UI::UiChild("Loader", panel->transform(), {120, 120});
        loader->AddComponent<Engine::Image>();
        loader->SetActive(false);
        popup->loaderImageGO = loader;
        UI::ApplyLayout(root, "Popups/GDPRForget");
    });
}

}  // namespace Tavrick::GDPR
