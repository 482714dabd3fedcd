#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// The key-value preference store: ints, floats and strings in one JSON file ("prefs.json") in
/// the data folder. Changes stay in memory until `Save` (the engine also saves on pause and
/// quit); the file is replaced atomically, so a crash never leaves half a file. `SaveChanges`
/// is the cheap form for values that must outlive a kill at once: it appends the changed
/// entries to a small journal beside the file ("prefs.json.journal"), which loading replays
/// and the next `Save` folds into the file.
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
    /// Writes the file when anything changed since the last write: the changes go to the
    /// journal at once (so a killed process keeps them when this returns), the whole file to
    /// the file writer's thread, and the journal is folded away once the file is on the disk.
    static void Save();
    /// `Save`, and waits until the file is on the disk (pause, quit).
    static void Flush();
    /// Appends the entries changed since the last write to the journal (one line, no flush: in
    /// the kernel when it returns, so a killed process keeps them); a journal grown past its
    /// limit is folded into the file by a `Save` instead.
    static void SaveChanges();

    /// Reads the file of the current data folder again, dropping unsaved changes. A file that
    /// cannot be parsed is moved aside as "prefs.json.corrupt" and the store starts empty.
    static void Reload();
    /// The file's path.
    static std::string FilePath();
    /// The journal's path.
    static std::string JournalPath();
    /// Bytes the journal may hold before `SaveChanges` folds it into the file.
    static constexpr size_t kJournalLimit = 64 * 1024;
    /// A journal longer than this is not one the store wrote: it is moved aside unread.
    static constexpr size_t kJournalReadLimit = 1024 * 1024;
};

}  // namespace Engine
