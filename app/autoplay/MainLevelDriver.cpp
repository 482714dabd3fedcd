#include "app/autoplay/MainLevelDriver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/autoplay/Screen.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "app/autoplay/Steering.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tavrick::Autoplay {

namespace {

// How the scripted player handles the controls, as a player learns them.
constexpr float kArrowAhead = 7.0f;      // metres: closer arrows are already passed
constexpr float kAimPixelsPerDegree = 10.0f;
constexpr int kGearDragFrames = 40;
constexpr float kGearDragStep = 5.0f;
// A finger of its own, apart from the taps on buttons.
constexpr int kFinger = 3;

Engine::SimulatedInput& Sim() { return Engine::Input::Simulated(); }

class MainLevelDriver : public Driver {
public:
    explicit MainLevelDriver(int loseEvery) : _lose(loseEvery) {}
    std::string_view Name() const override { return "main level"; }

    bool Act(ScriptedPlayer& player) override {
        Engine::Camera* camera = TruckView();
        if (!camera) return Release();
        const Engine::Vector3 at = camera->transform()->position();
        const bool settled = (at - _lastCamera).sqrMagnitude() < 1e-6f;
        _lastCamera = at;
        _stillFrames = settled ? _stillFrames + 1 : 0;

        if (_gearFrames > 0) return DragGear();
        // Between attempts (the overlay, a loss) the finger is off the screen.
        if (IsTextShown("TAP TO PLAY") || IsTextShown("LEVEL FAILED")) {
            _phase = Phase::None;
            _gearDone = false;
            return Release();
        }
        std::vector<Engine::GameObject*> spots = BurningSpots();
        if (!spots.empty() && _stillFrames > 10) return Spray(*camera, spots);
        if (_phase == Phase::Spraying) {
            _phase = Phase::None;
            return Release();
        }
        std::vector<Engine::GameObject*> arrows = ActiveNamed("Arrow_");
        if (arrows.empty()) {
            // At the fire (the arrows go out): let go, the truck stops there.
            if (_phase == Phase::Driving) _phase = Phase::None;
            _gearDone = false;
            return Release();
        }
        if (!_gearDone) {
            // The camera looks down at the handle, close up, and has come to rest.
            Engine::GameObject* handle = Engine::GameObject::FindWithTag("GearHandle");
            Engine::Vector2 screen;
            float depth = 0;
            if (!handle || _stillFrames <= 10 || !OnScreen(*camera, handle->transform()->position(), screen, depth) ||
                depth > 2.0f)
                return false;
            Release();
            _gearStart = screen;
            _gearFrames = kGearDragFrames;
            _gearDone = true;
            Sim().TouchDown(kFinger, screen);
            return true;
        }
        // The truck drives once the camera has come into the cab.
        if (_stillFrames <= 10 && _phase != Phase::Driving) return false;
        return Drive(player, *camera, arrows);
    }

private:
    enum class Phase { None, Driving, Spraying };

    bool Release() { return _hand.Release(); }
    void Hold(Engine::Vector2 position) { _hand.Hold(position); }

    bool DragGear() {
        --_gearFrames;
        const float pulled = kGearDragStep * static_cast<float>(kGearDragFrames - _gearFrames);
        Sim().TouchMove(kFinger, {_gearStart.x, _gearStart.y - pulled});
        if (_gearFrames == 0) Sim().TouchUp(kFinger);
        return true;
    }

    bool Drive(ScriptedPlayer&, const Engine::Camera& camera, const std::vector<Engine::GameObject*>& arrows) {
        if (_phase != Phase::Driving) {
            _phase = Phase::Driving;
            _loseThis = _lose.LoseThisAttempt(ShownLevel());
            _hand.BeginSteering();
            return true;
        }
        // On purpose: the nearest car in view; otherwise the first arrow far enough ahead.
        Engine::Vector2 target;
        const bool found = _loseThis ? GoalOnScreen(camera, ActiveNamed("Car_"), kArrowAhead, true, target)
                                     : GoalOnScreen(camera, arrows, kArrowAhead, false, target);
        // Nothing ahead to aim at (past the last arrow): the hand stays as it is.
        if (!found) return true;
        // A firmer hand when aiming at a car: it must not slip past it.
        _hand.SteerToward(target.x, _loseThis ? 3.0f : 1.2f);
        return true;
    }

    // Spots whose bar shows and whose tick does not.
    static std::vector<Engine::GameObject*> BurningSpots() {
        std::vector<Engine::GameObject*> out;
        for (Engine::GameObject* widget : ActiveNamed("SpotUI")) {
            Engine::Transform* tick = widget->transform()->Find("CompleteIcon");
            if (tick && tick->gameObject()->activeSelf()) continue;
            out.push_back(widget);
        }
        return out;
    }

    static float Fill(Engine::GameObject* widget) {
        Engine::Transform* bar = widget->transform()->Find("Progress");
        const Engine::Image* image = bar ? bar->gameObject()->GetComponent<Engine::Image>() : nullptr;
        return image ? image->fillAmount() : 1.0f;
    }

    bool Spray(const Engine::Camera& camera, const std::vector<Engine::GameObject*>& spots) {
        Engine::GameObject* spot = spots.front();
        if (_phase != Phase::Spraying || spot != _spot.Get()) {
            Release();
            _phase = Phase::Spraying;
            _spot = spot;
            _sweep = 0;
            _lastFill = Fill(spot);
            _sinceFall = 0;
            _aimStart = {static_cast<float>(Engine::Screen::width) * 0.5f, static_cast<float>(Engine::Screen::height) * 0.5f};
            Hold(_aimStart);
            return true;
        }
        // Aim at the flames (below the bar): drag toward them, a degree per few pixels.
        Engine::Vector3 flames = spot->transform()->parent()->position();
        Engine::Vector3 local = camera.transform()->InverseTransformPoint(flames);
        const float yaw = std::atan2(local.x, local.z) * 57.29578f;
        const float pitch = std::atan2(local.y, std::sqrt(local.x * local.x + local.z * local.z)) * 57.29578f;
        const float fill = Fill(spot);
        if (fill < _lastFill - 1e-4f) _sinceFall = 0;
        else _sinceFall += Engine::Time::deltaTime;
        _lastFill = fill;
        // While the bar stands still, sweep a little around the aim.
        if (_sinceFall > 0.6f) _sweep += Engine::Time::deltaTime * 4.0f;
        const float wobble = _sinceFall > 0.6f ? std::sin(_sweep) * 40.0f : 0.0f;
        Hold({_aimStart.x + yaw * kAimPixelsPerDegree + wobble, _aimStart.y + pitch * kAimPixelsPerDegree});
        return true;
    }

    LoseEveryRule _lose;
    DrivingFinger _hand{kFinger};
    bool _loseThis = false;
    Phase _phase = Phase::None;
    bool _gearDone = false;
    int _gearFrames = 0;
    Engine::Vector2 _gearStart;
    Engine::Vector3 _lastCamera;
    int _stillFrames = 0;
    Engine::Ref<Engine::GameObject> _spot;
    float _lastFill = 1;
    float _sinceFall = 0;
    float _sweep = 0;
    Engine::Vector2 _aimStart;
};

}  // namespace

std::unique_ptr<Driver> MakeMainLevelDriver(int loseEvery) { return std::make_unique<MainLevelDriver>(loseEvery); }

}  // namespace Tavrick::Autoplay
