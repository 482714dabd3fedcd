/*
 * Plays a gift box opening and holds back its OK button until the animation reports that it is
 * done. OpenRewardAnimation arms the button while it is still hidden, and the animation event then
 * reveals it.
 */
#include "economy/metaroom/gift/GiftBox.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/widgets/CustomButton.h"

namespace Tavrick::Game::UI {

int GiftBox::OpenGiftParameter() {
    // The static local hashes the trigger name once, on the first call.
    static const int hash = Engine::Animator::StringToHash(OpenGiftTrigger);
    return hash;
}

void GiftBox::Start() {
    if (_okButton) _okButton->gameObject()->SetActive(false);
}

void GiftBox::OpenRewardAnimation(Engine::Sprite* rewardIcon, std::function<void()> closeCallback) {
    if (_giftBoxAnimator) _giftBoxAnimator->SetTrigger(OpenGiftTrigger);
    if (_okButton) _okButton->SetCallback(std::move(closeCallback));
    if (_rewardImage) _rewardImage->SetSprite(rewardIcon);
}

void GiftBox::OnAnimationComplete(const std::string& key) {
    if (key == "OpenGift" && _okButton) _okButton->gameObject()->SetActive(true);
}

void GiftBox::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
    // Events with another function name are ignored.
    if (animationEvent.functionName == "OnAnimationComplete") OnAnimationComplete(animationEvent.stringParameter);
}

}  // namespace Tavrick::Game::UI
