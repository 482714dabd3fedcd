// The room catalogue and the chest-room settings as the data their owners read, then the code
// that uses them: the catalogue's load with its icons, pages, gift choices, affordability and
// purchases; the chest room's fill, every opening and the reward choice. No crash, hang or
// sanitizer report, and the catalogue never asks for an icon outside its folder.

#include <memory>
#include <string>

#include "economy/chestroom/ChestRoomModel.h"
#include "economy/chestroom/ChestRoomService.h"
#include "economy/items/LootDropTable.h"
#include "economy/metaroom/GameMetaRoomService.h"
#include "economy/metaroom/room/MetaGame.h"
#include "economy/metaroom/room/RoomDecorItemElement.h"
#include "economy/metaroom/room/RoomLayout.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "framework/services/ServiceLocator.h"
#include "fuzz/common/FuzzSections.h"
#include "fuzz/common/FuzzSupport.h"
#include "tests/economy/items/ItemsFakes.h"

namespace {

using namespace Tavrick::Game::MetaRoom::Data;
using Tavrick::Services::GameMetaRoomConfig;
using Tavrick::Services::GameMetaRoomService;

/// A wallet whose spending works.
class Wallet : public ItemsTest::FakeWallet {
public:
    bool RemoveCurrency(OptionalCurrency currency, int value, Tavrick::REASON, const std::string&,
                        Tavrick::PLACE) override {
        if (!currency || value < 0 || balances[*currency] < value) return false;
        balances[*currency] -= value;
        return true;
    }
};

}  // namespace

TAVRICK_FUZZ_SECTION(rooms_catalogue) {
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    auto config = std::make_unique<GameMetaRoomConfig>();
    if (!config->FromJsonOverwrite(TavrickFuzz::Text(data, size))) return;
    Engine::Resources::Register("ServiceConfigs/GameMetaRoomService", std::move(config));
    ItemsTest::FakeSaves saves;
    Wallet wallet;
    wallet.balances[Tavrick::CURRENCY::Coins] = 1000;
    auto* service = Engine::GameObject::Create("GameMetaRoomService")->AddComponent<GameMetaRoomService>();
    service->MarkAsLoadedByLoader();
    service->_saveManager = &saves;
    service->_currencyManager = &wallet;
    service->Load();
    RoomData* room = service->GetCurrentRoom();
    if (room) {
        const size_t n = room->ElementProducts().size();
        for (int page = 0; page <= static_cast<int>(n / RoomData::ProductsPerPage) + 1; ++page)
            (void)room->GetPageColor(page);
        for (size_t i = 0; i < n + 2; ++i) {
            const std::string id = service->GetPromoRewardItemId();
            // A gift is offered while a product is left (a product without an id is offered as "").
            if (!service->IsHaveAnyPromo()) FUZZ_CHECK(id.empty(), "a gift offered with nothing left");
            if (id.empty()) break;
            (void)service->LoadPromoElementIcon(id);
            service->UpdateAllProductsCanBuy();
            (void)service->HasItemsToBuy();
            std::vector<RoomElementProductModel*> products = service->SortedByPriceProducts();
            FUZZ_CHECK(products.size() == n, "a sort changed the number of products");
            const int before = wallet.balances[Tavrick::CURRENCY::Coins];
            bool bought = false;
            service->BuyRoomElement(products[i % n]->ElementId(), [&](bool ok) { bought = ok; });
            FUZZ_CHECK(wallet.balances[Tavrick::CURRENCY::Coins] <= before, "a purchase paid coins out");
            if (!bought) service->ClaimPromoRewardItem(id);
        }
    }
    const std::string written = Engine::Json::ToJson(service->RoomSaveData());
    PlayerRoomsSaveData back;
    FUZZ_CHECK(Engine::Json::FromJsonOverwrite(written, back), "the written record is refused:\n" + written);
    Engine::Reset();
    Engine::Resources::UnloadAll();
}

TAVRICK_FUZZ_SECTION(chestroom_settings) {
    static const bool scratch = (Engine::Application::SetPersistentDataPath(TavrickFuzz::ScratchDir()), true);
    (void)scratch;
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    Engine::GameObject* go = Engine::GameObject::Create("ChestRoomService");
    auto* model = go->AddComponent<Tavrick::ChestRoom::ChestRoomModel>();
    if (!model->ReadSettings(TavrickFuzz::Text(data, size))) {
        Engine::Reset();
        return;
    }
    FUZZ_CHECK(model->KeyDropLevel() >= 1 && model->MaxReopenChestRoomCount() >= 0 && model->MinKeysToOpen() >= 1,
               "settings not normalised");
    go->AddComponent<Tavrick::Items::LootDropTable>();
    auto* service = go->AddComponent<Tavrick::ChestRoom::ChestRoomService>();
    service->MarkAsLoadedByLoader();
    ItemsTest::FakeWallet wallet;
    service->_currencyManager = &wallet;
    service->Load();
    (void)service->GetMainReward();
    // Bounded: a huge key count is not walked through.
    for (int i = 0; i < 64 && !service->CanOpenChestNow(); ++i) service->CollectKey(false);
    for (int i = 0; i < 64 && service->OpenChest(); ++i) {
    }
    for (int level : {0, 1, 2, 7, 1 << 30}) (void)service->CanDropKey(level);
    service->ResetKeys();
    Engine::Reset();
}

// The room layout file through its reader and builder, then an opening of the room with every
// product owned, a tap on each element and an unlock of each.
TAVRICK_FUZZ_SECTION(room_layout) {
    Engine::Reset();
    Tavrick::ServiceLocator::ResetForTests();
    Tavrick::Game::MetaRoom::RoomLayout layout;
    if (!Tavrick::Game::MetaRoom::RoomLayout::Read(TavrickFuzz::Text(data, size), layout)) {
        Engine::Reset();
        return;
    }
    Engine::Prefab prefab("Room", [&layout](Engine::GameObject& root) {
        Tavrick::Game::MetaRoom::RoomLayout::Build(root, layout);
    });
    auto* game = Engine::Instantiate<Tavrick::Game::MetaRoom::MetaGame>(prefab);
    std::vector<RoomElementProductModel> products;
    for (const auto& element : layout.elements) {
        RoomElementProductModel p;
        p._elementId = element.id;
        p.SetPurchased(true);
        products.push_back(p);
    }
    std::vector<RoomElementProductModel*> order;
    for (auto& p : products) order.push_back(&p);
    game->InitRoom(order);
    for (auto* element : game->_elements) element->OnTapped();
    for (const auto& p : products) game->UnlockElement(p.ElementId());
    Engine::Reset();
}
