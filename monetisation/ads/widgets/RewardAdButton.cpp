/*
 * Drives a rewarded-advertisement button from the ads service's state. OnEnable resolves the
 * services and subscribes to the ready, canceled, error and completed events, which lead to
 * UpdateView; Update then counts the cool-down text between those events. A click passes the
 * network and readiness checks before the advertisement is requested. The optional show/hide cycle
 * starts in Awake and runs beside all this, switching the same object on and off.
 */
#include "monetisation/ads/widgets/RewardAdButton.h"

#include "economy/currency/fly/CurrencyFly.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/config/DateTimeFormat.h"
#include "framework/contracts/INetworkManager.h"
#include "framework/contracts/RewardData.h"
#include "framework/services/ServiceLocator.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Ads {

namespace {

Analytics::AnalyticsParameters PlacementParameters(PLACE place) {
    Analytics::AnalyticsParameters parameters = Analytics::AnalyticsParameters::object();
    parameters["pr_placement"] = EnumToString(place);
    return parameters;
}

}  // namespace

void RewardAdButton::Awake() {
    ServiceLocator::ResolveServicesInComponent(this);
    // A show time of zero or less means no cycle at all, whatever the two hide times are.
    if (_activeOnlySecondsShow > 0) _cycle = Engine::RunTask(ShowHideCycle(this));
}

// With a delay of 5, a show time of 10 and a hide time of 20 the object is hidden at 0 s, tested
// for readiness at 5 s, hidden at 15 s and tested again at 35 s. Readiness is read once per round,
// so an advertisement that loads during the show time does not reveal the button before the next
// round.
Engine::Task<void> RewardAdButton::ShowHideCycle(Engine::Ref<RewardAdButton> self) {
    if (!self) co_return;
    self->gameObject()->SetActive(false);
    co_await Engine::WaitForSecondsUnscaled(self->_activeDelaySecondsHide);
    while (auto* me = self.Get()) {
        me->gameObject()->SetActive(me->_adsManager && me->_adsManager->IsAnyRewardedReady(me->Place));
        co_await Engine::WaitForSecondsUnscaled(me->_activeOnlySecondsShow);
        // The pointer is fetched again after the wait because the button may have been destroyed
        // meanwhile.
        if (!(me = self.Get())) co_return;
        me->gameObject()->SetActive(false);
        co_await Engine::WaitForSecondsUnscaled(me->_activeOnlySecondsHide);
    }
}

void RewardAdButton::OnEnable() {
    ServiceLocator::ResolveServicesInComponent(this);
    _subscriptions.Clear();
    if (auto* ads = _adsManager.Get()) {
        Engine::Ref<RewardAdButton> self = this;
        auto refresh = [self] {
            if (auto* me = self.Get()) me->UpdateView();
        };
        _subscriptions += ads->RewardReady().Subscribe(refresh);
        _subscriptions += ads->RewardCanceled().Subscribe([refresh](PLACE) { refresh(); });
        _subscriptions += ads->RewardErrorShowed().Subscribe([refresh](PLACE) { refresh(); });
        _subscriptions += ads->RewardCompleted().Subscribe([self](PLACE place, const std::string&) {
            if (auto* me = self.Get()) me->OnRewardCompleted(place);
        });
    }
    UpdateView();
    // Tested after UpdateView, which may just have hidden the button: a hidden button is not
    // reported as showed.
    if (!Engine::Application::isEditor() && gameObject()->activeInHierarchy()) {
        if (auto* analytics = _analyticsManager.Get())
            analytics->CustomEvent("tk_ads_rewarded_button_showed", 0, PlacementParameters(Place));
    }
}

void RewardAdButton::SetPlace(PLACE place) {
    Place = place;
    UpdateView();
}

