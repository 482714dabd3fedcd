#include "game/screens/main/MainScreenVip.h"

#include "economy/bonus/ActivateIfVip.h"
#include "economy/bonus/VipManager.h"
#include "economy/currency/counters/CurrencySpriteLoader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Game::Screens {

void BuildMainScreenVip(Engine::GameObject& root) {
    // A badge, not a control: it takes no taps, so nothing under it is ever covered.
    Engine::GameObject* badge = UI::UiChild(kVipBadgeName, root.transform(), {180, 80});
    badge->AddComponent<Engine::Image>()->raycastTarget = false;
    Engine::GameObject* icon = UI::UiChild("Icon", badge->transform(), {56, 56});
    icon->AddComponent<Engine::Image>()->raycastTarget = false;
    icon->AddComponent<Managers::CurrencyIcons::CurrencySpriteLoader>()->_currency = CURRENCY::Vip;
    Engine::GameObject* label = UI::UiChild("Label", badge->transform(), {110, 60});
    label->AddComponent<Engine::Text>()->raycastTarget = false;
    label->AddComponent<UI::UniversalText>()->SetText("VIP");
    badge->SetActive(false);

    // The switch sits on the part itself, which is enabled with the screen, and turns the badge
    // on for a VIP player (never off again).
    root.AddComponent<Bonus::ActivateIfVip>()->_targets.emplace_back(badge);

    UI::ApplyLayout(root, "MainScreen/Vip");
}

}  // namespace Tavrick::Game::Screens
