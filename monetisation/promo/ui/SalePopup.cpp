#include "monetisation/promo/ui/SalePopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/contracts/IPromoManager.h"
#include "framework/services/ServiceLocator.h"
#include "monetisation/promo/ui/IPromoProductWidget.h"
#include "monetisation/promo/ui/PromoTimerText.h"

namespace Tavrick::Promo {

void FillProductWidgets(const std::vector<Engine::Ref<Engine::GameObject>>& widgets,
                        const std::vector<std::string>& productIds, PLACE placement) {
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
    if (auto* promo = ServiceLocator::Get<IPromoManager>(true)) promo->CompletePromo(promoConfig);
    Close();
}

}  // namespace Tavrick::Promo
