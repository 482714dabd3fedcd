/*
 * Runs a sale popup and holds the helpers that sale banners share with it. InitPromo stores the
 * entry, starts the countdown and spreads the product ids over the widgets; Start subscribes to
 * purchases until OnDestroy. A matching purchase goes through CompleteSaleForPurchase, which
 * compares it with one remembered purchase shared by its callers, and then closes the popup.
 */
#include "monetisation/promo/ui/SalePopup.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/contracts/IPromoManager.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/promo/ui/IPromoProductWidget.h"
#include "monetisation/promo/ui/PromoTimerText.h"

namespace Tavrick::Promo {

void FillProductWidgets(const std::vector<Engine::Ref<Engine::GameObject>>& widgets,
                        const std::vector<std::string>& productIds, PLACE placement) {
    // Widgets and ids pair up by index: three widgets with two ids leave the third hidden, and ids
    // beyond the last widget are not shown. An empty reference still uses up its index.
    for (size_t j = 0; j < widgets.size(); ++j) {
        Engine::GameObject* widget = widgets[j].Get();
        if (!widget) continue;
        if (j >= productIds.size()) {
            widget->SetActive(false);
            continue;
        }
        widget->SetActive(true);
        for (Engine::Component* component : widget->GetComponents<Engine::Component>())
            if (auto* view = dynamic_cast<IPromoProductWidget*>(component)) view->InitProduct(productIds[j], placement);
    }
}

namespace {

using SalePurchase = std::tuple<std::string, std::string, int64_t>;  // promotion, product, frame

SalePurchase& LastSalePurchase() {
    static SalePurchase last{"", "", -1};
    // A static initialiser runs once, so the reset handler is registered only on the first call.
    static const bool cleared = (Engine::OnReset([] { last = {"", "", -1}; }), true);
    (void)cleared;
    return last;
}

}  // namespace

void CompleteSaleForPurchase(const PromoConfig& config, const std::string& productId) {
    // A store delivers one purchase per callback, so a frame holds at most one purchase of a product.
    SalePurchase purchase{config.PromoID, productId, Engine::Time::frameCount};
    SalePurchase& last = LastSalePurchase();
    if (purchase == last) return;
    // Recorded before CompletePromo, so a call for the same purchase made from inside it returns
    // at the comparison above. If popup and banner both hear product A in frame 500, the second
    // finds an equal tuple; a purchase in frame 501 differs and counts.
    last = std::move(purchase);
    if (auto* promo = ServiceLocator::Get<IPromoManager>(true)) promo->CompletePromo(config);
}

void SalePopup::InitPromo(const PromoConfig& config) {
    PromoPopup::InitPromo(config);
    if (PromoTimerText* timer = SaleTimer.Get()) timer->Init(config.PromoID);
    FillProductWidgets(ProductButtons, config.IapProducts, PLACE::Promo);
    FillProductWidgets(ProductGoodsLists, config.IapProducts, PLACE::Promo);
}

std::string SalePopup::GetIapProduct(int index) const {
    if (index < 0 || index >= static_cast<int>(promoConfig.IapProducts.size())) return "";
    return promoConfig.IapProducts[static_cast<size_t>(index)];
}

void SalePopup::Start() {
    PromoPopup::Start();
    iapManager = ServiceLocator::Get<IAP::IIapManager>(true);
    if (IAP::IIapManager* iap = iapManager.Get())
        _purchaseSuccess = iap->PurchaseSuccess().Subscribe([this](const ProductConfig& p) { OnPurchaseSuccess(p); });
}

void SalePopup::OnDestroy() {
    PromoPopup::OnDestroy();
    _purchaseSuccess.Reset();
}

void SalePopup::OnPurchaseSuccess(const ProductConfig& product) {
    const std::vector<std::string>& ids = promoConfig.IapProducts;
    if (ids.empty() || std::find(ids.begin(), ids.end(), product.productId) == ids.end()) return;
    CompleteSaleForPurchase(promoConfig, product.productId);
    // Closes even when a banner heard the purchase first and the call above did nothing.
    Close();
}

}  // namespace Tavrick::Promo
