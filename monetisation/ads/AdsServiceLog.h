#pragma once

#include <string_view>

#include "engine/core/Debug.h"

/// The log helpers of the ads service's files.
namespace Tavrick::Ads::ServiceLog {

inline void Log(std::string_view text) { Engine::Debug::Log(text); }
inline void Warn(std::string_view text) { Engine::Debug::LogWarning(text); }
inline const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace Tavrick::Ads::ServiceLog
