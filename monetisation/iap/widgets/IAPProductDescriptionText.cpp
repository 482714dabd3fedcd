/*
 * Builds a product's description from a translation, the price and the subscription period. The
 * product id comes from the linked buy button, so the text is rebuilt each time that button raises
 * OnInited, and any missing piece leaves the old text in place with a warning.
 */
#include "monetisation/iap/widgets/IAPProductDescriptionText.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/config/EnumNames.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/iap/widgets/IAPProductButton.h"

namespace Tavrick::IAP {

void IAPProductDescriptionText::Start() {
    _iapManager = ServiceLocator::Get<IIapManager>();
    _localisationManager = ServiceLocator::Get<Localisation::ILocalisationManager>();
    // The services are fetched first because Init reads them. Without a linked button nothing is
    // subscribed and no text is set.
    if (IAPProductButton* button = iapButton.Get()) {
        Engine::Ref<IAPProductDescriptionText> self = this;
        _inited = button->OnInited.Subscribe([self] {
            if (auto* me = self.Get()) me->Init();
        });
        // The button may have been set up before this subscription existed, so the text is also
        // built once directly. If the button has no product yet, this call only warns and a later
        // OnInited fills the text.
        Init();
    }
}

void IAPProductDescriptionText::Init() {
    IAPProductButton* button = iapButton.Get();
    if (!button || button->ProductId().empty() || textTag.empty()) {
        Engine::Debug::LogWarning("IAPProductDescriptionText ot configured correct!", this);
        return;
    }
    IIapManager* iap = _iapManager.Get();
    Localisation::ILocalisationManager* localisation = _localisationManager.Get();
    if (!iap || !localisation) {
        Engine::Debug::LogWarning("IAPProductDescriptionText dependencies not found!", this);
        return;
    }
    const std::string id = button->ProductId();
    const ProductConfig* config = iap->GetProductConfig(id);
    if (!config) {
        Engine::Debug::LogWarning("IAPProductDescriptionText productConfig not found!", this);
        return;
    }
    // The period's enum name serves as its translation key.
    const std::string period = localisation->GetTranslation(EnumToString(config->subscriptionPeriod));
    // Price is the first argument and period the second, an order the translations of textTag
    // depend on.
    SetText(localisation->GetTranslation(textTag, {iap->GetProductPrice(id), period}));
}

}  // namespace Tavrick::IAP
