#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {
class RectTransform;
}

namespace Tavrick::UI::IconsFly {

class FlightControllerBase;

/// Flies currency icons between two UI rectangles, one job after another.
class IIconsFlyService {
public:
    virtual ~IIconsFlyService() = default;
    /// The worker started a batch.
    virtual Engine::Event<>& IconsStartedFlyingEvent() = 0;
    /// The queue is empty and every flight of the batch has completed.
    virtual Engine::Event<>& IconsFinishedFlyingEvent() = 0;
    virtual Engine::Vector3 GetDefaultTargetPosition() = 0;
    /// Queues the job; the first job of an idle service starts within this call.
    virtual void FlyIcon(std::shared_ptr<FlightControllerBase> controller) = 0;
    /// A world position in the local coordinates of `parent` (null: the icon container parent).
    virtual Engine::Vector2 GetRealRectPosition(Engine::Vector3 worldPosition, Engine::RectTransform* parent) = 0;
};

}  // namespace Tavrick::UI::IconsFly
