#pragma once

#include "engine/core/Component.h"

namespace Tavrick {

/// Sets the engine's frame-rate target each time it is enabled (outside the editor, or inside
/// it when `inEditor`).
class TargetFrameRate : public Engine::Behaviour {
public:
    int targetFrameRate = 60;
    bool inEditor = false;

protected:
    void OnEnable() override;
};

}  // namespace Tavrick
