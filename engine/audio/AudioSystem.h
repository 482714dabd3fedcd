#pragma once

// Internal state of the audio facility: the live sources and the mixers that are moving
// between snapshots, advanced once per frame. Only engine/audio includes this header.

#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class AudioSource;
class AudioMixer;

class AudioSystem {
public:
    static AudioSystem& Get();

    void AddSource(AudioSource* source);
    void RemoveSource(AudioSource* source);
    void AddMixer(AudioMixer* mixer);

private:
    AudioSystem();
    // Frame hooks go with every engine reset; the next source or mixer puts them back.
    void EnsureHook();
    void Update();
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioMixer>> mixers_;
    bool hooked_ = false;  // frame hook installed (once per process)
};

}  // namespace Engine
