/*
 * Runs a Bullet dynamics world for the engine's colliders, bodies, ropes and particle emitters,
 * which register here and are advanced by one fixed-step hook. A step carries transforms and
 * settings into Bullet, feeds in the queued velocities, simulates, writes poses back, and then
 * turns contact manifolds into pairs that send enter, stay and exit callbacks to behaviours. Solid
 * colliders below a body become children of its compound shape; triggers and bodiless colliders
 * get a collision object of their own. Most changes just set dirty flags or alter transform
 * signatures and take effect at the next sync, which queries can run too. Callbacks may unregister
 * colliders halfway, so event code works on copied keys and on pairs taken out of the map.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ParticleCollisionModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rope.h"

namespace Engine {

namespace {

// Manifold points count as touching up to this gap; Bullet keeps points a little beyond it.
constexpr float kContactOffset = 0.01f;
// Handed to Bullet in RebuildBody; a body has to stay below both speeds for a while before it may
// fall asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// Shapes are built from sizes, so a mirrored object's sign is dropped: (-2, 1, 1) gives (2, 1, 1).
Vector3 AbsScale(const Transform* t) {
    Vector3 s = t->lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// The tolerance absorbs rounding in a recomputed world scale. Without it a plain move or turn
// could look like a resize and cost a new shape.
bool SameScale(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f && std::fabs(a.z - b.z) < 1e-6f;
}

// The user pointer is cast without a check, so whatever is put into the dynamics world must carry
// a PhysicsOwner or null there. Filters, contacts and queries skip objects without an owner.
const PhysicsOwner* OwnerOf(const btCollisionObject* o) {
    return o ? static_cast<const PhysicsOwner*>(o->getUserPointer()) : nullptr;
}

// The first id fills the high half, the second the low half: (1, 2) gives 0x0000000100000002. The
// inner cast to 32 bits stops a negative second id from spreading its sign bits over the first.
// Order matters, so callers pass the smaller id first.
uint64_t PairKey(int a, int b) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// Asked when two bounding boxes begin to overlap; a refused pair stays out of Bullet's pair cache.
// The answer is not asked for again while the boxes go on overlapping, which is why a layer change
// takes the object out and adds it anew.
class OverlapFilter : public btOverlapFilterCallback {
public:
    explicit OverlapFilter(const PhysicsWorld* world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        // Each object keeps its own list of others to ignore, so both are asked.
        if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return false;
        return world_->ObjectsMayInteract(a, b);
    }

private:
    const PhysicsWorld* world_;
};

// Asked in every step for the pairs already in the cache, so a rule that has come to forbid a pair
// since its boxes met is noticed here.
class Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* config, const PhysicsWorld* world)
        : btCollisionDispatcher(config), world_(world) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Two sleeping objects keep their last contacts: the pair goes on being reported.
        if (!a->isActive() && !b->isActive()) return false;
        if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return false;
        return world_->ObjectsMayInteract(a, b);
    }

private:
    const PhysicsWorld* world_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: components may outlive any static teardown order.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

// Bullet keeps plain pointers to these parts, so they are built in order of dependence, the
// dynamics world last. The filter is in place before any object can be added.
PhysicsWorld::PhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(config_.get(), this);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    filter_ = std::make_unique<OverlapFilter>(this);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          config_.get());
    // Static colliders move only when code moves them; those moves update their boxes.
    dynamics_->setForceUpdateAllAabbs(false);
    dynamics_->setGravity(ToBt(gravity_));
    // Row i is the mask of layers that layer i collides with; all bits set means that everything
    // collides with everything.
    std::fill(std::begin(matrix_), std::end(matrix_), ~0u);
}

// Called by each registration, so the hooks are added at first use. The flag keeps them single: a
// second FixedStep hook would simulate twice per fixed step. Capturing this is fine because the
// world is never destroyed.
void PhysicsWorld::EnsureHook() {
    if (hooked_) return;
    hooked_ = true;
    OnReset([this] { OnEngineReset(); });
    AddFacilityHook(FramePhase::FixedStep, [this] { Step(Time::deltaTime); });
}

// Puts the world's settings back to their defaults. Pairs are dropped here without exit callbacks.
void PhysicsWorld::OnEngineReset() {
    // Objects unregister as their scenes unload.
    pairs_.clear();
    // A value the transform counter will not hold, so the next sync treats everything as moved and
    // walks each chain.
    syncedChanges_ = ~uint64_t{0};
    std::fill(std::begin(matrix_), std::end(matrix_), ~0u);
    SetGravity({0, -9.81f, 0});
    queriesHitTriggers = true;
}

// Writes both rows to keep the matrix symmetric, because the filters look the pair up from one
// side alone. For layers 3 and 5, bit 5 of row 3 and bit 3 of row 5 change. Numbers outside 0 to
// 31 wrap: 33 means layer 1.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    a &= 31;
    b &= 31;
    if (collide) {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    } else {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    }
}

// Bullet hands the new value on to its bodies. Those with useGravity_ off get an explicit zero
// afterwards, which also covers a body whose Bullet flag is still the old one because its rebuild
// is pending.
void PhysicsWorld::SetGravity(Vector3 g) {
    gravity_ = g;
    dynamics_->setGravity(ToBt(g));
    for (Rigidbody* b : bodies_)
        if (!b->useGravity_) b->state_->body->setGravity(btVector3(0, 0, 0));
}

// Union of the rows of all layers in the mask: bits 0 and 2 give matrix_[0] | matrix_[2]. The loop
// ends once the shifted mask is empty, so the index stays within 31, and an empty mask collides
// with nothing.
unsigned PhysicsWorld::CollidesWith(unsigned layerBits) const {
    unsigned out = 0;
    for (int i = 0; layerBits; ++i, layerBits >>= 1)
        if (layerBits & 1u) out |= matrix_[i];
    return out;
}

// Borrowed pointer: the body's state keeps ownership, also while the body is out of the world.
btRigidBody* PhysicsWorld::BulletBody(const Rigidbody& b) {
    return b.state_->body.get();
}

// False from the moment a change takes the body out until the next sync has rebuilt it.
bool PhysicsWorld::InWorld(const Rigidbody& b) {
    return b.state_->inWorld;
}

// The centre used in the last RebuildBody, in the body's local space. Bullet's pose refers to this
// one; centerOfMass_ may already hold a newer value that is not built in yet.
Vector3 PhysicsWorld::BuiltCenterOfMass(const Rigidbody& b) {
    return b.state_->com;
}

// Group and mask 0 are not what keeps an anchor out of contacts, since the filters here replace
// Bullet's mask test. ObjectsMayInteract and the query callbacks refuse it by its Anchor kind, or
// for having no owner at all.
void PhysicsWorld::AddAnchor(btRigidBody* body) {
    EnsureHook();
    dynamics_->addRigidBody(body, 0, 0);
}

void PhysicsWorld::RemoveAnchor(btRigidBody* body) {
    dynamics_->removeRigidBody(body);
}

// ---------------------------------------------------------------------------------------------
// Filtering

bool PhysicsWorld::ObjectsMayInteract(const btCollisionObject* a, const btCollisionObject* b) const {
    // A coarse test on whole Bullet objects, made before it is known which children touch. It must
    // not be stricter than CollidersMayInteract, because a pair refused here produces no contacts
    // for that finer test to look at.
    const PhysicsOwner* oa = OwnerOf(a);
    const PhysicsOwner* ob = OwnerOf(b);
    if (!oa || !ob || oa->kind == PhysicsOwner::Kind::Anchor || ob->kind == PhysicsOwner::Kind::Anchor)
        return false;
    // A trigger that rides on a body counts as part of it, so it does not report the solid
    // colliders of its own body.
    auto bodyOf = [](const PhysicsOwner* o) {
        return o->kind == PhysicsOwner::Kind::Body ? o->body : o->collider->state_->body;
    };
    auto layersOf = [](const PhysicsOwner* o) {
        return o->kind == PhysicsOwner::Kind::Body ? o->body->state_->layerBits
                                                   : 1u << o->collider->state_->layer;
    };
    Rigidbody* ba = bodyOf(oa);
    Rigidbody* bb = bodyOf(ob);
    // The null check matters: two colliders without a body would otherwise count as belonging to
    // the same one.
    if (ba && ba == bb) return false;
    // A body's children may sit on several layers: the pair goes ahead when any of them may
    // touch; the contacts are filtered per collider afterwards.
    if ((CollidesWith(layersOf(oa)) & layersOf(ob)) == 0) return false;
    bool ta = oa->kind == PhysicsOwner::Kind::Collider && oa->collider->isTrigger_;
    bool tb = ob->kind == PhysicsOwner::Kind::Collider && ob->collider->isTrigger_;
    // Two bodiless objects, such as a fixed trigger and a wall, report nothing.
    if (ta || tb) return ba || bb;
    // A solid contact needs a side that can be pushed, so kinematic against kinematic or against a
    // static collider is refused.
    bool da = oa->kind == PhysicsOwner::Kind::Body && !oa->body->isKinematic_;
    bool db = ob->kind == PhysicsOwner::Kind::Body && !ob->body->isKinematic_;
    return da || db;
}

// The exact rule for two colliders, used on each contact point. Say a body has children on layers
// 3 and 5 and just layer 5 may touch the floor: the whole body passes the coarse test, and the
// contacts of the layer 3 child are dropped here.
bool PhysicsWorld::CollidersMayInteract(Collider* a, Collider* b) const {
    Rigidbody* ba = a->state_->body;
    Rigidbody* bb = b->state_->body;
    if (ba && ba == bb) return false;
    if (!LayersCollide(a->state_->layer, b->state_->layer)) return false;
    // Triggers report any overlap with something that has a body (kinematic ones included);
    // solid contacts need a dynamic body on one side.
    if (a->isTrigger_ || b->isTrigger_) return ba || bb;
    return (ba && !ba->isKinematic_) || (bb && !bb->isKinematic_);
}

// Turns a Bullet object and child number into the collider behind it. This relies on the children
// list having the same order as the compound's shapes, which RebuildBody sets up.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) const {
    const PhysicsOwner* o = OwnerOf(object);
    if (!o) return nullptr;
    switch (o->kind) {
        case PhysicsOwner::Kind::Collider:
            return o->collider;
        case PhysicsOwner::Kind::Body: {
            const auto& children = o->body->state_->children;
            if (children.empty()) return nullptr;
            // Hits without a usable child number, such as -1, are credited to the first child.
            if (childIndex < 0 || childIndex >= static_cast<int>(children.size())) return children.front();
            return children[childIndex];
        }
        case PhysicsOwner::Kind::Anchor:
            return nullptr;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Registration

void PhysicsWorld::Register(Collider* c) {
    ColliderState& st = *c->state_;
    // Registration creates nothing in Bullet; the next sync finds the body, if there is one, and
    // places the collider.
    if (st.registered) return;
    EnsureHook();
    st.registered = true;
    // With no body and not in the world, ResolveAttachments sees the collider as unplaced, even if
    // it was registered before.
    st.body = nullptr;
    st.inWorld = false;
    st.shapeDirty = true;
    st.layer = c->gameObject()->layer & 31;
    colliders_.push_back(c);
    attachmentsDirty_ = true;
}

// With notify, the pairs end with exit callbacks while the collider is still registered and
// attached. Without it they vanish silently, matched by stored id. Either way the collider then
// leaves its body, the Bullet world and the list.
void PhysicsWorld::Unregister(Collider* c, bool notify) {
    ColliderState& st = *c->state_;
    if (!st.registered) return;
    if (notify) {
        EndPairsOf(c);
    } else {
        int id = c->GetInstanceID();
        std::erase_if(pairs_, [id](const auto& kv) { return kv.second.idA == id || kv.second.idB == id; });
    }
    if (st.body) {
        BodyState& bs = *st.body->state_;
        std::erase(bs.children, c);
        // The compound still points at this collider's shape: take the body out until the
        // next sync rebuilds it.
        RemoveBodyFromWorld(st.body);
        bs.dirty = true;
        st.body = nullptr;
    }
    if (st.inWorld) RemoveStandalone(c);
    std::erase(colliders_, c);
    st.registered = false;
}

// Marks work for the next sync. A standalone collider needs just shapeDirty; a child also marks
// its body, because the compound must be rebuilt. The search through the children tells the two
// apart, as a trigger can have a body without being in its compound.
void PhysicsWorld::ColliderChanged(Collider* c) {
    ColliderState& st = *c->state_;
    st.shapeDirty = true;
    if (st.registered && st.body &&
        std::find(st.body->state_->children.begin(), st.body->state_->children.end(), c) !=
            st.body->state_->children.end())
        st.body->state_->dirty = true;
}

void PhysicsWorld::Register(Rigidbody* b) {
    BodyState& st = *b->state_;
    if (st.registered) return;
    EnsureHook();
    st.registered = true;
    st.dirty = true;
    // ResolveAttachments fills this list again at the next sync.
    st.children.clear();
    // Pushes and moves queued before the body was registered are dropped.
    st.pendingDeltaV = {};
    st.pendingAcceleration = {};
    st.hasMovePosition = st.hasMoveRotation = false;
    // A body that comes back (its object re-activated) starts at rest; a new one keeps the
    // velocity its builder gave it.
    if (st.wasRegistered) {
        st.body->setLinearVelocity(btVector3(0, 0, 0));
        st.body->setAngularVelocity(btVector3(0, 0, 0));
    }
    st.wasRegistered = true;
    bodies_.push_back(b);
    // Colliders on or below this object may belong to this body now, so owners are looked up
    // again.
    attachmentsDirty_ = true;
}

// Ropes are told first, while the body is still registered and in the world. Afterwards its
// colliders lose their owner.
void PhysicsWorld::Unregister(Rigidbody* b) {
    BodyState& st = *b->state_;
    if (!st.registered) return;
    for (Rope* r : ropes_) r->BodyRemoved(b);
    RemoveBodyFromWorld(b);
    // With no body and no object of their own in the world, these colliders count as unplaced, so
    // the next resolve finds them a new home.
    for (Collider* c : st.children) c->state_->body = nullptr;
    // Triggers that followed this body become static too (placed again at the next sync).
    for (Collider* c : colliders_)
        if (c->state_->body == b) {
            RemoveStandalone(c);
            c->state_->body = nullptr;
        }
    st.children.clear();
    std::erase(bodies_, b);
    st.registered = false;
    // FindBody passes over unregistered bodies, so the colliders go to a registered body further
    // up the hierarchy, or become standalone.
    attachmentsDirty_ = true;
}

// Several property changes between two syncs cost a single rebuild.
void PhysicsWorld::BodyChanged(Rigidbody* b) {
    b->state_->dirty = true;
}

// The list must hold each rope once, or PreStep would run twice per step. The pointer is not
// owned, so a rope has to unregister before it dies.
void PhysicsWorld::Register(Rope* r) {
    EnsureHook();
    if (std::find(ropes_.begin(), ropes_.end(), r) == ropes_.end()) ropes_.push_back(r);
}

void PhysicsWorld::Unregister(Rope* r) {
    std::erase(ropes_, r);
}

// As with ropes, a repeated registration is ignored; a double entry would run StepEmission twice
// per step.
void PhysicsWorld::Register(ParticleCollisionModule* e) {
    EnsureHook();
    if (std::find(emitters_.begin(), emitters_.end(), e) == emitters_.end()) emitters_.push_back(e);
}

void PhysicsWorld::Unregister(ParticleCollisionModule* e) {
    std::erase(emitters_, e);
}

// ---------------------------------------------------------------------------------------------
// Attachments, shapes and placement

Rigidbody* PhysicsWorld::FindBody(const Collider* c) {
    // Searches from the collider's own object upwards, so the nearest registered body wins: a body
    // on a child object takes that child's colliders away from a body on the parent. Null means
    // the collider stands alone.
    for (GameObject* g = c->gameObject(); g; g = g->parentObject()) {
        Rigidbody* rb = g->GetComponent<Rigidbody>();
        if (rb && rb->state_->registered) return rb;
    }
    return nullptr;
}

// Gives each collider its current owner and leaves those alone that are already placed under the
// right one.
void PhysicsWorld::ResolveAttachments() {
    attachmentsDirty_ = false;
    for (Collider* c : colliders_) {
        Rigidbody* want = FindBody(c);
        ColliderState& st = *c->state_;
        // Remembered so that SyncTransforms searches for the owner again only after this chain has
        // changed.
        st.attachSignature = ChainSignature(c->transform());
        // Comparing bodies alone is not enough: a newly registered bodiless collider has st.body
        // and want both null, and would be skipped without ever entering the world.
        bool placed = st.inWorld || (st.body && std::find(st.body->state_->children.begin(),
                                                          st.body->state_->children.end(),
                                                          c) != st.body->state_->children.end());
        if (placed && want == st.body) continue;
        AttachCollider(c, want);
    }
}

// Leaves the old place completely before taking the new one, so a collider is not in a compound
// and in the world by itself at once.
void PhysicsWorld::AttachCollider(Collider* c, Rigidbody* body) {
    ColliderState& st = *c->state_;
    if (st.body) {
        BodyState& old = *st.body->state_;
        if (std::find(old.children.begin(), old.children.end(), c) != old.children.end()) {
            std::erase(old.children, c);
            // The old compound still points at this collider's shape, so that body stays out until
            // it is rebuilt.
            RemoveBodyFromWorld(st.body);
            old.dirty = true;
        }
    }
    if (st.inWorld) RemoveStandalone(c);
    st.body = body;
    // Bullet's response flag belongs to the whole collision object, so a trigger cannot be one
    // child of a solid compound. It gets its own object and follows the body.
    if (body && !c->isTrigger_) {
        body->state_->children.push_back(c);
        RemoveBodyFromWorld(body);
        body->state_->dirty = true;
    } else {
        AddStandalone(c);
    }
}

namespace {

// The pose of a collider's shape: the object's pose with its centre offset.
void ColliderPose(const Collider* c, Vector3& pos, Quaternion& rot) {
    const Transform* t = c->transform();
    pos = t->TransformPoint(c->center());
    rot = t->rotation();
}

btTransform MakeTransform(Vector3 pos, Quaternion rot) {
    return btTransform(ToBt(rot), ToBt(pos));
}

}  // namespace

// Builds a new shape but reuses the Bullet object from the first call on. The collider must be out
// of the world when this is called, because replacing st.shape drops the shape the object was
// using.
void PhysicsWorld::AddStandalone(Collider* c) {
    ColliderState& st = *c->state_;
    st.scale = AbsScale(c->transform());
    st.shape = c->CreateShape(st.scale);
    st.shapeDirty = false;
    st.layer = c->gameObject()->layer & 31;
    if (!st.object) {
        st.object = std::make_unique<btCollisionObject>();
        // The owner record sits in the collider's state, so filters, contacts and queries can get
        // from the Bullet object back to the collider.
        st.object->setUserPointer(&st.owner);
    }
    btCollisionObject& o = *st.object;
    o.setCollisionShape(st.shape.get());
    // The object is reused, and its trigger setting or body may have changed since, so all three
    // flags are cleared and chosen again.
    int flags = o.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Bullet still produces manifolds for such an object, which the trigger events need, but
    // applies no push.
    if (c->isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A trigger that rides on a body moves every step; everything else stands still.
    flags |= (c->isTrigger_ && st.body) ? btCollisionObject::CF_KINEMATIC_OBJECT
                                        : btCollisionObject::CF_STATIC_OBJECT;
    o.setCollisionFlags(flags);
    // The dispatcher skips pairs in which both sides sleep; a riding trigger is kept awake so that
    // it still notices sleeping bodies.
    if (c->isTrigger_ && st.body)
        o.setActivationState(DISABLE_DEACTIVATION);
    else
        o.forceActivationState(ACTIVE_TAG);
    o.setFriction(c->material_.dynamicFriction);
    o.setRestitution(c->material_.bounciness);
    Vector3 pos;
    Quaternion rot;
    ColliderPose(c, pos, rot);
    o.setWorldTransform(MakeTransform(pos, rot));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    // Everything goes in with the same group and a full mask; the layer rules are applied by the
    // overlap filter and the dispatcher.
    dynamics_->addCollisionObject(&o, 1, -1);
    // Records the pose just used, so the next sync does not place the collider a second time.
    st.signature = ChainSignature(c->transform());
    st.inWorld = true;
}

// Does nothing for a collider that is not in the world, and keeps the Bullet object for
// AddStandalone to reuse.
void PhysicsWorld::RemoveStandalone(Collider* c) {
    ColliderState& st = *c->state_;
    if (!st.inWorld) return;
    dynamics_->removeCollisionObject(st.object.get());
    st.inWorld = false;
}

// The cheap path for a move or turn: shape and flags stay, so the collider must be in the world
// with its scale unchanged.
void PhysicsWorld::PlaceStandalone(Collider* c) {
    ColliderState& st = *c->state_;
    Vector3 pos;
    Quaternion rot;
    ColliderPose(c, pos, rot);
    st.object->setWorldTransform(MakeTransform(pos, rot));
    st.object->setInterpolationWorldTransform(st.object->getWorldTransform());
    // The world does not refresh the boxes of resting objects by itself, so without this the
    // broadphase would still find the collider at its old place.
    dynamics_->updateSingleAabb(st.object.get());
}

// Pairs in pairs_ are not touched. They are keyed by collider ids, so a body that is rebuilt in
// the next sync and still touches goes on with stay events instead of an exit and a new enter.
void PhysicsWorld::RemoveBodyFromWorld(Rigidbody* b) {
    BodyState& st = *b->state_;
    if (!st.inWorld) return;
    dynamics_->removeRigidBody(st.body.get());
    st.inWorld = false;
}

// Rebuilds compound, centre of mass, mass, flags and pose from the component's present values.
// Velocities are not reset, so changing a setting does not stop a moving body.
void PhysicsWorld::RebuildBody(Rigidbody* b) {
    BodyState& st = *b->state_;
    // The body has to be out before its compound is freed. Adding it again also makes Bullet sort
    // it anew as static or moving and look for fresh pairs.
    RemoveBodyFromWorld(b);
    btRigidBody& body = *st.body;
    const Transform* t = b->transform();
    Vector3 pos = t->position();
    Quaternion rot = t->rotation();
    Quaternion inv = Quaternion::Inverse(rot);

    // Children: fresh shapes where needed, their poses relative to the body.
    struct Child {
        Vector3 pos;
        Quaternion rot;
        float volume;
    };
    std::vector<Child> poses;
    poses.reserve(st.children.size());
    st.layerBits = 0;
    float totalVolume = 0;
    Vector3 weighted;
    for (Collider* c : st.children) {
        ColliderState& cs = *c->state_;
        Vector3 scale = AbsScale(c->transform());
        // Shapes are kept when neither settings nor scale changed, so altering the mass does not
        // create new ones.
        if (cs.shapeDirty || !cs.shape || !SameScale(scale, cs.scale)) {
            cs.scale = scale;
            cs.shape = c->CreateShape(scale);
            cs.shapeDirty = false;
        }
        cs.layer = c->gameObject()->layer & 31;
        // Relative to the body: moving the whole body keeps this value, while moving a child under
        // it changes it and forces a rebuild.
        cs.relSignature = ChainSignature(c->transform(), t);
        st.layerBits |= 1u << cs.layer;
        Vector3 cp;
        Quaternion cr;
        ColliderPose(c, cp, cr);
        // The world pose is brought into body space: with an unrotated body at (10, 0, 0), a
        // collider at (12, 0, 0) gets (2, 0, 0). The small minimum volume gives flat shapes some
        // weight and keeps the sum above zero.
        Child child{inv * (cp - pos), inv * cr, std::max(c->WorldVolume(), 1e-6f)};
        totalVolume += child.volume;
        weighted += child.pos * child.volume;
        poses.push_back(child);
    }
    // Without children the body takes its own object's layer; an empty mask would collide with
    // nothing.
    if (st.layerBits == 0) st.layerBits = 1u << (b->gameObject()->layer & 31);
    // A custom centre wins; otherwise it is the average of the child positions weighted by volume.
    // Volume 1 at x = 0 and volume 3 at x = 4 give 12 / 4 = 3. A body without colliders uses its
    // own origin.
    st.com =
        b->customCenterOfMass_ ? b->centerOfMass_ : (totalVolume > 0 ? weighted / totalVolume : Vector3{});

    st.compound.reset();
    if (!st.children.empty()) {
        st.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(st.children.size()));
        // Bullet places a body's origin at its centre of mass, so the children shift the other
        // way: with the centre at x = 3, children at 0 and 4 go to -3 and 1. Their order must
        // match st.children, since ColliderOf looks them up by index.
        for (size_t i = 0; i < st.children.size(); ++i)
            st.compound->addChildShape(MakeTransform(poses[i].pos - st.com, poses[i].rot),
                                       st.children[i]->state_->shape.get());
        body.setCollisionShape(st.compound.get());
    } else {
        // A Bullet body needs some shape, so one without colliders gets the spare empty one.
        body.setCollisionShape(st.empty.get());
    }

    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b->isKinematic_) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Mass 0 is Bullet's infinite mass: contacts and forces cannot move the body.
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(flags);
        // A mass of zero would turn a dynamic body into an immovable one in Bullet.
        float mass = std::max(b->mass_, 1e-4f);
        // Stands in when there is no shape to compute inertia from: mass 2 gives 0.2 per axis.
        // With a compound the next line overwrites it.
        btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);
        if (st.compound) st.compound->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        // Forced, so that a body that was kinematic until now can go to sleep again.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    body.updateInertiaTensor();
    RigidbodyConstraints k = b->constraints_;
    // A factor of 0 cancels impulses along that axis; ApplyBodyInputs uses the same factors on
    // velocities set by code.
    body.setLinearFactor(btVector3(HasFlag(k, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                   HasFlag(k, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                   HasFlag(k, RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
    body.setAngularFactor(btVector3(HasFlag(k, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                    HasFlag(k, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                    HasFlag(k, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
    // Bullet keeps one friction and bounce value per body, so the first child's material counts
    // for all children.
    const PhysicMaterial mat = st.children.empty() ? PhysicMaterial{} : st.children.front()->material_;
    body.setFriction(mat.dynamicFriction);
    body.setRestitution(mat.bounciness);
    // Has to be set before the body is added, because that is when Bullet copies the world's
    // gravity into it.
    if (b->useGravity_)
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setSleepingThresholds(kSleepLinear, kSleepAngular);

    // From the object's pose to that of the centre of mass: position y = 1 with a centre at y =
    // 0.5 gives 1.5. WriteBack subtracts the same offset.
    btTransform world = MakeTransform(pos + rot * st.com, rot);
    body.setWorldTransform(world);
    body.setInterpolationWorldTransform(world);
    body.setInterpolationLinearVelocity(body.getLinearVelocity());
    body.setInterpolationAngularVelocity(body.getAngularVelocity());
    // No real step has this length, so ApplyBodyInputs sets the damping anew.
    st.dampedDt = -1;
    dynamics_->addRigidBody(&body, 1, -1);
    // The flag just stops the world from handing out gravity; a value left from when the body
    // still used it must be cleared here.
    if (!b->useGravity_) body.setGravity(btVector3(0, 0, 0));
    st.inWorld = true;
    st.dirty = false;
    st.signature = ChainSignature(t);
}

// The cheap path when nothing but the body's pose changed. It uses the centre of mass of the last
// build, so a dirty body has to go through RebuildBody instead.
void PhysicsWorld::TeleportBody(Rigidbody* b) {
    BodyState& st = *b->state_;
    const Transform* t = b->transform();
    Quaternion rot = t->rotation();
    btTransform world = MakeTransform(t->position() + rot * st.com, rot);
    // Both poses: a kinematic body gets no velocity from a teleport, and nothing is swept.
    st.body->setWorldTransform(world);
    st.body->setInterpolationWorldTransform(world);
    // A sleeping pair keeps its old contacts; the moved body must be looked at again.
    if (!b->isKinematic_) st.body->activate(true);
}

// Brings Bullet up to date with the scene. Owners come first, because they decide which colliders
// stand alone and which are children; then standalone colliders, bodies, and finally ropes, which
// find their bodies rebuilt. Queries call this too, so they see objects where code has just put
// them.
void PhysicsWorld::SyncTransforms() {
    // While no transform changed since the last sync, no chain needs walking: only layers and
    // shapes are looked at.
    const uint64_t changes = Transform::changeCount();
    const bool moved = changes != syncedChanges_;
    if (moved)
        for (Collider* c : colliders_) c->state_->chain = ChainSignature(c->transform());
    // A collider moved into another hierarchy may belong to another body now.
    if (moved && !attachmentsDirty_) {
        for (Collider* c : colliders_) {
            ColliderState& st = *c->state_;
            if (st.chain == st.attachSignature) continue;
            // Stored before the search, so a collider that moved but kept its owner is not
            // searched for again until it moves once more.
            st.attachSignature = st.chain;
            if (FindBody(c) != st.body) attachmentsDirty_ = true;
        }
    }
    if (attachmentsDirty_) ResolveAttachments();
    for (Collider* c : colliders_) {
        ColliderState& st = *c->state_;
        if (!st.inWorld) continue;
        int layer = c->gameObject()->layer & 31;
        if (layer != st.layer || st.shapeDirty) {
            // A new layer needs fresh pairs; a new shape needs fresh collision algorithms.
            RemoveStandalone(c);
            AddStandalone(c);
            continue;
        }
        // The stored chain is fresh only when something moved, so that test has to come first.
        if (!moved || st.chain == st.signature) continue;
        st.signature = st.chain;
        // A Bullet shape here is built for one scale, so a new scale needs a new shape; otherwise
        // moving the object is enough.
        if (!SameScale(AbsScale(c->transform()), st.scale)) {
            RemoveStandalone(c);
            AddStandalone(c);
        } else {
            PlaceStandalone(c);
        }
    }
    for (Rigidbody* b : bodies_) {
        BodyState& st = *b->state_;
        const Transform* t = b->transform();
        for (Collider* c : st.children) {
            ColliderState& cs = *c->state_;
            // The compound holds fixed child poses, shapes and a layer mask, so a change in any
            // child means rebuilding the body.
            if (cs.shapeDirty || (c->gameObject()->layer & 31) != cs.layer ||
                (moved && ChainSignature(c->transform(), t) != cs.relSignature))
                st.dirty = true;
        }
        size_t sig = moved ? ChainSignature(t) : st.signature;
        // The body's chain changed outside the simulation, as WriteBack records its own moves. A
        // teleport cannot carry a new scale, so the children's scales are compared before choosing
        // it.
        if (!st.dirty && sig != st.signature) {
            for (Collider* c : st.children)
                if (!SameScale(AbsScale(c->transform()), c->state_->scale)) st.dirty = true;
            if (!st.dirty) TeleportBody(b);
            st.signature = sig;
        }
        // Also catches bodies taken out by AttachCollider or Unregister, which must not stay out
        // of the next simulation.
        if (st.dirty || !st.inWorld) RebuildBody(b);
    }
    for (Rope* r : ropes_) r->SyncConstraints();
    // Stores the count read at the start, so a transform changed during this sync is still noticed
    // by the next one.
    syncedChanges_ = changes;
}

// ---------------------------------------------------------------------------------------------
// Stepping

void PhysicsWorld::ApplyBodyInputs(float dt) {
    for (Rigidbody* b : bodies_) {
        BodyState& st = *b->state_;
        if (!st.inWorld) continue;
        btRigidBody& body = *st.body;
        if (st.hasMovePosition || st.hasMoveRotation) {
            btTransform current = body.getWorldTransform();
            Quaternion rot = st.hasMoveRotation ? st.moveRotation : FromBt(current.getRotation());
            // With just a rotation requested, the object's origin is worked out from Bullet's pose
            // and kept, so the body turns about that origin and not about its centre of mass. With
            // the origin at 0 and the centre at x = 1, a half turn about y takes the centre to x =
            // -1.
            Vector3 pos = st.hasMovePosition
                              ? st.movePosition
                              : FromBt(current.getOrigin()) - FromBt(current.getRotation()) * st.com;
            btTransform target = MakeTransform(pos + rot * st.com, rot);
            // For a kinematic body the interpolation pose stays at the old place, and Bullet
            // derives the velocity that pushes others from the difference.
            body.setWorldTransform(target);
            if (!b->isKinematic_) {
                // A dynamic body is placed; only a kinematic one sweeps with a velocity.
                body.setInterpolationWorldTransform(target);
                body.activate(true);
            }
        }
        if (b->isKinematic_) {
            // Pushes do not act on a kinematic body, and dropping them keeps them from firing if
            // it turns dynamic later.
            st.pendingDeltaV = {};
            st.pendingAcceleration = {};
            st.velocityBeforeStep = {};
            continue;
        }
        // Velocity changes count in full, accelerations for the length of the step: 5 plus 10 with
        // dt = 0.02 gives 5.2. Both are cleared, so each push acts once.
        Vector3 dv = st.pendingDeltaV + st.pendingAcceleration * dt;
        st.pendingDeltaV = {};
        st.pendingAcceleration = {};
        // A sleeping body is not moved by Bullet, so a push has to wake it. Waking without a push
        // would keep it from ever sleeping.
        if (dv.sqrMagnitude() > 0) body.activate(true);
        // Frozen axes stay frozen also against velocities set by code.
        body.setLinearVelocity((body.getLinearVelocity() + ToBt(dv)) * body.getLinearFactor());
        body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
        // After the simulation the velocity already contains the bounce; GatherContacts needs the
        // speed before impact.
        st.velocityBeforeStep = FromBt(body.getLinearVelocity());
        // The power below is computed again only when the step length or a drag value has changed.
        if (dt != st.dampedDt || b->drag_ != st.dampedDrag || b->angularDrag_ != st.dampedAngularDrag) {
            // Bullet damps by (1 - d)^dt per step; this gives v *= 1 - drag * dt per step.
            auto damping = [dt](float drag) {
                // Negative drag counts as none, and drag so strong that nothing would remain
                // becomes full damping. For drag 1 and dt = 0.02, keep is 0.98 and the damping 1 -
                // 0.98^50, about 0.636; Bullet then applies (1 - 0.636)^0.02 and is back at 0.98.
                float keep = std::max(0.0f, 1.0f - dt * std::max(drag, 0.0f));
                return keep <= 0.0f ? 1.0f : 1.0f - std::pow(keep, 1.0f / dt);
            };
            body.setDamping(damping(b->drag_), damping(b->angularDrag_));
            st.dampedDt = dt;
            st.dampedDrag = b->drag_;
            st.dampedAngularDrag = b->angularDrag_;
        }
    }
}

// Copies simulated poses to the transforms and finishes the requested moves.
void PhysicsWorld::WriteBack() {
    for (Rigidbody* b : bodies_) {
        BodyState& st = *b->state_;
        if (!st.inWorld) continue;
        bool moved = st.hasMovePosition || st.hasMoveRotation;
        st.hasMovePosition = st.hasMoveRotation = false;
        // Without a requested move, a kinematic body's transform is the source of its pose, so
        // there is nothing to bring back.
        if (b->isKinematic_ && !moved) continue;
        // A sleeping body has not moved; leaving its transform alone also spares the next sync
        // from walking chains.
        if (!b->isKinematic_ && !moved && !st.body->isActive()) continue;
        const btTransform& w = st.body->getWorldTransform();
        Quaternion rot = FromBt(w.getRotation());
        Vector3 pos = FromBt(w.getOrigin()) - rot * st.com;
        Transform* t = b->transform();
        t->SetPositionAndRotation(pos, rot);
        // Records the simulated pose as known; otherwise the next sync would take it for a move by
        // code and teleport the body.
        st.signature = ChainSignature(t);
    }
}

// The order matters. Velocities that ropes queue in PreStep still count in this step, transforms
// are written before callbacks can read them, and all contacts are gathered before the first
// callback can change the world.
void PhysicsWorld::Step(float dt) {
    // A zero step would also divide by zero in the damping formula.
    if (dt <= 0) return;
    SyncTransforms();
    for (Rope* r : ropes_) r->PreStep(dt);
    ApplyBodyInputs(dt);
    // With a maximum of 0 substeps Bullet simulates one step of exactly dt: no time is carried
    // over and no pose is interpolated.
    dynamics_->stepSimulation(dt, 0, dt);
    WriteBack();
    GatherContacts();
    DeliverEvents();
    RunEmitters(dt);
}

// ---------------------------------------------------------------------------------------------
// Contacts

void PhysicsWorld::FillSide(Side& side, Collider* c) {
    // Name, tag and layer are copied, so an exit can still report them after the object is gone.
    // References are rewritten just when they point elsewhere.
    GameObject* go = c->gameObject();
    if (side.collider.Get() != c) {
        side.collider = c;
        side.object = go;
    }
    Rigidbody* body = c->state_->body;
    if (side.body.Get() != body) {
        side.body = body;
        side.bodyObject = body ? body->gameObject() : nullptr;
    }
    if (side.name != go->name) side.name = go->name;
    if (side.tag != go->tag) side.tag = go->tag;
    side.layer = go->layer;
}

// Takes a used map node before allocating a new one, which also keeps the memory of its points
// vector.
PhysicsWorld::Pair& PhysicsWorld::FindOrAddPair(uint64_t key) {
    if (auto it = pairs_.find(key); it != pairs_.end()) return it->second;
    if (freePairs_.empty()) return pairs_[key];
    PairNode node = std::move(freePairs_.back());
    freePairs_.pop_back();
    node.key() = key;
    Pair& p = node.mapped();
    // Leftovers of the former pair must go: a null p.a tells GatherContacts that the pair is new.
    // The sides and velocity need no reset, as they are filled at the first contact.
    p.idA = p.idB = 0;
    p.a = p.b = nullptr;
    p.trigger = p.announcedA = p.announcedB = p.seen = false;
    p.points.clear();
    return pairs_.insert(std::move(node)).position->second;
}

// Keeps at most 256 spare nodes; a node beyond that is freed on return.
void PhysicsWorld::RecyclePair(PairNode node) {
    constexpr size_t kKeptPairs = 256;
    if (freePairs_.size() < kKeptPairs) freePairs_.push_back(std::move(node));
}

// Turns Bullet's manifolds into this step's set of pairs. A pair that is not marked as seen by the
// end gets its exit in DeliverEvents.
void PhysicsWorld::GatherContacts() {
    for (auto& [key, p] : pairs_) p.seen = false;
    int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (!OwnerOf(o0) || !OwnerOf(o1)) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() > kContactOffset) continue;
            Collider* c0 = ColliderOf(o0, pt.m_index0);
            Collider* c1 = ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1 || !CollidersMayInteract(c0, c1)) continue;
            // Bullet may list two objects in either order. Sorting by id gives a pair the same key
            // and the same sides in each step: ids 9 and 4 become a = 4 and b = 9.
            bool swapped = c0->GetInstanceID() > c1->GetInstanceID();
            Collider* a = swapped ? c1 : c0;
            Collider* b = swapped ? c0 : c1;
            Pair& p = FindOrAddPair(PairKey(a->GetInstanceID(), b->GetInstanceID()));
            if (!p.a) {
                p.idA = a->GetInstanceID();
                p.idB = b->GetInstanceID();
                p.a = a;
                p.b = b;
                // Fixed while the pair lives, so that its exit is of the same kind as its enter.
                p.trigger = a->isTrigger_ || b->isTrigger_;
            }
            // Several points and manifolds can belong to one pair; the first of them in a step
            // refreshes the sides and drops the old points.
            if (!p.seen) {
                p.seen = true;
                p.points.clear();
                FillSide(p.sideA, a);
                FillSide(p.sideB, b);
                auto velocityOf = [](Collider* c) {
                    Rigidbody* rb = c->state_->body;
                    return rb && rb->state_->inWorld ? rb->state_->velocityBeforeStep : Vector3{};
                };
                p.relativeVelocity = velocityOf(b) - velocityOf(a);
            }
            // A trigger event carries no points, and a collision keeps at most eight.
            if (p.trigger || p.points.size() >= 8) continue;
            // Bullet's normal points from body 1 toward body 0.
            Vector3 n = FromBt(pt.m_normalWorldOnB);
            // The point lies midway between the two surfaces. The normal is turned when the sides
            // were swapped, so the stored one points toward a.
            p.points.push_back({(FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f,
                                swapped ? -n : n, pt.getDistance()});
        }
    }
}

// Appends without clearing, so the caller can gather from two objects. References are stored
// because a callback may destroy a later recipient.
void PhysicsWorld::LiveBehaviours(GameObject* go, std::vector<Ref<Behaviour>>& out) {
    if (!go || !go->activeInHierarchy()) return;
    for (const auto& comp : go->Components())
        if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && b->isActiveAndEnabled()) out.emplace_back(b);
}

// Behaviours on the collider's object and on its body's object both hear the event; when these are
// the same object, they hear it once.
void PhysicsWorld::CollectRecipients(const Side& side, std::vector<Ref<Behaviour>>& out) {
    GameObject* object = side.object.Get();
    LiveBehaviours(object, out);
    GameObject* bodyObject = side.bodyObject.Get();
    if (bodyObject != object) LiveBehaviours(bodyObject, out);
}

// Sends one event to one side of a pair. Recipients are collected before the first call, so
// behaviours added by a callback are left out, and each is checked again just before its turn.
void PhysicsWorld::Deliver(EventKind kind, Pair& pair, bool toA) {
    const Side& self = toA ? pair.sideA : pair.sideB;
    const Side& other = toA ? pair.sideB : pair.sideA;
    Lent lentRecipients(recipientsBuffer_);
    std::vector<Ref<Behaviour>>& recipients = *lentRecipients;
    recipients.clear();
    CollectRecipients(self, recipients);
    if (recipients.empty()) return;
    if (pair.trigger) {
        // Copied out of the pair, because a callback may unregister a collider and so erase the
        // pair. From the first call on, the pair must not be read.
        Ref<Collider> otherCollider = other.collider;
        void (Behaviour::*method)(Collider&) = kind == EventKind::Enter  ? &Behaviour::OnTriggerEnter
                                               : kind == EventKind::Stay ? &Behaviour::OnTriggerStay
                                                                         : &Behaviour::OnTriggerExit;
        const char* what = kind == EventKind::Enter  ? "OnTriggerEnter"
                           : kind == EventKind::Stay ? "OnTriggerStay"
                                                     : "OnTriggerExit";
        for (auto& r : recipients) {
            Behaviour* b = r.Get();
            Collider* oc = otherCollider.Get();
            // A trigger callback takes the other collider by reference, so it is left out once
            // that collider is gone. A collision is still sent, with the copied name and tag.
            if (!b || !b->isActiveAndEnabled() || !oc) continue;
            GuardedCall(b, what, [&] { (b->*method)(*oc); });
        }
        return;
    }
    Lent lentCollision(collisionBuffer_);
    Collision& collision = *lentCollision;
    // Everything the callbacks get is copied before the first call, for the same reason as with
    // triggers.
    collision.gameObject = other.object;
    collision.collider = other.collider;
    collision.rigidbody = other.body;
    collision.name = other.name;
    collision.tag = other.tag;
    collision.layer = other.layer;
    // Seen from the receiver: if a rests and b falls at (0, -5, 0), side A gets (0, -5, 0) and
    // side B gets (0, 5, 0).
    collision.relativeVelocity = toA ? pair.relativeVelocity : -pair.relativeVelocity;
    collision.contacts.clear();
    if (kind != EventKind::Exit) {
        collision.contacts.assign(pair.points.begin(), pair.points.end());
        // Stored normals point toward a, so they are turned to point toward the receiver here as
        // well.
        if (!toA)
            for (auto& c : collision.contacts) c.normal = -c.normal;
    }
    void (Behaviour::*method)(const Collision&) = kind == EventKind::Enter  ? &Behaviour::OnCollisionEnter
                                                  : kind == EventKind::Stay ? &Behaviour::OnCollisionStay
                                                                            : &Behaviour::OnCollisionExit;
    const char* what = kind == EventKind::Enter  ? "OnCollisionEnter"
                       : kind == EventKind::Stay ? "OnCollisionStay"
                                                 : "OnCollisionExit";
    for (auto& r : recipients) {
        Behaviour* b = r.Get();
        if (!b || !b->isActiveAndEnabled()) continue;
        GuardedCall(b, what, [&] { (b->*method)(collision); });
    }
}

// Sends all exits first, then an enter or stay for each pair that is still there. It works from a
// copied key list, because callbacks can erase pairs while it runs.
void PhysicsWorld::DeliverEvents() {
    // Pairs in id order, so that a run is reproducible.
    Lent lentKeys(keysBuffer_);
    std::vector<uint64_t>& keys = *lentKeys;
    keys.clear();
    keys.reserve(pairs_.size());
    for (const auto& [key, p] : pairs_) keys.push_back(key);
    std::sort(keys.begin(), keys.end());

    Lent lentEnded(endedBuffer_);
    std::vector<PairNode>& ended = *lentEnded;
    ended.clear();
    for (uint64_t key : keys) {
        auto it = pairs_.find(key);
        if (it->second.seen) continue;
        // Ended pairs leave the map before any callback runs, so a callback that unregisters one
        // of the colliders cannot send the same exit again.
        ended.push_back(pairs_.extract(it));
    }
    for (PairNode& node : ended) {
        Pair& p = node.mapped();
        // A side that never heard an enter gets no exit.
        if (p.announcedA) Deliver(EventKind::Exit, p, true);
        if (p.announcedB) Deliver(EventKind::Exit, p, false);
    }
    for (PairNode& node : ended) RecyclePair(std::move(node));
    ended.clear();
    for (uint64_t key : keys) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) continue;  // ended by an earlier callback
        // Each side hears an enter before any stay or exit of the pair, also when a callback
        // ends the pair halfway.
        EventKind kindA = it->second.announcedA ? EventKind::Stay : EventKind::Enter;
        // Set before the call: if the callback ends this pair, EndPairsOf has to see that the side
        // was told, and send its exit.
        it->second.announcedA = true;
        Deliver(kindA, it->second, true);
        // The first callback may have erased the pair, so the old iterator cannot be used.
        it = pairs_.find(key);
        if (it == pairs_.end()) continue;
        EventKind kindB = it->second.announcedB ? EventKind::Stay : EventKind::Enter;
        it->second.announcedB = true;
        Deliver(kindB, it->second, false);
    }
}

void PhysicsWorld::EndPairsOf(Collider* c) {
    int id = c->GetInstanceID();
    // A local list, since this can run inside another event's callback, while that event's lists
    // are still in use.
    std::vector<uint64_t> keys;
    for (const auto& [key, p] : pairs_)
        if (p.idA == id || p.idB == id) keys.push_back(key);
    if (keys.empty()) return;
    std::sort(keys.begin(), keys.end());
    for (uint64_t key : keys) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) continue;
        // Moved out and erased before the calls, so a nested unregister does not find the pair and
        // end it twice.
        Pair p = std::move(it->second);
        pairs_.erase(it);
        if (p.announcedA) Deliver(EventKind::Exit, p, true);
        if (p.announcedB) Deliver(EventKind::Exit, p, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Particles

void PhysicsWorld::RunEmitters(float dt) {
    if (emitters_.empty()) return;
    Lent lentLive(emittersBuffer_);
    std::vector<Ref<ParticleCollisionModule>>& live = *lentLive;
    // A copy made of references: emission may run code that unregisters or destroys emitters, and
    // those that are gone or disabled are skipped.
    live.assign(emitters_.begin(), emitters_.end());
    for (auto& ref : live)
        if (ParticleCollisionModule* e = ref.Get(); e && e->isActiveAndEnabled()) e->StepEmission(dt);
}

// ---------------------------------------------------------------------------------------------
// Queries

bool PhysicsWorld::AcceptCollider(const Collider* c, const QueryFilter& filter) const {
    const ColliderState& st = *c->state_;
    if (!st.registered) return false;
    // Uses the layer noted at registration or by the last sync, not the object's present one.
    if (!(filter.layerMask & (1 << st.layer))) return false;
    if (c->isTrigger_ && !filter.hitTriggers) return false;
    if (filter.ignoreBody && st.body == filter.ignoreBody) return false;
    if (filter.ignoreRoot && c->transform()->IsChildOf(filter.ignoreRoot)) return false;
    return true;
}

void PhysicsWorld::FillHit(RaycastHit& hit, Collider* c, Vector3 point, Vector3 normal, float distance) {
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = c;
    hit.rigidbody = c->state_->body;
}

// With all given, the hits are appended to it and hit is not written; without it, hit must be
// valid and gets the nearest one. With sync off, the ray tests the poses of the last sync.
bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter,
                           RaycastHit* hit, std::vector<RaycastHit>* all, bool sync) {
    if (sync) SyncTransforms();
    Vector3 dir = direction.normalized();
    float length = std::min(maxDistance, Physics::MaxQueryDistance);
    // Written as a negation so that a NaN distance is refused as well.
    if (dir.sqrMagnitude() == 0 || !(length > 0)) return false;
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + dir * length);

    struct Callback : btCollisionWorld::RayResultCallback {
        PhysicsWorld* world;
        const QueryFilter* filter;
        bool collectAll;
        using Found = RayFound;
        std::vector<Found>* found;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const PhysicsOwner* owner = OwnerOf(o);
            if (!owner || owner->kind == PhysicsOwner::Kind::Anchor) return false;
            // A body's children are filtered one by one as they are hit.
            return owner->kind == PhysicsOwner::Kind::Body || world->AcceptCollider(owner->collider, *filter);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            // Used as the child index when the hit object is a body; for a standalone collider
            // ColliderOf ignores it.
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
            Collider* c = world->ColliderOf(r.m_collisionObject, child);
            // Returning the present fraction leaves the ray at full length, so a refused collider
            // does not hide what lies behind it.
            if (!c || !world->AcceptCollider(c, *filter)) return m_closestHitFraction;
            btVector3 n = normalInWorldSpace
                              ? r.m_hitNormalLocal
                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            m_collisionObject = r.m_collisionObject;
            if (collectAll) {
                found->push_back({c, r.m_hitFraction, n});
                // The ray is not shortened here, so Bullet goes on to report farther hits.
                return m_closestHitFraction;
            }
            found->assign(1, {c, r.m_hitFraction, n});
            // Shortens the ray to this hit, so later results can only be nearer and the last one
            // kept is the nearest.
            m_closestHitFraction = r.m_hitFraction;
            return r.m_hitFraction;
        }
    } cb;
    Lent lentFound(rayFoundBuffer_);
    std::vector<RayFound>& found = *lentFound;
    found.clear();
    cb.world = this;
    cb.filter = &filter;
    cb.collectAll = all != nullptr;
    cb.found = &found;
    dynamics_->rayTest(from, to, cb);
    if (found.empty()) return false;

    auto toHit = [&](const Callback::Found& f) {
        RaycastHit h;
        // The fraction refers to the clamped length: 0.25 of a ray of 10 is a distance of 2.5.
        FillHit(h, f.collider, origin + dir * (length * f.fraction), FromBt(f.normal).normalized(),
                length * f.fraction);
        return h;
    };
    if (!all) {
        *hit = toHit(found.front());
        return true;
    }
    // One hit per collider, the nearest; then nearest first.
    std::sort(found.begin(), found.end(), [](const Callback::Found& a, const Callback::Found& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        // Equal distances are ordered by id, so the result does not depend on the order in which
        // Bullet found them.
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    // The hits added so far are the colliders seen: a kept buffer stays free of allocation.
    const size_t first = all->size();
    for (const auto& f : found) {
        const auto seen = std::find_if(all->begin() + static_cast<std::ptrdiff_t>(first), all->end(),
                                       [&](const RaycastHit& h) { return h.collider.Get() == f.collider; });
        if (seen != all->end()) continue;
        all->push_back(toHit(f));
    }
    // Entries that were already in the list do not count as a hit.
    return all->size() > first;
}

// Sweeps a sphere and reports the first accepted collider on its way. It syncs each time, and
// leaves hit untouched when it returns false.
bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              const QueryFilter& filter, RaycastHit& hit) {
    SyncTransforms();
    Vector3 dir = direction.normalized();
    float length = std::min(maxDistance, Physics::MaxQueryDistance);
    if (dir.sqrMagnitude() == 0 || !(length > 0) || !(radius > 0)) return false;
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));

    struct Callback : btCollisionWorld::ConvexResultCallback {
        PhysicsWorld* world;
        const QueryFilter* filter;
        Collider* collider = nullptr;
        btVector3 point, normal;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const PhysicsOwner* owner = OwnerOf(o);
            if (!owner || owner->kind == PhysicsOwner::Kind::Anchor) return false;
            return owner->kind == PhysicsOwner::Kind::Body || world->AcceptCollider(owner->collider, *filter);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            // The sphere already overlapping a collider where it starts is not a hit.
            if (r.m_hitFraction <= 0) return m_closestHitFraction;
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
            Collider* c = world->ColliderOf(r.m_hitCollisionObject, child);
            if (!c || !world->AcceptCollider(c, *filter)) return m_closestHitFraction;
            collider = c;
            // Despite its name, Bullet gives this point in world space, so unlike the normal it
            // needs no conversion.
            point = r.m_hitPointLocal;
            normal = normalInWorldSpace
                         ? r.m_hitNormalLocal
                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // As with the ray, a shorter sweep leaves just nearer hits to come, so the last one
            // stored wins.
            m_closestHitFraction = r.m_hitFraction;
            return r.m_hitFraction;
        }
    } cb;
    cb.world = this;
    cb.filter = &filter;
    dynamics_->convexSweepTest(&sphere, from, to, cb, 0);
    if (!cb.collider) return false;
    // The distance is how far the sphere's centre travels, not how far away the contact point is:
    // a sphere of radius 0.5 meets a wall 5 ahead after 4.5.
    FillHit(hit, cb.collider, FromBt(cb.point), FromBt(cb.normal).normalized(),
            length * cb.m_closestHitFraction);
    return true;
}

}  // namespace Engine
