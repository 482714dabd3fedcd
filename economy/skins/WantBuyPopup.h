#pragma once

#include <functional>
#include <string>

#include "economy/skins/SkinsManagerConfig.h"
#include "economy/skins/SkinsShopConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/render/Animator.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tavrick::Currency {
class CurrencyCounter;
class ICurrencyManager;
}  // namespace Tavrick::Currency
namespace Tavrick::UI {
class IconLoader;
class UniversalText;
}  // namespace Tavrick::UI
namespace Tavrick::UI::IconsFly {
class IIconsFlyService;
}

namespace Tavrick::Skins {

class SkinsShopElement;

/// The skins shop's confirmation window for a theme sold for currency: a preview cell and the
/// price. Its buy button spends the price and flies currency icons from the counter to the
/// window; the theme is unlocked (and so saved) as soon as the wallet took the price, and
/// activated when the flight ends, so a stop during the flight never loses what was paid. A
/// plain component of the shop screen, shown by activating its object and hidden by its
/// animator's "Hide", whose end calls `DisableObject`.
class WantBuyPopup : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    using ThemeCallback = std::function<void(const Config::Theme&)>;

    static constexpr const char* HIDE_TRIGGER = "Hide";
    static constexpr const char* WAIT_REASON = "Visual crediting of coins in the counter";
    static constexpr float FLY_DELAY = 0.5f;

    /// Opens the window for one theme of the group, sold by `config`.
    void Show(const Config::Theme* skin, int groupID, const SkinsShopElementConfig& config,
              ThemeCallback themeWasBought);
    /// The buy button.
    void OnClick();
    /// Spends the price and starts the icon flight; finishes as soon as the flight started.
    Engine::Task<void> AnimFlyCoins();
    void ClosePopup();
    /// The end of the hide animation.
    void DisableObject();
    void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;

    Engine::Ref<Engine::Animator> windowAnimator;
    Engine::Ref<SkinsShopElement> skinsShopElement;
    Engine::Ref<Engine::Text> textButton;
    Engine::Ref<Engine::RectTransform> coinsTransform;
    Engine::Ref<Currency::CurrencyCounter> coinsCounter;
    Engine::Ref<Currency::CurrencyCounter> gemCounter;
    Engine::Ref<Engine::GameObject> blockerClick;
    Engine::Ref<Engine::GameObject> backButton;
    Engine::Ref<UI::IconLoader> iconLoaderCurrency;
    Engine::Ref<UI::UniversalText> counterCurrency;
    std::string NotEnoughCurrencyPopup = "NotEnoughGemPopup";

    const Config::Theme* Skin() const { return _skin; }

protected:
    void Awake() override;

private:
    static bool IsCoins(const std::string& currencyId);
    Currency::ICurrencyManager* Wallet();
    UI::IconsFly::IIconsFlyService* FlyService();

    UI::IconsFly::IIconsFlyService* _iconsFlyService = nullptr;
    Currency::ICurrencyManager* _currencyService = nullptr;
    ThemeCallback _themeWasBought;
    SkinsShopElementConfig _config;
    int _groupID = 0;
    const Config::Theme* _skin = nullptr;
};

}  // namespace Tavrick::Skins
