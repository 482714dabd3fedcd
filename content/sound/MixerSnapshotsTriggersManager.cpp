/*
 * Finds mixer snapshots by event name and starts transitions to them. Trigger searches one list
 * and may start a task that later moves the mixer to an entry of the second list; RevertTrigger
 * makes such a move at once.
 */
#include "content/sound/MixerSnapshotsTriggersManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Task.h"

namespace Tavrick::Audio::Components {

namespace {

void TransitionTo(const BaseMixerSnapshotData& data) {
    if (Engine::AudioMixerSnapshot* snapshot = data.Snapshot.Get()) snapshot->TransitionTo(data.timeToReach);
}

// Takes copies, not a reference to the entry, because the lists may change during the wait; the
// snapshot is tested again afterwards.
Engine::Task<void> RevertLater(float delay, Engine::Ref<Engine::AudioMixerSnapshot> snapshot, float timeToReach) {
    co_await Engine::WaitForSecondsUnscaled(delay);
    if (snapshot) snapshot->TransitionTo(timeToReach);
}

}  // namespace

const BaseMixerSnapshotData* MixerSnapshotsTriggersManager::FindRevert(const std::string& event) const {
    for (const auto& data : _revertTriggersData)
        if (data.triggerEvent == event) return &data;
    return nullptr;
}

void MixerSnapshotsTriggersManager::Trigger(const std::string& triggerId) {
    for (const MixerSnapshotData& data : _triggersData) {
        if (data.triggerEvent != triggerId) continue;
        TransitionTo(data);
        // The delay counts from the trigger, not from the end of its transition: with a delay of 2
        // and a revert `timeToReach` of 0.5, the way back starts at 2 s and ends at 2.5 s.
        if (data.delayToRevert > 0.0f && !data.revertTrigger.empty()) {
            if (const BaseMixerSnapshotData* revert = FindRevert(data.revertTrigger))
                Engine::RunTask(RevertLater(data.delayToRevert, revert->Snapshot, revert->timeToReach));
        }
        return;
    }
}

void MixerSnapshotsTriggersManager::RevertTrigger(const std::string& revertTrigger) {
    if (const BaseMixerSnapshotData* revert = FindRevert(revertTrigger)) TransitionTo(*revert);
}

}  // namespace Tavrick::Audio::Components
