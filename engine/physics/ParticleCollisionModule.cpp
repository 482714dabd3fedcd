/*
 * Emits simulated particles as rays and reports what they strike to both sides. StepEmission first
 * lets a ParticleSystem on the same object start or stop the module, then turns elapsed time into
 * a whole number of particles and casts one ray for each. Directions come from a generator that
 * Play seeds, so their sequence depends on the order of NextRandom calls. Handlers run in the
 * middle of the loop and may destroy or disable objects, which is why Refs are read again before
 * each call.
 */
#include "engine/physics/ParticleCollisionModule.h"

#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

ParticleCollisionModule::~ParticleCollisionModule() {
    PhysicsWorld::Get().Unregister(this);
}

void ParticleCollisionModule::OnEnable() {
    PhysicsWorld::Get().Register(this);
}

// Leaves `playing_`, the accumulator and the generator as they are.
void ParticleCollisionModule::OnDisable() {
    PhysicsWorld::Get().Unregister(this);
}

void ParticleCollisionModule::Play() {
    if (playing_) return;
    playing_ = true;
    accumulator_ = 0;
    emitted_ = 0;
    // An xorshift state of 0 would stay 0 for good, so a seed of 0 is replaced by 1.
    rng_ = randomSeed ? randomSeed : 1u;
}

void ParticleCollisionModule::Stop() {
    playing_ = false;
}

float ParticleCollisionModule::NextRandom() {
    // xorshift32: small, fast and the same on every platform.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, and dividing by 2^24 gives a value from 0 up to but not
    // including 1.
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

// With a system present its state wins: a module started by hand stops at the next step if the
// system is not emitting. Its cone angle is copied only while its shape is an enabled cone;
// otherwise the module keeps its own.
void ParticleCollisionModule::FollowParticleSystem() {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system) return;
    coneAngle = system->shape.enabled && system->shape.shapeType == ParticleSystemShapeType::Cone ? system->shape.angle
                                                                                                   : coneAngle;
    const bool emitting = system->isActiveAndEnabled() && system->isEmitting();
    if (emitting && !playing_) Play();
    else if (!emitting && playing_) Stop();
}

void ParticleCollisionModule::StepEmission(float dt) {
    FollowParticleSystem();
    if (!playing_ || emissionRate <= 0 || range <= 0) return;
    accumulator_ += static_cast<double>(emissionRate) * dt;
    // The slack absorbs float steps (50 x 0.02f falls just short of 1).
    int count = static_cast<int>(std::floor(accumulator_ + 1e-5));
    if (count <= 0) return;
    // The remainder carries over: 10 per second at steps of 0.02 adds 0.2 a step, so one particle
    // leaves every fifth step. The slack can leave it slightly below zero, which evens out later.
    accumulator_ -= count;

    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncTransforms();
    PhysicsWorld::QueryFilter filter;
    filter.layerMask = collidesWith;
    filter.hitTriggers = false;
    filter.ignoreRoot = transform();
    filter.ignoreBody = GetComponentInParent<Rigidbody>();

    // Origin and rotation are read once, so all particles of this step share them even if a
    // handler moves the emitter.
    Vector3 origin = transform()->position();
    Quaternion rot = transform()->rotation();
    float cosMax = std::cos(std::clamp(coneAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    Ref<GameObject> self = gameObject();
    for (int i = 0; i < count && playing_ && IsAlive(self.Get()); ++i) {
        // Counts misses too.
        ++emitted_;
        // Uniform over the cone's solid angle.
        float cosTheta = 1.0f - NextRandom() * (1.0f - cosMax);
        float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        float phi = NextRandom() * 2.0f * Mathf::PI;
        Vector3 dir = rot * Vector3(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
        RaycastHit hit;
        if (!world.Raycast(origin, dir, range, filter, &hit, nullptr, false)) continue;
        Collider* struck = hit.collider.Get();
        if (!struck) continue;
        Ref<GameObject> target = struck->gameObject();
        Rigidbody* body = hit.rigidbody.Get();
        // Lists kept across hits (outside the module, which a handler may destroy): a steady
        // spray allocates nothing per hit. Emission never nests.
        static thread_local std::vector<Ref<Behaviour>> receivers;
        receivers.clear();
        PhysicsWorld::LiveBehaviours(target.Get(), receivers);
        // A body on the struck object itself is skipped here, so its behaviours are not told
        // twice.
        if (body && body->gameObject() != target.Get())
            PhysicsWorld::LiveBehaviours(body->gameObject(), receivers);
        // An earlier handler may have destroyed or disabled a later receiver, or destroyed the
        // emitter that is passed along.
        for (auto& r : receivers)
            if (Behaviour* b = r.Get(); b && b->isActiveAndEnabled() && self.Get())
                GuardedCall(b, "OnParticleCollision", [&] { b->OnParticleCollision(*self.Get()); });
        static thread_local std::vector<Ref<Behaviour>> own;
        own.clear();
        PhysicsWorld::LiveBehaviours(self.Get(), own);
        for (auto& r : own)
            if (Behaviour* b = r.Get(); b && b->isActiveAndEnabled() && target.Get())
                GuardedCall(b, "OnParticleCollision", [&] { b->OnParticleCollision(*target.Get()); });
    }
}

}  // namespace Engine
