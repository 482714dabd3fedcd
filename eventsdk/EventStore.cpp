#include "eventsdk/EventStore.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/PlayerPrefs.h"
#include "eventsdk/Json.h"
#include "eventsdk/Logger.h"
#include "eventsdk/Utils.h"

namespace TavrickDL {

using Engine::PlayerPrefs;
namespace fs = std::filesystem;

std::string EventStore::QueuedFileName(uint64_t sequence) {
    char name[32];
    std::snprintf(name, sizeof(name), "Q%010llu", static_cast<unsigned long long>(sequence));
    return name;
}

uint64_t EventStore::QueuedFileSequence(std::string_view name) {
    // Up to 18 digits: every number fits, and so does the next one.
    if (name.size() < 2 || name.size() > 19 || name[0] != 'Q') return 0;
    uint64_t sequence = 0;
    const char* end = name.data() + name.size();
    auto r = std::from_chars(name.data() + 1, end, sequence);
    return r.ec == std::errc() && r.ptr == end ? sequence : 0;
}

EventStore::EventStore(std::optional<std::string> dir, bool fileBased) {
    Logger::LogInfo("Creating Event Store");
    if (InitialiseFileStreams(dir, fileBased)) _initialised = true;
    else Logger::LogError("Failed to initialise event store in " + dir.value_or(""));
}

EventStore::~EventStore() { Dispose(); }

bool EventStore::InitialiseFileStreams(const std::optional<std::string>& dir, bool fileBased) {
    std::string inName = PlayerPrefs::GetString(PF_KEY_IN_FILE, FILE_A);
    std::string outName = PlayerPrefs::GetString(PF_KEY_OUT_FILE, FILE_B);
    // The names become paths: only plain, distinct names inside the folder are taken, and none
    // that a waiting file could carry.
    if (!Utils::IsPlainFileName(inName) || !Utils::IsPlainFileName(outName) || inName == outName ||
        QueuedFileSequence(inName) || QueuedFileSequence(outName)) {
        Logger::LogWarning("Event file names from PlayerPrefs are not plain, distinct file names, using \"A\" and \"B\"");
        inName = FILE_A;
        outName = FILE_B;
    }
    std::optional<std::string> inPath, outPath;
    // An in-memory store needs no folder: one that cannot be made must not cost it its records.
    if (fileBased && dir && !dir->empty()) {
        if (!Utils::DirectoryExists(*dir)) {
            Logger::LogDebug("Directory not found, creating " + *dir);
            if (!Utils::CreateDirectory(*dir)) {
                Logger::LogError("Failed to initialise file stream: could not create " + *dir);
                return false;
            }
        }
        inPath = (std::filesystem::path(*dir) / inName).string();
        outPath = (std::filesystem::path(*dir) / outName).string();
    }
    _infs = Utils::CreateStream(inPath, fileBased);
    _outfs = Utils::CreateStream(outPath, fileBased);
    if (!_infs || !_outfs) {
        Logger::LogError("Failed to initialise file stream: cannot open the event files");
        _infs.reset();
        _outfs.reset();
        return false;
    }
    _fileBased = fileBased && inPath;
    if (_fileBased) _dir = *dir;
    _inPath = inPath;
    _outPath = outPath;
    CutTornTail(*_infs);
    _infs->Seek(_infs->Length());
    _outfs->Seek(0);
    NoteOutLength();
    if (_fileBased) ListQueuedFiles();
    PlayerPrefs::SetString(PF_KEY_IN_FILE, inName);
    PlayerPrefs::SetString(PF_KEY_OUT_FILE, outName);
    return true;
}

void EventStore::ListQueuedFiles() {
    // Only names and sizes: a full backlog must not cost the start the time to read it. The
    // records are checked on the upload's worker when their file is sent.
    std::vector<std::pair<uint64_t, Queued>> found;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(*_dir, ec)) {
        const std::string name = entry.path().filename().string();
        const uint64_t sequence = QueuedFileSequence(name);
        if (!sequence) continue;
        // New waiting files take numbers past every name in the folder, files or not.
        _nextSequence = std::max(_nextSequence, sequence + 1);
        std::error_code entryError;
        if (!entry.is_regular_file(entryError)) continue;
        const auto bytes = static_cast<int64_t>(entry.file_size(entryError));
        if (entryError) continue;
        if (bytes == 0) {
            fs::remove(entry.path(), entryError);
            continue;
        }
        // A waiting file is an in file that was full: one larger than an in file grows is not
        // ours, and is kept out of the way rather than sent or counted.
        if (bytes > MAX_FILE_SIZE_BYTES + static_cast<int64_t>(PREFIX_SIZE)) {
            Logger::LogWarning("Event Store waiting file " + name + " is not an event file, setting it aside as " +
                               name + ".bad");
            fs::rename(entry.path(), entry.path().string() + ".bad", entryError);
            continue;
        }
        Queued q;
        q.path = entry.path().string();
        q.bytes = bytes;
        found.emplace_back(sequence, std::move(q));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& waiting : found) {
        _queuedBytes += waiting.second.bytes;
        _queue.push_back(std::move(waiting.second));
    }
}

