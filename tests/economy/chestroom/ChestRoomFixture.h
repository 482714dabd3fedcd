/*
 * Builds a chest-room service on a fresh game object with a fake wallet and scripted
 * advertisements, so tests can run it without the real ones. A test edits `settings` first, then
 * calls Start, which copies them into the model, sets the service's dependencies and loads it.
 * Fill collects the keys that open the room, and Restart repeats the start over the stored
 * preferences.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/chestroom/ChestRoomAds.h"
#include "economy/chestroom/ChestRoomModel.h"
#include "economy/chestroom/ChestRoomService.h"
#include "economy/items/LootDropTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/services/ServiceLocator.h"
#include "tests/economy/items/ItemsFakes.h"
#include "tests/framework/ServiceFixture.h"

namespace ChestRoomTest {

using namespace Tavrick::ChestRoom;
using Tavrick::Currency::CurrencyReward;
using Tavrick::Wrappers::AdsCallbackResult;
using Tavrick::Wrappers::AdsShowState;

// The extra rewards default to none, so a plain chest pays its default reward alone.
inline ChestDropReward Chest(int id, float weight, CurrencyReward reward, std::vector<CurrencyReward> extra = {}) {
    ChestDropReward chest;
    chest._id = id;
    chest._probability = weight;
    chest.defaultReward = std::move(reward);
    chest._extraRewardsList = std::move(extra);
    return chest;
}

/// Scripted answers of the ad wrapper: ready or not, and the result given at once or held
/// until `Answer`.
class ScriptedAds : public IChestRoomAds {
public:
    bool ready = true;
    bool holdAnswer = false;
    AdsCallbackResult result{AdsShowState::Complete, true, Tavrick::PLACE::ReopenChestRoom};
    std::vector<Tavrick::PLACE> shown;
    std::function<void(const AdsCallbackResult&)> pending;

    bool IsAnyAdsReady(Tavrick::PLACE) override { return ready; }
    void ShowAds(Tavrick::PLACE place, std::function<void(const AdsCallbackResult&)> callback) override {
        // Recorded before the answer is given, so a request shows up in `shown` even while its
        // answer is held.
        shown.push_back(place);
        if (holdAnswer) pending = std::move(callback);
        else callback(result);
    }
    void Answer() {
        // The callback is moved out and the slot cleared before the call, so a callback that asks
        // for another advertisement can store a new one without losing it. `result` is read here,
        // so a test may still change it while the answer is held. With nothing pending this does
        // nothing.
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) callback(result);
    }
};

/// The chest-room service on its own object over a fake wallet, loaded by hand.
class ChestRoomFixture : public ServiceFixture {
protected:
    /// Settings of a three-key room with chests 1, 2 and 3 paying 10, 20 and 30 coins.
    void SetUp() override {
        ServiceFixture::SetUp();
        // These replace the member defaults below. Changes made after Start do not reach the model
        // until the next Start.
        settings._minKeysToOpen = 3;
        settings._keyDropLevel = 1;
        settings._maxReopenChestRoomCount = 2;
        settings._openBestRewardOnce = false;
        settings._chests = {Chest(1, 50, {"Coins", 10}), Chest(2, 30, {"Coins", 20}), Chest(3, 20, {"Coins", 30})};
        settings._firstPrizeId = 3;
        settings._defaultReward = {"Coins", 5};
    }

    ChestRoomService* Start() {
        Engine::GameObject* go = Engine::GameObject::Create("ChestRoomService");
        model = go->AddComponent<ChestRoomModel>();
        CopySettings(*model);
        // Runs after the fields are copied, as it would after a real load, so whatever it prepares
        // sees the final settings.
        model->OnAfterDeserialize();
        go->AddComponent<Tavrick::Items::LootDropTable>();
        service = go->AddComponent<ChestRoomService>();
        service->MarkAsLoadedByLoader();
        // The wallet and advertisements must be in place before Load runs.
        service->_currencyManager = &wallet;
        service->_ads = &ads;
        Tavrick::ServiceLocator::Bind<IChestRoomService>(service);
        service->Load();
        return service;
    }

    /// The service again over the stored preferences, as the next start of the program sees it.
    ChestRoomService* Restart() {
        // The old service goes before the preferences are reread. Start then replaces `service`
        // and `model`, so pointers a test took from them earlier are no longer valid.
        Engine::DestroyImmediate(service->gameObject());
        RestartPreferences();
        return Start();
    }

    void CopySettings(ChestRoomModel& target) const {
        target.Enabled = settings.Enabled;
        target._openBestRewardOnce = settings._openBestRewardOnce;
        target._minKeysToOpen = settings._minKeysToOpen;
        target._keyDropLevel = settings._keyDropLevel;
        target._maxReopenChestRoomCount = settings._maxReopenChestRoomCount;
        // Copied, not moved, because Restart needs the same chests again.
        target._chests = settings._chests;
        target._chestRoomTypeId = settings._chestRoomTypeId;
        target._firstPrizeId = settings._firstPrizeId;
        target._defaultReward = settings._defaultReward;
    }

    void Fill() {
        // The loop asks the service for the limit, so it needs a started service and follows
        // `_minKeysToOpen`.
        for (int i = 0; i < service->MinKeysToOpen(); ++i) service->CollectKey(false);
    }

    struct Settings {
        bool Enabled = true;
        bool _openBestRewardOnce = true;
        int _minKeysToOpen = 3;
        int _keyDropLevel = 1;
        int _maxReopenChestRoomCount = 0;
        std::vector<ChestDropReward> _chests;
        std::string _chestRoomTypeId;
        int _firstPrizeId = 0;
        CurrencyReward _defaultReward;
    } settings;
    ItemsTest::FakeWallet wallet;
    ScriptedAds ads;
    // Both belong to the game object made in Start and are destroyed with it.
    ChestRoomModel* model = nullptr;
    ChestRoomService* service = nullptr;
};

}  // namespace ChestRoomTest
