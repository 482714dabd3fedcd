/*
 * Drives the chest-room service directly from plain images and a button. Start fetches the
 * services and draws the first state; after that each action asks the service whether it is
 * allowed, changes it and calls Redraw, which reads the key count back from the service.
 */
#include "economy/chestroom/ChestRoomUITester.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::ChestRoom {

void ChestRoomUITester::Start() {
    _currencyManager = ServiceLocator::Get<Currency::ICurrencyManager>(true);
    _chestsService = ServiceLocator::Get<IChestRoomService>(true);
    if (_chestsService && _mainPrize)
        if (auto reward = _chestsService->GetMainReward()) _mainPrize->SetSprite(PrizeSprite(*reward));
    Redraw();
    if (_chestsService) _collectedKeys = _chestsService->CurrentCollectedKeys();
}

Engine::Sprite* ChestRoomUITester::PrizeSprite(const Currency::CurrencyReward& reward) const {
    for (const ChestViewData& view : _prizes)
        if (view.currencyId == reward.currencyId) return view.icon.Get();
    // A reward whose currency has no entry in _prizes gets no picture.
    return nullptr;
}

void ChestRoomUITester::Redraw() {
    if (!_chestsService) return;
    const int keys = _chestsService->CurrentCollectedKeys();
    // With 2 keys and 3 images, images 0 and 1 get the active sprite and image 2 loses its
    // override; keys beyond the last image are not shown.
    for (size_t i = 0; i < _keys.size(); ++i)
        if (_keys[i]) _keys[i]->SetOverrideSprite(static_cast<int>(i) < keys ? _activeKey.Get() : nullptr);
    if (_collectKeyButton) _collectKeyButton->SetInteractable(_chestsService->CanDropKey(_currentLevel));
}

void ChestRoomUITester::CollectKey() {
    if (!_chestsService || !_chestsService->CanDropKey(_currentLevel)) return;
    _chestsService->CollectKey(true);
    Redraw();
}

void ChestRoomUITester::OnPointerClick(Engine::PointerEventData& eventData) {
    if (!_chestsService || !_chestsService->CanOpenChestNow()) return;
    Engine::GameObject* hit = eventData.pointerCurrentRaycast.gameObject.Get();
    // The hit is checked before OpenChest, so a click beside the chests leaves the service
    // untouched.
    if (!hit || hit->name != kChestIconName) return;
    auto* image = hit->GetComponent<Engine::Image>();
    const std::optional<Currency::CurrencyReward> reward = _chestsService->OpenChest();
    if (!reward) return;
    if (image) {
        image->SetOverrideSprite(PrizeSprite(*reward));
        // An opened chest stops taking clicks until RestartChestRoom turns its raycast target on
        // again.
        image->raycastTarget = false;
    }
    _collectedKeys = _chestsService->CurrentCollectedKeys();
    Redraw();
    if (_currencyManager)
        _currencyManager->AddCurrency(reward->CurrencyType(), reward->count, REASON::Buy, "", PLACE::Project);
    // Must follow Redraw, which has just set the button from CanDropKey alone and would overwrite
    // this.
    if (!_chestsService->CanOpenChestNow() && _collectKeyButton) _collectKeyButton->SetInteractable(false);
}

void ChestRoomUITester::RestartChestRoom() {
    if (!_chestsService) return;
    _chestsService->ResetKeys();
    for (const Engine::Ref<Engine::Image>& chest : _chests) {
        if (!chest) continue;
        chest->raycastTarget = true;
        chest->SetOverrideSprite(nullptr);
    }
    Redraw();
}

}  // namespace Tavrick::ChestRoom