bool EventStore::QueueInFile() {
    Queued q;
    q.bytes = _infs->Length();
    if (_fileBased) {
        // A rename: the records stay where they are, and a kill finds them either under the in
        // file's name or under the waiting file's, never in both or neither.
        const std::string path = (fs::path(*_dir) / QueuedFileName(_nextSequence)).string();
        if (::rename(_inPath->c_str(), path.c_str()) != 0) {
            Logger::LogError("Failed to move a full event file to " + path + ": " + std::strerror(errno));
            return false;
        }
        std::unique_ptr<Stream> fresh = Utils::CreateStream(_inPath, true);
        if (!fresh) {
            Logger::LogError("Failed to open a new event file at " + *_inPath);
            ::rename(path.c_str(), _inPath->c_str());
            return false;
        }
        q.path = path;
        _infs = std::move(fresh);
    } else {
        q.memory = std::move(_infs);
        _infs = std::make_unique<MemoryStream>();
    }
    _queuedBytes += q.bytes;
    _queue.push_back(std::move(q));
    ++_nextSequence;
    return true;
}

bool EventStore::TakeQueuedFile() {
    while (!_queue.empty()) {
        Queued q = std::move(_queue.front());
        _queue.pop_front();
        _queuedBytes -= q.bytes;
        if (q.memory) {
            _outfs = std::move(q.memory);
            _outfs->Seek(0);
            NoteOutLength();
            return true;
        }
        // Onto the empty out file's name, in one step, as the waiting file became one.
        if (!q.path || !_outPath || ::rename(q.path->c_str(), _outPath->c_str()) != 0) {
            Logger::LogError("Failed to move the waiting event file " + q.path.value_or("") + " out: " +
                             std::strerror(errno));
            continue;
        }
        std::unique_ptr<Stream> fresh = Utils::CreateStream(_outPath, true);
        if (!fresh) {
            // Its records are on the disk under the out file's name; the next start sends them.
            Logger::LogError("Failed to open the event file " + *_outPath);
            return false;
        }
        _outfs = std::move(fresh);
        _outfs->Seek(0);
        NoteOutLength();
        return true;
    }
    return false;
}

bool EventStore::Push(std::string_view text) {
    std::lock_guard lock(_lock);
    _scratch.resize(PREFIX_SIZE + text.size());
    if (!text.empty()) std::memcpy(_scratch.data() + PREFIX_SIZE, text.data(), text.size());
    return WriteFramed(_scratch.data(), text.size(), nullptr, nullptr);
}

bool EventStore::PushFramed(std::string& buffer, int64_t* inLength, bool* full) {
    std::lock_guard lock(_lock);
    if (buffer.size() < PREFIX_SIZE) return false;
    return WriteFramed(reinterpret_cast<uint8_t*>(buffer.data()), buffer.size() - PREFIX_SIZE, inLength, full);
}

