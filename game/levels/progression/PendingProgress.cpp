/*
 * Keeps the list of unconfirmed coin changes inside a shared save record, looked up by kind with a
 * linear search. Hold adds or overwrites, Take removes on confirmation, and Settle works off what
 * is left against the wallet. No method here requests a save, so the caller must do that after a
 * change.
 */
#include "game/levels/progression/PendingProgress.h"

#include <algorithm>

#include "framework/config/Constants.h"
#include "framework/contracts/ICurrencyManager.h"

namespace Tavrick::Game::Levels {

namespace {
constexpr const char* kRecoveredReward = "LevelCompleteRecovered";
constexpr const char* kUnfinishedRun = "bonus level unfinished";
}  // namespace

// Overwrites and does not add up: holding 50 and then 30 for one kind leaves 30. This keeps one
// entry per kind, which Find and Take rely on by stopping at the first match.
void PendingProgress::Hold(std::string_view kind, int level, int coins) {
    for (PendingProgressEntry& entry : _save->entries)
        if (entry.kind == kind) {
            entry.level = level;
            entry.coins = coins;
            return;
        }
    _save->entries.push_back({std::string(kind), level, coins});
}

// The pointer leads into the vector, so a later Hold, Take or Settle can invalidate it.
const PendingProgressEntry* PendingProgress::Find(std::string_view kind) const {
    for (const PendingProgressEntry& entry : _save->entries)
        if (entry.kind == kind) return &entry;
    return nullptr;
}

std::optional<PendingProgressEntry> PendingProgress::Take(std::string_view kind) {
    auto& entries = _save->entries;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const PendingProgressEntry& e) { return e.kind == kind; });
    if (it == entries.end()) return std::nullopt;
    // Moved out first, because erase destroys or overwrites the element.
    PendingProgressEntry entry = std::move(*it);
    entries.erase(it);
    return entry;
}

std::vector<std::string> PendingProgress::Settle(Currency::ICurrencyManager* wallet, bool levelReward) {
    std::vector<std::string> lines;
    // The list is detached before the loop, so putting an entry back below does not disturb the
    // iteration.
    std::vector<PendingProgressEntry> entries = std::move(_save->entries);
    _save->entries.clear();
    for (const PendingProgressEntry& entry : entries) {
        // A negative saved amount counts as 0 and moves no coins.
        const int coins = std::max(entry.coins, 0);
        if (entry.kind == LevelReward && !levelReward) {
            _save->entries.push_back(entry);
            continue;
        }
        if (entry.kind == LevelReward) {
            if (wallet && coins > 0)
                wallet->AddCurrency(CURRENCY::Coins, coins, REASON::ProgressRewards, kRecoveredReward,
                                    PLACE::LevelComplete);
            lines.push_back("level " + std::to_string(entry.level) + " reward +" + std::to_string(coins) + " paid");
        } else if (entry.kind == BonusRun) {
            // Takes no more than the balance: with 12 held and 5 in the wallet, 5 are removed.
            if (wallet && coins > 0)
                wallet->RemoveCurrency(CURRENCY::Coins, std::min(coins, wallet->GetCurrency(CURRENCY::Coins)),
                                       REASON::Project, kUnfinishedRun, PLACE::Project);
            lines.push_back("bonus road run on level " + std::to_string(entry.level) + ": " + std::to_string(coins) +
                            " coins taken back");
        } else {
            lines.push_back("unknown pending entry " + entry.kind + " dropped");
        }
    }
    return lines;
}

}  // namespace Tavrick::Game::Levels
