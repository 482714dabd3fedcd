#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "framework/contracts/RewardData.h"

namespace Tavrick::ChestRoom {

/// The chest room: keys collected in levels, the open flag, the chest draw and the reopening of
/// the room for a rewarded advertisement.
class IChestRoomService {
public:
    virtual ~IChestRoomService() = default;

    /// Raised when the keys or the open flag change.
    virtual Engine::Event<>& OnKeysChanged() = 0;
    /// Keys 0, room closed, best-prize flag cleared, draw refilled, stored, event.
    virtual void ResetKeys() = 0;
    /// Reopens the room for an advertisement; the callback (may be empty) gets true on success.
    virtual void ShowChestsForReward(std::function<void(bool)> callback) = 0;
    /// True when the room is switched on and the level is a positive multiple of the key-drop level.
    virtual bool CanDropKey(int level) = 0;
    /// The `Enabled` switch on and predicate(key-drop level).
    virtual bool CanDropKey(const std::function<bool(int)>& predicate) = 0;
    /// The room is switched on and open.
    virtual bool CanOpenChestNow() = 0;
    /// Adds a key (type `LevelReached`: all keys); stores when `cache` is true.
    virtual void CollectKey(bool cache) = 0;
    /// Writes the keys and the open flag to the preference store.
    virtual void CacheData() = 0;
    /// Advertisement reopens used back to 0.
    virtual void ResetReopenChest() = 0;
    virtual int MaxReopenCount() const = 0;
    virtual bool IsBestRewardOpened() const = 0;
    virtual int CurrentReopenCount() const = 0;
    virtual bool CanReopenChest() const = 0;
    /// The prize to advertise; none when the room is switched off.
    virtual std::optional<Currency::CurrencyReward> GetMainReward() = 0;
    /// Spends a key and draws a chest; none unless the room is switched on and open.
    virtual std::optional<Currency::CurrencyReward> OpenChest() = 0;
    virtual int CurrentCollectedKeys() const = 0;
};

}  // namespace Tavrick::ChestRoom
