#pragma once

#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace Tavrick::Sublevels {

/// The tangle level's templates: the yard's surroundings and the camera rig.
class TangleSettings : public Engine::Object {
public:
    Engine::Ref<Engine::Prefab> locationPrefab;
    /// Holds the camera with its `SimpleCameraController`.
    Engine::Ref<Engine::Prefab> cameraPrefab;
};

}  // namespace Tavrick::Sublevels
