/*
 * Pays a VIP player a currency bonus when more than the configured hours have passed since the
 * stored date. `CheckStatus` does all the work; it runs once at load and again on each event that
 * reports the player as VIP, and no timer calls it in between.
 */
#include "economy/bonus/VipHourlyBonus.h"

#include "economy/bonus/VipManager.h"
#include "economy/timing/LocalDates.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"

namespace Tavrick::Bonus {

using Economy::LocalDates;

void VipHourlyBonus::Load() {
    Engine::Debug::Log("VipHourlyBonus: Load", this);
    LoadServiceConfig();
    if (VipManager* vip = _vipManager.Get()) {
        Engine::Ref<VipHourlyBonus> self = this;
        _statusSubscription = vip->VipStatusChangedEvent.Subscribe([self](bool isVip) {
            if (auto* me = self.Get(); me && isVip) me->CheckStatus();
        });
    }
    // Loaded before `CheckStatus`, which would otherwise take the empty default date for a first
    // start.
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->RegisterAndLoad(Config()->UniqueSaveID, _saveVO);
    CheckStatus();
    ServiceLoadingComplete();
}

void VipHourlyBonus::OnDestroy() {
    _statusSubscription.Reset();
    ServiceWithConfigOf<VipHourlyBonusConfig>::OnDestroy();
}

void VipHourlyBonus::CheckStatus() {
    const Engine::DateTime now = LocalDates::Now();
    // A first start counts from now.
    if (_saveVO->LastGetDate.empty()) _saveVO->LastGetDate = LocalDates::ToText(now);
    VipManager* vip = _vipManager.Get();
    if (!vip || !vip->IsUserVip()) return;
    bool rewritten = false;
    // A stored date that cannot be read counts as the earliest date, so the bonus is due at once.
    const Engine::DateTime last =
        LocalDates::ReadStored(_saveVO->LastGetDate, &rewritten).value_or(Engine::DateTime::MinValue());
    if (rewritten)
        if (Saves::ISaveService* saves = _saveManager.Get()) saves->Save(false);
    // At exactly the interval nothing is paid yet; the time must be past it.
    if (now <= LocalDates::AddClamped(last, LocalDates::Hours(Config()->BonusEveryHours))) return;
    if (!Config()->CurrencyBonus) {
        Engine::Debug::LogWarning("VipHourlyBonus: no bonus currency is configured; nothing is granted", this);
        return;
    }
    if (Currency::ICurrencyManager* wallet = _currencyManager.Get())
        wallet->AddCurrency(Config()->CurrencyBonus, Config()->CurrencyBonusValue, REASON::Vip, "vip_bonus",
                            PLACE::Loading);
    // Stores the present time, not the old date plus the interval: after 20 hours with an interval
    // of 6, one bonus is paid and a full wait begins.
    _saveVO->LastGetDate = LocalDates::ToText(now);
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->Save(false);
}

}  // namespace Tavrick::Bonus
