#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "game/sublevels/overload/H2OTruckLevelModel.h"
#include "game/sublevels/overload/WaterTruckData.h"

namespace Tavrick::Sublevels {

/// The overload level's tuning and its sublevels, read from "levels/overload/OverloadSettings".
/// The two templates are set by the registration, not read from the file.
class OverloadSettings : public Engine::ScriptableObject {
public:
    static constexpr size_t MaxLevels = 64;
    static constexpr size_t MaxTrucks = 8;

    float textHintDuration = 1.0f;
    float waterFillTapticSecondsDelay = 1.5f;
    float fillSpeed = 0.1f;
    WaterTruckData waterTruckData;
    float truckMoveOutDuration = 0.5f;
    float truckMoveInDuration = 1.0f;
    /// Kept for the template; nothing reads it.
    float cameraMoveDuration = 0.5f;
    Engine::Ref<Engine::Prefab> overloadUIPrefab;
    Engine::Ref<Engine::Prefab> truckPrefab;
    std::vector<H2OTruckLevelModel> levels;

    TAVRICK_ASSET_RECORD(Engine::ScriptableObject, textHintDuration, waterFillTapticSecondsDelay, fillSpeed,
                         waterTruckData, truckMoveOutDuration, truckMoveInDuration, cameraMoveDuration,
                         levels)

    /// Makes outside values safe to play, one log line per change: timings and speeds that are
    /// not finite and positive go back to their defaults; sublevels beyond `MaxLevels`, without
    /// trucks or with a tank that is not a finite share are dropped; trucks beyond `MaxTrucks` or
    /// whose capacity is not a finite share above 0 are dropped, and every truck starts empty.
    void Sanitize(std::string_view source);
};

}  // namespace Tavrick::Sublevels
