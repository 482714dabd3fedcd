#pragma once

#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "game/levels/windows/HyperBaseWindow.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine
namespace Tavrick::UI::CustomButton {
class CustomButton;
}

namespace Tavrick {

/// The level-complete window: the level's coins, a tripled reward for a rewarded advertisement
/// (when the record has `CallbackButtonX`), the next and no-thanks buttons. Showing it sends
/// the completed level's analytics and raises the `Level` counter by one.
///
/// Each show is answered once: the next and no-thanks buttons grant the level's coins a single
/// time, and the x3 button runs one advertisement at a time. A grant whose advertisement ends
/// after the window went is still paid.
class HyperCompleteWindow : public HyperBaseWindow {
public:
    void Show(const PopupData& data) override;
    POPUP WindowId() const override { return POPUP::HyperWindowComplete; }

    void OnX3ButtonClick();
    void OnNextButtonClick();
    void OnNoThanksButtonClick();
    bool IsNoThanksTimerRunning() const { return _noThanksTimer.IsRunning(); }

    Engine::Ref<Engine::Image> CoinBig;
    Engine::Ref<UI::UniversalText> CoinsText;
    Engine::Ref<UI::UniversalText> NextText;
    Engine::Ref<UI::UniversalText> X3Text;
    Engine::Ref<UI::UniversalText> NoThanksText;
    Engine::Ref<UI::CustomButton::CustomButton> X3Button;
    Engine::Ref<UI::CustomButton::CustomButton> NoThanksButton;
    Engine::Ref<UI::CustomButton::CustomButton> NextButton;
    /// Seconds of game time before the no-thanks button shows.
    float ShowNoThanksDelay = 3;
    Engine::Ref<Engine::GameObject> RewardGettedEffect;
    Engine::Ref<UI::UniversalText> CoinsBaseText;
    Engine::Ref<Engine::GameObject> PromoPanel;
    Engine::Ref<Engine::GameObject> BigCoinPanel;
    Engine::Ref<Engine::GameObject> SmallCoinPanel;
    Engine::Ref<UI::UniversalText> CoinsSmallText;
    Engine::Ref<Engine::Image> PromoIcon;
    Engine::Ref<Engine::Image> Progress;
    bool IsRewardedShowed = false;

protected:
    /// Binds the three buttons.
    void Awake() override;

private:
    Engine::Task<void> NoThanksRoutine(float delay);
    void StopNoThanksTimer();
    /// Pays the level's coins at `place`, then runs `callback` and hides the window when it is
    /// still showing the same record.
    static void Finish(Engine::Ref<HyperCompleteWindow> window, std::shared_ptr<HyperLevelCompleteData> data,
                       Engine::Ref<Currency::ICurrencyManager> wallet, PLACE place, HyperWinowData::Callback callback);

    Engine::RoutineHandle _noThanksTimer;
    bool _x3Pending = false;
    bool _answered = false;
    // The next and no-thanks captions as authored: each show formats these, not its own output.
    std::optional<std::string> _nextCaption;
    std::optional<std::string> _noThanksCaption;
};

}  // namespace Tavrick
