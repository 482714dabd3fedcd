/*
 * Lets truck tests run without physics: the input setters only store their argument in a public
 * field and the getters return it, so nothing changes by itself. Values are kept unclamped, so an
 * assertion sees exactly what the controller passed. Speed and revs have no setter here; a test
 * writes them before stepping.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/IVehicleController.h"

namespace Tavrick::Game::Levels::Testing {

/// A vehicle whose readings a test sets and whose inputs it reads back.
class FakeVehicle : public Engine::Behaviour, public Engine::IVehicleController {
public:
    // The limit of 60 and turbo of 0 differ from the 1 that a missing game data test expects, so a
    // write by the controller shows.
    float gas = 0, brake = 0, steer = 0, handbrake = 0, turbo = 0, limit = 60, kmh = 0, rpm = 0, maxRpm = 6000;
    // Starts true so that a test can see the controller turn reversing off.
    bool reverse = true, running = false;
    Engine::EngineSoundMode sound = Engine::EngineSoundMode::On;

    void SetGasInput(float v) override { gas = v; }
    float gasInput() const override { return gas; }
    void SetBrakeInput(float v) override { brake = v; }
    float brakeInput() const override { return brake; }
    void SetSteerInput(float v) override { steer = v; }
    float steerInput() const override { return steer; }
    void SetHandbrakeInput(float v) override { handbrake = v; }
    float handbrakeInput() const override { return handbrake; }
    void SetAllowReverse(bool v) override { reverse = v; }
    bool allowReverse() const override { return reverse; }
    void SetTurboBoost(float v) override { turbo = v; }
    float turboBoost() const override { return turbo; }
    void SetMaxSpeed(float v) override { limit = v; }
    float maxSpeed() const override { return limit; }
    void SetEngineSoundMode(Engine::EngineSoundMode m) override { sound = m; }
    Engine::EngineSoundMode engineSoundMode() const override { return sound; }
    void StartEngine() override { running = true; }
    bool engineRunning() const override { return running; }
    float speed() const override { return kmh; }
    // Stays at 60 even after SetMaxSpeed changes the limit.
    float topSpeed() const override { return 60; }
    float engineRPM() const override { return rpm; }
    float maxEngineRPM() const override { return maxRpm; }
    Engine::Rigidbody* rigidbody() const override { return nullptr; }
};

}  // namespace Tavrick::Game::Levels::Testing
