#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace Engine {
class Image;
}
namespace Tavrick::Tournaments {
class FlagsSettings;
}

namespace Tavrick::Debuging {

/// A test of the country-flag data: shows the device region's flag, and on each press runs
/// through a random part of the shuffled flags, one every 9 frames.
class CountryFlagsTest : public Engine::Behaviour {
public:
    static constexpr int kFramesPerFlag = 9;

    bool IsRotating() const { return _startFlagsChangerRoutine; }

    Engine::Ref<Tournaments::FlagsSettings> _settings;
    Engine::Ref<Engine::Image> _testImage;
    std::string _regionName;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    Engine::Task<void> RotateFlags();

    bool _startFlagsChangerRoutine = false;
};

}  // namespace Tavrick::Debuging
