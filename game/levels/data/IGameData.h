#pragma once

#include <vector>

#include "framework/services/IService.h"
#include "game/levels/data/PromoType.h"
#include "game/levels/data/UpgradeModel.h"
#include "game/levels/progression/LevelRemoteData.h"

namespace Tavrick {

/// The game data the levels, the level-complete screen and the truck read.
class IGameData : public virtual IService {
public:
    virtual const std::vector<UpgradeModel>& GetUpgrades() const = 0;
    virtual bool IsUseTestLevels() const = 0;
    virtual int GetOpenMetaGameLevel() const = 0;
    virtual float GetBaseSpeed() const = 0;
    virtual float GetBaseBonusSpeed() const = 0;
    virtual int GetWeekIsOverRewardMultiplier() const = 0;
    virtual int GetDefaultCoinsMultiplier() const = 0;
    virtual int GetCycleMultiplierForGADesignEvents() const = 0;
    virtual int GetDefaultCoinsReward() const = 0;
    virtual bool GetUseRoulette() const = 0;
    /// The order of level kinds; empty: the scene's order stands.
    virtual const std::vector<LevelRemoteData>& GetLevels() const = 0;
    /// What the calendar offers on `weekDay` (clamped to 1 .. 5).
    virtual Tavrick::PromoType GetPromoType(int weekDay) const = 0;
};

}  // namespace Tavrick
