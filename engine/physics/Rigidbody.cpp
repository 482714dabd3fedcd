/*
 * Turns property and force calls into state on a Bullet body that lives as long as the component.
 * Velocities go straight to Bullet, while forces and move targets wait in BodyState for the next
 * step. Changes of mass, mode, gravity use, constraints or centre of mass are announced through
 * BodyChanged and take effect when the world next syncs.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

// The Bullet body exists before the component is enabled, so velocities can be set and read at
// once. Its user pointer aims into the heap-allocated state, whose address stays fixed.
Rigidbody::Rigidbody() : state_(std::make_unique<BodyState>()) {
    state_->owner.kind = PhysicsOwner::Kind::Body;
    state_->owner.body = this;
    state_->empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, state_->empty.get(),
                                                  btVector3(0.1f, 0.1f, 0.1f));
    state_->body = std::make_unique<btRigidBody>(info);
    state_->body->setUserPointer(&state_->owner);
}

Rigidbody::~Rigidbody() {
    PhysicsWorld::Get().Unregister(this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Register(this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().Unregister(this);
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps force / mass_ finite and rules out zero, which Bullet takes to mean a static
    // body.
    mass_ = std::max(mass, 1e-7f);
    PhysicsWorld::Get().BodyChanged(this);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
}

Vector3 Rigidbody::velocity() const {
    return FromBt(state_->body->getLinearVelocity());
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    state_->body->setLinearVelocity(ToBt(velocity));
    // Setting a velocity does not wake a Bullet body; a sleeping one would stay put without this
    // call.
    if (state_->inWorld && !isKinematic_) state_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return FromBt(state_->body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    state_->body->setAngularVelocity(ToBt(velocity));
    if (state_->inWorld && !isKinematic_) state_->body->activate(true);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again must not stop the body or drop its waiting pushes.
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    state_->body->setLinearVelocity(btVector3(0, 0, 0));
    state_->body->setAngularVelocity(btVector3(0, 0, 0));
    state_->pendingDeltaV = {};
    state_->pendingAcceleration = {};
    PhysicsWorld::Get().BodyChanged(this);
}

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    PhysicsWorld::Get().BodyChanged(this);
}

Vector3 Rigidbody::centerOfMass() const {
    if (customCenterOfMass_) return centerOfMass_;
    // com dates from the last build, so a registered body with changes waiting is synced before it
    // is read.
    if (state_->registered && state_->dirty) PhysicsWorld::Get().SyncTransforms();
    return state_->com;
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    customCenterOfMass_ = true;
    centerOfMass_ = local;
    PhysicsWorld::Get().BodyChanged(this);
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass_ = false;
    PhysicsWorld::Get().BodyChanged(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    PhysicsWorld::Get().BodyChanged(this);
}

Vector3 Rigidbody::position() const {
    const BodyState& st = *state_;
    // A transform moved since the last step is where the body goes next.
    if (!st.inWorld || st.dirty || ChainSignature(transform()) != st.signature)
        return transform()->position();
    const btTransform& w = st.body->getWorldTransform();
    // Bullet's origin is the centre of mass, so the rotated offset is taken off again. With the
    // origin at (0, 5, 0) and com (0, 1, 0), an unrotated object is at (0, 4, 0); upside down it
    // is at (0, 6, 0).
    return FromBt(w.getOrigin()) - FromBt(w.getRotation()) * st.com;
}

Quaternion Rigidbody::rotation() const {
    const BodyState& st = *state_;
    if (!st.inWorld || st.dirty || ChainSignature(transform()) != st.signature)
        return transform()->rotation();
    return FromBt(st.body->getWorldTransform().getRotation());
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            // Divided by the mass at the time of the call, so a later SetMass does not rescale
            // what is waiting. A force of 10 on a mass of 2 adds an acceleration of 5.
            state_->pendingAcceleration += force / mass_;
            break;
        case ForceMode::Acceleration:
            state_->pendingAcceleration += force;
            break;
        case ForceMode::Impulse:
            state_->pendingDeltaV += force / mass_;
            break;
        case ForceMode::VelocityChange:
            state_->pendingDeltaV += force;
            break;
    }
    if (state_->inWorld) state_->body->activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::MovePosition(Vector3 position) {
    // An unregistered body does not wait for a step; its transform is set directly.
    if (!state_->registered) {
        transform()->SetPosition(position);
        return;
    }
    state_->hasMovePosition = true;
    state_->movePosition = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!state_->registered) {
        transform()->SetRotation(rotation);
        return;
    }
    state_->hasMoveRotation = true;
    state_->moveRotation = rotation.normalized();
}

bool Rigidbody::IsSleeping() const {
    return state_->inWorld && !isKinematic_ && state_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (!state_->inWorld || isKinematic_) return;
    // Cleared so that waking up later does not resume the old motion.
    state_->body->setLinearVelocity(btVector3(0, 0, 0));
    state_->body->setAngularVelocity(btVector3(0, 0, 0));
    state_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (state_->inWorld && !isKinematic_) state_->body->activate(true);
}

}  // namespace Engine
