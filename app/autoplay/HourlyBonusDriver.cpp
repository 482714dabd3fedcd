#include "app/autoplay/HourlyBonusDriver.h"

#include <charconv>
#include <map>
#include <optional>
#include <string>

#include "app/autoplay/ScriptedPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Tavrick::Autoplay {

namespace {

constexpr std::string_view kWalletPrefix = "Wallet";
// The counter has settled once its number stood this long.
constexpr double kSettleSeconds = 0.5;
// A take whose coins never show is reported as such rather than waited for forever.
constexpr double kGiveUpSeconds = 10.0;

// The number a shown counter reads, when its text is a plain number.
std::optional<int> ShownNumber(const Engine::GameObject& object) {
    for (const Engine::Text* text : object.GetComponentsInChildren<Engine::Text>()) {
        if (!text->isActiveAndEnabled()) continue;
        const std::string& s = text->text();
        int value = 0;
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
        if (error == std::errc() && end == s.data() + s.size() && !s.empty()) return value;
    }
    return std::nullopt;
}

// Every wallet counter on screen by currency ("Coins" for "WalletCoins") with its number.
std::map<std::string, int> WalletCounters() {
    std::map<std::string, int> counters;
    Engine::ForEachGameObject(
        [&](Engine::GameObject& object) {
            if (!object.activeInHierarchy() || object.name.size() <= kWalletPrefix.size() ||
                !object.name.starts_with(kWalletPrefix))
                return;
            if (std::optional<int> number = ShownNumber(object))
                counters[object.name.substr(kWalletPrefix.size())] = *number;
        },
        false);
    return counters;
}

bool ShowsReady(const VisibleButton& button) {
    return button.label.find("COLLECT") != std::string::npos;
}

class HourlyBonusDriver : public Driver {
public:
    std::string_view Name() const override { return "hourly bonus"; }

    bool Act(ScriptedPlayer& player) override {
        if (_tappedAt >= 0) return Wait(player);
        std::optional<VisibleButton> button = FindButtonUnder("MainScreen", "HourlyBonusButton");
        if (!button || !ShowsReady(*button)) {
            _gaveUp = false;
            return false;
        }
        // A take that brought nothing is not tried again while the button stays as it was.
        if (_gaveUp) return false;
        _before = WalletCounters();
        _changed.clear();
        player.Tap(*button);
        _tappedAt = ScriptedPlayer::Now();
        return true;
    }

private:
    // Holds the other drivers back (the screen would go once play starts) until the counter
    // shows the bonus counted in.
    bool Wait(ScriptedPlayer& player) {
        const double now = ScriptedPlayer::Now();
        for (const auto& [currency, number] : WalletCounters()) {
            auto before = _before.find(currency);
            if (before == _before.end() || before->second == number) continue;
            auto seen = _changed.find(currency);
            if (seen == _changed.end() || seen->second.number != number) _changed[currency] = {number, now};
        }
        for (const auto& [currency, change] : _changed)
            if (now - change.since >= kSettleSeconds) {
                player.Report("hourly bonus: +" + std::to_string(change.number - _before[currency]) + " " +
                              currency);
                _tappedAt = -1;
                return false;
            }
        if (now - _tappedAt > kGiveUpSeconds) {
            player.Report("hourly bonus: nothing shown in the wallet");
            _tappedAt = -1;
            _gaveUp = true;
            return false;
        }
        return true;
    }

    struct Change {
        int number = 0;
        double since = 0;
    };
    double _tappedAt = -1;
    bool _gaveUp = false;
    std::map<std::string, int> _before;
    std::map<std::string, Change> _changed;
};

}  // namespace

std::unique_ptr<Driver> MakeHourlyBonusDriver() {
    return std::make_unique<HourlyBonusDriver>();
}

}  // namespace Tavrick::Autoplay
