#include "app/autoplay/OverloadDriver.h"

#include <set>
#include <string>

#include "app/autoplay/Screen.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/Text.h"

namespace Tavrick::Autoplay {

namespace {

// The water's height in the truck's tank at which a careful player lets go (1: the brim).
constexpr float kReleaseMark = 0.96f;
constexpr int kStillFrames = 10;
constexpr int kFinger = 4;

Engine::SimulatedInput& Sim() {
    return Engine::Input::Simulated();
}

Engine::GameObject* ActiveNamed(std::string_view name) {
    for (Engine::Transform* t : Engine::FindObjectsOfType<Engine::Transform>())
        if (t->gameObject()->name == name && t->gameObject()->activeInHierarchy()) return t->gameObject();
    return nullptr;
}

class OverloadDriver : public Driver {
public:
    explicit OverloadDriver(int loseEvery) : _loseEvery(loseEvery) {}
    std::string_view Name() const override { return "overload"; }

    bool Act(ScriptedPlayer&) override {
        // The yard is on screen while its camera looks at it.
        Engine::GameObject* camera = ActiveNamed("OverloadCamera");
        Engine::GameObject* water = camera ? ActiveNamed("WaterArea") : nullptr;
        if (!water || IsTextShown("LEVEL FAILED") || IsTextShown("HOLD TO POUR")) {
            _truckAt = {1e9f, 0, 0};
            return Release();
        }
        // The truck (the water's tank sits on it) and the stream from the tank above.
        Engine::Transform* truck =
            water->transform()->parent() ? water->transform()->parent()->parent() : nullptr;
        Engine::GameObject* tank = ActiveNamed("WaterTank");
        if (!truck || !tank) return Release();
        const Engine::Vector3 at = truck->position();
        _still = (at - _truckAt).sqrMagnitude() < 1e-6f ? _still + 1 : 0;
        _truckAt = at;
        const float level = water->transform()->localScale().z;
        const bool hint =
            IsTextShown("PERFECT!") || IsTextShown("ALMOST THERE") || IsTextShown("OVERLOADED!");

        if (_down) {
            // The stream stopping under the finger: the tank is empty.
            const bool flowing = ActiveNamed("WaterStream") != nullptr;
            if (hint || (_flowed && !flowing) || (!_loseThis && level >= kReleaseMark)) {
                _turnDone = true;
                return Release();
            }
            _flowed = _flowed || flowing;
            return true;
        }
        // A truck that came to rest under the tank with its tank still empty: a new turn.
        const Engine::Vector3 tankAt = tank->transform()->position();
        const bool under = std::abs(at.x - tankAt.x) < 0.5f && std::abs(at.z - tankAt.z) < 1.5f;
        if (!under || _still < kStillFrames || hint) {
            if (!under) _turnDone = false;
            return false;
        }
        if (_turnDone) return false;
        Decide();
        _flowed = false;
        _down = true;
        Sim().TouchDown(kFinger, {static_cast<float>(Engine::Screen::width) * 0.5f,
                                  static_cast<float>(Engine::Screen::height) * 0.45f});
        return true;
    }

private:
    // Whether this press is played to lose: on the first attempt of every K-th level (whose
    // first truck then bursts, so that attempt has no other press).
    void Decide() {
        const int shown = ShownLevel();
        _loseThis = _loseEvery > 0 && shown > 0 && shown % _loseEvery == 0 && !_lost.contains(shown);
        if (_loseThis) _lost.insert(shown);
    }

    bool Release() {
        if (_down) Sim().TouchUp(kFinger);
        const bool was = _down;
        _down = false;
        return was;
    }

    int _loseEvery;
    std::set<int> _lost;
    bool _loseThis = false;
    bool _down = false;
    bool _flowed = false;
    bool _turnDone = false;
    int _still = 0;
    Engine::Vector3 _truckAt{1e9f, 0, 0};
};

}  // namespace

void AddOverloadDrivers(ScriptedPlayer& player, int loseEvery) {
    player.AddDriver(MakeTapDriver("overload start", "", "HOLD TO POUR", 0.5));
    player.AddDriver(std::make_unique<OverloadDriver>(loseEvery));
}

}  // namespace Tavrick::Autoplay
