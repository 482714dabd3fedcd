/*
 * Shows rewarded and interstitial ads for the placements listed in _adsSettings and answers the
 * caller with a success flag. ShowAds picks the row, stops a show still running and starts
 * ShowRoutine, which asks the service and then polls _rewardAdState or _interstitialShowing frame
 * by frame. Those two fields are the meeting point: the event handlers subscribed in OnEnable and
 * the service's own actions write them, and the routine reads them. Awake has to run before
 * OnEnable and Start, since both use the service it looks up.
 */
#include "framework/ads/AdsWrapper.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "framework/contracts/IAdsManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::Wrappers {

void AdsWrapper::Awake() {
    // Keeps the scene's setting, because ShowAds switches _activateOnPause off during a show and
    // later restores it from this copy.
    _adsOnPause = _activateOnPause;
    _adsManager = ServiceLocator::Get<Ads::IAdsManager>();
}

void AdsWrapper::OnEnable() {
    auto* ads = _adsManager.Get();
    if (!ads) return;
    // Enabling again must not leave two handlers per event.
    _subscriptions.Clear();
    _subscriptions += ads->InterstitialClosed().Subscribe([this] {
        _interstitialShowing = false;
        _interstitialClosed = true;
        Engine::Debug::Log("AdsWrapper: interstial ads closed!");
    });
    _subscriptions +=
        ads->InterstitialReady().Subscribe([] { Engine::Debug::Log("AdsWrapper: interstial ads ready!"); });
    _subscriptions +=
        ads->InterstitialShowed().Subscribe([] { Engine::Debug::Log("AdsWrapper: interstial ads showed!"); });
    _subscriptions +=
        ads->RewardCompleted().Subscribe([this](PLACE p, const std::string&) { OnRewardCompleted(p); });
    _subscriptions += ads->RewardCanceled().Subscribe([this](PLACE p) { OnRewardCanceled(p); });
    _subscriptions += ads->RewardStarted().Subscribe([this](PLACE p) { OnRewardStarted(p); });
    _subscriptions +=
        ads->RewardReady().Subscribe([] { Engine::Debug::Log("AdsWrapper: Reward ads ready "); });
    // Without it a display error would leave the show waiting and its caller unanswered.
    _subscriptions += ads->RewardErrorShowed().Subscribe([this](PLACE p) { OnRewardError(p); });
}

void AdsWrapper::OnRewardStarted(PLACE place) {
    Engine::Debug::Log("AdsWrapper: Reward ads started " + EnumToString(place));
}

void AdsWrapper::OnRewardCompleted(PLACE place) {
    Engine::Debug::Log("AdsWrapper: Reward ads complete " + EnumToString(place));
    _rewardAdState = AdsShowState::Complete;
}

void AdsWrapper::OnRewardCanceled(PLACE place) {
    Engine::Debug::Log("AdsWrapper: Reward ads canceled " + EnumToString(place));
    _rewardAdState = AdsShowState::Canceled;
}

void AdsWrapper::OnRewardError(PLACE place) {
    Engine::Debug::Log("AdsWrapper: Reward ads error " + EnumToString(place));
    _rewardAdState = AdsShowState::Error;
}

void AdsWrapper::Start() {
    if (_activateBanner && _adsManager) StartCoroutine(ShowBannerWhenReady(), "ShowBannerWhenReady");
}

