// The overload settings (tuning and sublevels) as arbitrary text: read, made safe, then the
// first sublevel played for a few frames with the finger held. No fault; every kept sublevel has
// trucks, and every share is a finite share of the tank.

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "fuzz/common/FuzzSections.h"
#include "game/sublevels/overload/LevelOverloadController.h"
#include "game/sublevels/overload/OverloadRegistration.h"
#include "game/sublevels/overload/OverloadSettings.h"

// Each early return below happens before any object is built, so refused or empty settings leave
// no scene behind.
TAVRICK_FUZZ_SECTION(overload) {
    using namespace Tavrick::Sublevels;
    // The static initialiser runs the registration once per process, however many inputs follow;
    // the comma expression only supplies a value to store.
    static const bool registered = (RegisterOverload(), true);
    (void)registered;
    Engine::Reset();
    const std::string text(reinterpret_cast<const char*>(data), size);
    OverloadSettings settings;
    if (!settings.FromJsonOverwrite(text)) return;
    settings.Sanitize("fuzz");
    if (settings.levels.size() > OverloadSettings::MaxLevels) __builtin_trap();
    for (const H2OTruckLevelModel& level : settings.levels) {
        if (level.subLevels.empty() || level.subLevels.size() > OverloadSettings::MaxTrucks) __builtin_trap();
        // The range is tested positively and then negated so that NaN fails too: a plain "<= 0 or
        // > 1" test would let it through.
        if (!(level.waterTankMaxFill > 0.0f && level.waterTankMaxFill <= 1.0f)) __builtin_trap();
        for (const H2OTruckModel& truck : level.subLevels)
            if (!(truck.maxFill > 0.0f && truck.maxFill <= 1.0f) || truck.progressFill != 0.0f)
                __builtin_trap();
    }
    if (!(std::isfinite(settings.fillSpeed) && settings.fillSpeed > 0.0f)) __builtin_trap();
    if (settings.levels.empty()) return;
    settings.truckPrefab = Engine::Resources::Load<Engine::Prefab>("Sublevels/Overload/Truck");
    settings.overloadUIPrefab = Engine::Resources::Load<Engine::Prefab>("Sublevels/Overload/UI");
    LevelOverloadController* level = nullptr;
    {
        Engine::BuildScope scope;
        Engine::GameObject* root = Engine::GameObject::Create("Level");
        BuildLevelOverload(*root);
        level = root->GetComponent<LevelOverloadController>();
    }
    // The controller keeps a raw pointer to this function's local settings, so no frame may run
    // after the return. It is set before FirstRun and after the build scope has closed.
    level->_settings = &settings;
    level->FirstRun();
    Engine::Input::Simulated().SetMousePosition({540, 900, 0});
    Engine::Input::Simulated().MouseDown(0);
    // 120 steps of 0.1 s ask for 12 seconds of play with the button held.
    for (int i = 0; i < 120; ++i) Engine::Step(0.1f);
    Engine::Input::Simulated().MouseUp(0);
    // The release gets a step of its own before the reset.
    Engine::Step(0.1f);
    Engine::Reset();
}
