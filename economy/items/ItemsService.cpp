/*
 * Holds the live item models, mirrors their counts into the save record and uses items, opening
 * chests through DropTablesService. A count change raises a notice; the handler first uses up
 * automatic items, then stores the remaining count and asks for a save. Loading depends on its
 * order: models, save record, restored counts, and the subscription last. Opening a chest can
 * change further counts while a notice is still being handled, which is why automatic use works
 * from a queue.
 */
#include "economy/items/ItemsService.h"

#include <algorithm>
#include <unordered_set>

#include "economy/items/ChestConfig.h"
#include "economy/items/DropTablesService.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Items {

// The event is created on first use and belongs to no instance, so listeners can subscribe before
// a service exists.
Engine::Event<ItemModel&>& ItemsService::ItemUsed() {
    static Engine::Event<ItemModel&> event;
    return event;
}

void ItemsService::Load() {
    LoadServiceConfig();
    _allItems = Config()->CreateItemModels();
    // The save record must be loaded before RestoreCounts, which decides by it whether this is a
    // first start.
    if (Saves::ISaveService* saves = _saveService.Get()) saves->RegisterAndLoad(ItemsSaveDataKey, _saveData);
    RestoreCounts();
    ServiceLoadingComplete();
    // Subscribed only now: the counts restored above neither save nor trigger automatic use.
    _countSubscription = ItemModel::OnCountChanged().Subscribe(
        [this](const std::string& id, const std::string& group) { OnItemCountChanged(id, group); });
}

void ItemsService::OnDestroy() {
    // The event belongs to ItemModel and the handler captures this service, so the subscription
    // has to end before the service does.
    _countSubscription.Reset();
    ServiceWithConfigOf<MainItemsConfig>::OnDestroy();
}

void ItemsService::RestoreCounts() {
    ItemSaveData& save = *_saveData;
    // The record itself is corrected, so a saved -3 counts as 0 now and is written as 0 by the
    // next save.
    for (ItemDataVO& entry : save.items) entry.ItemCount = std::max(entry.ItemCount, 0);
    if (save.startItemsInited) {
        _firstStart = false;
        // A save holding an item twice: the first entry counts, as it is the one later saves update.
        std::unordered_set<ItemModel*> restored;
        for (const ItemDataVO& entry : save.items) {
            ItemModel* item = _allItems.Find(entry.itemId, entry.itemGroup);
            // An entry whose item is not configured is skipped but stays in the record, so its
            // count returns if the item is configured again.
            if (!item || !restored.insert(item).second) continue;
            item->SetCount(entry.ItemCount);
        }
        return;
    }
    _firstStart = true;
    for (ItemGroupModels& group : _allItems.Groups)
        for (const std::unique_ptr<ItemModel>& item : group.Items) {
            // The start count is stored by hand because the count subscription does not exist yet.
            item->SetCount(Config()->GetStartItemCount(item->ID, group.Id));
            StoreCount(*item);
        }
    // Set after the counts are stored and before the save, so the next start restores them instead
    // of handing out start counts again.
    save.startItemsInited = true;
    if (Saves::ISaveService* saves = _saveService.Get()) saves->Save(true);
}

void ItemsService::StoreCount(const ItemModel& item) {
    for (ItemDataVO& entry : _saveData->items)
        if (entry.itemGroup == item.Group && entry.itemId == item.ID) {
            entry.ItemCount = item.Count();
            return;
        }
    _saveData->items.push_back({item.ID, item.Group, item.Count()});
}

long long ItemsService::HeldCount() const {
    // Summed in long long: two items of 2,000,000,000 each already exceed an int.
    long long held = 0;
    for (const ItemGroupModels& group : _allItems.Groups)
        for (const std::unique_ptr<ItemModel>& item : group.Items) held += item->Count();
    return held;
}

// The list is the caller's, but the models in it stay owned by the service. An unknown group gives
// an empty list.
std::vector<ItemModel*> ItemsService::GetAllGroupItems(const std::string& group) {
    std::vector<ItemModel*> items;
    if (ItemGroupModels* models = _allItems.FindGroup(group))
        for (const std::unique_ptr<ItemModel>& item : models->Items) items.push_back(item.get());
    return items;
}

ItemModel* ItemsService::GetItem(const std::string& id, const std::string& group) { return _allItems.Find(id, group); }

