/*
 * Plays the chest room by tapping what is on screen. On each call Act finds the room through
 * ShownChestRoom, waits out a look delay, then taps either the leave button or the first closed
 * chest, one tap at a time. The room and the time of the last tap are kept between calls to pace
 * the taps.
 */
#include "app/autoplay/ChestRoomDriver.h"

#include <optional>
#include <string>

#include "app/autoplay/Screen.h"
#include "app/autoplay/ScriptedPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Tavrick::Autoplay {

namespace {

// How long a player looks at the room before the first tap, and between two chests.
constexpr double kLookDelay = 1.0;
constexpr double kBetweenChests = 0.8;

// Accepts "Chest" followed by digits alone: "Chest12" passes, while "Chest" and "ChestIcon" don't.
bool IsChestName(const std::string& name) {
    if (!name.starts_with("Chest") || name.size() == 5) return false;
    for (size_t i = 5; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

class ChestRoomDriver : public Driver {
public:
    std::string_view Name() const override { return "chest room"; }

    bool Act(ScriptedPlayer& player) override {
        Engine::GameObject* room = ShownChestRoom();
        if (!room) {
            _room = nullptr;
            return false;
        }
        const double now = ScriptedPlayer::Now();
        // Another room object restarts the look delay and forgets the earlier tap.
        if (room != _room.Get()) {
            _room = room;
            _since = now;
            _lastTap = -1;
        }
        if (now - _since < kLookDelay) return false;
        // Leaving is tried before the chests. With _lastTap at -1 and the clock at 5, the gap is 6
        // s, so a first tap isn't held back.
        if (std::optional<VisibleButton> leave = FindButtonUnder(room->name, "NoThanks")) {
            if (now - _lastTap < kBetweenChests) return false;
            player.Tap(*leave);
            _lastTap = now;
            return true;
        }
        // The keys show while there are chests to open with them.
        Engine::Transform* keys = room->transform()->Find("Keys");
        if (!keys || !keys->gameObject()->activeInHierarchy()) return false;
        if (_lastTap >= 0 && now - _lastTap < kBetweenChests) return false;
        Engine::Transform* chests = room->transform()->Find("Chests");
        // ShownChestRoom returns just rooms that have a "Chests" child, so chests isn't null here.
        // Chests are tried in child order, and one without a tap point gives way to the next.
        for (int i = 0; i < chests->childCount(); ++i) {
            Engine::GameObject* chest = chests->GetChild(i)->gameObject();
            if (!IsChestName(chest->name)) continue;
            // A closed chest shows its chest picture.
            Engine::Transform* icon = chest->transform()->Find("ChestIcon");
            if (!icon || !icon->gameObject()->activeInHierarchy()) continue;
            std::optional<Engine::Vector2> at = TapPoint(*chest);
            if (!at) continue;
            player.TapAt(*at, chest->name);
            _lastTap = now;
            return true;
        }
        return false;
    }

private:
    Engine::Ref<Engine::GameObject> _room;
    double _since = 0;
    double _lastTap = -1;
};

}  // namespace

Engine::GameObject* ShownChestRoom() {
    Engine::GameObject* room = nullptr;
    Engine::ForEachGameObject(
        [&](Engine::GameObject& object) {
            // The walk goes on after a match, so this test keeps the first room found. "Keys" need
            // only exist, since Act checks whether they are active.
            if (room || !object.activeInHierarchy()) return;
            Engine::Transform* chests = object.transform()->Find("Chests");
            if (chests && chests->gameObject()->activeInHierarchy() && object.transform()->Find("Keys")) room = &object;
        },
        false);
    return room;
}

std::unique_ptr<Driver> MakeChestRoomDriver() { return std::make_unique<ChestRoomDriver>(); }

}  // namespace Tavrick::Autoplay
