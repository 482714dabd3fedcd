/*
 * Keeps the debug flag and the process-wide logger level in step, from construction on.
 */
#include "eventsdk/Settings.h"

#include "eventsdk/Logger.h"

namespace TavrickDL {

Settings::Settings() { SetDebugMode(false); }

void Settings::SetDebugMode(bool on) {
    debugMode_ = on;
    Logger::SetLogLevel(on ? Logger::Level::DEBUG : Logger::Level::WARNING);
}

}  // namespace TavrickDL
