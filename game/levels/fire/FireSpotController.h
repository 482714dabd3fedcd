#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class ParticleSystem;
}

namespace Tavrick::Game::Levels::FireQuench {

class FireSpotUI;

/// One fire spot: water particles that strike its collider lower its fire power in fixed steps
/// until it goes out.
class FireSpotController : public Engine::Behaviour {
public:
    static constexpr float _initFireShapeRadius = 0.6f;
    static constexpr float _initSmokeShapeRadius = 0.5f;
    static constexpr float _initSmokeSize = 2.0f;
    static constexpr float _initSmokeSpeed = 1.0f;
    static constexpr float _initFireMinSize = 1.0f;
    static constexpr float _initFireMaxSize = 3.0f;
    /// The child whose particle system is the flames when none is set.
    static constexpr const char* DefaultFlamesChild = "Fireball_big_red";

    Engine::Ref<FireSpotUI> _spotUI;
    /// 1-based position in the fire point's spots.
    int id = 0;
    /// 1 = full fire, 0 = out.
    float _firePower = 1.0f;
    Engine::Ref<Engine::ParticleSystem> fireParticleSystem;
    Engine::Ref<Engine::ParticleSystem> smokeParticleSystem_1;
    Engine::Ref<Engine::ParticleSystem> smokeParticleSystem_2;
    bool isQuenched = false;
    /// A power step happened less than `_fireQuenchInterval` ago.
    bool _fireReducingTimerActive = false;
    float _defaultRadius = 0.0f;

    Engine::Event<> OnFireQuenched;
    Engine::Event<> OnFireChanged;
    Engine::Event<int> OnFireSpotQuenched;

    /// Minimum seconds between two power steps.
    float _fireQuenchInterval = 0.2f;
    /// Seconds of spraying a full fire takes.
    float fireQuenchTime = 2.0f;
    /// Scale of flames and smoke.
    float fireSize = 1.0f;

    FireSpotUI* SpotUi() const;
    /// Back to a full fire: playing, collider on, widget reset and hidden.
    void ResetTimer();
    /// Flames and smoke off.
    void Deactivate();
    void SetFireAndSmokeSize(float targetPower);

    void Awake() override;
    void Start() override;
    void OnParticleCollision(Engine::GameObject& other) override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetColliderEnabled(bool enabled);

    /// When the running power step ends (scaled game time).
    double _stepEndsAt = 0;
};

}  // namespace Tavrick::Game::Levels::FireQuench