bool EventStore::WriteFramed(uint8_t* framed, size_t textSize, int64_t* inLength, bool* full) {
    if (!_initialised || _disposed) {
        Logger::LogError("Event Store not initialised");
        return false;
    }
    auto n = static_cast<int64_t>(textSize);
    const int64_t total = _infs->Length() + _outLength.load(std::memory_order_relaxed) + _queuedBytes;
    // A record that would fill even an empty in file can never be stored; the others only
    // once everything not yet sent would pass the total limit.
    if (n >= MAX_FILE_SIZE_BYTES || total + static_cast<int64_t>(PREFIX_SIZE) + n > TotalLimit()) {
        if (full) *full = true;
        return false;
    }
    if (_infs->Length() + n >= MAX_FILE_SIZE_BYTES && !QueueInFile()) return false;
    const int64_t length = _infs->Length();
    // Prefix and record in one write, which reaches the system before the call returns.
    auto len = static_cast<uint32_t>(n);
    framed[0] = static_cast<uint8_t>(len);
    framed[1] = static_cast<uint8_t>(len >> 8);
    framed[2] = static_cast<uint8_t>(len >> 16);
    framed[3] = static_cast<uint8_t>(len >> 24);
    if (_infs->Write(framed, PREFIX_SIZE + textSize)) {
        if (inLength) *inLength = _infs->Length();
        return true;
    }
    // A part of a record (the disk filled up) would swallow the records after it.
    Logger::LogError("Failed to write an event to the event store");
    _infs->SetLength(length);
    _infs->Seek(length);
    return false;
}

bool EventStore::NextRecord(Stream& s, std::string* record, const char** damage) {
    uint8_t prefix[PREFIX_SIZE];
    size_t got = s.Read(prefix, PREFIX_SIZE);
    if (got < 1) return false;
    int32_t length = static_cast<int32_t>(static_cast<uint32_t>(prefix[0]) | static_cast<uint32_t>(prefix[1]) << 8 |
                                          static_cast<uint32_t>(prefix[2]) << 16 |
                                          static_cast<uint32_t>(prefix[3]) << 24);
    // A prefix cut short is as damaged as a bad length.
    if (got < PREFIX_SIZE || length < 1 || length > MAX_FILE_SIZE_BYTES - static_cast<int64_t>(PREFIX_SIZE)) {
        *damage = "Event Store file corruption while reading event length.";
        return false;
    }
    if (!record) {
        // Only the framing is checked: step over the text.
        if (s.Length() - s.Position() < length) {
            *damage = "Event Store file corruption while reading event.";
            return false;
        }
        s.Seek(s.Position() + length);
        return true;
    }
    record->assign(static_cast<size_t>(length), '\0');
    if (s.Read(record->data(), record->size()) < record->size()) {
        *damage = "Event Store file corruption while reading event.";
        return false;
    }
    return true;
}

void EventStore::CutTornTail(Stream& s) {
    // A process killed in the middle of a write leaves a part of its last record at the end;
    // records appended after it would be read as its missing bytes. Cut it off first.
    s.Seek(0);
    int64_t good = 0;
    const char* damage = nullptr;
    while (NextRecord(s, nullptr, &damage)) good = s.Position();
    if (!damage) return;
    Logger::LogWarning("Event Store in file ends in a torn record, cutting off its last " +
                       std::to_string(s.Length() - good) + " bytes.");
    s.SetLength(good);
}

bool EventStore::Swap() {
    std::scoped_lock lock(_lock, _outLock);
    if (!_initialised || _disposed || _outfs->Length() != 0) return false;
    // The waiting files are older than anything in the in file.
    if (TakeQueuedFile()) return true;
    std::swap(_infs, _outfs);
    std::swap(_inPath, _outPath);
    _infs->Seek(0);
    _infs->SetLength(0);
    _outfs->Seek(0);
    NoteOutLength();
    std::string inName = PlayerPrefs::GetString(PF_KEY_IN_FILE);
    std::string outName = PlayerPrefs::GetString(PF_KEY_OUT_FILE);
    if (!inName.empty() && !outName.empty()) {
        PlayerPrefs::SetString(PF_KEY_IN_FILE, outName);
        PlayerPrefs::SetString(PF_KEY_OUT_FILE, inName);
    } else {
        Logger::LogWarning("File path from PlayerPrefs is missing, did you DeleteAll?");
    }
    return true;
}

