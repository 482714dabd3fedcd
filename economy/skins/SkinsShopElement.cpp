/*
 * Runs one cell of the skins shop. `Init` derives a status from the active theme, the stored
 * unlocks and the shop entry, and `OnButtonClick` later acts on that status: it activates the
 * theme, starts a purchase, promotes VIP or hands over to a custom logic. The cell does not update
 * itself after a change of theme; `SkinsShop` rebuilds its cells on the manager's events.
 * Purchases are announced through one process-wide event.
 */
#include "economy/skins/SkinsShopElement.h"

#include "economy/bonus/VipManager.h"
#include "economy/skins/SkinsManager.h"
#include "economy/skins/SkinsShopService.h"
#include "economy/skins/themes/ThemeBehaviour.h"
#include "economy/skins/WantBuyPopup.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/config/ConstantsConvert.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/services/ServiceLocator.h"
#include "ui/widgets/IconLoader.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Skins {

namespace {
// Used for the error text in `SetupStatus`; a value outside the enumeration gives "Unknown".
const char* StatusName(SkinStatus s) {
    switch (s) {
        case SkinStatus::None: return "None";
        case SkinStatus::Active: return "Active";
        case SkinStatus::Unlocked: return "Unlocked";
        case SkinStatus::Locked: return "Locked";
        case SkinStatus::LockedCurrency: return "LockedCurrency";
        case SkinStatus::LockedVip: return "LockedVip";
        case SkinStatus::Custom: return "Custom";
    }
    return "Unknown";
}
}  // namespace

// Shared by all cells, so listeners outlive any single cell. The static `hooked` makes the reset
// hook register once, on the first call; a reset drops the listeners but keeps the event object,
// so returned references stay valid.
Engine::Event<const Config::Theme&>& SkinsShopElement::ThemeWasBought() {
    static std::unique_ptr<Engine::Event<const Config::Theme&>> event =
        std::make_unique<Engine::Event<const Config::Theme&>>();
    static bool hooked = [] {
        Engine::OnReset([] { event->UnsubscribeAll(); });
        return true;
    }();
    (void)hooked;
    return *event;
}

void SkinsShopElement::Awake() {
    _skinsManager = ServiceLocator::Get<SkinsManager>();
    _currencyManager = ServiceLocator::Get<Currency::ICurrencyManager>();
    _popupManager = ServiceLocator::Get<IPopupsManager>();
    _vipManager = ServiceLocator::Get<Bonus::VipManager>();
}

// Stores the popup, then resolves the name. An unknown name passes on a null theme, which the
// other overload turns into a locked cell.
void SkinsShopElement::Init(const std::string& skinID, int groupID, const SkinsShopElementConfig* config,
                            WantBuyPopup* wantBuyPopup) {
    _wantBuyPopup = wantBuyPopup;
    Init(SkinsManager::GetSkinByID(skinID, groupID), groupID, config);
}

