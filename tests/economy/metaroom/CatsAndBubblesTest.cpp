/*
 * Drives the cat walkers and the smile bubbles frame by frame and checks where they are after a
 * given time. The walker tests build a small graph of one-way links between MovePoints, and
 * MoveByPoints carries a separate figure along it. The bubble tests share one SmileControl whose
 * routine alternates between a quiet phase and a shown phase. Nothing moves unless a test steps
 * the engine, so the stepped durations are part of what is checked.
 */
#include <gtest/gtest.h>

#include <set>

#include "economy/metaroom/cats/MoveByPoints.h"
#include "economy/metaroom/cats/MoveCat.h"
#include "economy/metaroom/cats/SmileControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "tests/economy/metaroom/MetaRoomFixture.h"
#include "ui/helpers/UiPrefabs.h"

namespace MetaRoomTest {
namespace {

using Engine::LogType;
using Engine::Vector3;
using Tavrick::Game::MetaRoom::MoveCat;
using Tavrick::Game::MetaRoom::SmileControl;

class CatsTest : public ServiceFixture {
protected:
    MovePoint* Point(const char* name, Vector3 at, int level, Engine::Transform* parent) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->SetParent(parent);
        // Set after the parent, so that attaching the point cannot shift it.
        go->transform()->SetPosition(at);
        auto* point = go->AddComponent<MovePoint>();
        point->VertLevel = level;
        return point;
    }
    // The figure that moves is a separate object in Target. The walker itself is the parent for
    // the waypoints and is returned without any.
    MoveByPoints* Walker() {
        Engine::GameObject* go = Engine::GameObject::Create("Walker");
        auto* walker = go->AddComponent<MoveByPoints>();
        walker->Target = Engine::GameObject::Create("Cat");
        walker->TargetAnim = walker->Target->AddComponent<Engine::Animator>();
        walker->OnLayerAnimation = "Walk";
        walker->BetweenLayersAnimation = "Jump";
        walker->IdleAnimation = "Idle";
        walker->SpeedOnLayer = 2.0f;
        walker->SpeedBetweenLayers = 1.0f;
        return walker;
    }
};

TEST_F(CatsTest, TheNextPointAvoidsThePointJustLeftWhileTheOtherIsActive) {
    Engine::GameObject* root = Engine::GameObject::Create("Graph");
    MovePoint* a = Point("A", {0, 0, 0}, 0, root->transform());
    MovePoint* b = Point("B", {1, 0, 0}, 0, root->transform());
    MovePoint* c = Point("C", {2, 0, 0}, 0, root->transform());
    // Links go one way: a leads to b and c, while b leads nowhere. The call on b further down
    // relies on that.
    a->Neiborgs = {b, c};
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a->GetNextRandom(b, 0), c);
    // Now neither neighbour suits: b was just left and c is inactive. After ten rejected draws any
    // neighbour is accepted, even the inactive one, so a walker is not left without a target.
    c->gameObject()->SetActive(false);
    std::set<MovePoint*> seen;
    for (int i = 0; i < 200; ++i) seen.insert(a->GetNextRandom(b, 0));
    EXPECT_EQ(seen, (std::set<MovePoint*>{b, c}));  // from the eleventh draw on any point
    // Starting at 10 skips the selective draws altogether, so an answer comes at once.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a->GetNextRandom(b, 10) != nullptr, true);

    EXPECT_EQ(b->GetNextRandom(a, 0), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Error, "B dont have heiborgs"));
}

TEST_F(CatsTest, TheWalkerWalksIdlesOnALevelAndStopsAtADeadEnd) {
    MoveByPoints* walker = Walker();
    MovePoint* a = Point("A", {0, 0, 0}, 0, walker->transform());
    MovePoint* b = Point("B", {1, 0, 0}, 0, walker->transform());
    MovePoint* up = Point("Up", {1, 1, 0}, 1, walker->transform());
    a->Neiborgs = {b};
    b->Neiborgs = {up};
    // The points are assigned after the first frame, so nothing the component does in that frame
    // can overwrite them.
    Step();
    walker->PrevPoint = nullptr;
    // The figure already stands on a, its first target. Reaching a therefore counts as an arrival,
    // and the total below is three: a, b and Up.
    walker->NextPoint = a;
    walker->Target->transform()->SetPosition(a->transform()->position());
    walker->StartMove(false);
    int arrivals = 0;
    auto sub = walker->PointArrivedAction.Subscribe([&] { ++arrivals; });
    ASSERT_TRUE(StepUntil([&] { return walker->PrevPoint == b; }, 200));
    // By the time b has become the previous point, the next one is already chosen, and the figure
    // is on its way from level 0 to level 1.
    EXPECT_EQ(walker->NextPoint.Get(), up);
    // Between levels the figure is never stopped.
    walker->GoToIdle();
    EXPECT_TRUE(walker->IsCanMove);
    // At "Up", which has no neighbours, it idles after the error line.
    ASSERT_TRUE(StepUntil([&] { return !walker->IsCanMove; }, 400));
    EXPECT_EQ(walker->PrevPoint.Get(), up);
    EXPECT_TRUE(logs.Has(LogType::Error, "Up dont have heiborgs"));
    EXPECT_EQ(arrivals, 3);
    const Vector3 stopped = walker->Target->transform()->position();
    StepFrames(10);
    EXPECT_TRUE(walker->Target->transform()->position() == stopped);
}

