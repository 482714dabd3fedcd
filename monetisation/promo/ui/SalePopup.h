#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/contracts/IIapManager.h"
#include "monetisation/promo/ui/PromoPopup.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::Promo {

class PromoTimerText;

/// The popup of a sale: one product button and goods list per product id of the entry (the
/// others hidden); buying one of the sale's products completes the promotion and closes it.
class SalePopup : public PromoPopup {
public:
    void InitPromo(const PromoConfig& config) override;
    const std::vector<std::string>& GetConfig() const { return promoConfig.IapProducts; }
    const std::vector<std::string>& GetIapProducts() const { return promoConfig.IapProducts; }
    /// The product id at that index; "" outside the list.
    std::string GetIapProduct(int index) const;

    Engine::Ref<IAP::IIapManager> iapManager;
    Engine::Ref<PromoTimerText> SaleTimer;
    /// Objects carrying an `IPromoProductWidget` (a buy button each).
    std::vector<Engine::Ref<Engine::GameObject>> ProductButtons;
    /// Objects carrying an `IPromoProductWidget` (a goods list each).
    std::vector<Engine::Ref<Engine::GameObject>> ProductGoodsLists;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPurchaseSuccess(const ProductConfig& product);
    Engine::Subscription _purchaseSuccess;
};

/// Completes the sale for a purchase of `productId`. Every live sale widget of the promotion
/// (its popup, its main-screen and shop banners) hears the one purchase in the same delivery:
/// the first completes the promotion, the others of that frame do nothing.
void CompleteSaleForPurchase(const PromoConfig& config, const std::string& productId);

/// Activates each widget for a product of the list (in order) and hides the rest.
void FillProductWidgets(const std::vector<Engine::Ref<Engine::GameObject>>& widgets,
                        const std::vector<std::string>& productIds, PLACE placement);

}  // namespace Tavrick::Promo
