/*
 * Builds a rope as a chain of capsule bodies and holds it together with Bullet point-to-point
 * constraints. Rebuild creates the link objects, SyncConstraints then makes or drops joints
 * according to which bodies are in the world, and PreStep moves the end anchors and applies the
 * straightening torque. Joints refer to Bullet bodies by raw pointer, so a joint has to go before
 * either of its bodies does; DropConstraints and BodyRemoved serve that order.
 */
#include "engine/physics/Rope.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RopeLink.h"

namespace Engine {

namespace {

// The bodies are not owned. They are remembered so that SyncConstraints can tell when a link's
// Bullet body has been replaced, and both are null while there is no constraint.
struct RopeJoint {
    std::unique_ptr<btPoint2PointConstraint> constraint;
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;
};

// A kinematic point that follows an attachment; it collides with nothing.
struct RopeAnchor {
    PhysicsOwner owner{PhysicsOwner::Kind::Anchor, nullptr, nullptr};
    // Declared before the body so that it is destroyed after it; the body keeps a raw pointer to
    // its shape.
    std::unique_ptr<btEmptyShape> shape = std::make_unique<btEmptyShape>();
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    bool placed = false;

    RopeAnchor() {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
        body = std::make_unique<btRigidBody>(info);
        // Points into the anchor itself, so an anchor must stay at the address where it was
        // constructed.
        body->setUserPointer(&owner);
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet does not work out a velocity for a sleeping kinematic body, so the anchor must
        // never doze off.
        body->setActivationState(DISABLE_DEACTIVATION);
    }
};

}  // namespace

// links and lengths run in parallel. A link's Ref can go null when its object is destroyed, but
// its slot stays, so the indices still match the joints.
struct RopeState {
    std::vector<Ref<RopeLink>> links;
    std::vector<float> lengths;
    std::vector<RopeJoint> joints;  // joints[i] holds link i to link i + 1
    RopeJoint startJoint, endJoint;
    RopeAnchor startAnchor, endAnchor;
};

namespace {

void RemoveJoint(RopeJoint& joint) {
    if (!joint.constraint) return;
    // Taken out of the world before it is freed. Bullet also touches both bodies here, so they
    // must still exist.
    PhysicsWorld::Get().dynamics().removeConstraint(joint.constraint.get());
    joint.constraint.reset();
    joint.a = joint.b = nullptr;
}

void RemoveAnchor(RopeAnchor& anchor) {
    if (!anchor.inWorld) return;
    PhysicsWorld::Get().RemoveAnchor(anchor.body.get());
    anchor.inWorld = false;
    // The next use then begins with a teleport instead of a velocity measured from the old place.
    anchor.placed = false;
}

void PlaceAnchor(RopeAnchor& anchor, const Transform& target) {
    btTransform t(btQuaternion::getIdentity(), ToBt(target.position()));
    anchor.body->setWorldTransform(t);
    // The first placement is a teleport; later ones give the anchor the velocity of its move.
    if (!anchor.placed) {
        // Bullet derives a kinematic body's velocity from the gap between these two transforms.
        // Equal transforms give zero; a later move of 0.1 m in a 0.02 s step gives 5 m/s.
        anchor.body->setInterpolationWorldTransform(t);
        anchor.placed = true;
    }
}

}  // namespace

Rope::Rope() : state_(std::make_unique<RopeState>()) {}

Rope::~Rope() {
    // The world still refers to the constraints and anchor bodies in state_, so they leave it
    // before the members are destroyed.
    DropConstraints();
    PhysicsWorld::Get().Unregister(this);
}

void Rope::Awake() {
    if (state_->links.empty()) Rebuild();
}

void Rope::OnEnable() {
    PhysicsWorld::Get().Register(this);
}

void Rope::OnDisable() {
    DropConstraints();
    PhysicsWorld::Get().Unregister(this);
}

void Rope::OnDestroy() {
    DropConstraints();
}

void Rope::Attach(RopeEnd end, Transform* target) {
    (end == RopeEnd::Start ? start_ : end_) = target;
    // A new attachment starts from where it is, not from where the old one was.
    (end == RopeEnd::Start ? state_->startAnchor : state_->endAnchor).placed = false;
}

Transform* Rope::attachment(RopeEnd end) const {
    return (end == RopeEnd::Start ? start_ : end_).Get();
}

std::vector<RopeLink*> Rope::links() const {
    std::vector<RopeLink*> out;
    out.reserve(state_->links.size());
    // Destroyed links are skipped, so a position in the result can differ from the link's index:
    // with link 1 gone, entry 1 is link 2.
    for (const auto& l : state_->links)
        if (RopeLink* link = l.Get()) out.push_back(link);
    return out;
}

void Rope::SetLinksKinematic(bool kinematic) {
    for (RopeLink* link : links())
        if (Rigidbody* rb = link->rigidbody()) rb->SetIsKinematic(kinematic);
}

void Rope::DropConstraints() {
    // Joints go first because the end joints refer to the anchor bodies.
    for (RopeJoint& j : state_->joints) RemoveJoint(j);
    RemoveJoint(state_->startJoint);
    RemoveJoint(state_->endJoint);
    RemoveAnchor(state_->startAnchor);
    RemoveAnchor(state_->endAnchor);
}

void Rope::Rebuild() {
    DropConstraints();
    std::vector<GameObject*> old;
    for (RopeLink* link : links()) old.push_back(link->gameObject());
    for (GameObject* go : old) DestroyImmediate(go);
    state_->links.clear();
    state_->lengths.clear();
    state_->joints.clear();

    Transform* t = transform();
    Vector3 start = start_ ? start_->position() : t->position();
    Vector3 dir = end_ ? (end_->position() - start).normalized() : t->forward();
    if (dir.sqrMagnitude() == 0) dir = t->forward();
    // Within about 2.6 degrees of vertical, the up vector is nearly parallel to dir and cannot fix
    // the roll, so forward takes its place.
    Quaternion rot = std::fabs(Vector3::Dot(dir, Vector3::up())) > 0.999f
                         ? Quaternion::LookRotation(dir, Vector3::forward())
                         : Quaternion::LookRotation(dir);
    float along = 0;
    int index = 0;
    for (const RopeNode& node : nodes) {
        int segments = std::max(node.segments, 1);
        // A node of length 3 with 4 segments gives links of 0.75, centred 0.375, 1.125 and so on
        // from the node's start. Zero segments count as one, and the minimum length keeps links
        // from vanishing.
        float len = std::max(node.length, 1e-3f) / static_cast<float>(segments);
        for (int k = 0; k < segments; ++k, ++index) {
            GameObject* go = GameObject::Create("Link " + std::to_string(index), t);
            go->layer = gameObject()->layer;
            go->tag = gameObject()->tag;
            go->transform()->SetPositionAndRotation(start + dir * (along + len * 0.5f), rot);
            auto* rb = go->AddComponent<Rigidbody>();
            rb->SetMass(linkMass);
            rb->SetDrag(linkDrag);
            rb->SetAngularDrag(linkAngularDrag);
            auto* capsule = go->AddComponent<CapsuleCollider>();
            capsule->SetDirection(2);
            capsule->SetRadius(linkRadius);
            // A capsule cannot be shorter than its two round ends. With len 0.05 and radius 0.1
            // the height is 0.2, while lengths keeps 0.05 so the joint spacing is unchanged.
            capsule->SetHeight(std::max(len, 2 * linkRadius));
            capsule->SetMaterial(material);
            auto* link = go->AddComponent<RopeLink>();
            link->rope_ = this;
            link->index_ = index;
            state_->links.emplace_back(link);
            state_->lengths.push_back(len);
            along += len;
        }
    }
    // One joint fewer than links; the empty case is separate because the unsigned size would wrap.
    // The slots stay empty until SyncConstraints fills them.
    state_->joints.resize(state_->links.empty() ? 0 : state_->links.size() - 1);
}

void Rope::SyncConstraints() {
    if (!isActiveAndEnabled()) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    RopeState& st = *state_;
    size_t n = st.links.size();
    auto bodyOf = [&](size_t i) -> Rigidbody* {
        RopeLink* link = st.links[i].Get();
        Rigidbody* rb = link ? link->rigidbody() : nullptr;
        return rb && PhysicsWorld::InWorld(*rb) ? rb : nullptr;
    };
    // Pivots sit at the link ends, in the bodies' centre-of-mass frames.
    auto endPivot = [&](size_t i, float sign) {
        Rigidbody* rb = bodyOf(i);
        return ToBt(Vector3(0, 0, sign * st.lengths[i] * 0.5f) - PhysicsWorld::BuiltCenterOfMass(*rb));
    };
    auto ensure = [&](RopeJoint& joint, btRigidBody* a, btRigidBody* b, const btVector3& pa,
                      const btVector3& pb) {
        // A constraint is tied to the bodies and pivots it was made with, so new ones need a new
        // constraint. With nothing changed, the existing joint is kept.
        if (joint.constraint && (joint.a != a || joint.b != b)) RemoveJoint(joint);
        if (joint.constraint || !a || !b) return;
        joint.constraint = std::make_unique<btPoint2PointConstraint>(*a, *b, pa, pb);
        joint.a = a;
        joint.b = b;
        // The flag turns off collision between the two joined bodies, whose capsules meet at the
        // joint and would otherwise push each other apart.
        world.dynamics().addConstraint(joint.constraint.get(), true);
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        Rigidbody* a = bodyOf(i);
        Rigidbody* b = bodyOf(i + 1);
        if (!a || !b) {
            RemoveJoint(st.joints[i]);
            continue;
        }
        ensure(st.joints[i], PhysicsWorld::BulletBody(*a), PhysicsWorld::BulletBody(*b), endPivot(i, 1),
               endPivot(i + 1, -1));
    }
    auto syncEnd = [&](const Ref<Transform>& target, RopeAnchor& anchor, RopeJoint& joint, size_t link,
                       float sign) {
        Rigidbody* rb = n > 0 ? bodyOf(link) : nullptr;
        if (!target || !rb) {
            RemoveJoint(joint);
            RemoveAnchor(anchor);
            return;
        }
        if (!anchor.inWorld) {
            world.AddAnchor(anchor.body.get());
            anchor.inWorld = true;
        }
        // Moves of an anchor that is already placed are left to PreStep.
        if (!anchor.placed) PlaceAnchor(anchor, *target);
        ensure(joint, anchor.body.get(), PhysicsWorld::BulletBody(*rb), btVector3(0, 0, 0),
               endPivot(link, sign));
    };
    // The start holds the back end of the first link and the end holds the front of the last; in a
    // rope of one link both act on the same body.
    syncEnd(start_, st.startAnchor, st.startJoint, 0, -1);
    syncEnd(end_, st.endAnchor, st.endJoint, n ? n - 1 : 0, 1);
}

void Rope::PreStep(float dt) {
    RopeState& st = *state_;
    if (st.startAnchor.inWorld && start_) PlaceAnchor(st.startAnchor, *start_);
    if (st.endAnchor.inWorld && end_) PlaceAnchor(st.endAnchor, *end_);

    // Checked after the anchors have moved, so a rope without a drive still follows its
    // attachments.
    if (jointMaxForce <= 0 || (jointSpring <= 0 && jointDamper <= 0)) return;
    // Angular drive toward the straight rope, limited to the maximum force.
    for (const RopeJoint& j : st.joints) {
        if (!j.constraint) continue;
        btRigidBody* a = j.a;
        btRigidBody* b = j.b;
        btQuaternion qa = a->getWorldTransform().getRotation();
        btQuaternion qb = b->getWorldTransform().getRotation();
        // The turn of b as seen from a, which is no rotation at all when the two links are
        // aligned.
        btQuaternion rel = qa.inverse() * qb;
        btScalar angle = rel.getAngle();
        // Takes the short way round: 350 degrees becomes -10, so the drive does not unwind a
        // nearly full turn.
        if (angle > SIMD_PI) angle -= SIMD_2_PI;
        btVector3 error(0, 0, 0);
        // A tiny rotation has no dependable axis, so its error stays zero. Otherwise the axis is
        // in a's frame, and qa turns it into world space.
        if (std::fabs(angle) > 1e-6f) error = quatRotate(qa, rel.getAxis()) * angle;
        btVector3 torque =
            -jointSpring * error - jointDamper * (b->getAngularVelocity() - a->getAngularVelocity());
        btScalar len = torque.length();
        // Scales the length and keeps the direction: a torque of 5 with a limit of 2 is multiplied
        // by 0.4.
        if (len > jointMaxForce) torque *= jointMaxForce / len;
        // Leaving before the activate calls lets a straight, still rope fall asleep.
        if (len <= 1e-9f) continue;
        b->applyTorque(torque);
        // The opposite torque on a keeps the drive from adding net spin to the pair.
        a->applyTorque(-torque);
        a->activate();
        b->activate();
    }
}

// Must run while the Bullet body still exists. End joints are matched on b alone because their a
// is the anchor. SyncConstraints makes the joints again once the body is back in the world.
void Rope::BodyRemoved(Rigidbody* body) {
    btRigidBody* bb = PhysicsWorld::BulletBody(*body);
    RopeState& st = *state_;
    for (RopeJoint& j : st.joints)
        if (j.a == bb || j.b == bb) RemoveJoint(j);
    if (st.startJoint.b == bb) RemoveJoint(st.startJoint);
    if (st.endJoint.b == bb) RemoveJoint(st.endJoint);
}

}  // namespace Engine
