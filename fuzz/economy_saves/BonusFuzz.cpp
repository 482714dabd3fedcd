// The timed and progress rewards' save members as record text through their services' loads:
// whatever was read writes back and reads identically, and the loaded state keeps its rules.

#include <memory>
#include <string>

#include "economy/bonus/HourlyBonusManager.h"
#include "economy/bonus/ProgressRewardsManager.h"
#include "economy/bonus/TrophyRoadRewardsManager.h"
#include "economy/bonus/VipHourlyBonus.h"
#include "economy/bonus/VipManager.h"
#include "economy/currency/refill/CurrencyRefillService.h"
#include "engine/core/Json.h"
#include "fuzz/common/BonusFuzzWorld.h"
#include "fuzz/common/FuzzSections.h"
#include "fuzz/common/FuzzSupport.h"

namespace {

using Tavrick::CURRENCY;

/// The record as written reads back into a fresh record and writes the same text.
template <class R>
void WritesBack(const R& record) {
    // The comparison is made on text, so R needs no equality operator. Since back starts from
    // defaults, a value that is written but not read returns to its default and shows up as a
    // difference; a field that ToJson leaves out is not noticed.
    const std::string written = Engine::Json::ToJson(record);
    R back;
    std::string error;
    FUZZ_CHECK(Engine::Json::FromJsonOverwrite(written, back, &error), "the written record is refused: " + error);
    FUZZ_CHECK(Engine::Json::ToJson(back) == written, "the written record reads back different:\n" + written);
}

// The clock is set before the services load, so the same input gives the same result on every run.
// The month matters too: TrophyRoadProgress configures road_3 and expects season 3, so another
// month here needs both changed.
void FixedClock() { Engine::Clock::SetFixed(Engine::DateTime::FromParts(2026, 3, 10, 12)); }

}  // namespace

TAVRICK_FUZZ_SECTION(CurrencyRefill) {
    FixedClock();
    TavrickFuzz::BonusWorld world;
    world.wallet.balances[CURRENCY::Coins] = 1;
    // The document has to be in place before the service loads, because the load is what restores
    // it.
    world.saves.documents["CurrencyRefill"] = std::string(TavrickFuzz::Text(data, size));
    auto config = std::make_unique<Tavrick::Currency::CurrencyRefillServiceConfig>();
    config->ReffiledCurrencies = {{"Coins", 30, 1, 5}, {"Level", 1, 3, 100}};
    auto* refill = world.Load<Tavrick::Currency::CurrencyRefillService>("CurrencyRefillService", std::move(config));
    // The wallet starts at 1 and the Coins entry above ends in its cap, 5. Whatever times the
    // record claims, the load may add at most 4 coins.
    FUZZ_CHECK(world.wallet.balances[CURRENCY::Coins] <= 5, "refilled past the cap");
    WritesBack(refill->SaveVO());
}

TAVRICK_FUZZ_SECTION(HourlyBonus) {
    FixedClock();
    TavrickFuzz::BonusWorld world;
    // The key is "HourlyBonus" followed by the id of the configured bonus, "180m". The two must
    // stay in step, or the input would not reach this bonus.
    world.saves.documents["HourlyBonus180m"] = std::string(TavrickFuzz::Text(data, size));
    auto config = std::make_unique<Tavrick::Bonus::HourlyBonusManagerConfig>();
    config->configs = {{"180m", 180, "Coins", 100}};
    auto* hourly = world.Load<Tavrick::Bonus::HourlyBonusManager>("HourlyBonusManager", std::move(config));
    FUZZ_CHECK(hourly->GetTimer("180m").ticks >= 0, "a negative remaining time");
    hourly->TakeBonus(Tavrick::PLACE::Shop, "180m");
    // Write replaces the input in documents with the service's own text. The member parsed next is
    // therefore what a player's save would hold after the attempt to take the bonus.
    world.saves.Write();
    Tavrick::Bonus::HourlyBonusSaveVO record;
    FUZZ_CHECK(Engine::Json::FromJsonOverwrite(world.saves.documents["HourlyBonus180m"], record), "written member refused");
    WritesBack(record);
}

