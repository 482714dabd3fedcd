/*
 * Provides the shared ground for the metaroom tests: a wallet that can spend, builders for
 * products and rooms, small sprite files and a running catalogue service. A test fills the rooms
 * list, then calls Start, which registers the configuration, wires the service to the fakes, binds
 * it and loads it. Restart repeats this over the same wallet and saves, so a test can check what
 * survives. Helpers that look up or buy products need a started service.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "economy/metaroom/GameMetaRoomService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/services/ServiceLocator.h"
#include "tests/economy/items/ItemsFakes.h"
#include "tests/framework/ServiceFixture.h"

namespace MetaRoomTest {

using namespace Tavrick::Game::MetaRoom::Data;
using Tavrick::Services::GameMetaRoomConfig;
using Tavrick::Services::GameMetaRoomService;

/// A fake wallet whose spending works and can be made to refuse.
class SpendingWallet : public ItemsTest::FakeWallet {
public:
    // While true, each removal fails whatever the balance is.
    bool refuse = false;
    // Counts attempts, refused ones included.
    int removals = 0;
    bool RemoveCurrency(OptionalCurrency currency, int value, Tavrick::REASON, const std::string&,
                        Tavrick::PLACE) override {
        ++removals;
        // The currency is tested before it is dereferenced. A balance equal to the value is
        // enough: 100 pays for 100, but 99 does not.
        if (refuse || !currency || balances[*currency] < value) return false;
        balances[*currency] -= value;
        // Announced after the subtraction, so listeners get the new balance: removing 1 from 100
        // reports 99.
        BalanceChanged().Invoke(currency, balances[*currency]);
        return true;
    }
};

inline RoomElementProductModel Product(std::string id, int price, int order = 0) {
    RoomElementProductModel p;
    p._elementId = std::move(id);
    p._coinsPrice = price;
    p._promoRewardOrder = order;
    return p;
}

inline RoomData Room(int id, std::vector<RoomElementProductModel> products) {
    RoomData room;
    room._id = id;
    room._pageColors = {Engine::Color(1, 0, 0, 1), Engine::Color(0, 1, 0, 1)};
    room._elementProducts = std::move(products);
    return room;
}

/// A smallest PNG header of the given size (what the sprite reader looks at).
inline std::string PngBytes(uint32_t w, uint32_t h) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    // The explicit length is required, because the text begins with zero bytes and would otherwise
    // be cut to nothing.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    // Width comes first, then height, each as four bytes with the highest first, so 8 becomes 0,
    // 0, 0, 8.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
    bytes += std::string(5, '\0');
    return bytes;
}

/// The catalogue service over a fake wallet and save service, its configuration registered
/// and its icons written into the test's own assets folder.
class MetaRoomFixture : public ConfigAssetsFixture {
protected:
    void TearDown() override {
        // Start registers its configuration under a fixed key, so resources are dropped before the
        // next test registers its own.
        Engine::Resources::UnloadAll();
        ConfigAssetsFixture::TearDown();
    }

    void WriteSprite(const std::string& path) {
        const std::string file = assetsDir + "/" + path + ".png";
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the function returns.
        std::ofstream(file, std::ios::binary) << PngBytes(8, 8);
    }
    /// Icons for every product of room position 0.
    void WriteIcons() {
        for (const RoomData& room : rooms)
            for (const RoomElementProductModel& p : room._elementProducts) WriteSprite("MetaRoom_0/" + p._elementId);
    }

    GameMetaRoomService* Start(int currentRoom = 0) {
        auto config = std::make_unique<GameMetaRoomConfig>();
        // A copy, so the fixture's list is still there for the second Start that Restart makes.
        config->roomsList = rooms;
        Engine::Resources::Register("ServiceConfigs/GameMetaRoomService", std::move(config));
        Engine::GameObject* go = Engine::GameObject::Create("GameMetaRoomService");
        service = go->AddComponent<GameMetaRoomService>();
        service->MarkAsLoadedByLoader();
        // The fakes and the room index are assigned before Load, which is the last step.
        service->_saveManager = &saves;
        service->_currencyManager = &wallet;
        service->_currentRoom = currentRoom;
        Tavrick::ServiceLocator::Bind<Tavrick::Services::IGameMetaRoomService>(service);
        service->Load();
        return service;
    }

    // Destroys the old service, so product pointers taken earlier must be fetched again. The new
    // one starts in room 0, whichever room was used before.
    GameMetaRoomService* Restart() {
        saves.Write();
        saves.Restart();
        Engine::DestroyImmediate(service->gameObject());
        Engine::Resources::UnloadAll();
        return Start();
    }

    std::vector<std::string> Ids(const std::vector<RoomElementProductModel*>& products) {
        std::vector<std::string> ids;
        for (const auto* p : products) ids.push_back(p->ElementId());
        return ids;
    }
    // Searches the current room only and returns null for an id it does not hold.
    RoomElementProductModel* Find(const std::string& id) {
        for (auto* p : service->GetCurrentRoom()->ElementProducts())
            if (p->ElementId() == id) return p;
        return nullptr;
    }
    bool Buy(const std::string& id) {
        bool outcome = false;
        int calls = 0;
        // The callback writes to locals, so it has to run before the call returns; the check below
        // expects exactly one call.
        service->BuyRoomElement(id, [&](bool ok) { outcome = ok, ++calls; });
        EXPECT_EQ(calls, 1);
        return outcome;
    }

    // Must be filled before Start, which copies it into the configuration.
    std::vector<RoomData> rooms;
    SpendingWallet wallet;
    ItemsTest::FakeSaves saves;
    // Null until Start, then owned by its game object and replaced by Restart.
    GameMetaRoomService* service = nullptr;
};

}  // namespace MetaRoomTest
