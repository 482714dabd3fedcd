/*
 * Shows a road's coins for a new run and passes each collected coin's worth on through the road's
 * own event. Collecting a coin ends its subscription, so `StartLevel` has to run again before that
 * coin can pay a second time.
 */
#include "game/sublevels/bonus/BonusLevel.h"

#include "engine/core/GameObject.h"
#include "game/sublevels/bonus/CoinsToCollect.h"

namespace Tavrick::Sublevels {

void BonusLevel::StartLevel() {
    std::vector<CoinsToCollect*> coins = GetComponentsInChildren<CoinsToCollect>(true);
    // Coins are found again each run; one entry per coin keeps its single subscription.
    std::vector<Listened> kept;
    kept.reserve(coins.size());
    for (CoinsToCollect* coin : coins) {
        coin->gameObject()->SetActive(true);
        Listened entry{coin, {}};
        for (Listened& old : _coins)
            if (old.coin == coin) {
                entry.collected = std::move(old.collected);
                break;
            }
        // Inactive for a coin new to the road or collected in the last run; one left hanging
        // brings its old subscription along.
        if (!entry.collected.Active())
            entry.collected = coin->OnCollectAction.Subscribe([this](CoinsToCollect& c) { OnCollectCoin(c); });
        kept.push_back(std::move(entry));
    }
    _coins = std::move(kept);
}

void BonusLevel::OnCollectCoin(CoinsToCollect& coin) {
    for (Listened& entry : _coins)
        if (entry.coin == &coin) entry.collected.Reset();
    OnCollectCoinAction.Invoke(coin.Count);
}

}  // namespace Tavrick::Sublevels
