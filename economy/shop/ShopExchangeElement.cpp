/*
 * Shows one exchange rate as amounts, a translated title and an icon. Each part is filled on its
 * own, so a missing service or widget leaves just that part unchanged.
 */
#include "economy/shop/ShopExchangeElement.h"

#include <algorithm>

#include "economy/currency/exchange/CurrencyExchangerService.h"
#include "engine/ui/Text.h"
#include "framework/services/ServiceLocator.h"
#include "ui/widgets/IconLoader.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Shop {

// Fills the injected localisation manager, which Init needs for the title.
void ShopExchangeElement::Awake() { ServiceLocator::ResolveServicesInComponent(this); }

void ShopExchangeElement::Init(const ShopElementConfig& config) {
    // Without the exchanger or the rate the texts stay as they were (the exchanger logs it).
    if (auto* exchanger = ServiceLocator::Get<Currency::CurrencyExchangerService>())
        if (const auto* rate = exchanger->GetExchangeRate(config.ProductID)) {
            if (auto* from = _fromCurrencyText.Get()) from->SetText(std::to_string(rate->FromCurrency.Value));
            // The shorter list decides: with one text and three target currencies only the first
            // amount is shown, and texts beyond the rate's currencies keep their content.
            const size_t shown = std::min(_toCurrencyTexts.size(), rate->ToCurrency.size());
            for (size_t j = 0; j < shown; ++j)
                if (auto* to = _toCurrencyTexts[j].Get()) to->SetText(std::to_string(rate->ToCurrency[j].Value));
        }
    if (auto* title = _titleText.Get())
        if (auto* texts = _localisationManager.Get()) title->SetText(texts->GetTranslation(_titlePrefix + config.ProductID, {}));
    if (auto* icon = _iconLoader.Get()) icon->LoadAsync(config.IconResourceName, {});
}

}  // namespace Tavrick::Shop
