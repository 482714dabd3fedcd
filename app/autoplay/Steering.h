#pragma once

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Tavrick::Autoplay {

/// The view the player looks through while driving: the truck's camera while it is on.
Engine::Camera* TruckView();
/// Whether `world` is in front of the camera and inside the screen; its screen position and
/// depth either way.
bool OnScreen(const Engine::Camera& camera, Engine::Vector3 world, Engine::Vector2& screen, float& depth);
/// The active objects whose names start with `prefix`, in hierarchy order.
std::vector<Engine::GameObject*> ActiveNamed(std::string_view prefix);

/// Where a goal shows: the first of `goals` on screen at least `minDepth` ahead (`nearest`
/// false: they are in driving order) or the nearest such one.
bool GoalOnScreen(const Engine::Camera& camera, const std::vector<Engine::GameObject*>& goals, float minDepth,
                  bool nearest, Engine::Vector2& screen);

/// One finger of the scripted player that holds, slides and lets go, and steers the truck as a
/// player does: it lands where the wheel is straight and turns the wheel by sliding sideways,
/// keeping count of how far its slides have turned it (the wheel turns with the slide over the
/// frame's time, so a steady hand on an uneven frame rate would drift).
class DrivingFinger {
public:
    explicit DrivingFinger(int finger) : _finger(finger) {}

    bool IsDown() const { return _down; }
    /// Down at `position`, or moved there when already down.
    void Hold(Engine::Vector2 position);
    /// Up, when down. Always false (no input of the caller's own this frame).
    bool Release();
    /// Down at the straight-wheel point (lower middle of the screen).
    void BeginSteering();
    /// Slides so that the wheel turns toward screen column `x`, `gain` times firmer than a
    /// plain follow (at most the share of a turn a player asks for).
    void SteerToward(float x, float gain);

private:
    int _finger;
    bool _down = false;
    Engine::Vector2 _press;
    float _x = 0;
    /// Where its slides have turned the wheel, and the last slide not yet counted.
    float _wheel = 0;
    float _slide = 0;
    float _slideTime = 0;
    int64_t _slideFrame = -1;
};

/// `--lose-every K`: the first attempt of every K-th shown level is lost on purpose.
class LoseEveryRule {
public:
    explicit LoseEveryRule(int loseEvery) : _loseEvery(loseEvery) {}
    /// Whether the attempt now starting at `level` is to be lost; counts it as that level's try.
    bool LoseThisAttempt(int level);

private:
    int _loseEvery;
    std::set<int> _lost;
};

}  // namespace Tavrick::Autoplay
