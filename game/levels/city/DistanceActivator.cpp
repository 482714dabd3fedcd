/*
 * Polls the distance to a target from a coroutine and sets an animator trigger once it is near
 * enough.
 */
#include "game/levels/city/DistanceActivator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"

void DistanceActivator::Start() {
    StartCoroutine(Watch(), "Watch");
}

Engine::Task<void> DistanceActivator::Watch() {
    for (;;) {
        if (Targ && Engine::Vector3::Distance(Targ->position(), transform()->position()) < Distance) {
            if (auto* animator = GetComponent<Engine::Animator>())
                animator->SetTrigger(ActivateAnimName);
            else
                Engine::Debug::LogWarning(
                    "DistanceActivator " + gameObject()->name + ": no animator to activate", this);
            // The watch ends even when no animator was found, so the warning appears once.
            co_return;
        }
        // A delay of zero or less means a check every frame.
        if (CheckDelay > 0)
            co_await Engine::WaitForSeconds(CheckDelay);
        else
            co_await Engine::NextFrame();
    }
}
