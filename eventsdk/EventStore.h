#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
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
/// An in file that a record would take to 1 MiB is renamed, whole, into the queue of waiting
/// files ("Q" and ten digits, in the same folder, oldest lowest) and a new in file starts; an
/// empty out file is refilled from the oldest waiting file before the in file. Only once the
/// in, out and waiting files together would pass the total limit is a record refused. A
/// folder of an earlier version (no waiting files) reads as it is.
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
    /// Default bound on the bytes of every record not yet sent (prefixes included).
    static constexpr int64_t DEFAULT_TOTAL_LIMIT_BYTES = 16 * MAX_FILE_SIZE_BYTES;
    /// Name of the waiting file `sequence`; 0 for a name that is not one.
    static std::string QueuedFileName(uint64_t sequence);
    static uint64_t QueuedFileSequence(std::string_view name);

    /// Opens the two files in `dir` (created when missing) when `fileBased`, else keeps the
    /// records in memory and leaves the folder alone. An empty `dir` means no folder. A torn
    /// record at the end of the in file is cut off, with a warning, before anything is added.
    /// Waiting files are only listed (their records are checked as they are sent); one larger
    /// than an in file can grow is not this store's and is set aside as "<name>.bad".
    EventStore(std::optional<std::string> dir, bool fileBased);
    ~EventStore();
    EventStore(const EventStore&) = delete;
    EventStore& operator=(const EventStore&) = delete;

    bool IsInitialised() const { return _initialised; }
    /// Appends a record to the in file in one write that reaches the system before it returns;
    /// false when the store is not initialised, the record alone would fill an in file, the
    /// stored records would pass the total limit, or the write failed (nothing of the record is
    /// then left in the file). A full in file goes to the waiting files first.
    [[nodiscard]] bool Push(std::string_view text);
    /// Bytes a caller leaves free at the start of a buffer for `PushFramed`.
    static constexpr size_t PREFIX_SIZE = 4;
    /// As `Push` for the text after the first `PREFIX_SIZE` bytes of `buffer`, which it fills
    /// with the length: a record built in place goes out in one write without a copy. On
    /// success `inLength`, when given, receives the in file's length after the write; `full`,
    /// when given, tells whether a refusal was for the total limit or the record's size.
    [[nodiscard]] bool PushFramed(std::string& buffer, int64_t* inLength = nullptr, bool* full = nullptr);
    /// Bound on the bytes of the in, out and waiting files together; records past it are refused.
    void SetTotalLimit(int64_t bytes) { _totalLimit.store(bytes, std::memory_order_relaxed); }
    int64_t TotalLimit() const { return _totalLimit.load(std::memory_order_relaxed); }
    /// Bytes of every record not yet sent: the in, out and waiting files.
    int64_t TotalLength();
    /// Waiting files between the out file and the in file.
    size_t QueuedFiles();
    /// Refills an empty out file: from the oldest waiting file when there is one (a rename),
    /// else by making the in file the out file; whether it did. Cheap: it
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
    /// Empties the in and out files and deletes the waiting files.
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
    /// Lists the waiting files of the folder, oldest first, and their bytes.
    void ListQueuedFiles();
    /// Under the lock: moves the in file, whole, to the end of the waiting files and opens a
    /// new, empty in file; false (the in file as it was) when that failed.
    bool QueueInFile();
    /// Under both locks: the oldest waiting file becomes the out file.
    bool TakeQueuedFile();
    /// Under the out lock: publishes the out file's length to `Push`, which does not take it.
    void NoteOutLength() { _outLength.store(_outfs ? _outfs->Length() : 0, std::memory_order_relaxed); }

    /// A file waiting between the out file and the in file: on the disk at `path`, or the
    /// records themselves for a store in memory.
    struct Queued {
        std::optional<std::string> path;
        std::unique_ptr<Stream> memory;
        int64_t bytes = 0;
    };

    static inline std::mutex _lock;
    static inline std::mutex _outLock;
    bool _initialised = false;
    bool _disposed = false;
    std::unique_ptr<Stream> _infs;
    std::unique_ptr<Stream> _outfs;
    std::vector<uint8_t> _scratch;
    bool _fileBased = false;
    std::optional<std::string> _dir;
    std::optional<std::string> _inPath;
    std::optional<std::string> _outPath;
    std::deque<Queued> _queue;   // under `_lock`
    int64_t _queuedBytes = 0;    // under `_lock`
    uint64_t _nextSequence = 1;  // under `_lock`
    std::atomic<int64_t> _outLength{0};
    std::atomic<int64_t> _totalLimit{DEFAULT_TOTAL_LIMIT_BYTES};
};

}  // namespace TavrickDL
