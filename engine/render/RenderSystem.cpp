#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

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
    if (!resetRegistered_) {
        resetRegistered_ = true;
        OnReset([this] {
            hooked_ = false;
            cameras.clear();
        });
    }
    if (hooked_) return;
    hooked_ = true;
    AddFrameHook(FramePhase::Draw, [this] { Draw(); });
}

void RenderSystem::AddCamera(Camera* camera) {
    EnsureHooks();
    AddUnique(cameras, camera);
}

void RenderSystem::RemoveCamera(Camera* camera) { RemoveItem(cameras, camera); }

void RenderSystem::Draw() {
    for (Camera* camera : Camera::allCameras())
        if (IsAlive(camera) && camera->isActiveAndEnabled()) camera->Render();
}

}  // namespace Engine