void ItemsService::OnItemCountChanged(const std::string& id, const std::string& group) {
    ItemModel* item = _allItems.Find(id, group);
    if (!item) return;
    // Automatic use comes first so that the count stored below is the one left over.
    if (item->AutoUse && item->Count() > 0) RunAutoUse(*item);
    StoreCount(*item);
    if (Saves::ISaveService* saves = _saveService.Get()) saves->Save(false);
}

// Uses up automatic items one after another. If an automatic chest gives another automatic item,
// the notice for it only joins the queue and returns, and the loop already running takes it next,
// so openings do not nest.
void ItemsService::RunAutoUse(ItemModel& item) {
    if (std::find(_autoUseQueue.begin(), _autoUseQueue.end(), &item) == _autoUseQueue.end())
        _autoUseQueue.push_back(&item);
    if (_autoUseRunning) return;  // the running loop below picks it up
    _autoUseRunning = true;
    // One budget covers the whole chain. A starting count of 5 allows 5 uses plus kAutoUseSlack
    // for items won on the way; two chests that keep giving each other would otherwise loop
    // without end.
    long long budget = static_cast<long long>(item.Count()) + kAutoUseSlack;
    while (!_autoUseQueue.empty()) {
        ItemModel& next = *_autoUseQueue.front();
        while (next.AutoUse && next.Count() > 0) {
            if (budget-- <= 0) {
                Engine::Debug::LogError("ItemsService: automatic use stopped at " + next.Group + "/" + next.ID +
                                            ": its items keep giving each other back",
                                        this);
                // Both must be reset before leaving: with the flag still set, later notices would
                // queue their items and return without using them.
                _autoUseQueue.clear();
                _autoUseRunning = false;
                return;
            }
            const int before = next.Count();
            UseItem(next, true);
            // A use that did not lower the count (no drop table, not a chest, a chest that gives
            // itself back) would repeat for ever: one use per notice, as for any other item.
            if (next.Count() >= before) break;
        }
        // The item leaves the queue only when it is finished, so notices raised by its own uses
        // find it there and do not add it again.
        _autoUseQueue.erase(_autoUseQueue.begin());
    }
    _autoUseRunning = false;
}

DropTableRewardData ItemsService::UseItems(const std::vector<ItemModel*>& itemModels) {
    DropTableRewardData merged;
    for (ItemModel* item : itemModels) {
        if (!item) continue;
        // An item that could not be used adds nothing to the merged result. A model listed twice
        // is used twice, as long as its count allows it.
        if (std::optional<DropTableRewardData> result = UseItem(*item, true)) merged.Merge(*result);
    }
    return merged;
}

std::optional<DropTableRewardData> ItemsService::UseItem(ItemModel& itemModel, bool applyRewards) {
    DropTableRewardData result;
    if (itemModel.Count() < 1) {
        Engine::Debug::LogError("Can't use " + itemModel.Group + "/" + itemModel.ID + " because item count is less than 1",
                                this);
        // An item with a count of 0 answers an empty summary, while none is kept for a chest that
        // could not be opened. Neither case raises ItemUsed.
        return result;
    }
    if (itemModel.Group == ChestGroup) {
        // The chest is spent only once its table opened: a missing table or service keeps it.
        const ChestConfig* chest = itemModel.GetItemConfig<ChestConfig>();
        if (!chest) {
            Engine::Debug::LogError("ItemsService: " + itemModel.Group + "/" + itemModel.ID +
                                        " has no ChestConfig; the chest is kept",
                                    this);
            return std::nullopt;
        }
        auto* dropTables = ServiceLocator::Get<DropTablesService>();
        if (!dropTables) {
            Engine::Debug::LogError("ItemsService: no DropTablesService; " + itemModel.Group + "/" + itemModel.ID +
                                        " is kept",
                                    this);
            return std::nullopt;
        }
        std::optional<DropTableRewardData> opened = dropTables->OpenDropTableById(chest->DropTableId(), applyRewards);
        if (!opened) return std::nullopt;
        result = std::move(*opened);
        // The count is read again after the opening because the chest may have given itself: 2
        // held and 1 won make 3, less the one spent leaves 2. The chest is spent even when
        // applyRewards is false.
        itemModel.SetCount(itemModel.Count() - 1);
    }
    // Items outside the chest group arrive here with an empty result and an unchanged count; the
    // action and the event still run for them.
    if (itemModel.AutoUse && _autoUseAction) _autoUseAction(itemModel, result);
    ItemUsed().Invoke(itemModel);
    return result;
}

}  // namespace Tavrick::Items
