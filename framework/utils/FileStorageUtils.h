#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrick::Utils {

/// Files in the application's persistent data folder. Names given relative to that folder
/// must stay inside it: one that would lead out of it (an absolute path, "..") is refused with
/// an error line. Text is UTF-8. Failures are logged and reported as false or no value.
class FileStorageUtils {
public:
    /// Deletes every file directly in the persistent folder, then every folder in it with its
    /// contents, except the entries named in `keep`; a failure is logged and the walk goes on.
    static void DeleteAllPersistent(const std::vector<std::string>& keep = {});
    /// Deletes the folder `dirPath` (relative) with its contents when it exists.
    static bool DeletePersistentDirectory(std::string_view dirPath);
    /// Creates `folder` (relative) when missing and writes `data` to `fileName` in it, replacing
    /// the file, without a byte-order mark.
    static bool SaveFileToPersistent(std::string_view folder, std::string_view fileName,
                                     std::string_view data);
    /// The file's text; with `remove` the file is deleted instead and no text comes back.
    static std::optional<std::string> LoadFileFromPersistent(std::string_view folder,
                                                             std::string_view fileName, bool remove);
    /// Writes the text to the full `path` as UTF-8 with a byte-order mark.
    static bool SaveTextFile(std::string_view path, std::string_view data);
    /// The text of the file at the full `path` (a byte-order mark dropped), or no value.
    static std::optional<std::string> LoadTextFile(std::string_view path);
    /// Deletes the file `fileName` (relative) when it exists, else warns "No file: " + path.
    static bool DeleteFileInCache(std::string_view fileName);
    /// Deletes every file directly in the folder at the full path `dirPath`. A missing folder
    /// is an error; it is created (whatever `createDir` says) and nothing else happens.
    static void DeleteFilesInFolder(std::string_view dirPath, bool createDir);
};

}  // namespace Tavrick::Utils
