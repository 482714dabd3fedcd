/*
 * Picks a mover's next way point from this point's neighbour list, given the point it came from.
 * The ordered choices step through the list and turn back at its ends, while the random one skips
 * the origin and empty links.
 */
#include "game/levels/city/BaseMovePoint.h"

#include "engine/core/Random.h"

namespace Tavrick::Mover {

int BaseMovePoint::IndexOf(const BaseMovePoint* point) const {
    if (!point) return -1;
    for (size_t i = 0; i < MoveNeiborgs.size(); ++i)
        if (MoveNeiborgs[i].Get() == point) return static_cast<int>(i);
    return -1;
}

// With neighbours A, B, C: from A gives B, from C gives B, and from a stranger gives C.
BaseMovePoint* BaseMovePoint::GetNextPoint(const BaseMovePoint* from) const {
    const int n = static_cast<int>(MoveNeiborgs.size());
    if (n == 0) return nullptr;
    const int i = IndexOf(from);
    if (i >= 0 && n > 1) {
        if (i + 1 < n) return MoveNeiborgs[i + 1].Get();
        if (i >= 1) return MoveNeiborgs[i - 1].Get();
    }
    return MoveNeiborgs[n - 1].Get();
}

BaseMovePoint* BaseMovePoint::GetPrevPoint(const BaseMovePoint* from) const {
    const int n = static_cast<int>(MoveNeiborgs.size());
    if (n == 0) return nullptr;
    const int i = IndexOf(from);
    if (i >= 0 && n > 1) {
        if (i >= 1) return MoveNeiborgs[i - 1].Get();
        if (i + 1 < n) return MoveNeiborgs[i + 1].Get();
    }
    return MoveNeiborgs[0].Get();
}

BaseMovePoint* BaseMovePoint::GetRandomNextPoint(const BaseMovePoint* from) const {
    // Two passes over the list instead of a candidate list: movers plan every frame.
    int candidates = 0;
    for (const auto& p : MoveNeiborgs)
        if (p && p.Get() != from) ++candidates;
    if (candidates == 0) return nullptr;
    int pick = Engine::Random::Range(0, candidates);
    // This pass must skip the same links as the count above, or the pick could run past the last
    // candidate and return none.
    for (const auto& p : MoveNeiborgs) {
        if (!p || p.Get() == from) continue;
        if (pick-- == 0) return p.Get();
    }
    return nullptr;
}

}  // namespace Tavrick::Mover
