#include "app/autoplay/BonusRoadDriver.h"

#include <vector>

#include "app/autoplay/Screen.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "app/autoplay/Steering.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Tavrick::Autoplay {

namespace {

// What the player sees of the road.
constexpr const char* kFinishLine = "FinishLine";
constexpr const char* kCoin = "Coin_";
constexpr const char* kBarrier = "RoadBarrier_";
constexpr const char* kTruck = "FireTruck";
// Metres from the camera, which rides 9 m behind the truck: closer coins are already reached.
constexpr float kCoinAhead = 16.0f;
// Its own finger, apart from the main level's and from the taps on buttons.
constexpr int kFinger = 4;

class BonusRoadDriver : public Driver {
public:
    explicit BonusRoadDriver(int loseEvery) : _lose(loseEvery) {}
    std::string_view Name() const override { return "bonus road"; }

    bool Act(ScriptedPlayer&) override {
        std::vector<Engine::GameObject*> finish = ActiveNamed(kFinishLine);
        Engine::Camera* camera = TruckView();
        // Not on a bonus road, or between attempts (the overlay, a loss): the finger is off.
        if (finish.empty() || !camera || IsTextShown("TAP TO PLAY") || IsTextShown("LEVEL FAILED")) {
            _driving = false;
            _stillFrames = 0;
            return _hand.Release();
        }
        const Engine::Vector3 at = camera->transform()->position();
        _stillFrames = (at - _lastCamera).sqrMagnitude() < 1e-6f ? _stillFrames + 1 : 0;
        _lastCamera = at;

        // Across the line (it lies nearer than the truck): the run is over, let go.
        Engine::Vector2 screen;
        float finishDepth = 0, truckDepth = 0;
        OnScreen(*camera, finish.front()->transform()->position(), screen, finishDepth);
        if (Engine::GameObject* truck = Engine::GameObject::Find(kTruck))
            OnScreen(*camera, truck->transform()->position(), screen, truckDepth);
        if (finishDepth < truckDepth) {
            _driving = false;
            return _hand.Release();
        }

        if (!_driving) {
            // The camera swings behind the truck first; the truck drives once it has come to rest.
            if (_stillFrames <= 10) return false;
            _driving = true;
            _loseThis = _lose.LoseThisAttempt(ShownLevel());
            _hand.BeginSteering();
            return true;
        }
        Engine::Vector2 target;
        if (_loseThis) {
            // On purpose: the nearest barrier ahead; once none is ahead, hard over to the side it
            // was on, into the rail there.
            if (GoalOnScreen(*camera, ActiveNamed(kBarrier), kCoinAhead, true, target))
                _loseRight = target.x > static_cast<float>(Engine::Screen::width) * 0.5f;
            else
                target.x = _loseRight ? static_cast<float>(Engine::Screen::width) : 0.0f;
            _hand.SteerToward(target.x, 3.0f);
            return true;
        }
        if (GoalOnScreen(*camera, ActiveNamed(kCoin), kCoinAhead, false, target) ||
            GoalOnScreen(*camera, finish, 0.0f, false, target))
            _hand.SteerToward(target.x, 1.2f);
        return true;
    }

private:
    LoseEveryRule _lose;
    DrivingFinger _hand{kFinger};
    bool _driving = false;
    bool _loseThis = false;
    bool _loseRight = true;
    Engine::Vector3 _lastCamera;
    int _stillFrames = 0;
};

}  // namespace

std::unique_ptr<Driver> MakeBonusRoadDriver(int loseEvery) { return std::make_unique<BonusRoadDriver>(loseEvery); }

}  // namespace Tavrick::Autoplay
