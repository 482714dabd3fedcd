/*
 * Checks a room made from a small layout: which variant is shown and saved, the picker that
 * switches variants, the delayed unlock, the hint, the sky and the idling cat. The usual path is
 * Start, claims through the service, MakeRoom, a step, then Open, which hands the room its
 * products in price order. Owned products come from the service, while the chosen variant is kept
 * in the room's save record. The last test only reads layouts and needs no room.
 */
#include <gtest/gtest.h>

#include "economy/metaroom/cats/MoveByPoints.h"
#include "economy/metaroom/cats/SmileControl.h"
#include "economy/metaroom/room/MetaElementsSwitcher.h"
#include "economy/metaroom/room/MetaGame.h"
#include "economy/metaroom/room/RoomDecorItemElement.h"
#include "economy/metaroom/room/RoomLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/Haptics.h"
#include "tests/economy/metaroom/MetaRoomFixture.h"

namespace MetaRoomTest {
namespace {

using Tavrick::Game::MetaRoom::MetaGame;
using Tavrick::Game::MetaRoom::RoomDecorItemElement;
using Tavrick::Game::MetaRoom::RoomLayout;

// Red and blue share one placeholder and list each other, which makes them variants of one place,
// while rug stands alone. Blue is left out of bubbleProducts, and the unlock test relies on that.
// The ids must match the products set in SetUp.
constexpr const char* kLayout = R"({
  "elements": [
    {"id": "rug", "position": {"x": 0, "y": 0, "z": 0}},
    {"id": "red", "placeholder": "spot", "dependItems": ["red", "blue"]},
    {"id": "blue", "placeholder": "spot", "dependItems": ["blue", "red"]}
  ],
  "placeholders": [{"name": "spot"}],
  "waypoints": [
    {"name": "A", "level": 0, "position": {"x": 0, "y": 0, "z": 0}, "neighbours": ["B"]},
    {"name": "B", "level": 0, "position": {"x": 1, "y": 0, "z": 0}, "neighbours": ["A"]}
  ],
  "bubbleProducts": ["red", "rug"]
})";

class RoomViewTest : public MetaRoomFixture {
protected:
    void SetUp() override {
        MetaRoomFixture::SetUp();
        rooms = {Room(0, {Product("rug", 10), Product("red", 20), Product("blue", 30)})};
        // The haptics record is shared by the whole process, so calls left by an earlier test
        // would otherwise be counted here.
        Platform::Haptics::Calls().clear();
    }
    // The save service is bound before the room is instantiated. The builder captures the layout
    // by value, so it does not depend on the local variable.
    MetaGame* MakeRoom() {
        RoomLayout layout;
        EXPECT_TRUE(RoomLayout::Read(kLayout, layout));
        Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);
        Engine::Prefab prefab("Room", [layout](Engine::GameObject& root) { RoomLayout::Build(root, layout); });
        game = Engine::Instantiate<MetaGame>(prefab);
        return game;
    }
    // Finds an element by the name of its object, and gives null when there is none. Shown and
    // Spot use the result unchecked, so they take only ids that stand in the layout.
    RoomDecorItemElement* Element(const std::string& id) {
        for (auto* e : game->_elements)
            if (e->gameObject()->name == id) return e;
        return nullptr;
    }
    bool Shown(const std::string& id) { return Element(id)->gameObject()->activeSelf(); }
    Engine::GameObject* Spot() { return Element("red")->ObjToTurnOff.Get(); }
    // Price order is rug 10, red 20, blue 30, which is why red stands before blue in the picker.
    void Open() { game->InitRoom(service->SortedByPriceProducts()); }

    MetaGame* game = nullptr;
};

