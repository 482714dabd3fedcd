#include "game/screens/main/MainScreenButtons.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/OverlayScreens.h"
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
    label->AddComponent<Engine::Text>()->raycastTarget = false;
    label->AddComponent<UI::UniversalText>()->SetText(text);
    auto* button = go->AddComponent<Engine::Button>();
    const std::string address = screen;
    button->onClick.SubscribeForever([address] { OpenScreen(address); });
    return button;
}

}  // namespace

void BuildMainScreenButtons(Engine::GameObject& root) {
    OpeningButton(kShopButtonName, root.transform(), "SHOP", kShopScreen);
    OpeningButton(kSettingsScreenButtonName, root.transform(), "OPTIONS", kSettingsScreen);
    UI::ApplyLayout(root, "MainScreen");
}

}  // namespace Tavrick::Game::Screens
