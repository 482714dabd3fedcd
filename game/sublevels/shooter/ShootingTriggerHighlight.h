#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrick::Sublevels {

class LevelShooterController;

/// A marker point of the previewed arc: outlines the bin parts its trigger overlaps.
class ShootingTriggerHighlight : public Engine::Behaviour {
public:
    Engine::Ref<LevelShooterController> levelShooterController;

    void OnTriggerEnter(Engine::Collider& other) override { Touch(other); }
    void OnTriggerStay(Engine::Collider& other) override { Touch(other); }

private:
    void Touch(Engine::Collider& other);
};

}  // namespace Tavrick::Sublevels
