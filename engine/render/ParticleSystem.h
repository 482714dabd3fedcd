#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };
enum class ParticleSystemGradientMode { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3, RandomColor = 4 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemSimulationSpace { Local = 0, World = 1, Custom = 2 };
enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 2, Cone = 4, Box = 5, Circle = 10, Edge = 12 };

/// A value that is one constant or drawn between two constants for each particle.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float c) : constant(c), constantMin(c), constantMax(c) {}  // NOLINT: a number is a constant curve
    MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constant(max), constantMin(min), constantMax(max) {}

    /// The value at a share 0..1 between the two constants (the constant in constant mode).
    float Evaluate(float t) const {
        return mode == ParticleSystemCurveMode::TwoConstants ? Mathf::LerpUnclamped(constantMin, constantMax, t)
                                                             : constant;
    }
    bool operator==(const MinMaxCurve& o) const = default;
};

/// A colour that is one constant or drawn between two colours for each particle.
struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color color = Color::white();
    Color colorMin = Color::white();
    Color colorMax = Color::white();

    MinMaxGradient() = default;
    MinMaxGradient(Color c) : color(c), colorMin(c), colorMax(c) {}  // NOLINT
    MinMaxGradient(Color min, Color max)
        : mode(ParticleSystemGradientMode::TwoColors), color(max), colorMin(min), colorMax(max) {}
    Color Evaluate(float t) const {
        return mode == ParticleSystemGradientMode::TwoColors ? Color::Lerp(colorMin, colorMax, t) : color;
    }
};

/// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

/// A particle emitter as state: the settings the game reads and writes, whether it plays, and
/// how many particles are alive (each lives its start lifetime). Nothing is drawn headless.
/// It simulates in the engine's animation phase while its object is active, in scaled time
/// unless `main.useUnscaledTime`. Other facilities (physics) read its emission and shape.
class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        /// Seconds of one emission cycle.
        float duration = 5.0f;
        bool loop = true;
        MinMaxCurve startDelay{0.0f};
        MinMaxCurve startLifetime{5.0f};
        MinMaxCurve startSpeed{5.0f};
        MinMaxCurve startSize{1.0f};
        MinMaxCurve startRotation{0.0f};
        MinMaxGradient startColor{Color::white()};
        float gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        /// Plays when its object becomes active.
        bool playOnAwake = true;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        /// Particles per second while emitting.
        MinMaxCurve rateOverTime{10.0f};
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        /// Half angle of a cone in degrees.
        float angle = 25.0f;
        float arc = 360.0f;
        Vector3 position;
        Vector3 rotation;
        Vector3 scale{1, 1, 1};
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    /// Seeds the system's own random draws (lifetimes, sizes), so runs repeat.
    uint32_t randomSeed = 0;

    /// Starts or resumes (and, `withChildren`, every system on active objects below).
    void Play(bool withChildren = true);
    /// Stops emitting; particles already out live on unless the behaviour clears them.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    /// Freezes the system and its particles until `Play`.
    void Pause(bool withChildren = true);
    /// Removes every particle.
    void Clear(bool withChildren = true);
    /// Emits particles now, playing or not (capped at `main.maxParticles`).
    void Emit(int count);

    /// Playing: emitting, or a finished one-shot cycle whose particles still live.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return time_; }
    /// Particles alive or still to come (on itself, and below it `withChildren`).
    bool IsAlive(bool withChildren = true) const;
    /// Particles emitted since the system was created, for tests and other facilities.
    int64_t totalEmitted() const { return totalEmitted_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    enum class State { Stopped, Playing, Paused };
    struct Particle {
        float remaining;
    };
    std::vector<ParticleSystem*> Family(bool withChildren, bool activeOnly) const;
    void PlayOne();
    void StopOne(ParticleSystemStopBehavior behavior);
    void Simulate();
    void EmitOne();
    float NextRandom();

    State state_ = State::Stopped;
    bool emitting_ = false;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitAccumulator_ = 0.0f;
    int64_t totalEmitted_ = 0;
    uint32_t rng_ = 0;
    bool rngSeeded_ = false;
    std::vector<Particle> particles_;
};

}  // namespace Engine
