// The timed and progress rewards' configurations and the tournament model as JSON over their
// assets, then the code that uses them: the refill check, the hourly bonus, the trophy road, the
// VIP bonus, a bracket generated and played to its end. No crash, no undefined behaviour, the
// results in their documented ranges.

#include <memory>
#include <set>
#include <string>

#include "economy/bonus/HourlyBonusManager.h"
#include "economy/bonus/TrophyRoadRewardsManager.h"
#include "economy/bonus/VipHourlyBonus.h"
#include "economy/bonus/VipManager.h"
#include "economy/currency/refill/CurrencyRefillService.h"
#include "economy/tournaments/FakeTournamentBracket.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "fuzz/common/BonusFuzzWorld.h"
#include "fuzz/common/FuzzSections.h"
#include "fuzz/common/FuzzSupport.h"

namespace {

using Tavrick::CURRENCY;

// Whether the text was accepted is ignored: a refused input still yields a configuration, so the
// section runs all the same.
template <class C>
std::unique_ptr<C> Overlaid(const uint8_t* data, size_t size) {
    auto config = std::make_unique<C>();
    (void)config->FromJsonOverwrite(TavrickFuzz::Text(data, size));
    return config;
}

// Time is pinned so that a result depends on the input alone and a crash can be replayed. The
// world's destructor returns to the system clock, so a section that needs this time sets it on
// every run.
void FixedClock() { Engine::Clock::SetFixed(Engine::DateTime::FromParts(2026, 3, 10, 12)); }

}  // namespace

TAVRICK_FUZZ_SECTION(refill_config) {
    FixedClock();
    TavrickFuzz::BonusWorld world;
    for (auto& [currency, balance] : world.wallet.balances) balance = 1;
    auto* refill = world.Load<Tavrick::Currency::CurrencyRefillService>(
        "CurrencyRefillService", Overlaid<Tavrick::Currency::CurrencyRefillServiceConfig>(data, size));
    // The jump comes after the load, so the check meets 400 days that passed while the service was
    // running.
    Engine::Clock::Advance(Engine::TimeSpan::FromDays(400));
    refill->CheckRefills();
    for (const auto& row : refill->Config()->ReffiledCurrencies) {
        (void)refill->GetTimerForRefill(row.Currency());
        (void)refill->GetTotalTimerForRefill(row.Currency());
        (void)refill->CanBeRefilled(row.Currency());
    }
}

TAVRICK_FUZZ_SECTION(hourly_bonus_config) {
    FixedClock();
    TavrickFuzz::BonusWorld world;
    auto* hourly = world.Load<Tavrick::Bonus::HourlyBonusManager>(
        "HourlyBonusManager", Overlaid<Tavrick::Bonus::HourlyBonusManagerConfig>(data, size));
    for (const std::string& code : hourly->Codes()) {
        FUZZ_CHECK(hourly->GetTimer(code).ticks >= 0, "a negative remaining time");
        // Taken whether or not its timer has run out, so early takes are tried too.
        hourly->TakeBonus(Tavrick::PLACE::Shop, code);
        FUZZ_CHECK(hourly->GetTimer(code).ticks >= 0, "a negative remaining time after a take");
    }
    // Each code is asked for once, so with three bonuses a fourth wallet addition would mean that
    // something paid twice.
    FUZZ_CHECK(world.wallet.additions.size() <= hourly->Codes().size(), "more takes than bonuses");
}

