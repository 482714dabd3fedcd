#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

/// Writes "<caption>:<value>" of the slider on its object into its first child text each frame.
class SliderText : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> text;
    std::string content;

protected:
    void Start() override;
    void Update() override;
};
