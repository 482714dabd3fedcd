/*
 * Declares the list of rooms that the meta-room service works on.
 */
#pragma once

#include <vector>

#include "economy/metaroom/RoomData.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Services {

/// The configuration of `GameMetaRoomService` ("ServiceConfigs/GameMetaRoomService").
class GameMetaRoomConfig : public ServiceConfig {
public:
    // Order counts: `_currentRoom` indexes this list and also forms the icon path, so position 0
    // reads from "MetaRoom_0".
    std::vector<Game::MetaRoom::Data::RoomData> roomsList;

    TAVRICK_ASSET_RECORD(ServiceConfig, roomsList)
};

}  // namespace Tavrick::Services
