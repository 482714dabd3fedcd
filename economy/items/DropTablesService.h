#pragma once

#include <optional>
#include <string>

#include "economy/items/DropTableConfig.h"
#include "engine/core/Object.h"
#include "framework/contracts/DropTableRewardData.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/IItemsService.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick::Items {

class LootDropTable;

/// Opens the configured drop tables: every entry of weight exactly 1, then once-only weighted
/// draws for the remaining gifts. Answers a summary of what was given and, when asked, applies
/// it: currencies to the wallet, items to the items service. Bound under its own class.
class DropTablesService : public ServiceWithConfigOf<DropTableConfig> {
    TAVRICK_SERVICE_BIND(DropTablesService)

public:
    void Load() override;

    /// Opens the table; none (with an error) when it is not configured.
    std::optional<DropTableRewardData> OpenDropTableById(const std::string& tableId, bool applyRewards);
    /// A preview: an opening that applies nothing.
    std::optional<DropTableRewardData> GetDropTableContent(const std::string& tableId);
    /// Every entry's rewards summed, nothing drawn or applied.
    std::optional<DropTableRewardData> GetAllDropTableRewardsSum(const std::string& tableId);
    /// Opens, with rewards applied, the table of the exchange row for the currency; charging the
    /// price is the caller's business.
    std::optional<DropTableRewardData> ExchangeCurrency(std::optional<CURRENCY> currency);
    /// The first table with that id, or an empty record.
    const DropTableData& GetDropTable(const std::string& id) const;
    /// The first exchange row paid with that currency (none matches nothing), or an empty record.
    const ExchangeDropTableData& GetExchangeConfig(std::optional<CURRENCY> currency) const;

    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    InjectService<IItemsService> _itemsService{this};
    /// The service's own picker, set in the scene.
    Engine::Ref<LootDropTable> _lootDropTable;

private:
    const DropTableData* FindTable(const std::string& id) const;
    const ExchangeDropTableData* FindExchange(std::optional<CURRENCY> currency) const;
    std::optional<DropTableRewardData> Open(const std::string& tableId, bool applyRewards);
    void Give(const DropTableItemData& entry, DropTableRewardData& summary, bool applyRewards,
              const std::string& tableId);
    void GiveCurrency(const Currency::CurrencyReward& reward, DropTableRewardData& summary, bool applyRewards,
                      const std::string& tableId);
    void GiveItem(const Currency::ItemReward& reward, DropTableRewardData& summary, bool applyRewards);
};

}  // namespace Tavrick::Items