TAVRICK_FUZZ_SECTION(trophy_road_config) {
    FixedClock();
    TavrickFuzz::BonusWorld world;
    world.wallet.balances[CURRENCY::Level] = 6;
    world.wallet.balances[CURRENCY::Vip] = 1;
    // Loaded first so that it is in the locator when the road's dependencies are resolved. It
    // keeps default settings, so the input changes the road's configuration alone.
    world.Load<Tavrick::Bonus::VipManager>("VipManager", std::make_unique<Tavrick::Bonus::VipManagerConfig>());
    auto* road = world.Load<Tavrick::Bonus::TrophyRoadRewardsManager>(
        "TrophyRoadRewardsManager", Overlaid<Tavrick::Bonus::TrophyRoadRewardsManagerConfig>(data, size));
    const auto steps = road->GetRoadRewards();
    FUZZ_CHECK(road->SaveVO().RewardsData.size() == steps.size(), "flags out of step with the road");
    for (const auto& step : steps)
        for (bool vip : {false, true}) {
            (void)road->getStepState(step.StepId, vip);
            // The take does not depend on the state read above, so free and VIP rewards are
            // requested even where the step is not open.
            road->TakeStepReward(step.StepId, vip);
        }
    (void)road->getNextStepRewards(3);
    (void)road->getPreviousStepRewards(3);
    (void)road->GetSeasonEndTime();
    FUZZ_CHECK(road->ReachedStepCount() <= static_cast<int>(steps.size()), "reached more steps than the road has");
}

TAVRICK_FUZZ_SECTION(vip_config) {
    FixedClock();
    TavrickFuzz::BonusWorld world;
    world.wallet.balances[CURRENCY::Vip] = 1;
    // A last take in 2001 lies some 25 years before the fixed clock, so the bonus is overdue for
    // any ordinary interval.
    world.saves.documents["vip_hourly_1"] = "{\"LastGetDate\":\"1/1/2001 1:00:00 AM\"}";
    world.Load<Tavrick::Bonus::VipManager>("VipManager", Overlaid<Tavrick::Bonus::VipManagerConfig>(data, size));
    auto config = Overlaid<Tavrick::Bonus::VipHourlyBonusConfig>(data, size);
    world.Load<Tavrick::Bonus::VipHourlyBonus>("VipHourlyBonus", std::move(config));
    // Nothing here asks for the bonus, so an addition can only come from loading, which may pay
    // once.
    FUZZ_CHECK(world.wallet.additions.size() <= 1u, "more than one VIP bonus");
}

TAVRICK_FUZZ_SECTION(tournament_model) {
    TavrickFuzz::BonusWorld world;
    Tavrick::Tournaments::FakeTournamentModel model;
    if (!Engine::Json::FromJsonOverwrite(TavrickFuzz::Text(data, size), model)) return;
    model.OnAfterDeserialize();
    const int players = model.TotalPlayers();
    // The bit test accepts powers of two: 64 & 63 is 0, while 96 & 95 leaves 64. With the range,
    // that allows 4, 8, 16, 32, 64 and 128.
    FUZZ_CHECK(players >= 4 && players <= 128 && (players & (players - 1)) == 0, "participants " + std::to_string(players));
    Engine::TextAsset names;
    // Two names for at least four participants, so the list is always too short; uniqueness is
    // checked by id instead.
    names.text = "Ann\nBen\n";
    auto me = std::make_shared<Tavrick::Tournaments::TournamentPlayer>(model.startBotFakeScore);
    Tavrick::Tournaments::FakeTournamentBracket<> bracket(model, me, &names);
    bracket.Generate();
    FUZZ_CHECK(static_cast<int>(bracket.GetReadOnlyPlayers().size()) == players, "the draw lost participants");
    std::set<int> ids;
    for (const auto& p : bracket.GetReadOnlyPlayers()) ids.insert(p->Id());
    // The set drops repeats: eight participants with one shared id would leave seven.
    FUZZ_CHECK(static_cast<int>(ids.size()) == players, "two participants share an id");
    for (int tour = 0; tour < bracket.TotalTours(); ++tour) bracket.PlayTournament();
    FUZZ_CHECK(bracket.IsComplete(), "not complete after every tour");
    // The ids were gathered before play, so the winner must come from the original draw.
    FUZZ_CHECK(ids.count(bracket.WinnerId()) == 1, "the winner is no participant");
}