void SkinsShopElement::Init(const Config::Theme* skin, int groupID, const SkinsShopElementConfig* config) {
    _skin = skin;
    _hasConfig = config != nullptr;
    // Copied because the caller's entry may be short-lived: `SkinsShop` passes a pointer into a
    // list that ends with its refresh.
    _config = config ? *config : SkinsShopElementConfig{};
    _groupID = groupID;
    // Clears what an earlier `Init` left, since `SetupStatus` keeps the first status it is given
    // and shows objects without hiding others.
    _statusObjectWasSetuped = false;
    _status = STATUS::None;
    for (StatusObject& so : _statusObjects)
        if (so.Object) so.Object->SetActive(false);

    if (!skin) {
        // A theme the group lacks: nothing to show or do.
        Engine::Debug::LogWarning("SkinsShopElement: no such theme in group " + std::to_string(groupID), this);
        SetupStatus(STATUS::Locked);
        if (_iconLoader) _iconLoader->Clear();
        return;
    }

    // The order of these calls is the priority, as the first status stays. A locked theme with a
    // price becomes `LockedCurrency` here, and the `Locked` call at the end no longer changes it;
    // an already bought one is `Unlocked` before the price is looked at. The test compares
    // addresses, not names.
    if (SkinsManager::GetActiveSkin(groupID) == skin) SetupStatus(STATUS::Active);
    if (!SkinsManager::IsSkinLocked(skin, groupID)) SetupStatus(STATUS::Unlocked);
    if (_hasConfig) {
        // Holding the balance makes the cell `Unlocked` so that a click activates the theme, but
        // no unlock is recorded.
        if (_config.UnlockByTotalValue) SetupStatus(UnlockedByVip(&_config) ? STATUS::Unlocked : STATUS::LockedVip);
        if (_config.IsUnlockByPrice()) {
            SetupStatus(STATUS::LockedCurrency);
            ShowPrice();
        }
        if (!_config.CustomLogic.empty()) {
            // A logic that has not loaded, or has no component, leaves the cell locked.
            auto* shop = ServiceLocator::Get<SkinsShopService>(true);
            IThemeCustomLogicBehavior* logic = shop ? shop->GetSkinCustomLogic(_config.CustomLogic) : nullptr;
            SetupStatus(logic ? logic->GetCurrentStatus() : STATUS::Locked);
        }
    }
    // The fallback for a locked theme that no entry gave a status, such as a progress theme whose
    // step has not been reached.
    if (SkinsManager::IsSkinLocked(skin, groupID)) SetupStatus(STATUS::Locked);

    if (_iconLoader) {
        if (_status == STATUS::Locked) {
            _iconLoader->Clear();
        } else if (Config::ThemeItem* icon = SkinsManager::GetSkinItem("ShopIcon", groupID, skin->name)) {
            _iconLoader->LoadAsync(icon->ResourcePath, {});
        }
    }
    for (const auto& element : _ovverideThemeElements)
        if (element) element->OvverideSkin(skin->name);
    // Raised last, so listeners find the status and icon request in place. A cell without a theme
    // does not raise it.
    InitedEvent.Invoke(skin->name);
}

// The placeholder is the image on the icon loader's own object: shown when the currency has no
// icon address, hidden once a load is requested.
void SkinsShopElement::ShowPrice() {
    if (!_iconLoaderCurrency) return;
    auto* placeholder = _iconLoaderCurrency->gameObject()->GetComponent<Engine::Image>();
    const std::string address =
        _currencyManager ? _currencyManager->GetCurrencyIconAddress(_config.CurrencyPrice.CurrencyType(), false) : "";
    if (address.empty()) {
        if (placeholder) placeholder->SetEnabled(true);
        if (Engine::Application::isDevelopmentBuild())
            Engine::Debug::LogWarning("icon not founded for " + _config.CurrencyPrice.currencyId, this);
        return;
    }
    _iconLoaderCurrency->LoadAsync(address, {});
    if (_counterCurrency) _counterCurrency->SetText(std::to_string(_config.CurrencyPrice.count));
    if (placeholder) placeholder->SetEnabled(false);
}

// The status and the status objects follow separate rules. `_status` takes the first value other
// than `None`, while the objects of later statuses are switched on too unless
// `_onlyOneStatusObject` is set. With it set, an active theme shows its `Active` object and the
// following `Unlocked` call returns early.
void SkinsShopElement::SetupStatus(STATUS status) {
    if (_status == STATUS::None) _status = status;
    if (_statusObjectWasSetuped) return;
    for (StatusObject& so : _statusObjects) {
        if (so.Status != status) continue;
        if (!so.Object) {
            Engine::Debug::LogError(std::string("SkinsShopElement ") + StatusName(status) + ": a status object without its object",
                                    this);
            continue;
        }
        so.Object->SetActive(true);
        if (_backgroundImage) _backgroundImage->SetColor(so.BackgroundColor);
    }
    _statusObjectWasSetuped = _onlyOneStatusObject;
}

