/*
 * Runs the repeating bonuses from one stored time per code: a bonus is ready when enough whole
 * minutes have passed since its last take. `Load` builds a save record for each distinct code,
 * then a coroutine calls `UpdateTimer` once a second to announce readiness and remaining time.
 * `TakeBonus` checks readiness again, stamps the new time, pays the wallet, saves and announces
 * the take. The config lookup, the records and the ready flags all share the code as their key.
 */
#include "economy/bonus/HourlyBonusManager.h"

#include "economy/timing/LocalDates.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "framework/config/ConstantsConvert.h"
#include "framework/config/EnumNames.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Bonus {

using Economy::LocalDates;

namespace {

/// Whole minutes from `from` to `to`, rounded down (towards the past for negative spans).
int64_t FlooredMinutes(const Engine::DateTime& from, const Engine::DateTime& to) {
    const int64_t ticks = (to - from).ticks;
    int64_t minutes = ticks / Engine::TimeSpan::TicksPerMinute;
    // Division truncates towards zero, so a negative remainder needs one more step down: -90
    // seconds gives -1 with -30 seconds left over, and becomes -2.
    if (ticks % Engine::TimeSpan::TicksPerMinute < 0) --minutes;
    return minutes;
}

}  // namespace

void HourlyBonusManager::Load() {
    Engine::Debug::Log("HourlyBonusManager: Load", this);
    LoadServiceConfig();
    const Engine::DateTime now = LocalDates::Now();
    for (const HourlyBonus& bonus : Config()->configs) {
        // The first entry wins here just as in `GetBonusConfig`, so the record and the
        // configuration found for a code belong together.
        if (_saves.count(bonus.Code)) {
            Engine::Debug::LogWarning("HourlyBonusManager: code " + bonus.Code + " is configured twice; the first counts",
                                      this);
            continue;
        }
        auto record = std::make_shared<HourlyBonusSaveVO>();
        if (Saves::ISaveService* saves = _saveManager.Get()) saves->RegisterAndLoad(SaveKeyPrefix + bonus.Code, record);
        // A first bonus is ready at once.
        if (record->LastTakeBonusTime.empty())
            record->LastTakeBonusTime =
                LocalDates::ToText(LocalDates::AddClamped(now, -LocalDates::Minutes(bonus.BonusEveryMinutes)));
        Engine::Debug::Log("HourlyBonusManager LastTakeBonusTime " + record->LastTakeBonusTime, this);
        _saves[bonus.Code] = record;
        lastBonusReadyInvoked[bonus.Code] = false;
        _codes.push_back(bonus.Code);
    }
    // Runs before loading is reported complete, so a listener that subscribes later has missed
    // this first `BonusReadyEvent` and should ask `GetTimer` or `IsBonusReady` for the state.
    UpdateTimer();
    ServiceLoadingComplete();
    StartCoroutine(TickRoutine(), "UpdateTimer");
}

Engine::Task<void> HourlyBonusManager::TickRoutine() {
    for (;;) {
        co_await Engine::WaitForSeconds(1.0);
        UpdateTimer();
    }
}

void HourlyBonusManager::UpdateTimer() {
    for (const std::string& code : _codes) {
        // The flag makes the event fire once per waiting period; later ticks stay silent until
        // `TakeBonus` clears it.
        if (IsBonusReady(code) && !lastBonusReadyInvoked[code]) {
            lastBonusReadyInvoked[code] = true;
            BonusReadyEvent.Invoke(code);
        }
        // Skips working out the timer when nobody listens.
        if (!TimerUpdatedEvent.Empty()) TimerUpdatedEvent.Invoke(code, GetTimer(code));
    }
}

const HourlyBonus* HourlyBonusManager::GetBonusConfig(const std::string& code) const {
    if (!Config()) return nullptr;
    for (const HourlyBonus& bonus : Config()->configs)
        if (bonus.Code == code) return &bonus;
    return nullptr;
}

