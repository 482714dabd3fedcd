/*
 * Turns the amount a truck holds into its full and over-filled flags.
 */
#include "game/sublevels/overload/H2OTruckModel.h"

#include <cmath>

#include "engine/core/Debug.h"

namespace Tavrick::Sublevels {

void H2OTruckModel::Reset() {
    progressFill = 0.0f;
    isOverLoaded = false;
    isFull = false;
}

// With `maxFill` 0.3, 0.3005 sets both flags and 0.302 only the over-filled one, which then stays
// set until `Reset`.
void H2OTruckModel::FillWater(float amount) {
    progressFill = amount;
    if (progressFill > maxFill) {
        isOverLoaded = true;
        isFull = false;
    }
    if (std::fabs(progressFill - maxFill) < FullTolerance) {
        isFull = true;
        Engine::Debug::Log("Truck is Full");
    }
}

}  // namespace Tavrick::Sublevels