int64_t EventStore::InLength() {
    std::lock_guard lock(_lock);
    return _initialised && !_disposed ? _infs->Length() : 0;
}

int64_t EventStore::TotalLength() {
    std::lock_guard lock(_lock);
    if (!_initialised || _disposed) return 0;
    return _infs->Length() + _outLength.load(std::memory_order_relaxed) + _queuedBytes;
}

size_t EventStore::QueuedFiles() {
    std::lock_guard lock(_lock);
    return _queue.size();
}

int64_t EventStore::OutLength() {
    std::lock_guard lock(_outLock);
    return _initialised && !_disposed ? _outfs->Length() : 0;
}

std::vector<std::string> EventStore::Read() {
    std::lock_guard lock(_outLock);
    std::vector<std::string> records;
    if (!_initialised || _disposed) return records;
    Stream& s = *_outfs;
    std::string record;
    const char* damage = nullptr;
    while (NextRecord(s, &record, &damage)) records.push_back(std::move(record));
    if (damage) {
        Logger::LogError(damage);
        ClearStream(s);
        NoteOutLength();
    } else {
        s.Seek(0);
    }
    return records;
}

EventStore::Batch EventStore::ReadBatch() {
    std::lock_guard lock(_outLock);
    Batch batch;
    if (!_initialised || _disposed) return batch;
    Stream& s = *_outfs;
    s.Seek(0);
    auto body = std::make_shared<std::string>();
    body->reserve(static_cast<size_t>(std::min<int64_t>(s.Length(), MAX_FILE_SIZE_BYTES + PREFIX_SIZE)) + 16);
    *body += "{\"eventList\":[";
    // One damaged record would make the collector refuse the whole batch, and a refused batch
    // is cleared: only records that are JSON go out.
    std::string record;
    int64_t whole = 0;  // the end of the last whole record
    while (NextRecord(s, &record, &batch.damage)) {
        whole = s.Position();
        if (!Json::IsValid(record)) {
            ++batch.dropped;
            continue;
        }
        if (batch.records++) body->push_back(',');
        *body += record;
    }
    *body += "]}";
    if (batch.damage) s.SetLength(whole);
    if (batch.records == 0 && s.Length() > 0) ClearStream(s);
    NoteOutLength();
    s.Seek(0);
    batch.body = std::move(body);
    return batch;
}

void EventStore::ClearStream(Stream& s) {
    s.Seek(0);
    if (s.CanSeek()) s.SetLength(0);
}

void EventStore::ClearOut() {
    std::lock_guard lock(_outLock);
    if (!_initialised || _disposed) return;
    ClearStream(*_outfs);
    NoteOutLength();
}

void EventStore::ClearAll() {
    std::scoped_lock lock(_lock, _outLock);
    if (!_initialised || _disposed) return;
    ClearStream(*_infs);
    ClearStream(*_outfs);
    NoteOutLength();
    for (const Queued& q : _queue) {
        std::error_code ec;
        if (q.path) fs::remove(*q.path, ec);
    }
    _queue.clear();
    _queuedBytes = 0;
}

void EventStore::FlushBuffers() {
    {
        std::lock_guard lock(_lock);
        if (!_initialised || _disposed) return;
        _infs->Flush();
    }
    std::lock_guard lock(_outLock);
    if (_initialised && !_disposed) _outfs->Flush();
}

void EventStore::FlushOut() {
    std::lock_guard lock(_outLock);
    if (_initialised && !_disposed) _outfs->Flush();
}

void EventStore::Dispose() {
    std::scoped_lock lock(_lock, _outLock);
    if (_disposed) return;
    _disposed = true;
    if (_infs && !_infs->Flush()) Logger::LogError("Failed to dispose EventStore cleanly. flush failed");
    if (_outfs) _outfs->Flush();
    _infs.reset();
    _outfs.reset();
}

}  // namespace TavrickDL
