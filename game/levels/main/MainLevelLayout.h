#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Record.h"

namespace Tavrick::Game::Levels {

/// A box in world space, turned `yaw` degrees about the vertical axis.
struct LayoutBox {
    Engine::Vector3 center;
    Engine::Vector3 size{1, 1, 1};
    float yaw = 0.0f;
    TAVRICK_RECORD(center, size, yaw)
};

/// A point facing `yaw` degrees from the world's forward axis (about the vertical axis).
struct LayoutPose {
    Engine::Vector3 position;
    float yaw = 0.0f;
    TAVRICK_RECORD(position, yaw)
};

struct LayoutCar {
    Engine::Vector3 position;
    float yaw = 0.0f;
    /// The steering value the car swerves with when it gets out of the road.
    float steer = 0.0f;
    TAVRICK_RECORD(position, yaw, steer)
};

struct LayoutSpot {
    Engine::Vector3 position;
    float fireQuenchTime = 2.0f;
    float fireSize = 1.0f;
    TAVRICK_RECORD(position, fireQuenchTime, fireSize)
};

struct LayoutFire {
    /// The trigger that detects the arriving truck.
    LayoutBox trigger;
    /// The hose in the driver's hands; the camera's view at the fire point is here too.
    LayoutPose pump;
    std::vector<LayoutSpot> spots;
    /// Sends "tk_level_water_point_" per spot.
    bool sendSpotEvents = false;
    TAVRICK_RECORD(trigger, pump, spots, sendSpotEvents)
};

/// One main sublevel as its layout file under "levels/main/" describes it.
struct MainLevelLayout {
    std::string name;
    LayoutPose spawn;
    /// The drivable ground (not a crash layer).
    LayoutBox ground;
    /// City blocks: static colliders on the crash layer.
    std::vector<LayoutBox> blocks;
    /// Navigation arrows in driving order.
    std::vector<Engine::Vector3> arrows;
    std::vector<LayoutBox> barriers;
    std::vector<LayoutCar> traffic;
    std::vector<LayoutBox> checkpoints;
    LayoutFire fire;
    LayoutPose keySlot;
    TAVRICK_RECORD(name, spawn, ground, blocks, arrows, barriers, traffic, checkpoints, fire, keySlot)

    // What a layout may hold; a file beyond these is refused.
    static constexpr size_t MaxBlocks = 512;
    static constexpr size_t MaxArrows = 128;
    static constexpr size_t MaxBarriers = 128;
    static constexpr size_t MaxTraffic = 64;
    static constexpr size_t MaxCheckpoints = 32;
    static constexpr size_t MaxSpots = 16;
    static constexpr float MaxCoordinate = 10000.0f;
};

/// Reads and checks a layout's text. Nothing, with the reason in `error`, when the text is not
/// JSON of this shape or holds a value no sublevel can have (no fire spot, a number that is not
/// finite or beyond `MaxCoordinate`, a box without volume, lists beyond their bounds).
std::optional<MainLevelLayout> ReadMainLevelLayout(std::string_view text, std::string* error);

}  // namespace Tavrick::Game::Levels
