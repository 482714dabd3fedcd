#include "game/screens/settings/SettingsScreen.h"

#include <string>

#include "analytics/consent/GDPRForgetMeButton.h"
#include "content/localisation/LanguageDropdownComponent.h"
#include "content/localisation/POEditorLocalisationManager.h"
#include "content/sound/MusicService.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/startup/FrameworkScenes.h"
#include "game/levels/settings/VibrationToggleButton.h"
#include "game/screens/OverlayScreens.h"
#include "game/screens/settings/LanguageDropdownSync.h"
#include "game/screens/settings/SfxToggleButton.h"
#include "game/screens/settings/SwitchLabel.h"
#include "monetisation/ads/widgets/BannerAdPlacer.h"
#include "monetisation/rateus/RateUs.h"
#include "monetisation/social/ShareButton.h"
#include "support/logs/LastLogShareButton.h"
#include "support/mail/SupportEmailButton.h"
#include "support/version/AppVersionText.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Game::Screens {

namespace {

constexpr Engine::Vector2 kRowSize{600, 110};
constexpr Engine::Vector2 kButtonSize{480, 110};
constexpr float kEdgeMargin = 40;

UI::UniversalText* Label(Engine::Transform* parent, Engine::Vector2 size, const std::string& text) {
    Engine::GameObject* label = UI::UiChild("Label", parent, size);
    label->AddComponent<Engine::Text>()->raycastTarget = false;
    auto* universal = label->AddComponent<UI::UniversalText>();
    universal->SetText(text);
    return universal;
}

/// A pressable plate with a caption: the object every control of the screen stands on.
Engine::GameObject* Plate(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                          const std::string& text) {
    Engine::GameObject* go = UI::UiChild(name, parent, size);
    go->AddComponent<Engine::Image>();
    go->AddComponent<Engine::Button>();
    Label(go->transform(), {size.x - 20, size.y - 20}, text);
    return go;
}

/// A switch in the animator style of the game's toggles: its click calls `OnToggle`, and the
/// caption under it reads the animator's "BtnState".
template <class Toggle>
Toggle* Switch(const char* name, Engine::Transform* parent, const std::string& caption) {
    Engine::GameObject* go = Plate(name, parent, kRowSize, caption);
    auto* animator = go->AddComponent<Engine::Animator>();
    auto* toggle = go->AddComponent<Toggle>();
    toggle->_animator = animator;
    Engine::Ref<Toggle> target(toggle);
    go->GetComponent<Engine::Button>()->onClick.SubscribeForever([target] {
        if (Toggle* t = target.Get()) t->OnToggle();
    });
    auto* label = go->AddComponent<SwitchLabel>();
    label->caption = caption;
    label->text = go->transform()->Find("Label")->gameObject()->GetComponent<UI::UniversalText>();
    Engine::Ref<Engine::Animator> look(animator);
    label->isOn = [look] { return look && look->GetBool("BtnState"); };
    return toggle;
}

void LanguageDropdown(Engine::Transform* parent) {
    Engine::GameObject* go = UI::UiChild(kLanguageDropdownName, parent, kRowSize);
    go->AddComponent<Engine::Image>();
    auto* dropdown = go->AddComponent<Engine::Dropdown>();
    // Items as tall as the other rows, so each takes a finger; the layout leaves room below.
    dropdown->itemHeight = kRowSize.y;
    Engine::GameObject* caption = UI::UiChild("Label", go->transform(), {kRowSize.x - 20, kRowSize.y - 20});
    auto* text = caption->AddComponent<Engine::Text>();
    text->raycastTarget = false;
    dropdown->captionText = text;
    go->AddComponent<LanguageDropdownComponent>();
    go->AddComponent<LanguageDropdownSync>();
}

}  // namespace

void BuildSettingsScreen(Engine::GameObject& root) {
    Engine::Transform* parent = root.transform();
    // Over the whole screen and taking every tap, so none falls through to the level's interface.
    Engine::GameObject* background = UI::UiChild("Background", parent, {0, 0});
    auto* backgroundRect = static_cast<Engine::RectTransform*>(background->transform());
    backgroundRect->SetAnchorMin({0, 0});
    backgroundRect->SetAnchorMax({1, 1});
    // A margin past every edge: a tap on the screen's very border (where a hit test of the
    // exact rectangle may let it through) still lands here.
    backgroundRect->SetSizeDelta({kEdgeMargin * 2, kEdgeMargin * 2});
    background->AddComponent<Engine::Image>()->SetColor({0.1f, 0.12f, 0.2f, 1});

    Engine::GameObject* title = UI::UiChild("Title", parent, {600, 120});
    title->AddComponent<Engine::Text>()->raycastTarget = false;
    title->AddComponent<UI::UniversalText>()->SetText("SETTINGS");

    Plate(kSettingsBackButtonName, parent, {200, 100}, "BACK")
        ->GetComponent<Engine::Button>()
        ->onClick.SubscribeForever([] { CloseScreen(kSettingsScreen); });

    Switch<SfxToggleButton>(kSoundToggleName, parent, "SOUND");
    Switch<Audio::MusicToggleButton>(kMusicToggleName, parent, "MUSIC");
    Switch<VibrationToggleButton>(kVibrationToggleName, parent, "VIBRATION");
    LanguageDropdown(parent);

    Plate(kSupportMailButtonName, parent, kButtonSize, "SUPPORT")->AddComponent<UI::SupportEmailButton>();
    Plate(kLastLogButtonName, parent, kButtonSize, "SHARE LOG")->AddComponent<UI::LastLogShareButton>();
    Plate(kRateUsButtonName, parent, kButtonSize, "RATE US")->AddComponent<Rateus::RateUsButton>();
    Plate(kShareButtonName, parent, kButtonSize, "SHARE")->AddComponent<Social::ShareButton>()->ShareLink =
        kSettingsShareText;
    Plate(kForgetMeButtonName, parent, kButtonSize, "FORGET ME")->AddComponent<GDPR::GDPRForgetMeButton>();

    Engine::GameObject* version = UI::UiChild(kVersionTextName, parent, {600, 60});
    version->AddComponent<Engine::Text>()->raycastTarget = false;
    version->AddComponent<UI::AppVersionText>();

    // The screen's banner while it shows; the one it replaced comes back when it closes.
    root.AddComponent<Ads::BannerAdPlacer>();

    UI::ApplyLayout(root, "Settings");
}

void RegisterSettingsScreen() {
    UI::RegisterUiPrefab(kSettingsScreen, BuildSettingsScreen);
    // The drop-down offers the older manager's languages; it reads its table from the files
    // loader, so it starts with the second chunk.
    AddLoaderChild(2, "POEditorLocalisationManager", [](Engine::GameObject& child) {
        child.AddComponent<Localisation::POEditorLocalisationManager>();
    });
}

}  // namespace Tavrick::Game::Screens
