#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Record.h"
#include "framework/contracts/RewardData.h"

namespace Tavrick::ChestRoom {

/// How keys fill the room.
enum class ChestRoomType : int {
    Collect3Keys = 0,  // one key per collection
    LevelReached = 1,  // one collection fills every key
};

/// State of the first-prize boost in this run of the program.
enum class FirstOpenReward : int { None = 0, Active = 1, Inactive = 2 };

/// One chest of the draw.
struct ChestDropReward {
    int _id = 0;
    /// The chest's weight in the draw.
    float _probability = 0.0f;
    /// Tried in order: the first whose currency the player does not hold.
    std::vector<Currency::CurrencyReward> _extraRewardsList;
    Currency::CurrencyReward defaultReward;

    int Id() const { return _id; }
    float Probability() const { return _probability; }
    const std::vector<Currency::CurrencyReward>& ExtraRewardsList() const { return _extraRewardsList; }

    TAVRICK_RECORD(_id, _probability, _extraRewardsList, defaultReward)
};

/// The chest room's settings, a component on the service's object. Its being enabled is the
/// room's on switch.
class ChestRoomModel : public Engine::Behaviour {
public:
    static constexpr const char* TotalKeysPref = "total-chestroom-keys-prefdata";
    static constexpr const char* CanOpenChestPrefKey = "chestroom-canopen-prefdata";

    /// Read only by `CanDropKey(predicate)`.
    bool Enabled = true;
    bool _openBestRewardOnce = true;
    int _minKeysToOpen = 3;
    int _keyDropLevel = 1;
    int _maxReopenChestRoomCount = 0;
    std::vector<ChestDropReward> _chests;
    std::string _chestRoomTypeId;
    int _firstPrizeId = 0;
    Currency::CurrencyReward _defaultReward;
    ChestRoomType _chestType = ChestRoomType::Collect3Keys;

    TAVRICK_RECORD(Enabled, _openBestRewardOnce, _minKeysToOpen, _keyDropLevel, _maxReopenChestRoomCount, _chests,
                   _chestRoomTypeId, _firstPrizeId, _defaultReward)

    int MaxReopenChestRoomCount() const { return _maxReopenChestRoomCount; }
    int FirstPrizeId() const { return _firstPrizeId; }
    ChestRoomType GetChestRoomType() const { return _chestType; }
    const std::vector<ChestDropReward>& Chests() const { return _chests; }
    int KeyDropLevel() const { return _keyDropLevel; }
    const Currency::CurrencyReward& DefaultReward() const { return _defaultReward; }
    int MinKeysToOpen() const { return _minKeysToOpen; }
    bool OpenBestRewardOnce() const { return _openBestRewardOnce; }

    void OnBeforeSerialize() {}
    /// Normalises the settings: key-drop level at least 1, reopen maximum at least 0, keys to
    /// open at least 1, and the type parsed from its text.
    void OnAfterDeserialize();

    /// Overwrites the settings from a JSON record and normalises them; false (with an error
    /// line, settings unchanged) when the text does not fit.
    bool ReadSettings(std::string_view json);
    /// Reads the settings record of the built-in resources at `path` (without ".json").
    bool LoadSettings(std::string_view path);

    /// The type a text names: an exact member name or a member's number, else `Collect3Keys`.
    static ChestRoomType ParseType(std::string_view text);
};

}  // namespace Tavrick::ChestRoom
