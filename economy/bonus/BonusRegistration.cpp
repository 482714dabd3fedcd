#include "economy/bonus/BonusRegistration.h"

#include "economy/bonus/HourlyBonusManager.h"
#include "economy/bonus/ProgressRewardsManager.h"
#include "economy/bonus/TrophyRoadRewardsManager.h"
#include "economy/bonus/VipHourlyBonus.h"
#include "economy/bonus/VipManager.h"
#include "economy/currency/refill/CurrencyRefillService.h"
#include "engine/core/GameObject.h"
#include "framework/startup/FrameworkScenes.h"

namespace Tavrick::Economy {

void RegisterBonus() {
    // Chunk 2, after the wallet: each of them reads balances while it loads. `VipManager`
    // stands before the VIP bonus and the trophy road, which ask it.
    AddLoaderChild(2, "CurrencyRefillService",
                   [](Engine::GameObject& child) { child.AddComponent<Currency::CurrencyRefillService>(); });
    AddLoaderChild(2, "HourlyBonusManager",
                   [](Engine::GameObject& child) { child.AddComponent<Bonus::HourlyBonusManager>(); });
    AddLoaderChild(2, "ProgressRewardsManager",
                   [](Engine::GameObject& child) { child.AddComponent<Bonus::ProgressRewardsManager>(); });
    AddLoaderChild(2, "VipManager", [](Engine::GameObject& child) { child.AddComponent<Bonus::VipManager>(); });
    AddLoaderChild(2, "VipHourlyBonus", [](Engine::GameObject& child) { child.AddComponent<Bonus::VipHourlyBonus>(); });
    AddLoaderChild(2, "TrophyRoadRewardsManager",
                   [](Engine::GameObject& child) { child.AddComponent<Bonus::TrophyRoadRewardsManager>(); });
}

}  // namespace Tavrick::Economy
