/*
 * Keeps the save document as one file on the local disk and hands every write to the background
 * file writer. `Save` stores a ticket for the write, and `Update`, `Save` or `WaitForWrites` later
 * turn that ticket into an error log if the write failed. `Load` parses the file once and answers
 * from `_parsed` until `Save` or `Delete` drops it. A file that can't be used is renamed out of
 * the way, and `Delete` removes those renamed copies too.
 */
#include "framework/saves/LocalSavedStorage.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "engine/io/File.h"

namespace Tavrick::Saves {

std::string LocalSavedStorage::SaveFilePath() {
    return Engine::Application::persistentDataPath() + "/save.json";
}

// Tries names until one is free: with ".corrupt" and ".corrupt.1" present the result ends in
// ".corrupt.2". An error from `exists` counts as "not there", so the loop ends instead of
// throwing.
std::string LocalSavedStorage::CorruptPathFor(const std::string& path) {
    std::error_code ec;
    std::string candidate = path + ".corrupt";
    for (int i = 1; std::filesystem::exists(candidate, ec); ++i)
        candidate = path + ".corrupt." + std::to_string(i);
    return candidate;
}

// The callback goes to the base class before completion is announced. There is nothing remote to
// wait for, so success is reported within the same call.
void LocalSavedStorage::Synchronize(SyncCallback callbackComplete) {
    Engine::Debug::Log("LocalSavedStorage: Synchronize", this);
    BaseStorage::Synchronize(std::move(callbackComplete));
    SynchronizeComplete(true);
}

void LocalSavedStorage::Save(const std::string& json) {
    Engine::Debug::Log("LocalSavedStorage: Save", this);
    // A finished write is reported before its ticket is overwritten below; otherwise its failure
    // would never reach the log.
    if (_write && Engine::FileWriter::IsDone(_write)) ReportWrite();
    // A newer text takes the place of one not written yet, and answers for it.
    _write = Engine::FileWriter::Write(SaveFilePath(), json);
    // The cached document describes the file before this write, so the next `Load` has to read
    // again.
    _parsed.reset();
}

void LocalSavedStorage::Update() {
    if (_write && Engine::FileWriter::IsDone(_write)) ReportWrite();
}

void LocalSavedStorage::WaitForWrites() {
    if (!_write) return;
    Engine::FileWriter::WaitFor(_write);
    // Reported here at once, so a failure is logged even if no further `Update` runs.
    ReportWrite();
}

void LocalSavedStorage::ReportWrite() {
    if (std::optional<std::string> failure = Engine::FileWriter::TakeFailure(_write))
        Engine::Debug::LogError("LocalSavedStorage: Save failed - " + *failure, this);
    // Zero means no write is outstanding; `Update` and `WaitForWrites` test for it.
    _write = 0;
}

std::optional<Utils::JSONNode> LocalSavedStorage::Load() {
    if (_parsed) return *_parsed;
    const std::string path = SaveFilePath();
    std::optional<std::string> text = Engine::File::Read(path);
    if (!text) {
        Engine::Debug::Log("LocalSavedStorage: Load failed", this);
        return std::nullopt;
    }
    Engine::Debug::Log("LocalSavedStorage: Load success", this);
    std::string error;
    std::optional<Utils::JSONNode> node = Utils::JSON::Parse(*text, &error);
    // A save is one object of saveables; any other shape is as unreadable as broken text.
    if (node && node->is_object()) {
        // Only a usable document is cached. After a failure `_parsed` stays empty and the next
        // `Load` goes back to the disk.
        _parsed = std::make_shared<const Utils::JSONNode>(*node);
        return node;
    }
    // Parsing succeeded here, so `error` has no reason in it yet.
    if (node) error = "not a JSON object";

    // Keep the unreadable file for inspection and recovery: the next write would replace it.
    const std::string aside = CorruptPathFor(path);
    std::error_code ec;
    // The `error_code` form doesn't throw; a failed move is added to the log line and the caller
    // still gets no save.
    std::filesystem::rename(path, aside, ec);
    Engine::Debug::LogError("LocalSavedStorage: Load parse failed - " + error + "; the file is kept as " +
                                aside + (ec ? " (can't move it: " + ec.message() + ")" : std::string()),
                            this);
    return std::nullopt;
}

std::optional<std::string> LocalSavedStorage::LoadText() {
    return Engine::File::Read(SaveFilePath());
}

std::optional<int64_t> LocalSavedStorage::WrittenAtTicks() {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(SaveFilePath(), ec);
    if (ec) return std::nullopt;
    // As local clock ticks, the unit the cloud copy's metadata carries.
    const auto system = std::chrono::file_clock::to_sys(written);
    // Nanoseconds divided by 100 give 100 ns ticks: one second is 1,000,000,000 ns, or 10,000,000
    // ticks.
    const int64_t sinceEpoch =
        std::chrono::duration_cast<std::chrono::nanoseconds>(system.time_since_epoch()).count() / 100;
    return Engine::DateTime::UnixEpochTicks + sinceEpoch + Engine::Clock::LocalOffset().ticks;
}

Engine::Task<void> LocalSavedStorage::Delete() {
    co_await BaseStorage::Delete();
    Engine::Debug::LogError("LocalSavedStorage: Delete", this);
    std::error_code ec;
    const std::string path = SaveFilePath();
    // A write not on the disk yet would bring the deleted save back.
    Engine::FileWriter::Discard(path);
    _write = 0;
    // Without this, `Load` would keep returning the deleted document from memory.
    _parsed.reset();
    if (std::filesystem::exists(path, ec)) {
        std::filesystem::remove(path, ec);
        if (ec) Engine::Debug::LogError("LocalSavedStorage: Delete failed - " + ec.message(), this);
    }
    // The copies of unreadable saves kept aside hold the same player's progress.
    const std::filesystem::path file(path);
    const std::string asidePrefix = file.filename().string() + ".corrupt";
    // Paths are collected first and removed afterwards, because changing a directory while
    // iterating over it leaves unspecified what the iterator returns.
    std::vector<std::filesystem::path> asides;
    for (std::filesystem::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind(asidePrefix, 0) == 0) asides.push_back(it->path());
    for (const std::filesystem::path& aside : asides) {
        std::error_code removeError;
        std::filesystem::remove(aside, removeError);
        if (removeError)
            Engine::Debug::LogError("LocalSavedStorage: Delete of " + aside.string() + " failed - " +
                                        removeError.message(),
                                    this);
    }
}

}  // namespace Tavrick::Saves
