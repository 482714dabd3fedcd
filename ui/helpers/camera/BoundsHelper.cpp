/*
 * Measures a box round the object and applies the configured offsets. Awake forgets the remembered
 * first measures and calls Setup, which can be called again later to measure anew.
 */
#include "ui/helpers/camera/BoundsHelper.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "framework/extensions/EngineExtensions.h"

namespace Tavrick::Components {

void BoundsHelper::ResetToDefaults() {
    _centerShift = {};
    _size = {};
    _prevSize.reset();
    _prevCenter.reset();
    _autoBounds = true;
}

void BoundsHelper::Awake() {
    _prevSize.reset();
    _prevCenter.reset();
    Setup();
}

void BoundsHelper::Setup() {
    Engine::Vector3 at = transform()->position();
    if (_autoBounds) {
        aabb = EngineExtensions::GetCalculatedBounds(transform());
        // Only the height of the centre is taken from the measure; x and z follow the object.
        aabb.center = {at.x, aabb.center.y, at.z};
    } else {
        aabb.center = at;
    }
    // Offsets apply to the first measure, so repeated set-ups do not pile them up.
    if (_size != Engine::Vector3{}) {
        if (!_prevSize) _prevSize = aabb.size();
        // A first size of 2 with an offset of 1 gives an extent of 1.5, so a width of 3.
        aabb.extents = (*_prevSize + _size) * 0.5f;
    }
    if (_centerShift != Engine::Vector3{}) {
        if (!_prevCenter) _prevCenter = aabb.center;
        aabb.center = *_prevCenter + _centerShift;
    }
}

// A negative offset larger than the box turns its size negative, hence the absolute value.
float BoundsHelper::Width() const { return std::fabs(aabb.size().x); }
float BoundsHelper::Height() const { return std::fabs(aabb.size().y); }

}  // namespace Tavrick::Components
