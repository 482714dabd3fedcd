#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/contracts/IIapManager.h"
#include "framework/contracts/IPromoCustomBehavior.h"
#include "framework/contracts/IPromoView.h"

namespace Engine {
class GameObject;
}

namespace Tavrick::Promo {

class PromoBannerButton;

/// A sale's banner: offers the sale's first product and completes the promotion when that
/// product is bought while the banner is enabled.
class SaleBanner : public Engine::Behaviour, public IPromoView {
public:
    void Init(const PromoConfig& config) override;

    Engine::Ref<IAP::IIapManager> _iapManager;
    Engine::Ref<PromoBannerButton> _promoBannerButton;
    /// Objects carrying an `IPromoProductWidget`.
    Engine::Ref<Engine::GameObject> ProductButton;
    Engine::Ref<Engine::GameObject> ProductGoodsList;
    PromoConfig _promoConfig;

protected:
    void OnEnable() override;
    void OnDisable() override { _purchaseSuccess.Reset(); }

private:
    Engine::Subscription _purchaseSuccess;
};

/// The condition of sale promotions: adds none of its own.
class SalePromo : public Engine::Behaviour, public IPromoCustomBehavior {
public:
    void InitPromo(const PromoConfig& config) override { promoConfig = config; }
    bool CanBeShowed() override { return true; }

    Engine::Ref<IAP::IIapManager> iapManager;
    PromoConfig promoConfig;
};

}  // namespace Tavrick::Promo
