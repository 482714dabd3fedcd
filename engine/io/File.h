#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Whole-file reads and writes for everything the program keeps on disk (saves, preferences,
/// the stand-ins' files). Failures come back with their reason; nothing throws.
class File {
public:
    /// Replaces `path` with `text` so that a crash at any point leaves either the old file or
    /// the new one, never half of one: the text goes to a temporary file in the same folder,
    /// is flushed to the disk, renamed over the target, and the folder is flushed so the
    /// rename itself survives a power cut. Missing folders are created. False (the reason in
    /// `error`) when the new text is not known to be in place; the old file is then intact
    /// unless only the final folder flush failed.
    [[nodiscard]] static bool WriteAtomic(const std::string& path, std::string_view text,
                                          std::string* error = nullptr);
    /// Appends `text` to `path` (created when missing, its folder too) with one write, without a
    /// flush: the bytes are in the kernel when it returns, so they outlive a killed process but
    /// not a power cut. False (the reason in `error`) when not all of them were written.
    [[nodiscard]] static bool Append(const std::string& path, std::string_view text, std::string* error = nullptr);
    /// The whole file, or nothing (the reason in `error`) when it is missing or unreadable. A text
    /// handed to the `FileWriter` and not yet on the disk is read as the file.
    static std::optional<std::string> Read(const std::string& path, std::string* error = nullptr);
    /// The temporary file a write of `path` goes through.
    static std::string TempPathFor(const std::string& path) { return path + ".tmp"; }

    /// Tests: the next write stops as if the process died after `bytes` bytes of the temporary
    /// file were written (no flush, no rename) and reports failure. Cleared by that write.
    static void InterruptNextWriteAfterForTests(std::optional<size_t> bytes);
    /// The cut set by `InterruptNextWriteAfterForTests`, cleared: the writer thread takes it
    /// when a text is handed over, so the cut falls on the write the test asked for.
    static std::optional<size_t> TakeInterruptForTests();
    /// `WriteAtomic`, stopped after `cut` bytes when one is given.
    [[nodiscard]] static bool WriteAtomicCut(const std::string& path, std::string_view text,
                                             std::optional<size_t> cut, std::string* error = nullptr);
};

}  // namespace Engine
