/*
 * Runs one mock ad: StartShow stores the end actions and starts ShowRoutine, which reports the
 * show, waits, and then either fails or reveals the close button. Close, failure and destruction
 * all lead to Finish, which lets just the first through.
 */
#include "monetisation/ads/mock/MockAdsUI.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Ads::Mock {

void MockAdsUI::Awake() {
    if (auto* button = _closeButton.Get()) button->gameObject()->SetActive(false);
}

void MockAdsUI::StartShow(const std::string& label, Action onFailure, Action onShow, Action onClose) {
    if (auto* text = _label.Get()) text->SetText(label);
    _onCloseCallback = std::move(onClose);
    _onFailure = std::move(onFailure);
    StartCoroutine(ShowRoutine(std::move(onShow)), "ShowRoutine");
}

Engine::Task<void> MockAdsUI::ShowRoutine(Action onShow) {
    if (onShow) onShow();
    // Unscaled: the ad wrapper may hold the time scale at 0 meanwhile.
    co_await Engine::WaitForSecondsUnscaled(_showDelay);
    if (simulateFailure) {
        Finish(_onFailure);
        Engine::Destroy(gameObject());
        co_return;
    }
    if (auto* button = _closeButton.Get()) {
        button->gameObject()->SetActive(true);
        Engine::Ref<MockAdsUI> self = this;
        button->onClick.SubscribeForever([self] {
            if (auto* me = self.Get()) me->OnCloseAdsClick();
        });
    }
}

void MockAdsUI::OnCloseAdsClick() {
    // Finish comes before Destroy, so OnDestroy finds _ended set and does not report a second end.
    Finish(_onCloseCallback);
    if (auto* button = _closeButton.Get()) button->onClick.UnsubscribeAll();
    Engine::Destroy(gameObject());
}

void MockAdsUI::OnDestroy() {
    if (_ended) return;
    Finish(_onFailure ? _onFailure : _onCloseCallback);
}

void MockAdsUI::Finish(Action& action) {
    if (_ended) return;
    _ended = true;
    // The action is moved to a local after _ended is set, so it can destroy this object or end it
    // again without being run twice.
    Action run = std::move(action);
    if (run) run();
}

}  // namespace Tavrick::Ads::Mock
