/*
 * Turns a popup id into a live instance, keeps the open ones on a stack and announces when one
 * opens or the last is gone. The asynchronous path loads through Addressables, the synchronous one
 * through Resources or `basePopups`; both end in the private `ShowPopup`, which updates `current`
 * and `popups` and subscribes to the popup's events. A closing popup reports to
 * `OnOnePopupClosed`, which removes its entry and shows the one below again. `_closingAll`
 * switches that step off while `CloseAllPopups` empties the stack itself.
 */
#include "ui/popups/PopupsManager.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "framework/config/EnumNames.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "ui/popups/Popup.h"

namespace Tavrick::UI {

namespace {

// An override comes from remote data: it must stay a plain asset name, never a path.
bool IsPlainName(const std::string& name) {
    // A name of 64 characters still passes and one of 65 fails; `/` and `.` are refused by the
    // test below.
    if (name.empty() || name.size() > 64) return false;
    // `isalnum` is undefined for negative values, which a plain `char` may hold, hence the cast.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ';
    });
}

// Popups draw over every scene's interface (screens sort at 0 and 1, level overlays up to 10):
// with equal orders the canvas made last would win, so a scene loaded after a popup opened
// would cover it and take its taps.
constexpr int kPopupsSortingOrder = 100;

}  // namespace

void PopupsManager::Load() {
    Engine::Debug::Log("PopupsManager: Load");
    LoadServiceConfig();
    // Clearing first keeps a repeated `Load` from connecting the handlers twice, and drops them
    // when the config no longer controls time.
    _timeScaleSubscriptions.Clear();
    if (Config() && Config()->ControlTimeScale) {
        _timeScaleSubscriptions += _popupOpenedEvent.Subscribe([] { Engine::Time::timeScale = 0.0f; });
        _timeScaleSubscriptions += _popupsAllClosedEvent.Subscribe([] { Engine::Time::timeScale = 1.0f; });
    }
    ServiceLoadingComplete();
}

// The first pair for the type decides even when its value is refused, because the loop breaks
// either way. For `Message`, the override "Gift_2" gives "Popups/Gift_2", while "a/b" leaves
// "Popups/Message".
std::string PopupsManager::GetPopupAddress(POPUP type) {
    std::string name = EnumToString(type);
    if (auto* config = Config()) {
        for (const PopupStringPair& pair : config->PopupPrefabOverrides) {
            if (pair.PopupType != type) continue;
            if (IsPlainName(pair.StringValue)) name = pair.StringValue;
            else
                Engine::Debug::LogWarning("PopupsManager: ignored the override \"" + pair.StringValue + "\" of " + name +
                                          ": not a plain asset name");
            break;
        }
    }
    return "Popups/" + name;
}

bool PopupsManager::IsPopupShowing(POPUP type) {
    Popup* popup = current.Get();
    return popup && popup->GetPopupUniqueID() == type;
}

// Counts from the first time the popup was put on show; closing it does not take the id out.
bool PopupsManager::IsPopupWasShowed(POPUP type) {
    return std::find(_showedPopups.begin(), _showedPopups.end(), type) != _showedPopups.end();
}

void PopupsManager::CloseCurrentPopup() {
    Engine::Debug::Log("PopupManager: CloseCurrentPopup");
    if (Popup* popup = current.Get()) popup->Close();
    else Engine::Debug::LogWarning("PopupManager: CloseCurrentPopup > current is null");
}

// Acts on the current popup only; one of this type lower on the stack stays as it is.
void PopupsManager::ClosePopup(POPUP type) {
    if (Popup* popup = current.Get(); popup && popup->GetPopupUniqueID() == type) popup->Close();
}

void PopupsManager::CloseAllPopups() {
    Engine::Debug::Log("PopupManager: CloseAllPopups");
    // With nothing open, the all-closed event is not raised either.
    if (popups.empty()) {
        Engine::Debug::Log("PopupManager: No open popups");
        return;
    }
    // Each popup goes without animation and without bringing the one below back first; the
    // stack's end is announced once, after the last one.
    _closingAll = true;
    // The loop walks a copy, so changes to `popups` while popups are being destroyed can't
    // invalidate its iterators.
    std::vector<Engine::Ref<Popup>> open = popups;
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (Popup* popup = it->Get(); popup && !popup->IsDestroyed()) popup->DestroyPopup();
    _closingAll = false;
    // `OnOnePopupClosed` leaves the stack alone during the loop, so it is emptied here, before
    // listeners of the event ask for the count or the current popup.
    popups.clear();
    current = nullptr;
    _popupsAllClosedEvent.Invoke();
}

