#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/DropTableRewardData.h"
#include "framework/services/IService.h"

namespace Tavrick::Items {

class ItemModel;

/// The items inventory: the declared items by group, with their counts, and their use.
class IItemsService : public virtual IService {
public:
    using AutoUseCallback = std::function<void(ItemModel&, const DropTableRewardData&)>;

    /// Called on every use of an item marked `AutoUse`; empty: none.
    virtual const AutoUseCallback& AutoUseAction() const = 0;
    virtual void SetAutoUseAction(AutoUseCallback action) = 0;
    /// The group's items in configuration order; empty for an undeclared group.
    virtual std::vector<ItemModel*> GetAllGroupItems(const std::string& group) = 0;
    /// The item declared under that id in that group, or null.
    virtual ItemModel* GetItem(const std::string& id, const std::string& group) = 0;
    /// Uses each item in order with rewards applied and merges what they gave; a use that gave
    /// nothing (a missing drop table) is skipped.
    virtual DropTableRewardData UseItems(const std::vector<ItemModel*>& itemModels) = 0;
    /// Uses one item. Empty summary when the count is below 1; none when a chest could not be
    /// opened (its count then stays).
    virtual std::optional<DropTableRewardData> UseItem(ItemModel& itemModel, bool applyRewards) = 0;
};

}  // namespace Tavrick::Items
