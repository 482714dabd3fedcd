#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/sublevels/tangle/TangleTypes.h"

namespace Engine {
class Rope;
}

namespace Tavrick::Sublevels {

class TangleRopeLink;

/// One hose: a physics rope of one colour.
class RopeController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Rope> _rope;
    RopeType _ropeType = RopeType::Empty;
    bool _applyGlobalRopeSettings = true;
    /// Filled on the first frame from the active links below the hose when left empty.
    std::vector<Engine::Ref<TangleRopeLink>> _links;

    RopeType GetRopeType() const { return _ropeType; }

    /// Tags, materials and, with `_applyGlobalRopeSettings`, the shared joint, mass and node
    /// settings.
    void UpdateRopeFromSettings();
    void SetupTagsAndMaterials();
    /// Tags every direct child of the hose.
    void SetChildTags(const std::string& tag);
    /// `bigVelocity`: takes the settings' share of velocity from links faster than sqrt(2);
    /// else stops every link.
    void SlowDownRope(bool bigVelocity);
    /// Makes every link kinematic (true) or dynamic again.
    void LockRope(bool lockValue);
    /// True while any link touches something that counts.
    bool IsCollidingRope() const;

    void Start() override;
};

}  // namespace Tavrick::Sublevels
