/*
 * Runs one visit to the chest room, from the first tap to the handover of a won product. A tap on
 * a closed chest spends a key through IChestRoomService, which picks the prize; the screen then
 * credits it, shows it, saves, and either waits for the next tap, offers a reopen for an
 * advertisement or schedules the close. Keys, the open flag and the reopen count belong to the
 * service, while the screen keeps the visit's own state: whether it is closing, closed, and
 * whether a gift was claimed. Delayed calls and callbacks hold a Ref to the screen and check it,
 * because they can run after the screen is gone.
 */
#include "economy/chestroom/ChestRoomUI.h"

#include "analytics/service/AnalyticProjectEventKeys.h"
#include "economy/chestroom/ChestRoomKeysPanel.h"
#include "economy/chestroom/ChestSlot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/ServiceLocator.h"
#include "platform/Haptics.h"
#include "ui/effects/FlyUIElementEffects.h"
#include "ui/panels/CurrencyPanel.h"
#include "ui/widgets/CustomButton.h"

namespace Tavrick::ChestRoom {

namespace {

void SetActive(Engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

/// The image of a prize copy: on its root, else the first below it.
Engine::Image* ImageOf(Engine::GameObject* prize) {
    if (!prize) return nullptr;
    if (auto* image = prize->GetComponent<Engine::Image>()) return image;
    return prize->GetComponentInChildren<Engine::Image>(true);
}

}  // namespace

void ChestRoomUI::Awake() {
    ServiceLocator::ResolveServicesInComponent(this);
    _slots.clear();
    for (ChestSlot* slot : GetComponentsInChildren<ChestSlot>(true)) _slots.emplace_back(slot);
}

// Paired with OnDisable, which drops both subscriptions, so enabling the screen again does not
// make the handlers run twice.
void ChestRoomUI::OnEnable() {
    if (!_flyElementEffect) return;
    Engine::Ref<ChestRoomUI> self(this);
    _subscriptions += _flyElementEffect->OnElementFlyComplete.Subscribe([self](int current, int total) {
        if (!self) return;
        Platform::Haptics::Play(Platform::Haptics::Pattern::Light);
        // The panel takes progress as a fraction: 3 of 12 elements landed gives 0.25. The check on
        // total keeps the division from running on zero.
        if (self->_currencyPanel && total > 0)
            self->_currencyPanel->UpdateFromFly(static_cast<float>(current) / static_cast<float>(total));
    });
    _subscriptions += _flyElementEffect->OnFlyTweenComplete.Subscribe([self] {
        if (self && self->_currencyPanel) self->_currencyPanel->UpdateFromFly(1.0f);
    });
}

void ChestRoomUI::OnDisable() { _subscriptions.Clear(); }

// A null panel is allowed: it is stored, and later uses check for it. Without a panel icon the fly
// target stays as it was.
void ChestRoomUI::Init(UI::CurrencyPanel* currencyPanel) {
    _currencyPanel = currencyPanel;
    if (!currencyPanel) return;
    currencyPanel->SetUpdateFromFlyElements(true);
    if (_flyElementEffect && currencyPanel->Icon())
        _flyElementEffect->FlyParameters().flyTarget = currencyPanel->Icon()->transform();
}

void ChestRoomUI::Start() {
    if (_analyticsManager)
        _analyticsManager->CustomEvent(Analytics::KeyOf(Analytics::AnalyticProjectEventKeys::tk_open_chestroom), 0,
                                       nullptr);
    for (const Engine::Ref<ChestSlot>& slot : _slots)
        if (slot) slot->Clear();
    SetActive(_bestRewardCollected.Get(), false);
    Engine::Ref<ChestRoomUI> self(this);
    if (_noThanksButton)
        _noThanksButton->SetCallback([self] {
            if (self) self->CloseRoom();
        });
    if (_openForRewardButton)
        _openForRewardButton->SetCallback([self] {
            if (self) self->OnOpenForRewardButtonClick();
        });
    // Starts with the key row visible and the offer hidden, its buttons already enabled for when
    // it appears.
    ShowOffer(false, true);
    ShowBestReward();
}

void ChestRoomUI::ShowBestReward() {
    // The id is read once and kept for the visit, so the product pictured here is the one OpenSlot
    // claims and CloseRoom unlocks. An empty id means there is no product to offer, and the area
    // is hidden.
    _mainRewardElementId = _gameMetaRoom ? _gameMetaRoom->OfferPromoRewardItemId() : std::string();
    if (_mainRewardElementId.empty()) {
        SetActive(_bestRewardArea.Get(), false);
        return;
    }
    if (!_chestRoomService || !_currencyManager || !_mainRewardSlot) return;
    const std::optional<Currency::CurrencyReward> reward = _chestRoomService->GetMainReward();
    if (!reward) return;
    const Engine::Prefab* icon = _currencyManager->GetCurrencyIconPrefab(reward->CurrencyType(), false);
    if (!icon) return;
    Engine::GameObject* copy = Engine::Instantiate(*icon, _mainRewardSlot.Get());
    // _gameMetaRoom needs no check here: without it the id would be empty and the method would
    // have returned.
    if (Engine::Image* image = ImageOf(copy)) image->SetSprite(_gameMetaRoom->LoadPromoElementIcon(_mainRewardElementId));
}

// The key row and the offer exclude each other. Enabling is separate from showing, so the offer
// can stay on screen with dead buttons while an advertisement is requested.
void ChestRoomUI::ShowOffer(bool offer, bool buttonsEnabled) {
    if (_chestKeysPanel) _chestKeysPanel->gameObject()->SetActive(!offer);
    SetActive(_rewardButtonArea.Get(), offer);
    if (_noThanksButton) {
        _noThanksButton->gameObject()->SetActive(offer);
        _noThanksButton->SetEnabled(buttonsEnabled);
    }
    if (_openForRewardButton) _openForRewardButton->SetEnabled(buttonsEnabled);
}

// The service's open flag is the gate: once the keys are spent, taps do nothing until a reopen
// succeeds. The hit object must be the slot's own object, and a chest already showing its prize is
// passed over, so a second tap on it costs no key.
void ChestRoomUI::OnPointerClick(Engine::PointerEventData& eventData) {
    if (_closed || !_chestRoomService || !_chestRoomService->CanOpenChestNow() || eventData.dragging) return;
    Engine::GameObject* hit = eventData.pointerCurrentRaycast.gameObject.Get();
    if (!hit) return;
    for (const Engine::Ref<ChestSlot>& slot : _slots) {
        if (slot && !slot->IsShowed() && slot->gameObject() == hit) {
            OpenSlot(*slot);
            return;
        }
    }
}

void ChestRoomUI::OpenSlot(ChestSlot& slot) {
    // The prize comes from the service's draw and does not depend on which chest was tapped. An
    // empty answer is given before a key is spent, so returning here loses nothing.
    const std::optional<Currency::CurrencyReward> reward = _chestRoomService->OpenChest();
    if (!reward) return;
    const std::optional<CURRENCY> currency = reward->CurrencyType();
    if (_currencyManager)
        _currencyManager->AddCurrency(currency, reward->count, REASON::OpenChest, reward->currencyId,
                                      PLACE::ChestRoom);
    const Engine::Prefab* icon = _currencyManager ? _currencyManager->GetCurrencyIconPrefab(currency, false) : nullptr;
    const bool token = currency == CURRENCY::MetaRoomElement;
    if (token) {
        Engine::GameObject* prize = slot.ShowPrize(icon, "");
        if (!_mainRewardElementId.empty() && _gameMetaRoom)
            if (Engine::Image* image = ImageOf(prize))
                image->SetSprite(_gameMetaRoom->LoadPromoElementIcon(_mainRewardElementId));
    } else {
        slot.ShowPrize(icon, "+" + std::to_string(reward->count));
        if (_flyElementEffect) {
            _flyElementEffect->FlyParameters().startTarget = slot.transform();
            // Half the amount, rounded down, is passed to the effect: a prize of 25 gives 12. The
            // full amount was credited above, so the flight does not affect the balance.
            _flyElementEffect->StartFly(reward->count / 2, true);
        }
    }
    // Both conditions matter: the flag stays set until ResetKeys, so it is also true while later,
    // ordinary prizes are opened.
    if (token && _chestRoomService->IsBestRewardOpened()) {
        SetActive(_bestRewardCollected.Get(), true);
        // The token goes back in the same step as the free claim: a stop in between can never
        // leave both an owned product and a held token that would block later best prizes.
        if (!_mainRewardElementId.empty() && _gameMetaRoom &&
            _gameMetaRoom->ClaimPromoRewardItem(_mainRewardElementId)) {
            // Set after a successful claim only; CloseRoom relies on it to decide whether there is
            // a product to hand over.
            _giftClaimed = true;
            if (_currencyManager)
                _currencyManager->RemoveCurrency(CURRENCY::MetaRoomElement, 1, REASON::CloseChestRoom,
                                                 _mainRewardElementId, PLACE::Project);
        }
    }
    // The spent key and its prize, in one write before the next frame.
    if (auto* saves = ServiceLocator::Get<Saves::ISaveService>(true)) saves->Save(true);
    Platform::Haptics::Play(Platform::Haptics::Pattern::Selection);
    // Every chest open closes the room as spent keys do: keys left over would find no chest.
    if (AllSlotsOpened() || (!_chestRoomService->CanOpenChestNow() && !CheckForReopen())) CloseLater();
}

// Empty references are skipped, so a list with no live slot counts as fully opened.
bool ChestRoomUI::AllSlotsOpened() const {
    for (const Engine::Ref<ChestSlot>& slot : _slots)
        if (slot && !slot->IsShowed()) return false;
    return true;
}

// The delay leaves the last prize visible. _closing keeps a second timer from starting, and
// _closed makes the delayed call harmless if the room was closed in the meantime.
void ChestRoomUI::CloseLater() {
    if (_closing) return;
    _closing = true;
    Engine::Ref<ChestRoomUI> self(this);
    Engine::Tweens::DelayedCall(
        kCloseDelay,
        [self] {
            if (self) self->CloseRoom();
        },
        true)
        .SetTarget(this);
}

// Besides answering, this schedules the offer, so it must not be called as a plain query. OpenSlot
// reaches it only when a chest is still closed and the keys are spent: with 3 keys and 9 chests,
// that is after the third opening.
bool ChestRoomUI::CheckForReopen() {
    if (!_chestRoomService || !_chestRoomService->CanReopenChest()) return false;
    Engine::Ref<ChestRoomUI> self(this);
    Engine::Tweens::DelayedCall(
        kReopenOfferDelay,
        [self] {
            if (self && !self->_closed) self->ShowOffer(true, true);
        },
        true)
        .SetTarget(this);
    return true;
}

void ChestRoomUI::OnOpenForRewardButtonClick() {
    if (_closed || !_chestRoomService) return;
    // The buttons are disabled before the request so that a second tap cannot start another one; a
    // refusal or failed advertisement enables them again. The service may answer false at once,
    // within the call below.
    ShowOffer(true, false);
    Engine::Ref<ChestRoomUI> self(this);
    _chestRoomService->ShowChestsForReward([self](bool success) {
        if (!self || self->_closed) return;
        if (!success) {
            self->ShowOffer(true, true);
            return;
        }
        if (self->_analyticsManager)
            self->_analyticsManager->CustomEvent(
                Analytics::KeyOf(Analytics::AnalyticProjectEventKeys::tk_reopen_chestroom_forads_) +
                    std::to_string(self->_chestRoomService->CurrentReopenCount()),
                0, nullptr);
        // By now the service has refilled the keys and raised the reopen count, so the first
        // reopen is reported with 1. Opened chests stay opened, and the new keys go to the
        // remaining ones.
        self->ShowOffer(false, true);
    });
}

void ChestRoomUI::OpenMetaRoom() {
    if (GameController) GameController->OpenMetaGameRoom();
}

// The order matters: the handover reads IsBestRewardOpened, which ResetKeys clears.
void ChestRoomUI::CloseRoom() {
    if (_closed) return;
    _closed = true;
    // Only a product granted during the visit is handed over: nothing to unlock otherwise.
    if (_giftClaimed && _chestRoomService && _chestRoomService->IsBestRewardOpened() && GameController) {
        GameController->OpenMetaGameRoom();
        GameController->UnlockMetaElement(_mainRewardElementId);
    }
    // Drops unused keys, closes the room, refills the draw and stores the result, so the next
    // visit starts from zero keys.
    if (_chestRoomService) _chestRoomService->ResetKeys();
    // Completes the panel's count by hand, since a flight still under way would no longer report
    // to it once the screen is disabled.
    if (_currencyPanel) _currencyPanel->UpdateFromFly(1.0f);
    if (_chestRoomService) _chestRoomService->ResetReopenChest();
    // Listeners are told while the screen is still active; it is then hidden at once and destroyed
    // after a delay.
    OnRoomClosed.Invoke();
    gameObject()->SetActive(false);
    Engine::Destroy(gameObject(), kDestroyDelay);
}

}  // namespace Tavrick::ChestRoom
