#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Purchasing.h"

namespace Platform {

/// Why the store could not start its purchasing service.
enum class InitializationFailureReason {
    PurchasingUnavailable,
    NoProductsAvailable,
    AppNotKnown,
};

inline const char* InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: break;
    }
    return "AppNotKnown";
}

/// What the listener answers for a processed purchase: `Complete` lets the store finish the
/// transaction; `Pending` keeps it with the store, delivered again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

/// A subscription's state as the store reports it; `None`: the store reports no status.
enum class SubscriptionStatus { None, Active, FreeTrial };

/// The store's view of one subscription.
struct SubscriptionInfo {
    bool isSubscribed = false;
    bool isFreeTrial = false;
};

/// The products registered with the store before it starts, with their kinds.
class ConfigurationBuilder {
public:
    /// Built on the standard purchasing module.
    static ConfigurationBuilder Instance() { return {}; }
    ConfigurationBuilder& AddProduct(const std::string& id, ProductType type) {
        products.emplace_back(id, type);
        return *this;
    }
    std::vector<std::pair<std::string, ProductType>> products;
};

/// A purchase the store hands to the listener.
struct PurchaseEventArgs {
    Product purchasedProduct;
};

class StoreController;
class ExtensionProvider;

/// What the store calls back, on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(StoreController& controller, ExtensionProvider& extensions) = 0;
};

/// The started store: its product collection and purchases.
class StoreController {
public:
    /// The registered product with that id that the store sells; null when it knows none.
    Product* WithID(const std::string& id);
    std::vector<Product*> All();
    void InitiatePurchase(Product& product);
    /// Finishes a purchase the listener answered `Pending` for (by its transaction id).
    void ConfirmPendingPurchase(const Product& product);
    /// The store's subscription status of a product; none when it reports none.
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const Product& product);
};

/// The Apple platform's extension: restoring earlier transactions.
class AppleExtensions {
public:
    void RestoreTransactions(std::function<void(bool)> callback);
};

class ExtensionProvider {
public:
    AppleExtensions& GetAppleExtensions() { return apple_; }

private:
    AppleExtensions apple_;
};

/// Stand-in for the store's in-app purchase package: a scripted catalogue, start, purchases and
/// restore, each answered on the main thread after the scripted number of frames (0: inside the
/// call; negative: never). A successful purchase stays in the pending file "StorePending.json"
/// in the data folder until the listener completes it, and every pending purchase is delivered
/// again after the next successful start, so a kill between the two can be tested. Every call
/// is recorded.
class StorePurchasing {
public:
    /// One product as the store sells it.
    struct StoreProduct {
        std::string id;
        ProductType type = ProductType::Consumable;
        std::string localizedPriceString;
        std::string isoCurrencyCode = "USD";
        double localizedPrice = 0.0;
        bool availableToPurchase = true;
        std::string receipt = "receipt";
        SubscriptionStatus subscription = SubscriptionStatus::None;
    };
    /// How the next start answers.
    struct InitAnswer {
        bool succeed = true;
        InitializationFailureReason reason = InitializationFailureReason::PurchasingUnavailable;
        /// Not empty: the failure comes through the form with a message.
        std::string message;
        int frames = 1;

        static InitAnswer Success(int frames) {
            InitAnswer a;
            a.frames = frames;
            return a;
        }
        static InitAnswer Failure(InitializationFailureReason reason, int frames, std::string message = "") {
            InitAnswer a;
            a.succeed = false;
            a.reason = reason;
            a.message = std::move(message);
            a.frames = frames;
            return a;
        }
    };
    enum class PurchaseOutcome { Success, Failure, DeferredThenSuccess, NoAnswer };
    /// How a purchase answers.
    struct PurchaseAnswer {
        PurchaseOutcome outcome = PurchaseOutcome::Success;
        PurchaseFailureReason reason = PurchaseFailureReason::UserCancelled;
        int frames = 1;
        /// Deferred purchases: frames between the deferral and the success.
        int deferredFrames = 2;

        static PurchaseAnswer Succeed(int frames) { return {PurchaseOutcome::Success, PurchaseFailureReason::UserCancelled, frames, 0}; }
        static PurchaseAnswer Fail(PurchaseFailureReason reason, int frames = 1) {
            return {PurchaseOutcome::Failure, reason, frames, 0};
        }
        static PurchaseAnswer Deferred(int frames, int deferredFrames) {
            return {PurchaseOutcome::DeferredThenSuccess, PurchaseFailureReason::UserCancelled, frames, deferredFrames};
        }
        static PurchaseAnswer Never() { return {PurchaseOutcome::NoAnswer, PurchaseFailureReason::UserCancelled, 0, 0}; }
    };
    /// One transaction the store has processed and the listener not yet completed.
    struct Pending {
        std::string productId;
        std::string transactionID;
        std::string receipt;
    };

    // ---- the package ----
    static void Initialize(IStoreListener& listener, const ConfigurationBuilder& builder);
    /// The listener goes away: nothing more is delivered to it.
    static void Detach(IStoreListener& listener);
    static bool IsInitialized() { return state().initialized; }

    // ---- scripting and records ----
    /// The products the store sells (registered ones only appear in the collection).
    /// Unset, the store sells every registered product, without a price text of its own.
    static void SetCatalogue(std::vector<StoreProduct> products) {
        state().catalogue = std::move(products);
        state().catalogueSet = true;
    }
    static std::vector<StoreProduct>& Catalogue() { return state().catalogue; }
    static void ScriptInitialization(InitAnswer answer) { state().initAnswers.push_back(answer); }
    /// The answer of the next purchase of any product.
    static void ScriptPurchase(PurchaseAnswer answer) { state().purchaseAnswers.push_back(answer); }
    static void ScriptRestore(bool result, int frames = 1) { state().restoreAnswers.push_back({result, frames}); }
    /// The next completion is lost, as if the process died before the store heard it.
    static void ScriptLoseNextCompletion() { state().loseNextCompletion = true; }
    /// "Initialize id,id", "Purchase id", "Deferred id", "Complete txn", "Restore", ...
    static const std::vector<std::string>& Calls() { return state().calls; }
    /// The pending file's transactions, read from disk.
    static std::vector<Pending> PendingOnDisk();
    /// The path of the pending file in the data folder.
    static std::string PendingPath();
    static void ResetForTests() { state() = {}; }

private:
    friend class StoreController;
    friend class AppleExtensions;
    struct State {
        std::vector<StoreProduct> catalogue;
        std::deque<InitAnswer> initAnswers;
        std::deque<PurchaseAnswer> purchaseAnswers;
        std::deque<std::pair<bool, int>> restoreAnswers;
        std::vector<std::string> calls;
        std::vector<std::pair<std::string, ProductType>> registered;
        std::vector<Product> products;  // the collection, made at a successful start
        IStoreListener* listener = nullptr;
        bool initialized = false;
        bool loseNextCompletion = false;
        bool catalogueSet = false;
        int generation = 0;  // bumped by a reset or detach: late answers of older listeners drop
        StoreController controller;
        ExtensionProvider extensions;
    };
    static State& state();
    static const StoreProduct* Find(const std::string& id);
    static void Deliver(const Pending& pending);
    static void Complete(const std::string& transactionID);
    static void Succeed(const std::string& productId);
};

}  // namespace Platform
