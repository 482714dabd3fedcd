#pragma once

#include <string>

namespace Tavrick::Support {

/// The development build's file log, with the previous launch's file kept for sharing.
class IDevDebugLogHandler {
public:
    virtual ~IDevDebugLogHandler() = default;
    /// Whether the file `LastLogPathCombined` names exists.
    virtual bool IsLastLogAvailable() = 0;
    /// The previous launch's file once the log has started, else the current file.
    virtual std::string LastLogPathCombined() = 0;
};

}  // namespace Tavrick::Support
