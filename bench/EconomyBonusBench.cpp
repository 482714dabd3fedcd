// bench-libs: economy
// Timed and progress reward figures: one second's work of the timed services (a refill check
// over 5 rows, each reading its stored time, and an hourly tick over 5 codes with a listening
// button), and generating a 128-participant tournament bracket.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/ServiceLoading.h"
#include "economy/bonus/HourlyBonusManager.h"
#include "economy/currency/refill/CurrencyRefillService.h"
#include "economy/tournaments/FakeTournamentBracket.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "framework/services/ServiceLocator.h"
#include "tests/economy/items/ItemsFakes.h"

namespace {

using Tavrick::CURRENCY;

// Runs both services against a clock that stands still, so each pass does the same work: no wait
// ever runs out and no reward falls due, however many passes the library chooses.
void BM_TimedRewardsSecond(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    // Set before the services load. With now at 12:00 and each stored time at 11:50, every
    // currency stays ten minutes into its wait.
    Engine::Clock::SetFixed(Engine::DateTime::FromParts(2026, 3, 10, 12));
    ItemsTest::FakeWallet wallet;
    ItemsTest::FakeSaves saves;
    Tavrick::ServiceLocator::Bind<Tavrick::Currency::ICurrencyManager>(&wallet);
    Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);

    // Five refilling currencies below their caps, each waiting for a step that is not due yet.
    const CURRENCY currencies[] = {CURRENCY::Coins, CURRENCY::Level, CURRENCY::Noads, CURRENCY::Vip,
                                   CURRENCY::MetaRoomElement};
    auto refillConfig = std::make_unique<Tavrick::Currency::CurrencyRefillServiceConfig>();
    Tavrick::Currency::CurrencyRefillServiceSaveVO stored;
    for (CURRENCY c : currencies) {
        wallet.balances[c] = 1;
        refillConfig->ReffiledCurrencies.push_back({std::string(Tavrick::EnumToString(c)), 30, 1, 5});
        stored.LastReffiledTimes.push_back({c, Engine::DateTime::FromParts(2026, 3, 10, 11, 50).ToString()});
    }
    // The stored times must be in the save fake before the service is loaded on the next line, as
    // it is meant to start from them.
    saves.documents["CurrencyRefill"] = Engine::Json::ToJson(stored);
    auto* refill = Tavrick::Bench::LoadService<Tavrick::Currency::CurrencyRefillService>("CurrencyRefillService", std::move(refillConfig));

    auto hourlyConfig = std::make_unique<Tavrick::Bonus::HourlyBonusManagerConfig>();
    // Gives the codes 30m, 60m, 90m, 120m and 150m, with the matching numbers 30 to 150 beside
    // them.
    for (int i = 0; i < 5; ++i) hourlyConfig->configs.push_back({std::to_string(30 * (i + 1)) + "m", 30 * (i + 1), "Coins", 10});
    auto* hourly = Tavrick::Bench::LoadService<Tavrick::Bonus::HourlyBonusManager>("HourlyBonusManager", std::move(hourlyConfig));
    // Each bonus is taken once up front, so that the tick has running countdowns to report.
    for (const std::string& code : hourly->Codes()) hourly->TakeBonus(Tavrick::PLACE::Shop, code);
    // Read after the bonuses are taken, so whatever they paid is part of the baseline and only
    // additions made in the loop show up as a difference.
    const size_t granted = wallet.additions.size();
    int64_t seen = 0;
    auto subscription =
        hourly->TimerUpdatedEvent.Subscribe([&](const std::string&, Engine::TimeSpan left) { seen += left.ticks; });

    for (auto _ : state) {
        refill->CheckRefills();
        hourly->UpdateTimer();
        benchmark::DoNotOptimize(seen);
    }
    // A grant would mean the loop had timed a payout and not the idle check, so the result is
    // marked as an error.
    if (wallet.additions.size() != granted) state.SkipWithError("a refill step was granted");
    // Ends the listening while the hourly service still exists; the engine reset comes after.
    subscription.Reset();
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    // The fixed time is global, so it is lifted here, or later benchmarks in the program would run
    // with a stopped clock.
    Engine::Clock::UseSystemClock();
}
BENCHMARK(BM_TimedRewardsSecond)->Unit(benchmark::kMicrosecond);

// Builds a new bracket in each pass, so construction and destruction are timed together with
// Generate. The model, the player and the names are made once and shared by all passes.
void BM_GenerateTournament128(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::TextAsset names;
    // Makes 130 names, one to a line, which is more than the 128 participants.
    for (int i = 0; i < 130; ++i) names.text += "Name" + std::to_string(i) + "\n";
    const Tavrick::Tournaments::FakeTournamentModel model("cup", 128, 1000);
    auto me = std::make_shared<Tavrick::Tournaments::TournamentPlayer>(0);
    for (auto _ : state) {
        Tavrick::Tournaments::FakeTournamentBracket<> bracket(model, me, &names);
        bracket.Generate();
        benchmark::DoNotOptimize(bracket.TotalRounds());
    }
}
BENCHMARK(BM_GenerateTournament128)->Unit(benchmark::kMicrosecond);

}  // namespace
