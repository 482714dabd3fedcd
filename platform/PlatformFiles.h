#pragma once

#include <optional>
#include <string>

namespace Platform {

/// Whole-file helpers of the stand-ins that keep files in the data folder.
class PlatformFiles {
public:
    /// Writes through a temporary file in the same folder and a rename, so a crash leaves the
    /// old file or the new one; creates the folder. False when any step failed.
    static bool WriteWhole(const std::string& path, const std::string& bytes);
    /// The whole file; nothing when it is missing or unreadable.
    static std::optional<std::string> ReadWhole(const std::string& path);
};

}  // namespace Platform
