/*
 * Writes the config to JSON and overwrites it from JSON, then lets each level and promotion entry
 * run its own after-read step and brings three reward values into bounds.
 */
#include "game/levels/data/GameDataConfig.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Json.h"

namespace Tavrick {

namespace {

void Clamp(int& value, int min, int max, const char* name) {
    // Both bounds are inclusive: a coin reward of 100000 passes silently, while 150000 is logged
    // and becomes 100000.
    if (value >= min && value <= max) return;
    Engine::Debug::LogWarning(std::string("GameDataConfig: ") + name + " " + std::to_string(value) + " out of " +
                              std::to_string(min) + ".." + std::to_string(max) + ", clamped");
    value = std::clamp(value, min, max);
}

}  // namespace

Engine::Json::OrderedValue GameDataConfig::ToJsonValue() const { return Engine::Json::ToValue(*this); }

bool GameDataConfig::OverwriteFromJsonValue(const Engine::Json::Value& j, std::string* error) {
    // A failed read returns before the after-read steps, so no entry is processed and nothing is
    // clamped.
    if (!Engine::Json::Overwrite(j, *this, error)) return false;
    OnAfterDeserialize();
    return true;
}

void GameDataConfig::OnAfterDeserialize() {
    for (LevelRemoteData& entry : levels) entry.OnAfterDeserialize();
    for (PromoOpenData& entry : promoList) entry.OnAfterDeserialize();
    Clamp(defaultLevelCompleteCoinsReward, 0, MaxCoinsReward, "defaultLevelCompleteCoinsReward");
    // Multipliers have a floor of 1, so a configured 0 becomes 1.
    Clamp(defaultLevelCompleteMultiplierReward, 1, MaxRewardMultiplier, "defaultLevelCompleteMultiplierReward");
    Clamp(weekIsOverRewardMultiplier, 1, MaxRewardMultiplier, "weekIsOverRewardMultiplier");
}

}  // namespace Tavrick
