#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eventsdk/Stream.h"

namespace TavrickDL {

/// Two files of length-prefixed records: new records go to the end of the "in" file; an upload
/// swaps them into the "out" file and sends that whole. Each record is a 32-bit little-endian
/// byte length (1 to 1,048,572) and the record's UTF-8 text. The file names live in two
/// preferences, so the roles survive a restart.
///
/// Thread use: the main thread records and swaps; an upload's batch may be read and cleared on a
/// worker. The store lock guards the in file and the exchange of the two, a second lock the out
/// file, so a record never waits for an upload's disk work (a swap takes both).
class EventStore {
public:
    static constexpr std::string_view PF_KEY_IN_FILE = "TRDSDK_EVENT_IN_FILE";
    static constexpr std::string_view PF_KEY_OUT_FILE = "TRDSDK_EVENT_OUT_FILE";
    static constexpr std::string_view FILE_A = "A";
    static constexpr std::string_view FILE_B = "B";
    static constexpr int64_t MAX_FILE_SIZE_BYTES = 1048576;

    /// Opens the two files in `dir` (created when missing) when `fileBased`, else keeps the
    /// records in memory and leaves the folder alone. An empty `dir` means no folder. A torn
    /// record at the end of the in file is cut off, with a warning, before anything is added.
    EventStore(std::optional<std::string> dir, bool fileBased);
    ~EventStore();
    EventStore(const EventStore&) = delete;
    EventStore& operator=(const EventStore&) = delete;

    bool IsInitialised() const { return _initialised; }
    /// Appends a record to the in file in one write that reaches the system before it returns;
    /// false when the store is not initialised, the record would take the in file to 1 MiB or
    /// more, or the write failed (nothing of the record is then left in the file).
    [[nodiscard]] bool Push(std::string_view text);
    /// Bytes a caller leaves free at the start of a buffer for `PushFramed`.
    static constexpr size_t PREFIX_SIZE = 4;
    /// As `Push` for the text after the first `PREFIX_SIZE` bytes of `buffer`, which it fills
    /// with the length: a record built in place goes out in one write without a copy. On
    /// success `inLength`, when given, receives the in file's length after the write; `full`,
    /// when given, tells whether a refusal was for the cap.
    [[nodiscard]] bool PushFramed(std::string& buffer, int64_t* inLength = nullptr, bool* full = nullptr);
    /// Makes the in file the out file when the out file is empty; whether it did. Cheap: it
    /// leaves the records it hands over on their way to the disk (every write reached the
    /// system already); an upload puts them on the disk when the collector did not take them.
    bool Swap();
    /// Bytes in the in file and in the out file.
    int64_t InLength();
    int64_t OutLength();
    /// The records of the out file. A damaged length or record clears the out file and keeps
    /// what was read before it.
    std::vector<std::string> Read();

    /// The out file made ready to send: its records, each checked to be JSON, joined into one
    /// upload body.
    struct Batch {
        std::shared_ptr<const std::string> body;
        size_t records = 0;
        /// Stored records left out because they are not JSON.
        size_t dropped = 0;
        /// The corruption error that ended the reading, when one did.
        const char* damage = nullptr;
    };
    /// Builds the batch from the out file; may run on a worker (it logs nothing: the caller
    /// reports `dropped` and `damage`). A damaged record cuts the out file back to the whole
    /// records before it, which stay for a later upload should this one fail; an out file left
    /// with nothing to send is cleared.
    Batch ReadBatch();
    /// Puts the out file on the disk; may run on a worker.
    void FlushOut();
    void ClearOut();
    void ClearAll();
    void FlushBuffers();
    void Dispose();

private:
    bool InitialiseFileStreams(const std::optional<std::string>& dir, bool fileBased);
    static void ClearStream(Stream& s);
    /// Under the lock: writes `framed`, whose first `PREFIX_SIZE` bytes are free for the length.
    bool WriteFramed(uint8_t* framed, size_t textSize, int64_t* inLength, bool* full);
    /// Reads the record at the stream's position into `record` (only steps over it when null);
    /// false at the end, or with the reason in `damage` when the framing is broken.
    static bool NextRecord(Stream& s, std::string* record, const char** damage);
    /// Cuts the in file back to its last whole record.
    static void CutTornTail(Stream& s);

    static inline std::mutex _lock;
    static inline std::mutex _outLock;
    bool _initialised = false;
    bool _disposed = false;
    std::unique_ptr<Stream> _infs;
    std::unique_ptr<Stream> _outfs;
    std::vector<uint8_t> _scratch;
};

}  // namespace TavrickDL
