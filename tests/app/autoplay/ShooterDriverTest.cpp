#include <gtest/gtest.h>

#include "app/autoplay/ShooterDriver.h"

namespace {

using Tavrick::Autoplay::ReviveChoice;
using Tavrick::Autoplay::ReviveChoiceFor;

// The answer to the revive popup goes round with the levels chosen to be lost on purpose.
TEST(ShooterDriverTest, TheReviveAnswerGoesRoundWithTheChosenLevels) {
    struct Case {
        int level, loseEvery;
        ReviveChoice choice;
    };
    for (const Case& c : {Case{1, 1, ReviveChoice::Advertisement}, Case{2, 1, ReviveChoice::Decline},
                          Case{3, 1, ReviveChoice::Countdown}, Case{4, 1, ReviveChoice::Advertisement},
                          Case{6, 6, ReviveChoice::Advertisement}, Case{6, 3, ReviveChoice::Decline},
                          Case{6, 2, ReviveChoice::Countdown}, Case{10, 2, ReviveChoice::Decline}})
        EXPECT_EQ(ReviveChoiceFor(c.level, c.loseEvery), c.choice) << c.level << " / " << c.loseEvery;
}

}  // namespace
