/*
 * Runs a shop visit as a state machine stepped by Act, one short step per call, so nothing here
 * blocks while the screen changes. Start leaves the main screen, the skins page is read and at
 * most one skin bought, the rewarded coins are tried, and Close goes back. Progress is judged by
 * reading buttons, cells and counters off the screen, not by assuming that a tap worked. The phase
 * and the time it began are shared by all steps and drive both the settling waits and the
 * timeouts. Known prices outlive a visit, and they decide whether a later one is worth making.
 */
#include "app/autoplay/ShopDriver.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace Tavrick::Autoplay {

namespace {

// What the shop screen and the main screen call their parts.
constexpr const char* kShopButton = "ShopButton";
constexpr const char* kBackButton = "BackButton";
constexpr const char* kShopCoins = "ShopCoins";
constexpr const char* kFreeCoins = "FreeCoinsButton";
constexpr const char* kTabs = "Tabs";
constexpr const char* kSkinLists[] = {"WindowSkins", "CoinSkins"};
constexpr const char* kBuyButton = "Buy";
constexpr const char* kPopupClose = "CloseButton";
/// The balance the main screen shows: its wallet counter, else the level's coin panel.
constexpr const char* kBalanceViews[] = {"WalletCoins", "CurrencyPanel"};

// Seconds a step may take before the visit gives it up.
constexpr double kStepPatience = 10.0;
// Seconds the screen is left to settle (lists rebuilt, pages glided) before it is read.
constexpr double kSettle = 1.0;
// Seconds the rewarded coins' counter must stand still before the reward is counted.
constexpr double kCounterStill = 2.0;
constexpr double kAdPatience = 90.0;

// The walk starts at the object itself, so an object that bears the name counts as under it.
bool IsUnder(const Engine::GameObject& object, std::string_view ancestor) {
    for (const Engine::Transform* t = object.transform(); t; t = t->parent())
        if (t->gameObject()->name == ancestor) return true;
    return false;
}

// One cell of a skins list: named after its theme, it reads "<title> <level> <status> [<price>]".
struct Cell {
    VisibleButton button;
    std::string skin;
    std::string status;
    // -1 means no price was read; buying and price keeping both require a price of 0 or more.
    int price = -1;
};

// Labels are split at spaces and the status is matched as a whole word, so "LockedCurrency" is not
// mistaken for "Locked". A label such as "Ocean 5 LockedCurrency 300" gives that status and price
// 300.
std::vector<Cell> ShownCells() {
    std::vector<Cell> cells;
    for (const VisibleButton& button : VisibleButtons()) {
        const Engine::GameObject* go = button.control ? button.control->gameObject() : nullptr;
        if (!go) continue;
        const bool inList = std::any_of(std::begin(kSkinLists), std::end(kSkinLists),
                                        [&](const char* list) { return IsUnder(*go, list); });
        if (!inList) continue;
        std::istringstream words(button.label);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) tokens.push_back(w);
        if (tokens.empty()) continue;
        Cell cell{button, button.name, {}, -1};
        for (const char* status : {"Active", "Unlocked", "LockedCurrency", "LockedVip", "Locked", "Custom"})
            if (std::find(tokens.begin(), tokens.end(), status) != tokens.end()) {
                cell.status = status;
                break;
            }
        if (cell.status == "LockedCurrency" && tokens.size() >= 2) {
            const std::string& last = tokens.back();
            // Without the digits check, a label with no price would hand its last word, such as
            // the status itself, to std::stoi, which throws on it.
            if (!last.empty() &&
                std::all_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; }))
                cell.price = std::stoi(last);
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

// Sorted left to right because the callers go by position: the first tab is tapped to reach the
// skins, the last to reach the coins.
std::vector<VisibleButton> ShownTabs() {
    std::vector<VisibleButton> tabs;
    for (const VisibleButton& button : VisibleButtons())
        if (button.control && IsUnder(*button.control->gameObject(), kTabs)) tabs.push_back(button);
    std::sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) { return a.center.x < b.center.x; });
    return tabs;
}

class ShopDriver : public Driver {
public:
    std::string_view Name() const override { return "shop"; }

