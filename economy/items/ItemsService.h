#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/items/ItemSaveData.h"
#include "economy/items/MainItemsConfig.h"
#include "engine/core/Event.h"
#include "framework/contracts/IItemsService.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Items {

/// The items inventory, bound under `IItemsService`: the declared items with their counts,
/// restored from and mirrored into the save member "items_data". Using an item of the group
/// "Chest" opens the drop table its `ChestConfig` names and spends one.
class ItemsService : public ServiceWithConfigOf<MainItemsConfig>, public IItemsService {
    TAVRICK_SERVICE_BIND(IItemsService)

public:
    static constexpr const char* ItemsSaveDataKey = "items_data";
    static constexpr const char* ChestGroup = "Chest";
    /// Automatic uses one run may make beyond the counts it started from: items that give each
    /// other back would otherwise be used for ever.
    static constexpr long long kAutoUseSlack = 10000;

    /// Raised after each successful use, with the used item.
    static Engine::Event<ItemModel&>& ItemUsed();

    void Load() override;

    const AutoUseCallback& AutoUseAction() const override { return _autoUseAction; }
    void SetAutoUseAction(AutoUseCallback action) override { _autoUseAction = std::move(action); }
    std::vector<ItemModel*> GetAllGroupItems(const std::string& group) override;
    ItemModel* GetItem(const std::string& id, const std::string& group) override;
    DropTableRewardData UseItems(const std::vector<ItemModel*>& itemModels) override;
    std::optional<DropTableRewardData> UseItem(ItemModel& itemModel, bool applyRewards) override;

    /// For the start-up report: declared items and groups, the sum of the counts, and whether
    /// this load made the first-start entry.
    size_t DeclaredItemCount() const { return _allItems.ItemCount(); }
    size_t GroupCount() const { return _allItems.Groups.size(); }
    long long HeldCount() const;
    bool WasFirstStart() const { return _firstStart; }
    const ItemSaveData& SaveData() const { return *_saveData; }

    InjectService<Saves::ISaveService> _saveService{this};

protected:
    void OnDestroy() override;

private:
    void RestoreCounts();
    void OnItemCountChanged(const std::string& id, const std::string& group);
    /// Uses automatic-use items while their counts stay above 0, as a loop: a use that lowers a
    /// count raises the change notice again, which only queues the item here.
    void RunAutoUse(ItemModel& item);
    void StoreCount(const ItemModel& item);

    std::shared_ptr<ItemSaveData> _saveData = std::make_shared<ItemSaveData>();
    ItemModelsMap _allItems;
    AutoUseCallback _autoUseAction;
    Engine::Subscription _countSubscription;
    std::vector<ItemModel*> _autoUseQueue;
    bool _autoUseRunning = false;
    bool _firstStart = false;
};

}  // namespace Tavrick::Items
