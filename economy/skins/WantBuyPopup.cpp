#include "economy/skins/WantBuyPopup.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "economy/currency/counters/CurrencyCounter.h"
#include "economy/skins/SkinsManager.h"
#include "economy/skins/SkinsShopElement.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/config/ConstantsConvert.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/services/ServiceLocator.h"
#include "ui/iconsfly/IIconsFlyService.h"
#include "ui/iconsfly/IconsFly.h"
#include "ui/widgets/IconLoader.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Skins {

void WantBuyPopup::Awake() {
    _iconsFlyService = ServiceLocator::Get<UI::IconsFly::IIconsFlyService>(true);
    _currencyService = ServiceLocator::Get<Currency::ICurrencyManager>(true);
}

// Both services may bind after this window was created (the flight service stands in the same
// screen and binds itself when enabled), so they are looked up again where they are missing.
Currency::ICurrencyManager* WantBuyPopup::Wallet() {
    if (!_currencyService) _currencyService = ServiceLocator::Get<Currency::ICurrencyManager>();
    return _currencyService;
}

UI::IconsFly::IIconsFlyService* WantBuyPopup::FlyService() {
    _iconsFlyService = ServiceLocator::Get<UI::IconsFly::IIconsFlyService>();
    return _iconsFlyService;
}

bool WantBuyPopup::IsCoins(const std::string& currencyId) {
    std::string name = currencyId;
    if (auto currency = ConstantsConvert::StringToEnum<CURRENCY>(currencyId)) name = EnumToString(*currency);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "coins";
}

void WantBuyPopup::Show(const Config::Theme* skin, int groupID, const SkinsShopElementConfig& config,
                        ThemeCallback themeWasBought) {
    gameObject()->SetActive(true);
    // The window animator keeps its last state while hidden: a new showing starts shown.
    if (auto* animator = windowAnimator.Get())
        if (animator->HasState(0, Engine::Animator::StringToHash("Shown"))) animator->Play("Shown", 0, 0.0f);
    if (auto* blocker = blockerClick.Get()) blocker->SetActive(false);
    if (auto* back = backButton.Get()) back->SetActive(false);
    if (auto* label = textButton.Get()) label->SetText(std::to_string(config.CurrencyPrice.count));

    _config = config;
    _groupID = groupID;
    _skin = skin;
    if (auto* preview = skinsShopElement.Get()) preview->Init(skin, groupID, &_config);

    if (auto* loader = iconLoaderCurrency.Get()) {
        Currency::ICurrencyManager* wallet = Wallet();
        const std::string address = wallet ? wallet->GetCurrencyIconAddress(config.CurrencyPrice.CurrencyType(), false) : "";
        if (address.empty()) {
            if (Engine::Application::isDevelopmentBuild())
                Engine::Debug::LogWarning("icon not founded for " + config.CurrencyPrice.currencyId, this);
        } else {
            loader->LoadAsync(address, {});
            if (auto* price = counterCurrency.Get()) price->SetText(std::to_string(config.CurrencyPrice.count));
            if (auto* placeholder = loader->gameObject()->GetComponent<Engine::Image>()) placeholder->SetEnabled(false);
        }
    }
    _themeWasBought = std::move(themeWasBought);
}

void WantBuyPopup::OnClick() {
    if (!_skin) return;
    // A negative price from a remote entry would pay the player for the theme.
    if (_config.CurrencyPrice.count < 0) {
        Engine::Debug::LogWarning("WantBuyPopup: " + _config.SkinID + " has a negative price", this);
        return;
    }
    const auto currency = ConstantsConvert::StringToCurrency(_config.CurrencyPrice.currencyId);
    Currency::ICurrencyManager* wallet = Wallet();
    const int balance = wallet ? wallet->GetCurrency(currency) : -1;
    if (balance >= _config.CurrencyPrice.count) {
        StartCoroutine(AnimFlyCoins());
        return;
    }
    gameObject()->SetActive(false);
    if (auto* back = backButton.Get()) back->SetActive(true);
    // A popup name that is no popup kind falls back to the coins' window: the converter's
    // first kind would tell the player a purchase succeeded.
    POPUP popup = POPUP::NotEnoughCoins;
    if (!IsCoins(_config.CurrencyPrice.currencyId))
        popup = ConstantsConvert::StringToEnum<POPUP>(NotEnoughCurrencyPopup).value_or(POPUP::NotEnoughCoins);
    if (auto* popups = ServiceLocator::Get<IPopupsManager>()) popups->ShowPopup(popup, PopupShow::STACK, PopupData{});
}

