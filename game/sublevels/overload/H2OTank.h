#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class PositionConstraint;
class Renderer;
class Transform;
}  // namespace Engine

namespace Tavrick::Sublevels {

class H2OFireTruck;

/// The water tank above the loading place: how much it still holds (a share of its start, shown
/// as the water's local z scale), the falling stream, and the splash that follows the truck
/// under it.
class H2OTank : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Renderer> _waterStream;
    Engine::Ref<Engine::Transform> _water;
    Engine::Ref<Engine::PositionConstraint> _dropWaterEffect;
    bool _isEmpty = false;
    float _currentWaterAmount = 1.0f;
    float _currentMaxFill = 1.0f;
    Engine::Vector3 _waterScale{1, 1, 1};
    int _constraintIndex = -1;

    bool IsEmpty() const { return _isEmpty; }
    float CurrentWaterAmount() const { return _currentWaterAmount; }
    float CurrentMaxFill() const { return _currentMaxFill; }

    /// Fills the tank to `maxFill` (clamped to 0..1), which becomes its maximum too.
    void SetMaxFill(float maxFill);
    /// A fresh attempt: the previous truck leaves the splash, the tank is full again, the
    /// crane closed and the water shown.
    void ResetTank();
    /// The splash follows `truck`'s pour point from now on.
    void SetTruckWater(H2OFireTruck& truck);
    /// Shows the stream and the splash; an empty tank closes the crane instead.
    void OpenCrane();
    void CloseCrane();
    /// Lets one frame of water run out at `speed` (tank shares per second) and returns the share
    /// of the starting water that has left the tank.
    float GetFillOutProgress(float speed);
    /// Shows the amount as the water's height.
    void UpdateFillOutWater();

    void Awake() override;

private:
    void ShowCrane(bool shown);
};

}  // namespace Tavrick::Sublevels
