/*
 * Picks a reward id on enable, shows it as an icon or a spawned gift box, and grants it on claim.
 * Display draws whatever _rewardItemId holds, so both the service's choice and a custom id go
 * through it. ClaimRewardElement grants that same id and passes the callback to the box, if there
 * is one.
 */
#include "economy/metaroom/gift/UnlockMetaElementPromo.h"

#include "economy/metaroom/gift/GiftBox.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Game::UI::Promo {

void UnlockMetaElementPromo::Awake() { ServiceLocator::ResolveServicesInComponent(this); }

void UnlockMetaElementPromo::OnEnable() {
    // Cleared first, so without a service the id of an earlier showing does not linger.
    _rewardItemId.clear();
    if (_metaGameService) _rewardItemId = _metaGameService->OfferPromoRewardItemId();
    Display();
}

void UnlockMetaElementPromo::OnDisable() {
    DropGiftBox();
    if (_rewardImage) _rewardImage->gameObject()->SetActive(false);
}

void UnlockMetaElementPromo::ShowCustomRewardedItem(const std::string& id) {
    _rewardItemId = id;
    Display();
}

void UnlockMetaElementPromo::DropGiftBox() {
    if (_giftBox) Engine::Destroy(_giftBox->gameObject());
    _giftBox = nullptr;
}

void UnlockMetaElementPromo::Display() {
    // With no id, whatever is on screen stays as it was.
    if (!_metaGameService || _rewardItemId.empty()) return;
    if (_rewardImage) {
        _rewardImage->SetSprite(_metaGameService->LoadPromoElementIcon(_rewardItemId));
        _rewardImage->gameObject()->SetActive(true);
        return;
    }
    // One box per shown product: a box of an earlier product goes first.
    DropGiftBox();
    if (!_giftBoxPrefab) return;
    Engine::GameObject* box = Engine::Instantiate(*_giftBoxPrefab, transform());
    // The search includes inactive children, so a box that starts hidden in the prefab is found
    // too.
    _giftBox = box ? box->GetComponentInChildren<GiftBox>(true) : nullptr;
}

void UnlockMetaElementPromo::ClaimRewardElement(std::function<void()> callback) {
    // Nothing can be granted here, but the caller still gets its callback and can go on.
    if (!_metaGameService) {
        if (callback) callback();
        return;
    }
    // Granted before the animation starts, so the reward does not depend on the OK button being
    // pressed.
    _metaGameService->ClaimPromoRewardItem(_rewardItemId);
    if (_giftBox) {
        _giftBox->OpenRewardAnimation(_metaGameService->LoadPromoElementIcon(_rewardItemId), std::move(callback));
        return;
    }
    // Without a box nobody would ever confirm: the flow waiting on the callback goes on now.
    if (callback) callback();
}

}  // namespace Tavrick::Game::UI::Promo
