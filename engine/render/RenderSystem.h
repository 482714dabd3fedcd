#pragma once

// Internal state of the render facility: the live cameras, animators and particle systems,
// and the frame hooks that drive them. Only engine/render includes this header.

#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Camera;
class Animator;
class ParticleSystem;

class RenderSystem {
public:
    static RenderSystem& Get();

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    void AddAnimator(Animator* animator);
    void RemoveAnimator(Animator* animator);
    void AddParticleSystem(ParticleSystem* system);
    void RemoveParticleSystem(ParticleSystem* system);

    std::vector<Ref<Camera>> cameras;  // in enabling order
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<ParticleSystem>> particles;

private:
    RenderSystem() = default;
    // Frame hooks go with every engine reset; they are put back when the next component needs
    // them.
    void EnsureHooks();
    void Animate(bool fixedStep);
    void Draw();
    bool hooked_ = false;  // hooks and reset handler installed (once per process)
    // The snapshots `Animate` walks, kept between frames so a steady frame allocates nothing.
    std::vector<Ref<Animator>> animateSnapshot_;
    std::vector<Ref<ParticleSystem>> simulateSnapshot_;
    // The cameras `Draw` renders, by depth; kept between frames for the same reason.
    std::vector<Ref<Camera>> drawSnapshot_;
    bool animating_ = false;
    bool drawing_ = false;
};

}  // namespace Engine
