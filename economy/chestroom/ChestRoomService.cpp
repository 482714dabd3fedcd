#include "economy/chestroom/ChestRoomService.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "economy/chestroom/ChestRoomAds.h"
#include "economy/items/LootDropTable.h"
#include "economy/metaroom/IGameMetaRoomService.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "framework/config/ConstantsConvert.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::ChestRoom {

namespace {

const Currency::CurrencyReward& NoReward() {
    static const Currency::CurrencyReward none;
    return none;
}

/// The currency a reward names: a member name in any case, or a member's number.
std::optional<CURRENCY> CurrencyOf(const std::string& id) {
    int number = 0;
    const char* end = id.data() + id.size();
    auto [ptr, ec] = std::from_chars(id.data(), end, number);
    if (!id.empty() && ec == std::errc() && ptr == end) {
        auto value = static_cast<CURRENCY>(number);
        if (EnumIsDefined(value)) return value;
        return std::nullopt;
    }
    return EnumFromName<CURRENCY>(id, true);
}

/// The stream of the chest draws among the run's seeded streams (levels use their numbers).
constexpr int kChestDrawSeedKey = -7001;

}  // namespace

void ChestRoomService::Awake() {
    Service::Awake();
    if (!_model) _model = GetComponent<ChestRoomModel>();
    if (!_ads) _ads = GetComponent<IChestRoomAds>();
}

void ChestRoomService::Start() {
    if (!_currencyManager) _currencyManager = ServiceLocator::Get<Currency::ICurrencyManager>(true);
    Service::Start();
}

void ChestRoomService::Load() {
    if (!_model) _model = GetComponent<ChestRoomModel>();
    if (!_ads) _ads = GetComponent<IChestRoomAds>();
    const int min = MinKeysToOpen();
    int keys = Engine::PlayerPrefs::GetInt(ChestRoomModel::TotalKeysPref, 0);
    int storedFlag = Engine::PlayerPrefs::GetInt(ChestRoomModel::CanOpenChestPrefKey, 0);
    // The save document's copy, once there is one, is the keys' record.
    if (!_saveManager) _saveManager = ServiceLocator::Get<Saves::ISaveService>(true);
    if (Saves::ISaveService* saves = _saveManager.Get()) {
        saves->RegisterAndLoad(KeysSaveKey, _keysSave);
        if (_keysSave->keys >= 0) {
            keys = _keysSave->keys;
            storedFlag = _keysSave->canOpen ? 1 : 0;
        }
    }
    if (keys < 0 || keys > min) {
        Engine::Debug::LogWarning("ChestRoomService: stored keys " + std::to_string(keys) + " out of 0.." +
                                      std::to_string(min) + ", clamped",
                                  this);
        keys = std::clamp(keys, 0, min);
    }
    bool open = storedFlag == 1;
    if (open && keys <= 0) {
        Engine::Debug::LogWarning("ChestRoomService: stored open flag without keys, the room stays closed", this);
        open = false;
    }
    // Collected keys open the room as a collection does; closed, they could not be used until
    // another key was wasted on a full row.
    if (!open && keys >= min && min > 0 && _model && _model->GetChestRoomType() == ChestRoomType::Collect3Keys) {
        Engine::Debug::LogWarning("ChestRoomService: stored keys at the minimum with the room closed, the room opens",
                                  this);
        open = true;
    }
    _currentCollectedKeys = keys;
    _canShowChestRoom = open;
    _keysSave->keys = keys;
    _keysSave->canOpen = open;
    _lootDropTable = GetComponent<Items::LootDropTable>();
    // After the first opening the best-prize boost is spent, also across a restart.
    if (_keysSave->opened > 0 && _firstOpenChestReward == FirstOpenReward::None)
        _firstOpenChestReward = FirstOpenReward::Inactive;
    FillDraw();
    if (_lootDropTable)
        for (int id : _keysSave->drawn) _lootDropTable->TakeOut(id);
    ServiceLoadingComplete();
}

bool ChestRoomService::RoomOn() const { return _model && _model->isActiveAndEnabled(); }

void ChestRoomService::FillDraw() {
    if (!_lootDropTable || !_model) return;
    _lootDropTable->ClearDropTable();
    for (const ChestDropReward& chest : _model->Chests()) {
        float weight = chest.Probability();
        if (_model->OpenBestRewardOnce() && _firstOpenChestReward == FirstOpenReward::None &&
            chest.Id() == _model->FirstPrizeId()) {
            _firstOpenChestReward = FirstOpenReward::Active;
            weight = 100.0f;
        }
        _lootDropTable->AddLootItem(chest.Id(), weight);
    }
    _lootDropTable->RecalculateWeights();
}

void ChestRoomService::ResetKeys() {
    _currentCollectedKeys = 0;
    _canShowChestRoom = false;
    _isBestRewardOpened.reset();
    FillDraw();
    _keysSave->drawn.clear();
    CacheData();
    _onKeysChanged.Invoke();
}

void ChestRoomService::ShowChestsForReward(std::function<void(bool)> callback) {
    auto answer = [&callback](bool result) {
        if (callback) callback(result);
    };
    if (_reopenCount >= MaxReopenCount()) return answer(false);
    if (!_ads || !_ads->IsAnyAdsReady(_reopenChestRoomPlace)) return answer(false);
    Engine::Ref<ChestRoomService> self(this);
    _ads->ShowAds(_reopenChestRoomPlace, [self, callback](const Wrappers::AdsCallbackResult& result) {
        if (!self) {
            if (callback) callback(false);
            return;
        }
        if (!result.Result) {
            if (callback) callback(false);
            return;
        }
        self->_reopenCount++;
        self->_canShowChestRoom = true;
        self->_currentCollectedKeys = self->MinKeysToOpen();
        // Stored at once: keys paid for with an advertisement survive a stop before the next opening.
        self->CacheData();
        self->_onKeysChanged.Invoke();
        if (callback) callback(true);
    });
}

