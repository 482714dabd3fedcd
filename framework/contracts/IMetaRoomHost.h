#pragma once

#include <string>

namespace Tavrick {

/// The two level-flow operations that the chest-room screen calls; the game controller of the
/// level flow implements them.
class IMetaRoomHost {
public:
    virtual ~IMetaRoomHost() = default;

    /// Opens the meta-room screen over the level.
    virtual void OpenMetaGameRoom() = 0;
    /// Plays the unlock of the meta-room element with that id and updates the room's progress;
    /// an id that names no element changes nothing.
    virtual void UnlockMetaElement(const std::string& id) = 0;
};

}  // namespace Tavrick
