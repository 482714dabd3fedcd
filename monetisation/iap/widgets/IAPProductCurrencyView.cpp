/*
 * Fills one currency slot of a product from the purchases service's config and the wallet's prefix
 * and icon. Init stores the product and index and then calls UpdateView, which either fills the
 * texts and icon or deactivates the whole object.
 */
#include "monetisation/iap/widgets/IAPProductCurrencyView.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/ServiceLocator.h"
#include "ui/widgets/IconLoader.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::IAP {

void IAPProductCurrencyView::Start() {
    // Covers views whose product was set as scene data. After an earlier Init it repeats the fill
    // with the same product and index; in the editor only a direct Init fills the view.
    if (!Engine::Application::isEditor() && !productId.empty()) Init(productId, goodIndex);
}

void IAPProductCurrencyView::Init(const std::string& id, int index) {
    _iapManager = ServiceLocator::Get<IIapManager>();
    productId = id;
    goodIndex = index;
    UpdateView();
}

void IAPProductCurrencyView::UpdateView() {
    auto* wallet = ServiceLocator::Get<Currency::ICurrencyManager>();
    IIapManager* iap = _iapManager.Get();
    const ProductConfig* config = iap ? iap->GetProductConfig(productId) : nullptr;
    // With two currencies, indexes 0 and 1 pass and 2 hides the view. A missing service or unknown
    // product ends here too.
    if (!config || goodIndex < 0 || static_cast<size_t>(goodIndex) >= config->currencies.size()) {
        gameObject()->SetActive(false);
        return;
    }
    const Currency::CurrencyReward reward = config->currencies[static_cast<size_t>(goodIndex)];
    const auto currency = reward.CurrencyType();
    // Without a wallet or a prefix the bare count is shown; a prefix "+" with a count of 500 gives
    // "+500".
    const std::string prefix = wallet ? wallet->GetCurrencyBonusPrefix(currency).value_or("") : "";
    if (auto* text = countText.Get()) text->SetText(prefix + std::to_string(reward.count));
    UI::IconLoader* loader = _iconLoader.Get();
    if (!loader) return;
    const std::string address = wallet ? wallet->GetCurrencyIconAddress(currency, _iconBig) : "";
    // With a loader present, an empty address hides the count as well, which also happens when
    // there is no wallet.
    if (address.empty()) {
        gameObject()->SetActive(false);
        if (Engine::Application::isDevelopmentBuild() || Engine::Application::isEditor())
            Engine::Debug::LogWarning("icon not founded for " + reward.currencyId, this);
        return;
    }
    loader->LoadAsync(address, {});
}

}  // namespace Tavrick::IAP
