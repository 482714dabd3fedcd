/*
 * Builds the hourly bonus button with its collect label, countdown and amount, and links it to the
 * wallet. HourlyBonusFlight on the root connects the take button with the wallet's coin counter
 * and fly effect, which are looked up by name, so the wallet part must already stand beside this
 * one.
 */
#include "game/screens/main/MainScreenHourlyBonus.h"

#include <string>

#include "economy/bonus/HourlyBonusTakeButton.h"
#include "economy/currency/counters/CurrencyCounter.h"
#include "economy/currency/counters/CurrencySpriteLoader.h"
#include "economy/currency/fly/CurrencyFly.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/main/HourlyBonusFlight.h"
#include "game/screens/main/MainScreenWallet.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Game::Screens {

namespace {

// Raycasts are off so that a tap on any of these texts still reaches the button under them.
UI::UniversalText* Label(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                         const std::string& text = {}) {
    Engine::GameObject* go = UI::UiChild(name, parent, size);
    go->AddComponent<Engine::Text>()->raycastTarget = false;
    auto* label = go->AddComponent<UI::UniversalText>();
    if (!text.empty()) label->SetText(text);
    return label;
}

// The wallet part's object at `name`, a sibling part of this one.
template <class T>
T* WalletPart(Engine::GameObject& root, const std::string& name) {
    // Climbs to the shared parent and searches down by the path of part name, slash, object name.
    // The result is null when there is no parent, no such object or no T on it, so callers must
    // accept null.
    Engine::Transform* screen = root.transform()->parent();
    Engine::Transform* found = screen ? screen->Find(std::string(kWalletPartName) + "/" + name) : nullptr;
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void BuildMainScreenHourlyBonus(Engine::GameObject& root) {
    Engine::GameObject* go = UI::UiChild(kHourlyBonusButtonName, root.transform(), {240, 160});
    go->AddComponent<Engine::Image>();
    go->AddComponent<Engine::Button>();
    auto* take = go->AddComponent<Bonus::HourlyBonusTakeButton>();

    // The state shown: COLLECT while ready, the countdown while waiting; the amount always.
    Engine::GameObject* collect =
        Label("Collect", go->transform(), {220, 50}, kHourlyBonusCollectLabel)->gameObject();
    take->CollectObject = collect;
    UI::UniversalText* timer = Label("Timer", go->transform(), {220, 50});
    // The same text is handed over twice: as the object to show or hide and as the label to write
    // the countdown to.
    take->TimerObject = timer->gameObject();
    take->Timer = timer;
    Engine::GameObject* value = UI::UiChild("BonusValue", go->transform(), {220, 60});
    Engine::GameObject* icon = UI::UiChild("Icon", value->transform(), {48, 48});
    icon->AddComponent<Engine::Image>()->raycastTarget = false;
    // The icon is fixed to coins, whatever currency the bonus has; the flight, by contrast,
    // compares the bonus currency with the counter's before holding it.
    icon->AddComponent<Managers::CurrencyIcons::CurrencySpriteLoader>()->_currency = CURRENCY::Coins;
    take->BonusValueOnly = Label("Amount", value->transform(), {160, 60});

    auto* flight = root.AddComponent<HourlyBonusFlight>();
    flight->button = take;
    flight->counter = WalletPart<Currency::CurrencyCounter>(root, kWalletCoinsName);
    // Either lookup may give null. Without the counter no balance is held back; without the fly
    // effect OnTaken lands at once and the counter counts up with no icons.
    flight->fly = WalletPart<Currency::CurrencyFly>(root, kWalletFlyName);

    UI::ApplyLayout(root, "MainScreen/HourlyBonus");
}

}  // namespace Tavrick::Game::Screens
