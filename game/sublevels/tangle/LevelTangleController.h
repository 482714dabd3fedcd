#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/EventData.h"
#include "framework/gameplay/StateMachineGeneric.h"
#include "game/sublevels/tangle/TangleTypes.h"

namespace Tavrick::Sublevels {

class FireFighter;
class FireHydrant;
class RopeController;
class RopeDragger;

/// One running tangle yard: the touches that lift and put hose ends, and the check that the
/// hoses have stayed apart long enough. Receives the presses and releases that begin on the
/// sublevel's colliders.
class LevelTangleController : public Engine::Behaviour,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler {
public:
    std::vector<Engine::Ref<RopeController>> _ropes;
    /// In the order the closest-hydrant search visits them.
    std::vector<Engine::Ref<FireHydrant>> _fireHydrants;
    std::vector<Engine::Ref<RopeDragger>> _ropeDraggers;
    std::vector<Engine::Ref<FireFighter>> fireFighters;
    Gameplay::StateMachineGeneric<TouchState> _inputState{false};
    Engine::Ref<RopeDragger> _currentDragRope;
    Engine::Ref<FireHydrant> _lastDisconnected;
    bool _enableInput = false;
    std::function<void()> levelCompleteCallback;

    void FirstRun();
    void Activate();
    void Deactivate();

    TouchState CurrentTouchState() const { return _inputState.CurrentState(); }
    bool IsCheckingCompletion() const { return _checking; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    /// A counted press on `hydrant` at world point `point` (what a press on a hydrant does).
    void PressHydrant(FireHydrant& hydrant, Engine::Vector3 point);
    /// A release (what every release on the sublevel does).
    void Release();

    /// Null without hydrants; the earlier hydrant wins a tie.
    FireHydrant* FindClosestHydrant(Engine::Vector3 point) const;

private:
    RopeDragger* GetTouchedRopeDragger(RopeType type) const;
    void DisconnectFromHydrant();
    void ConnectToHydrant(Engine::Vector3 point);
    void SlowdownConectedRope(RopeType connected);
    Engine::Task<void> CheckLevelCompleteRoutine();
    void LevelCompleteInternal();

    bool _checking = false;
    Engine::RoutineHandle _checkRoutine;
};

}  // namespace Tavrick::Sublevels
