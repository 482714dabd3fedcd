/*
 * Declares a behaviour that keeps a camera at a set position, pitched by hand or by a target.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tavrick::Components {

class PerspectiveCameraSetup : public Engine::Behaviour {
public:
    // Input while locked, overwritten each frame otherwise.
    float _xAngle = 0;
    Engine::Ref<Engine::Transform> _lookTarget;
    bool _lockLookAt = false;
    Engine::Vector3 _shiftPos;
    Engine::Vector3 _upAxis{0, 0, 1};

protected:
    void LateUpdate() override;
};

}  // namespace Tavrick::Components
