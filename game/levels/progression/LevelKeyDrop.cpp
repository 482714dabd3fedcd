#include "game/levels/progression/LevelKeyDrop.h"

#include <string>

#include "engine/core/Json.h"

namespace Tavrick {

void LevelKeyDrop::Load(Saves::ISaveService* saves) {
    _saves = saves;
    if (!saves) return;
    // A stored value the record cannot take leaves the fresh −1 (the save service logs it).
    saves->RegisterAndLoad(std::string(KeysOnLevelsKey), _save);
}

void LevelKeyDrop::Collected(int level) {
    _save->KeysOnLevels = level;
    if (Saves::ISaveService* saves = _saves.Get()) saves->Save(false);
}

}  // namespace Tavrick
