/*
 * Keeps the number on screen apart from the wallet's balance, so that it can wait for an
 * animation. CreateWaiting queues a record whose callbacks lead back here: a start counts the
 * number up, an arrival plays the effects, a cancel drops the record. Whether _waitingDictionary
 * is empty decides if wallet changes are shown at once and if a count ends on the real balance.
 */
#include "economy/currency/counters/CurrencyCounter.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Currency {

void CurrencyCounter::Awake() {
    ServiceLocator::ResolveServicesInComponent(this);
    if (auto* wallet = _currencyManager.Get()) {
        Engine::Ref<CurrencyCounter> self = this;
        _balanceChangedSubscription = wallet->BalanceChanged().Subscribe([self](auto currency, int balance) {
            if (auto* me = self.Get()) me->OnBalanceChanged(currency, balance);
        });
    }
    ShowBalance();
    _waitingDictionary.clear();
}

void CurrencyCounter::OnEnable() {
    // Binding follows the enabled state, while the balance subscription made in Awake lasts until
    // OnDestroy, so a disabled counter still follows the wallet.
    if (auto* wallet = _currencyManager.Get()) wallet->BindCounter(this);
}

void CurrencyCounter::OnDisable() {
    if (auto* wallet = _currencyManager.Get()) wallet->UnBindCounter(this);
}

void CurrencyCounter::OnDestroy() {
    _balanceChangedSubscription.Reset();
    _countTween.Kill();
}

void CurrencyCounter::UpdateCurrencyText(int amount) {
    _currentAmount = amount;
    if (auto* text = currencyCountText.Get()) text->SetText(std::to_string(amount));
}

void CurrencyCounter::ShowBalance() {
    // A count still running would overwrite the balance at its next step.
    _countTween.Kill();
    if (auto* wallet = _currencyManager.Get()) UpdateCurrencyText(wallet->GetCurrency(currentCurrency));
}

void CurrencyCounter::OnBalanceChanged(ICurrencyManager::OptionalCurrency currency, int) {
    if (!currency || *currency != currentCurrency || !_waitingDictionary.empty()) return;
    ShowBalance();
}

std::string CurrencyCounter::Sample(std::string_view format) const {
    std::string text(format);
    // The format must contain "{0}": without it find gives npos and replace throws.
    text.replace(text.find("{0}"), 3, EnumToString(currentCurrency));
    return text;
}

std::shared_ptr<CurrencyCounterWaitingData> CurrencyCounter::CreateWaiting(const std::string& waitReason,
                                                                           bool animate) {
    Engine::Ref<CurrencyCounter> self = this;
    // Stays empty when animate is false, so the record has no arrival action to run.
    CurrencyCounterWaitingData::Action arrived;
    if (animate)
        arrived = [self] {
            if (auto* me = self.Get()) me->OnStepArrived();
        };
    auto data = std::make_shared<CurrencyCounterWaitingData>(
        [self](CurrencyCounterWaitingData& d) {
            if (auto* me = self.Get()) me->OnStartTrigger(d);
        },
        std::move(arrived),
        [self](CurrencyCounterWaitingData& d) {
            if (auto* me = self.Get()) me->OnCancel(d);
        },
        static_cast<int>(_waitingDictionary.size()), waitReason);
    _waitingDictionary.push_back(data);
    Engine::Debug::Log(Sample(LOG_START_SAMPLE) + waitReason, this);
    return data;
}

bool CurrencyCounter::RemovePending(const CurrencyCounterWaitingData& data) {
    // Matched by address, because the callbacks receive the record itself and two records may
    // carry the same reason.
    auto it = std::find_if(_waitingDictionary.begin(), _waitingDictionary.end(),
                           [&data](const auto& pending) { return pending.get() == &data; });
    if (it == _waitingDictionary.end()) return false;
    _waitingDictionary.erase(it);
    return true;
}

void CurrencyCounter::OnStartTrigger(CurrencyCounterWaitingData& data) {
    // Removed first, so that the empty check below sees only the other records. Say 100 is shown,
    // the wallet holds 130, and records of 10 and 20 are pending: the first start counts to 110.
    // If the second starts when 104 is shown, it is the last one and counts from 104 to the
    // wallet's 130, not to 124.
    RemovePending(data);
    int end = _currentAmount + data.Amount;
    if (_waitingDictionary.empty())
        if (auto* wallet = _currencyManager.Get()) end = wallet->GetCurrency(currentCurrency);
    // Overlapping flights: the running count stops where it is and the new one goes on from the
    // number shown, so the last one to start lands on the balance.
    _countTween.Kill();
    Engine::Ref<CurrencyCounter> self = this;
    _countTween = Engine::Tweens::Int(_currentAmount, end, data.Time, [self](int value) {
                      if (auto* me = self.Get()) me->UpdateCurrencyText(value);
                  }).SetTarget(this);
    Engine::Debug::Log(Sample(LOG_END_SAMPLE) + data.Reason(), this);
}

void CurrencyCounter::OnStepArrived() {
    if (auto* anim = animator.Get()) anim->SetTrigger("Claim");
    Engine::Prefab* particle = particleTemplate.Get();
    // Without a particle template an arrival plays only the animation.
    if (!particle) return;
    Engine::GameObject* burst = Engine::Instantiate(*particle, particleContainer.Get());
    if (!burst) return;
    // Makes the burst show even when its template is kept inactive.
    burst->SetActive(true);
    Engine::Destroy(burst, PARTICLE_LIFETIME);
}

void CurrencyCounter::OnCancel(CurrencyCounterWaitingData& data) {
    RemovePending(data);
    // While other records are pending the number stays as it is. Cancelling the last one jumps to
    // the balance without counting, and ends any count that an earlier start left running.
    if (_waitingDictionary.empty()) ShowBalance();
}

}  // namespace Tavrick::Currency
