/*
 * Decides which shared interface elements show in each state. OnInit hides the optional ones, and
 * every later OnEnter sets the panels again from the new state alone, whatever state came before.
 * It also refreshes the level label and records a one-time flag in the save on level 3.
 */
#include "game/levels/states/CrossViewUI.h"

#include <string>

#include "economy/metaroom/cats/MoveCat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "framework/extensions/ShowHide.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/progression/LevelsManager.h"
#include "ui/effects/FlyUIElementEffects.h"
#include "ui/panels/CurrencyPanel.h"
#include "ui/panels/SettingsPanels.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::UI::States {

void CrossViewUI::OnInit() {
    SetShown(_openMetaGameButton, false);
    SetShown(_currencyPanel, false);
    SetShown(_levelsPanel, false);
    SetShown(_dropDownSettings, false);
    _flyUiElementEffect = GetComponentInChildren<Effects::FlyCoins::IFlyUIElementEffect>(true);
    // The effect's object starts inactive; OnEnter activates it for LevelComplete and switches it
    // off again in any other state.
    if (auto* fly = _flyUiElementEffect.Get()) fly->gameObject_()->SetActive(false);
}

void CrossViewUI::Start() {
    Saves = ServiceLocator::Get<Tavrick::Saves::ISaveService>(true);
    CatSave = std::make_shared<Game::MetaRoom::CatShowSave>();
    // Registered under its key, the shared object takes part in saving, so OnEnter only has to
    // change its field and ask for a save.
    if (Tavrick::Saves::ISaveService* saves = Saves.Get())
        saves->RegisterAndLoad(Game::MetaRoom::CatShowSave::SaveKey, CatSave);
}

void CrossViewUI::OnEnter(MainUIState prev, MainUIState current) {
    (void)prev;
    // Looked up on entry until found, then kept for later state changes.
    if (!_levelsManager) _levelsManager = ServiceLocator::Get<Game::Levels::LevelsManager>(true);
    Game::Levels::LevelsManager* levels = _levelsManager.Get();
    SetShown(_levelsPanel, true);
    SetShown(_dropDownSettings, true);
    SetShown(_currencyPanel, current == MainUIState::InGame || current == MainUIState::LevelComplete);
    // Without a levels manager the label falls back to "LEVEL 1", and the level 3 branch below
    // cannot run.
    const int shown = levels ? levels->CurrentLastLevel() : 1;
    if (UniversalText* label = _levelLabel.Get()) label->SetText("LEVEL " + std::to_string(shown));
    if (auto* fly = _flyUiElementEffect.Get()) fly->gameObject_()->SetActive(current == MainUIState::LevelComplete);
    SetShown(_keysPanel, current == MainUIState::InGame);
    // CatSave is null until Start has run, so a state change before that skips this step; once
    // IsShowed is set, later entries to level 3 do not save again.
    if (current == MainUIState::InGame && shown == 3 && CatSave && !CatSave->IsShowed) {
        CatSave->IsShowed = true;
        if (Tavrick::Saves::ISaveService* saves = Saves.Get()) saves->Save(false);
    }
}

void CrossViewUI::HideBackGround() { SetShown(_background, false); }

void CrossViewUI::ShowBackground() { SetShown(_background, true); }

}  // namespace Tavrick::UI::States
