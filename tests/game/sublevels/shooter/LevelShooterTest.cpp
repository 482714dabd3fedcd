/*
 * Plays attempts at the shooter level frame by frame and checks the state of launcher, bomb, arc
 * preview, bins and UI afterwards. Apart from the tests on sublevel numbers and on fire and smoke
 * sizes, each test starts with Play(), then steers the launcher with simulated mouse input or sets
 * its fields directly. Contacts with walls and bins are injected by calling the bomb's handlers,
 * so they fall at a chosen moment. Many waits rest on the same timings: a burst 0.5 s after a
 * contact, at once on a burning bin, or after 3 s of untouched flight, and a bomb ready again 0.9
 * s after a hit or 0.4 s after a flight-time burst.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "game/sublevels/shooter/ShootingFireTarget.h"
#include "tests/game/sublevels/shooter/ShooterFixture.h"

namespace {

using namespace SublevelsTest;

class LevelShooterTest : public ShooterFixture {
protected:
    bool Exploded() const { return bomb->isExploded; }
    bool Ready() const { return controller->isBombReadyToThrow; }
    // Fills in just the other object's name, so a test that uses it shows how the bomb tells
    // contacts apart by name alone; the rest of the collision keeps its defaults.
    static Engine::Collision Hit(const std::string& name) {
        Engine::Collision c;
        c.name = name;
        return c;
    }
    // Arms the launcher (the first press and release after the start) and throws once.
    void ArmAndThrow(Engine::Vector2 at = {300, 400}) {
        Tap(at);
        Tap(at);
    }
};

TEST_F(LevelShooterTest, PlacedAtItsFixedPoseAndPreparedWithDefaultArc) {
    Play();
    EXPECT_EQ(level->transform()->position(), LevelShooter::WorldPosition);
    EXPECT_TRUE(logs.Has(Engine::LogType::Log, "[LevelShooter] FirstRun() "));
    EXPECT_TRUE(logs.Has(Engine::LogType::Log, "[LevelShooter] Activate() "));
    EXPECT_GT(preview->numSegments, 1);
    EXPECT_EQ(preview->lineRenderer->positionCount(), preview->numSegments);
    EXPECT_EQ(preview->lineRenderer->startColor, (Engine::Color{1, 0, 1, 1}));
    // There is one marker fewer than there are arc points, so an arc of n points needs n - 1
    // markers.
    EXPECT_EQ(static_cast<int>(preview->linePointsList.size()), preview->numSegments - 1);
    // Play() alone leaves the launcher unarmed: the count stands at 1 and goes to 2 with the first
    // release.
    EXPECT_EQ(controller->firstClicksNum, 1);
    // The copy sits at the controller's origin, turned half round.
    Engine::Transform* copy = controller->currentSublevel->transform();
    EXPECT_EQ(copy->localPosition(), Vector3::zero());
    EXPECT_NEAR(copy->localEulerAngles().y, 180, 1e-3f);
}

TEST_F(LevelShooterTest, FirstPressAndReleaseOnlyArmsTheNextOneThrows) {
    Play();
    // Point count of the arc that Activate() prepared. It is the reference for both presses:
    // unchanged while arming, different once a held press aims.
    const int defaultPoints = preview->numSegments;
    PressAt({300, 400});
    Step();
    EXPECT_EQ(preview->numSegments, defaultPoints);  // no arc while arming
    ReleaseMouse();
    EXPECT_EQ(controller->firstClicksNum, 2);
    EXPECT_TRUE(Ready());
    EXPECT_EQ(ui->bombsNumber, 5);

    PressAt({300, 400});
    Step();
    EXPECT_NE(preview->numSegments, defaultPoints);  // the held finger aims
    ReleaseMouse();
    EXPECT_FALSE(Ready());
    EXPECT_EQ(ui->bombsNumber, 4);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(preview->gameObject()->activeSelf());
    EXPECT_FALSE(ui->_tutorialText->activeSelf());
}

TEST_F(LevelShooterTest, ThrowVelocityIsClampedInXAndZOnly) {
    Play();
    // With no yaw and a drag start at zero, the pointer position is the drag itself. Pointer (100,
    // 300) then gives x = 100 * 0.01 = 1 and z = 300 * -0.02 = -6, while y is the ratio's own 6
    // and takes nothing from the pointer.
    controller->_targetCamera->SetEulerAngles({0, 0, 0});
    controller->dragStartPoint = Vector3::zero();
    controller->throwPowerRatio = {0.01f, 6.0f, -0.02f};
    struct Case {
        Vector3 pointer;
        Vector3 expected;
    };
    // Unclamped, the second to fourth rows would give x = -5, x = 4 and z = -1. The last row gives
    // z = -20 and keeps it: z has an upper limit of -2, but no lower one is met here.
    const std::vector<Case> cases = {
        {{100, 300, 0}, {1, 6, -6}},
        {{-500, 300, 0}, {-4, 6, -6}},  // x below -4
        {{400, 300, 0}, {3, 6, -6}},    // x above 3
        {{100, 50, 0}, {1, 6, -2}},     // z above -2
        {{100, 1000, 0}, {1, 6, -20}},
    };
    for (const Case& c : cases) {
        const Vector3 v = controller->VelocityFor(c.pointer);
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f) << c.pointer.x << "," << c.pointer.y;
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(v.z, c.expected.z, 1e-4f) << c.pointer.x << "," << c.pointer.y;
    }
    // A far larger y passes through unchanged, which shows that the vertical part has no clamp.
    controller->throwPowerRatio.y = 50;
    EXPECT_NEAR(controller->VelocityFor({100, 300, 0}).y, 50, 1e-4f);
    // The camera's yaw turns the throw before the clamps.
    controller->_targetCamera->SetEulerAngles({0, 90, 0});
    // A quarter turn swaps the horizontal parts up to their sign, so x now has size 6 and z size
    // 1. Both lie outside the limits, so the expected values are the limits themselves; clamping
    // before the turn would give other numbers.
    const Vector3 turned = Engine::Quaternion::Euler(0, 90, 0) * Vector3(1, 50, -6);
    const Vector3 v = controller->VelocityFor({100, 300, 0});
    EXPECT_NEAR(v.x, std::clamp(turned.x, -4.0f, 3.0f), 1e-3f);
    EXPECT_NEAR(v.z, std::min(turned.z, -2.0f), 1e-3f);
}

TEST_F(LevelShooterTest, TimingOfAThrow) {
    struct Case {
        const char* what;
        float burstAt;  // seconds after the throw
        float readyAt;
    };
    // The contact and the bin hit happen 0.2 s into the flight, and both bring the bomb back 0.9 s
    // later. They differ in the burst: 0.5 s after a contact, at once on a bin. An untouched bomb
    // bursts at 3.0 s and is back at 3.4 s.
    const std::vector<Case> cases = {
        {"contact", 0.2f + 0.5f, 0.2f + 0.9f},
        {"bin", 0.2f, 0.2f + 0.9f},
        {"nothing", 3.0f, 3.4f},
    };
    for (const Case& c : cases) {
        Play();
        ArmAndThrow();
        ASSERT_FALSE(Ready()) << c.what;
        const double thrownAt = Engine::Time::time;
        // Waits for a moment counted from the throw, not from the previous wait, so the rounding
        // of waits to whole frames does not add up. The step limit ends the wait if the time is
        // never reached.
        auto at = [&](double t) { StepUntil([&] { return Engine::Time::time - thrownAt >= t; }, 1000); };
        at(0.2);
        if (std::string(c.what) == "contact") bomb->OnCollisionEnter(Hit("Wall"));
        if (std::string(c.what) == "bin") bomb->OnTriggerEnter(*Triggers()[0]->GetComponent<Engine::Collider>());
        // Each moment is checked 0.05 s before and after. For the bin this first check aims at
        // 0.15 s, which has already passed, so there the bomb must have burst already.
        at(c.burstAt - 0.05);
        EXPECT_EQ(Exploded(), std::string(c.what) == "bin") << c.what;
        at(c.burstAt + 0.05);
        EXPECT_TRUE(Exploded()) << c.what;
        at(c.readyAt - 0.05);
        EXPECT_FALSE(Ready()) << c.what;
        at(c.readyAt + 0.05);
        EXPECT_TRUE(Ready()) << c.what;
        EXPECT_TRUE(body->isKinematic()) << c.what;
        EXPECT_EQ(bomb->transform()->position(), throwPoint->transform()->position()) << c.what;
        EXPECT_TRUE(preview->gameObject()->activeSelf()) << c.what;
    }
}

// A bomb that flew its 3 s without touching anything burst and is back: a contact it meets
// there (lowered onto the throw point) must not start a reset that would pull the next bomb out
// of its flight, nor open the revive popup a second time.
TEST_F(LevelShooterTest, AContactAfterTheFlightTimersBurstIsIgnored) {
    Play();
    ArmAndThrow();
    // Past both the burst at 3.0 s and the return at 3.4 s, so the contact below meets a bomb at
    // rest on the throw point.
    StepSeconds(3.5);
    ASSERT_TRUE(Ready());
    bomb->OnCollisionEnter(Hit("Wall"));
    StepSeconds(0.1);
    // One tap is enough here, since the launcher was armed before the first throw.
    Tap({300, 400});
    ASSERT_FALSE(Ready());
    // A reset started by the stray contact would have finished within 0.9 s and left the body
    // kinematic. One second is also well short of the new flight's own 3 s, so the bomb must still
    // be flying.
    StepSeconds(1.0);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(Ready());
}

TEST_F(LevelShooterTest, BouncingAlongTheGroundKeepsFlyingAndABinAlreadyOutIsPassed) {
    Play();
    ArmAndThrow();
    bomb->OnCollisionEnter(Hit(std::string(ShooterBombController::GroundName)));
    ShootingExplosionTrigger* bin = Triggers()[0];
    // Puts the fire out without the bomb, so the trigger entry that follows meets a bin that no
    // longer burns. The yard's second bin still does, so the level is not won and the flight goes
    // on.
    bin->DoExplosion();
    bomb->OnTriggerEnter(*bin->GetComponent<Engine::Collider>());
    // Longer than a contact or bin hit would need to burst and reset the bomb, yet short of the 3
    // s flight limit.
    StepSeconds(2.0);
    EXPECT_FALSE(Exploded());
    EXPECT_FALSE(bomb->CollisionOccured());
    // This contact starts the 0.5 s delay, and the second must neither restart nor shorten it: no
    // burst after 0.45 s, a burst after 0.55 s. The flight is then about 2.55 s old, so its own
    // timer cannot be the cause.
    bomb->OnCollisionEnter(Hit("Wall"));
    bomb->OnCollisionEnter(Hit("Fence"));  // later contacts do nothing
    StepSeconds(0.45);
    EXPECT_FALSE(Exploded());
    StepSeconds(0.1);
    EXPECT_TRUE(Exploded());
}

// Only a whole bomb in flight puts a fire out: not one that burst on a bin (it falls on for
// 0.9 s), nor one that burst at the end of its flight time (0.4 s), nor one at rest.
TEST_F(LevelShooterTest, ABurstOrRestingBombPutsOutNoFire) {
    struct Case {
        const char* name;
        float enterAt;  // seconds after the throw; < 0: at rest, before any throw
        bool hitFirst;  // a bin hit bursts it first
    };
    // Both times fall between burst and return. A bin hit at 0.2 s brings the bomb back at 1.1 s,
    // so 0.5 s is inside that span; 3.2 s lies between the burst at 3.0 s and the return at 3.4 s.
    const Case cases[] = {
        {"after a bin hit", 0.5f, true},
        {"after the flight time", 3.2f, false},
        {"at rest", -1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play();
        ShootingExplosionTrigger* second = Triggers()[1];
        if (c.enterAt >= 0) {
            ArmAndThrow();
            const double thrownAt = Engine::Time::time;
            if (c.hitFirst) {
                StepSeconds(0.2);
                bomb->OnTriggerEnter(*Triggers()[0]->GetComponent<Engine::Collider>());
                ASSERT_FALSE(Triggers()[0]->IsOnFire);
            }
            StepUntil([&] { return Engine::Time::time - thrownAt >= c.enterAt; }, 1000);
            // Confirms that the moment was met, with the bomb burst but not yet back. Otherwise
            // the check on the second bin would say nothing about this state.
            ASSERT_TRUE(Exploded());
            ASSERT_FALSE(Ready());
        }
        bomb->OnTriggerEnter(*second->GetComponent<Engine::Collider>());
        EXPECT_TRUE(second->IsOnFire);
    }
}

TEST_F(LevelShooterTest, WithNoBombLeftAReleaseThrowsNothing) {
    Play();
    // Spends the arming click, so the next release would throw if a bomb were left.
    Tap({300, 400});
    ui->bombsNumber = 0;
    Tap({300, 400});
    EXPECT_TRUE(Ready());
    EXPECT_EQ(ui->bombsNumber, 0);
    EXPECT_TRUE(body->isKinematic());
}

// Three yards are registered, so a number wraps into 0 to 2, negative ones included: 7 gives 7 - 6
// = 1, and -7 gives -7 + 9 = 2.
TEST_F(LevelShooterTest, SublevelNumbersWrapAndForcedNumberWins) {
    struct Case {
        int asked;
        int loaded;
    };
    // Near the int limits too: no overflow, no walk of the whole range.
    const std::vector<Case> cases = {{0, 0}, {2, 2}, {3, 0}, {7, 1}, {-1, 2}, {-7, 2},
                                     {INT_MAX, 1}, {INT_MAX - 1, 0}, {INT_MIN, 1}};
    for (const Case& c : cases) {
        controller->LoadSubLevel(c.asked);
        EXPECT_EQ(controller->currentSublevel->gameObject()->name, "Yard" + std::to_string(c.loaded) + "(Clone)")
            << c.asked;
    }
    // The nine loads above must not pile up: after one frame a single sublevel is left in the
    // scene.
    Step();
    EXPECT_EQ(Engine::FindObjectsOfType<ShooterSublevel>(true).size(), 1u);
    // With the flag set, asking for 0 still gives Yard1, so the argument no longer decides.
    controller->forceLoadingLevelByNum = true;
    controller->LoadSubLevel(0);
    EXPECT_EQ(controller->currentSublevel->gameObject()->name, "Yard1(Clone)");
}

TEST_F(LevelShooterTest, RestartDuringAFlightLeavesTheLauncherReady) {
    Play();
    ArmAndThrow();
    StepSeconds(0.3);
    ASSERT_FALSE(Ready());
    Play();
    EXPECT_TRUE(Ready());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(ui->bombsNumber, 5);
    // Outlasts the 3.4 s that the interrupted flight would have needed to burst and come back.
    StepSeconds(4);  // no routine of the old flight comes back
    EXPECT_TRUE(Ready());
    EXPECT_FALSE(Exploded());
    ArmAndThrow();
    EXPECT_FALSE(Ready());
    EXPECT_EQ(ui->bombsNumber, 4);
}

TEST_F(LevelShooterTest, TheArcEndsWhereTheBombLands) {
    Play();
    // The arc and the flight must share their start and floor, so both are set in world space once
    // the level has taken its pose.
    PlaceWorld(0.0f, {0, 1.5f, 0});
    const std::vector<Engine::Vector2> aims = {{300, 400}, {100, 250}, {500, 600}};
    for (Engine::Vector2 aim : aims) {
        // The body stays kinematic while the frame below runs, so the bomb is still on the throw
        // point when its flight starts.
        controller->ResetBombPosition();
        body->SetIsKinematic(true);
        input().SetMousePosition({aim.x, aim.y, 0});
        Step();
        controller->dragStartPoint = Vector3::zero();
        const Vector3 velocity = controller->CalculateVelocity();
        preview->gameObject()->SetActive(true);
        // The arc gets the body's own drag; with another value it would part from the real flight.
        preview->SimulatePath(velocity, body->drag());
        const Vector3 end = preview->EndPoint();

        body->SetIsKinematic(false);
        body->SetVelocity(velocity);
        // The ground has no collider in this fixture, so the bomb falls through y = 0, and the
        // first frame at or below it counts as the landing. Short frames keep that overshoot
        // within the 0.05 tolerance.
        ASSERT_TRUE(StepUntil([&] { return bomb->transform()->position().y <= 0.0f; }, 2000, 0.02f));
        const Vector3 landed = bomb->transform()->position();
        EXPECT_NEAR(landed.x, end.x, 0.05f) << aim.x;
        EXPECT_NEAR(landed.y, end.y, 0.05f) << aim.x;
        EXPECT_NEAR(landed.z, end.z, 0.05f) << aim.x;
        body->SetIsKinematic(true);
    }
}

TEST_F(LevelShooterTest, PutTheLastFireOutWinsOnce) {
    Play();
    int won = 0;
    auto sub = level->OnLevelComplete().Subscribe([&] { ++won; });
    std::vector<ShootingExplosionTrigger*> bins = Triggers();
    ASSERT_EQ(bins.size(), 2u);
    EXPECT_TRUE(bins[0]->DoExplosion());
    // A bin that is already out reports false, so the same fire cannot count twice towards the
    // win.
    EXPECT_FALSE(bins[0]->DoExplosion());
    EXPECT_EQ(won, 0);
    // The fixture assigns no animator to its bins. That is logged as an error, but the fire goes
    // out and counts all the same.
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "_fireAnimator == null"));
    EXPECT_TRUE(bins[1]->DoExplosion());
    EXPECT_EQ(won, 1);
    EXPECT_TRUE(controller->currentSublevel->isLevelCompleted);
    EXPECT_FALSE(controller->_bombObject->activeSelf());
    EXPECT_FALSE(preview->gameObject()->activeSelf());
    EXPECT_FALSE(ui->_panelBombs->activeSelf());
    EXPECT_TRUE(logs.Has(Engine::LogType::Log, "[LevelShooter] OnLevelCompleteHandler()"));
}

TEST_F(LevelShooterTest, MarkerPoolGrowsOnlyForLongerArcsAndHidesWhatIsUnused) {
    Play();
    preview->SimulatePath({0, 12, -3}, 0.2f);  // high and long
    const int longArc = preview->numSegments;
    ASSERT_EQ(static_cast<int>(preview->linePointsList.size()), longArc - 1);
    // The first marker's id shows later that the shorter arc reuses the pool instead of building a
    // new one.
    const int firstMarker = preview->linePointsList[0]->GetInstanceID();
    preview->SimulatePath({0, 1, -3}, 0.2f);  // short
    const int shortArc = preview->numSegments;
    ASSERT_LT(shortArc, longArc);
    EXPECT_EQ(static_cast<int>(preview->linePointsList.size()), longArc - 1);
    EXPECT_EQ(preview->linePointsList[0]->GetInstanceID(), firstMarker);
    int shown = 0;
    for (const auto& m : preview->linePointsList) shown += m->gameObject()->activeSelf() ? 1 : 0;
    // Surplus markers are hidden, not removed: the pool keeps its longArc - 1 entries, of which
    // shortArc - 1 are active.
    EXPECT_EQ(shown, shortArc - 1);
    EXPECT_EQ(preview->linePointsList[0]->transform()->position(), preview->segments[0]);
    EXPECT_LE(preview->EndPoint().y, preview->bottomBoundaryY);
    // The point buffer keeps its full capacity whatever the arc's length; numSegments tells how
    // many entries belong to the current arc.
    EXPECT_EQ(static_cast<int>(preview->segments.size()), preview->maxSegmentCount);
}

TEST_F(LevelShooterTest, FireAndSmokeScaleWithPowerAndFireSize) {
    GameObject* go = Make("Effects");
    auto* target = go->AddComponent<ShootingFireTarget>();
    target->fireParticleSystem = Make("Fire", {}, go->transform())->AddComponent<Engine::ParticleSystem>();
    target->smokeParticleSystem_1 = Make("Smoke", {}, go->transform())->AddComponent<Engine::ParticleSystem>();
    Step();  // its first frame: power 1
    EXPECT_NEAR(target->fireParticleSystem->shape.radius, 0.6f * 0.05f, 1e-6f);
    // Each value is its base times the power times 0.05, so the fire's radius goes from 0.6 * 0.05
    // = 0.03 to 0.06, and its start size spans 0.1 to 0.3.
    target->SetFireAndSmokeSize(2);
    EXPECT_NEAR(target->fireParticleSystem->shape.radius, 2 * 0.6f * 0.05f, 1e-6f);
    EXPECT_NEAR(target->fireParticleSystem->main.startSize.constantMin, 2 * 1 * 0.05f, 1e-6f);
    EXPECT_NEAR(target->fireParticleSystem->main.startSize.constantMax, 2 * 3 * 0.05f, 1e-6f);
    EXPECT_NEAR(target->smokeParticleSystem_1->shape.radius, 2 * 0.5f * 0.05f, 1e-6f);
    EXPECT_NEAR(target->smokeParticleSystem_1->main.startSize.constant, 2 * 2 * 0.05f, 1e-6f);
    EXPECT_NEAR(target->smokeParticleSystem_1->main.startSpeed.constant, 2 * 1 * 0.05f, 1e-6f);
}

TEST_F(LevelShooterTest, ShownAgainAfterTheWinKeepsTheFiresHidden) {
    Play();
    for (ShootingExplosionTrigger* bin : Triggers()) bin->DoExplosion();
    // Switches the fires back on by hand, so that finding them hidden later is the work of showing
    // the level again and not a leftover of the win.
    for (ShootingExplosionTrigger* bin : Triggers()) bin->_fireObject->SetActive(true);
    level->Hide();
    EXPECT_FALSE(level->gameObject()->activeSelf());
    level->Show();
    EXPECT_TRUE(level->gameObject()->activeSelf());
    for (ShootingExplosionTrigger* bin : Triggers()) EXPECT_FALSE(bin->_fireObject->activeSelf());
    EXPECT_EQ(level->transform()->position(), LevelShooter::WorldPosition);
}

}  // namespace
