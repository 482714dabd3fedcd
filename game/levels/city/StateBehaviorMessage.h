#pragma once

#include <string>

#include "engine/render/AnimatorController.h"

/// Attached to an animator state: sends a message by name to the animator's object when the
/// state is entered or left (empty names send nothing).
class StateBehaviorMessage : public Engine::StateMachineBehaviour {
public:
    std::string StateEnterMessage;
    std::string StateExitMessage;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};
