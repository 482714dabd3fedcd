/*
 * Compares each configured row's stored refill time with the clock once a second and credits the
 * whole intervals that have passed, never beyond the cap. The times live in saveVO, which is
 * registered with the save service, and StartClock moves them to now. That happens when a balance
 * drops below the cap, when a check finds no readable time, and again after each credit. The timer
 * queries work from the same stored times.
 */
#include "economy/currency/refill/CurrencyRefillService.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "economy/timing/LocalDates.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"

namespace Tavrick::Currency {

using Economy::LocalDates;

void CurrencyRefillService::Load() {
    Engine::Debug::Log("CurrencyRefillService: Load", this);
    LoadServiceConfig();
    (void)_readMe;
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->RegisterAndLoad(SaveKey, saveVO);
    // The first check runs inside this call, so the configuration and the stored times have to be
    // in place before it.
    StartCoroutine(CheckRoutine(), "CheckRoutine");
    if (ICurrencyManager* wallet = _currencyManager.Get()) {
        // The subscription holds a Ref, so a balance event after this object is gone does nothing.
        Engine::Ref<CurrencyRefillService> self = this;
        _decreasedSubscription =
            wallet->BalanceDecreased().Subscribe([self](OptionalCurrency currency, int amount, int before) {
                if (auto* me = self.Get()) me->OnBalanceDecreased(currency, amount, before);
            });
    }
    ServiceLoadingComplete();
}

void CurrencyRefillService::OnDestroy() {
    _decreasedSubscription.Reset();
    ServiceWithConfigOf<CurrencyRefillServiceConfig>::OnDestroy();
}

Engine::Task<void> CurrencyRefillService::CheckRoutine() {
    for (;;) {
        CheckRefills();
        co_await Engine::WaitForSecondsRealtime(1.0);
    }
}

bool CurrencyRefillService::IsUsable(size_t rowIndex, const Row& row) {
    if (row.RefillMinuteInterval >= 1) return true;
    // CheckRefills divides by the interval, so 0 must not get through. The insert succeeds once
    // per row index, which keeps the error from being logged every second.
    if (_reportedRows.insert(rowIndex).second)
        Engine::Debug::LogError("CurrencyRefillService: row " + std::to_string(rowIndex) + " (" + row._currency +
                                    ") has a refill interval of " + std::to_string(row.RefillMinuteInterval) +
                                    " minutes; it is skipped",
                                this);
    return false;
}

void CurrencyRefillService::StartClock(OptionalCurrency currency) {
    saveVO->SetRefillTimeToNow(currency);
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->Save(false);
}

void CurrencyRefillService::CheckRefills() {
    ICurrencyManager* wallet = _currencyManager.Get();
    if (wallet && Config()) {
        // Rows are copied: a balance listener may replace the configuration.
        const std::vector<Row> rows = Config()->ReffiledCurrencies;
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            const OptionalCurrency currency = row.Currency();
            if (!currency || !IsUsable(i, row)) continue;
            const int balance = wallet->GetCurrency(currency);
            if (balance < 0 || balance >= row.RefillCurrencyMax) continue;
            bool rewritten = false;
            const std::optional<Engine::DateTime> last = saveVO->StoredRefillDate(currency, &rewritten);
            if (rewritten)
                if (Saves::ISaveService* saves = _saveManager.Get()) saves->Save(false);
            if (!last) {
                // Below the cap with no readable time: the clock starts now.
                if (saveVO->HasEntry(currency))
                    Engine::Debug::LogWarning("CurrencyRefillService: the stored refill time of " + row._currency +
                                                  " is unreadable; its clock starts now",
                                              this);
                StartClock(currency);
                continue;
            }
            const Engine::DateTime now = LocalDates::Now();
            // Also holds back when the stored time lies in the future, as after the device clock
            // was set back. Past this line at least one full interval has elapsed, so steps is 1
            // or more.
            if (now <= LocalDates::AddClamped(*last, LocalDates::Minutes(row.RefillMinuteInterval))) continue;
            const int64_t elapsedMinutes = (now - *last).ticks / Engine::TimeSpan::TicksPerMinute;
            const int64_t steps = elapsedMinutes / row.RefillMinuteInterval;
            const int64_t room = static_cast<int64_t>(row.RefillCurrencyMax) - balance;
            // Steps beyond the distance to the cap add nothing more, so the product is taken over
            // at most that many steps, in 64 bits, before the smaller of the two.
            const int64_t counted = std::min<int64_t>(steps, room);
            // With interval 10, amount 5, cap 30 and balance 12, 25 minutes give 2 steps and a
            // value of 10. After 600 minutes the 60 steps are cut to 18, the product is 90 and the
            // value is the room of 18.
            const int64_t value = std::min<int64_t>(room, static_cast<int64_t>(row.RefillCurrencyValue) * counted);
            wallet->AddCurrency(currency, static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)),
                                REASON::Refill, "CurrencyRefillService", PLACE::Progress);
            // Without this the next check would credit the same steps again. The clock restarts at
            // now, so 25 minutes at interval 10 pay 2 steps and the other 5 minutes are not
            // carried over.
            StartClock(currency);
        }
    }
    TimerUpdatedEvent.Invoke();
}

