/*
 * Asks for a store rating and remembers the application version at which that was dealt with.
 * RateUsButton picks the route by store, saves the version under LAST_VERSION and raises
 * ClickedEvent, on which RateUsPopup closes. The popup either passes straight on to that button or
 * works through its star pages. RateUsPromo reads the saved version to decide whether the
 * promotion may appear, and RateUsSaveVersionButton writes it without opening anything.
 */
#include "monetisation/rateus/RateUs.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Task.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "framework/config/EnumNames.h"
#include "framework/config/ProjectConfig.h"
#include "framework/config/StoreConstants.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/services/ServiceLocator.h"
#include "framework/utils/UrlUtils.h"
#include "platform/ReviewFlow.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Rateus {

namespace {

// The flow's outcome (whether the player rated) is not observed.
Engine::Task<void> InAppReview(std::string buttonName) {
    // LaunchReviewFlow needs the info obtained here, so a failed request ends the routine before
    // launching.
    Platform::ReviewFlow::ReviewInfo info = Platform::ReviewFlow::RequestReviewFlow();
    if (info.error != Platform::ReviewFlow::ErrorCode::NoError) {
        Engine::Debug::LogError("RateUsButton on " + buttonName + " error with request review info.\n" +
                                Platform::ReviewErrorName(info.error));
        co_return;
    }
    co_await Engine::NextFrame();
    Platform::ReviewFlow::ErrorCode launched = Platform::ReviewFlow::LaunchReviewFlow(info);
    if (launched != Platform::ReviewFlow::ErrorCode::NoError) {
        Engine::Debug::LogError("RateUsButton on " + buttonName + " error with launch review flow.\n" +
                                Platform::ReviewErrorName(launched));
        co_return;
    }
    co_await Engine::NextFrame();
}

bool IsIPhone() { return Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer; }

}  // namespace

void RateUsButton::Start() {
    UI::ButtonClickListener::Start();
    _projectConfig = ServiceLocator::Get<ProjectConfig>(true);
}

void RateUsButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    const STORE store = StoreConstants::GetCurrentStore();
    if (store == STORE::Appstore) {
        NativeReviewRequest::RequestReview();
    } else if (store == STORE::GooglePlay) {
        StartCoroutine(InAppReview(gameObject()->name), "InAppReview");
    } else {
        ProjectConfig* project = _projectConfig.Get();
        // Without a project configuration the link is built from an empty id. An empty link is
        // only logged, and the click still counts as handled.
        const std::string link = StoreConstants::GetCurrentReviewAppLink(project ? project->AppID() : "");
        if (link.empty())
            Engine::Debug::LogWarning("Store " + EnumToString(store) + " has no app link");
        else
            Utils::UrlUtils::OpenURL(link);
    }
    // Saved whatever the route gave, and before ClickedEvent, so that its listeners already find
    // the version stored.
    Engine::PlayerPrefs::SetString(LAST_VERSION, Engine::Application::version());
    if (auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>(true))
        analytics->CustomEvent("tk_rateus_completed", 0);
    ClickedEvent.Invoke();
}

void RateUsPopup::Start() {
    Promo::PromoPopup::Start();
    if (auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>(true)) analytics->CustomEvent("tk_rateus_show", 0);
    if (RateUsButton* rateButton = _rateUsButton.Get()) {
        // Subscribed before the hand-over starts, since the click made there closes the popup
        // through this event.
        _clicked = rateButton->ClickedEvent.Subscribe([this] { Rated(); });
        const STORE store = StoreConstants::GetCurrentStore();
        if (store == STORE::Appstore || store == STORE::GooglePlay) {
            // The popup service takes the new popup in after this first frame: closed here, it
            // would be gone before the service saw it, and the show would read as a failed load.
            StartCoroutine(HandOverToTheStore(), "HandOverToTheStore");
            return;
        }
    }
    // Reached for other stores or without a button. An iPhone skips the star choice: five stars
    // lead straight to page 2.
    if (IsIPhone()) {
        _stars = 5;
        FinalStep();
    } else {
        ShowStep(0);
    }
}

Engine::Task<void> RateUsPopup::HandOverToTheStore() {
    co_await Engine::NextFrame();
    // If the button is gone by now, the check below closes the popup instead.
    if (RateUsButton* rateButton = _rateUsButton.Get()) rateButton->OnButtonClick();
    // The click already closed it through `Rated`.
    if (!IsDestroyed() && !IsClosing()) Close();
}

void RateUsPopup::ShowStep(int step) {
    _step = step;
    // A step outside the list hides all pages.
    for (size_t i = 0; i < Steps.size(); ++i)
        if (Engine::GameObject* page = Steps[i].Get()) page->SetActive(static_cast<int>(i) == step);
}

// Three stars open page 3, four open page 2.
void RateUsPopup::FinalStep() { ShowStep(_stars < 4 ? 3 : 2); }

void RateUsPopup::StarChoised(int star) {
    // Keeps the five stars set in Start.
    if (IsIPhone()) return;
    _stars = star;
    if (Engine::Animator* hint = TutorialAnimator.Get()) {
        // Restarts the current state at time 0 and stops it there, which freezes the hint at its
        // beginning.
        hint->Play(hint->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, 0.0f);
        hint->speed = 0.0f;
    }
    UpdateView();
    FinalStep();
}

void RateUsPopup::UpdateView() {
    // With three stars, images 0 to 2 take the chosen colour and the text at index 2 is shown; a
    // rating without a text leaves the old one.
    for (size_t i = 0; i < Stars.size(); ++i)
        if (Engine::Image* image = Stars[i].Get())
            image->SetColor(static_cast<int>(i) < _stars ? ChoisedStarColor : NotChoisedStarColor);
    if (UI::UniversalText* text = ReviewText.Get(); text && _stars >= 1 && _stars <= static_cast<int>(ReviewTexts.size()))
        text->SetText(ReviewTexts[static_cast<size_t>(_stars - 1)]);
}

bool RateUsPromo::CanBeShowed() {
    if (!Engine::PlayerPrefs::HasKey(LAST_VERSION)) return true;
    // Any difference counts, not just a newer version: with 1.2 saved, 1.3 allows the promotion
    // again, and so would 1.1.
    return Engine::PlayerPrefs::GetString(LAST_VERSION) != Engine::Application::version();
}

void RateUsSaveVersionButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    Engine::PlayerPrefs::SetString(LAST_VERSION, Engine::Application::version());
}

}  // namespace Tavrick::Rateus
