/*
 * Runs a particle emitter as timers and counts, where a particle is no more than its remaining
 * lifetime. The public controls gather the systems concerned through Family, and starting and
 * stopping go through PlayOne and StopOne. Simulate then ages the particles, emits new ones and
 * moves the cycle on. state_ tells whether the system is stopped, playing or paused, while
 * emitting_ tells whether the cycle still gives out particles, so a one-shot system can be playing
 * without emitting.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren, bool activeOnly) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    std::vector<ParticleSystem*> out = gameObject()->GetComponentsInChildren<ParticleSystem>(!activeOnly);
    // The system itself first, even on an inactive object.
    std::erase(out, const_cast<ParticleSystem*>(this));
    out.insert(out.begin(), const_cast<ParticleSystem*>(this));
    return out;
}

// Systems on inactive children are skipped here, whereas Stop, Pause and Clear reach them too.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren, true)) ps->PlayOne();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    for (ParticleSystem* ps : Family(withChildren, false)) ps->StopOne(stopBehavior);
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren, false))
        if (ps->state_ == State::Playing) ps->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren, false)) ps->particles_.clear();
}

void ParticleSystem::PlayOne() {
    // Resuming keeps the cycle time, the remaining delay and the emission fraction, all of which a
    // fresh cycle resets.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (state_ == State::Playing && emitting_) return;
    // A fresh cycle: from a stop, or after a one-shot cycle ended.
    state_ = State::Playing;
    emitting_ = true;
    time_ = 0.0f;
    emitAccumulator_ = 0.0f;
    delayLeft_ = std::max(0.0f, main.startDelay.Evaluate(NextRandom()));
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior) {
    state_ = State::Stopped;
    emitting_ = false;
    time_ = 0.0f;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

// The start delay counts as emitting, since emitting_ is already set while the delay runs down.
bool ParticleSystem::isEmitting() const { return state_ == State::Playing && emitting_ && emission.enabled; }

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (ParticleSystem* ps : Family(withChildren, false))
        if (!ps->particles_.empty() || ps->state_ != State::Stopped) return true;
    return false;
}

float ParticleSystem::NextRandom() {
    // A small generator of its own, so particles never disturb the game's random sequence.
    if (!rngSeeded_) {
        rng_ = randomSeed != 0 ? randomSeed : static_cast<uint32_t>(GetInstanceID()) * 2654435761u + 1u;
        rngSeeded_ = true;
    }
    // One xorshift step. The top 24 bits divided by 2^24 give a value from 0 up to but not
    // including 1, and a float holds 24 bits exactly.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::EmitOne() {
    // At the cap this returns before drawing a random number, so reaching the cap also changes
    // which numbers later draws get.
    if (static_cast<int>(particles_.size()) >= std::max(main.maxParticles, 0)) return;
    float lifetime = main.startLifetime.Evaluate(NextRandom());
    if (lifetime <= 0.0f) return;
    particles_.push_back({lifetime});
    ++totalEmitted_;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate() {
    if (state_ == State::Paused) return;
    float dt = (main.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) * std::max(main.simulationSpeed, 0.0f);
    if (dt <= 0.0f) return;

    // Ageing comes before emission, so a new particle starts with its full lifetime. A stopped
    // system passes through here too, which lets its leftover particles run out.
    for (Particle& p : particles_) p.remaining -= dt;
    std::erase_if(particles_, [](const Particle& p) { return p.remaining <= 0.0f; });

    if (state_ != State::Playing) return;
    if (emitting_) {
        float run = dt;
        if (delayLeft_ > 0.0f) {
            float used = std::min(delayLeft_, run);
            delayLeft_ -= used;
            run -= used;
        }
        // The lower limit matters for looping: with a duration of 0 each step would be 0 and the
        // loop below would never use up run.
        float duration = std::max(main.duration, 0.0001f);
        // One long frame can cross the end of a cycle. With a looping duration of 5, time_ at 4.9
        // and run at 0.3, the first step takes 0.1 and wraps to 0, and the second takes the other
        // 0.2.
        while (run > 0.0f && emitting_) {
            // Emit up to the end of the cycle, then wrap (looping) or end the emission.
            float step = std::min(run, duration - time_);
            float from = time_;
            time_ += step;
            run -= step;
            if (emission.enabled) {
                // Fractions of a particle carry over to later steps. At 10 per second and steps of
                // 0.0625 s, the first step gives 0.625 and emits none; the second reaches 1.25,
                // emits one and keeps 0.25.
                emitAccumulator_ += std::max(emission.rateOverTime.Evaluate(NextRandom()), 0.0f) * step;
                int whole = static_cast<int>(std::floor(emitAccumulator_));
                emitAccumulator_ -= static_cast<float>(whole);
                Emit(whole);
                // A slice includes its start but not its end, so a burst at 1 fires in the slice
                // from 1 to 1.5, not in the one from 0.5 to 1. At the end of the cycle the end is
                // included, or a burst timed exactly at the duration would be missed.
                bool cycleEnd = time_ >= duration - 1e-6f;
                // Each step covers its own slice of the cycle, so a burst fires once per cycle.
                for (const ParticleBurst& b : emission.bursts)
                    if (b.time >= from && (b.time < time_ || (cycleEnd && b.time <= time_))) Emit(b.count);
            }
            if (time_ >= duration - 1e-6f) {
                if (main.loop) {
                    time_ = 0.0f;
                } else {
                    time_ = duration;
                    emitting_ = false;
                }
            }
        }
    }
    // A finished one-shot cycle ends playing once its last particle is gone.
    if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::OnEnable() {
    RenderSystem::Get().AddParticleSystem(this);
    if (main.playOnAwake && state_ == State::Stopped) PlayOne();
}

// This leaves the state Stopped even if the system was paused, so with playOnAwake the next
// OnEnable starts a fresh cycle.
void ParticleSystem::OnDisable() {
    RenderSystem::Get().RemoveParticleSystem(this);
    // Particles do not survive their object's deactivation.
    StopOne(ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace Engine
