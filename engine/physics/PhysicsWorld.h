#pragma once

// Internal to engine/physics: the Bullet world behind Physics, Rigidbody and the colliders.
// Public headers keep Bullet out; only the folder's .cpp files include this one.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

namespace Engine {

class Collider;
class Rigidbody;
class Rope;
class ParticleCollisionModule;
class Behaviour;
class GameObject;
class Transform;

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

/// Changes whenever the transform or an ancestor up to `stop` changes or is re-parented (every
/// local change, re-parenting included, bumps a transform's version).
inline size_t ChainSignature(const Transform* t, const Transform* stop = nullptr) {
    uint64_t h = 1469598103934665603ull;
    for (; t && t != stop; t = t->parent()) {
        h ^= static_cast<uint64_t>(reinterpret_cast<uintptr_t>(t));
        h *= 1099511628211ull;
        h ^= t->version();
        h *= 1099511628211ull;
    }
    return static_cast<size_t>(h);
}

/// What a Bullet collision object stands for; kept in its user pointer.
struct PhysicsOwner {
    enum class Kind { Collider, Body, Anchor };
    Kind kind = Kind::Collider;
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;
};

struct ColliderState {
    PhysicsOwner owner;
    std::unique_ptr<btCollisionShape> shape;
    /// Own collision object: static colliders and triggers. Solid colliders of a body live in
    /// the body's compound instead.
    std::unique_ptr<btCollisionObject> object;
    Rigidbody* body = nullptr;
    bool registered = false;
    bool inWorld = false;        // `object` added to the world
    bool shapeDirty = true;      // rebuild `shape` at the next sync
    size_t signature = 0;        // of the transform chain, when the pose was last taken
    size_t relSignature = 0;     // of the chain up to the body, for compound children
    size_t attachSignature = 0;  // when the owning body was last looked up
    size_t chain = 0;            // of the transform chain, taken once per sync that needs it
    Vector3 scale{1, 1, 1};
    int layer = 0;
};

struct BodyState {
    PhysicsOwner owner;
    std::unique_ptr<btEmptyShape> empty;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> children;  // in compound order
    bool registered = false;
    bool wasRegistered = false;
    bool inWorld = false;
    bool dirty = true;  // shape, mass or mode changed: rebuild and re-add at the next sync
    size_t signature = 0;
    Vector3 com;                  // centre of mass in the object's rotated frame
    unsigned layerBits = 1;       // layers of the children
    Vector3 pendingDeltaV;        // impulses and velocity changes waiting for the next step
    Vector3 pendingAcceleration;  // forces (per unit mass) and accelerations for the next step
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
    float dampedDt = -1, dampedDrag = -1, dampedAngularDrag = -1;
    Vector3 velocityBeforeStep;  // what contacts of the step report as the body's velocity
};

/// The one simulation. Registration follows the components' enable / disable; the frame hook
/// is added on first use and again after an engine reset.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Register(Collider* c);
    void Unregister(Collider* c, bool notify = true);
    void ColliderChanged(Collider* c);  // shape, trigger flag or material
    void Register(Rigidbody* b);
    void Unregister(Rigidbody* b);
    void BodyChanged(Rigidbody* b);  // mass, mode, centre of mass or constraints
    void Register(Rope* r);
    void Unregister(Rope* r);
    void Register(ParticleCollisionModule* e);
    void Unregister(ParticleCollisionModule* e);

    void SyncTransforms();
    void Step(float dt);

    /// Filtered queries. `ignoreRoot`: colliders of that transform's subtree are skipped;
    /// `ignoreBody`: colliders of that body are skipped.
    struct QueryFilter {
        int layerMask = Physics::DefaultRaycastLayers;
        bool hitTriggers = true;
        const Transform* ignoreRoot = nullptr;
        const Rigidbody* ignoreBody = nullptr;
    };
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter,
                 RaycastHit* hit, std::vector<RaycastHit>* all, bool sync = true);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                    const QueryFilter& filter, RaycastHit& hit);

    bool LayersCollide(int a, int b) const { return (matrix_[a & 31] >> (b & 31)) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);
    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g);
    bool queriesHitTriggers = true;

    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    /// A body's Bullet object (created with the component, in the world only while enabled).
    static btRigidBody* BulletBody(const Rigidbody& b);
    /// Adds or removes a kinematic helper body that collides with nothing (rope anchors).
    void AddAnchor(btRigidBody* body);
    void RemoveAnchor(btRigidBody* body);
    /// Whether a body takes part in the simulation now (registered and added).
    static bool InWorld(const Rigidbody& b);
    /// The centre of mass the body was last built with, in its object's rotated frame.
    static Vector3 BuiltCenterOfMass(const Rigidbody& b);

    /// The live behaviours of an active object, appended in component order.
    static void LiveBehaviours(GameObject* go, std::vector<Ref<Behaviour>>& out);

    // Used by Bullet's callbacks.
    bool ObjectsMayInteract(const btCollisionObject* a, const btCollisionObject* b) const;
    Collider* ColliderOf(const btCollisionObject* object, int childIndex) const;

    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

