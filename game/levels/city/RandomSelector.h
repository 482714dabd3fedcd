#pragma once

#include "engine/core/Component.h"

/// On its first frame keeps one of its children, chosen uniformly, active and the rest
/// inactive: a random variant of a scene piece.
class RandomSelector : public Engine::Behaviour {
public:
    void Start() override;
};
