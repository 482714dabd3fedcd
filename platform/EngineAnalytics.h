/*
 * Keeps analytics calls in memory for later inspection. Custom events, ad impressions and
 * transactions each go to their own list in the shared State, so call order is kept within a list
 * but not between lists. The session id sits in the same State and is not advanced by recording.
 */
#pragma once

#include <cstdint>

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace Platform {

/// The engine vendor's analytics service (stand-in): records what it is given.
class EngineAnalytics {
public:
    enum class AdCompletionStatus { Completed, Partial, Incomplete };
    enum class AdPlacementType { REWARDED, INTERSTITIAL, BANNER };
    enum class AdProvider { AdMob, AppLovin, Vungle };
    enum class TransactionType { PURCHASE, SALE, TRADE };
    enum class TransactionServer { APPLE, AMAZON, GOOGLE };

    // The enum members have no initialisers: AdImpression{} yields Completed, AdMob and REWARDED,
    // their zero values, so set them explicitly.
    struct AdImpression {
        AdCompletionStatus completion;
        AdProvider provider;
        std::string placementId, placementName;
        AdPlacementType placementType;
    };
    struct TransactionItem {
        std::string itemName, itemType;
        int amount = 0;
    };
    struct Transaction {
        std::string transactionName;
        TransactionType transactionType = TransactionType::PURCHASE;
        TransactionServer transactionServer = TransactionServer::GOOGLE;
        std::string transactionReceipt;
        std::vector<TransactionItem> productsReceived;
        std::string realCurrencyType;
        // An int drops fractions: 4.99 converted to it becomes 4.
        int realCurrencyAmount = 0;
    };
    struct State {
        // Pairs in a vector rather than a map, so repeated events of one name are all kept.
        std::vector<std::pair<std::string, Engine::Json::OrderedValue>> customEvents;
        std::vector<AdImpression> adImpressions;
        std::vector<Transaction> transactions;
        /// The current session's id; a test or the runner sets it.
        int64_t sessionID = 1;
    };

    static void CustomData(const std::string& name, const Engine::Json::OrderedValue& parameters) {
        state().customEvents.emplace_back(name, parameters);
    }
    static void AdImpressionEvent(const AdImpression& impression) { state().adImpressions.push_back(impression); }
    static void TransactionEvent(const Transaction& transaction) { state().transactions.push_back(transaction); }
    /// The id of the current analytics session.
    static int64_t SessionID() { return state().sessionID; }
    // Events already recorded stay as they are, since they carry no session id.
    static void ScriptSessionID(int64_t id) { state().sessionID = id; }
    static State& state();
};

}  // namespace Platform
