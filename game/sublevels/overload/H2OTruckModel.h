#pragma once

#include "engine/core/Record.h"

namespace Tavrick::Sublevels {

/// One truck's turn under the tank. Capacity and contents are shares of the water the tank held
/// at the start of the attempt (1 = the whole tank).
class H2OTruckModel {
public:
    /// Two shares closer than this count as equal ("Truck is Full").
    static constexpr float FullTolerance = 0.001f;

    float maxFill = 0.0f;
    float progressFill = 0.0f;
    bool isOverLoaded = false;
    bool isFull = false;

    TAVRICK_RECORD(maxFill, progressFill, isOverLoaded, isFull)

    /// Empties the truck for a fresh attempt.
    void Reset();
    /// The truck now holds `amount`: above `maxFill` it is over-filled (even within the
    /// tolerance), within the tolerance of it also full.
    void FillWater(float amount);
};

}  // namespace Tavrick::Sublevels
