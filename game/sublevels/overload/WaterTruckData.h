#pragma once

#include "engine/core/Math.h"
#include "engine/core/Record.h"

namespace Tavrick::Sublevels {

/// The look of every overload truck: how its water drops when it bursts, and the glow of its
/// sides as it nears the brim.
struct WaterTruckData {
    float blowupWaterDropDuration = 0.5f;
    Engine::Color truckSidesBlowupColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color truckSidesBlowupStartColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// Kept for the template; nothing reads them.
    float showTruckBodyDuration = 0.5f;
    float blowUpSidesRefTriggerThreshould = 0.65f;

    TAVRICK_RECORD(blowupWaterDropDuration, truckSidesBlowupColor, truckSidesBlowupStartColor,
                   showTruckBodyDuration, blowUpSidesRefTriggerThreshould)
};

}  // namespace Tavrick::Sublevels
