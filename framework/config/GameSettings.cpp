/*
 * Carries one process-wide record to and from a JSON text in the preference store, with the same
 * key in both directions.
 */
#include "framework/config/GameSettings.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"

namespace Tavrick {

GameSettings& GameSettings::Instance() {
    static GameSettings instance;
    return instance;
}

void GameSettings::LoadSettings() {
    const std::string json = Engine::PlayerPrefs::GetString(GameSettingPrefKey);
    if (json.empty()) return;
    std::string error;
    if (!Engine::Json::FromJsonOverwrite(json, *this, &error))
        Engine::Debug::LogWarning("GameSettings: stored settings are not valid, keeping the current ones: " +
                                  error);
}

void GameSettings::Save() {
    Engine::PlayerPrefs::SetString(GameSettingPrefKey, Engine::Json::ToJson(*this));
    Engine::PlayerPrefs::Save();
    // Raised after the flush, so a subscriber that reads the store finds the new values there.
    OnSettingsSaved.Invoke();
}

// Subscribers go too, so a later `Save` does not call an earlier test's listener. The stored JSON
// is not touched.
void GameSettings::ResetForTests() {
    GameSettings& s = Instance();
    s._tapticOn = true;
    s._sfxOn = false;
    s._musicOn = false;
    s.OnSettingsSaved.UnsubscribeAll();
}

}  // namespace Tavrick
