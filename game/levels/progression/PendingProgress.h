#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Record.h"

namespace Tavrick::Currency {
class ICurrencyManager;
}

namespace Tavrick::Game::Levels {

/// One change of progress that waits for its confirmation: `kind` "level_reward" (the base
/// reward of the level-complete screen of `level`, `coins` to pay) or "bonus_run" (the coins
/// `coins` a bonus-road run on `level` has put into the wallet before its finish).
struct PendingProgressEntry {
    std::string kind;
    int level = 0;
    int coins = 0;
    TAVRICK_RECORD(kind, level, coins)
};

/// The save member "PendingProgress".
struct PendingProgressSave {
    std::vector<PendingProgressEntry> entries;
    TAVRICK_RECORD(entries)
};

/// Progress the player saw happen whose confirmation may never come, held in the save document
/// until it does, as the store's pending file holds a purchase until it is granted: an entry is
/// written in the same document write as the change it waits on, removed in the same write as
/// its confirmation, and settled at the next start when the run stopped in between (a level
/// reward is paid, an unfinished bonus run's coins are taken back). One entry per kind.
class PendingProgress {
public:
    static constexpr std::string_view SaveKey = "PendingProgress";
    static constexpr std::string_view LevelReward = "level_reward";
    static constexpr std::string_view BonusRun = "bonus_run";

    PendingProgressSave& Record() { return *_save; }
    const std::shared_ptr<PendingProgressSave>& Shared() const { return _save; }

    /// Holds `coins` of `kind` for `level` (replacing an entry of the kind).
    void Hold(std::string_view kind, int level, int coins);
    /// The entry of `kind`, or none.
    const PendingProgressEntry* Find(std::string_view kind) const;
    /// Removes and returns the entry of `kind` (confirmed).
    std::optional<PendingProgressEntry> Take(std::string_view kind);
    /// Settles what a stopped run left (into `wallet`), clearing the entries settled; one line per
    /// entry ("level 3 reward +50 paid", "bonus road run on level 5: 12 coins taken back"). With
    /// `levelReward` false a level reward is left for its screen, which the next start shows again.
    std::vector<std::string> Settle(Currency::ICurrencyManager* wallet, bool levelReward = true);

private:
    std::shared_ptr<PendingProgressSave> _save = std::make_shared<PendingProgressSave>();
};

}  // namespace Tavrick::Game::Levels
