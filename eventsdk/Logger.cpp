/*
 * Drops messages below the shared level and passes the rest to the engine's debug log with prefix
 * and tag; debug and info share the plain log call, while warnings and errors have their own.
 */
#include "eventsdk/Logger.h"

#include <string>

#include "engine/core/Debug.h"

namespace TavrickDL {

namespace {
std::string Line(std::string_view tag, std::string_view message) {
    std::string out;
    // Reserving the exact final length lets the three appends run without regrowing the string.
    out.reserve(Logger::PREFIX.size() + tag.size() + message.size());
    out.append(Logger::PREFIX).append(tag).append(message);
    return out;
}
}  // namespace

void Logger::LogDebug(std::string_view message) {
    if (sLogLevel <= Level::DEBUG) Engine::Debug::Log(Line("[DEBUG] ", message));
}

void Logger::LogInfo(std::string_view message) {
    if (sLogLevel <= Level::INFO) Engine::Debug::Log(Line("[INFO] ", message));
}

void Logger::LogWarning(std::string_view message) {
    if (sLogLevel <= Level::WARNING) Engine::Debug::LogWarning(Line("[WARNING] ", message));
}

void Logger::LogError(std::string_view message) {
    if (sLogLevel <= Level::ERROR) Engine::Debug::LogError(Line("[ERROR] ", message));
}

}  // namespace TavrickDL
