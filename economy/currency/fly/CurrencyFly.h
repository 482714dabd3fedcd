#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "framework/config/Constants.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/RewardData.h"
#include "framework/services/InjectService.h"

namespace Engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace Engine
namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick::Currency {

/// Shows a currency reward as a swarm of icons: they burst out of where the reward was earned,
/// gather around a centre at double size, wait, and fly to the currency's display, after which
/// the sum "+<count>" shows. Bound in the locator under its own class while enabled.
class CurrencyFly : public Engine::Behaviour, public Injectable {
public:
    static constexpr int MAX_REWARD_ICONS = 32;

    struct CurrencyFlyEndPoint {
        CURRENCY Currency = CURRENCY::Coins;
        Engine::Ref<Engine::Transform> EndPoint;
    };

    /// The shape of one reward flight.
    struct RewardFlight {
        int icons;        // 1 .. 32
        float phase;      // T: gathering, waiting and flying away each last about this long
        float iconDelay;  // d: between two icons leaving
        float maxOffset;  // half-width of the gathering cloud
    };
    /// A reward of `count` over `flyTime` seconds, with the main camera's orthographic size.
    static RewardFlight PlanRewardFlight(int count, float flyTime, float orthographicSize);

    /// Starts the reward flight; its steps up to the first icon's request run during the call.
    /// `targetPosition` is the gathering centre.
    void FlyReward(const CurrencyReward& reward, Engine::Vector3 startPosition, Engine::Vector3 startScale,
                   Engine::Vector3 targetPosition, float flyTime);
    /// Makes `count` icons of the currency jump from one point to another; `onFlyComplete` runs
    /// once per icon.
    void FlyCurrency(CURRENCY currency, int count, Engine::Vector3 startPosition, Engine::Vector3 targetPosition,
                     float flyTime, std::function<void()> onFlyComplete);
    /// The same with the icon at "Currency/" + `currencyType`.
    void FlyCurrency(const std::string& currencyType, int count, Engine::Vector3 startPosition,
                     Engine::Vector3 targetPosition, float flyTime, std::function<void()> onFlyComplete);

    Engine::Event<>& RewardFlyStartEvent() { return _rewardFlyStartEvent; }
    Engine::Event<>& RewardFlyAwayEvent() { return _rewardFlyAwayEvent; }
    Engine::Event<>& RewardFlyEndEvent() { return _rewardFlyEndEvent; }

    Engine::Ref<Engine::Prefab> _currencyFlyPrefab;
    Engine::Ref<Engine::Transform> _currencyFlyContainer;
    Engine::Ref<Engine::Transform> _rewardFlyEndPoint;
    std::vector<CurrencyFlyEndPoint> _customRewardFlyEndPoints;
    Engine::Ref<Engine::GameObject> _rewardSum;
    Engine::Ref<Engine::Transform> _rewardSumIconContainer;
    Engine::Ref<UI::UniversalText> _rewardSumCountText;

protected:
    void OnEnable() override;
    void Start() override;

private:
    Engine::Task<void> FlyRewardCoroutine(CurrencyReward reward, Engine::Vector3 startPosition,
                                          Engine::Vector3 startScale, Engine::Vector3 targetPosition, float flyTime);
    Engine::Task<void> FlyCurrencyCoroutine(std::string address, int count, Engine::Vector3 startPosition,
                                            Engine::Vector3 targetPosition, float flyTime,
                                            std::function<void()> onFlyComplete);
    /// A holder for one icon at `position` under the container.
    Engine::GameObject* CreateHolder(Engine::Vector3 position);
    Engine::Vector3 RewardEndPoint(std::optional<CURRENCY> currency) const;
    std::string SmallIconAddress(std::optional<CURRENCY> currency) const;

    InjectService<ICurrencyManager> _currencyManager{this};
    Engine::Event<> _rewardFlyStartEvent;
    Engine::Event<> _rewardFlyAwayEvent;
    Engine::Event<> _rewardFlyEndEvent;
};

}  // namespace Tavrick::Currency
