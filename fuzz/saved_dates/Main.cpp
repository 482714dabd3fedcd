// Any text as a stored time, with any clock: through the refill catch-up, the hourly bonus's
// ready test and remaining time, the VIP bonus check and the trophy season. Nothing overflows
// and every result stays within its documented range.
//
// Input: 8 bytes of clock ticks, 1 byte picking the interval and the balance, then the text.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "economy/bonus/HourlyBonusManager.h"
#include "economy/bonus/TrophyRoadRewardsManager.h"
#include "economy/bonus/VipHourlyBonus.h"
#include "economy/bonus/VipManager.h"
#include "economy/currency/refill/CurrencyRefillService.h"
#include "economy/timing/LocalDates.h"
#include "fuzz/common/BonusFuzzWorld.h"
#include "fuzz/common/FuzzSupport.h"

namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Tavrick::CURRENCY;
using Tavrick::Economy::LocalDates;

// One value serves as minutes for the clamped arithmetic and as hours for Vip. The last is the
// largest int, to strain the conversions to ticks.
constexpr int kIntervals[] = {1, 30, 180, 1500, 525600, 2147483647};

// The caller passes a balance of 0 to 4, always under the cap of 5 checked here, so the catch-up
// has room to pay and the stored time matters.
void Refill(const std::string& text, int interval, int balance) {
    TavrickFuzz::BonusWorld world;
    world.wallet.balances[CURRENCY::Coins] = balance;
    // The saved document has to be in place before Load, as in the other scenarios.
    world.saves.documents["CurrencyRefill"] =
        Engine::Json::ToJson(Tavrick::Currency::CurrencyRefillServiceSaveVO{{{CURRENCY::Coins, text}}});
    auto config = std::make_unique<Tavrick::Currency::CurrencyRefillServiceConfig>();
    config->ReffiledCurrencies = {{"Coins", interval, 2147483647, 5}};
    auto* refill = world.Load<Tavrick::Currency::CurrencyRefillService>("CurrencyRefillService", std::move(config));
    const int after = world.wallet.balances[CURRENCY::Coins];
    FUZZ_CHECK(after >= balance && after <= 5, "the catch-up passed the cap: " + std::to_string(after));
    const TimeSpan next = refill->GetTimerForRefill(CURRENCY::Coins);
    // Unlike the hourly timer, this one may be negative; it only has to stay within one calendar
    // length either way.
    FUZZ_CHECK(next.ticks <= DateTime::MaxTicks && next.ticks >= -DateTime::MaxTicks, "the timer left the calendar");
    (void)refill->GetTotalTimerForRefill(CURRENCY::Coins);
    // Below the cap an unreadable time restarts the clock, so the entry always reads back.
    FUZZ_CHECK(LocalDates::Parse(refill->SaveVO().LastReffiledTimes.at(0).LastReffiledTime),
               "the refill time does not read back");
}

// The interval may be negative here. The ready test, the remaining time and the take are checked
// against each other, since all three must agree at one clock time.
void Hourly(const std::string& text, int interval) {
    TavrickFuzz::BonusWorld world;
    world.saves.documents["HourlyBonus180m"] = Engine::Json::ToJson(Tavrick::Bonus::HourlyBonusSaveVO{text});
    auto config = std::make_unique<Tavrick::Bonus::HourlyBonusManagerConfig>();
    config->configs = {{"180m", interval, "Coins", 100}};
    auto* hourly = world.Load<Tavrick::Bonus::HourlyBonusManager>("HourlyBonusManager", std::move(config));
    const bool ready = hourly->IsBonusReady("180m");
    const TimeSpan left = hourly->GetTimer("180m");
    FUZZ_CHECK(left.ticks >= 0, "a negative remaining time");
    // Ready means exactly zero left. Not ready means some time left, except with an interval of
    // zero or less, where the next check lets zero through.
    FUZZ_CHECK(!ready || left.ticks == 0, "ready with time left");
    FUZZ_CHECK(ready || left.ticks > 0 || interval <= 0, "waiting with no time left");
    const std::string shown = LocalDates::FormatCountdown(left);
    FUZZ_CHECK(shown.size() >= 8 && shown.size() <= 16, "countdown text: " + shown);
    // The take is tried even when the bonus is not ready: the number of wallet additions must then
    // be 0, otherwise exactly 1.
    hourly->TakeBonus(Tavrick::PLACE::Shop, "180m");
    FUZZ_CHECK(world.wallet.additions.size() == (ready ? 1u : 0u), "a take granted what the ready test refused");
}

