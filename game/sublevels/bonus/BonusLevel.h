#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tavrick::Sublevels {

class CoinsToCollect;

/// One bonus road: where the truck starts, the point it has to pass, and the coins below it.
class BonusLevel : public Engine::Behaviour {
public:
    /// Raised with the coins of each collected coin.
    Engine::Event<int> OnCollectCoinAction;
    Engine::Ref<Engine::Transform> StartPoint;
    Engine::Ref<Engine::Transform> FinishPoint;

    /// Shows every coin below the road (hidden ones too) and listens to each; a coin is listened
    /// to at most once, however many runs the road has had.
    void StartLevel();
    void OnCollectCoin(CoinsToCollect& coin);

    /// The coins below the road, as the last `StartLevel` found them.
    int CoinsCount() const { return static_cast<int>(_coins.size()); }

private:
    struct Listened {
        Engine::Ref<CoinsToCollect> coin;
        Engine::Subscription collected;
    };
    std::vector<Listened> _coins;
};

}  // namespace Tavrick::Sublevels
