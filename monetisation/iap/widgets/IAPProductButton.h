#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/config/Constants.h"
#include "framework/contracts/IAPProductWidgets.h"
#include "framework/contracts/IIapManager.h"
#include "framework/contracts/ILocalisationManager.h"
#include "monetisation/promo/ui/IPromoProductWidget.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick::IAP {

class IAPProductGoodsList;
class IAPProductCurrencyView;

/// The buy button of one catalogue product: its price (with the period of a subscription), old
/// price and discount, bonus label, title and per-period price, and the goods views it fills. A
/// click buys the bound product at the button's placement. It refreshes on `Init`, on the
/// store's start and on a purchase of its own product while it is enabled.
class IAPProductButton : public UI::ButtonClickListener, public Promo::IPromoProductWidget, public IIAPProductButton {
public:
    /// Binds the button to the product and placement and fills every text and view.
    void Init(const std::string& productId, PLACE placement) override;
    /// A sale binds its buy buttons this way.
    void InitProduct(const std::string& productId, PLACE placement) override { Init(productId, placement); }
    const std::string& ProductId() const { return productId; }
    void OnButtonClick() override;

    /// The discount of a price against an old one in whole multiples of 5 (halves to even);
    /// none when the old price is not above 0.
    static std::optional<int> DiscountPercent(float price, float oldPrice);

    std::string productId;
    /// Used at the first frame when `productId` is empty: the product is found by this ending.
    std::string _productIdEndMask;
    PLACE Placement = PLACE::Shop;
    Engine::Ref<UI::UniversalText> _priceText;
    std::string _titlePrefix = "ProductTitle_";
    Engine::Ref<UI::UniversalText> _titleText;
    bool _priceTextPeriod = true;
    Engine::Ref<UI::UniversalText> _periodText;
    Engine::Ref<UI::UniversalText> _priceOldText;
    Engine::Ref<UI::UniversalText> _percentText;
    Engine::Ref<UI::UniversalText> _bonusText;
    Engine::Ref<UI::UniversalText> _SubPriceOffText;
    Engine::Ref<IAPProductGoodsList> GoodList;
    /// The i-th view shows currency i.
    std::vector<Engine::Ref<IAPProductCurrencyView>> CurrencyViewList;
    Engine::Event<> OnInited;
    Engine::Event<> OnPurchased;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void SetupButton(const std::string& id);
    void OnProductPurchased(const ProductConfig& config);
    std::string Translate(const std::string& key);

    Engine::Ref<IIapManager> _iapManager;
    Engine::Ref<Localisation::ILocalisationManager> _localisationManager;
    std::string _bakedMoretext;
    Engine::SubscriptionSet _iapSubscriptions;
};

}  // namespace Tavrick::IAP
