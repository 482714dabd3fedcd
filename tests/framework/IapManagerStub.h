#pragma once

// A purchase service that is initialised, knows no product and sells nothing; tests and fuzz
// targets raise its events themselves and override what they script.

#include <string>

#include "framework/contracts/IIapManager.h"

namespace ServiceFakes {

class IapManagerStub : public Tavrick::IAP::IIapManager {
public:
    Engine::Event<> initialized, started, failed;
    Engine::Event<const Tavrick::ProductConfig&> success;

    bool IsInitialised() override { return true; }
    Engine::Event<>& Initialized() override { return initialized; }
    Engine::Event<>& PurchaseStarted() override { return started; }
    Engine::Event<const Tavrick::ProductConfig&>& PurchaseSuccess() override { return success; }
    Engine::Event<>& PurchaseFailed() override { return failed; }
    void BuyProduct(const std::string&, Tavrick::PLACE) override {}
    const Tavrick::ProductConfig* GetProductConfig(const std::string&) override { return nullptr; }
    const Tavrick::ProductConfig* FindProduct(const std::string&) override { return nullptr; }
    const Platform::Product* GetProductInformation(const std::string&) override { return nullptr; }
    std::string GetProductPrice(const std::string&) override { return ""; }
    bool IsProductWasPurchased(const std::string&) override { return false; }
    void RestorePurchases() override {}
    std::string GetSubscriptionPriceOff(const std::string&) override { return ""; }
};

}  // namespace ServiceFakes