std::optional<std::string> HourlyBonusManager::GetBonusCurrencyID(const std::string& code) const {
    const HourlyBonus* bonus = GetBonusConfig(code);
    if (!bonus) return std::nullopt;
    return bonus->BonusCurrencyID;
}

int HourlyBonusManager::GetBonusCurrencyValue(const std::string& code) const {
    const HourlyBonus* bonus = GetBonusConfig(code);
    return bonus ? bonus->BonusCurrencyValue : 0;
}

std::optional<Engine::DateTime> HourlyBonusManager::LastTake(const std::string& code) const {
    auto it = _saves.find(code);
    if (it == _saves.end()) return std::nullopt;
    std::string& text = it->second->LastTakeBonusTime;
    if (text.empty()) return LocalDates::Now();
    bool rewritten = false;
    std::optional<Engine::DateTime> last = LocalDates::ReadStored(text, &rewritten);
    // If reading changed the stored text, the change is saved at once, which is why this const
    // read can end in a save.
    if (rewritten)
        if (auto* saves = ServiceLocator::Get<Saves::ISaveService>(true)) saves->Save(false);
    // Unreadable text counts as a take in the distant past, so a 180-minute bonus is ready and not
    // blocked.
    return last.value_or(Engine::DateTime::MinValue());
}

bool HourlyBonusManager::IsBonusReady(const std::string& code) const {
    const std::optional<Engine::DateTime> last = LastTake(code);
    const HourlyBonus* bonus = GetBonusConfig(code);
    if (!last || !bonus) return false;
    // With a wait of 180 minutes, 179 minutes 59 seconds floors to 179 and is not ready. A last
    // take in the future gives a negative count and is not ready either.
    return FlooredMinutes(*last, LocalDates::Now()) >= bonus->BonusEveryMinutes;
}

Engine::TimeSpan HourlyBonusManager::GetTimer(const std::string& code) const {
    const std::optional<Engine::DateTime> last = LastTake(code);
    const HourlyBonus* bonus = GetBonusConfig(code);
    if (!last || !bonus) {
        Engine::Debug::LogError("HourlyBonusManager: no bonus record for code " + code, this);
        return {};
    }
    if (IsBonusReady(code)) return {};
    const Engine::DateTime readyAt = LocalDates::AddClamped(*last, LocalDates::Minutes(bonus->BonusEveryMinutes));
    const Engine::TimeSpan left = readyAt - LocalDates::Now();
    // The clock is read again after the readiness check, so the moment may have passed in between;
    // the result is then zero, not negative.
    return left.ticks > 0 ? left : Engine::TimeSpan{};
}

void HourlyBonusManager::TakeBonus(PLACE placement, const std::string& code) {
    Engine::Debug::Log("HourlyBonusManager: TakeBonus " + std::string(EnumToString(placement)) + ", " + code, this);
    const HourlyBonus* bonus = GetBonusConfig(code);
    if (!bonus || !IsBonusReady(code)) {
        Engine::Debug::Log("HourlyBonusManager: Bonus is not ready", this);
        return;
    }
    BonusStartTakeEvent.Invoke(code);
    // Flag and time are set before the wallet is called, so with a wait above zero a wallet
    // listener already sees the bonus as taken.
    lastBonusReadyInvoked[code] = false;
    _saves[code]->LastTakeBonusTime = LocalDates::ToText(LocalDates::Now());
    // The take copies what it needs: a listener may change the configuration.
    const std::string currencyId = bonus->BonusCurrencyID;
    const int amount = bonus->BonusCurrencyValue;
    if (auto* wallet = ServiceLocator::Get<Currency::ICurrencyManager>())
        wallet->AddCurrency(ConstantsConvert::StringToCurrency(currencyId), amount, REASON::HourlyBonus, "", placement);
    // Saves after the payment and before `BonusTakenEvent`, whose listeners thus run when the take
    // is finished.
    if (auto* saves = ServiceLocator::Get<Saves::ISaveService>()) saves->Save(false);
    BonusTakenEvent.Invoke(code);
}

}  // namespace Tavrick::Bonus
