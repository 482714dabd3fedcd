/*
 * Shows and hides the overlay together with its upgrade and week panels, and raises the tap event
 * on request. Show fills the label and decides which extra panels appear; Hide closes them all.
 * The instance registers itself in a static slot in Awake and leaves it in OnDestroy.
 */
#include "game/levels/overlay/TapToPlay1.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/extensions/ShowHide.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/data/GameConstants.h"
#include "game/levels/data/IGameData.h"
#include "game/levels/overlay/WeekCounterPanel.h"
#include "game/levels/progression/LevelsManager.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Helpers {

namespace {

Engine::Ref<TapToPlay1>& Current() {
    static Engine::Ref<TapToPlay1> instance;
    return instance;
}

}  // namespace

TapToPlay1* TapToPlay1::Instance() { return Current().Get(); }

void TapToPlay1::Awake() {
    Current() = this;
    if (!tapToPlayUI) Engine::Debug::LogError("TapToPlay wrong setup", this);
}

void TapToPlay1::OnDestroy() {
    OnTapEvent.UnsubscribeAll();
    if (Current().Get() == this) Current().Reset();
}

void TapToPlay1::Show(bool show, const std::string& text, bool ShowUpgrade) {
    if (UI::UniversalText* l = label.Get()) l->SetText(text);
    if (ShowUpgrade) SetShown(UpgradePanel, true);
    // Other label texts leave the week panel as it is; only Hide closes it.
    if (text == GameConstants::TapToPlayLabel) {
        // The reference is looked up again whenever it is empty, so game data that appears later
        // is still found.
        if (!_gameData) _gameData = ServiceLocator::Get<IGameData>(true);
        IGameData* gameData = _gameData.Get();
        if (gameData && gameData->IsUseTestLevels()) {
            auto* levels = ServiceLocator::Get<Game::Levels::LevelsManager>(true);
            WeekCounterPanel* panel = _weeksPanel.Get();
            if (levels && panel) {
                int week = 1, day = 0;
                levels->DayValue(week, day);
                panel->gameObject()->SetActive(true);
                panel->ShowLevelProgress(day, week);
            }
        }
    }
    if (show) disableTapToPlay = false;
    SetShown(tapToPlayUI, show);
}

void TapToPlay1::Hide(bool raiseTapEvent) {
    SetShown(tapToPlayUI, false);
    SetShown(UpgradePanel, false);
    if (WeekCounterPanel* panel = _weeksPanel.Get()) panel->gameObject()->SetActive(false);
    // Raised last, so a listener that calls Show again does not have its panels hidden afterwards.
    if (raiseTapEvent) OnTapEvent.Invoke();
}

bool TapToPlay1::IsFirstTap() const {
    UI::UniversalText* l = label.Get();
    return _checkUI && l && l->text() == GameConstants::TapToPlayLabel;
}

}  // namespace Tavrick::Helpers