// Asks once per frame until the banner is ready, then shows it and ends. The service is fetched
// anew in each pass, so the loop also ends if it goes away.
Engine::Task<void> AdsWrapper::ShowBannerWhenReady() {
    for (;;) {
        auto* ads = _adsManager.Get();
        if (!ads) co_return;
        if (ads->IsBannerReady(_bannerPlace)) {
            ads->ShowBanner(_bannerPlace);
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void AdsWrapper::OnApplicationPause(bool paused) {
    // Acts on the return only, and not while a show is under way, so that coming back from a
    // full-screen ad does not bring up another.
    if (paused || !_activateOnPause || _rewardAdState != AdsShowState::Empty || _interstitialShowing) return;
    auto* ads = _adsManager.Get();
    if (!ads || !ads->IsAnyInterstitialReady(_onPausePlace, false)) return;
    Engine::Debug::Log("AdsWrapper: OnRestore Interstitial place: " + EnumToString(_onPausePlace));
    ads->ShowInterstitial(_onPausePlace, nullptr, nullptr);
}

// The first matching row wins, so a second row for the same placement has no effect. The pointer
// is valid only until _adsSettings grows.
const AdsData* AdsWrapper::FindSetting(PLACE place) const {
    for (const AdsData& row : _adsSettings)
        if (row.place == place) return &row;
    return nullptr;
}

bool AdsWrapper::IsAdsReadyToShow(PLACE place) {
    auto* ads = _adsManager.Get();
    const AdsData* row = FindSetting(place);
    if (!ads || !row) return false;
    if (row->adsType == AdsType::Reward) return ads->IsAnyRewardedReady(place);
    if (row->adsType == AdsType::Interstitial)
        return ads->IsAnyInterstitialReady(place, row->increaseCounter);
    return false;
}

void AdsWrapper::ShowAds(PLACE place, Callback callback) {
    try {
        _activateOnPause = false;
        const AdsData* found = FindSetting(place);
        auto* ads = _adsManager.Get();
        if (found) {
            // A copy: an answer below may add rows.
            const AdsData row = *found;
            // Recorded before the service check, so a show that fails for lack of a service or a
            // ready ad still moves it; a placement without a row does not.
            _lastAdsPlace = row.place;
            Engine::Debug::Log("AdsWrapper: showads place-" + EnumToString(place));
            if (!ads) {
                Engine::Debug::Log("AdsWrapper: showads place-" + EnumToString(place) + " failed");
                _activateOnPause = _adsOnPause;
                Answer(callback, place, false);
                return;
            }
            StopRunningShow();
            bool ready = row.adsType == AdsType::Interstitial
                             ? ads->IsAnyInterstitialReady(place, row.increaseCounter)
                             : ads->IsAnyRewardedReady(place);
            if (ready) {
                if (row.adsType == AdsType::Interstitial) _interstitialShowing = true;
                _runningCallback = callback;
                _runningPlace = place;
                // ShowRoutine copies this number as its own, so it has to rise before the start.
                // If show 4 is stopped and 5 begins, a late action of 4 compares 4 with 5 and does
                // nothing.
                ++_showId;
                _delayRoutine = StartCoroutine(ShowRoutine(row, std::move(callback)), "ShowRoutine");
                return;
            }
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("AdsWrapper error: ") + e.what());
    }
    Engine::Debug::Log("AdsWrapper: showads failed, no AdsData found");
    // Answered with the placement asked for: callers ignore answers for other placements.
    Answer(callback, place, false);
    _activateOnPause = _adsOnPause;
}

void AdsWrapper::StopRunningShow() {
    if (!_delayRoutine.IsRunning()) return;
    _delayRoutine.Stop();
    _delayRoutine = {};
    // The callback is moved out and the show's state cleared before the answer, because the caller
    // may ask for the next show from inside it.
    Callback stopped = std::move(_runningCallback);
    _runningCallback = nullptr;
    _interstitialShowing = false;
    _rewardAdState = AdsShowState::Empty;
    Answer(stopped, _runningPlace, false);
}

// Started is not an ending, so the wait in ShowRoutine goes on. The service's actions test this
// before writing: after a Canceled event a later failure action leaves Canceled in place.
bool AdsWrapper::RewardEnded() const {
    return _rewardAdState == AdsShowState::Canceled || _rewardAdState == AdsShowState::Complete ||
           _rewardAdState == AdsShowState::Closed || _rewardAdState == AdsShowState::Error;
}

Engine::Task<void> AdsWrapper::ShowRoutine(AdsData data, Callback callback) {
    if (data.StartAdsDelay > 0) co_await Engine::WaitForSeconds(data.StartAdsDelay);
    bool result = true;
    // Looked up after the delay, as the service may have gone in the meantime; the show then ends
    // with false.
    auto* ads = _adsManager.Get();
    Engine::Ref<AdsWrapper> self = this;
    // Actions of a show that a later one stopped must not end the later one.
    const uint64_t showId = _showId;
    auto current = [self, showId]() -> AdsWrapper* {
        auto* me = self.Get();
        return me && me->_showId == showId ? me : nullptr;
    };
    if (ads && data.adsType == AdsType::Reward) {
        // Must precede the request: the service may answer inside the call, and setting Started
        // afterwards would wipe that ending and keep the loop waiting.
        _rewardAdState = AdsShowState::Started;
        // The service's own answers end the wait where it raises no event (a refusal).
        ads->ShowRewardedPaidByCaller(
            data.place,
            [current] {
                if (auto* me = current(); me && !me->RewardEnded())
                    me->_rewardAdState = AdsShowState::Complete;
            },
            [current] {
                if (auto* me = current(); me && !me->RewardEnded()) me->_rewardAdState = AdsShowState::Error;
            });
        while (!RewardEnded()) co_await Engine::NextFrame();
        result = _rewardAdState == AdsShowState::Complete || _rewardAdState == AdsShowState::Closed;
    } else if (ads) {
        // Cleared so that an earlier ad's close cannot count for this one. The closed event sets
        // it; a refusal only clears _interstitialShowing, so the result stays false.
        _interstitialClosed = false;
        _interstitialShowing = true;
        ads->ShowInterstitial(data.place, nullptr, [current] {
            if (auto* me = current()) me->_interstitialShowing = false;
        });
        // The answer waits for the close (or the service's refusal).
        while (_interstitialShowing) co_await Engine::NextFrame();
        result = _interstitialClosed;
    } else {
        result = false;
    }
    if (data.CallbackDelay > 0) co_await Engine::WaitForSeconds(data.CallbackDelay);
    Engine::Debug::Log("AdsWrapper: showads place-" + EnumToString(data.place) + " success");
    _runningCallback = nullptr;
    // Let go before the answer: a ShowAds made from the callback then finds no running show, and
    // this caller is not answered a second time with false.
    _delayRoutine = {};
    Answer(callback, data.place, result);
    _interstitialShowing = false;
    _rewardAdState = AdsShowState::Empty;
    // The pause interstitial stays off for three more frames, which covers a resume notice that
    // arrives just after the ad has ended.
    for (int i = 0; i < 3; ++i) co_await Engine::NextFrame();
    _activateOnPause = _adsOnPause;
}

// A std::exception from the caller is logged and swallowed, so ShowRoutine still reaches the lines
// that reset its state.
void AdsWrapper::Answer(const Callback& callback, PLACE place, bool result) {
    if (!callback) return;
    try {
        callback(place, result);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e.what());
    }
}

std::vector<Currency::CurrencyReward> AdsWrapper::GetAdsRewards(PLACE place) {
    auto* ads = _adsManager.Get();
    return ads ? ads->GetAdsPlaceRewardCurrency(place) : std::vector<Currency::CurrencyReward>{};
}

int AdsWrapper::GetAdsReward(PLACE place) {
    auto* ads = _adsManager.Get();
    return ads ? ads->GetAdsPlaceRewardInt(place) : 0;
}

void AdsWrapper::SetInterstitialInterval(PLACE place) {
    if (auto* ads = _adsManager.Get()) ads->ProlongInterstitialIntervalDelayTime(place);
}

}  // namespace Tavrick::Wrappers
