#pragma once

#include <string>

namespace Tavrick::Debuging {

/// The in-memory log of recent lines, which support mails carry.
class IDebugLogHandler {
public:
    virtual ~IDebugLogHandler() = default;
    /// The application version and device id, the removed-lines notice when lines were dropped,
    /// then the kept lines of the selected types, oldest first. Assert lines are never included.
    virtual std::string GetLogAsString(bool InfoLevel, bool WarningsLevel, bool ErrorLevel,
                                       bool ExceptionLevel) = 0;
    /// Writes the whole log to "log.txt" in the data folder; its path, empty when it failed.
    virtual std::string SaveToFile() = 0;
};

}  // namespace Tavrick::Debuging