    // Returns true just on the calls that tapped something; waiting, reading and giving up return
    // false.
    bool Act(ScriptedPlayer& player) override {
        _player = &player;
        const double now = ScriptedPlayer::Now();
        // A popup over the shop (a promotion its page reports, a not-enough window) is the
        // popup driver's; the visit waits for it.
        if (_phase != Phase::Idle && FindButton(kPopupClose)) {
            // Moving the start time along keeps the popup's stay out of the step's patience, and
            // gives the page a fresh settling time once the popup is gone.
            _since = now;
            return false;
        }
        switch (_phase) {
            case Phase::Idle:
                return Start(player, now);
            case Phase::Opening:
                // The back button is the sign that the shop has opened. If it does not show in
                // time, the return to Idle leaves _looked unset, so Start may tap the shop again.
                if (FindButton(kBackButton))
                    Enter(Phase::Skins, now);
                else if (now - _since > kStepPatience)
                    Enter(Phase::Idle, now);
                return false;
            case Phase::Skins:
                return OnSkins(player, now);
            case Phase::Buying:
                return OnBuying(player, now);
            case Phase::Bought:
                return OnBought(player, now);
            case Phase::Coins:
                return OnCoins(player, now);
            case Phase::Watching:
                return OnWatching(now);
            case Phase::Closing:
                return Close(player, now);
        }
        return false;
    }

private:
    enum class Phase { Idle, Opening, Skins, Buying, Bought, Coins, Watching, Closing };

    // Every phase change goes through here, so that no phase inherits the elapsed time of the one
    // before it.
    void Enter(Phase phase, double now) {
        _phase = phase;
        _since = now;
    }

    std::optional<int> MainScreenBalance() const {
        for (const char* view : kBalanceViews)
            if (auto shown = ShownNumber(view)) return shown;
        return std::nullopt;
    }

    std::optional<int> CheapestUnowned() const {
        std::optional<int> cheapest;
        for (const auto& [skin, price] : _prices)
            if (!cheapest || price < *cheapest) cheapest = price;
        return cheapest;
    }

    // The first visit needs no balance, since prices are not known until the skins page has been
    // read. Later ones need a readable balance that covers the cheapest known price.
    bool Start(ScriptedPlayer& player, double now) {
        if (!FindButton("TAP TO PLAY") || FindButton(kPopupClose)) return false;
        std::optional<VisibleButton> shop = FindButton(kShopButton);
        if (!shop) return false;
        const std::optional<int> balance = MainScreenBalance();
        bool visit = !_looked;
        if (!visit && balance) {
            const std::optional<int> cheapest = CheapestUnowned();
            // A visit that bought nothing at this balance is not made again until it changes.
            visit = cheapest && *balance >= *cheapest && balance != _fruitlessAt;
        }
        if (!visit) return false;
        _visitBalance = balance;
        _bought = false;
        player.Tap(*shop);
        Enter(Phase::Opening, now);
        return true;
    }

    bool OnSkins(ScriptedPlayer& player, double now) {
        if (now - _since < kSettle) return false;
        std::vector<Cell> cells = ShownCells();
        if (cells.empty()) {
            // The coins page stands in front: back to the skins.
            std::vector<VisibleButton> tabs = ShownTabs();
            if (!tabs.empty() && now - _since < kStepPatience) {
                player.Tap(tabs.front());
                // The page just asked for gets its own settling time before its cells are read.
                _since = now;
                return true;
            }
            Enter(Phase::Closing, now);
            return false;
        }
        // Other statuses leave the map alone, so it holds just skins that coins can buy. Owned
        // skins must be erased, or their old prices would keep drawing the driver back to the
        // shop.
        for (const Cell& cell : cells) {
            if (cell.status == "LockedCurrency" && cell.price >= 0)
                _prices[cell.skin] = cell.price;
            else if (cell.status == "Active" || cell.status == "Unlocked")
                _prices.erase(cell.skin);
        }
        const std::optional<int> balance = ShownNumber(kShopCoins);
        // Points into the local cells, so what later calls need is copied to _buying and _price
        // before returning. With 500 coins and prices 450, 300 and 700, the pick moves from 450 to
        // 300; on equal prices the first cell stays.
        const Cell* pick = nullptr;
        for (const Cell& cell : cells)
            if (cell.status == "LockedCurrency" && cell.price >= 0 && balance && cell.price <= *balance &&
                (!pick || cell.price < pick->price))
                pick = &cell;
        if (!pick) {
            NextAfterSkins(now);
            return false;
        }
        _buying = pick->skin;
        _price = pick->price;
        player.Tap(pick->button);
        Enter(Phase::Buying, now);
        return true;
    }

    bool OnBuying(ScriptedPlayer& player, double now) {
        if (std::optional<VisibleButton> buy = FindButton(kBuyButton)) {
            player.Tap(*buy);
            Enter(Phase::Bought, now);
            return true;
        }
        if (now - _since > kStepPatience) NextAfterSkins(now);
        return false;
    }

