#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::Sublevels {

/// The water bomb: reports its first contact after a throw and the burning bins it enters.
class ShooterBombController : public Engine::Behaviour {
public:
    static constexpr std::string_view GroundName = "Ground_Collader";

    Engine::Event<> OnBombCollisionHandler;
    Engine::Event<> OnTrashBinExplosion;
    Engine::Ref<Engine::GameObject> _bombObject;
    Engine::Ref<Engine::GameObject> _explosionObject;
    bool isExploded = false;
    bool collisionOccured = false;

    bool CollisionOccured() const { return collisionOccured; }
    void SetCollisionOccured(bool value) { collisionOccured = value; }

    /// Shows the bomb and clears the burst.
    void Reset();
    void ShowBomb();
    void HideExplosion();
    /// Bursts once: the splash at the bomb, the bomb hidden.
    void DoBombExplosion();
    /// Not burst, and thrown (its body, when it has one, is not kinematic): only then does it
    /// put out the fires it enters.
    bool IsWholeAndInFlight() const;

    void Awake() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Tavrick::Sublevels
