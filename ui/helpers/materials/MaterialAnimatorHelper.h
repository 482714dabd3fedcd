#pragma once

#include <string>

#include "engine/core/Component.h"
#include "ui/helpers/materials/Fwd.h"

namespace Tavrick::Components {

/// Writes two float properties into an image's own copy of its material each frame.
class MaterialAnimatorHelper : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> targetImage;
    std::string _propertyOne;
    float _valueOne = 1;
    std::string _propertyTwo;
    float _valueTwo = 1;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Material* _targetMaterial = nullptr;
};

}  // namespace Tavrick::Components
