#include "eventsdk/EventStore.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/PlayerPrefs.h"
#include "eventsdk/Json.h"
#include "eventsdk/Logger.h"
#include "eventsdk/Utils.h"

namespace TavrickDL {

using Engine::PlayerPrefs;

EventStore::EventStore(std::optional<std::string> dir, bool fileBased) {
    Logger::LogInfo("Creating Event Store");
    if (InitialiseFileStreams(dir, fileBased)) _initialised = true;
    else Logger::LogError("Failed to initialise event store in " + dir.value_or(""));
}

EventStore::~EventStore() { Dispose(); }

bool EventStore::InitialiseFileStreams(const std::optional<std::string>& dir, bool fileBased) {
    std::string inName = PlayerPrefs::GetString(PF_KEY_IN_FILE, FILE_A);
    std::string outName = PlayerPrefs::GetString(PF_KEY_OUT_FILE, FILE_B);
    // The names become paths: only plain, distinct names inside the folder are taken.
    if (!Utils::IsPlainFileName(inName) || !Utils::IsPlainFileName(outName) || inName == outName) {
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
    CutTornTail(*_infs);
    _infs->Seek(_infs->Length());
    _outfs->Seek(0);
    PlayerPrefs::SetString(PF_KEY_IN_FILE, inName);
    PlayerPrefs::SetString(PF_KEY_OUT_FILE, outName);
    return true;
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
    const int64_t length = _infs->Length();
    auto n = static_cast<int64_t>(textSize);
    if (length + n >= MAX_FILE_SIZE_BYTES) {
        if (full) *full = true;
        return false;
    }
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
    std::swap(_infs, _outfs);
    _infs->Seek(0);
    _infs->SetLength(0);
    _outfs->Seek(0);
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
    if (_initialised && !_disposed) ClearStream(*_outfs);
}

void EventStore::ClearAll() {
    std::scoped_lock lock(_lock, _outLock);
    if (!_initialised || _disposed) return;
    ClearStream(*_infs);
    ClearStream(*_outfs);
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
