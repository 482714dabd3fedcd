/*
 * Carries the cat towards a target point: `StartMove` fires the animation triggers and notes the
 * time, and `Update` waits out the delay, then steps each frame until the cat is within 0.05
 * units, where it clears the flag and fires the stop trigger.
 */
#include "economy/metaroom/cats/MoveCat.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"

namespace Tavrick::Game::MetaRoom {

void MoveCat::Trigger(const std::string& name) {
    if (Anim && !name.empty()) Anim->SetTrigger(name);
}

// A repeated call restarts the delay, even in mid-walk.
void MoveCat::StartMove() {
    MoveNow = true;
    Trigger(MoveAnim);
    Trigger(JumpAnim);
    StartTime = static_cast<float>(Engine::Time::realtimeSinceStartup);
}

void MoveCat::Update() {
    if (!MoveNow || !Pt1) return;
    if (Engine::Time::realtimeSinceStartup - StartTime <= DelayBeforeMove) return;
    Engine::Transform* cat = transform();
    const Engine::Vector3 target = Pt1->position();
    if (Engine::Vector3::Distance(cat->position(), target) > 0.05f) {
        cat->SetPosition(Engine::Vector3::MoveTowards(cat->position(), target, Engine::Time::deltaTime * Speed));
        return;
    }
    MoveNow = false;
    Trigger(StopAnim);
}

}  // namespace Tavrick::Game::MetaRoom