Engine::Task<Popup*> PopupsManager::ShowPopupAsync(POPUP type, PopupShow option, InitCallback initCallback,
                                                   PopupData optionalParams) {
    Engine::TaskCompletionSource<Popup*> done;
    // Started here, so the show goes on whether or not the caller awaits the result.
    Engine::StartRoutine(LoadPopupAsync(type, option, std::move(initCallback), std::move(optionalParams), done), this,
                         "LoadPopupAsync");
    return done.AsTask();
}

// Every way out sets `done`, to the popup, to null or to an exception, because the caller's task
// is completed through it.
Engine::Task<void> PopupsManager::LoadPopupAsync(POPUP type, PopupShow option, InitCallback initCallback,
                                                 PopupData data, Engine::TaskCompletionSource<Popup*> done) {
    std::string address = GetPopupAddress(type);
    auto handle = Engine::Addressables::InstantiateAsync(address, Engine::Vector3{}, Engine::Quaternion::identity(),
                                                         transform());
    Engine::GameObject* instance = co_await handle;
    if (handle.Status() != Engine::AsyncOperationStatus::Succeeded) {
        Engine::Debug::LogError("PopupsManager can't load " + address + " from addressables");
        done.SetResult(nullptr);
        co_return;
    }
    if (!instance) {
        Engine::Debug::LogError("PopupsManager instanceHandle.Result isn't GameObject or null! popupAddress : " + address);
        done.SetResult(nullptr);
        co_return;
    }
    Popup* popup = instance->GetComponent<Popup>();
    if (!popup) {
        Engine::Debug::LogError("PopupsManager can't find Popup conponent on " + address + " prefab");
        // The instance came from Addressables, so it is given back there instead of going through
        // `Destroy`.
        Engine::Addressables::ReleaseInstance(instance);
        done.SetResult(nullptr);
        co_return;
    }
    instance->name = EnumToString(type);
    // The id is set before the callback runs, so the callback already sees the popup under its
    // final id.
    popup->SetID(type);
    try {
        if (initCallback) initCallback(popup);
    } catch (...) {
        // Never shown uninitialised: the instance goes and the awaitable ends with the error.
        std::string reason = "the init callback failed";
        try {
            throw;
        } catch (const std::exception& e) {
            reason = e.what();
        } catch (...) {
        }
        Engine::Debug::LogError("PopupsManager: " + address + " not shown: " + reason);
        Engine::Addressables::ReleaseInstance(instance);
        // Still inside the outer handler, so `current_exception` is the callback's own error.
        done.SetException(std::current_exception());
        co_return;
    }
    // The option is weighed only now: `DONT_SHOW_IF_OTHERS_SHOWING` looks at what is open when
    // loading ends, not when the popup was requested.
    done.SetResult(ShowPopup(popup, option, data));
}

Popup* PopupsManager::ShowPopup(POPUP type, PopupShow option, PopupData optionalParams) {
    return ShowPopup(GetPopup(type), option, optionalParams);
}

// Resources come first and `basePopups` is the fallback. That scan does not stop at a match, so
// among several templates with the same id the last one wins.
Engine::Prefab* PopupsManager::GetPopupPrefab(POPUP type) {
    std::string path = GetPopupAddress(type);
    Engine::Prefab* prefab = Engine::Resources::TryLoad<Engine::Prefab>(path);
    if (!prefab) Engine::Debug::LogError("PopupsManager : Put popup prefab in Resources/" + path);
    if (!prefab)
        for (const BasePopup& base : basePopups)
            if (base.prefab && base.PopupUniqueID == type) prefab = base.prefab.Get();
    if (!prefab) Engine::Debug::LogError("PopupsManager : Popup Prefab not connected! " + EnumToString(type));
    return prefab;
}

Popup* PopupsManager::GetPopup(POPUP type) {
    Engine::Prefab* prefab = GetPopupPrefab(type);
    if (!prefab) {
        Engine::Debug::LogError("PopupManager popup not founded: " + EnumToString(type));
        return nullptr;
    }
    Engine::GameObject* instance = Engine::Instantiate(*prefab, transform()->position(), transform()->rotation(), transform());
    Popup* popup = instance ? instance->GetComponent<Popup>() : nullptr;
    if (!popup) {
        Engine::Debug::LogError("PopupsManager can't find Popup conponent on " + GetPopupAddress(type) + " prefab");
        if (instance) Engine::Destroy(instance);
        return nullptr;
    }
    instance->name = prefab->name;
    popup->SetID(type);
    return popup;
}

