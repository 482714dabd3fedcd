#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "economy/chestroom/ChestRoomAds.h"
#include "economy/chestroom/ChestRoomModel.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "framework/config/Constants.h"
#include "framework/contracts/IChestRoomService.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/InjectService.h"
#include "framework/services/Service.h"

namespace Tavrick::Items {
class LootDropTable;
}

namespace Tavrick::ChestRoom {

/// The save member "ChestRoomKeys": the keys and the open flag in the save document, so that a
/// key is written with the level mark that gave it and a spent key with the prize it bought (one
/// document, one write), and a reinstall that restores the cloud copy restores them. `keys` −1:
/// not saved yet (the preference store's values stand, as an older version kept them there).
struct ChestRoomKeysSave {
    int keys = -1;
    bool canOpen = false;
    /// The chests drawn since the room was last filled, so a restart in the room does not draw
    /// them again; and the openings ever made, which seed each draw (the same run, the same
    /// prizes, wherever a stop came).
    std::vector<int> drawn;
    int opened = 0;
    TAVRICK_RECORD(keys, canOpen, drawn, opened)
};

/// Owns the chest room's keys and open flag (kept in the preference store), the chest draw
/// with its first-prize boost, and the reopening of the room for an advertisement.
class ChestRoomService : public Service, public IChestRoomService {
    TAVRICK_SERVICE_BIND(IChestRoomService)

public:
    void Awake() override;
    void Load() override;

    Engine::Event<>& OnKeysChanged() override { return _onKeysChanged; }
    void ResetKeys() override;
    void ShowChestsForReward(std::function<void(bool)> callback) override;
    bool CanDropKey(int level) override;
    bool CanDropKey(const std::function<bool(int)>& predicate) override;
    bool CanOpenChestNow() override;
    void CollectKey(bool cache) override;
    void CacheData() override;
    void ResetReopenChest() override { _reopenCount = 0; }
    /// Replaces the settings and refills the draw.
    void SetModel(ChestRoomModel* chestRoomModel);
    int MaxReopenCount() const override { return _model ? _model->MaxReopenChestRoomCount() : 0; }
    bool IsBestRewardOpened() const override { return _isBestRewardOpened.value_or(false); }
    int CurrentReopenCount() const override { return _reopenCount; }
    bool CanReopenChest() const override { return _reopenCount < MaxReopenCount(); }
    std::optional<Currency::CurrencyReward> GetMainReward() override;
    std::optional<Currency::CurrencyReward> OpenChest() override;
    int CurrentCollectedKeys() const override { return _currentCollectedKeys; }

    int MinKeysToOpen() const { return _model ? _model->MinKeysToOpen() : 0; }
    FirstOpenReward BoostState() const { return _firstOpenChestReward; }
    ChestRoomModel* Model() const { return _model.Get(); }

    static constexpr const char* KeysSaveKey = "ChestRoomKeys";

    /// Placement of the reopen advertisement.
    PLACE _reopenChestRoomPlace = PLACE::ReopenChestRoom;
    InjectService<Currency::ICurrencyManager> _currencyManager{this};
    InjectService<Saves::ISaveService> _saveManager{this};
    /// The ad wrapper's face for the reopen (a component of the service's object unless set);
    /// without one no reopen is offered.
    Engine::Ref<IChestRoomAds> _ads;

protected:
    void Start() override;

private:
    bool RoomOn() const;
    void FillDraw();
    const Currency::CurrencyReward& RewardOf(int chestId);
    bool Holds(const Currency::CurrencyReward& reward);

    Engine::Event<> _onKeysChanged;
    int _reopenCount = 0;
    Engine::Ref<ChestRoomModel> _model;
    Engine::Ref<Items::LootDropTable> _lootDropTable;
    int _currentCollectedKeys = 0;
    bool _canShowChestRoom = false;
    FirstOpenReward _firstOpenChestReward = FirstOpenReward::None;
    std::optional<bool> _isBestRewardOpened;
    std::shared_ptr<ChestRoomKeysSave> _keysSave = std::make_shared<ChestRoomKeysSave>();
};

}  // namespace Tavrick::ChestRoom
