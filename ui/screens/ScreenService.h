/*
 * Holds the state behind showing screens and going back: the current and previous screens, the
 * history, the loaded instances and their event subscriptions. Requests enter through the
 * interface methods, and the private ones carry them on from loading to showing to the opened and
 * closed handlers. Screens are kept in handles that can turn null, so each use has to check them.
 */
#pragma once

#include <any>
#include <map>
#include <vector>

#include "engine/core/Task.h"
#include "framework/services/Service.h"
#include "ui/screens/IScreenService.h"

namespace Tavrick::UI {

/// Loads screens from "Screens/" + the member's name, shows one at a time, keeps the history of
/// shown screens with their data, and goes back one screen on the back key or on request.
class ScreenService : public Service, public IScreenService {
    TAVRICK_SERVICE_BIND(IScreenService)

public:
    /// One shown screen in the history.
    struct ScreenShowCall {
        ScreenId ScreenType;
        // Kept so that going back shows the screen with the data it had before.
        std::any Data;
    };

    // Raised right after the screen's Show call, which may be before its opening has finished.
    Engine::Event<ScreenId>& ScreenShowEvent() override { return _screenShowEvent; }
    // Raised when the screen reports itself open, after the one it replaced has been told to hide.
    Engine::Event<ScreenId>& ScreenShowedEvent() override { return _screenShowedEvent; }
    // Raised only when a show first waits for the current screen to close.
    Engine::Event<>& ScreenStartCloseEvent() override { return _screenStartCloseEvent; }
    void ShowScreenAsync(ScreenId type, std::any data = {}, bool returnedShow = false,
                         bool waitAnimBeforeDestroy = false) override;
    void CloseCurrentScreen() override;
    Screen* GetCurrentScreen() override { return _current.Get(); }
    bool EnabledBackButton() const override { return _enabledBackButton; }
    void SetEnabledBackButton(bool value) override { _enabledBackButton = value; }
    // Used when going back; a direct ShowScreenAsync call passes its own flag instead.
    bool EnabledWaitAnim() const override { return _enabledWaitAnim; }
    void SetEnabledWaitAnim(bool value) override { _enabledWaitAnim = value; }

    // Oldest first. While a return is still loading, neither the closing screen nor the one coming
    // back is listed.
    const std::vector<ScreenShowCall>& History() const { return _screensStack; }

protected:
    void Update() override;

private:
    Engine::Task<void> LoadScreen(ScreenId type, std::any data, bool returnedShow, bool waitAnimBeforeDestroy);
    void ShowScreen(Screen* screen, const std::any& data, bool returnedShow);
    void OnScreenOpenCompleted(Screen* screen);
    void OnScreenClosedCompleted(Screen* screen);
    Screen* LoadedScreen(ScreenId type) const;

    Engine::Event<ScreenId> _screenShowEvent;
    Engine::Event<ScreenId> _screenShowedEvent;
    Engine::Event<> _screenStartCloseEvent;
    bool _enabledBackButton = true;
    bool _enabledWaitAnim = false;
    Engine::Ref<Screen> _current;
    Engine::Ref<Screen> _previous;
    std::vector<ScreenShowCall> _screensStack;
    std::map<ScreenId, Engine::Ref<Screen>> _loadedScreens;
    // The pointer serves only as an identity and is not dereferenced through this map.
    std::map<const Screen*, Engine::SubscriptionSet> _screenSubscriptions;
};

}  // namespace Tavrick::UI
