#pragma once

#include "engine/core/Component.h"

/// A marker left in scenes to watch an object's first frame and disabling while authoring;
/// it does nothing.
class DisableCheck : public Engine::Behaviour {
public:
    void Start() override {}
    void OnDisable() override {}
};
