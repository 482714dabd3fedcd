#pragma once

#include <any>
#include <optional>

#include "engine/core/Event.h"
#include "framework/config/Constants.h"

namespace Tavrick::UI {

class Screen;

/// Full-screen screens, shown one at a time with a history for going back.
class IScreenService {
public:
    using ScreenId = std::optional<SCREEN>;

    virtual ~IScreenService() = default;

    /// A screen has been made current.
    virtual Engine::Event<ScreenId>& ScreenShowEvent() = 0;
    /// A screen's show animation has ended.
    virtual Engine::Event<ScreenId>& ScreenShowedEvent() = 0;
    /// The service starts closing the current screen before loading the next one.
    virtual Engine::Event<>& ScreenStartCloseEvent() = 0;
    /// Loads (when needed) and shows the screen; returns at once.
    virtual void ShowScreenAsync(ScreenId type, std::any data = {}, bool returnedShow = false,
                                 bool waitAnimBeforeDestroy = false) = 0;
    /// Goes back one screen.
    virtual void CloseCurrentScreen() = 0;
    virtual Screen* GetCurrentScreen() = 0;
    virtual bool EnabledBackButton() const = 0;
    virtual void SetEnabledBackButton(bool value) = 0;
    virtual bool EnabledWaitAnim() const = 0;
    virtual void SetEnabledWaitAnim(bool value) = 0;
};

}  // namespace Tavrick::UI
