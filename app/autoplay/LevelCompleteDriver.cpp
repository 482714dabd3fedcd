#include "app/autoplay/LevelCompleteDriver.h"

#include <string>
#include <vector>

#include "app/autoplay/ChestRoomDriver.h"
#include "app/autoplay/Screen.h"

namespace Tavrick::Autoplay {

namespace {

constexpr const char* kScreen = "LevelComplete";
// How long a player looks at an offer before pressing it.
constexpr double kReadDelay = 0.5;

class LevelCompleteDriver : public Driver {
public:
    explicit LevelCompleteDriver(RewardChoice choice) : _choice(choice) {}

    std::string_view Name() const override { return "level complete"; }

    bool Act(ScriptedPlayer& player) override {
        // What the screen offers now, in the order a player would answer it.
        std::vector<std::string> wanted = {"Ok"};
        if (_choice == RewardChoice::Claim) {
            wanted.push_back("Lose it");
        } else {
            wanted.push_back("GET IT!");
            wanted.push_back("START");
        }
        const bool rouletteUp = FindButtonUnder(kScreen, "STOP").has_value();
        if (_choice == RewardChoice::Roulette) wanted.push_back("STOP");
        if (_choice != RewardChoice::Claim) wanted.push_back("X2");
        // A player who chose the roulette waits for it rather than claiming beside it.
        if (!(_choice == RewardChoice::Roulette && rouletteUp)) wanted.push_back("Claim");

        for (const std::string& text : wanted) {
            std::optional<VisibleButton> button = FindButtonUnder(kScreen, text);
            if (!button) continue;
            const double now = ScriptedPlayer::Now();
            if (_seen != text) {
                _seen = text;
                _seenSince = now;
            }
            if (now - _seenSince < kReadDelay) return false;
            if (_tapped == text && _tappedControl == button->control.Get()) return false;
            player.Tap(*button);
            _tapped = text;
            _tappedControl = button->control.Get();
            return true;
        }
        _seen.clear();
        _tapped.clear();
        _tappedControl = nullptr;
        return false;
    }

private:
    RewardChoice _choice;
    std::string _seen;
    double _seenSince = 0;
    // One tap per appearance of a control.
    std::string _tapped;
    const void* _tappedControl = nullptr;
};

}  // namespace

std::optional<RewardChoice> ParseRewardChoice(std::string_view text) {
    if (text == "claim") return RewardChoice::Claim;
    if (text == "double") return RewardChoice::Double;
    if (text == "roulette") return RewardChoice::Roulette;
    return std::nullopt;
}

std::unique_ptr<Driver> MakeLevelCompleteDriver(RewardChoice choice) {
    return std::make_unique<LevelCompleteDriver>(choice);
}

std::unique_ptr<Driver> MakeGetCatDriver() { return MakeTapDriver("get cat", "GetCatView", "GET", 1.0); }

std::unique_ptr<Driver> MakeMetaRoomCloseDriver() { return MakeTapDriver("meta room", "MetaRoom", "CloseRoom", 1.0); }

std::unique_ptr<Driver> MakeMetaStoreCloseDriver() {
    return MakeTapDriver("meta room store", "MetaRoom", "CloseStore", 1.0);
}

void AddLevelCompleteDrivers(ScriptedPlayer& player, RewardChoice choice) {
    player.AddDriver(MakeGetCatDriver());
    // The chest room stands over the screen's offers while it is open.
    player.AddDriver(MakeChestRoomDriver());
    player.AddDriver(MakeLevelCompleteDriver(choice));
    // The store stands over the room: back to the room first, then out of it.
    player.AddDriver(MakeMetaStoreCloseDriver());
    player.AddDriver(MakeMetaRoomCloseDriver());
}

}  // namespace Tavrick::Autoplay
