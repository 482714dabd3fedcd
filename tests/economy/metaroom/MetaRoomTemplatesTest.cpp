/*
 * Makes the registered templates one by one and checks that the wanted component sits on the root
 * object, then looks into the contents of room 0. Registration has to come first, because the
 * templates are loaded by address. The controller is also taken through opening the room and
 * opening and closing its store, to see the close button follow.
 */
#include <gtest/gtest.h>

#include <set>

#include "economy/metaroom/MetaRoomController.h"
#include "economy/metaroom/MetaRoomTemplates.h"
#include "economy/metaroom/cats/MoveByPoints.h"
#include "economy/metaroom/cats/MoveCat.h"
#include "economy/metaroom/gift/UnlockMetaElementPromo.h"
#include "economy/metaroom/room/MetaGame.h"
#include "economy/metaroom/room/RoomDecorItemElement.h"
#include "economy/metaroom/room/RoomLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "tests/framework/ServiceFixture.h"
#include "ui/widgets/CustomButton.h"

namespace MetaRoomTest {
namespace {

using namespace Tavrick::Game::MetaRoom;

class MetaRoomTemplatesTest : public ServiceFixture {};

/// The shipped templates and room layout make the parts the level screens place.
TEST_F(MetaRoomTemplatesTest, EveryTemplateMakesItsPart) {
    RegisterMetaRoomTemplates();
    // A template that is not found is reported with its address and gives null. The check is
    // EXPECT because ASSERT returns without a value and cannot stand in a lambda that returns one.
    auto make = [](const char* address) {
        auto* prefab = Engine::Resources::Load<Engine::Prefab>(address);
        EXPECT_NE(prefab, nullptr) << address;
        return prefab ? Engine::Instantiate(*prefab) : nullptr;
    };
    Engine::GameObject* controller = make(kControllerTemplate);
    ASSERT_NE(controller, nullptr);
    auto* room0 = controller->GetComponent<MetaRoomController>();
    EXPECT_NE(room0->_roomPrefab, nullptr);
    // The store's close button comes and goes with the store: a closed room leaves nothing over
    // the screens below it.
    ASSERT_NE(room0->_closeButton.Get(), nullptr);
    // activeInHierarchy also counts the parents, so the button may be hidden by itself or by an
    // inactive object above it.
    EXPECT_FALSE(room0->_closeButton->gameObject()->activeInHierarchy());
    room0->OpenMetaGame(false);
    room0->OpenStore();
    EXPECT_TRUE(room0->_closeButton->gameObject()->activeInHierarchy());
    room0->CloseStore();
    EXPECT_FALSE(room0->_closeButton->gameObject()->activeInHierarchy());
    EXPECT_NE(make(kGiftViewTemplate)->GetComponent<Tavrick::Game::UI::Promo::UnlockMetaElementPromo>(), nullptr);
    EXPECT_NE(make(kGiftBoxViewTemplate)->GetComponent<Tavrick::Game::UI::Promo::UnlockMetaElementPromo>()->_giftBoxPrefab,
              nullptr);
    EXPECT_NE(make(kLevelCatTemplate)->GetComponent<MoveCat>(), nullptr);

    // The temporary string lives until the end of this full expression, so the pointer from c_str
    // stays valid throughout the call.
    Engine::GameObject* room = make(RoomTemplateAddress(0).c_str());
    auto* game = room->GetComponent<MetaGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->_elements.size(), 12u);
    int variants = 0;
    // An element with more than one entry in DependItems counts as a variant. Two variants of one
    // place that list each other already give the 2 required below.
    for (auto* element : game->_elements) variants += element->DependItems.size() > 1 ? 1 : 0;
    EXPECT_GE(variants, 2);
    // The set drops repeats, so a size of 2 means exactly two different levels, however many
    // points stand on each.
    std::set<int> levels;
    for (auto* point : room->GetComponentsInChildren<MovePoint>(true)) {
        levels.insert(point->VertLevel);
        EXPECT_FALSE(point->Neiborgs.empty()) << point->gameObject()->name;
    }
    EXPECT_EQ(levels.size(), 2u);
}

}  // namespace
}  // namespace MetaRoomTest
