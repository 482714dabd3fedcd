#pragma once

#include <string>

#include "engine/core/Component.h"
#include "ui/helpers/materials/Fwd.h"

namespace Tavrick::Components {

/// Drives a material property with the time since start.
class AnimatedMaterial : public Engine::Behaviour {
public:
    std::string MaterialProperty;
    Engine::Ref<Engine::Image> targetImage;
    float AnimationSpeed = 1;
    bool UnscaledTime = false;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Material* _targetMaterial = nullptr;
};

}  // namespace Tavrick::Components
