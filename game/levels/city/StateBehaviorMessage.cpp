/*
 * Turns an animator state's enter and exit callbacks into messages to the animator's object, with
 * a separate name for each of the two moments.
 */
#include "game/levels/city/StateBehaviorMessage.h"

#include "engine/core/SendMessage.h"
#include "engine/render/Animator.h"

void StateBehaviorMessage::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (!StateEnterMessage.empty()) Engine::SendMessage(*animator.gameObject(), StateEnterMessage);
}

void StateBehaviorMessage::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (!StateExitMessage.empty()) Engine::SendMessage(*animator.gameObject(), StateExitMessage);
}
