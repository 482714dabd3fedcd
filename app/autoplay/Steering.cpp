#include "app/autoplay/Steering.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace Tavrick::Autoplay {

namespace {

// How the scripted player handles the wheel, as a player learns it.
constexpr float kSteerPixels = 600.0f;  // finger travel for a full turn of the wheel at 60 fps
constexpr float kMaxSteer = 0.45f;      // share of a full turn it ever asks for
// The wheel turns by the slide times the frame's time: a full turn per this many pixel-seconds.
constexpr float kTurnPerPixelSecond = 60.0f / kSteerPixels;

Engine::SimulatedInput& Sim() { return Engine::Input::Simulated(); }

}  // namespace

Engine::Camera* TruckView() {
    for (Engine::Camera* camera : Engine::Camera::allCameras())
        if (camera->isActiveAndEnabled() && camera->gameObject()->name == "TruckCamera") return camera;
    return nullptr;
}

bool OnScreen(const Engine::Camera& camera, Engine::Vector3 world, Engine::Vector2& screen, float& depth) {
    Engine::Vector3 p = camera.WorldToScreenPoint(world);
    screen = {p.x, p.y};
    depth = p.z;
    return p.z > 0.1f && p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Engine::Screen::width) &&
           p.y <= static_cast<float>(Engine::Screen::height);
}

std::vector<Engine::GameObject*> ActiveNamed(std::string_view prefix) {
    std::vector<Engine::GameObject*> out;
    for (Engine::Transform* t : Engine::FindObjectsOfType<Engine::Transform>())
        if (t->gameObject()->activeInHierarchy() && t->gameObject()->name.starts_with(prefix)) out.push_back(t->gameObject());
    return out;
}

bool GoalOnScreen(const Engine::Camera& camera, const std::vector<Engine::GameObject*>& goals, float minDepth,
                  bool nearest, Engine::Vector2& screen) {
    bool found = false;
    float best = 1e9f;
    for (Engine::GameObject* goal : goals) {
        Engine::Vector2 s;
        float depth = 0;
        if (!OnScreen(camera, goal->transform()->position(), s, depth) || depth < minDepth) continue;
        if (!nearest) {
            screen = s;
            return true;
        }
        if (depth < best) {
            best = depth;
            screen = s;
            found = true;
        }
    }
    return found;
}

void DrivingFinger::Hold(Engine::Vector2 position) {
    if (!_down) Sim().TouchDown(_finger, position);
    else Sim().TouchMove(_finger, position);
    _down = true;
}

bool DrivingFinger::Release() {
    if (_down) Sim().TouchUp(_finger);
    _down = false;
    return false;
}

void DrivingFinger::BeginSteering() {
    _press = {static_cast<float>(Engine::Screen::width) * 0.5f, static_cast<float>(Engine::Screen::height) * 0.3f};
    _x = _press.x;
    _wheel = 0;
    _slide = 0;
    _slideFrame = -1;
    Hold(_press);
}

void DrivingFinger::SteerToward(float x, float gain) {
    // The last slide turned the wheel over the frame that took it: that frame's time when it is the
    // one just run, else the time it was expected to take.
    if (_slideFrame >= 0) {
        const float took = Engine::Time::frameCount == _slideFrame + 1 ? Engine::Time::deltaTime : _slideTime;
        _wheel = std::clamp(_wheel + _slide * took * kTurnPerPixelSecond, -1.0f, 1.0f);
    }
    const float half = static_cast<float>(Engine::Screen::width) * 0.5f;
    const float error = (x - half) / half;
    const float steer = std::clamp(gain * error, -kMaxSteer, kMaxSteer);
    // The slide that brings the wheel there over a frame as long as the last one.
    _slideTime = std::max(Engine::Time::deltaTime, 1e-4f);
    _slide = (steer - _wheel) / (_slideTime * kTurnPerPixelSecond);
    _slideFrame = Engine::Time::frameCount;
    _x += _slide;
    Hold({_x, _press.y});
}

bool LoseEveryRule::LoseThisAttempt(int level) {
    const bool lose = _loseEvery > 0 && level > 0 && level % _loseEvery == 0 && !_lost.contains(level);
    if (lose) _lost.insert(level);
    return lose;
}

}  // namespace Tavrick::Autoplay
