/*
 * Tracks which colliders a rope link touches and lets other code slow the link down.
 * OnCollisionEnter filters each contact through CountsContact and stores the collider once in
 * contacts_; OnCollisionExit removes it, and OnDisable empties the list.
 */
#include "engine/physics/RopeLink.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rope.h"

namespace Engine {

Rigidbody* RopeLink::rigidbody() const {
    return GetComponent<Rigidbody>();
}

// Scales the linear velocity by (1 - share): a speed of 8 with a share of 0.25 becomes 6. Spin is
// untouched.
void RopeLink::SlowDown(float share) {
    Rigidbody* rb = rigidbody();
    if (!rb || rb->isKinematic()) return;
    Vector3 v = rb->velocity();
    rb->SetVelocity(v - v * share);
}

bool RopeLink::CountsContact(const Collision& collision) const {
    if (GameObject* other = collision.gameObject.Get())
        if (auto* link = other->GetComponent<RopeLink>(); link && link->rope() && link->rope() == rope())
            return false;
    // The same-rope test above needs a rope on this link, so two links without one go on to the
    // tag rules.
    if (ignoreSameTag && collision.tag == gameObject()->tag) return false;
    return std::find(ignoredTags.begin(), ignoredTags.end(), collision.tag) == ignoredTags.end();
}

void RopeLink::OnCollisionEnter(const Collision& collision) {
    Collider* other = collision.collider.Get();
    if (!other || !CountsContact(collision)) return;
    for (const auto& c : contacts_)
        if (c.Get() == other) return;
    contacts_.emplace_back(other);
}

void RopeLink::OnCollisionExit(const Collision& collision) {
    // An exit matches the collider that entered, whatever its tag has become since.
    Collider* other = collision.collider.Get();
    std::erase_if(contacts_, [other](const Ref<Collider>& c) { return c.Get() == other || !c.Get(); });
}

void RopeLink::OnDisable() {
    contacts_.clear();
}

}  // namespace Engine
