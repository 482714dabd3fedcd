/*
 * Declares an in-memory recorder for analytics events and the enums whose numbers end up in its
 * records. Event methods add to one list in the shared state, while initialisation only raises a
 * counter that the event methods do not consult.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform {

// The numbers are part of the recorded output: Complete is stored as "2", so renumbering changes
// what a comparison of calls must expect.
enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class GAResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };
enum class GAAdAction { Undefined = 0, Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4 };
// The values have gaps, so they cannot be counted through or used as dense indexes.
enum class GAAdType { Undefined = 0, RewardedVideo = 2, Interstitial = 4, Banner = 6 };
enum class GAAdError { Undefined = 0, InternalError = 4 };

/// Stand-in for the game-analytics SDK: records every event it is given.
class GameAnalytics {
public:
    /// One call: its kind ("design", "progression", "resource", "business", "ad") and its
    /// arguments as texts, in the SDK's argument order.
    struct Call {
        std::string kind;
        // An argument is known only by its position, and overloads give lists of different length,
        // so check the size before indexing.
        std::vector<std::string> args;
        // Compares the kind and the arguments as exact texts, in order: "1" and "1.0" differ.
        bool operator==(const Call&) const = default;
    };
    struct State {
        // Repeated initialisation is not held back; two calls leave 2 here.
        int initializations = 0;
        std::vector<Call> calls;
    };

    static void Initialize() { ++state().initializations; }
    static void NewDesignEvent(const std::string& eventName);
    static void NewDesignEvent(const std::string& eventName, float eventValue);
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                    const std::string& progression02);
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                    const std::string& progression02, int score);
    static void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                    const std::string& progression02, const std::string& progression03, int score);
    static void NewResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                                 const std::string& itemType, const std::string& itemId);
    static void NewBusinessEventGooglePlay(const std::string& currency, int amount, const std::string& itemType,
                                           const std::string& itemId, const std::string& cartType,
                                           const std::string& receipt, const std::string& signature);
    static void NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName, const std::string& placement);
    static void NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName, const std::string& placement,
                           GAAdError error);
    // The reference is mutable, so a caller can clear the recorded calls as well as read them.
    static State& state();
};

}  // namespace Platform