// The comparison includes equality: with a count of 1, a balance of 1 passes and 0 fails. A
// missing entry, wallet or known currency answers false.
bool SkinsShopElement::UnlockedByVip(const SkinsShopElementConfig* config) const {
    if (!config || !config->UnlockByTotalValue || !_currencyManager) return false;
    const auto currency = ConstantsConvert::StringToCurrency(config->CurrencyPrice.currencyId);
    return currency && _currencyManager->GetCurrency(*currency) >= config->CurrencyPrice.count;
}

void SkinsShopElement::Activate() {
    if (_skin) SkinsManager::SetActiveSkin(_skin, _groupID);
}

void SkinsShopElement::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    if (!_skin) return;
    switch (_status) {
        case STATUS::LockedCurrency: {
            // The popup flies the price from the counter; without a counter there is nothing
            // to fly from, so the cell buys directly.
            WantBuyPopup* popup = _wantBuyPopup.Get();
            const auto currency = ConstantsConvert::StringToCurrency(_config.CurrencyPrice.currencyId);
            if (popup && _currencyManager && _currencyManager->GetCurrentCounter(currency)) {
                // The callback captures nothing, so it stays valid if the cell is destroyed while
                // the popup is open.
                popup->Show(_skin, _groupID, _config, [](const Config::Theme& theme) { ThemeWasBought().Invoke(theme); });
            } else {
                ToBuyTheme();
            }
            break;
        }
        case STATUS::LockedVip:
            // The balance is read again at the click, so a player who became VIP after `Init` can
            // activate the theme without a rebuild.
            if (!UnlockedByVip(_hasConfig ? &_config : nullptr)) {
                if (_vipManager) _vipManager->Promote();
            } else {
                Activate();
            }
            break;
        case STATUS::Unlocked: Activate(); break;
        case STATUS::Custom: {
            auto* shop = ServiceLocator::Get<SkinsShopService>(true);
            IThemeCustomLogicBehavior* logic = shop ? shop->GetSkinCustomLogic(_config.CustomLogic) : nullptr;
            if (!logic) break;
            // Asks the logic for its present state, since it may have changed after `Init` took
            // the status.
            if (logic->IsUnlocked()) Activate();
            else logic->InvokeOnClickAction();
            break;
        }
        case STATUS::Active:
        case STATUS::Locked:
        case STATUS::None: break;
    }
}

void SkinsShopElement::ToBuyTheme() {
    if (!_skin || !_currencyManager) return;
    // A negative price from a remote entry would pay the player for the theme.
    if (_config.CurrencyPrice.count < 0) {
        Engine::Debug::LogWarning("SkinsShopElement: " + _config.SkinID + " has a negative price", this);
        return;
    }
    const auto currency = ConstantsConvert::StringToCurrency(_config.CurrencyPrice.currencyId);
    // An unknown currency counts as a balance of 0, so any price above 0 ends in the popup.
    const int balance = currency ? _currencyManager->GetCurrency(*currency) : 0;
    if (balance < _config.CurrencyPrice.count) {
        if (_popupManager) _popupManager->ShowPopup(POPUP::NotEnoughCoins, PopupShow::STACK, PopupData{});
        return;
    }
    // Unlocked only once the wallet took the price.
    if (!_currencyManager->RemoveCurrency(currency, _config.CurrencyPrice.count, REASON::Buy, _config.SkinID, PLACE::Shop))
        return;
    // Unlocking raises an event on which `SkinsShop` destroys its cells, so the remaining steps
    // use locals instead of members.
    const Config::Theme* skin = _skin;
    const int group = _groupID;
    // Listeners run before the unlock is recorded. Activation comes last, once the theme is
    // unlocked.
    ThemeWasBought().Invoke(*skin);
    SkinsManager::UnlockSkin(skin, group);
    SkinsManager::SetActiveSkin(skin, group);
}

}  // namespace Tavrick::Skins
