#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "framework/saves/ISaveService.h"

namespace Tavrick {

/// The stored form of "KeysOnLevels": the displayed level number on which the last chest-room
/// key was picked up; −1 for none, and for a stored value that holds no number.
struct KeysOnLevelsSave {
    int KeysOnLevels = -1;
    TAVRICK_RECORD(KeysOnLevels)
};

/// Lets a chest-room key drop once per displayed level number, across restarts of the level
/// and of the application. The game controller asks it before enabling a level's key drop.
class LevelKeyDrop {
public:
    static constexpr std::string_view KeysOnLevelsKey = "KeysOnLevels";

    /// Registers the record under "KeysOnLevels" (loading the stored value); nothing without a
    /// save service.
    void Load(Saves::ISaveService* saves);
    int KeysOnLevels() const { return _save->KeysOnLevels; }
    /// Whether a key may drop on the displayed level `level`.
    bool CanDropOn(int level) const { return _save->KeysOnLevels != level; }
    /// A key was picked up on `level`: remembered and saved.
    void Collected(int level);

private:
    std::shared_ptr<KeysOnLevelsSave> _save = std::make_shared<KeysOnLevelsSave>();
    Engine::Ref<Saves::ISaveService> _saves;
};

}  // namespace Tavrick
