#pragma once

#include <string>

#include "framework/contracts/ItemModel.h"

namespace Tavrick::Items {

/// The data asset of an item of the group "Chest": its icons and the drop table it opens.
class ChestConfig : public BaseItemDataConfig {
public:
    std::string iconKey;
    std::string dropTableId;

    std::string IconOpenPath() const { return iconKey + "_open"; }
    std::string IconOpeningPath() const { return iconKey + "_opening"; }
    std::string IconClosePath() const { return iconKey + "_close"; }
    const std::string& DropTableId() const { return dropTableId; }

    TAVRICK_ASSET_RECORD(BaseItemDataConfig, iconKey, dropTableId)
};

}  // namespace Tavrick::Items
