#pragma once

#include "game/levels/windows/HyperBaseWindow.h"

namespace Tavrick {

/// The level-failed window: showing it sends the failed level's analytics; its button sends the
/// restart analytics and restarts through `CallbackButtonNext` (after an interstitial when the
/// record asks for one).
class HyperFailWindow : public HyperBaseWindow {
public:
    void Show(const PopupData& data) override;
    void ClickBaseButton() override;
    POPUP WindowId() const override { return POPUP::HyperWindowFail; }

    Engine::Ref<UI::UniversalText> ButtonText;
};

}  // namespace Tavrick
