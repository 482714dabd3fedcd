/*
 * Builds the bottom bar of the main screen with the buttons that open the shop and the settings.
 * The bar hangs in a safe area that fills the part's root, and each button passes its screen's
 * address to OpenScreen when clicked.
 */
#include "game/screens/main/MainScreenButtons.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/OverlayScreens.h"
#include "monetisation/ads/widgets/AdsShifter.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Game::Screens {

namespace {

Engine::Button* OpeningButton(const char* name, Engine::Transform* parent, const std::string& text,
                              const char* screen) {
    Engine::GameObject* go = UI::UiChild(name, parent, {200, 100});
    go->AddComponent<Engine::Image>();
    Engine::GameObject* label = UI::UiChild("Label", go->transform(), {180, 80});
    // The label ignores raycasts, so a tap on the text reaches the button beneath it.
    label->AddComponent<Engine::Text>()->raycastTarget = false;
    label->AddComponent<UI::UniversalText>()->SetText(text);
    auto* button = go->AddComponent<Engine::Button>();
    // Copied into a string so that the callback owns its address and does not depend on the
    // caller's pointer.
    const std::string address = screen;
    button->onClick.SubscribeForever([address] { OpenScreen(address); });
    return button;
}

}  // namespace

void BuildMainScreenButtons(Engine::GameObject& root) {
    // The row of buttons stands at the bottom of the safe area, which also keeps it out of an
    // advertisement banner's way.
    Engine::GameObject* safeArea = UI::UiChild("SafeArea", root.transform(), {0, 0});
    auto* safeRect = static_cast<Engine::RectTransform*>(safeArea->transform());
    // Anchors at the parent's opposite corners with a size of {0, 0} make the area cover the whole
    // parent.
    safeRect->SetAnchorMin({0, 0});
    safeRect->SetAnchorMax({1, 1});
    safeArea->AddComponent<Ads::AdsShifter>();
    Engine::GameObject* bar = UI::UiChild("BottomBar", safeArea->transform(), {1080, 400});
    auto* barRect = static_cast<Engine::RectTransform*>(bar->transform());
    // Anchors and pivot share the bottom centre, so the bar rests on the safe area's lower edge,
    // reaching 540 to each side and 400 up.
    barRect->SetAnchorMin({0.5f, 0});
    barRect->SetAnchorMax({0.5f, 0});
    barRect->SetPivot({0.5f, 0});

    OpeningButton(kShopButtonName, bar->transform(), "SHOP", kShopScreen);
    OpeningButton(kSettingsScreenButtonName, bar->transform(), "OPTIONS", kSettingsScreen);
    UI::ApplyLayout(root, "MainScreen");
}

}  // namespace Tavrick::Game::Screens
