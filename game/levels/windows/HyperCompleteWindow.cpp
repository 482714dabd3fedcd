/*
 * Drives the level-complete screen from a HyperLevelCompleteData record: Show fills it and counts
 * the level, then the three buttons pay coins around advertisements. The x3 button pays only the
 * extra reward and then reveals the next button; next and no-thanks end the screen through Finish,
 * which pays the level's coins. _x3Pending and _answered keep these paths from overlapping, and
 * Show resets both. Advertisement callbacks carry the record and the wallet themselves, so payment
 * does not depend on the window still being there.
 */
#include "game/levels/windows/HyperCompleteWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/extensions/ShowHide.h"
#include "game/levels/windows/HyperWindowService.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick {

namespace {

// Passed to AddCurrency for both the Level step and the level's own coins; the rewarded coins use
// the second text.
constexpr const char* kLevelCompleted = "LevelCompleted";
constexpr const char* kLevelCompletedRewarded = "LevelCompletedRewarded";

}  // namespace

// The buttons go to their own handlers and not through ClickBaseButton, so
// IsNeedInterstitialOnClose and the base's going-on flag play no part in them. A button that is
// not assigned is skipped.
void HyperCompleteWindow::Awake() {
    using Button = UI::CustomButton::CustomButton;
    if (Button* x3 = X3Button.Get()) x3->SetCallback([this] { OnX3ButtonClick(); });
    if (Button* next = NextButton.Get()) next->SetCallback([this] { OnNextButtonClick(); });
    if (Button* noThanks = NoThanksButton.Get()) noThanks->SetCallback([this] { OnNoThanksButtonClick(); });
}

void HyperCompleteWindow::Show(const PopupData& data) {
    HyperBaseWindow::Show(data);
    // Stopped before the record is checked, so a timer from the previous show cannot reveal the
    // no-thanks button in this one, even if the new record is of the wrong kind.
    StopNoThanksTimer();
    std::shared_ptr<HyperLevelCompleteData> complete = DataAs<HyperLevelCompleteData>();
    if (!complete) return;
    IsRewardedShowed = false;
    _x3Pending = false;
    _answered = false;

    SetFormatted(CoinsText.Get(), {complete->Value});
    SetFormatted(X3Text.Get(), {complete->XMultipler});
    if (UI::UniversalText* noThanks = NoThanksText.Get()) {
        // Stored on the first show only. With the format "{0}!" and the caption "NEXT", every show
        // gives "NEXT!"; reading the text again each time would give "NEXT!!" on the second.
        if (!_noThanksCaption) _noThanksCaption = noThanks->text();
        SetFormatted(noThanks, {*_noThanksCaption});
    }
    if (UI::UniversalText* next = NextText.Get()) {
        if (!_nextCaption) _nextCaption = next->text();
        SetFormatted(next, {*_nextCaption});
    }
    SetFormatted(CoinsBaseText.Get(), {complete->BaseMoney});

    // Zero counts as a promotion that has just begun: the promo and small coin panels show with an
    // empty bar. Only a negative value, such as the default -1, brings the big coin panel instead.
    const bool promo = complete->PromoProgress >= 0;
    SetShown(PromoPanel, promo);
    SetShown(SmallCoinPanel, promo);
    SetShown(BigCoinPanel, !promo);
    if (promo) {
        if (Engine::Image* icon = PromoIcon.Get()) icon->SetSprite(complete->PromoIcon.Get());
        if (Engine::Image* fill = Progress.Get()) fill->SetFillAmount(complete->PromoProgress);
    }
    SetShown(RewardGettedEffect, false);

    // With an x3 callback the next button stays hidden until the x3 advertisement has ended. The
    // no-thanks button appears after the delay, and its timer starts only when an advertisement is
    // ready at this moment.
    const bool offersX3 = static_cast<bool>(complete->CallbackButtonX);
    SetShown(X3Button, offersX3);
    SetShown(NextButton, !offersX3);
    SetShown(NoThanksButton, false);
    if (offersX3 && Wrappers::AdsWrapperManager::Instance().IsAnyAdsReady(PLACE::RewardLevelEnd))
        _noThanksTimer = StartCoroutine(NoThanksRoutine(ShowNoThanksDelay), "NoThanksRoutine");

    // Sent before the Level counter is raised, so the event carries the level just completed: with
    // a balance of 4 it reports 4, and the counter then becomes 5. Swapping the two steps would
    // shift the reported levels by one.
    if (HyperWindowService* service = HyperWindows.Get())
        service->SendLevelCompleteAnalytics(LevelBalance(), complete->PlayTime);
    if (Currency::ICurrencyManager* wallet = CurrencyManager.Get())
        wallet->AddCurrency(CURRENCY::Level, 1, REASON::LevelComplete, kLevelCompleted, PLACE::Progress);
}