TEST_F(CatsTest, AWalkerWithoutWaypointsDoesNothing) {
    MoveByPoints* walker = Walker();
    Step();
    // No waypoint hangs below this walker, so the start request is ignored and the walker never
    // becomes movable.
    walker->StartMove(true);
    StepFrames(5);
    EXPECT_FALSE(walker->IsCanMove);
}

TEST_F(CatsTest, TheLevelCatWaitsThenStopsAtItsPoint) {
    Engine::GameObject* go = Engine::GameObject::Create("LevelCat");
    auto* cat = go->AddComponent<MoveCat>();
    cat->Anim = go->AddComponent<Engine::Animator>();
    cat->MoveAnim = "Move";
    cat->JumpAnim = "Jump";
    cat->StopAnim = "Stop";
    cat->Speed = 4.0f;
    cat->Pt1 = Engine::GameObject::Create("Pt1")->transform();
    cat->Pt1->SetPosition({2, 0, 0});
    Step();
    cat->StartMove();
    // The move animation is triggered at once, although the cat stays in place for more than half
    // a second.
    EXPECT_TRUE(cat->Anim->IsTriggerSet("Move"));
    StepSeconds(0.55);
    EXPECT_TRUE(go->transform()->position() == Vector3(0, 0, 0));
    ASSERT_TRUE(StepUntil([&] { return !cat->MoveNow; }, 300));
    // The cat stops near its point and not exactly on it; 0.05 is the distance allowed.
    EXPECT_LE(Vector3::Distance(go->transform()->position(), {2, 0, 0}), 0.05f);
    EXPECT_TRUE(cat->Anim->IsTriggerSet("Stop"));
}

class BubblesTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        products = {Product("sofa", 10), Product("lamp", 10), Product("rug", 10)};
        // order points into products, so products must not grow or be reassigned after this loop.
        for (auto& p : products) order.push_back(&p);
        Engine::GameObject* go = Tavrick::UI::UiChild("Bubbles", nullptr, {400, 300});
        smile = go->AddComponent<SmileControl>();
        // Position links the two lists: sofa goes with "Happy" and lamp with "Wow". The rug is
        // left out and has no bubble.
        smile->SmilesToProducts = {"sofa", "lamp"};
        for (const char* name : {"Happy", "Wow"}) smile->Smiles.push_back(Tavrick::UI::UiChild(name, go->transform()));
        smile->SmilesParent = go->GetComponent<Engine::RectTransform>();
        Step();
        smile->Init(&order, nullptr);
    }
    bool Shown(int i) { return smile->Smiles[i]->activeSelf(); }

    std::vector<RoomElementProductModel> products;
    std::vector<RoomElementProductModel*> order;
    SmileControl* smile = nullptr;
};

TEST_F(BubblesTest, AnUnlockInTheQuietPhaseShowsItsBubbleOnTheNextFrame) {
    StepSeconds(2);
    EXPECT_FALSE(Shown(0) || Shown(1));
    // Unlocking a product that has no bubble leaves the quiet phase undisturbed.
    smile->UnlockElement("rug");  // no bubble of its own
    Step();
    EXPECT_FALSE(Shown(0) || Shown(1));
    smile->UnlockElement("lamp");
    Step();
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(smile->IsJustUnlockSome);
    // The shown phase ends within five seconds and the bubble goes.
    StepSeconds(5.1);
    // When the bubble goes, the remembered element is reset to "-1", so the unlock is not shown
    // again.
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(smile->LastGettedElement, "-1");
}

TEST_F(BubblesTest, OwnedProductsChooseTheBubbleAndAnOpenWindowShowsNone) {
    // The sofa is the one product owned, so the random choice has a single candidate, bubble 0.
    // Fifteen seconds outlast the quiet phase and six more outlast the shown one.
    products[0].SetPurchased(true);
    StepSeconds(15);
    EXPECT_TRUE(Shown(0));
    StepSeconds(6);
    EXPECT_FALSE(Shown(0));
    smile->AnyWindowOpened = true;
    // Looks once per second rather than at the end, since a bubble could appear and vanish within
    // the 40 seconds. The routine has to stay alive to resume when the window closes.
    for (int i = 0; i < 40; ++i) {
        StepSeconds(1);
        EXPECT_FALSE(Shown(0) || Shown(1));
    }
    EXPECT_TRUE(smile->IsRoutineRunning());
}

TEST_F(BubblesTest, ABubbleIndexWithoutABubbleIsSkipped) {
    smile->SmilesToProducts = {"sofa", "lamp", "rug"};
    // One bubble remains, so index 1 for the lamp and index 2 for the rug both point past the end.
    // The unlock and the owned product each lead to such an index. Shown(1) would read past the
    // list too, so bubble 0 alone is checked.
    smile->Smiles.pop_back();
    products[2].SetPurchased(true);
    smile->UnlockElement("lamp");
    Step();
    StepFrames(3);
    EXPECT_FALSE(Shown(0));
}

}  // namespace
}  // namespace MetaRoomTest
