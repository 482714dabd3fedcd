/*
 * Cleans loaded overload settings in place so the level runs on bounded numbers. Sanitize first
 * puts out-of-range timings and speeds back through KeepPositive, then rebuilds the level list
 * from the entries that pass, with Share judging tank and truck fills. Replaced values and dropped
 * entries are logged through Note under the source name the caller gives.
 */
#include "game/sublevels/overload/OverloadSettings.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Json.h"

namespace Tavrick::Sublevels {

TAVRICK_ASSET_RECORD_JSON(OverloadSettings)

namespace {

void Note(std::string_view source, const std::string& what) {
    Engine::Debug::LogWarning("OverloadSettings " + std::string(source) + ": " + what);
}

// A duration or speed the level can run with: finite, above 0 and no longer than a minute.
void KeepPositive(std::string_view source, const char* name, float& value, float fallback) {
    // 60 itself passes, while 0, -1, NaN or 60.5 gives way to the fallback.
    if (std::isfinite(value) && value > 0.0f && value <= 60.0f) return;
    Note(source, std::string(name) + " out of range, " + std::to_string(fallback) + " used");
    value = fallback;
}

// A full share of 1 passes and 0 does not: 0.25 is kept, 1.2 refused.
bool Share(float v) {
    return std::isfinite(v) && v > 0.0f && v <= 1.0f;
}

}  // namespace

void OverloadSettings::Sanitize(std::string_view source) {
    // A default-built object supplies the fallbacks, so they stay equal to the header's initial
    // values.
    const OverloadSettings defaults;
    KeepPositive(source, "textHintDuration", textHintDuration, defaults.textHintDuration);
    KeepPositive(source, "waterFillTapticSecondsDelay", waterFillTapticSecondsDelay,
                 defaults.waterFillTapticSecondsDelay);
    KeepPositive(source, "fillSpeed", fillSpeed, defaults.fillSpeed);
    KeepPositive(source, "truckMoveOutDuration", truckMoveOutDuration, defaults.truckMoveOutDuration);
    KeepPositive(source, "truckMoveInDuration", truckMoveInDuration, defaults.truckMoveInDuration);
    KeepPositive(source, "waterTruckData.blowupWaterDropDuration", waterTruckData.blowupWaterDropDuration,
                 defaults.waterTruckData.blowupWaterDropDuration);

    std::vector<H2OTruckLevelModel> kept;
    for (size_t i = 0; i < levels.size(); ++i) {
        H2OTruckLevelModel& level = levels[i];
        const std::string name = "level " + std::to_string(i);
        // The limit counts kept levels, not positions: of 70 entries with 10 bad ones, the other
        // 60 all stay.
        if (kept.size() >= MaxLevels) {
            Note(source, name + " beyond " + std::to_string(MaxLevels) + " left out");
            continue;
        }
        if (!Share(level.waterTankMaxFill)) {
            Note(source, name + " left out (tank)");
            continue;
        }
        std::vector<H2OTruckModel> trucks;
        for (size_t t = 0; t < level.subLevels.size(); ++t) {
            H2OTruckModel truck = level.subLevels[t];
            if (trucks.size() >= MaxTrucks || !Share(truck.maxFill)) {
                Note(source, name + " truck " + std::to_string(t) + " left out");
                continue;
            }
            truck.Reset();
            trucks.push_back(truck);
        }
        // Checked after the truck filter, so a level whose trucks were all refused goes too.
        if (trucks.empty()) {
            Note(source, name + " left out (no trucks)");
            continue;
        }
        level.subLevels = std::move(trucks);
        // The level is a reference into the old list, which is left moved-from and replaced below.
        kept.push_back(std::move(level));
    }
    levels = std::move(kept);
}

}  // namespace Tavrick::Sublevels
