#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Record.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Tavrick::Game::MetaRoom {

/// Walks the level scene's cat to one point after a short delay, then stops it there.
class MoveCat : public Engine::Behaviour {
public:
    std::string MoveAnim;
    std::string JumpAnim;
    std::string StopAnim;
    Engine::Ref<Engine::Animator> Anim;
    Engine::Ref<Engine::Transform> Pt1;
    float Speed = 1.0f;
    bool MoveNow = false;
    /// Seconds of real time between `StartMove` and the first step.
    float DelayBeforeMove = 0.6f;
    float StartTime = 0.0f;

    void StartMove();

protected:
    void Update() override;

private:
    void Trigger(const std::string& name);
};

/// The level screens' record of the cat's follow-up view (save member "catSave").
struct CatShowSave {
    static constexpr const char* SaveKey = "catSave";
    bool IsShowed = false;

    TAVRICK_RECORD(IsShowed)
};

}  // namespace Tavrick::Game::MetaRoom