Engine::Task<void> WantBuyPopup::AnimFlyCoins() {
    if (auto* blocker = blockerClick.Get()) blocker->SetActive(true);
    const bool coins = IsCoins(_config.CurrencyPrice.currencyId);
    const auto currency = ConstantsConvert::StringToCurrency(_config.CurrencyPrice.currencyId);
    Currency::CurrencyCounter* from = coins ? coinsCounter.Get() : gemCounter.Get();
    Engine::RectTransform* startRect = from ? from->GetIconRect() : nullptr;

    // The held-back update belongs to the counter of the currency spent and stands for minus
    // the price: overlapping updates on that counter then add up to the balance.
    std::shared_ptr<Currency::CurrencyCounterWaitingData> waiting;
    if (from) {
        waiting = from->CreateWaiting(WAIT_REASON, false);
        waiting->SetAmount(-_config.CurrencyPrice.count);
    }

    Currency::ICurrencyManager* wallet = Wallet();
    if (!wallet || !wallet->RemoveCurrency(currency, _config.CurrencyPrice.count, REASON::Buy, _config.SkinID, PLACE::Shop)) {
        if (waiting) waiting->Cancel();
        if (auto* blocker = blockerClick.Get()) blocker->SetActive(false);
        co_return;
    }
    // Paid: the theme is the player's from here on, whatever becomes of the flight.
    const Config::Theme* skin = _skin;
    const int group = _groupID;
    if (_themeWasBought) _themeWasBought(*skin);
    SkinsManager::UnlockSkin(skin, group);

    // The flight may outlive this configuration (a later manager loads it again): the theme is
    // found again by its place and name when the icons have landed.
    size_t place = 0;
    if (const auto* skins = SkinsManager::GroupSkins(group))
        while (place < skins->size() && &(*skins)[place] != skin) ++place;
    Engine::Ref<WantBuyPopup> self = this;
    auto finish = [self, place, name = skin->name, group] {
        const auto* skins = SkinsManager::GroupSkins(group);
        if (skins && place < skins->size() && (*skins)[place].name == name) SkinsManager::SetActiveSkin(&(*skins)[place], group);
        if (WantBuyPopup* me = self.Get()) {
            me->ClosePopup();
            if (auto* blocker = me->blockerClick.Get()) blocker->SetActive(false);
        }
    };
    UI::IconsFly::IIconsFlyService* fly = FlyService();
    if (!fly) {
        if (waiting) waiting->Cancel();
        finish();
        co_return;
    }
    fly->FlyIcon(std::make_shared<UI::IconsFly::FlyToCounter>(
        waiting, FLY_DELAY, wallet->GetCurrencyIconAddress(currency, false), _config.CurrencyPrice.count, startRect,
        coinsTransform.Get(), UI::IconsFly::FlightControllerBase::Action{}, finish,
        UI::IconsFly::FlightControllerBase::Action{}, nullptr));
    co_return;
}

void WantBuyPopup::ClosePopup() {
    if (auto* back = backButton.Get()) back->SetActive(true);
    if (auto* animator = windowAnimator.Get()) animator->SetTrigger(HIDE_TRIGGER);
}

void WantBuyPopup::DisableObject() { gameObject()->SetActive(false); }

void WantBuyPopup::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == "DisableObject") DisableObject();
}

}  // namespace Tavrick::Skins
