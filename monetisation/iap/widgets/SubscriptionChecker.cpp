/*
 * Keeps one selected offer index and applies it to the marks, the description and the purchase.
 * Start resolves the services and selects the default, Check changes the selection, and Purchase
 * acts on the last index stored.
 */
#include "monetisation/iap/widgets/SubscriptionChecker.h"

#include "engine/core/GameObject.h"
#include "framework/config/EnumNames.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/iap/widgets/IAPProductButton.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::IAP {

void SubscriptionChecker::Start() {
    // Must come before Check, which reads both services to write the description.
    ServiceLocator::ResolveServicesInComponent(this);
    Check(_defaultChecked);
}

void SubscriptionChecker::Check(int index) {
    // Stored before any range check, so Purchase tests the range again.
    _checked = index;
    // Selecting 1 among three marks gives off, on, off; an index outside the list, such as -1,
    // turns them all off.
    for (size_t i = 0; i < _buttonsActiveGraphic.size(); ++i)
        if (auto* mark = _buttonsActiveGraphic[i].Get()) mark->SetActive(static_cast<int>(i) == index);
    UI::UniversalText* description = _checkedDescription.Get();
    if (!description) return;
    // An index without an offer leaves the description as it is.
    if (index < 0 || static_cast<size_t>(index) >= _buttonsIap.size()) return;
    IAPProductButton* button = _buttonsIap[static_cast<size_t>(index)].Get();
    if (!button || !_iapManager || !_localisationManager) return;
    const ProductConfig* config = _iapManager->GetProductConfig(button->ProductId());
    if (!config) return;
    const std::string price = _iapManager->GetProductPrice(config->productId);
    const std::string period = _localisationManager->GetTranslation(EnumToString(config->subscriptionPeriod));
    const int trialDays = config->subscriptionTrialDays;
    // Both texts get trial days, price and period in that order. A 7-day trial picks
    // "subscriptionShortFree"; 0 days picks "subscriptionShort".
    description->SetText(_localisationManager->GetTranslation(
        trialDays > 0 ? "subscriptionShortFree" : "subscriptionShort", {trialDays, price, period}));
}

void SubscriptionChecker::Purchase() {
    if (_checked < 0 || static_cast<size_t>(_checked) >= _buttonsIap.size()) return;
    // Goes through the offer's own button, so its product and placement are the ones used.
    if (IAPProductButton* button = _buttonsIap[static_cast<size_t>(_checked)].Get()) button->OnButtonClick();
}

}  // namespace Tavrick::IAP
