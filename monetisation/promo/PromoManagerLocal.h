#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/contracts/IAdsManager.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/contracts/IPromoCustomBehavior.h"
#include "framework/contracts/IPromoManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"
#include "monetisation/promo/PromoManagerLocalConfig.h"
#include "monetisation/promo/PromoSaveVO.h"

namespace Tavrick::Promo {

/// The promotion scheduler: at each placement check it queues the configured promotions of the
/// placement that pass their rules, shows the highest priority first and the next each time all
/// popups have closed, up to `MaxPromoShowCount` per check. It keeps the install date, the start
/// of every promotion's active period and the completions in the save member "promo".
///
/// Dates are written as decimal ticks; culture texts of older saves are read (with the
/// day/month repair) and rewritten at load, and one that cannot be read is dropped with a log
/// line, so it counts as missing.
class PromoManagerLocal : public ServiceWithConfigOf<PromoManagerLocalConfig>, public IPromoManager {
    TAVRICK_SERVICE_BIND(IPromoManager)

public:
    static constexpr const char* SAVE_KEY = "promo";

    InjectService<IPopupsManager> popupManager{this};
    InjectService<Saves::ISaveService> saveManager{this};
    InjectService<Analytics::IAnalyticsManager> analyticsManager{this};
    InjectService<Ads::IAdsManager> adsManager{this};
    InjectService<Currency::ICurrencyManager> currencyManager{this};

    void Load() override;

    // ---- IPromoManager ----
    Engine::Event<const PromoConfig&>& PromoStarted() override { return _promoStarted; }
    Engine::Event<const PromoConfig&>& PromoCompleted() override { return _promoCompleted; }
    Engine::DateTime InstallDate() override;
    void CheckPromoPlacement(PLACE placement) override;
    void CompletePromo(const PromoConfig& config) override;
    std::vector<const PromoConfig*> GetAllPromoMainBanners() override;
    std::vector<const PromoConfig*> GetAllPromoShopBanners() override;
    const PromoConfig* GetPromoConfigByID(const std::string& promoID) override;
    Engine::DateTime GetPromoEndDate(const PromoConfig& config) override;
    bool IsPromoCanBeShowed(const PromoConfig& config) override;
    void ResetCompleteCounterByID(const std::string& promoID) override;
    void ShowPromo(const std::string& promoID) override;
    void ShowPromo(const PromoConfig& config) override;

    /// The reason of the first rule that refuses the promotion; "" when every rule passes.
    std::string RefusalReason(const PromoConfig& config);

    // ---- for the run report and tests ----
    const PromoSaveVO& SaveVO() const { return *_saveVO; }
    int ConfiguredCount() const;
    /// The start-up placement (`NewLoading` on a first run, else `Loading`).
    PLACE StartupPlacement() const { return _startupPlacement; }
    /// Whether the start-up placement was checked (after the custom conditions settled).
    bool StartupChecked() const { return _startupChecked; }
    /// Promotions the start-up check queued, and the ids it showed, in order.
    int StartupEligible() const { return _startupEligible; }
    const std::vector<std::string>& StartupShown() const { return _startupShown; }
    /// Custom conditions still loading.
    int PendingCustomBehaviors() const { return static_cast<int>(_pendingBehaviors.size()); }

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void NextPromoInQueue();
    void ShowPopupPromo(const PromoConfig& config, POPUP popup);
    void OnCustomBehaviorLoaded(const PromoConfig& entry, Engine::AsyncOperationHandle<Engine::GameObject*> handle);
    void RunStartupPlacementWhenSettled();
    /// Rewrites culture dates and dates after now (as now) as ticks and drops unreadable ones;
    /// whether anything changed.
    bool NormaliseSavedDates();
    /// The date kept for the promotion in `list`; one after now (the clock was put back while the
    /// game ran) reads as now and is stored so, so a timed promotion runs at most its own length.
    std::optional<Engine::DateTime> KeptDate(std::vector<DateVO>& list, const std::string& id) const;
    std::vector<const PromoConfig*> Banners(bool main);

    std::optional<Engine::DateTime> StartDate(const std::string& id) const;
    std::optional<Engine::DateTime> CompleteDate(const std::string& id) const;
    const CounterVO* Counter(const std::string& id) const;
    void RemoveStartDate(const std::string& id);
    bool InShowed(const PromoConfig* config) const;
    void SetLastShown(const std::string& id);
    const std::vector<PromoConfig>& Configs() const;

    Engine::Event<const PromoConfig&> _promoStarted;
    Engine::Event<const PromoConfig&> _promoCompleted;
    std::optional<Engine::DateTime> _installDate;
    std::vector<const PromoConfig*> showedInThisSession;
    std::vector<const PromoConfig*> promosShowQueue;
    std::shared_ptr<PromoSaveVO> _saveVO = std::make_shared<PromoSaveVO>();
    int promoShowCount = 0;
    PLACE promoShowPlacement = PLACE::Loading;
    Engine::DateTime _expandTimeOut = Engine::Clock::Now();
    std::string _lastShownPromo;
    std::string _promoBeforeLast;
    std::map<std::string, Engine::Ref<IPromoCustomBehavior>> customBehaviors;
    std::set<std::string> _pendingBehaviors;
    std::vector<Engine::Subscription> _loadSubscriptions;
    Engine::Subscription _allClosedSubscription;

    PLACE _startupPlacement = PLACE::Loading;
    bool _startupChecked = false;
    bool _enteringStartupCheck = false;
    bool _startupCheckActive = false;
    int _startupEligible = 0;
    std::vector<std::string> _startupShown;
};

}  // namespace Tavrick::Promo
