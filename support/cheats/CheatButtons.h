#pragma once

#include "ui/widgets/ButtonClickListener.h"

namespace Tavrick::UI {

/// Opens the ad-mediation SDK's mediation debugger.
class ButtonAdsDebugger : public ButtonClickListener {
public:
    void OnButtonClick() override;
};

/// Clears the content files' disk cache (`IFilesLoader.ClearCache`).
class ButtonClearCache : public ButtonClickListener {
public:
    void OnButtonClick() override;
};

/// Deletes every preference: "ClearPlayerPrefs : engine player prefs was cleared".
class ButtonClearPlayerPrefs : public ButtonClickListener {
public:
    void OnButtonClick() override;
};

/// Deletes the save in every storage, not waiting for it.
class ButtonDeleteSave : public ButtonClickListener {
public:
    void OnButtonClick() override;
};

/// Shows the in-game debug console.
class ButtonShowVarloConsole : public ButtonClickListener {
public:
    void OnButtonClick() override;
};

}  // namespace Tavrick::UI
