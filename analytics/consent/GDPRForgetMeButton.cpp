#include "analytics/consent/GDPRForgetMeButton.h"

#include "analytics/consent/GDPRForgetMePopup.h"
#include "analytics/consent/GDPRService.h"
#include "engine/core/Engine.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::GDPR {

namespace {

// Not awaited by the click: the confirmation opens on a later frame.
Engine::Task<void> OpenConfirmation(IPopupsManager* manager, GDPRForgetMePopupData payload) {
    PopupData data{std::any(std::move(payload))};
    co_await manager->ShowPopupAsync(POPUP::GDPRForget, PopupShow::STACK, IPopupsManager::InitCallback{},
                                     std::move(data));
}

// The wipe the player confirmed, through the button while it lives.
Engine::Task<void> ForgetFrom(Engine::Ref<GDPRForgetMeButton> button) {
    if (GDPRForgetMeButton* b = button.Get())
        co_await b->AcceptClicked();
    else
        co_await GDPRService::ForgetMe();
}

}  // namespace

void GDPRForgetMeButton::Start() { UI::ButtonClickListener::Start(); }

void GDPRForgetMeButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    if (auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>())
        analytics->CustomEvent("tk_gdpr_forget_click", 0);
    Engine::Ref<GDPRForgetMeButton> self(this);
    GDPRForgetMePopupData data;
    // The player confirms later; by then the settings panel (and this button) may be gone,
    // and the confirmed wipe still runs.
    data.Callback = [self] { return ForgetFrom(self); };
    auto* popups = ServiceLocator::Get<IPopupsManager>();
    if (!popups) return;
    Engine::RunTask(OpenConfirmation(popups, std::move(data)));
}

Engine::Task<void> GDPRForgetMeButton::AcceptClicked() { co_await GDPRService::ForgetMe(); }

}  // namespace Tavrick::GDPR