TEST_F(RoomViewTest, TheFirstOwnedVariantIsSelectedAndSaved) {
    Start();
    service->ClaimPromoRewardItem("red");
    MakeRoom();
    Step();
    // The count is taken after the room has made its first step, so the difference below covers
    // only what Open saves.
    const int before = saves.normalSaves;
    Open();
    EXPECT_EQ(game->SelectedSave->SelectedIds, (std::vector<std::string>{"red"}));
    EXPECT_EQ(saves.normalSaves - before, 1);
    EXPECT_TRUE(Shown("red"));
    EXPECT_FALSE(Shown("blue"));
    EXPECT_FALSE(Shown("rug"));
    EXPECT_FALSE(Spot()->activeSelf());
    EXPECT_TRUE(game->TutorHand->activeSelf());  // a place with variants is owned
    // Both figures are counts held as floats, not a share: one product owned out of three.
    EXPECT_EQ(game->GetProgress(), 1.0f);
    EXPECT_EQ(game->GetTotalProucts(), 3.0f);
    // The record stands under its key in the save.
    saves.Write();
    // The whole text is compared, so the names and the order of the members are part of the saved
    // form.
    EXPECT_EQ(saves.documents["TutorSwitchSave"], R"({"IsTutorAlreadyShowed":false,"SelectedIds":["red"]})");
}

