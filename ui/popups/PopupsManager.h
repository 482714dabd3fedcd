#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Resources.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/services/ServiceWithConfig.h"
#include "ui/popups/PopupsManagerConfig.h"

namespace Tavrick::UI {

class Popup;

/// A template of the synchronous path, for popups that have no built-in resource: the
/// template builder and the id its popup carries.
struct BasePopup {
    POPUP PopupUniqueID = POPUP::Project;
    Engine::Ref<Engine::Prefab> prefab;
};

/// Opens, stacks and closes every popup. Popups are created as children of the service's
/// object at "Popups/" + the member's name (or its configured override), kept on a stack with
/// one current popup, and the popup below comes back when the one above has closed.
class PopupsManager : public ServiceWithConfigOf<PopupsManagerConfig>, public IPopupsManager {
    TAVRICK_SERVICE_BIND(IPopupsManager)

public:
    void Load() override;

    Engine::Event<>& PopupOpenedEvent() override { return _popupOpenedEvent; }
    Engine::Event<>& PopupsAllClosedEvent() override { return _popupsAllClosedEvent; }
    void CloseAllPopups() override;
    void CloseCurrentPopup() override;
    void ClosePopup(POPUP type) override;
    int GetOpenPopupsCount() override { return static_cast<int>(popups.size()); }
    bool IsPopupShowing() override { return current.Get() != nullptr; }
    bool IsPopupShowing(POPUP type) override;
    bool IsPopupWasShowed(POPUP type) override;
    Popup* GetCurrentPopup() override { return current.Get(); }
    using IPopupsManager::GetCurrentPopup;
    using IPopupsManager::ShowPopup;
    using IPopupsManager::ShowPopupAsync;
    Engine::Task<Popup*> ShowPopupAsync(POPUP type, PopupShow option, InitCallback initCallback,
                                        PopupData optionalParams) override;
    Popup* ShowPopup(POPUP type, PopupShow option, PopupData optionalParams) override;

    /// "Popups/" + the asset name of the popup.
    std::string GetPopupAddress(POPUP type);
    /// The open popups, bottom first; dead entries read null until the stack unwinds past them.
    const std::vector<Engine::Ref<Popup>>& Popups() const { return popups; }

    std::vector<BasePopup> basePopups;

private:
    Engine::Task<void> LoadPopupAsync(POPUP type, PopupShow option, InitCallback initCallback, PopupData data,
                                      Engine::TaskCompletionSource<Popup*> done);
    Popup* GetPopup(POPUP type);
    Engine::Prefab* GetPopupPrefab(POPUP type);
    Popup* ShowPopup(Popup* popup, PopupShow option, const PopupData& data);
    /// Sorts the popup's canvas over the scene's interface and the popups below it.
    void BringToFront(Popup* popup);
    void OnOnePopupOpened(Popup* popup);
    void OnOnePopupClosed(Popup* popup);
    void SendPopupEvent(const char* key, Popup* popup);
    void ShowPreviousFromStack();

    Engine::Event<> _popupOpenedEvent;
    Engine::Event<> _popupsAllClosedEvent;
    Engine::Ref<Popup> current;
    std::vector<Engine::Ref<Popup>> popups;
    std::vector<POPUP> _showedPopups;
    Engine::SubscriptionSet _timeScaleSubscriptions;
    bool _closingAll = false;
};

}  // namespace Tavrick::UI
