#pragma once

#include <string>
#include <vector>

#include "framework/config/Constants.h"
#include "framework/contracts/RewardData.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick::Items {

/// One entry of a drop table: a weight of exactly 1 gives it at every opening; any other
/// weight is its relative weight in the draw.
struct DropTableItemData {
    float Weight = 0.0f;
    std::vector<Currency::CurrencyReward> Rewards;
    std::vector<Currency::ItemReward> ItemRewards;

    TAVRICK_RECORD(Weight, Rewards, ItemRewards)
};

struct DropTableData {
    std::string Id;
    /// Gifts per opening, guaranteed entries included.
    int giveItemCount = 0;
    std::vector<DropTableItemData> Items;

    TAVRICK_RECORD(Id, giveItemCount, Items)
};

enum class EXCHANGE_TYPE : int {
    Droptable = 0,
    Currency = 1,
};

/// A currency-for-currency rate of an exchange row; read by nothing in this program.
struct CurrencyExchangeData {
    int price = 0;
    int recieveValue = 0;
    CURRENCY recieveCurrency = CURRENCY::Noads;

    TAVRICK_RECORD(price, recieveValue, recieveCurrency)
};

/// An exchange row, looked up by the currency paid.
struct ExchangeDropTableData {
    CURRENCY PriceCurrency = CURRENCY::Noads;
    EXCHANGE_TYPE ExchangeType = EXCHANGE_TYPE::Droptable;
    std::string ReceiveDropTableId;
    Items::CurrencyExchangeData CurrencyExchangeData;

    TAVRICK_RECORD(PriceCurrency, ExchangeType, ReceiveDropTableId, CurrencyExchangeData)
};

/// The configuration of `DropTablesService` ("ServiceConfigs/DropTablesService").
class DropTableConfig : public ServiceConfig {
public:
    std::vector<DropTableData> DropTables;
    std::vector<ExchangeDropTableData> ExchangeConfig;

    TAVRICK_ASSET_RECORD(ServiceConfig, DropTables, ExchangeConfig)
};

}  // namespace Tavrick::Items
