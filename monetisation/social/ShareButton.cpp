/*
 * Runs the base class's click handling, opens the system share for the link, then reports the
 * click if an analytics manager is found.
 */
#include "monetisation/social/ShareButton.h"

#include "framework/contracts/IAnalyticsManager.h"
#include "framework/services/ServiceLocator.h"
#include "platform/NativeShare.h"

namespace Tavrick::Social {

void ShareButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    Platform::NativeShare::ShareText(ShareLink);
    if (auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>(true))
        analytics->CustomEvent("tk_share_checkout", 0);
}

}  // namespace Tavrick::Social
