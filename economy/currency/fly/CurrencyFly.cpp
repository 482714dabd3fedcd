/*
 * Animates currency icons with one coroutine per flight: each icon is loaded into a holder object
 * of its own, and a tween moves the holder and cleans both up at the end. The reward flight
 * launches its icons one after another, timed by PlanRewardFlight, and then shows the sum. Loading
 * suspends the coroutine, so a holder is kept as a Ref and looked up again after the wait. The
 * wallet is asked only for icon addresses; no balance changes here.
 */
#include "economy/currency/fly/CurrencyFly.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/ServiceLocator.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Currency {

// Clamping to at least one icon keeps the delay from being divided by zero. All delays together
// take half a phase, whatever the number of icons, and the cloud's width grows with the root of
// that number. A count of 4 over 3 seconds at size 7 gives 4 icons, a phase of 1 s, a delay of
// 0.125 s and an offset of 1.
CurrencyFly::RewardFlight CurrencyFly::PlanRewardFlight(int count, float flyTime, float orthographicSize) {
    RewardFlight flight{};
    flight.icons = std::clamp(count, 1, MAX_REWARD_ICONS);
    flight.phase = flyTime / 3.0f;
    flight.iconDelay = flight.phase * 0.5f / static_cast<float>(flight.icons);
    flight.maxOffset = std::sqrt(static_cast<float>(flight.icons)) * 0.5f * (orthographicSize / 7.0f);
    return flight;
}

void CurrencyFly::OnEnable() { ServiceLocator::Bind<CurrencyFly>(this); }

void CurrencyFly::Start() {
    ServiceLocator::ResolveServicesInComponent(this);
    // Stays hidden until the first reward flight ends and shows it.
    if (auto* sum = _rewardSum.Get()) sum->SetActive(false);
}

void CurrencyFly::FlyReward(const CurrencyReward& reward, Engine::Vector3 startPosition, Engine::Vector3 startScale,
                            Engine::Vector3 targetPosition, float flyTime) {
    // The coroutine takes its arguments by value, because it goes on after this call has returned
    // and the caller's reward may be gone.
    StartCoroutine(FlyRewardCoroutine(reward, startPosition, startScale, targetPosition, flyTime), "FlyRewardCoroutine");
}

void CurrencyFly::FlyCurrency(CURRENCY currency, int count, Engine::Vector3 startPosition,
                              Engine::Vector3 targetPosition, float flyTime, std::function<void()> onFlyComplete) {
    StartCoroutine(FlyCurrencyCoroutine(SmallIconAddress(currency), count, startPosition, targetPosition, flyTime,
                                        std::move(onFlyComplete)),
                   "FlyCurrencyCoroutine");
}

void CurrencyFly::FlyCurrency(const std::string& currencyType, int count, Engine::Vector3 startPosition,
                              Engine::Vector3 targetPosition, float flyTime, std::function<void()> onFlyComplete) {
    StartCoroutine(FlyCurrencyCoroutine("Currency/" + currencyType, count, startPosition, targetPosition, flyTime,
                                        std::move(onFlyComplete)),
                   "FlyCurrencyCoroutine");
}

std::string CurrencyFly::SmallIconAddress(std::optional<CURRENCY> currency) const {
    ICurrencyManager* wallet = _currencyManager.Get();
    return wallet ? wallet->GetCurrencyIconAddress(currency, false) : std::string();
}

Engine::Vector3 CurrencyFly::RewardEndPoint(std::optional<CURRENCY> currency) const {
    Engine::Transform* end = _rewardFlyEndPoint.Get();
    // Nothing stops the loop at a match, so the last entry for a currency wins; entries without a
    // point leave the choice as it was.
    for (const CurrencyFlyEndPoint& custom : _customRewardFlyEndPoints)
        if (currency && custom.Currency == *currency && custom.EndPoint) end = custom.EndPoint.Get();
    return end ? end->position() : Engine::Vector3{};
}

Engine::GameObject* CurrencyFly::CreateHolder(Engine::Vector3 position) {
    Engine::Transform* container = _currencyFlyContainer.Get();
    Engine::GameObject* holder = nullptr;
    if (Engine::Prefab* prefab = _currencyFlyPrefab.Get())
        holder = Engine::Instantiate(*prefab, position, Engine::Quaternion::identity(), container);
    else
        holder = Engine::GameObject::Create("CurrencyFlyHolder", container);
    holder->transform()->SetPosition(position);
    return holder;
}

