#pragma once

#include <string>

#include "engine/core/Debug.h"

namespace Tavrick::Debuging {

/// One line the in-memory log keeps: its type and its formatted text.
struct LogLine {
    LogLine(Engine::LogType logtype, std::string message) : _logtype(logtype), _message(std::move(message)) {}

    Engine::LogType Logtype() const { return _logtype; }
    const std::string& Message() const { return _message; }

    Engine::LogType _logtype;
    std::string _message;
};

}  // namespace Tavrick::Debuging
