#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace Engine {
class AudioMixerSnapshot;
}

namespace Tavrick::Audio::Components {

struct BaseMixerSnapshotData {
    std::string triggerEvent;
    Engine::Ref<Engine::AudioMixerSnapshot> Snapshot;
    float timeToReach = 0.0f;
};

/// A trigger that may revert itself: after `delayToRevert` seconds of unscaled time the mixer
/// moves to the revert entry named `revertTrigger`.
struct MixerSnapshotData : BaseMixerSnapshotData {
    std::string revertTrigger;
    float delayToRevert = 0.0f;
};

/// Named mixer-snapshot switches.
class MixerSnapshotsTriggersManager : public Engine::ScriptableObject {
public:
    std::vector<MixerSnapshotData> _triggersData;
    std::vector<BaseMixerSnapshotData> _revertTriggersData;

    /// Moves the mixer to the first trigger of that event; a later delayed revert is not
    /// cancelled by other triggers.
    void Trigger(const std::string& triggerId);
    void RevertTrigger(const std::string& revertTrigger);

private:
    const BaseMixerSnapshotData* FindRevert(const std::string& event) const;
};

}  // namespace Tavrick::Audio::Components
