/*
 * Each click first runs the base class handler and then makes one main call into the platform, a
 * service or a wipe helper. The two buttons that need a service look it up at the moment of the
 * click and do nothing further when there is none.
 */
#include "support/cheats/CheatButtons.h"

#include "engine/core/Debug.h"
#include "engine/core/Task.h"
#include "framework/contracts/IFilesLoader.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/ServiceLocator.h"
#include "platform/DebugConsole.h"
#include "platform/MaxSdk.h"
#include "support/cheats/LocalDataWipe.h"

namespace Tavrick::UI {

void ButtonAdsDebugger::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    Platform::MaxSdk::ShowMediationDebugger();
}

void ButtonClearCache::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    if (auto* files = ServiceLocator::Get<IFilesLoader>()) files->ClearCache();
}

void ButtonClearPlayerPrefs::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    // The same helper serves CheatsPanel::ClearAll, which also clears the data folder and quits.
    Cheats::ClearPreferences();
    Engine::Debug::Log("ClearPlayerPrefs : engine player prefs was cleared", this);
}

void ButtonDeleteSave::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    if (auto* saves = ServiceLocator::Get<Saves::ISaveService>()) Engine::RunTask(saves->DeleteSaveData());
}

void ButtonShowVarloConsole::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    Platform::DebugConsole::Show();
}

}  // namespace Tavrick::UI
