/*
 * Builds the game data service with a chosen remote JSON string and checks what its getters answer
 * for levels, upgrades, rewards and the promotion of a weekday. The fixture binds a remote source
 * that answers one key, prepares the service on an inactive object, then activates it and calls
 * Load, so the data a test sees is the asset with the remote value laid over it. Whether the
 * current meta room is complete also affects the promotion; it comes from an overridden method in
 * the table test and from a bound fake room service in a later one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "framework/contracts/IRemoteConfigManager.h"
#include "economy/metaroom/IGameMetaRoomService.h"
#include "game/levels/data/GameDataService.h"
#include "tests/framework/ServiceFixture.h"

namespace {

using Tavrick::GameDataConfig;
using Tavrick::GameDataService;
using Tavrick::PromoType;

/// Remote configuration that answers one key.
class OneValueRemote : public Tavrick::IRemoteConfigManager {
public:
    std::string key, value;
    void Load() override {}
    bool IsLoaded() const override { return true; }
    Engine::Event<> updated;
    Engine::Event<>& ConfigUpdated() override { return updated; }
    // A different key gets an empty string, the same answer as a matching key whose value is
    // empty.
    std::string GetValue(std::string_view k) override { return k == key ? value : std::string(); }
    void UpdateRemoteConfig() override {}
};

/// The game data with the meta room's current room complete or not.
class RoomGameDataService : public GameDataService {
public:
    bool roomComplete = false;

protected:
    // Replaces the room lookup, so a test can switch the answer between two queries without
    // binding a meta room service.
    bool IsCurrentRoomComplete() const override { return roomComplete; }
};

class GameDataServiceTest : public ServiceFixture {
protected:
    // The template parameter lets a subclass go through the same steps. The order matters: the
    // remote source is bound first, then the service's own dependencies are resolved, and Load
    // runs last, when the remote value can be read.
    template <class T = GameDataService>
    T* MakeService(const std::string& remoteJson) {
        remote.key = "game_data";
        remote.value = remoteJson;
        Tavrick::ServiceLocator::Bind<Tavrick::IRemoteConfigManager>(&remote);
        auto* object = Engine::GameObject::Create("GameDataService");
        // Kept inactive until binding and resolving are done, so that activation finds the
        // dependencies in place.
        object->SetActive(false);
        T* service = object->template AddComponent<T>();
        service->MarkAsLoadedByLoader();
        Tavrick::ServiceLocator::BindServicesFromComponent(service);
        Tavrick::ServiceLocator::ResolveServicesInComponent(service, true);
        object->SetActive(true);
        service->Load();
        return service;
    }
    // Bound by address, so it has to outlive the service's use of it. As a fixture member it stays
    // alive until after TearDown.
    OneValueRemote remote;
};

TEST_F(GameDataServiceTest, ShippedAssetHoldsRealValuesAndTheRemoteDefaultIsTheSame) {
    // An empty remote value leaves the asset in force, so the exact numbers below belong to the
    // shipped asset and have to change along with it.
    GameDataService* service = MakeService("");
    EXPECT_TRUE(service->IsLoaded());
    EXPECT_EQ(Tavrick::ServiceLocator::Get<Tavrick::IGameData>(), service);
    const GameDataConfig& config = *service->Config();
    EXPECT_EQ(config.RemoteVarID, "game_data");
    EXPECT_EQ(service->GetDefaultCoinsReward(), 50);
    EXPECT_EQ(service->GetDefaultCoinsMultiplier(), 2);
    EXPECT_EQ(service->GetWeekIsOverRewardMultiplier(), 3);
    EXPECT_GT(service->GetBaseSpeed(), 0);
    EXPECT_GT(service->GetBaseBonusSpeed(), 0);
    EXPECT_FALSE(service->GetLevels().empty());
    EXPECT_EQ(service->GetLevels().front().LevelEnumType(), Tavrick::LevelType::Main);
    EXPECT_FALSE(service->GetLevels().front().SublevelsRange().empty());
    std::vector<std::string> ids;
    for (const UpgradeModel& upgrade : service->GetUpgrades()) {
        ids.push_back(upgrade.Id);
        EXPECT_GE(upgrade.Value.size(), 2u) << upgrade.Id;
        EXPECT_FALSE(upgrade.Price.empty()) << upgrade.Id;
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"SPEED", "FIRE HOSE"}));
    // The shipped promo list has to cover days 1 to 5 without a gap; the day is printed on
    // failure.
    for (int day = 1; day <= 5; ++day) EXPECT_NE(service->GetPromoType(day), PromoType::Empty) << day;

    // The bundled remote value is the asset's own data, member for member.
    auto defaults = Engine::Json::Parse(*Engine::Resources::ReadText("RemoteConfig/defaults.json"));
    // Fatal, because the lines below dereference defaults and index its game_data member.
    ASSERT_TRUE(defaults && defaults->contains("game_data"));
    Engine::Json::Value asset(config.ToJsonValue());
    // RemoteVarID tells which remote variable to read and is not part of the data compared here,
    // so it is dropped from both sides.
    asset.erase("RemoteVarID");
    GameDataConfig fromDefault;
    ASSERT_TRUE(fromDefault.FromJsonOverwrite((*defaults)["game_data"].dump()));
    Engine::Json::Value remoteForm(fromDefault.ToJsonValue());
    remoteForm.erase("RemoteVarID");
    EXPECT_EQ(asset, remoteForm);
    // The comparison above goes through GameDataConfig, where a member absent from the bundled
    // JSON would show its default and could still match. Counting the raw members catches that.
    EXPECT_EQ((*defaults)["game_data"].size(), asset.size());
}

TEST_F(GameDataServiceTest, ARemoteValueOverwritesOnlyItsMembers) {
    // The JSON names a single member, so the reward of 50 and both lists must come through from
    // the asset.
    GameDataService* service = MakeService(R"({"useRoulette":false})");
    EXPECT_FALSE(service->GetUseRoulette());
    EXPECT_EQ(service->GetDefaultCoinsReward(), 50);
    EXPECT_FALSE(service->GetLevels().empty());
    EXPECT_EQ(service->GetUpgrades().size(), 2u);
}

// Reward values from outside data are brought into their bounds where they are read, so the
// screens' products of base and multiplier stay far inside a balance.
TEST_F(GameDataServiceTest, RewardValuesAreClampedWhereTheDataIsRead) {
    // A capture local to this test, hiding the fixture's logs. It is opened before the service is
    // made, because the warnings come while the data is read.
    Engine::LogCapture logs;
    // One value breaks each range: 2147483647 falls to the coins limit of 100000, 100000000 falls
    // to 100, and -3 rises to 1.
    GameDataService* service = MakeService(
        R"({"defaultLevelCompleteCoinsReward":2147483647,"defaultLevelCompleteMultiplierReward":100000000,"weekIsOverRewardMultiplier":-3})");
    EXPECT_EQ(service->GetDefaultCoinsReward(), GameDataConfig::MaxCoinsReward);
    EXPECT_EQ(service->GetDefaultCoinsMultiplier(), GameDataConfig::MaxRewardMultiplier);
    // A multiplier's lower bound is 1 while the coins reward's is 0, so a bad multiplier leaves
    // the base reward unchanged instead of wiping it out.
    EXPECT_EQ(service->GetWeekIsOverRewardMultiplier(), 1);
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning,
                         "GameDataConfig: defaultLevelCompleteMultiplierReward 100000000 out of 1..100, clamped"));
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning, "GameDataConfig: weekIsOverRewardMultiplier -3 out of 1..100, clamped"));
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning,
                         "GameDataConfig: defaultLevelCompleteCoinsReward 2147483647 out of 0..100000, clamped"));
}

TEST_F(GameDataServiceTest, RemoteEntriesAreParsedAfterTheOverlay) {
    GameDataService* service = MakeService(
        R"({"levels":[{"_levelType":"tangle","_subLevelsOrder":"0,1"},{"_levelType":"Tangle","_subLevelsOrder":"3, x,5"},{"_levelType":"4","_subLevelsOrder":""}],
            "promoList":[{"_promoType":"BonusLevel","_showOnWeekDay":3},{"_promoType":"WeekIsOver","_showOnWeekDay":3},{"_promoType":"nothing","_showOnWeekDay":1},{"_promoType":"9","_showOnWeekDay":2}]})");
    const auto& levels = service->GetLevels();
    // Exactly three levels means that the remote list took the place of the asset's list and was
    // not appended to it.
    ASSERT_EQ(levels.size(), 3u);
    // Names are matched with their case: "tangle" is not recognised and falls back to Main, while
    // "Tangle" in the next entry is.
    EXPECT_EQ(levels[0].LevelEnumType(), Tavrick::LevelType::Main);
    EXPECT_EQ(levels[1].LevelEnumType(), Tavrick::LevelType::Tangle);
    // The part that is not a number is dropped without spoiling its neighbours, so "3, x,5" gives
    // 3 and 5.
    EXPECT_EQ(levels[1].SublevelsRange(), (std::vector<int>{3, 5}));
    // A type may also be written as a number in a string: "4" reads as Overload. Its empty order
    // gives an empty range, not an error.
    EXPECT_EQ(levels[2].LevelEnumType(), Tavrick::LevelType::Overload);
    EXPECT_TRUE(levels[2].SublevelsRange().empty());
    EXPECT_EQ(service->GetPromoType(3), PromoType::BonusLevel);  // the first of two for day 3
    // Neither the unknown name "nothing" nor the number "9" yields a promotion, so days 1 and 2
    // answer Empty.
    EXPECT_EQ(service->GetPromoType(1), PromoType::Empty);
    EXPECT_EQ(service->GetPromoType(2), PromoType::Empty);
}

struct PromoCase {
    const char* name;
    int weekDay;
    bool roomComplete;
    PromoType want;
};

TEST_F(GameDataServiceTest, PromoOfTheDayTable) {
    // The subclass reads the asset named after its own class.
    auto asset = std::make_unique<GameDataConfig>();
    // Has to equal the key set in MakeService; under another name the remote source would answer
    // an empty string and the promo list below would not arrive.
    asset->RemoteVarID = "game_data";
    Engine::Resources::Register("ServiceConfigs/RoomGameDataService", std::move(asset));
    auto* service = MakeService<RoomGameDataService>(
        R"({"promoList":[{"_promoType":"JustLevelMoney","_showOnWeekDay":1},{"_promoType":"MetaGameElementUnlock","_showOnWeekDay":2},
            {"_promoType":"MetaGameElementUnlockGiftBox","_showOnWeekDay":4},{"_promoType":"5","_showOnWeekDay":5}]})");
    // Days outside 1 to 5 are moved to the nearer end: 0 reads day 1 and 9 reads day 5, where "5"
    // is JustLevelMoney written as a number. Day 3 has no entry and is not filled from a
    // neighbour. Both unlock promotions give way to Empty when the room is complete.
    const PromoCase cases[] = {
        {"day 0 answers for day 1", 0, false, PromoType::JustLevelMoney},
        {"day 9 answers for day 5", 9, false, PromoType::JustLevelMoney},
        {"no entry for day 3", 3, false, PromoType::Empty},
        {"an unlock while the room has elements to buy", 2, false, PromoType::MetaGameElementUnlock},
        {"an unlock with the room complete", 2, true, PromoType::Empty},
        {"a gift box with the room complete", 4, true, PromoType::Empty},
        {"a gift box otherwise", 4, false, PromoType::MetaGameElementUnlockGiftBox},
    };
    for (const PromoCase& c : cases) {
        // All rows share one service, so a changed answer shows that the room is asked at query
        // time and not remembered from loading.
        service->roomComplete = c.roomComplete;
        EXPECT_EQ(service->GetPromoType(c.weekDay), c.want) << c.name;
    }
}

/// A meta room whose current room holds one product.
class OneProductRooms : public Tavrick::Services::IGameMetaRoomService {
public:
    OneProductRooms() {
        room._elementProducts.resize(1);
        room._elementProducts[0]._elementId = "sofa";
        // Comes after the product has been added and named, so that the order is built from the
        // finished list.
        room.RebuildOrder();
    }
    RoomData room;
    std::vector<Product*> products;
    bool hasRoom = true;
    void UpdateAllProductsCanBuy() override {}
    void BuyRoomElement(const std::string&, std::function<void(bool)>) override {}
    // Null is the case of a service that has no current room, which the last check of the test
    // needs.
    RoomData* GetCurrentRoom() override { return hasRoom ? &room : nullptr; }
    std::vector<Product*>& SortedByPriceProducts() override { return products; }
    std::string GetPromoRewardItemId() override { return {}; }
    bool ClaimPromoRewardItem(const std::string&) override { return false; }
    Engine::Sprite* LoadPromoElementIcon(const std::string&) override { return nullptr; }
    bool HasItemsToBuy() override { return false; }
    bool IsHaveAnyPromo() override { return !room.IsAllPurchased(); }
};

TEST_F(GameDataServiceTest, TheMetaRoomServiceTellsWhetherTheCurrentRoomIsComplete) {
    GameDataService* service = MakeService(
        R"({"promoList":[{"_promoType":"MetaGameElementUnlockGiftBox","_showOnWeekDay":4}]})");
    // No meta-room service: no room is complete.
    EXPECT_EQ(service->GetPromoType(4), PromoType::MetaGameElementUnlockGiftBox);
    OneProductRooms rooms;
    // Bound after the service has loaded, yet the later queries react to it: the rooms are looked
    // up when a promotion is asked for.
    Tavrick::ServiceLocator::Bind<Tavrick::Services::IGameMetaRoomService>(&rooms);
    EXPECT_EQ(service->GetPromoType(4), PromoType::MetaGameElementUnlockGiftBox);
    // The room holds one product, so this purchase completes it and the gift box has nothing left
    // to unlock.
    rooms.room._elementProducts[0].SetPurchased(true);
    EXPECT_EQ(service->GetPromoType(4), PromoType::Empty);
    // Without a current room nothing counts as complete, so the promotion returns.
    rooms.hasRoom = false;
    EXPECT_EQ(service->GetPromoType(4), PromoType::MetaGameElementUnlockGiftBox);
}

TEST_F(GameDataServiceTest, ARemoteValueThatDoesNotFitKeepsTheAsset) {
    // The type is a bare number here, where the earlier "4" was a string. That one member rejects
    // the whole value: useRoulette is valid by itself but still keeps the asset's true.
    GameDataService* service = MakeService(R"({"levels":[{"_levelType":3}],"useRoulette":false})");
    EXPECT_TRUE(service->GetUseRoulette());
    EXPECT_FALSE(service->GetLevels().empty());
    EXPECT_TRUE(logs.HasSubstring(Engine::LogType::Error, "is not valid for")) << logs.Dump();
}

}  // namespace
