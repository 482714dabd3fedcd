#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/config/Constants.h"
#include "framework/contracts/ProductConfig.h"
#include "platform/Purchasing.h"

namespace Tavrick::IAP {

/// The purchases service: sells the products of the configured catalogue through the store.
class IIapManager {
public:
    virtual ~IIapManager() = default;

    /// The store has initialised.
    virtual bool IsInitialised() = 0;
    /// Raised once when the store initialisation succeeded.
    virtual Engine::Event<>& Initialized() = 0;
    /// Raised by `BuyProduct` once the network check passed.
    virtual Engine::Event<>& PurchaseStarted() = 0;
    /// A purchase was processed and its contents granted.
    virtual Engine::Event<const ProductConfig&>& PurchaseSuccess() = 0;
    /// A purchase could not start or failed, or a restore failed.
    virtual Engine::Event<>& PurchaseFailed() = 0;

    virtual void BuyProduct(const std::string& productId, PLACE placement) = 0;
    /// The first catalogue entry with that id, or null (with a warning).
    virtual const ProductConfig* GetProductConfig(const std::string& productId) = 0;
    /// The first catalogue entry whose id ends with the mask, or null (with a warning).
    virtual const ProductConfig* FindProduct(const std::string& productIDEndMask) = 0;
    /// The store's record of the product; null while not initialised or when unknown.
    virtual const Platform::Product* GetProductInformation(const std::string& productId) = 0;
    virtual std::string GetProductPrice(const std::string& productId) = 0;
    virtual bool IsProductWasPurchased(const std::string& productId) = 0;
    virtual void RestorePurchases() = 0;
    /// The per-period price label of a subscription.
    virtual std::string GetSubscriptionPriceOff(const std::string& productId) = 0;
};

}  // namespace Tavrick::IAP
