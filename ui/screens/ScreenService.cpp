/*
 * Opens screens by id and remembers them, so that closing one brings back the one beneath. A
 * request becomes a coroutine that reuses a loaded instance or instantiates a new one; ShowScreen
 * then makes it current and adds it to the history. The screen's own opened and closed events
 * finish the job later: the first hides the screen it replaced, the second drops a closed screen
 * from the loaded map.
 */
#include "ui/screens/ScreenService.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "ui/screens/Screen.h"

namespace Tavrick::UI {

namespace {

std::string NameOf(IScreenService::ScreenId type) { return type ? EnumToString(*type) : std::string(); }

void SetSortingOrder(Screen* screen, int order) {
    if (!screen) return;
    if (auto* canvas = screen->GetComponent<Engine::Canvas>()) canvas->sortingOrder = order;
}

}  // namespace

// A map entry whose screen has been destroyed also gives null, so the caller loads that screen
// anew.
Screen* ScreenService::LoadedScreen(ScreenId type) const {
    auto it = _loadedScreens.find(type);
    return it == _loadedScreens.end() ? nullptr : it->second.Get();
}

void ScreenService::ShowScreenAsync(ScreenId type, std::any data, bool returnedShow, bool waitAnimBeforeDestroy) {
    Engine::Debug::Log("ScreenService : ShowScreenAsync : " + NameOf(type));
    StartCoroutine(LoadScreen(type, std::move(data), returnedShow, waitAnimBeforeDestroy), "LoadScreen");
}

Engine::Task<void> ScreenService::LoadScreen(ScreenId type, std::any data, bool returnedShow,
                                             bool waitAnimBeforeDestroy) {
    Engine::Debug::Log("ScreenService : LoadScreen : " + NameOf(type));
    Screen* loaded = LoadedScreen(type);
    if (loaded && loaded->GetScreenUniqueID() == type) {
        ShowScreen(loaded, data, returnedShow);
        co_return;
    }
    if (Screen* current = _current.Get(); current && waitAnimBeforeDestroy) {
        _screenStartCloseEvent.Invoke();
        bool closed = false;
        // Subscribed before Close, so a screen that closes at once is still noticed. The flag
        // lives in the coroutine's frame across the wait, and the subscription, declared after it,
        // is destroyed first.
        Engine::Subscription once = current->ScreenClosedEvent.Subscribe([&closed](Screen*) { closed = true; });
        current->Close();
        co_await Engine::WaitUntil([&closed] { return closed; });
    }
    std::string address = "Screens/" + NameOf(type);
    auto handle = Engine::Addressables::InstantiateAsync(address, Engine::Vector3{}, Engine::Quaternion::identity(),
                                                         transform());
    Engine::GameObject* instance = co_await handle;
    if (LoadedScreen(type)) {
        // Another show of the same screen finished loading first.
        if (instance && !Engine::Addressables::ReleaseInstance(instance)) Engine::Destroy(instance);
        co_return;
    }
    Screen* screen = nullptr;
    if (handle.Status() == Engine::AsyncOperationStatus::Succeeded && instance) {
        instance->name = NameOf(type);
        screen = instance->GetComponent<Screen>();
        if (screen) {
            // Keyed by the id the instance itself reports, which is the id the closed handler
            // looks up, rather than by the requested one.
            _loadedScreens[screen->GetScreenUniqueID()] = screen;
            Engine::Ref<ScreenService> self = this;
            // The key is a raw address that a later screen may reuse, so leftover subscriptions
            // are cleared before new ones are added.
            Engine::SubscriptionSet& subs = _screenSubscriptions[screen];
            subs.Clear();
            subs += screen->ScreenOpenedEvent.Subscribe([self](Screen* s) {
                if (auto* me = self.Get()) me->OnScreenOpenCompleted(s);
            });
            subs += screen->ScreenClosedEvent.Subscribe([self](Screen* s) {
                if (auto* me = self.Get()) me->OnScreenClosedCompleted(s);
            });
        }
    } else {
        Engine::Debug::LogWarning("Screens from address " + address + " can't be loaded");
    }
    // After a failed load the screen is still null; ShowScreen then only warns and leaves the
    // current screen and the history untouched.
    ShowScreen(screen, data, returnedShow);
}

void ScreenService::ShowScreen(Screen* screen, const std::any& data, bool returnedShow) {
    if (!screen) {
        Engine::Debug::LogWarning("ScreenService: Try to show null screen!");
        return;
    }
    std::string idName = NameOf(screen->GetScreenUniqueID());
    // Showing the current screen again ends here: the new data is not passed on and the history
    // gets no entry.
    if (screen == _current.Get()) {
        Engine::Debug::Log("ScreenService: " + idName + " already showed and active!");
        return;
    }
    Engine::Debug::Log("ScreenService: Show screen " + idName);
    // The bookkeeping comes before Show, because a screen that opens at once raises its opened
    // event inside that call, and the handler reads _previous.
    _previous = _current;
    _current = screen;
    _screensStack.push_back({screen->GetScreenUniqueID(), data});
    screen->Show(data, returnedShow);
    // The show may have replaced the screen already (a returning screen shows at once).
    SetSortingOrder(_current.Get(), 1);
    SetSortingOrder(_previous.Get(), 0);
    _screenShowEvent.Invoke(screen->GetScreenUniqueID());
}

// The replaced screen goes only now, when the new one has fully opened, so it stays visible behind
// the opening. If a screen finishes opening after another was shown over it, it is itself
// _previous, and the comparison keeps it from closing itself.
void ScreenService::OnScreenOpenCompleted(Screen* screen) {
    // A previous screen destroyed meanwhile is skipped.
    if (Screen* previous = _previous.Get(); previous && previous != screen) {
        previous->Hide();
        if (!previous->AlwaysStayOnScene()) previous->Close();
    }
    _screenShowedEvent.Invoke(screen->GetScreenUniqueID());
    if (auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>()) {
        Analytics::AnalyticsParameters parameters = Analytics::AnalyticsParameters::object();
        parameters["pr_content_id"] = NameOf(screen->GetScreenUniqueID());
        analytics->CustomEvent("tk_screen_opened", 0, parameters);
    }
}

// A screen that always stays keeps its map entry and subscriptions, so its next show reuses the
// instance.
void ScreenService::OnScreenClosedCompleted(Screen* screen) {
    if (!screen->AlwaysStayOnScene()) {
        _screenSubscriptions.erase(screen);
        auto it = _loadedScreens.find(screen->GetScreenUniqueID());
        // Another instance may have been registered under the same id meanwhile; its entry must
        // stay.
        if (it != _loadedScreens.end() && it->second.Get() == screen) _loadedScreens.erase(it);
    }
    screen->gameObject()->SetActive(false);
}

void ScreenService::CloseCurrentScreen() {
    Engine::Debug::Log("ScreenService: CloseCurrentScreen");
    if (_screensStack.size() <= 1) {
        Engine::Debug::Log("ScreenService: can't close last screen in the app");
        return;
    }
    Screen* closing = _current.Get();
    if (!closing) {
        Engine::Debug::LogWarning("ScreenService: CloseCurrentScreen > current is null");
        return;
    }
    // The screen's refusal has to come before the history is changed.
    if (!closing->CanClose()) return;
    // The show call below may close or destroy this screen before it returns, so it is looked up
    // again through a handle afterwards.
    Engine::Ref<Screen> closingRef = closing;
    // Two entries go, because showing the lower screen adds it again: A, B, C becomes A, and then
    // A, B once B is shown. The entry is copied out before its own removal destroys it.
    _screensStack.pop_back();
    ScreenShowCall lower = _screensStack.back();
    _screensStack.pop_back();
    ShowScreenAsync(lower.ScreenType, lower.Data, true, _enabledWaitAnim);
    if (Screen* still = closingRef.Get(); still && still->gameObject()->activeSelf()) {
        // Drawn above the returning screen until it goes.
        SetSortingOrder(still, 2);
        still->transform()->SetAsLastSibling();
    }
}

void ScreenService::Update() {
    if (Engine::Input::keyboardPresent() && Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) CloseCurrentScreen();
}

}  // namespace Tavrick::UI