void CurrencyRefillService::OnBalanceDecreased(OptionalCurrency currency, int amount, int balanceBefore) {
    if (!Config()) return;
    const Row* row = Config()->GetRefillConfigOfCurrency(currency);
    if (!row) return;
    // A drop from the cap or above to below it starts the clock.
    const int64_t after = static_cast<int64_t>(balanceBefore) - amount;
    // With a cap of 30, a drop from 32 to 27 starts the clock; a further drop to 20 leaves it
    // running, so spending below the cap does not postpone the next step.
    if (balanceBefore >= row->RefillCurrencyMax && after < row->RefillCurrencyMax) StartClock(currency);
}

bool CurrencyRefillService::CanBeRefilled(OptionalCurrency currency) {
    const Row* row = Config() ? Config()->GetRefillConfigOfCurrency(currency) : nullptr;
    ICurrencyManager* wallet = _currencyManager.Get();
    return row && wallet && wallet->GetCurrency(currency) < row->RefillCurrencyMax;
}

// Does not look at the balance, so a full currency can get a time as well; CanBeRefilled tells the
// two apart. With interval 10 and a last refill 4 minutes ago the answer is 6 minutes.
Engine::TimeSpan CurrencyRefillService::GetTimerForRefill(OptionalCurrency currency) {
    const Row* row = Config() ? Config()->GetRefillConfigOfCurrency(currency) : nullptr;
    if (!row) return {};
    const Engine::DateTime last = saveVO->GetLastRefillDate(currency);
    const Engine::DateTime now = LocalDates::Now();
    if (last >= now) return {};
    return LocalDates::AddClamped(last, LocalDates::Minutes(row->RefillMinuteInterval)) - now;
}

Engine::TimeSpan CurrencyRefillService::GetTotalTimerForRefill(OptionalCurrency currency) {
    const Row* row = Config() ? Config()->GetRefillConfigOfCurrency(currency) : nullptr;
    ICurrencyManager* wallet = _currencyManager.Get();
    if (!row || !wallet || !currency) return {};
    const Engine::DateTime last = saveVO->GetLastRefillDate(currency);
    const Engine::DateTime now = LocalDates::Now();
    if (last >= now) return {};
    const int64_t missing = static_cast<int64_t>(row->RefillCurrencyMax) - wallet->GetCurrency(currency);
    // Both factors fit in 33 bits, the product in 64; the span stops at the calendar's length.
    return LocalDates::AddClamped(last, LocalDates::Minutes(missing * row->RefillMinuteInterval)) - now;
}

int CurrencyRefillService::GetValueForRefill(OptionalCurrency currency) {
    const Row* row = Config() ? Config()->GetRefillConfigOfCurrency(currency) : nullptr;
    return row ? row->RefillCurrencyValue : -1;
}

int CurrencyRefillService::GetMaxRefillCount(OptionalCurrency currency) {
    // The row is looked up on each call, as in the other queries, so no pointer into a
    // configuration that may be replaced is kept.
    const Row* row = Config() ? Config()->GetRefillConfigOfCurrency(currency) : nullptr;
    return row ? row->RefillCurrencyMax : -1;
}

}  // namespace Tavrick::Currency
