/*
 * Checks the level counter, which keeps the shown number as a sum of two parts: lastLevelId, the
 * position in the pass, and levelAdd, the levels gained by repeating. Tables put a counter into a
 * given state, move it with SetNextLevel, SetLevel or JumpToLevel, then compare both parts, their
 * sum and the events raised. The total and the repeat level are set before each move because they
 * decide where a move past the last level lands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/levels/progression/LevelSaveInfo.h"

namespace {

using Tavrick::Services::LevelSaveInfo;

struct CounterCase {
    const char* name;
    int total, repeatFrom, lastLevelId, levelAdd;
    bool next;  // SetNextLevel, else SetLevel(setTo)
    int setTo;
    int wantLast, wantAdd, wantShown, wantRepeats;
};

TEST(LevelSaveInfo, CounterTable) {
    // Passing the last level returns to repeatFrom and adds total - repeatFrom + 1 to levelAdd, so
    // the shown number still grows by one: from 6 of 6 with repeat from 3, the position becomes 3
    // and levelAdd 4, shown as 7. SetLevel(12) with repeat from 1 lands where one step past the
    // end would, so it shows 7, not 12.
    const CounterCase cases[] = {
        {"next inside the pass", 6, 1, 3, 0, true, 0, 4, 0, 4, 0},
        {"past the last, repeat from 1", 6, 1, 6, 0, true, 0, 1, 6, 7, 1},
        {"past the last, repeat from 3", 6, 3, 6, 0, true, 0, 3, 4, 7, 1},
        {"second pass, repeat from 3", 6, 3, 6, 4, true, 0, 3, 8, 11, 1},
        {"jump to 12 of 6", 6, 1, 1, 0, false, 12, 1, 6, 7, 1},
        {"jump inside the pass", 6, 1, 1, 0, false, 4, 4, 0, 4, 0},
        {"jump below 1 reads as 1", 6, 1, 3, 2, false, -4, 1, 2, 3, 0},
    };
    for (const CounterCase& c : cases) {
        LevelSaveInfo info;
        info.SetTotalLevels(c.total);
        info.SetRepeatFromLevel(c.repeatFrom);
        info.lastLevelId = c.lastLevelId;
        info.levelAdd = c.levelAdd;
        int repeats = 0, changes = 0;
        auto r = info.OnLevelRepeatChanged.Subscribe([&] { ++repeats; });
        auto ch = info.OnLevelChanged.Subscribe([&] {
            ++changes;
            // Runs inside the event, so a repeat raised after the change would still be missing
            // from the count here.
            EXPECT_EQ(repeats, c.wantRepeats) << c.name << ": the change is raised last";
        });
        if (c.next) info.SetNextLevel();
        else info.SetLevel(c.setTo);
        EXPECT_EQ(info.lastLevelId, c.wantLast) << c.name;
        EXPECT_EQ(info.levelAdd, c.wantAdd) << c.name;
        EXPECT_EQ(info.CurrentLastLevel(), c.wantShown) << c.name;
        EXPECT_EQ(info.GetLastLevelNumber(), std::to_string(c.wantShown)) << c.name;
        EXPECT_EQ(info.GetNextLevelNumber(), std::to_string(c.wantShown + 1)) << c.name;
        EXPECT_EQ(repeats, c.wantRepeats) << c.name;
        EXPECT_EQ(changes, 1) << c.name;
    }
}

// A jump shows the number asked and stands where playing up to it would have left the pass.
TEST(LevelSaveInfo, AJumpShowsTheNumberAskedAndItsPositionFollowsTheRepeatRule) {
    struct Case {
        int total, repeatFrom, lastLevelId, levelAdd, to;
        int wantLast, wantAdd, wantRepeats;
    };
    // With repeat from 3 the repeated pass holds 4 levels, 3 to 6. Level 12 is 5 steps after level
    // 7, and 5 mod 4 is 1, so the position is 3 + 1 = 4 and levelAdd is 12 - 4 = 8. A levelAdd
    // held before the jump is replaced, not added to.
    const Case cases[] = {
        {6, 1, 1, 0, 12, 6, 6, 1},  {6, 1, 1, 0, 7, 1, 6, 1},   {6, 3, 1, 0, 12, 4, 8, 1},
        {6, 3, 2, 0, 9, 5, 4, 1},   {6, 1, 3, 9, 4, 4, 0, 0},   {6, 1, 3, 2, -4, 1, 0, 0},
        {6, 1, 1, 0, LevelSaveInfo::kMaxCounter + 5, 4, LevelSaveInfo::kMaxCounter - 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.to) + " of " + std::to_string(c.total) + " from " + std::to_string(c.repeatFrom));
        LevelSaveInfo info;
        info.SetTotalLevels(c.total);
        info.SetRepeatFromLevel(c.repeatFrom);
        info.lastLevelId = c.lastLevelId;
        info.levelAdd = c.levelAdd;
        int repeats = 0;
        auto r = info.OnLevelRepeatChanged.Subscribe([&] { ++repeats; });
        info.JumpToLevel(c.to);
        EXPECT_EQ(info.lastLevelId, c.wantLast);
        EXPECT_EQ(info.levelAdd, c.wantAdd);
        EXPECT_EQ(info.CurrentLastLevel(), std::clamp(c.to, 1, LevelSaveInfo::kMaxCounter));
        EXPECT_EQ(repeats, c.wantRepeats);
        // The levels after it count on from there as if it had been reached by playing.
        LevelSaveInfo played;
        played.SetTotalLevels(c.total);
        played.SetRepeatFromLevel(c.repeatFrom);
        // Leaves out the rows that are clamped, -4 and the one above kMaxCounter, which cannot be
        // reached by a short run of wins.
        if (c.to > 0 && c.to < 100) {
            for (int n = 1; n < c.to; ++n) played.SetNextLevel();
            EXPECT_EQ(played.lastLevelId, info.lastLevelId);
        }
    }
}

TEST(LevelSaveInfo, ClampPutsStoredValuesInRangeSoTheShownNumberFits) {
    LevelSaveInfo info;
    info.lastLevelId = -7;
    info.levelAdd = 2'100'000'000;
    EXPECT_TRUE(info.Clamp());
    EXPECT_EQ(info.lastLevelId, 1);
    EXPECT_EQ(info.levelAdd, LevelSaveInfo::kMaxCounter);
    // Adding one to the largest clamped sum must not overflow int, since the next level's number
    // is formed that way.
    EXPECT_GT(info.CurrentLastLevel() + 1, 0);
    // Clamp reports whether it changed something, so a second call on values already in range
    // returns false.
    EXPECT_FALSE(info.Clamp());
}

}  // namespace
