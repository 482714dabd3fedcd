#pragma once

#include "game/levels/windows/HyperBaseWindow.h"

namespace Tavrick {

/// The in-game window: the level and the money through their formats.
class HyperInGameWindow : public HyperBaseWindow {
public:
    void Show(const PopupData& data) override;
    POPUP WindowId() const override { return POPUP::HyperWindowInGame; }

    Engine::Ref<UI::UniversalText> MoneyTxt;
};

}  // namespace Tavrick