TAVRICK_FUZZ_SECTION(ProgressRewards) {
    TavrickFuzz::BonusWorld world;
    world.saves.documents["ProgressRewards"] = std::string(TavrickFuzz::Text(data, size));
    auto config = std::make_unique<Tavrick::Bonus::ProgressRewardsManagerConfig>();
    config->RewardsSteps = {{5, {{"Coins", 10}}, {}}, {10, {{"Coins", 20}}, {}}};
    auto* progress = world.Load<Tavrick::Bonus::ProgressRewardsManager>("ProgressRewardsManager", std::move(config));
    const int before = progress->LastTakeStep();
    progress->TakeStepReward(10);
    // Taking a step may raise the last taken step but not lower it: if the record restored 12,
    // taking step 10 must leave 12 or more.
    FUZZ_CHECK(progress->LastTakeStep() >= before, "the last step went down");
    world.saves.Write();
    Tavrick::Bonus::ProgressRewardsSaveVO record;
    FUZZ_CHECK(Engine::Json::FromJsonOverwrite(world.saves.documents["ProgressRewards"], record), "written member refused");
    WritesBack(record);
}

TAVRICK_FUZZ_SECTION(TrophyRoadProgress) {
    FixedClock();
    TavrickFuzz::BonusWorld world;
    // The value 4 lies between the configured steps 3 and 5, so the road is neither untouched nor
    // complete at this level.
    world.wallet.balances[CURRENCY::Level] = 4;
    world.saves.documents["TrophyRoadProgress"] = std::string(TavrickFuzz::Text(data, size));
    world.Load<Tavrick::Bonus::VipManager>("VipManager", std::make_unique<Tavrick::Bonus::VipManagerConfig>());
    auto config = std::make_unique<Tavrick::Bonus::TrophyRoadRewardsManagerConfig>();
    config->TrophyRoadConfig = {{"road_3", {{1, {{"Coins", 1}}, {}}, {3, {}, {}}, {5, {}, {}}}}};
    auto* road = world.Load<Tavrick::Bonus::TrophyRoadRewardsManager>("TrophyRoadRewardsManager", std::move(config));
    // The record may carry any number of flags, but after the load there must be one for each of
    // the three configured steps.
    FUZZ_CHECK(road->SaveVO().RewardsData.size() == 3u, "flags out of step with the road");
    FUZZ_CHECK(road->SaveVO().CurrentSeason == 3, "the season is not the clock's month");
    for (int step : {1, 3, 5}) road->TakeStepReward(step, false);
    // With three steps the valid indices are 0 to 2, and -1 is accepted as well, since the three
    // attempts above need not succeed.
    FUZZ_CHECK(road->GetLastTakenStepIndex() >= -1 && road->GetLastTakenStepIndex() < 3, "last taken index");
    WritesBack(road->SaveVO());
}

TAVRICK_FUZZ_SECTION(vip_hourly) {
    FixedClock();
    TavrickFuzz::BonusWorld world;
    world.wallet.balances[CURRENCY::Vip] = 1;
    world.saves.documents["vip_hourly_1"] = std::string(TavrickFuzz::Text(data, size));
    world.Load<Tavrick::Bonus::VipManager>("VipManager", std::make_unique<Tavrick::Bonus::VipManagerConfig>());
    auto config = std::make_unique<Tavrick::Bonus::VipHourlyBonusConfig>();
    config->CurrencyBonus = CURRENCY::Coins;
    config->CurrencyBonusValue = 5;
    auto* bonus = world.Load<Tavrick::Bonus::VipHourlyBonus>("VipHourlyBonus", std::move(config));
    // The additions are counted straight after the load, so even a record with a very old time may
    // pay the bonus once at most, not once for each period missed.
    FUZZ_CHECK(world.wallet.additions.size() <= 1u, "more than one VIP bonus");
    WritesBack(bonus->SaveVO());
}
