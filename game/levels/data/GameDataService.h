#pragma once

#include "framework/services/ServiceWithConfig.h"
#include "game/levels/data/GameDataConfig.h"
#include "game/levels/data/IGameData.h"

namespace Tavrick {

/// The game data from "ServiceConfigs/GameDataService", overlaid from remote configuration at
/// start-up; it does not change after load.
class GameDataService : public ServiceWithConfigOf<GameDataConfig>, public IGameData {
    TAVRICK_SERVICE_BIND(IGameData)

public:
    const std::vector<UpgradeModel>& GetUpgrades() const override { return Data().Upgrades; }
    bool IsUseTestLevels() const override { return Data().useTestLevels; }
    int GetOpenMetaGameLevel() const override { return Data().openPromoMetaGameLevel; }
    float GetBaseSpeed() const override { return Data().BaseSpeedMultipler; }
    float GetBaseBonusSpeed() const override { return Data().BaseBonusSpeedMultipler; }
    int GetWeekIsOverRewardMultiplier() const override { return Data().weekIsOverRewardMultiplier; }
    int GetDefaultCoinsMultiplier() const override { return Data().defaultLevelCompleteMultiplierReward; }
    int GetCycleMultiplierForGADesignEvents() const override {
        return Data().cycleMultiplerForGameAnalyticDesignEventSend;
    }
    int GetDefaultCoinsReward() const override { return Data().defaultLevelCompleteCoinsReward; }
    bool GetUseRoulette() const override { return Data().useRoulette; }
    const std::vector<LevelRemoteData>& GetLevels() const override { return Data().levels; }
    Tavrick::PromoType GetPromoType(int weekDay) const override;

protected:
    /// Whether the meta room's current room has every element bought: a meta-room unlock is
    /// then offered as nothing. Without a meta-room service or a current room nothing is complete.
    virtual bool IsCurrentRoomComplete() const;

private:
    /// The loaded configuration, or the class defaults before load.
    const GameDataConfig& Data() const;
};

}  // namespace Tavrick
