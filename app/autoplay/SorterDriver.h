#pragma once

#include <memory>

#include "app/autoplay/ScriptedPlayer.h"

namespace Tavrick::Autoplay {

/// Plays the sorter: looks at the shelf's cells and the colours of their pieces, and drags one
/// piece at a time into a row that is to hold only its colour, until every row is empty or of
/// one colour.
std::unique_ptr<Driver> MakeSorterDriver();

}  // namespace Tavrick::Autoplay
