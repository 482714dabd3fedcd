/*
 * Gives components access to their object's transform and tag, with fallbacks when they have none,
 * and turns changes of the enabled flag into wake or exit calls on the World.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/World.h"

namespace Engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag : untagged;
}

bool Component::CompareTag(std::string_view t) const { return tag() == t; }

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World& w = World::Get();
    GameObject* go = gameObject();
    // The flag is already stored, so a detached behaviour remembers it without any lifecycle work.
    if (!go || !IsAlive(this)) return;
    if (enabled) {
        if (go->activeInHierarchy()) {
            // While buildDepth is above zero, waking is queued for the whole object instead of run
            // now.
            if (w.buildDepth > 0) w.QueueWake(go);
            else w.WakeBehaviour(this);
        }
    } else if (live_) {
        w.ExitLive(this);
    }
}

}  // namespace Engine