bool ChestRoomService::CanDropKey(int level) {
    if (!RoomOn() || level <= 0) return false;
    return level % _model->KeyDropLevel() == 0;
}

bool ChestRoomService::CanDropKey(const std::function<bool(int)>& predicate) {
    if (!_model || !_model->Enabled || !predicate) return false;
    return predicate(_model->KeyDropLevel());
}

bool ChestRoomService::CanOpenChestNow() { return RoomOn() && _canShowChestRoom; }

void ChestRoomService::CollectKey(bool cache) {
    if (!RoomOn()) return;
    const int min = _model->MinKeysToOpen();
    if (_model->GetChestRoomType() == ChestRoomType::LevelReached) {
        _canShowChestRoom = true;
        _currentCollectedKeys = min;
    } else {
        _currentCollectedKeys = std::clamp(_currentCollectedKeys + 1, 0, min);
        _canShowChestRoom = _currentCollectedKeys == min;
    }
    if (cache) CacheData();
    _onKeysChanged.Invoke();
}

void ChestRoomService::CacheData() {
    _keysSave->keys = _currentCollectedKeys;
    _keysSave->canOpen = _canShowChestRoom;
    // The caller writes the document with what goes with the keys (the level mark of a picked-up
    // key, the prize of an opened chest); this request covers the other callers.
    if (Saves::ISaveService* saves = _saveManager.Get()) saves->Save(false);
    Engine::PlayerPrefs::SetInt(ChestRoomModel::TotalKeysPref, _currentCollectedKeys);
    Engine::PlayerPrefs::SetInt(ChestRoomModel::CanOpenChestPrefKey, _canShowChestRoom ? 1 : 0);
    // On disk before the call returns, yet cheap enough for every opening: an append to the
    // preferences' journal, folded into the file at the next full save.
    Engine::PlayerPrefs::SaveChanges();
}

void ChestRoomService::SetModel(ChestRoomModel* chestRoomModel) {
    _model = chestRoomModel;
    FillDraw();
}

bool ChestRoomService::Holds(const Currency::CurrencyReward& reward) {
    const std::optional<CURRENCY> currency = CurrencyOf(reward.currencyId);
    if (!currency) return false;
    // With every meta-room product owned the token would buy nothing and stay in the wallet:
    // it counts as held, so the chest pays its default reward. Only asked: choosing a gift here
    // would move the offer rotation on without any product being shown.
    if (*currency == CURRENCY::MetaRoomElement)
        if (auto* rooms = ServiceLocator::Get<Services::IGameMetaRoomService>(true))
            if (!rooms->IsHaveAnyPromo()) return true;
    if (!_currencyManager) _currencyManager = ServiceLocator::Get<Currency::ICurrencyManager>(true);
    return _currencyManager && _currencyManager->GetCurrency(*currency) > 0;
}

const Currency::CurrencyReward& ChestRoomService::RewardOf(int chestId) {
    if (!_model) return NoReward();
    for (const ChestDropReward& chest : _model->Chests()) {
        if (chest.Id() != chestId) continue;
        if (chest.ExtraRewardsList().empty()) return chest.defaultReward;
        for (const Currency::CurrencyReward& extra : chest.ExtraRewardsList())
            if (!Holds(extra)) return extra;
        return chest.defaultReward;
    }
    Engine::Debug::LogError("ChestRewards with id: " + std::to_string(chestId) + " not exist!", this);
    return _model->DefaultReward();
}

std::optional<Currency::CurrencyReward> ChestRoomService::GetMainReward() {
    if (!RoomOn() || !_lootDropTable) return std::nullopt;
    const int id = _firstOpenChestReward == FirstOpenReward::Active ? _lootDropTable->GetMaxDrop()
                                                                    : _lootDropTable->GetMinDrop();
    return RewardOf(id);
}

std::optional<Currency::CurrencyReward> ChestRoomService::OpenChest() {
    if (!CanOpenChestNow() || !_lootDropTable) return std::nullopt;
    _currentCollectedKeys = std::max(_currentCollectedKeys - 1, 0);
    _canShowChestRoom = _currentCollectedKeys > 0;
    CacheData();
    // Each opening draws from a generator seeded by the run's seed and the openings made before.
    _lootDropTable->SetupSeed(static_cast<int>(Engine::Random::SeedFor(kChestDrawSeedKey, _keysSave->opened) >> 1));
    const int dropped = _firstOpenChestReward == FirstOpenReward::Active ? _lootDropTable->DropMaxDropItem()
                                                                          : _lootDropTable->DropItem();
    _keysSave->drawn.push_back(dropped);
    ++_keysSave->opened;
    // A trace of the draw, not a failure: at the plain level, so a chest opened is no error line.
    Engine::Debug::Log("OpenChest _isBestRewardOpened (" +
                           std::string(_isBestRewardOpened.value_or(false) ? "True" : "") +
                           ") FirstPrizeId:" + std::to_string(_model->FirstPrizeId()) +
                           " LastDroppedId:" + std::to_string(dropped),
                       this);
    if (!_isBestRewardOpened.value_or(false) && dropped == _model->FirstPrizeId() && dropped >= 0)
        _isBestRewardOpened = true;
    _firstOpenChestReward = FirstOpenReward::Inactive;
    _onKeysChanged.Invoke();
    if (dropped < 0) {
        // The draw is used up (more openings than chests): the settings' default reward.
        Engine::Debug::LogWarning("ChestRoomService: no chest left in the draw, default reward", this);
        return _model->DefaultReward();
    }
    return RewardOf(dropped);
}

}  // namespace Tavrick::ChestRoom
