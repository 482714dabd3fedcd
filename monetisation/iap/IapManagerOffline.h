#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/contracts/IAnalyticsManager.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/contracts/IIapManager.h"
#include "framework/contracts/IItemsService.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/contracts/INetworkManager.h"
#include "framework/contracts/IPopupsManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/InjectService.h"
#include "framework/services/ServiceWithConfig.h"
#include "monetisation/iap/IapManagerOfflineConfig.h"
#include "platform/StorePurchasing.h"

namespace Tavrick::IAP {

/// The purchases service: registers the catalogue with the store once the engine's cloud
/// services have started, sells its products, grants what a bought product holds through the
/// wallet and the items service, remembers every product ever bought and reports purchases to
/// analytics, with the purchase-success and purchase-failed popups.
///
/// It reports loaded as soon as it has asked the store to start, so neither start-up nor saving
/// waits on the store. A store that fails to start is tried again every `_storeRetrySeconds`
/// of unscaled time; until it answers, purchases wait, and once it has failed they are refused.
/// A processed purchase is granted and saved before the store is told it is complete.
class IapManagerOffline : public ServiceWithConfigOf<IapManagerOfflineConfig>,
                          public IIapManager,
                          public Platform::IStoreListener {
    TAVRICK_SERVICE_BIND(IIapManager)

public:
    /// What the store has answered so far.
    enum class StoreState { NotAsked, Initialising, Initialised, Failed };

    InjectService<Saves::ISaveService> _saveManager{this};
    InjectService<Analytics::IAnalyticsManager> _analyticsManager{this};
    InjectService<Localisation::ILocalisationManager> _localisationManager{this};
    InjectService<INetworkManager> _networkManager{this};
    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    InjectService<Items::IItemsService> _itemsService{this};
    InjectService<IPopupsManager> _popupsManager{this};

    void Load() override;

    // ---- store listener ----
    void OnInitializeFailed(Platform::InitializationFailureReason reason) override;
    void OnInitializeFailed(Platform::InitializationFailureReason reason, const std::string& message) override;
    Platform::PurchaseProcessingResult ProcessPurchase(const Platform::PurchaseEventArgs& purchase) override;
    void OnPurchaseFailed(const Platform::Product& product, Platform::PurchaseFailureReason reason) override;
    void OnInitialized(Platform::StoreController& controller, Platform::ExtensionProvider& extensions) override;

    // ---- IIapManager ----
    bool IsInitialised() override { return _storeController && _extensionProvider; }
    Engine::Event<>& Initialized() override { return _initialized; }
    Engine::Event<>& PurchaseStarted() override { return _purchaseStarted; }
    Engine::Event<const ProductConfig&>& PurchaseSuccess() override { return _purchaseSuccess; }
    Engine::Event<>& PurchaseFailed() override { return _purchaseFailed; }
    void BuyProduct(const std::string& productId, PLACE placement) override;
    const ProductConfig* GetProductConfig(const std::string& productId) override;
    const ProductConfig* FindProduct(const std::string& productIDEndMask) override;
    const Platform::Product* GetProductInformation(const std::string& productId) override;
    std::string GetProductPrice(const std::string& productId) override;
    bool IsProductWasPurchased(const std::string& productId) override;
    void RestorePurchases() override;
    std::string GetSubscriptionPriceOff(const std::string& productId) override;

    // ---- for the run report and tests ----
    const IapManagerSaveVO& SaveVO() const { return *_saveVO; }
    StoreState GetStoreState() const { return _storeState; }
    /// The reason of the last failed start ("" when none).
    const std::string& StoreFailureReason() const { return _storeFailureReason; }
    /// Real time of the successful start; below 0: not yet.
    double InitialisedAt() const { return _initialisedAt; }
    /// Unscaled seconds until the next try of a store that failed; 0 when none is due.
    double NextTryIn() const;
    /// The store's products: all of them and the subscriptions among them.
    int StoreProductCount(bool subscriptionsOnly) const;

protected:
    void OnDestroy() override;

private:
    Engine::Task<void> InitializeEngineServices();
    Engine::Task<void> RetryStoreLater();
    Engine::Task<void> InitiatePurchase(std::string productId);
    /// Confirms the purchases granted while the save could not be written, once it can.
    Engine::Task<void> ConfirmWhenSaved();
    /// Whether a forced save is written now (every service under the loader has loaded).
    static bool SaveWritesNow();
    void InitializeStore();
    void StoreFailed(const std::string& reasonText);
    void OnProductPurchaseSuccess(const ProductConfig& config);
    void OnProductPurchaseFailed();
    void TrackSubscriptionTrial(const Platform::Product& product);
    void TryTrackSubscriptionCharged(const Platform::Product& product);
    /// The placement of the product's latest `BuyProduct`, forgotten once it is used.
    PLACE TakePlacement(const std::string& productId);
    /// The manual dollar price is used: no record, an empty or "0" price text.
    static bool UsesManualPrice(const Platform::Product* product);

    Engine::Event<> _initialized;
    Engine::Event<> _purchaseStarted;
    Engine::Event<const ProductConfig&> _purchaseSuccess;
    Engine::Event<> _purchaseFailed;
    Engine::SubscriptionSet _ownSubscriptions;

    Platform::StoreController* _storeController = nullptr;
    Platform::ExtensionProvider* _extensionProvider = nullptr;
    /// The purchase asked for before the store's answer; replayed or failed once, then cleared.
    std::string _rememberedProductID;
    /// Placement of each product's latest `BuyProduct`.
    std::map<std::string, PLACE> _rememberedPlaces;
    std::shared_ptr<IapManagerSaveVO> _saveVO = std::make_shared<IapManagerSaveVO>();
    StoreState _storeState = StoreState::NotAsked;
    std::string _storeFailureReason;
    double _initialisedAt = -1.0;
    double _nextTryAt = -1.0;
    /// Granted and kept pending with the store until the save that holds the grant is written.
    std::vector<Platform::Product> _awaitingSave;
    bool _storeAttached = false;
};

}  // namespace Tavrick::IAP
