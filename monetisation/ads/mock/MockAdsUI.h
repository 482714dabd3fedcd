#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Engine {
class Button;
}
namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick::Ads::Mock {

/// The on-screen stand-in of one advertisement: a label, and after `_showDelay` seconds of
/// unscaled time a close button (or, with `simulateFailure`, the failure). Its actions run at
/// most once; one destroyed before it ended runs the failure (or close) action, so the service
/// that opened it is never left waiting.
class MockAdsUI : public Engine::Behaviour {
public:
    using Action = std::function<void()>;

    void StartShow(const std::string& label, Action onFailure, Action onShow, Action onClose);
    /// The close button's handler.
    void OnCloseAdsClick();

    Engine::Ref<UI::UniversalText> _label;
    Engine::Ref<Engine::Button> _closeButton;
    float _showDelay = 5.0f;
    bool simulateFailure = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task<void> ShowRoutine(Action onShow);
    void Finish(Action& action);

    Action _onCloseCallback;
    Action _onFailure;
    bool _ended = false;
};

}  // namespace Tavrick::Ads::Mock
