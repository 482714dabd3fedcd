#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrick::Mover {

/// One way point of the city's mover graph. The links are authored and need not be mutual.
class BaseMovePoint : public Engine::Behaviour {
public:
    /// The points a mover may go to from here.
    std::vector<Engine::Ref<BaseMovePoint>> MoveNeiborgs;

    /// The neighbour after `from` in the list (or before it at the list's end); the last
    /// neighbour when `from` is none, not a neighbour or the only one.
    BaseMovePoint* GetNextPoint(const BaseMovePoint* from) const;
    /// The neighbour before `from` (or after it at the list's start); the first neighbour when
    /// `from` is none, not a neighbour or the only one.
    BaseMovePoint* GetPrevPoint(const BaseMovePoint* from) const;
    /// A uniformly random neighbour other than `from`; none when there is no such neighbour.
    /// Links to destroyed points do not count.
    BaseMovePoint* GetRandomNextPoint(const BaseMovePoint* from) const;

private:
    int IndexOf(const BaseMovePoint* point) const;
};

}  // namespace Tavrick::Mover
