#pragma once

namespace Tavrick::Game::Levels {

/// The sublevel that sublevel number `number` plays among `count`: the number taken round the
/// count (a true modulo, so a negative number or one near the int limits lands inside too);
/// 0 without sublevels. Every level kind wraps its number through this one function.
constexpr int WrapSublevelNumber(int number, int count) {
    if (count <= 0) return 0;
    const int r = number % count;
    return r < 0 ? r + count : r;
}

}  // namespace Tavrick::Game::Levels
