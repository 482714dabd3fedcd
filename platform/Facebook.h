#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace Platform {

/// Stand-in for the social SDK's app events: initialisation answers after the scripted number
/// of frames (one by default); every call is recorded.
class FB {
public:
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        Engine::Json::OrderedValue parameters;
    };
    struct State {
        bool initialized = false;
        int initFrames = 1;
        int inits = 0;
        int activations = 0;
        std::vector<AppEvent> events;
    };

    static bool IsInitialized() { return state().initialized; }
    static void Init(std::function<void()> onInitComplete);
    static void ActivateApp() { ++state().activations; }
    static void LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt,
                            const Engine::Json::OrderedValue& parameters = nullptr) {
        state().events.push_back({name, valueToSum, parameters});
    }
    static State& state();
};

/// The social SDK's settings.
struct FacebookSettings {
    static inline bool AutoLogAppEventsEnabled = false;
};

}  // namespace Platform
