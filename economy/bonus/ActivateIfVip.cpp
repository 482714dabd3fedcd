/*
 * Two components that react once to a player being VIP: one switches a list of targets on, the
 * other switches its own object off. Both check the status when enabled and subscribe to its
 * change only if the player is not VIP yet.
 */
#include "economy/bonus/ActivateIfVip.h"

#include "economy/bonus/VipManager.h"
#include "engine/core/GameObject.h"

namespace Tavrick::Bonus {

void ActivateIfVip::Awake() { ResolveInjectedFields(true); }

void ActivateIfVip::OnEnable() {
    VipManager* vip = _vipManager.Get();
    if (!vip) return;
    if (vip->IsUserVip()) {
        Apply();
        return;
    }
    // The callback holds a handle instead of `this`, so a call after the component is gone finds
    // null and does nothing.
    Engine::Ref<ActivateIfVip> self = this;
    _statusSubscription = vip->VipStatusChangedEvent.Subscribe([self](bool isVip) {
        // A change to non-VIP is ignored, which keeps the switch one-way.
        if (auto* me = self.Get(); me && isVip) me->Apply();
    });
}

void ActivateIfVip::OnDisable() { _statusSubscription.Reset(); }

void ActivateIfVip::Apply() {
    for (const Engine::Ref<Engine::GameObject>& target : _targets)
        if (Engine::GameObject* object = target.Get()) object->SetActive(true);
}

void DeactivateIfVip::Awake() { ResolveInjectedFields(true); }

void DeactivateIfVip::OnEnable() {
    VipManager* vip = _vipManager.Get();
    if (!vip) return;
    if (vip->IsUserVip()) {
        gameObject()->SetActive(false);
        return;
    }
    Engine::Ref<DeactivateIfVip> self = this;
    _statusSubscription = vip->VipStatusChangedEvent.Subscribe([self](bool isVip) {
        if (auto* me = self.Get(); me && isVip) me->gameObject()->SetActive(false);
    });
}

void DeactivateIfVip::OnDisable() { _statusSubscription.Reset(); }

}  // namespace Tavrick::Bonus
