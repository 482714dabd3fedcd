#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

namespace {

template <class T>
void AddUnique(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    for (const Ref<T>& r : list)
        if (r.Get() == item) return;
    list.emplace_back(item);
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.Get() == item; });
}

}  // namespace

RenderSystem& RenderSystem::Get() {
    static RenderSystem system;
    return system;
}

void RenderSystem::EnsureHooks() {
    if (hooked_) return;
    hooked_ = true;
    OnReset([this] {
        cameras.clear();
        animators.clear();
        particles.clear();
    });
    AddFacilityHook(FramePhase::FixedStep, [this] { Animate(true); });
    AddFacilityHook(FramePhase::Animation, [this] { Animate(false); });
    AddFacilityHook(FramePhase::Draw, [this] { Draw(); });
}

void RenderSystem::AddCamera(Camera* camera) {
    EnsureHooks();
    AddUnique(cameras, camera);
}
void RenderSystem::RemoveCamera(Camera* camera) { RemoveItem(cameras, camera); }

void RenderSystem::AddAnimator(Animator* animator) {
    EnsureHooks();
    AddUnique(animators, animator);
}
void RenderSystem::RemoveAnimator(Animator* animator) { RemoveItem(animators, animator); }

void RenderSystem::AddParticleSystem(ParticleSystem* system) {
    EnsureHooks();
    AddUnique(particles, system);
}
void RenderSystem::RemoveParticleSystem(ParticleSystem* system) { RemoveItem(particles, system); }

void RenderSystem::Animate(bool fixedStep) {
    // Snapshots: callbacks may enable, disable or destroy animators and emitters.
    std::vector<Ref<Animator>> toAnimate = animators;
    for (const Ref<Animator>& ref : toAnimate)
        if (Animator* a = ref.Get(); a && a->isActiveAndEnabled()) a->Tick(fixedStep);
    if (fixedStep) return;
    std::vector<Ref<ParticleSystem>> toSimulate = particles;
    for (const Ref<ParticleSystem>& ref : toSimulate)
        if (ParticleSystem* p = ref.Get(); p && p->isActiveAndEnabled()) p->Simulate();
}

void RenderSystem::Draw() {
    for (Camera* camera : Camera::allCameras())
        if (IsAlive(camera) && camera->isActiveAndEnabled()) camera->Render();
}

}  // namespace Engine
