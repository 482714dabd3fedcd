#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

/// The one thread that puts durable files on the disk, so that no frame waits for a flush.
/// A caller hands over a whole file's text and goes on; the thread replaces the file with
/// `File::WriteAtomic` (temporary file, flush, rename, folder flush), so a kill at any point
/// leaves the file whole: the last text written or the one in flight. Writes run in the order
/// handed over; a newer text for a path whose write has not started yet takes that write's
/// place (only the newest text of a file matters) and answers for it. Reads through
/// `File::Read` in this process see the newest text handed over. Failures are kept for the
/// caller to report on its own thread. All calls may come from any thread.
class FileWriter {
public:
    using Ticket = uint64_t;

    /// Hands `text` over to replace `path`; the ticket tells when it is on the disk.
    static Ticket Write(std::string path, std::string text);
    /// The write of `ticket` has ended: in place, failed, or superseded by a newer text of its
    /// path that has ended.
    [[nodiscard]] static bool IsDone(Ticket ticket);
    /// Once done: the reason the write of `ticket` failed, or nothing when it is in place.
    /// Each failure is answered once.
    static std::optional<std::string> TakeFailure(Ticket ticket);
    /// Blocks until the write of `ticket` has ended.
    static void WaitFor(Ticket ticket);
    /// Blocks until every write handed over so far has ended (shutdown, a forced save).
    static void Wait();
    /// Drops the writes of `path` not started yet and waits for one in flight, so the caller
    /// may remove the file without a late write bringing it back.
    static void Discard(const std::string& path);
    /// The newest text handed over for `path` whose write has not ended, or nothing. A write
    /// cut short for a test has no text here: the reader waits for it and reads the disk.
    static std::optional<std::string> Pending(const std::string& path);
    /// Writes handed over and not yet ended.
    static size_t Backlog();
};

}  // namespace Engine
