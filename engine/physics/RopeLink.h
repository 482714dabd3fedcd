#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

namespace Engine {

class Collider;
class Rigidbody;
class Rope;

/// One link of a Rope, with its contact state. The link counts the colliders it touches
/// that count (see CountsContact): touching two of them, it stays in contact until both
/// contacts end, whatever their order.
class RopeLink : public Behaviour {
public:
    /// Contacts with objects of these tags do not count.
    std::vector<std::string> ignoredTags;
    /// Contacts with objects of the link's own tag do not count.
    bool ignoreSameTag = false;

    Rope* rope() const { return rope_.Get(); }
    /// Position in the rope, 0 at the start.
    int index() const { return index_; }
    Rigidbody* rigidbody() const;

    /// Colliders touched now that count.
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    bool inContact() const { return !contacts_.empty(); }

    /// Takes `share` of the link's velocity away (1 stops it).
    void SlowDown(float share);

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnDisable() override;

protected:
    /// Whether a contact counts: by default every collider except the links of the same
    /// rope, objects tagged with one of `ignoredTags`, and (with `ignoreSameTag`) objects of
    /// the link's own tag.
    virtual bool CountsContact(const Collision& collision) const;

private:
    friend class Rope;
    Ref<Rope> rope_;
    int index_ = 0;
    std::vector<Ref<Collider>> contacts_;
};

}  // namespace Engine