void RewardAdButton::UpdateView() {
    auto* ads = _adsManager.Get();
    if (!ads) return;
    if (HideButtonWithoutAds)
        gameObject()->SetActive(Engine::Application::isEditor() || ads->IsAnyRewardedReady(Place));

    // The parts are joined in a fixed order: wallet prefix, count, name, custom text. With the
    // prefix "+", a count of 50 and the name "Coins" the field reads "+50 Coins". Without a
    // localisation service the raw ids and keys are written.
    std::string text;
    auto rewards = ads->GetAdsPlaceRewardCurrency(Place);
    if (!rewards.empty()) {
        const Currency::CurrencyReward& first = rewards.front();
        if (auto* wallet = _currencyManager.Get())
            text = wallet->GetCurrencyBonusPrefix(first.CurrencyType()).value_or("");
        if (RewardCountFromConfig) text += std::to_string(first.count);
        if (RewardNameFromConfig) {
            auto* texts = _localisationManager.Get();
            text += " " + (texts ? texts->GetTranslation(first.currencyId) : first.currencyId);
        }
    } else if (RewardCountFromConfig) {
        // A placement without currency entries falls back to the service's own reward string.
        text = ads->GetAdsPlaceRewardString(Place);
    }
    if (!RewardCustomText.empty()) {
        auto* texts = _localisationManager.Get();
        text += " " + (texts ? texts->GetTranslation(RewardCustomText) : RewardCustomText);
    }
    if (auto* field = RewardTextField.Get()) field->SetText(text);

    if (auto* timer = TimerObject.Get()) {
        // Set only when `TimerObject` is assigned, so without that object Update leaves the timer
        // text alone.
        _timerNeedBeUpdated = ads->GetTimeForRewardedReady(Place).ticks > 0;
        timer->SetActive(_timerNeedBeUpdated);
    }
}

void RewardAdButton::Update() {
    auto* field = TimerTextField.Get();
    if (!_timerNeedBeUpdated || !field) return;
    // Starts at zero, so the first frame of a cool-down writes the text at once and later writes
    // come about a second apart. Unscaled time keeps it running while the game is paused.
    _timer -= Engine::Time::unscaledDeltaTime;
    if (_timer > 0) return;
    _timer = 1.0f;
    auto* ads = _adsManager.Get();
    if (!ads) return;
    Engine::TimeSpan left = ads->GetTimeForRewardedReady(Place);
    // Total hours: a cool-down of a day and more must not read as a few hours.
    field->SetText(DateTimeFormat::TimeSpanToTotalHMS(left));
    // The cool-down has run out: UpdateView hides the timer object and clears the flag, which
    // stops these writes.
    if (left.ticks <= 0) UpdateView();
}

void RewardAdButton::OnRewardCompleted(PLACE place) {
    // The view is refreshed for a completion of any placement; the icons below fly only for this
    // button's own.
    UpdateView();
    auto* fly = ServiceLocator::Get<Currency::CurrencyFly>(true);
    auto* anchor = _currencyFlyAnchor.Get();
    auto* ads = _adsManager.Get();
    if (!fly || !anchor || !ads || place != Place) return;
    auto rewards = ads->GetAdsPlaceRewardCurrency(place);
    if (rewards.empty()) return;
    fly->FlyReward(rewards.front(), transform()->position(), Engine::Vector3{1, 1, 1}, anchor->position(),
                   2.0f);
}

void RewardAdButton::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    if (auto* network = ServiceLocator::Get<INetworkManager>(true);
        network && !network->CheckNetworkConnection(true))
        return;
    auto* ads = _adsManager.Get();
    if (!ads || !ads->IsAnyRewardedReady(Place)) {
        UpdateView();
        OnNoAds.Invoke();
        Engine::Debug::LogWarning(
            "RewardAdButton: The reward button was clicked but there is no ad loaded to show.");
        return;
    }
    if (!Engine::Application::isEditor() && gameObject()->activeInHierarchy()) {
        if (auto* analytics = _analyticsManager.Get()) {
            Analytics::AnalyticsParameters parameters = PlacementParameters(Place);
            parameters["pr_ad_network"] = ads->AdsPlatformName();
            analytics->CustomEvent("tk_ads_rewarded_button_click", 0, parameters);
        }
    }
    // The advertisement can outlast the button, so the callback holds a Ref and checks it before
    // raising `OnSuccess`.
    Engine::Ref<RewardAdButton> self = this;
    ads->ShowRewarded(
        Place, "",
        [self] {
            if (auto* me = self.Get()) me->OnSuccess.Invoke();
        },
        nullptr);
}

}  // namespace Tavrick::Ads
