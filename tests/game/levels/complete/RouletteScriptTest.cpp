/*
 * Drives a real RouletteScript strip frame by frame against scripted advertisements and a fake
 * product catalogue. Start builds and enables a strip and records in `stop` what OnRouletteStops
 * raises; the tests then press the stop, step time and read the strip's fields directly. They
 * cover the make-up of a lap, the weighted choice of the stop card, scrolling and braking at
 * several frame steps, and what is raised once the advertisement has ended. Where a test loops
 * over cases on a strip, it builds a new one for each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/levels/complete/RouletteFixture.h"

using namespace CompleteTest;
using Tavrick::PLACE;
using End = ScriptedAds::End;

namespace {

// The last values raised by the strip. An amount of -1 means nothing was raised, which keeps it
// apart from an unrewarded stop that raises 0.
struct Stop {
    std::string id;
    int amount = -1;
    int calls = 0;
};

// A distance to the marker as the player sees it on a strip that repeats every 1000.
float OnLap(float d) { return std::remainder(d, 1000.0f); }

// The cards differ in weight alone, so the choice under test can depend on nothing else.
std::vector<ElementModel> Models(std::vector<float> weights) {
    std::vector<ElementModel> models;
    for (float w : weights) models.push_back({ElementType::Coins, "", 10, w});
    return models;
}

}  // namespace

class RouletteScriptTest : public RouletteFixture {
protected:
    // Subscribes before activating, because enabling is what builds the strip and sets it
    // scrolling. A second call overwrites `roulette`, so looping tests destroy the old strip
    // first.
    RouletteScript* Start(float markerX = 0.0f) {
        roulette = MakeRoulette(card.get(), nullptr, markerX);
        subscription = roulette->OnRouletteStops.Subscribe([this](std::string id, int amount) {
            stop.id = id;
            stop.amount = amount;
            ++stop.calls;
        });
        roulette->gameObject()->SetActive(true);
        return roulette;
    }
    std::vector<ElementModel> Cards() const {
        std::vector<ElementModel> cards;
        for (const auto& e : roulette->elements) cards.push_back(e->Model);
        return cards;
    }
    /// Steps until the strip halts; false when it did not within `seconds`.
    bool RunUntilHalted(float dt, float seconds) {
        // The extra frame makes up for the cast dropping a fraction: 1 second at 0.3 gives 3 + 1 =
        // 4 steps, enough to cover the whole time.
        return StepUntil([this] { return !roulette->isScrolling; }, static_cast<int>(seconds / dt) + 1, dt);
    }

    RouletteScript* roulette = nullptr;
    Engine::Subscription subscription;
    Stop stop;
};

TEST_F(RouletteScriptTest, TheLapHoldsGiftsOfTheUnboughtProductsAndCoinsUpToTheLapLength) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> unbought;
        std::vector<std::pair<std::string, float>> gifts;  // id, weight, in any order on the strip
    };
    // With three products the dearest is expected at 0.1, the cheapest at 0.3 and the one between
    // at 0.5. A single product is both dearest and cheapest, so it appears twice, at 0.1 and 0.3.
    const Case cases[] = {
        {"none unbought", {}, {}},
        {"one unbought: named twice", {{"lamp", 40}}, {{"lamp", 0.1f}, {"lamp", 0.3f}}},
        {"three unbought", {{"sofa", 300}, {"lamp", 40}, {"rug", 90}}, {{"sofa", 0.1f}, {"lamp", 0.3f}, {"rug", 0.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        meta.products.clear();
        // Present in each case and cheaper than the rest, so a strip that ignored purchases would
        // show it among the gifts.
        meta.Add("bought", 1, true);
        for (const auto& [id, price] : c.unbought) meta.Add(id, price);
        Start();
        const std::vector<ElementModel> cards = Cards();
        // Ten cards of 100 make the 1000-wide lap, and five more fill the 500-wide window while
        // the lap's end scrolls through.
        ASSERT_EQ(cards.size(), 15u);
        std::vector<std::pair<std::string, float>> gifts;
        for (size_t i = 0; i < 10; ++i) {
            const ElementModel& m = cards[i];
            if (m.Typ == ElementType::Gift) {
                gifts.emplace_back(m.id, m.Veraity);
                EXPECT_EQ(m.Amount, 0);
            } else {
                EXPECT_TRUE(m.Amount == 10 || m.Amount == 20 || m.Amount == 30) << m.Amount;
                EXPECT_FLOAT_EQ(m.Veraity, 0.5f);
                EXPECT_EQ(m.id, "");
            }
        }
        // Positions on the strip are not fixed, so gifts are compared in weight order; no two
        // weights within a case are equal, which makes that order unique.
        std::sort(gifts.begin(), gifts.end(), [](auto& a, auto& b) { return a.second < b.second; });
        EXPECT_EQ(gifts, c.gifts);
        // The first visible cards repeat at the end.
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(cards[10 + i].id, cards[i].id);
            EXPECT_EQ(cards[10 + i].Amount, cards[i].Amount);
        }
        EXPECT_FLOAT_EQ(roulette->elementsWidth, 1000.0f);
        EXPECT_FLOAT_EQ(roulette->MinDistanceToBraiking, 1000.0f / 3.0f);
        EXPECT_FALSE(roulette->NeedToStop);
        Engine::Destroy(roulette->gameObject());
        Step();
    }
}

TEST_F(RouletteScriptTest, CardsShowPlusAmountForCoinsAndNoTextForGifts) {
    // One unbought product puts gifts on the strip beside the coins, so both branches below are
    // exercised.
    meta.Add("lamp", 40);
    Start();
    for (const auto& e : roulette->elements) {
        if (e->Model.Typ == ElementType::Coins) {
            EXPECT_TRUE(e->text->gameObject()->activeSelf());
            EXPECT_EQ(e->text->text(), "+" + std::to_string(e->Model.Amount));
        } else {
            EXPECT_FALSE(e->text->gameObject()->activeSelf());
        }
    }
}

TEST_F(RouletteScriptTest, StopCardIsTheFirstHighestWeightPastTheFirstCardsWhenAboveTheDraw) {
    struct Case {
        const char* name;
        std::vector<float> weights;
        float r;
        int expected;
    };
    // In the first case the draw is 0.2: index 3 (0.1) is below it, index 4 (0.5) passes, and
    // index 5 only ties, so 4 stays. A weight has to exceed the draw, not equal it, which is why
    // 0.5 against 0.5 falls back to card 2.
    const Case cases[] = {
        {"first 0.5 past index 2", {0.5f, 0.5f, 0.5f, 0.1f, 0.5f, 0.5f}, 0.2f, 4},
        {"earlier cards are never candidates", {0.5f, 0.5f, 0.5f, 0.3f, 0.1f}, 0.2f, 3},
        {"the highest wins over an earlier lower one", {0.1f, 0.1f, 0.1f, 0.3f, 0.1f, 0.5f}, 0.0f, 5},
        {"draw at 0.5: none qualifies, card 2", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 0.5f, 2},
        {"draw above every weight, card 2 even when it is the top gift", {0.5f, 0.3f, 0.1f, 0.5f}, 0.9f, 2},
        {"only the draw below 0.3 lets the cheapest gift win", {0.5f, 0.5f, 0.5f, 0.1f, 0.3f}, 0.25f, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RouletteScript::ChooseStopElement(Models(c.weights), c.r, 5), c.expected) << c.name;
}

TEST_F(RouletteScriptTest, WithoutAStopTheStripScrollsAndWrapsOneLapAtFullSpeed) {
    Start();
    StepSeconds(4.0);
    // 400 in 4 seconds is the full speed of 100 units a second, the figure the braking test uses
    // for its lap time.
    EXPECT_NEAR(static_cast<Engine::RectTransform*>(roulette->rectTransform.Get())->offsetMin().x, -400.0f, 0.5f);
    StepSeconds(7.0);  // 1100 moved: one lap back
    EXPECT_NEAR(roulette->rectTransform->offsetMin().x, -100.0f, 0.5f);
    // The strip is stretched over the 500-wide window, so offsets 1000 apart make it 1500 wide,
    // room for all fifteen cards. Wrapping must shift both edges together and leave this
    // unchanged.
    EXPECT_NEAR(roulette->rectTransform->offsetMax().x - roulette->rectTransform->offsetMin().x, 1000.0f, 0.01f);
    EXPECT_TRUE(roulette->isScrolling);
}

// The stop is pressed at once with the stop card before (d < 0), at, and just past the marker.
// Whatever the frame step (also one longer than the stop window and the braking slices) the
// strip halts with the card (or its repeat one lap on, the same card to the player) on the
// marker, at the first crossing after the stop, at the same moment within one frame, and within
// one lap at the stop speed: it never crawls a lap at a tenth of its speed.
TEST_F(RouletteScriptTest, BrakingHaltsSnappedAtTheFirstCrossingWithinALapAtAnyFrameStep) {
    struct Case {
        const char* name;
        float markerX;
    };
    // The strip moves left, so with the marker at -150 the card still has 150 to travel. At 10 it
    // has just gone by, and 990 remain until its repeat arrives.
    const Case cases[] = {{"before", -150.0f}, {"at", 0.0f}, {"just past", 10.0f}};
    const float steps[] = {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 120.0f, 0.25f};
    const float lapAtStopSpeed = 1000.0f / (100.0f * RouletteScript::StopSpeed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> halts;
        for (float dt : steps) {
            SCOPED_TRACE(dt);
            Start(c.markerX);
            // Fixing the card makes each frame step cover the same distance; a drawn card would
            // make the halt times incomparable.
            roulette->stopElement = 2;  // over the window's centre at the start of the lap
            roulette->StopScrolling();
            const double start = Engine::Time::time;
            bool halted = false;
            for (int frame = 0; frame < static_cast<int>(200 / dt) && !halted; ++frame) {
                const float before = OnLap(roulette->DistanceToMarker());
                Step(dt);
                halted = !roulette->isScrolling;
                // Still moving after a crossing: the stop was missed (the first frame lays the
                // fresh cards out, which moves them without a crossing of the strip's own).
                const float after = OnLap(roulette->DistanceToMarker());
                // The distance grows as the strip moves, so a crossing goes from negative to
                // non-negative. The half-lap jump of OnLap goes from +500 to -500 and is not
                // mistaken for one.
                if (frame > 0 && !halted && before < 0.0f && after >= 0.0f)
                    ADD_FAILURE() << "crossed the marker without halting at " << Engine::Time::time - start;
            }
            ASSERT_TRUE(halted);
            EXPECT_NEAR(OnLap(roulette->DistanceToMarker()), 0.0f, 1e-3f);
            EXPECT_GE(roulette->SpeedMultiper, RouletteScript::StopSpeed);
            halts.push_back(Engine::Time::time - start);
            Engine::Destroy(roulette->gameObject());
            Step(dt);
        }
        // Each tolerance is the longer frame of the pair, since a halt is only noticed at the end
        // of a frame. Only the first time is held against the lap limit; the others are tied to it
        // through these comparisons.
        EXPECT_NEAR(halts[0], halts[1], 1.0 / 30.0);
        EXPECT_NEAR(halts[1], halts[2], 1.0 / 60.0);
        EXPECT_NEAR(halts[1], halts[3], 0.25);
        EXPECT_LT(halts[0], lapAtStopSpeed + 1.0);
    }
}

// The screen's other grant came first: the strip stops where it stands and raises nothing.
TEST_F(RouletteScriptTest, AHaltedStripRaisesNothing) {
    // With an advertisement ready, zero shows at the end proves that Halt held it back, not that
    // there was none to show.
    ads->Ready(PLACE::LevelComplete);
    Start();
    roulette->StopScrolling();
    StepSeconds(0.5);
    roulette->Halt();
    const float at = roulette->rectTransform->offsetMin().x;
    StepSeconds(60.0);
    EXPECT_FALSE(roulette->isScrolling);
    EXPECT_FLOAT_EQ(roulette->rectTransform->offsetMin().x, at);
    EXPECT_EQ(ads->Shows(PLACE::LevelComplete), 0);
    EXPECT_EQ(stop.calls, 0);
}

TEST_F(RouletteScriptTest, AfterTheHaltTheAdvertisementDecidesWhatIsRaised) {
    struct Case {
        const char* name;
        bool gift;
        bool ready;
        End end;
        bool rewarded;
    };
    const Case cases[] = {
        {"coins, completed", false, true, End::Complete, true},
        {"gift, completed", true, true, End::Complete, true},
        {"coins, cancelled", false, true, End::Cancel, false},
        {"gift, failed", true, true, End::Fail, false},
        {"none ready", false, false, End::Complete, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded stop and the list of shows outlive a case, so counts from the previous one
        // would leak into this one.
        stop = {};
        ads->shows.clear();
        if (c.ready)
            ads->Ready(PLACE::LevelComplete, c.end);
        else
            ads->NotReady(PLACE::LevelComplete);
        Start();
        // The chosen card is replaced by a known one before the stop.
        auto* chosen = roulette->StopCard();
        ASSERT_NE(chosen, nullptr);
        // Changes the model on the card itself, so the expected reward is known whatever the draw
        // picked.
        chosen->Model = c.gift ? ElementModel{ElementType::Gift, "lamp", 0, 0.3f} : ElementModel{ElementType::Coins, "", 30, 0.5f};
        roulette->StopScrolling();
        ASSERT_TRUE(RunUntilHalted(1.0f / 60.0f, 200.0f));
        ASSERT_TRUE(StepUntil([this] { return stop.calls > 0; }, 30));
        EXPECT_EQ(stop.calls, 1);
        EXPECT_EQ(ads->Shows(PLACE::LevelComplete), c.ready ? 1 : 0);
        // Without a reward the event is still raised once, with an empty id and 0, so a listener
        // is told of the stop either way.
        if (!c.rewarded) {
            EXPECT_EQ(stop.id, "");
            EXPECT_EQ(stop.amount, 0);
        } else if (c.gift) {
            EXPECT_EQ(stop.id, "lamp");
            EXPECT_EQ(stop.amount, 0);
        } else {
            EXPECT_EQ(stop.id, "");
            EXPECT_EQ(stop.amount, 30);
        }
        // A few more frames would reveal a second raise for the same stop.
        StepFrames(5);
        EXPECT_EQ(stop.calls, 1);
        Engine::Destroy(roulette->gameObject());
        Step();
    }
}

TEST_F(RouletteScriptTest, EveryEnableBuildsANewStripAndTheStopButtonOnlyWorksWhileEnabled) {
    meta.Add("lamp", 40);
    Start();
    auto* button = Engine::GameObject::Create<Engine::RectTransform>("Stop")->AddComponent<Engine::Button>();
    roulette->gameObject()->SetActive(false);
    // Assigned while the strip is inactive, so the next enable is the one that finds the button.
    roulette->stopButton = button;
    roulette->gameObject()->SetActive(true);
    const int firstCard = roulette->elements.front()->GetInstanceID();
    button->onClick.Invoke();
    EXPECT_TRUE(roulette->NeedToStop);

    roulette->gameObject()->SetActive(false);
    // The only unbought product becomes bought, so the rebuilt strip must hold nothing but coins.
    // The stop requested by the click above must not carry over either.
    meta.products[0].SetPurchased(true);
    roulette->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(roulette->NeedToStop);
    EXPECT_NE(roulette->elements.front()->GetInstanceID(), firstCard);
    for (const auto& e : roulette->elements) EXPECT_EQ(e->Model.Typ, ElementType::Coins);
    roulette->gameObject()->SetActive(false);
    // The rebuild left NeedToStop false, so a click that still reached the disabled strip would
    // show here.
    button->onClick.Invoke();
    EXPECT_FALSE(roulette->NeedToStop);
}
