#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Tavrick::UI::CustomButton {
class CustomButton;
}

namespace Tavrick::Game::UI {

/// The gift-box reveal of the reward screens: the box opens, shows the reward's icon, and its
/// OK button, shown once the opening animation reports "OpenGift", runs the close action.
class GiftBox : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    /// The opening trigger.
    static constexpr const char* OpenGiftTrigger = "OPEN";
    static int OpenGiftParameter();

    /// Fires the opening, makes `closeCallback` the OK button's click and shows the icon.
    void OpenRewardAnimation(Engine::Sprite* rewardIcon, std::function<void()> closeCallback);
    /// An animation event of the box: "OpenGift" shows the OK button.
    void OnAnimationComplete(const std::string& key);
    void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;

    Engine::Ref<Engine::Image> _rewardImage;
    Engine::Ref<Engine::Animator> _raysAnimator;
    Engine::Ref<Engine::Animator> _giftBoxAnimator;
    Engine::Ref<Tavrick::UI::CustomButton::CustomButton> _okButton;

protected:
    void Start() override;
};

}  // namespace Tavrick::Game::UI
