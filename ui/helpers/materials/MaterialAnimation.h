#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "ui/helpers/materials/Fwd.h"

namespace Tavrick::Components {

/// Sweeps material properties from 0 to 1, then pauses, over and over while enabled.
class MaterialAnimation : public Engine::Behaviour {
public:
    std::vector<std::string> MaterialProperties;
    Engine::Ref<Engine::Image> targetImage;
    float AnimationSpeed = 1;
    float AnimationPauseTime = 0;
    bool UnscaledTime = false;
    float Animated() const { return _animated; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    Engine::Task<void> Sweep();
    Engine::Material* _targetMaterial = nullptr;
    float _animated = 0;
};

}  // namespace Tavrick::Components
