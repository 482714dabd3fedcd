/*
 * Fills the chest room's settings from a JSON resource and brings them into range. `LoadSettings`
 * finds the text, `ReadSettings` overwrites the fields, and `OnAfterDeserialize` then corrects the
 * limits and derives the room type.
 */
#include "economy/chestroom/ChestRoomModel.h"

#include <charconv>

#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"

namespace Tavrick::ChestRoom {

// A number counts only if the whole text is 0 or 1: "1" gives `LevelReached`, while "1x" and "2"
// fall back to `Collect3Keys`.
ChestRoomType ChestRoomModel::ParseType(std::string_view text) {
    if (text == "Collect3Keys") return ChestRoomType::Collect3Keys;
    if (text == "LevelReached") return ChestRoomType::LevelReached;
    int number = -1;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (!text.empty() && ec == std::errc() && ptr == end && (number == 0 || number == 1))
        return static_cast<ChestRoomType>(number);
    return ChestRoomType::Collect3Keys;
}

void ChestRoomModel::OnAfterDeserialize() {
    if (_keyDropLevel <= 0) _keyDropLevel = 1;
    if (_maxReopenChestRoomCount < 0) _maxReopenChestRoomCount = 0;
    // A room that opens with no key could never be opened by one; it needs at least one.
    if (_minKeysToOpen < 1) {
        Engine::Debug::LogWarning("ChestRoomModel: _minKeysToOpen " + std::to_string(_minKeysToOpen) +
                                  " raised to 1");
        _minKeysToOpen = 1;
    }
    // `_chestType` is not part of the record, so it has to be derived again from its text after
    // every read.
    _chestType = ParseType(_chestRoomTypeId);
}

bool ChestRoomModel::ReadSettings(std::string_view json) {
    std::string error;
    // A text that does not fit leaves every field as it was.
    if (!Engine::Json::FromJsonOverwrite(json, *this, &error)) {
        Engine::Debug::LogError("ChestRoomModel: can't read the settings: " + error);
        return false;
    }
    OnAfterDeserialize();
    return true;
}

bool ChestRoomModel::LoadSettings(std::string_view path) {
    auto text = Engine::Resources::ReadText(std::string(path) + ".json");
    if (!text) {
        Engine::Debug::LogError("ChestRoomModel: no settings at \"" + std::string(path) + "\"");
        // Even without a settings file, the values already held are normalised and the type is
        // set.
        OnAfterDeserialize();
        return false;
    }
    return ReadSettings(*text);
}

}  // namespace Tavrick::ChestRoom
