/*
 * Holds application facts in one function-local static, built on the first call to state(). The
 * data path is worked out on first use and then cached, while the cache folder is derived from it
 * on each call, so changing the data path moves both. OpenURL and Quit record requests in the same
 * state for other code to read.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Debug.h"

namespace Engine {

int Application::targetFrameRate = 60;

Application::State& Application::state() {
    static State s;
    return s;
}

std::string Application::persistentDataPath() {
    State& s = state();
    if (s.dataPath.empty()) {
        // A variable that is set but empty counts as unset, so the search goes on to the next one.
        if (const char* env = std::getenv("TAVRICK_DATA_DIR"); env && *env) {
            s.dataPath = env;
        } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            s.dataPath = std::string(xdg) + "/tavrick";
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            s.dataPath = std::string(home) + "/.local/share/tavrick";
        } else {
            s.dataPath = "./tavrick-data";
        }
        // With the error_code overload a folder that can't be created does not throw; the path is
        // still cached and returned.
        std::error_code ec;
        std::filesystem::create_directories(s.dataPath, ec);
    }
    return s.dataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    state().dataPath = std::move(path);
}

std::string Application::temporaryCachePath() {
    std::string path = persistentDataPath() + "/cache";
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return path;
}

void Application::OpenURL(std::string_view url) {
    state().openedUrls.emplace_back(url);
    Debug::Log("Application.OpenURL: " + std::string(url));
}

void Application::Quit() { state().quitRequested = true; }

void Application::ResetState() {
    // The data path outlives the reset, so a folder chosen earlier stays in use.
    std::string data = state().dataPath;
    state() = State{};
    state().dataPath = data;
}

void SystemInfo::ResetState() {
    deviceModel = "Tavrick Headless";
    deviceName = "headless";
    deviceUniqueIdentifier = "00000000000000000000000000000000";
    operatingSystem = "Android OS 13 / API-33";
    processorType = "x86_64";
    graphicsDeviceName = "none";
    systemMemorySize = 4096;
    processorCount = 8;
    batteryLevel = 1.0f;
    region = "US";
}

}  // namespace Engine
