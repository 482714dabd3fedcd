#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrick::Saves {

/// Whole-file writes that never leave a half file: the text goes to a temporary file in the
/// same folder, is flushed to the disk, and only then replaces the target by a rename. A crash
/// at any point leaves either the old file or the new one.
class AtomicFile {
public:
    /// Writes `text` to `path`, replacing it. False (with the reason in `error`) leaves the old
    /// file as it was.
    static bool Write(const std::string& path, std::string_view text, std::string* error = nullptr);
    /// The whole file, or nothing when it is missing or unreadable.
    static std::optional<std::string> Read(const std::string& path);
    /// The temporary file a write of `path` goes through.
    static std::string TempPathFor(const std::string& path) { return path + ".tmp"; }

    /// Tests: the next write stops as if the process died after `bytes` bytes of the temporary
    /// file were written (no flush, no rename) and reports failure. Cleared by that write.
    static void InterruptNextWriteAfterForTests(std::optional<size_t> bytes);
};

}  // namespace Tavrick::Saves
