/*
 * Checks how a yard gathers its bins and outlines and how it keeps them up to date. Marker touches
 * are faked by calling OnTriggerStay() on a marker from the preview's pool, after which stepped
 * frames show when an outline goes off. A separate template with nested, inactive and incomplete
 * objects shows which targets the yard counts towards its completion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/sublevels/shooter/ShooterFixture.h"

namespace {

using namespace SublevelsTest;

class ShooterSublevelTest : public ShooterFixture {
protected:
    // Relies on the "Body" child that AddBin() creates; a bin without one would be dereferenced as
    // null.
    static ShootingOutlineController* BodyOf(ShootingExplosionTrigger* bin) {
        return bin->transform()->Find("Body")->gameObject()->GetComponent<ShootingOutlineController>();
    }
    static bool Outlined(ShootingOutlineController* c) { return c->outlineObject->enabled(); }
};

TEST_F(ShooterSublevelTest, BinIsOutlinedExactlyWhileAMarkerTouchesIt) {
    Play();
    ShootingOutlineController* body = BodyOf(Triggers()[0]);
    ShootingOutlineController* other = BodyOf(Triggers()[1]);
    ShootingTriggerHighlight* marker = preview->linePointsList[0].Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(Outlined(body));

    marker->OnTriggerStay(*body->GetComponent<Engine::Collider>());
    EXPECT_TRUE(Outlined(body));
    // A touch holds through the end of the next frame and lapses one frame later. In play the
    // repeated touches of a resting marker therefore keep the outline on without a flicker.
    Step();
    EXPECT_TRUE(Outlined(body));  // touched in the frame that just ended
    EXPECT_FALSE(Outlined(other));
    Step();
    EXPECT_FALSE(Outlined(body));  // the first frame end without a touch

    // While the preview is hidden nothing touches, so every outline goes.
    marker->OnTriggerStay(*body->GetComponent<Engine::Collider>());
    marker->OnTriggerStay(*other->GetComponent<Engine::Collider>());
    Step();
    // Keeps the bomb active while the preview is hidden, so the outlines must go because of the
    // preview alone.
    controller->_bombObject->SetActive(true);
    preview->gameObject()->SetActive(false);
    Step();
    EXPECT_FALSE(Outlined(body));
    EXPECT_FALSE(Outlined(other));
    EXPECT_TRUE(controller->currentSublevel->highlightedObjects.empty());
}

TEST_F(ShooterSublevelTest, RestartTurnsOutlinesOffAndLightsTheFires) {
    Play();
    ShootingOutlineController* body = BodyOf(Triggers()[0]);
    preview->linePointsList[0]->OnTriggerStay(*body->GetComponent<Engine::Collider>());
    Triggers()[0]->DoExplosion();
    // No frame is stepped after this call, so outlines and fires have to be reset within it, not
    // at the next frame end.
    controller->RestartSublevel();
    EXPECT_FALSE(Outlined(body));
    EXPECT_FALSE(body->IsHighlighted);
    EXPECT_TRUE(Triggers()[0]->IsOnFire);
    EXPECT_TRUE(Triggers()[0]->_fireObject->activeSelf());
}

TEST_F(ShooterSublevelTest, OnlyActiveTargetsNearTheRootCount) {
    // Mixes one valid bin with one too deep, one under an inactive parent and an outline
    // controller without its OutlineObject. Triggers are found at depth 1 but not 3, outlines at
    // depths 1 and 2 but not 4.
    Engine::Resources::RegisterPrefab("Tests/DeepYard", [](GameObject& r) {
        r.AddComponent<ShooterSublevel>();
        AddBin(r, "Near", {0, 0.5f, 40});  // trigger at depth 1, outline at depth 2
        GameObject* a = GameObject::Create("A", r.transform());
        GameObject* b = GameObject::Create("B", a->transform());
        AddBin(*b, "Deep", {5, 0.5f, 40});  // trigger at depth 3, outline at depth 4
        GameObject* off = GameObject::Create("Off", r.transform());
        AddBin(*off, "Hidden", {10, 0.5f, 40});
        off->SetActive(false);
        GameObject* bare = GameObject::Create("Bare", r.transform());
        bare->AddComponent<ShootingOutlineController>();
    });
    // Replaces the fixture's yards before anything is loaded, so Play() with sublevel 0 takes this
    // template.
    controller->sublevelsArray = {Engine::Resources::Load<Engine::Prefab>("Tests/DeepYard")};
    Play();
    ShooterSublevel* yard = controller->currentSublevel.Get();
    ASSERT_EQ(yard->fireExplosionTriggers.size(), 1u);
    EXPECT_EQ(yard->fireExplosionTriggers[0]->gameObject()->name, "Near");
    std::vector<std::string> outlined;
    for (const auto& c : yard->objectsWithAvailableHighlight) outlined.push_back(c->transform()->parent()->name + "/" + c->gameObject()->name);
    // Bare is logged as an error but still listed. The comparison also fixes the order, with the
    // bin's body ahead of it.
    EXPECT_EQ(outlined, (std::vector<std::string>{"Near/Body", "DeepYard(Clone)/Bare"}));
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "no OutlineObject on Bare"));

    int won = 0;
    auto sub = yard->OnSublevelCompleted.Subscribe([&] { ++won; });
    yard->fireExplosionTriggers[0]->DoExplosion();
    EXPECT_EQ(won, 1);  // the deep bin still burns but never counted
    EXPECT_TRUE(logs.Has(Engine::LogType::Log, "[ShooterSublevel] OnTrashBinExplosionHandler()"));
    // TearDown() removes just the fixture's own templates, so this one has to go here.
    Engine::Resources::Unregister("Tests/DeepYard");
}

}  // namespace
