#pragma once

#include "engine/core/Event.h"

namespace Tavrick {
class IMetaRoomHost;
}
namespace Tavrick::UI {
class CurrencyPanel;
}

namespace Tavrick::ChestRoom {

/// What the level-complete screen needs of the chest-room screen it creates from its template:
/// the level flow that opens the meta room, the coin panel its rewards fly to, and the close.
class IChestRoomScreen {
public:
    virtual ~IChestRoomScreen() = default;

    /// Raised when the room closes; the level-complete screen then goes on with its own flow.
    virtual Engine::Event<>& RoomClosed() = 0;
    /// The level flow the screen asks to open the meta room (set by the creator).
    virtual void SetGameController(IMetaRoomHost* gameController) = 0;
    /// Keeps the panel, lets it follow the reward flights and aims them at it.
    virtual void Init(UI::CurrencyPanel* currencyPanel) = 0;
};

}  // namespace Tavrick::ChestRoom
