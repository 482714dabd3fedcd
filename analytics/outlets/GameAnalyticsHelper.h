#pragma once

#include <functional>
#include <initializer_list>
#include <string>

namespace Tavrick::Helpers {

/// Direct design and progression events to the game-analytics SDK, beside the analytics
/// service; in the editor they are only logged.
class GameAnalyticsHelper {
public:
    static void DesignEvent(const std::function<bool()>& canSendFunc, std::initializer_list<std::string> eventKeyParts);
    static void DesignEvent(float eventValue, std::initializer_list<std::string> eventKeyParts);
    static void ProgressionEventStart(const std::string& progression1, const std::string& progression2,
                                      const std::string& progression3, int value);
    static void ProgressionEventComplete(const std::string& progression1, const std::string& progression2,
                                         const std::string& progression3, int value);
    static void ProgressionEventFailed(const std::string& progression1, const std::string& progression2,
                                       const std::string& progression3, int value);
};

}  // namespace Tavrick::Helpers
