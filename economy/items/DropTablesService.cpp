/*
 * Turns a table id into a summary of gifts and, on request, into wallet and inventory changes.
 * Openings, previews and exchanges meet in Open, which gives the entries of weight 1 and then
 * draws the rest from the loot table. Give splits an entry into currency and item rewards, and
 * each reward is merged into the summary before it is applied, so a preview runs through the same
 * steps as a real opening. The configuration is only read; the loot table is shared state that
 * each opening clears and refills.
 */
#include "economy/items/DropTablesService.h"

#include <algorithm>

#include "economy/items/LootDropTable.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/ItemModel.h"

namespace Tavrick::Items {

namespace {

// A function-local static lives until the program ends, so GetDropTable can return a reference
// even when the id is unknown. The record has no entries and a gift count of 0.
const DropTableData& EmptyTable() {
    static const DropTableData empty;
    return empty;
}
// The defaults of this record read as a Droptable row paid with Noads, so the exchange type alone
// does not tell a miss from a configured row.
const ExchangeDropTableData& EmptyExchange() {
    static const ExchangeDropTableData empty;
    return empty;
}

}  // namespace

void DropTablesService::Load() {
    Engine::Debug::Log("DropTablesService: Load", this);
    // The configuration comes before the completion notice because the lookups below find nothing
    // while Config() is null.
    LoadServiceConfig();
    ServiceLoadingComplete();
}

// The pointer leads into the configuration's own vector: the caller does not own it, and it holds
// only while that vector is unchanged. A configuration that is not loaded looks the same as an
// unknown id.
const DropTableData* DropTablesService::FindTable(const std::string& id) const {
    if (!Config()) return nullptr;
    for (const DropTableData& table : Config()->DropTables)
        if (table.Id == id) return &table;
    return nullptr;
}

const ExchangeDropTableData* DropTablesService::FindExchange(std::optional<CURRENCY> currency) const {
    // The empty optional has to be turned away here, before the loop dereferences it.
    if (!Config() || !currency) return nullptr;
    for (const ExchangeDropTableData& row : Config()->ExchangeConfig)
        if (row.PriceCurrency == *currency) return &row;
    return nullptr;
}

const DropTableData& DropTablesService::GetDropTable(const std::string& id) const {
    const DropTableData* table = FindTable(id);
    return table ? *table : EmptyTable();
}

const ExchangeDropTableData& DropTablesService::GetExchangeConfig(std::optional<CURRENCY> currency) const {
    const ExchangeDropTableData* row = FindExchange(currency);
    return row ? *row : EmptyExchange();
}

std::optional<DropTableRewardData> DropTablesService::OpenDropTableById(const std::string& tableId,
                                                                        bool applyRewards) {
    return Open(tableId, applyRewards);
}

// The preview makes its own random draws, so a later opening of the same table can give other
// gifts.
std::optional<DropTableRewardData> DropTablesService::GetDropTableContent(const std::string& tableId) {
    return Open(tableId, false);
}

std::optional<DropTableRewardData> DropTablesService::GetAllDropTableRewardsSum(const std::string& tableId) {
    const DropTableData* table = FindTable(tableId);
    if (!table) {
        Engine::Debug::LogError("DropTablesService: Table with id " + tableId + " does not exists in config", this);
        return std::nullopt;
    }
    DropTableRewardData summary;
    // Weights and giveItemCount play no part: three entries of 10 coins each add up to one reward
    // of 30, even if an opening gives a single gift. The loot table is not needed or touched.
    for (const DropTableItemData& entry : table->Items) Give(entry, summary, false, tableId);
    return summary;
}

std::optional<DropTableRewardData> DropTablesService::ExchangeCurrency(std::optional<CURRENCY> currency) {
    const ExchangeDropTableData* row = FindExchange(currency);
    if (!row) {
        Engine::Debug::LogError("DropTablesService: There is no exchange for currency " +
                                    std::string(currency ? EnumToString(*currency) : ""),
                                this);
        return std::nullopt;
    }
    // A row of the other exchange type answers none without a log, so none does not by itself mean
    // a missing row or table.
    if (row->ExchangeType != EXCHANGE_TYPE::Droptable) return std::nullopt;
    return Open(row->ReceiveDropTableId, true);
}

std::optional<DropTableRewardData> DropTablesService::Open(const std::string& tableId, bool applyRewards) {
    const DropTableData* table = FindTable(tableId);
    if (!table) {
        Engine::Debug::LogError("DropTablesService: Table with id " + tableId + " does not exists in config", this);
        return std::nullopt;
    }
    // Checked before the first gift, so a failure here leaves the wallet and the inventory as they
    // were.
    LootDropTable* loot = _lootDropTable.Get();
    if (!loot) {
        Engine::Debug::LogError("DropTablesService: no loot table to draw from; table " + tableId + " not opened", this);
        return std::nullopt;
    }
    DropTableRewardData summary;
    // Entries left from the previous opening carry positions in that table's list and must not be
    // drawn for this one.
    loot->ClearDropTable();
    int guaranteed = 0;
    for (const DropTableItemData& entry : table->Items) {
        // The comparison is exact: 0.99 and 2 are both relative weights for the draw, and only 1
        // is guaranteed. This test and the one in the next loop are opposites, so an entry lands
        // in exactly one of the two groups.
        if (entry.Weight != 1.0f) continue;
        Give(entry, summary, applyRewards, tableId);
        ++guaranteed;
    }
    // The entry's position in the table serves as its id in the loot table, which lets a drawn
    // number lead straight back to the entry.
    for (size_t i = 0; i < table->Items.size(); ++i)
        if (table->Items[i].Weight != 1.0f) loot->AddLootItem(static_cast<int>(i), table->Items[i].Weight);
    // Done once, after the last entry is added and before the first draw.
    loot->RecalculateWeights();
    // Once-only draws: when the weighted entries are used up the loot table answers none (with
    // its warning) and the remaining draws are not given.
    const long long draws = static_cast<long long>(table->giveItemCount) - guaranteed;
    // With giveItemCount 3 and one guaranteed entry there are 2 draws. With giveItemCount 1 and
    // two guaranteed entries the difference is -1: nothing is drawn, and both guaranteed entries
    // have still been given. The subtraction is done in long long so that it cannot overflow.
    for (long long d = 0; d < draws; ++d) {
        const int position = loot->DropItem();
        // The range is checked while the position is still signed, before it becomes an index.
        if (position < 0 || position >= static_cast<int>(table->Items.size())) break;
        Give(table->Items[static_cast<size_t>(position)], summary, applyRewards, tableId);
    }
    return summary;
}

void DropTablesService::Give(const DropTableItemData& entry, DropTableRewardData& summary, bool applyRewards,
                             const std::string& tableId) {
    // Currency and item rewards keep their pairing order, and every item reward is given,
    // whether or not a currency reward stands at its position.
    const size_t count = std::max(entry.Rewards.size(), entry.ItemRewards.size());
    // Two currency rewards and one item reward are given as currency 0, item 0, currency 1.
    for (size_t i = 0; i < count; ++i) {
        if (i < entry.Rewards.size()) GiveCurrency(entry.Rewards[i], summary, applyRewards, tableId);
        if (i < entry.ItemRewards.size()) GiveItem(entry.ItemRewards[i], summary, applyRewards);
    }
}

void DropTablesService::GiveCurrency(const Currency::CurrencyReward& reward, DropTableRewardData& summary,
                                     bool applyRewards, const std::string& tableId) {
    const std::optional<CURRENCY> currency = reward.CurrencyType();
    Currency::ICurrencyManager* wallet = _currencyManager.Get();
    // A negative balance is the wallet's sign that it does not hold the currency. A missing wallet
    // passes this test, so summaries and previews still work without one.
    if (!currency || (wallet && wallet->GetCurrency(currency) < 0)) {
        Engine::Debug::LogWarning("DropTablesService: Table " + tableId + " rewards " + reward.currencyId +
                                      (currency ? ", a currency the wallet does not hold" : ", which names no currency") +
                                      "; the reward is left out",
                                  this);
        return;
    }
    // Rewards are matched by the currency they resolve to, not by the text of their ids; the
    // summary keeps the id of the first. Rewards of 50 and then 20 become one line of 70.
    auto it = std::find_if(summary.CurrencyRewards.begin(), summary.CurrencyRewards.end(),
                           [&](const Currency::CurrencyReward& r) { return r.CurrencyType() == currency; });
    if (it != summary.CurrencyRewards.end()) it->count = SaturatingAdd(it->count, reward.count);
    else summary.CurrencyRewards.emplace_back(reward.currencyId, reward.count);
    if (!applyRewards) return;
    if (!wallet) {
        Engine::Debug::LogError("DropTablesService: no currency manager; " + reward.currencyId + " of table " +
                                    tableId + " not given",
                                this);
        return;
    }
    // The wallet gets this reward's own count, not the merged total: for 50 and then 20 it
    // receives 50 and 20, whereas adding the total of 70 the second time would pay the first
    // reward twice.
    wallet->AddCurrency(currency, reward.count, REASON::Project, tableId, PLACE::Project);
}

void DropTablesService::GiveItem(const Currency::ItemReward& reward, DropTableRewardData& summary, bool applyRewards) {
    // Group and id must both match, so equal ids in two groups stay separate lines.
    auto it = std::find_if(summary.ItemRewards.begin(), summary.ItemRewards.end(), [&](const Currency::ItemReward& r) {
        return r.ItemGroup == reward.ItemGroup && r.ItemID == reward.ItemID;
    });
    if (it != summary.ItemRewards.end()) it->Count = SaturatingAdd(it->Count, reward.Count);
    else summary.ItemRewards.push_back(reward);
    if (!applyRewards) return;
    IItemsService* items = _itemsService.Get();
    if (!items) {
        Engine::Debug::LogError("Failed to add item. The project does not have an ItemsService. " + gameObject()->name,
                                this);
        return;
    }
    ItemModel* item = items->GetItem(reward.ItemID, reward.ItemGroup);
    if (!item) {
        Engine::Debug::LogError("Failed to add item. There is no such item in the ItemsService. " + reward.ItemID +
                                    " " + reward.ItemGroup + " " + gameObject()->name,
                                this);
        return;
    }
    // Changing the count on the model is enough: ItemsService listens for count changes, stores
    // the new count and asks for a save.
    item->SetCount(SaturatingAdd(item->Count(), reward.Count));
}

}  // namespace Tavrick::Items
