#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
// The global switches belong to one run of the engine; registered at start-up so that a test
// that only flips them is reset too.
const bool g_registered = [] {
    AudioSystem::Get();
    return true;
}();
}  // namespace

AudioSystem& AudioSystem::Get() {
    static AudioSystem system;
    return system;
}

AudioSystem::AudioSystem() {
    OnReset([this] {
        sources_.clear();
        mixers_.clear();
        AudioListener::pause = false;
        AudioListener::volume = 1.0f;
        AudioSettings::Reset(AudioConfiguration{});
    });
}

void AudioSystem::EnsureHook() {
    (void)g_registered;
    if (hooked_) return;
    hooked_ = true;
    AddFacilityHook(FramePhase::Input, [this] { Update(); });
}

void AudioSystem::AddSource(AudioSource* source) {
    EnsureHook();
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
    for (const auto& r : sources_)
        if (r.Get() == source) return;
    sources_.emplace_back(source);
}

void AudioSystem::RemoveSource(AudioSource* source) {
    std::erase_if(sources_, [&](const Ref<AudioSource>& r) { return !r || r.Get() == source; });
}

void AudioSystem::AddMixer(AudioMixer* mixer) {
    EnsureHook();
    for (const auto& r : mixers_)
        if (r.Get() == mixer) return;
    mixers_.emplace_back(mixer);
}

void AudioSystem::Update() {
    // Advancing runs no game code, so the lists cannot change under the walk.
    for (const Ref<AudioSource>& r : sources_)
        if (AudioSource* s = r.Get()) s->Advance(Time::unscaledDeltaTime);
    for (const Ref<AudioMixer>& r : mixers_)
        if (AudioMixer* m = r.Get()) m->Advance(Time::deltaTime, Time::unscaledDeltaTime);
    std::erase_if(mixers_, [](const Ref<AudioMixer>& r) { return !r || !r->isTransitioning(); });
}

}  // namespace Engine
