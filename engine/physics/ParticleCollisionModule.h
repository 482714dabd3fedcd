#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/Physics.h"

namespace Engine {

/// The collision module of a particle emitter: while playing, it emits `emissionRate`
/// particles per second of simulated time along random directions inside its cone (around
/// the object's forward axis, from the object's position), each travelling up to `range`.
/// A particle that strikes a solid collider on `collidesWith` reports the hit at once, at the
/// fixed step that emitted it: the struck object's behaviours (and its body's) get
/// OnParticleCollision with the emitting object, and the emitter's behaviours get it with
/// the struck object. Triggers and the emitter's own colliders (its subtree and its body) are
/// never struck. The same seed gives the same directions, so a run is reproducible.
/// Beside a `ParticleSystem` on the same object the module follows that system: it emits while
/// the system emits (its `Play` / `Stop`, children included, start and stop the hits too) and
/// takes the system's cone half angle (`shape.angle`) as `coneAngle`.
class ParticleCollisionModule : public Behaviour {
public:
    /// Particles per second.
    float emissionRate = 10.0f;
    /// Angle in degrees between the cone's axis and its side; 0 sprays in a straight line.
    float coneAngle = 25.0f;
    /// How far a particle reaches.
    float range = 10.0f;
    int collidesWith = Physics::AllLayers;
    uint32_t randomSeed = 1;

    /// Starts emitting (from an empty accumulator and the seed); no-op while playing.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    /// Particles emitted since the last Play.
    int emittedCount() const { return emitted_; }

    void OnEnable() override;
    void OnDisable() override;
    ~ParticleCollisionModule() override;

private:
    friend class PhysicsWorld;
    void StepEmission(float dt);
    void FollowParticleSystem();
    float NextRandom();

    bool playing_ = false;
    double accumulator_ = 0;
    uint32_t rng_ = 1;
    int emitted_ = 0;
};

}  // namespace Engine
