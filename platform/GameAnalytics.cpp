/*
 * Turns each event call into a kind and a flat list of texts, appended to the shared state in call
 * order. The overloads of one kind differ in the number of texts they pass, so the length of the
 * list tells them apart. Arguments are not checked, and an event needs no initialisation first.
 */
#include "platform/GameAnalytics.h"

#include <charconv>

#include "platform/StandIn.h"

namespace Platform {

namespace {

// Writes the shortest text that reads back as the same float, whatever the locale: 0.1f gives 0.1,
// where std::to_string gives 0.100000. The buffer has room for the longest such text, so the error
// code is not looked at.
std::string Text(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}
std::string Text(int v) { return std::to_string(v); }
template <class E>
std::string Number(E e) {
    return std::to_string(static_cast<int>(e));
}
void Record(std::string kind, std::vector<std::string> args) {
    GameAnalytics::state().calls.push_back({std::move(kind), std::move(args)});
}

}  // namespace

GameAnalytics::State& GameAnalytics::state() { return StandInState<State>(); }

void GameAnalytics::NewDesignEvent(const std::string& eventName) { Record("design", {eventName}); }
void GameAnalytics::NewDesignEvent(const std::string& eventName, float eventValue) {
    Record("design", {eventName, Text(eventValue)});
}
void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& p1, const std::string& p2) {
    Record("progression", {Number(status), p1, p2});
}
void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& p1, const std::string& p2,
                                        int score) {
    Record("progression", {Number(status), p1, p2, Text(score)});
}
void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& p1, const std::string& p2,
                                        const std::string& p3, int score) {
    // The third level takes the fourth place here and the score the fifth; with two levels the
    // score is fourth.
    Record("progression", {Number(status), p1, p2, p3, Text(score)});
}
void GameAnalytics::NewResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                                     const std::string& itemType, const std::string& itemId) {
    Record("resource", {Number(flowType), currency, Text(amount), itemType, itemId});
}
// The signature is reduced to whether there was one, "signed" or an empty text, so the list has
// seven entries either way.
void GameAnalytics::NewBusinessEventGooglePlay(const std::string& currency, int amount, const std::string& itemType,
                                               const std::string& itemId, const std::string& cartType,
                                               const std::string& receipt, const std::string& signature) {
    // The receipt is recorded by its length only: the stand-in keeps no purchase secrets.
    Record("business", {currency, Text(amount), itemType, itemId, cartType, Text(static_cast<int>(receipt.size())),
                        signature.empty() ? "" : "signed"});
}
void GameAnalytics::NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName,
                               const std::string& placement) {
    Record("ad", {Number(action), Number(type), sdkName, placement});
}
void GameAnalytics::NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName,
                               const std::string& placement, GAAdError error) {
    Record("ad", {Number(action), Number(type), sdkName, placement, Number(error)});
}

}  // namespace Platform
