#pragma once

#include <string>

#include "framework/config/Constants.h"
#include "framework/contracts/IPopupsManager.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Tavrick::UI {

/// Base of the popup buttons: takes the popup service at its first frame.
class PopupServiceButton : public ButtonClickListener {
protected:
    void Start() override;
    IPopupsManager* PopupManager() const { return _popupManager.Get(); }

private:
    Engine::Ref<IPopupsManager> _popupManager;
};

/// Closes the current popup.
class ButtonCloseCurrent : public PopupServiceButton {
public:
    void OnButtonClick() override;
};

/// Opens a popup with the option the scene chose.
class ButtonOpenPopup : public PopupServiceButton {
public:
    void OnButtonClick() override;

    POPUP PopupUniqueID = POPUP::Message;
    PopupShow PopupShowType = PopupShow::STACK;
};

/// Opens the message popup with two translation keys.
class ButtonOpenPopupMessage : public PopupServiceButton {
public:
    void OnButtonClick() override;

    std::string title;
    std::string description;
    PopupShow PopupShowType = PopupShow::STACK;
};

}  // namespace Tavrick::UI
