#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class AudioMixer;

enum class AudioMixerUpdateMode { Normal = 0, UnscaledTime = 1 };

/// An output of a mixer that sources play into.
class AudioMixerGroup : public Object {
public:
    AudioMixer* audioMixer() const { return mixer_; }

private:
    friend class AudioMixer;
    AudioMixer* mixer_ = nullptr;
};

/// A stored setting of a mixer's values that the mixer can move to.
class AudioMixerSnapshot : public Object {
public:
    AudioMixer* audioMixer() const { return mixer_; }
    /// Moves the mixer to this snapshot over `timeToReach` seconds (0 or less: at once).
    void TransitionTo(float timeToReach);
    /// Exposed values the snapshot holds (by name).
    std::unordered_map<std::string, float> values;

private:
    friend class AudioMixer;
    AudioMixer* mixer_ = nullptr;
};

/// A mixer asset: groups, snapshots and exposed values. Snapshot moves run over time in the
/// audio update (scaled time, or unscaled in `UnscaledTime` mode); exposed values follow the
/// snapshots by linear blend. The mixer owns its groups and snapshots; it must outlive the
/// sources that play into it.
class AudioMixer : public Object {
public:
    AudioMixer() = default;
    explicit AudioMixer(std::string mixerName) { name = std::move(mixerName); }

    AudioMixerUpdateMode updateMode = AudioMixerUpdateMode::Normal;

    /// Groups are named by path from the master ("Master", "Master/Sfx").
    AudioMixerGroup* AddGroup(std::string path);
    /// The first snapshot added is where the mixer starts.
    AudioMixerSnapshot* AddSnapshot(std::string snapshotName);
    AudioMixerSnapshot* FindSnapshot(std::string_view snapshotName) const;
    /// Groups whose path contains `subPath`, in the order added.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

    /// The snapshot the mixer is at or moving to.
    AudioMixerSnapshot* targetSnapshot() const;
    /// The snapshot the mixer moves from (the target once it arrived).
    AudioMixerSnapshot* currentSnapshot() const;
    /// 0..1 of the way from the current snapshot to the target.
    float transitionProgress() const { return progress_; }
    bool isTransitioning() const { return progress_ < 1.0f; }

    /// An exposed value as the blend of the two snapshots stands now; false when neither
    /// snapshot holds it.
    bool GetFloat(std::string_view exposedName, float& value) const;

    /// Advances a running move; the audio update calls it each frame.
    void Advance(float scaledDelta, float unscaledDelta);

private:
    friend class AudioMixerSnapshot;
    void StartTransition(AudioMixerSnapshot* to, float seconds);
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
    Ref<AudioMixerSnapshot> from_;
    Ref<AudioMixerSnapshot> to_;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    float progress_ = 1.0f;
};

}  // namespace Engine
