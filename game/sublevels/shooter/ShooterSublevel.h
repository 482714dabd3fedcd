#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace Tavrick::Sublevels {

class ShootingExplosionTrigger;
class ShootingOutlineController;

/// A yard of burning bins; won once no fire burns.
class ShooterSublevel : public Engine::Behaviour {
public:
    /// How deep below the root the walks look for highlightable parts and for fire triggers.
    static constexpr int HighlightDepth = 3;
    static constexpr int TriggerDepth = 2;

    /// Raised once per attempt, when the last fire goes out.
    Engine::Event<> OnSublevelCompleted;
    std::vector<Engine::Ref<ShootingOutlineController>> objectsWithAvailableHighlight;
    /// The parts the arc touched since the last frame end.
    std::vector<Engine::Ref<ShootingOutlineController>> highlightedObjects;
    std::vector<Engine::Ref<ShootingExplosionTrigger>> fireExplosionTriggers;
    bool isLevelCompleted = false;

    void InitSublevel() { isLevelCompleted = false; }
    void HideFires();
    void ResetSublevel();
    void ResetHighlights();
    void AddHighlightedObject(ShootingOutlineController* target);
    bool IsHighlighted(const ShootingOutlineController* target) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTrashBinExplosionHandler();
    Engine::Task<void> HighlightRoutine();

    Engine::SubscriptionSet _triggerSubscriptions;
    Engine::RoutineHandle _highlightRoutine;
};

}  // namespace Tavrick::Sublevels
