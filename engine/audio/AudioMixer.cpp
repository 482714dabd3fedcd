/*
 * Blends exposed values between two snapshots, `from_` and `to_`, by a progress that runs from 0
 * to 1. A snapshot's `TransitionTo` hands itself to its mixer, which sets both ends and signs up
 * with the audio system. That system then calls `Advance` each frame until progress reaches 1 and
 * drops the mixer, so a later timed move has to sign up again.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"

namespace Engine {

void AudioMixerSnapshot::TransitionTo(float timeToReach) {
    if (mixer_) mixer_->StartTransition(this, timeToReach);
}

AudioMixerGroup* AudioMixer::AddGroup(std::string path) {
    auto g = std::make_unique<AudioMixerGroup>();
    g->name = std::move(path);
    g->mixer_ = this;
    groups_.push_back(std::move(g));
    return groups_.back().get();
}

AudioMixerSnapshot* AudioMixer::AddSnapshot(std::string snapshotName) {
    auto s = std::make_unique<AudioMixerSnapshot>();
    s->name = std::move(snapshotName);
    s->mixer_ = this;
    snapshots_.push_back(std::move(s));
    AudioMixerSnapshot* raw = snapshots_.back().get();
    // The first snapshot becomes both ends while progress is still 1, so the mixer rests on it
    // without a move.
    if (!to_) {
        from_ = raw;
        to_ = raw;
    }
    return raw;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view snapshotName) const {
    for (const auto& s : snapshots_)
        if (s->name == snapshotName) return s.get();
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> out;
    for (const auto& g : groups_)
        if (g->name.find(subPath) != std::string::npos) out.push_back(g.get());
    return out;
}

AudioMixerSnapshot* AudioMixer::targetSnapshot() const { return to_.Get(); }
AudioMixerSnapshot* AudioMixer::currentSnapshot() const { return progress_ >= 1.0f ? to_.Get() : from_.Get(); }

void AudioMixer::StartTransition(AudioMixerSnapshot* to, float seconds) {
    // A move that starts mid-way starts from where the mixer stands: the nearer snapshot.
    AudioMixerSnapshot* here = progress_ >= 0.5f ? to_.Get() : from_.Get();
    // For example, at 0.6 of the way from A to B a move to C starts from B, and at 0.4 from A;
    // blended values step to that snapshot. With no snapshot to start from, the target serves as
    // both ends.
    from_ = here ? here : to;
    to_ = to;
    elapsed_ = 0.0f;
    duration_ = std::max(seconds, 0.0f);
    // A zero duration, or a target the mixer already stands at, counts as arrived at once and
    // needs no frame updates.
    progress_ = duration_ > 0.0f && from_.Get() != to ? 0.0f : 1.0f;
    if (progress_ < 1.0f) AudioSystem::Get().AddMixer(this);
}

void AudioMixer::Advance(float scaledDelta, float unscaledDelta) {
    if (progress_ >= 1.0f) return;
    elapsed_ += updateMode == AudioMixerUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta;
    progress_ = duration_ > 0.0f ? Mathf::Clamp01(elapsed_ / duration_) : 1.0f;
}

bool AudioMixer::GetFloat(std::string_view exposedName, float& value) const {
    std::string key(exposedName);
    const AudioMixerSnapshot* a = from_.Get();
    const AudioMixerSnapshot* b = to_.Get();
    auto read = [&](const AudioMixerSnapshot* s, float& out) {
        if (!s) return false;
        auto it = s->values.find(key);
        if (it == s->values.end()) return false;
        out = it->second;
        return true;
    };
    float va = 0, vb = 0;
    bool ha = read(a, va), hb = read(b, vb);
    if (!ha && !hb) return false;
    // A value only one snapshot holds is taken for both ends, so it stays constant during the move
    // instead of fading from 0. When both hold it, 0 and 10 at progress 0.25 give 2.5. On a false
    // return `value` is left untouched.
    if (!ha) va = vb;
    if (!hb) vb = va;
    value = Mathf::LerpUnclamped(va, vb, progress_);
    return true;
}

}  // namespace Engine
