#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Utils {

class FileSystemUtils {
public:
    /// Every file below `directory` (all sub-folders) whose name matches one of the include
    /// patterns and does not end with one of the exclude suffixes, each once, pattern by
    /// pattern (sorted within a pattern). The lists are rewritten in place: include extensions
    /// become "*." + extension, exclude extensions "." + extension. No include list, or an
    /// empty one: every file. An unreadable folder logs the failure and gives nothing.
    static std::vector<std::string> GetFilesListRecursive(
        std::string_view directory, std::vector<std::string>* extensionsToInclude = nullptr,
        std::vector<std::string>* extensionsToExclude = nullptr);
    /// Creates the folders of `path` one level at a time, from the second part on (the first
    /// part is never created); the last part is a file name unless `pathIsDirectory`.
    static void CheckPathAndCreateDirectories(std::string_view path, bool pathIsDirectory);
};

}  // namespace Utils
