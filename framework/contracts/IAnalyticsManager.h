#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "framework/config/Constants.h"
#include "framework/services/IService.h"
#include "platform/Purchasing.h"

namespace Tavrick::Analytics {

/// Parameters of an event: a JSON object of texts, numbers and flags, in insertion order, or
/// null for none.
using AnalyticsParameters = Engine::Json::OrderedValue;

/// The analytics facade. Fire-and-forget: no operation returns a result, fails towards the
/// caller or blocks. `custom` holds optional custom parameters (null: none); a placement is a
/// `PLACE` (sent as its member name) or a text.
class IAnalyticsManager : public virtual IService {
public:
    using OptionalCurrency = std::optional<CURRENCY>;

    virtual void LoadingConfigs(const std::string& loadingStage, const std::string& loadingReason,
                                int iterationCount) = 0;
    virtual void LoadingStart() = 0;
    virtual void LoadingStep(int stepNumber, int time) = 0;
    virtual void LoadingEnd(int time) = 0;
    virtual void TutorialCompleted(int step, const AnalyticsParameters& custom = nullptr) = 0;
    virtual void TutorialStarted(const AnalyticsParameters& custom = nullptr) = 0;
    virtual void UserLevelAchieved(int level, const AnalyticsParameters& custom = nullptr) = 0;
    virtual void LevelCompleted(int level, const std::string& levelType, int score,
                                const AnalyticsParameters& custom = nullptr) = 0;
    virtual void LevelFailed(int level, const std::string& levelType, int score,
                             const AnalyticsParameters& custom = nullptr) = 0;
    virtual void LevelOpened(int level, const std::string& levelType,
                             const AnalyticsParameters& custom = nullptr) = 0;
    virtual void LevelStarted(int level, const std::string& levelType,
                              const AnalyticsParameters& custom = nullptr) = 0;
    virtual void NewScore(int level, const std::string& levelType, int score,
                          const AnalyticsParameters& custom = nullptr) = 0;
    virtual void AchievementUnlocked(const std::string& achievementID,
                                     const AnalyticsParameters& custom = nullptr) = 0;
    virtual void ResourcesBalance(OptionalCurrency currency, int balanceAmount,
                                  const AnalyticsParameters& custom = nullptr) = 0;
    virtual void ResourceAdd(OptionalCurrency currency, int amount, const std::string& itemID,
                             const std::string& itemType, PLACE placement, int userBalance,
                             const AnalyticsParameters& custom = nullptr) = 0;
    virtual void ResourceAdd(const std::string& currency, int amount, const std::string& itemID,
                             const std::string& itemType, const std::string& placement, int userBalance,
                             const AnalyticsParameters& custom = nullptr) = 0;
    virtual void ResourceRemove(OptionalCurrency currency, int amount, const std::string& itemID,
                                const std::string& itemType, PLACE placement, int userBalance,
                                const AnalyticsParameters& custom = nullptr) = 0;
    virtual void ResourceRemove(const std::string& currency, int amount, const std::string& itemID,
                                const std::string& itemType, const std::string& placement, int userBalance,
                                const AnalyticsParameters& custom = nullptr) = 0;
    /// The store product's checkout: its ISO currency code, its decimal price as invariant text
    /// and its id, through the text form.
    void PurchaseInitiatedCheckout(const Platform::Product& product, const std::string& placement) {
        PurchaseInitiatedCheckout(product.metadata.isoCurrencyCode, InvariantPrice(product), product.definitionId,
                                  placement);
    }
    /// The store product's failure through the text form (a cancel by the player is sent as one).
    void PurchaseFailed(const Platform::Product& product, Platform::PurchaseFailureReason reason,
                        const std::string& placement) {
        PurchaseFailed(product.metadata.isoCurrencyCode, InvariantPrice(product), product.definitionId, reason,
                       placement);
    }
    /// The product's decimal price as invariant text ("1.99", whatever the device's format).
    static std::string InvariantPrice(const Platform::Product& product) {
        const double price = product.metadata.localizedPrice;
        if (!std::isfinite(price)) return "0";
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, price);
        return std::string(buffer, result.ptr);
    }
    virtual void PurchaseCanceled(const std::string& currency, const std::string& price,
                                  const std::string& itemID, const std::string& placement) = 0;
    /// `UserCancelled` sends the cancel event instead.
    virtual void PurchaseFailed(const std::string& currency, const std::string& price, const std::string& itemID,
                                Platform::PurchaseFailureReason reason, const std::string& placement) = 0;
    virtual void PurchaseInitiatedCheckout(const std::string& currency, const std::string& price,
                                           const std::string& itemID, const std::string& placement) = 0;
    virtual void PurchaseSuccess(const std::string& currency, const std::string& price,
                                 const std::string& itemID, const std::string& placement,
                                 const std::string& receipt) = 0;
    virtual void PurchaseSuccess(const std::string& currency, const std::string& price,
                                 const std::string& itemID, const std::string& itemType,
                                 const std::string& placement, const std::string& receipt) = 0;
    virtual void AdRevenue(const std::string& currency, double revenue, const std::string& network,
                           const std::string& format, const std::string& placement) = 0;
    virtual void RequestCheckout(const std::string& id, PLACE placement,
                                 const AnalyticsParameters& custom = nullptr) = 0;
    virtual void RequestCheckout(const std::string& id, const std::string& placement,
                                 const AnalyticsParameters& custom = nullptr) = 0;
    virtual void RequestSuccess(const std::string& id, PLACE placement,
                                const AnalyticsParameters& custom = nullptr) = 0;
    virtual void RequestSuccess(const std::string& id, const std::string& placement,
                                const AnalyticsParameters& custom = nullptr) = 0;
    virtual void ShareCheckout(const std::string& id, PLACE placement,
                               const AnalyticsParameters& custom = nullptr) = 0;
    virtual void ShareSuccess(const std::string& id, PLACE placement,
                              const AnalyticsParameters& custom = nullptr) = 0;
    virtual void SocialSignUp(const AnalyticsParameters& custom = nullptr) = 0;
    /// The event every subsystem sends; held in call order until the service has loaded.
    virtual void CustomEvent(const std::string& eventKey, int amount,
                             const AnalyticsParameters& parameters = nullptr) = 0;
    /// True in a development build or the editor.
    virtual bool IsTesterUser() = 0;
    /// Logs "AnalyticsService: " + the message for testers, or always when `force`.
    virtual void LogDebug(const std::string& newMessage, bool force = false) = 0;
    /// Adds or replaces a parameter merged into every event built from now on.
    virtual void SetGeneralParameterToAllEvents(const std::string& parameterKey,
                                                const Engine::Json::OrderedValue& parameterValue) = 0;
};

}  // namespace Tavrick::Analytics
