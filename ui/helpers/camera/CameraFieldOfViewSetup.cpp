/*
 * Places the camera every frame and either aims it at the target or holds a fixed pitch.
 */
#include "ui/helpers/camera/CameraFieldOfViewSetup.h"

#include "engine/core/GameObject.h"

namespace Tavrick::Components {

void PerspectiveCameraSetup::LateUpdate() {
    auto* target = _lookTarget.Get();
    if (!target) return;
    transform()->SetPosition(_shiftPos);
    if (_lockLookAt) {
        transform()->SetRotation(Engine::Quaternion::Euler(_xAngle, 0, 0));
    } else {
        transform()->LookAt(target->position(), _upAxis);
        // Remembered while aiming, so that switching the lock on keeps the last pitch.
        _xAngle = transform()->eulerAngles().x;
    }
}

}  // namespace Tavrick::Components
