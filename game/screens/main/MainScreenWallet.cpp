#include "game/screens/main/MainScreenWallet.h"

#include "economy/currency/counters/CurrencyCounter.h"
#include "economy/currency/counters/CurrencySpriteLoader.h"
#include "economy/currency/fly/CurrencyFly.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/services/ServiceLocator.h"
#include "ui/helpers/UiLayout.h"
#include "ui/helpers/UiPrefabs.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Game::Screens {

namespace {

/// The reward flight binds itself in the locator whenever it is enabled; while the main screen
/// is hidden its flight cannot run, so it leaves the binding to flights of screens that can.
class FlyBoundWhileShown : public Engine::Behaviour {
public:
    Engine::Ref<Currency::CurrencyFly> fly;

protected:
    void OnDisable() override {
        Currency::CurrencyFly* own = fly.Get();
        if (own && ServiceLocator::Get<Currency::CurrencyFly>(true) == own)
            ServiceLocator::Unbind<Currency::CurrencyFly>();
    }
};

Engine::Text* PlainText(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
    auto* text = UI::UiChild(name, parent, size)->AddComponent<Engine::Text>();
    text->raycastTarget = false;
    return text;
}

}  // namespace

void BuildMainScreenWallet(Engine::GameObject& root) {
    // The counter holds back a change while a flight of icons carries it and counts when they
    // land. Its only text is the number, so what the player reads there is the balance.
    Engine::GameObject* coins = UI::UiChild(kWalletCoinsName, root.transform(), {260, 80});
    auto* counter = coins->AddComponent<Currency::CurrencyCounter>();
    counter->currentCurrency = CURRENCY::Coins;
    Engine::GameObject* icon = UI::UiChild("Icon", coins->transform(), {64, 64});
    icon->AddComponent<Engine::Image>()->raycastTarget = false;
    icon->AddComponent<Managers::CurrencyIcons::CurrencySpriteLoader>()->_currency = CURRENCY::Coins;
    counter->iconRectTransform = static_cast<Engine::RectTransform*>(icon->transform());
    counter->currencyCountText = PlainText("Count", coins->transform(), {180, 80});

    // Reward flights gather over the screen and end on the coins icon; the sum shows by it.
    Engine::GameObject* flyObject = UI::UiChild(kWalletFlyName, root.transform(), {0, 0});
    auto* fly = flyObject->AddComponent<Currency::CurrencyFly>();
    fly->_currencyFlyContainer = flyObject->transform();
    fly->_rewardFlyEndPoint = icon->transform();
    flyObject->AddComponent<FlyBoundWhileShown>()->fly = fly;
    Engine::GameObject* sum = UI::UiChild("FlySum", root.transform(), {200, 60});
    fly->_rewardSum = sum;
    fly->_rewardSumIconContainer = UI::UiChild("Icon", sum->transform(), {48, 48})->transform();
    Engine::Text* sumText = PlainText("Count", sum->transform(), {140, 60});
    auto* sumLabel = sumText->gameObject()->AddComponent<UI::UniversalText>();
    sumLabel->_textUI = sumText;
    fly->_rewardSumCountText = sumLabel;

    UI::ApplyLayout(root, "MainScreen/Wallet");
}

}  // namespace Tavrick::Game::Screens
