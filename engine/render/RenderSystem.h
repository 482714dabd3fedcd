#pragma once

// Internal state of the render facility: the live cameras, animators and particle systems,
// and the frame hooks that drive them. Only engine/render includes this header.

#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Camera;

class RenderSystem {
public:
    static RenderSystem& Get();

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);

    std::vector<Ref<Camera>> cameras;  // in enabling order

private:
    RenderSystem() = default;
    // Frame hooks go with every engine reset; they are put back when the next component needs
    // them.
    void EnsureHooks();
    void Draw();
    bool hooked_ = false;
    bool resetRegistered_ = false;
};

}  // namespace Engine