private:
    PhysicsWorld();
    ~PhysicsWorld() = delete;  // lives until the process ends

    struct Side {
        Ref<Collider> collider;
        Ref<GameObject> object;
        Ref<Rigidbody> body;
        Ref<GameObject> bodyObject;
        std::string name;
        std::string tag;
        int layer = 0;
    };
    struct Pair {
        int idA = 0, idB = 0;  // instance ids, idA < idB
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        bool announcedA = false;  // A heard the enter: an exit is owed to A
        bool announcedB = false;
        bool seen = false;                 // found in this step
        std::vector<ContactPoint> points;  // as seen by A
        Vector3 relativeVelocity;          // B's velocity minus A's
        Side sideA, sideB;
    };
    enum class EventKind { Enter, Stay, Exit };

    void EnsureHook();
    void OnEngineReset();
    void ResolveAttachments();
    static Rigidbody* FindBody(const Collider* c);
    void AttachCollider(Collider* c, Rigidbody* body);
    void AddStandalone(Collider* c);
    void RemoveStandalone(Collider* c);
    void PlaceStandalone(Collider* c);
    void RebuildBody(Rigidbody* b);
    void RemoveBodyFromWorld(Rigidbody* b);
    void TeleportBody(Rigidbody* b);
    void ApplyBodyInputs(float dt);
    void WriteBack();
    void GatherContacts();
    /// The pair of `key`, new ones built from an ended pair when there is one.
    Pair& FindOrAddPair(uint64_t key);
    void RecyclePair(std::unordered_map<uint64_t, Pair>::node_type node);
    void DeliverEvents();
    void RunEmitters(float dt);
    friend class Rope;
    void EndPairsOf(Collider* c);
    void Deliver(EventKind kind, Pair& pair, bool toA);
    static void FillSide(Side& side, Collider* c);
    static void CollectRecipients(const Side& side, std::vector<Ref<Behaviour>>& out);
    bool CollidersMayInteract(Collider* a, Collider* b) const;
    bool AcceptCollider(const Collider* c, const QueryFilter& filter) const;
    static void FillHit(RaycastHit& hit, Collider* c, Vector3 point, Vector3 normal, float distance);
    unsigned CollidesWith(unsigned layerBits) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Rope*> ropes_;
    std::vector<ParticleCollisionModule*> emitters_;
    bool attachmentsDirty_ = false;
    // `Transform::changeCount()` at the last sync: while it stands, no chain needs walking.
    uint64_t syncedChanges_ = ~uint64_t{0};
    bool hooked_ = false;  // step hook and reset handler installed (once per process)

    std::unordered_map<uint64_t, Pair> pairs_;
    // Buffers of the contact reports, kept between steps so that a steady contact costs no
    // allocation. A report nested in a callback (a destruction ending pairs) finds them lent
    // out and uses fresh ones.
    std::vector<uint64_t> keysBuffer_;
    using PairNode = std::unordered_map<uint64_t, Pair>::node_type;
    std::vector<PairNode> endedBuffer_;
    // Pairs that ended, kept with their point lists and names for the next pair that begins.
    std::vector<PairNode> freePairs_;
    std::vector<Ref<Behaviour>> recipientsBuffer_;
    Collision collisionBuffer_;
    std::vector<Ref<ParticleCollisionModule>> emittersBuffer_;
    // The hits of a ray query, kept so that a query costs no allocation.
    struct RayFound {
        Collider* collider;
        float fraction;
        btVector3 normal;
    };
    std::vector<RayFound> rayFoundBuffer_;

    unsigned matrix_[32];
    Vector3 gravity_{0, -9.81f, 0};
};

}  // namespace Engine
