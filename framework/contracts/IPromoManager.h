#pragma once

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "framework/config/Constants.h"
#include "framework/contracts/PromoConfig.h"

namespace Tavrick {

/// The promotion scheduler. Configurations are handed out by pointer into its own table; they
/// live as long as the service.
class IPromoManager {
public:
    virtual ~IPromoManager() = default;

    /// A promotion shown by popup while it had no start date (the start was just recorded).
    virtual Engine::Event<const PromoConfig&>& PromoStarted() = 0;
    /// Raised at the end of `CompletePromo`.
    virtual Engine::Event<const PromoConfig&>& PromoCompleted() = 0;
    virtual Engine::DateTime InstallDate() = 0;
    /// Shows the highest-priority promotion of the placement that may be shown now.
    virtual void CheckPromoPlacement(PLACE placement) = 0;
    virtual void CompletePromo(const PromoConfig& config) = 0;
    /// Eligible promotions with a main-screen banner, highest `Priority` first.
    virtual std::vector<const PromoConfig*> GetAllPromoMainBanners() = 0;
    /// Eligible promotions with a shop banner, highest `Priority` first.
    virtual std::vector<const PromoConfig*> GetAllPromoShopBanners() = 0;
    /// The last configured promotion with that id, or null.
    virtual const PromoConfig* GetPromoConfigByID(const std::string& promoID) = 0;
    virtual Engine::DateTime GetPromoEndDate(const PromoConfig& config) = 0;
    virtual bool IsPromoCanBeShowed(const PromoConfig& config) = 0;
    virtual void ResetCompleteCounterByID(const std::string& promoID) = 0;
    /// Shows every promotion with that id without testing its rules.
    virtual void ShowPromo(const std::string& promoID) = 0;
    virtual void ShowPromo(const PromoConfig& config) = 0;
};

}  // namespace Tavrick
