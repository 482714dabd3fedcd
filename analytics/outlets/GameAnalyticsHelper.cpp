/*
 * Builds design and progression events and hands them straight to the GameAnalytics SDK, with no
 * queue and no check that the SDK has been initialised. The public progression methods differ only
 * in the status and the log word they give to Progression. Each event sent is also written to the
 * log.
 */
#include "analytics/outlets/GameAnalyticsHelper.h"

#include "analytics/service/InvariantNumbers.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "platform/GameAnalytics.h"

namespace Tavrick::Helpers {

namespace {

void Progression(Platform::GAProgressionStatus status, const char* word, const std::string& p1, const std::string& p2,
                 const std::string& p3, int value) {
    // Only the SDK call depends on the editor test. The log line is written either way, so "GA
    // Send" in an editor log does not mean that anything was sent.
    if (!Engine::Application::isEditor()) Platform::GameAnalytics::NewProgressionEvent(status, p1, p2, p3, value);
    Engine::Debug::Log(std::string("GA Send ") + word + " progression event:" + p1 + "-" + p2 + "-" + p3 +
                       " value:" + std::to_string(value));
}

}  // namespace

void GameAnalyticsHelper::DesignEvent(const std::function<bool()>& canSendFunc,
                                      std::initializer_list<std::string> eventKeyParts) {
    // An empty function counts as a refusal, and testing it first avoids the
    // std::bad_function_call that calling it would throw. An allowed event goes out with the value
    // 0.
    if (canSendFunc && canSendFunc()) DesignEvent(0.0f, eventKeyParts);
}

void GameAnalyticsHelper::DesignEvent(float eventValue, std::initializer_list<std::string> eventKeyParts) {
    std::string name;
    for (const std::string& part : eventKeyParts) {
        // The separator depends on the text so far, not on the position: {"", "a", "b"} gives
        // "a:b", while {"a", "", "b"} gives "a::b".
        if (!name.empty()) name += ":";
        name += part;
    }
    if (!Engine::Application::isEditor()) Platform::GameAnalytics::NewDesignEvent(name, eventValue);
    Engine::Debug::Log("GA Send design event:" + name +
                       " value:" + Analytics::InvariantNumbers::DecimalText(Engine::Json::ShortestDouble(eventValue)));
}

void GameAnalyticsHelper::ProgressionEventStart(const std::string& p1, const std::string& p2, const std::string& p3,
                                                int value) {
    Progression(Platform::GAProgressionStatus::Start, "Start", p1, p2, p3, value);
}
void GameAnalyticsHelper::ProgressionEventComplete(const std::string& p1, const std::string& p2, const std::string& p3,
                                                   int value) {
    Progression(Platform::GAProgressionStatus::Complete, "Complete", p1, p2, p3, value);
}
void GameAnalyticsHelper::ProgressionEventFailed(const std::string& p1, const std::string& p2, const std::string& p3,
                                                 int value) {
    Progression(Platform::GAProgressionStatus::Fail, "Fail", p1, p2, p3, value);
}

}  // namespace Tavrick::Helpers
