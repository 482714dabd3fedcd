#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrick::Sublevels {

class OutlineObject;

/// A part of a bin that the arc outlines while a marker point touches it.
class ShootingOutlineController : public Engine::Behaviour {
public:
    Engine::Ref<OutlineObject> outlineObject;
    bool IsHighlighted = false;

    /// The outline is on exactly when `b` is true.
    void SetHighlight(bool b);
    /// Switches the outline off when the object is active and the part is not highlighted.
    void CheckHighlight();

    void Awake() override;
    void OnEnable() override;
};

}  // namespace Tavrick::Sublevels
