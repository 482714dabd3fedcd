#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Settings shared by every UI element below it: a drawing alpha, whether its controls take
/// input, and whether its graphics catch pointer rays. Groups combine with the groups above
/// them unless `ignoreParentGroups` is set. A disabled group has no effect.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    /// Controls below take input only while every group above them allows it.
    bool interactable = true;
    /// False lets pointer rays pass through every graphic below (they reach what lies behind).
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace Engine
