/*
 * Seeds each new generator with one `Engine::Random` draw, cast from int to `uint32_t`.
 */
#include "economy/items/LootRandom.h"

#include <limits>

#include "engine/core/Random.h"

namespace Tavrick::Items {

LootRandom::LootRandom()
    : _generator(static_cast<uint32_t>(Engine::Random::Range(0, std::numeric_limits<int>::max()))) {}

}  // namespace Tavrick::Items
