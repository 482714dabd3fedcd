#pragma once

#include <any>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/config/Constants.h"

namespace Tavrick {

namespace UI {
class Popup;
}
using UI::Popup;

/// The data handed to a popup: always an array of objects.
using PopupData = std::vector<std::any>;

/// Opens, stacks and closes the popups of every subsystem by their `POPUP` value. Callers
/// outside the UI framework open theirs with `STACK`.
class IPopupsManager {
public:
    using InitCallback = std::function<void(Popup*)>;

    virtual ~IPopupsManager() = default;

    /// After every popup the service shows or brings back.
    virtual Engine::Event<>& PopupOpenedEvent() = 0;
    /// When the stack has become empty.
    virtual Engine::Event<>& PopupsAllClosedEvent() = 0;
    virtual void CloseAllPopups() = 0;
    virtual void CloseCurrentPopup() = 0;
    /// Closes the current popup only when it is of that kind.
    virtual void ClosePopup(POPUP type) = 0;
    virtual int GetOpenPopupsCount() = 0;
    virtual bool IsPopupShowing() = 0;
    virtual bool IsPopupShowing(POPUP type) = 0;
    virtual bool IsPopupWasShowed(POPUP type) = 0;
    virtual Popup* GetCurrentPopup() = 0;
    /// Loads the popup through the addressable assets, calls `initCallback` (may be empty) with
    /// it before it shows, and completes once it was shown (null when refused or failed).
    virtual Engine::Task<Popup*> ShowPopupAsync(POPUP type, PopupShow option, InitCallback initCallback,
                                                PopupData optionalParams) = 0;
    /// Loads the popup from the built-in resources and shows it; null when refused or failed.
    virtual Popup* ShowPopup(POPUP type, PopupShow option, PopupData optionalParams) = 0;

    // The forms below wrap the two above: one object becomes a one-element array, and the typed
    // forms hand the popup over as the class its asset carries (T derives from Popup).

    Engine::Task<Popup*> ShowPopupAsync(POPUP type, PopupShow option, PopupData optionalParams = {}) {
        return ShowPopupAsync(type, option, InitCallback{}, std::move(optionalParams));
    }
    Engine::Task<Popup*> ShowPopupAsync(POPUP type, PopupShow option, std::any optionalParam) {
        return ShowPopupAsync(type, option, InitCallback{}, PopupData{std::move(optionalParam)});
    }
    template <class T>
    Engine::Task<Popup*> ShowPopupAsync(POPUP type, PopupShow option, std::function<void(T*)> initCallback,
                                        PopupData optionalParams = {}) {
        // A popup that is not a T is never handed on: the show ends with this error instead.
        InitCallback init = [cb = std::move(initCallback)](Popup* p) {
            T* typed = dynamic_cast<T*>(p);
            if (!typed) throw std::runtime_error("the popup is not of the asked class");
            if (cb) cb(typed);
        };
        return ShowPopupAsync(type, option, std::move(init), std::move(optionalParams));
    }
    Popup* ShowPopup(POPUP type, PopupShow option, std::any optionalParam) {
        return ShowPopup(type, option, PopupData{std::move(optionalParam)});
    }
    template <class T>
    T* ShowPopup(POPUP type, PopupShow option, PopupData optionalParams = {}) {
        return dynamic_cast<T*>(ShowPopup(type, option, std::move(optionalParams)));
    }
    /// The current popup as T; null when there is none, and null with an error line when the
    /// current popup is not a T.
    template <class T>
    T* GetCurrentPopup() {
        Popup* current = GetCurrentPopup();
        if (!current) return nullptr;
        T* typed = dynamic_cast<T*>(current);
        if (!typed) Engine::Debug::LogError("PopupManager: GetCurrentPopup: the current popup is not of the asked class");
        return typed;
    }
};

}  // namespace Tavrick
