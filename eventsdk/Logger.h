#pragma once

#include <string_view>

namespace TavrickDL {

/// The SDK's logger: every line starts "[TKSDK] " and a level tag. Lines below the current
/// level are dropped; the facade's settings put it at WARNING (DEBUG in debug mode).
class Logger {
public:
    static constexpr std::string_view PREFIX = "[TKSDK] ";
    enum class Level { DEBUG = 0, INFO = 1, WARNING = 2, ERROR = 3 };

    static void LogDebug(std::string_view message);
    static void LogInfo(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    static void SetLogLevel(Level level) { sLogLevel = level; }
    static Level LogLevel() { return sLogLevel; }

private:
    static inline Level sLogLevel = Level::INFO;
};

}  // namespace TavrickDL
