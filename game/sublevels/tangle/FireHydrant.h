#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/sublevels/tangle/TangleTypes.h"

namespace Engine {
class Transform;
}

namespace Tavrick::Sublevels {

/// A hydrant a hose end can sit on.
class FireHydrant : public Engine::Behaviour {
public:
    /// Where a hose end sits.
    Engine::Ref<Engine::Transform> snapPoint;
    /// Template value no rule consults.
    RopeType _typeToConnect = RopeType::Empty;
    /// The colour of the hose end on it; `Empty` when free.
    RopeType _connectedType = RopeType::Empty;
    Engine::Sequence _snapSequence;

    bool IsConnected() const { return _connectedType != RopeType::Empty; }
    RopeType ConnectedType() const { return _connectedType; }
    RopeType TypeToConnect() const { return _typeToConnect; }

    /// Takes the hose end at once and snaps `dragger` onto the snap point over the snap time,
    /// stepped with physics; `callback` runs when the snap ends.
    void Connect(Engine::Transform* dragger, RopeType type, std::function<void()> callback);
    /// Frees the hydrant; a running snap stops where it is.
    void Disconnect();

    /// The world position of the snap point (the hydrant's own without one).
    Engine::Vector3 SnapPosition() const;
};

}  // namespace Tavrick::Sublevels