Engine::Task<void> HyperCompleteWindow::NoThanksRoutine(float delay) {
    co_await Engine::WaitForSeconds(delay);
    SetShown(NoThanksButton, true);
}

void HyperCompleteWindow::StopNoThanksTimer() {
    _noThanksTimer.Stop();
    _noThanksTimer = {};
}

// Only a result of Complete pays numCoinsReward, but any result swaps the buttons and runs
// CallbackButtonX. The level's own coins are not part of this payment: with Value 100 and
// numCoinsReward 200, this pays 200 and the next button later adds 100, for 300 in all.
void HyperCompleteWindow::OnX3ButtonClick() {
    std::shared_ptr<HyperLevelCompleteData> complete = DataAs<HyperLevelCompleteData>();
    if (!complete || _x3Pending || _answered || IsRewardedShowed) return;
    _x3Pending = true;
    Wrappers::AdsWrapperManager::Instance().ShowAds(
        PLACE::RewardLevelEnd, [self = Engine::Ref<HyperCompleteWindow>(this), complete,
                                wallet = CurrencyManager](Wrappers::AdsCallbackResult result) {
            const bool rewarded = result.State == Wrappers::AdsShowState::Complete;
            if (rewarded && wallet)
                wallet->AddCurrency(CURRENCY::Coins, complete->numCoinsReward, REASON::ProgressRewards,
                                    kLevelCompletedRewarded, result.Place);
            // Buttons and flags are touched only if the window still exists and still holds this
            // record; the payment above needs neither.
            if (HyperCompleteWindow* window = self.Get(); window && window->SourceData == complete) {
                window->_x3Pending = false;
                if (rewarded) {
                    window->IsRewardedShowed = true;
                    SetShown(window->RewardGettedEffect, true);
                }
                SetShown(window->X3Button, false);
                SetShown(window->NoThanksButton, false);
                SetShown(window->NextButton, true);
                window->StopNoThanksTimer();
            }
            // A copy: the callback may show a window that refills the record.
            if (HyperWinowData::Callback x = complete->CallbackButtonX) x();
        });
}

void HyperCompleteWindow::OnNextButtonClick() {
    std::shared_ptr<HyperLevelCompleteData> complete = DataAs<HyperLevelCompleteData>();
    if (!complete || _x3Pending || _answered) return;
    _answered = true;
    Engine::Ref<HyperCompleteWindow> self(this);
    // A player who has watched the rewarded advertisement gets no interstitial as well, and the
    // coins are booked under the Loading place.
    if (IsRewardedShowed) {
        Finish(self, complete, CurrencyManager, PLACE::Loading, complete->CallbackButtonNext);
        return;
    }
    // The coins are paid whatever the result; only the place is taken from it.
    Wrappers::AdsWrapperManager::Instance().ShowAds(
        PLACE::LevelEndInter, [self, complete, wallet = CurrencyManager](Wrappers::AdsCallbackResult result) {
            Finish(self, complete, wallet, result.Place, complete->CallbackButtonNext);
        });
}

void HyperCompleteWindow::OnNoThanksButtonClick() {
    std::shared_ptr<HyperLevelCompleteData> complete = DataAs<HyperLevelCompleteData>();
    if (!complete || _x3Pending || _answered) return;
    _answered = true;
    // The answer is given, so a timer still running must not show the button again.
    StopNoThanksTimer();
    Wrappers::AdsWrapperManager::Instance().ShowAds(
        PLACE::LevelEndInter, [self = Engine::Ref<HyperCompleteWindow>(this), complete,
                               wallet = CurrencyManager](Wrappers::AdsCallbackResult result) {
            Finish(self, complete, wallet, result.Place, complete->CallbackButtonNoThanks);
        });
}

// Static, because the window may be gone when an advertisement ends. The coins are paid before the
// callback, since the callback may start another show that refills the record and changes Value.
// The callback comes by value, so refilling the record does not destroy the function while it
// runs.
void HyperCompleteWindow::Finish(Engine::Ref<HyperCompleteWindow> window, std::shared_ptr<HyperLevelCompleteData> data,
                                 Engine::Ref<Currency::ICurrencyManager> wallet, PLACE place,
                                 HyperWinowData::Callback callback) {
    if (Currency::ICurrencyManager* w = wallet.Get())
        w->AddCurrency(CURRENCY::Coins, data->Value, REASON::LevelComplete, kLevelCompleted, place);
    if (callback) callback();
    if (HyperCompleteWindow* w = window.Get(); w && w->SourceData == data) w->HideWindow();
}

}  // namespace Tavrick
