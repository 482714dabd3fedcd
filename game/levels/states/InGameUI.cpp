#include "game/levels/states/InGameUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/extensions/ShowHide.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/overlay/TapToPlay1.h"
#include "game/levels/progression/LevelsManager.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::UI::States {

namespace {

using Wrappers::AdsWrapperManager;

}  // namespace

void InGameUI::OnInit() {
    _levelsManager = ServiceLocator::Get<Game::Levels::LevelsManager>(true);
    _buttonSubscriptions.Clear();
    if (Engine::Button* skip = _skipLevelButton.Get())
        _buttonSubscriptions += skip->onClick.Subscribe([this] { OnSkipLevelHandler(); });
    if (Engine::Button* restart = _restartButton.Get())
        _buttonSubscriptions += restart->onClick.Subscribe([this] { OnRestartClickHandler(); });
    if (Engine::GameObject* bar = fireQuenchProgressBar.Get()) bar->SetActive(false);
    // The banner from the start; an advertisement on screen leaves the time scale alone unless
    // the wrapper's own configuration says otherwise.
    AdsWrapperManager::Instance().Initialize(PLACE::Banner, false);
}

void InGameUI::OnEnter() {
    ++_attempt;
    _attemptDecided = false;
    if (Helpers::TapToPlay1* overlay = Helpers::TapToPlay1::Instance())
        _tapSubscription = overlay->OnTapEvent.Subscribe([this] { OnStartLevelHandler(); });
    _levelsManager = ServiceLocator::Get<Game::Levels::LevelsManager>(true);
    SetShown(_restartButton, false);
    UIViewState::OnEnter();
}

void InGameUI::OnExit() {
    ++_attempt;
    _tapSubscription.Reset();
    UIViewState::OnExit();
}

void InGameUI::OnStartLevelHandler() {
    _tapSubscription.Reset();
    SetShown(_restartButton, true);
    OnStartLevelClick.Invoke();
}

void InGameUI::OnRestartClickHandler() {
    Game::Levels::LevelsManager* levels = _levelsManager.Get();
    AdsWrapperManager& ads = AdsWrapperManager::Instance();
    if (!levels || levels->CurrentLastLevel() < 3 || !ads.IsAnyAdsReady(PLACE::LevelRestart)) {
        Restart();
        return;
    }
    Engine::Ref<InGameUI> self(this);
    // Whatever the advertisement's result, the player asked for a restart.
    ads.ShowAds(PLACE::LevelRestart, [self](Wrappers::AdsCallbackResult) {
        if (InGameUI* view = self.Get()) view->Restart();
    });
}

void InGameUI::Restart() {
    SetShown(_restartButton, false);
    if (Game::Levels::LevelsManager* levels = _levelsManager.Get()) levels->RestartLevel();
}

void InGameUI::DecideAttempt() {
    ++_attempt;
    _attemptDecided = true;
    SetShown(_skipLevelButton, false);
}

void InGameUI::SetSkipShown(bool shown) { SetShown(_skipLevelButton, shown && !_attemptDecided); }

void InGameUI::OnSkipLevelHandler() {
    AdsWrapperManager& ads = AdsWrapperManager::Instance();
    if (_attemptDecided || !ads.IsAnyAdsReady(PLACE::LevelSkip)) return;
    Engine::Ref<InGameUI> self(this);
    const int attempt = _attempt;
    ads.ShowAds(PLACE::LevelSkip, [self, attempt](Wrappers::AdsCallbackResult result) {
        InGameUI* view = self.Get();
        if (!view || result.Place != PLACE::LevelSkip || !result.Result) return;
        // A win (or a loss, a restart) during the advertisement ended the attempt it was for:
        // skipping now would advance the progression a second time.
        if (view->_attempt != attempt) return;
        // The skipped level counts as passed; no day and no level event for it.
        if (Game::Levels::LevelsManager* levels = view->_levelsManager.Get()) {
            levels->SetupNextLevel();
            levels->NextLevel();
        }
    });
}

std::string InGameUI::ProgressText(float progress) {
    // The default rounding mode rounds halves to the even neighbour.
    const double percent = std::nearbyint(static_cast<double>(progress) * 100.0);
    return std::to_string(static_cast<long long>(percent)) + "%";
}

void InGameUI::SetProgress(float progress) {
    if (Engine::Image* fill = fillProgress.Get()) fill->SetFillAmount(progress);
    if (UniversalText* label = _progressLabel.Get()) label->SetText(ProgressText(progress));
}

}  // namespace Tavrick::UI::States