TEST_F(RoomViewTest, TwoOwnedVariantsOpenThePickerAndAPickSwitches) {
    Start();
    service->ClaimPromoRewardItem("red");
    service->ClaimPromoRewardItem("blue");
    MakeRoom();
    Step();
    Open();
    MetaElementsSwitcher* picker = game->RoomElementsSwitcherView.Get();
    // With both variants owned a tap opens the picker. It also marks the hint as shown and takes
    // the hand away.
    Element("red")->OnTapped();
    EXPECT_TRUE(picker->IsShown());
    EXPECT_TRUE(game->SelectedSave->IsTutorAlreadyShowed);
    EXPECT_FALSE(game->TutorHand->activeSelf());
    ASSERT_EQ(picker->Elements.size(), 2u);
    EXPECT_TRUE(picker->Imgs[0]->transform()->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(picker->Imgs[1]->transform()->parent()->gameObject()->activeSelf());
    // The picker has more slots than this place has variants. A slot without a variant is hidden
    // through the parent of its image.
    EXPECT_FALSE(picker->Imgs[2]->transform()->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(picker->ImgSelects[0]->gameObject()->activeSelf());  // red, the shown one
    EXPECT_FALSE(picker->ImgSelects[1]->gameObject()->activeSelf());

    // Opening the picker has already marked the hint, so the count starts here and the one save
    // belongs to the pick.
    const int before = saves.normalSaves;
    // Index 1 is blue, since the slots follow the price order.
    picker->OnElemClick(1);
    EXPECT_FALSE(picker->IsShown());
    EXPECT_TRUE(Shown("blue"));
    EXPECT_FALSE(Shown("red"));
    EXPECT_EQ(game->SelectedSave->SelectedIds, (std::vector<std::string>{"blue"}));
    EXPECT_EQ(saves.normalSaves - before, 1);

    // Within half a second of the pick a tap does not reopen the picker.
    Element("blue")->OnTapped();
    EXPECT_FALSE(picker->IsShown());
    // 0.6 seconds carries the clock past the half second, so the next tap is accepted.
    StepSeconds(0.6);
    Element("blue")->OnTapped();
    ASSERT_TRUE(picker->IsShown());
    // Blue is shown; in the picker red stands first. Picking red switches from blue.
    EXPECT_EQ(picker->Elements[0]->ElementId(), "red");
    picker->OnElemClick(0);
    EXPECT_TRUE(Shown("red"));
    EXPECT_FALSE(Shown("blue"));
    EXPECT_EQ(game->SelectedSave->SelectedIds, (std::vector<std::string>{"red"}));
}

TEST_F(RoomViewTest, ABoughtSecondVariantReplacesTheShownOneAfterTheDelay) {
    Start();
    service->ClaimPromoRewardItem("red");
    MakeRoom();
    Step();
    Open();
    // Blue is claimed only after the room is open, so red is still the shown variant when the
    // unlock begins.
    service->ClaimPromoRewardItem("blue");
    game->UnlockElement("blue");
    // The two steps place the swap between 0.2 and 0.3 seconds. At 0.2 red still stands and no
    // haptic has been played; by 0.3 the variant, the effect and a single medium haptic have all
    // come.
    StepSeconds(0.2);
    EXPECT_TRUE(Shown("red"));
    EXPECT_TRUE(Platform::Haptics::Calls().empty());
    StepSeconds(0.1);
    EXPECT_TRUE(Shown("blue"));
    EXPECT_FALSE(Shown("red"));
    EXPECT_TRUE(game->_unlockVfx->gameObject()->activeSelf());
    EXPECT_EQ(Platform::Haptics::Calls(), (std::vector<Platform::Haptics::Pattern>{Platform::Haptics::Pattern::Medium}));
    EXPECT_EQ(game->Smile->LastGettedElement, "-1");  // blue has no bubble of its own
}

TEST_F(RoomViewTest, ThePickerKeepsClearOfTheCanvasEdges) {
    Start();
    MakeRoom();
    Step();
    MetaElementsSwitcher* picker = game->RoomElementsSwitcherView.Get();
    // Both widths are read from the live objects, so the expected values follow the template's
    // sizes.
    const float W = picker->Canvas->rect().width;
    const float w = picker->GetComponent<Engine::RectTransform>()->rect().width;
    struct Case {
        float pointer;
        float x;
    };
    // Left of the middle the picker stands right of the pointer, else left of it; never
    // closer than 30 to an edge.
    const Case cases[] = {{5, 30}, {200, 200}, {700, 700 - w}, {W - 5, W - w - 30}};
    // Init takes pointers, so both products are declared outside the loop and outlive every case.
    RoomElementProductModel a = Product("a", 1), b = Product("b", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        Engine::Input::Simulated().SetMousePosition({c.pointer, 300, 0});
        // Puts the last opening far in the past, so that no time limit measured from it can hold
        // back the next case.
        picker->LastOpenTime = -1000;
        picker->Init({&a, &b}, "a");
        Step();
        Step();
        EXPECT_FLOAT_EQ(picker->GetComponent<Engine::RectTransform>()->anchoredPosition().x, c.x);
    }
}

TEST_F(RoomViewTest, TheHintIsNotShownOnceDismissed) {
    // The record is written before the room is made, so that the room finds it. Apart from this
    // flag the setup is that of the first test, where the hand does show.
    saves.documents["TutorSwitchSave"] = R"({"IsTutorAlreadyShowed":true,"SelectedIds":[]})";
    Start();
    service->ClaimPromoRewardItem("red");
    MakeRoom();
    Step();
    Open();
    EXPECT_FALSE(game->TutorHand->activeSelf());
}

TEST_F(RoomViewTest, TheSkyFollowsTheRoomAndTheCatIdlesAgainAfterAReopen) {
    Start();
    MakeRoom();
    Engine::Material gameSky, metaSky;
    // The skies are set before Open, which puts the room's sky in place. The checks compare
    // addresses, so the two materials need no content.
    game->GameSkies = &gameSky;
    game->MetaSkies = &metaSky;
    Step();
    Open();
    EXPECT_EQ(Engine::RenderSettings::skybox(), &metaSky);
    // An arrival need not start an idle, so arrivals are repeated until one does, 100 at most.
    for (int i = 0; i < 100 && !game->CatCor; ++i) game->OnCatPointArrived();
    ASSERT_NE(game->CatCor, nullptr);  // an idle runs
    game->gameObject()->SetActive(false);
    EXPECT_EQ(Engine::RenderSettings::skybox(), &gameSky);
    // The handle has to be cleared on disabling. Were it left set, the second loop below would not
    // run at all and its check would prove nothing.
    EXPECT_EQ(game->CatCor, nullptr);
    game->gameObject()->SetActive(true);
    Open();
    for (int i = 0; i < 100 && !game->CatCor; ++i) game->OnCatPointArrived();
    EXPECT_NE(game->CatCor, nullptr);
}

TEST_F(RoomViewTest, LayoutsBeyondTheirLimitsAreRefused) {
    RoomLayout layout;
    std::string big = R"({"waypoints":[)";
    // The loop runs up to and including the limit, so the text holds exactly one waypoint too
    // many. The comma is left out before the first entry only.
    for (size_t i = 0; i <= RoomLayout::kMaxWaypoints; ++i) big += std::string(i ? "," : "") + R"({"name":"w"})";
    big += "]}";
    EXPECT_FALSE(RoomLayout::Read(big, layout));
    EXPECT_FALSE(RoomLayout::Read(R"({"elements": 3})", layout));
    // The same object is read into after two refusals, so a failed read must not spoil the next
    // one.
    EXPECT_TRUE(RoomLayout::Read(kLayout, layout));
}

}  // namespace
}  // namespace MetaRoomTest