// Both creation paths end here, and so does the return to an earlier popup. `SHOW_PREVIOUS` means
// the popup is already on the stack with its handlers connected; pushing and subscribing again
// would duplicate the entry and report its events twice.
Popup* PopupsManager::ShowPopup(Popup* popup, PopupShow option, const PopupData& data) {
    if (!popup) {
        Engine::Debug::LogWarning("PopupManager: Try to show null popup!");
        return nullptr;
    }
    std::string idName = EnumToString(popup->GetPopupUniqueID());
    Engine::Debug::Log("PopupManager: ShowPopup " + idName);
    if (option == PopupShow::DONT_SHOW_IF_OTHERS_SHOWING && current) {
        // This service has not subscribed to the new popup yet, so removing it leaves the stack
        // and the current popup untouched.
        popup->DestroyPopup();
        return nullptr;
    }
    Popup* previous = current.Get();
    // `current` and the stack take the new popup before the old one is hidden or closed. When B
    // replaces A the stack is [A, B]; A's closed event then finds B current and leaves [B], so
    // nothing is brought back and the all-closed event stays silent.
    current = popup;
    if (option != PopupShow::SHOW_PREVIOUS) popups.emplace_back(popup);
    if (previous) {
        // A popup that is already closing is left to finish instead of being hidden.
        if (option == PopupShow::STACK && !previous->IsClosing()) previous->Hide();
        else if (option == PopupShow::REPLACE_CURRENT) previous->CloseForced();
    }
    if (option != PopupShow::SHOW_PREVIOUS) {
        Engine::Ref<PopupsManager> self = this;
        // The popup's events die with it, so these need no token.
        popup->PopupOpenedEvent.SubscribeForever([self](Popup* p) {
            if (auto* me = self.Get()) me->OnOnePopupOpened(p);
        });
        popup->PopupClosedEvent.SubscribeForever([self](Popup* p) {
            if (auto* me = self.Get()) me->OnOnePopupClosed(p);
        });
        // Time may stand still while popups are open: their animations must not.
        if (Config() && Config()->ControlTimeScale)
            if (auto* anim = popup->Animator()) anim->updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
    }
    if (!IsPopupWasShowed(popup->GetPopupUniqueID())) _showedPopups.push_back(popup->GetPopupUniqueID());
    BringToFront(popup);
    if (option == PopupShow::SHOW_PREVIOUS) popup->UnHide();
    else popup->Show(data);
    // Raised for a popup that comes back as well, so listeners such as the overlay notice the
    // change of current popup.
    _popupOpenedEvent.Invoke();
    return popup;
}

// The order is the base plus the stack index: 100 for the bottom popup, 101 for the next, 102 for
// the third. The popup must be on the stack before this call.
void PopupsManager::BringToFront(Popup* popup) {
    auto* canvas = popup->GetComponent<Engine::Canvas>();
    if (!canvas) return;
    // Its place on the stack: the newest popup draws over the ones below it.
    const auto it = std::find_if(popups.begin(), popups.end(),
                                 [popup](const Engine::Ref<Popup>& r) { return r.Get() == popup; });
    canvas->sortingOrder = kPopupsSortingOrder + static_cast<int>(it - popups.begin());
}

void PopupsManager::SendPopupEvent(const char* key, Popup* popup) {
    if (auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>()) {
        Analytics::AnalyticsParameters parameters = Analytics::AnalyticsParameters::object();
        parameters["pr_content_id"] = EnumToString(popup->GetPopupUniqueID());
        analytics->CustomEvent(key, 0, parameters);
    }
}

void PopupsManager::OnOnePopupOpened(Popup* popup) { SendPopupEvent("tk_popup_opened", popup); }

void PopupsManager::OnOnePopupClosed(Popup* popup) {
    SendPopupEvent("tk_popup_closed", popup);
    // `CloseAllPopups` clears the stack and raises the all-closed event itself; the analytics
    // event has already gone out.
    if (_closingAll) return;
    std::erase_if(popups, [popup](const Engine::Ref<Popup>& r) { return r.Get() == popup; });
    // Only the loss of the current popup brings another one up; a popup closed further down just
    // leaves the stack.
    if (current.Get() == popup) {
        current = nullptr;
        ShowPreviousFromStack();
    }
    // Checked after the unwinding, which may drop dead entries: if only a destroyed popup lay
    // below the closed one, the stack ends empty and the event fires.
    if (popups.empty()) _popupsAllClosedEvent.Invoke();
}

// The popup found stays at the back of the stack, since `SHOW_PREVIOUS` does not push it again.
void PopupsManager::ShowPreviousFromStack() {
    // Entries destroyed from outside (or already given back) are skipped.
    while (!popups.empty()) {
        Popup* top = popups.back().Get();
        if (top && !top->IsDestroyed()) {
            ShowPopup(top, PopupShow::SHOW_PREVIOUS, PopupData{});
            return;
        }
        popups.pop_back();
    }
}

}  // namespace Tavrick::UI