Engine::Task<void> CurrencyFly::FlyRewardCoroutine(CurrencyReward reward, Engine::Vector3 startPosition,
                                                   Engine::Vector3 startScale, Engine::Vector3 targetPosition,
                                                   float flyTime) {
    Engine::Camera* camera = Engine::Camera::main();
    // Without a main camera there is no view to size the cloud by: the icons gather on the centre.
    const RewardFlight flight = PlanRewardFlight(reward.count, flyTime, camera ? camera->orthographicSize : 0.0f);
    const float T = flight.phase, d = flight.iconDelay;
    const std::optional<CURRENCY> currency = reward.CurrencyType();
    const std::string address = SmallIconAddress(currency);
    // Raised before the first wait, so listeners must subscribe before FlyReward is called to hear
    // it.
    _rewardFlyStartEvent.Invoke();

    for (int i = 0; i < flight.icons; ++i) {
        Engine::Ref<Engine::GameObject> holder = CreateHolder(startPosition);
        holder->transform()->SetLocalScale(startScale);
        auto handle = Engine::Addressables::InstantiateAsync(address, holder->transform(), false);
        Engine::GameObject* icon = co_await handle;
        if (icon) icon->transform()->SetLocalPosition({0, 0, 0});
        else Engine::Debug::LogError("FlyRewardCoroutine : currencyAddress load failed : address = " + address, this);

        const float ox = Engine::Random::Range(-flight.maxOffset, flight.maxOffset);
        const float oy = Engine::Random::Range(-flight.maxOffset, flight.maxOffset);
        if (Engine::GameObject* h = holder.Get()) {
            Engine::Transform* t = h->transform();
            const Engine::Vector3 gather{targetPosition.x + ox, targetPosition.y + oy, targetPosition.z};
            // The three legs last T - d, T + d and T - d, together flyTime - d: 2.875 s for a
            // phase of 1 s and a delay of 0.125 s. The end point is read now, so a display that
            // moves later is not followed.
            Engine::Tweens::NewSequence()
                .Append(Engine::Tweens::Move(t, gather, T - d).SetEase(Engine::Ease::OutSine))
                .Join(Engine::Tweens::Scale(t, t->localScale() * 2.0f, T - d))
                .AppendInterval(T + d)
                .Append(Engine::Tweens::Move(t, RewardEndPoint(currency), T - d).SetEase(Engine::Ease::InSine))
                .Join(Engine::Tweens::Scale(t, startScale, T - d))
                .AppendCallback([holder, handle] {
                    // The icon's instantiation ends with its holder.
                    if (handle.IsValid()) Engine::Addressables::Release(handle);
                    if (Engine::GameObject* done = holder.Get()) Engine::Destroy(done);
                })
                .SetTarget(h);
        } else if (handle.IsValid()) {
            // The holder was destroyed while the icon loaded; no tween will release the handle, so
            // it is done here.
            Engine::Addressables::Release(handle);
        }
        co_await Engine::WaitForSecondsRealtime(d);
    }
    // Comes one delay after the last launch, not when the icons leave for the end point.
    _rewardFlyAwayEvent.Invoke();
    // The last icon needs flyTime - d from its launch and one d has passed already, so the sum
    // appears about d after it lands.
    co_await Engine::WaitForSecondsRealtime(flyTime - d);

    if (Engine::Transform* iconParent = _rewardSumIconContainer.Get()) {
        // Backwards, so that a child leaving the list does not shift those still to be visited.
        for (int c = iconParent->childCount() - 1; c >= 0; --c)
            Engine::Addressables::ReleaseInstance(iconParent->GetChild(c)->gameObject());
        auto handle = Engine::Addressables::InstantiateAsync(address, iconParent, false);
        Engine::GameObject* icon = co_await handle;
        if (!icon && handle.IsValid()) Engine::Addressables::Release(handle);  // nothing to show or keep
        if (auto* rect = icon ? dynamic_cast<Engine::RectTransform*>(icon->transform()) : nullptr)
            rect->SetAnchoredPosition({0, 0});
    }
    // Shows the full reward, not the number of icons: a count of 500 sends 32 icons and shows
    // "+500".
    if (auto* text = _rewardSumCountText.Get()) text->SetText("+" + std::to_string(reward.count));
    if (auto* sum = _rewardSum.Get()) sum->SetActive(true);
    _rewardFlyEndEvent.Invoke();
}

Engine::Task<void> CurrencyFly::FlyCurrencyCoroutine(std::string address, int count, Engine::Vector3 startPosition,
                                                     Engine::Vector3 targetPosition, float flyTime,
                                                     std::function<void()> onFlyComplete) {
    // A count of 0 or less makes no icon and never calls onFlyComplete.
    for (int i = 0; i < count; ++i) {
        Engine::Ref<Engine::GameObject> holder = CreateHolder(startPosition);
        auto handle = Engine::Addressables::InstantiateAsync(address, startPosition, Engine::Quaternion::identity(),
                                                             holder->transform());
        Engine::GameObject* icon = co_await handle;
        // After a failed load the empty holder still jumps, so its onFlyComplete still runs.
        if (icon) icon->transform()->SetLocalPosition({0, 0, 0});
        Engine::GameObject* h = holder.Get();
        if (!h) {
            if (handle.IsValid()) Engine::Addressables::Release(handle);
            continue;
        }
        // The delay grows by 0.1 s per icon and counts from the end of that icon's own load: the
        // third one jumps 0.2 s after it was ready.
        Engine::Tweens::Jump(h->transform(), targetPosition, Engine::Random::Range(1.0f, 2.0f), 1, flyTime)
            .SetDelay(0.1f * static_cast<float>(i))
            .OnComplete([holder, handle, onFlyComplete] {
                if (onFlyComplete) onFlyComplete();
                if (handle.IsValid()) Engine::Addressables::Release(handle);
                if (Engine::GameObject* done = holder.Get()) Engine::Destroy(done);
            });
    }
}

}  // namespace Tavrick::Currency
