/*
 * Shows the first product of a sale and listens for its purchase. Init keeps a copy of the entry,
 * which the purchase handler set up in OnEnable reads later, so the two may come in either order.
 */
#include "monetisation/promo/ui/SaleBanner.h"

#include "engine/core/GameObject.h"
#include "framework/contracts/IPromoManager.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/promo/ui/PromoBannerButton.h"
#include "monetisation/promo/ui/SalePopup.h"

namespace Tavrick::Promo {

void SaleBanner::Init(const PromoConfig& config) {
    _promoConfig = config;
    if (PromoBannerButton* button = _promoBannerButton.Get()) button->Init(config.PromoID);
    // A sale without products offers nothing.
    if (config.IapProducts.empty()) return;
    // Both fills get a one-item list, so a sale of three products still offers just the first
    // here.
    const std::vector<std::string> first{config.IapProducts.front()};
    FillProductWidgets({ProductButton}, first, PLACE::Promo);
    FillProductWidgets({ProductGoodsList}, first, PLACE::Promo);
}

void SaleBanner::OnEnable() {
    _iapManager = ServiceLocator::Get<IAP::IIapManager>(true);
    if (IAP::IIapManager* iap = _iapManager.Get())
        _purchaseSuccess = iap->PurchaseSuccess().Subscribe([this](const ProductConfig& product) {
            // Purchases of other products are ignored; until Init has run, the empty list rejects
            // them all.
            if (_promoConfig.IapProducts.empty() || product.productId != _promoConfig.IapProducts.front()) return;
            CompleteSaleForPurchase(_promoConfig, product.productId);
        });
}

}  // namespace Tavrick::Promo
