#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Collider;
}

namespace Tavrick::Effects::FlyCoins {
class IFlyUIElementEffect;
}

namespace Tavrick::Sublevels {

/// A coin on a bonus road. Driven into by an object of `TruckLayers`, it hides, flies `Count`
/// elements to the coin counter and, once they landed, raises `OnCollectAction` once.
class CoinsToCollect : public Engine::Behaviour {
public:
    /// The object the scene's coin flight is looked up by when the coin has none of its own.
    static constexpr const char* SceneFlyEffectName = "BonusCoinsFly";

    /// Physics layers of what collects the coin.
    int TruckLayers = 0;
    /// The coins it is worth.
    int Count = 1;
    /// Raised with the coin when its flight has ended.
    Engine::Event<CoinsToCollect&> OnCollectAction;
    Engine::Ref<Effects::FlyCoins::IFlyUIElementEffect> _flyUiElementEffect;

    /// What a contact with an object of `layer` does (the trigger callback's body).
    void Collect(int layer);
    /// Whether a collection waits for its flight to end.
    bool IsFlying() const { return _flyComplete.Active(); }

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void FindSceneFlight();
    void OnFlyComplete();

    Engine::Subscription _flyComplete;
};

}  // namespace Tavrick::Sublevels
