#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Text;
}

namespace Tavrick::Debuging {

/// A button that steps the engine's time scale through a list ([1, 0.75, 0.5, 0.25] when the
/// scene gives none) and labels it "TimeScale:<scale>". The last choice stays after the object.
class ChangeTimeScale : public Engine::Behaviour {
public:
    void SetTimeScale();

    Engine::Ref<Engine::Text> _buttonLabel;
    std::vector<float> _timeScales;
    int _index = 0;

protected:
    void Awake() override;

private:
    void Apply();
};

}  // namespace Tavrick::Debuging
