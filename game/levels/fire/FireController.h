#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/services/MonoHelper.h"

namespace Engine {
class Camera;
}

namespace Tavrick::Game::Levels {
class MainLevelSettings;
}

namespace Tavrick::Game::Levels::FireQuench {

class FirePumpController;
class FireSpotController;

/// A sublevel's fire point: the trigger that detects the arriving truck, the pump and the spots.
/// When every spot is out it waits `GameConstants.DelayForFireQuenched` (unscaled), switches the
/// pump off and raises `OnFireQuenched`.
class FireController : public Engine::Behaviour {
public:
    /// Raised per quenched spot (its id) only when `_sendFireSpotQuenchedEvent` is set.
    Engine::Event<int> OnFireSpontQuenchedEvent;
    Engine::Event<> OnFirePointDetected;
    Engine::Event<> OnFireQuenched;

    bool _sendFireSpotQuenchedEvent = false;
    Engine::Ref<FirePumpController> _firePump;
    std::vector<Engine::Ref<FireSpotController>> _spots;
    bool _fireQuenched = false;
    const MainLevelSettings* _settings = nullptr;
    Engine::Ref<Engine::Camera> _camera;

    FirePumpController* FirePump() const;
    bool FireQuenched() const { return _fireQuenched; }
    const std::vector<Engine::Ref<FireSpotController>>& Spots() const { return _spots; }

    void Setup(const MainLevelSettings* settings, Engine::Camera* camera);
    /// Every spot burning again, widgets hidden; a pending all-out call is dropped.
    void ResetSpots();
    void ShowSpotsUI();
    void DeactivateSpots();
    void CheckIfFireQuenched();
    void FireChanged() {}
    /// Drops a pending all-out call, so it cannot end a later attempt.
    void CancelFireOutDelay() { _fireOutDelay.Cancel(); }

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void OnSpotQuenched(int id);

    Engine::SubscriptionSet _spotListeners;
    DelayHandle _fireOutDelay;
};

}  // namespace Tavrick::Game::Levels::FireQuench
