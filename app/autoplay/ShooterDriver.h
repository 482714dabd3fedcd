#pragma once

#include <memory>

namespace Tavrick::Autoplay {

class Driver;

/// What the player answers the revive popup with after running out of bombs on purpose.
enum class ReviveChoice {
    Advertisement,  // watches the advertisement: five bombs, the fires put out stay out
    Decline,        // "NO THANKS": five bombs, every bin burning again
    Countdown,      // lets the countdown run out: as a decline
};

/// The answer on the K-th level that `--lose-every K` chooses: the first such level watches the
/// advertisement, the second declines, the third lets the countdown end, and round again.
ReviveChoice ReviveChoiceFor(int level, int loseEvery);

/// Plays the water-bomb yard by what is on screen: presses, then drags until the end of the
/// shown arc lies on a burning bin (just past its foot, so the bomb drops through the fire) and
/// lets go; a press whose drag moves no arc only arms the launcher, and is let go. With
/// `loseEvery` K above 0, the first attempt of every K-th level throws wide until the bombs are
/// out and answers the revive popup as `ReviveChoiceFor` says, then plays on to the win.
std::unique_ptr<Driver> MakeShooterDriver(int loseEvery);

}  // namespace Tavrick::Autoplay
