#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The key-value preference store: ints, floats and strings in one JSON file ("prefs.json") in
/// the data folder. Changes stay in memory until `Save` (the engine also saves on pause and
/// quit); the file is replaced atomically, so a crash never leaves half a file.
class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes the file when anything changed since the last write.
    static void Save();

    /// Reads the file of the current data folder again, dropping unsaved changes. A file that
    /// cannot be parsed is moved aside as "prefs.json.corrupt" and the store starts empty.
    static void Reload();
    /// The file's path.
    static std::string FilePath();
};

}  // namespace Engine
