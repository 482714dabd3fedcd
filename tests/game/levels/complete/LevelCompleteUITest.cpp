/*
 * Plays a level to its win, then checks what the level-complete screen pays and when it lets the
 * game move on. Calendar, products and ready advertisements are usually set before the win, since
 * the screen chooses its offers as it opens. A test then presses buttons or calls the view's
 * handlers directly and steps time until advertisements and coin flights are over. The outcome is
 * read from the wallet additions, the claims, the landed icons, the analytics lines and the
 * next-level count. Tables that need a new game per row rebuild it and bind the services again.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "economy/metaroom/gift/GiftBox.h"
#include "economy/metaroom/gift/UnlockMetaElementPromo.h"
#include "engine/ui/Text.h"
#include "game/levels/complete/RouletteScript.h"
#include "game/levels/overlay/WeekCounterPanel.h"
#include "framework/contracts/AdsCallbackResult.h"
#include "tests/game/levels/complete/CompleteFixture.h"

using namespace CompleteTest;
using Tavrick::PLACE;
using Tavrick::Wrappers::AdsCallbackResult;
using Tavrick::Wrappers::AdsShowState;
using End = ScriptedAds::End;

namespace {

class LevelCompleteUITest : public CompleteFixture {
protected:
    /// The view after the default coins flew, in the promotion the calendar gave.
    void ClaimAndFly() {
        // The claim button appears only some two seconds after the screen opens, so it has to be
        // waited for. The frame limit turns a button that never comes into a failure instead of a
        // hang. A failed ASSERT_TRUE leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(StepUntil([this] { return Skip()->gameObject()->activeSelf(); }, 200));
        Press(Skip());
        // Three seconds cover a short scripted advertisement and the coin flight, so on return
        // either the day's promotion is showing or the next level has been asked for.
        StepSeconds(3.0);
    }
};

TEST_F(LevelCompleteUITest, EnteringShowsTheDefaultStateAndRevealsClaimAfterTwoSeconds) {
    WinLevel(3);
    LevelCompleteUI* view = View();
    EXPECT_EQ(view->InnerState(), LevelCompleteState::Default);
    EXPECT_EQ(view->_defaultHeaderTitle->text(), "DAY IS OVER!");
    EXPECT_EQ(view->coinsRewardAmountText->text(), "+50");
    EXPECT_EQ(Label(Rewarded()), "X2");
    EXPECT_EQ(Label(Skip()), "Claim");
    EXPECT_TRUE(view->_weeksPanel->gameObject()->activeSelf());
    EXPECT_EQ(Manager()->CurrentDay(), 1) << "the day advances once per screen";
    EXPECT_FALSE(Skip()->gameObject()->activeSelf());
    // Win already stepped 0.1 s past the opening delay, so this check falls about 1.9 s after the
    // screen opened and the next one about 2.1 s after, one on each side of the reveal.
    StepSeconds(1.8);
    EXPECT_FALSE(Skip()->gameObject()->activeSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(Skip()->gameObject()->activeSelf());
    // Nothing ready: neither the doubling nor the roulette is offered.
    EXPECT_FALSE(Rewarded()->gameObject()->activeSelf());
    EXPECT_FALSE(view->IsRouletteShown());
}

// Each row: the screen in its default state, then an advertisement for a placement through the
// ads wrapper, which the scripted stand-in completes, cancels or fails a few frames later.
TEST_F(LevelCompleteUITest, TheCallbackTableGrantsFliesAndMovesOn) {
    struct Case {
        const char* name;
        PLACE place;
        End end;
        bool withGameData;
        int coins;       // "LevelCompletedRewarded"; -1: the wrapper's reward for the placement times 50
        int icons;       // landed
        bool next;       // the level manager moved on
        bool metaRoom;   // the meta room was opened
    };
    // With a base of 50, doubling gives 2 x 50 = 100 and the week-over reward 3 x 50 = 150. The
    // icons do not grow in step with the coins: 50 coins land 25, while 100 and 150 both land 50.
    const Case cases[] = {
        {"LevelComplete, whatever the result", PLACE::LevelComplete, End::Cancel, true, 50, 25, true, false},
        {"doubling refused: the plain reward", PLACE::MultiplyX2Coins, End::Cancel, true, 50, 25, true, false},
        {"doubling failed: the plain reward", PLACE::MultiplyX2Coins, End::Fail, true, 50, 25, true, false},
        {"doubling watched: twice", PLACE::MultiplyX2Coins, End::Complete, true, 100, 50, true, false},
        {"doubling without game data: the wrapper's reward", PLACE::MultiplyX2Coins, End::Complete, false, -1, 50, true, false},
        {"week-over refused: nothing", PLACE::WeekIsOverReward, End::Cancel, true, 0, 0, true, false},
        {"week-over watched: three times", PLACE::WeekIsOverReward, End::Complete, true, 150, 50, true, false},
        {"week-over without game data", PLACE::WeekIsOverReward, End::Complete, false, -1, 50, true, false},
        {"unlock watched", PLACE::UnlockMetaGameItemReward, End::Complete, true, 0, 0, false, true},
        {"bonus level taken", PLACE::BonusLevelReward, End::Complete, true, 0, 0, true, false},
        {"gift box skip watched", PLACE::UnlockMetaGameItemGiftBoxSkip, End::Cancel, true, 0, 0, true, false},
        {"another placement", PLACE::LevelRestart, End::Complete, true, 0, 0, false, false},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp built the game for the first row. For a later one BindServices also makes a new
        // ScriptedAds, so readiness and show counts do not carry over. The wallet, the landed
        // count and the catalogue are fixture members that outlive the game, which is why they are
        // cleared by hand below.
        if (!first) {
            FreshGame();
            BindServices();
        }
        first = false;
        wallet.additions.clear();
        landed = 0;
        meta.products.clear();
        meta.Add("lamp", 40);
        scripted->rewardInts[PLACE::MultiplyX2Coins] = 4;
        scripted->rewardInts[PLACE::WeekIsOverReward] = 4;
        calendar.useRoulette = false;
        // Lasts for this row only, because BindServices binds the game data again before the next
        // one.
        if (!c.withGameData) Tavrick::ServiceLocator::Unbind<Tavrick::IGameData>();
        WinLevel(3);
        // Made ready after the win, so the screen opened with nothing to offer and the callback
        // below is the one route to a reward.
        scripted->Ready(c.place, c.end, 4);
        // The result arrives some frames after the call, so the callback holds a Ref and tests it
        // instead of relying on the screen still being there.
        Engine::Ref<LevelCompleteUI> view = View();
        Tavrick::Wrappers::AdsWrapperManager::Instance().ShowAds(c.place, [view](AdsCallbackResult result) {
            if (view) view->OnAdsCallback(result);
        });
        EXPECT_TRUE(CoinAdditions().empty()) << "nothing before the advertisement ends";
        StepSeconds(3.0);
        EXPECT_EQ(scripted->Shows(c.place), 1);
        // Asked from the wrapper rather than written as a number, so the row checks the
        // multiplication itself: a wrapper reward of 4 would have to pay 4 x 50 = 200.
        const int wrapperReward = Tavrick::Wrappers::AdsWrapperManager::Instance().GetAdsReward(c.place);
        EXPECT_EQ(Coins("LevelCompletedRewarded"), c.coins < 0 ? wrapperReward * 50 : c.coins);
        // With a wrapper reward of 0 the comparison above would read 0 equals 0 and pass without a
        // grant, so the reward must be positive.
        if (c.coins < 0) {
            EXPECT_GT(wrapperReward, 0);
        }
        EXPECT_EQ(landed, c.icons);
        EXPECT_EQ(Controller()->IsMetaRoomOpen(), c.metaRoom);
        if (c.metaRoom) {
            EXPECT_EQ(nextLevels, 0) << "the next level waits for the room";
            Room()->CloseMetaGame();
            StepFrames(3);
            EXPECT_EQ(nextLevels, 1);
        } else {
            EXPECT_EQ(nextLevels, c.next ? 1 : 0);
        }
        // A row that pays nothing has no turns here. In the others the coins must carry the
        // placement whose advertisement earned them, not a general one.
        for (const auto& a : CoinAdditions()) {
            EXPECT_EQ(a.reason, Tavrick::REASON::ProgressRewards);
            EXPECT_EQ(a.place, c.place);
        }
    }
}

TEST_F(LevelCompleteUITest, WithoutGameDataTheBaseIsTheConstantsAndTheLabelSaysTwo) {
    Tavrick::ServiceLocator::Unbind<Tavrick::IGameData>();
    // An advertisement is ready on a level past the second, so the absent roulette below is down
    // to the missing game data alone. The doubling button is offered in its place.
    scripted->Ready(PLACE::LevelComplete);
    WinLevel(3);
    EXPECT_EQ(View()->numCoinsReward, Tavrick::GameConstants::Instance().NumCoinsReward());
    EXPECT_EQ(Label(Rewarded()), "X2");
    EXPECT_FALSE(View()->IsRouletteShown()) << "no roulette without game data";
    EXPECT_TRUE(Rewarded()->gameObject()->activeSelf());
}

TEST_F(LevelCompleteUITest, ClaimAfterTheFirstLevelShowsTheAdvertisementAndGrantsInItsCallback) {
    struct Case {
        const char* name;
        int level;
        bool ready;
        End end;
        int shows;
    };
    const Case cases[] = {
        {"displayed level 2, ready, completed", 1, true, End::Complete, 1},
        {"displayed level 2, ready, cancelled: granted all the same", 1, true, End::Cancel, 1},
        {"displayed level 2, nothing ready: at once", 1, false, End::Complete, 0},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            FreshGame();
            BindServices();
        }
        first = false;
        wallet.additions.clear();
        // Level 1 is too early for the roulette, so even with an advertisement ready the claim is
        // pressed on the plain screen.
        if (c.ready) scripted->Ready(PLACE::LevelComplete, c.end, 5);
        WinLevel(c.level);
        // The rows play level 1. The 2 in their names matches the stored level, which has already
        // moved on when the screen is up.
        EXPECT_EQ(Manager()->CurrentLastLevel(), 2);
        ClaimAndFly();
        // The number of shows is the only thing that differs between the rows. A cancelled
        // advertisement must not cost the player the 50 coins or the way to the next level.
        EXPECT_EQ(scripted->Shows(PLACE::LevelComplete), c.shows);
        EXPECT_EQ(Coins("LevelCompletedRewarded"), 50);
        EXPECT_EQ(nextLevels, 1);
    }
}

TEST_F(LevelCompleteUITest, DoublingCancelledGrantsThePlainRewardAndMovesOn) {
    // Two placements are scripted: LevelComplete being ready is what brings up the doubling
    // button, while pressing it shows the advertisement of MultiplyX2Coins.
    scripted->Ready(PLACE::LevelComplete);
    scripted->Ready(PLACE::MultiplyX2Coins, End::Cancel);
    calendar.useRoulette = false;
    WinLevel(3);
    ASSERT_TRUE(Rewarded()->gameObject()->activeSelf());
    Press(Rewarded());
    StepSeconds(3.0);
    EXPECT_EQ(scripted->Shows(PLACE::MultiplyX2Coins), 1);
    EXPECT_EQ(Coins("LevelCompletedRewarded"), 50);
    EXPECT_EQ(landed, 25);
    EXPECT_EQ(nextLevels, 1);
    // Both analytics lines come out of the single press on the rewarded button, as the skip button
    // is not pressed in this test.
    EXPECT_EQ(analytics->Lines("ButtonClick"), std::vector<std::string>{R"(ButtonClick 0 {"ButtonType":"ChestWinPanelNoThanks"})"});
    EXPECT_EQ(analytics->Lines("Ads"), std::vector<std::string>{R"(Ads 0 {"ButtonType":"multiplyReward"})"});
}

TEST_F(LevelCompleteUITest, DoublingWithNothingReadyDoesNothing) {
    WinLevel(3);
    // The screen hides this button when no advertisement is ready, so it is switched on by hand to
    // reach the press handler.
    View()->_rewardedButton->gameObject()->SetActive(true);
    Press(Rewarded());
    StepSeconds(3.0);
    EXPECT_TRUE(CoinAdditions().empty());
    // The press that led nowhere must not use up the step: the claim button stays enabled, so the
    // base reward can still be collected.
    EXPECT_TRUE(Skip()->Enabled());
    EXPECT_EQ(nextLevels, 0);
}

// Days 1 to 5 of a calendar: the coins fly, then the day's promotion.
TEST_F(LevelCompleteUITest, ThePromotionOfTheDayFollowsTheCoinsWithItsEvent) {
    calendar.calendar = {PromoType::WeekIsOver, PromoType::MetaGameElementUnlock, PromoType::BonusLevel,
                         PromoType::MetaGameElementUnlockGiftBox, PromoType::JustLevelMoney};
    struct Case {
        int dayAfterWin;
        LevelCompleteState state;
        const char* event;
        const char* rewardedLabel;
        const char* title;
    };
    // A fresh week stands before its first day, so the first win makes day 1.
    const Case cases[] = {
        {1, LevelCompleteState::WeekIsOver, "tk_promo_open_weekisover", "GET IT!", nullptr},
        {2, LevelCompleteState::UnlockMetageGameProduct, "tk_promo_open_metagameelementunlock", "GET IT!", "NOW UNLOCKED!"},
        {3, LevelCompleteState::BonusLevel, "tk_promo_open_bonuslevel", "START", nullptr},
        {4, LevelCompleteState::UnlockMetageGameProductGiftBox, "tk_promo_open_metagameelementunlockgiftbox", "GET IT!",
         "SURPRIZE GIFT!"},
        {5, LevelCompleteState::Default, "tk_promo_open_justlevelmoney", nullptr, nullptr},
    };
    // Days 2 and 4 need something to offer, since an unlock with nothing left to buy would move on
    // before its buttons could be checked. The promotions are declined, so neither product becomes
    // owned.
    meta.Add("lamp", 40);
    meta.Add("sofa", 300);
    // The five days run in one game. Start is called once and a turn wins the level the last one
    // led to, so the day climbs from 1 to 5 while the week stays 1.
    Start(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        nextLevels = 0;
        Win();
        EXPECT_EQ(Manager()->CurrentDay(), c.dayAfterWin);
        ClaimAndFly();
        EXPECT_EQ(View()->InnerState(), c.state);
        // The size is asserted first because the next check reads element 0. It also shows that
        // the event was sent once for its day.
        ASSERT_EQ(analytics->Lines(c.event).size(), 1u);
        EXPECT_EQ(analytics->Lines(c.event)[0],
                  std::string(c.event) + R"( 0 {"day":)" + std::to_string(c.dayAfterWin) + R"(,"week":1})");
        // Day 5 has no label because its promotion adds no step: the screen stays in its default
        // state and the next level follows the coins without another press.
        if (c.rewardedLabel) {
            EXPECT_EQ(Label(Rewarded()), c.rewardedLabel);
            EXPECT_EQ(Label(Skip()), "Lose it");
            EXPECT_TRUE(Rewarded()->gameObject()->activeSelf());
            // A promotion reveals its skip button after a delay of its own, so the wait is needed
            // a second time on the same screen.
            ASSERT_TRUE(StepUntil([this] { return Skip()->gameObject()->activeSelf(); }, 200));
            EXPECT_EQ(nextLevels, 0);
            Press(Skip());  // "Lose it": nothing ready, so at once
            StepFrames(3);
        }
        if (c.title) {
            EXPECT_EQ(View()->_defaultHeaderTitle->text(), c.title);
        }
        ASSERT_EQ(nextLevels, 1);
        StepFrames(3);
    }
}

TEST_F(LevelCompleteUITest, WeekOverRewardRefusedByTheAdvertisementGrantsNothing) {
    // Index 0 holds day 1, the day a fresh game reaches with its first win.
    calendar.calendar[0] = PromoType::WeekIsOver;
    scripted->Ready(PLACE::WeekIsOverReward, End::Cancel);
    WinLevel(3);
    ClaimAndFly();
    ASSERT_EQ(View()->InnerState(), LevelCompleteState::WeekIsOver);
    // Three times the base, 3 x 50, is displayed before the player decides.
    EXPECT_EQ(View()->coinsRewardAmountText->text(), "+150");
    // ClaimAndFly has already paid the base of 50. Clearing the list leaves only what the
    // promotion itself adds, which must be nothing after the cancel.
    wallet.additions.clear();
    Press(Rewarded());
    StepSeconds(1.0);
    EXPECT_EQ(scripted->Shows(PLACE::WeekIsOverReward), 1);
    EXPECT_TRUE(CoinAdditions().empty());
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(LevelCompleteUITest, APromotionRewardWithNothingReadyActsAsWatched) {
    calendar.calendar[0] = PromoType::WeekIsOver;
    WinLevel(3);
    ClaimAndFly();
    wallet.additions.clear();
    // No advertisement can be shown, yet the full 3 x 50 = 150 is paid. Doubling differs here:
    // with nothing ready its press does nothing.
    Press(Rewarded());
    StepSeconds(3.0);
    EXPECT_EQ(Coins("LevelCompletedRewarded"), 150);
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(LevelCompleteUITest, AnUnlockTakenClaimsTheOfferedElementAndOpensTheRoomBeforeTheNextLevel) {
    calendar.calendar[0] = PromoType::MetaGameElementUnlock;
    meta.Add("lamp", 40);
    meta.Add("sofa", 300);
    WinLevel(3);
    ClaimAndFly();
    ASSERT_EQ(View()->InnerState(), LevelCompleteState::UnlockMetageGameProduct);
    Press(Rewarded());  // nothing ready: taken as watched
    // The lamp at 40 is cheaper than the sofa at 300, so it is the offered element. The single
    // entry in the log rules out a second claim when the room opens.
    EXPECT_EQ(meta.Claims("lamp"), 1);
    EXPECT_EQ(meta.claims.size(), 1u);
    EXPECT_TRUE(Controller()->IsMetaRoomOpen());
    // These frames give a next level that did not wait for the room the chance to show itself
    // before the room is closed.
    StepFrames(3);
    EXPECT_EQ(nextLevels, 0);
    Room()->CloseMetaGame();
    StepFrames(3);
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(LevelCompleteUITest, AnUnlockWithNothingLeftToBuySkipsAtOnce) {
    calendar.calendar[0] = PromoType::MetaGameElementUnlock;
    // Owned from the start, so there is no element to offer. The screen still enters the unlock
    // state but moves on without a press, and the room stays closed.
    meta.Add("lamp", 40, true);
    WinLevel(3);
    ClaimAndFly();
    EXPECT_EQ(View()->InnerState(), LevelCompleteState::UnlockMetageGameProduct);
    EXPECT_EQ(nextLevels, 1);
    EXPECT_FALSE(Controller()->IsMetaRoomOpen());
}

TEST_F(LevelCompleteUITest, TheGiftBoxRewardMovesOnWhenItsOkIsPressed) {
    calendar.calendar[0] = PromoType::MetaGameElementUnlockGiftBox;
    meta.Add("lamp", 40);
    WinLevel(3);
    ClaimAndFly();
    ASSERT_EQ(View()->InnerState(), LevelCompleteState::UnlockMetageGameProductGiftBox);
    auto* panel = View()->_unlockElementFrimGiftReward.Get();
    // The panel and its box are asserted before use, because the OK button at the end is reached
    // through both.
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->_giftBox.Get(), nullptr);
    Press(Rewarded());  // nothing ready: taken as watched
    EXPECT_EQ(meta.Claims("lamp"), 1);
    EXPECT_FALSE(Skip()->gameObject()->activeSelf());
    // Longer than the two-second reveal, so a timer that had survived the press would have brought
    // the skip button back by now.
    StepSeconds(2.5);
    EXPECT_FALSE(Skip()->gameObject()->activeSelf()) << "the reveal was cancelled with the gift";
    EXPECT_EQ(nextLevels, 0);
    auto* ok = panel->_giftBox->_okButton.Get();
    ASSERT_TRUE(ok->gameObject()->activeInHierarchy()) << "the box opened and shows its OK";
    Press(ok);
    StepFrames(3);
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(LevelCompleteUITest, TheGiftBoxRewardMovesOnAtOnceWithoutAGiftBox) {
    calendar.calendar[0] = PromoType::MetaGameElementUnlockGiftBox;
    meta.Add("lamp", 40);
    WinLevel(3);
    ClaimAndFly();
    auto* panel = View()->_unlockElementFrimGiftReward.Get();
    ASSERT_NE(panel->_giftBox.Get(), nullptr);
    // Destroyed at once, so the press already finds no box. Without a box there is no OK to press,
    // and the next level has to come from the reward press itself.
    Engine::DestroyImmediate(panel->_giftBox->gameObject());
    Press(Rewarded());
    StepFrames(3);
    EXPECT_EQ(meta.Claims("lamp"), 1);
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(LevelCompleteUITest, ABaseRewardOfOneStillReachesTheNextLevel) {
    // One coin is too little for an icon, so no landing is reported. A screen that waited for a
    // landing before moving on would stay here for good.
    calendar.coinsReward = 1;
    WinLevel(3);
    ClaimAndFly();
    EXPECT_EQ(Coins("LevelCompletedRewarded"), 1);
    EXPECT_EQ(landed, 0);
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(LevelCompleteUITest, AFlightThatCannotStartStillReachesTheNextLevelWhenTheRunningOneEnds) {
    WinLevel(3);
    ASSERT_TRUE(StepUntil([this] { return Skip()->gameObject()->activeSelf(); }, 200));
    // Occupies the fly effect so that the claim's own flight cannot start. The screen then has to
    // take the end of this flight as its signal, or it would wait for one that never began.
    Fly()->StartFly(10, false);  // another flight under way
    Press(Skip());
    EXPECT_EQ(nextLevels, 0);
    StepSeconds(3.0);
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(LevelCompleteUITest, RouletteResultsGrantTheirRewardOnce) {
    struct Case {
        const char* name;
        std::string id;
        int amount;
        int coins;     // "LevelCompletedRoulette"
        int rewarded;  // "LevelCompletedRewarded"
        int icons;
        bool metaRoom;
    };
    // A won level pays at least its base reward, also when the roulette gives nothing.
    const Case cases[] = {
        {"coins 30 on a base of 50", "", 30, 80, 0, 15, false},
        {"a gift", "lamp", 0, 50, 0, 0, true},
        {"the advertisement did not complete, or a card worth 0", "", 0, 0, 50, 25, false},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            FreshGame();
            BindServices();
        }
        first = false;
        wallet.additions.clear();
        landed = 0;
        meta.products.clear();
        meta.claims.clear();
        meta.Add("lamp", 40);
        calendar.calendar[0] = PromoType::WeekIsOver;  // no promotion follows the roulette
        // Must come before the win: the roulette is offered only if an advertisement is ready when
        // the screen opens.
        scripted->Ready(PLACE::LevelComplete);
        WinLevel(3);
        ASSERT_TRUE(View()->IsRouletteShown());
        EXPECT_FALSE(Rewarded()->gameObject()->activeSelf());
        // Handing the result to the view directly fixes the outcome that a spin would leave open.
        // A card of 30 pays 30 + 50 = 80, but only the card's share flies, as 15 icons. A gift
        // pays the base of 50 without a flight. No gift and an amount of 0 fall back to the plain
        // reward, booked under the other item id with its 25 icons.
        View()->OnRouletteStops(c.id, c.amount);
        StepSeconds(3.0);
        EXPECT_EQ(Coins("LevelCompletedRoulette"), c.coins);
        EXPECT_EQ(Coins("LevelCompletedRewarded"), c.rewarded);
        EXPECT_EQ(landed, c.icons);
        EXPECT_EQ(meta.Claims("lamp"), c.id.empty() ? 0 : 1);
        EXPECT_EQ(Controller()->IsMetaRoomOpen(), c.metaRoom);
        EXPECT_NE(View()->InnerState(), LevelCompleteState::WeekIsOver);
        // The gift has opened the room, so this row reaches the next level only after the room is
        // closed. The other rows are already there.
        if (c.metaRoom) {
            EXPECT_EQ(nextLevels, 0);
            Room()->CloseMetaGame();
            StepFrames(3);
        }
        EXPECT_EQ(nextLevels, 1);
    }
}

TEST_F(LevelCompleteUITest, TheRouletteStandsOnlyPastLevelTwoWithGameDataAndAnAdvertisement) {
    struct Case {
        const char* name;
        int level;
        bool ready;
        bool useRoulette;
        bool shown;
    };
    // The first row meets the three conditions. The others each take one away: the level, the
    // advertisement or the switch.
    const Case cases[] = {
        {"level 3, ready", 3, true, true, true},
        {"level 2, ready", 2, true, true, false},
        {"level 3, nothing ready", 3, false, true, false},
        {"level 3, switched off", 3, true, false, false},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            FreshGame();
            BindServices();
        }
        first = false;
        calendar.useRoulette = c.useRoulette;
        if (c.ready) scripted->Ready(PLACE::LevelComplete);
        WinLevel(c.level);
        EXPECT_EQ(View()->IsRouletteShown(), c.shown);
        EXPECT_EQ(View()->StopButton->activeSelf(), c.shown);
        // The doubling button takes the roulette's place only when an advertisement is ready, so
        // the second and fourth rows show it and the third shows neither.
        EXPECT_EQ(Rewarded()->gameObject()->activeSelf(), !c.shown && c.ready);
        EXPECT_EQ(View()->CanShowMetaGameButton(), !c.shown);
    }
}

TEST_F(LevelCompleteUITest, AnOpenableChestRoomComesFirstAndItsCloseRunsTheNormalEntry) {
    chest.canOpen = true;
    // Ready on a level past the second, so the roulette missing after the room closes cannot be
    // put down to a lack of advertisements.
    scripted->Ready(PLACE::LevelComplete);
    WinLevel(3);
    LevelCompleteUI* view = View();
    EXPECT_EQ(view->InnerState(), LevelCompleteState::ChestRoom);
    EXPECT_TRUE(view->IsChestRoomOpened());
    EXPECT_FALSE(view->CanShowMetaGameButton());
    auto* room = view->InnerContent()->GetComponentInChildren<FakeChestRoomScreen>(true);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->host, Controller());
    EXPECT_NE(room->panel, nullptr);
    EXPECT_EQ(Manager()->CurrentDay(), 1) << "the day moves with the level, not after the room";
    EXPECT_FALSE(Rewarded()->gameObject()->activeSelf());

    // The fake keeps its flag until told otherwise, so it is lowered by hand before the room
    // reports that it closed.
    chest.canOpen = false;
    room->closed.Invoke();
    EXPECT_EQ(view->InnerState(), LevelCompleteState::Default);
    EXPECT_EQ(Manager()->CurrentDay(), 1);
    EXPECT_FALSE(view->IsRouletteShown()) << "not after the chest room on the same screen";
    // A second close event on the same screen must not count as a second entry.
    room->closed.Invoke();
    EXPECT_EQ(Manager()->CurrentDay(), 1) << "the day advances once";
    ClaimAndFly();
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(LevelCompleteUITest, AChestRoomTemplateWithoutItsScreenLeavesTheNormalEntry) {
    // Replaces the template that BindServices registered under this name with an empty builder, so
    // the created object lacks the screen component the view looks for.
    Tavrick::UI::RegisterUiPrefab(Tavrick::Game::Levels::kChestRoomScreenTemplate, [](Engine::GameObject&) {});
    chest.canOpen = true;
    WinLevel(3);
    EXPECT_TRUE(logs.HasSubstring(Engine::LogType::Error,
                                  "LevelCompleteUI: the chest-room template holds no chest-room screen"));
    EXPECT_EQ(View()->InnerState(), LevelCompleteState::Default);
    EXPECT_EQ(Manager()->CurrentDay(), 1);
    // One frame passes before the search, so that a destroy put off to the end of the frame has
    // taken effect.
    StepFrames(1);
    EXPECT_EQ(View()->InnerContent()->transform()->Find("Screen(Clone)"), nullptr);
    ClaimAndFly();
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(LevelCompleteUITest, SkippingAPromotionOnDisplayedLevelTwoOpensTheMetaRoomFirst) {
    calendar.calendar[0] = PromoType::BonusLevel;
    WinLevel(2);
    ClaimAndFly();
    ASSERT_EQ(View()->InnerState(), LevelCompleteState::BonusLevel);
    ASSERT_TRUE(StepUntil([this] { return Skip()->gameObject()->activeSelf(); }, 200));
    // No advertisement is ready, so the skip acts at once. On this level it leads into the meta
    // room, and the next level starts only when the room closes.
    Press(Skip());
    StepFrames(5);
    EXPECT_TRUE(Controller()->IsMetaRoomOpen());
    EXPECT_EQ(nextLevels, 0);
    Room()->CloseMetaGame();
    StepFrames(3);
    EXPECT_EQ(nextLevels, 1);
    EXPECT_EQ(State(), MainUIState::InGame);
}

// One grant per step: a second press, or a press while another grant's advertisement runs,
// pays nothing more, and a button's grant halts the roulette.
TEST_F(LevelCompleteUITest, ClaimPressedTwiceDuringItsAdvertisementPaysOnce) {
    calendar.useRoulette = false;
    // Thirty frames keep the advertisement open long enough for the second press to fall inside
    // it.
    scripted->Ready(PLACE::LevelComplete, End::Complete, 30);
    WinLevel(3);
    ASSERT_TRUE(StepUntil([this] { return Skip()->gameObject()->activeSelf(); }, 200));
    Press(Skip());
    // With nothing ready a claim normally pays at once, so from here a second press would add
    // another 50 if the first had not already taken the step.
    scripted->NotReady(PLACE::LevelComplete);  // the open one is no longer ready
    Press(Skip());
    View()->OnPromoLevelRewardClicked(PLACE::WeekIsOverReward);  // nor any other grant
    StepSeconds(3.0);
    EXPECT_EQ(scripted->Shows(PLACE::LevelComplete), 1);
    EXPECT_EQ(Coins("LevelCompletedRewarded"), 50);
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(LevelCompleteUITest, WeekOverGetItWithNothingReadyPaysOnce) {
    calendar.calendar[0] = PromoType::WeekIsOver;
    WinLevel(3);
    ClaimAndFly();
    ASSERT_EQ(View()->InnerState(), LevelCompleteState::WeekIsOver);
    EXPECT_TRUE(Rewarded()->Enabled()) << "the promotion is a step of its own";
    wallet.additions.clear();
    Press(Rewarded());
    EXPECT_FALSE(Rewarded()->Enabled());
    // The first press paid without an advertisement, so this press and the direct call after it
    // come when the grant is already made. One more payment would raise the sum from 150 to 300.
    Press(Rewarded());
    View()->OnPromoLevelRewardClicked(PLACE::WeekIsOverReward);
    StepSeconds(3.0);
    EXPECT_EQ(Coins("LevelCompletedRewarded"), 150);
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(LevelCompleteUITest, ClaimDuringTheRoulettesAdvertisementPaysNothing) {
    // A long show leaves time to press the claim button while the roulette's own advertisement is
    // still open.
    scripted->Ready(PLACE::LevelComplete, End::Complete, 120);
    WinLevel(3);
    ASSERT_TRUE(View()->IsRouletteShown());
    View()->Roulette->StopScrolling();
    // The advertisement is shown some time after the stop is asked for, hence the generous limit
    // of 3600 frames.
    ASSERT_TRUE(StepUntil([this] { return scripted->Shows(PLACE::LevelComplete) == 1; }, 60 * 60));
    scripted->NotReady(PLACE::LevelComplete);
    ASSERT_TRUE(Skip()->gameObject()->activeSelf());
    EXPECT_FALSE(Skip()->Enabled());
    View()->_skipButton->SetEnabled(true);  // even a press that gets through
    Press(Skip());
    StepSeconds(5.0);
    EXPECT_EQ(Coins("LevelCompletedRewarded"), 0);
    // The card is not fixed in this test, so only the lower bound is checked: a coin card pays its
    // own amount on top of the base of 50.
    EXPECT_GT(Coins("LevelCompletedRoulette"), 50);
    EXPECT_EQ(nextLevels, 1);
}

TEST_F(LevelCompleteUITest, ClaimWhileTheRouletteScrollsHaltsItAndPaysTheBaseOnce) {
    scripted->Ready(PLACE::LevelComplete, End::Complete, 5);
    WinLevel(3);
    ASSERT_TRUE(View()->IsRouletteShown());
    ASSERT_TRUE(StepUntil([this] { return Skip()->gameObject()->activeSelf(); }, 200));
    Press(Skip());
    EXPECT_FALSE(View()->Roulette->isScrolling);
    View()->Roulette->StopScrolling();  // the stop button is gone; a late stop does nothing
    // A minute gives a roulette that was not really halted time to stop, show its advertisement
    // and pay. The single show and the zero below rule that out.
    StepSeconds(60.0);
    EXPECT_EQ(scripted->Shows(PLACE::LevelComplete), 1) << "the claim's own advertisement only";
    EXPECT_EQ(Coins("LevelCompletedRewarded"), 50);
    EXPECT_EQ(Coins("LevelCompletedRoulette"), 0);
    EXPECT_EQ(nextLevels, 1);
}

// A card from outside data plus the base reward is computed in 64 bits and paid saturated
// instead of wrapping round.
TEST_F(LevelCompleteUITest, AHugeRouletteCardSaturatesInsteadOfOverflowing) {
    calendar.useRoulette = false;
    WinLevel(3);
    // 2147483647 + 50 = 2147483697 does not fit in an int, so the payment is held at 2147483647.
    View()->OnRouletteStops("", std::numeric_limits<int>::max());
    StepSeconds(3.0);
    EXPECT_EQ(Coins("LevelCompletedRoulette"), std::numeric_limits<int>::max());
    EXPECT_EQ(nextLevels, 1);
}

}  // namespace

TEST_F(LevelCompleteUITest, TheBaseRewardIsPendingFromTheScreensOpeningUntilItIsPaid) {
    WinLevel(3);
    // Stored as the screen opened, with the next level, the day and the completed-level count.
    const std::string pending = (*saves->disk)["PendingProgress"];
    // The entry names the level won and the coins still owed, so the reward can be restored from
    // the save alone.
    EXPECT_EQ(pending, R"({"entries":[{"kind":"level_reward","level":3,"coins":50}]})");
    EXPECT_EQ(Manager()->CurrentLastLevel(), 4);
    EXPECT_EQ(Manager()->CurrentDay(), 1);
    EXPECT_EQ(wallet.balances[Tavrick::CURRENCY::Level], 1);
    EXPECT_EQ(Coins("LevelCompletedRewarded"), 0);

    ClaimAndFly();
    EXPECT_EQ(Coins("LevelCompletedRewarded"), 50);
    // Writes the save now, so that the text compared next is the state after the payment.
    saves->Save(false);
    EXPECT_EQ((*saves->disk)["PendingProgress"], R"({"entries":[]})") << "paid: removed with the grant";
}

TEST_F(LevelCompleteUITest, AStopOnTheScreenShowsItAgainAtTheNextStartAndItPaysOnce) {
    WinLevel(3);
    EXPECT_EQ(Coins("LevelCompletedRewarded"), 0);
    auto restart = [this] {
        RestartApplication();
        Tavrick::MonoHelper::Initialize();
        // The same services again (the ad wrapper keeps the ads service it was given).
        auto ads = std::move(scripted);
        // This call replaces scripted with a new object and binds that one. The old object was
        // moved aside first and is put back and bound again afterwards, otherwise the wrapper
        // would be left with a destroyed service.
        BindServices();
        scripted = std::move(ads);
        Tavrick::ServiceLocator::Bind<Tavrick::Ads::IAdsManager>(scripted.get());
        Engine::SceneManager::LoadScene(1);
        StepFrames(3);
        // The level manager is a new one after the restart, so the count begins at zero and the
        // subscription is made again.
        nextLevels = 0;
        nextSubscription = Manager()->OnNextLevel.Subscribe([this] { ++nextLevels; });
    };
    // The application ends on the screen; the next start shows level 3's screen again, counted
    // once: the next level, the day and the completed-level count stay as the first screen left them.
    ASSERT_EQ((*saves->disk)["PendingProgress"], R"({"entries":[{"kind":"level_reward","level":3,"coins":50}]})");
    restart();
    ASSERT_EQ(Manager()->UnfinishedScreenLevel(), 3);
    ASSERT_EQ(State(), MainUIState::LevelComplete);
    // The screen is for level 3 although the stored next level is already 4. Repeating the screen
    // must not repeat the step that moved the level on.
    EXPECT_EQ(Controller()->GetLvl(), 3);
    EXPECT_EQ(Manager()->CurrentLastLevel(), 4);
    EXPECT_EQ(Manager()->CurrentDay(), 1);
    EXPECT_EQ(wallet.balances[Tavrick::CURRENCY::Level], 1);
    ClaimAndFly();
    // The wallet is a fixture member and outlives the restart, so this sum spans both runs: 50
    // means the first run paid nothing and the second paid once.
    EXPECT_EQ(Coins("LevelCompletedRewarded"), 50);
    EXPECT_EQ(nextLevels, 1);
    EXPECT_EQ((*saves->disk)["PendingProgress"], R"({"entries":[]})");

    // Paid: the start after that plays level 4.
    restart();
    EXPECT_EQ(State(), MainUIState::InGame);
    EXPECT_EQ(Manager()->CurrentLastLevel(), 4);
    // Still the same 50 after another start: with the pending entry gone, neither the screen nor
    // its reward comes back.
    EXPECT_EQ(Coins("LevelCompletedRewarded"), 50);
}
