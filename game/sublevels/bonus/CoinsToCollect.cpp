#include "game/sublevels/bonus/CoinsToCollect.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "framework/extensions/EngineExtensions.h"
#include "ui/effects/FlyUIElementEffects.h"

namespace Tavrick::Sublevels {

void CoinsToCollect::FindSceneFlight() {
    if (_flyUiElementEffect) return;
    // Roads are authored apart from the interface: the coins take the scene's flight to the
    // counter, looked up when first needed.
    if (Engine::GameObject* fly = Engine::GameObject::Find(SceneFlyEffectName))
        _flyUiElementEffect = fly->GetComponent<Effects::FlyCoins::IFlyUIElementEffect>();
}

void CoinsToCollect::OnTriggerEnter(Engine::Collider& other) { Collect(other.gameObject()->layer); }

void CoinsToCollect::Collect(int layer) {
    if (!::EngineExtensions::IsInLayerMask(TruckLayers, layer)) return;
    if (!gameObject()->activeSelf()) return;
    FindSceneFlight();
    Effects::FlyCoins::IFlyUIElementEffect* effect = _flyUiElementEffect.Get();
    gameObject()->SetActive(false);
    if (!effect) {
        // Without a flight nothing would ever land: the coin counts at once.
        Engine::Debug::LogWarning("CoinsToCollect: no fly effect; the coin counts at once", this);
        OnFlyComplete();
        return;
    }
    // Listened to once: a coin picked up again before its flight ended still counts once.
    if (!_flyComplete.Active()) _flyComplete = effect->OnFlyTweenCompleteEvent().Subscribe([this] { OnFlyComplete(); });
    effect->StartFly(Count, false);
}

void CoinsToCollect::OnFlyComplete() {
    _flyComplete.Reset();
    OnCollectAction.Invoke(*this);
}

}  // namespace Tavrick::Sublevels