    // The purchase counts only once the Buy button has gone and the skin's own cell reads
    // "Active". Until then the step waits, and after its patience it moves on without a report.
    bool OnBought(ScriptedPlayer&, double now) {
        if (FindButton(kBuyButton)) {
            if (now - _since > kStepPatience) NextAfterSkins(now);
            return false;
        }
        for (const Cell& cell : ShownCells())
            if (cell.skin == _buying && cell.status == "Active") {
                _prices.erase(_buying);
                _bought = true;
                Report("shop: bought skin " + _buying + " for " + std::to_string(_price) + " coins");
                NextAfterSkins(now);
                return false;
            }
        if (now - _since > kStepPatience) NextAfterSkins(now);
        return false;
    }

    // Purchases and failed attempts both end here, which limits a visit to one skin. The coins
    // page is skipped once the free coins have been tried.
    void NextAfterSkins(double now) {
        if (_freeTried)
            Enter(Phase::Closing, now);
        else
            Enter(Phase::Coins, now);
    }

    // Timed from the last tab tap or phase start: nothing is done in the first second, a button
    // found is tapped from two seconds on, and after three seconds without one the visit closes.
    bool OnCoins(ScriptedPlayer& player, double now) {
        if (now - _since < kSettle) return false;
        if (std::optional<VisibleButton> free = FindButton(kFreeCoins)) {
            if (now - _since < 2 * kSettle) return false;
            // Set before the outcome is known, so an advertisement that fails or pays nothing is
            // not tried again by this driver.
            _freeTried = true;
            _coinsBefore = ShownNumber(kShopCoins).value_or(0);
            _lastCount = _coinsBefore;
            player.Tap(*free);
            Enter(Phase::Watching, now);
            _stillSince = now;
            return true;
        }
        if (!ShownCells().empty()) {
            std::vector<VisibleButton> tabs = ShownTabs();
            if (tabs.size() >= 2 && now - _since < kStepPatience) {
                player.Tap(tabs.back());
                _since = now;
                return true;
            }
        }
        // The button hides while no advertisement is ready or the placement cools down.
        if (now - _since > 3 * kSettle) {
            _freeTried = true;
            Enter(Phase::Closing, now);
        }
        return false;
    }

    bool OnWatching(double now) {
        // While the counter cannot be read, the last count stands in, so its absence is not taken
        // for a change.
        const int count = ShownNumber(kShopCoins).value_or(_lastCount);
        if (count != _lastCount) {
            _lastCount = count;
            _stillSince = now;
        }
        // The counter may climb in steps. From 200 through 250 to 300, each change restarts the
        // still time, so the report says +100 and not +50.
        if (count > _coinsBefore && now - _stillSince >= kCounterStill) {
            Report("shop: free coins +" + std::to_string(count - _coinsBefore) + " Coins");
            Enter(Phase::Closing, now);
        } else if (now - _since > kAdPatience) {
            Enter(Phase::Closing, now);
        }
        return false;
    }

    bool Close(ScriptedPlayer& player, double now) {
        if (std::optional<VisibleButton> back = FindButton(kBackButton)) {
            player.Tap(*back);
            // Marked only when the back button is tapped; a visit that times out here does not
            // count as the first look.
            _looked = true;
            // After a purchase no balance is barred, so the next skin can be bought as soon as the
            // coins cover it, even if the balance matches an earlier one.
            _fruitlessAt = _bought ? std::nullopt : _visitBalance;
            Enter(Phase::Idle, now);
            return true;
        }
        if (now - _since > kStepPatience) Enter(Phase::Idle, now);
        return false;
    }

    void Report(std::string line) {
        if (_player) _player->Report(std::move(line));
    }

    // Not owned; refreshed at the start of each Act, so that Report reaches the player of the
    // current call.
    ScriptedPlayer* _player = nullptr;
    Phase _phase = Phase::Idle;
    double _since = 0;
    bool _looked = false;
    bool _freeTried = false;
    bool _bought = false;
    // The main screen's balance when the visit began, not the shop's counter, because Start
    // compares it with the main screen again.
    std::optional<int> _visitBalance;
    std::optional<int> _fruitlessAt;
    std::map<std::string, int> _prices;
    std::string _buying;
    int _price = 0;
    int _coinsBefore = 0;
    int _lastCount = 0;
    double _stillSince = 0;
};

}  // namespace

// What has been looked at, priced and tried lives in the driver, so a new one starts with a fresh
// look at the shop.
std::unique_ptr<Driver> MakeShopDriver() {
    return std::make_unique<ShopDriver>();
}

}  // namespace Tavrick::Autoplay
