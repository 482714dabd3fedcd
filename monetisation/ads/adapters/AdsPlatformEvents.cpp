/*
 * Maps each notice value to the member event it stands for, so an adapter can queue a small enum
 * and pick the event only when it delivers.
 */
#include "monetisation/ads/adapters/AdsPlatformEvents.h"

namespace Tavrick::Ads {

Engine::Event<>& AdsPlatformEvents::EventOf(AdsPlatformNotice notice) {
    switch (notice) {
        case AdsPlatformNotice::RectChanged: return _rectChanged;
        case AdsPlatformNotice::RewardReady: return _rewardReady;
        case AdsPlatformNotice::RewardStarted: return _rewardStarted;
        case AdsPlatformNotice::RewardCompleted: return _rewardCompleted;
        case AdsPlatformNotice::RewardErrorShowed: return _rewardErrorShowed;
        case AdsPlatformNotice::RewardCanceled: return _rewardCanceled;
        case AdsPlatformNotice::InterstitialReady: return _interstitialReady;
        case AdsPlatformNotice::InterstitialShowed: return _interstitialShowed;
        case AdsPlatformNotice::InterstitialClosed: return _interstitialClosed;
        case AdsPlatformNotice::AppOpenReady: return _appOpenReady;
        case AdsPlatformNotice::AppOpenShowed: return _appOpenShowed;
        // The last notice leaves the switch for the final return, so each path returns a
        // reference. A notice added to the enum needs its own case, or it would resolve to
        // _appOpenClosed.
        case AdsPlatformNotice::AppOpenClosed: break;
    }
    return _appOpenClosed;
}

}  // namespace Tavrick::Ads
