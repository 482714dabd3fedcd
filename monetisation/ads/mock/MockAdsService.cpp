/*
 * Plays interstitial and rewarded requests on a MockAdsUI copy instead of a network. Both show
 * methods refuse while _isAdsShowed is set; otherwise they build the copy, set the flag and pass
 * callbacks that raise the service's events before running the caller's action. The callbacks that
 * end an ad also clear the flag, so the next request is accepted only after the current one ended.
 */
#include "monetisation/ads/mock/MockAdsService.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "monetisation/ads/mock/MockAdsUI.h"

namespace Tavrick::Ads::Mock {

namespace {
void Run(const IAdsManager::Action& action) {
    if (action) action();
}
}  // namespace

void MockAdsService::Load() {
    Service::Load();
    Engine::Debug::Log("MockAdsService: Loaded");
}

MockAdsUI* MockAdsService::CreateMock() {
    if (!_mockAdsUIPrefab) _mockAdsUIPrefab = Engine::Resources::Load<Engine::Prefab>(kMockAdsUIPath);
    auto* prefab = _mockAdsUIPrefab.Get();
    if (!prefab) {
        Engine::Debug::LogError("MockAdsService: no MockAdsUI template");
        return nullptr;
    }
    // Under the service's object, so the mock outlives scene loads as the service does.
    Engine::GameObject* copy = Engine::Instantiate(*prefab, transform());
    copy->SetActive(true);
    auto* mock = copy->GetComponent<MockAdsUI>();
    if (!mock) {
        Engine::Debug::LogError("MockAdsService: the template carries no MockAdsUI");
        // Without this the unusable copy would stay under the service; the null result then sends
        // the caller down its failure path.
        Engine::Destroy(copy);
    }
    return mock;
}

void MockAdsService::ShowInterstitial(PLACE adsPlaceName, Action onShowed, Action onClosed) {
    if (_isAdsShowed) {
        Run(onClosed);
        return;
    }
    MockAdsUI* mock = CreateMock();
    if (!mock) {
        Run(onClosed);
        return;
    }
    _isAdsShowed = true;
    Engine::Ref<MockAdsService> self = this;
    // No failure action is given, so MockAdsUI falls back to the close action if the copy is
    // destroyed early, and _isAdsShowed is still cleared.
    mock->StartShow(
        "Interstitial ads, place:" + EnumToString(adsPlaceName), nullptr,
        [self, onShowed = std::move(onShowed)] {
            if (auto* me = self.Get()) me->_interstitialShowed.Invoke();
            Run(onShowed);
        },
        [self, onClosed = std::move(onClosed)] {
            if (auto* me = self.Get()) {
                // Cleared before the event and the caller's action, so either of them can open the
                // next ad at once.
                me->_isAdsShowed = false;
                me->_interstitialClosed.Invoke();
            }
            Run(onClosed);
        });
}

void MockAdsService::ShowRewarded(PLACE adsPlaceName, const std::string& customReward, Action onSuccess,
                                  Action onFailure) {
    if (_isAdsShowed) {
        // A refusal raises the error event inside this call, then runs onFailure; RewardStarted is
        // not raised for it.
        _rewardErrorShowed.Invoke(adsPlaceName);
        Run(onFailure);
        return;
    }
    MockAdsUI* mock = CreateMock();
    if (!mock) {
        _rewardErrorShowed.Invoke(adsPlaceName);
        Run(onFailure);
        return;
    }
    _isAdsShowed = true;
    mock->simulateFailure = _simulateFailureAds;
    Engine::Ref<MockAdsService> self = this;
    mock->StartShow(
        "Rewards ads, place:" + EnumToString(adsPlaceName),
        [self, adsPlaceName, onFailure = std::move(onFailure)] {
            // The service may be gone when the ad ends; the event is then skipped, but the
            // caller's action still runs.
            if (auto* me = self.Get()) {
                me->_isAdsShowed = false;
                me->_rewardErrorShowed.Invoke(adsPlaceName);
            }
            Run(onFailure);
        },
        [self, adsPlaceName] {
            if (auto* me = self.Get()) me->_rewardStarted.Invoke(adsPlaceName);
        },
        [self, adsPlaceName, customReward, onSuccess = std::move(onSuccess)] {
            if (auto* me = self.Get()) {
                me->_isAdsShowed = false;
                me->_rewardCompleted.Invoke(adsPlaceName, customReward);
            }
            Run(onSuccess);
        });
}

}  // namespace Tavrick::Ads::Mock
