#pragma once

#include "game/levels/windows/HyperBaseWindow.h"

namespace Tavrick {

/// The tap-to-start window: the level and the money through their formats; its button sends
/// the started level's analytics and starts through `CallbackButtonNext`.
class HyperTapWindow : public HyperBaseWindow {
public:
    /// Shown with a `HyperInGameData` record (the level in `MainText`, the money in `MoneyTxt`).
    void Show(const PopupData& data) override;
    void ClickBaseButton() override;
    POPUP WindowId() const override { return POPUP::HyperWindowTap; }

    Engine::Ref<UI::UniversalText> LevelText;
    Engine::Ref<UI::UniversalText> MoneyText;
};

}  // namespace Tavrick
