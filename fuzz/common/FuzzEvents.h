#pragma once

// The event folder the event-store fuzz targets open, set up once per process: the console and
// the SDK's logger quiet, the data folder in the scratch folder.

#include <string>

#include "engine/core/Application.h"
#include "eventsdk/Logger.h"
#include "fuzz/common/FuzzSupport.h"

namespace TavrickFuzz {

inline const std::string& EventFolder() {
    static const std::string dir = [] {
        Quiet();
        TavrickDL::Logger::SetLogLevel(TavrickDL::Logger::Level::ERROR);
        Engine::Application::SetPersistentDataPath(ScratchDir());
        return ScratchDir() + "/events";
    }();
    return dir;
}

}  // namespace TavrickFuzz
