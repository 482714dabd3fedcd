/*
 * Drives the meta-room screens: opening the room, switching between room and store, buying, and
 * earning coins from ads. `_state` decides which buttons and store view show, through
 * `OnStateChanged`, while the open and close methods handle the progress bar, the tutorial hand
 * and the room object. Purchases go to the service, and the room unlocks the element only after a
 * successful answer. Coin changes refresh the store button's indicator.
 */
#include "economy/metaroom/MetaRoomController.h"

#include "analytics/service/AnalyticsEvents.h"
#include "economy/metaroom/cats/SmileControl.h"
#include "economy/metaroom/room/MetaElementsSwitcher.h"
#include "economy/metaroom/room/MetaGame.h"
#include "economy/metaroom/store/MetaRoomStoreUI.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/services/ServiceLocator.h"
#include "ui/panels/CurrencyPanel.h"
#include "ui/widgets/ButtonIndicator.h"
#include "ui/widgets/CustomButton.h"

namespace Tavrick::Game::MetaRoom {

void MetaRoomController::Awake() {
    ServiceLocator::ResolveServicesInComponent(this);
    if (_handTutorial) _handTutorial->SetActive(false);
    if (_storeUI) _storeUI->gameObject()->SetActive(false);
    // The progress bar belongs to the open room: left shown, it would stand over the level's
    // screens (and take their taps) until the room had been opened and closed once.
    if (ProgressView) ProgressView->SetActive(false);
    // The state machine reports changes only: the starting state's buttons are set here, so a
    // closed room shows none of its buttons.
    OnStateChanged(_state.CurrentState(), _state.CurrentState());
}

// Subscriptions are collected in `_subscriptions` and dropped in `OnDisable`, so enabling the
// component again does not make one event call a handler twice. Each handler holds a `Ref` and
// tests it, because an event may arrive after the controller is gone.
void MetaRoomController::OnEnable() {
    Engine::Ref<MetaRoomController> self(this);
    if (_storeUI)
        _subscriptions += _storeUI->OnBuyClick.Subscribe([self](const std::string& id) {
            if (self) self->OnBuyRoomElement(id);
        });
    _subscriptions += _state.OnStateChanged.Subscribe([self](MetaRoomUIStates previous, MetaRoomUIStates current) {
        if (self) self->OnStateChanged(previous, current);
    });
    if (_currencyManager)
        _subscriptions += _currencyManager->BalanceChanged().Subscribe(
            [self](Currency::ICurrencyManager::OptionalCurrency currency, int) {
                if (self && currency == CURRENCY::Coins) self->UpdateProductsCanBuy();
            });
}

void MetaRoomController::OnDisable() {
    _subscriptions.Clear();
    HideSwitcher();
}

// Button callbacks are set here once and, unlike the event subscriptions, are not removed in
// `OnDisable`. `bind` skips buttons that are not assigned. The closing refresh gives the store
// button its first indicator state.
void MetaRoomController::Start() {
    if (_rewardAdsButton)
        _rewardAdsButton->SetLabel(
            "GET " + std::to_string(Wrappers::AdsWrapperManager::Instance().GetAdsReward(PLACE::MetaGameCoinsReward)));
    Engine::Ref<MetaRoomController> self(this);
    auto bind = [&](auto& button, void (MetaRoomController::*action)()) {
        if (button) button->SetCallback([self, action] {
                if (self) (self.Get()->*action)();
            });
    };
    bind(_closeMetaGameButton, &MetaRoomController::CloseMetaGame);
    bind(_openStore, &MetaRoomController::OpenStore);
    bind(_closeButton, &MetaRoomController::CloseStore);
    bind(_rewardAdsButton, &MetaRoomController::OnRewardButtonClick);
    UpdateProductsCanBuy();
}

// With no ad ready the tap does nothing. The reward is granted in the callback, so showing an ad
// does not by itself add coins.
void MetaRoomController::OnRewardButtonClick() {
    auto& wrapper = Wrappers::AdsWrapperManager::Instance();
    if (!wrapper.IsAnyAdsReady(PLACE::MetaGameCoinsReward)) return;
    Engine::Ref<MetaRoomController> self(this);
    wrapper.ShowAds(PLACE::MetaGameCoinsReward, [self](Wrappers::AdsCallbackResult result) {
        if (self) self->OnAdsCallback(result);
    });
}

// Coins are added only for this placement and a successful result. The amount is read again here,
// not taken from the button label, and an amount below 1 grants nothing.
void MetaRoomController::OnAdsCallback(const Wrappers::AdsCallbackResult& result) {
    if (result.Place != PLACE::MetaGameCoinsReward || !result.Result) return;
    const int reward = Wrappers::AdsWrapperManager::Instance().GetAdsReward(PLACE::MetaGameCoinsReward);
    if (reward < 1) return;
    // The label follows the grant at once: no fly carries these coins.
    if (_currencyPanel) _currencyPanel->SetUpdateFromFlyElements(false);
    if (_currencyManager)
        _currencyManager->AddCurrency(CURRENCY::Coins, reward, REASON::Ads, "coins", PLACE::MetaGameCoinsReward);
}

// The service has to refresh the flags before `HasItemsToBuy` reads them, or the answer would
// reflect an older balance. The store button stays enabled either way; only its indicator and the
// event tell whether something can be bought.
void MetaRoomController::UpdateProductsCanBuy() {
    if (!_service) return;
    _service->UpdateAllProductsCanBuy();
    const bool can = _service->HasItemsToBuy();
    if (_openStore) {
        _openStore->SetEnabled(true);
        if (Tavrick::UI::ButtonIndicator* indicator = _openStore->Indicator())
            indicator->SetState(can ? Tavrick::UI::IndicatorState::Active : Tavrick::UI::IndicatorState::Empty);
    }
    OnNewRoomElementsCanBuy.Invoke(can);
}

void MetaRoomController::SendClick(const char* place) {
    if (!_analyticsManager) return;
    Engine::Json::OrderedValue parameters = Engine::Json::OrderedValue::object();
    parameters["place"] = place;
    _analyticsManager->CustomEvent(Analytics::KeyOf(Analytics::AnalyticsEvents::tk_btn_click), 0, parameters);
}

void MetaRoomController::SetProgress() {
    if (!Progress || !_game) return;
    // Held as a float so the division keeps its fraction: 3 of 12 gives 0.25. An empty room has a
    // total of 0 and shows an empty bar instead of dividing by zero.
    const float total = _game->GetTotalProucts();
    Progress->SetFillAmount(total > 0.0f ? _game->GetProgress() / total : 0.0f);
}

void MetaRoomController::SetWindowOpened(bool opened) {
    if (_game && _game->Smile) _game->Smile->AnyWindowOpened = opened;
}

void MetaRoomController::HideSwitcher() {
    if (_game && _game->RoomElementsSwitcherView) _game->RoomElementsSwitcherView->Hide();
}

// Opening a room that is already visible returns at once, so no second click event or activation
// notice goes out.
void MetaRoomController::OpenMetaGame(bool showStoreTutorial) {
    if (_game && _game->gameObject()->activeInHierarchy()) return;
    if (ProgressView) ProgressView->SetActive(true);
    if (_handTutorial) _handTutorial->SetActive(showStoreTutorial);
    SendClick("open_meta_game");
    // The room is created on the first opening and reused afterwards, since closing only
    // deactivates it. `InitRoom` still runs at every opening, with the products sorted by price.
    if (!_game && _roomPrefab) _game = Engine::Instantiate<MetaGame>(*_roomPrefab, transform());
    if (_game) {
        _game->gameObject()->SetActive(true);
        if (_service) _game->InitRoom(_service->SortedByPriceProducts());
    }
    // Follows `InitRoom` because the bar reads its numbers from the room.
    SetProgress();
    _state.SetState(MetaRoomUIStates::ShowGame);
    OnMetaGameActivated.Invoke(true);
}

// Only the new state matters. `ShowGame` shows the close and store buttons, `ShowStore` shows the
// ad button and the store, and any other state hides them all. The store's products are built anew
// at each entry, so purchases made since the last visit are taken into account.
void MetaRoomController::OnStateChanged(MetaRoomUIStates, MetaRoomUIStates current) {
    const bool game = current == MetaRoomUIStates::ShowGame;
    if (_closeMetaGameButton) _closeMetaGameButton->gameObject()->SetActive(game);
    if (_openStore) _openStore->gameObject()->SetActive(game);
    if (_rewardAdsButton) _rewardAdsButton->gameObject()->SetActive(current == MetaRoomUIStates::ShowStore);
    if (!_storeUI) return;
    if (current == MetaRoomUIStates::ShowStore) {
        _storeUI->gameObject()->SetActive(true);
        if (_service)
            if (auto* room = _service->GetCurrentRoom()) _storeUI->BuildRoomProducts(*room, false);
    } else {
        _storeUI->gameObject()->SetActive(false);
    }
}

// The state change builds and shows the store; the other steps clear what belongs to the room
// view: the tutorial hand, the switcher, the smile and the progress bar. `CloseStore` restores
// only the bar and the window flag.
void MetaRoomController::OpenStore() {
    SendClick("open_meta_game_store");
    if (_handTutorial) _handTutorial->SetActive(false);
    _state.SetState(MetaRoomUIStates::ShowStore);
    SetWindowOpened(true);
    HideSwitcher();
    if (_game && _game->Smile) _game->Smile->HideSmile();
    if (ProgressView) ProgressView->SetActive(false);
}

void MetaRoomController::CloseStore() {
    _state.SetState(MetaRoomUIStates::ShowGame);
    UpdateProductsCanBuy();
    SetWindowOpened(false);
    if (ProgressView) ProgressView->SetActive(true);
}

// Leaving through state `None` also hides the store and the buttons, so this works from either
// screen. The room object is kept for the next opening.
void MetaRoomController::CloseMetaGame() {
    _state.SetState(MetaRoomUIStates::None);
    if (ProgressView) ProgressView->SetActive(false);
    if (_game) _game->gameObject()->SetActive(false);
    HideSwitcher();
    OnMetaGameActivated.Invoke(false);
}

// Updates only the room view and the bar. It neither buys nor saves, so ownership has to be
// recorded through the service separately.
void MetaRoomController::UnlockElement(const std::string& id) {
    if (_game) _game->UnlockElement(id);
    SetProgress();
}

void MetaRoomController::ResetAnyWindowOpened() { SetWindowOpened(false); }

void MetaRoomController::OnBuyRoomElement(const std::string& id) {
    if (!_service) return;
    Engine::Ref<MetaRoomController> self(this);
    // A refused purchase leaves the store open and unchanged. On success the product is already
    // marked owned when this runs, so the refresh inside `CloseStore` no longer counts it as
    // something to buy.
    _service->BuyRoomElement(id, [self, id](bool ok) {
        if (!self || !ok) return;
        self->CloseStore();
        if (self->_game) self->_game->UnlockElement(id);
        self->SetProgress();
    });
}

}  // namespace Tavrick::Game::MetaRoom
