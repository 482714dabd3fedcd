#pragma once

#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/core/Resources.h"

namespace Tavrick::Game::Levels {

/// A view target of the truck camera: where it stands and looks, in the truck's space.
struct TruckView {
    Engine::Vector3 position;
    Engine::Vector3 euler;

    TAVRICK_RECORD(position, euler)
};

/// The authored values of the player's truck ("Truck/FireTruckTuning"): the vehicle's own tuning,
/// the driving reactions, the camera views, the gear track and the dashboard.
class FireTruckTuning : public Engine::ScriptableObject {
public:
    static constexpr const char* Path = "Truck/FireTruckTuning";

    float mass = 1000;
    Engine::Vector3 bodySize{2, 1.5f, 4};
    float topSpeed = 60;
    float acceleration = 8;
    float brakeDeceleration = 12;
    float handbrakeDeceleration = 20;
    float steerRate = 90;
    float fullSteerSpeed = 15;
    float lateralGrip = 8;
    float idleRPM = 800;
    float maxRPM = 6000;

    float stuckDetectDelay = 1;
    float slowDownSteerToZeroSpeed = 5;
    float autoBrakesSpeed = 2;
    /// Layers whose contact is a crash.
    int crushMask = 0;

    TruckView frontView;
    TruckView cabinView;
    TruckView gearsView;
    TruckView backView;

    float gearShiftValue = 0;
    float dragSpeed = 0.5f;
    float parkingX = 0;
    float neutralX = 0.1f;
    float driveX = 0.2f;
    Engine::Vector3 gearsPosition;
    Engine::Vector3 handleSize{0.2f, 0.2f, 0.2f};

    /// The layer of the cab's controls (gear handle, horn): the only one the truck camera's
    /// pointer events reach, so the truck's own body never takes the press.
    int cabControlsLayer = 10;
    Engine::Vector3 hornPosition;
    float hornPushForce = -0.02f;

    float rpmStartAngle = 0;
    float rpmMaxAngle = -240;
    float kmhStartAngle = 0;
    float kmhMaxAngle = -240;

    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, mass, bodySize, topSpeed, acceleration, brakeDeceleration,
                         handbrakeDeceleration, steerRate, fullSteerSpeed, lateralGrip, idleRPM, maxRPM,
                         stuckDetectDelay, slowDownSteerToZeroSpeed, autoBrakesSpeed, crushMask, frontView,
                         cabinView, gearsView, backView, gearShiftValue, dragSpeed, parkingX, neutralX, driveX,
                         gearsPosition, handleSize, cabControlsLayer, hornPosition, hornPushForce, rpmStartAngle, rpmMaxAngle,
                         kmhStartAngle, kmhMaxAngle)
};

}  // namespace Tavrick::Game::Levels