void Vip(const std::string& text, int hours) {
    TavrickFuzz::BonusWorld world;
    world.wallet.balances[CURRENCY::Vip] = 1;
    world.saves.documents["vip_hourly_1"] = Engine::Json::ToJson(Tavrick::Bonus::VipHourlySaveVO{text});
    world.Load<Tavrick::Bonus::VipManager>("VipManager", std::make_unique<Tavrick::Bonus::VipManagerConfig>());
    auto config = std::make_unique<Tavrick::Bonus::VipHourlyBonusConfig>();
    config->BonusEveryHours = hours;
    config->CurrencyBonus = CURRENCY::Coins;
    config->CurrencyBonusValue = 1;
    auto* bonus = world.Load<Tavrick::Bonus::VipHourlyBonus>("VipHourlyBonus", std::move(config));
    // CheckStatus has not been called from here yet, so an addition counted now was made while
    // loading.
    FUZZ_CHECK(world.wallet.additions.size() <= 1u, "more than one VIP bonus at a check");
    FUZZ_CHECK(world.wallet.additions.empty() || LocalDates::Parse(bonus->SaveVO().LastGetDate),
               "the date of a grant does not read back");
    // A second check at once grants again only when the interval is under the text's one-second grain.
    world.wallet.additions.clear();
    bonus->CheckStatus();
    FUZZ_CHECK(world.wallet.additions.empty() || hours <= 0, "a second VIP bonus within the interval");
}

// Reads the first eight bytes as a stored month and year, so both can be any int, negative ones
// included. With fewer bytes both stay 0.
void Season(const uint8_t* bytes, size_t size) {
    TavrickFuzz::BonusWorld world;
    int32_t month = 0, year = 0;
    if (size >= 8) {
        std::memcpy(&month, bytes, 4);
        std::memcpy(&year, bytes + 4, 4);
    }
    world.saves.documents["TrophyRoadProgress"] =
        "{\"CurrentSeason\":" + std::to_string(month) + ",\"CurrentSeasonYear\":" + std::to_string(year) + "}";
    auto config = std::make_unique<Tavrick::Bonus::TrophyRoadRewardsManagerConfig>();
    // Only months 1 and 12 have a road here. In the other ten the id must still follow the clock,
    // and the flags must still match the number of rewards.
    config->TrophyRoadConfig = {{"road_1", {{1, {}, {}}}}, {"road_12", {{1, {}, {}}, {4, {}, {}}}}};
    auto* road = world.Load<Tavrick::Bonus::TrophyRoadRewardsManager>("TrophyRoadRewardsManager", std::move(config));
    const DateTime now = LocalDates::Now();
    const std::string id = road->GetCurrentRoadId();
    FUZZ_CHECK(id == "road_" + std::to_string(now.Month()), "road id " + id);
    // Whatever month and year were stored, after loading the save must hold the clock's own.
    FUZZ_CHECK(road->SaveVO().CurrentSeason == now.Month() && road->SaveVO().CurrentSeasonYear == now.Year(),
               "the season is not the clock's month");
    FUZZ_CHECK(road->SaveVO().RewardsData.size() == road->GetRoadRewards().size(), "flags out of step with the road");
    const DateTime end = road->GetSeasonEndTime();
    FUZZ_CHECK(end >= now, "the season ended before now");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TavrickFuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Eight clock bytes and the picking byte are required; exactly nine bytes give an empty text.
    if (size < 9) return 0;
    uint64_t raw = 0;
    std::memcpy(&raw, data, 8);
    // Dividing by MaxTicks + 1 keeps MaxTicks itself reachable: a raw value of MaxTicks stays, the
    // next one wraps to 0. The result always fits int64_t.
    const int64_t ticks = static_cast<int64_t>(raw % static_cast<uint64_t>(DateTime::MaxTicks + 1));
    const uint8_t pick = data[8];
    const std::string text(TavrickFuzz::Text(data + 9, size - 9));
    // The 6 is the length of kIntervals and has to change with it.
    const int interval = kIntervals[pick % 6];

    if (std::optional<DateTime> parsed = LocalDates::Parse(text))
        FUZZ_CHECK(parsed->ticks >= 0 && parsed->ticks <= DateTime::MaxTicks, "a parsed date outside the calendar");
    const DateTime clock{ticks, Engine::DateTimeKind::Utc};
    // INT64_MIN + 1 is the lowest value whose negation still fits in 64 bits.
    for (int64_t minutes : {int64_t{interval}, -int64_t{interval}, INT64_MAX, INT64_MIN + 1}) {
        const DateTime moved = LocalDates::AddClamped(clock, LocalDates::Minutes(minutes));
        FUZZ_CHECK(moved.ticks >= 0 && moved.ticks <= DateTime::MaxTicks, "arithmetic left the calendar");
    }

    // Set again before each scenario, so that none depends on what an earlier one did to the
    // clock.
    Engine::Clock::SetFixed(clock);
    // The picking byte is used several times over. For 0xC8 (200): 200 % 6 = 2 picks interval 180,
    // 25 % 5 = 0 gives balance 0, and bits 7 and 6 are both set, so Hourly gets 180 and Vip 180
    // hours. With bit 7 clear Hourly gets -180, with bit 6 clear Vip gets 0.
    Refill(text, interval, (pick >> 3) % 5);
    Engine::Clock::SetFixed(clock);
    Hourly(text, pick & 0x80 ? interval : -interval);
    Engine::Clock::SetFixed(clock);
    Vip(text, pick & 0x40 ? interval : 0);
    Engine::Clock::SetFixed(clock);
    // Gets the raw bytes rather than the text, because it reads them as integers.
    Season(data + 9, size - 9);
    return 0;
}
