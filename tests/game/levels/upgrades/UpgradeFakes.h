/*
 * Gives upgrade tests a wallet and an advertisement source under their control. The wallet logs
 * each removal request before deciding on it, while the advertisements keep their callbacks until
 * the test calls Finish, so a test chooses when and how each one ends.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/contracts/ICurrencyManager.h"
#include "game/levels/upgrades/IUpgradeAds.h"
#include "tests/framework/ServiceFakes.h"

namespace UpgradesTest {

/// A coins-only wallet that records each removal asked of it.
class CoinWallet : public ServiceFakes::WalletStub {
public:
    struct Removal {
        int value;
        Tavrick::REASON reason;
        std::string itemId;
        Tavrick::PLACE place;
    };
    int coins = 0;
    std::vector<Removal> removals;
    bool refuse = false;  // the balance changed meanwhile

    // Both events are the same object and this class never raises it, so code under test learns of
    // a new balance only by asking.
    Engine::Event<OptionalCurrency, int, int>& BalanceIncreased() override { return moved_; }
    Engine::Event<OptionalCurrency, int, int>& BalanceDecreased() override { return moved_; }
    void AddCurrency(OptionalCurrency, int, Tavrick::REASON, const std::string&, Tavrick::PLACE) override {}
    // Other currencies answer -1, which cannot be mistaken for an empty balance.
    int GetCurrency(OptionalCurrency c) override { return c == Tavrick::CURRENCY::Coins ? coins : -1; }
    bool RemoveCurrency(OptionalCurrency c, int value, Tavrick::REASON reason, const std::string& itemId,
                        Tavrick::PLACE place) override {
        // Recorded before the checks, so refused requests appear too, and an empty list proves
        // that nothing was asked.
        removals.push_back({value, reason, itemId, place});
        if (refuse || c != Tavrick::CURRENCY::Coins || value < 0 || value > coins) return false;
        coins -= value;
        return true;
    }
    std::vector<OptionalCurrency> GetAllCurrencyType() override { return {Tavrick::CURRENCY::Coins}; }

private:
    Engine::Event<OptionalCurrency, int, int> moved_;
};

/// Rewarded advertisements whose readiness a test sets and whose end it delivers.
class ScriptedAds : public Tavrick::Game::Levels::IUpgradeAds {
public:
    bool ready = false;
    std::vector<std::function<void(bool)>> pending;
    bool IsAnyAdsReady() override { return ready; }
    void ShowAds(std::function<void(bool)> callback) override { pending.push_back(std::move(callback)); }
    void Finish(bool result) {
        // The list is emptied before any callback runs, so an advertisement requested from inside
        // a callback waits for the next Finish instead of changing the vector during the loop.
        auto callbacks = std::move(pending);
        pending.clear();
        for (auto& c : callbacks) c(result);
    }
};

}  // namespace UpgradesTest
