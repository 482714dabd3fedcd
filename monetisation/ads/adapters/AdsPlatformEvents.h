#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "monetisation/ads/adapters/IAdsPlatform.h"

namespace Tavrick::Ads {

/// The twelve notifications of an adapter, named so a queue can hold which one is due.
enum class AdsPlatformNotice : unsigned char {
    RectChanged,
    RewardReady,
    RewardStarted,
    RewardCompleted,
    RewardErrorShowed,
    RewardCanceled,
    InterstitialReady,
    InterstitialShowed,
    InterstitialClosed,
    AppOpenReady,
    AppOpenShowed,
    AppOpenClosed,
};

/// An adapter component with the contract's twelve events; subclasses implement the operations.
class AdsPlatformEvents : public Engine::Behaviour, public IAdsPlatform {
public:
    Engine::Event<>& RectChanged() override { return _rectChanged; }
    Engine::Event<>& RewardReady() override { return _rewardReady; }
    Engine::Event<>& RewardStarted() override { return _rewardStarted; }
    Engine::Event<>& RewardCompleted() override { return _rewardCompleted; }
    Engine::Event<>& RewardErrorShowed() override { return _rewardErrorShowed; }
    Engine::Event<>& RewardCanceled() override { return _rewardCanceled; }
    Engine::Event<>& InterstitialReady() override { return _interstitialReady; }
    Engine::Event<>& InterstitialShowed() override { return _interstitialShowed; }
    Engine::Event<>& InterstitialClosed() override { return _interstitialClosed; }
    Engine::Event<>& AppOpenReady() override { return _appOpenReady; }
    Engine::Event<>& AppOpenShowed() override { return _appOpenShowed; }
    Engine::Event<>& AppOpenClosed() override { return _appOpenClosed; }

    /// The event a notice stands for.
    Engine::Event<>& EventOf(AdsPlatformNotice notice);

private:
    Engine::Event<> _rectChanged, _rewardReady, _rewardStarted, _rewardCompleted, _rewardErrorShowed,
        _rewardCanceled, _interstitialReady, _interstitialShowed, _interstitialClosed, _appOpenReady,
        _appOpenShowed, _appOpenClosed;
};

}  // namespace Tavrick::Ads
