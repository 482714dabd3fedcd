#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <utility>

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
    // Snapshots: callbacks may enable, disable or destroy animators and emitters. The kept ones
    // are reused (a pass inside a pass, which nothing does today, takes copies of its own).
    std::vector<Ref<Animator>> nestedAnimate;
    std::vector<Ref<ParticleSystem>> nestedSimulate;
    const bool nested = animating_;
    std::vector<Ref<Animator>>& toAnimate = nested ? nestedAnimate : animateSnapshot_;
    std::vector<Ref<ParticleSystem>>& toSimulate = nested ? nestedSimulate : simulateSnapshot_;
    animating_ = true;
    toAnimate.assign(animators.begin(), animators.end());
    for (const Ref<Animator>& ref : toAnimate)
        if (Animator* a = ref.Get(); a && a->isActiveAndEnabled()) a->Tick(fixedStep);
    if (!fixedStep) {
        toSimulate.assign(particles.begin(), particles.end());
        for (const Ref<ParticleSystem>& ref : toSimulate)
            if (ParticleSystem* p = ref.Get(); p && p->isActiveAndEnabled()) p->Simulate();
    }
    // Handles are let go at once: a snapshot must not keep the objects' control blocks alive.
    toAnimate.clear();
    toSimulate.clear();
    animating_ = nested;
}

void RenderSystem::Draw() {
    // The order of `Camera::allCameras` (by depth, ties in enabling order), sorted in place by
    // insertion so a steady frame allocates nothing; a draw started from inside one renders
    // from its own copy.
    std::vector<Ref<Camera>> nestedDraw;
    std::vector<Ref<Camera>>& order = drawing_ ? nestedDraw : drawSnapshot_;
    const bool nested = drawing_;
    drawing_ = true;
    order.clear();
    for (const Ref<Camera>& ref : cameras)
        if (Camera* cam = ref.Get(); cam && cam->isActiveAndEnabled()) order.push_back(ref);
    for (size_t i = 1; i < order.size(); ++i)
        for (size_t j = i; j > 0 && order[j].Get()->depth < order[j - 1].Get()->depth; --j) std::swap(order[j], order[j - 1]);
    for (const Ref<Camera>& ref : order)
        if (Camera* camera = ref.Get(); camera && camera->isActiveAndEnabled()) camera->Render();
    order.clear();
    drawing_ = nested;
}

}  // namespace Engine
